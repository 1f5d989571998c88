#include "CFillHoleDlg.h"

#include "CommandDialogsIds.h"
#include "Localisation.h"

CFillHoleDlg::CFillHoleDlg(CWnd* pParent) : CBaseDlg(IDD_FILL_HOLE, pParent)
{
}

void CFillHoleDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_GeneralEdit(pDX, IDC_FILL_HOLE_OFFSET, m_editOffset, m_dOffset);
}

BOOL CFillHoleDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ReplaceWithGeneralEdit(IDC_FILL_HOLE_OFFSET, &m_editOffset);
    m_editOffset.SetStep(0.01);
    m_editOffset.SetDecimals(2);
    m_editOffset.SetValue(m_dOffset);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_FILL_HOLE));
    return TRUE;
}

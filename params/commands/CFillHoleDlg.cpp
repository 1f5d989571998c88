#include "CFillHoleDlg.h"

#include "CommandDialogsIds.h"
#include "Localisation.h"

CFillHoleDlg::CFillHoleDlg(CWnd* pParent)
    : CBaseDlg(IDD_FILL_HOLE, pParent),
      m_fields({CFieldTable<CFillHoleDlg>::Member(IDC_FILL_HOLE_OFFSET, &CFillHoleDlg::m_dOffset, FieldUnit::Plain,
                                                  ANY_VALUE, 0.01, 2)})
{
}

void CFillHoleDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    m_fields.Exchange(pDX, *this);
}

BOOL CFillHoleDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_fields.SetUp(*this);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_FILL_HOLE));
    return TRUE;
}

void CFillHoleDlg::OnOK()
{
    if (ConfirmFields() && m_fields.ConfirmWithin(IDC_FILL_HOLE_OFFSET, m_allowed, IDS_FILL_HOLE_BEYOND_AREA))
        CBaseDlg::OnOK();
}

#include "CDoShortDlg.h"

#include "CommandDialogsIds.h"
#include "Localisation.h"
#include "UnitScale.h"

namespace
{
const double SHORTEST = 0.3;  // millimetres
const double LONGEST = 3.3;
}  // namespace

CDoShortDlg::CDoShortDlg(CWnd* pParent) : CBaseDlg(IDD_SHORT_STITCHES, pParent)
{
}

void CDoShortDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SHORT_REMOVE, m_bRemove);
    DDX_GeneralEdit(pDX, IDC_SHORT_MINIMUM, m_editMinLength, m_dMinLength);
}

BOOL CDoShortDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ReplaceWithGeneralEdit(IDC_SHORT_MINIMUM, &m_editMinLength);
    m_editMinLength.SetMin(ToUserUnit(SHORTEST));
    m_editMinLength.SetMax(ToUserUnit(LONGEST));
    m_editMinLength.SetStep(0.01);
    m_editMinLength.SetDecimals(2);
    m_editMinLength.SetValue(m_dMinLength);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_SHORT_STITCHES));
    return TRUE;
}

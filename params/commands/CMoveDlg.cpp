#include "CMoveDlg.h"

#include "CommandDialogsIds.h"
#include "Localisation.h"

#include <cmath>

namespace
{
using Fields = CFieldTable<CMoveDlg>;
const int DECIMALS = 2;

std::vector<Fields::Row> Rows()
{
    return {Fields::Member(IDC_MOVE_X, &CMoveDlg::m_dX, FieldUnit::Plain, ANY_VALUE, 0.01, DECIMALS),
            Fields::Member(IDC_MOVE_Y, &CMoveDlg::m_dY, FieldUnit::Plain, ANY_VALUE, 0.01, DECIMALS)};
}

// A bound as the field's decimals show it, rounded inwards so that the shown bound is itself allowed.
double ShownBound(double dBound, bool bMinimum)
{
    const double dScale = std::pow(10.0, DECIMALS);
    const double dScaled = dBound * dScale;
    // A bound that shows exactly stays, whatever a binary fraction left in its last digit.
    if (std::fabs(dScaled - std::round(dScaled)) < 1e-6)
        return std::round(dScaled) / dScale;
    return (bMinimum ? std::ceil(dScaled) : std::floor(dScaled)) / dScale;
}

CString Number(double dValue)
{
    CString strText;
    strText.Format(L"%.*f", DECIMALS, dValue);
    return strText == L"-0.00" ? CString(L"0.00") : strText;
}
}  // namespace

CMoveDlg::CMoveDlg(CWnd* pParent) : CBaseDlg(IDD_MOVE, pParent), m_fields(Rows())
{
}

void CMoveDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    m_fields.Exchange(pDX, *this);
}

BOOL CMoveDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_fields.SetUp(*this);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_MOVE));
    return TRUE;
}

void CMoveDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (Refused(IDC_MOVE_X, IDC_MOVE_X_LABEL, m_dX, m_allowedX) ||
        Refused(IDC_MOVE_Y, IDC_MOVE_Y_LABEL, m_dY, m_allowedY))
        return;
    CBaseDlg::OnOK();
}

bool CMoveDlg::Refused(UINT nField, UINT nLabel, double dValue, const ValueRange& allowed)
{
    const double dMin = ShownBound(allowed.dMin, true), dMax = ShownBound(allowed.dMax, false);
    if (dValue >= dMin && dValue <= dMax)
        return false;
    CString strLabel;
    GetDlgItemText(static_cast<int>(nLabel), strLabel);
    strLabel.TrimRight(L":：");
    CString strMessage;
    strMessage.Format(LoadLanguageStringCopy(IDS_MOVE_BEYOND_AREA), strLabel.GetString(), Number(dMin).GetString(),
                      Number(dMax).GetString());
    AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
    CGeneralEdit& field = m_fields.Edit(nField);
    GotoDlgCtrl(&field);
    field.SetSel(0, -1);
    return true;
}

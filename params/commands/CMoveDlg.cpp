#include "CMoveDlg.h"

#include "CommandDialogsIds.h"
#include "Localisation.h"

namespace
{
using Fields = CFieldTable<CMoveDlg>;
const int DECIMALS = 2;

std::vector<Fields::Row> Rows()
{
    return {Fields::Member(IDC_MOVE_X, &CMoveDlg::m_dX, FieldUnit::Plain, ANY_VALUE, 0.01, DECIMALS),
            Fields::Member(IDC_MOVE_Y, &CMoveDlg::m_dY, FieldUnit::Plain, ANY_VALUE, 0.01, DECIMALS)};
}
}  // namespace

CMoveDlg::CMoveDlg(CWnd* pParent) : CBaseDlg(IDD_MOVE, pParent, &m_fields), m_fields(Rows(), this)
{
}


void CMoveDlg::OnOK()
{
    if (!ConfirmFields() || !UpdateData(TRUE) || Refused(IDC_MOVE_X, m_dX, m_allowedX) ||
        Refused(IDC_MOVE_Y, m_dY, m_allowedY))
        return;
    CBaseDlg::OnOK();
}

bool CMoveDlg::Refused(UINT nField, double dValue, const ValueRange& allowed)
{
    const double dMin = CGeneralEdit::RoundedInwards(allowed.dMin, DECIMALS, true);
    const double dMax = CGeneralEdit::RoundedInwards(allowed.dMax, DECIMALS, false);
    if (dValue >= dMin && dValue <= dMax)
        return false;
    CGeneralEdit& field = m_fields.Edit(nField);
    CString strMessage;
    strMessage.Format(LoadLanguageStringCopy(IDS_MOVE_BEYOND_AREA), field.GetLabel().GetString(),
                      field.FormatValue(dMin).GetString(), field.FormatValue(dMax).GetString());
    AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(&field);
    field.SetSel(0, -1);
    return true;
}

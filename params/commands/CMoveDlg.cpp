/*
 * Builds the move dialog with unbounded X and Y offset fields, stepping 0.01 with two decimals. OK
 * is accepted only when the fields confirm and each offset lies within the caller's m_allowedX and
 * m_allowedY.
 */
#include "CMoveDlg.h"

#include "CommandDialogsIds.h"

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
    // The checks stop at the first refusal, so a bad X is reported before Y is looked at.
    if (ConfirmFields() && m_fields.ConfirmWithin(IDC_MOVE_X, m_allowedX, IDS_MOVE_BEYOND_AREA) &&
        m_fields.ConfirmWithin(IDC_MOVE_Y, m_allowedY, IDS_MOVE_BEYOND_AREA))
        CBaseDlg::OnOK();
}

/*
 * Binds the offset dialog's five numbers and two radio groups to its members. On OK it checks
 * three values: side A's offset against the reach, side B's offset against a fixed inward limit,
 * and side A's count against the rings that fit at the offset just typed.
 */
#include "COffsetDlg.h"

#include "CommandDialogsIds.h"
#include "Figora.h"
#include "UnitScale.h"

#include <algorithm>
#include <cmath>

namespace
{
const double DEFAULT_OFFSET = 1.27;  // millimetres
// An inward ring of anything in the 2 x 2 m area is gone well before this (millimetres).
const double MAX_INWARD = 1000.0;
// Offsets get no upper bound here; the limits that depend on the design area are applied in OnOK.
const ValueRange OFFSET = {0.0, HUGE_VAL};
const ValueRange COUNT = {1.0, OFFSET_MAX_RINGS};
const ValueRange FACTOR = {0.0, 1.0};
using Fields = CFieldTable<COffsetDlg>;

std::vector<Fields::Row> Rows()
{
    return {Fields::Member(IDC_OFFSET_A, &COffsetDlg::m_dOffsetA, FieldUnit::Plain, OFFSET, 0.01, 2),
            Fields::Member(IDC_OFFSET_B, &COffsetDlg::m_dOffsetB, FieldUnit::Plain, OFFSET, 0.01, 2),
            Fields::Member(IDC_OFFSET_COUNT_A, &COffsetDlg::m_nCountA, FieldUnit::Count, COUNT, 1.0, 0),
            Fields::Member(IDC_OFFSET_COUNT_B, &COffsetDlg::m_nCountB, FieldUnit::Count, COUNT, 1.0, 0),
            Fields::Member(IDC_OFFSET_FACTOR, &COffsetDlg::m_dRoundFactor, FieldUnit::Plain, FACTOR, 0.1, 2),
            Fields::Radio(IDC_OFFSET_CORNER_MITRE, &COffsetDlg::m_nCornerJoin),
            Fields::Radio(IDC_OFFSET_END_NONE, &COffsetDlg::m_nEndJoin)};
}
}  // namespace

// The base is built before m_fields, so at this point the base gets only the table's address, not
// a built table.
COffsetDlg::COffsetDlg(CWnd* pParent)
    : CBaseDlg(IDD_OFFSET, pParent, &m_fields),
      m_dOffsetA(ToUserUnit(DEFAULT_OFFSET)),
      m_dOffsetB(ToUserUnit(DEFAULT_OFFSET)),
      m_fields(Rows(), this)
{
}

void COffsetDlg::OnOK()
{
    if (!ConfirmFields() || !UpdateData(TRUE))
        return;
    // The rings lie at 1, 2, ... times the offset: the count that fits follows the offset typed.
    const double dCountsFit = m_dOffsetA > 0.0 ? std::floor(m_dReach / m_dOffsetA) : HUGE_VAL;
    // The checks run in order and stop at the first refusal. With a reach of 10 and an offset of
    // 3, floor(10 / 3) caps the count at 3; an offset of 0 leaves only OFFSET_MAX_RINGS as the
    // cap.
    if (m_fields.ConfirmWithin(IDC_OFFSET_A, {0.0, m_dReach}, IDS_OFFSET_BEYOND_AREA) &&
        m_fields.ConfirmWithin(IDC_OFFSET_B, {0.0, ToUserUnit(MAX_INWARD)}, IDS_OFFSET_INWARD_TOO_FAR) &&
        m_fields.ConfirmWithin(IDC_OFFSET_COUNT_A, {COUNT.dMin, std::min(COUNT.dMax, dCountsFit)},
                               IDS_OFFSET_BEYOND_AREA))
        CBaseDlg::OnOK();
}

/*
 * Builds the stitch-move dialog's x and y offset fields over their members, each shown with two
 * decimals in steps of 0.01 and kept on show within MAX_OFFSET_TENTHS tenths (12.1) converted by
 * ToUserUnit into the display unit.
 */
#include "CStitchMove.h"

#include "StitchEditIds.h"
#include "UnitScale.h"

namespace
{
using Fields = CFieldTable<CStitchMove>;

std::vector<Fields::Row> Rows()
{
    auto offset = [](UINT nID, double CStitchMove::*pOffset) {
        return Fields::Member(nID, pOffset, FieldUnit::Plain, {-HUGE_VAL, HUGE_VAL}, 0.01, 2).ShownWithin([] {
            const double dBound = ToUserUnit(CStitchMove::MAX_OFFSET_TENTHS / 10.0);
            return ValueRange{-dBound, dBound};
        });
    };
    return {offset(IDC_STITCHMOVE_X, &CStitchMove::m_dOffsetX), offset(IDC_STITCHMOVE_Y, &CStitchMove::m_dOffsetY)};
}
}  // namespace

CStitchMove::CStitchMove(CWnd* pParent) : CBaseDlg(IDD, pParent, &m_fields), m_fields(Rows(), this)
{
}

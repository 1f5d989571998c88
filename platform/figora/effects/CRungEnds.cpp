/*
 * Turns the compensation and sawtooth records into fixed outward moves for each end of a rung.
 * Apply adds the sawtooth loss for one rung and moves both ends along the rung's own direction.
 * Logic clamps converted values to plus or minus MAX_SHIFT, and a non-finite value becomes 0.
 */
#include "CRungEnds.h"

#include "Needlora.h"

#include <algorithm>
#include <cmath>

namespace
{
const int SIDE_BOTH = 0;
const int SIDE_A = 1;
const int SIDE_B = 2;
const double MAX_SHIFT = 10000.0;  // 1 m: beyond every record's bounds

double Logic(double dMillimetres)
{
    const double dValue = UserValueToLogic(dMillimetres);
    return std::isfinite(dValue) ? std::max(-MAX_SHIFT, std::min(MAX_SHIFT, dValue)) : 0.0;
}
}  // namespace

CRungEnds::CRungEnds(const EFFECT_COMPENSATE& compensate, const EFFECT_SAWTOOTH& sawtooth)
{
    if (compensate.bOn != 0)
    {
        const double dValue = Logic(compensate.dValue);
        // Side 0 splits the value evenly between the ends. A side outside 0 to 2 gives no
        // compensation at either end.
        m_dCompensateA = compensate.bySide == SIDE_BOTH ? dValue / 2.0 : compensate.bySide == SIDE_A ? dValue : 0.0;
        m_dCompensateB = compensate.bySide == SIDE_BOTH ? dValue / 2.0 : compensate.bySide == SIDE_B ? dValue : 0.0;
    }
    if (sawtooth.bOn != 0 && sawtooth.byLevel > 0)
    {
        m_nLevel = sawtooth.byLevel;
        // A negative range becomes 0, so the sawtooth only ever pulls ends in.
        m_dRange = std::max(0.0, Logic(sawtooth.dRange));
        m_bSawA = sawtooth.bySide == SIDE_BOTH || sawtooth.bySide == SIDE_A;
        m_bSawB = sawtooth.bySide == SIDE_BOTH || sawtooth.bySide == SIDE_B;
    }
}

void CRungEnds::Apply(int nIndex, DPoint& a, DPoint& b) const
{
    const double dLength = std::hypot(b.x - a.x, b.y - a.y);
    if (!IsActive() || !(dLength > 0.0))
        return;
    double dOutA = m_dCompensateA, dOutB = m_dCompensateB;
    if (m_nLevel > 0)
    {
        // std::abs gives negative indices the same ramp. With level 2 and range 3, indices 0, 1
        // and 2 lose 0, 1.5 and 3, and index 3 loses 0 again.
        const double dLoss = static_cast<double>(std::abs(nIndex) % (m_nLevel + 1)) / m_nLevel * m_dRange;
        dOutA -= m_bSawA ? dLoss : 0.0;
        dOutB -= m_bSawB ? dLoss : 0.0;
    }
    // The floor is MIN_LENGTH, or the rung's own length when that is already shorter.
    const double dFloor = std::min(dLength, MIN_LENGTH);
    if (dLength + dOutA + dOutB < dFloor)  // shortened too far: scale both moves back to the floor
    {
        // Only a negative total can fall below the floor, so the divisor is never 0. For a length
        // of 5 with both moves at -3, the total is -1; the scale is (1 - 5) / -6 = 2/3, so each
        // end moves -2 and the rung ends 1 long.
        const double dScale = (dFloor - dLength) / (dOutA + dOutB);
        dOutA *= dScale;
        dOutB *= dScale;
    }
    const double ux = (b.x - a.x) / dLength, uy = (b.y - a.y) / dLength;
    // A positive move pushes a back beyond its own end and b forward beyond its end.
    a = DPoint{a.x - ux * dOutA, a.y - uy * dOutA};
    b = DPoint{b.x + ux * dOutB, b.y + uy * dOutB};
}

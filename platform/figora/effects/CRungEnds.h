#pragma once
// Pull compensation and sawtooth at the two ends of a satin rung or a fill row piece, along its own line.
// End A is the rung's rail-A end (a row's low end in the rows' frame), end B the other. Compensation moves
// side 0's ends out by half the value each, side 1's A end or side 2's B end by the whole value (a negative
// value moves them in). The sawtooth pulls the chosen ends in by a ramp repeating every level + 1 rungs:
// rung k of the cycle loses k / level x range; level 0 changes nothing. No rung or piece gets shorter than
// 0.1 mm by them, nor shorter than it was if it was already below that.
#include "CPolyline.h"
#include "STITCH_EFFECT.h"

class CRungEnds
{
public:
    static constexpr double MIN_LENGTH = 1.0;  // 0.1 mm

    CRungEnds(const EFFECT_COMPENSATE& compensate, const EFFECT_SAWTOOTH& sawtooth);

    bool IsActive() const { return m_dCompensateA != 0.0 || m_dCompensateB != 0.0 || m_nLevel > 0; }
    // Moves a and b of rung (or row) nIndex along the line through them.
    void Apply(int nIndex, DPoint& a, DPoint& b) const;

private:
    double m_dCompensateA = 0.0;  // logical units outwards, per end
    double m_dCompensateB = 0.0;
    bool m_bSawA = false;
    bool m_bSawB = false;
    int m_nLevel = 0;
    double m_dRange = 0.0;
};

#pragma once
// Smart corners of a centre-line satin, at each corner of the centre line (a turn of more than
// CORNER_TURN degrees) with interior angle theta, when the effect is on:
// - cap on and theta below the cap angle: the column ends square at the corner and the next leg starts a new
//   column that reaches back over the corner by the cap overlap;
// - otherwise bevel on and theta below the bevel angle: each leg ends where its square end passes through the
//   inner corner point, reaching on by the bevel overlap, and a fan column between them has its rungs turn
//   about the inner corner point, out to the legs' outer edges up to the corner and to the straight line
//   between their ends there, which cuts off the mitred outer corner;
// - at every corner, the rungs whose outer end lies within one mitred corner rung of the corner point have that
//   end pulled towards the inner rail until no stitch there is longer than the maximum length.
#include "CSatinStitcher.h"
#include "STITCH_EFFECT.h"

class CSmartCorner
{
public:
    static constexpr double CORNER_TURN = 20.0;  // degrees, as the running stitch keeps its corners

    // dWidth in logical units; dLeftShare: the share of the width left of the centre line (0.5 centred).
    CSmartCorner(const EFFECT_CORNER& record, double dWidth, double dLeftShare = 0.5);

    // The columns of a centre line: one, unless caps or bevels split it.
    std::vector<SatinRails> Columns(const CPolyline& centre) const;
    void Limit(const CPolyline& centre, std::vector<SatinRung>& rungs) const;

private:
    struct Corner
    {
        size_t nIndex = 0;
        DPoint in;              // unit direction into the corner
        DPoint out;             // and out of it
        double dAngle = 180.0;  // interior, degrees
        bool bInnerA = false;   // rail A on the inside of the turn
    };
    static std::vector<Corner> Corners(const CPolyline& centre);
    // Moves the outer end towards the middle of its sewn neighbours until neither stitch is longer than dMax.
    static void Pull(DPoint& outer, const std::vector<DPoint>& neighbours, double dMax);

    EFFECT_CORNER m_record;
    double m_dWidth;
    double m_dLeftShare;
};

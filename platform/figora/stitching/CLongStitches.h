#pragma once
// The longest stitch a design sews: an object's auto-jump maximum length (the page's 最大长度), at most the
// 12.1 mm a machine record reaches. A sewn stitch longer than it is split where it is made, its split points
// staggered from one split stitch to the next like bricks, as the satin's auto split places them, so that the
// splits of neighbouring rows or rungs never line up into a channel; jumps are moves and are left to the auto
// jump, the links and the machine-file writers.
#include "CPolyline.h"
#include "CTatamiStitcher.h"
#include "STITCH_EFFECT.h"
#include "STITCH_PT.h"

#include <vector>

class CLongStitches
{
public:
    static constexpr double RECORD_REACH = 121.0;  // logical units: the farthest a machine record moves
    enum { MAX_PIECES = 10000 };                   // per stitch, however short the maximum

    // The maximum in logical units: the record's when it is finite and above 0, at least 0.1 mm and at most the
    // record reach.
    static double MaxLength(const EFFECT_AUTOJUMP& record);
    // Each plain or coded stitch (not a jump) longer than dMax is cut into n = ceil(length / dMax) equal pieces,
    // every other one so cut shifted by half a piece (a half piece at each end, n + 1 pieces), but a stitch
    // straight back over the one cut before it through the same needle points; the added needle points are plain,
    // the stitch keeps its codes.
    // Stitches with none to cut come back as they came, not copied.
    static std::vector<STITCH_PT> Split(std::vector<STITCH_PT> stitches, double dMax);
    // The same for a fill's needle points before the needle-point rule (a cut in travel is travel).
    static std::vector<FillStitch> Split(std::vector<FillStitch> stitches, double dMax);
    static std::vector<DPoint> Split(const std::vector<DPoint>& points, double dMax);
    // Appends the needle points that cut the stitch from a to b into pieces no longer than dMax: n =
    // ceil(length / dMax) equal ones, their grid shifted by dShift of a piece (0 to 1, a part piece at each end,
    // n + 1 pieces); a shift within a quarter piece of none cuts the equal pieces, so no piece is shorter than a
    // quarter.
    static void Cut(const DPoint& a, const DPoint& b, double dMax, double dShift, std::vector<DPoint>& out);
};

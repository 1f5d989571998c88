#pragma once
// The longest stitch a design sews: an object's auto-jump maximum length (the page's 最大长度), at most the
// 12.1 mm a machine record reaches. A sewn stitch longer than it is split into equal pieces where it is made;
// jumps are moves and are left to the auto jump, the links and the machine-file writers.
#include "CPolyline.h"
#include "STITCH_EFFECT.h"
#include "STITCH_PT.h"

#include <vector>

class CLongStitches
{
public:
    static constexpr double RECORD_REACH = 121.0;  // logical units: the farthest a machine record moves
    enum { MAX_PIECES = 10000 };                    // per stitch, however short the maximum

    // The maximum in logical units: the record's when it is finite and above 0, at least 0.1 mm and at most the
    // record reach.
    static double MaxLength(const EFFECT_AUTOJUMP& record);
    // Each plain or coded stitch (not a jump) longer than dMax becomes ceil(length / dMax) equal pieces; the
    // added needle points are plain, the stitch keeps its codes.
    static std::vector<STITCH_PT> Split(const std::vector<STITCH_PT>& stitches, double dMax);
    static std::vector<DPoint> Split(const std::vector<DPoint>& points, double dMax);
};

#pragma once
// The sawtooth edge of a fill that runs along its outline (contour): the rings sewn on the outline itself, side 1
// (first) the outer outlines, side 2 (second) the holes' edges, 0 both, have their needle points pulled in,
// square to the ring, by the sawtooth's ramp: point k of a ring (from its first) loses (k mod (level + 1)) /
// level x range. Level 0 changes nothing.
#include "CTatamiStitcher.h"
#include "STITCH_EFFECT.h"

class CEdgeSawtooth
{
public:
    static constexpr double ON_OUTLINE = 0.01;  // logical units
    static constexpr double MAX_RANGE = 10000.0;  // 1 m: beyond every record's bounds

    explicit CEdgeSawtooth(const EFFECT_SAWTOOTH& record);

    bool IsActive() const { return m_nLevel > 0; }
    // One ring's needle points as a fill sews them inside region, pulled in when the ring lies on the region's
    // outline (its first and its middle point on one of the region's rings) on a side the record names.
    void Apply(std::vector<FillStitch>& ring, const std::vector<CPolyline>& region) const;

private:
    // The region's ring a point lies on, or -1.
    static int RingOf(const std::vector<CPolyline>& region, const DPoint& point);
    static bool IsHole(const std::vector<CPolyline>& region, size_t nRing);
    void PullIn(std::vector<FillStitch>& ring, const std::vector<CPolyline>& region) const;

    int m_nLevel = 0;
    double m_dRange = 0.0;
    bool m_bOuter = false;
    bool m_bHoles = false;
};

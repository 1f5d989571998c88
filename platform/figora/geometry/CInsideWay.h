#pragma once
// Ways between two points of a region (rings by the even-odd rule: an outline and its holes) that keep inside it,
// as a digitiser carries thread under a fill: straight where that keeps inside, otherwise round each hole (or bay
// of the outline) that the straight line passes over, along its outline the shorter way, and then straight
// wherever a piece of that keeps inside. Points on the outline count as inside.
#include "CRegionBoxes.h"

#include <vector>

class CInsideWay
{
public:
    explicit CInsideWay(const std::vector<std::vector<DPoint>>& region);
    explicit CInsideWay(const std::vector<CPolyline>& region);
    // The boxes read the rings this holds.
    CInsideWay(const CInsideWay&) = delete;
    CInsideWay& operator=(const CInsideWay&) = delete;

    // Whether the straight way keeps inside: it crosses no outline and its middle lies inside or on the outline.
    bool Sees(const DPoint& a, const DPoint& b) const;
    // The way from a to b, both included; empty when none keeps inside (a separate part of the region, or an end
    // outside it).
    std::vector<DPoint> Way(const DPoint& a, const DPoint& b) const;
    // Whether the straight line from a to b runs off the fabric: a stretch of it outside the region, over a hole, a
    // bay of the outline or the open fabric beyond it, where thread carried across would show. An end up to a
    // millimetre off the outline (moved out by the compensation) counts as on it.
    bool Leaves(const DPoint& a, const DPoint& b) const;
    // The point itself where it lies off the holes (inside the region, outside every ring, or within 0.05 mm of a
    // ring), else the nearest point of the outline round the hole it lies over.
    DPoint OffHoles(const DPoint& p) const;

private:
    // Where the line meets a ring: at t along it (0 at its start, 1 at its end), on the ring's edge from point nEdge.
    struct Stop
    {
        double t = 0.0;
        DPoint at;
        int nRing = -1;  // -1: an end of the line on no ring
        size_t nEdge = 0;
    };
    // The line's ends and where it crosses the rings in between, in order along it.
    std::vector<Stop> Stops(const DPoint& a, const DPoint& b) const;
    // An end of the line, on the ring it lies on when it is that near one.
    Stop End(const DPoint& p, double t) const;
    // Appends the ring's points between two stops on it, the shorter way round.
    void Round(const Stop& from, const Stop& to, std::vector<DPoint>& way) const;
    // The way with every corner left out that a straight piece past it keeps inside.
    std::vector<DPoint> Straightened(const std::vector<DPoint>& way) const;
    bool Encloses(const DPoint& p) const;

    size_t m_nRings;  // the rings of three points or more, first in m_rings
    // Those without a closing point, then the others as given, whose edges count for the boxes alone.
    std::vector<std::vector<DPoint>> m_rings;
    CRegionBoxes m_boxes;
};

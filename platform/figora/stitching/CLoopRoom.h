#pragma once
// How far a loop across a region's rows can reach from a needle point and stay inside the region (outlines and
// holes by the even-odd rule): the region is turned into the rows' frame, where the loops run along y, and its
// edges are kept in bins along x, so each question looks at the few edges near the point.
#include "CPolyline.h"

#include <vector>

class CLoopRoom
{
public:
    // dAngle: the rows' direction in degrees, as the tatami rows take it.
    CLoopRoom(const std::vector<CPolyline>& region, double dAngle);

    // The length, at most dLength, that a line from point across the rows (towards +y of the rows' frame when
    // bForward, else -y) keeps inside the region; 0 where it would leave at once.
    double Room(const DPoint& point, bool bForward, double dLength) const;
    // Whether the straight stitch between two points crosses the outline (touching it, or crossing it within 0.001 mm
    // of an end, does not count).
    bool Crosses(const DPoint& a, const DPoint& b) const;

private:
    struct Edge
    {
        DPoint a, b;
    };
    // visit(y) for each height (rows' frame) where an edge crosses the line x = dX; a loop asks at every needle
    // point, so the heights are not kept.
    template <class TVisit>
    void ForCrossings(double dX, TVisit visit) const;
    // A point turned into the rows' frame.
    DPoint Turned(const DPoint& point) const;
    // The bin of an x of the rows' frame, clamped to the bins.
    size_t Bin(double dX) const;

    double m_dCos = 1.0;
    double m_dSin = 0.0;
    std::vector<Edge> m_edges;
    double m_dLeft = 0.0;
    double m_dBin = 1.0;
    std::vector<std::vector<size_t>> m_bins;  // per bin along x, the edges reaching into it
};

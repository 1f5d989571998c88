#pragma once
// A region's outline edges (rings by the even-odd rule) boxed in runs of consecutive edges, the boxes boxed again a
// few at a time up to a handful, so that whether a point lies inside, near the outline, or where a segment meets it
// is answered from the edges whose boxes reach the question, not from the whole outline. Consecutive points of an
// outline lie together: the boxes cost one cheap pass over the points, for a region asked a few hundred times (an
// E-stitch's spikes round a finely flattened circle, a way round its holes), which a grid of cells (CRegionGrid)
// would cost several times more to build than to ask. A ray from a point inside a star of thousands of corners meets
// the boxes of most of them: what asks thousands of times takes the grid. The rings are read where they lie: the
// region must outlive this and stay as it is.
#include "CPolyline.h"

#include <algorithm>
#include <cmath>
#include <vector>

class CRegionBoxes
{
public:
    explicit CRegionBoxes(const std::vector<std::vector<DPoint>>& region);
    explicit CRegionBoxes(const std::vector<CPolyline>& region);

    // By the even-odd rule.
    bool Inside(const DPoint& point) const;
    // Whether the point lies within dDistance of an edge.
    bool Near(const DPoint& point, double dDistance) const;
    // How many edges the segment properly crosses, up to nEnough.
    int Crossings(const DPoint& a, const DPoint& b, int nEnough = 1 << 30) const;
    // Where along the segment (0 at a, 1 at b) it first meets an edge beyond a (through a corner, or touching one,
    // counts); HUGE_VAL where it meets none.
    double FirstCrossing(const DPoint& a, const DPoint& b) const;
    // visit(nRing, nEdge, a, b) for each edge, from point nEdge of ring nRing to the next (the last point's to the
    // first), that may lie within the box from low to high, until visit says to stop. Edges with a point that is
    // not finite are passed over.
    template <class TVisit>
    void ForEdgesIn(const DPoint& low, const DPoint& high, const TVisit& visit) const;

private:
    // Edges in a run; boxes in the box above them.
    static constexpr size_t RUN = 8;
    static constexpr size_t FAN = 8;
    // A question reaches this part of its coordinates' size beyond where it asks, against rounding: an edge its
    // arithmetic meets lies within that by far less.
    static constexpr double SLACK = 1e-9;
    static double Slack(const DPoint& a, const DPoint& b)
    {
        return SLACK * (2.0 + std::fabs(a.x) + std::fabs(a.y) + std::fabs(b.x) + std::fabs(b.y));
    }

    struct Box
    {
        double dLeft, dTop, dRight, dBottom;
    };
    struct Run
    {
        const std::vector<DPoint>* pRing;
        size_t nRing;
        size_t nFirst, nEdges;  // edges nFirst on
        bool bFinite;           // all its points are finite
    };
    explicit CRegionBoxes(const std::vector<const std::vector<DPoint>*>& rings);
    void AddRing(size_t nRing, const std::vector<DPoint>& ring);
    // A segment asked about, and whether a box may hold a point of it.
    struct Segment
    {
        Segment(const DPoint& from, const DPoint& to);
        bool Meets(const Box& box) const;

        DPoint a;
        double dx, dy, dSlack;
        DPoint low, high;  // its box, with the slack
    };
    void BoxRuns();
    // visit(nRing, nEdge, a, b) for each edge of the runs under box k of level nLevel whose boxes meet says they
    // may reach, until visit says to stop; whether it did not.
    template <class TMeets, class TVisit>
    bool ForEdges(size_t nLevel, size_t k, const TMeets& meets, const TVisit& visit) const;
    template <class TMeets, class TVisit>
    void ForEdges(const TMeets& meets, const TVisit& visit) const;

    std::vector<Run> m_runs;
    // m_levels[0][i] boxes run i; m_levels[n + 1][k] the boxes of m_levels[n] from k * FAN; the last level has at
    // most FAN.
    std::vector<std::vector<Box>> m_levels;
    Box m_extent;    // of every finite point
    bool m_bFinite;  // every point is finite
};

template <class TMeets, class TVisit>
bool CRegionBoxes::ForEdges(size_t nLevel, size_t k, const TMeets& meets, const TVisit& visit) const
{
    if (!meets(m_levels[nLevel][k]))
        return true;
    if (nLevel > 0)
    {
        const size_t nEnd = std::min(m_levels[nLevel - 1].size(), (k + 1) * FAN);
        for (size_t i = k * FAN; i < nEnd; ++i)
            if (!ForEdges(nLevel - 1, i, meets, visit))
                return false;
        return true;
    }
    const Run& run = m_runs[k];
    const std::vector<DPoint>& ring = *run.pRing;
    for (size_t i = run.nFirst; i < run.nFirst + run.nEdges; ++i)
    {
        const DPoint& a = ring[i];
        const DPoint& b = ring[i + 1 < ring.size() ? i + 1 : 0];
        if (!run.bFinite && !(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y)))
            continue;
        if (!visit(run.nRing, i, a, b))
            return false;
    }
    return true;
}

template <class TMeets, class TVisit>
void CRegionBoxes::ForEdges(const TMeets& meets, const TVisit& visit) const
{
    for (size_t k = 0; k < m_levels.back().size(); ++k)
        if (!ForEdges(m_levels.size() - 1, k, meets, visit))
            return;
}

template <class TVisit>
void CRegionBoxes::ForEdgesIn(const DPoint& low, const DPoint& high, const TVisit& visit) const
{
    const double dSlack = Slack(low, high);
    ForEdges(
        [&](const Box& box) {
            return box.dLeft <= high.x + dSlack && box.dRight >= low.x - dSlack && box.dTop <= high.y + dSlack &&
                   box.dBottom >= low.y - dSlack;
        },
        visit);
}

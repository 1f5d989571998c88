/*
 * Answers even-odd inside, nearness and segment-crossing questions about a region's outline by
 * filing its finite edges into a grid of square cells over their bounding box. The constructor
 * gathers the edges, sizes the cells, files each edge into the cells of its path in one counting
 * pass and one filing pass, and records for each cell the parity of crossings left of its middle.
 * Queries read only the edges filed in the cells they reach, through ForEdges, whose query stamps
 * visit an edge filed in several cells once. Inside starts from the recorded parity of the first
 * cell to its right that holds no edges.
 */
#include "CRegionGrid.h"

#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Also caps each side near its square root, 1024 cells, through the cell size.
const double MOST_CELLS = 1 << 20;  // cells at the most, whatever the outline

bool Finite(const DPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}
}  // namespace

// Calls file with the index of each cell the edge passes through, row by row from its lower end.
// With cells of 1 at the origin, (0.5, 0.2) to (2.5, 2.2) files columns 0 to 1 of row 0, 1 to 2 of
// row 1 and column 2 of row 2.
template <class TFile>
void CRegionGrid::ForCells(size_t nEdge, TFile file) const
{
    const Edge& edge = m_edges[nEdge];
    const DPoint& a = edge.a.y <= edge.b.y ? edge.a : edge.b;
    const DPoint& b = edge.a.y <= edge.b.y ? edge.b : edge.a;
    auto xAt = [&](double y) {
        return b.y > a.y ? a.x + (b.x - a.x) * (std::clamp(y, a.y, b.y) - a.y) / (b.y - a.y) : a.x;
    };
    // Within a row the edge runs from where it enters the row's lower line, or its own lower end,
    // to where it leaves by the upper line, or its upper end. xAt clamps y to the edge, and a
    // level edge keeps a.x.
    for (size_t r = Row(a.y); r <= Row(b.y); ++r)
    {
        const double x0 = xAt(m_origin.y + m_dCell * static_cast<double>(r));
        const double x1 = r == Row(b.y) ? b.x : xAt(m_origin.y + m_dCell * static_cast<double>(r + 1));
        const double xFrom = r == Row(a.y) ? a.x : x0;
        for (size_t c = Column(std::min(xFrom, x1)); c <= Column(std::max(xFrom, x1)); ++c)
            file(r * m_nColumns + c);
    }
}

CRegionGrid::CRegionGrid(const std::vector<std::vector<DPoint>>& region)
{
    DPoint low{HUGE_VAL, HUGE_VAL}, high{-HUGE_VAL, -HUGE_VAL};
    for (const std::vector<DPoint>& ring : region)
        for (size_t i = 0; i < ring.size(); ++i)
        {
            // The last point's edge closes the ring on its first; edges with a point that is not
            // finite are left out of the grid and its bounds.
            const Edge edge{ring[i], ring[(i + 1) % ring.size()]};
            if (!Finite(edge.a) || !Finite(edge.b))
                continue;
            m_edges.push_back(edge);
            low = DPoint{std::min({low.x, edge.a.x, edge.b.x}), std::min({low.y, edge.a.y, edge.b.y})};
            high = DPoint{std::max({high.x, edge.a.x, edge.b.x}), std::max({high.y, edge.a.y, edge.b.y})};
        }
    // One stamp per edge, compared against m_nQuery.
    m_seen.assign(m_edges.size(), 0);
    if (m_edges.empty())
        return;
    // About four cells to an edge, square.
    const double dWidth = std::max(high.x - low.x, 1e-9), dHeight = std::max(high.y - low.y, 1e-9);
    // For 100 edges over a box 10 wide and 40 high: 400 cells wanted, a cell of 1, 11 columns and
    // 41 rows.
    const double dCells = std::clamp(4.0 * static_cast<double>(m_edges.size()), 1.0, MOST_CELLS);
    m_dCell = std::max(std::sqrt(dWidth * dHeight / dCells), std::max(dWidth, dHeight) / std::sqrt(MOST_CELLS));
    m_origin = low;
    // The +1 leaves room for points on the high side, which Column clamps in.
    m_nColumns = static_cast<size_t>(dWidth / m_dCell) + 1;
    m_nRows = static_cast<size_t>(dHeight / m_dCell) + 1;
    // Counted, then filed, each cell's edges in the order of the edges.
    const size_t nCells = m_nColumns * m_nRows;
    // m_cellStart[c + 1] first counts cell c's edges; the running sum then makes m_cellStart[c] to
    // m_cellStart[c + 1] cell c's slice of m_filed.
    m_cellStart.assign(nCells + 1, 0);
    for (size_t e = 0; e < m_edges.size(); ++e)
        ForCells(e, [&](size_t nCell) { ++m_cellStart[nCell + 1]; });
    for (size_t c = 0; c < nCells; ++c)
        m_cellStart[c + 1] += m_cellStart[c];
    m_filed.resize(static_cast<size_t>(m_cellStart[nCells]));
    // Filing in edge order keeps each cell's slice in edge order.
    std::vector<int> next(m_cellStart.begin(), m_cellStart.end() - 1);
    for (size_t e = 0; e < m_edges.size(); ++e)
        ForCells(e, [&](size_t nCell) { m_filed[next[nCell]++] = static_cast<int>(e); });
    // Whether each cell without edges lies inside: along each row's middle line, the crossings so far.
    m_inside.assign(nCells, 0);
    std::vector<double> xs;
    for (size_t r = 0; r < m_nRows; ++r)
    {
        const double y = m_origin.y + m_dCell * (static_cast<double>(r) + 0.5);
        xs.clear();
        for (size_t c = 0; c < m_nColumns; ++c)
            for (int k = m_cellStart[r * m_nColumns + c]; k < m_cellStart[r * m_nColumns + c + 1]; ++k)
            {
                const int e = m_filed[k];
                const DPoint &a = m_edges[e].a, &b = m_edges[e].b;
                const double x = (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x;
                // An edge filed in several cells of the row is counted only in the cell where it
                // crosses the middle line. Level edges fail the first test, so their division is
                // never used.
                if ((a.y > y) != (b.y > y) && Column(x) == c)
                    xs.push_back(x);
            }
        std::sort(xs.begin(), xs.end());
        size_t nBefore = 0;
        for (size_t c = 0; c < m_nColumns; ++c)
        {
            const double xMiddle = m_origin.x + m_dCell * (static_cast<double>(c) + 0.5);
            while (nBefore < xs.size() && xs[nBefore] < xMiddle)
                ++nBefore;
            m_inside[r * m_nColumns + c] = nBefore % 2 == 1 ? 1 : 0;
        }
    }
}

size_t CRegionGrid::Column(double x) const
{
    const double dColumn = std::floor((x - m_origin.x) / m_dCell);
    // Below the origin or NaN gives 0; the cap at 1e9 keeps the cast in range before the clamp to
    // the last column.
    return dColumn > 0.0 ? std::min(m_nColumns - 1, static_cast<size_t>(std::min(dColumn, 1e9))) : 0;
}

size_t CRegionGrid::Row(double y) const
{
    const double dRow = std::floor((y - m_origin.y) / m_dCell);
    return dRow > 0.0 ? std::min(m_nRows - 1, static_cast<size_t>(std::min(dRow, 1e9))) : 0;
}

template <class TVisit>
void CRegionGrid::ForEdges(size_t c0, size_t c1, size_t r0, size_t r1, TVisit visit) const
{
    // The stamps are shared by every query on this grid.
    ++m_nQuery;
    for (size_t r = r0; r <= r1; ++r)
        for (size_t c = c0; c <= c1; ++c)
            for (int k = m_cellStart[r * m_nColumns + c]; k < m_cellStart[r * m_nColumns + c + 1]; ++k)
                if (const int e = m_filed[k]; m_seen[e] != m_nQuery)
                {
                    m_seen[e] = m_nQuery;
                    visit(m_edges[e]);
                }
}

bool CRegionGrid::Inside(const DPoint& point) const
{
    if (m_edges.empty() || !Finite(point))
        return false;
    // A ray to the right, as far as the first cell without edges (all of which lies inside or all outside), crosses
    // only edges filed in the cells of its row on the way.
    const size_t nRow = Row(point.y);
    // Starts at the point's own column, so a point beyond the grid's right side begins in the last
    // column.
    size_t nEnd = Column(point.x);
    while (nEnd < m_nColumns && !IsEmpty(nRow * m_nColumns + nEnd))
        ++nEnd;
    // With no empty cell on the right, the ray leaves the grid and starts from outside.
    bool bInside = nEnd < m_nColumns && m_inside[nRow * m_nColumns + nEnd] == 1;
    if (nEnd > Column(point.x))
        ForEdges(Column(point.x), nEnd - 1, nRow, nRow, [&](const Edge& edge) {
            const DPoint &a = edge.a, &b = edge.b;
            if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
                bInside = !bInside;
        });
    return bInside;
}

bool CRegionGrid::Near(const DPoint& point, double dDistance) const
{
    if (m_edges.empty() || !Finite(point))
        return false;
    bool bNear = false;
    // The cells covering the square of half-side dDistance round the point; once an edge is near,
    // the distance is not measured again.
    ForEdges(Column(point.x - dDistance), Column(point.x + dDistance), Row(point.y - dDistance),
             Row(point.y + dDistance),
             [&](const Edge& edge) { bNear = bNear || SegmentDistance(point, edge.a, edge.b) <= dDistance; });
    return bNear;
}

bool CRegionGrid::KeepsInside(const DPoint& a, const DPoint& b) const
{
    // Middle excludes an outline between a and b that the segment only touches, where no edge is
    // properly crossed.
    return Crossings(a, b, 1) == 0 && Inside(Middle(a, b));
}

double CRegionGrid::FirstCrossing(const DPoint& a, const DPoint& b) const
{
    double tFirst = HUGE_VAL;
    if (m_edges.empty() || !Finite(a) || !Finite(b))
        return tFirst;
    const double dx = b.x - a.x, dy = b.y - a.y;
    ForEdges(Column(std::min(a.x, b.x)), Column(std::max(a.x, b.x)), Row(std::min(a.y, b.y)), Row(std::max(a.y, b.y)),
             [&](const Edge& edge) {
                 // An edge owns its first point, so that a segment through a corner meets the outline there.
                 const double ex = edge.b.x - edge.a.x, ey = edge.b.y - edge.a.y;
                 const double dDenominator = dx * ey - dy * ex;
                 if (dDenominator == 0.0)
                     return;  // along the segment: the edges beside it are met at its ends
                 // t is where the edge's line meets the segment, u where the segment's line meets
                 // the edge, both from a cross product over the same denominator.
                 const double t = ((edge.a.x - a.x) * ey - (edge.a.y - a.y) * ex) / dDenominator;
                 const double u = ((edge.a.x - a.x) * dy - (edge.a.y - a.y) * dx) / dDenominator;
                 // t > 0 leaves out a itself; u < 1 leaves an edge's last point to the next edge,
                 // so a corner is met once.
                 if (t > 0.0 && t <= 1.0 && u >= 0.0 && u < 1.0)
                     tFirst = std::min(tFirst, t);
             });
    return tFirst;
}

int CRegionGrid::Crossings(const DPoint& a, const DPoint& b, int nEnough) const
{
    if (m_edges.empty() || !Finite(a) || !Finite(b))
        return 0;
    int nCrossings = 0;
    ForEdges(Column(std::min(a.x, b.x)), Column(std::max(a.x, b.x)), Row(std::min(a.y, b.y)), Row(std::max(a.y, b.y)),
             [&](const Edge& edge) {
                 // The visit runs on after nEnough, only no longer counting.
                 if (nCrossings < nEnough && ProperlyCross(a, b, edge.a, edge.b))
                     ++nCrossings;
             });
    return nCrossings;
}

#include "CLoopRoom.h"

#include "CTatamiStitcher.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const double ON_LINE = 0.01;  // an outline this close to the point (0.001 mm) runs through it
const size_t MAX_BINS = 4096;
}  // namespace

CLoopRoom::CLoopRoom(const std::vector<CPolyline>& region, double dAngle)
    : m_dCos(std::cos(-dAngle * PI / 180.0)), m_dSin(std::sin(-dAngle * PI / 180.0))
{
    double dTop = 0.0, dBottom = 0.0;
    double dRight = -HUGE_VAL;
    m_dLeft = HUGE_VAL;
    const std::vector<std::vector<DPoint>> rings = CTatamiStitcher::Turn(region, dAngle, dTop, dBottom);
    size_t nEdges = 0;
    for (const std::vector<DPoint>& ring : rings)
        nEdges += ring.size();
    m_edges.reserve(nEdges);
    for (const std::vector<DPoint>& ring : rings)
        for (size_t i = 0; i < ring.size(); ++i)
        {
            const DPoint& a = ring[i];
            const DPoint& b = ring[(i + 1) % ring.size()];  // the closing edge of a closed ring has no length
            m_edges.push_back(Edge{a, b});
            m_dLeft = std::min(m_dLeft, a.x);
            dRight = std::max(dRight, a.x);
        }
    if (m_edges.empty())
        return;
    m_bins.resize(std::clamp<size_t>(m_edges.size() / 2, 1, MAX_BINS));
    m_dBin = dRight > m_dLeft ? (dRight - m_dLeft) / m_bins.size() : 1.0;
    for (size_t e = 0; e < m_edges.size(); ++e)
    {
        const Edge& edge = m_edges[e];
        for (size_t k = Bin(std::min(edge.a.x, edge.b.x)); k <= Bin(std::max(edge.a.x, edge.b.x)); ++k)
            m_bins[k].push_back(e);
    }
}

DPoint CLoopRoom::Turned(const DPoint& point) const
{
    return DPoint{point.x * m_dCos - point.y * m_dSin, point.x * m_dSin + point.y * m_dCos};
}

size_t CLoopRoom::Bin(double dX) const
{
    return std::min(m_bins.size() - 1, static_cast<size_t>(std::max(0.0, (dX - m_dLeft) / m_dBin)));
}

template <class TVisit>
void CLoopRoom::ForCrossings(double dX, TVisit visit) const
{
    if (m_bins.empty() || !(dX >= m_dLeft) || !(dX <= m_dLeft + m_dBin * m_bins.size()))
        return;
    const size_t nBin = std::min(m_bins.size() - 1, static_cast<size_t>((dX - m_dLeft) / m_dBin));
    for (size_t e : m_bins[nBin])
    {
        const Edge& edge = m_edges[e];
        // Half-open, so a line through a corner crosses one of its two edges.
        if ((edge.a.x <= dX) != (edge.b.x <= dX))
            visit(edge.a.y + (dX - edge.a.x) * (edge.b.y - edge.a.y) / (edge.b.x - edge.a.x));
    }
}

double CLoopRoom::Room(const DPoint& point, bool bForward, double dLength) const
{
    const DPoint p = Turned(point);
    const double dSign = bForward ? 1.0 : -1.0;
    double dReach = dLength;
    ForCrossings(p.x, [&](double y) {
        if ((y - p.y) * dSign > ON_LINE)
            dReach = std::min(dReach, (y - p.y) * dSign);
    });
    // Inside where the outline has been crossed an odd number of times below the loop's middle.
    const double dMiddle = p.y + dSign * dReach / 2.0;
    size_t nBelow = 0;
    ForCrossings(p.x, [&](double y) { nBelow += y < dMiddle ? 1 : 0; });
    return nBelow % 2 == 1 ? dReach : 0.0;
}

bool CLoopRoom::Crosses(const DPoint& a, const DPoint& b) const
{
    if (m_bins.empty())
        return false;
    // A stitch across the rows spans few bins.
    const DPoint p = Turned(a), q = Turned(b);
    for (size_t k = Bin(std::min(p.x, q.x)); k <= Bin(std::max(p.x, q.x)); ++k)
        for (size_t e : m_bins[k])
        {
            const Edge& edge = m_edges[e];
            // An end on the outline (a row's end) may lie a rounding beyond it.
            if (ProperlyCross(p, q, edge.a, edge.b) && SegmentDistance(p, edge.a, edge.b) > ON_LINE &&
                SegmentDistance(q, edge.a, edge.b) > ON_LINE)
                return true;
        }
    return false;
}

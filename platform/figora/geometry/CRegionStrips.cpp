/*
 * Files each finite edge of a region's rings under every horizontal strip its height range
 * touches. Inside then counts crossings among the edges of the point's strip alone, and
 * KeepsInside tests only the strips a stitch spans. Edges are stamped in m_seen with m_nQuery, so
 * an edge filed under several strips is tested once per call. With no finite edge there are no
 * strips, and every query answers false.
 */
#include "CRegionStrips.h"

#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const size_t MOST_STRIPS = 4096;
}  // namespace

CRegionStrips::CRegionStrips(const std::vector<std::vector<DPoint>>& region)
{
    double dBottom = -HUGE_VAL;
    m_dTop = HUGE_VAL;
    for (const std::vector<DPoint>& ring : region)
        for (size_t i = 0; i < ring.size(); ++i)
        {
            const Edge edge{ring[i], ring[(i + 1) % ring.size()]};
            if (!std::isfinite(edge.a.x) || !std::isfinite(edge.a.y) || !std::isfinite(edge.b.x) ||
                !std::isfinite(edge.b.y))
                continue;
            m_edges.push_back(edge);
            m_dTop = std::min({m_dTop, edge.a.y, edge.b.y});
            dBottom = std::max({dBottom, edge.a.y, edge.b.y});
        }
    m_seen.assign(m_edges.size(), 0);
    if (m_edges.empty())
        return;
    // About four edges to a strip, at most MOST_STRIPS: 100 edges over heights 0 to 50 give 25
    // strips 2 high, and an edge from 3 to 7 is filed in strips 1 to 3. A flat region takes height
    // 1.
    const size_t nStrips = std::clamp<size_t>(m_edges.size() / 4, 1, MOST_STRIPS);
    m_dHeight = dBottom > m_dTop ? (dBottom - m_dTop) / static_cast<double>(nStrips) : 1.0;
    m_strips.resize(nStrips);
    for (size_t e = 0; e < m_edges.size(); ++e)
    {
        const Edge& edge = m_edges[e];
        const size_t nLast = StripOf(std::max(edge.a.y, edge.b.y));
        for (size_t k = StripOf(std::min(edge.a.y, edge.b.y)); k <= nLast; ++k)
            m_strips[k].push_back(static_cast<int>(e));
    }
}

size_t CRegionStrips::StripOf(double y) const
{
    const double dStrip = std::floor((y - m_dTop) / m_dHeight);
    // Heights before the top, and NaN, go to strip 0; the bottom itself and beyond go to the last
    // strip, and the 1e9 cap keeps the cast in range.
    if (!(dStrip > 0.0))
        return 0;
    return std::min(m_strips.size() - 1, static_cast<size_t>(std::min(dStrip, 1e9)));
}

bool CRegionStrips::Inside(const DPoint& point) const
{
    if (m_strips.empty() || !std::isfinite(point.y))
        return false;
    bool bInside = false;
    for (int e : m_strips[StripOf(point.y)])
    {
        const DPoint &a = m_edges[e].a, &b = m_edges[e].b;
        // An edge straddling the point's height must touch its strip, so the strip's edges give
        // the same parity as the whole outline.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            bInside = !bInside;
    }
    return bInside;
}

bool CRegionStrips::KeepsInside(const DPoint& a, const DPoint& b) const
{
    if (m_strips.empty())
        return false;
    ++m_nQuery;
    const size_t nLast = StripOf(std::max(a.y, b.y));
    for (size_t k = StripOf(std::min(a.y, b.y)); k <= nLast; ++k)
        for (int e : m_strips[k])
        {
            if (m_seen[e] == m_nQuery)
                continue;
            m_seen[e] = m_nQuery;
            if (ProperlyCross(a, b, m_edges[e].a, m_edges[e].b))
                return false;
        }
    return Inside(Middle(a, b));
}

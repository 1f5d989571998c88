#include "CMitreInset.h"

#include "COutlineOffset.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Clipper's mitre limit 2 (COutlineOffset): a corner whose edges' normals turn further apart than this is squared.
const double SQUARED_CORNER = -0.5;  // the cosine between the normals
// Clipper leaves out points this far off (COutlineOffset); such a region is left to it.
const double MAX_COORDINATE = 1e9;
// The depth of each ring (how many others enclose it) is looked up ring against ring: on more rings Clipper is
// cheaper.
const size_t MAX_RINGS = 16;

// The index after i round a ring of n points: without a division, which costs more than the rest of an edge's check.
size_t Next(size_t i, size_t n)
{
    return i + 1 < n ? i + 1 : 0;
}

double Cross(const DPoint& o, const DPoint& a, const DPoint& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
}  // namespace

bool CMitreInset::Touch(const Edge& e, const Edge& f)
{
    if (std::max(e.a.y, e.b.y) < std::min(f.a.y, f.b.y) || std::max(f.a.y, f.b.y) < std::min(e.a.y, e.b.y))
        return false;
    return Cross(e.a, e.b, f.a) * Cross(e.a, e.b, f.b) <= 0.0 && Cross(f.a, f.b, e.a) * Cross(f.a, f.b, e.b) <= 0.0;
}

bool CMitreInset::Meet(const std::vector<std::vector<DPoint>>& rings)
{
    std::vector<Edge>& edges = m_edges;
    edges.clear();
    for (size_t r = 0; r < rings.size(); ++r)
        for (size_t i = 0; i < rings[r].size(); ++i)
        {
            const DPoint& a = rings[r][i];
            const DPoint& b = rings[r][Next(i, rings[r].size())];
            edges.push_back(Edge{r, i, a, b, std::min(a.x, b.x), std::max(a.x, b.x)});
        }
    // A sweep from left to right: each edge against those still open where it begins. Sorting the edges' left ends
    // moves less than sorting the edges.
    std::vector<std::pair<double, size_t>>& order = m_order;
    order.clear();
    for (size_t i = 0; i < edges.size(); ++i)
        order.emplace_back(edges[i].dLeft, i);
    std::sort(order.begin(), order.end());
    std::vector<const Edge*>& open = m_open;
    open.clear();
    for (const auto& [dLeft, nEdge] : order)
    {
        const Edge& e = edges[nEdge];
        open.erase(std::remove_if(open.begin(), open.end(), [&](const Edge* f) { return f->dRight < dLeft; }),
                   open.end());
        for (const Edge* f : open)
        {
            const size_t n = rings[e.nRing].size();
            const bool bNeighbours =
                e.nRing == f->nRing && (Next(e.nIndex, n) == f->nIndex || Next(f->nIndex, n) == e.nIndex);
            if (!bNeighbours && Touch(e, *f))
                return true;
        }
        open.push_back(&e);
    }
    return false;
}

std::vector<size_t> CMitreInset::Depths(const std::vector<std::vector<DPoint>>& rings)
{
    std::vector<size_t> depths(rings.size(), 0);
    for (size_t r = 0; r < rings.size(); ++r)
        for (size_t s = 0; s < rings.size(); ++s)
            depths[r] += s != r && Inside(rings[s], rings[r].front()) ? 1 : 0;
    return depths;
}

std::optional<std::vector<DPoint>> CMitreInset::MovedLeft(const std::vector<DPoint>& ring, double dDistance)
{
    const size_t n = ring.size();
    std::vector<DPoint>& normals = m_normals;
    normals.resize(n);
    for (size_t i = 0; i < n; ++i)
    {
        const DPoint along = Unit(ring[i], ring[Next(i, n)]);
        if (along.x == 0.0 && along.y == 0.0)
            return std::nullopt;
        normals[i] = DPoint{-along.y, along.x};
    }
    std::vector<DPoint> moved;
    moved.reserve(n + 1);  // and the closing point the caller adds
    moved.resize(n);
    for (size_t i = 0; i < n; ++i)
    {
        const DPoint& a = normals[i > 0 ? i - 1 : n - 1];
        const DPoint& b = normals[i];
        const double dCosine = a.x * b.x + a.y * b.y;
        if (dCosine < SQUARED_CORNER)
            return std::nullopt;
        const double dScale = dDistance / (1.0 + dCosine);
        moved[i] = DPoint{ring[i].x + (a.x + b.x) * dScale, ring[i].y + (a.y + b.y) * dScale};
    }
    // An edge that shrank away turns round.
    for (size_t i = 0; i < n; ++i)
    {
        const size_t j = Next(i, n);
        if ((moved[j].x - moved[i].x) * (ring[j].x - ring[i].x) + (moved[j].y - moved[i].y) * (ring[j].y - ring[i].y) <=
            0.0)
            return std::nullopt;
    }
    return moved;
}

std::optional<std::vector<CPolyline>> CMitreInset::Inset(const std::vector<CPolyline>& region, double dDistance)
{
    if (region.size() > MAX_RINGS || !std::isfinite(dDistance))
        return std::nullopt;
    std::vector<std::vector<DPoint>>& rings = m_rings;
    rings.resize(region.size());
    for (size_t r = 0; r < region.size(); ++r)
    {
        const std::vector<DPoint>& points = region[r].Points();
        const bool bClosed =
            points.size() >= 2 && points.front().x == points.back().x && points.front().y == points.back().y;
        rings[r].assign(points.begin(), points.end() - (bClosed ? 1 : 0));
        if (rings[r].size() < 3 || std::any_of(rings[r].begin(), rings[r].end(), [](const DPoint& p) {
                return !(std::fabs(p.x) < MAX_COORDINATE && std::fabs(p.y) < MAX_COORDINATE);
            }))
            return std::nullopt;
    }
    if (Meet(rings))
        return std::nullopt;
    const std::vector<size_t> depths = Depths(rings);
    std::vector<std::vector<DPoint>> moved;
    for (size_t r = 0; r < rings.size(); ++r)
    {
        // The region lies left of an outer ring running with a positive area and of a hole running the other way.
        std::vector<DPoint>& ring = rings[r];
        if ((COutlineOffset::SignedArea(ring) > 0.0) != (depths[r] % 2 == 0))
            std::reverse(ring.begin(), ring.end());
        std::optional<std::vector<DPoint>> left = MovedLeft(ring, dDistance);
        if (!left)
            return std::nullopt;
        moved.push_back(std::move(*left));
    }
    // Rings that jumped past one another would meet nowhere and yet enclose others than before.
    if (Meet(moved) || Depths(moved) != depths)
        return std::nullopt;
    std::vector<CPolyline> out;
    out.reserve(moved.size());
    for (std::vector<DPoint>& ring : moved)
    {
        ring.push_back(ring.front());
        out.emplace_back(std::move(ring));
    }
    return out;
}

#include "CInsideWay.h"

#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const double ON_RING = 1.0;     // 0.1 mm: a point this close to an outline lies on it
const double TOUCH = 0.01;      // a crossing this close (0.001 mm) to an end of the line is that end
const double END_SLACK = 10.0;  // 1 mm: an end moved this far off the outline (a compensated row end) lies on it
const double ON_EDGE = 0.5;     // 0.05 mm: a point this close to a hole's outline lies on the fabric round it

std::vector<std::vector<DPoint>> Rings(const std::vector<CPolyline>& region)
{
    std::vector<std::vector<DPoint>> rings;
    for (const CPolyline& ring : region)
        rings.push_back(ring.Points());
    return rings;
}
}  // namespace

CInsideWay::CInsideWay(const std::vector<CPolyline>& region) : CInsideWay(Rings(region))
{
}

CInsideWay::CInsideWay(const std::vector<std::vector<DPoint>>& region) : m_grid(region)
{
    for (const std::vector<DPoint>& ring : region)
    {
        std::vector<DPoint> open = ring;
        if (open.size() >= 2 && Distance(open.front(), open.back()) == 0.0)
            open.pop_back();
        if (open.size() >= 3)
            m_rings.push_back(std::move(open));
    }
}

bool CInsideWay::Sees(const DPoint& a, const DPoint& b) const
{
    const DPoint middle = Middle(a, b);
    return m_grid.Crossings(a, b, 1) == 0 && (m_grid.Inside(middle) || m_grid.Near(middle, ON_RING));
}

CInsideWay::Stop CInsideWay::End(const DPoint& p, double t) const
{
    Stop stop;
    stop.t = t;
    stop.at = p;
    double dNearest = ON_RING;
    for (size_t r = 0; r < m_rings.size(); ++r)
    {
        const std::vector<DPoint>& ring = m_rings[r];
        for (size_t i = 0; i < ring.size(); ++i)
        {
            const double d = SegmentDistance(p, ring[i], ring[(i + 1) % ring.size()]);
            if (d <= dNearest)
            {
                dNearest = d;
                stop.nRing = static_cast<int>(r);
                stop.nEdge = i;
            }
        }
    }
    return stop;
}

std::vector<CInsideWay::Stop> CInsideWay::Stops(const DPoint& a, const DPoint& b) const
{
    std::vector<Stop> stops{End(a, 0.0)};
    const double dLength = Distance(a, b);
    const double dx = b.x - a.x, dy = b.y - a.y;
    for (size_t r = 0; r < m_rings.size(); ++r)
    {
        const std::vector<DPoint>& ring = m_rings[r];
        for (size_t i = 0; i < ring.size(); ++i)
        {
            const DPoint& c = ring[i];
            const DPoint& d = ring[(i + 1) % ring.size()];
            const double ex = d.x - c.x, ey = d.y - c.y;
            const double dDenominator = dx * ey - dy * ex;
            if (dDenominator == 0.0)
                continue;  // along the line: its ends are crossings of the edges beside it
            const double t = ((c.x - a.x) * ey - (c.y - a.y) * ex) / dDenominator;
            const double u = ((c.x - a.x) * dy - (c.y - a.y) * dx) / dDenominator;
            // An edge owns its first point, so that a line through a corner meets the ring once there.
            if (u >= 0.0 && u < 1.0 && t * dLength > TOUCH && (1.0 - t) * dLength > TOUCH)
                stops.push_back(Stop{t, Lerp(a, b, t), static_cast<int>(r), i});
        }
    }
    stops.push_back(End(b, 1.0));
    std::sort(stops.begin() + 1, stops.end() - 1, [](const Stop& p, const Stop& q) { return p.t < q.t; });
    return stops;
}

void CInsideWay::Round(const Stop& from, const Stop& to, std::vector<DPoint>& way) const
{
    const std::vector<DPoint>& ring = m_rings[from.nRing];
    const size_t n = ring.size();
    // Arc lengths round the ring from its first point.
    std::vector<double> lengths(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i)
        lengths[i + 1] = lengths[i] + Distance(ring[i], ring[(i + 1) % n]);
    const double dTotal = lengths[n];
    const double sFrom = lengths[from.nEdge] + Distance(ring[from.nEdge], from.at);
    const double sTo = lengths[to.nEdge] + Distance(ring[to.nEdge], to.at);
    const double dForward = std::fmod(sTo - sFrom + 2.0 * dTotal, dTotal);
    if (dForward <= dTotal - dForward)
    {
        size_t nCorners = (to.nEdge + n - from.nEdge) % n;
        if (nCorners == 0 && sTo < sFrom)
            nCorners = n;
        for (size_t k = 0; k < nCorners; ++k)
            way.push_back(ring[(from.nEdge + 1 + k) % n]);
        return;
    }
    size_t nCorners = (from.nEdge + n - to.nEdge) % n;
    if (nCorners == 0 && sTo > sFrom)
        nCorners = n;
    for (size_t k = 0; k < nCorners; ++k)
        way.push_back(ring[(from.nEdge + n - k) % n]);
}

std::vector<DPoint> CInsideWay::Straightened(const std::vector<DPoint>& way) const
{
    std::vector<DPoint> out{way.front()};
    for (size_t i = 0; i + 1 < way.size();)
    {
        size_t j = i + 1;
        while (j + 1 < way.size() && Sees(way[i], way[j + 1]))
            ++j;
        out.push_back(way[j]);
        i = j;
    }
    return out;
}

std::vector<DPoint> CInsideWay::Way(const DPoint& a, const DPoint& b) const
{
    if (Sees(a, b))
        return {a, b};
    const std::vector<Stop> stops = Stops(a, b);
    std::vector<DPoint> way{a};
    for (size_t k = 0; k + 1 < stops.size(); ++k)
    {
        const Stop &from = stops[k], &to = stops[k + 1];
        const DPoint middle = Middle(from.at, to.at);
        if (!m_grid.Inside(middle) && !m_grid.Near(middle, ON_RING))
        {
            // Over a hole or a bay of the outline, which one ring bounds: round it.
            if (from.nRing < 0 || from.nRing != to.nRing)
                return {};
            Round(from, to, way);
        }
        way.push_back(to.at);
    }
    return Straightened(way);
}

bool CInsideWay::Encloses(const DPoint& p) const
{
    return std::any_of(m_rings.begin(), m_rings.end(),
                       [&](const std::vector<DPoint>& ring) { return Inside(ring, p); });
}

bool CInsideWay::Leaves(const DPoint& a, const DPoint& b) const
{
    const std::vector<Stop> stops = Stops(a, b);
    for (size_t k = 0; k + 1 < stops.size(); ++k)
    {
        const Stop &from = stops[k], &to = stops[k + 1];
        const bool bEnd = k == 0 || k + 2 == stops.size();
        if (bEnd && Distance(from.at, to.at) <= END_SLACK)
            continue;
        const DPoint middle = Middle(from.at, to.at);
        if (!m_grid.Inside(middle) && !m_grid.Near(middle, ON_RING))
            return true;
    }
    return false;
}

DPoint CInsideWay::OffHoles(const DPoint& p) const
{
    if (m_grid.Inside(p) || m_grid.Near(p, ON_EDGE) || !Encloses(p))
        return p;
    DPoint nearest = p;
    double dNearest = HUGE_VAL;
    for (const std::vector<DPoint>& ring : m_rings)
        for (size_t i = 0; i < ring.size(); ++i)
        {
            const DPoint q = NearestOnSegment(p, ring[i], ring[(i + 1) % ring.size()]);
            if (Distance(p, q) < dNearest)
            {
                dNearest = Distance(p, q);
                nearest = q;
            }
        }
    return nearest;
}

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

// How many points of a ring come before its closing point (one on its first), if it has one.
size_t Open(const std::vector<DPoint>& ring)
{
    return ring.size() >= 2 && Distance(ring.front(), ring.back()) == 0.0 ? ring.size() - 1 : ring.size();
}

template <class TRing>
size_t RingCount(const std::vector<TRing>& region)
{
    return static_cast<size_t>(
        std::count_if(region.begin(), region.end(), [](const TRing& ring) { return Open(PointsOf(ring)) >= 3; }));
}

// The rings of three points or more without their closing point, then the others as they are: the edges of all
// (a closing one, from a ring's last point to its first, has no length) lie where the region's do.
template <class TRing>
std::vector<std::vector<DPoint>> Opened(const std::vector<TRing>& region)
{
    std::vector<std::vector<DPoint>> rings, others;
    rings.reserve(region.size());
    for (const TRing& each : region)
    {
        const std::vector<DPoint>& ring = PointsOf(each);
        if (Open(ring) >= 3)
            rings.emplace_back(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(Open(ring)));
        else
            others.push_back(ring);
    }
    rings.insert(rings.end(), others.begin(), others.end());
    return rings;
}
}  // namespace

CInsideWay::CInsideWay(const std::vector<CPolyline>& region)
    : m_nRings(RingCount(region)), m_rings(Opened(region)), m_boxes(m_rings)
{
}

CInsideWay::CInsideWay(const std::vector<std::vector<DPoint>>& region)
    : m_nRings(RingCount(region)), m_rings(Opened(region)), m_boxes(m_rings)
{
}

bool CInsideWay::Sees(const DPoint& a, const DPoint& b) const
{
    const DPoint middle = Middle(a, b);
    return m_boxes.Crossings(a, b, 1) == 0 && (m_boxes.Near(middle, ON_RING) || m_boxes.Inside(middle));
}

CInsideWay::Stop CInsideWay::End(const DPoint& p, double t) const
{
    Stop stop;
    stop.t = t;
    stop.at = p;
    // The nearest edge within ON_RING, the last of those as near in the rings' order.
    double dNearest = ON_RING;
    m_boxes.ForEdgesIn(DPoint{p.x - ON_RING, p.y - ON_RING}, DPoint{p.x + ON_RING, p.y + ON_RING},
                       [&](size_t r, size_t i, const DPoint& a, const DPoint& b) {
                           if (r >= m_nRings)
                               return true;
                           const double d = SegmentDistance(p, a, b);
                           const bool bLater = stop.nRing < 0 || r > static_cast<size_t>(stop.nRing) ||
                                               (r == static_cast<size_t>(stop.nRing) && i > stop.nEdge);
                           if (d < dNearest || (d == dNearest && bLater))
                           {
                               dNearest = d;
                               stop.nRing = static_cast<int>(r);
                               stop.nEdge = i;
                           }
                           return true;
                       });
    return stop;
}

std::vector<CInsideWay::Stop> CInsideWay::Stops(const DPoint& a, const DPoint& b) const
{
    std::vector<Stop> stops{End(a, 0.0)};
    const double dLength = Distance(a, b);
    const double dx = b.x - a.x, dy = b.y - a.y;
    m_boxes.ForEdgesIn(DPoint{std::min(a.x, b.x), std::min(a.y, b.y)}, DPoint{std::max(a.x, b.x), std::max(a.y, b.y)},
                       [&](size_t r, size_t i, const DPoint& c, const DPoint& d) {
                           if (r >= m_nRings)
                               return true;
                           const double ex = d.x - c.x, ey = d.y - c.y;
                           const double dDenominator = dx * ey - dy * ex;
                           if (dDenominator == 0.0)
                               return true;  // along the line: its ends are crossings of the edges beside it
                           const double t = ((c.x - a.x) * ey - (c.y - a.y) * ex) / dDenominator;
                           const double u = ((c.x - a.x) * dy - (c.y - a.y) * dx) / dDenominator;
                           // An edge owns its first point, so that a line through a corner meets the ring once there.
                           if (u >= 0.0 && u < 1.0 && t * dLength > TOUCH && (1.0 - t) * dLength > TOUCH)
                               stops.push_back(Stop{t, Lerp(a, b, t), static_cast<int>(r), i});
                           return true;
                       });
    // In the rings' order, then along the line.
    std::sort(stops.begin() + 1, stops.end(),
              [](const Stop& p, const Stop& q) { return p.nRing != q.nRing ? p.nRing < q.nRing : p.nEdge < q.nEdge; });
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
        if (!m_boxes.Near(middle, ON_RING) && !m_boxes.Inside(middle))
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
    return std::any_of(m_rings.begin(), m_rings.begin() + static_cast<std::ptrdiff_t>(m_nRings),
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
        if (!m_boxes.Near(middle, ON_RING) && !m_boxes.Inside(middle))
            return true;
    }
    return false;
}

DPoint CInsideWay::OffHoles(const DPoint& p) const
{
    if (m_boxes.Inside(p) || m_boxes.Near(p, ON_EDGE) || !Encloses(p))
        return p;
    DPoint nearest = p;
    double dNearest = HUGE_VAL;
    for (size_t r = 0; r < m_nRings; ++r)
        for (size_t i = 0; i < m_rings[r].size(); ++i)
        {
            const std::vector<DPoint>& ring = m_rings[r];
            const DPoint q = NearestOnSegment(p, ring[i], ring[(i + 1) % ring.size()]);
            if (Distance(p, q) < dNearest)
            {
                dNearest = Distance(p, q);
                nearest = q;
            }
        }
    return nearest;
}

/*
 * Computes the plane measures shared across the engine and answers region questions by the
 * even-odd rule. A ring's parity counts its edges crossed by a ray to the right of the point, and
 * a region combines its rings' parities by exclusive or, so a point inside an outline and one of
 * its holes is outside. The two KeepsInside overloads share one template that reads each ring
 * through PointsOf.
 */
#include "PlaneGeometry.h"

#include "CPolyline.h"

#include <algorithm>
#include <cmath>

namespace
{
// Two unit vectors whose sum is shorter than this point opposite ways: rounding leaves a sum of about 1e-16.
const double OPPOSITE = 1e-9;
}  // namespace

double Distance(const DPoint& a, const DPoint& b)
{
    // Design coordinates lie far from where the squares would overflow; hypot's care costs several times more.
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

DPoint Unit(const DPoint& from, const DPoint& to)
{
    const double dLength = Distance(from, to);
    return dLength > 0.0 ? DPoint{(to.x - from.x) / dLength, (to.y - from.y) / dLength} : DPoint{};
}

DPoint Bisector(const DPoint& a, const DPoint& b)
{
    const DPoint sum{a.x + b.x, a.y + b.y};
    // Halves the angle by normalizing the sum: a = (1, 0), b = (0, 1) give (0.707, 0.707); a = (1,
    // 0), b = (-1, 0) sum to zero and give (0, 1), a turned left.
    return std::sqrt(sum.x * sum.x + sum.y * sum.y) > OPPOSITE ? Unit(DPoint{}, sum) : DPoint{-a.y, a.x};
}

DPoint Lerp(const DPoint& a, const DPoint& b, double t)
{
    return DPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

DPoint Middle(const DPoint& a, const DPoint& b)
{
    return DPoint{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

DPoint Rotate(const DPoint& p, double dCos, double dSin)
{
    return DPoint{p.x * dCos - p.y * dSin, p.x * dSin + p.y * dCos};
}

DPoint NearestOnSegment(const DPoint& point, const DPoint& a, const DPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, dLength2 = dx * dx + dy * dy;
    if (dLength2 <= 0.0)
        return a;
    // t projects the point onto the line, clamped to the segment: for a = (0, 0), b = (10, 0) and
    // point (15, 3), t = 1.5 becomes 1, giving (10, 0).
    const double t = std::min(1.0, std::max(0.0, ((point.x - a.x) * dx + (point.y - a.y) * dy) / dLength2));
    return DPoint{a.x + t * dx, a.y + t * dy};
}

double SegmentDistance(const DPoint& point, const DPoint& a, const DPoint& b)
{
    return Distance(NearestOnSegment(point, a, b), point);
}

bool ProperlyCross(const DPoint& a, const DPoint& b, const DPoint& c, const DPoint& d)
{
    auto side = [](const DPoint& p, const DPoint& q, const DPoint& r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    // side is a cross product whose sign tells which side of p-q r lies on; both products must be
    // strictly negative, so an end lying on the other segment, or a collinear overlap, gives a
    // zero and no crossing.
    return side(a, b, c) * side(a, b, d) < 0.0 && side(c, d, a) * side(c, d, b) < 0.0;
}

bool Inside(const std::vector<DPoint>& ring, const DPoint& point)
{
    bool bInside = false;
    // j trails i, starting at the last point, so the closing edge from last to first is counted;
    // an empty ring runs no pass and is outside.
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    {
        const DPoint& a = ring[i];
        const DPoint& b = ring[j];
        // The edge counts if one end has greater y than the point and the other not, which also
        // rules out horizontal edges and their zero division, and if it meets the point's height
        // to its right.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            bInside = !bInside;
    }
    return bInside;
}

bool Inside(const std::vector<std::vector<DPoint>>& region, const DPoint& point)
{
    bool bInside = false;
    for (const std::vector<DPoint>& ring : region)
        bInside = bInside != Inside(ring, point);
    return bInside;
}

bool Inside(const std::vector<CPolyline>& region, const DPoint& point)
{
    bool bInside = false;
    for (const CPolyline& ring : region)
        bInside = bInside != Inside(ring.Points(), point);
    return bInside;
}

const std::vector<DPoint>& PointsOf(const std::vector<DPoint>& ring)
{
    return ring;
}

const std::vector<DPoint>& PointsOf(const CPolyline& ring)
{
    return ring.Points();
}

namespace
{
template <class TRing>
bool KeepsInsideOf(const std::vector<TRing>& region, const DPoint& a, const DPoint& b, double dTolerance)
{
    const DPoint middle = Middle(a, b);
    // An edge wholly to one side of the way, farther than twice the tolerance, neither crosses it nor lies near its
    // middle: most of a ring's edges, for the short ways between passes.
    const double dMargin = std::max(0.0, 2.0 * dTolerance);
    const DPoint low{std::min(a.x, b.x) - dMargin, std::min(a.y, b.y) - dMargin};
    const DPoint high{std::max(a.x, b.x) + dMargin, std::max(a.y, b.y) + dMargin};
    bool bNear = false;
    for (const TRing& each : region)
    {
        const std::vector<DPoint>& ring = PointsOf(each);
        for (size_t i = 0; i < ring.size(); ++i)
        {
            const DPoint& c = ring[i];
            const DPoint& d = ring[(i + 1) % ring.size()];
            // Skips an edge lying wholly beyond one side of the widened box around a-b.
            if ((c.x < low.x && d.x < low.x) || (c.x > high.x && d.x > high.x) || (c.y < low.y && d.y < low.y) ||
                (c.y > high.y && d.y > high.y))
                continue;
            if (ProperlyCross(a, b, c, d))
                return false;
            // Crossings are still tested after bNear is set, as any crossing fails the way; only
            // the distance is no longer measured.
            bNear = bNear || SegmentDistance(middle, c, d) <= dTolerance;
        }
    }
    // With tolerance 0 the middle counts as near only when it lies exactly on a kept edge;
    // otherwise the even-odd test over the whole region decides.
    return bNear || Inside(region, middle);
}
}  // namespace

bool KeepsInside(const std::vector<std::vector<DPoint>>& region, const DPoint& a, const DPoint& b, double dTolerance)
{
    return KeepsInsideOf(region, a, b, dTolerance);
}

bool KeepsInside(const std::vector<CPolyline>& region, const DPoint& a, const DPoint& b, double dTolerance)
{
    return KeepsInsideOf(region, a, b, dTolerance);
}

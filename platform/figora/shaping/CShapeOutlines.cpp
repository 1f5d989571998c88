/*
 * Builds the corner and control-point lists of the drawn shapes as su_dPOINT vectors, each point
 * stamped with a kind by Point (a plain line point unless given). Rectangle and Star return only
 * line points. Ellipse returns four cubic pieces: a start point of Bezier kind, then per piece two
 * control points and a join. The first point is not repeated at the end.
 */
#include "CShapeOutlines.h"

#include "CPolyline.h"

#include <cmath>

namespace
{
// The control-point distance of a cubic quarter ellipse, as a fraction of the radius.
const double ELLIPSE_KAPPA = 0.5522847498;
const int STAR_POINTS = 5;
const double STAR_INNER_RATIO = 0.4;
}  // namespace

su_dPOINT CShapeOutlines::Point(double x, double y, BYTE byKind)
{
    su_dPOINT point;
    point.x = x;
    point.y = y;
    point.byKind = byKind;
    return point;
}

std::vector<su_dPOINT> CShapeOutlines::Rectangle(const su_dPOINT& a, const su_dPOINT& b)
{
    // The corners are in the order a, (b.x, a.y), b, (a.x, b.y), so the way round depends on which
    // corners a and b are.
    return {Point(a.x, a.y), Point(b.x, a.y), Point(b.x, b.y), Point(a.x, b.y)};
}

std::vector<su_dPOINT> CShapeOutlines::Ellipse(const su_dPOINT& a, const su_dPOINT& b)
{
    // fabs lets a and b be any two opposite corners: a = (0, 0), b = (20, 10) gives centre (10,
    // 5), rx 10, ry 5, so kx ≈ 5.52 and ky ≈ 2.76.
    const double cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2, rx = std::fabs(b.x - a.x) / 2, ry = std::fabs(b.y - a.y) / 2;
    const double kx = rx * ELLIPSE_KAPPA, ky = ry * ELLIPSE_KAPPA;
    const BYTE C = su_dPOINT::KIND_CONTROL, J = su_dPOINT::KIND_BEZIER_JOIN;
    return {Point(cx - rx, cy, su_dPOINT::KIND_BEZIER), Point(cx - rx, cy - ky, C), Point(cx - kx, cy - ry, C),
            Point(cx, cy - ry, J), Point(cx + kx, cy - ry, C), Point(cx + rx, cy - ky, C),
            Point(cx + rx, cy, J), Point(cx + rx, cy + ky, C), Point(cx + kx, cy + ry, C),
            Point(cx, cy + ry, J), Point(cx - kx, cy + ry, C), Point(cx - rx, cy + ky, C)};
}

std::vector<su_dPOINT> CShapeOutlines::Star(const su_dPOINT& centre, const su_dPOINT& outer)
{
    const double dRadius = std::hypot(outer.x - centre.x, outer.y - centre.y);
    const double dStart = std::atan2(outer.y - centre.y, outer.x - centre.x);
    std::vector<su_dPOINT> star;
    for (int i = 0; i < 2 * STAR_POINTS; ++i)
    {
        // Even corners lie on the outer radius, odd ones at 0.4 of it; each step turns PI / 5, so
        // for outer (10, 0) round (0, 0) the second corner is at 36 degrees, radius 4.
        const double r = i % 2 == 0 ? dRadius : dRadius * STAR_INNER_RATIO;
        const double a = dStart + i * PI / STAR_POINTS;
        star.push_back(Point(centre.x + r * std::cos(a), centre.y + r * std::sin(a)));
    }
    return star;
}

// Points, circular arcs and ellipses as cubic Bezier pieces.
#include "Curvora.h"

#include <cmath>

namespace
{
// Control-point factor of a quarter ellipse: 4/3 * (sqrt(2) - 1).
const double kQuarterFactor = 0.5522847498307935;
const double kTwoPi = 6.283185307179586;

tagxypoint Sum(const tagxypoint& a, const tagxypoint& b, double k)
{
    return {a.x + k * b.x, a.y + k * b.y};
}

tagxypoint Diff(const tagxypoint& a, const tagxypoint& b)
{
    return {a.x - b.x, a.y - b.y};
}

// The vector turned a quarter counter-clockwise (y up).
tagxypoint Perp(const tagxypoint& v)
{
    return {-v.y, v.x};
}

double Cross(const tagxypoint& a, const tagxypoint& b)
{
    return a.x * b.y - a.y * b.x;
}

double Dot(const tagxypoint& a, const tagxypoint& b)
{
    return a.x * b.x + a.y * b.y;
}

bool Same(const tagxypoint& a, const tagxypoint& b)
{
    return a.x == b.x && a.y == b.y;
}

// Angle from u to v turned in the travel direction (+1 counter-clockwise), in [0, 2 pi).
double SweepBetween(const tagxypoint& u, const tagxypoint& v, double direction)
{
    // atan2 of the signed cross and the dot lies in (-pi, pi]. Multiplying the cross by direction
    // makes clockwise travel positive too, and negative results wrap, so -90 degrees becomes 270.
    double angle = std::atan2(direction * Cross(u, v), Dot(u, v));
    return angle < 0 ? angle + kTwoPi : angle;
}

// One cubic piece of a circle about centre from p0 to p3 over the given sweep.
void ArcPiece(const tagxypoint& centre, const tagxypoint& p0, const tagxypoint& p3, double sweep,
              double direction, tagxypoint* c1, tagxypoint* c2)
{
    // For a 90-degree sweep, 4/3 * tan(22.5 degrees) equals the quarter factor, about 0.5523. The
    // sign of direction puts c1 ahead of p0 and c2 behind p3 along the travel.
    double k = direction * 4.0 / 3.0 * std::tan(sweep / 4.0);
    *c1 = Sum(p0, Perp(Diff(p0, centre)), k);
    *c2 = Sum(p3, Perp(Diff(p3, centre)), -k);
}

void StraightPiece(const tagxypoint& p0, const tagxypoint& p3, tagxypoint* c1, tagxypoint* c2)
{
    // Controls at thirds of the chord make the cubic a straight segment traced at even speed.
    tagxypoint chord = Diff(p3, p0);
    *c1 = Sum(p0, chord, 1.0 / 3.0);
    *c2 = Sum(p0, chord, 2.0 / 3.0);
}

void WriteStraight(const tagxypoint& a, const tagxypoint& b, const tagxypoint& c, tagxypoint* out)
{
    out[0] = a;
    StraightPiece(a, b, &out[1], &out[2]);
    out[3] = b;
    StraightPiece(b, c, &out[4], &out[5]);
    out[6] = c;
}

// A full turn from a through the opposite point b and back to a, counter-clockwise.
void WriteFullCircle(const tagxypoint& a, const tagxypoint& b, tagxypoint* out)
{
    tagxypoint centre = middle(a, b);
    out[0] = a;
    // a and b are opposite ends of a diameter, so each half sweeps 180 degrees and k becomes 4/3 *
    // tan(45 degrees) = 4/3.
    ArcPiece(centre, a, b, kTwoPi / 2, 1.0, &out[1], &out[2]);
    out[3] = b;
    ArcPiece(centre, b, a, kTwoPi / 2, 1.0, &out[4], &out[5]);
    out[6] = a;
}

// Circumcentre of a, b, c; false when they are (nearly) collinear.
bool Circumcentre(const tagxypoint& a, const tagxypoint& b, const tagxypoint& c, tagxypoint* centre)
{
    tagxypoint ab = Diff(b, a);
    tagxypoint ac = Diff(c, a);
    double d = 2.0 * Cross(ab, ac);
    double scale = Dot(ab, ab) + Dot(ac, ac);
    // The threshold grows with the squared side lengths just as d does, so only the shape decides.
    // The negated test also rejects a NaN d.
    if (!(std::fabs(d) > 1e-12 * scale))
        return false;
    double ab2 = Dot(ab, ab);
    double ac2 = Dot(ac, ac);
    centre->x = a.x + (ac.y * ab2 - ab.y * ac2) / d;
    centre->y = a.y + (ab.x * ac2 - ac.x * ab2) / d;
    return std::isfinite(centre->x) && std::isfinite(centre->y);
}
} // namespace

tagxypoint middle(tagxypoint a, tagxypoint b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

double dis_pp(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

bool _getpointatsect(const tagxypoint& from, const tagxypoint& toward, const double& distance,
                     tagxypoint& out)
{
    double length = dis_pp(from.x, from.y, toward.x, toward.y);
    // With zero or NaN length, out becomes from and false is returned instead of dividing by the
    // length.
    if (!(length > 0))
    {
        out = from;
        return false;
    }
    // Example: from (1, 1) toward (4, 5) has length 5, so distance 10 scales the direction by 2
    // and gives (7, 9). Negative distances land behind from.
    out = Sum(from, Diff(toward, from), distance / length);
    return true;
}

void _rotationpoint(const tagxypoint& centre, tagxypoint& p, const double& angle)
{
    double dx = p.x - centre.x;
    double dy = p.y - centre.y;
    double c = std::cos(angle);
    double s = std::sin(angle);
    // With y up this turns p clockwise: angle pi / 2 takes (1, 0) about the origin to (0, -1).
    p.x = centre.x + dx * c + dy * s;
    p.y = centre.y - dx * s + dy * c;
}

bool _getctrlpointsfromarcex(tagxypoint* in, tagxypoint* out)
{
    // Copying the inputs first lets out be the same array as in.
    const tagxypoint a = in[0], b = in[1], c = in[2];
    // Equal ends with a distinct middle mean a full circle on which b lies opposite a.
    if (Same(a, c) && !Same(a, b))
    {
        WriteFullCircle(a, b, out);
        return true;
    }
    tagxypoint centre;
    if (!Circumcentre(a, b, c, &centre))
    {
        WriteStraight(a, b, c, out);
        return false;
    }
    double direction = Cross(Diff(b, a), Diff(c, a)) > 0 ? 1.0 : -1.0;
    double first = SweepBetween(Diff(a, centre), Diff(b, centre), direction);
    // Both sweeps follow one direction, so the arc passes through b even when that takes the long
    // way, above 180 degrees.
    double second = SweepBetween(Diff(b, centre), Diff(c, centre), direction);
    out[0] = a;
    ArcPiece(centre, a, b, first, direction, &out[1], &out[2]);
    out[3] = b;
    ArcPiece(centre, b, c, second, direction, &out[4], &out[5]);
    out[6] = c;
    return true;
}

void _getellipsepoints(tagxypoint a, tagxypoint b, tagxypoint c, tagxypoint* out)
{
    tagxypoint centre = middle(a, c);
    tagxypoint u = Diff(a, centre);
    tagxypoint v = Diff(b, centre);
    // u and v are conjugate half-diameters about the middle of a and c. Each output is an end
    // moved by plus or minus the factor times the other half-diameter, giving the inner controls
    // of the quarter pieces a to b and b to c.
    out[0] = Sum(a, v, kQuarterFactor);
    out[1] = Sum(b, u, kQuarterFactor);
    out[2] = Sum(b, u, -kQuarterFactor);
    out[3] = Sum(c, v, kQuarterFactor);
}

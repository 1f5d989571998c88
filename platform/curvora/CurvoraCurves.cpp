// Angles toward radial points and cubic Bezier pieces: the on-curve test and the de Casteljau split.
#include "Curvora.h"

#include <cmath>

namespace
{
const double kPi = 3.14159265358979323846;

// Samples of the coarse search; fine enough that the nearest sample brackets the nearest place
// on any piece whose control polygon is not folded much tighter than this.
const int kSamples = 128;
const int kRefineSteps = 80;

tagxypoint PointOnCubic(const tagxypoint* c, double t)
{
    const double s = 1.0 - t;
    const double b0 = s * s * s;
    const double b1 = 3.0 * s * s * t;
    const double b2 = 3.0 * s * t * t;
    const double b3 = t * t * t;
    return {b0 * c[0].x + b1 * c[1].x + b2 * c[2].x + b3 * c[3].x,
            b0 * c[0].y + b1 * c[1].y + b2 * c[2].y + b3 * c[3].y};
}

double SquaredDistance(const tagxypoint& a, const tagxypoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

tagxypoint Lerp(const tagxypoint& a, const tagxypoint& b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Golden-section search of the squared distance inside [lo, hi], where the coarse search found
// the distance to have its only minimum.
double RefineNearest(const tagxypoint* c, const tagxypoint& pt, double lo, double hi)
{
    const double ratio = 0.6180339887498949;
    double a = hi - ratio * (hi - lo);
    double b = lo + ratio * (hi - lo);
    double fa = SquaredDistance(PointOnCubic(c, a), pt);
    double fb = SquaredDistance(PointOnCubic(c, b), pt);
    for (int i = 0; i < kRefineSteps; ++i)
    {
        if (fa <= fb)
        {
            hi = b;
            b = a;
            fb = fa;
            a = hi - ratio * (hi - lo);
            fa = SquaredDistance(PointOnCubic(c, a), pt);
        }
        else
        {
            lo = a;
            a = b;
            fa = fb;
            b = lo + ratio * (hi - lo);
            fb = SquaredDistance(PointOnCubic(c, b), pt);
        }
    }
    return fa <= fb ? a : b;
}
} // namespace

// Exact axis directions get the angle whose rounded cosine and sine keep the mapped point in the
// quarter that starts at that edge middle; plain atan2 would leave it between two quarters.
double _getangletoxaax(double x0, double y0, double x1, double y1)
{
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    if (dy == 0.0)
    {
        return dx < 0.0 ? -kPi : 0.0;
    }
    if (dx == 0.0)
    {
        return dy < 0.0 ? -kPi / 2.0 : -3.0 * kPi / 2.0;
    }
    return std::atan2(dy, dx);
}

bool _ispointatcurve(const POINT* ctrl, const tagxypoint& pt, const double& tolerance, double* t)
{
    if (!ctrl || !(tolerance >= 0.0) || !std::isfinite(pt.x) || !std::isfinite(pt.y))
    {
        return false;
    }
    tagxypoint c[4];
    for (int i = 0; i < 4; ++i)
    {
        c[i] = {static_cast<double>(ctrl[i].x), static_cast<double>(ctrl[i].y)};
    }

    int best = 0;
    double bestDist = SquaredDistance(c[0], pt);
    for (int i = 1; i <= kSamples; ++i)
    {
        const double d = SquaredDistance(PointOnCubic(c, static_cast<double>(i) / kSamples), pt);
        if (d < bestDist)
        {
            bestDist = d;
            best = i;
        }
    }
    const double lo = static_cast<double>(best > 0 ? best - 1 : 0) / kSamples;
    const double hi = static_cast<double>(best < kSamples ? best + 1 : kSamples) / kSamples;
    double found = RefineNearest(c, pt, lo, hi);
    double foundDist = SquaredDistance(PointOnCubic(c, found), pt);
    // At the ends of the piece the golden section only approaches the sample it started from.
    const double endT = static_cast<double>(best) / kSamples;
    if (bestDist <= foundDist)
    {
        found = endT;
        foundDist = bestDist;
    }

    if (std::sqrt(foundDist) > tolerance)
    {
        return false;
    }
    if (t)
    {
        *t = found;
    }
    return true;
}

bool _addpointtocurve(tagxypoint* ctrl, double t, tagxypoint* out)
{
    if (!ctrl || !out || !(t >= 0.0 && t <= 1.0))
    {
        return false;
    }
    const tagxypoint p01 = Lerp(ctrl[0], ctrl[1], t);
    const tagxypoint p12 = Lerp(ctrl[1], ctrl[2], t);
    const tagxypoint p23 = Lerp(ctrl[2], ctrl[3], t);
    const tagxypoint p012 = Lerp(p01, p12, t);
    const tagxypoint p123 = Lerp(p12, p23, t);
    out[0] = ctrl[0];
    out[1] = p01;
    out[2] = p012;
    out[3] = Lerp(p012, p123, t);
    out[4] = p123;
    out[5] = p23;
    out[6] = ctrl[3];
    return true;
}

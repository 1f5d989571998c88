/*
 * Maps evenly spaced row positions to distorted ones and gives the gap factor there. The
 * constructor turns an off effect or an unknown kind into -1, which both methods treat as no
 * change, and Clamp sends NaN and out-of-range input into 0 to 1.
 */
#include "CSphereDistortion.h"

#include "CPolyline.h"

#include <algorithm>
#include <cmath>

namespace
{
const double CAP = PI / 3.0;  // the cap reaches 60 degrees from the top of the sphere
const double LN3 = std::log(3.0);

double Clamp(double t)
{
    return std::isfinite(t) ? std::max(0.0, std::min(1.0, t)) : 0.0;
}
}  // namespace

CSphereDistortion::CSphereDistortion(bool bOn, int nKind)
    : m_nKind(bOn && nKind >= PERSPECTIVE && nKind <= INSIDE ? nKind : -1)
{
}

double CSphereDistortion::Map(double t0) const
{
    const double u0 = 2.0 * Clamp(t0) - 1.0;
    switch (m_nKind)
    {
    case PERSPECTIVE: return (std::pow(3.0, Clamp(t0)) - 1.0) / 2.0;
    case OUTSIDE: return (1.0 + std::sin(u0 * CAP) / std::sin(CAP)) / 2.0;
    case INSIDE: return (1.0 + std::asin(u0 * std::sin(CAP)) / CAP) / 2.0;
    default: return Clamp(t0);
    }
}

double CSphereDistortion::Factor(double t) const
{
    const double u = 2.0 * Clamp(t) - 1.0;
    switch (m_nKind)
    {
    // This takes the distorted t. With 3^t0 = 2t + 1, the slope ln3 · 3^t0 / 2 becomes ln3 (t +
    // 0.5), which is 0.55 at t = 0.
    case PERSPECTIVE: return LN3 * (0.5 + Clamp(t));
    case OUTSIDE: return CAP * std::sqrt(1.0 - u * u * std::sin(CAP) * std::sin(CAP)) / std::sin(CAP);
    case INSIDE: return std::sin(CAP) / (CAP * std::cos(u * CAP));
    default: return 1.0;
    }
}

/*
 * Interpolates a row or needle gap between the minimum and maximum spacing by a profile weight,
 * and walks a column by those gaps to place needle points. Spacing turns both record values into
 * logical units of at least MIN_STEP, and a non-finite value becomes MIN_STEP.
 */
#include "CGradientSpacing.h"

#include "GradientProfiles.h"
#include "Needlora.h"

#include <algorithm>
#include <cmath>

namespace
{
const double MIN_STEP = 1.0;  // 0.1 mm

double Spacing(double dMillimetres)
{
    const double dValue = UserValueToLogic(dMillimetres);
    return std::isfinite(dValue) ? std::max(MIN_STEP, dValue) : MIN_STEP;
}
}  // namespace

CGradientSpacing::CGradientSpacing(const EFFECT_GRADIENT& record)
    : m_nProfile(record.byPattern), m_dMax(Spacing(record.dMaxSpacing)), m_dMin(Spacing(record.dMinSpacing))
{
}

double CGradientSpacing::Gap(double t) const
{
    // A weight of 1 gives m_dMax and a weight of 0 gives m_dMin. A minimum above the maximum
    // simply reverses the ramp.
    return m_dMin + (m_dMax - m_dMin) * GradientProfileWeight(m_nProfile, t);
}

std::vector<double> CGradientSpacing::Fractions(double dLength) const
{
    std::vector<double> fractions{0.0};
    if (!(dLength > 0.0) || !std::isfinite(dLength))
        return fractions;
    // With a length of 10 and a steady gap of 3, s runs 3, 6, 9, giving 0, 0.3, 0.6, 0.9 and then
    // 1. The last piece can therefore be shorter than the gap.
    for (double s = Gap(0.0); s < dLength; s += Gap(s / dLength))
    {
        fractions.push_back(s / dLength);
        // This stops the loop when adding the gap no longer increases s.
        if (!(s + Gap(s / dLength) > s))
            break;  // a gap below the resolution
    }
    fractions.push_back(1.0);
    return fractions;
}

#pragma once
// Gradient spacing: the gap between satin needle points or fill rows follows a profile (GradientProfiles.h)
// from the maximum spacing (weight 1) to the minimum (weight 0). A minimum above the maximum is taken as given.
#include "STITCH_EFFECT.h"

#include <vector>

class CGradientSpacing
{
public:
    explicit CGradientSpacing(const EFFECT_GRADIENT& record);

    // The gap (logical units, at least 0.1 mm) at t, 0 at the first needle point or row and 1 at the far end.
    double Gap(double t) const;
    // Fractions 0 to 1 of a column dLength long: each the one before plus the gap there, the last 1.
    std::vector<double> Fractions(double dLength) const;

private:
    int m_nProfile;
    double m_dMax;
    double m_dMin;
};

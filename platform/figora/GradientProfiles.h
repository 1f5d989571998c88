#pragma once
// The eight profiles of gradient spacing, one table for the stitch generator and the pictures of the gradient
// page (resources/pictures/effects.py draws the same curves). t runs from 0 to 1 across the fill (along a satin
// column); the weight is 0 where the spacing is the minimum and 1 where it is the maximum:
// spacing = minimum + weight x (maximum - minimum).
#include <cmath>

inline double GradientProfileWeight(int nProfile, double t)
{
    const double PI = 3.14159265358979323846;
    t = t < 0.0 ? 0.0 : t > 1.0 ? 1.0 : t;
    switch (nProfile)
    {
    case 1:  // rising
        return t;
    case 2:  // dense in the middle
        return std::fabs(2.0 * t - 1.0);
    case 3:  // sparse in the middle
        return 1.0 - std::fabs(2.0 * t - 1.0);
    case 4:  // falling, fast at first
        return (1.0 - t) * (1.0 - t);
    case 5:  // rising, slow at first
        return t * t;
    case 6:  // dense at a quarter and three quarters
        return 0.5 + 0.5 * std::cos(4.0 * PI * t);
    case 7:  // sparse at a quarter and three quarters
        return 0.5 - 0.5 * std::cos(4.0 * PI * t);
    default:  // 0 and any unknown profile: falling
        return 1.0 - t;
    }
}

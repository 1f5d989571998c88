#pragma once
// The eight gradient-spacing profiles, shared by the engine's fills and the effect page's pictures.
#include <cmath>

// The weight of profile nProfile at t (0 to 1 across the fill): 0 is the minimum spacing, 1 the maximum.
// An unknown profile falls like profile 0.
inline double GradientProfileWeight(int nProfile, double t)
{
    const double dPi = 3.14159265358979323846;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    switch (nProfile)
    {
    case 1: return t;                                      // rising
    case 2: return std::fabs(2.0 * t - 1.0);               // dense in the middle
    case 3: return 1.0 - std::fabs(2.0 * t - 1.0);         // sparse in the middle
    case 4: return (1.0 - t) * (1.0 - t);                  // falling, fast at first
    case 5: return t * t;                                  // rising, slowly at first
    case 6: return 0.5 + 0.5 * std::cos(4.0 * dPi * t);    // two waves, sparse at the edges
    case 7: return 0.5 - 0.5 * std::cos(4.0 * dPi * t);    // two waves, dense at the edges
    default: return 1.0 - t;                               // 0: falling
    }
}

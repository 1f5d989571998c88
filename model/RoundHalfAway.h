#pragma once
// std::llround (halves away from zero) without the run-time library's call, for loops over every stitch where
// that call costs more than the rest of the work. Values beyond 2^52 have no fraction; they, infinities and
// not-a-number go to std::llround as they are.
#include <cmath>

inline long long RoundHalfAway(double dValue)
{
    if (!(std::fabs(dValue) < 4.5e15))
        return std::llround(dValue);
    long long nWhole = static_cast<long long>(dValue);  // towards zero; the fraction below is exact
    const double dFraction = dValue - static_cast<double>(nWhole);
    if (dFraction >= 0.5)
        ++nWhole;
    else if (dFraction <= -0.5)
        --nWhole;
    return nWhole;
}

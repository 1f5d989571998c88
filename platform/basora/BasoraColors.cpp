/*
 * Converts COLORREF values to and from hue, saturation and lightness bytes, and gives the XOR pen
 * colour. GetHSL scales each channel to 0-1, takes lightness from the largest and smallest
 * channel, and takes saturation and hue from their spread. GetColorFromHSL rebuilds each channel
 * from the same fractions through Channel, with the hue shifted by a third either way. Both
 * directions round through ToByte, so a round trip can differ by a few units per channel.
 */
#include "Basora.h"

#include <algorithm>
#include <cmath>

namespace
{
// Hue bytes split the full circle into 256 steps.
const double HUE_STEPS = 256.0;

BYTE ToByte(double dUnit)
{
    // Rounds half up and clamps, so values pushed slightly outside 0-1 by floating error still
    // give 0 or 255.
    return static_cast<BYTE>(std::min(255.0, std::max(0.0, std::floor(dUnit * 255.0 + 0.5))));
}

// Hue of a non-grey colour as a fraction of the circle.
double HueFraction(double r, double g, double b, double dMax, double dDelta)
{
    double dSextant;
    if (dMax == r)
        dSextant = (g - b) / dDelta;
    else if (dMax == g)
        dSextant = (b - r) / dDelta + 2.0;
    else
        dSextant = (r - g) / dDelta + 4.0;
    const double dFraction = dSextant / 6.0;
    return dFraction < 0 ? dFraction + 1.0 : dFraction;
}

// One channel of an HSL colour; t is the channel's hue fraction.
double Channel(double p, double q, double t)
{
    // Wraps t into [0, 1), so the shifted hues h + 1/3 and h - 1/3 need no range checks.
    t -= std::floor(t);
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}
}  // namespace

void GetHSL(COLORREF crColor, BYTE& byHue, BYTE& bySaturation, BYTE& byLightness)
{
    const double r = GetRValue(crColor) / 255.0;
    const double g = GetGValue(crColor) / 255.0;
    const double b = GetBValue(crColor) / 255.0;
    const double dMax = std::max(r, std::max(g, b));
    const double dMin = std::min(r, std::min(g, b));
    const double dLight = (dMax + dMin) / 2;
    byLightness = ToByte(dLight);
    const double dDelta = dMax - dMin;
    // Greys have no hue or saturation, and returning here keeps a zero dDelta out of the divisions
    // below.
    if (dDelta <= 0)
    {
        byHue = 0;
        bySaturation = 0;
        return;
    }
    // For pure red, dLight is 0.5, which is not above a half, so the saturation is 1 / (1 + 0) =
    // 1, giving 255.
    bySaturation = ToByte(dLight > 0.5 ? dDelta / (2 - dMax - dMin) : dDelta / (dMax + dMin));
    const int nHue = static_cast<int>(std::floor(HueFraction(r, g, b, dMax, dDelta) * HUE_STEPS + 0.5));
    // A fraction just under one wraps to hue 0. For RGB(255, 0, 1), the fraction is about 0.99935,
    // and 0.99935 × 256 + 0.5 floors to 256, which % 256 turns into 0.
    byHue = static_cast<BYTE>(nHue % 256);
}

void GetColorFromHSL(BYTE byHue, BYTE bySaturation, BYTE byLightness, COLORREF& crColor)
{
    const double h = byHue / HUE_STEPS;
    const double s = bySaturation / 255.0;
    const double l = byLightness / 255.0;
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    crColor = RGB(ToByte(Channel(p, q, h + 1.0 / 3)), ToByte(Channel(p, q, h)), ToByte(Channel(p, q, h - 1.0 / 3)));
}

COLORREF GetRO2ColorValue(COLORREF crBackground, COLORREF crColor)
{
    return (crBackground ^ crColor) & 0x00FFFFFF;
}

#pragma once
// The view's mapping for the current input call: client pixels = rcClient corner + (logical - ptOrigin) x dZoom,
// the mapping the painter uses, so feedback and hit tolerances match what the user sees.
#include "MYCDC.h"

#include <windows.h>

class CViewMapping
{
public:
    explicit CViewMapping(const MYCDC& context) : m_context(context) {}

    POINT ToClient(double x, double y) const;
    // Logical units per pixel times nPixels; a zoom that is not set counts as 1.
    double Pixels(double nPixels) const;
    // The cursor's distance in pixels from each client edge: left, right, top, bottom.
    void EdgeDistances(const su_dPOINT& point, double (&distances)[4]) const;

private:
    double Zoom() const { return m_context.dZoom > 0.0 ? m_context.dZoom : 1.0; }

    const MYCDC& m_context;
};

/*
 * Converts logical design coordinates to client pixels for one input call, and a zoom of 0 or
 * below is taken as 1.
 */
#include "CViewMapping.h"

#include <cmath>

POINT CViewMapping::ToClient(double x, double y) const
{
    // Rounds halves away from zero: with left 5, origin 100, zoom 2 and x 110.3, the result is 5 +
    // lround(20.6) = 26.
    return POINT{m_context.rcClient.left + static_cast<LONG>(std::lround((x - m_context.ptOrigin.x) * Zoom())),
                 m_context.rcClient.top + static_cast<LONG>(std::lround((y - m_context.ptOrigin.y) * Zoom()))};
}

double CViewMapping::Pixels(double nPixels) const
{
    return nPixels / Zoom();
}

void CViewMapping::EdgeDistances(const su_dPOINT& point, double (&distances)[4]) const
{
    const RECT& rc = m_context.rcClient;
    const double x = rc.left + (point.x - m_context.ptOrigin.x) * Zoom();
    const double y = rc.top + (point.y - m_context.ptOrigin.y) * Zoom();
    distances[0] = x - rc.left;
    distances[1] = rc.right - x;
    distances[2] = y - rc.top;
    distances[3] = rc.bottom - y;
}

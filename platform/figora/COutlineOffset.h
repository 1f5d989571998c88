#pragma once
// Insets of closed outlines with holes (even-odd), by the Clipper library: mitred corners, every ring closed.
#include "CPolyline.h"

class COutlineOffset
{
public:
    // The region moved inwards by dDistance (logical units); empty once nothing is left.
    static std::vector<CPolyline> Inset(const std::vector<CPolyline>& region, double dDistance);
    // A closed outline round a satin column: rail A forwards, rail B backwards.
    static CPolyline ColumnOutline(const CPolyline& railA, const CPolyline& railB);
};

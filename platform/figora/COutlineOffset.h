#pragma once
// Insets of closed outlines with holes (even-odd), by the Clipper library: mitred corners, every ring closed.
#include "CPolyline.h"

class COutlineOffset
{
public:
    // The region moved inwards by dDistance (logical units); empty once nothing is left.
    static std::vector<CPolyline> Inset(const std::vector<CPolyline>& region, double dDistance);
    // One closed outline moved outwards by dDistance (inwards when negative), mitred: the largest ring of the
    // result, running the same way as the outline and starting at its point nearest the outline's first point;
    // empty once nothing is left.
    static CPolyline Offset(const CPolyline& ring, double dDistance);
    // Twice the signed area of a ring (the shoelace sum).
    static double SignedArea(const std::vector<DPoint>& ring);
    // A closed outline round a satin column: rail A forwards, rail B backwards.
    static CPolyline ColumnOutline(const CPolyline& railA, const CPolyline& railB);
};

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
    // Turns the region's rings so that the region lies on the same side of every one, whichever way each was drawn:
    // a ring inside an even number of others (an outline) runs with a positive area (clockwise as seen, y down), one
    // inside an odd number (a hole) the other way; the fabric lies to the right of each as seen. A ring turned keeps
    // its first point.
    static void Orient(std::vector<CPolyline>& region);
    // How offset outlines turn: corners 0 mitred (limit 2), 1 rounded, 2 bevelled; the ends of an open line
    // 0 cut square at the line's end, 1 and 3 squared off beyond it, 2 rounded; rounded parts within the arc
    // tolerance (logical units).
    struct Shape
    {
        int nCorner;
        int nEnd;
        double dArcTolerance;
    };
    // A closed line moved outwards by dDistance (inwards when negative; empty once nothing is left), or the
    // closed band of half-width dDistance round an open line.
    static std::vector<CPolyline> Offset(const CPolyline& line, bool bClosed, double dDistance, const Shape& shape);
    // A closed outline round a satin column: rail A forwards, rail B backwards.
    static CPolyline ColumnOutline(const CPolyline& railA, const CPolyline& railB);
};

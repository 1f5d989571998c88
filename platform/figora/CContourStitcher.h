#pragma once
// Contour fill: running stitches along insets of the outer outline, one every spacing, from the outline
// inwards until the inset vanishes. Insets move each corner along its bisector (mitred); holes are not kept
// free by this fill.
#include "CPolyline.h"
#include "CTatamiStitcher.h"

class CContourStitcher
{
public:
    enum { MAX_RINGS = 10000 };

    static std::vector<FillStitch> Stitch(const CPolyline& outline, double dSpacing, double dLength);
    // The outline moved inwards by dDistance; empty once it has turned inside out or shrunk to nothing.
    static std::vector<DPoint> Inset(const std::vector<DPoint>& ring, double dDistance);

private:
    static double SignedArea(const std::vector<DPoint>& ring);
};

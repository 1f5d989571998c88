#pragma once
// Satin column: needle points alternate between two rails, one every spacing along the column.
#include "CPolyline.h"

class CSatinStitcher
{
public:
    static std::vector<DPoint> Stitch(const CPolyline& railA, const CPolyline& railB, double dSpacing);
    // Rails half the width either side of a centre line.
    static void RailsFromCentre(const CPolyline& centre, double dWidth, CPolyline& railA, CPolyline& railB);
};

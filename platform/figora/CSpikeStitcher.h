#pragma once
// Stitches that leave a base line and come back to it: the spikes of the E-stitch, out to the left of a
// running line at every spacing, and the loops of the towel stitch, out across the rows at every needle point.
#include "CPolyline.h"
#include "CTatamiStitcher.h"

class CSpikeStitcher
{
public:
    // A running line with needle points every dSpacing and a spike of dWidth to the left at each of them.
    static std::vector<DPoint> EStitch(const CPolyline& line, double dSpacing, double dWidth);
    // Each sewn needle point of the rows gets a loop of dLength across the rows (dAngle in degrees).
    static std::vector<FillStitch> Loops(const std::vector<FillStitch>& rows, double dLength, double dAngle);
};

#pragma once
// Stitches that leave a base line and come back to it: the spikes of the E-stitch, out to the left of a
// running line at every spacing with the line between two spikes in equal stitches, and the loops of the towel
// stitch, out across the rows at every needle point.
#include "CPolyline.h"
#include "CTatamiStitcher.h"

class CSpikeStitcher
{
public:
    // A running line with a spike of dWidth to the left every dSpacing, the line between two spikes in
    // nRunCount equal stitches.
    static std::vector<DPoint> EStitch(const CPolyline& line, double dSpacing, double dWidth, int nRunCount = 1);
    // Each sewn needle point of the rows (not the travel runs') gets a loop of dLength across the rows (dAngle in
    // degrees).
    static std::vector<FillStitch> Loops(const std::vector<FillStitch>& rows, double dLength, double dAngle);
};

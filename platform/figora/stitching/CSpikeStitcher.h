#pragma once
// Stitches that leave a base line and come back to it: the spikes of the E-stitch, out to the left of a
// running line at every spacing with the line between two spikes in equal stitches.
#include "CPolyline.h"

class CSpikeStitcher
{
public:
    // A running line with a spike of dWidth to the left at the line's corners and ends and evenly between them at
    // most dSpacing apart (CRunStitcher), the line between two spikes in nRunCount equal stitches.
    static std::vector<DPoint> EStitch(const CPolyline& line, double dSpacing, double dWidth, int nRunCount = 1);
};

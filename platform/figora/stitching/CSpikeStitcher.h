#pragma once
// The spikes of the E-stitch: stitches that leave a running line at every spacing, out to its left (into the fabric
// on a region's outline), and come back to it, with the line between two spikes in equal stitches.
#include "CPolyline.h"

class CRegionBoxes;

class CSpikeStitcher
{
public:
    // A running line with a spike of dWidth to the left as seen at the line's corners and ends and evenly between
    // them at most dSpacing apart (CRunStitcher), the line between two spikes in nRunCount equal stitches; a closed
    // line starts at its first spike's tip and comes back to its start. On a ring of a region (pFabric: the region,
    // its rings oriented by COutlineOffset::Orient, so that the fabric lies to their right) the spikes point into the
    // fabric instead, and stop short of where it ends (a hole, or the outline beyond a narrow part); a spike that
    // would be shorter than a needle point's spacing is left out.
    static std::vector<DPoint> EStitch(const CPolyline& line, double dSpacing, double dWidth, int nRunCount = 1,
                                       const CRegionBoxes* pFabric = nullptr);

private:
    // The tip of the spike from base square to the line from before to after, to the left as seen or, on a region,
    // into its fabric and no farther than it reaches; base itself where no spike fits.
    static DPoint Spike(const DPoint& base, const DPoint& before, const DPoint& after, double dWidth,
                        const CRegionBoxes* pFabric);
};

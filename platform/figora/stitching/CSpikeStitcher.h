#pragma once
// Stitches that leave a base line and come back to it: the spikes of the E-stitch, out to the left of a
// running line at every spacing (into the fabric on a region's outline) with the line between two spikes in equal
// stitches, and the loops of the towel stitch, out across the rows at every needle point and, in a region, kept
// inside its outline.
#include "CPolyline.h"
#include "CTatamiStitcher.h"

class CLoopRoom;
class CRegionBoxes;

class CSpikeStitcher
{
public:
    // A running line with a spike of dWidth to the left as seen at the line's corners and ends and evenly between
    // them at most dSpacing apart (CRunStitcher), the line between two spikes in nRunCount equal stitches; a closed
    // line starts at its first spike's tip and comes back to its start. On a ring of a region (pFabric: the region, its rings
    // oriented by COutlineOffset::Orient, so that the fabric lies to their right) the spikes point into the fabric
    // instead, and stop short of where it ends (a hole, or the outline beyond a narrow part); a spike that would be
    // shorter than a needle point's spacing is left out.
    static std::vector<DPoint> EStitch(const CPolyline& line, double dSpacing, double dWidth, int nRunCount = 1,
                                       const CRegionBoxes* pFabric = nullptr);
    // Each sewn needle point of the rows (not the travel runs') gets a loop of dLength across the rows (dAngle in
    // degrees). With a region, a loop that would leave it turns to the other side of the row when that side has
    // room, else it reaches as far as the roomier side allows (none where neither has 0.1 mm). The loops are made
    // in the rows' own block when it has room for three stitches each (CTatamiStitcher::Rows::nRoom).
    static std::vector<FillStitch> Loops(std::vector<FillStitch> rows, double dLength, double dAngle,
                                         const std::vector<CPolyline>& region = {});
    // Each needle point of the towel's rows becomes itself, its loop's end and itself again.
    static constexpr size_t LOOP_STITCHES = 3;

private:
    // Loops shorter than this (0.1 mm) are left out.
    static constexpr double MIN_LOOP = 1.0;

    // The tip of the spike from base square to the line from before to after, to the left as seen or, on a region,
    // into its fabric and no farther than it reaches; base itself where no spike fits.
    static DPoint Spike(const DPoint& base, const DPoint& before, const DPoint& after, double dWidth,
                        const CRegionBoxes* pFabric);
    // The signed length of the loop at the point: along the rows' across direction, or against it.
    static double LoopWithin(const CLoopRoom& room, const DPoint& point, double dLength);
};

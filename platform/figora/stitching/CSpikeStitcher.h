#pragma once
// Stitches that leave a base line and come back to it: the spikes of the E-stitch, out to the left of a
// running line at every spacing with the line between two spikes in equal stitches, and the loops of the towel
// stitch, out across the rows at every needle point and, in a region, kept inside its outline.
#include "CPolyline.h"
#include "CTatamiStitcher.h"

class CLoopRoom;

class CSpikeStitcher
{
public:
    // A running line with a spike of dWidth to the left at the line's corners and ends and evenly between them at
    // most dSpacing apart (CRunStitcher), the line between two spikes in nRunCount equal stitches.
    static std::vector<DPoint> EStitch(const CPolyline& line, double dSpacing, double dWidth, int nRunCount = 1);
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

    // The signed length of the loop at the point: along the rows' across direction, or against it.
    static double LoopWithin(const CLoopRoom& room, const DPoint& point, double dLength);
};

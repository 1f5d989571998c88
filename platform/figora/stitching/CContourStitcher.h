#pragma once
// Contour fill: running stitches along the region's outlines and its insets, one every spacing, from the outline
// inwards until nothing is left. Each ring level is the whole region (outline and holes, even-odd) of the level
// before moved inwards by a spacing (mitred: CMitreInset where its rings move in whole, else COutlineOffset), so
// the rings round a hole grow away from it and join the outline's rings where they meet, and no stitch falls in a
// hole; where a level is too narrow for the next one but wider than 1.5 spacings, a ring 0.75 spacings in closes
// the gap. The tip: chisel lets the rings inside the
// outline run into its tips, square cuts their corners sharper than 60 degrees square where they are narrower than
// the spacing. The rings are sewn as their tour (CRingTour) orders them, in passes joined by short steps; every
// ring runs the same way round as the outline. The outline starts at its first point, or at its point nearest to
// where the sewing before it ended, every other ring at the point the tour came to, moved on along it by the offset
// coefficient x stitch length plus a repeatable pseudo-random part of the stitch length up to the randomness; a step
// of at most the stitch length is a stitch, a longer one a move. With the chord control on, stitches on curves end
// where their chord keeps within the chord height, never shorter than the chord control's length.
#include "CPolyline.h"
#include "CRingTour.h"
#include "CShapeBoolean.h"
#include "CTatamiStitcher.h"

#include <functional>

class CContourStitcher
{
public:
    enum { MAX_RINGS = 10000 };

    // Lengths in logical units.
    struct Setup
    {
        double dSpacing = 6.0;
        double dLength = 40.0;
        double dOffset = 0.0;  // coefficient of the stitch length
        double dRandom = 0.0;  // fraction of the stitch length
        bool bChord = false;
        double dChordLength = 8.0;
        double dChordHeight = 1.0;
        bool bSquareTips = false;
        unsigned int nSeed = 0;
        // Where the sewing is when the fill starts (bFrom): the outline starts at its point nearest to it.
        bool bFrom = false;
        DPoint from;
        // Reshapes each ring's needle points before it is sewn (the sawtooth of the edge rings).
        std::function<void(std::vector<FillStitch>& ring)> edge;
    };

    // region: the outline, then its holes.
    static std::vector<FillStitch> Stitch(const std::vector<CPolyline>& region, const Setup& setup);

private:
    // Every level's rings from the region's cleaned rings (base) in, the outline first, as the tour that orders them.
    static CRingTour Levels(const std::vector<CPolyline>& region, std::vector<CPolyline> base, const Setup& setup);
    // The needle points of one closed ring, starting dStart along it.
    static std::vector<DPoint> Ring(const CPolyline& around, double dStart, const Setup& setup);
    static void SquareTips(std::vector<CPolyline>& level, double dWidth);
    static std::vector<CPolyline> Clean(const std::vector<CPolyline>& level);
    // The rings that close the gap where the level is too narrow for the next level to leave rings in it.
    static std::vector<CPolyline> Narrows(const std::vector<CPolyline>& level, const std::vector<CPolyline>& next,
                                          double dSpacing);
    static std::vector<CPolyline> WithoutSlivers(std::vector<CPolyline> level, double dSpacing);
    static CShapeBoolean::Area ToArea(const std::vector<CPolyline>& rings);
    // The ring's points without the closing one, running the way bPositive says.
    static std::vector<DPoint> Arrange(const CPolyline& ring, bool bPositive);
};

#pragma once
// Regions on which thread easily leaves the fabric (sharp tips, bays, holes near the edge, thin bands and rings,
// S-curves), each drawn either way round, and a digitiser's rules over what an object sews on one: no untrimmed
// move carried over open fabric, no stitch sewn across it, no needle point off the region, and the share of the
// region the thread covers.
// Logical units (0.1 mm), y down.
#include "CellRaster.h"
#include "PlaneGeometry.h"
#include "STITCH_PT.h"
#include "StitchPaths.h"
#include "su_dPOINT.h"

#include <string>
#include <vector>

struct FabricShape
{
    std::string strName;
    std::vector<std::vector<su_dPOINT>> outlines;  // the outline, then its holes, as clicked
};

// The table: crescent, 12- and 5-point stars, a rectangle with a V notch, a lens with a round hole, a thin ring,
// three holes, an S band, a thin lens, a comb, holes near the edge, a sliver of a crescent and a thin band bent
// sharply, in this order.
const std::vector<FabricShape>& FabricShapes();
enum FabricShapeIndex
{
    CRESCENT,
    STAR_12,
    STAR_5,
    NOTCH,
    LENS,
    THIN_RING,
    THREE_HOLES,
    S_BAND,
    THIN_LENS,
    COMB,
    EDGE_HOLES,
    SLIVER,
    BENT_BAND
};
// The shape drawn the other way round: every outline clicked from its first point through the others in the reverse
// order.
FabricShape Reversed(const FabricShape& shape);

class FabricRules
{
public:
    // A move (a run of jumps after a sewn stitch) and how much of its straight line lies off the fabric.
    struct Move
    {
        size_t nLeaving = 0;  // the stitch it leaves
        DPoint from, to;
        double dLength = 0.0;
        double dOff = 0.0;
    };
    // A needle point and how far it lies off the region.
    struct Point
    {
        size_t nIndex = 0;
        DPoint at;
        double dOff = 0.0;
    };

    explicit FabricRules(const std::vector<std::vector<su_dPOINT>>& outlines);

    // How far a point lies off the region (over a hole or outside the outline; 0 on the fabric), to a tenth of a
    // millimetre.
    double Off(const DPoint& point) const;
    // The moves not trimmed before them, longer than dLonger, whose straight line runs dOff or more off the fabric:
    // thread carried over an open hole or over the fabric outside the object.
    std::vector<Move> MovesOffFabric(const std::vector<STITCH_PT>& stitches, double dLonger, double dOff) const;
    // The sewn stitches longer than dLonger whose straight line runs dOff or more farther than dBeyond off the fabric
    // (a stitch along a curved outline or past a corner cuts into a hole a little): thread sewn across a hole or a bay.
    std::vector<Move> StitchesOffFabric(const std::vector<STITCH_PT>& stitches, double dLonger, double dBeyond,
                                        double dOff) const;
    // The needle point farthest off the region (nIndex past the end when there is none).
    Point FarthestOff(const std::vector<STITCH_PT>& stitches) const;
    // The shares of the region's area lying within each reach of a sewn stitch.
    std::vector<double> Covered(const std::vector<STITCH_PT>& stitches, const std::vector<double>& reaches) const;

private:
    // Cells of dCell over the region's box and a margin, on the fabric where their centres lie inside by the
    // even-odd rule.
    CellRaster Rasterise(double dCell) const;
    // The moves or stitches whose straight line runs dOff or more farther than dBeyond off the fabric.
    std::vector<Move> Carrying(const std::vector<StitchPaths::Move>& moves, double dBeyond, double dOff) const;

    std::vector<std::vector<DPoint>> m_rings;
    CellRaster m_fine;          // for how far points lie off
    std::vector<double> m_off;  // squared cells from each fine cell to the fabric
    CellRaster m_coarse;        // for the share covered
};

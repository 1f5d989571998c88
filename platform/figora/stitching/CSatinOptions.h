#pragma once
// What the satin record adds to a column's rungs and needle points, and to the rows of satin on a region:
// - auto spacing: each step along the column (each gap after a row) is the spacing the table gives for the rung's
//   length there (the row's longest piece), interpolated between its rows, plus the spacing offset of thread type A;
// - tip 1 (sharp triangle): each end closes to a point over half the column's width there;
// - auto split: a stitch longer than the split length is cut into pieces no longer than it: ceil(length / split)
//   equal ones, or on every other split stitch the same grid shifted by half a piece (a half piece at each end),
//   plus a repeatable pseudo-random part of a piece up to the randomness; a shift within a quarter piece of none
//   sews the equal pieces, so no end piece is shorter than a quarter;
// - interval count n (2 or more): the column sewn in n passes, back and forth, pass p taking rungs p, p + n,
//   p + 2n, ... (each rung still sewn from rail A to rail B), so each pass is a satin n times as open and the
//   passes together close it; 0 and 1 sew the rungs in order;
// - repeat n: the column sewn n times, back and forth over the same needle points; overlap n: n more stitches
//   back over the last needle points at the exit (a region's too).
#include "CSatinStitcher.h"
#include "CTatamiStitcher.h"
#include "STITCH_FILL.h"

#include <functional>

class CSatinOptions
{
public:
    enum { TIP_SHARP = 1 };

    // Fractions of the column for its needle points; the table's lengths and spacings are millimetres.
    static std::vector<double> AutoFractions(const SatinRails& rails, const STITCH_SATIN& satin);
    static void SharpenEnds(std::vector<SatinRung>& rungs);
    static std::vector<SatinRung> Interleave(const std::vector<SatinRung>& rungs, int nInterval);
    // The gap after a region's row at t (CTatamiStitcher::Rows::gap): the table's spacing for its longest piece.
    static std::function<double(double t)> AutoGaps(const std::vector<CPolyline>& region, double dAngle,
                                                    const STITCH_SATIN& satin);
    // dSplit in logical units; dRandom a fraction of a piece.
    static std::vector<DPoint> Split(const std::vector<DPoint>& points, double dSplit, double dRandom,
                                     unsigned int nSeed);
    // The same for the row stitches of a region (neither jumps nor travel, along the rows at dAngle degrees).
    static std::vector<FillStitch> SplitRows(const std::vector<FillStitch>& stitches, double dAngle, double dSplit,
                                             double dRandom, unsigned int nSeed);
    static std::vector<DPoint> Passes(const std::vector<DPoint>& points, int nRepeat, int nOverlap);
    // nOverlap more stitches back over a region's last needle points, never back over a jump.
    static void Overlap(std::vector<FillStitch>& stitches, int nOverlap);

private:
    // The table's spacing for a rung length, in logical units.
    static double TableSpacing(const STITCH_SATIN& satin, double dRungLength);
    // The needle points that cut the stitch from a to b into pieces no longer than dSplit, the k-th split
    // stitch's grid shifted as the record says.
    static void SplitStitch(const DPoint& a, const DPoint& b, double dSplit, double dRandom, unsigned int nSeed,
                            int nSplit, std::vector<DPoint>& out);
};

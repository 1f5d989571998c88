#pragma once
// What the satin record adds to a column's rungs and needle points:
// - auto spacing: each step along the column is the spacing the table gives for the rung's length there
//   (interpolated between its rows), plus the spacing offset of thread type A;
// - tip 1 (sharp triangle): each end closes to a point over half the column's width there;
// - auto split: a stitch longer than the split length becomes ceil(length / split) pieces, the split points of
//   every other stitch shifted by half a piece, plus a repeatable pseudo-random part of a piece up to the
//   randomness;
// - interval count n (2 or more): the column sewn in n passes, back and forth, pass p taking rungs p, p + n,
//   p + 2n, ... (each rung still sewn from rail A to rail B), so each pass is a satin n times as open and the
//   passes together close it; 0 and 1 sew the rungs in order;
// - repeat n: the column sewn n times, back and forth over the same needle points; overlap n: n more stitches
//   back over the last needle points at the exit.
#include "CSatinStitcher.h"
#include "STITCH_FILL.h"

class CSatinOptions
{
public:
    enum { TIP_SHARP = 1 };

    // Fractions of the column for its needle points; the table's lengths and spacings are millimetres.
    static std::vector<double> AutoFractions(const SatinRails& rails, const STITCH_SATIN& satin);
    static void SharpenEnds(std::vector<SatinRung>& rungs);
    static std::vector<SatinRung> Interleave(const std::vector<SatinRung>& rungs, int nInterval);
    // dSplit in logical units; dRandom a fraction of a piece.
    static std::vector<DPoint> Split(const std::vector<DPoint>& points, double dSplit, double dRandom,
                                     unsigned int nSeed);
    static std::vector<DPoint> Passes(const std::vector<DPoint>& points, int nRepeat, int nOverlap);

private:
    // The table's spacing for a rung length, in logical units.
    static double TableSpacing(const STITCH_SATIN& satin, double dRungLength);
};

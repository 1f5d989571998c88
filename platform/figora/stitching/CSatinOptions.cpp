/*
 * Applies the satin record's options to columns and regions: spacing taken from the record's
 * length table, ends closed to points, rungs reordered into interleaved passes, long stitches cut
 * into pieces, passes repeated back and forth, and extra stitches back over the exit. TableSpacing
 * is shared by AutoFractions, which walks a column's rails, and by the row-gap function AutoGaps
 * builds for a region. SplitStitch is shared by Split, for a column's needle points, and
 * SplitRows, for a region's row stitches. Every growing output stops once it reaches
 * StitchCap::MAX_STITCHES.
 */
#include "CSatinOptions.h"

#include "CLongStitches.h"
#include "CTatamiStitcher.h"
#include "Needlora.h"
#include "PlaneGeometry.h"
#include "StitchCap.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace
{
// The least spacing TableSpacing returns; a split length below it, or NaN, turns splitting off.
const double MIN_STEP = 1.0;  // 0.1 mm
const double ON_ROW = 0.01;  // a stitch this little across the rows (0.001 mm) runs along its row

// Clamps the randomness into [0, 1]; NaN or infinity gives 0, so no random shift.
double RandomPart(double dRandom)
{
    return std::isfinite(dRandom) ? std::min(1.0, std::max(0.0, dRandom)) : 0.0;
}
}  // namespace

// Only table rows with both values finite count, converted to logic units and sorted by length. No
// usable row falls back to the record's plain spacing. Lengths outside the table take its first or
// last spacing; lengths between take the linear mix of the two rows around them. Example: rows (2,
// 0.4) and (6, 0.6), rung 4, so t = 0.5 and spacing 0.5. Thread type A's offset is then added, and
// the sum is raised to MIN_STEP.
double CSatinOptions::TableSpacing(const STITCH_SATIN& satin, double dRungLength)
{
    std::vector<std::pair<double, double>> table;
    for (int k = 0; k < STITCH_SATIN::AUTO_ROWS; ++k)
        if (std::isfinite(satin.dAutoLength[k]) && std::isfinite(satin.dAutoSpacing[k]))
            table.emplace_back(UserValueToLogic(satin.dAutoLength[k]), UserValueToLogic(satin.dAutoSpacing[k]));
    std::sort(table.begin(), table.end());
    double dSpacing = UserValueToLogic(satin.dSpacing);
    if (!table.empty())
    {
        if (dRungLength <= table.front().first)
            dSpacing = table.front().second;
        else if (dRungLength >= table.back().first)
            dSpacing = table.back().second;
        else
        {
            // Pairing the length with HUGE_VAL finds the first row longer than the rung, even past
            // rows of equal length. The branches above keep this iterator after begin and before
            // end, so lower is a real row.
            const auto upper = std::upper_bound(table.begin(), table.end(), std::make_pair(dRungLength, HUGE_VAL));
            const auto lower = upper - 1;
            const double dPiece = upper->first - lower->first;
            const double t = dPiece > 0.0 ? (dRungLength - lower->first) / dPiece : 0.0;
            dSpacing = lower->second + (upper->second - lower->second) * t;
        }
    }
    const double dOffset = std::isfinite(satin.dThreadOffset[0]) ? UserValueToLogic(satin.dThreadOffset[0]) : 0.0;
    return std::max(MIN_STEP, dSpacing + dOffset);
}

// Each next fraction lies one table spacing further along the column, using the rung at the
// current fraction. 1.0 always ends a non-empty result. A length that is zero, negative or
// non-finite gives no fractions. Rungs later takes these fractions in pairs, alternating between
// the rails.
std::vector<double> CSatinOptions::AutoFractions(const SatinRails& rails, const STITCH_SATIN& satin)
{
    std::vector<double> fractions;
    const double dLength = rails.dLength;
    if (!(dLength > 0.0) || !std::isfinite(dLength))
        return fractions;
    const std::vector<double> lengths = CSatinStitcher::Lengths(rails);
    for (double dAt = 0.0; dAt < dLength && fractions.size() < StitchCap::MAX_STITCHES;)
    {
        fractions.push_back(dAt / dLength);
        DPoint a, b;
        CSatinStitcher::At(rails, lengths, dAt / dLength, a, b);
        const double dNext = dAt + TableSpacing(satin, Distance(a, b));
        if (!(dNext > dAt))
            break;  // a spacing below the resolution
        dAt = dNext;
    }
    fractions.push_back(1.0);
    return fractions;
}

// Positions are measured by the distance between successive rung middles. Each end tapers over
// half its own rung's width. A rung's half width is scaled by its distance from the nearer end
// over that taper, kept within [0, 1]. Example: a first rung 4 wide tapers over 2, so a rung 1
// along keeps half its width. Both end rungs collapse to their middles; an end rung of zero width
// skips its taper.
void CSatinOptions::SharpenEnds(std::vector<SatinRung>& rungs)
{
    if (rungs.size() < 2)
        return;
    std::vector<double> along(rungs.size(), 0.0);
    for (size_t i = 1; i < rungs.size(); ++i)
        along[i] = along[i - 1] + Distance(Middle(rungs[i - 1].a, rungs[i - 1].b), Middle(rungs[i].a, rungs[i].b));
    const double dTotal = along.back();
    const double dStartTaper = Distance(rungs.front().a, rungs.front().b) / 2.0;
    const double dEndTaper = Distance(rungs.back().a, rungs.back().b) / 2.0;
    for (size_t i = 0; i < rungs.size(); ++i)
    {
        double dScale = 1.0;
        if (dStartTaper > 0.0)
            dScale = std::min(dScale, along[i] / dStartTaper);
        if (dEndTaper > 0.0)
            dScale = std::min(dScale, (dTotal - along[i]) / dEndTaper);
        dScale = std::max(0.0, dScale);
        SatinRung& rung = rungs[i];
        const DPoint m = Middle(rung.a, rung.b);
        rung.a = DPoint{m.x + (rung.a.x - m.x) * dScale, m.y + (rung.a.y - m.y) * dScale};
        rung.b = DPoint{m.x + (rung.b.x - m.x) * dScale, m.y + (rung.b.y - m.y) * dScale};
    }
}

// Example: 5 rungs with n = 2 sew 0, 2, 4, then the odd pass reversed as 3, 1. Each pass starts
// near where the one before it ended, and the count of rungs is unchanged.
std::vector<SatinRung> CSatinOptions::Interleave(const std::vector<SatinRung>& rungs, int nInterval)
{
    if (nInterval < 2)
        return rungs;
    std::vector<SatinRung> out;
    out.reserve(rungs.size());
    for (int nPass = 0; nPass < nInterval; ++nPass)
    {
        std::vector<SatinRung> pass;
        for (size_t i = static_cast<size_t>(nPass); i < rungs.size(); i += static_cast<size_t>(nInterval))
            pass.push_back(rungs[i]);
        if (nPass % 2 == 1)
            std::reverse(pass.begin(), pass.end());
        out.insert(out.end(), pass.begin(), pass.end());
    }
    return out;
}

void CSatinOptions::SplitStitch(const DPoint& a, const DPoint& b, double dSplit, double dRandom, unsigned int nSeed,
                                int nSplit, std::vector<DPoint>& out)
{
    // Even-numbered split stitches keep the plain grid and odd ones shift it by half a piece, plus
    // the scaled noise for this seed and count, so the result repeats for equal inputs.
    CLongStitches::Cut(a, b, dSplit, (nSplit % 2 == 0 ? 0.0 : 0.5) + dRandom * CTatamiStitcher::Noise(nSeed, nSplit),
                       out);
}

std::vector<DPoint> CSatinOptions::Split(const std::vector<DPoint>& points, double dSplit, double dRandom,
                                         unsigned int nSeed)
{
    if (!(dSplit >= MIN_STEP) || points.empty())
        return points;
    std::vector<DPoint> out;
    out.push_back(points.front());
    int nSplit = 0;
    // nSplit counts only stitches that are cut, so the half-piece shift alternates over those
    // stitches alone. Cut points go in before the stitch's end point.
    for (size_t i = 1; i < points.size() && out.size() < StitchCap::MAX_STITCHES; ++i)
    {
        if (Distance(points[i - 1], points[i]) > dSplit)
            SplitStitch(points[i - 1], points[i], dSplit, RandomPart(dRandom), nSeed, nSplit++, out);
        out.push_back(points[i]);
    }
    return out;
}

std::vector<FillStitch> CSatinOptions::SplitRows(const std::vector<FillStitch>& stitches, double dAngle, double dSplit,
                                                 double dRandom, unsigned int nSeed)
{
    if (!(dSplit >= MIN_STEP) || stitches.empty())
        return stitches;
    // The unit vector square to the rows at dAngle; a stitch's dot product with it is its motion
    // across the rows. Example: at 0 degrees it is (0, 1), so only stitches that move less than
    // ON_ROW in y count as row stitches.
    const double dRadians = dAngle * PI / 180.0;
    const DPoint across{-std::sin(dRadians), std::cos(dRadians)};
    std::vector<FillStitch> out;
    out.push_back(stitches.front());
    std::vector<DPoint> cuts;
    int nSplit = 0;
    for (size_t i = 1; i < stitches.size() && out.size() < StitchCap::MAX_STITCHES; ++i)
    {
        const DPoint& a = stitches[i - 1].point;
        const DPoint& b = stitches[i].point;
        const bool bRow = !stitches[i].bJump && !stitches[i].bTravel &&
                          std::fabs((b.x - a.x) * across.x + (b.y - a.y) * across.y) < ON_ROW;
        if (bRow && Distance(a, b) > dSplit)
        {
            // The cut points are added as plain stitches with no jump or travel flag.
            cuts.clear();
            SplitStitch(a, b, dSplit, RandomPart(dRandom), nSeed, nSplit++, cuts);
            for (const DPoint& p : cuts)
                out.push_back(FillStitch{p});
        }
        out.push_back(stitches[i]);
    }
    return out;
}

// A repeat below 1 still sews one pass. Odd passes run reversed, so each pass starts where the
// last one ended.
std::vector<DPoint> CSatinOptions::Passes(const std::vector<DPoint>& points, int nRepeat, int nOverlap)
{
    if (points.empty())
        return points;
    std::vector<DPoint> out;
    const int nPasses = std::max(1, nRepeat);
    for (int nPass = 0; nPass < nPasses && out.size() < StitchCap::MAX_STITCHES; ++nPass)
    {
        if (nPass % 2 == 0)
            out.insert(out.end(), points.begin(), points.end());
        else
            out.insert(out.end(), points.rbegin(), points.rend());
    }
    // Back over the last needle points from where the passes ended.
    const std::vector<DPoint> last(out.end() - static_cast<std::ptrdiff_t>(points.size()), out.end());
    for (int k = 0; k < nOverlap && k + 2 <= static_cast<int>(last.size()); ++k)
        out.push_back(last[last.size() - 2 - k]);
    return out;
}

void CSatinOptions::Overlap(std::vector<FillStitch>& stitches, int nOverlap)
{
    const size_t nCount = stitches.size();
    // A negative overlap adds nothing. Each added stitch copies the needle point one step further
    // back among the original stitches.
    for (size_t k = 0; k < static_cast<size_t>(std::max(0, nOverlap)) && k + 2 <= nCount; ++k)
    {
        if (stitches[nCount - 1 - k].bJump)
            break;  // the move there was not sewn
        stitches.push_back(FillStitch{stitches[nCount - 2 - k].point});
    }
}

// Turn gives the region's rings in a frame where rows run level, spanning dTop to dBottom. The
// rings are held in a shared pointer so copies of the returned function share them.
std::function<double(double t)> CSatinOptions::AutoGaps(const std::vector<CPolyline>& region, double dAngle,
                                                        const STITCH_SATIN& satin)
{
    double dTop = 0.0, dBottom = 0.0;
    const auto rings =
        std::make_shared<const std::vector<std::vector<DPoint>>>(CTatamiStitcher::Turn(region, dAngle, dTop, dBottom));
    return [rings, dTop, dBottom, satin](double t) {
        // The row at t crosses each ring piece whose ends lie on opposite sides of y. The
        // half-open test counts a vertex on the row once and never divides by a level piece. The
        // sorted crossings are taken in pairs as inside spans, and the longest span is the row
        // length looked up in the table.
        const double y = dTop + t * (dBottom - dTop);
        std::vector<double> xs;
        for (const std::vector<DPoint>& ring : *rings)
            for (size_t i = 0; i + 1 < ring.size(); ++i)
                if ((ring[i].y <= y) != (ring[i + 1].y <= y))
                    xs.push_back(ring[i].x +
                                 (y - ring[i].y) * (ring[i + 1].x - ring[i].x) / (ring[i + 1].y - ring[i].y));
        std::sort(xs.begin(), xs.end());
        double dLongest = 0.0;
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            dLongest = std::max(dLongest, xs[i + 1] - xs[i]);
        return TableSpacing(satin, dLongest);
    };
}

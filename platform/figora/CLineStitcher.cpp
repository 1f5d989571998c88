/*
 * Builds line stitches. For a region, the tatami row machinery runs with an unreachable stitch
 * length, so each row yields only its two ends. Consecutive rows are joined along the ring the
 * previous line ended on when both ends lie on that ring, and otherwise the next line starts with
 * a jump. For a column, rungs at even fractions of the satin rails alternate direction and are
 * joined by points interpolated along the rail the last rung ended on.
 */
#include "CLineStitcher.h"

#include <algorithm>
#include <cmath>

namespace
{
const double ON_OUTLINE = 0.01;  // a line's end lies on a ring within this (logical units)
const double NO_GRID = 1e12;      // a stitch length no row reaches: the rows sew their two ends only
// Both loops stop taking new lines once the output reaches this size, so the result can pass it by
// one line and its join.
const size_t MAX_STITCHES = 4000000;

// Returns the ring nearest the point when it lies within ON_OUTLINE of it, and otherwise -1. On a
// tie, the earlier ring wins.
int RingOf(const std::vector<CPolyline>& region, const DPoint& point)
{
    double dBest = HUGE_VAL;
    int nBest = -1;
    for (size_t i = 0; i < region.size(); ++i)
    {
        double dDistance = HUGE_VAL;
        region[i].Project(point, &dDistance);
        if (dDistance < dBest)
        {
            dBest = dDistance;
            nBest = static_cast<int>(i);
        }
    }
    return dBest <= ON_OUTLINE ? nBest : -1;
}
}  // namespace

// Arc positions from Project pick the shorter way round the ring. Only intermediate points are
// added, in equal pieces no longer than dEdge. With a total of 100, from at 10 and to at 90, the
// backward way of 20 wins, and dEdge 6 gives 4 pieces at 5, 0 and 95.
void CLineStitcher::AlongRing(const CPolyline& ring, const DPoint& from, const DPoint& to, double dEdge,
                              std::vector<FillStitch>& out)
{
    const double dTotal = ring.Length();
    if (!(dTotal > 0.0) || !(dEdge > 0.0))
        return;
    const double dFrom = ring.Project(from), dTo = ring.Project(to);
    // Adding dTotal before fmod keeps the forward distance non-negative.
    double dForward = std::fmod(dTo - dFrom + dTotal, dTotal);
    const double dDirection = dForward <= dTotal - dForward ? 1.0 : -1.0;
    const double dWay = std::min(dForward, dTotal - dForward);
    const int nPieces = static_cast<int>(std::min(std::ceil(dWay / dEdge), 1e6));
    for (int k = 1; k < nPieces; ++k)
    {
        const double dAt = std::fmod(dFrom + dDirection * dWay * k / nPieces + dTotal, dTotal);
        out.push_back(FillStitch{ring.At(dAt), false});
    }
}

std::vector<FillStitch> CLineStitcher::Region(const std::vector<CPolyline>& region, CTatamiStitcher::Rows rows,
                                              double dEdge)
{
    // rows is a copy, so overriding it leaves the caller's row settings untouched. No stitch
    // length or jump-over distance is ever reached, and with zero shift the rows yield only their
    // two ends.
    rows.dJumpOver = NO_GRID;
    rows.dLength = NO_GRID;
    rows.shift = [](int, double) { return 0.0; };
    const STITCH_TATAMI plain;
    const std::vector<FillStitch> ends = CTatamiStitcher::Stitch(region, rows, plain);
    std::vector<FillStitch> out;
    out.reserve(ends.size());
    // Every line brings its start and its end; between two lines the way goes along the outline.
    for (size_t i = 0; i + 1 < ends.size() && out.size() < MAX_STITCHES; i += 2)
    {
        if (i > 0)
        {
            // The copy also matters because push_back in AlongRing can reallocate out, which would
            // leave a reference dangling.
            const DPoint from = out.back().point;  // AlongRing adds to out
            const DPoint& to = ends[i].point;
            const int nRing = RingOf(region, from);
            if (nRing >= 0 && nRing == RingOf(region, to))
                AlongRing(region[nRing], from, to, dEdge, out);
            // The start of the next line becomes a jump when the two points do not lie on one
            // ring.
            out.push_back(FillStitch{to, nRing < 0 || nRing != RingOf(region, to)});
        }
        else
        {
            out.push_back(ends[i]);
        }
        out.push_back(FillStitch{ends[i + 1].point, false});
    }
    return out;
}

std::vector<FillStitch> CLineStitcher::Column(const SatinRails& rails, double dSpacing, double dEdge)
{
    std::vector<FillStitch> out;
    const double dLength = rails.dLength;
    // Non-positive, NaN or infinite inputs give no stitches.
    if (!(dSpacing > 0.0) || !(dLength > 0.0) || !std::isfinite(dLength) || !(dEdge > 0.0))
        return out;
    const std::vector<double> lengths = CSatinStitcher::Lengths(rails);
    const std::vector<double> fractions = CSatinStitcher::EvenFractions(dLength, dSpacing);
    DPoint lastA, lastB;
    for (size_t k = 0; k < fractions.size() && out.size() < MAX_STITCHES; ++k)
    {
        DPoint a, b;
        CSatinStitcher::At(rails, lengths, fractions[k], a, b);
        // Alternating direction makes each rung start on the rail the previous one ended on.
        const bool bForward = k % 2 == 0;
        if (k > 0)
        {
            // Along the rail the last line ended on, to where this one starts.
            const DPoint& from = bForward ? lastA : lastB;
            const DPoint& to = bForward ? a : b;
            // The piece count comes from the straight distance between the rung ends on that rail,
            // while the points are placed by stepping the fraction between the two rungs.
            const int nPieces = static_cast<int>(std::min(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / dEdge),
                                                          1e6));
            const double f0 = fractions[k - 1], f1 = fractions[k];
            for (int j = 1; j < nPieces; ++j)
            {
                DPoint pa, pb;
                CSatinStitcher::At(rails, lengths, f0 + (f1 - f0) * j / nPieces, pa, pb);
                out.push_back(FillStitch{bForward ? pa : pb, false});
            }
        }
        out.push_back(FillStitch{bForward ? a : b, false});
        out.push_back(FillStitch{bForward ? b : a, false});
        lastA = a;
        lastB = b;
    }
    return out;
}

/*
 * Fills a region with rows: the region is turned into a frame where the rows are horizontal,
 * scanned one row at a time, and each needle point is turned back. Each row's crossings with the
 * contours pair into inside pieces. Both the order of the pieces and their direction alternate
 * from row to row, so the sewing snakes back and forth. The needle grid of each row is phased by
 * RowShift or by the caller's shift; RowShift's randomness comes from Noise, seeded by
 * Rows::nSeed. Callbacks in Rows may change the gap between rows, the shift and the piece ends.
 */
#include "CTatamiStitcher.h"

#include <algorithm>
#include <cmath>

namespace
{
DPoint Rotate(const DPoint& p, double dCos, double dSin)
{
    return DPoint{p.x * dCos - p.y * dSin, p.x * dSin + p.y * dCos};
}

const double MIN_GAP = 1.0;  // 0.1 mm between rows at the least

double Fraction(double dValue)
{
    return dValue - std::floor(dValue);
}
}  // namespace

// Offset type 0: even rows shift by offset A, odd rows by offset B. Type 1: the shift grows along the rows
// so the needle points line up on split lines at the split angle. Type 2: the pattern's fractions in turn.
double CTatamiStitcher::Noise(unsigned int nSeed, int nIndex)
{
    // The seed and the scaled index are mixed by xor-shift and multiply rounds, so the same seed
    // and index always give the same value. Dividing by 2^32 maps the 32-bit result into [0, 1).
    unsigned int n = nSeed ^ (static_cast<unsigned int>(nIndex) * 2654435761u);
    n ^= n >> 16;
    n *= 0x7feb352du;
    n ^= n >> 15;
    n *= 0x846ca68bu;
    n ^= n >> 16;
    return n / 4294967296.0;
}

double CTatamiStitcher::RowShift(const STITCH_TATAMI& tatami, int nRow, const Rows& rows)
{
    // A negative, infinite or NaN randomness counts as none.
    const double dRandom = std::isfinite(tatami.dRandom) ? std::max(0.0, tatami.dRandom) : 0.0;
    const double dNoise = dRandom * Noise(rows.nSeed, nRow);
    switch (tatami.byOffsetType)
    {
    case 1:
    {
        const double dTan = std::tan(tatami.dSplitAngle * PI / 180.0);
        // Example: spacing 4, length 40, split angle 45° and row 5 give 5 · 4 · 1 / 40 = 0.5 of a
        // stitch length. A non-finite tangent adds no shift.
        return Fraction((std::isfinite(dTan) ? nRow * rows.dSpacing * dTan / rows.dLength : 0.0) + dNoise);
    }
    case 2:
    {
        // At most PATTERN_SIZE entries are used; an empty pattern adds nothing.
        const int nCount = std::min<int>(tatami.byPatternCount, STITCH_TATAMI::PATTERN_SIZE);
        return Fraction((nCount > 0 ? tatami.dPattern[nRow % nCount] : 0.0) + dNoise);
    }
    // Fraction keeps the shift in [0, 1): 1.25 becomes 0.25 and -0.25 becomes 0.75.
    default: return Fraction((nRow % 2 == 0 ? tatami.dOffsetA : tatami.dOffsetB) + dNoise);
    }
}

std::vector<double> CTatamiStitcher::Crossings(const std::vector<std::vector<DPoint>>& rotated, double y)
{
    std::vector<double> xs;
    for (const std::vector<DPoint>& contour : rotated)
    {
        for (size_t i = 0; i + 1 < contour.size(); ++i)
        {
            const DPoint &a = contour[i], &b = contour[i + 1];
            // The half-open test counts a vertex lying exactly on y once, between its two edges.
            // When the test passes, the two ends differ in y, so the division below never divides
            // by zero.
            if ((a.y <= y) != (b.y <= y))
                xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
    }
    // The sorted crossings pair up as enter and leave points, which applies the even-odd rule to
    // outlines and holes.
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Appends the needle points of one piece, from x0 to x1 in the rows' frame, to out in sewing
// order; place turns each point back into the design frame.
void CTatamiStitcher::SewPiece(double x0, double x1, double y, double dShift, const Rows& rows, double dCos,
                               double dSin, std::vector<FillStitch>& out)
{
    const double dDir = x1 >= x0 ? 1.0 : -1.0;
    const double dMinGap = rows.dLength / 4.0;  // no stitch shorter than a quarter length at the piece's ends
    auto place = [&](double x) { return Rotate(DPoint{x, y}, dCos, -dSin); };
    auto add = [&](double x, bool bJump) { out.push_back(FillStitch{place(x), bJump}); };
    const double dLow = std::min(x0, x1), dHigh = std::max(x0, x1);
    // This finds the first point at or past dLow on the lattice dShift·dLength + m·dLength. With
    // dLength 40, dShift 0.25 and dLow 55, the lattice is 10, 50, 90, and so on, and the grid
    // starts at 90.
    const double dGridStart = std::ceil((dLow - dShift * rows.dLength) / rows.dLength) * rows.dLength +
                              dShift * rows.dLength;
    // Grid points a quarter length clear of the ends, or, without the ends, every one inside the piece.
    const double dClear = rows.bEnds ? dMinGap : 0.0;
    std::vector<double> grid;
    // A step below the coordinates' resolution ends the row.
    for (double x = dGridStart; x < dHigh - dClear && x + rows.dLength > x; x += rows.dLength)
        if (x > dLow + dClear || (!rows.bEnds && x >= dLow))
            grid.push_back(x);
    // The grid is built from low to high and reversed for pieces sewn right to left.
    if (dDir < 0)
        std::reverse(grid.begin(), grid.end());
    if (rows.bEnds)
    {
        // The exact piece ends are added in sewing order; the clearance above keeps every grid
        // point at least a quarter length away from them.
        grid.insert(grid.begin(), x0);
        grid.push_back(x1);
    }
    // This can only happen without ends: a piece with fewer than two grid points adds nothing.
    if (grid.size() < 2)
        return;
    const DPoint start = place(grid.front());
    const double dJumpOver = rows.dJumpOver > 0.0 ? rows.dJumpOver : rows.dLength;
    // The first piece of a fill never starts with a jump, because there is no earlier needle
    // point.
    const bool bJump = !out.empty() &&
                       std::hypot(out.back().point.x - start.x, out.back().point.y - start.y) > dJumpOver;
    add(grid.front(), bJump);
    for (size_t i = 1; i < grid.size(); ++i)
        add(grid[i], false);
}

// dTop and dBottom receive the least and greatest turned y. An empty region leaves them at
// +HUGE_VAL and -HUGE_VAL, so Stitch sews no rows.
std::vector<std::vector<DPoint>> CTatamiStitcher::Turn(const std::vector<CPolyline>& region, double dAngle,
                                                       double& dTop, double& dBottom)
{
    const double dCos = std::cos(-dAngle * PI / 180.0), dSin = std::sin(-dAngle * PI / 180.0);
    std::vector<std::vector<DPoint>> rotated;
    dTop = HUGE_VAL;
    dBottom = -HUGE_VAL;
    for (const CPolyline& contour : region)
    {
        rotated.emplace_back();
        for (const DPoint& p : contour.Points())
        {
            rotated.back().push_back(Rotate(p, dCos, dSin));
            dTop = std::min(dTop, rotated.back().back().y);
            dBottom = std::max(dBottom, rotated.back().back().y);
        }
    }
    return rotated;
}

std::vector<FillStitch> CTatamiStitcher::Stitch(const std::vector<CPolyline>& region, const Rows& rows,
                                                const STITCH_TATAMI& tatami)
{
    std::vector<FillStitch> out;
    // With a non-positive spacing the rows would never advance, and with a non-positive length the
    // grid would never advance, so nothing is sewn.
    if (rows.dSpacing <= 0.0 || rows.dLength <= 0.0)
        return out;
    // This uses the same angle and sign as Turn; place undoes the turn by negating the sine.
    const double dCos = std::cos(-rows.dAngle * PI / 180.0), dSin = std::sin(-rows.dAngle * PI / 180.0);
    double dTop = 0.0, dBottom = 0.0;
    const std::vector<std::vector<DPoint>> rotated = Turn(region, rows.dAngle, dTop, dBottom);
    // A caller's gap is never allowed below MIN_GAP.
    auto gap = [&rows](double t) { return rows.gap ? std::max(MIN_GAP, rows.gap(t)) : rows.dSpacing; };
    const double dFirst = dTop + gap(0.0) / 2.0;
    int nRow = 0;
    // The stitch cap is checked only before each row, so the last row is always sewn whole.
    for (double y = dFirst; y < dBottom && out.size() < MAX_STITCHES; ++nRow)
    {
        const std::vector<double> xs = Crossings(rotated, y);
        const double dShift = rows.shift ? rows.shift(nRow, y) : RowShift(tatami, nRow, rows);
        const size_t nPieces = xs.size() / 2;
        for (size_t k = 0; k < nPieces; ++k)
        {
            // Odd rows take the pieces in reverse order and also sew each piece right to left, so
            // consecutive rows join on the same side.
            const size_t nPiece = nRow % 2 == 0 ? k : nPieces - 1 - k;
            double xa = xs[2 * nPiece], xb = xs[2 * nPiece + 1];
            // xa is below xb here because the crossings are sorted.
            if (rows.ends)
                rows.ends(nRow, xa, xb);
            SewPiece(nRow % 2 == 0 ? xa : xb, nRow % 2 == 0 ? xb : xa, y, dShift, rows, dCos, dSin, out);
        }
        // t is the share of the way from the first row to the far edge. dBottom exceeds dFirst
        // whenever the loop runs, so the divisor is positive.
        const double dNext = y + gap((y - dFirst) / (dBottom - dFirst));
        if (!(dNext > y))
            break;  // a gap below the coordinates' resolution ends the rows
        y = dNext;
    }
    return out;
}

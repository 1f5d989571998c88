/*
 * Splits sewn stitches that are longer than a maximum into equal pieces. MaxLength turns the
 * auto-jump record into that maximum. Both Split overloads compare each incoming point with the
 * last point already written out and insert the k / n points between them. Once the output reaches
 * MAX_POINTS, later points are copied without splitting.
 */
#include "CLongStitches.h"

#include "Needlora.h"

#include <algorithm>
#include <cmath>

namespace
{
const double MIN_STEP = 1.0;  // 0.1 mm
const int RUN_JUMP = 1;
const size_t MAX_POINTS = 4000000;

// How many equal pieces a stitch from a to b takes (1 when it is short enough).
int Pieces(double ax, double ay, double bx, double by, double dMax)
{
    const double dLength = std::hypot(bx - ax, by - ay);
    // Written as !(dLength > dMax), a NaN length also counts as short.
    if (!(dLength > dMax))
        return 1;
    // For a stitch 30 long with a maximum of 12.1, ceil(2.48) gives 3 pieces, which adds points at
    // 10 and 20.
    return static_cast<int>(std::min(std::ceil(dLength / dMax), static_cast<double>(CLongStitches::MAX_PIECES)));
}
}  // namespace

double CLongStitches::MaxLength(const EFFECT_AUTOJUMP& record)
{
    const double dValue = UserValueToLogic(record.dMaxLength);
    // An invalid or non-positive value gives the full record reach.
    if (!std::isfinite(dValue) || !(dValue > 0.0))
        return RECORD_REACH;
    return std::max(MIN_STEP, std::min(RECORD_REACH, dValue));
}

std::vector<STITCH_PT> CLongStitches::Split(const std::vector<STITCH_PT>& stitches, double dMax)
{
    std::vector<STITCH_PT> out;
    out.reserve(stitches.size());
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        const STITCH_PT& stitch = stitches[i];
        // The first stitch has nothing before it, and a jump is a move that is left whole. A
        // jump's target still becomes the start of the next stitch.
        const int nPieces = i == 0 || get_pos_run(stitch) == RUN_JUMP || out.size() >= MAX_POINTS
                                ? 1
                                : Pieces(out.back().x, out.back().y, stitch.x, stitch.y, dMax);
        const STITCH_PT from = out.empty() ? stitch : out.back();
        for (int k = 1; k < nPieces; ++k)
        {
            STITCH_PT piece;
            // Each added point is prepared by OffSetData before its x and y are set, so it carries
            // none of the stitch's codes.
            OffSetData(piece);
            piece.x = from.x + (stitch.x - from.x) * k / nPieces;
            piece.y = from.y + (stitch.y - from.y) * k / nPieces;
            out.push_back(piece);
        }
        out.push_back(stitch);
    }
    return out;
}

std::vector<DPoint> CLongStitches::Split(const std::vector<DPoint>& points, double dMax)
{
    std::vector<DPoint> out;
    out.reserve(points.size());
    for (const DPoint& point : points)
    {
        // This is the same rule without jumps: each point is split against the last point written
        // out.
        const int nPieces = out.empty() || out.size() >= MAX_POINTS ? 1 : Pieces(out.back().x, out.back().y, point.x, point.y, dMax);
        const DPoint from = out.empty() ? point : out.back();
        for (int k = 1; k < nPieces; ++k)
            out.push_back(DPoint{from.x + (point.x - from.x) * k / nPieces, from.y + (point.y - from.y) * k / nPieces});
        out.push_back(point);
    }
    return out;
}

/*
 * Reshapes tatami rows against tiled copies of a texture outline. Rows cuts the stitch list into
 * parts at each jump and hands each part to Reshape, then puts back the part's first jump flag.
 * Reshape marks row ends and turns, inserts the points where a row segment crosses a copy, and
 * keeps or drops grid points by type; for type 0 it re-splits the kept pieces at the stitch
 * length. Tiles builds the tiling from the texture record with no rotation.
 */
#include "CTextureStitcher.h"

#include "ListHelpers.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
struct RowPoint
{
    DPoint point;
    double dAt = 0.0;       // arc length along the row
    bool bCrossing = false;
    bool bEnd = false;
    bool bTravel = false;
};

// Whether the way turns at b (a row's end, a section's turn to the next row, a bend of a travel run).
bool Turns(const DPoint& a, const DPoint& b, const DPoint& c)
{
    // Cross and dot product of the two steps. A bend beyond a relative 1e-6 is a turn, and so is
    // any reversal, so a straight back-and-forth also counts.
    const double dCross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    const double dDot = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
    return std::fabs(dCross) > 1e-6 * Distance(a, b) * Distance(b, c) || dDot < 0.0;
}

// The needle points between two jumps, reshaped by the type. The rows' ends and turns and the travel runs
// between them are kept as they are: only the straight stretches along a row are reshaped, so the way still goes
// round the holes as the sections lead it.
std::vector<FillStitch> Reshape(const std::vector<FillStitch>& run, const CFlexibleSplit& tiles, int nType,
                                double dMinStep, double dLength)
{
    std::vector<RowPoint> points;
    double dAt = 0.0;
    for (size_t i = 0; i < run.size(); ++i)
    {
        // Ends are always kept. The tests short-circuit before run[i - 1] or run[i + 1] could be
        // read out of range.
        const bool bEnd = i == 0 || i + 1 == run.size() || run[i].bTravel ||
                          Turns(run[i - 1].point, run[i].point, run[i + 1].point);
        if (i > 0)
        {
            // Crossings are sought only on segments with no travel point at either end, each
            // placed at its distance along the segment.
            if (!run[i - 1].bTravel && !run[i].bTravel)
                for (const DPoint& cut : tiles.Between(run[i - 1].point, run[i].point))
                    points.push_back(RowPoint{cut, dAt + Distance(run[i - 1].point, cut), true, false});
            dAt += Distance(run[i - 1].point, run[i].point);
        }
        points.push_back(RowPoint{run[i].point, dAt, false, bEnd, run[i].bTravel});
    }
    std::vector<double> crossings;  // in order along the run
    for (const RowPoint& p : points)
        if (p.bCrossing)
            crossings.push_back(p.dAt);
    auto nearCrossing = [&](double d) {
        // Near means some crossing lies strictly within dMinStep. With step 10 and a crossing at
        // 25, a point at 18 is near and one at 35 is not.
        const auto next = std::upper_bound(crossings.begin(), crossings.end(), d - dMinStep);
        return next != crossings.end() && *next < d + dMinStep;
    };
    std::vector<RowPoint> kept;
    for (const RowPoint& p : points)
    {
        // Type 0 keeps nothing else.
        bool bKeep = p.bCrossing || p.bEnd;
        if (!bKeep && nType == 2)
            bKeep = !nearCrossing(p.dAt);
        else if (!bKeep && nType == 1)
            bKeep = !nearCrossing(p.dAt) && !tiles.Covers(p.point);
        if (bKeep)
            kept.push_back(p);
    }
    std::vector<FillStitch> out;
    for (size_t i = 0; i < kept.size(); ++i)
    {
        if (i > 0 && nType == 0 && !kept[i].bTravel)
        {
            const DPoint &a = kept[i - 1].point, &b = kept[i].point;
            // A segment 25 long at length 10 gives 3 pieces, with points at 8.3 and 16.7; the 1e-9
            // keeps exactly 20 at 2 pieces rather than 3 after rounding. A segment ending on a
            // travel point is not split.
            const int nPieces = std::max(1, static_cast<int>(std::ceil(Distance(a, b) / dLength - 1e-9)));
            for (int k = 1; k < nPieces; ++k)
                out.push_back(FillStitch{DPoint{a.x + (b.x - a.x) * k / nPieces, a.y + (b.y - a.y) * k / nPieces}});
        }
        out.push_back(FillStitch{kept[i].point, FillStitch::TravelIf(kept[i].bTravel)});
    }
    return out;
}
}  // namespace

CFlexibleSplit CTextureStitcher::Tiles(const STITCH_TEXTURE& texture, double dLeft, double dTop, double dRight,
                                       double dBottom)
{
    FILL_PARA_TEXTRUE tiling;
    tiling.bOn = 1;
    tiling.byType = 0;
    CopyPointList(&tiling.lstPoint, &texture.lstPoint);
    CopyGroupIndexList(&tiling.lstGroup, &texture.lstGroup);
    tiling.dSizeX = texture.dSizeX;
    tiling.dSizeY = texture.dSizeY;
    tiling.dRotation = 0.0;
    tiling.dIndent = 1.0;
    tiling.dColSpacing = texture.dColSpacing;
    tiling.dColOffset = texture.dColOffset;
    tiling.dRowSpacing = texture.dRowSpacing;
    tiling.dRowOffset = texture.dRowOffset;
    return CFlexibleSplit(tiling, dLeft, dTop, dRight, dBottom);
}

std::vector<FillStitch> CTextureStitcher::Rows(const std::vector<FillStitch>& rows, const CFlexibleSplit& tiles,
                                               int nType, double dMinStep, double dLength)
{
    if (!tiles.IsActive())
        return rows;
    std::vector<FillStitch> out;
    size_t i = 0;
    while (i < rows.size())
    {
        size_t j = i + 1;
        while (j < rows.size() && !rows[j].bJump)
            ++j;
        std::vector<FillStitch> reshaped = Reshape(std::vector<FillStitch>(rows.begin() + static_cast<std::ptrdiff_t>(i),
                                                                           rows.begin() + static_cast<std::ptrdiff_t>(j)),
                                                   tiles, nType, dMinStep, dLength);
        // Reshape drops jump flags, so the part's first stitch takes its original flag back.
        // front() exists because a run's first point is an end and always kept.
        reshaped.front().bJump = rows[i].bJump;
        out.insert(out.end(), reshaped.begin(), reshaped.end());
        i = j;
    }
    return out;
}

/*
 * Reshapes tatami output by a texture's tiling. Tiles builds a CFlexibleSplit from the texture
 * record. Rows cuts the stitches into runs between jumps, and Reshape adds the points where a run
 * crosses tile boundaries, then thins or re-evens the other points according to the type. Only the
 * first point of each run keeps the run's jump flag.
 */
#include "CTextureStitcher.h"

#include "ListHelpers.h"

#include <algorithm>
#include <cmath>

namespace
{
// Holds a needle point or a tile-boundary cut on a run; bEnd marks the run's first and last
// points.
struct RowPoint
{
    DPoint point;
    double dAt = 0.0;       // arc length along the row
    bool bCrossing = false;
    bool bEnd = false;
};

double Distance(const DPoint& a, const DPoint& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// One row's needle points, reshaped by the type.
std::vector<DPoint> Reshape(const std::vector<DPoint>& row, const CFlexibleSplit& tiles, int nType, double dMinStep,
                            double dLength)
{
    std::vector<RowPoint> points;
    double dAt = 0.0;
    for (size_t i = 0; i < row.size(); ++i)
    {
        if (i > 0)
        {
            for (const DPoint& cut : tiles.Between(row[i - 1], row[i]))
                points.push_back(RowPoint{cut, dAt + Distance(row[i - 1], cut), true, false});
            dAt += Distance(row[i - 1], row[i]);
        }
        points.push_back(RowPoint{row[i], dAt, false, i == 0 || i + 1 == row.size()});
    }
    std::vector<double> crossings;
    for (const RowPoint& p : points)
        if (p.bCrossing)
            crossings.push_back(p.dAt);
    auto nearCrossing = [&](double d) {
        for (double c : crossings)
            if (std::fabs(c - d) < dMinStep)
                return true;
        return false;
    };
    std::vector<DPoint> kept;
    for (const RowPoint& p : points)
    {
        // Crossings and run ends are always kept. Type 2 also keeps points at least dMinStep from
        // every crossing, and type 1 additionally drops points the tiles cover. Type 0, and any
        // other type, keeps only crossings and ends.
        bool bKeep = p.bCrossing || p.bEnd;
        if (!bKeep && nType == 2)
            bKeep = !nearCrossing(p.dAt);
        else if (!bKeep && nType == 1)
            bKeep = !nearCrossing(p.dAt) && !tiles.Covers(p.point);
        if (bKeep)
            kept.push_back(p.point);
    }
    // Types other than 0 return the kept points unchanged.
    if (nType != 0)
        return kept;
    std::vector<DPoint> even;
    for (size_t i = 0; i < kept.size(); ++i)
    {
        if (i > 0)
        {
            const double d = Distance(kept[i - 1], kept[i]);
            // Each gap is split into equal pieces of at most dLength: a gap of 100 with length 40
            // gives ceil(2.5) = 3 pieces of 33.3. The epsilon keeps a gap of exactly 80 at two
            // pieces despite rounding.
            const int nPieces = std::max(1, static_cast<int>(std::ceil(d / dLength - 1e-9)));
            for (int k = 1; k < nPieces; ++k)
                even.push_back(DPoint{kept[i - 1].x + (kept[i].x - kept[i - 1].x) * k / nPieces,
                                      kept[i - 1].y + (kept[i].y - kept[i - 1].y) * k / nPieces});
        }
        even.push_back(kept[i]);
    }
    return even;
}
}  // namespace

// The tiling takes the texture's points, groups, size and spacings over the given bounds, with
// rotation 0, type 0 and indent 1 fixed.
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
    // When the tiling is inactive, the stitches come back unchanged.
    if (!tiles.IsActive())
        return rows;
    std::vector<FillStitch> out;
    size_t i = 0;
    while (i < rows.size())
    {
        std::vector<DPoint> row{rows[i].point};
        size_t j = i + 1;
        // A run ends just before the next jump.
        while (j < rows.size() && !rows[j].bJump)
            row.push_back(rows[j++].point);
        const std::vector<DPoint> reshaped = Reshape(row, tiles, nType, dMinStep, dLength);
        for (size_t k = 0; k < reshaped.size(); ++k)
            out.push_back(FillStitch{reshaped[k], k == 0 && rows[i].bJump});
        i = j;
    }
    return out;
}

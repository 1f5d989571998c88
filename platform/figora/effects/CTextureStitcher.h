#pragma once
// The texture fill's needle points: tatami rows reshaped by copies of the texture tiled over the object.
// Type 2 keeps the rows' grid points and adds one where a row crosses a copy's outline (grid points nearer than
// the minimum step to such a crossing dropped); type 1 does the same outside the copies and keeps only the
// crossings inside them; type 0 keeps only the crossings and the row ends, splitting longer pieces evenly at
// the stitch length.
#include "CFlexibleSplit.h"
#include "STITCH_FILL.h"

class CTextureStitcher
{
public:
    // The copies of the texture record's outline over the extent: tile size, column and row spacing and
    // offsets (millimetres).
    static CFlexibleSplit Tiles(const STITCH_TEXTURE& texture, double dLeft, double dTop, double dRight, double dBottom);
    // Rows as the tatami stitcher gives them (each part starting with a jump); their turns and travel runs stay.
    static std::vector<FillStitch> Rows(const std::vector<FillStitch>& rows, const CFlexibleSplit& tiles, int nType,
                                        double dMinStep, double dLength);
};

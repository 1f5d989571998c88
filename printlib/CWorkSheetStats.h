#pragma once
// The figures of the work sheet: totals, per-block lists and the stitch pictures of the blocks and of the
// whole design.
#include "DesignModel.h"

class CWorkSheetStats
{
public:
    enum { BLOCK_PICTURE = 61, BLOCK_BOX = 60, DESIGN_WIDTH = 518, DESIGN_HEIGHT = 442 };

    // The print pass over the engine's stitch list; block pictures are made against pRefDC.
    static void StatisticsPass(Print_Para& para, CDC* pRefDC);
    // The properties pass over the stitches of the design's objects; no pictures.
    static void ReadPrintData(Print_Para& para);
    static void ReadPrintData(Print_Para& para, const CList<STITCH_PT>& stitches);
    static void BuildDesignPicture(Print_Para& para, CDC* pRefDC);

    // Frees the pictures and empties the per-block lists.
    static void ClearBlocks(Print_Para& para);
    static double ThreadLength(Print_Para& para, const CList<STITCH_PT>& stitches);
    static void BoundingBox(const CList<STITCH_PT>& stitches, su_dRECT& box);
    // Shrinks the list about its top-left corner to fit the box; never enlarges it.
    static void FitInto(CList<STITCH_PT>& stitches, double dBoxWidth, double dBoxHeight);
    static void Render(Print_Para& para, CDC* pDC, const CList<STITCH_PT>& stitches, int nOffsetX, int nOffsetY,
                       int nStartColor);

private:
    static void ResetFigures(Print_Para& para);
    static void StartAndEnd(Print_Para& para, const CList<STITCH_PT>& stitches);
    static void SizeFrom(Print_Para& para, const CList<STITCH_PT>& stitches);
    static CBitmap* BlockPicture(Print_Para& para, CDC* pRefDC, const CList<STITCH_PT>& block, int nColor);
    static void CloseBlock(Print_Para& para, CDC* pRefDC, const CList<STITCH_PT>& block, int nColor, int nBlock);
};

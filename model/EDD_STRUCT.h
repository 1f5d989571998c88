#pragma once
// One converted object of a ".tst" pattern file. It owns its two parameter records and its lists.
//
// What the converter writes and the engine's ReadTstFile_Draw reads (the one place they are agreed):
// - nWord1: the engine's object type: 1 run line, 5 fill (CDesignObject::Type);
// - nWord2: the colour index, the zero-based palette position (as DRAW_STATE::nColorIndex);
// - lstPoint: the outline in logical units (0.1 mm, the design's zero point at 10000, 10000, y down),
//   straight segments; a fill's outline is closed implicitly (last point not repeated);
// - lstGroup: one plain group over the whole outline (first 0, last count - 1; byClosed 1 for a fill);
// - lstStitch: the converter's run stitches along the outline, plain stitches in the Needlora packing
//   (first one a jump); the engine may regenerate them from the outline and the records;
// - pStitchFill: the converter's default record with byStitchType 1 (run) or 4 (tatami);
//   pStitchEffect: its default effects;
// - ptPoint1, ptPoint2: the outline's bounds (left-top, right-bottom) in logical units; byData all 0.
#include "GROUP_INDEX.h"
#include "STITCH_EFFECT.h"
#include "STITCH_FILL.h"
#include "STITCH_PT.h"
#include "su_dPOINT.h"

struct EDD_STRUCT
{
    enum { DATA_SIZE = 500 };

    int nWord1 = 0;
    int nWord2 = 0;
    STITCH_FILL* pStitchFill = nullptr;
    STITCH_EFFECT* pStitchEffect = nullptr;
    su_dPOINT ptPoint1;
    su_dPOINT ptPoint2;
    BYTE byReserved[8] = {};   // not in the file
    CList<STITCH_PT> lstStitch;
    CList<su_dPOINT> lstPoint;
    CList<GROUP_INDEX> lstGroup;
    BYTE byData[DATA_SIZE] = {};

    EDD_STRUCT() = default;
    EDD_STRUCT(const EDD_STRUCT&) = delete;
    EDD_STRUCT& operator=(const EDD_STRUCT&) = delete;
    ~EDD_STRUCT();
};

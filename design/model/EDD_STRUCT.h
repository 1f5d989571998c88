#pragma once
// One converted object of a ".tst" pattern file. It owns its two parameter records and its lists.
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

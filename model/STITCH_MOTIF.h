#pragma once
// Motif fill of STITCH_FILL: a library outline repeated in rows and columns; lengths in millimetres.
#include "CValueList.h"
#include "GROUP_INDEX.h"
#include "su_dPOINT.h"

struct STITCH_MOTIF
{
    enum { KIND_LIBRARY = 0 };  // the one kind that takes a library motif

    BYTE byKind = KIND_LIBRARY;
    CValueList<CList<su_dPOINT>> lstPoint;    // the motif's outline
    CValueList<CList<GROUP_INDEX>> lstGroup;    // groups over lstPoint
    double dWidth = 0.0;
    double dHeight = 0.0;
    double dCarried80 = 0.0;         // the engine's, carried unchanged
    double dColSpacing = 0.0;
    double dColOffset = 0.0;         // fraction
    double dRowSpacing = 0.0;
    double dRowOffset = 0.0;         // fraction
    BYTE byFirework = 0;             // 0 none, 1 automatic
    BYTE byDensity = 0;              // 0 none, 1 sunken, 2 raised, 3 rising, 4 falling
    double dCarried128 = 0.0;        // the engine's, carried unchanged
};

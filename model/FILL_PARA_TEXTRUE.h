#pragma once
// Flexible-split effect: the object's stitches break along a library shape laid out in rows and columns.
#include "CValueList.h"
#include "GROUP_INDEX.h"
#include "su_dPOINT.h"

struct FILL_PARA_TEXTRUE
{
    BYTE bOn = 0;
    BYTE byType = 0;              // split type 0-3
    CValueList<CList<su_dPOINT>> lstPoint;    // the shape's outline
    CValueList<CList<GROUP_INDEX>> lstGroup;  // groups over lstPoint
    double dSizeX = 0.0;          // millimetres
    double dSizeY = 0.0;
    double dRotation = 0.0;       // degrees
    double dIndent = 0.0;         // fraction
    double dColSpacing = 0.0;
    double dColOffset = 0.0;
    double dRowSpacing = 0.0;
    double dRowOffset = 0.0;
};

#pragma once
// One coloured segment of the slow-show bar's progress strip.
#include "ClassLibCore.h"

struct VIEW_DATA
{
    COLORREF crColor = 0;
    int nLeft = 0;          // inclusive
    int nRight = 0;         // exclusive
    double dShare = 0.0;    // the colour block's share of the design's stitches
};

#pragma once
// One colour segment of the sewing simulation as the engine returns it.
#include "ClassLibCore.h"

struct SLOW_COLOR
{
    double dShare = 0.0;       // share of the design's stitches, 0-1
    COLORREF crColor = 0;
};

#pragma once
// A double-precision rectangle of the design with its centre; only x and y of the three points count.
#include "su_dPOINT.h"

struct su_dRECT
{
    su_dPOINT ptLow;     // left, top
    su_dPOINT ptHigh;    // right, bottom
    su_dPOINT ptCenter;
};

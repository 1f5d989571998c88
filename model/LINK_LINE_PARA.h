#pragma once
// How an object links to what follows it, or its separate parts to each other; lengths in millimetres.
#include "ClassLibCore.h"

struct LINK_LINE_PARA
{
    BYTE byMode = 0;              // 0 jump stitches, 1 running stitches
    double dRunLength = 0.0;
    double dJumpLength = 0.0;
    BYTE byTrim = 0;              // 0 off, 1 always, 2 by the trim length
    double dTrimLength = 0.0;
    BYTE byStartLock = 0;         // 0 off, 1 lock stitch, 2 after a trim or colour change
    double dStartLockLength = 0.0;
    BYTE byStartLockShape = 0;    // 0 standard, 1 straight
    BYTE byEndLock = 0;
    double dEndLockLength = 0.0;
    BYTE byEndLockShape = 0;
};

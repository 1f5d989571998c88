#pragma once
// One sequin scheme: which devices drop together (mask A=1, B=2, C=4, D=8) and how the thread wraps.
// Held by pointer in scheme lists; the list's owner deletes the schemes.
#include "SEQUIN_LINE.h"

struct SEQUIN_SCHEME
{
    int nDevices = 0;          // device mask; in the engine's catalogue also the scheme's number
    BYTE byWrapDir = 0;        // 0 none, 1 forward, 2 reverse
    BYTE byWrapRepeat = 0;     // 0-9
    double dWrapExtend = 0.0;  // millimetres
    double dSpacing = 0.0;     // millimetres
    double dOutAngle = 0.0;    // degrees
    double dFlyAngle = 0.0;    // degrees
    SEQUIN_LINE lineWrap;
};

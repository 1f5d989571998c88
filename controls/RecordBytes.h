#pragma once
// How parameter pages write flags, choices and counts into a record's bytes, and the values their constructors
// start from.
#include "Needlora.h"

#include <cmath>

// Check boxes store 0 or 1.
inline BYTE FlagByte(int bOn)
{
    return bOn != 0 ? 1 : 0;
}

// Choices store their low byte.
inline BYTE ChoiceByte(int nChoice)
{
    return static_cast<BYTE>(nChoice);
}

// Counts never wrap: the whole part, clamped to what the record holds.
inline BYTE CountByte(double dCount, int nMin, int nMax)
{
    const double dWhole = std::trunc(dCount);
    return static_cast<BYTE>(dWhole < nMin ? nMin : dWhole > nMax ? nMax : dWhole);
}

// The engine's defaults for new objects (DRAW_STATE, STITCH_FILL, STITCH_EFFECT): what a page holds before the
// view loads it.
template <class TRecord>
TRecord DefaultRecord()
{
    TRecord record;
    Default_STITCH_PARA(nullptr, record);
    return record;
}

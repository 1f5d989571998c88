#pragma once
// One stitch in logical units; its eight flag bytes are read and written through Needlora only.
#include "ClassLibCore.h"

struct STITCH_PT
{
    double x = 0.0;
    double y = 0.0;
    BYTE byFlags[8] = {};
};
static_assert(sizeof(STITCH_PT) == 24, "STITCH_PT keeps the engine's 24-byte layout");

#pragma once
// The colour of one colour block or colour part.
#include "ClassLibCore.h"

struct OBJ_COLOR
{
    int nColorIndex = 0;       // 0-based colour index (some lists store it plus 1)
    COLORREF crColor = 0;
};
static_assert(sizeof(OBJ_COLOR) == 8, "OBJ_COLOR keeps the engine's 8-byte layout");

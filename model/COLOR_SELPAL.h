#pragma once
// One entry of the thread palette kept in MYCDC.
#include "ClassLibCore.h"

#include <cstddef>

struct COLOR_SELPAL
{
    int nCode = 0;             // thread code
    BYTE byRed = 0;
    BYTE byGreen = 0;
    BYTE byBlue = 0;
    double dThickness = 0.0;
    BYTE byPosIndex = 0;       // colour index the entry stands for
    BYTE byDispIndex = 0;
};
static_assert(sizeof(COLOR_SELPAL) == 24 && offsetof(COLOR_SELPAL, dThickness) == 8 &&
                  offsetof(COLOR_SELPAL, byPosIndex) == 16,
              "COLOR_SELPAL keeps the engine's layout");

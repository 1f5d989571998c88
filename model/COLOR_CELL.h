#pragma once
// One cell of the thread-management window's colour grid.
#include "ClassLibCore.h"

struct COLOR_CELL
{
    int nIndex = 0;
    int nColorNum = 0;
    CRect rcCell;
    CRect rcFrame;
    int bInUse = 0;
    COLORREF crColor = RGB(255, 255, 255);
};
static_assert(sizeof(COLOR_CELL) == 48, "COLOR_CELL keeps its 48-byte layout");

// Index and number 0, empty rectangles, not in use, white.
void InitColorCell(COLOR_CELL* pCell);

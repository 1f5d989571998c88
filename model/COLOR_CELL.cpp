/*
 * Gives a cell the same values its member initialisers give.
 */
#include "COLOR_CELL.h"

void InitColorCell(COLOR_CELL* pCell)
{
    pCell->nIndex = 0;
    pCell->nColorNum = 0;
    pCell->rcCell.SetRect(0, 0, 0, 0);
    pCell->rcFrame.SetRect(0, 0, 0, 0);
    pCell->bInUse = 0;
    pCell->crColor = RGB(255, 255, 255);
}

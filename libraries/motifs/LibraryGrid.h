#pragma once
// Thumbnail grids of the library dialogs: rows of eight cells with 5-pixel gaps over a hidden area frame,
// the first cell's size and place given by a second hidden frame; the positions repeat on every page.
#include "CVectorWnd.h"

// Lays out the cells for the thumbnails the grid holds; creates the window over the area frame, or, when it
// exists already, lays it out again with a repaint.
void LayoutLibraryGrid(CWnd& dialog, CVectorWnd& grid, UINT nAreaId, UINT nCellId, int nPageSize, int nStep);
// One thumbnail, a cell of the second frame's size, in the middle of the area frame: a preview to look at.
void LayoutPreviewCell(CWnd& dialog, CVectorWnd& grid, UINT nAreaId, UINT nCellId);

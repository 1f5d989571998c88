/*
 * Places the thumbnail cells of a CVectorWnd over a dialog's hidden frames. Both frames are read
 * in dialog client coordinates, and each cell rectangle is set relative to the area frame's
 * corner. The grid window is created over the area the first time; after that it is laid out again
 * in the same area with a repaint.
 */
#include "LibraryGrid.h"

namespace
{
// What the grid takes off a cell rectangle given from the area's corner: its client edge and its top margin.
const CSize CELL_ORIGIN(2, 5);
const int CLIENT_EDGES = 4;

CRect ChildRect(CWnd& dialog, UINT nId)
{
    CRect rect;
    dialog.GetDlgItem(nId)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

void ShowGrid(CWnd& dialog, CVectorWnd& grid, const CRect& area)
{
    if (grid.GetSafeHwnd() == NULL)
        grid.Create(area, &dialog);
    else
        grid.RecalcLayout(area, TRUE);
}
}  // namespace

void LayoutLibraryGrid(CWnd& dialog, CVectorWnd& grid, UINT nAreaId, UINT nCellId, int nPageSize, int nStep)
{
    const CRect area = ChildRect(dialog, nAreaId);
    const CRect cell = ChildRect(dialog, nCellId);
    const int w = cell.Width();
    const int h = cell.Height();
    const int nItems = grid.GetItemCount();
    grid.SetPageSize(nPageSize);
    grid.SetScrollStep(nStep);
    grid.FreeCells();
    grid.AllocCells(UINT(nItems));
    for (int i = 0; i < nItems; ++i)
    {
        // The position within its page, so item nPageSize lands where item 0 does. With 24 per
        // page, item 27 gives j 3, column 3, row 0, and left = (cell.left - area.left) + 20 + 3w.
        const int j = i % nPageSize;
        const int c = j % 8;
        const int r = j / 8;
        const int left = (cell.left - area.left) + 5 * (c + 1) + w * c;
        const int top = (cell.top - area.top) + 5 * (r + 1) + h * r;
        grid.SetCellRect(CRect(left, top, left + w, top + h), i);
    }
    ShowGrid(dialog, grid, area);
}

void LayoutPreviewCell(CWnd& dialog, CVectorWnd& grid, UINT nAreaId, UINT nCellId)
{
    const CRect area = ChildRect(dialog, nAreaId);
    const CSize cell = ChildRect(dialog, nCellId).Size();
    grid.SetPageSize(1);
    grid.SetScrollStep(1);
    grid.FreeCells();
    grid.AllocCells(1);
    // Centres the cell in the area's client part, which is CLIENT_EDGES narrower and shorter than
    // the frame. With an area 100 wide and a cell 74 wide, x = (100 - 4 - 74) / 2 = 11, and
    // CELL_ORIGIN then moves it to 13.
    const CPoint at((area.Width() - CLIENT_EDGES - cell.cx) / 2, (area.Height() - CLIENT_EDGES - cell.cy) / 2);
    grid.SetCellRect(CRect(at + CELL_ORIGIN, cell), 0);
    ShowGrid(dialog, grid, area);
}

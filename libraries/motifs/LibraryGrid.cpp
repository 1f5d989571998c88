#include "LibraryGrid.h"

namespace
{
CRect ChildRect(CWnd& dialog, UINT nId)
{
    CRect rect;
    dialog.GetDlgItem(nId)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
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
        const int j = i % nPageSize;
        const int c = j % 8;
        const int r = j / 8;
        const int left = (cell.left - area.left) + 5 * (c + 1) + w * c;
        const int top = (cell.top - area.top) + 5 * (r + 1) + h * r;
        grid.SetCellRect(CRect(left, top, left + w, top + h), i);
    }
    if (grid.GetSafeHwnd() == NULL)
        grid.Create(area, &dialog);
    else
        grid.RecalcLayout(area, TRUE);
}

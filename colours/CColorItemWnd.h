#pragma once
// The colour grid of the thread-management window: one page of a colourway as 42 cells in 7 columns of 6,
// filled column by column. A click on a cell's swatch selects it (framed) and tells the parent.
#include "COLOR_CELL.h"
#include "ClassLib.h"

class CColorItemWnd : public CWnd
{
    DECLARE_DYNAMIC(CColorItemWnd)
public:
    enum { CELLS = 42, ROWS = 6 };

    CColorItemWnd();
    virtual ~CColorItemWnd();

    // A visible child window with a border.
    BOOL CreateGrid(CWnd* pParent, const CRect& rect, UINT nID);

    // Cells 0 to nCount - 1 are no longer in use; a count above 42 does nothing.
    void ResetCells(int nCount);
    // The cell at the position shows thread nNumber of the colourway in its colour.
    void SetCell(int nPosition, int nNumber, COLORREF crColor);
    // Both rectangles of the cell from its index, in use, stored at its place; -1 for an index off the grid.
    int LayoutCell(COLOR_CELL* pCell);
    // Frames the cell and makes it the selected one; bDraw false takes the frame and the selection away.
    void DrawSelectFrame(const COLOR_CELL* pCell, bool bDraw);
    void ClearSelection();
    // The cell is in use and the point lies on its swatch.
    static bool HitTest(const COLOR_CELL* pCell, int x, int y);
    // Frames the cell that shows thread nNumber; false when no cell shows it.
    bool SelectThread(int nNumber);

    int GetCurSel() const { return m_nCurSel; }
    // The selected cell into pCell; its index, or -1 with none.
    int GetCurCell(COLOR_CELL* pCell) const;
    bool GetCurCellData(COLOR_CELL* pCell) const { return GetCurCell(pCell) >= 0; }
    const COLOR_CELL& Cell(int nIndex) const { return m_cells[nIndex]; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void InvalidateFrame(int nIndex);
    static void PaintCell(CDC& dc, const COLOR_CELL& cell);
    static void PaintFrame(CDC& dc, const COLOR_CELL& cell);

    COLOR_CELL m_cells[CELLS];
    int m_nCurSel;
};

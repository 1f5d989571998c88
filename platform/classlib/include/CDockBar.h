#pragma once
// One edge of a frame that holds docked bars in rows (top, bottom) or columns (left, right). Rows
// keep their order; a hidden bar takes no space, and a row without bars disappears.
#include "CControlBar.h"
#include "CPtrArray.h"

class CLASSLIB_API CDockBar : public CControlBar
{
    DECLARE_DYNAMIC(CDockBar)
public:
    CDockBar();
    virtual ~CDockBar();

    // nID is one of the four AFX_IDW_DOCKBAR_* ids; it gives the side.
    BOOL Create(CFrameWnd* pFrame, UINT nID);

    // Adds the bar on a row of its own at the end of this side.
    void DockNewRow(CControlBar* pBar);
    // Adds the bar to the row that lpRect (screen coordinates) falls in, after the bars starting
    // before it; above all rows it opens a first row, below them a last one.
    void DockAtRect(CControlBar* pBar, LPCRECT lpRect);
    // Adds the bar to row nRow (clamped; a value past the end opens a new row), at the end of it.
    void DockInRow(CControlBar* pBar, int nRow, BOOL bNewRow, int nOffset);
    // Takes the bar out; an emptied row is dropped.
    void RemoveBar(CControlBar* pBar);
    BOOL HoldsBar(const CControlBar* pBar) const;

    // Row count (only rows holding bars) and a bar's place: FALSE when this dock bar lacks it.
    int GetRowCount() const;
    BOOL FindBar(const CControlBar* pBar, int& nRow, int& nOrder) const;
    // Moves the docked bars to the places the last layout computed.
    void ArrangeBars();

    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // The space no bar takes shows the face colour.
    virtual void DoPaint(CDC* pDC);

private:
    // The bars, each row ended by a NULL entry.
    CPtrArray m_arrBars;
    int RowStart(int nRow) const;
    int RowEnd(int nStart) const;
    void InsertRow(int nIndex, CControlBar* pBar);
    // Takes the bar out of whichever dock bar holds it, this one included.
    void TakeBar(CControlBar* pBar);
    void AttachBar(CControlBar* pBar);
    // The row whose band (client coordinates across the dock) holds the position; -1 when above all
    // rows, the row count when below.
    int RowAt(int nAcross) const;
    // Computes every bar's rectangle; returns the thickness across the dock.
    int LayoutRows(int nLength, BOOL bPlace);
};

#pragma once
// The preview of a standard pattern: sixteen stitch rows drawn as columns, each with its needle points offset
// by its share of half the column; the first period of columns repeats over the rest. Dragging a column moves
// it and its repeats; the end of a drag goes to the parent as WM_PATTERN_OFFSET (column within the period,
// offset in pixels).
#include "ClassLib.h"

class CPatternWnd : public CWnd
{
public:
    enum { COLUMNS = 16 };

    CPatternWnd();

    // 1-16, else 4; the first period's offsets repeat over all columns.
    void SetPeriod(int nPeriod);
    // A share of half the column (percent); 100 and above or below 0 count as 0.
    void SetOffset(int nColumn, double dPercent);
    double GetOffsetPercent(int nColumn) const;
    int GetPeriod() const { return m_nPeriod; }
    int GetOffsetPixels(int nColumn) const { return m_nOffset[Column(nColumn)]; }
    CRect GetColumnRect(int nColumn) const { return m_rcColumns[Column(nColumn)]; }
    void LayOut();

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

private:
    static int Column(int nColumn) { return nColumn >= 0 && nColumn < COLUMNS ? nColumn : 0; }
    int Half(int nColumn) const { return (m_rcColumns[nColumn].Height() - 6) / 2; }
    void Repeat();
    void PaintPoints(CDC& dc, int nColumn);

    int m_nPeriod = 4;
    int m_nColumns = COLUMNS;
    CRect m_rcColumns[COLUMNS];
    int m_nOffset[COLUMNS] = {};
    int m_nDelta[COLUMNS] = {};
    BOOL m_bLaidOut = FALSE;
    CDragCapture m_drag;  // a column pressed, until its release
    int m_nDragCol = 0;
    CPoint m_ptDragStart;
};

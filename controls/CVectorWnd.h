#pragma once
// A grid of thumbnails with its own painted scroll bar. Owners add the items (outlines, elements, stitch
// lists, wrap lines), give each item the rectangle of its slot, create the window and hear of a pick through
// WM_VECTOR_CELL (wParam item, lParam grid number). The thumbnails are rendered once: when added, or, for a
// motif's elements (of which there may be many), the first time they are shown or asked for.
#include "ClassLib.h"
#include "GROUP_INFO.h"
#include "STITCH_PT.h"
#include "su_dPOINT.h"

#include <functional>
#include <memory>
#include <vector>

class CVectorWnd : public CWnd
{
public:
    enum { IDT_SCROLL_REPEAT = 4, IDT_SCROLL_DELAY = 5, CONTROL_ID = 204 };
    enum Part { PART_NONE, PART_UP, PART_DOWN, PART_THUMB, PART_TRACK_ABOVE, PART_TRACK_BELOW };

    CVectorWnd();
    ~CVectorWnd() override;
    CVectorWnd(const CVectorWnd&) = delete;
    CVectorWnd& operator=(const CVectorWnd&) = delete;

    void SetPageSize(int nCells) { m_nPageSize = nCells; }
    // Held within 1 and the page size.
    void SetScrollStep(int nCells) { m_nScrollStep = nCells; }
    void SetCellSize(int cx, int cy) { m_sizeCell = CSize(cx, cy); }
    void SetGridId(int nId) { m_nGridId = nId; }
    void AllocCells(UINT nCells);
    void FreeCells();
    // Owners give rectangles relative to the grid's window rectangle.
    void SetCellRect(CRect rect, int nIndex);
    BOOL Create(CRect rect, CWnd* pParent);
    void RecalcLayout(CRect rect, BOOL bRedraw);
    void SetCurSel(int nIndex) { m_nCurSel = nIndex; }
    // A preview (a page's thumbnail of its record's outline) shows its thumbnails and takes no pick: no cell is
    // framed as chosen, whatever is clicked.
    void SetPreview(bool bPreview) { m_bPreview = bPreview; }
    int GetCurSel() const { return m_nCurSel; }
    void RemoveAllItems();
    // Never the first item; the name at the same index goes too.
    void RemoveSelectedItem(CStringList* pNames);

    // Each appends a thumbnail of m_sizeCell. The outline and stitch adders scale the caller's list in place; an
    // outline is fitted (never enlarged) and centred.
    int AddOutlineItem(CList<GROUP_INFO>* pGroups, CList<su_dPOINT>* pPoints, CDC* pRefDC);
    // One thumbnail per group, all at one scale, each centred and drawn when first shown; the caller's list stays
    // as it was.
    int AddOutlineGroupItems(CList<GROUP_INFO>* pGroups, CList<su_dPOINT>* pPoints);
    int AddStitchItem(CList<GROUP_INFO>* pGroups, CList<STITCH_PT>* pStitches, CDC* pRefDC);
    int AddWrapLineItem(CList<double>* pAngles, CDC* pRefDC);

    // Read-outs for owners and tests.
    int GetCount() const { return m_nCount; }
    int GetItemCount() const { return int(m_thumbnails.size()); }
    int GetFirst() const { return m_nFirst; }
    int GetThumbPos() const { return m_nThumbPos; }
    int GetThumbHeight() const { return m_nThumbHeight; }
    int GetThumbStep() const { return m_nThumbStep; }
    int GetTrackHeight() const { return m_nTrackHeight; }
    BOOL HasScrollBar() const { return m_bHasScrollBar; }
    // Drawn now if it was not yet.
    CBitmap* GetThumbnail(int nIndex, CDC* pRefDC = nullptr);
    const CList<su_dPOINT>& GetSizeList() const { return m_SizeList; }
    // Client rectangles of the scroll bar's parts and of an item's slot.
    CRect GetPartRect(int nPart) const;
    CRect GetSlotRect(int nSlot) const;
    int HitTestScrollBar(CPoint point) const;
    int HitTestCell(CPoint point) const;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnVectorCell(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void PaintCells(CDC& dc);
    void PaintFrames(CDC& dc);
    void PaintScrollBar(CDC& dc);
    void PaintPart(CDC& dc, const CRect& rect, int nPart);
    void RedrawScrollBar();
    void RedrawFrames();
    void PressScrollBar(CPoint point);
    // The scroll bar's press is over: no arrow held or thumb dragged, the cells where the thumb is.
    void EndPress();
    // Thumb moves; each repaints the scroll bar.
    void LineUp();
    void LineDown();
    void PageUp();
    void PageDown();
    void DragThumb(int nDelta);
    void MoveThumbTo(int nPos);
    void ScrollToThumb(int nTrackHeight, int nThumbPos, int nThumbStep);
    // With a thumb step of 0 the bar scrolls by items: the thumb stands for m_nThumbFirst.
    bool ScrollsByItems() const { return m_nThumbStep <= 0; }
    int StepItems() const;
    int LastFirst() const;
    int ThumbPosOfFirst(int nFirst) const;
    int FirstOfThumbPos(int nPos) const;
    void MoveThumbFirst(int nFirst);
    // A thumbnail, drawn by its painter onto a white cell of its size when first wanted.
    struct Thumbnail
    {
        std::unique_ptr<CBitmap> bitmap;
        CSize size;
        std::function<void(CDC&)> paint;
    };
    void AppendBitmap(CBitmap* pBitmap);

    CRect* m_pCellRects = nullptr;
    int m_nCells = 0;
    CSize m_sizeCell;
    int m_nPageSize = 0;
    int m_nCurSel = -1;
    bool m_bPreview = false;
    int m_nCount = 0;
    int m_nFirst = 0;
    int m_nScrollStep = 0;
    int m_nGridId = 0;
    BOOL m_bHasScrollBar = FALSE;
    int m_nHotPart = PART_NONE;
    int m_nBarWidth = 16;
    int m_nTrackHeight = 200;
    int m_nThumbPos = 0;
    int m_nThumbStep = 10;
    int m_nThumbHeight = 50;
    int m_nThumbFirst = 0;
    CPoint m_ptDragLast;
    int m_nDragDelta = 0;
    BOOL m_bUpArrowDown = FALSE;
    BOOL m_bDownArrowDown = FALSE;
    BOOL m_bDraggingThumb = FALSE;
    CDragCapture m_drag;  // from any press while the scroll bar shows to its release
    CPoint m_ptBarOrigin;
    int m_nBaseRed;
    int m_nBaseGreen;
    int m_nBaseBlue;
    std::vector<Thumbnail> m_thumbnails;
    CList<su_dPOINT> m_SizeList;
};

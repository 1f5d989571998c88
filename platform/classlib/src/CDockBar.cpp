/*
 * Holds the control bars docked on one side of a frame and lays them out in rows. m_arrBars keeps
 * the bars row by row, and every row ends with a NULL entry, so the NULL count is the row count.
 * The docking calls first take the bar out of any dock bar with TakeBar, then insert it into the
 * array and fix its parent and style with AttachBar. LayoutRows stacks the rows across the bar and
 * places each row's bars along it at their preferred m_nRowOffset, pushed back to fit the given
 * length. CalcFixedLayout uses the same pass only to measure.
 */
#include "CDockBar.h"
#include "CDC.h"
#include "CFrameWnd.h"
#include <algorithm>
#include <climits>

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

namespace
{
DWORD AlignOfDockBar(UINT nID)
{
    switch (nID)
    {
    case AFX_IDW_DOCKBAR_TOP: return CBRS_ALIGN_TOP;
    case AFX_IDW_DOCKBAR_BOTTOM: return CBRS_ALIGN_BOTTOM;
    case AFX_IDW_DOCKBAR_LEFT: return CBRS_ALIGN_LEFT;
    case AFX_IDW_DOCKBAR_RIGHT: return CBRS_ALIGN_RIGHT;
    // Any id other than the four dock bar ids gives 0, and Create then refuses it.
    default: return 0;
    }
}
}  // namespace

CDockBar::CDockBar()
{
    m_bDockBar = TRUE;
    m_bAutoDelete = TRUE;
}

CDockBar::~CDockBar()
{
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
    {
        // Bars still held keep no pointer to the destroyed dock bar.
        if (CControlBar* pBar = static_cast<CControlBar*>(m_arrBars[i]))
            pBar->m_pDockBar = NULL;
    }
}

BOOL CDockBar::Create(CFrameWnd* pFrame, UINT nID)
{
    DWORD dwAlign = AlignOfDockBar(nID);
    if (dwAlign == 0)
        return FALSE;
    return CControlBar::Create(pFrame, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | dwAlign, nID);
}

int CDockBar::RowStart(int nRow) const
{
    int i = 0;
    // This counts NULL terminators. Example: for [A, NULL, B, C, NULL], RowStart(1) is 2, and
    // RowStart(2) is 5, the array size.
    for (int nRowsSeen = 0; nRowsSeen < nRow && i < m_arrBars.GetSize(); ++i)
    {
        if (m_arrBars[i] == NULL)
            ++nRowsSeen;
    }
    return i;
}

int CDockBar::RowEnd(int nStart) const
{
    int i = nStart;
    // This stops at the row's NULL terminator. RowEnd(2) on the array above is 4.
    while (i < m_arrBars.GetSize() && m_arrBars[i] != NULL)
        ++i;
    return i;
}

int CDockBar::GetRowCount() const
{
    int nRows = 0;
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
        nRows += m_arrBars[i] == NULL ? 1 : 0;
    return nRows;
}

BOOL CDockBar::HoldsBar(const CControlBar* pBar) const
{
    int nRow, nOrder;
    return FindBar(pBar, nRow, nOrder);
}

BOOL CDockBar::FindBar(const CControlBar* pBar, int& nRow, int& nOrder) const
{
    // Row and order count from zero. When the bar is not found, they describe the position past
    // the last bar.
    nRow = nOrder = 0;
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
    {
        if (m_arrBars[i] == NULL)
        {
            ++nRow;
            nOrder = 0;
            continue;
        }
        if (m_arrBars[i] == pBar)
            return TRUE;
        ++nOrder;
    }
    return FALSE;
}

void CDockBar::AttachBar(CControlBar* pBar)
{
    pBar->m_pDockBar = this;
    // The id is compared before it is overwritten, so this is TRUE for a bar that was last docked
    // elsewhere.
    const BOOL bFirstHere = pBar->m_nLastDockBarID != (UINT)GetDlgCtrlID();
    pBar->m_nLastDockBarID = (UINT)GetDlgCtrlID();
    const DWORD dwOldStyle = pBar->m_dwStyle;
    // The bar takes this dock bar's alignment and loses its floating flag. Its other style bits
    // stay as they were.
    pBar->m_dwStyle = (pBar->m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | (m_dwStyle & CBRS_ALIGN_ANY);
    // A bar made in its dock bar is already there.
    const BOOL bMoved = ::GetParent(pBar->m_hWnd) != m_hWnd;
    if (bMoved)
        pBar->SetParent(this);
    // The gripper and the orientation change the bar's frame; a bar docked again where it was keeps it.
    if (bFirstHere || bMoved || pBar->m_dwStyle != dwOldStyle)
        pBar->SetWindowPos(NULL, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CDockBar::TakeBar(CControlBar* pBar)
{
    // The bar is also removed from this dock bar, so docking it again here never lists it twice.
    if (pBar->m_pDockBar != NULL && pBar->m_pDockBar != this)
        pBar->m_pDockBar->RemoveBar(pBar);
    RemoveBar(pBar);
}

void CDockBar::InsertRow(int nIndex, CControlBar* pBar)
{
    m_arrBars.InsertAt(nIndex, (void*)NULL);
    // The NULL goes in first and the bar in front of it, which leaves [pBar, NULL] at nIndex as a
    // complete one-bar row.
    m_arrBars.InsertAt(nIndex, pBar);
}

void CDockBar::DockNewRow(CControlBar* pBar)
{
    TakeBar(pBar);
    pBar->m_nRowOffset = 0;
    InsertRow((int)m_arrBars.GetSize(), pBar);
    AttachBar(pBar);
}

void CDockBar::DockInRow(CControlBar* pBar, int nRow, BOOL bNewRow, int nOffset)
{
    TakeBar(pBar);
    pBar->m_nRowOffset = nOffset < 0 ? 0 : nOffset;
    int nRows = GetRowCount();
    if (nRow < 0)
        nRow = 0;
    // A negative row is treated as 0. A row at or past the end adds a new row, which is appended
    // when nRow is past the last row.
    if (bNewRow || nRow >= nRows)
        InsertRow(RowStart(nRow > nRows ? nRows : nRow), pBar);
    else
        m_arrBars.InsertAt(RowEnd(RowStart(nRow)), pBar);
    AttachBar(pBar);
}

void CDockBar::RemoveBar(CControlBar* pBar)
{
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
    {
        if (m_arrBars[i] != pBar)
            continue;
        m_arrBars.RemoveAt(i);
        // Every row ends with a NULL, so the removed bar was never last and index i is still valid
        // after RemoveAt.
        BOOL bRowStart = i == 0 || m_arrBars[i - 1] == NULL;
        if (bRowStart && m_arrBars[i] == NULL)
            m_arrBars.RemoveAt(i);  // the row is empty now
        if (pBar->m_pDockBar == this)
            pBar->m_pDockBar = NULL;
        return;
    }
}

int CDockBar::RowAt(int nAcross) const
{
    BOOL bHorz = IsHorz();
    int nRow = 0;
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++nRow)
    {
        int nStart = (int)i, nEnd = RowEnd(nStart);
        // The next row starts after this row's NULL.
        i = nEnd + 1;
        int nLow = INT_MAX, nHigh = INT_MIN;
        for (int j = nStart; j < nEnd; ++j)
        {
            CControlBar* pBar = static_cast<CControlBar*>(m_arrBars[j]);
            if (!pBar->IsVisible())
                continue;
            CRect rect;
            pBar->GetWindowRect(&rect);
            ScreenToClient(&rect);
            nLow = std::min(nLow, (int)(bHorz ? rect.top : rect.left));
            nHigh = std::max(nHigh, (int)(bHorz ? rect.bottom : rect.right));
        }
        if (nLow > nHigh)
            continue;  // a row of hidden bars has no band
        if (nAcross < nLow)
            return nRow == 0 ? -1 : nRow;
        if (nAcross < nHigh)
            return nRow;
    }
    // Past every band, the result is the row count, which DockAtRect treats as a new last row.
    // Example: for bands [0,26) and [26,52), 30 gives 1, 60 gives 2 and -5 gives -1.
    return nRow;
}

void CDockBar::DockAtRect(CControlBar* pBar, LPCRECT lpRect)
{
    TakeBar(pBar);
    CPoint pt(lpRect->left, lpRect->top);
    ScreenToClient(&pt);
    BOOL bHorz = IsHorz();
    int nAlong = bHorz ? pt.x : pt.y;
    int nRow = RowAt(bHorz ? pt.y : pt.x);
    // The position along the row becomes the bar's preferred offset, with negative values clamped
    // to 0.
    pBar->m_nRowOffset = nAlong < 0 ? 0 : nAlong;
    if (nRow < 0)
        InsertRow(0, pBar);
    else if (nRow >= GetRowCount())
        InsertRow((int)m_arrBars.GetSize(), pBar);
    else
    {
        // After the last bar of the row that starts before the position.
        int nStart = RowStart(nRow), nEnd = RowEnd(nStart), nInsert = nStart;
        for (int j = nStart; j < nEnd; ++j)
        {
            CControlBar* pOther = static_cast<CControlBar*>(m_arrBars[j]);
            CRect rect;
            pOther->GetWindowRect(&rect);
            ScreenToClient(&rect);
            // A hidden bar has no window position worth using, so its stored offset stands in for
            // where it starts.
            int nOtherStart = pOther->IsVisible() ? (bHorz ? rect.left : rect.top) : pOther->m_nRowOffset;
            if (nOtherStart <= nAlong)
                nInsert = j + 1;
        }
        m_arrBars.InsertAt(nInsert, pBar);
    }
    AttachBar(pBar);
}

int CDockBar::LayoutRows(int nLength, BOOL bPlace)
{
    BOOL bHorz = IsHorz();
    int nAcross = 0;
    for (INT_PTR i = 0; i < m_arrBars.GetSize();)
    {
        int nStart = (int)i, nEnd = RowEnd(nStart);
        i = nEnd + 1;
        int nAlong = 0, nThickness = 0;
        for (int j = nStart; j < nEnd; ++j)
        {
            CControlBar* pBar = static_cast<CControlBar*>(m_arrBars[j]);
            if (!pBar->IsVisible())
                continue;
            CSize size = pBar->CalcFixedLayout(FALSE, bHorz);
            int nSize = bHorz ? size.cx : size.cy;
            // A bar never starts before the end of the previous one.
            int nPos = std::max(nAlong, pBar->m_nRowOffset);
            if (nPos + nSize > nLength)
                nPos = std::max(nAlong, nLength - nSize);  // pushed back to fit while there is room
            if (bPlace)
            {
                pBar->SetWindowPos(NULL, bHorz ? nPos : nAcross, bHorz ? nAcross : nPos, size.cx, size.cy,
                                   SWP_NOZORDER | SWP_NOACTIVATE);
            }
            nAlong = nPos + nSize;
            // A row is as thick as its thickest visible bar. A row of hidden bars adds nothing.
            nThickness = std::max(nThickness, (int)(bHorz ? size.cy : size.cx));
        }
        nAcross += nThickness;
    }
    return nAcross;
}

CSize CDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    // The length only moves bars along a row and does not change the thickness. Halving INT_MAX
    // leaves headroom for nPos + nSize.
    int nThickness = LayoutRows(INT_MAX / 2, FALSE);
    (bHorz ? size.cy : size.cx) = nThickness;
    return size;
}

void CDockBar::ArrangeBars()
{
    CRect rect;
    GetClientRect(&rect);
    // This places the bars within the client length along the bar's orientation.
    LayoutRows(IsHorz() ? rect.Width() : rect.Height(), TRUE);
}

void CDockBar::DoPaint(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    ::FillRect(pDC->m_hDC, &rect, ::GetSysColorBrush(COLOR_BTNFACE));
}

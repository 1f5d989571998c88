/*
 * Draws the stitch-row preview and lets its columns be dragged. m_nOffset holds each column's
 * committed offset in pixels, m_nDelta the live drag distance added while the mouse is held, and
 * m_nPeriod how many leading columns are independent, the others copying them. LayOut must run
 * before offsets are set, since every pixel value comes from a column's height through Half. On
 * release the delta is folded into the offsets of the dragged column's class and the parent is
 * told.
 */
#include "CPatternWnd.h"

#include "AppMessages.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CPatternWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace
{
const COLORREF kNavy = 0x800000;
const COLORREF kGrey = 0xC0C0C0;
const COLORREF kBlue = 0xFF0000;
const COLORREF kWhite = RGB(255, 255, 255);

// Brought into 0 .. half by whole halves.
int Wrapped(int v, int nHalf)
{
    // A non-positive half would loop forever, so it yields 0. With half 40: 95 becomes 15, -10
    // becomes 30, and 40 stays 40.
    if (nHalf <= 0)
        return 0;
    while (v > nHalf)
        v -= nHalf;
    while (v < 0)
        v += nHalf;
    return v;
}
}  // namespace

CPatternWnd::CPatternWnd() = default;

void CPatternWnd::LayOut()
{
    CRect client;
    GetClientRect(&client);
    // Dividing by sixteen plus one leaves half a column of margin on each side: 340 pixels wide
    // gives w 20, and column 3 starts at 70.
    const int w = client.Width() / (m_nColumns + 1);
    for (int i = 0; i < COLUMNS; ++i)
    {
        const int left = client.left + w * i + w / 2;
        m_rcColumns[i].SetRect(left, client.top, std::min(left + w, int(client.right)), client.bottom);
        // A relayout drops every offset and drag distance, so positions must be set again
        // afterwards.
        m_nOffset[i] = m_nDelta[i] = 0;
    }
    m_bLaidOut = TRUE;
}

void CPatternWnd::Repeat()
{
    // With period 4, column 9 copies column 1 and column 15 copies column 3.
    for (int k = m_nPeriod; k < COLUMNS; ++k)
        m_nOffset[k] = m_nOffset[k % m_nPeriod];
}

void CPatternWnd::SetPeriod(int nPeriod)
{
    m_nPeriod = nPeriod >= 1 && nPeriod <= COLUMNS ? nPeriod : 4;
    Repeat();
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

void CPatternWnd::SetOffset(int nColumn, double dPercent)
{
    nColumn = Column(nColumn);
    double f = dPercent / 100.0;
    if (f >= 1.0 || f < 0.0)
        f = 0.0;
    // With a half of 40 pixels, 25 per cent gives 10; the value taken from this column's half is
    // written to it and to each repeat a period apart.
    const int nPixels = int(f * Half(nColumn));
    for (int k = nColumn; k < COLUMNS; k += m_nPeriod)
        m_nOffset[k] = nPixels;
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

double CPatternWnd::GetOffsetPercent(int nColumn) const
{
    nColumn = Column(nColumn);
    const int nHalf = Half(nColumn);
    if (nHalf <= 0)
        return 0.0;
    // The inverse of SetOffset: 10 pixels over a half of 40 give 25.0, and an offset equal to the
    // half gives 100.
    int v = m_nOffset[nColumn];
    while (v > nHalf)
        v -= nHalf;
    return v * 100.0 / nHalf;
}

BOOL CPatternWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, kWhite);
    return TRUE;
}

void CPatternWnd::PaintPoints(CDC& dc, int k)
{
    const CRect& column = m_rcColumns[k];
    // Three pixels stay free at top and bottom, and points fall every half-height from the wrapped
    // offset: with H 80, offset 10 draws at 10 and 50, and offset 0 at 0, 40 and 80.
    const int H = column.Height() - 6;
    const int nHalf = H / 2;
    if (nHalf <= 0)
        return;
    const int x = column.CenterPoint().x;
    for (int v = Wrapped(m_nOffset[k] + m_nDelta[k], nHalf); v <= H; v += nHalf)
    {
        const int y = column.top + 3 + v;
        dc.FillSolidRect(CRect(x - 3, y - 2, x + 3, y + 2), kBlue);
        dc.FillSolidRect(CRect(x - 2, y - 3, x + 2, y + 3), kBlue);
        dc.FillSolidRect(CRect(x - 2, y - 2, x + 2, y + 2), kNavy);
    }
}

void CPatternWnd::OnPaint()
{
    CPaintDC dc(this);
    if (!m_bLaidOut)
        LayOut();
    // Without a held drag, leftover deltas are dropped, so a column whose drag was lost is drawn
    // at its committed offset.
    if (!m_drag.IsHeld())
        for (int& nDelta : m_nDelta)
            nDelta = 0;
    CPen navy(PS_SOLID, 1, kNavy);
    CPen grey(PS_SOLID, 1, kGrey);
    CPen* pOld = dc.SelectObject(&navy);
    for (int i = 0; i < m_nPeriod; ++i)
        for (int k = i; k < COLUMNS; k += m_nPeriod)
        {
            const CRect& column = m_rcColumns[k];
            dc.FillSolidRect(&column, kWhite);
            // Columns of the first period are drawn navy, their repeats grey.
            dc.SelectObject(k < m_nPeriod ? &navy : &grey);
            const int x = column.CenterPoint().x;
            dc.MoveTo(x, column.top);
            dc.LineTo(x, column.bottom);
            PaintPoints(dc, k);
        }
    dc.SelectObject(pOld);
}

void CPatternWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_drag.IsHeld())
        for (int i = 0; i < COLUMNS; ++i)
            if (m_rcColumns[i].PtInRect(point))
            {
                m_nDragCol = i;
                m_ptDragStart = point;
                m_drag.Take(*this);
                break;
            }
    CWnd::OnLButtonDown(nFlags, point);
}

void CPatternWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_drag.IsHeld())
    {
        // Only vertical movement counts, and every column in the dragged one's class moves with
        // it.
        for (int k = m_nDragCol % m_nPeriod; k < COLUMNS; k += m_nPeriod)
            m_nDelta[k] = point.y - m_ptDragStart.y;
        Invalidate(TRUE);
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CPatternWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_drag.IsHeld())
    {
        m_drag.Release();
        const int a = m_nDragCol % m_nPeriod;
        for (int k = a; k < COLUMNS; k += m_nPeriod)
        {
            m_nOffset[k] = Wrapped(m_nOffset[k] + m_nDelta[k], Half(k));
            m_nDelta[k] = 0;
        }
        Invalidate(TRUE);
        GetParent()->SendMessage(WM_PATTERN_OFFSET, WPARAM(a), LPARAM(m_nOffset[a]));
    }
    CWnd::OnLButtonUp(nFlags, point);
}

// The mouse went elsewhere before the release: the column goes back to where it was.
void CPatternWnd::OnCaptureChanged(CWnd* pWnd)
{
    if (m_drag.Lost(pWnd))
        Invalidate(TRUE);
    CWnd::OnCaptureChanged(pWnd);
}

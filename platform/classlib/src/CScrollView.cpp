/*
 * A view whose content can be larger than its client area, scrolled with the window's standard
 * bars. SetScrollSizes stores the total, page and line sizes in device units, converted through
 * the mapping mode. UpdateBars fits the bars to those sizes and the client size. Scroll messages,
 * the wheel and ScrollToPosition all end in OnScrollBy, which clamps the new position and moves
 * the pixels. The bars' positions are the only record of the scroll position, and OnPrepareDC
 * offsets the viewport origin by it.
 */
#include "ClassLibFrame.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

const SIZE CScrollView::sizeDefault = {0, 0};

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace
{
// Converts between logical and device sizes of a mapping mode (MM_TEXT: the same).
void ConvertWithMapMode(HWND hWnd, int nMapMode, LPPOINT pPoints, int nCount, BOOL bToDevice)
{
    if (nMapMode == MM_TEXT)
        return;
    // A window DC set to the mode supplies the scale. In modes whose y axis points up, positive
    // logical y converts to negative device y.
    HDC hDC = ::GetDC(hWnd);
    ::SetMapMode(hDC, nMapMode);
    if (bToDevice)
        ::LPtoDP(hDC, pPoints, nCount);
    else
        ::DPtoLP(hDC, pPoints, nCount);
    ::ReleaseDC(hWnd, hDC);
}

SCROLLINFO ScrollInfoFor(UINT fMask)
{
    SCROLLINFO si{};
    si.cbSize = sizeof(si);
    si.fMask = fMask;
    return si;
}

int ClampInt(int nValue, int nMin, int nMax)
{
    return nValue < nMin ? nMin : (nValue > nMax ? nMax : nValue);
}
}  // namespace

CScrollView::CScrollView() : m_nMapMode(MM_TEXT), m_bInsideUpdate(FALSE)
{
}

CScrollView::~CScrollView()
{
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    POINT pts[3] = {{sizeTotal.cx, sizeTotal.cy}, {sizePage.cx, sizePage.cy}, {sizeLine.cx, sizeLine.cy}};
    ConvertWithMapMode(m_hWnd, nMapMode, pts, 3, TRUE);
    // Absolute values undo the sign that upward-y modes give the converted sizes.
    m_totalDev = CSize(abs(pts[0].x), abs(pts[0].y));
    m_pageDev = CSize(abs(pts[1].x), abs(pts[1].y));
    m_lineDev = CSize(abs(pts[2].x), abs(pts[2].y));
    // Missing page or line sizes default to a tenth of the next larger size: a total 2000 high
    // with no page size gives a page of 200 and a line of 20.
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    // Before the window exists only the sizes are kept; OnSize later calls UpdateBars.
    if (m_hWnd != NULL)
    {
        UpdateBars();
        Invalidate(TRUE);
    }
}

CSize CScrollView::GetTotalSize() const
{
    return m_totalLog;
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    SCROLLINFO siH = ScrollInfoFor(SIF_POS), siV = ScrollInfoFor(SIF_POS);
    CPoint pt(0, 0);
    // An axis whose scroll info cannot be read counts as position 0.
    if (::GetScrollInfo(m_hWnd, SB_HORZ, &siH))
        pt.x = siH.nPos;
    if (::GetScrollInfo(m_hWnd, SB_VERT, &siV))
        pt.y = siV.nPos;
    return pt;
}

CPoint CScrollView::GetScrollPosition() const
{
    CPoint pt = GetDeviceScrollPosition();
    ConvertWithMapMode(m_hWnd, m_nMapMode, &pt, 1, FALSE);
    return pt;
}

void CScrollView::ScrollToPosition(POINT pt)
{
    ConvertWithMapMode(m_hWnd, m_nMapMode, &pt, 1, TRUE);
    ScrollToDevicePosition(CPoint(abs(pt.x), abs(pt.y)));
}

void CScrollView::ScrollToDevicePosition(POINT ptDev)
{
    CPoint ptOld = GetDeviceScrollPosition();
    OnScrollBy(CSize(ptDev.x - ptOld.x, ptDev.y - ptOld.y), TRUE);
}

void CScrollView::UpdateBars()
{
    // The flag blocks re-entry, because showing or hiding a bar resizes the client area, and the
    // resulting WM_SIZE reaches OnSize and then UpdateBars again.
    if (m_bInsideUpdate || m_hWnd == NULL)
        return;
    m_bInsideUpdate = TRUE;
    // The client size without bars, then the bars the total needs (one bar may call for the other).
    CRect rect;
    GetClientRect(&rect);
    CSize sizeClient = rect.Size();
    DWORD dwStyle = GetStyle();
    int cxBar = ::GetSystemMetrics(SM_CXVSCROLL), cyBar = ::GetSystemMetrics(SM_CYHSCROLL);
    // Adding back the bars that are currently shown gives the client size with no bars at all.
    if ((dwStyle & WS_VSCROLL) != 0)
        sizeClient.cx += cxBar;
    if ((dwStyle & WS_HSCROLL) != 0)
        sizeClient.cy += cyBar;
    BOOL bNeedH = m_totalDev.cx > sizeClient.cx;
    BOOL bNeedV = m_totalDev.cy > sizeClient.cy;
    // Example with 17-pixel bars: a 400x300 client and a 500x290 total need a horizontal bar,
    // which leaves 283 rows, so the vertical bar is needed as well.
    if (bNeedH && !bNeedV)
        bNeedV = m_totalDev.cy > sizeClient.cy - cyBar;
    if (bNeedV && !bNeedH)
        bNeedH = m_totalDev.cx > sizeClient.cx - cxBar;
    if (bNeedV)
        sizeClient.cx -= cxBar;
    if (bNeedH)
        sizeClient.cy -= cyBar;
    CPoint ptPos = GetDeviceScrollPosition();
    const int nBars[2] = {SB_HORZ, SB_VERT};
    const BOOL bNeed[2] = {bNeedH, bNeedV};
    const int nTotal[2] = {m_totalDev.cx, m_totalDev.cy};
    const int nClient[2] = {sizeClient.cx, sizeClient.cy};
    const int nPos[2] = {ptPos.x, ptPos.y};
    for (int i = 0; i < 2; i++)
    {
        SCROLLINFO si = ScrollInfoFor(SIF_RANGE | SIF_PAGE | SIF_POS);
        if (bNeed[i])
        {
            // A range of 0..total-1 with a page the size of the client makes the thumb span the
            // visible part. The position is clamped so that the last page stays full: with a total
            // of 1000 and a client of 300, position 800 becomes 700. A bar that is not needed gets
            // a zeroed range and position.
            si.nMax = nTotal[i] - 1;
            si.nPage = (UINT)nClient[i];
            si.nPos = ClampInt(nPos[i], 0, nTotal[i] - nClient[i]);
        }
        ::SetScrollInfo(m_hWnd, nBars[i], &si, TRUE);
        ::ShowScrollBar(m_hWnd, nBars[i], bNeed[i]);
    }
    m_bInsideUpdate = FALSE;
    // A position that the clamp changed has moved the content without ScrollWindowEx, so the whole
    // view is repainted.
    CPoint ptNew = GetDeviceScrollPosition();
    if (ptNew != ptPos)
        Invalidate(TRUE);
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    pDC->SetMapMode(m_nMapMode);
    CPoint ptOrg(0, 0);
    // When printing, the screen's scroll offset does not apply, so the origin stays at 0,0.
    if (!pDC->IsPrinting())
    {
        CPoint ptDev = GetDeviceScrollPosition();
        ptOrg = CPoint(-ptDev.x, -ptDev.y);
    }
    pDC->SetViewportOrg(ptOrg);
    CView::OnPrepareDC(pDC, pInfo);
}

// Returns the wanted position before clamping. SB_BOTTOM asks for a huge value that OnScrollBy
// cuts down to the bar's limit. Any other code, including 0xFF for the axis not being scrolled,
// keeps the current position.
int CScrollView::NewPosition(int nBar, UINT nCode, UINT nPos, int nPage, int nLine)
{
    SCROLLINFO si = ScrollInfoFor(SIF_POS);
    ::GetScrollInfo(m_hWnd, nBar, &si);
    switch (nCode)
    {
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return INT_MAX / 2;
    case SB_LINEUP:
        return si.nPos - nLine;
    case SB_LINEDOWN:
        return si.nPos + nLine;
    case SB_PAGEUP:
        return si.nPos - nPage;
    case SB_PAGEDOWN:
        return si.nPos + nPage;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return (int)nPos;
    default:
        return si.nPos;
    }
}

BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    CPoint ptOld = GetDeviceScrollPosition();
    // The low byte holds the horizontal code and the high byte the vertical one, so the axis
    // marked 0xFF stays where it is.
    int x = NewPosition(SB_HORZ, LOBYTE(nScrollCode), nPos, m_pageDev.cx, m_lineDev.cx);
    int y = NewPosition(SB_VERT, HIBYTE(nScrollCode), nPos, m_pageDev.cy, m_lineDev.cy);
    return OnScrollBy(CSize(x - ptOld.x, y - ptOld.y), bDoScroll);
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    CPoint ptOld = GetDeviceScrollPosition();
    DWORD dwStyle = GetStyle();
    // An axis without its bar style is held at 0; otherwise the position is clamped between 0 and
    // the bar's limit.
    int x = (dwStyle & WS_HSCROLL) != 0 ? ClampInt(ptOld.x + sizeScroll.cx, 0, GetScrollLimit(SB_HORZ)) : 0;
    int y = (dwStyle & WS_VSCROLL) != 0 ? ClampInt(ptOld.y + sizeScroll.cy, 0, GetScrollLimit(SB_VERT)) : 0;
    if (x == ptOld.x && y == ptOld.y)
        return FALSE;
    if (bDoScroll)
    {
        ::ScrollWindowEx(m_hWnd, ptOld.x - x, ptOld.y - y, NULL, NULL, NULL, NULL, SW_INVALIDATE | SW_ERASE);
        if (x != ptOld.x)
            SetScrollPos(SB_HORZ, x);
        if (y != ptOld.y)
            SetScrollPos(SB_VERT, y);
    }
    return TRUE;
}

UINT CScrollView::ThumbPosition(int nBar, UINT nSBCode, UINT nPos) const
{
    if (nSBCode != SB_THUMBTRACK && nSBCode != SB_THUMBPOSITION)
        return nPos;
    // The message carries the low 16 bits of the bar's own 32-bit track position.
    SCROLLINFO si = ScrollInfoFor(SIF_TRACKPOS);
    // Matching low words confirm that the track position belongs to this message: a track at 70000
    // arrives as 4464, and the full 70000 is used instead.
    if (::GetScrollInfo(m_hWnd, nBar, &si) && LOWORD(si.nTrackPos) == LOWORD(nPos))
        return (UINT)si.nTrackPos;
    return nPos;
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != NULL && pScrollBar->GetSafeHwnd() != NULL)
        return;  // a child control's bar
    // The horizontal code goes in the low byte; 0xFF in the high byte leaves the vertical axis
    // unchanged.
    OnScroll(MAKEWORD(nSBCode, 0xFF), ThumbPosition(SB_HORZ, nSBCode, nPos));
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != NULL && pScrollBar->GetSafeHwnd() != NULL)
        return;
    OnScroll(MAKEWORD(0xFF, nSBCode), ThumbPosition(SB_VERT, nSBCode, nPos));
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // 3 lines is used if the system setting cannot be read.
    UINT nLines = 3;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0);
    // Without a vertical bar the wheel event is left unhandled.
    if ((GetStyle() & WS_VSCROLL) == 0)
        return FALSE;
    // WHEEL_PAGESCROLL means one page per notch. One notch forward (zDelta 120) with 3 lines of 20
    // pixels gives -120 * 60 / 120 = -60, moving 60 pixels toward the top.
    int nScroll = nLines == WHEEL_PAGESCROLL ? m_pageDev.cy : (int)nLines * m_lineDev.cy;
    return OnScrollBy(CSize(0, -zDelta * nScroll / WHEEL_DELTA), TRUE);
}

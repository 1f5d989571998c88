/*
 * Draws the progress strip: a frame inset 2 pixels at the sides and 5 at top and bottom, filled
 * with an empty colour or with the segments SetColorList lays out from each block's share of
 * m_nWidth, plus a marker whose stem lies inside the frame and whose caps stick out above and
 * below it. Moving the marker erases only the old caps in the bar colour, because PaintStrip
 * paints over everything inside the frame. OnPaint fills the area round the frame with that same
 * colour first.
 */
#include "CShowWnd.h"

#include "Basora.h"

IMPLEMENT_DYNAMIC(CShowWnd, CWnd)

BEGIN_MESSAGE_MAP(CShowWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
const COLORREF kFrameColor = 0x6F1628;
const COLORREF kEmptyColor = 0xFBD9C4;
const COLORREF kMarkerColor = 0xF0A76E;
const int kFirstSegmentX = 3;
}  // namespace

// 476 is FrameRect's width for a client 480 pixels wide; the first paint with no segments puts the
// frame's real width here.
CShowWnd::CShowWnd() : m_nMarker(1), m_nWidth(476)
{
}

CShowWnd::~CShowWnd() = default;

void CShowWnd::SetColorList(const CList<SLOW_COLOR>& colors)
{
    m_segments.RemoveAll();
    // Segments end at nEnd; with a 476-pixel strip starting at x = 3 the last usable pixel edge is
    // 478.
    const int nEnd = m_nWidth + 2;
    int x = kFirstSegmentX;
    for (POSITION pos = colors.GetHeadPosition(); pos != NULL;)
    {
        const SLOW_COLOR& block = colors.GetNext(pos);
        const double dWidth = block.dShare * m_nWidth;
        // A block too small to see, or a share that is no share at all, still gets one pixel.
        long nWidth = DoubleToLong(dWidth);
        if (nWidth <= 0)
            nWidth = 1;
        VIEW_DATA segment;
        segment.crColor = block.crColor;
        segment.nLeft = x;
        // A segment that would pass nEnd is cut there. Example: x = 470 and a width of 20 give a
        // right edge of 478; every later block then starts at 478 and gets zero width.
        segment.nRight = nWidth >= nEnd - x ? nEnd : x + int(nWidth);
        segment.dShare = block.dShare;
        m_segments.AddTail(segment);
        x = segment.nRight;
    }
}

void CShowWnd::SetMarkerPos(int x)
{
    // The check is made before clamping, so an out-of-range x equal to the stored value also
    // leaves things as they are.
    if (x == m_nMarker)
        return;
    // Without a window there is nothing to erase or draw; the position is only stored for the
    // first paint.
    if (m_hWnd == NULL)
    {
        m_nMarker = x;
        return;
    }
    CRect rectClient;
    GetClientRect(&rectClient);
    CClientDC dc(this);
    // The caps are erased while m_nMarker still holds the old position, so this call has to come
    // before the assignment below.
    DrawCaps(dc, rectClient, ::GetSysColor(COLOR_MENUBAR));  // outside the frame; the strip covers the stem
    // Example: with a client 480 pixels wide, x is held between 2 and 472, so the marker's 8
    // pixels of caps stay inside the client.
    if (x > rectClient.right - 8)
        x = rectClient.right - 8;
    if (x < rectClient.left + 2)
        x = rectClient.left + 2;
    m_nMarker = x;
    PaintStrip(dc, rectClient);
}

int CShowWnd::GetMarkerEnd() const
{
    CRect rect;
    if (m_hWnd != NULL)
        GetClientRect(&rect);
    if (m_nMarker <= rect.left + 2)
        return -1;
    return m_nMarker >= rect.right - 8 ? 1 : 0;
}

void CShowWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(&rectClient);
    // Round the frame the strip shows the bar's colour, as the marker's erase leaves it.
    const int nSaved = dc.SaveDC();
    const CRect rectFrame = FrameRect(rectClient);
    dc.ExcludeClipRect(&rectFrame);
    dc.FillSolidRect(&rectClient, ::GetSysColor(COLOR_MENUBAR));
    // Restoring the DC lifts the clip exclusion, so PaintStrip can draw inside the frame.
    dc.RestoreDC(nSaved);
    PaintStrip(dc, rectClient);
}

CRect CShowWnd::FrameRect(const CRect& rectClient)
{
    return CRect(rectClient.left + 2, rectClient.top + 5, rectClient.right - 2, rectClient.bottom - 5);
}

void CShowWnd::PaintStrip(CDC& dc, const CRect& rectClient)
{
    CRect rectFrame = FrameRect(rectClient);
    CPen penFrame(PS_SOLID, 1, kFrameColor);
    CPen* pOldPen = dc.SelectObject(&penFrame);
    CGdiObject* pOldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(&rectFrame);
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldPen);
    if (m_segments.IsEmpty())
    {
        // The frame's width is kept so that the next SetColorList scales the shares to the strip
        // as drawn.
        m_nWidth = rectFrame.Width();
        rectFrame.DeflateRect(1, 1);
        dc.FillSolidRect(&rectFrame, kEmptyColor);
        return;
    }
    for (POSITION pos = m_segments.GetHeadPosition(); pos != NULL;)
    {
        const VIEW_DATA& segment = m_segments.GetNext(pos);
        // Segments fill the rows from top + 6 to bottom - 6, inside the frame's one-pixel border.
        dc.FillSolidRect(CRect(segment.nLeft, rectClient.top + 6, segment.nRight, rectClient.bottom - 6),
                         segment.crColor);
    }
    DrawMarker(dc, rectClient);
}

void CShowWnd::DrawMarker(CDC& dc, const CRect& rectClient) const
{
    const int L = m_nMarker, T = rectClient.top + 2, B = rectClient.bottom - 3;
    CPen pen(PS_SOLID, 1, kMarkerColor);
    CPen* pOldPen = dc.SelectObject(&pen);
    // The stem is three columns, L + 2 to L + 4, between the two caps.
    for (int x = L + 2; x <= L + 4; ++x)
    {
        dc.MoveTo(x, T + 3);
        dc.LineTo(x, B - 2);
    }
    dc.SelectObject(pOldPen);
    DrawCaps(dc, rectClient, kMarkerColor);
}

void CShowWnd::DrawCaps(CDC& dc, const CRect& rectClient, COLORREF crColor) const
{
    const int L = m_nMarker, T = rectClient.top + 2, B = rectClient.bottom - 3;
    CPen pen(PS_SOLID, 1, crColor);
    CPen* pOldPen = dc.SelectObject(&pen);
    // Three lines each, narrowing towards the stem.
    for (int i = 0; i < 3; ++i)
    {
        // The top cap runs from 8 pixels wide (L to L + 7) down to 2; the bottom cap mirrors it
        // from B - 2 to B.
        dc.MoveTo(L + i, T + i);
        dc.LineTo(L + 7 - i, T + i);
        dc.MoveTo(L + 2 - i, B - 2 + i);
        dc.LineTo(L + 5 + i, B - 2 + i);
    }
    dc.SelectObject(pOldPen);
}

/*
 * Shows a page of thumbnail cells with a scroll bar drawn by hand, and builds those thumbnails as
 * white bitmaps from outlines, stitch lists or wrap-line angle lists. Most add methods paint a
 * bitmap at once. AddOutlineGroupItems stores a paint function instead, and GetThumbnail runs it
 * the first time the cell is drawn. RecalcLayout works out the thumb's size and step from the page
 * size, the item count and the scroll step. Presses, timers and drags move only the thumb state,
 * m_nThumbPos and m_nThumbFirst; EndPress then commits it to m_nFirst, which painting and hit
 * tests read. The owner supplies the cell rectangles through AllocCells and SetCellRect.
 */
#include "CVectorWnd.h"

#include "AppMessages.h"
#include "Basora.h"
#include "CBitmapDC.h"
#include "GeometryHelpers.h"
#include "Needlora.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>
#include <vector>

BEGIN_MESSAGE_MAP(CVectorWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_VECTOR_CELL, &CVectorWnd::OnVectorCell)
END_MESSAGE_MAP()

namespace
{
// Lower bound on the thumb's height, used only when the bar scrolls by items.
const int kMinThumbHeight = 8;
const COLORREF kArrowColor = RGB(38, 66, 132);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);

// Clamps a colour channel to 0..255, so shading a pale base never wraps around, e.g. 240 + 33
// gives 255.
int Channel(int nValue)
{
    return std::min(255, std::max(0, nValue));
}

COLORREF Shade(int r, int g, int b, int nDelta)
{
    return RGB(Channel(r + nDelta), Channel(g + nDelta), Channel(b + nDelta));
}

// The integer box of the points from posFirst to posLast, widened into rect (empty rects are ignored).
template <class POINTLIST>
void WidenByGroup(const POINTLIST& points, POSITION posFirst, POSITION posLast, CRect& rect)
{
    // An empty group, with no first position, leaves rect unchanged.
    if (posFirst == nullptr)
        return;
    bool bAny = false;
    CRect box;
    // Walks in list order and includes posLast; if posLast is never met, the walk runs on to the
    // end of the list.
    for (POSITION pos = posFirst; pos != nullptr;)
    {
        const POSITION here = pos;
        POINT pt;
        PointToPoint(points.GetNext(pos), pt);
        // The first point seeds the box, so the box never takes in the origin by accident.
        if (!bAny)
            box.SetRect(pt.x, pt.y, pt.x, pt.y);
        box.left = std::min(box.left, pt.x);
        box.top = std::min(box.top, pt.y);
        box.right = std::max(box.right, pt.x);
        box.bottom = std::max(box.bottom, pt.y);
        bAny = true;
        if (here == posLast)
            break;
    }
    CRect result;
    UnionIntRect(rect, box, result);
    rect = result;
}

// Union of every group's box, starting from the zero rect; with no groups the result stays the
// zero rect.
template <class POINTLIST>
CRect GroupsBox(const POINTLIST& points, const CList<GROUP_INFO>& groups)
{
    CRect rect(0, 0, 0, 0);
    for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INFO& group = groups.GetNext(pos);
        WidenByGroup(points, group.posFirst, group.posLast, rect);
    }
    return rect;
}

// A box w wide covers w + 1 pixels: it fits a cell of cx pixels when w < cx, so the last row and column of the
// outline stay inside the thumbnail.
double FitFactor(const CSize& cell, const CRect& box)
{
    // Worked case: a 40x40 cell and a box 78 wide by 20 high give room 39, and min(39/78, 39/20) =
    // 0.5. A box that already fits gets 1.0, so outlines are shrunk but never enlarged. max(w, 1)
    // guards a box of zero width.
    const int w = box.Width();
    const int h = box.Height();
    const int nRoomX = cell.cx - 1;
    const int nRoomY = cell.cy - 1;
    if (nRoomX < w || nRoomY < h)
        return std::min(double(nRoomX) / std::max(w, 1), double(nRoomY) / std::max(h, 1));
    return 1.0;
}

// Scales about the box's top-left corner, which stays fixed: with left 10, x 50 and factor 0.5, x
// becomes 30.
template <class POINT_T>
void ScalePoint(POINT_T& point, const CRect& box, double dFactor)
{
    point.x = box.left + (point.x - box.left) * dFactor;
    point.y = box.top + (point.y - box.top) * dFactor;
}

// The groups' points scaled about the box's corner, in group order, written back over the list from its head.
template <class POINTLIST, class POINT_T>
void ScaleGroupsInPlace(POINTLIST& points, const CList<GROUP_INFO>& groups, const CRect& box, double dFactor)
{
    // All scaled points are collected before any is written back, so the group walks read the
    // original values. When the groups cover the list from its head in order, each point lands
    // back in its own place.
    std::vector<POINT_T> scaled;
    for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INFO& group = groups.GetNext(pos);
        for (POSITION p = group.posFirst; p != nullptr;)
        {
            const POSITION here = p;
            POINT_T point = points.GetNext(p);
            ScalePoint(point, box, dFactor);
            scaled.push_back(point);
            if (here == group.posLast)
                break;
        }
    }
    POSITION pos = points.GetHeadPosition();
    for (const POINT_T& point : scaled)
    {
        // Stops writing when more points were collected than the list holds, which can happen when
        // groups overlap.
        if (pos == nullptr)
            break;
        points.GetNext(pos) = point;
    }
}

// The offset that puts a box of thumbnail pixels in the middle of a cell (a box w wide covers w + 1 pixels).
CPoint CentringOffset(const CSize& cell, const CRect& box)
{
    // Example: a 40-pixel cell and a box from 5, 20 wide, give (39 - 20) / 2 - 5 = 4, so the box
    // ends up spanning 9..29.
    return CPoint((cell.cx - 1 - box.Width()) / 2 - box.left, (cell.cy - 1 - box.Height()) / 2 - box.top);
}

// Converts the point to integers through PointToPoint, then shifts it by the centring offset.
CPoint Moved(const su_dPOINT& point, const CPoint& offset)
{
    POINT pt;
    PointToPoint(point, pt);
    return CPoint(pt.x + offset.x, pt.y + offset.y);
}

// One group walked from its first point: straight stretches, cubic pieces from kinds 1 and 2, the closing
// stretch when closed.
void PaintGroup(CDC& dc, const std::vector<su_dPOINT>& group, bool bClosed, const CPoint& offset)
{
    const size_t n = group.size();
    if (n == 0)
        return;
    // The point k steps after index i, or -1 past an open group's end.
    auto after = [&](size_t i, size_t k) -> long {
        const size_t j = i + k;
        if (j < n)
            return long(j);
        if (!bClosed || j > n)
            return -1;
        return 0;
    };
    size_t i = 0;
    while (i < n)
    {
        // Only an open group at its last point has no successor; painting ends there.
        const long q = after(i, 1);
        if (q < 0)
            break;
        const su_dPOINT& p = group[i];
        // A straight stretch to the next point. On a closed group's last point this is the closing
        // stretch, back to point 0.
        if (p.byKind == su_dPOINT::KIND_LINE)
        {
            dc.MoveTo(Moved(p, offset));
            dc.LineTo(Moved(group[q], offset));
        }
        else if (p.byKind == su_dPOINT::KIND_BEZIER || p.byKind == su_dPOINT::KIND_BEZIER_JOIN)
        {
            // A cubic needs three more points. Its control points may not be the wrapped start, so
            // r and s give up as soon as an earlier one has reached point 0. Example: 4 points,
            // closed, i = 1 gives q = 2, r = 3, s = 0, a curve ending on the start.
            const long r = q == 0 ? -1 : after(i, 2);
            const long s = r <= 0 ? -1 : after(i, 3);
            if (s < 0)
                break;
            const POINT pts[4] = {Moved(p, offset), Moved(group[q], offset), Moved(group[r], offset),
                                  Moved(group[s], offset)};
            dc.PolyBezier(pts, 4);
            // The curve closed the group, so nothing follows it.
            if (s == 0)
                break;
            // Skips both control points; the next piece starts at the curve's end point.
            i = size_t(s);
            continue;
        }
        // A point of any other kind draws nothing and just moves on. Reaching point 0 again means
        // the closed group is finished.
        if (q == 0)
            break;
        i = size_t(q);
    }
}

// Copies the group's points, posFirst through posLast, into a vector.
std::vector<su_dPOINT> GroupPoints(const CList<su_dPOINT>& points, const GROUP_INFO& group)
{
    std::vector<su_dPOINT> result;
    for (POSITION p = group.posFirst; p != nullptr;)
    {
        const POSITION here = p;
        result.push_back(points.GetNext(p));
        if (here == group.posLast)
            break;
    }
    return result;
}

// Two half arcs between opposite corners make the whole circle outline. The radius is truncated to
// an integer and is at least 1.
void PaintCircle(CDC& dc, const CPoint& centre, double dRadius)
{
    const int r = std::max(1, int(dRadius));
    const CRect box(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
    dc.Arc(box.left, box.top, box.right, box.bottom, box.left, box.top, box.right, box.bottom);
    dc.Arc(box.left, box.top, box.right, box.bottom, box.right, box.bottom, box.left, box.top);
}
}  // namespace

CVectorWnd::CVectorWnd()
{
    // Background colour, also the base for every shade of the scroll bar in PaintPart.
    const COLORREF base = ::GetSysColor(COLOR_INACTIVEBORDER);
    m_nBaseRed = GetRValue(base);
    m_nBaseGreen = GetGValue(base);
    m_nBaseBlue = GetBValue(base);
}

CVectorWnd::~CVectorWnd()
{
    // The window is destroyed before the cells and thumbnails it paints are freed.
    if (m_hWnd != NULL)
        DestroyWindow();
    FreeCells();
    RemoveAllItems();
}

// Replaces any earlier array. Every cell stays empty, which hits nothing and draws no frame, until
// SetCellRect fills it.
void CVectorWnd::AllocCells(UINT nCells)
{
    FreeCells();
    m_pCellRects = new CRect[nCells];
    m_nCells = int(nCells);
    for (int i = 0; i < m_nCells; ++i)
        m_pCellRects[i].SetRectEmpty();
}

void CVectorWnd::FreeCells()
{
    delete[] m_pCellRects;
    m_pCellRects = nullptr;
    m_nCells = 0;
}

void CVectorWnd::SetCellRect(CRect rect, int nIndex)
{
    // Indexes outside the allocated cells are ignored.
    if (nIndex < 0 || nIndex >= m_nCells)
        return;
    // Stored 2 pixels left and 5 up: (10, 20, 50, 60) becomes (8, 15, 48, 55).
    rect.OffsetRect(-2, -5);
    m_pCellRects[nIndex] = rect;
}

BOOL CVectorWnd::Create(CRect rect, CWnd* pParent)
{
    // Lays out from the creation rectangle first, so the bar geometry is ready for the first
    // paint.
    RecalcLayout(rect, FALSE);
    return CreateEx(WS_EX_CLIENTEDGE, NULL, NULL, WS_CHILD | WS_VISIBLE, rect, pParent, CONTROL_ID);
}

void CVectorWnd::RecalcLayout(CRect rect, BOOL bRedraw)
{
    // Keeps the step between 1 and the page size: step 10 with page 6 becomes 6, and step 0
    // becomes 1.
    m_nScrollStep = std::max(1, m_nPageSize > 0 ? std::min(m_nScrollStep, m_nPageSize) : m_nScrollStep);
    m_nCount = GetItemCount();
    // The bar exists only when the items don't fit on one page.
    m_bHasScrollBar = m_nPageSize < m_nCount;
    m_ptBarOrigin = CPoint(rect.Width() - 10 - m_nBarWidth, 5);
    // The track fills the height between two square arrow buttons. With the 5-pixel top margin and
    // the 1-pixel gaps used by GetPartRect, the down button ends 7 pixels above the bottom.
    m_nTrackHeight = rect.Height() - 14 - 2 * m_nBarWidth;
    if (m_nPageSize <= 0 || m_nCount == 0)
        m_nThumbHeight = m_nTrackHeight;
    else
        m_nThumbHeight = m_nTrackHeight / ((m_nCount + m_nPageSize - 1) / m_nPageSize);
    const int nLinesPerPage = m_nPageSize / m_nScrollStep;
    // Pixels per scroll step: page 10 with step 5 is 2 lines per page, so 66 / 2 = 33.
    m_nThumbStep = nLinesPerPage > 0 ? m_nThumbHeight / nLinesPerPage : 0;
    if (ScrollsByItems())
        m_nThumbHeight = std::min(std::max(m_nThumbHeight, kMinThumbHeight), std::max(0, m_nTrackHeight));
    // Each layout resets the selection: none in preview, else the first item.
    m_nCurSel = m_bPreview ? -1 : 0;
    // Fewer items than before: the first visible item comes back into range.
    if (m_nFirst >= m_nCount)
    {
        // Example: 25 items, page 10, step 5 give LastFirst 15, so a first item of 30 falls back
        // to 15.
        m_nFirst = m_nCount > 0 ? std::min(m_nFirst, LastFirst()) : 0;
        m_nThumbPos = ScrollsByItems() ? ThumbPosOfFirst(m_nFirst) : m_nFirst / m_nScrollStep * m_nThumbStep;
    }
    // Whatever the mode, the thumb stays inside the track.
    m_nThumbPos = std::max(0, std::min(m_nThumbPos, m_nTrackHeight - m_nThumbHeight));
    // Pending thumb moves start from the item shown now.
    m_nThumbFirst = m_nFirst;
    if (bRedraw && m_hWnd != NULL)
        Invalidate(TRUE);
}

CBitmap* CVectorWnd::GetThumbnail(int nIndex, CDC* pRefDC)
{
    // Out-of-range indexes give null.
    if (nIndex < 0 || nIndex >= GetItemCount())
        return nullptr;
    Thumbnail& thumbnail = m_thumbnails[size_t(nIndex)];
    // Lazy thumbnails are painted once into a white bitmap of their stored size. The paint
    // function is then dropped, so later calls return the same bitmap.
    if (!thumbnail.bitmap && thumbnail.paint)
    {
        CBitmapDC dc(thumbnail.size.cx, thumbnail.size.cy, pRefDC, kWhite);
        thumbnail.paint(dc);
        thumbnail.bitmap.reset(dc.DetachBitmap());
        thumbnail.paint = nullptr;
    }
    return thumbnail.bitmap.get();
}

void CVectorWnd::AppendBitmap(CBitmap* pBitmap)
{
    // The bitmap goes into a new thumbnail at the end of the list, with no paint function.
    Thumbnail thumbnail;
    thumbnail.bitmap.reset(pBitmap);
    m_thumbnails.push_back(std::move(thumbnail));
}

void CVectorWnd::RemoveAllItems()
{
    m_thumbnails.clear();
    m_SizeList.RemoveAll();
}

void CVectorWnd::RemoveSelectedItem(CStringList* pNames)
{
    // The first item can never be removed this way, and neither can a selection outside the item
    // count.
    if (m_nCurSel < 1 || m_nCurSel >= m_nCount)
        return;
    if (pNames != nullptr)
    {
        // The caller's name list and m_SizeList are kept parallel to the thumbnails by removing
        // the same index from each.
        const POSITION pos = pNames->FindIndex(m_nCurSel);
        if (pos != nullptr)
            pNames->RemoveAt(pos);
    }
    if (m_nCurSel < GetItemCount())
        m_thumbnails.erase(m_thumbnails.begin() + m_nCurSel);
    const POSITION posSize = m_SizeList.FindIndex(m_nCurSel);
    if (posSize != nullptr)
        m_SizeList.RemoveAt(posSize);
    // Selection moves to the previous item. The count drops by one here without a new layout.
    m_nCurSel = std::max(0, m_nCurSel - 1);
    --m_nCount;
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

// --- geometry and hit tests ---

CRect CVectorWnd::GetPartRect(int nPart) const
{
    // All parts share one column at m_ptBarOrigin.x, one bar width wide, stacked with 1-pixel
    // gaps: up arrow, track, down arrow.
    const int ox = m_ptBarOrigin.x;
    const int w = m_nBarWidth;
    const int th = m_nTrackHeight;
    switch (nPart)
    {
    case PART_UP:
        return CRect(ox, 5, ox + w, 5 + w);
    case PART_DOWN:
        return CRect(ox, 7 + w + th, ox + w, 7 + 2 * w + th);
    case PART_THUMB:
        // The thumb is inset one pixel on each side and placed m_nThumbPos below the track's top.
        return CRect(ox + 1, 6 + w + m_nThumbPos, ox + w - 1, 6 + w + m_nThumbPos + m_nThumbHeight);
    default:
        return CRect(ox, 6 + w, ox + w, 6 + w + th);
    }
}

CRect CVectorWnd::GetSlotRect(int nSlot) const
{
    if (m_pCellRects == nullptr || nSlot < 0 || nSlot >= m_nCells)
        return CRect(0, 0, 0, 0);
    return m_pCellRects[nSlot];
}

int CVectorWnd::HitTestScrollBar(CPoint point) const
{
    // Order matters: the thumb lies inside the track, so it is tested before the track. The track
    // is then split into the parts above and below the thumb.
    if (GetPartRect(PART_UP).PtInRect(point))
        return PART_UP;
    const CRect thumb = GetPartRect(PART_THUMB);
    if (thumb.PtInRect(point))
        return PART_THUMB;
    const CRect track = GetPartRect(PART_TRACK_ABOVE);
    if (track.PtInRect(point))
    {
        if (point.y < thumb.top)
            return PART_TRACK_ABOVE;
        if (point.y >= thumb.bottom)
            return PART_TRACK_BELOW;
    }
    if (GetPartRect(PART_DOWN).PtInRect(point))
        return PART_DOWN;
    return PART_NONE;
}

int CVectorWnd::HitTestCell(CPoint point) const
{
    // Only items on the current page are tested. Slot i - m_nFirst maps back to item i, and a page
    // size of 0 puts no page limit on the loop.
    for (int i = m_nFirst; i < m_nCount; ++i)
    {
        if (m_nPageSize > 0 && i - m_nFirst >= m_nPageSize)
            break;
        if (GetSlotRect(i - m_nFirst).PtInRect(point))
            return i;
    }
    return -1;
}

// --- painting ---

BOOL CVectorWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    // Returning TRUE stops the default erase; the client is filled with the same colour the scroll
    // bar shades from.
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_INACTIVEBORDER));
    return TRUE;
}

void CVectorWnd::OnPaint()
{
    // Cells first, frames over them, and the bar last, so the bar is never covered.
    CPaintDC dc(this);
    PaintCells(dc);
    PaintFrames(dc);
    PaintScrollBar(dc);
}

void CVectorWnd::PaintCells(CDC& dc)
{
    if (m_thumbnails.empty() || m_nPageSize <= 0)
        return;
    CRect client;
    GetClientRect(&client);
    // Clears the whole client before drawing a page, so cells from the previous page disappear.
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_INACTIVEBORDER));
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    for (int nSlot = 0; nSlot < m_nPageSize && m_nFirst + nSlot < GetItemCount(); ++nSlot)
    {
        CBitmap* pBitmap = GetThumbnail(m_nFirst + nSlot, &dc);
        CRect slot = GetSlotRect(nSlot);
        slot.DeflateRect(2, 2);
        BITMAP info = {};
        pBitmap->GetBitmap(&info);
        CBitmap* pOld = memory.SelectObject(pBitmap);
        // Each bitmap is centred in its slot after a 2-pixel inset: a 40-pixel inset slot with a
        // 30-pixel bitmap starts 5 pixels in.
        dc.BitBlt(slot.left + (slot.Width() - info.bmWidth) / 2, slot.top + (slot.Height() - info.bmHeight) / 2,
                  info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
        memory.SelectObject(pOld);
    }
}

void CVectorWnd::PaintFrames(CDC& dc)
{
    if (m_nCurSel == -1 || m_nPageSize <= 0)
        return;
    CPen dotted(PS_DOT, 1, kBlack);
    // The plain pen uses the background colour, so redrawing every frame erases the old dotted
    // one. This lets RedrawFrames move the selection without a full repaint.
    CPen plain(PS_SOLID, 1, ::GetSysColor(COLOR_INACTIVEBORDER));
    CGdiObject* pOldBrush = dc.SelectStockObject(NULL_BRUSH);
    CPen* pOldPen = dc.SelectObject(&plain);
    for (int nSlot = 0; nSlot < m_nPageSize; ++nSlot)
    {
        const int nItem = m_nFirst + nSlot;
        // With a bar, slots past the last item still get a plain frame, so the page keeps its
        // shape.
        if (nItem >= m_nCount && !m_bHasScrollBar)
            break;
        CRect frame = GetSlotRect(nSlot);
        // Cells the owner never set are skipped.
        if (frame.IsRectNull())
            continue;
        frame.InflateRect(1, 1);
        dc.SelectObject(nItem == m_nCurSel ? &dotted : &plain);
        dc.Rectangle(&frame);
    }
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBrush);
}

void CVectorWnd::PaintPart(CDC& dc, const CRect& rect, int nPart)
{
    const int r = m_nBaseRed, g = m_nBaseGreen, b = m_nBaseBlue;
    // Fill colours: the track is 33 lighter, the part under the mouse 10 darker, and other parts
    // get 10 more red and green only. With a base of 200, the track is 233.
    const bool bTrack = nPart == PART_TRACK_ABOVE;
    COLORREF fill;
    if (bTrack)
        fill = Shade(r, g, b, 33);
    else if (m_nHotPart == nPart)
        fill = Shade(r, g, b, -10);
    else
        fill = RGB(Channel(r + 10), Channel(g + 10), Channel(b));
    dc.FillSolidRect(rect.left + 1, rect.top + 1, rect.Width() - 1, rect.Height() - 1, fill);

    // A 40-darker outline, one pixel in from each corner, so the corners look rounded.
    CPen outline(PS_SOLID, 1, Shade(r, g, b, -40));
    CPen* pOld = dc.SelectObject(&outline);
    dc.MoveTo(rect.left + 1, rect.top);
    dc.LineTo(rect.right, rect.top);
    dc.MoveTo(rect.right, rect.top + 1);
    dc.LineTo(rect.right, rect.bottom);
    dc.MoveTo(rect.right - 1, rect.bottom);
    dc.LineTo(rect.left, rect.bottom);
    dc.MoveTo(rect.left, rect.bottom - 1);
    dc.LineTo(rect.left, rect.top);
    // The track gets only fill and outline; buttons and thumb also get a white highlight on the
    // top and left edges.
    if (bTrack)
    {
        dc.SelectObject(pOld);
        return;
    }
    CPen white(PS_SOLID, 1, kWhite);
    dc.SelectObject(&white);
    dc.MoveTo(rect.left + 2, rect.top + 1);
    dc.LineTo(rect.right, rect.top + 1);
    dc.MoveTo(rect.left + 1, rect.bottom - 2);
    dc.LineTo(rect.left + 1, rect.top + 1);

    const int m = (rect.left + rect.right) / 2;
    // Arrow size comes from the bar width: width 15 gives t = 5, so an up arrow has its tip 5
    // below the top and its base 10 below. Two chevrons one pixel apart make a line two pixels
    // thick.
    const int t = m_nBarWidth / 3;
    if (nPart == PART_UP || nPart == PART_DOWN)
    {
        CPen arrow(PS_SOLID, 1, kArrowColor);
        dc.SelectObject(&arrow);
        for (int k = 0; k < 2; ++k)
        {
            const int tip = nPart == PART_UP ? rect.top + t + k : rect.bottom - t - k;
            const int base = nPart == PART_UP ? rect.top + 2 * t + k : rect.bottom - 2 * t - k;
            dc.MoveTo(m - t, base);
            dc.LineTo(m, tip);
            dc.LineTo(m + t, base);
        }
    }
    else
    {
        const int c = (rect.top + rect.bottom) / 2;
        const int t4 = m_nBarWidth / 4;
        dc.SelectObject(&outline);
        // The thumb's grip is three dark lines, each with a white line one pixel above it.
        for (int row : {c + 3, c, c - 3})
        {
            dc.MoveTo(rect.left + t4 + 1, row);
            dc.LineTo(rect.right - t4, row);
        }
        dc.SelectObject(&white);
        for (int row : {c + 2, c - 1, c - 4})
        {
            dc.MoveTo(rect.left + t4, row);
            dc.LineTo(rect.right - t4, row);
        }
    }
    dc.SelectObject(pOld);
}

void CVectorWnd::PaintScrollBar(CDC& dc)
{
    if (!m_bHasScrollBar)
        return;
    PaintPart(dc, GetPartRect(PART_UP), PART_UP);
    // The track is painted before the thumb, so the thumb sits on top of it.
    PaintPart(dc, GetPartRect(PART_TRACK_ABOVE), PART_TRACK_ABOVE);
    PaintPart(dc, GetPartRect(PART_THUMB), PART_THUMB);
    PaintPart(dc, GetPartRect(PART_DOWN), PART_DOWN);
}

void CVectorWnd::RedrawScrollBar()
{
    if (m_hWnd == NULL || !m_bHasScrollBar)
        return;
    // Paints straight through a client DC, without invalidating. The thumb moves at once during a
    // press, while the cells wait for EndPress.
    CClientDC dc(this);
    PaintScrollBar(dc);
}

void CVectorWnd::RedrawFrames()
{
    if (m_hWnd == NULL)
        return;
    CClientDC dc(this);
    PaintFrames(dc);
}

// --- thumb moves ---

int CVectorWnd::StepItems() const
{
    return std::max(1, m_nScrollStep);
}

int CVectorWnd::LastFirst() const
{
    // Largest first item, rounded up to a whole step. With 25 items, page 10 and step 4, 15 rounds
    // to 16.
    const int nStep = StepItems();
    const int nRest = std::max(0, m_nCount - std::max(1, m_nPageSize));
    return (nRest + nStep - 1) / nStep * nStep;
}

int CVectorWnd::ThumbPosOfFirst(int nFirst) const
{
    const int nLast = LastFirst();
    const int nRoom = std::max(0, m_nTrackHeight - m_nThumbHeight);
    // Linear map, rounded: first 10, room 134 and last 15 give 89.33, so 89.
    return nLast > 0 ? int(double(nFirst) * nRoom / nLast + 0.5) : 0;
}

int CVectorWnd::FirstOfThumbPos(int nPos) const
{
    const int nRoom = m_nTrackHeight - m_nThumbHeight;
    if (nRoom <= 0)
        return 0;
    const int nStep = StepItems();
    // Inverse of ThumbPosOfFirst, snapped to a whole step: pos 89 gives 89 * 15 / 134 / 5 = 1.99,
    // rounded to 2, so item 10.
    const double dLines = double(nPos) * LastFirst() / nRoom / nStep;
    return int(dLines + 0.5) * nStep;
}

void CVectorWnd::MoveThumbFirst(int nFirst)
{
    // Clamped to 0..LastFirst before the position is derived from it.
    m_nThumbFirst = std::max(0, std::min(nFirst, LastFirst()));
    m_nThumbPos = ThumbPosOfFirst(m_nThumbFirst);
    RedrawScrollBar();
}

void CVectorWnd::MoveThumbTo(int nPos)
{
    // Clamped to the track. When scrolling by items, the first item is read back from the new
    // position.
    m_nThumbPos = std::max(0, std::min(nPos, m_nTrackHeight - m_nThumbHeight));
    if (ScrollsByItems())
        m_nThumbFirst = FirstOfThumbPos(m_nThumbPos);
    RedrawScrollBar();
}

void CVectorWnd::LineUp()
{
    // By items the step is in items; otherwise the thumb moves by m_nThumbStep pixels.
    if (ScrollsByItems())
        MoveThumbFirst(m_nThumbFirst - StepItems());
    else
        MoveThumbTo(m_nThumbPos - m_nThumbStep);
}

void CVectorWnd::LineDown()
{
    if (ScrollsByItems())
        MoveThumbFirst(m_nThumbFirst + StepItems());
    else
        MoveThumbTo(m_nThumbPos + m_nThumbStep);
}

void CVectorWnd::PageUp()
{
    // A page is m_nPageSize items, or one thumb height in pixels.
    if (ScrollsByItems())
        MoveThumbFirst(m_nThumbFirst - m_nPageSize);
    else
        MoveThumbTo(m_nThumbPos - m_nThumbHeight);
}

void CVectorWnd::PageDown()
{
    if (ScrollsByItems())
        MoveThumbFirst(m_nThumbFirst + m_nPageSize);
    else
        MoveThumbTo(m_nThumbPos + m_nThumbHeight);
}

void CVectorWnd::DragThumb(int nDelta)
{
    if (nDelta != 0)
        MoveThumbTo(m_nThumbPos + nDelta);
}

void CVectorWnd::ScrollToThumb(int nTrackHeight, int nThumbPos, int nThumbStep)
{
    // By items the pending first item is committed as it stands.
    if (ScrollsByItems())
    {
        m_nFirst = m_nThumbFirst;
    }
    else
    {
        // A position outside the track, or a zero step, leaves the view where it is.
        if (nThumbPos + 1 > nTrackHeight || nThumbPos < 0 || nTrackHeight <= 0 || nThumbStep <= 0)
            return;
        // Pixels to steps: pos 66 with thumb step 33 gives 2, which with scroll step 5 shows item
        // 10. A result past the last item is ignored.
        const long k = DoubleToLong(double(nThumbPos) / nThumbStep);
        if (k * m_nScrollStep < m_nCount)
            m_nFirst = int(k * m_nScrollStep);
    }
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

// --- mouse, timers, keys ---

void CVectorWnd::PressScrollBar(CPoint point)
{
    if (!m_bHasScrollBar)
        return;
    // Takes the mouse before hit testing, so the release and any loss of capture reach this
    // window.
    m_drag.Take(*this);
    m_nHotPart = HitTestScrollBar(point);
    switch (m_nHotPart)
    {
    case PART_UP:
        // A second press while an arrow is already held, as with a double click, doesn't restart
        // the 500 ms delay.
        if (!m_bUpArrowDown)
        {
            m_bUpArrowDown = TRUE;
            SetTimer(IDT_SCROLL_DELAY, 500, NULL);
        }
        break;
    case PART_DOWN:
        if (!m_bDownArrowDown)
        {
            m_bDownArrowDown = TRUE;
            SetTimer(IDT_SCROLL_DELAY, 500, NULL);
        }
        break;
    case PART_THUMB:
        m_bDraggingThumb = TRUE;
        // Drags are tracked from the last pointer position, not from the thumb.
        m_ptDragLast = point;
        m_nDragDelta = 0;
        break;
    default:
        break;
    }
}

void CVectorWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Preview mode never selects. A hit on a cell notifies the parent with the item index and the
    // grid id, then moves the dotted frame.
    const int nItem = m_bPreview ? -1 : HitTestCell(point);
    if (nItem >= 0)
    {
        m_nCurSel = nItem;
        GetParent()->SendMessage(WM_VECTOR_CELL, WPARAM(nItem), LPARAM(m_nGridId));
        RedrawFrames();
    }
    PressScrollBar(point);
    CWnd::OnLButtonDown(nFlags, point);
}

void CVectorWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A double click counts only as a bar press, so fast clicks on an arrow still scroll. It
    // doesn't change the selection.
    PressScrollBar(point);
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CVectorWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == IDT_SCROLL_DELAY)
    {
        // After the half-second delay, a held arrow switches to repeating every 50 ms.
        if (m_bUpArrowDown || m_bDownArrowDown)
        {
            KillTimer(IDT_SCROLL_DELAY);
            SetTimer(IDT_SCROLL_REPEAT, 50, NULL);
        }
    }
    else if (nIDEvent == IDT_SCROLL_REPEAT)
    {
        // Each repeat moves only the thumb; the cells follow at EndPress.
        if (m_bDownArrowDown)
            LineDown();
        else if (m_bUpArrowDown)
            LineUp();
    }
    CWnd::OnTimer(nIDEvent);
}

void CVectorWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bHasScrollBar)
    {
        const int nPart = HitTestScrollBar(point);
        if (nPart != m_nHotPart)
        {
            m_nHotPart = nPart;
            RedrawScrollBar();
        }
        if (m_bDraggingThumb)
        {
            // Each move adds only the distance since the last event. MoveThumbTo clamps the thumb
            // to the track.
            m_nDragDelta = point.y - m_ptDragLast.y;
            DragThumb(m_nDragDelta);
            m_ptDragLast = point;
        }
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CVectorWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Only a press here that kept the mouse: a lost one has ended already.
    if (m_bHasScrollBar && m_drag.IsHeld())
    {
        m_drag.Release();
        // A click on an arrow always scrolls one step on release, besides any repeats. A press on
        // the track pages only if it wasn't a thumb drag.
        switch (m_nHotPart)
        {
        case PART_UP:
            LineUp();
            break;
        case PART_DOWN:
            LineDown();
            break;
        case PART_TRACK_ABOVE:
            if (!m_bDraggingThumb)
                PageUp();
            break;
        case PART_TRACK_BELOW:
            if (!m_bDraggingThumb)
                PageDown();
            break;
        default:
            break;
        }
        EndPress();
    }
    CWnd::OnLButtonUp(nFlags, point);
}

// The mouse went elsewhere (Ctrl, a dialog, another program) before the release: the arrow stops repeating and the
// cells follow the thumb as far as it went.
void CVectorWnd::OnCaptureChanged(CWnd* pWnd)
{
    // Only a press this window still held ends here.
    if (m_drag.Lost(pWnd))
        EndPress();
    CWnd::OnCaptureChanged(pWnd);
}

void CVectorWnd::EndPress()
{
    // Kills both timers whether or not they were set, clears the press state, and commits the
    // thumb to the shown items.
    KillTimer(IDT_SCROLL_DELAY);
    KillTimer(IDT_SCROLL_REPEAT);
    m_ptDragLast = CPoint(0, 0);
    m_nDragDelta = 0;
    m_bUpArrowDown = m_bDownArrowDown = m_bDraggingThumb = FALSE;
    ScrollToThumb(m_nTrackHeight, m_nThumbPos, m_nThumbStep);
}

void CVectorWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Ctrl gives up the mouse, which raises WM_CAPTURECHANGED and so ends the press.
    if (nChar == VK_CONTROL && ::GetCapture() == m_hWnd)
        ReleaseCapture();
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

LRESULT CVectorWnd::OnVectorCell(WPARAM wParam, LPARAM)
{
    const int nItem = int(wParam);
    // Lets another window set the selection by message, with the same checks as a click.
    if (m_bPreview || nItem < 0 || nItem >= m_nCount)
        return 0;
    m_nCurSel = nItem;
    RedrawFrames();
    return 0;
}

// --- thumbnails ---

int CVectorWnd::AddOutlineItem(CList<GROUP_INFO>* pGroups, CList<su_dPOINT>* pPoints, CDC* pRefDC)
{
    CBitmapDC dc(m_sizeCell.cx, m_sizeCell.cy, pRefDC, kWhite);
    // The size is taken from the unscaled box, converted to user units, and kept in m_SizeList
    // beside the thumbnail.
    const CRect box = GroupsBox(*pPoints, *pGroups);
    su_dPOINT size;
    size.x = LogicValueToUser(box.Width());
    size.y = LogicValueToUser(box.Height());
    // Scales the caller's points in place. The box is measured again after scaling, so the
    // centring matches what is drawn.
    ScaleGroupsInPlace<CList<su_dPOINT>, su_dPOINT>(*pPoints, *pGroups, box, FitFactor(m_sizeCell, box));
    CPen black(PS_SOLID, 1, kBlack);
    CPen* pOld = dc.SelectObject(&black);
    const CPoint offset = CentringOffset(m_sizeCell, GroupsBox(*pPoints, *pGroups));
    for (POSITION pos = pGroups->GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INFO& group = pGroups->GetNext(pos);
        PaintGroup(dc, GroupPoints(*pPoints, group), group.byClosed == 1, offset);
    }
    dc.SelectObject(pOld);
    AppendBitmap(dc.DetachBitmap());
    m_SizeList.AddTail(size);
    return 0;
}

int CVectorWnd::AddOutlineGroupItems(CList<GROUP_INFO>* pGroups, CList<su_dPOINT>* pPoints)
{
    // One factor for the whole list keeps the groups' sizes relative to each other; each group is
    // then centred on its own box.
    CRect whole(0, 0, 0, 0);
    WidenByGroup(*pPoints, pPoints->GetHeadPosition(), pPoints->GetTailPosition(), whole);
    const double dFactor = FitFactor(m_sizeCell, whole);
    for (POSITION pos = pGroups->GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INFO& group = pGroups->GetNext(pos);
        // Works on a copy, so the caller's points are left unchanged.
        std::vector<su_dPOINT> copy = GroupPoints(*pPoints, group);
        CRect box(0, 0, 0, 0);
        bool bAny = false;
        for (su_dPOINT& point : copy)
        {
            ScalePoint(point, whole, dFactor);
            POINT pt;
            PointToPoint(point, pt);
            if (!bAny)
                box.SetRect(pt.x, pt.y, pt.x, pt.y);
            box.left = std::min(box.left, pt.x);
            box.top = std::min(box.top, pt.y);
            box.right = std::max(box.right, pt.x);
            box.bottom = std::max(box.bottom, pt.y);
            bAny = true;
        }
        const CPoint offset = CentringOffset(m_sizeCell, box);
        Thumbnail thumbnail;
        thumbnail.size = m_sizeCell;
        // The paint function owns its copy of the points and runs later, in GetThumbnail.
        thumbnail.paint = [copy = std::move(copy), bClosed = group.byClosed == 1, offset](CDC& dc) {
            CPen black(PS_SOLID, 1, kBlack);
            CPen* pOld = dc.SelectObject(&black);
            PaintGroup(dc, copy, bClosed, offset);
            dc.SelectObject(pOld);
        };
        m_thumbnails.push_back(std::move(thumbnail));
    }
    return 0;
}

int CVectorWnd::AddStitchItem(CList<GROUP_INFO>* pGroups, CList<STITCH_PT>* pStitches, CDC* pRefDC)
{
    CBitmapDC dc(m_sizeCell.cx, m_sizeCell.cy, pRefDC, kWhite);
    const CRect box = GroupsBox(*pStitches, *pGroups);
    // Scales the caller's stitches in place. The offset moves the box's corner to the cell's
    // origin without centring.
    ScaleGroupsInPlace<CList<STITCH_PT>, STITCH_PT>(*pStitches, *pGroups, box, FitFactor(m_sizeCell, box));
    const CPoint offset(-box.left, -box.top);
    auto moved = [&](const STITCH_PT& stitch) {
        POINT pt;
        PointToPoint(stitch, pt);
        return CPoint(pt.x + offset.x, pt.y + offset.y);
    };

    // Sequins first: their size from the first one, its distance to the stitch before it.
    CPen red(PS_SOLID, 1, kRed);
    CPen* pOld = dc.SelectObject(&red);
    CGdiObject* pOldBrush = dc.SelectStockObject(NULL_BRUSH);
    double dSize = -1.0;
    for (POSITION pos = pGroups->GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INFO& group = pGroups->GetNext(pos);
        const STITCH_PT* pBefore = nullptr;
        for (POSITION p = group.posFirst; p != nullptr;)
        {
            const POSITION here = p;
            const STITCH_PT& stitch = pStitches->GetNext(p);
            if (get_pos_small(stitch) == StitchFlags::SMALL_SEQUIN)
            {
                // One size serves every sequin: the distance from the first sequin to the stitch
                // before it in its group, or 30 when it opens the group. A distance of 20 gives
                // circles of radius 4 and 14.
                if (dSize < 0.0)
                {
                    if (pBefore == nullptr)
                        dSize = 30.0;
                    else
                        CalcDistance(pBefore->x, pBefore->y, stitch.x, stitch.y, dSize);
                }
                PaintCircle(dc, moved(stitch), 0.2 * dSize);
                PaintCircle(dc, moved(stitch), 0.7 * dSize);
            }
            pBefore = &stitch;
            if (here == group.posLast)
                break;
        }
    }
    CPen black(PS_SOLID, 1, kBlack);
    dc.SelectObject(&black);
    // Each group is drawn as one black polyline over the sequin circles.
    for (POSITION pos = pGroups->GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INFO& group = pGroups->GetNext(pos);
        bool bFirst = true;
        for (POSITION p = group.posFirst; p != nullptr;)
        {
            const POSITION here = p;
            const CPoint pt = moved(pStitches->GetNext(p));
            if (bFirst)
                dc.MoveTo(pt);
            else
                dc.LineTo(pt);
            bFirst = false;
            if (here == group.posLast)
                break;
        }
    }
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOld);
    AppendBitmap(dc.DetachBitmap());
    return 0;
}

int CVectorWnd::AddWrapLineItem(CList<double>* pAngles, CDC* pRefDC)
{
    CBitmapDC dc(m_sizeCell.cx, m_sizeCell.cy, pRefDC, kWhite);
    const double cx = m_sizeCell.cx / 2.0;
    const double cy = m_sizeCell.cy / 2.0;
    // The radius is half the cell's larger side, so each line reaches the cell's edge.
    const double dRadius = std::max(cx, cy);
    const CPoint centre{int(cx), int(cy)};
    CPen red(PS_SOLID, 1, kRed);
    CPen* pOld = dc.SelectObject(&red);
    CGdiObject* pOldBrush = dc.SelectStockObject(NULL_BRUSH);
    PaintCircle(dc, centre, 0.7 * dRadius);
    PaintCircle(dc, centre, 0.2 * dRadius);
    CPen black(PS_SOLID, 1, kBlack);
    dc.SelectObject(&black);
    const double kPi = 3.14159265358979323846;
    for (POSITION pos = pAngles->GetHeadPosition(); pos != nullptr;)
    {
        // Angles are in degrees. Taking them from 360 turns counterclockwise on screen, where y
        // grows downward: 90 gives 270 degrees, so the line goes straight up to cy - radius.
        const double theta = (360.0 - pAngles->GetNext(pos)) * kPi / 180.0;
        dc.MoveTo(centre);
        dc.LineTo(int(std::lround(cx + dRadius * std::cos(theta))), int(std::lround(cy + dRadius * std::sin(theta))));
    }
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOld);
    AppendBitmap(dc.DetachBitmap());
    return 0;
}

/*
 * Paints the design view into a device context. PaintAll draws in a fixed order: background, shown
 * pictures, grid, and outlines of unselected objects. Stitches follow (dimmed, then redrawn in
 * full up to the current one when stepping), then needle points, code marks, the current-stitch
 * mark, guides and picture frames. Last come the selection outline, box and handles, and reshape
 * nodes. ToTarget runs all this into an off-screen bitmap the size of the client area and copies
 * it to the context's DC in one step. Every coordinate goes through ToDevice, and GDI tools are
 * selected for a scope by CSelected and COwnPen. m_bDimmed, m_bMarks and m_bTrueView change what
 * StitchLines and Run draw.
 */
#include "CDesignPainter.h"

#include "CImagePainter.h"
#include "CPolyline.h"
#include "CReshapeTool.h"
#include "ClassLib.h"
#include "Needlora.h"
#include "PaletteLookup.h"

#include <algorithm>
#include <cmath>

namespace
{
const int JUMP_RUN = 1;
const int BIG_COLOR = 3;
const int NO_CODE = -1;

// Selects a tool for a scope and puts the previous one back.
class CSelected
{
public:
    // Selects only when an object is given, so a null tool leaves the DC as it is; the object is
    // never deleted here.
    CSelected(HDC hDC, HGDIOBJ hObject) : m_hDC(hDC), m_hOld(hObject ? ::SelectObject(hDC, hObject) : nullptr) {}
    ~CSelected()
    {
        if (m_hOld != nullptr)
            ::SelectObject(m_hDC, m_hOld);
    }

private:
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

// A pen made for a scope: selected, then put back and deleted.
class COwnPen
{
public:
    // Owns the pen: the destructor reselects the previous object before deleting it, since a pen
    // still selected should not be deleted. Copying is removed so the pen is deleted once.
    COwnPen(HDC hDC, HPEN hPen) : m_hDC(hDC), m_hPen(hPen), m_hOld(::SelectObject(hDC, hPen)) {}
    ~COwnPen()
    {
        ::SelectObject(m_hDC, m_hOld);
        ::DeleteObject(m_hPen);
    }
    COwnPen(const COwnPen&) = delete;
    COwnPen& operator=(const COwnPen&) = delete;

private:
    HDC m_hDC;
    HPEN m_hPen;
    HGDIOBJ m_hOld;
};

COLORREF Lighter(COLORREF crColor)
{
    // Moves each channel halfway to white: (0, 0, 200) becomes (127, 127, 227).
    return RGB((GetRValue(crColor) + 255) / 2, (GetGValue(crColor) + 255) / 2, (GetBValue(crColor) + 255) / 2);
}

bool HasCode(const STITCH_PT& stitch)
{
    // NO_CODE in both the big and the small code means the stitch gets no code mark.
    return get_pos_big(stitch) != NO_CODE || get_pos_small(stitch) != NO_CODE;
}
}  // namespace

CDesignPainter::CDesignPainter(MYCDC& context, const CFigoraEngine& engine) : m_context(context), m_engine(engine)
{
    m_view.origin = context.ptOrigin;
    m_view.dZoom = context.dZoom;
    // The view starts as the context's origin, zoom and client size; RenderDesign can replace it.
    m_view.size = SIZE{context.rcClient.right - context.rcClient.left, context.rcClient.bottom - context.rcClient.top};
    m_bTrueView = engine.bTrueView;
}

POINT CDesignPainter::ToDevice(double x, double y) const
{
    // Device point = (logical - origin) × zoom, rounded. For example, origin (100, 50), zoom 2 and
    // point (110, 60) give (20, 20).
    return POINT{static_cast<LONG>(std::lround((x - m_view.origin.x) * m_view.dZoom)),
                 static_cast<LONG>(std::lround((y - m_view.origin.y) * m_view.dZoom))};
}

HGDIOBJ CDesignPainter::Tool(int nIndex) const
{
    // Indexes past MYCDC::PENS, or empty slots, give null, which CSelected treats as no change.
    const CGdiObject* pObject = nIndex < MYCDC::PENS ? m_context.pPen[nIndex] : nullptr;
    return pObject != nullptr ? pObject->m_hObject : nullptr;
}

COLORREF CDesignPainter::ThreadColour(int nColorIndex) const
{
    COLORREF crThread = RGB(0, 0, 0);
    GetColorByIndex(&m_context, &crThread, nColorIndex);
    // When dimmed, each channel is averaged with the background: red (200, 0, 0) on white becomes
    // (227, 127, 127).
    if (!m_bDimmed)
        return crThread;
    const COLORREF crBack = m_context.crColor[COLOUR_BACKGROUND];
    return RGB((GetRValue(crThread) + GetRValue(crBack)) / 2, (GetGValue(crThread) + GetGValue(crBack)) / 2,
               (GetBValue(crThread) + GetBValue(crBack)) / 2);
}

int CDesignPainter::ThreadWidth(int nColorIndex) const
{
    double dThickness = DEFAULT_THICKNESS;
    const CList<COLOR_SELPAL>* pPalette = m_context.pSelPalList;
    for (POSITION pos = pPalette ? pPalette->GetHeadPosition() : nullptr; pos != nullptr;)
    {
        const COLOR_SELPAL& entry = pPalette->GetNext(pos);
        // Matches a palette entry on the low byte of the colour index. Thicknesses outside (0, 10)
        // are ignored, and the last match wins.
        if (entry.byPosIndex == (nColorIndex & 0xFF) && entry.dThickness > 0.0 && entry.dThickness < 10.0)
            dThickness = entry.dThickness;
    }
    // The thickness in user units is turned to logical units, scaled by zoom and rounded, never
    // below 1 pixel.
    return std::max(1, static_cast<int>(std::lround(UserValueToLogic(dThickness) * m_view.dZoom)));
}

void CDesignPainter::Background(HDC hDC) const
{
    HBRUSH hBackground = ::CreateSolidBrush(m_context.crColor[COLOUR_BACKGROUND]);
    const RECT all = {0, 0, m_view.size.cx, m_view.size.cy};
    ::FillRect(hDC, &all, hBackground);
    ::DeleteObject(hBackground);
}

void CDesignPainter::Grid(HDC hDC) const
{
    // The context's spacing is in millimetres.
    const double dGridX = UserValueToLogic(m_context.dGridX), dGridY = UserValueToLogic(m_context.dGridY);
    const double dStepX = dGridX * m_view.dZoom, dStepY = dGridY * m_view.dZoom;
    // Skips the grid when lines would be closer than GRID_MIN_PIXELS; the negated test also skips
    // a NaN spacing.
    if (!(dStepX >= GRID_MIN_PIXELS) || !(dStepY >= GRID_MIN_PIXELS))
        return;
    COwnPen pen(hDC, ::CreatePen(PS_SOLID, 1, m_context.crColor[COLOUR_OUTLINE]));
    // The first grid line is the first whole multiple of the spacing at or after the view origin.
    const double dFirstX = std::ceil(m_view.origin.x / dGridX) * dGridX;
    const double dFirstY = std::ceil(m_view.origin.y / dGridY) * dGridY;
    for (double x = dFirstX; ToDevice(x, 0).x < m_view.size.cx; x += dGridX)
    {
        ::MoveToEx(hDC, ToDevice(x, 0).x, 0, nullptr);
        ::LineTo(hDC, ToDevice(x, 0).x, m_view.size.cy);
    }
    for (double y = dFirstY; ToDevice(0, y).y < m_view.size.cy; y += dGridY)
    {
        ::MoveToEx(hDC, 0, ToDevice(0, y).y, nullptr);
        ::LineTo(hDC, m_view.size.cx, ToDevice(0, y).y);
    }
}

void CDesignPainter::Guides(HDC hDC) const
{
    HGDIOBJ hPen = Tool(PEN_GUIDE);
    if (hPen == nullptr)
        return;
    CSelected pen(hDC, hPen);
    for (double y : m_engine.input.guideLine.HorizontalGuides())
    {
        ::MoveToEx(hDC, 0, ToDevice(0, y).y, nullptr);
        ::LineTo(hDC, m_view.size.cx, ToDevice(0, y).y);
    }
    for (double x : m_engine.input.guideLine.VerticalGuides())
    {
        ::MoveToEx(hDC, ToDevice(x, 0).x, 0, nullptr);
        ::LineTo(hDC, ToDevice(x, 0).x, m_view.size.cy);
    }
}

void CDesignPainter::Outline(HDC hDC, const CDesignObject& object, HGDIOBJ hPen) const
{
    CSelected pen(hDC, hPen);
    for (const std::vector<su_dPOINT>& contour : object.contours)
    {
        // Each contour is flattened to a polyline using the object's region flag; contours with
        // fewer than two points are not drawn.
        const CPolyline line = CPolyline::Flatten(contour, object.IsRegion());
        std::vector<POINT> points;
        for (const DPoint& point : line.Points())
            points.push_back(ToDevice(point.x, point.y));
        if (points.size() >= 2)
            ::Polyline(hDC, points.data(), static_cast<int>(points.size()));
    }
}

void CDesignPainter::Run(HDC hDC, const std::vector<POINT>& line, int nColor) const
{
    if (line.size() < 2)
        return;
    const COLORREF crThread = ThreadColour(nColor);
    const int nCount = static_cast<int>(line.size());
    if (m_bTrueView)
    {
        LOGBRUSH brush = {BS_SOLID, crThread, 0};
        COwnPen thick(hDC, ::ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                                          static_cast<DWORD>(ThreadWidth(nColor)), &brush, 0, nullptr));
        // Consecutive pieces of THICK_PIECE points share one point, so the drawn line stays
        // joined.
        for (int nFirst = 0; nFirst + 1 < nCount; nFirst += THICK_PIECE - 1)  // wide pens slow down on long lines
            ::Polyline(hDC, line.data() + nFirst, std::min(static_cast<int>(THICK_PIECE), nCount - nFirst));
    }
    if (!m_bTrueView || m_context.bTrueView1 != 0)  // true view 1 keeps a light centre line
    {
        // The end pixel is set separately because Polyline leaves out its final point.
        COwnPen thin(hDC, ::CreatePen(PS_SOLID, 1, m_bTrueView ? Lighter(crThread) : crThread));
        ::Polyline(hDC, line.data(), nCount);
        ::SetPixel(hDC, line.back().x, line.back().y, m_bTrueView ? Lighter(crThread) : crThread);
    }
}

void CDesignPainter::Jump(HDC hDC, POINT from, POINT to, int nColor) const
{
    COwnPen pen(hDC, ::CreatePen(PS_DOT, 1, ThreadColour(nColor)));
    ::MoveToEx(hDC, from.x, from.y, nullptr);
    ::LineTo(hDC, to.x, to.y);
}

void CDesignPainter::StitchLines(HDC hDC, const std::vector<STITCH_PT>& stitches, size_t nEnd) const
{
    // Stitches are drawn unless marks mode is on with switch 4 off; jumps are drawn only in marks
    // mode with switch 3 on.
    const bool bStitches = !m_bMarks || Switch(4), bJumps = m_bMarks && Switch(3);
    int nColor = m_engine.FirstColor();
    std::vector<POINT> line;
    for (size_t i = 0; i < nEnd; ++i)
    {
        const STITCH_PT& stitch = stitches[i];
        const POINT at = ToDevice(stitch.x, stitch.y);
        const bool bNewColor = get_pos_big(stitch) == BIG_COLOR;
        // A jump or colour change ends the current run, which is drawn in the colour before the
        // change. A jump also gets a dotted line from the run's last point.
        if (get_pos_run(stitch) == JUMP_RUN || bNewColor)
        {
            if (bStitches)
                Run(hDC, line, nColor);
            if (bJumps && !line.empty() && get_pos_run(stitch) == JUMP_RUN)
                Jump(hDC, line.back(), at, nColor);
            line.clear();
        }
        // The new colour applies from the colour-change stitch on, so the stitch into it,
        // prepended below, is drawn in the new colour.
        nColor = bNewColor ? get_pos_color(stitch) : nColor;
        if (i > 0 && line.empty() && get_pos_run(stitch) != JUMP_RUN)  // the stitch into this point is sewn
            line.push_back(ToDevice(stitches[i - 1].x, stitches[i - 1].y));
        line.push_back(at);
    }
    if (bStitches)
        Run(hDC, line, nColor);
}

void CDesignPainter::NeedlePoints(HDC hDC, const std::vector<STITCH_PT>& stitches, size_t nEnd) const
{
    COwnPen pen(hDC, ::CreatePen(PS_SOLID, 1, m_context.crColor[COLOUR_OUTLINE]));
    for (size_t i = 0; i < nEnd; ++i)
    {
        const POINT at = ToDevice(stitches[i].x, stitches[i].y);
        // Shape 1 draws a framed square 2 × POINT_HALF + 1 pixels wide; any other shape draws a
        // plus sign.
        if (m_context.nPointShape == 1)
        {
            const RECT square = {at.x - POINT_HALF, at.y - POINT_HALF, at.x + POINT_HALF + 1, at.y + POINT_HALF + 1};
            HBRUSH hBrush = ::CreateSolidBrush(m_context.crColor[COLOUR_OUTLINE]);
            ::FrameRect(hDC, &square, hBrush);
            ::DeleteObject(hBrush);
            continue;
        }
        ::MoveToEx(hDC, at.x - POINT_HALF - 1, at.y, nullptr);
        ::LineTo(hDC, at.x + POINT_HALF + 2, at.y);
        ::MoveToEx(hDC, at.x, at.y - POINT_HALF - 1, nullptr);
        ::LineTo(hDC, at.x, at.y + POINT_HALF + 2);
    }
}

void CDesignPainter::CodeMarks(HDC hDC, const std::vector<STITCH_PT>& stitches, size_t nEnd) const
{
    COwnPen pen(hDC, ::CreatePen(PS_SOLID, 1, m_context.crColor[COLOUR_CONTROL]));
    CSelected brush(hDC, ::GetStockObject(NULL_BRUSH));
    for (size_t i = 0; i < nEnd; ++i)
    {
        if (!HasCode(stitches[i]))
            continue;
        const POINT at = ToDevice(stitches[i].x, stitches[i].y);
        // Five points, so the diamond closes back on its top.
        const POINT diamond[] = {{at.x, at.y - MARK_HALF}, {at.x + MARK_HALF, at.y}, {at.x, at.y + MARK_HALF},
                                 {at.x - MARK_HALF, at.y}, {at.x, at.y - MARK_HALF}};
        ::Polyline(hDC, diamond, 5);
    }
}

void CDesignPainter::CurrentMark(HDC hDC, const std::vector<STITCH_PT>& stitches) const
{
    // A current index outside the stitches draws nothing.
    if (m_context.nCurStitch < 0 || static_cast<size_t>(m_context.nCurStitch) >= stitches.size())
        return;
    const STITCH_PT& current = stitches[static_cast<size_t>(m_context.nCurStitch)];
    const POINT at = ToDevice(current.x, current.y);
    COwnPen pen(hDC, ::CreatePen(PS_SOLID, 1, m_context.crColor[COLOUR_CONTROL]));
    CSelected brush(hDC, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(hDC, at.x - HANDLE_HALF, at.y - HANDLE_HALF, at.x + HANDLE_HALF + 1, at.y + HANDLE_HALF + 1);
}

void CDesignPainter::SteppedStitches(HDC hDC, const std::vector<STITCH_PT>& stitches) const
{
    // The whole design is drawn dimmed first. The part up to and including the current stitch is
    // then drawn again in full colour.
    m_bDimmed = true;
    StitchLines(hDC, stitches, stitches.size());
    m_bDimmed = false;
    StitchLines(hDC, stitches, StitchLimit(stitches.size(), true));
}

bool CDesignPainter::IsStepping(bool bRunToCurrent) const
{
    // Stepping needs the engine in step mode, no run to the current stitch, and no slow show.
    return m_engine.bStepping && !bRunToCurrent && m_context.bSlowShow == 0;
}

void CDesignPainter::Handles(HDC hDC, const RECT& box) const
{
    // Draws with XOR, so painting the same handles again removes them.
    const int nOldRop = ::SetROP2(hDC, R2_XORPEN);
    CSelected pen(hDC, Tool(PEN_HANDLE));
    CSelected brush(hDC, Tool(BRUSH_HANDLE));
    const LONG xs[] = {box.left, (box.left + box.right) / 2, box.right};
    const LONG ys[] = {box.top, (box.top + box.bottom) / 2, box.bottom};
    // Handles go on the box's corners and edge midpoints; the centre is skipped.
    for (LONG x : xs)
        for (LONG y : ys)
            if (x != xs[1] || y != ys[1])
                ::Rectangle(hDC, x - HANDLE_HALF, y - HANDLE_HALF, x + HANDLE_HALF + 1, y + HANDLE_HALF + 1);
    ::SetROP2(hDC, nOldRop);
}

void CDesignPainter::Nodes(HDC hDC) const
{
    const int nOldRop = ::SetROP2(hDC, R2_XORPEN);
    CSelected pen(hDC, Tool(PEN_NODE));
    CSelected brush(hDC, Tool(BRUSH_NODE));
    const int nHalf = CReshapeTool::NODE_HALF;
    for (const std::unique_ptr<CDesignObject>& object : m_engine.Objects())
    {
        // Only selected objects whose nodes CReshapeTool reports get a square at each contour
        // point.
        if (!object->bSelected || !CReshapeTool::HasNodes(*object))
            continue;
        for (const std::vector<su_dPOINT>& contour : object->contours)
            for (const su_dPOINT& point : contour)
            {
                const POINT at = ToDevice(point.x, point.y);
                ::Rectangle(hDC, at.x - nHalf, at.y - nHalf, at.x + nHalf + 1, at.y + nHalf + 1);
            }
    }
    ::SetROP2(hDC, nOldRop);
}

void CDesignPainter::Selection(HDC hDC) const
{
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    bool bAny = false;
    // Selected objects get the selected outline here, since PaintAll outlines only unselected
    // ones. Their bounds, and those of selected images, are merged through Widen.
    for (const std::unique_ptr<CDesignObject>& object : m_engine.Objects())
    {
        if (!object->bSelected)
            continue;
        Outline(hDC, *object, Tool(PEN_SELECTED));
        object->Widen(dLeft, dTop, dRight, dBottom, bAny);
    }
    for (const CImageObject& image : m_engine.Images())
        if (image.bSelected)
            image.Widen(dLeft, dTop, dRight, dBottom, bAny);
    if (!bAny)
        return;
    const POINT low = ToDevice(dLeft, dTop), high = ToDevice(dRight, dBottom);
    const RECT box = {low.x, low.y, high.x, high.y};
    {
        // Rectangle leaves out the right and bottom edges, hence the +1 below.
        CSelected pen(hDC, Tool(PEN_SELECTION_BOX));
        CSelected brush(hDC, ::GetStockObject(NULL_BRUSH));
        ::Rectangle(hDC, box.left, box.top, box.right + 1, box.bottom + 1);
    }
    Handles(hDC, box);
}

size_t CDesignPainter::StitchLimit(size_t nCount, bool bRunToCurrent) const
{
    // Run to current draws up to and including the current stitch: index 9 gives 10, and a
    // negative index gives 1. Slow show draws nSlowShowPos stitches, none when it is negative.
    if (bRunToCurrent)
        return std::min(nCount, static_cast<size_t>(std::max(m_context.nCurStitch, 0)) + 1);
    if (m_context.bSlowShow != 0)
        return std::min(nCount, static_cast<size_t>(std::max(m_context.nSlowShowPos, 0)));
    return nCount;
}

void CDesignPainter::PaintAll(HDC hDC, bool bRunToCurrent) const
{
    Background(hDC);
    const CImagePainter images(m_engine.Images(), m_view);
    if (CImageObject::AreShown(m_context))
        images.Pictures(hDC);
    if (Switch(6))
        Grid(hDC);
    // Outlines are hidden in true view unless true view 1 is on.
    if (Switch(5) && !(m_bTrueView && m_context.bTrueView1 == 0))
        for (const std::unique_ptr<CDesignObject>& object : m_engine.Objects())
            if (!object->bSelected)
                Outline(hDC, *object, Tool(PEN_OUTLINE));
    // The stitches are fetched once and shared by every stitch layer below.
    const std::vector<STITCH_PT> stitches = m_engine.DesignStitches();
    const size_t nEnd = StitchLimit(stitches.size(), bRunToCurrent);
    const bool bStepping = IsStepping(bRunToCurrent);
    if (bStepping)
        SteppedStitches(hDC, stitches);
    else
        StitchLines(hDC, stitches, nEnd);
    if (Switch(2))
        NeedlePoints(hDC, stitches, nEnd);
    if (Switch(1))
        CodeMarks(hDC, stitches, nEnd);
    if (bRunToCurrent || bStepping)
        CurrentMark(hDC, stitches);
    Guides(hDC);
    if (m_context.bPictureEdit != 0 && CImageObject::AreShown(m_context))
        images.Frames(hDC, Tool(PEN_SELECTION_BOX));
    Selection(hDC);
    if (CReshapeTool::IsActive(m_context))
        Nodes(hDC);
}

void CDesignPainter::RenderDesign(HDC hDC, const View& view)
{
    // Replaces the view and turns off marks and true view; these members stay changed for later
    // calls. It then draws only the background and every stitch, with no limit, outlines or marks.
    m_view = view;
    m_bMarks = false;
    m_bTrueView = false;
    Background(hDC);
    const std::vector<STITCH_PT> stitches = m_engine.DesignStitches();
    StitchLines(hDC, stitches, stitches.size());
}

bool CDesignPainter::ToTarget(bool bRunToCurrent)
{
    const RECT& rc = m_context.rcClient;
    const int nWidth = m_view.size.cx, nHeight = m_view.size.cy;
    // Fails without a drawable DC, with an empty view, or with a zoom that is not positive (NaN
    // included).
    if (m_context.pDC == nullptr || m_context.pDC->GetSafeHdc() == nullptr || nWidth <= 0 || nHeight <= 0 ||
        !(m_view.dZoom > 0))
        return false;
    HDC hTarget = m_context.pDC->GetSafeHdc();
    // Painting goes to an off-screen bitmap first and reaches the window in one BitBlt.
    HDC hMemory = ::CreateCompatibleDC(hTarget);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hTarget, nWidth, nHeight);
    const bool bOk = hMemory != nullptr && hBitmap != nullptr;
    if (bOk)
    {
        HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
        PaintAll(hMemory, bRunToCurrent);
        // The target DC's state is saved and its mapping reset to plain pixels with zero origins,
        // so the bitmap lands at the client rect's top-left in device units. RestoreDC then puts
        // the caller's settings back.
        const int nSaved = ::SaveDC(hTarget);
        ::SetMapMode(hTarget, MM_TEXT);
        ::SetViewportOrgEx(hTarget, 0, 0, nullptr);
        ::SetWindowOrgEx(hTarget, 0, 0, nullptr);
        ::BitBlt(hTarget, rc.left, rc.top, nWidth, nHeight, hMemory, 0, 0, SRCCOPY);
        ::RestoreDC(hTarget, nSaved);
        ::SelectObject(hMemory, hOld);
    }
    // Cleanup runs even when only one of the two creations succeeded. On success the bitmap was
    // already deselected, as GDI does not delete a bitmap still selected into a DC.
    if (hBitmap != nullptr)
        ::DeleteObject(hBitmap);
    if (hMemory != nullptr)
        ::DeleteDC(hMemory);
    return bOk;
}

bool CDesignPainter::Paint()
{
    return ToTarget(false);
}

bool CDesignPainter::PaintRunToCurrent()
{
    return ToTarget(true);
}

bool CDesignPainter::PaintBackground()
{
    if (m_context.pDC == nullptr || m_context.pDC->GetSafeHdc() == nullptr)
        return false;
    HDC hTarget = m_context.pDC->GetSafeHdc();
    // Here the viewport origin is moved to the client rect's corner, so Background's rectangle
    // from (0, 0) lands on the client area.
    const int nSaved = ::SaveDC(hTarget);
    ::SetMapMode(hTarget, MM_TEXT);
    ::SetViewportOrgEx(hTarget, m_context.rcClient.left, m_context.rcClient.top, nullptr);
    ::SetWindowOrgEx(hTarget, 0, 0, nullptr);
    Background(hTarget);
    ::RestoreDC(hTarget, nSaved);
    return true;
}

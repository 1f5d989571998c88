/*
 * Paints a design: background, pictures, grid, region fills, outlines, stitches per colour, sequin
 * and rhinestone rings, needle points, code marks, guides, selection and tool handles. ToTarget
 * runs PaintAll into an off-screen pixel canvas taken from the overlay surface, then copies it to
 * the context's DC in one BitBlt. PaintSteps and PaintBackground draw straight onto that DC
 * instead. StitchLines batches each colour's segments into polylines flushed by FlushColour, and
 * records device points and coded stitches for the mark passes that follow. Pens are cached and
 * freed with the painter.
 */
#include "CDesignPainter.h"

#include "CDesignStitches.h"
#include "CEnvelopeTool.h"
#include "CGuideLineTool.h"
#include "CImagePainter.h"
#include "CPixelCanvas.h"
#include "CPolyline.h"
#include "CReshapeTool.h"
#include "CSelectionTool.h"
#include "CSequinStitcher.h"
#include "ClassLib.h"
#include "CViewSurface.h"
#include "Needlora.h"
#include "PaletteLookup.h"
#include "RoundHalfAway.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>

namespace
{
const int RING_PARTS = 8;  // a drop's ring is an eighth of its width wide
const int HANDLE_HALF = CSelectionTool::HANDLE_HALF;

// Selects a tool for a scope and puts the previous one back.
class CSelected
{
public:
    // A null object selects nothing and restores nothing, so a missing context tool leaves the
    // DC's current object in place.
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

COLORREF Lighter(COLORREF crColor)
{
    // Moves each channel halfway to white. For example, RGB(0, 100, 200) becomes RGB(127, 177,
    // 227).
    return RGB((GetRValue(crColor) + 255) / 2, (GetGValue(crColor) + 255) / 2, (GetBValue(crColor) + 255) / 2);
}

bool HasCode(const STITCH_PT& stitch)
{
    return get_pos_big(stitch) != StitchFlags::BIG_NONE || get_pos_small(stitch) != StitchFlags::SMALL_NONE;
}

bool Same(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

// Whether c lies straight on from a through b: a line from a to c gives the pixels of the two lines a to b and b
// to c, so one stitch of a straight run of them draws them all.
bool RunsOn(POINT a, POINT b, POINT c)
{
    // A zero cross product means the three points are collinear, and a positive dot product means
    // b to c keeps a to b's direction, so a turn back along the line is never merged. Example: a
    // (0,0), b (2,1), c (4,2) gives 2*1 == 1*2 and a dot product of 5. Using long long keeps these
    // products from overflowing.
    const long long dx1 = b.x - a.x, dy1 = b.y - a.y, dx2 = c.x - b.x, dy2 = c.y - b.y;
    return dx1 * dy2 == dy1 * dx2 && dx1 * dx2 + dy1 * dy2 > 0;
}

// Ends the polyline begun at nStart (a single point is dropped).
void EndPolyline(std::vector<POINT>& points, std::vector<DWORD>& counts, size_t nStart)
{
    // A run of a single point would be a polyline with one vertex, so it is removed from points
    // instead of being counted.
    if (points.size() - nStart >= 2)
        counts.push_back(static_cast<DWORD>(points.size() - nStart));
    else
        points.resize(nStart);
}
}  // namespace

CDesignPainter::CDesignPainter(MYCDC& context, const CDesign& design, const PaintOverlays& overlays)
    : m_context(context), m_design(design), m_overlays(overlays)
{
    m_view.origin = context.ptOrigin;
    m_view.dZoom = context.dZoom;
    m_view.size = SIZE{context.rcClient.right - context.rcClient.left, context.rcClient.bottom - context.rcClient.top};
    m_bTrueView = design.bTrueView;
}

CDesignPainter::~CDesignPainter()
{
    // Every pen made by Pen is owned by the cache and deleted here. Pens taken from the context
    // through Tool are not cached, so they are not deleted.
    for (const auto& pen : m_pens)
        ::DeleteObject(pen.second);
}

HPEN CDesignPainter::Pen(int nStyle, COLORREF crColor, int nWidth)
{
    // operator[] inserts a null entry on first use, so each style, colour and width combination is
    // created once and then reused.
    HPEN& hPen = m_pens[std::make_tuple(nStyle, crColor, nWidth)];
    if (hPen == nullptr)
        hPen = ::CreatePen(nStyle, nWidth, crColor);
    return hPen;
}

int CDesignPainter::Margin(int nColorIndex) const
{
    // This is how far outside the view a segment may lie and still be drawn. In true view it is
    // the thread width plus 2, so a thick line centred just off-screen still shows its edge;
    // otherwise it is 3.
    return (m_bTrueView ? ThreadWidth(nColorIndex) : 1) + 2;
}

bool CDesignPainter::Visible(POINT a, POINT b, int nMargin) const
{
    // A segment is rejected only when both ends lie beyond the same margin-widened edge. A segment
    // whose ends leave by different sides is kept, even if it misses the view.
    const LONG nRight = m_view.size.cx + nMargin, nBottom = m_view.size.cy + nMargin;
    return !((a.x < -nMargin && b.x < -nMargin) || (a.y < -nMargin && b.y < -nMargin) ||
             (a.x > nRight && b.x > nRight) || (a.y > nBottom && b.y > nBottom));
}

// Far-off points are held well inside GDI's coordinate range (not-a-number lands at the low end).
POINT CDesignPainter::ToDevice(double x, double y) const
{
    // Values at or above FAR_OFF give FAR_OFF, and rounded values at or below -FAR_OFF give
    // -FAR_OFF. Everything else is rounded half away from zero.
    const auto device = [](double dValue) {
        const long long nValue = RoundHalfAway(dValue);
        const long long nLimit = FAR_OFF;
        return static_cast<LONG>(dValue < nLimit ? (nValue > -nLimit ? nValue : -nLimit) : nLimit);
    };
    return POINT{device((x - m_view.origin.x) * m_view.dZoom), device((y - m_view.origin.y) * m_view.dZoom)};
}

HGDIOBJ CDesignPainter::Tool(int nIndex) const
{
    // An index at or past MYCDC::PENS, or an empty slot, gives null, which CSelected treats as
    // selecting nothing.
    const CGdiObject* pObject = nIndex < MYCDC::PENS ? m_context.pPen[nIndex] : nullptr;
    return pObject != nullptr ? pObject->m_hObject : nullptr;
}

COLORREF CDesignPainter::ThreadColour(int nColorIndex) const
{
    COLORREF crThread = RGB(0, 0, 0);
    GetColorByIndex(&m_context, &crThread, nColorIndex);
    // m_bDimmed is set only by SteppedStitches for the walk over all stitches, so later stitches
    // appear halfway to the background. For example, black on white becomes RGB(127, 127, 127).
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
        // Later matching palette entries override earlier ones. Only the low byte of the index is
        // compared, and thicknesses outside the open range 0 to 10 are ignored, which leaves
        // DEFAULT_THICKNESS.
        if (entry.byPosIndex == (nColorIndex & 0xFF) && entry.dThickness > 0.0 && entry.dThickness < 10.0)
            dThickness = entry.dThickness;
    }
    // The millimetre thickness is converted to logical units and then scaled by the zoom. The
    // result is never less than one pixel.
    return std::max(1, static_cast<int>(std::lround(UserValueToLogic(dThickness) * m_view.dZoom)));
}

void CDesignPainter::Background(HDC hDC) const
{
    HBRUSH hBackground = ::CreateSolidBrush(m_context.crColor[COLOUR_BACKGROUND]);
    const RECT all = {0, 0, m_view.size.cx, m_view.size.cy};
    ::FillRect(hDC, &all, hBackground);
    ::DeleteObject(hBackground);
}

// Never more lines than the view has pixels, whatever the spacing or the origin hold.
void CDesignPainter::Grid(HDC hDC)
{
    // The context's spacing is in millimetres.
    const double dGridX = UserValueToLogic(m_context.dGridX), dGridY = UserValueToLogic(m_context.dGridY);
    const double dStepX = dGridX * m_view.dZoom, dStepY = dGridY * m_view.dZoom;
    // The negated comparisons also reject NaN steps. Any step narrower than GRID_MIN_PIXELS skips
    // the whole grid.
    if (!(dStepX >= GRID_MIN_PIXELS) || !(dStepY >= GRID_MIN_PIXELS) || !std::isfinite(dStepX) ||
        !std::isfinite(dStepY))
        return;
    // This is the device offset of the first grid line at or after the origin. For example, origin
    // 25, spacing 10 and zoom 2 give (30 - 25) * 2 = 10.
    const double dFirstX = (std::ceil(m_view.origin.x / dGridX) * dGridX - m_view.origin.x) * m_view.dZoom;
    const double dFirstY = (std::ceil(m_view.origin.y / dGridY) * dGridY - m_view.origin.y) * m_view.dZoom;
    if (!std::isfinite(dFirstX) || !std::isfinite(dFirstY))
        return;
    CSelected pen(hDC, Pen(PS_SOLID, m_context.crColor[COLOUR_OUTLINE]));
    // Each step is at least GRID_MIN_PIXELS wide, so this bound, together with the break at the
    // view's edge, caps the number of lines.
    for (int k = 0; k <= m_view.size.cx / GRID_MIN_PIXELS; ++k)
    {
        const double x = std::round(dFirstX + k * dStepX);
        if (x >= m_view.size.cx)
            break;
        ::MoveToEx(hDC, static_cast<int>(x), 0, nullptr);
        ::LineTo(hDC, static_cast<int>(x), m_view.size.cy);
    }
    for (int k = 0; k <= m_view.size.cy / GRID_MIN_PIXELS; ++k)
    {
        const double y = std::round(dFirstY + k * dStepY);
        if (y >= m_view.size.cy)
            break;
        ::MoveToEx(hDC, 0, static_cast<int>(y), nullptr);
        ::LineTo(hDC, m_view.size.cx, static_cast<int>(y));
    }
}

void CDesignPainter::Guides(HDC hDC) const
{
    HGDIOBJ hPen = Tool(PEN_GUIDE);
    // Guides are drawn only when the context has a guide pen and the overlays carry a guide tool.
    if (hPen == nullptr || m_overlays.pGuides == nullptr)
        return;
    CSelected pen(hDC, hPen);
    for (double y : m_overlays.pGuides->HorizontalGuides())
    {
        ::MoveToEx(hDC, 0, ToDevice(0, y).y, nullptr);
        ::LineTo(hDC, m_view.size.cx, ToDevice(0, y).y);
    }
    for (double x : m_overlays.pGuides->VerticalGuides())
    {
        ::MoveToEx(hDC, ToDevice(x, 0).x, 0, nullptr);
        ::LineTo(hDC, ToDevice(x, 0).x, m_view.size.cy);
    }
}

void CDesignPainter::ReferenceOutlines(HDC hDC) const
{
    // Dotted in the colour of the reference pen, whatever its own style.
    LOGPEN style = {PS_SOLID, {1, 0}, RGB(0, 0, 0)};
    if (HGDIOBJ hReference = Tool(PEN_REFERENCE))
        ::GetObjectW(hReference, sizeof style, &style);
    HPEN hDotted = ::CreatePen(PS_DOT, 1, style.lopnColor);
    const int nOldMode = ::SetBkMode(hDC, TRANSPARENT);  // the gaps show what lies below
    // Selected reference objects are skipped here because Selection outlines them with the
    // selected pen.
    for (const std::unique_ptr<CDesignObject>& object : m_design.Objects())
        if (object->bReference && !object->bSelected && !object->bHidden)
            Outline(hDC, *object, hDotted);
    ::SetBkMode(hDC, nOldMode);
    ::DeleteObject(hDotted);
}

void CDesignPainter::Outline(HDC hDC, const CDesignObject& object, HGDIOBJ hPen) const
{
    CSelected pen(hDC, hPen);
    for (const std::vector<su_dPOINT>& contour : object.contours)
    {
        const CPolyline line = CPolyline::Flatten(contour, object.IsRegion());
        std::vector<POINT> points;
        for (const DPoint& point : line.Points())
            points.push_back(ToDevice(point.x, point.y));
        if (points.size() >= 2)
            ::Polyline(hDC, points.data(), static_cast<int>(points.size()));
    }
}

void CDesignPainter::Fill(HDC hDC, const CDesignObject& object) const
{
    std::vector<POINT> points;
    std::vector<INT> counts;
    for (const std::vector<su_dPOINT>& contour : object.contours)
    {
        // Contours are flattened as closed shapes, and those with fewer than three points enclose
        // no area and are skipped. All contours go into one PolyPolygon so that ALTERNATE fill can
        // leave inner contours as holes.
        const CPolyline line = CPolyline::Flatten(contour, true);
        if (line.Points().size() < 3)
            continue;
        for (const DPoint& point : line.Points())
            points.push_back(ToDevice(point.x, point.y));
        counts.push_back(static_cast<INT>(line.Points().size()));
    }
    if (counts.empty())
        return;
    HBRUSH hBrush = ::CreateSolidBrush(object.crFill);
    {
        CSelected brush(hDC, hBrush);
        // The null pen leaves the fill without a border; outlines are drawn separately.
        CSelected pen(hDC, ::GetStockObject(NULL_PEN));
        const int nOldMode = ::SetPolyFillMode(hDC, ALTERNATE);  // holes stay open, as fills are sewn
        ::PolyPolygon(hDC, points.data(), counts.data(), static_cast<int>(counts.size()));
        ::SetPolyFillMode(hDC, nOldMode);
    }
    ::DeleteObject(hBrush);
}

void CDesignPainter::FlushColour(HDC hDC, int nColor, Lines& sewn, std::vector<POINT>& jumps)
{
    const COLORREF crThread = ThreadColour(nColor);
    // True view first draws thick segments into the canvas. A thin line is drawn afterwards only
    // outside true view or in true view 1, where it is lightened to become a centre line.
    if (!sewn.counts.empty() && m_bTrueView && m_pCanvas != nullptr)
    {
        const int nWidth = ThreadWidth(nColor);
        m_pCanvas->Sync();
        size_t nFirst = 0;
        for (DWORD nCount : sewn.counts)
        {
            for (size_t i = nFirst + 1; i < nFirst + nCount; ++i)
                m_pCanvas->ThickSegment(sewn.points[i - 1], sewn.points[i], nWidth, crThread);
            nFirst += nCount;
        }
    }
    const bool bThin = !m_bTrueView || m_context.bTrueView1 != 0;  // true view 1 keeps a light centre line
    if (!sewn.counts.empty() && bThin)
    {
        const COLORREF crLine = m_bTrueView ? Lighter(crThread) : crThread;
        CSelected pen(hDC, Pen(PS_SOLID, crLine));
        ::PolyPolyline(hDC, sewn.points.data(), sewn.counts.data(), static_cast<DWORD>(sewn.counts.size()));
        if (m_pCanvas != nullptr)
            m_pCanvas->Sync();
        size_t nLast = 0;
        // Each run's last point is set separately: on the canvas when there is one, otherwise with
        // SetPixelV on the DC.
        for (DWORD nCount : sewn.counts)  // a polyline leaves out its last pixel
        {
            nLast += nCount;
            const POINT& end = sewn.points[nLast - 1];
            if (m_pCanvas != nullptr)
                m_pCanvas->Pixel(end.x, end.y, crLine);
            else
                ::SetPixelV(hDC, end.x, end.y, crLine);
        }
    }
    if (!jumps.empty() && m_pCanvas != nullptr)  // jumps are marks: drawn only into the view's bitmap
    {
        m_pCanvas->Sync();
        // jumps holds from and to pairs, so the loop steps by two.
        for (size_t i = 0; i + 1 < jumps.size(); i += 2)
            m_pCanvas->DottedSegment(jumps[i], jumps[i + 1], crThread);
    }
    // Both buffers are emptied so the next colour starts its batch from nothing.
    sewn.Clear();
    jumps.clear();
}

void CDesignPainter::StitchLines(HDC hDC, const CDesignStitches& stitches, size_t nEnd)
{
    // Outside mark mode, stitches are always drawn and jumps never are. In mark mode, switch 4
    // controls stitches and switch 3 controls jumps. RenderDesign clears m_bMarks, so it draws
    // stitches without jumps.
    const bool bStitches = !m_bMarks || Switch(4), bJumps = m_bMarks && Switch(3);
    int nColor = m_design.FirstColor();
    int nMargin = Margin(nColor);
    Lines sewn;
    std::vector<POINT> jumps;  // from, to of each
    size_t nRunStart = 0;      // where the polyline being built starts in sewn.points
    bool bInRun = false;
    const auto endRun = [&]() {
        if (bInRun)
            EndPolyline(sewn.points, sewn.counts, nRunStart);
        bInRun = false;
    };
    POINT previous = {0, 0};
    // The device points and the coded stitches, for the marks drawn after the lines; a second walk over fewer
    // stitches (the stepping view's) finds them made.
    std::vector<POINT>& device = *m_pDevice;
    // Only a walk at least as long as the stored device points rebuilds them. In stepping, the
    // first walk over all stitches fills them, and the second, shorter walk reuses both them and
    // m_coded.
    const bool bCollect = nEnd >= device.size();
    if (bCollect)
    {
        device.resize(nEnd);
        m_coded.clear();
    }
    stitches.ForEach(0, nEnd, [&](size_t i, const STITCH_PT& stitch) {
        const POINT at = ToDevice(stitch.x, stitch.y);
        const int nBig = get_pos_big(stitch);
        if (bCollect)
        {
            device[i] = at;
            if (nBig != StitchFlags::BIG_NONE || get_pos_small(stitch) != StitchFlags::SMALL_NONE)
                m_coded.push_back(i);
        }
        // Stitch 0 is never treated as a jump, because there is no previous point to jump from.
        const bool bJump = i > 0 && get_pos_run(stitch) == StitchFlags::RUN_JUMP;
        const bool bShown = !IsHidden(i) && (i == 0 || !IsHidden(i - 1));  // no line into or out of a hidden object
        if (bJump)
        {
            endRun();
            if (bJumps && bShown && !Same(previous, at) && Visible(previous, at, 1))
            {
                jumps.push_back(previous);
                jumps.push_back(at);
            }
        }
        // The batch of the colour in use is flushed before the colour changes, so its lines keep
        // their own colour and width.
        if (nBig == StitchFlags::BIG_COLOR_CHANGE)
        {
            endRun();
            FlushColour(hDC, nColor, sewn, jumps);
            nColor = get_pos_color(stitch);
            nMargin = Margin(nColor);
        }
        // Steps that land on the same device pixel are skipped, but previous still moves on at the
        // end of the callback.
        if (i > 0 && !bJump && bStitches && !Same(previous, at))  // a step within one pixel adds nothing
        {
            // A hidden or off-screen segment ends the current run, so the next visible segment
            // starts a new polyline instead of bridging the gap.
            if (!bShown || !Visible(previous, at, nMargin))
                endRun();
            else
            {
                if (!bInRun)
                {
                    nRunStart = sewn.points.size();
                    sewn.points.push_back(previous);
                    bInRun = true;
                }
                // The run holds previous as its last point, so points[size - 2] is the point
                // before it. When at continues straight on, the last point is moved to at instead
                // of adding a new one. For example, (0,0), (1,1) followed by (2,2) leaves (0,0),
                // (2,2).
                if (sewn.points.size() - nRunStart >= 2 && RunsOn(sewn.points[sewn.points.size() - 2], previous, at))
                    sewn.points.back() = at;
                else
                    sewn.points.push_back(at);
            }
        }
        previous = at;
    });
    endRun();
    FlushColour(hDC, nColor, sewn, jumps);
}

void CDesignPainter::SteppedStitches(HDC hDC, const CDesignStitches& stitches)
{
    // First all stitches are drawn dimmed, then the stitches through the current one are drawn
    // over them in full colour.
    m_bDimmed = true;
    StitchLines(hDC, stitches, stitches.Size());
    m_bDimmed = false;
    StitchLines(hDC, stitches, StitchLimit(stitches.Size(), true));
}

bool CDesignPainter::IsStepping(bool bRunToCurrent) const
{
    // Stepping applies only while the design is stepping, no run to current was asked for, and no
    // slow show is running.
    return m_design.bStepping && !bRunToCurrent && m_context.bSlowShow == 0;
}

int CDesignPainter::ColorAt(const CDesignStitches& stitches, size_t nAt) const
{
    int nColor = m_design.FirstColor();
    // The range ends before nAt, so the result is the colour in effect just before stitch nAt. A
    // colour change at nAt itself is not counted here.
    stitches.ForEach(0, nAt, [&](size_t, const STITCH_PT& stitch) {
        nColor = get_pos_big(stitch) == StitchFlags::BIG_COLOR_CHANGE ? get_pos_color(stitch) : nColor;
    });
    return nColor;
}

void CDesignPainter::Forms(HDC hDC, const CDesignStitches& stitches, const std::vector<size_t>& coded)
{
    CSelected brush(hDC, ::GetStockObject(NULL_BRUSH));
    for (size_t i : coded)
    {
        const STITCH_PT& stitch = stitches[i];
        const int nSmall = get_pos_small(stitch);
        const bool bStone = nSmall == StitchFlags::SMALL_RHINESTONE;
        // Only sequin and rhinestone stitches get a ring, and stitches in hidden objects get none.
        if ((nSmall != StitchFlags::SMALL_SEQUIN && !bStone) || IsHidden(i))
            continue;
        double dWidth = 0.0;
        COLORREF crDevice = 0;
        if (bStone)
            CSequinStitcher::WidestForm(m_context.RhinestoneDevices, MYCDC::RHINESTONE_DEVICES, get_pos_color(stitch),
                                        dWidth, crDevice);
        else
            CSequinStitcher::WidestForm(m_context.SequinDevices, MYCDC::SEQUIN_DEVICES, get_pos_color(stitch), dWidth,
                                        crDevice);
        const POINT at = ToDevice(stitch.x, stitch.y);
        // The widest form's width is scaled to pixels and never drops below one.
        const int nWidth = static_cast<int>(std::max<long long>(1, RoundHalfAway(dWidth * m_view.dZoom)));
        const int nLeft = at.x - nWidth / 2, nTop = at.y - nWidth / 2;
        // Rings wholly outside the view are skipped before any pen is made.
        if (nLeft > m_view.size.cx || nTop > m_view.size.cy || nLeft + nWidth < 0 || nTop + nWidth < 0)
            continue;
        // The band is an eighth of the width but at least one pixel, so a 40-pixel drop gets a
        // 5-pixel ring. PS_INSIDEFRAME keeps the band inside the ellipse's bounds.
        const int nBand = std::max(1, nWidth / RING_PARTS);
        CSelected pen(hDC, Pen(PS_INSIDEFRAME, crDevice, nBand));
        ::Ellipse(hDC, nLeft, nTop, nLeft + nWidth, nTop + nWidth);
    }
}

// Gathers only the coded stitches in the given range, for PaintSteps, which does not go through
// StitchLines and so has no m_coded of its own.
std::vector<size_t> CDesignPainter::Coded(const CDesignStitches& stitches, size_t nFrom, size_t nEnd)
{
    std::vector<size_t> coded;
    stitches.ForEach(nFrom, nEnd, [&](size_t i, const STITCH_PT& stitch) {
        if (HasCode(stitch))
            coded.push_back(i);
    });
    return coded;
}

void CDesignPainter::NeedlePoints(size_t nEnd) const
{
    const COLORREF crPoint = m_context.crColor[COLOUR_OUTLINE];
    const int nReach = POINT_HALF + 2;
    m_pCanvas->Sync();
    // Starting at LONG_MIN guarantees the first point never matches. Only repeats of the last
    // drawn point are skipped, not every duplicate.
    POINT previous = {LONG_MIN, LONG_MIN};
    const std::vector<POINT>& device = *m_pDevice;
    for (size_t i = 0; i < nEnd && i < device.size(); ++i)
    {
        const POINT at = device[i];
        if (IsHidden(i) || Same(at, previous) || at.x < -nReach || at.y < -nReach || at.x >= m_view.size.cx + nReach ||
            at.y >= m_view.size.cy + nReach)
            continue;
        previous = at;
        // Point shape 1 draws a square frame; any other shape draws a cross reaching POINT_HALF +
        // 1 pixels from the centre.
        if (m_context.nPointShape == 1)
        {
            m_pCanvas->SquareFrame(at.x, at.y, POINT_HALF, crPoint);
            continue;
        }
        m_pCanvas->HorizontalRun(at.x - POINT_HALF - 1, at.x + POINT_HALF + 1, at.y, crPoint);
        m_pCanvas->VerticalRun(at.x, at.y - POINT_HALF - 1, at.y + POINT_HALF + 1, crPoint);
    }
}

void CDesignPainter::CodeMarks(size_t nEnd) const
{
    const COLORREF crMark = m_context.crColor[COLOUR_CONTROL];
    m_pCanvas->Sync();
    for (size_t i : m_coded)
    {
        if (i >= nEnd || IsHidden(i))
            continue;
        const POINT at = (*m_pDevice)[i];
        // Each of the four passes draws one edge from its starting vertex and stops one pixel
        // short of the next vertex, so every corner is drawn exactly once.
        for (int k = 0; k < MARK_HALF; ++k)  // a diamond through (x, y - 3), (x + 3, y), (x, y + 3), (x - 3, y)
        {
            m_pCanvas->Pixel(at.x + k, at.y - MARK_HALF + k, crMark);
            m_pCanvas->Pixel(at.x + MARK_HALF - k, at.y + k, crMark);
            m_pCanvas->Pixel(at.x - k, at.y + MARK_HALF - k, crMark);
            m_pCanvas->Pixel(at.x - MARK_HALF + k, at.y - k, crMark);
        }
    }
}

void CDesignPainter::CurrentMark(HDC hDC, const CDesignStitches& stitches)
{
    // A current stitch that is negative or past the end draws nothing.
    if (m_context.nCurStitch < 0 || static_cast<size_t>(m_context.nCurStitch) >= stitches.Size())
        return;
    const STITCH_PT& current = stitches[static_cast<size_t>(m_context.nCurStitch)];
    // Adding 1 to right and bottom compensates for GDI's Rectangle excluding them, giving a box 2
    // * HANDLE_HALF + 1 pixels wide centred on the stitch.
    const POINT at = ToDevice(current.x, current.y);
    CSelected pen(hDC, Pen(PS_SOLID, m_context.crColor[COLOUR_CONTROL]));
    CSelected brush(hDC, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(hDC, at.x - HANDLE_HALF, at.y - HANDLE_HALF, at.x + HANDLE_HALF + 1, at.y + HANDLE_HALF + 1);
}

void CDesignPainter::Handles(HDC hDC, const RECT& box) const
{
    // XOR keeps the handles visible on any colour. Eight handles are drawn, at the corners and
    // edge midpoints; the centre is skipped.
    const int nOldRop = ::SetROP2(hDC, R2_XORPEN);
    CSelected pen(hDC, Tool(PEN_HANDLE));
    CSelected brush(hDC, Tool(BRUSH_HANDLE));
    const LONG xs[] = {box.left, (box.left + box.right) / 2, box.right};
    const LONG ys[] = {box.top, (box.top + box.bottom) / 2, box.bottom};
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
    for (const std::unique_ptr<CDesignObject>& object : m_design.Objects())
    {
        // Nodes are drawn only for selected objects for which the reshape tool reports nodes.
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

void CDesignPainter::Envelope(HDC hDC) const
{
    // This dereferences pEnvelope without a check; PaintAll calls it only when the envelope is
    // present and running.
    const CEnvelopeTool& envelope = *m_overlays.pEnvelope;
    {
        CSelected pen(hDC, Tool(PEN_SELECTION_BOX));
        for (const std::vector<DPoint>& edge : envelope.Edges(envelope.Handles()))
        {
            std::vector<POINT> points;
            for (const DPoint& point : edge)
                points.push_back(ToDevice(point.x, point.y));
            ::Polyline(hDC, points.data(), static_cast<int>(points.size()));
        }
    }
    const int nOldRop = ::SetROP2(hDC, R2_XORPEN);
    CSelected pen(hDC, Tool(PEN_NODE));
    CSelected brush(hDC, Tool(BRUSH_NODE));
    const int nHalf = CEnvelopeTool::HANDLE_HALF;
    for (const DPoint& handle : envelope.Handles())
    {
        const POINT at = ToDevice(handle.x, handle.y);
        ::Rectangle(hDC, at.x - nHalf, at.y - nHalf, at.x + nHalf + 1, at.y + nHalf + 1);
    }
    ::SetROP2(hDC, nOldRop);
}

void CDesignPainter::Selection(HDC hDC) const
{
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    bool bAny = false;
    // Selected visible objects are outlined and their extent is widened into one box, which also
    // includes selected images. When nothing is selected, no box or handles are drawn.
    for (const std::unique_ptr<CDesignObject>& object : m_design.Objects())
    {
        if (!object->bSelected || object->bHidden)
            continue;
        Outline(hDC, *object, Tool(PEN_SELECTED));
        object->Widen(dLeft, dTop, dRight, dBottom, bAny);
    }
    for (const CImageObject& image : m_design.Images())
        if (image.bSelected)
            image.Widen(dLeft, dTop, dRight, dBottom, bAny);
    if (!bAny)
        return;
    const POINT low = ToDevice(dLeft, dTop), high = ToDevice(dRight, dBottom);
    const RECT box = {low.x, low.y, high.x, high.y};
    {
        CSelected pen(hDC, Tool(PEN_SELECTION_BOX));
        CSelected brush(hDC, ::GetStockObject(NULL_BRUSH));
        ::Rectangle(hDC, box.left, box.top, box.right + 1, box.bottom + 1);
    }
    Handles(hDC, box);
}

size_t CDesignPainter::StitchLimit(size_t nCount, bool bRunToCurrent) const
{
    // For a run to current, the limit includes the current stitch, so nCurStitch 9 gives 10
    // stitches. For a slow show, the limit stops before nSlowShowPos. Negative values count as 0,
    // and the result never exceeds nCount.
    if (bRunToCurrent)
        return std::min(nCount, static_cast<size_t>(std::max(m_context.nCurStitch, 0)) + 1);
    if (m_context.bSlowShow != 0)
        return std::min(nCount, static_cast<size_t>(std::max(m_context.nSlowShowPos, 0)));
    return nCount;
}

void CDesignPainter::PaintAll(bool bRunToCurrent)
{
    HDC hDC = m_pCanvas->DC();
    // Layers are drawn in order, with each one over the last: pictures, grid, fills, outlines,
    // stitches, rings, marks, guides, frames, selection and tool handles.
    m_pCanvas->Fill(m_context.crColor[COLOUR_BACKGROUND]);
    const CImagePainter images(m_design.Images(), m_view);
    if (CImageObject::AreShown(m_context))
        images.Pictures(hDC);
    if (Switch(6))
        Grid(hDC);
    // The simulation sews onto an empty view: no fills or outlines.
    const bool bSimulating = m_context.bSlowShow != 0;
    if (!bSimulating)
        for (const std::unique_ptr<CDesignObject>& object : m_design.Objects())
            if (object->bFilled && !object->bHidden && object->IsRegion())
                Fill(hDC, *object);
    // Plain outlines are left out in true view unless true view 1 is on, and they are also left
    // out during a simulation.
    if (Switch(5) && !(m_bTrueView && m_context.bTrueView1 == 0) && !bSimulating)
        for (const std::unique_ptr<CDesignObject>& object : m_design.Objects())
            if (!object->bSelected && !object->bHidden && !object->bReference)
                Outline(hDC, *object, Tool(PEN_OUTLINE));
    ReferenceOutlines(hDC);
    const CDesignStitches stitches(m_design);
    // The hidden stitches are refreshed before any walk that checks IsHidden.
    m_hidden = m_design.HiddenStitches();
    const size_t nEnd = StitchLimit(stitches.Size(), bRunToCurrent);
    const bool bStepping = IsStepping(bRunToCurrent);
    if (bStepping)
        SteppedStitches(hDC, stitches);
    else
        StitchLines(hDC, stitches, nEnd);
    std::vector<size_t> coded;
    // m_coded can reach past nEnd when the stepping view's full walk built it, so it is trimmed
    // here to the stitches actually shown.
    std::copy_if(m_coded.begin(), m_coded.end(), std::back_inserter(coded), [nEnd](size_t i) { return i < nEnd; });
    Forms(hDC, stitches, coded);
    if (Switch(2))
        NeedlePoints(nEnd);
    if (Switch(1))
        CodeMarks(nEnd);
    if (bRunToCurrent || bStepping)
        CurrentMark(hDC, stitches);
    Guides(hDC);
    if (m_context.bPictureEdit != 0 && CImageObject::AreShown(m_context))
        images.Frames(hDC, Tool(PEN_SELECTION_BOX));
    Selection(hDC);
    if (CReshapeTool::IsActive(m_context))
        Nodes(hDC);
    if (CEnvelopeTool::IsActive(m_context) && m_overlays.pEnvelope != nullptr && m_overlays.pEnvelope->IsRunning())
        Envelope(hDC);
}

// Paints straight onto the given DC with the given view, clearing mark mode and true view so that
// only the background, thin stitch lines and rings are drawn. These settings stay in effect
// afterwards.
void CDesignPainter::RenderDesign(HDC hDC, const View& view)
{
    m_view = view;
    m_bMarks = false;
    m_bTrueView = false;
    Background(hDC);
    const CDesignStitches stitches(m_design);
    StitchLines(hDC, stitches, stitches.Size());
    Forms(hDC, stitches, m_coded);
}

bool CDesignPainter::ToTarget(bool bRunToCurrent)
{
    const RECT& rc = m_context.rcClient;
    const int nWidth = m_view.size.cx, nHeight = m_view.size.cy;
    // Painting is refused when there is no target DC, the view is empty, or the zoom is not
    // positive (which includes NaN).
    if (m_context.pDC == nullptr || m_context.pDC->GetSafeHdc() == nullptr || nWidth <= 0 || nHeight <= 0 ||
        !(m_view.dZoom > 0))
        return false;
    HDC hTarget = m_context.pDC->GetSafeHdc();
    // The overlay surface supplies a canvas sized to the view; without one, nothing is painted.
    m_pCanvas = m_overlays.pSurface != nullptr ? m_overlays.pSurface->For(hTarget, nWidth, nHeight) : nullptr;
    if (m_pCanvas == nullptr)
        return false;
    // Device points are collected into the surface's buffer, which is cleared so that the first
    // stitch walk rebuilds it.
    m_pDevice = &m_overlays.pSurface->DevicePoints();
    m_pDevice->clear();
    PaintAll(bRunToCurrent);
    const CPixelCanvas& canvas = *m_pCanvas;
    // After painting, the canvas pointer is dropped and device points are redirected to the
    // painter's own vector, so later calls to StitchLines fall back to the DC and leave the
    // surface's points intact.
    m_pCanvas = nullptr;
    m_pDevice = &m_device;
    // The target's mapping and origins are reset so the blit lands in client pixels at rcClient.
    // RestoreDC then puts the target's own settings back.
    const int nSaved = ::SaveDC(hTarget);
    ::SetMapMode(hTarget, MM_TEXT);
    ::SetViewportOrgEx(hTarget, 0, 0, nullptr);
    ::SetWindowOrgEx(hTarget, 0, 0, nullptr);
    ::BitBlt(hTarget, rc.left, rc.top, nWidth, nHeight, canvas.DC(), 0, 0, SRCCOPY);
    ::RestoreDC(hTarget, nSaved);
    return true;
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
    // The viewport origin is placed at the client rectangle's corner so that Background's
    // rectangle starting at 0, 0 covers the client area.
    const int nSaved = ::SaveDC(hTarget);
    ::SetMapMode(hTarget, MM_TEXT);
    ::SetViewportOrgEx(hTarget, m_context.rcClient.left, m_context.rcClient.top, nullptr);
    ::SetWindowOrgEx(hTarget, 0, 0, nullptr);
    Background(hTarget);
    ::RestoreDC(hTarget, nSaved);
    return true;
}

bool CDesignPainter::PaintSteps(size_t nFrom, size_t nTo)
{
    if (m_context.pDC == nullptr || m_context.pDC->GetSafeHdc() == nullptr || !(m_view.dZoom > 0))
        return false;
    const CDesignStitches stitches(m_design);
    nTo = std::min(nTo, stitches.Size());
    // The colour in effect before the first stitch drawn, found by walking from the start of the
    // stitches.
    int nColor = ColorAt(stitches, std::min(nFrom, nTo));
    HDC hTarget = m_context.pDC->GetSafeHdc();
    const int nSaved = ::SaveDC(hTarget);
    ::SetMapMode(hTarget, MM_TEXT);
    ::SetViewportOrgEx(hTarget, m_context.rcClient.left, m_context.rcClient.top, nullptr);
    ::SetWindowOrgEx(hTarget, 0, 0, nullptr);
    // Drawing starts no earlier than stitch 1, because each segment runs from the previous stitch.
    // If the range is empty, from is never used.
    const size_t nFirst = std::max<size_t>(nFrom, 1);
    POINT from = nFirst < nTo ? ToDevice(stitches[nFirst - 1].x, stitches[nFirst - 1].y) : POINT{};
    stitches.ForEach(nFirst, nTo, [&](size_t, const STITCH_PT& stitch) {
        const POINT to = ToDevice(stitch.x, stitch.y);
        if (get_pos_big(stitch) == StitchFlags::BIG_COLOR_CHANGE)
            nColor = get_pos_color(stitch);
        // A jump moves on without a line, because from still advances. The pen is selected for
        // every segment but never put back here; the RestoreDC after the walk restores the DC's
        // original pen. SetPixelV adds the end pixel that LineTo leaves out.
        if (get_pos_run(stitch) != StitchFlags::RUN_JUMP)
        {
            ::SelectObject(hTarget, Pen(PS_SOLID, ThreadColour(nColor)));
            ::MoveToEx(hTarget, from.x, from.y, nullptr);
            ::LineTo(hTarget, to.x, to.y);
            ::SetPixelV(hTarget, to.x, to.y, ThreadColour(nColor));
        }
        from = to;
    });
    // Rings are drawn only for the coded stitches in the range just drawn.
    Forms(hTarget, stitches, Coded(stitches, nFrom, nTo));
    ::RestoreDC(hTarget, nSaved);
    return true;
}

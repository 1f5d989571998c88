#include "CDesignPainter.h"

#include "CPolyline.h"
#include "ClassLib.h"
#include "Needlora.h"
#include "PaletteLookup.h"

#include <algorithm>
#include <cmath>

namespace
{
const int JUMP_RUN = 1;

// Selects a tool for a scope and puts the previous one back.
class CSelected
{
public:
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
}  // namespace

POINT CDesignPainter::ToDevice(double x, double y) const
{
    return POINT{static_cast<LONG>(std::lround((x - m_context.ptOrigin.x) * m_context.dZoom)),
                 static_cast<LONG>(std::lround((y - m_context.ptOrigin.y) * m_context.dZoom))};
}

HGDIOBJ CDesignPainter::Tool(int nIndex) const
{
    const CGdiObject* pObject = nIndex < MYCDC::PENS ? m_context.pPen[nIndex] : nullptr;
    return pObject != nullptr ? pObject->m_hObject : nullptr;
}

void CDesignPainter::Grid(HDC hDC) const
{
    const double dStepX = m_context.dGridX * m_context.dZoom, dStepY = m_context.dGridY * m_context.dZoom;
    if (dStepX < GRID_MIN_PIXELS || dStepY < GRID_MIN_PIXELS)
        return;
    const RECT& rc = m_context.rcClient;
    HPEN hGrid = ::CreatePen(PS_SOLID, 1, m_context.crColor[COLOUR_OUTLINE]);
    CSelected pen(hDC, hGrid);
    const double dFirstX = std::ceil(m_context.ptOrigin.x / m_context.dGridX) * m_context.dGridX;
    const double dFirstY = std::ceil(m_context.ptOrigin.y / m_context.dGridY) * m_context.dGridY;
    for (double x = dFirstX; ToDevice(x, 0).x < rc.right - rc.left; x += m_context.dGridX)
    {
        ::MoveToEx(hDC, ToDevice(x, 0).x, 0, nullptr);
        ::LineTo(hDC, ToDevice(x, 0).x, rc.bottom - rc.top);
    }
    for (double y = dFirstY; ToDevice(0, y).y < rc.bottom - rc.top; y += m_context.dGridY)
    {
        ::MoveToEx(hDC, 0, ToDevice(0, y).y, nullptr);
        ::LineTo(hDC, rc.right - rc.left, ToDevice(0, y).y);
    }
    ::SelectObject(hDC, ::GetStockObject(BLACK_PEN));
    ::DeleteObject(hGrid);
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

void CDesignPainter::Stitches(HDC hDC, const CDesignObject& object) const
{
    COLORREF crThread = RGB(0, 0, 0);
    GetColorByIndex(&m_context, &crThread, object.state.nColorIndex);
    HPEN hThread = ::CreatePen(PS_SOLID, 1, crThread);
    HPEN hJump = ::CreatePen(PS_DOT, 1, crThread);
    for (size_t i = 1; i < object.stitches.size(); ++i)
    {
        const bool bJump = get_pos_run(object.stitches[i]) == JUMP_RUN;
        if (bJump ? !Switch(3) : !Switch(4))
            continue;
        CSelected pen(hDC, bJump ? hJump : hThread);
        const POINT a = ToDevice(object.stitches[i - 1].x, object.stitches[i - 1].y);
        const POINT b = ToDevice(object.stitches[i].x, object.stitches[i].y);
        ::MoveToEx(hDC, a.x, a.y, nullptr);
        ::LineTo(hDC, b.x, b.y);
        ::SetPixel(hDC, b.x, b.y, crThread);  // lines leave out their last pixel
    }
    ::DeleteObject(hThread);
    ::DeleteObject(hJump);
}

void CDesignPainter::Handles(HDC hDC, const RECT& box) const
{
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

void CDesignPainter::Selection(HDC hDC) const
{
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    bool bAny = false;
    for (const std::unique_ptr<CDesignObject>& object : m_engine.Objects())
    {
        if (!object->bSelected)
            continue;
        Outline(hDC, *object, Tool(PEN_SELECTED));
        object->Widen(dLeft, dTop, dRight, dBottom, bAny);
    }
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

void CDesignPainter::PaintAll(HDC hDC) const
{
    const RECT& rc = m_context.rcClient;
    HBRUSH hBackground = ::CreateSolidBrush(m_context.crColor[COLOUR_BACKGROUND]);
    const RECT all = {0, 0, rc.right - rc.left, rc.bottom - rc.top};
    ::FillRect(hDC, &all, hBackground);
    ::DeleteObject(hBackground);
    if (Switch(6))
        Grid(hDC);
    for (const std::unique_ptr<CDesignObject>& object : m_engine.Objects())
    {
        if (Switch(5) && !object->bSelected)
            Outline(hDC, *object, Tool(PEN_OUTLINE));
        Stitches(hDC, *object);
    }
    Selection(hDC);
}

bool CDesignPainter::Paint()
{
    const RECT& rc = m_context.rcClient;
    const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    if (m_context.pDC == nullptr || m_context.pDC->GetSafeHdc() == nullptr || nWidth <= 0 || nHeight <= 0 ||
        m_context.dZoom <= 0)
        return false;
    HDC hTarget = m_context.pDC->GetSafeHdc();
    HDC hMemory = ::CreateCompatibleDC(hTarget);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hTarget, nWidth, nHeight);
    const bool bOk = hMemory != nullptr && hBitmap != nullptr;
    if (bOk)
    {
        HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
        PaintAll(hMemory);
        const int nSaved = ::SaveDC(hTarget);
        ::SetMapMode(hTarget, MM_TEXT);
        ::SetViewportOrgEx(hTarget, 0, 0, nullptr);
        ::SetWindowOrgEx(hTarget, 0, 0, nullptr);
        ::BitBlt(hTarget, rc.left, rc.top, nWidth, nHeight, hMemory, 0, 0, SRCCOPY);
        ::RestoreDC(hTarget, nSaved);
        ::SelectObject(hMemory, hOld);
    }
    if (hBitmap != nullptr)
        ::DeleteObject(hBitmap);
    if (hMemory != nullptr)
        ::DeleteDC(hMemory);
    return bOk;
}

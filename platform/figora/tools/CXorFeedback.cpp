/*
 * Keeps the logical shapes and the client pixels they were last drawn at, and draws them with
 * R2_XORPEN, so a second Draw of the same pixels undoes the first. Show and Hide draw m_shown once
 * more to erase it. Restore maps the shapes again only for ON_DESIGN shapes.
 */
#include "CXorFeedback.h"

#include "CViewMapping.h"
#include "ClassLib.h"

void CXorFeedback::Draw(MYCDC& context) const
{
    HDC hDC = context.pDC != nullptr ? context.pDC->GetSafeHdc() : nullptr;
    if (hDC == nullptr || m_shown.empty())
        return;
    // SaveDC and RestoreDC give back the view's mapping, ROP, pen and brush after this draws in
    // plain client pixels.
    const int nSaved = ::SaveDC(hDC);
    ::SetMapMode(hDC, MM_TEXT);  // the view may have prepared the context for its scroll position
    ::SetViewportOrgEx(hDC, 0, 0, nullptr);
    ::SetWindowOrgEx(hDC, 0, 0, nullptr);
    ::SetROP2(hDC, R2_XORPEN);
    // A pen index past the set, or an empty slot, falls back to the white stock pen.
    const CGdiObject* pPen = m_nPen < MYCDC::PENS ? context.pPen[m_nPen] : nullptr;
    ::SelectObject(hDC, pPen != nullptr && pPen->m_hObject != nullptr ? pPen->m_hObject : ::GetStockObject(WHITE_PEN));
    ::SelectObject(hDC, ::GetStockObject(NULL_BRUSH));
    for (const std::vector<POINT>& shape : m_shown)
        if (shape.size() >= 2)
            ::Polyline(hDC, shape.data(), static_cast<int>(shape.size()));
    ::RestoreDC(hDC, nSaved);
}

void CXorFeedback::Map(const MYCDC& context) const
{
    const CViewMapping mapping(context);
    m_shown.clear();
    for (const std::vector<DPoint>& shape : m_shapes)
    {
        m_shown.emplace_back();
        for (const DPoint& point : shape)
            m_shown.back().push_back(mapping.ToClient(point.x, point.y));
    }
}

void CXorFeedback::Show(MYCDC& context, int nPen, const std::vector<std::vector<DPoint>>& shapes)
{
    Hide(context);
    // The pen is replaced only after Hide, so the old shapes are erased with the pen they were
    // drawn with.
    m_nPen = nPen;
    m_shapes = shapes;
    Map(context);
    Draw(context);
}

void CXorFeedback::Hide(MYCDC& context)
{
    Draw(context);
    m_shapes.clear();
    m_shown.clear();
}

void CXorFeedback::Restore(MYCDC& context) const
{
    // Only a zoom or a scroll moves the design under the shapes, and both repaint the whole window.
    if (m_anchor == ON_DESIGN)
        Map(context);
    Draw(context);
}

std::vector<DPoint> CXorFeedback::Frame(double dLeft, double dTop, double dRight, double dBottom)
{
    return {DPoint{dLeft, dTop}, DPoint{dRight, dTop}, DPoint{dRight, dBottom}, DPoint{dLeft, dBottom},
            DPoint{dLeft, dTop}};
}

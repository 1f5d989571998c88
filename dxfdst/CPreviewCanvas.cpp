#include "CPreviewCanvas.h"

namespace
{
const COLORREF kBackground = 0xC0C0C0;
}

CPreviewCanvas::CPreviewCanvas() : m_pOldBitmap(nullptr), m_pOldPen(nullptr), m_penColour(CLR_INVALID)
{
}

CPreviewCanvas::~CPreviewCanvas()
{
    if (m_dc.GetSafeHdc() == nullptr)
        return;
    if (m_pOldPen != nullptr)
        m_dc.SelectObject(m_pOldPen);
    m_dc.SelectObject(m_pOldBitmap);
    m_dc.DeleteDC();
}

bool CPreviewCanvas::Open(CDC* pDC, int cx, int cy, CBitmap** ppBitmap)
{
    if (pDC == nullptr || ppBitmap == nullptr || *ppBitmap == nullptr || (*ppBitmap)->GetSafeHandle() != nullptr ||
        cx <= 0 || cy <= 0)
        return false;
    if (!(*ppBitmap)->CreateCompatibleBitmap(pDC, cx, cy))
        return false;
    if (!m_dc.CreateCompatibleDC(pDC))
    {
        (*ppBitmap)->DeleteObject();
        return false;
    }
    m_pOldBitmap = m_dc.SelectObject(*ppBitmap);
    m_dc.FillSolidRect(0, 0, cx, cy, kBackground);
    return true;
}

void CPreviewCanvas::SelectPen(COLORREF colour)
{
    if (m_pOldPen != nullptr && colour == m_penColour)
        return;
    if (m_pOldPen != nullptr)
        m_dc.SelectObject(m_pOldPen);
    m_pen.DeleteObject();
    m_pen.CreatePen(PS_SOLID, 1, colour);
    m_pOldPen = m_dc.SelectObject(&m_pen);
    m_penColour = colour;
}

/*
 * Keeps a memory device context attached to a pixel canvas's DC and draws into it with a cached
 * pen; on destruction it copies the result into the bitmap that Open created. Open must succeed
 * before SelectPen, DC drawing or Pixel are used.
 */
#include "CPreviewCanvas.h"

namespace
{
const COLORREF kBackground = 0xC0C0C0;
}

CPreviewCanvas::CPreviewCanvas() : m_pTarget(nullptr), m_pOldPen(nullptr), m_penColour(CLR_INVALID)
{
}

CPreviewCanvas::~CPreviewCanvas()
{
    if (m_dc.GetSafeHdc() == nullptr)
        return;
    if (m_pOldPen != nullptr)
        m_dc.SelectObject(m_pOldPen);
    CDC target;
    if (target.CreateCompatibleDC(&m_dc))
    {
        CBitmap* pOld = target.SelectObject(m_pTarget);
        target.BitBlt(0, 0, m_pixels->Width(), m_pixels->Height(), &m_dc, 0, 0, SRCCOPY);
        target.SelectObject(pOld);
        target.DeleteDC();
    }
    // m_dc only borrows the pixel canvas's DC, so it is detached before CDC's destructor would
    // delete it.
    m_dc.Detach();
}

bool CPreviewCanvas::Open(CDC* pDC, int cx, int cy, CBitmap** ppBitmap)
{
    if (pDC == nullptr || ppBitmap == nullptr || *ppBitmap == nullptr || (*ppBitmap)->GetSafeHandle() != nullptr ||
        cx <= 0 || cy <= 0)
        return false;
    m_pixels = std::make_unique<CPixelCanvas>(pDC->GetSafeHdc(), cx, cy);
    if (!m_pixels->IsValid() || !(*ppBitmap)->CreateCompatibleBitmap(pDC, cx, cy))
    {
        m_pixels.reset();
        return false;
    }
    m_pTarget = *ppBitmap;
    m_dc.Attach(m_pixels->DC());
    m_pixels->Fill(kBackground);
    return true;
}

void CPreviewCanvas::SelectPen(COLORREF colour)
{
    if (m_pOldPen != nullptr && colour == m_penColour)
        return;
    if (m_pOldPen != nullptr)
        m_dc.SelectObject(m_pOldPen);
    // The old pen goes back in first, since a pen still selected into a DC cannot be deleted.
    m_pen.DeleteObject();
    m_pen.CreatePen(PS_SOLID, 1, colour);
    m_pOldPen = m_dc.SelectObject(&m_pen);
    m_penColour = colour;
}

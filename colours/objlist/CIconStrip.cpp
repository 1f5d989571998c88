#include "CIconStrip.h"

#include "ImageStrip.h"

namespace
{
const COLORREF MASK = RGB(192, 192, 192);
const COLORREF WHITE = RGB(255, 255, 255);
}  // namespace

BOOL CIconStrip::Load(UINT nBitmapID)
{
    if (!LoadImageStrip(m_images, nBitmapID, SIZE, MASK))
        return FALSE;
    m_nImages = m_images.GetImageCount();
    CDC screen;
    screen.Attach(::GetDC(nullptr));
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    m_white.CreateCompatibleBitmap(&screen, SIZE * m_nImages, SIZE);
    ::ReleaseDC(nullptr, screen.Detach());
    CBitmap* pOld = dc.SelectObject(&m_white);
    dc.FillSolidRect(0, 0, SIZE * m_nImages, SIZE, WHITE);
    for (int i = 0; i < m_nImages; ++i)
        m_images.Draw(&dc, i, CPoint(i * SIZE, 0), ILD_TRANSPARENT);
    dc.SelectObject(pOld);
    return TRUE;
}

void CIconStrip::DrawCentred(CDC* pDC, int nImage, const CRect& cell) const
{
    if (nImage < 0 || nImage >= m_nImages)
        return;
    CDC dc;
    dc.CreateCompatibleDC(pDC);
    CBitmap* pOld = dc.SelectObject(const_cast<CBitmap*>(&m_white));
    pDC->TransparentBlt(cell.left + (cell.Width() - SIZE) / 2, cell.top + (cell.Height() - SIZE) / 2, SIZE, SIZE, &dc,
                        nImage * SIZE, 0, SIZE, SIZE, WHITE);
    dc.SelectObject(pOld);
}

/*
 * Loads the strip from a bitmap with light grey masked out, and draws one icon centred in a cell,
 * ignoring indices the strip lacks.
 */
#include "CIconStrip.h"

#include "ImageStrip.h"

BOOL CIconStrip::Load(UINT nBitmapID)
{
    return LoadImageStrip(m_images, nBitmapID, SIZE, RGB(192, 192, 192));
}

void CIconStrip::DrawCentred(CDC* pDC, int nImage, const CRect& cell) const
{
    if (nImage < 0 || nImage >= ImageCount())
        return;
    m_images.Draw(pDC, nImage, CPoint(cell.left + (cell.Width() - SIZE) / 2, cell.top + (cell.Height() - SIZE) / 2),
                  ILD_TRANSPARENT);
}

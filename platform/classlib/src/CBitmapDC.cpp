/*
 * Memory device context that owns a bitmap of the given size, selected into it. The DC is
 * compatible with a reference DC or the screen, takes the reference's mapping mode and is filled
 * with one colour. DetachBitmap hands the bitmap out deselected; otherwise the destructor deletes
 * it.
 */
#include "CBitmapDC.h"

CBitmapDC::CBitmapDC(int cx, int cy, CDC* pRefDC, COLORREF crFill)
{
    CDC screen;  // the whole screen, for the time of construction
    screen.Attach(::GetDC(nullptr));
    CDC* pRef = pRefDC != nullptr ? pRefDC : &screen;
    m_pBitmap = new CBitmap;
    m_pBitmap->CreateCompatibleBitmap(pRef, cx, cy);
    CreateCompatibleDC(pRef);
    m_pOldBitmap = SelectObject(m_pBitmap);
    SetMapMode(pRef->GetMapMode());
    FillSolidRect(0, 0, cx, cy, crFill);
    ::ReleaseDC(nullptr, screen.Detach());
}

CBitmapDC::~CBitmapDC()
{
    if (m_pBitmap != nullptr)
        delete DetachBitmap();
}

CBitmap* CBitmapDC::DetachBitmap()
{
    if (m_pBitmap == nullptr)
        return nullptr;
    // Selecting the old bitmap back releases this bitmap from the DC, which GDI needs before it
    // can be used elsewhere or deleted.
    if (m_pOldBitmap != nullptr)
        SelectObject(m_pOldBitmap);
    CBitmap* pBitmap = m_pBitmap;
    m_pBitmap = nullptr;
    return pBitmap;
}

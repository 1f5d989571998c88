#pragma once
// One strip of 25 x 25 icons of the colour-object list: an image list made from a bitmap resource whose light
// grey is transparent. No icon uses white, the list's transparent colour, so the icons look the same copied
// either way.
#include "ClassLib.h"

class CIconStrip
{
public:
    enum { SIZE = 25 };

    // FALSE when the bitmap resource is missing.
    BOOL Load(UINT nBitmapID);
    int ImageCount() const { return m_images.GetSafeHandle() != nullptr ? m_images.GetImageCount() : 0; }
    // The image centred in the cell; nothing for an image the strip does not have.
    void DrawCentred(CDC* pDC, int nImage, const CRect& cell) const;

private:
    mutable CImageList m_images;
};

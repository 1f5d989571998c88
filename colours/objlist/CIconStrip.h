#pragma once
// One strip of 25 x 25 icons of the colour-object list: the image list made from a bitmap resource (mask colour
// light grey), drawn once onto white so that a paint copies an icon with white as its transparent colour.
#include "ClassLib.h"

class CIconStrip
{
public:
    enum { SIZE = 25 };

    // FALSE when the bitmap resource is missing.
    BOOL Load(UINT nBitmapID);
    int ImageCount() const { return m_nImages; }
    // The image centred in the cell; nothing for an image the strip does not have.
    void DrawCentred(CDC* pDC, int nImage, const CRect& cell) const;

private:
    CImageList m_images;
    CBitmap m_white;  // every image side by side on white
    int m_nImages = 0;
};

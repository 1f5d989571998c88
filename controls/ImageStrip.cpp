/*
 * Loads a bitmap resource as a DIB section and cuts it into an image list of cx-wide, masked,
 * 24-bit images.
 */
#include "ImageStrip.h"

BOOL LoadImageStrip(CImageList& images, UINT nBitmapID, int cx, COLORREF crMask)
{
    HBITMAP hBitmap = static_cast<HBITMAP>(
        ::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nBitmapID), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (hBitmap == nullptr)
        return FALSE;
    BITMAP info = {};
    ::GetObjectW(hBitmap, sizeof(info), &info);
    CBitmap bitmap;
    bitmap.Attach(hBitmap);
    // A 160-pixel strip with cx 16 gives 10 images; a cx of 0, or one wider than the strip, gives
    // none and FALSE.
    const int nImages = cx > 0 ? info.bmWidth / cx : 0;
    if (nImages <= 0 || !images.Create(cx, info.bmHeight, ILC_COLOR24 | ILC_MASK, nImages, 0))
        return FALSE;
    return images.Add(&bitmap, crMask) >= 0;
}

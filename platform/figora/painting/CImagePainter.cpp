/*
 * Draws the image objects into a device context with the view's mapping, device = (logical -
 * origin) x zoom. Pictures makes one memory context, selects each image's bitmap into it in turn
 * and has Picture blend only the bitmap columns and rows that reach the view. Frames outlines each
 * image's rectangle with the caller's pen. Both walk the list and read the view by reference, so
 * the list and the view must outlive the painter.
 */
#include "CImagePainter.h"

#include <algorithm>
#include <cmath>

void CImagePainter::Picture(HDC hDC, HDC hSource, const CImageObject& image) const
{
    const CImagePicture& picture = *image.picture;
    // Device x of a bitmap column (and y of a row), so the blended part is whole source pixels.
    const double dScaleX = (image.dRight - image.dLeft) * m_view.dZoom / picture.BitmapWidth();
    const double dScaleY = (image.dBottom - image.dTop) * m_view.dZoom / picture.BitmapHeight();
    const double dLeft = (image.dLeft - m_view.origin.x) * m_view.dZoom;
    const double dTop = (image.dTop - m_view.origin.y) * m_view.dZoom;
    // Written as !(x > 0) so that a zero, negative (flipped rectangle) or NaN scale all end here.
    if (!(dScaleX > 0) || !(dScaleY > 0))
        return;
    // The columns and rows inside the view, worked out in doubles: far off pictures give huge values.
    const double dFirstX = std::max(0.0, std::floor(-dLeft / dScaleX));
    const double dFirstY = std::max(0.0, std::floor(-dTop / dScaleY));
    // The end column is exclusive; ceil keeps a column that is only partly in view, and the clamp
    // stops at the bitmap's edge.
    const double dEndX = std::min<double>(picture.BitmapWidth(), std::ceil((m_view.size.cx - dLeft) / dScaleX));
    const double dEndY = std::min<double>(picture.BitmapHeight(), std::ceil((m_view.size.cy - dTop) / dScaleY));
    if (!(dFirstX < dEndX) || !(dFirstY < dEndY))
        return;
    const int nFirstX = static_cast<int>(dFirstX), nFirstY = static_cast<int>(dFirstY);
    const int nEndX = static_cast<int>(dEndX), nEndY = static_cast<int>(dEndY);
    // Destination edges are rounded from the chosen columns' own edges. In the example above x0 =
    // lround(-25 + 24) = -1, so column 12 starts one pixel left of the view.
    const int x0 = static_cast<int>(std::lround(dLeft + nFirstX * dScaleX));
    const int y0 = static_cast<int>(std::lround(dTop + nFirstY * dScaleY));
    const int x1 = static_cast<int>(std::lround(dLeft + nEndX * dScaleX));
    const int y1 = static_cast<int>(std::lround(dTop + nEndY * dScaleY));
    // Rounding can shrink a span under half a pixel to nothing, so no blend is asked for.
    if (x1 <= x0 || y1 <= y0)
        return;
    // AC_SRC_ALPHA makes AlphaBlend use each source pixel's own alpha, which it treats as
    // premultiplied, with constant alpha 255.
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ::AlphaBlend(hDC, x0, y0, x1 - x0, y1 - y0, hSource, nFirstX, nFirstY, nEndX - nFirstX, nEndY - nFirstY, blend);
}

void CImagePainter::Pictures(HDC hDC) const
{
    if (m_images.empty())
        return;
    // One memory context, compatible with the target, serves every image.
    HDC hSource = ::CreateCompatibleDC(hDC);
    if (hSource == nullptr)
        return;
    for (const CImageObject& image : m_images)
    {
        // The context's old bitmap is put back after each image, so none of the images' bitmaps is
        // still selected when the context is deleted.
        HGDIOBJ hOld = ::SelectObject(hSource, image.picture->Bitmap());
        Picture(hDC, hSource, image);
        ::SelectObject(hSource, hOld);
    }
    ::DeleteDC(hSource);
}

void CImagePainter::Frames(HDC hDC, HGDIOBJ hPen) const
{
    if (hPen == nullptr)
        return;
    HGDIOBJ hOldPen = ::SelectObject(hDC, hPen);
    // The null brush makes Rectangle draw only the edge, leaving the picture visible inside.
    HGDIOBJ hOldBrush = ::SelectObject(hDC, ::GetStockObject(NULL_BRUSH));
    auto device = [&](double dValue, double dOrigin) {
        const double dDevice = (dValue - dOrigin) * m_view.dZoom;
        // The clamp comes before rounding so that a far-off or deeply zoomed rectangle cannot
        // overflow int; 3e9 becomes 1e6.
        return static_cast<int>(std::lround(std::max(-1e6, std::min(1e6, dDevice))));
    };
    // GDI's Rectangle leaves out its right and bottom coordinates, so the +1 puts those sides on
    // the image's own edge pixels.
    for (const CImageObject& image : m_images)
        ::Rectangle(hDC, device(image.dLeft, m_view.origin.x), device(image.dTop, m_view.origin.y),
                    device(image.dRight, m_view.origin.x) + 1, device(image.dBottom, m_view.origin.y) + 1);
    ::SelectObject(hDC, hOldBrush);
    ::SelectObject(hDC, hOldPen);
}

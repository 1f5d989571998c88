#pragma once
// A picture or metafile read from a file, drawn scaled onto a device context by GDI+ (which the application starts).
// A raster picture is decoded reduced to the box it is to be drawn into (CReducedPicture), so a 64-megapixel photo
// is never held whole at 32 bits; a metafile is read by GDI+. A file whose header or decoding refuses it, or that
// cannot be read, leaves the picture empty and says why.
#include "ClassLib.h"
#include "PictureRefusal.h"

#include <memory>

namespace Gdiplus
{
class GpImage;
}
class CReducedPicture;

class CGdiplusPicture
{
public:
    // nMaxWidth x nMaxHeight: the most pixels a raster picture keeps (the box it is drawn into).
    CGdiplusPicture(const CString& strPath, UINT nMaxWidth, UINT nMaxHeight);
    ~CGdiplusPicture();
    CGdiplusPicture(const CGdiplusPicture&) = delete;
    CGdiplusPicture& operator=(const CGdiplusPicture&) = delete;

    // Why the picture is empty; NONE when it is not.
    PictureRefusal GetRefusal() const { return m_refusal; }
    // The picture's own pixels; 0 when empty.
    UINT GetWidth() const { return m_nWidth; }
    UINT GetHeight() const { return m_nHeight; }
    // Dots per inch; 0 when empty or unknown.
    double GetHorizontalDpi() const { return m_dDpiX; }
    double GetVerticalDpi() const { return m_dDpiY; }
    // Into the parallelogram of the upper-left, upper-right and lower-left corners.
    void Draw(HDC hDC, const POINT corners[3]) const;

private:
    void LoadRaster(const CString& strPath, UINT nMaxWidth, UINT nMaxHeight);
    void LoadMetafile(const CString& strPath);

    std::unique_ptr<CReducedPicture> m_pixels;  // a raster picture's reduced pixels, which m_pImage draws from
    Gdiplus::GpImage* m_pImage = nullptr;
    PictureRefusal m_refusal = PictureRefusal::UNREADABLE;
    UINT m_nWidth = 0;
    UINT m_nHeight = 0;
    double m_dDpiX = 0.0;
    double m_dDpiY = 0.0;
};

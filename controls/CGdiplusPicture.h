#pragma once
// A picture or metafile read from a file by GDI+ (which the application starts), drawn scaled onto a
// device context. A file whose header is refused (CPictureHeader), or that GDI+ cannot read, leaves the picture
// empty.
#include "ClassLib.h"

namespace Gdiplus
{
class GpImage;
}

class CGdiplusPicture
{
public:
    explicit CGdiplusPicture(const CString& strPath);
    ~CGdiplusPicture();
    CGdiplusPicture(const CGdiplusPicture&) = delete;
    CGdiplusPicture& operator=(const CGdiplusPicture&) = delete;

    bool IsLoaded() const { return m_pImage != nullptr; }
    // Pixels; 0 when empty.
    UINT GetWidth() const;
    UINT GetHeight() const;
    // Dots per inch; 0 when empty or unknown.
    double GetHorizontalDpi() const;
    double GetVerticalDpi() const;
    // Into the parallelogram of the upper-left, upper-right and lower-left corners.
    void Draw(HDC hDC, const POINT corners[3]) const;

private:
    Gdiplus::GpImage* m_pImage = nullptr;
};

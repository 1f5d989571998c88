#pragma once
// A raster picture handed out a row at a time, top-down, as 32-bit premultiplied BGRA, so that a picture is never held
// whole: the picture's own size and resolution, and the size of the rows given, which a decoder that reduces while it
// decodes (a JPEG's scaled inverse DCT) makes smaller than the picture.
#include <windows.h>

class CPictureRows
{
public:
    static constexpr double DEFAULT_DPI = 96.0;
    static constexpr UINT PIXEL_BYTES = 4;

    virtual ~CPictureRows() = default;

    UINT Width() const { return m_nWidth; }
    UINT Height() const { return m_nHeight; }
    // Dots per inch, 0 where the decoder names none; WIC's decoders name DEFAULT_DPI for a file without a resolution,
    // and so do the program's own.
    double DpiX() const { return m_dDpiX; }
    double DpiY() const { return m_dDpiY; }
    UINT RowWidth() const { return m_nRowWidth; }
    UINT Rows() const { return m_nRows; }
    // The next row of RowWidth() pixels; false when the picture's data turns out damaged.
    virtual bool Read(BYTE* pRow) = 0;

protected:
    UINT m_nWidth = 0;
    UINT m_nHeight = 0;
    double m_dDpiX = DEFAULT_DPI;
    double m_dDpiY = DEFAULT_DPI;
    UINT m_nRowWidth = 0;
    UINT m_nRows = 0;
};

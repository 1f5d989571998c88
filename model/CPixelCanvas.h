#pragma once
// A 32-bit top-down DIB section selected into a memory DC. GDI draws into it as into any bitmap; marks drawn
// on every stitch (needle points, thick thread, the pixel of a one-pixel step) are written into its pixels
// directly, which costs a fraction of a GDI call each. Everything written is clipped to the bitmap.
#include <windows.h>

class CPixelCanvas
{
public:
    CPixelCanvas(HDC hCompatible, int nWidth, int nHeight);
    ~CPixelCanvas();
    CPixelCanvas(const CPixelCanvas&) = delete;
    CPixelCanvas& operator=(const CPixelCanvas&) = delete;

    bool IsValid() const { return m_pBits != nullptr; }
    HDC DC() const { return m_hDC; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

    // Call before writing pixels after GDI has drawn.
    void Sync() const { ::GdiFlush(); }
    void Fill(COLORREF crColor);
    void Pixel(int x, int y, COLORREF crColor);
    // The one-pixel frame of the square from (x - nHalf, y - nHalf) to (x + nHalf, y + nHalf).
    void SquareFrame(int x, int y, int nHalf, COLORREF crColor);
    void HorizontalRun(int x0, int x1, int y, COLORREF crColor);
    void VerticalRun(int x, int y0, int y1, COLORREF crColor);
    // A line nWidth pixels wide with round ends: every pixel whose centre lies within nWidth / 2 of the
    // segment (an even width centres the line between pixels, so it covers exactly nWidth rows), filled
    // row by row.
    void ThickSegment(POINT from, POINT to, int nWidth, COLORREF crColor);
    // A dotted one-pixel line, DOT pixels on and DOT off from its start, its end pixel left out; only the
    // part inside the bitmap is walked.
    void DottedSegment(POINT from, POINT to, COLORREF crColor);
    enum { DOT = 3 };

private:
    static DWORD ToPixel(COLORREF crColor)
    {
        return (static_cast<DWORD>(GetRValue(crColor)) << 16) | (static_cast<DWORD>(GetGValue(crColor)) << 8) |
               GetBValue(crColor);
    }
    DWORD* Row(int y) const { return m_pBits + static_cast<size_t>(y) * m_nWidth; }

    HDC m_hDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOldBitmap = nullptr;
    DWORD* m_pBits = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

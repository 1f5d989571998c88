/*
 * Draws into a 32-bit top-down DIB section selected into the canvas's own memory DC, writing
 * pixels directly through the bits pointer rather than through GDI calls. The constructor creates
 * the DC and bitmap, and the destructor releases them in reverse order. Each method that takes
 * coordinates clips them to the canvas, so shapes may lie partly or wholly outside it.
 */
#include "CPixelCanvas.h"

#include <algorithm>
#include <cmath>

CPixelCanvas::CPixelCanvas(HDC hCompatible, int nWidth, int nHeight)
{
    if (nWidth <= 0 || nHeight <= 0)
        return;
    m_hDC = ::CreateCompatibleDC(hCompatible);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = -nHeight;  // top-down: row 0 is the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    // The width, height and bits pointer are stored only once both the DC and the bitmap's bits
    // exist.
    m_hBitmap = m_hDC != nullptr ? ::CreateDIBSection(m_hDC, &info, DIB_RGB_COLORS, &pBits, nullptr, 0) : nullptr;
    if (m_hBitmap == nullptr || pBits == nullptr)
        return;
    m_hOldBitmap = ::SelectObject(m_hDC, m_hBitmap);
    m_pBits = static_cast<DWORD*>(pBits);
    m_nWidth = nWidth;
    m_nHeight = nHeight;
}

CPixelCanvas::~CPixelCanvas()
{
    // The old bitmap is put back first, since GDI should not delete a bitmap that is still
    // selected into a DC.
    if (m_hOldBitmap != nullptr)
        ::SelectObject(m_hDC, m_hOldBitmap);
    if (m_hBitmap != nullptr)
        ::DeleteObject(m_hBitmap);
    if (m_hDC != nullptr)
        ::DeleteDC(m_hDC);
}

void CPixelCanvas::Fill(COLORREF crColor)
{
    std::fill(m_pBits, m_pBits + static_cast<size_t>(m_nWidth) * m_nHeight, ToPixel(crColor));
}

void CPixelCanvas::Pixel(int x, int y, COLORREF crColor)
{
    if (x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight)
        Row(y)[x] = ToPixel(crColor);
}

void CPixelCanvas::HorizontalRun(int x0, int x1, int y, COLORREF crColor)
{
    if (y < 0 || y >= m_nHeight)
        return;
    x0 = std::max(x0, 0);
    // After clipping, x0 may pass x1: a run from -9 to -3 becomes 0 to -3 and writes nothing.
    x1 = std::min(x1, m_nWidth - 1);
    const DWORD dwPixel = ToPixel(crColor);
    DWORD* pRow = Row(y);
    for (int x = x0; x <= x1; ++x)
        pRow[x] = dwPixel;
}

void CPixelCanvas::VerticalRun(int x, int y0, int y1, COLORREF crColor)
{
    if (x < 0 || x >= m_nWidth)
        return;
    y0 = std::max(y0, 0);
    y1 = std::min(y1, m_nHeight - 1);
    const DWORD dwPixel = ToPixel(crColor);
    for (int y = y0; y <= y1; ++y)
        Row(y)[x] = dwPixel;
}

void CPixelCanvas::SquareFrame(int x, int y, int nHalf, COLORREF crColor)
{
    HorizontalRun(x - nHalf, x + nHalf, y - nHalf, crColor);
    HorizontalRun(x - nHalf, x + nHalf, y + nHalf, crColor);
    // The side runs skip the top and bottom rows, which already hold the corners; nHalf 2 gives a
    // 5 by 5 outline of 16 pixels.
    VerticalRun(x - nHalf, y - nHalf + 1, y + nHalf - 1, crColor);
    VerticalRun(x + nHalf, y - nHalf + 1, y + nHalf - 1, crColor);
}

void CPixelCanvas::ThickSegment(POINT from, POINT to, int nWidth, COLORREF crColor)
{
    const double dRadius = nWidth / 2.0;
    // Even widths shift both ends by half a pixel: width 2 on row 5 centres at 4.5 with radius 1
    // and fills rows 4 and 5, while width 3 fills rows 4 to 6.
    const double dShift = nWidth % 2 == 0 ? -0.5 : 0.0;
    const double ax = from.x + dShift, ay = from.y + dShift, bx = to.x + dShift, by = to.y + dShift;
    const int nLeft = std::max(0, static_cast<int>(std::floor(std::min(ax, bx) - dRadius)));
    const int nRight = std::min(m_nWidth - 1, static_cast<int>(std::ceil(std::max(ax, bx) + dRadius)));
    const int nTop = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - dRadius)));
    const int nBottom = std::min(m_nHeight - 1, static_cast<int>(std::ceil(std::max(ay, by) + dRadius)));
    if (nLeft > nRight || nTop > nBottom)
        return;
    const double dx = bx - ax, dy = by - ay;
    const double dLength2 = dx * dx + dy * dy;
    const double dLimit = dRadius * dRadius + 1e-9;
    const DWORD dwPixel = ToPixel(crColor);
    for (int y = nTop; y <= nBottom; ++y)
    {
        DWORD* pRow = Row(y);
        const double py = y - ay;
        for (int x = nLeft; x <= nRight; ++x)
        {
            const double px = x - ax;
            // t is the pixel's projection onto the segment, clamped to its ends, so the ends are
            // rounded and a zero-length segment draws a disc.
            double t = dLength2 > 0.0 ? (px * dx + py * dy) / dLength2 : 0.0;
            t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
            const double ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= dLimit)
                pRow[x] = dwPixel;
        }
    }
}

/*
 * Captures the pixels a window shows as a row-major vector of COLORREF and compares such captures.
 * FreshPixels fills the client area with magenta and forces a repaint before calling ShownPixels.
 * DifferingPixels and PixelsBox work on the vectors, and PixelsBox needs the row width that the
 * capture used.
 */
#include "ShownPixels.h"

#include "CPictureDC.h"

#include <algorithm>

std::vector<COLORREF> ShownPixels(HWND hWnd, const RECT& rect)
{
    const int cx = rect.right - rect.left, cy = rect.bottom - rect.top;
    CPictureDC picture(cx, cy);
    // GetDC gives the client-area DC, so rect is in client coordinates.
    HDC hDC = ::GetDC(hWnd);
    ::BitBlt(picture.GetSafeHdc(), 0, 0, cx, cy, hDC, rect.left, rect.top, SRCCOPY);
    ::ReleaseDC(hWnd, hDC);
    std::vector<COLORREF> pixels;
    // Pixel (x, y) lands at index y * cx + x, the layout that PixelsBox undoes.
    pixels.reserve(static_cast<size_t>(cx) * cy);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            pixels.push_back(picture.GetPixel(x, y));
    return pixels;
}

std::vector<COLORREF> FreshPixels(HWND hWnd, const RECT& rect)
{
    RECT rectClient;
    ::GetClientRect(hWnd, &rectClient);
    HDC hDC = ::GetDC(hWnd);
    // Magenta is painted straight onto the client area, then the window is invalidated and
    // repainted at once, so any pixel its paint leaves untouched stays magenta in the capture.
    HBRUSH hBrush = ::CreateSolidBrush(RGB(255, 0, 255));
    ::FillRect(hDC, &rectClient, hBrush);
    ::DeleteObject(hBrush);
    ::ReleaseDC(hWnd, hDC);
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return ShownPixels(hWnd, rect);
}

size_t DifferingPixels(const std::vector<COLORREF>& first, const std::vector<COLORREF>& second)
{
    // Sizes that differ start the count at the larger size; for example, 6 pixels against 4 counts
    // 6 plus any of the first 4 that differ.
    size_t nCount = first.size() == second.size() ? 0 : std::max(first.size(), second.size());
    for (size_t i = 0; i < std::min(first.size(), second.size()); ++i)
        nCount += first[i] != second[i] ? 1 : 0;
    return nCount;
}

RECT PixelsBox(const std::vector<COLORREF>& pixels, int nWidth, COLORREF crColor)
{
    // Starts inverted, with left at the width and top at the pixel count (beyond any row), so the
    // first match sets all four edges.
    RECT box = {nWidth, LONG(pixels.size()), 0, 0};
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        if (pixels[i] != crColor)
            continue;
        const LONG x = LONG(i % nWidth), y = LONG(i / nWidth);
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    }
    // right > left holds only after a match; for example, width 4 with one match at index 5 gives
    // x 1, y 1 and the box {1,1,2,2}.
    return box.right > box.left ? box : RECT{0, 0, 0, 0};
}

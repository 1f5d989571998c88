/*
 * Renders the design into an off-screen 24-bit DIB section through the design painter and writes
 * that memory out as a BMP file. Write measures the design's bounds, asks Zoom for a scale, sizes
 * the bitmap with a margin on each side, renders, and then hands the rows to Encode. Encode puts
 * the two headers in front of the rows, and CFileBytes::WriteReplacing writes the result.
 */
#include "CBmpExport.h"

#include "CDesignPainter.h"
#include "CFileBytes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
size_t Stride(int nWidth)
{
    // Each row takes 3 bytes per pixel, rounded up to a multiple of 4. For a width of 5: 15 + 3 =
    // 18, and masking the low two bits gives 16.
    return (static_cast<size_t>(nWidth) * 3 + 3) & ~static_cast<size_t>(3);
}

template <class T>
void Put(std::vector<unsigned char>& out, size_t nAt, const T& value)
{
    // Copies the header struct byte for byte, so the file gets the struct's in-memory layout.
    std::memcpy(&out[nAt], &value, sizeof(value));
}
}  // namespace

double CBmpExport::Zoom(const MYCDC& context, double dWidth, double dHeight)
{
    const double dResolution = context.dResolution > 0.0 && std::isfinite(context.dResolution)
                                   ? context.dResolution
                                   : DEFAULT_RESOLUTION;
    const double dZoom = dResolution / 254.0;  // logical units are tenths of a millimetre
    const double dRoom = MAX_SIDE - 2 * MARGIN - 1;
    // The scale is the resolution's pixels per logical unit, lowered when needed so that neither
    // side outgrows the room inside the margins. At 65 dpi this is about 0.256; a side 100000
    // units long caps it at 16375 / 100000 = 0.16375. The 1e-9 floor keeps a zero-sized side from
    // dividing by zero.
    return std::min({dZoom, dRoom / std::max(dWidth, 1e-9), dRoom / std::max(dHeight, 1e-9)});
}

std::vector<unsigned char> CBmpExport::Encode(int nWidth, int nHeight, const BYTE* pBottomUpRows)
{
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    // This uses the same padded stride as the DIB section's rows, so the rendered memory is copied
    // as it stands.
    const size_t nPixels = Stride(nWidth) * static_cast<size_t>(nHeight);
    const size_t nOffset = sizeof(file) + sizeof(info);
    file.bfType = 0x4D42;  // "BM"
    file.bfSize = static_cast<DWORD>(nOffset + nPixels);
    file.bfOffBits = static_cast<DWORD>(nOffset);
    info.biSize = sizeof(info);
    info.biWidth = nWidth;
    info.biHeight = nHeight;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<DWORD>(nPixels);
    std::vector<unsigned char> out(nOffset + nPixels);
    Put(out, 0, file);
    Put(out, sizeof(file), info);
    std::memcpy(&out[nOffset], pBottomUpRows, nPixels);
    return out;
}

bool CBmpExport::Write(MYCDC& context, const CDesign& design, const std::wstring& strPath)
{
    CDesignPainter::View view;
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    const bool bAny = design.Bounds(dLeft, dTop, dRight, dBottom);
    view.dZoom = bAny ? Zoom(context, dRight - dLeft, dBottom - dTop) : 1.0;
    // With the capped scale, a side of 16375 pixels grows to 16375 + 1 + 8 = 16384, which is
    // exactly MAX_SIDE. The extra pixel holds stitches that lie on the far edge.
    view.size.cx = bAny ? static_cast<LONG>(std::ceil((dRight - dLeft) * view.dZoom)) + 1 + 2 * MARGIN : static_cast<LONG>(EMPTY_SIDE);
    view.size.cy = bAny ? static_cast<LONG>(std::ceil((dBottom - dTop) * view.dZoom)) + 1 + 2 * MARGIN : static_cast<LONG>(EMPTY_SIDE);
    // Moving the origin back by the margin in logical units makes the design start MARGIN pixels
    // in from the corner.
    view.origin.x = dLeft - MARGIN / view.dZoom;
    view.origin.y = dTop - MARGIN / view.dZoom;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = view.size.cx;
    info.bmiHeader.biHeight = view.size.cy;  // bottom-up, as the file stores it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HDC hMemory = ::CreateCompatibleDC(nullptr);
    // The DIB section exposes its pixels through pBits, in the same bottom-up 24-bit layout that
    // Encode expects.
    HBITMAP hBitmap = ::CreateDIBSection(hMemory, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    bool bWritten = false;
    if (hMemory != nullptr && hBitmap != nullptr && pBits != nullptr)
    {
        HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
        CDesignPainter(context, design).RenderDesign(hMemory, view);
        ::GdiFlush();
        bWritten = CFileBytes::WriteReplacing(strPath, Encode(view.size.cx, view.size.cy, static_cast<BYTE*>(pBits)));
        ::SelectObject(hMemory, hOld);
    }
    // Cleanup runs on every path, including when the bitmap or the context could not be made.
    if (hBitmap != nullptr)
        ::DeleteObject(hBitmap);
    if (hMemory != nullptr)
        ::DeleteDC(hMemory);
    return bWritten;
}

#pragma once
// A raster picture decoded and reduced while it is decoded to fit a box: a 32-bit premultiplied top-down DIB section
// of at most the box's size (aspect kept, never enlarged, each pixel the average of the area it covers), with the
// picture's own size and resolution. PNG and JPEG are decoded a row at a time by libpng and libjpeg (CPngRows,
// CJpegRows; a JPEG already reduced by its inverse DCT where the box allows), the other formats by the Windows Imaging
// Component in stripes (CWicRows), so that nothing but a few rows, the reduced bitmap and whatever WIC's own decoder
// keeps is held. The header is checked first (CPictureHeader), since a decoder allocates whatever size it announces;
// its format chooses the one decoder that sees the bytes, so a picture one refuses is never handed to another.
#include "PictureRefusal.h"

#include <windows.h>

#include <memory>
#include <string>

class CPictureRows;

class CReducedPicture
{
public:
    // Null when the bytes (the file) are refused, refusal saying why (NONE otherwise).
    static std::unique_ptr<CReducedPicture> FromBytes(const BYTE* pBytes, size_t nBytes, UINT nMaxWidth,
                                                      UINT nMaxHeight, PictureRefusal& refusal);
    static std::unique_ptr<CReducedPicture> FromFile(const std::wstring& strPath, UINT nMaxWidth, UINT nMaxHeight,
                                                     PictureRefusal& refusal);
    ~CReducedPicture();
    CReducedPicture(const CReducedPicture&) = delete;
    CReducedPicture& operator=(const CReducedPicture&) = delete;

    // The picture's own pixels and dots per inch (0 where the file names none).
    UINT Width() const { return m_nWidth; }
    UINT Height() const { return m_nHeight; }
    double DpiX() const { return m_dDpiX; }
    double DpiY() const { return m_dDpiY; }
    // The reduced pixels, top-down, premultiplied alpha, ready for AlphaBlend.
    HBITMAP Bitmap() const { return m_hBitmap; }
    UINT BitmapWidth() const { return m_nBitmapWidth; }
    UINT BitmapHeight() const { return m_nBitmapHeight; }
    const BYTE* Bits() const { return m_pBits; }

    // The size a nWidth x nHeight picture takes in a box of nMaxWidth x nMaxHeight (at least one pixel each way).
    static SIZE Fitted(UINT nWidth, UINT nHeight, UINT nMaxWidth, UINT nMaxHeight);

private:
    CReducedPicture() = default;
    static std::unique_ptr<CPictureRows> Rows(const BYTE* pBytes, size_t nBytes, UINT nMaxWidth, UINT nMaxHeight,
                                              PictureRefusal& refusal);
    static std::unique_ptr<CReducedPicture> Reduce(CPictureRows& rows, UINT nMaxWidth, UINT nMaxHeight);

    UINT m_nWidth = 0;
    UINT m_nHeight = 0;
    double m_dDpiX = 0.0;
    double m_dDpiY = 0.0;
    HBITMAP m_hBitmap = nullptr;
    UINT m_nBitmapWidth = 0;
    UINT m_nBitmapHeight = 0;
    BYTE* m_pBits = nullptr;
};

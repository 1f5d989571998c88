#pragma once
// The picture of an image object: the file's bytes as read (the design file keeps them) and its pixels, decoded
// once by GDI+ into a 32-bit premultiplied bitmap for painting. Shared by the undo steps, never changed.
#include "CPictureHeader.h"

#include <windows.h>

#include <memory>
#include <vector>

class CImagePicture
{
public:
    static constexpr ULONGLONG MAX_FILE_BYTES = 64ull << 20;  // 64 MiB
    static constexpr ULONGLONG MAX_PIXELS = CPictureHeader::MAX_PIXELS;  // 256 MiB of decoded pixels
    static constexpr double DEFAULT_DPI = 96.0;

    // Null when the bytes are more than MAX_FILE_BYTES, their header is refused (CPictureHeader: read before
    // GDI+ sees them), GDI+ (started by the program) cannot decode them or the picture has more than MAX_PIXELS
    // pixels.
    static std::shared_ptr<const CImagePicture> Decode(std::vector<BYTE> bytes);
    ~CImagePicture();
    CImagePicture(const CImagePicture&) = delete;
    CImagePicture& operator=(const CImagePicture&) = delete;

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // Pixels per inch; DEFAULT_DPI where the picture names none.
    double DpiX() const { return m_dDpiX; }
    double DpiY() const { return m_dDpiY; }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }
    // Top-down, premultiplied alpha, ready for AlphaBlend.
    HBITMAP Bitmap() const { return m_hBitmap; }

private:
    CImagePicture() = default;

    std::vector<BYTE> m_bytes;
    int m_nWidth = 0;
    int m_nHeight = 0;
    double m_dDpiX = DEFAULT_DPI;
    double m_dDpiY = DEFAULT_DPI;
    HBITMAP m_hBitmap = nullptr;
};

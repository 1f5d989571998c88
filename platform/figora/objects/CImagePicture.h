#pragma once
// The picture of an image object: the file's bytes as read (the design file keeps them) and its pixels, decoded
// once (CReducedPicture) into a 32-bit premultiplied bitmap for painting, reduced to at most MAX_BACKDROP_SIDE
// pixels each way: more than a maximised view shows of a fitted picture until zoomed in about twice, at a ninth of
// the memory of a 64-megapixel photo. Shared by the undo steps, never changed.
#include "CPictureHeader.h"
#include "CReducedPicture.h"

#include <windows.h>

#include <memory>
#include <vector>

class CImagePicture
{
public:
    static constexpr UINT MAX_BACKDROP_SIDE = 3072;
    static constexpr double DEFAULT_DPI = 96.0;

    // Null when the bytes are refused (CReducedPicture: their header, read before the decoder sees them, within
    // CPictureHeader's caps, or their decoding), refusal saying why (NONE otherwise).
    static std::shared_ptr<const CImagePicture> Decode(std::vector<BYTE> bytes, PictureRefusal& refusal);
    CImagePicture(const CImagePicture&) = delete;
    CImagePicture& operator=(const CImagePicture&) = delete;

    // The picture's own pixels, which its size in the design follows.
    int Width() const { return static_cast<int>(m_pixels->Width()); }
    int Height() const { return static_cast<int>(m_pixels->Height()); }
    // Pixels per inch; DEFAULT_DPI where the picture names none.
    double DpiX() const { return m_pixels->DpiX() > 0.0 ? m_pixels->DpiX() : DEFAULT_DPI; }
    double DpiY() const { return m_pixels->DpiY() > 0.0 ? m_pixels->DpiY() : DEFAULT_DPI; }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }
    // Top-down, premultiplied alpha, ready for AlphaBlend; BitmapWidth x BitmapHeight pixels.
    HBITMAP Bitmap() const { return m_pixels->Bitmap(); }
    int BitmapWidth() const { return static_cast<int>(m_pixels->BitmapWidth()); }
    int BitmapHeight() const { return static_cast<int>(m_pixels->BitmapHeight()); }

private:
    CImagePicture() = default;

    std::vector<BYTE> m_bytes;
    std::unique_ptr<CReducedPicture> m_pixels;
};

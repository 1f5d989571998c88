#include "CImagePicture.h"

#include "CPictureHeader.h"

#include <gdiplus.h>
#include <shlwapi.h>

#include <cmath>

namespace
{
double Resolution(float fDpi)
{
    return std::isfinite(fDpi) && fDpi > 0 ? fDpi : CImagePicture::DEFAULT_DPI;
}

// The GDI+ objects of one decoding, released whatever happens.
struct CDecoding
{
    IStream* pStream = nullptr;
    Gdiplus::GpBitmap* pBitmap = nullptr;
    ~CDecoding()
    {
        if (pBitmap != nullptr)
            Gdiplus::DllExports::GdipDisposeImage(pBitmap);
        if (pStream != nullptr)
            pStream->Release();
    }
};
}  // namespace

std::shared_ptr<const CImagePicture> CImagePicture::Decode(std::vector<BYTE> bytes)
{
    using namespace Gdiplus;
    if (bytes.empty() || bytes.size() > MAX_FILE_BYTES || !CPictureHeader::OfBytes(bytes.data(), bytes.size()).IsRaster())
        return nullptr;
    CDecoding decoding;
    decoding.pStream = ::SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
    if (decoding.pStream == nullptr ||
        DllExports::GdipCreateBitmapFromStream(decoding.pStream, &decoding.pBitmap) != Ok || decoding.pBitmap == nullptr)
        return nullptr;
    UINT nWidth = 0, nHeight = 0;
    REAL fDpiX = 0, fDpiY = 0;
    if (DllExports::GdipGetImageWidth(decoding.pBitmap, &nWidth) != Ok ||
        DllExports::GdipGetImageHeight(decoding.pBitmap, &nHeight) != Ok || nWidth == 0 || nHeight == 0 ||
        ULONGLONG(nWidth) * nHeight > MAX_PIXELS)
        return nullptr;
    DllExports::GdipGetImageHorizontalResolution(decoding.pBitmap, &fDpiX);
    DllExports::GdipGetImageVerticalResolution(decoding.pBitmap, &fDpiY);

    std::shared_ptr<CImagePicture> picture(new CImagePicture);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(nWidth);
    info.bmiHeader.biHeight = -static_cast<LONG>(nHeight);  // top-down, as GDI+ gives the rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    picture->m_hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (picture->m_hBitmap == nullptr || pBits == nullptr)
        return nullptr;
    GpRect all(0, 0, static_cast<INT>(nWidth), static_cast<INT>(nHeight));
    BitmapData data = {};
    data.Width = nWidth;
    data.Height = nHeight;
    data.Stride = static_cast<INT>(nWidth * 4);
    data.PixelFormat = PixelFormat32bppPARGB;
    data.Scan0 = pBits;
    if (DllExports::GdipBitmapLockBits(decoding.pBitmap, &all, ImageLockModeRead | ImageLockModeUserInputBuf,
                                       PixelFormat32bppPARGB, &data) != Ok)
        return nullptr;
    DllExports::GdipBitmapUnlockBits(decoding.pBitmap, &data);
    picture->m_nWidth = static_cast<int>(nWidth);
    picture->m_nHeight = static_cast<int>(nHeight);
    picture->m_dDpiX = Resolution(fDpiX);
    picture->m_dDpiY = Resolution(fDpiY);
    picture->m_bytes = std::move(bytes);
    return picture;
}

CImagePicture::~CImagePicture()
{
    if (m_hBitmap != nullptr)
        ::DeleteObject(m_hBitmap);
}

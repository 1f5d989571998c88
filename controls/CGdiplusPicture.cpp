/*
 * Loads a picture along one of two paths chosen by the file's header: a metafile through
 * GdipLoadImageFromFile, anything else decoded by CReducedPicture and wrapped in a GDI+ bitmap
 * over that decoder's own buffer. GdipCreateBitmapFromScan0 does not copy the pixels, so m_pixels
 * has to stay alive for as long as m_pImage exists; the destructor disposes the image before the
 * members are destroyed. m_refusal starts as UNREADABLE, and only a successful load sets it to
 * NONE.
 */
#include "CGdiplusPicture.h"

#include "CPictureHeader.h"
#include "CReducedPicture.h"

#include <gdiplus.h>

namespace
{
// GDI+ reads paths of at most this many characters from the dialogs' records.
const int MAX_PICTURE_PATH = 500;
} // namespace

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

CGdiplusPicture::CGdiplusPicture(const CString& strPath, UINT nMaxWidth, UINT nMaxHeight)
{
    // An empty or over-long path leaves the picture empty and UNREADABLE.
    if (strPath.IsEmpty() || strPath.GetLength() > MAX_PICTURE_PATH)
        return;
    // A raster picture's header is checked again, and first, where it is decoded.
    if (CPictureHeader::OfFile(static_cast<LPCWSTR>(strPath)).GetFormat() == CPictureHeader::FORMAT_METAFILE)
        LoadMetafile(strPath);
    else
        LoadRaster(strPath, nMaxWidth, nMaxHeight);
}

CGdiplusPicture::~CGdiplusPicture()
{
    if (m_pImage != nullptr)
        GdipDisposeImage(m_pImage);
}

void CGdiplusPicture::LoadRaster(const CString& strPath, UINT nMaxWidth, UINT nMaxHeight)
{
    PictureRefusal refusal = PictureRefusal::NONE;
    std::unique_ptr<CReducedPicture> pixels =
        CReducedPicture::FromFile(static_cast<LPCWSTR>(strPath), nMaxWidth, nMaxHeight, refusal);
    if (!pixels)
    {
        m_refusal = refusal;
        return;
    }
    GpBitmap* pBitmap = nullptr;
    // The stride is four bytes per pixel of premultiplied ARGB: a bitmap 300 pixels wide has rows
    // of 1200 bytes.
    if (GdipCreateBitmapFromScan0(static_cast<INT>(pixels->BitmapWidth()), static_cast<INT>(pixels->BitmapHeight()),
                                  static_cast<INT>(pixels->BitmapWidth() * 4), PixelFormat32bppPARGB,
                                  const_cast<BYTE*>(pixels->Bits()), &pBitmap) != Ok)
        return;
    m_pImage = pBitmap;
    m_refusal = PictureRefusal::NONE;
    m_nWidth = pixels->Width();
    m_nHeight = pixels->Height();
    m_dDpiX = pixels->DpiX();
    m_dDpiY = pixels->DpiY();
    // Moving the unique_ptr leaves the buffer where it is, so the bitmap's pointer stays valid.
    m_pixels = std::move(pixels);
}

void CGdiplusPicture::LoadMetafile(const CString& strPath)
{
    GpImage* pImage = nullptr;
    if (GdipLoadImageFromFile(strPath, &pImage) != Ok)
        return;
    m_pImage = pImage;
    REAL dpiX = 0, dpiY = 0;
    // If the size cannot be read, the image stays loaded and drawable while reporting 0 by 0 and
    // UNREADABLE.
    if (GdipGetImageWidth(m_pImage, &m_nWidth) != Ok || GdipGetImageHeight(m_pImage, &m_nHeight) != Ok)
        m_nWidth = m_nHeight = 0;
    else
        m_refusal = PictureRefusal::NONE;
    m_dDpiX = GdipGetImageHorizontalResolution(m_pImage, &dpiX) == Ok ? dpiX : 0.0;
    m_dDpiY = GdipGetImageVerticalResolution(m_pImage, &dpiY) == Ok ? dpiY : 0.0;
}

void CGdiplusPicture::Draw(HDC hDC, const POINT corners[3]) const
{
    GpGraphics* pGraphics = nullptr;
    if (m_pImage == nullptr || GdipCreateFromHDC(hDC, &pGraphics) != Ok)
        return;
    const GpPoint points[3] = {GpPoint(corners[0].x, corners[0].y), GpPoint(corners[1].x, corners[1].y),
                               GpPoint(corners[2].x, corners[2].y)};
    // GDI+ maps the image's upper-left, upper-right and lower-left corners onto the three points
    // and infers the fourth, so the result can be rotated or sheared.
    GdipDrawImagePointsI(pGraphics, m_pImage, points, 3);
    GdipDeleteGraphics(pGraphics);
}

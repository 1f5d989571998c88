#include "CGdiplusPicture.h"

#include "CPictureHeader.h"

#include <gdiplus.h>

namespace
{
// GDI+ reads paths of at most this many characters from the dialogs' records.
const int MAX_PICTURE_PATH = 500;
} // namespace

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

CGdiplusPicture::CGdiplusPicture(const CString& strPath)
{
    // The header is read first: a decoder allocates whatever size it announces.
    if (strPath.IsEmpty() || strPath.GetLength() > MAX_PICTURE_PATH ||
        !CPictureHeader::OfFile(static_cast<LPCWSTR>(strPath)).IsAcceptable())
        return;
    GpImage* pImage = nullptr;
    if (GdipLoadImageFromFile(strPath, &pImage) == Ok)
        m_pImage = pImage;
}

CGdiplusPicture::~CGdiplusPicture()
{
    if (m_pImage != nullptr)
        GdipDisposeImage(m_pImage);
}

UINT CGdiplusPicture::GetWidth() const
{
    UINT nWidth = 0;
    if (m_pImage == nullptr || GdipGetImageWidth(m_pImage, &nWidth) != Ok)
        return 0;
    return nWidth;
}

UINT CGdiplusPicture::GetHeight() const
{
    UINT nHeight = 0;
    if (m_pImage == nullptr || GdipGetImageHeight(m_pImage, &nHeight) != Ok)
        return 0;
    return nHeight;
}

double CGdiplusPicture::GetHorizontalDpi() const
{
    REAL dpi = 0;
    if (m_pImage == nullptr || GdipGetImageHorizontalResolution(m_pImage, &dpi) != Ok)
        return 0.0;
    return dpi;
}

double CGdiplusPicture::GetVerticalDpi() const
{
    REAL dpi = 0;
    if (m_pImage == nullptr || GdipGetImageVerticalResolution(m_pImage, &dpi) != Ok)
        return 0.0;
    return dpi;
}

void CGdiplusPicture::Draw(HDC hDC, const POINT corners[3]) const
{
    GpGraphics* pGraphics = nullptr;
    if (m_pImage == nullptr || GdipCreateFromHDC(hDC, &pGraphics) != Ok)
        return;
    const GpPoint points[3] = {GpPoint(corners[0].x, corners[0].y), GpPoint(corners[1].x, corners[1].y),
                               GpPoint(corners[2].x, corners[2].y)};
    GdipDrawImagePointsI(pGraphics, m_pImage, points, 3);
    GdipDeleteGraphics(pGraphics);
}

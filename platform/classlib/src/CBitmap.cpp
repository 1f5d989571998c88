/*
 * Creates GDI bitmaps from a resource, from raw bits, compatible with a device context, or as a
 * 32-bit DIB section whose pixels the caller can write directly. On success each new handle goes
 * to AttachCreated.
 */
#include "CBitmap.h"
#include "CDC.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

CBitmap::CBitmap() {}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    if (hInst == nullptr) // LoadBitmap with no module would give a system bitmap of that number
        return FALSE;
    return AttachCreated(::LoadBitmapW(hInst, lpszResourceName));
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
{
    return AttachCreated(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    // Fails at once when there is no device context.
    if (pDC == nullptr || pDC->m_hDC == nullptr)
        return FALSE;
    return AttachCreated(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

BOOL CBitmap::CreateSection32(int nWidth, int nHeight, DWORD** ppPixels, HBITMAP hSource)
{
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = nWidth;
    // A negative height makes the DIB top-down, so pixel (x, y) is at ppPixels[y * nWidth + x],
    // and 32-bit rows have no padding.
    format.bmiHeader.biHeight = -nHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    // DIB_RGB_COLORS needs no device context.
    if (!AttachCreated(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pBits, nullptr, 0)))
        return FALSE;
    if (ppPixels != nullptr)
        *ppPixels = static_cast<DWORD*>(pBits);
    if (hSource == nullptr)
        return TRUE;
    const HDC hScreen = ::GetDC(nullptr);
    // Converts hSource into the same top-down 32-bit format, straight into the section's pixels;
    // success needs every row.
    const int nRows = ::GetDIBits(hScreen, hSource, 0, nHeight, pBits, &format, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, hScreen);
    return nRows == nHeight;
}

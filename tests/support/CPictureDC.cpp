#include "CPictureDC.h"

CPictureDC::CPictureDC(int cx, int cy)
{
    CreateCompatibleDC(NULL);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = cx;
    info.bmiHeader.biHeight = -cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    m_hBitmap = ::CreateDIBSection(m_hDC, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
    m_hOld = ::SelectObject(m_hDC, m_hBitmap);
}

CPictureDC::~CPictureDC()
{
    ::SelectObject(m_hDC, m_hOld);
    ::DeleteObject(m_hBitmap);
}

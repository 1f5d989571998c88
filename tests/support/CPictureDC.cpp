/*
 * Creates a memory DC with a 32-bit section selected into it, and puts the old bitmap back at
 * destruction.
 */
#include "CPictureDC.h"

CPictureDC::CPictureDC(int cx, int cy)
{
    CreateCompatibleDC(NULL);
    m_picture.CreateSection32(cx, cy);
    m_hOld = ::SelectObject(m_hDC, m_picture.GetSafeHandle());
}

CPictureDC::~CPictureDC()
{
    ::SelectObject(m_hDC, m_hOld);
}

/*
 * Holds a window's whole-window device context, taken from GetWindowDC at construction and handed
 * back to ReleaseDC at destruction; a NULL window gives the screen's context.
 */
#include "CWindowDC.h"
#include "CWnd.h"

IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd())
{
    if (!Attach(::GetWindowDC(m_hWnd)))
        AfxThrowResourceException();
}

CWindowDC::~CWindowDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}

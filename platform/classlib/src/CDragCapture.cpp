#include "ClassLibWin.h"

void CDragCapture::Take(CWnd& wnd)
{
    wnd.SetCapture();
    m_hWnd = wnd.m_hWnd;
}

void CDragCapture::Release()
{
    const HWND hWnd = m_hWnd;
    m_hWnd = NULL;  // before the release: the WM_CAPTURECHANGED it sends is no loss
    if (hWnd != NULL && ::GetCapture() == hWnd)
        ::ReleaseCapture();
}

bool CDragCapture::Lost(const CWnd* pTaker)
{
    if (m_hWnd == NULL || (pTaker != NULL && pTaker->m_hWnd == m_hWnd))
        return false;
    m_hWnd = NULL;
    return true;
}

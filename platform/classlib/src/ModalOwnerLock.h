#pragma once
// The owner of a modal window is disabled while the window runs; it comes back before the modal
// window is hidden, so Windows activates it again.
#include "ClassLibWin.h"

class CModalOwnerLock
{
public:
    explicit CModalOwnerLock(HWND hWndOwner)
        : m_hWndOwner(hWndOwner != NULL && ::IsWindowEnabled(hWndOwner) ? hWndOwner : NULL)
    {
        if (m_hWndOwner != NULL)
            ::EnableWindow(m_hWndOwner, FALSE);
    }
    ~CModalOwnerLock()
    {
        if (m_hWndOwner != NULL)
            ::EnableWindow(m_hWndOwner, TRUE);
    }
    CModalOwnerLock(const CModalOwnerLock&) = delete;
    CModalOwnerLock& operator=(const CModalOwnerLock&) = delete;

private:
    HWND m_hWndOwner;
};

// Hides a finished modal window without activating anything else, then destroys it.
inline void DestroyModalWindow(CWnd* pWnd)
{
    if (pWnd->m_hWnd == NULL)
        return;
    pWnd->SetWindowPos(NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    pWnd->DestroyWindow();
}

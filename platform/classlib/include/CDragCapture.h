#pragma once
// The mouse held by a window from the press that starts a drag to the drag's end, so that the release reaches the
// window wherever it happens: over the window's own scroll bar, over another window, off the program. When the
// capture goes first (another window takes it, or WM_CANCELMODE as a dialog or menu comes up), the window hears
// WM_CAPTURECHANGED and drops the drag, as Windows' own drags do; its own release sends that message too, and Lost
// tells the two apart.
#include "CWnd.h"

class CLASSLIB_API CDragCapture
{
public:
    // On the press: the window takes the mouse.
    void Take(CWnd& wnd);
    // On the release (held or not): the mouse given back.
    void Release();
    // From OnCaptureChanged (pTaker: the window that takes the mouse, or none): true when a drag was held and the
    // mouse went elsewhere first; the drag is then over.
    bool Lost(const CWnd* pTaker);
    bool IsHeld() const { return m_hWnd != NULL; }

private:
    HWND m_hWnd = NULL;
};

/*
 * Registers the frame window class for the running module.
 */
#include "FrameClass.h"

void RegisterFrameClass(LPCWSTR pszClassName)
{
    WNDCLASSW wc = {};
    // A class already registered is left as it is, so repeated calls do nothing.
    if (::GetClassInfoW(::GetModuleHandleW(NULL), pszClassName, &wc))
        return;
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(NULL);
    wc.hCursor = ::LoadCursorW(NULL, IDC_ARROW);
    wc.lpszClassName = pszClassName;
    ::RegisterClassW(&wc);
}

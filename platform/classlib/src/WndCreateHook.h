#pragma once
// Binds a CWnd to the next window this thread creates, before that window's first message, so the
// object sees WM_NCCREATE and WM_CREATE. Armed for the lifetime of the object.
#include "ClassLibWin.h"

class CWndCreateHook
{
public:
    explicit CWndCreateHook(CWnd* pWnd);
    ~CWndCreateHook();
    CWndCreateHook(const CWndCreateHook&) = delete;
    CWndCreateHook& operator=(const CWndCreateHook&) = delete;

    // Arms the hook for a window that Windows creates later on this thread (a property page);
    // Disarm ends it without a window.
    static void Arm(CWnd* pWnd);
    static void Disarm();

private:
    static LRESULT CALLBACK CbtProc(int nCode, WPARAM wParam, LPARAM lParam);
};

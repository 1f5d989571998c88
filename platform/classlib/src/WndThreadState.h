#pragma once
// Per-thread state of the window half of the layer.
#include "ClassLibWin.h"

struct CWndThreadState
{
    MSG msgCur;             // the message being handled, for CWnd::Default
    HWND hWndLockout;       // a window inside UpdateData: its control notifications are dropped
    HWND hWndLeftField;     // an edit whose EN_KILLFOCUS is being handled
    HMENU hMenuTracking;    // the popup last initialised, searched for WM_MEASUREITEM of menu items

    static CWndThreadState& Get();
};

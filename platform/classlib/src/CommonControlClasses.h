#pragma once
// Registers a common-control class family before a wrapper creates its window: a program may create
// these controls before it has initialised the common controls itself.
#include <windows.h>
#include <commctrl.h>

inline void RegisterCommonControlClasses(DWORD dwICC)
{
    INITCOMMONCONTROLSEX init = {sizeof(init), dwICC};
    ::InitCommonControlsEx(&init);
}

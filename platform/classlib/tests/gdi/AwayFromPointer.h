#pragma once
// Windows that the pointer happens to rest on get mouse moves from the X server, which would steer
// menus and the list view's click tracking. Tests that drive those with messages keep clear of it.
#include "ClassLib.h"

// A rectangle of the given size in a screen corner the pointer is not in.
inline CRect AwayFromPointer(int cx, int cy)
{
    POINT pointer = {};
    ::GetCursorPos(&pointer);
    const int screenX = ::GetSystemMetrics(SM_CXSCREEN), screenY = ::GetSystemMetrics(SM_CYSCREEN);
    CRect topLeft(0, 0, cx, cy);
    if (!topLeft.PtInRect(pointer))
        return topLeft;
    return CRect(screenX - cx, screenY - cy, screenX, screenY);
}

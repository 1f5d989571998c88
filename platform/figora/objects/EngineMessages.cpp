/*
 * Forwards engine notifications to the context's view window through Win32 messages and
 * invalidation. Every call does nothing when the context has no window or the window yields no
 * handle.
 */
#include "EngineMessages.h"

#include "ClassLib.h"

namespace
{
HWND ViewWindow(const MYCDC& context)
{
    return context.pWnd != nullptr ? context.pWnd->GetSafeHwnd() : nullptr;
}
}  // namespace

void SendEngineMessage(const MYCDC& context, unsigned nMessage, WPARAM wParam, LPARAM lParam)
{
    // SendMessageW waits for the view's handler to return, whereas PostEngineMessage only queues
    // the message and returns at once.
    if (HWND hView = ViewWindow(context))
        ::SendMessageW(hView, nMessage, wParam, lParam);
}

void PostEngineMessage(const MYCDC& context, unsigned nMessage, WPARAM wParam, LPARAM lParam)
{
    if (HWND hView = ViewWindow(context))
        ::PostMessageW(hView, nMessage, wParam, lParam);
}

void RepaintDesign(const MYCDC& context, const RECT* pArea)
{
    if (HWND hView = ViewWindow(context))
    {
        ::InvalidateRect(hView, pArea, FALSE);
        ::SendMessageW(hView, WM_DRAW_CHANGED, 0, 0);
    }
}

void RepaintViewWindow(const MYCDC& context)
{
    if (HWND hView = ViewWindow(context))
        ::InvalidateRect(hView, nullptr, FALSE);
}

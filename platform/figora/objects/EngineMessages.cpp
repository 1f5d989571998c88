#include "EngineMessages.h"

#include "ClassLib.h"

void SendEngineMessage(const MYCDC& context, unsigned nMessage, WPARAM wParam, LPARAM lParam)
{
    if (context.pWnd != nullptr && context.pWnd->GetSafeHwnd() != nullptr)
        ::SendMessageW(context.pWnd->GetSafeHwnd(), nMessage, wParam, lParam);
}

void PostEngineMessage(const MYCDC& context, unsigned nMessage, WPARAM wParam, LPARAM lParam)
{
    if (context.pWnd != nullptr && context.pWnd->GetSafeHwnd() != nullptr)
        ::PostMessageW(context.pWnd->GetSafeHwnd(), nMessage, wParam, lParam);
}

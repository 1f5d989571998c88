/*
 * Dispatches every waiting message without blocking, offering each one to AfxPreTranslateMessage
 * first.
 */
#include "MessagePump.h"

#include "ClassLib.h"

void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
    {
        if (!AfxPreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

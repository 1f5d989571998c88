#include "ClassLib.h"
#include "MessagePump.h"
#include "RealInput.h"

namespace
{
void Send(INPUT input)
{
    ::SendInput(1, &input, sizeof(input));
    Pump();
}

void SendMouse(DWORD dwFlags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    Send(input);
}

void SendKey(WORD wVk, DWORD dwFlags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = wVk;
    input.ki.dwFlags = dwFlags;
    Send(input);
}
}  // namespace

void ClickWithPointer(HWND hButton)
{
    RECT rc;
    ::GetWindowRect(hButton, &rc);
    ::SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    SendMouse(MOUSEEVENTF_MOVE);
    for (int nTry = 0; nTry < 50 && !(::SendMessageW(hButton, BM_GETSTATE, 0, 0) & BST_HOT); nTry++)
    {
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
        Pump();
    }
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
}

void PressKey(WORD wVk)
{
    SendKey(wVk, 0);
    SendKey(wVk, KEYEVENTF_KEYUP);
}

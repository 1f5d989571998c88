/*
 * Synthesizes pointer and keyboard input with SendInput. Most helpers go through Send, which pumps
 * the thread's queue after every event so each one is handled before the next. QueueKey, QueueKeys
 * and DragWithPointerQueued post their events without pumping between them, leaving them for
 * whichever loop reads the queue. CharacterInputs maps a character to key events for both ways of
 * typing.
 */
#include "ClassLib.h"
#include "MessagePump.h"
#include "RealInput.h"

#include <vector>

namespace
{
void Send(INPUT input)
{
    ::SendInput(1, &input, sizeof(input));
    // Pumping here lets focus, hover and capture state follow each event before the next one is
    // sent.
    Pump();
}

void SendMouse(DWORD dwFlags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    Send(input);
}

INPUT KeyInput(WORD wVk, DWORD dwFlags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = wVk;
    input.ki.dwFlags = dwFlags;
    return input;
}

void SendKey(WORD wVk, DWORD dwFlags)
{
    Send(KeyInput(wVk, dwFlags));
}

// The key events that type the character: its key (with Shift where it needs it), or the keyboard's Unicode input for
// one the keyboard has no key for (a Chinese character).
std::vector<INPUT> CharacterInputs(wchar_t ch)
{
    const SHORT nKey = ::VkKeyScanW(ch);
    const BYTE byVk = LOBYTE(nKey), byShift = HIBYTE(nKey);
    // VkKeyScanW gives -1 for a character that has no key; a shift state that needs Ctrl or Alt
    // bits is also typed as a Unicode event instead of being chorded.
    if (nKey == -1 || (byShift & ~1) != 0)
    {
        INPUT input = KeyInput(0, KEYEVENTF_UNICODE);
        input.ki.wScan = ch;
        INPUT release = input;
        release.ki.dwFlags |= KEYEVENTF_KEYUP;
        return {input, release};
    }
    if (byShift & 1)
        return {KeyInput(VK_SHIFT, 0), KeyInput(byVk, 0), KeyInput(byVk, KEYEVENTF_KEYUP),
                KeyInput(VK_SHIFT, KEYEVENTF_KEYUP)};
    return {KeyInput(byVk, 0), KeyInput(byVk, KEYEVENTF_KEYUP)};
}
}  // namespace

void ClickWithPointer(HWND hButton)
{
    RECT rc;
    ::GetWindowRect(hButton, &rc);
    ::SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    SendMouse(MOUSEEVENTF_MOVE);
    // Up to 50 waits of 10 ms each, pumping after each one, until the button reports BST_HOT.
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

void QueueKey(WORD wVk)
{
    INPUT inputs[] = {KeyInput(wVk, 0), KeyInput(wVk, KEYEVENTF_KEYUP)};
    ::SendInput(2, inputs, sizeof(INPUT));
}

void TypeKeys(const wchar_t* pszText)
{
    for (const wchar_t* p = pszText; *p != L'\0'; ++p)
        for (const INPUT& input : CharacterInputs(*p))
            Send(input);
}

void QueueKeys(const wchar_t* pszText)
{
    for (const wchar_t* p = pszText; *p != L'\0'; ++p)
    {
        std::vector<INPUT> inputs = CharacterInputs(*p);
        ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    }
}

namespace
{
void PointerTo(POINT screen)
{
    ::SetCursorPos(screen.x, screen.y);
    SendMouse(MOUSEEVENTF_MOVE);
}
}  // namespace

void ClickAt(POINT screen, bool bRight)
{
    PointerTo(screen);
    SendMouse(bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    SendMouse(bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
}

void DragWithPointer(POINT from, POINT to)
{
    const int nSteps = 8;
    PointerTo(from);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    // Integer steps of an eighth end exactly on the target when i reaches 8.
    for (int i = 1; i <= nSteps; ++i)
        PointerTo(POINT{from.x + (to.x - from.x) * i / nSteps, from.y + (to.y - from.y) * i / nSteps});
    SendMouse(MOUSEEVENTF_LEFTUP);
}

void DragWithPointerQueued(POINT from, POINT to)
{
    const int nSteps = 8;
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN), cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    auto at = [&](POINT point, DWORD dwFlags) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        // Absolute coordinates run from 0 to 65535 across the screen: on a 1920 px wide screen, x
        // 959 gives 959*65535/1919 = 32750.
        input.mi.dx = point.x * 65535 / (cxScreen - 1);
        input.mi.dy = point.y * 65535 / (cyScreen - 1);
        input.mi.dwFlags = dwFlags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        return input;
    };
    // Every event carries its absolute position, so the button events land where intended however
    // the real pointer has moved meanwhile.
    std::vector<INPUT> inputs = {at(from, 0), at(from, MOUSEEVENTF_LEFTDOWN)};
    for (int i = 1; i <= nSteps; ++i)
        inputs.push_back(at(POINT{from.x + (to.x - from.x) * i / nSteps, from.y + (to.y - from.y) * i / nSteps}, 0));
    inputs.push_back(at(to, MOUSEEVENTF_LEFTUP));
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Pump();
}

void PressKeys(std::initializer_list<WORD> keys)
{
    for (WORD wVk : keys)
        SendKey(wVk, 0);
    // The iterator walks back from the end, releasing the last key first: Shift+L releases 'L' and
    // then Shift.
    for (auto it = keys.end(); it != keys.begin();)
        SendKey(*--it, KEYEVENTF_KEYUP);
}

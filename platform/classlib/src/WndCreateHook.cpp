/*
 * Keeps one armed CWnd and hook per thread in t_armed. Arm replaces any earlier arming, and the
 * CBT hook disarms on the first window creation it sees and binds that window. So each arming
 * binds at most one window, and exceptions from BindCreated stop inside the hook.
 */
#include "WndCreateHook.h"
#include "WndExceptionGuard.h"

namespace
{
struct CArmed
{
    CWnd* pWnd;
    HHOOK hHook;
};
thread_local CArmed t_armed{};
}  // namespace

void CWndCreateHook::Arm(CWnd* pWnd)
{
    Disarm();
    t_armed.pWnd = pWnd;
    t_armed.hHook = ::SetWindowsHookExW(WH_CBT, CbtProc, NULL, ::GetCurrentThreadId());
}

void CWndCreateHook::Disarm()
{
    if (t_armed.hHook != NULL)
        ::UnhookWindowsHookEx(t_armed.hHook);
    t_armed = CArmed{};
}

CWndCreateHook::CWndCreateHook(CWnd* pWnd)
{
    Arm(pWnd);
}

CWndCreateHook::~CWndCreateHook()
{
    Disarm();
}

LRESULT CALLBACK CWndCreateHook::CbtProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    // The handle is read before Disarm clears t_armed, because CallNextHookEx still needs it.
    HHOOK hHook = t_armed.hHook;
    if (nCode == HCBT_CREATEWND && t_armed.pWnd != NULL)
    {
        CWnd* pWnd = t_armed.pWnd;
        // The first window created from here on is ours; its children come later and stay unbound.
        Disarm();
        WndExceptionGuard::Guard(0, [&] {
            pWnd->BindCreated(reinterpret_cast<HWND>(wParam));
            return 0;
        });
    }
    return ::CallNextHookEx(hHook, nCode, wParam, lParam);
}

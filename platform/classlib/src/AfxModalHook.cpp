/*
 * Lets one process-wide CModalHook watch and answer modal boxes and dialogs. AfxAnswerModal gives
 * the hook a chance to supply a result without showing anything. A CModalWatch pushes itself onto
 * a per-thread chain and installs a CBT hook that records the first top-level dialog window the
 * thread creates. It also starts a 50 ms thread timer whose ticks report that window once it is
 * visible and, after the hook's time limit, report the timeout and post IDCANCEL to it. On
 * destruction a watch stops its timer and hook and, if it heads the chain, puts m_pOuter back.
 */
#include "ClassLibWin.h"
#include "WndExceptionGuard.h"

namespace
{
// The hook is shared by all threads, while the watch chain below is per thread, because CBT hooks
// and thread timers run on the thread that set them.
CModalHook* g_pHook = NULL;
thread_local CModalWatch* t_pWatch = NULL;

// Timer period in milliseconds; with the default 20000 ms limit the timeout comes at about the
// 400th tick.
const UINT kWatchInterval = 50;

// A 16-unit buffer is enough: a longer class name is cut off and can't match, and a failing
// GetClassNameW returns 0, giving FALSE.
BOOL IsDialogWindow(HWND hWnd)
{
    WCHAR szClass[16];
    return ::GetClassNameW(hWnd, szClass, 16) > 0 && lstrcmpW(szClass, L"#32770") == 0;
}
}  // namespace

CModalHook::~CModalHook()
{
}

// Never answers by default, so the box is shown and nResult is left as it was.
BOOL CModalHook::AnswerModal(const AFX_MODAL_INFO&, INT_PTR&)
{
    return FALSE;
}

DWORD CModalHook::GetTimeLimit() const
{
    // Milliseconds a watched modal may stay up before OnModalTimeout is called.
    return 20000;
}

// Returns the previous hook so a caller can restore it; NULL removes the hook. The pointer is only
// stored, never deleted here.
CModalHook* AFXAPI AfxSetModalHook(CModalHook* pHook)
{
    CModalHook* pPrevious = g_pHook;
    g_pHook = pHook;
    return pPrevious;
}

CModalHook* AFXAPI AfxGetModalHook()
{
    return g_pHook;
}

BOOL AFXAPI AfxAnswerModal(const AFX_MODAL_INFO& info, INT_PTR& nResult)
{
    // Without a hook this returns FALSE and leaves nResult untouched; otherwise the hook's answer
    // goes through WndExceptionGuard::Guard.
    return g_pHook != NULL && WndExceptionGuard::Guard(FALSE, [&] { return g_pHook->AnswerModal(info, nResult); });
}

CModalWatch::CModalWatch(AFX_MODAL_KIND nKind, CObject* pObject, LPCTSTR lpszText, UINT nType)
    : m_info{nKind, pObject, NULL, lpszText, nType}, m_hHook(NULL), m_nTimer(0), m_dwStart(::GetTickCount()),
      m_bReported(FALSE), m_bTimedOut(FALSE), m_pOuter(t_pWatch)
{
    // With no hook the watch does nothing: it isn't linked into the chain, and its destructor has
    // no timer or hook to release.
    if (g_pHook == NULL)
        return;
    t_pWatch = this;
    // The hook covers this thread only, so windows created by other threads are never recorded.
    m_hHook = ::SetWindowsHookExW(WH_CBT, CbtProc, NULL, ::GetCurrentThreadId());
    // A timer without a window gets a fresh ID from SetTimer, and TimerProc finds this watch by
    // that ID.
    m_nTimer = ::SetTimer(NULL, 0, kWatchInterval, TimerProc);
}

CModalWatch::~CModalWatch()
{
    if (m_nTimer != 0)
        ::KillTimer(NULL, m_nTimer);
    if (m_hHook != NULL)
        ::UnhookWindowsHookEx(m_hHook);
    // Only the head is unlinked; m_pOuter was captured at construction.
    if (t_pWatch == this)
        t_pWatch = m_pOuter;
}

LRESULT CALLBACK CModalWatch::CbtProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    CModalWatch* pWatch = t_pWatch;
    HWND hWnd = reinterpret_cast<HWND>(wParam);
    // The modal window is the first dialog-class top-level window created while watching.
    if (nCode == HCBT_CREATEWND && pWatch != NULL && pWatch->m_info.hWnd == NULL &&
        !(reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->style & WS_CHILD) && IsDialogWindow(hWnd))
        pWatch->m_info.hWnd = hWnd;
    // Every event is passed on, so a window's creation is never blocked.
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

void CALLBACK CModalWatch::TimerProc(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    // Nested watches each own a timer, so the chain is searched for the one whose ID fired; an
    // unknown ID is ignored.
    for (CModalWatch* pWatch = t_pWatch; pWatch != NULL; pWatch = pWatch->m_pOuter)
    {
        if (pWatch->m_nTimer == nIDEvent)
        {
            pWatch->Tick();
            return;
        }
    }
}

void CModalWatch::Tick()
{
    // The hook is read again on each tick, so removing it stops all reporting.
    CModalHook* pHook = g_pHook;
    if (pHook == NULL)
        return;
    HWND hWnd = m_info.hWnd;
    // Reported once, and only after the window has been recorded and is visible.
    if (!m_bReported && hWnd != NULL && ::IsWindowVisible(hWnd))
    {
        m_bReported = TRUE;
        WndExceptionGuard::Guard(0, [&] {
            pHook->OnModalIdle(m_info);
            return 0;
        });
    }
    // Unsigned subtraction keeps the elapsed time right across GetTickCount's wrap.
    if (!m_bTimedOut && ::GetTickCount() - m_dwStart > pHook->GetTimeLimit())
    {
        m_bTimedOut = TRUE;
        WndExceptionGuard::Guard(0, [&] {
            pHook->OnModalTimeout(m_info);
            return 0;
        });
        // The window may already be gone; posting rather than sending lets the dialog close from
        // its own message loop.
        if (hWnd != NULL && ::IsWindow(hWnd))
            ::PostMessageW(hWnd, WM_COMMAND, IDCANCEL, 0);
    }
}

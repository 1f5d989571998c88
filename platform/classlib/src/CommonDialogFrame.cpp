/*
 * Takes over the top-level window that a common dialog creates. The constructor installs a CBT
 * hook for the thread. The hook subclasses the first non-child window of the standard dialog class
 * "#32770" and unhooks right away, so later windows are left alone. The subclass centres the
 * window after WM_INITDIALOG and drops IDOK commands that the dialog object refuses. WM_NCDESTROY
 * or the destructor removes the subclass. Frames nest per thread: t_pArmed points to the newest
 * frame still waiting, and each frame's m_pOuter holds the one armed before it.
 */
#include "CommonDialogFrame.h"

#include "PopupCentring.h"
#include "WndExceptionGuard.h"

#include <commctrl.h>
#include <optional>

namespace
{
// The newest frame still waiting for its window on this thread; frames armed earlier are chained
// through m_pOuter.
thread_local CCommonDialogFrame* t_pArmed = NULL;

const UINT_PTR FRAME_SUBCLASS_ID = 1;

BOOL IsTopLevelDialog(HWND hWnd, const CREATESTRUCTW& cs)
{
    WCHAR szClass[16];
    // A 16-character buffer holds "#32770"; a longer class name is truncated and cannot compare
    // equal.
    return (cs.style & WS_CHILD) == 0 && ::GetClassNameW(hWnd, szClass, 16) > 0 && lstrcmpW(szClass, L"#32770") == 0;
}
}  // namespace

CCommonDialogFrame::CCommonDialogFrame(CCommonDialog& dialog)
    : m_dialog(dialog), m_hHook(NULL), m_hWnd(NULL), m_pOuter(t_pArmed)
{
    t_pArmed = this;
    m_hHook = ::SetWindowsHookExW(WH_CBT, CbtProc, NULL, ::GetCurrentThreadId());
}

CCommonDialogFrame::~CCommonDialogFrame()
{
    Unhook();
    Release();
}

void CCommonDialogFrame::Unhook()
{
    if (m_hHook != NULL)
        ::UnhookWindowsHookEx(m_hHook);
    m_hHook = NULL;
    // The outer frame is rearmed only if this frame is still the armed one.
    if (t_pArmed == this)
        t_pArmed = m_pOuter;
}

void CCommonDialogFrame::Release()
{
    if (m_hWnd != NULL)
        ::RemoveWindowSubclass(m_hWnd, FrameProc, FRAME_SUBCLASS_ID);
    m_hWnd = NULL;
}

LRESULT CALLBACK CCommonDialogFrame::CbtProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    CCommonDialogFrame* pFrame = t_pArmed;
    // The handle is read before Take, because Take unhooks and clears m_hHook while CallNextHookEx
    // below still needs it.
    HHOOK hHook = pFrame != NULL ? pFrame->m_hHook : NULL;
    const HWND hWnd = reinterpret_cast<HWND>(wParam);
    if (nCode == HCBT_CREATEWND && pFrame != NULL &&
        IsTopLevelDialog(hWnd, *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs))
        pFrame->Take(hWnd);
    return ::CallNextHookEx(hHook, nCode, wParam, lParam);
}

// Before the window's first message; the windows the dialog makes afterwards are left alone.
void CCommonDialogFrame::Take(HWND hWnd)
{
    Unhook();
    // If subclassing fails, m_hWnd stays NULL, Release does nothing and the dialog runs without
    // centring or the IDOK check.
    if (::SetWindowSubclass(hWnd, FrameProc, FRAME_SUBCLASS_ID, reinterpret_cast<DWORD_PTR>(this)))
        m_hWnd = hWnd;
}

LRESULT CALLBACK CCommonDialogFrame::FrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                               DWORD_PTR dwFrame)
{
    CCommonDialogFrame* pFrame = reinterpret_cast<CCommonDialogFrame*>(dwFrame);
    switch (message)
    {
    case WM_INITDIALOG:
        return InitCentred(hWnd, wParam, lParam);
    case WM_COMMAND:
        // An exception in CanConfirm yields the FALSE fallback, so it counts as a refusal;
        // returning 0 without DefSubclassProc keeps the command from Windows.
        if (LOWORD(wParam) == IDOK &&
            !WndExceptionGuard::Guard(FALSE, [&] { return pFrame->m_dialog.CanConfirm(hWnd); }))
            return 0;
        break;
    case WM_NCDESTROY:
        // WM_NCDESTROY is the window's last message; releasing here keeps the destructor from
        // calling RemoveWindowSubclass on a destroyed handle.
        pFrame->Release();
        break;
    }
    return ::DefSubclassProc(hWnd, message, wParam, lParam);
}

// Windows' own initialisation, and with it a hook's and a child template's, decides first.
LRESULT CCommonDialogFrame::InitCentred(HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    // If the CPopupCentring constructor throws, centring stays empty and Apply is skipped, but the
    // dialog still gets its own initialisation below.
    std::optional<CPopupCentring> centring;
    WndExceptionGuard::Guard(0, [&] {
        centring.emplace(*CWnd::FromHandle(hWnd));
        return 0;
    });
    const LRESULT lResult = ::DefSubclassProc(hWnd, WM_INITDIALOG, wParam, lParam);
    WndExceptionGuard::Guard(0, [&] {
        if (centring)
            centring->Apply();
        return 0;
    });
    return lResult;
}

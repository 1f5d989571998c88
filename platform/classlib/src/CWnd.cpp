// The dispatch core of CWnd: objects bound to windows (handle map, subclassing, the creation hook), the
// window procedure, message, command and notification routing with reflection, modal loops, data exchange
// and window classes. The thin Win32 wrappers are in CWndApi.cpp, the default handlers in CWndHandlers.cpp.
#include "ClassLibWin.h"
#include "CDC.h"
#include "CMenu.h"
#include "NullObjectCheck.h"
#include "WndCreateHook.h"
#include "WndExceptionGuard.h"
#include "WndHandleMap.h"
#include "WndThreadState.h"
#include <set>
#include <string>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_INITMENUPOPUP()
    ON_WM_MEASUREITEM()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

const CWnd CWnd::wndTop(HWND_TOP);
// These constant objects carry the special z-order handles, so callers can pass them as
// pWndInsertAfter to SetWindowPos, which reads their m_hWnd directly; the placement constructor
// never registers them, so their destructors destroy nothing.
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

namespace
{
// The message being handled on this thread, for Default().
class CCurrentMessage
{
public:
    // Saving the outer msgCur first lets a handler send another message (nested WindowProc) and
    // still find its own message again once the inner one returns.
    CCurrentMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
        : m_saved(CWndThreadState::Get().msgCur)
    {
        MSG& cur = CWndThreadState::Get().msgCur;
        cur.hwnd = hWnd;
        cur.message = message;
        cur.wParam = wParam;
        cur.lParam = lParam;
    }
    // Restoring in the destructor also puts the outer message back when a handler's exception
    // unwinds through here.
    ~CCurrentMessage() { CWndThreadState::Get().msgCur = m_saved; }

private:
    MSG m_saved;
};

// Unsubclass uses this so it puts the old procedure back only while AfxWndProc is still installed,
// and never overwrites a procedure installed after ours.
BOOL IsOurProcedure(HWND hWnd)
{
    return reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC)) == AfxWndProc;
}

// The window a control notification names, for the messages parents may reflect.
HWND ControlOf(HWND hWndParent, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_DRAWITEM:
    {
        const DRAWITEMSTRUCT* pDIS = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // Owner-drawn menu items have no control window, so NULL keeps them in the parent's own
        // map with no reflection.
        return pDIS->CtlType == ODT_MENU ? NULL : pDIS->hwndItem;
    }
    case WM_MEASUREITEM:
    {
        const MEASUREITEMSTRUCT* pMIS = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
        // MEASUREITEMSTRUCT carries no window handle, so the control is found from its ID among
        // the parent's children.
        return pMIS->CtlType == ODT_MENU ? NULL : ::GetDlgItem(hWndParent, pMIS->CtlID);
    }
    case WM_COMPAREITEM:
        return reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam)->hwndItem;
    case WM_DELETEITEM:
        return reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem;
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // For these messages lParam is the sending control; a window's own scroll bars send NULL,
        // which means no reflection.
        return reinterpret_cast<HWND>(lParam);
    default:
        (void)wParam;
        return NULL;
    }
}

// The name AfxGetDefaultWndClass registers and CreateEx falls back to when no class name is given.
LPCTSTR const kDefaultWndClass = _T("ClassLibWnd");

// What a command's update handlers say of it now: enabled unless one of them disables it.
class CEnabledProbe : public CCmdUI
{
public:
    // The last Enable call wins and also marks the inherited m_bEnableChanged.
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    // Starts TRUE, so a command that no update handler touches still runs.
    BOOL m_bEnabled = TRUE;
};
}  // namespace

// --- construction and binding -------------------------------------------------------------------

CWnd::CWnd()
    : m_hWnd(NULL), m_pfnSuper(NULL), m_nFlags(0), m_nModalResult(0), m_hWndOwner(NULL), m_hWndToolTip(NULL)
{
}

// Stores the handle without any binding, so the object is not in the handle map and its procedure
// is never changed.
CWnd::CWnd(HWND hWndPlacement)
    : m_hWnd(hWndPlacement), m_pfnSuper(NULL), m_nFlags(0), m_nModalResult(0), m_hWndOwner(NULL),
      m_hWndToolTip(NULL)
{
}

// Only the object the map holds for the handle destroys the window, so placement objects and stale
// copies leave it alone; since this runs in the destructor, any messages the destruction sends
// reach CWnd's own virtuals, not a derived class's.
CWnd::~CWnd()
{
    // A window outliving its object would send messages to freed memory.
    if (m_hWnd != NULL && WndHandleMap::LookupPermanent(m_hWnd) == this)
        DestroyWindow();
}

// Callers use it through pointers that may be NULL (CreateEx with no parent, SetOwner(NULL)), and
// get NULL instead of a read of m_hWnd.
HWND CWnd::GetSafeHwnd() const
{
    return IsNullObject(this) ? NULL : m_hWnd;
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    return WndHandleMap::FromHandle(hWnd);
}

// The NULL check keeps the map from being asked about NULL; only objects registered through
// SetPermanent, as Attach and BindCreated do, come back.
CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    return hWnd == NULL ? NULL : WndHandleMap::LookupPermanent(hWnd);
}

void PASCAL CWnd::DeleteTempMap()
{
    WndHandleMap::DeleteTemporaries();
}

int PASCAL CWnd::GetTempMapCount()
{
    return WndHandleMap::TemporaryCount();
}

// The three refusals keep one object per handle and one handle per object; Attach alone does not
// subclass, so messages do not pass through AfxWndProc and DestroyWindow must unbind such a window
// itself.
BOOL CWnd::Attach(HWND hWndNew)
{
    if (hWndNew == NULL || m_hWnd != NULL || FromHandlePermanent(hWndNew) != NULL)
        return FALSE;
    m_hWnd = hWndNew;
    WndHandleMap::SetPermanent(hWndNew, this);
    return TRUE;
}

// Unsubclass runs before the map entry is removed; the other way round, a message arriving in
// between would find no object and fall to DefWindowProcW instead of the original procedure.
HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd == NULL)
        return NULL;
    Unsubclass();
    WndHandleMap::RemovePermanent(hWnd);
    m_hWnd = NULL;
    return hWnd;
}

// m_pfnSuper is kept only when the old procedure is another one; storing AfxWndProc there would
// make DefWindowProc call back into this object without end, while NULL makes it use
// ::DefWindowProcW.
void CWnd::Subclass()
{
    WNDPROC pfnOld = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
    if (pfnOld != AfxWndProc)
        m_pfnSuper = pfnOld;
}

// m_pfnSuper is cleared either way, so a later Subclass starts from the procedure then installed.
void CWnd::Unsubclass()
{
    if (m_pfnSuper != NULL && IsOurProcedure(m_hWnd))
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = NULL;
}

// Binding comes first, so the first message through AfxWndProc already finds this object;
// PreSubclassWindow runs with m_hWnd set while the old procedure is still installed, and a refused
// Attach changes nothing.
BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    Subclass();
    return TRUE;
}

// With a NULL parent, GetSafeHwnd gives NULL, GetDlgItem finds nothing and the result is FALSE.
BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), (int)nID);
    return hWndControl != NULL && SubclassWindow(hWndControl);
}

// Returns the handle with its earlier procedure restored and the object free to bind another
// window.
HWND CWnd::UnsubclassWindow()
{
    return Detach();
}

// Unlike Attach, nothing is checked here, so callers must pass a live handle for an object that
// holds none.
void CWnd::BindCreated(HWND hWnd)
{
    m_hWnd = hWnd;
    WndHandleMap::SetPermanent(hWnd, this);
    PreSubclassWindow();
    Subclass();
}

// --- creation and destruction -------------------------------------------------------------------

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // WS_CHILD is always added and the extended style is 0; pContext reaches the window as
    // lpCreateParams.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // The rectangle becomes origin and size, e.g. {10, 20, 110, 70} gives x 10, y 20, width 100,
    // height 50; the control ID travels in the HMENU slot, as Win32 expects for child windows.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // An object already holding a window cannot create a second one.
    if (m_hWnd != NULL)
        return FALSE;
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    // A NULL class name registers the default class on first use.
    cs.lpszClass = lpszClassName != NULL ? lpszClassName : AfxGetDefaultWndClass();
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    // PreCreateWindow may rewrite cs; when it refuses, the object still gets PostNcDestroy, as
    // after any window's end.
    if (!PreCreateWindow(cs))
    {
        PostNcDestroy();
        return FALSE;
    }
    HWND hWnd;
    {
        // The hook is scoped to the CreateWindowExW call alone; m_hWnd was NULL before it, so
        // matching hWnd afterwards means the object was bound during creation.
        CWndCreateHook hook(this);
        hWnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                 cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    }
    // A failed WM_CREATE has already destroyed the window and unbound the object.
    return hWnd != NULL && m_hWnd == hWnd;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

void CWnd::PreSubclassWindow()
{
}

// Called once the window is gone and the object unbound; an override may delete the object, so no
// caller may touch it afterwards.
void CWnd::PostNcDestroy()
{
}

BOOL CWnd::DestroyWindow()
{
    // The handle is copied first because WM_NCDESTROY processing inside ::DestroyWindow detaches a
    // subclassed object and clears m_hWnd.
    HWND hWnd = m_hWnd;
    if (hWnd == NULL)
        return FALSE;
    BOOL bResult = ::DestroyWindow(hWnd);
    // An attached (not subclassed) window never showed us its WM_NCDESTROY.
    if (m_hWnd == hWnd && !::IsWindow(hWnd))
        Detach();
    return bResult;
}

// --- the window procedure -----------------------------------------------------------------------

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handles with no bound object, such as ones already detached, get plain default processing.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL)
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    LRESULT lResult;
    {
        // The scope ends before WM_NCDESTROY cleanup, so msgCur is restored before the object may
        // be deleted.
        CCurrentMessage current(hWnd, message, wParam, lParam);
        // If a handler throws, WM_CREATE answers -1, which makes Windows abandon the creation, and
        // other messages answer 0.
        lResult = WndExceptionGuard::Guard(LRESULT(message == WM_CREATE ? -1 : 0),
                                           [&] { return pWnd->WindowProc(message, wParam, lParam); });
    }
    // The handle check skips the cleanup when a handler has already detached the object or bound
    // it elsewhere.
    if (message == WM_NCDESTROY && pWnd->m_hWnd == hWnd)
    {
        // The last message: the object is free for a new window (and may delete itself).
        pWnd->Detach();
        // After PostNcDestroy the object may be deleted, so pWnd is not used again.
        WndExceptionGuard::Guard(0, [&] {
            pWnd->PostNcDestroy();
            return 0;
        });
    }
    return lResult;
}

// The message map goes first; only a message it leaves unhandled reaches the procedure in
// DefWindowProc.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

// Subclassed windows pass messages on to the procedure they had before; others use the system
// default.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != NULL)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

// It re-sends the message AfxWndProc recorded for this thread, but to this object's own window, so
// it is meaningful only inside a handler.
LRESULT CWnd::Default()
{
    const MSG& cur = CWndThreadState::Get().msgCur;
    return DefWindowProc(cur.message, cur.wParam, cur.lParam);
}

// Commands and notifications take their own routes; other messages are offered to the named
// control's object first, then go to this window's map.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND)
    {
        // An unhandled command returns FALSE, so WindowProc passes it to DefWindowProc.
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY)
    {
        LRESULT lResult = 0;
        if (!OnNotify(wParam, lParam, &lResult))
            return FALSE;
        *pResult = lResult;
        return TRUE;
    }
    // Reflection first lets a control object handle its own notification; only if it declines does
    // the parent's map see it.
    if (HWND hWndCtrl = ControlOf(m_hWnd, message, wParam, lParam))
    {
        if (ReflectToChild(hWndCtrl, message, wParam, lParam, pResult))
            return TRUE;
    }
    // The seven WM_CTLCOLOR* messages are contiguous and share one map key, e.g. WM_CTLCOLOREDIT
    // is looked up as WM_CTLCOLOR, while the dispatch record keeps the real message.
    UINT nKey = (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ? WM_CTLCOLOR : message;
    AFX_DISPATCH dispatch{message, wParam, lParam, 0, NULL, pResult};
    return DispatchToMap(nKey, 0, 0, dispatch);
}

// --- commands, notifications and reflection -----------------------------------------------------

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // LOWORD is the command ID; HIWORD is the notification code (0 for menus).
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    // No control handle means the command came from a menu or an accelerator.
    if (hWndCtrl == NULL)
    {
        // A menu item or key: a command greyed now (keys have no item to show it) does not run.
        CEnabledProbe probe;
        probe.m_nID = nID;
        RouteCommand(nID, (int)CN_UPDATE_COMMAND_UI, &probe, NULL);
        // A disabled command still returns TRUE, so it is swallowed rather than passed to
        // DefWindowProc.
        return probe.m_bEnabled ? RouteCommand(nID, CN_COMMAND, NULL, NULL) : TRUE;
    }
    CWndThreadState& state = CWndThreadState::Get();
    // Only control notifications are locked out; menu and accelerator commands above run even
    // during data exchange.
    if (state.hWndLockout == m_hWnd)
        return TRUE;  // raised by this window's own data exchange
    // What the handlers of a field being left refuse knows it (see AfxDDX).
    const HWND hWndOldLeft = state.hWndLeftField;
    // The field is restored afterwards, not cleared, so nested notifications keep the outer value.
    if (HIWORD(wParam) == EN_KILLFOCUS)
        state.hWndLeftField = hWndCtrl;
    // The child's own reflected handler gets the first chance, then this window's command routing
    // with the notification code.
    const BOOL bHandled =
        ReflectToChild(hWndCtrl, WM_COMMAND, wParam, lParam, NULL) || OnCmdMsg(nID, HIWORD(wParam), NULL, NULL);
    state.hWndLeftField = hWndOldLeft;
    return bHandled;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    // Notifications raised while this window exchanges data are swallowed, as in OnCommand.
    if (CWndThreadState::Get().hWndLockout == m_hWnd)
        return TRUE;
    // idFrom stands in for wParam, and a reflected handler's result goes straight into pResult.
    if (ReflectToChild(pNMHDR->hwndFrom, WM_NOTIFY, pNMHDR->idFrom, lParam, pResult))
        return TRUE;
    AFX_NOTIFY notify{pResult, pNMHDR};
    // The code is packed with WM_NOTIFY in the high word so map entries can tell notifications
    // from commands; NM_CLICK (-2) becomes 0x004EFFFE.
    return OnCmdMsg((UINT)pNMHDR->idFrom, MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, NULL);
}

// Only controls bound to objects can take a reflected message; FALSE tells the parent to handle it
// itself, and pResult may be NULL when the caller needs no result.
BOOL CWnd::ReflectToChild(HWND hWndCtrl, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CWnd* pChild = FromHandlePermanent(hWndCtrl);
    if (pChild == NULL)
        return FALSE;
    LRESULT lResult = 0;
    if (!pChild->OnChildNotify(message, wParam, lParam, &lResult))
        return FALSE;
    if (pResult != NULL)
        *pResult = lResult;
    return TRUE;
}

// Default for controls: look up the message in the control's own map under the reflected keys.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Reflected entries are keyed WM_REFLECT_BASE plus the message, with the notification code as the
// second key for WM_COMMAND and WM_NOTIFY.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    AFX_DISPATCH dispatch{message, wParam, lParam, 0, NULL, pResult};
    switch (message)
    {
    case WM_COMMAND:
        return DispatchToMap(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0, dispatch);
    case WM_NOTIFY:
    {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        AFX_NOTIFY notify{pResult, pNMHDR};
        dispatch.pExtra = &notify;
        return DispatchToMap(WM_REFLECT_BASE + WM_NOTIFY, pNMHDR->code, 0, dispatch);
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return DispatchToMap(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, dispatch);
    default:
        return DispatchToMap(WM_REFLECT_BASE + message, 0, 0, dispatch);
    }
}

// A command goes to this window's map, then up the owner chain, then to the application.
BOOL CWnd::RouteCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Other codes, such as packed notifications, never leave the window that got them.
    if (nCode != CN_COMMAND && nCode != (int)CN_UPDATE_COMMAND_UI)
        return FALSE;
    for (CWnd* pOwner = GetOwner(); pOwner != NULL; pOwner = pOwner->GetOwner())
    {
        // Only owners that are the map's permanent object for their handle are asked; the chain
        // itself continues past the others.
        if (FromHandlePermanent(pOwner->m_hWnd) == pOwner && pOwner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// --- pre-translation and modal loops ------------------------------------------------------------

BOOL CWnd::PreTranslateMessage(MSG*)
{
    // The default claims nothing, so the message is translated and dispatched normally.
    return FALSE;
}

// Walks from the target window up through its parents; windows without objects are skipped but the
// walk goes on, and hWndStop is the last window asked.
BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd))
    {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

int CWnd::RunModalLoop(DWORD dwFlags)
{
    // EndModalLoop clears only WF_CONTINUEMODAL; WF_MODALLOOP stays set until the loop exits.
    m_nFlags |= WF_CONTINUEMODAL | WF_MODALLOOP;
    // Show-on-idle applies only when asked for and the window is not yet visible.
    BOOL bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    HWND hWndParent = ::GetParent(m_hWnd);
    CModalHook* pHook = AfxGetModalHook();
    AFX_MODAL_INFO info{IsKindOf(RUNTIME_CLASS(CPropertySheet)) ? afxModalSheet : afxModalDialog, this, m_hWnd,
                        NULL, 0};
    DWORD dwStart = ::GetTickCount();
    BOOL bIdle = TRUE;
    BOOL bReported = FALSE;
    while (ContinueModal())
    {
        // DWORD subtraction wraps, so elapsed time stays right across a GetTickCount rollover.
        DWORD dwElapsed = ::GetTickCount() - dwStart;
        // A hook limit ends the loop with -1 after telling the hook.
        if (pHook != NULL && dwElapsed > pHook->GetTimeLimit())
        {
            WndExceptionGuard::Guard(0, [&] {
                pHook->OnModalTimeout(info);
                return 0;
            });
            EndModalLoop(-1);
            break;
        }
        MSG msg;
        if (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
        {
            if (msg.message == WM_QUIT)
            {
                ::PostQuitMessage((int)msg.wParam);  // for the loop outside
                EndModalLoop(-1);
                break;
            }
            if (!AfxPreTranslateMessage(&msg))
            {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
            CWinApp* pApp = AfxGetApp();
            // Any message that counts as idle-worthy re-arms the idle step, so idle work runs once
            // after each burst of activity.
            bIdle = bIdle || pApp == NULL || pApp->IsIdleMessage(msg);
            continue;
        }
        // The first idle moment shows a window that was waiting to appear, before any idle
        // messages go out.
        if (bIdle && bShowIdle)
        {
            ShowWindow(SW_SHOWNORMAL);
            UpdateWindow();
            bShowIdle = FALSE;
            continue;
        }
        if (bIdle)
        {
            bIdle = FALSE;
            if (hWndParent != NULL)
                ::SendMessageW(hWndParent, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(m_hWnd));
            SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX);
            // ContinueModal is checked again because the WM_KICKIDLE handler may have ended the
            // loop; the hook hears of idle only once per loop.
            if (pHook != NULL && !bReported && ContinueModal())
            {
                bReported = TRUE;
                WndExceptionGuard::Guard(0, [&] {
                    pHook->OnModalIdle(info);
                    return 0;
                });
            }
            continue;
        }
        // Waits for input or until just past the limit: with a 5000 ms limit and 1200 ms elapsed,
        // it waits 3801 ms, so the next pass times out.
        DWORD dwWait = pHook != NULL ? pHook->GetTimeLimit() - dwElapsed + 1 : INFINITE;
        ::MsgWaitForMultipleObjectsEx(0, NULL, dwWait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    // The result is whatever EndModalLoop last stored.
    m_nFlags &= ~(WF_CONTINUEMODAL | WF_MODALLOOP);
    return m_nModalResult;
}

// Falls back from the given parent to the active window and then the main window, and climbs to a
// top-level window, since a child cannot own a modal window.
HWND PASCAL CWnd::GetModalOwner(CWnd* pParentWnd)
{
    HWND hWndOwner = pParentWnd->GetSafeHwnd();
    if (hWndOwner == NULL)
        hWndOwner = ::GetActiveWindow();
    if (hWndOwner == NULL)
        hWndOwner = AfxGetMainWnd()->GetSafeHwnd();
    while (hWndOwner != NULL && (::GetWindowLongPtrW(hWndOwner, GWL_STYLE) & WS_CHILD))
        hWndOwner = ::GetParent(hWndOwner);
    return hWndOwner;
}

BOOL CWnd::ContinueModal()
{
    return (m_nFlags & WF_CONTINUEMODAL) != 0;
}

void CWnd::EndModalLoop(int nResult)
{
    // The result is stored even when no loop runs; a later call overwrites it.
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL)
    {
        // Only the first call posts WM_NULL; that message wakes the loop from
        // MsgWaitForMultipleObjectsEx so it sees the cleared flag.
        m_nFlags &= ~WF_CONTINUEMODAL;
        ::PostMessageW(m_hWnd, WM_NULL, 0, 0);  // wakes the loop
    }
}

// --- data exchange ------------------------------------------------------------------------------

void CWnd::DoDataExchange(CDataExchange*)
{
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    // TRUE reads the controls into members; FALSE writes members into the controls.
    CDataExchange dx(this, bSaveAndValidate);
    CWndThreadState& state = CWndThreadState::Get();
    HWND hWndOldLockout = state.hWndLockout;
    // The lockout makes OnCommand and OnNotify swallow this window's control notifications while
    // the exchange sets their text; the old value is saved so nested calls restore it.
    state.hWndLockout = m_hWnd;
    BOOL bOK = FALSE;
    try
    {
        DoDataExchange(&dx);
        bOK = TRUE;
    }
    catch (CException* e)
    {
        // Fail() throws CUserException after telling the user; anything else is reported here.
        WndExceptionGuard::Report(e);
    }
    state.hWndLockout = hWndOldLockout;
    return bOK;
}

// --- window classes and handle decoding ---------------------------------------------------------

LPCTSTR AFXAPI AfxGetDefaultWndClass()
{
    // The static is initialized only once, even with several threads, so the class is registered
    // on the first call only.
    static LPCTSTR s_pszClass = [] {
        WNDCLASSW wc{};
        wc.style = CS_DBLCLKS;
        // The class procedure is the system default; objects subclass to AfxWndProc, so their
        // m_pfnSuper becomes DefWindowProcW.
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hCursor = ::LoadCursorW(NULL, IDC_ARROW);
        wc.lpszClassName = kDefaultWndClass;
        AfxRegisterClass(&wc);
        return kDefaultWndClass;
    }();
    return s_pszClass;
}

// A class already registered for the instance counts as success and keeps its attributes, so
// repeated calls are harmless.
BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass)
{
    WNDCLASSW wcExisting;
    if (::GetClassInfoW(lpWndClass->hInstance, lpWndClass->lpszClassName, &wcExisting))
        return TRUE;
    return ::RegisterClassW(lpWndClass) != 0;
}

CDC* AFXAPI AfxDCFromHandle(HDC hDC)
{
    return CDC::FromHandle(hDC);
}

CMenu* AFXAPI AfxMenuFromHandle(HMENU hMenu)
{
    return CMenu::FromHandle(hMenu);
}

LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    // One name per combination of attributes, kept for the life of the process.
    static std::set<std::wstring> s_names;
    wchar_t szName[96];
    // The name encodes the style and the three handles, so the same arguments give the same name
    // and reuse the class already registered.
    _snwprintf(szName, 96, L"ClassLib:%x:%p:%p:%p", nClassStyle, (void*)hCursor, (void*)hbrBackground,
               (void*)hIcon);
    // _snwprintf leaves no terminator when it truncates, so the last slot is set by hand.
    szName[95] = L'\0';
    WNDCLASSW wc{};
    wc.style = nClassStyle;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.hIcon = hIcon;
    wc.lpszClassName = szName;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
    // szName lives on the stack; the returned pointer comes from the set, whose elements never
    // move, and a duplicate insert returns the existing one.
    return s_names.insert(szName).first->c_str();
}

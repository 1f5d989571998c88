/*
 * A frame for one document window living in an MDI frame's client area. LoadFrame loads the
 * resources, finds the MDI frame and the template's shared menu, and registers a window class with
 * the frame's icon. It then calls Create, which makes the window hidden, as a child of the frame's
 * MDI client, and ActivateFrame shows and activates it later. Activation, destruction and resizing
 * are routed through the MDI client. Each then updates the frame's menu and its caption, which
 * carries the child's numbered title.
 */
#include "ClassLibFrame.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_MESSAGE(WM_MDIACTIVATE, &CMDIChildWnd::OnMDIActivateMsg)
    ON_WM_DESTROY()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{
CMDIFrameWnd* MainMDIFrame()
{
    CWnd* pMain = AfxGetMainWnd();
    // The application's main window is returned only if it is an MDI frame; otherwise NULL.
    return pMain != NULL && pMain->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(pMain) : NULL;
}
}  // namespace

CMDIChildWnd::CMDIChildWnd() : m_hMenuShared(NULL)
{
}

CMDIChildWnd::~CMDIChildWnd()
{
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    cs.dwExStyle |= WS_EX_MDICHILD;
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    // With no parent given, the main MDI frame is used. A frame without an MDI client window
    // cannot host the child, so creation fails.
    if (pParentWnd == NULL)
        pParentWnd = MainMDIFrame();
    if (pParentWnd == NULL || pParentWnd->m_hWndMDIClient == NULL)
        return FALSE;
    m_strTitle = lpszWindowName;
    // The default class gives double-click messages, the arrow cursor and the window-colour
    // background.
    if (lpszClassName == NULL)
        lpszClassName = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1));
    // Shown by ActivateFrame once the document is ready.
    return CreateEx(WS_EX_MDICHILD, lpszClassName, lpszWindowName, (dwStyle & ~WS_VISIBLE) | WS_CHILD, rect.left,
                    rect.top, rect.right - rect.left, rect.bottom - rect.top, pParentWnd->m_hWndMDIClient, NULL,
                    pContext);
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    LoadFrameResources(nIDResource);
    CMDIFrameWnd* pFrame = pParentWnd != NULL && pParentWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))
                               ? static_cast<CMDIFrameWnd*>(pParentWnd)
                               : MainMDIFrame();
    // Only a multi-document template supplies a shared menu. Otherwise m_hMenuShared stays NULL,
    // and activation falls back to the document's menu or the frame's default menu.
    CMultiDocTemplate* pTemplate =
        pContext != NULL ? dynamic_cast<CMultiDocTemplate*>(pContext->m_pNewDocTemplate) : NULL;
    if (pTemplate != NULL)
        m_hMenuShared = pTemplate->m_hMenuShared;
    // The icon is loaded under the frame's resource ID. With no such icon resource, the class is
    // registered with a NULL icon.
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_GROUP_ICON);
    HICON hIcon = hInst != NULL ? ::LoadIconW(hInst, MAKEINTRESOURCE(nIDResource)) : NULL;
    LPCTSTR lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1), hIcon);
    return Create(lpszClass, m_strTitle, dwDefaultStyle, rectDefault, pFrame, pContext);
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Unhandled messages go to DefMDIChildProcW so that the MDI client manages maximising, the
    // system menu and activation for this child.
    return ::DefMDIChildProcW(m_hWnd, message, wParam, lParam);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    // A child's parent is the MDI client, and the client's parent is the frame. Only a frame that
    // already has a permanent CWnd object counts.
    HWND hClient = ::GetParent(m_hWnd);
    CWnd* pFrame = hClient != NULL ? CWnd::FromHandlePermanent(::GetParent(hClient)) : NULL;
    return pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(pFrame)
                                                                            : NULL;
}

BOOL CMDIChildWnd::DestroyWindow()
{
    // Destruction is requested from the MDI client instead of being done here. No members are
    // touched afterwards, because the object may be deleted during the send.
    if (m_hWnd == NULL)
        return FALSE;
    // The MDI client must see its child go; the object may be gone afterwards.
    MDIDestroy();
    return TRUE;
}

void CMDIChildWnd::MDIDestroy()
{
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIActivate()
{
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIMaximize()
{
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIRestore()
{
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIRESTORE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActive = pFrame != NULL ? pFrame->MDIGetActive(&bMaximized) : NULL;
    // -1 means the show mode is chosen here. A minimised window is restored. If another active
    // child is maximised, this one is maximised too so it matches. Otherwise it is shown plainly.
    if (nCmdShow == -1)
    {
        if (IsIconic())
            nCmdShow = SW_RESTORE;
        else if (pActive != NULL && pActive != this && bMaximized)
            nCmdShow = SW_SHOWMAXIMIZED;
        else
            nCmdShow = SW_SHOW;
    }
    // ShowWindow is skipped only for an already visible window asked for a plain show.
    if (!IsWindowVisible() || nCmdShow != SW_SHOW)
        ShowWindow(nCmdShow);
    // The child is activated through the MDI client. The frame's caption update is then queued
    // rather than done at once.
    MDIActivate();
    if (pFrame != NULL)
        pFrame->DelayUpdateFrameTitle();
}

BOOL CMDIChildWnd::RouteFrameCommand(WPARAM wParam, LPARAM lParam)
{
    return OnCommand(wParam, lParam);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    // Accelerators are the MDI frame's business (the active child's first).
    return CWnd::PreTranslateMessage(pMsg);
}

LRESULT CMDIChildWnd::OnMDIActivateMsg(WPARAM, LPARAM lParam)
{
    // Default runs first so the MDI client finishes activation before the view, menu and caption
    // respond. lParam is the window being activated, so this child is gaining activation only when
    // it equals m_hWnd.
    LRESULT lResult = Default();
    HWND hActivate = reinterpret_cast<HWND>(lParam);
    BOOL bActivate = hActivate == m_hWnd;
    CWnd* pActivateWnd = CWnd::FromHandle(hActivate);
    if (CView* pView = GetActiveView())
        pView->OnActivateView(bActivate, bActivate ? pView : NULL, bActivate ? NULL : pView);
    // When activation goes to no window at all, pActiveWnd is NULL, and OnUpdateFrameMenu restores
    // the frame's default menu.
    OnUpdateFrameMenu(bActivate, hActivate != NULL ? pActivateWnd : NULL, NULL);
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->DelayUpdateFrameTitle();
    return lResult;
}

void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActive, CWnd* pActiveWnd, HMENU hMenuAlt)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == NULL)
        return;
    // An activated child's menu is chosen in order: the given alternate, then the active
    // document's default menu, then the template's shared menu, then the frame's default. A child
    // losing activation to another window leaves the menu for that window to set.
    if (bActive)
    {
        if (hMenuAlt == NULL)
        {
            CDocument* pDoc = GetActiveDocument();
            hMenuAlt = pDoc != NULL ? pDoc->GetDefaultMenu() : NULL;
        }
        pFrame->MDISetMenu(hMenuAlt != NULL ? hMenuAlt : (m_hMenuShared != NULL ? m_hMenuShared
                                                                                 : pFrame->m_hMenuDefault));
    }
    else if (pActiveWnd == NULL)
        pFrame->MDISetMenu(pFrame->m_hMenuDefault);
}

void CMDIChildWnd::OnDestroy()
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    CFrameWnd::OnDestroy();
    if (pFrame == NULL)
        return;
    // The last child gone: the frame's own menu comes back (Windows does not always deactivate it).
    BOOL bOthers = FALSE;
    // Only unowned siblings other than this window count as remaining children. If none are left,
    // the frame's default menu is restored.
    for (HWND hChild = ::GetWindow(::GetParent(m_hWnd), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        if (hChild != m_hWnd && ::GetWindow(hChild, GW_OWNER) == NULL)
            bOthers = TRUE;
    }
    if (!bOthers)
        pFrame->MDISetMenu(pFrame->m_hMenuDefault);
    pFrame->DelayUpdateFrameTitle();
}

void CMDIChildWnd::OnSize(UINT nType, int cx, int cy)
{
    // After the base handler runs, the frame re-reads the maximised state, so its caption follows
    // the child's maximise or restore.
    CFrameWnd::OnSize(nType, cx, cy);
    // Maximised or restored: the MDI frame's caption takes the child's title, or gives it back.
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->OnUpdateFrameTitle(TRUE);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* pDoc = GetActiveDocument();
    // The window text is changed only when the numbered title differs, which also avoids sending
    // the menu refresh needlessly.
    if (bAddToTitle && pDoc != NULL)
    {
        const CString strTitle = NumberedTitle(*pDoc);
        CString strOld;
        GetWindowText(strOld);
        if (strOld != strTitle)
        {
            SetWindowText(strTitle);
            // Wine's MDI client lists a window in the Window menu under the text it was created with until it
            // rebuilds the list (cascade, tile, maximise): the new title is listed at once only when asked for.
            ::SendMessageW(::GetParent(m_hWnd), WM_MDIREFRESHMENU, 0, 0);
        }
    }
    // The frame's caption is updated after the child's own text, so it reads the new title.
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->OnUpdateFrameTitle(bAddToTitle);
}

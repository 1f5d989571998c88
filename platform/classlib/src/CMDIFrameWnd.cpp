/*
 * The main frame that holds an MDI client window, which in turn holds the CMDIChildWnd children.
 * OnCreateClient creates the client and gives it the menu bar's Window popup to list children in,
 * and most MDI operations are messages sent to that client. Commands, command UI, accelerators,
 * menus, the active document and the caption go to the active child first, found through
 * MDIGetActive. The frame's own handling applies when there is no active child or the child
 * declines. DefWindowProc passes m_hWndMDIClient to DefFrameProcW, so the client must exist before
 * most messages are useful.
 */
#include "ClassLibFrame.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_COMMAND(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew)
    ON_COMMAND_EX(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() : m_hWndMDIClient(NULL)
{
}

CMDIFrameWnd::~CMDIFrameWnd()
{
}

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    // The frame's own menu goes through the MDI client, which then keeps the Window popup current.
    MDISetMenu(m_hMenuDefault);
    return TRUE;
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    // The menu comes from the creation structure if one is given, else from the window's current
    // menu bar. That menu supplies the popup in which the client lists its children.
    HMENU hMenu = lpcs->hMenu != NULL ? lpcs->hMenu : ::GetMenu(m_hWnd);
    return CreateClient(lpcs, CMenu::FromHandle(GetWindowMenuPopup(hMenu)));
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu* pWindowMenu)
{
    CLIENTCREATESTRUCT ccs{};
    ccs.hWindowMenu = pWindowMenu->GetSafeHmenu();
    // Children are numbered from AFX_IDM_FIRST_MDICHILD, and those are the command IDs the client
    // gives their entries in the Window popup.
    ccs.idFirstChild = AFX_IDM_FIRST_MDICHILD;
    m_hWndMDIClient = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", NULL,
                                        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_HSCROLL |
                                            WS_VSCROLL | MDIS_ALLCHILDSTYLES,
                                        0, 0, 0, 0, m_hWnd, reinterpret_cast<HMENU>((UINT_PTR)AFX_IDW_PANE_FIRST),
                                        AfxGetInstanceHandle(), &ccs);
    return m_hWndMDIClient != NULL;
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // DefFrameProcW needs the client handle so it can pass menu, sizing and activation messages on
    // to the client.
    return ::DefFrameProcW(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    BOOL bMaximized = FALSE;
    // WM_MDIGETACTIVE writes the maximised state through lParam. Without a client there is no
    // active child.
    HWND hWnd = m_hWndMDIClient != NULL ? reinterpret_cast<HWND>(::SendMessageW(
                                              m_hWndMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&bMaximized)))
                                        : NULL;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    CMDIChildWnd* pChild =
        pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? static_cast<CMDIChildWnd*>(pWnd) : NULL;
    // The maximised flag is reported only together with a child, so a NULL child always comes with
    // FALSE.
    if (pbMaximized != NULL)
        *pbMaximized = pChild != NULL && bMaximized;
    return pChild;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    ::SendMessageW(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWndActivate->GetSafeHwnd()), 0);
}

void CMDIFrameWnd::MDINext()
{
    ::SendMessageW(m_hWndMDIClient, WM_MDINEXT, 0, 0);
}

// WM_MDINEXT with lParam 1 steps to the previous child instead of the next.
void CMDIFrameWnd::MDIPrev()
{
    ::SendMessageW(m_hWndMDIClient, WM_MDINEXT, 0, 1);
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    ::SendMessageW(m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()), 0);
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    ::SendMessageW(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()), 0);
}

void CMDIFrameWnd::MDICascade()
{
    ::SendMessageW(m_hWndMDIClient, WM_MDICASCADE, 0, 0);
}

void CMDIFrameWnd::MDITile(int nType)
{
    ::SendMessageW(m_hWndMDIClient, WM_MDITILE, (WPARAM)nType, 0);
}

void CMDIFrameWnd::MDIIconArrange()
{
    ::SendMessageW(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0);
}

// The Window popup is taken to be the first popup on the bar that holds any item with an ID from
// ID_WINDOW_NEW to ID_WINDOW_TILE_VERT. NULL is returned if there is none.
HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar)
{
    if (hMenuBar == NULL)
        return NULL;
    int nCount = ::GetMenuItemCount(hMenuBar);
    for (int i = 0; i < nCount; i++)
    {
        HMENU hPopup = ::GetSubMenu(hMenuBar, i);
        if (hPopup == NULL)
            continue;
        int nItems = ::GetMenuItemCount(hPopup);
        for (int j = 0; j < nItems; j++)
        {
            UINT nID = ::GetMenuItemID(hPopup, j);
            if (nID >= ID_WINDOW_NEW && nID <= ID_WINDOW_TILE_VERT)
                return hPopup;
        }
    }
    return NULL;
}

void CMDIFrameWnd::MDISetMenu(HMENU hMenu)
{
    // The menu is set through the client together with its Window popup. The bar is then redrawn
    // so the change shows at once.
    if (m_hWndMDIClient == NULL || hMenu == NULL)
        return;
    ::SendMessageW(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hMenu),
                   reinterpret_cast<LPARAM>(GetWindowMenuPopup(hMenu)));
    ::DrawMenuBar(m_hWnd);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* pActive = MDIGetActive();
    // With no active child, the frame itself is the active frame.
    return pActive != NULL ? static_cast<CFrameWnd*>(pActive) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* pActive = MDIGetActive();
    return pActive != NULL ? pActive->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    // The caption changes only for frames styled FWS_ADDTOTITLE. The child's title is left out
    // while the child is maximised, or when there is no active document, and then the plain frame
    // title is used.
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActive = MDIGetActive(&bMaximized);
    CDocument* pDoc = pActive != NULL ? pActive->GetActiveDocument() : NULL;
    // A maximised child's caption is added by Windows itself, as "[title]".
    if (bAddToTitle && pDoc != NULL && !bMaximized)
        UpdateFrameTitleForDocument(pActive->NumberedTitle(*pDoc));
    else
        UpdateFrameTitleForDocument(NULL);
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    CMDIChildWnd* pActive = MDIGetActive();
    // An active child picks the menu itself. With no child, the alternate menu or the frame's
    // default is set directly.
    if (pActive != NULL)
        pActive->OnUpdateFrameMenu(TRUE, pActive, hMenuAlt);
    else
        MDISetMenu(hMenuAlt != NULL ? hMenuAlt : m_hMenuDefault);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CMDIChildWnd* pActive = MDIGetActive();
    // The active child gets the command first. The frame handles it only if the child does not.
    if (pActive != NULL && pActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CMDIChildWnd* pActive = MDIGetActive();
    // lParam 0 marks a menu or accelerator command rather than a control notification, and only
    // those go to the active child first.
    if (pActive != NULL && lParam == 0 && pActive->RouteFrameCommand(wParam, lParam))
        return TRUE;
    return CFrameWnd::OnCommand(wParam, lParam);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Key messages go through accelerators in order: the active child's table, then the MDI
    // client's system keys, then the frame's own table. Keys meant for a control return FALSE
    // untranslated.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
    {
        if (IsKeyForControl(pMsg))
            return FALSE;
        CMDIChildWnd* pActive = MDIGetActive();
        HACCEL hChildAccel = pActive != NULL ? pActive->GetDefaultAccelerator() : NULL;
        if (hChildAccel != NULL && ::TranslateAcceleratorW(m_hWnd, hChildAccel, pMsg))
            return TRUE;
        if (m_hWndMDIClient != NULL && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg))
            return TRUE;
        if (m_hAccelTable != NULL && ::TranslateAcceleratorW(m_hWnd, m_hAccelTable, pMsg))
            return TRUE;
        // Unmatched key messages return FALSE here and never reach CWnd::PreTranslateMessage.
        return FALSE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* pActive = MDIGetActive();
    CDocument* pDoc = pActive != NULL ? pActive->GetActiveDocument() : NULL;
    // A new window needs an active document that has a template.
    if (pDoc == NULL || pDoc->GetDocTemplate() == NULL)
        return;
    // A second frame is made on the same document, using the active child as the model.
    CFrameWnd* pFrame = pDoc->GetDocTemplate()->CreateNewFrame(pDoc, pActive);
    if (pFrame != NULL)
        pDoc->GetDocTemplate()->InitialUpdateFrame(pFrame, pDoc);
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    switch (nID)
    {
    case ID_WINDOW_ARRANGE:
        MDIIconArrange();
        return TRUE;
    case ID_WINDOW_CASCADE:
        MDICascade();
        return TRUE;
    case ID_WINDOW_TILE_HORZ:
        MDITile(MDITILE_HORIZONTAL);
        return TRUE;
    case ID_WINDOW_TILE_VERT:
        MDITile(MDITILE_VERTICAL);
        return TRUE;
    default:
        // FALSE leaves an unknown ID free for other handlers along the command route.
        return FALSE;
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI)
{
    // All window-arrangement commands and New Window are enabled only while some child is active.
    pCmdUI->Enable(MDIGetActive() != NULL);
}

/*
 * A frame window that takes its title, accelerators, icon and menu from one resource id. It
 * creates its view and routes commands through the active view, itself and the application. It
 * also keeps the status-bar prompt and the caption current. Layout and title refreshes requested
 * through m_nIdleFlags are done later in OnIdleUpdateCmdUI, which also updates the visible control
 * bars. Closing the main frame saves and closes every document before quitting, while other frames
 * close through their document. The frame deletes itself in PostNcDestroy, so it must be created
 * with new.
 */
#include "AfxStringSource.h"
#include "ClassLibFrame.h"
#include "ClassLibFrameRes.h"
#include "WndThreadState.h"
#include <shellapi.h>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace
{
// The frame class of a resource id: the layer's frame class with that id's icon.
LPCTSTR FrameClassFor(UINT nIDResource)
{
    // The icon is loaded only from a module that has a group-icon resource with this id; otherwise
    // the class gets no icon.
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_GROUP_ICON);
    HICON hIcon = hInst != NULL ? ::LoadIconW(hInst, MAKEINTRESOURCE(nIDResource)) : NULL;
    return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1), hIcon);
}

CString LoadResourceString(UINT nID)
{
    CString str;
    AfxLoadString(nID, str);
    return str;
}
}  // namespace

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ACTIVATE()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_WM_ERASEBKGND()
    ON_WM_DROPFILES()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
    ON_MESSAGE(WM_ENTERIDLE, &CFrameWnd::OnEnterIdleMsg)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CFrameWnd::OnToolTipText)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd()
    : m_hMenuDefault(NULL), m_hAccelTable(NULL), m_bAutoMenuEnable(TRUE), m_nWindow(-1), m_nIdleFlags(0), m_nIDHelp(0),
      m_nIDTracking(0), m_nIDLastMessage(0), m_pViewActive(NULL), m_bInRecalcLayout(FALSE), m_hMenuAlt(NULL)
{
}

CFrameWnd::~CFrameWnd()
{
    // The frame owns the accelerator table loaded by LoadFrameResources and frees it here.
    if (m_hAccelTable != NULL)
        ::DestroyAcceleratorTable(m_hAccelTable);
}

// --- creation -----------------------------------------------------------------------------------

BOOL CFrameWnd::LoadFrameResources(UINT nIDResource)
{
    m_nIDHelp = nIDResource;
    CString strFull = LoadResourceString(nIDResource);
    // Only the first line-feed-separated field of the resource string becomes the title.
    AfxExtractSubString(m_strTitle, strFull, 0);
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_ACCELERATOR);
    // An existing table is kept, so a second resource id neither replaces nor leaks it.
    if (hInst != NULL && m_hAccelTable == NULL)
        m_hAccelTable = ::LoadAcceleratorsW(hInst, MAKEINTRESOURCE(nIDResource));
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    LoadFrameResources(nIDResource);
    LPCTSTR lpszClass = FrameClassFor(nIDResource);
    HINSTANCE hInstMenu = AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_MENU);
    // A menu name is passed only when some module has a menu with this id, because Create fails
    // outright if a named menu cannot be loaded.
    if (!Create(lpszClass, m_strTitle, dwDefaultStyle, rectDefault, pParentWnd,
                hInstMenu != NULL ? MAKEINTRESOURCE(nIDResource) : NULL, 0, pContext))
        return FALSE;
    // The menu as created is remembered as the default that OnUpdateFrameMenu and OnDestroy put
    // back.
    m_hMenuDefault = ::GetMenu(m_hWnd);
    // Without a creation context, the frame itself sends the initial update to all its
    // descendants.
    if (pContext == NULL)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    return TRUE;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    m_strTitle = lpszWindowName;
    HMENU hMenu = NULL;
    if (lpszMenuName != NULL)
    {
        HINSTANCE hInst = AfxFindResourceHandle(lpszMenuName, RT_MENU);
        hMenu = hInst != NULL ? ::LoadMenuW(hInst, lpszMenuName) : NULL;
        if (hMenu == NULL)
            return FALSE;
    }
    if (lpszClassName == NULL)
        lpszClassName = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1));
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, pParentWnd->GetSafeHwnd(), hMenu, pContext))
    {
        // On failure the loaded menu belongs to no window, so it is destroyed here.
        if (hMenu != NULL)
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // The document's title is part of the caption, so the plain title is put there later.
    if ((cs.style & FWS_ADDTOTITLE) != 0 && cs.lpszName == NULL)
        cs.lpszName = m_strTitle;
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    CCreateContext* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    // For an MDI child the create parameter is an MDICREATESTRUCT, and the context is in its
    // lParam.
    if ((lpcs->dwExStyle & WS_EX_MDICHILD) != 0 && lpcs->lpCreateParams != NULL)
        pContext = reinterpret_cast<CCreateContext*>(static_cast<MDICREATESTRUCT*>(lpcs->lpCreateParams)->lParam);
    if (!OnCreateClient(lpcs, pContext))
        return -1;
    // RecalcLayout clears idleLayout again at once. idleTitle stays set, so the caption is set on
    // the next idle pass.
    m_nIdleFlags |= idleLayout | idleTitle;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext != NULL && pContext->m_pNewViewClass != NULL)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != NULL;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    // An object whose class is not a window is deleted, and NULL is returned.
    CWnd* pView = pObject != NULL && pObject->IsKindOf(RUNTIME_CLASS(CWnd)) ? static_cast<CWnd*>(pObject) : NULL;
    if (pView == NULL)
    {
        delete pObject;
        return NULL;
    }
    // A view deletes itself when its window goes, including a failed creation.
    if (!pView->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
        return NULL;
    return pView;
}

void CFrameWnd::PostNcDestroy()
{
    // After its window is gone the object deletes itself, so no pointer to it may be used after
    // destruction.
    delete this;
}

void CFrameWnd::OnDestroy()
{
    // The application stops pointing at a main window that is going away. OnClose relies on this
    // to decide whether to post the quit message.
    if (AfxGetApp() != NULL && AfxGetApp()->m_pMainWnd == this)
        AfxGetApp()->m_pMainWnd = NULL;
    // The menu in the bar is the frame's own or a document's; neither is destroyed with the window.
    HMENU hMenuBar = ::GetMenu(m_hWnd);
    // The default menu is put back before destruction, so a document's menu in the bar is not
    // destroyed with the window.
    if (hMenuBar != NULL && hMenuBar != m_hMenuDefault)
        ::SetMenu(m_hWnd, m_hMenuDefault);
    CWnd::OnDestroy();
    // While the default menu is in the bar, Windows frees it with the window. It is destroyed here
    // only when it is detached and still a valid menu.
    if (m_hMenuDefault != NULL && ::GetMenu(m_hWnd) != m_hMenuDefault && ::IsMenu(m_hMenuDefault))
        ::DestroyMenu(m_hMenuDefault);
    m_hMenuDefault = NULL;
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // -1 picks the show command: restore when minimized, show normal when already visible, and
    // plain show otherwise.
    if (nCmdShow == -1)
        nCmdShow = IsIconic() ? SW_RESTORE : (IsWindowVisible() ? SW_SHOWNORMAL : SW_SHOW);
    ShowWindow(nCmdShow);
    // Only a frame without a parent asks to become the foreground window.
    if (GetParent() == NULL)
        ::SetForegroundWindow(m_hWnd);
    BringWindowToTop();
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    // Without an active view, the first pane is used if it is a view.
    CView* pView = GetActiveView();
    if (pView == NULL)
    {
        CWnd* pPane = GetDlgItem(AFX_IDW_PANE_FIRST);
        if (pPane != NULL && pPane->IsKindOf(RUNTIME_CLASS(CView)))
            pView = static_cast<CView*>(pPane);
    }
    // Views get their initial update before activation. The caption is built after the view is
    // active, so it can name that view's document.
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    if (bMakeVisible && pView != NULL)
        SetActiveView(pView, FALSE);
    OnUpdateFrameTitle(TRUE);
    if (bMakeVisible)
    {
        ActivateFrame();
        if (pView != NULL)
            pView->OnActivateView(TRUE, pView, pView);
    }
    if (pDoc != NULL)
        pDoc->UpdateFrameCounts();
}

// --- active objects -----------------------------------------------------------------------------

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

CView* CFrameWnd::GetActiveView() const
{
    return m_pViewActive;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    // The active view is NULL while the old view hears it is losing activation, so its handler
    // sees no active view. The new view is set before it is told.
    m_pViewActive = NULL;
    if (pViewOld != NULL && bNotify)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    m_pViewActive = pViewNew;
    if (pViewNew != NULL && bNotify)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

void CFrameWnd::OnViewGone(CView* pView)
{
    // Called when a view goes away, so the frame does not keep a dangling pointer to it.
    if (m_pViewActive == pView)
        m_pViewActive = NULL;
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* pView = GetActiveView();
    return pView != NULL ? pView->GetDocument() : NULL;
}

// --- routing and input --------------------------------------------------------------------------

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A command goes first to the active view, then to the frame's own map, then to the
    // application. The first handler found ends the search.
    CView* pView = GetActiveView();
    if (pView != NULL && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A command from a menu or a bar ends its prompt.
    if (lParam == 0 || HIWORD(wParam) == 0)
        m_nIDTracking = 0;
    return CWnd::OnCommand(wParam, lParam);
}

HACCEL CFrameWnd::GetDefaultAccelerator()
{
    CDocument* pDoc = GetActiveDocument();
    HACCEL hAccel = pDoc != NULL ? pDoc->GetDefaultAccelerator() : NULL;
    // A document's accelerators win over the frame's.
    return hAccel != NULL ? hAccel : m_hAccelTable;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // Only key messages are translated, and only those that the control under the key does not
    // claim.
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || IsKeyForControl(pMsg))
        return FALSE;
    HACCEL hAccel = GetDefaultAccelerator();
    return hAccel != NULL && ::TranslateAcceleratorW(m_hWnd, hAccel, pMsg);
}

BOOL CFrameWnd::IsKeyForControl(const MSG* pMsg)
{
    // The control gets the message itself in lParam, so it can claim a particular key with
    // DLGC_WANTMESSAGE.
    LRESULT nCode = ::SendMessageW(pMsg->hwnd, WM_GETDLGCODE, pMsg->wParam, reinterpret_cast<LPARAM>(pMsg));
    return (nCode & DLGC_WANTMESSAGE) != 0;
}

void CFrameWnd::OnClose()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == this)
    {
        // The user may cancel at a save prompt, which leaves everything open.
        if (!pApp->SaveAllModified())
            return;
        pApp->CloseAllDocuments(FALSE);
        // Closing the documents may have closed this frame already.
        if (!::IsWindow(m_hWnd))
            return;
        // This object is deleted during DestroyWindow, so only pApp is used afterwards. OnDestroy
        // has cleared m_pMainWnd, so the quit message follows unless a new main window was set.
        DestroyWindow();
        if (pApp->m_pMainWnd == NULL)
            ::PostQuitMessage(0);
        return;
    }
    CDocument* pDoc = GetActiveDocument();
    // The document may refuse to let this frame close.
    if (pDoc != NULL && !pDoc->CanCloseFrame(this))
        return;
    // Closing the only frame of a document closes the document instead of just the window.
    if (pDoc != NULL && pDoc->IsOnlyFrame(this))
    {
        pDoc->OnCloseDocument();
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnDropFiles(HDROP hDropInfo)
{
    ActivateFrame();
    // Index 0xFFFFFFFF asks for the number of dropped files.
    UINT nFiles = ::DragQueryFileW(hDropInfo, (UINT)-1, NULL, 0);
    for (UINT i = 0; i < nFiles; i++)
    {
        // This call gives the length without the NUL; the buffer gets one more character for it.
        UINT nLen = ::DragQueryFileW(hDropInfo, i, NULL, 0);
        CString strPath;
        ::DragQueryFileW(hDropInfo, i, strPath.GetBuffer((int)nLen + 1), nLen + 1);
        strPath.ReleaseBuffer();
        // Files open in drop order. DragFinish then frees the drop handle.
        CDocManager::AppOpenDocumentFile(strPath);
    }
    ::DragFinish(hDropInfo);
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    // Focus is passed on to the active view, so the frame itself does not keep it.
    if (m_pViewActive != NULL)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    CView* pView = GetActiveView();
    // The view hears of activation only when the frame becomes active and is not minimized.
    if (pView != NULL && nState != WA_INACTIVE && !bMinimized)
        pView->OnActivateFrame(nState, this);
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    // The view covers the client; erasing under it only flickers.
    if (m_pViewActive != NULL)
        return TRUE;
    return CWnd::OnEraseBkgnd(pDC);
}

// --- menus and prompts --------------------------------------------------------------------------

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    // System menus and null popups go to the base handler unchanged.
    if (bSysMenu || pPopupMenu == NULL)
    {
        CWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
        return;
    }
    // Default lets Windows finish its own handling of the popup before the item states are
    // updated.
    Default();
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = pPopupMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++)
    {
        state.m_nID = pPopupMenu->GetMenuItemID((int)state.m_nIndex);
        // Separators (id 0) and submenus (id -1) are skipped.
        if (state.m_nID == 0 || state.m_nID == (UINT)-1)
            continue;
        // Commands for the MDI children's list belong to Windows.
        BOOL bAuto = m_bAutoMenuEnable && (state.m_nID < 0xF000);
        state.DoUpdate(this, bAuto);
        state.m_nIndexMax = pPopupMenu->GetMenuItemCount();  // a handler may change the popup
    }
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    // Flags of 0xFFFF with no menu handle means the menu has closed.
    if (nFlags == 0xFFFF && hSysMenu == NULL)
    {
        // Menus closed: back to the idle text.
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;
    }
    else if ((nFlags & (MF_SEPARATOR | MF_POPUP)) != 0 || nItemID == 0)
        m_nIDTracking = 0;
    else if (nItemID >= 0xF000 && nItemID < 0xF1F0)
        m_nIDTracking = 0;  // system commands have no prompt of ours
    else
        m_nIDTracking = nItemID;
    // The prompt is shown at once, even while the menu stays open.
    SetMessageText(m_nIDTracking);
}

LRESULT CFrameWnd::OnEnterIdleMsg(WPARAM wParam, LPARAM)
{
    // While a menu is open the idle loop does not run; keep the prompt current.
    if (wParam == MSGF_MENU && m_nIDTracking != m_nIDLastMessage)
        SetMessageText(m_nIDTracking);
    return 0;
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    // A text pointer in lParam wins. Otherwise wParam is a string id, and 0 clears the bar.
    if (lParam != 0)
        SetMessageText(reinterpret_cast<LPCTSTR>(lParam));
    else
        SetMessageText((UINT)wParam);
    return 0;
}

CWnd* CFrameWnd::GetMessageBar()
{
    // The status bar is found by its id anywhere below the frame.
    return GetDescendantWindow(m_hWnd, AFX_IDW_STATUS_BAR);
}

CWnd* CFrameWnd::GetDescendantWindow(HWND hWnd, UINT nID)
{
    // Direct children are checked first, then each child's subtree in turn; the first match wins.
    HWND hChild = ::GetDlgItem(hWnd, (int)nID);
    if (hChild != NULL)
        return CWnd::FromHandle(hChild);
    for (hChild = ::GetWindow(hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        if (CWnd* pFound = GetDescendantWindow(hChild, nID))
            return pFound;
    }
    return NULL;
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    CWnd* pBar = GetMessageBar();
    // Without a status bar the text is dropped.
    if (pBar != NULL)
        pBar->SetWindowText(lpszText);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    // The id is remembered so that OnEnterIdleMsg can skip setting the same prompt again.
    m_nIDLastMessage = nID;
    CString strMessage;
    if (nID != 0)
        GetMessageString(nID, strMessage);
    SetMessageText(strMessage);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage.Empty();
    if (nID == AFX_IDS_IDLEMESSAGE)
    {
        // The program's own idle text wins over the layer's.
        if (!AfxLoadString(AFX_IDS_IDLEMESSAGE, rMessage) || rMessage.IsEmpty())
            AfxLoadString(IDS_CLF_IDLE_MESSAGE, rMessage);
        return;
    }
    CString strFull;
    if (!AfxLoadString(nID, strFull))
        return;
    // Only the part before the first line feed is the prompt; OnToolTipText uses the part after
    // it.
    AfxExtractSubString(rMessage, strFull, 0);
}

BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    NMTTDISPINFOW* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
    UINT_PTR nID = pNMHDR->idFrom;
    // With TTF_IDISHWND the id is the tool's window handle, and the command id is that window's
    // control id.
    if ((pInfo->uFlags & TTF_IDISHWND) != 0)
        nID = (UINT_PTR)::GetDlgCtrlID(reinterpret_cast<HWND>(nID));
    if (nID == 0)
        return FALSE;
    CString strFull, strTip;
    if (AfxLoadString((UINT)nID, strFull))
    {
        // The tip follows the line feed; a string without one is its own tip.
        if (!AfxExtractSubString(strTip, strFull, 1))
            strTip = strFull;
    }
    // The text is cut to fit the fixed szText buffer. An id with no string gives an empty tip.
    lstrcpynW(pInfo->szText, strTip, _countof(pInfo->szText));
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE);
    return TRUE;
}

// --- title --------------------------------------------------------------------------------------

void CFrameWnd::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
}

CString CFrameWnd::GetTitle() const
{
    return m_strTitle;
}

void CFrameWnd::DelayUpdateFrameTitle()
{
    // The caption is rebuilt on the next idle pass instead of at once.
    m_nIdleFlags |= idleTitle;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Frames without FWS_ADDTOTITLE keep their caption as it was set.
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    CDocument* pDoc = GetActiveDocument();
    if (bAddToTitle && pDoc != NULL)
        UpdateFrameTitleForDocument(NumberedTitle(*pDoc));
    else
        UpdateFrameTitleForDocument(NULL);
}

CString CFrameWnd::NumberedTitle(const CDocument& doc) const
{
    // A window number of zero or less gives the plain document title. Window 2 of a document
    // titled "Report" gives "Report:2".
    if (m_nWindow <= 0)
        return doc.GetTitle();
    CString strTitle;
    strTitle.Format(L"%s:%d", doc.GetTitle().GetString(), m_nWindow);
    return strTitle;
}

CString CFrameWnd::MakeCaption(LPCTSTR lpszDocName) const
{
    if (lpszDocName == NULL || *lpszDocName == 0)
        return m_strTitle;
    // A frame title "App" and a document "Notes" give "App - Notes"; without a document name the
    // caption is the title alone.
    return m_strTitle + L" - " + lpszDocName;
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString strCaption = MakeCaption(lpszDocName);
    CString strOld;
    GetWindowText(strOld);
    // The caption is set only when it changes, so the idle pass does not redraw it each time.
    if (strOld != strCaption)
        SetWindowText(strCaption);
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    m_hMenuAlt = hMenuAlt;
    HMENU hMenu = hMenuAlt != NULL ? hMenuAlt : m_hMenuDefault;
    // A null alternate menu puts back the default menu.
    if (hMenu != NULL && ::GetMenu(m_hWnd) != hMenu)
        ::SetMenu(m_hWnd, hMenu);
}

// --- layout and idle ----------------------------------------------------------------------------

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Minimizing leaves the layout as it is.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // The flag stops re-entry when moving bars or the pane sends sizing messages that lead back
    // here.
    if (m_bInRecalcLayout || m_hWnd == NULL)
        return;
    m_bInRecalcLayout = TRUE;
    m_nIdleFlags &= ~idleLayout;
    CRect rectClient;
    GetClientRect(&rectClient);
    // The client rectangle is given to the control bars first, then PlaceClient fits the first
    // pane to it.
    LayoutControlBars(rectClient);
    PlaceClient(rectClient);
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::PlaceClient(const CRect& rect)
{
    if (HWND hPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
        ::MoveWindow(hPane, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
}

void CFrameWnd::DelayRecalcLayout(BOOL)
{
    // The layout is done later, in the next idle update.
    m_nIdleFlags |= idleLayout;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if ((m_nIdleFlags & idleLayout) != 0)
        RecalcLayout();
    if ((m_nIdleFlags & idleTitle) != 0)
    {
        m_nIdleFlags &= ~idleTitle;
        OnUpdateFrameTitle(TRUE);
    }
    // wParam tells the bars whether to disable commands that have no handler.
    UpdateControlBarsCmdUI((BOOL)wParam);
    return 0;
}

void CFrameWnd::UpdateControlBarsCmdUI(BOOL bDisableIfNoHandler)
{
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos != NULL;)
    {
        CControlBar* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        // Bars without a window and hidden bars are not updated.
        if (pBar->GetSafeHwnd() != NULL && ::IsWindowVisible(pBar->m_hWnd))
            pBar->OnUpdateCmdUI(this, bDisableIfNoHandler);
    }
}

// --- frames of windows --------------------------------------------------------------------------

CFrameWnd* AFXAPI AfxGetParentFrame(const CWnd* pWnd)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return NULL;
    // Walks up the parent chain and returns the nearest ancestor that is a permanent CFrameWnd
    // object. The window itself is not counted.
    for (HWND hParent = ::GetParent(pWnd->m_hWnd); hParent != NULL; hParent = ::GetParent(hParent))
    {
        CWnd* pParent = CWnd::FromHandlePermanent(hParent);
        if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(pParent);
    }
    return NULL;
}

CFrameWnd* CWnd::GetParentFrame() const
{
    return AfxGetParentFrame(this);
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    return AfxGetTopLevelFrame(this);
}

CFrameWnd* AFXAPI AfxGetTopLevelFrame(const CWnd* pWnd)
{
    CFrameWnd* pFrame = NULL;
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        pFrame = static_cast<CFrameWnd*>(const_cast<CWnd*>(pWnd));
    // Starts from the window itself if it is a frame, then keeps the outermost frame among its
    // ancestors. The result is NULL when there is none.
    for (CFrameWnd* pUp = AfxGetParentFrame(pWnd); pUp != NULL; pUp = AfxGetParentFrame(pUp))
        pFrame = pUp;
    return pFrame;
}

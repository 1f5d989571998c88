/*
 * Gives each child frame a vertical and a horizontal ruler bar, and forwards the view's cursor,
 * unit, zoom and scroll positions to both. OnCommand catches the language commands: it selects the
 * language in the main menu, tells the main frame and the active view, and relabels the main
 * frame's toolbars. On each activation, OnUpdateFrameMenu rebuilds the language pop-up of the
 * shared document menu. The rulers' first visibility comes from the shared g_DisplaySwitches
 * table.
 */
#include "CChildFrame.h"

#include "AppMessages.h"
#include "EngineMessages.h"
#include "GLOBE_PARA.h"
#include "Localisation.h"
#include "ToolbarIds.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_RULERS_SHOWHIDE, &CChildFrame::OnRulersShowHide)
    ON_UPDATE_COMMAND_UI_RANGE(ID_LANGUAGE_BUILTIN, ID_LANGUAGE_LAST_FILE, &CChildFrame::OnUpdateLanguage)
END_MESSAGE_MAP()

namespace
{
const int kRulerSwitch = 6;  // the rulers' entry of g_DisplaySwitches

// The application's main window as a frame, or NULL when there is no main window or it is of
// another kind.
CFrameWnd* MainFrame()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd != NULL && pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(pMainWnd)
                                                                           : NULL;
}
}  // namespace

CChildFrame::CChildFrame() = default;

CChildFrame::~CChildFrame() = default;

int CChildFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Both rulers are created before either result is checked, and returning -1 makes the frame's
    // creation fail.
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_wndVRuler.Setup(this, 1.0, TRUE);
    const BOOL bVertical = m_wndVRuler.CreateRuler();
    m_wndHRuler.Setup(this, 1.0, FALSE);
    const BOOL bHorizontal = m_wndHRuler.CreateRuler();
    if (!bVertical || !bHorizontal)
        return -1;
    ApplyRulerSwitch();
    return 0;
}

void CChildFrame::ApplyRulerSwitch()
{
    // Any value other than 0 or 1 leaves the rulers as the frame created them.
    if (g_DisplaySwitches[kRulerSwitch] == 1)
        ShowRulers(TRUE);
    else if (g_DisplaySwitches[kRulerSwitch] == 0)
        ShowRulers(FALSE);
}

void CChildFrame::ShowRulers(BOOL bShow)
{
    // The last argument FALSE applies the change at once instead of delaying it.
    ShowControlBar(&m_wndVRuler, bShow, FALSE);
    ShowControlBar(&m_wndHRuler, bShow, FALSE);
}

void CChildFrame::MoveRulerMarks(int x, int y)
{
    m_wndHRuler.SetMarkPos(x, y);
    m_wndVRuler.SetMarkPos(x, y);
}

void CChildFrame::SetRulerUnit(int nUnit)
{
    m_wndHRuler.SetUnit(nUnit);
    m_wndVRuler.SetUnit(nUnit);
}

void CChildFrame::SetRulerScale(double dScale)
{
    m_wndHRuler.SetScale(dScale);
    m_wndVRuler.SetScale(dScale);
}

void CChildFrame::SetVRulerOrigin(int nPos)
{
    m_wndVRuler.SetOrigin(nPos);
}

void CChildFrame::SetHRulerOrigin(int nPos)
{
    m_wndHRuler.SetOrigin(nPos);
}

void CChildFrame::RedrawRulers()
{
    // A ruler whose window does not exist yet is skipped.
    for (CVornRulerBar* pRuler : {&m_wndHRuler, &m_wndVRuler})
        if (pRuler->GetSafeHwnd() != NULL)
            pRuler->Invalidate(TRUE);
}

LRESULT CChildFrame::OnRulersShowHide(WPARAM, LPARAM lParam)
{
    if (lParam == SHOW_BARS)
        ShowRulers(TRUE);
    else if (lParam == HIDE_BARS)
        ShowRulers(FALSE);
    return 0;
}

void CChildFrame::OnUpdateLanguage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

BOOL CChildFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (wParam < ID_LANGUAGE_BUILTIN || wParam > static_cast<WPARAM>(g_nLastLanguageId))
        return CMDIChildWnd::OnCommand(wParam, lParam);
    const UINT nID = LOWORD(wParam);
    CWnd* pMainWnd = AfxGetMainWnd();
    const HMENU hMenu = pMainWnd != NULL ? ::GetMenu(pMainWnd->m_hWnd) : NULL;
    const UINT nState = ::GetMenuState(hMenu, nID, MF_BYCOMMAND);
    // Choosing the language that is already checked does nothing. A state of -1 (no menu, or no
    // such item) counts as unchecked, so the language is still selected.
    if (nState == static_cast<UINT>(-1) || (nState & MF_CHECKED) == 0)
        OnLanguageCommand(nID);
    return TRUE;
}

void CChildFrame::OnLanguageCommand(UINT nID)
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd == NULL)
        return;
    // The menu's check mark moves first. The main frame, the view's selection and cursor displays
    // and the toolbar titles follow. The final WM_MENUSELECT refreshes the item's prompt through
    // OnMenuSelect.
    SelectLanguage(::GetMenu(pMainWnd->m_hWnd), nID);
    pMainWnd->SendMessage(WM_LANGUAGE_CHANGED, LANGUAGE_ALL, 0);
    if (CView* pView = GetActiveView())
    {
        pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
        pView->SendMessage(WM_DRAW_CURSOR, 0, 0);
    }
    RelabelToolbars();
    SendMessage(WM_MENUSELECT, nID, 0);
}

void CChildFrame::RelabelToolbars()
{
    CFrameWnd* pMainFrame = MainFrame();
    if (pMainFrame == NULL)
        return;
    for (POSITION pos = pMainFrame->m_listControlBars.GetHeadPosition(); pos != NULL;)
    {
        CControlBar* pBar = static_cast<CControlBar*>(pMainFrame->m_listControlBars.GetNext(pos));
        if (!pBar->IsKindOf(RUNTIME_CLASS(CToolBar)) || pBar->GetSafeHwnd() == NULL)
            continue;
        const UINT nBarID = pBar->GetDlgCtrlID();
        // The title strings run parallel to the bar IDs: the bar IDR_BAR_STANDARD + 2 gets the
        // string IDS_BAR_TITLE_STANDARD + 2. Bars outside the range keep their titles.
        if (nBarID >= IDR_BAR_STANDARD && nBarID <= IDR_BAR_COLOR)
            pBar->SetWindowText(LoadLanguageStringCopy(IDS_BAR_TITLE_STANDARD + nBarID - IDR_BAR_STANDARD));
    }
}

// The prompt belongs in the main frame's status bar; this frame has none of its own.
void CChildFrame::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(nItemID, nFlags), reinterpret_cast<LPARAM>(hSysMenu));
}

void CChildFrame::OnUpdateFrameMenu(BOOL bActive, CWnd* pActiveWnd, HMENU hMenuAlt)
{
    // The base class installs the frame's menu first. Nothing is rebuilt while the frame is being
    // deactivated.
    CMDIChildWnd::OnUpdateFrameMenu(bActive, pActiveWnd, hMenuAlt);
    if (!bActive)
        return;
    const HMENU hLanguageMenu = FindPopupHolding(m_hMenuShared, ID_LANGUAGE_BUILTIN);
    CWnd* pMainWnd = AfxGetMainWnd();
    if (hLanguageMenu == NULL || pMainWnd == NULL)
        return;
    // When the built-in language is checked, the main frame gets LANGUAGE_KEYS instead of
    // LANGUAGE_ALL.
    const int nChecked = BuildLanguageMenu(hLanguageMenu);
    pMainWnd->SendMessage(WM_LANGUAGE_CHANGED,
                          nChecked == static_cast<int>(ID_LANGUAGE_BUILTIN) ? LANGUAGE_KEYS : LANGUAGE_ALL, 0);
}

HMENU CChildFrame::FindPopupHolding(HMENU hMenu, UINT nID)
{
    if (hMenu == NULL)
        return NULL;
    const int nCount = ::GetMenuItemCount(hMenu);
    // The search is depth first. A plain item that matches nID returns the menu that directly
    // holds it, so the result is the innermost pop-up, not the top menu.
    for (int i = 0; i < nCount; ++i)
    {
        const HMENU hPopup = ::GetSubMenu(hMenu, i);
        if (hPopup == NULL)
        {
            if (::GetMenuItemID(hMenu, i) == nID)
                return hMenu;
        }
        else if (const HMENU hFound = FindPopupHolding(hPopup, nID))
            return hFound;
    }
    return NULL;
}

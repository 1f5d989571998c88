// CWnd's default message handlers: each passes its message on to Default(). A popup menu also gets its
// commands' update handlers, and owner-drawn menu items go to the CMenu that owns them.
#include "ClassLibWin.h"
#include "CMenu.h"
#include "WndThreadState.h"

namespace
{
// The popup (or one of its submenus) holding command nID, or NULL.
HMENU FindMenuHolding(HMENU hMenu, UINT nID)
{
    // IsMenu makes a stale handle (for example, a popup destroyed after it was last initialised)
    // return NULL instead of being searched.
    if (hMenu == NULL || !::IsMenu(hMenu))
        return NULL;
    int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++)
    {
        // An item that opens a submenu is searched in depth-first order and its own ID is not
        // compared. The first match in item order wins, so if two submenus hold the same ID, the
        // earlier one is returned.
        if (HMENU hSub = ::GetSubMenu(hMenu, i))
        {
            if (HMENU hFound = FindMenuHolding(hSub, nID))
                return hFound;
        }
        else if (::GetMenuItemID(hMenu, i) == nID)
            return hMenu;
    }
    return NULL;
}
}  // namespace

int CWnd::OnCreate(LPCREATESTRUCT)
{
    return (int)Default();
}

void CWnd::OnDestroy()
{
    Default();
}

void CWnd::OnNcDestroy()
{
    Default();
}

void CWnd::OnClose()
{
    Default();
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnMove(int, int)
{
    Default();
}

void CWnd::OnTimer(UINT_PTR)
{
    Default();
}

void CWnd::OnPaint()
{
    Default();
}

void CWnd::OnNcPaint()
{
    Default();
}

BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return (BOOL)Default();
}

void CWnd::OnSysColorChange()
{
    Default();
}

void CWnd::OnEnable(BOOL)
{
    Default();
}

void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}

void CWnd::OnWindowPosChanging(WINDOWPOS*)
{
    Default();
}

void CWnd::OnWindowPosChanged(WINDOWPOS*)
{
    Default();
}

void CWnd::OnGetMinMaxInfo(MINMAXINFO*)
{
    Default();
}

void CWnd::OnActivate(UINT, CWnd*, BOOL)
{
    Default();
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT)
{
    return reinterpret_cast<HBRUSH>(Default());
}

int CWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
    return (int)Default();
}

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return (BOOL)Default();
}

void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnSysKeyDown(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnSysKeyUp(UINT, UINT, UINT)
{
    Default();
}

UINT CWnd::OnGetDlgCode()
{
    return (UINT)Default();
}

void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}

void CWnd::OnNcMouseMove(UINT, CPoint)
{
    Default();
}

BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    return (BOOL)Default();
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar*)
{
    Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar*)
{
    Default();
}

void CWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    // The update handlers run after the default processing, so their changes to the items come
    // last.
    Default();
    // A system menu or a null popup skips the update pass and leaves hMenuTracking as it was.
    if (bSysMenu || pPopupMenu == NULL)
        return;
    // The popup is remembered so that OnMeasureItem can find the CMenu behind this popup's
    // owner-drawn items.
    CWndThreadState::Get().hMenuTracking = pPopupMenu->GetSafeHmenu();
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    // The item count is read once before the loop, and each item is updated by its index.
    state.m_nIndexMax = (UINT)pPopupMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++)
    {
        state.m_nID = pPopupMenu->GetMenuItemID((int)state.m_nIndex);
        if (state.m_nID == 0 || state.m_nID == (UINT)-1)
            continue;  // separators and submenus
        state.DoUpdate(this, FALSE);
    }
}

void CWnd::OnMenuSelect(UINT, UINT, HMENU)
{
    Default();
}

void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // A menu's WM_MEASUREITEM carries only the item ID, so the menu is searched for: first the
    // popup last initialised, then the window's menu bar. If neither belongs to a permanent CMenu,
    // the message goes to Default.
    if (lpMeasureItemStruct->CtlType == ODT_MENU)
    {
        HMENU hMenu = FindMenuHolding(CWndThreadState::Get().hMenuTracking, lpMeasureItemStruct->itemID);
        if (hMenu == NULL)
            hMenu = FindMenuHolding(::GetMenu(m_hWnd), lpMeasureItemStruct->itemID);
        if (CMenu* pMenu = CMenu::FromHandlePermanent(hMenu))
        {
            pMenu->MeasureItem(lpMeasureItemStruct);
            return;
        }
    }
    Default();
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct->CtlType == ODT_MENU)
    {
        // For a menu item, hwndItem holds the menu handle, so no search is needed, unlike in
        // OnMeasureItem.
        if (CMenu* pMenu = CMenu::FromHandlePermanent(reinterpret_cast<HMENU>(lpDrawItemStruct->hwndItem)))
        {
            pMenu->DrawItem(lpDrawItemStruct);
            return;
        }
    }
    Default();
}

void CWnd::OnSetFocus(CWnd*)
{
    Default();
}

void CWnd::OnKillFocus(CWnd*)
{
    Default();
}

void CWnd::OnDropFiles(HDROP)
{
    Default();
}

void CWnd::OnCaptureChanged(CWnd*)
{
    Default();
}

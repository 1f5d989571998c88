/*
 * Wraps a menu handle in a CMenu object and keeps one process-wide map from handles back to their
 * objects. Attach registers this object as the permanent owner of its handle, and Detach removes
 * that entry. FromHandlePermanent looks only among objects registered by Attach. Create and load
 * calls succeed only on an object that holds no handle yet, and the destructor destroys any handle
 * still attached.
 */
#include "CMenu.h"
#include "CBitmap.h"
#include "CGdiHandleMap.h"
#include "NullObjectCheck.h"
#include "CWnd.h"
#include "WndThreadState.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {
CGdiHandleMap<CMenu, HMENU>& Map()
{
    // Never destroyed: the idle clean-up may still run while the process shuts down.
    static auto* map = new CGdiHandleMap<CMenu, HMENU>(&CMenu::DeleteTempMap);
    return *map;
}
}

CMenu::CMenu() : m_hMenu(nullptr) {}

CMenu::~CMenu()
{
    DestroyMenu();
}

HMENU CMenu::GetSafeHmenu() const
{
    // IsNullObject(this) lets a call through a null CMenu pointer yield a null handle instead of
    // reading a member.
    return IsNullObject(this) ? nullptr : m_hMenu;
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    return Map().FromHandle(hMenu);
}

CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu)
{
    return Map().LookupPermanent(hMenu);
}

void PASCAL CMenu::DeleteTempMap()
{
    Map().DeleteTemp();
}

CMenu* CMenu::NewTemporary(HMENU hMenu)
{
    // The handle is set directly rather than through Attach, so this wrapper is never registered
    // as the permanent owner in the map.
    CMenu* menu = new CMenu;
    menu->m_hMenu = hMenu;
    return menu;
}

BOOL CMenu::CreateMenu()
{
    // The short-circuit means an object that already holds a menu refuses before ::CreateMenu
    // runs; if creation fails, Attach rejects the null handle and the result is FALSE.
    return m_hMenu == nullptr && Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return m_hMenu == nullptr && Attach(::CreatePopupMenu());
}

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_MENU);
    // Fails without loading when this object already has a menu or no module holds the RT_MENU
    // resource.
    return m_hMenu == nullptr && hInst != nullptr && Attach(::LoadMenuW(hInst, lpszResourceName));
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == nullptr)
        return FALSE;
    // Detaching first means the map no longer points at this object once the handle is destroyed;
    // with nothing attached the result is FALSE.
    return ::DestroyMenu(Detach());
}

BOOL CMenu::Attach(HMENU hMenu)
{
    // A null handle is refused, and so is an object that is already attached, so one object never
    // owns two menus.
    if (hMenu == nullptr || m_hMenu != nullptr)
        return FALSE;
    m_hMenu = hMenu;
    Map().SetPermanent(hMenu, this);
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (hMenu != nullptr)
        Map().RemovePermanent(hMenu, this);
    m_hMenu = nullptr;
    return hMenu;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp)
{
    // MF_BITMAP is always added, so the bitmap handle travels in the string argument whatever
    // flags the caller passes.
    return ::AppendMenuW(m_hMenu, nFlags | MF_BITMAP, nIDNewItem,
                         reinterpret_cast<LPCTSTR>(pBmp->GetSafeHandle()));
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // The first call has no buffer and returns the length in characters without the terminator:
    // for an item "Open" it gives 4, so a 5-character buffer is filled and ReleaseBuffer(4) trims
    // it.
    int length = ::GetMenuStringW(m_hMenu, nIDItem, nullptr, 0, nFlags);
    if (length <= 0) {
        rString.Empty();
        return 0;
    }
    length = ::GetMenuStringW(m_hMenu, nIDItem, rString.GetBuffer(length + 1), length + 1, nFlags);
    rString.ReleaseBuffer(length);
    return length;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    // Without WM_INITMENUPOPUP (TPM_NONOTIFY) the owner would not know which popup to search.
    CWndThreadState::Get().hMenuTracking = m_hMenu;
    // The handle is recorded before the call because ::TrackPopupMenu does not return until the
    // menu closes, and the owner's popup handling runs during it.
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->GetSafeHwnd(), lpRect);
}

// Empty defaults: owner-drawn items get no size and no painting unless a derived class overrides
// these.
void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}

void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}

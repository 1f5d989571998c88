/*
 * Describes one interface item during an update pass: either a menu item at position m_nIndex in
 * m_pMenu, or another window in m_pOther. Enable, check, radio and text changes apply to whichever
 * is set. DoUpdate routes an update request for m_nID to a target and, if the handler left the
 * enabled state alone, enables the item only when a command handler exists.
 */
#include "ClassLibWin.h"
#include "CMenu.h"

CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_pMenu(NULL), m_pSubMenu(NULL), m_pOther(NULL), m_nIndexMax(0),
      m_bEnableChanged(FALSE)
{
}

CCmdUI::~CCmdUI()
{
}

void CCmdUI::Enable(BOOL bOn)
{
    // Grayed as well as disabled, so the item also looks unavailable.
    if (m_pMenu != NULL)
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    else if (m_pOther != NULL)
        m_pOther->EnableWindow(bOn);
    // Recorded even with nothing attached, so DoUpdate knows a handler decided.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    // Any nonzero value checks a menu item, while a button gets nCheck unchanged, so 2 gives its
    // indeterminate state.
    if (m_pMenu != NULL)
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    else if (m_pOther != NULL)
        m_pOther->SendMessage(BM_SETCHECK, (WPARAM)nCheck);
}

void CCmdUI::SetRadio(BOOL bOn)
{
    if (m_pMenu != NULL)
    {
        // A bullet instead of a check mark, on this item alone.
        MENUITEMINFOW mii{};
        mii.cbSize = sizeof(mii);
        // Only the type flags are read and written back, so the text and other settings stay.
        mii.fMask = MIIM_FTYPE;
        ::GetMenuItemInfoW(m_pMenu->GetSafeHmenu(), m_nIndex, TRUE, &mii);
        mii.fType = bOn ? (mii.fType | MFT_RADIOCHECK) : (mii.fType & ~MFT_RADIOCHECK);
        ::SetMenuItemInfoW(m_pMenu->GetSafeHmenu(), m_nIndex, TRUE, &mii);
    }
    // The radio flag only changes how the check is drawn; the checked state itself is set here.
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    if (m_pMenu != NULL)
    {
        MENUITEMINFOW mii{};
        mii.cbSize = sizeof(mii);
        mii.fMask = MIIM_STRING;
        // The menu only reads the text; the cast fits the non-const field.
        mii.dwTypeData = const_cast<LPWSTR>(lpszText);
        ::SetMenuItemInfoW(m_pMenu->GetSafeHmenu(), m_nIndex, TRUE, &mii);
    }
    else if (m_pOther != NULL)
        m_pOther->SetWindowText(lpszText);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    m_bEnableChanged = FALSE;
    // Windows route through RouteCommand, and other targets go straight to OnCmdMsg.
    CWnd* pWnd = pTarget->IsKindOf(RUNTIME_CLASS(CWnd)) ? static_cast<CWnd*>(pTarget) : NULL;
    auto route = [&](int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo) {
        return pWnd != NULL ? pWnd->RouteCommand(m_nID, nCode, pExtra, pInfo)
                            : pTarget->OnCmdMsg(m_nID, nCode, pExtra, pInfo);
    };
    // The CCmdUI itself travels as pExtra, so the handler can call back into it.
    BOOL bHandled = route((int)CN_UPDATE_COMMAND_UI, this, NULL);
    // An update handler that only checks or names the item leaves its state to the command handler.
    if (bDisableIfNoHandler && !m_bEnableChanged)
    {
        AFX_CMDHANDLERINFO info{};
        // The probe only finds a handler: found means enabled, none means disabled.
        Enable(route(CN_COMMAND, NULL, &info));
    }
    // Returns whether an update handler took the request, not the enabled state.
    return bHandled;
}

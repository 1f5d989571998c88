#pragma once
// The user-interface state of one command (menu item, and in layer II toolbar buttons), set by
// ON_UPDATE_COMMAND_UI handlers.
#include "CCmdTarget.h"

class CMenu;
class CWnd;

class CLASSLIB_API CCmdUI
{
public:
    CCmdUI();
    virtual ~CCmdUI();

    UINT m_nID;
    UINT m_nIndex;         // position in m_pMenu
    CMenu* m_pMenu;        // the popup holding the item, or NULL
    CMenu* m_pSubMenu;     // the item's own popup when it opens one
    CWnd* m_pOther;        // a window other than a menu (toolbars, controls)
    UINT m_nIndexMax;
    BOOL m_bEnableChanged;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 unchecked, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);

    // Offers the update to pTarget's routing; TRUE when a handler took it. With bDisableIfNoHandler,
    // an item whose enabled state no update handler set is enabled exactly when a command handler
    // exists. Overrides of Enable set m_bEnableChanged, as this class's does.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
};

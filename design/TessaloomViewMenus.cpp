// The design view's right-button menus and the paste variants of the object menu.
#include "CTessaloomView.h"

#include "CEngineCall.h"
#include "Figora.h"
#include "InputTool.h"
#include "Localisation.h"
#include "ViewIds.h"

namespace
{

// Positions of the conversion sub-menu and the entry of the conversion states that enables each.
struct ConversionEntry
{
    // Index of the item within the conversion sub-menu.
    int nPosition;
    // Index into the conversion-state array pExchState; a zero there greys the item.
    int nState;
};
// The highest state index is 17, so pExchState must hold at least 18 values. Positions 1 and 11
// have no entry and are never greyed by this table.
const ConversionEntry CONVERSIONS[] = {{0, 16}, {2, 7},   {3, 8},   {4, 10}, {5, 11},  {6, 12}, {7, 13},
                                       {8, 17}, {9, 14}, {10, 9}, {12, 3}, {13, 2}, {14, 1}};

// With nothing selected and nothing copied only the object properties stay available.
const int EMPTY_GREYED[] = {2, 3, 4, 5, 6, 8, 9, 11, 12, 14, 15, 16, 17, 19};

// Greys the item by its position, so it works for items that open sub-menus and have no command
// id.
void GreyPosition(HMENU hMenu, int nPosition)
{
    ::EnableMenuItem(hMenu, static_cast<UINT>(nPosition), MF_BYPOSITION | MF_GRAYED);
}

// The menu resource localised; NULL when it cannot be loaded.
HMENU LoadLocalizedMenu(UINT nID)
{
    // The menu comes from the current resource handle and its texts are localised in place.
    HMENU hMenu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(nID));
    if (hMenu != NULL)
        LocalizeMenu(hMenu, MAKEINTRESOURCE(nID), NULL);
    return hMenu;
}
}  // namespace

// The track handle is cleared first, so the caller sees NULL on every early return.
HMENU CTessaloomView::BuildContextMenu(HMENU* phTrack)
{
    *phTrack = NULL;
    if (m_pMyCDC == nullptr)
        return NULL;
    ContextFacts facts;
    // The engine's selection facts are gathered here, so BuildContextMenuFor works only on the
    // plain values it is given.
    facts.bSelected = IsSelSomeObjs(m_pMyCDC);
    facts.bCopied = IsCopyObj(m_pMyCDC);
    facts.bMoreVectors = IsSelMoreVectorgraph(m_pMyCDC);
    facts.bNode = IsSelPoint_Draw(m_pMyCDC);
    facts.bSequin = IsSelSequinObj(m_pMyCDC);
    return BuildContextMenuFor(m_pMyCDC->nToolMode, m_pMyCDC->nInsertType, facts, m_ExchState, phTrack);
}

HMENU CTessaloomView::BuildContextMenuFor(int nToolMode, int nInsertType, const ContextFacts& facts,
                                          const int* pExchState, HMENU* phTrack)
{
    *phTrack = NULL;
    UINT nMenu = 0;
    // In select modes the object menu appears only when no insert is pending. Reshape needs a
    // selected node, and sequin editing needs a selected sequin. Any other case gives no menu.
    if (nToolMode == InputTool::MODE_SELECT || nToolMode == InputTool::MODE_SELECT_ALT)
        nMenu = nInsertType == InputTool::INSERT_NONE ? IDR_VIEW_RIGHTTIP : 0;
    else if (nToolMode == InputTool::MODE_RESHAPE && facts.bNode)
        nMenu = IDR_VIEW_NODE;
    else if (nToolMode == InputTool::MODE_EDIT_SEQUINS && facts.bSequin)
        nMenu = IDR_VIEW_SEQUIN;
    if (nMenu == 0)
        return NULL;
    HMENU hMenu = LoadLocalizedMenu(nMenu);
    if (hMenu == NULL)
        return NULL;
    // The first sub-menu of the loaded resource is the popup that is tracked.
    HMENU hPopup = ::GetSubMenu(hMenu, 0);
    *phTrack = hPopup;
    // The node and sequin menus are shown unchanged.
    if (nMenu != IDR_VIEW_RIGHTTIP)
        return hMenu;
    // With a selection, conversion items are greyed by their states and the shape item is greyed
    // unless bMoreVectors is set. With a copy but no selection, only the paste sub-menu is
    // tracked. With neither, the EMPTY_GREYED positions are greyed.
    if (facts.bSelected)
    {
        HMENU hConvert = ::GetSubMenu(hPopup, MENU_CONVERT_POS);
        for (const ConversionEntry& entry : CONVERSIONS)
            if (pExchState[entry.nState] == 0)
                GreyPosition(hConvert, entry.nPosition);
        if (!facts.bMoreVectors)
            GreyPosition(hPopup, MENU_SHAPE_POS);
    }
    else if (facts.bCopied)
    {
        *phTrack = ::GetSubMenu(hPopup, MENU_PASTE_POS);
    }
    else
    {
        for (int nPosition : EMPTY_GREYED)
            GreyPosition(hPopup, nPosition);
    }
    return hMenu;
}

// FALSE is returned only when no menu was built. If no sub-menu was found, the menu is destroyed
// without being shown.
BOOL CTessaloomView::ShowContextMenu(UINT, CPoint point)
{
    HMENU hTrack = NULL;
    HMENU hMenu = BuildContextMenu(&hTrack);
    if (hMenu == NULL)
        return FALSE;
    if (hTrack != NULL)
    {
        // The point arrives in client coordinates, and TrackPopupMenu needs screen coordinates.
        ClientToScreen(&point);
        ::TrackPopupMenu(hTrack, TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, NULL);
    }
    ::DestroyMenu(hMenu);
    return TRUE;
}

void CTessaloomView::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    // The window's default handling runs before the items are updated.
    Default();
    if (bSysMenu || pPopupMenu == NULL)
        return;
    // As the frame's menus: a command nothing here answers is greyed. What the menu's own rules greyed stays.
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++)
    {
        state.m_nID = pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        // Separators (id 0) and items that open sub-menus (id -1) are skipped.
        if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1) ||
            (pPopupMenu->GetMenuState(state.m_nIndex, MF_BYPOSITION) & MF_GRAYED) != 0)
            continue;
        // Passing TRUE greys an item for which no handler answers the update.
        state.DoUpdate(this, TRUE);
    }
}

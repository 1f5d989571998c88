// The colour-object list under the mouse and the keys: clicks select in the design, a drag re-orders, the
// context menu and the edit keys reach the design view.
#include "CEmbView.h"

#include "COBJReSortDlg.h"
#include "CommandIds.h"
#include "Figora.h"
#include "InputTool.h"
#include "Localisation.h"
#include "ObjListIds.h"
#include "ObjectInfoRecords.h"

#include <algorithm>

namespace
{
// Flags are compared whole, so a press counts as a shift or control click only when exactly those
// keys and the left button are down.
const UINT FLAGS_SHIFT = MK_LBUTTON | MK_SHIFT;
const UINT FLAGS_CONTROL = MK_LBUTTON | MK_CONTROL;
const UINT FLAGS_BOTH = MK_LBUTTON | MK_SHIFT | MK_CONTROL;
// The expand button's text names its next action, which CObjColorDlg::OnExpandCollapse reads back:
// the expand glyph when every row is collapsed, the collapse glyph otherwise.
const wchar_t ALL_COLLAPSED[] = L"\xFE3E";  // ︾
const wchar_t SOME_EXPANDED[] = L"\xFE3D";  // ︽

// The design view's command behind each forwarded item of the menu, 0 for the list's own.
UINT ViewCommandOf(UINT nItem)
{
    // Select-all and re-sort are handled by the list itself in OnMenuCommand, so they map to 0
    // here.
    switch (nItem)
    {
    case ID_OBJLIST_PROPERTIES: return ID_OBJECT_PROPERTIES;
    case ID_OBJLIST_COMBINE: return ID_ARRANGE_COMBINE;
    case ID_OBJLIST_UNCOMBINE: return ID_ARRANGE_UNCOMBINE;
    case ID_OBJLIST_GROUP: return ID_ARRANGE_GROUP;
    case ID_OBJLIST_UNGROUP: return ID_ARRANGE_UNGROUP;
    case ID_OBJLIST_LOCK: return ID_ARRANGE_LOCK;
    case ID_OBJLIST_UNLOCK: return ID_ARRANGE_UNLOCK;
    case ID_OBJLIST_SHOW: return ID_ARRANGE_SHOW;
    case ID_OBJLIST_HIDE: return ID_ARRANGE_HIDE;
    default: return 0;
    }
}

bool ControlHeld()
{
    // GetKeyState sets the high bit, so the value is negative, while the key is down.
    return ::GetKeyState(VK_CONTROL) < 0;
}

// The context's device context for one engine call of the list.
class CListEngineCall
{
public:
    // Puts a client DC of the list window into the context for this object's lifetime and restores
    // the earlier DC on destruction, so an engine call made in the scope gets the list's DC.
    // Copying is deleted so the restore happens only once.
    CListEngineCall(CWnd* pWnd, MYCDC* pContext) : m_pContext(pContext), m_dc(pWnd), m_pFound(pContext->pDC)
    {
        m_pContext->pDC = &m_dc;
    }
    ~CListEngineCall() { m_pContext->pDC = m_pFound; }
    CListEngineCall(const CListEngineCall&) = delete;
    CListEngineCall& operator=(const CListEngineCall&) = delete;

private:
    MYCDC* m_pContext;
    CClientDC m_dc;
    CDC* m_pFound;
};
}  // namespace

CPoint CEmbView::ToList(CPoint point) const
{
    // Adds the scroll position so a point is measured against the list itself: line n lies at n x
    // LINE + HEADER whatever the scroll.
    return point + GetScrollPosition();
}

void CEmbView::SendToView(UINT nCommand) const
{
    // SendMessage returns after the design view has run the command, so a Rebuild that follows
    // sees the design as the command left it.
    if (m_pContext != nullptr && m_pContext->pWnd != nullptr && m_pContext->pWnd->GetSafeHwnd() != nullptr)
        m_pContext->pWnd->SendMessage(WM_COMMAND, nCommand, 0);
}

bool CEmbView::ViewHandles(UINT nCommand) const
{
    if (m_pContext == nullptr || m_pContext->pWnd == nullptr)
        return false;
    // With a handler-info structure given, OnCmdMsg only looks up whether the view routes the
    // command and does not run it.
    AFX_CMDHANDLERINFO info = {};
    return m_pContext->pWnd->OnCmdMsg(nCommand, CN_COMMAND, nullptr, &info) != FALSE;
}

void CEmbView::EnableLocate(bool bEnable)
{
    if (m_pParent != nullptr && m_pParent->GetSafeHwnd() != nullptr)
        if (CWnd* pLocate = m_pParent->GetDlgItem(IDC_OBJLIST_LOCATE))
            pLocate->EnableWindow(bEnable);
}

void CEmbView::ShowExpandState()
{
    if (m_pParent != nullptr && m_pParent->GetSafeHwnd() != nullptr)
        m_pParent->SetDlgItemText(IDC_OBJLIST_EXPAND, IsAllCollapsed() ? ALL_COLLAPSED : SOME_EXPANDED);
}

// --- the selection in the rows and in the engine --------------------------------------------------

void CEmbView::SetObjectSelected(int nObject, bool bSelected)
{
    // Keeps three lists in step with the row's flag: the selected numbers, the selected engine
    // indices, and the engine indices released since the last apply. An unchanged flag returns
    // early, so no list gets duplicates.
    ObjectRef& ref = m_objects[nObject];
    bool& bFlag = ref.pRow->lstSelected.GetAt(ref.posSelected);
    if (bFlag == bSelected)
        return;
    bFlag = bSelected;
    if (bSelected)
    {
        m_selectedNumbers.AddTail(nObject);
        m_selectedIndices.AddTail(ref.nEngineIndex);
        // An index selected again before the next apply is no longer released, so ApplySelection
        // will not clear it.
        if (POSITION pos = m_releasedIndices.Find(ref.nEngineIndex))
            m_releasedIndices.RemoveAt(pos);
        return;
    }
    if (POSITION pos = m_selectedNumbers.Find(nObject))
        m_selectedNumbers.RemoveAt(pos);
    if (POSITION pos = m_selectedIndices.Find(ref.nEngineIndex))
        m_selectedIndices.RemoveAt(pos);
    // ApplySelection or ApplyDeselection later clears bySelected for this engine index.
    m_releasedIndices.AddTail(ref.nEngineIndex);
}

void CEmbView::ClearSelection(bool bResetAnchor)
{
    // Clears the flags in the rows and in the engine records at once, skipping indices past the
    // current records. Every selected index is moved to the released list for the next apply.
    std::vector<OBJ_INFO*> records = ObjectInfoRecords(m_pContext);
    for (ObjectRef& ref : m_objects)
    {
        ref.pRow->lstSelected.GetAt(ref.posSelected) = false;
        if (ref.nEngineIndex < static_cast<int>(records.size()))
            records[ref.nEngineIndex]->bySelected = 0;
    }
    m_releasedIndices.AddTail(&m_selectedIndices);
    m_selectedIndices.RemoveAll();
    m_selectedNumbers.RemoveAll();
    m_bLocateEnabled = 0;
    // Range clicks pass false so SelectRange keeps the anchor across the clear.
    if (bResetAnchor)
        m_nAnchor = -1;
}

void CEmbView::ApplySelection()
{
    std::vector<OBJ_INFO*> records = ObjectInfoRecords(m_pContext);
    if (records.empty())
        return;
    const int nCount = static_cast<int>(records.size());
    // Releases are applied first, so an index that is both released and selected ends up selected.
    for (POSITION pos = m_releasedIndices.GetHeadPosition(); pos != nullptr;)
    {
        const int nIndex = m_releasedIndices.GetNext(pos);
        if (nIndex >= 0 && nIndex < nCount)
            records[nIndex]->bySelected = 0;
    }
    bool bAny = false;
    for (POSITION pos = m_selectedIndices.GetHeadPosition(); pos != nullptr;)
    {
        const int nIndex = m_selectedIndices.GetNext(pos);
        if (nIndex >= 0 && nIndex < nCount)
        {
            records[nIndex]->bySelected = 1;
            bAny = true;
        }
    }
    const bool bReleased = !m_releasedIndices.IsEmpty();
    m_releasedIndices.RemoveAll();
    if (!bAny)
    {
        // Objects were released and none selected: the engine drops them too, as the list shows.
        if (bReleased)
            CancelOtherObjSelected_Draw(m_pContext);
        m_nBuiltRevision = m_pContext->nRevision;
        return;
    }
    InfoVECTORObjSelected_Draw(m_pContext);
    SetSelectedBoundRect_Draw(m_pContext);
    m_nBuiltRevision = m_pContext->nRevision;  // the rows already show what the engine took
}

void CEmbView::ApplyDeselection()
{
    std::vector<OBJ_INFO*> records = ObjectInfoRecords(m_pContext);
    if (records.empty())
        return;
    for (POSITION pos = m_releasedIndices.GetHeadPosition(); pos != nullptr;)
    {
        const int nIndex = m_releasedIndices.GetNext(pos);
        if (nIndex >= 0 && nIndex < static_cast<int>(records.size()))
            records[nIndex]->bySelected = 0;
    }
    m_releasedIndices.RemoveAll();
    // Unlike ApplySelection, this always calls CancelOtherObjSelected_Draw, even when nothing was
    // released.
    CancelOtherObjSelected_Draw(m_pContext);
    m_nBuiltRevision = m_pContext->nRevision;
}

bool CEmbView::IsEngineSelected(int nObject) const
{
    const std::vector<OBJ_INFO*> records = ObjectInfoRecords(m_pContext);
    const int nIndex = m_objects[nObject].nEngineIndex;
    // An object whose engine index lies past the records counts as unselected.
    return nIndex < static_cast<int>(records.size()) && records[nIndex]->bySelected != 0;
}

void CEmbView::SelectRange(int nAnchor, int nObject)
{
    // Example: with anchor 7, a shift-click on 3 selects objects 3 to 7 in number order, and the
    // anchor stays 7 for the next shift-click.
    ClearSelection(false);
    for (int k = std::min(nAnchor, nObject); k <= std::max(nAnchor, nObject); ++k)
        SetObjectSelected(k, true);
}

void CEmbView::ClickObject(int nObject, UINT nFlags)
{
    // Shift, with or without control, selects from the anchor; with no anchor yet, the clicked
    // object becomes the anchor and is selected alone.
    if (nFlags == FLAGS_SHIFT || nFlags == FLAGS_BOTH)
    {
        m_nAnchor = m_nAnchor == -1 ? nObject : m_nAnchor;
        SelectRange(m_nAnchor, nObject);
        return;
    }
    const ObjectRef& ref = m_objects[nObject];
    const bool bSelected = ref.pRow->lstSelected.GetAt(ref.posSelected);
    // Control toggles this object only, and the anchor moves to it only when it became selected.
    if (nFlags == FLAGS_CONTROL)
    {
        SetObjectSelected(nObject, !bSelected);
        m_nAnchor = bSelected ? m_nAnchor : nObject;
        return;
    }
    if (!bSelected)
    {
        ClearSelection(false);
        SetObjectSelected(nObject, true);
    }
    // A press on a selected object keeps the selection for a drag; the release narrows it.
    m_selectedNumbers.RemoveAll();
    // Only m_selectedNumbers shrinks here; the indices and the row flags stay, so OnMouseMove,
    // which checks m_selectedIndices, can still drag the whole selection.
    m_selectedNumbers.AddTail(nObject);
    m_nAnchor = nObject;
}

void CEmbView::ClickRow(int nRow, int nColor, UINT nFlags)
{
    // A plain swatch click starts a fresh selection; with shift or control the row's objects join
    // the current one.
    if (nFlags != FLAGS_SHIFT && nFlags != FLAGS_CONTROL && nFlags != FLAGS_BOTH)
        ClearSelection(true);
    const VIEW_ROW_DATA1* pRow = m_places[nRow].pRow;
    // Finds the clicked colour's index and whether every colour after it in the row has that
    // index. Example: colours 4, 9, 9 clicked at position 1 give nClicked 9 and bChain true;
    // colours 4, 9, 2 give bChain false.
    int nClicked = 0;
    bool bChain = true;  // the colours after the clicked one are all of its number
    int k = 0;
    for (POSITION pos = pRow->lstColors.GetHeadPosition(); pos != nullptr; ++k)
    {
        const int nNumber = pRow->lstColors.GetNext(pos).nColorIndex;
        nClicked = k == nColor ? nNumber : nClicked;
        bChain = bChain && (k <= nColor || nNumber == nClicked);
    }
    // Walks forward from the clicked row and selects every object in each row. It stops before a
    // later row whose first colour differs, after the clicked row when the chain is broken, and
    // after a later row that also holds other colours. A colour carried on over several rows is
    // therefore selected as a whole.
    for (size_t nPlace = static_cast<size_t>(nRow); nPlace < m_places.size(); ++nPlace)
    {
        const RowPlace& place = m_places[nPlace];
        const VIEW_ROW_DATA1& row = *place.pRow;
        if (place.pRow != pRow && row.lstColors.GetHead().nColorIndex != nClicked)
            break;
        for (int i = 0; i < row.ObjectCount(); ++i)
            SetObjectSelected(place.nFirstObject + i, true);
        bool bOthers = false;
        for (POSITION pos = row.lstColors.GetHeadPosition(); pos != nullptr;)
            bOthers = bOthers || row.lstColors.GetNext(pos).nColorIndex != nClicked;
        if (!bChain || (place.pRow != pRow && bOthers))
            break;
    }
}

// A click meets the rows as they are now, laid out with them; a box, picture or swatch of an earlier build is
// never looked at.
void CEmbView::HitTest(UINT nFlags, CPoint point, bool bClearIfNone, bool bToggleBoxes)
{
    // The first hit wins, checked in this order: expand boxes, then picture cells, then swatches.
    const auto find = [&point](const std::vector<Hit>& hits) {
        return std::find_if(hits.begin(), hits.end(), [&point](const Hit& hit) { return hit.rect.PtInRect(point); });
    };
    bool bHit = true;
    if (const auto box = find(m_boxes); box != m_boxes.end())
    {
        // Laying the lines out again at once lets the next click meet the new layout; the release
        // passes false so it does not undo its press's toggle.
        if (bToggleBoxes)
        {
            VIEW_ROW_DATA1& row = *m_places[box->nRow].pRow;
            row.byExpanded = row.byExpanded ? 0 : 1;
            PlaceRows();
        }
    }
    else if (const auto cell = find(m_cells); cell != m_cells.end())
        ClickObject(cell->nObject, nFlags);
    else if (const auto swatch = find(m_swatches); swatch != m_swatches.end())
        ClickRow(swatch->nRow, swatch->nColor, nFlags);
    else
        bHit = false;
    // A press on empty space drops the selection from the list and from the engine.
    if (!bHit && bClearIfNone)
    {
        ClearSelection(true);
        ApplyDeselection();
        Invalidate();
    }
    // A box toggle counts as a hit too, so it also enables the locate button and applies the
    // selection.
    if (bHit)
    {
        m_bLocateEnabled = 1;
        EnableLocate(true);
        ApplySelection();
        Invalidate();
    }
    // Once enabled by an earlier hit, the locate button stays on until ClearSelection resets the
    // flag.
    if (!m_bLocateEnabled)
        EnableLocate(false);
}

void CEmbView::SelectAll()
{
    // The engine records are marked before the rows are built again, and ApplySelection runs only
    // after the build.
    std::vector<OBJ_INFO*> records = ObjectInfoRecords(m_pContext);
    if (records.empty())
        return;
    CWaitCursor wait;
    m_releasedIndices.AddTail(&m_selectedIndices);
    m_selectedIndices.RemoveAll();
    m_selectedNumbers.RemoveAll();
    for (OBJ_INFO* pRecord : records)
        pRecord->bySelected = 1;
    ClearRows(false);
    BuildRows();
    Invalidate();
    ApplySelection();
    SetSelectedBoundRect_Draw(m_pContext);
}

// --- mouse ------------------------------------------------------------------------------------------

void CEmbView::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_pContext != nullptr && m_pContext->nInsertType != InputTool::INSERT_NONE)
        SendToView(ID_TOOL_SELECT);  // a click in the list ends an insert tool
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    // A click cancels any scroll to the selection the design view asked for.
    m_bScrollToSel = 0;
    SetFocus();
    // OnLButtonUp checks m_drag.IsHeld() so that only a release whose press started here re-orders
    // or narrows the selection.
    m_drag.Take(*this);
    // The press point is kept in list coordinates, and OnMouseMove and OnLButtonUp measure the
    // drag's distance and direction from it.
    m_ptPress = ToList(point);
    if (IsStale())
        Rebuild();  // the click acts on the design as it is, not as it was at the last paint
    HitTest(nFlags, m_ptPress, true);
    ShowExpandState();
    CScrollView::OnLButtonDown(nFlags, point);
}

void CEmbView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OnLButtonDown(nFlags, point);
}

void CEmbView::OnMouseMove(UINT nFlags, CPoint point)
{
    const CPoint at = ToList(point);
    // A drag starts only with something selected and once the mouse has moved more than
    // DRAG_PIXELS vertically from the press; moving sideways never starts one.
    if (!m_selectedIndices.IsEmpty() && m_drag.IsHeld() && std::abs(at.y - m_ptPress.y) > DRAG_PIXELS)
    {
        m_bDragging = 1;
        ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEALL));
    }
    CScrollView::OnMouseMove(nFlags, point);
}

bool CEmbView::DropTarget(int y, bool bUpwards, int& nObject, bool& bBefore) const
{
    if (m_objects.empty())
        return false;
    if (y < HEADER)
    {
        nObject = 0;  // above the first line: before the first object
        bBefore = true;
        return true;
    }
    // Example: y = 100 gives line (100 - 25) / 36 = 2.
    const int nLine = (y - HEADER) / LINE;
    if (nLine >= LineCount())
    {
        nObject = static_cast<int>(m_objects.size()) - 1;  // below the last line: after the last object
        bBefore = false;
        return true;
    }
    nObject = ObjectOnLine(nLine);
    // A drag upwards drops before the object under the pointer, a drag downwards after it.
    bBefore = bUpwards;
    // A line without an object gives no target, and the drop does nothing.
    return nObject >= 0;
}

void CEmbView::MoveSelection(int nObject, bool bBefore)
{
    const std::vector<OBJ_INFO*> records = ObjectInfoRecords(m_pContext);
    const int nIndex = m_objects[nObject].nEngineIndex;
    // Dropping onto an object that is itself selected, or whose index lies past the records, moves
    // nothing.
    if (nIndex >= static_cast<int>(records.size()) || records[nIndex]->bySelected != 0)
        return;
    {
        // The block puts the context's earlier DC back before Rebuild runs.
        CListEngineCall call(this, m_pContext);
        OnLoc_To_Draw(m_pContext, records[nIndex]->posObject, bBefore);
    }
    Rebuild();
}

void CEmbView::OnLButtonUp(UINT nFlags, CPoint point)
{
    const bool bPressed = m_drag.IsHeld();  // a release whose press came here and kept the mouse
    m_drag.Release();
    const bool bDragging = m_bDragging != 0;
    m_bDragging = 0;
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    // A release without a press here, with no records, or with nothing selected goes straight to
    // the base class.
    if (!bPressed || ObjectInfoRecords(m_pContext).empty() || m_selectedIndices.IsEmpty())
    {
        CScrollView::OnLButtonUp(nFlags, point);
        return;
    }
    const CPoint at = ToList(point);
    int nTarget = -1;
    bool bBefore = false;
    if (bDragging)
    {
        // The drag counts as upwards when the release lies above the press.
        if (DropTarget(at.y, m_ptPress.y > at.y, nTarget, bBefore))
            MoveSelection(nTarget, bBefore);
    }
    else if ((nFlags & (MK_SHIFT | MK_CONTROL)) == 0)
    {
        // A plain click's release narrows the selection to the object under the pointer. It clears
        // and hits again without toggling boxes, so a press that kept a group for a drag ends with
        // that one object.
        ClearSelection(true);
        HitTest(0, at, true, false);
    }
    CScrollView::OnLButtonUp(nFlags, point);
}

// The mouse went elsewhere (a menu, a dialog, another program) before the release: no rows move.
void CEmbView::OnCaptureChanged(CWnd* pWnd)
{
    if (m_drag.Lost(pWnd))
    {
        m_bDragging = 0;
        ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    }
    CScrollView::OnCaptureChanged(pWnd);
}

// --- context menu -------------------------------------------------------------------------------

void CEmbView::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (m_pContext != nullptr)
    {
        // The menu is loaded and localized again for each right-click and destroyed once tracking
        // returns.
        HMENU hMenu = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_OBJLIST_MENU));
        if (hMenu != nullptr)
        {
            LocalizeMenu(hMenu, MAKEINTRESOURCEW(IDR_OBJLIST_MENU), nullptr);
            CPoint screen = point;
            ClientToScreen(&screen);
            ::TrackPopupMenu(::GetSubMenu(hMenu, 0), TPM_RIGHTBUTTON, screen.x, screen.y, 0, m_hWnd, nullptr);
            ::DestroyMenu(hMenu);
        }
    }
    CScrollView::OnRButtonUp(nFlags, point);
}

void CEmbView::OnUpdateMenuCommand(CCmdUI* pCmdUI)
{
    // Most items need a stitch object in the selection; select-all is always enabled, and unlock
    // depends only on locked objects.
    const bool bStitch = IsSelStitchObj(m_pContext);
    bool bEnable = bStitch;
    switch (pCmdUI->m_nID)
    {
    // Properties also needs the design view to route ID_OBJECT_PROPERTIES.
    case ID_OBJLIST_PROPERTIES: bEnable = bStitch && ViewHandles(ID_OBJECT_PROPERTIES); break;
    case ID_OBJLIST_SELECT_ALL: bEnable = true; break;
    case ID_OBJLIST_COMBINE: bEnable = bStitch && IsSelMoreObjs(m_pContext); break;
    case ID_OBJLIST_UNCOMBINE: bEnable = bStitch && IsSelCombineObj(m_pContext); break;
    case ID_OBJLIST_UNGROUP: bEnable = bStitch && IsSelGroupObj(m_pContext); break;
    case ID_OBJLIST_UNLOCK: bEnable = IsLockObj(m_pContext); break;
    case ID_OBJLIST_SHOW: bEnable = bStitch && IsHideObj(m_pContext); break;
    default: break;
    }
    pCmdUI->Enable(bEnable);
}

void CEmbView::OnMenuCommand(UINT nID)
{
    if (nID == ID_OBJLIST_SELECT_ALL)
        SelectAll();
    else if (nID == ID_OBJLIST_RESORT)
        ResortByNumber();
    else
        SendToView(ViewCommandOf(nID));
}

void CEmbView::ResortByNumber()
{
    COBJReSortDlg dlg(nullptr);
    // The dialog's range is the object count of the last paint.
    dlg.m_nMaxNumber = m_nObjectCount;
    if (dlg.DoModal() != IDOK)
        return;
    // The 1-based number becomes a 0-based object number; a value outside the objects moves
    // nothing.
    const int nObject = dlg.m_nNumber - 1;  // the numbers the list paints
    if (nObject >= 0 && nObject < static_cast<int>(m_objects.size()))
        MoveSelection(nObject, dlg.m_strPosition == COBJReSortDlg::BEFORE);
}

// --- keys -----------------------------------------------------------------------------------------

void CEmbView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const bool bControl = ControlHeld();
    if (nChar == VK_DELETE)
    {
        // Delete, undo and redo rebuild right after the send returns; copy changes no object, so
        // nothing is rebuilt for it.
        SendToView(ID_DELETE);
        Rebuild();  // the rows show what the design view left
    }
    else if (bControl && nChar == 'A')
        SelectAll();
    else if (bControl && (nChar == 'Z' || nChar == 'Y'))
    {
        SendToView(nChar == 'Z' ? ID_UNDO : ID_REDO);
        Rebuild();
    }
    else if (bControl && nChar == 'C')
        SendToView(ID_COPY);
    // Every key also reaches the base class, whether it was handled here or not.
    CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
}

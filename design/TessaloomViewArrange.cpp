// Undo and redo, selecting everything, by colour or by input type, and arranging the objects: combine, group,
// lock, show and hide. The engine does the work; the view decides when a command may run.
#include "CTessaloomView.h"

#include "CEngineCall.h"
#include "CRunByColorDlg.h"
#include "CSelectByInput.h"
#include "Figora.h"
#include "InputTool.h"

namespace
{
// While nBusy holds this value, BusyGateOpen keeps undo and redo from running.
const int BUSY = 2;
}  // namespace

bool CTessaloomView::InsertGateOpen() const
{
    // A null context closes every gate, so handlers behind a gate need no null test of their own.
    return m_pMyCDC != nullptr && m_pMyCDC->nInsertType == InputTool::INSERT_NONE;
}

bool CTessaloomView::BusyGateOpen() const
{
    return m_pMyCDC != nullptr && m_pMyCDC->nBusy != BUSY;
}

bool CTessaloomView::InputBusyGateOpen() const
{
    // This gate also closes while a multi-step input is under way, that is, while nInputStep is
    // above 0.
    return BusyGateOpen() && m_pMyCDC->nInputStep <= 0;
}

void CTessaloomView::OnEditUndo()
{
    if (!BusyGateOpen())
        return;
    {
        // The braces end the call object before RefreshConversionState, so the states are read
        // after it is destroyed.
        CEngineCall call(this, m_pMyCDC);
        OnEdit_Undo_Draw(m_pMyCDC);
    }
    // Undo can change which objects convert, so the stored conversion states are read again.
    RefreshConversionState();
}

void CTessaloomView::OnEditRedo()
{
    if (!BusyGateOpen())
        return;
    {
        CEngineCall call(this, m_pMyCDC);
        OnEdit_Redo_Draw(m_pMyCDC);
    }
    RefreshConversionState();
}

void CTessaloomView::OnEditSelectAll()
{
    // Select all runs only with one of the two select tools active.
    if (!InputBusyGateOpen() ||
        (m_pMyCDC->nToolMode != InputTool::MODE_SELECT && m_pMyCDC->nToolMode != InputTool::MODE_SELECT_ALT))
        return;
    SelAllObjs_Draw(m_pMyCDC);
    Invalidate_Draw(m_pMyCDC);
}

void CTessaloomView::OnSelectByColor()
{
    // A false result from filling the engine's object list opens no dialog.
    if (m_pMyCDC == nullptr || !GetObjInfoToList_Draw(m_pMyCDC))
        return;
    CRunByColorDlg dlg;
    dlg.SetDrawContext(m_pMyCDC);
    dlg.DoModal();
}

void CTessaloomView::OnSelectByInput()
{
    if (m_pMyCDC == nullptr || !GetObjInfoToList_Draw(m_pMyCDC))
        return;
    CSelectByInput dlg;
    dlg.SetDrawContext(m_pMyCDC);
    dlg.DoModal();
}

// The arrange commands share the insert gate, the engine-call scope and the state refresh here;
// pfnCall receives the context, which the gate has already shown to be non-null.
void CTessaloomView::Arrange(void (*pfnCall)(MYCDC*))
{
    if (!InsertGateOpen())
        return;
    {
        CEngineCall call(this, m_pMyCDC);
        pfnCall(m_pMyCDC);
    }
    RefreshConversionState();  // a locked or hidden object converts no more, without a change of the selection
}

void CTessaloomView::OnCombine()
{
    Arrange(OnEdit_Combine_Draw);
}

void CTessaloomView::OnUpdateCombine(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsSelMoreObjs(m_pMyCDC));
}

void CTessaloomView::OnUncombine()
{
    Arrange(OnEdit_Uncombine_Draw);
}

void CTessaloomView::OnUpdateUncombine(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsSelCombineObj(m_pMyCDC));
}

void CTessaloomView::OnGroup()
{
    Arrange(OnEdit_Group_Draw);
}

void CTessaloomView::OnUpdateGroup(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsSelSomeObjs(m_pMyCDC));
}

void CTessaloomView::OnUngroup()
{
    Arrange(OnEdit_Ungroup_Draw);
}

void CTessaloomView::OnUpdateUngroup(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsSelGroupObj(m_pMyCDC));
}

void CTessaloomView::OnLock()
{
    Arrange(OnEdit_Lock_Draw);
}

void CTessaloomView::OnUpdateLock(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pMyCDC != nullptr && IsSelSomeObjs(m_pMyCDC));
}

void CTessaloomView::OnUnlock()
{
    Arrange(OnEdit_Unlock_Draw);
}

void CTessaloomView::OnUpdateUnlock(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pMyCDC != nullptr && IsLockObj(m_pMyCDC));
}

void CTessaloomView::OnShowObjects()
{
    // Show and hide use one engine call, where true shows and false hides; the captureless lambdas
    // convert to the plain function pointer that Arrange takes.
    Arrange([](MYCDC* pContext) { OnEdit_Hide_Draw(pContext, nullptr, true); });
}

void CTessaloomView::OnUpdateShowObjects(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pMyCDC != nullptr && IsHideObj(m_pMyCDC));
}

void CTessaloomView::OnHideObjects()
{
    Arrange([](MYCDC* pContext) { OnEdit_Hide_Draw(pContext, nullptr, false); });
}

void CTessaloomView::OnUpdateHideObjects(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pMyCDC != nullptr && IsShowObj(m_pMyCDC));
}

void CTessaloomView::OnCloseOpen()
{
    Arrange(OnEdit_Close_Draw);
}

void CTessaloomView::OnReference()
{
    if (m_pMyCDC == nullptr)
        return;
    // Reference and unreference check only for a null context, with no busy or insert gate and no
    // state refresh afterwards.
    CEngineCall call(this, m_pMyCDC);
    OnEdit_Reference_Draw(m_pMyCDC);
}

void CTessaloomView::OnUnreference()
{
    if (m_pMyCDC == nullptr)
        return;
    CEngineCall call(this, m_pMyCDC);
    OnEdit_UnReference_Draw(m_pMyCDC);
}

void CTessaloomView::OnUpdateUnreference(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pMyCDC != nullptr && IsReferenceObj(m_pMyCDC));
}

// The clipboard, deleting and copying the selection, cancelling it, selecting the running object and splitting
// stitches. The engine does the work; the view decides when a command may run.
#include "CTessaloomView.h"

#include "CEngineCall.h"
#include "Figora.h"
#include "ViewIds.h"
#include "resource.h"

namespace
{
const int INSERT_NONE = -1;
const int TOOL_SELECT = 0;
const int TOOL_BOX_ZOOM = 1;
const int TOOL_SELECT_ALT = 2;
const int TOOL_RESHAPE = 3;
const int TOOL_EDIT_STITCHES = 10;
}  // namespace

bool CTessaloomView::EditGateOpen() const
{
    return InputBusyGateOpen() && InsertGateOpen();
}

void CTessaloomView::OnEditCut()
{
    if (!EditGateOpen())
        return;
    CEngineCall call(this, m_pMyCDC);
    OnEdit_Cut_Draw(m_pMyCDC);
}

void CTessaloomView::OnEditCopy()
{
    if (!EditGateOpen())
        return;
    CEngineCall call(this, m_pMyCDC);
    OnEdit_Copy_Draw(m_pMyCDC);
}

void CTessaloomView::Paste(void (*pfnPaste)(MYCDC*), bool bEdit)
{
    if (!(bEdit ? EditGateOpen() : InsertGateOpen()))
        return;
    CEngineCall call(this, m_pMyCDC);
    pfnPaste(m_pMyCDC);
    SetSelectedBoundRect_Draw(m_pMyCDC);
}

void CTessaloomView::OnEditPaste()
{
    Paste(OnEdit_Paste_Draw, true);
}

void CTessaloomView::OnPasteOffset()
{
    Paste(OnEdit_OffsetPaste_Draw, false);
}

void CTessaloomView::OnPasteStitchCenter()
{
    Paste(OnEdit_PalettePaste_Draw, false);
}

void CTessaloomView::OnPasteStitchStart()
{
    Paste(OnEdit_StitchPaste_Draw, false);
}

void CTessaloomView::OnEditDelete()
{
    if (!EditGateOpen())
        return;
    CEngineCall call(this, m_pMyCDC);
    OnEdit_Delete_Draw(m_pMyCDC);
    SetSelectedBoundRectEx_Draw(m_pMyCDC);
}

void CTessaloomView::OnEditDuplicate()
{
    if (!InputBusyGateOpen() || !OnEdit_Duplicate_Draw(m_pMyCDC))
        return;
    CEngineCall call(this, m_pMyCDC);
    SetSelectedBoundRect_Draw(m_pMyCDC);
}

void CTessaloomView::OnEditSelectNone()
{
    if (m_pMyCDC == nullptr)
        return;
    const int nMode = m_pMyCDC->nToolMode;
    if (nMode == TOOL_SELECT || nMode == TOOL_SELECT_ALT)
    {
        if (m_pMyCDC->nInsertType == INSERT_NONE)
            CancelOtherObjSelected_Draw(m_pMyCDC);
        else
            OnToolSelect();
    }
    else if (nMode == TOOL_BOX_ZOOM)
    {
        // Back to the tool the box zoom interrupted.
        if (m_nSavedToolMode == TOOL_RESHAPE)
            OnToolReshape();
        else if (m_nSavedToolMode == TOOL_EDIT_STITCHES)
            OnToolEditStitch();
        else
            OnToolSelect();
    }
}

void CTessaloomView::OnSelectRunObject()
{
    if (m_pMyCDC == nullptr)
        return;
    CEngineCall call(this, m_pMyCDC);
    SelObjsAtCurRun_Draw(m_pMyCDC);
}

void CTessaloomView::OnSplitStitches()
{
    if (m_pMyCDC == nullptr)
        return;
    CEngineCall call(this, m_pMyCDC);
    DividedStitch_Draw(m_pMyCDC);
}

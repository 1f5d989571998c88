// The clipboard, deleting and copying the selection (also with the copy tools placed by the mouse), cancelling
// it, selecting the running object and splitting stitches. The engine does the work; the view decides when a command may run.
#include "CTessaloomView.h"

#include "CACParaDlg.h"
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
// The copy tools placed with the mouse.
const int TOOL_MATRIX_OFFSET = 4;
const int TOOL_MATRIX_MIRROR = 5;
const int TOOL_ARC_ROTATE = 6;
const int TOOL_ARC_MIRROR = 7;
const int TOOL_ARC_OFFSET = 8;
const int TOOL_STRETCH_COPY = 9;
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
    call.Prepare();  // in stitch editing the current stitch goes, and the design is drawn again through the view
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
    if ((nMode == TOOL_SELECT || nMode == TOOL_SELECT_ALT) && m_pMyCDC->nInsertType == INSERT_NONE)
    {
        CancelOtherObjSelected_Draw(m_pMyCDC);
        return;
    }
    // An insert tool ends; a box zoom goes back to the tool it interrupted. The tool commands run as sent.
    UINT nCommand = 0;
    if (nMode == TOOL_SELECT || nMode == TOOL_SELECT_ALT)
        nCommand = ID_TOOL_SELECT;
    else if (nMode == TOOL_BOX_ZOOM)
        nCommand = m_nSavedToolMode == TOOL_RESHAPE         ? ID_TOOL_RESHAPE
                   : m_nSavedToolMode == TOOL_EDIT_STITCHES ? ID_TOOL_EDIT_STITCHES
                                                            : ID_TOOL_SELECT;
    if (nCommand != 0)
        SendMessage(WM_COMMAND, nCommand, 0);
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

void CTessaloomView::MultiCopy(int nToolMode, int nArcMode)
{
    if (!InputBusyGateOpen())
        return;
    CEngineCall call(this, m_pMyCDC);
    UninitACPointList_Draw(m_pMyCDC);
    m_pMyCDC->nToolMode = nToolMode;
    CACParaDlg dlg;
    dlg.m_nArcMode = nArcMode;
    if (dlg.DoModal() == IDOK)
    {
        dlg.AdjustCounts();
        InitACFirstMove_Draw(m_pMyCDC, dlg.m_nRows, dlg.m_nColumns);
        SetSelectedBoundRect_Draw(m_pMyCDC);
    }
    Invalidate_Draw(m_pMyCDC);
}

void CTessaloomView::OnCopyMatrixMirror()
{
    MultiCopy(TOOL_MATRIX_MIRROR, 0);
}

void CTessaloomView::OnCopyMatrixOffset()
{
    MultiCopy(TOOL_MATRIX_OFFSET, 0);
}

void CTessaloomView::OnCopyArcMirror()
{
    MultiCopy(TOOL_ARC_MIRROR, 1);
}

void CTessaloomView::OnCopyArcOffset()
{
    MultiCopy(TOOL_ARC_OFFSET, 1);
}

void CTessaloomView::OnCopyArcRotate()
{
    MultiCopy(TOOL_ARC_ROTATE, 1);
}

void CTessaloomView::OnEditStretchCopy()
{
    if (!InsertGateOpen())
        return;
    CEngineCall call(this, m_pMyCDC);
    OnEdit_EdgeCopy_Draw(m_pMyCDC);
    m_pMyCDC->nToolMode = TOOL_STRETCH_COPY;
    SetSelectedBoundRect_Draw(m_pMyCDC);
}

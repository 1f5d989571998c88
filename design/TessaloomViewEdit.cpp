// The clipboard, deleting and copying the selection (also with the copy tools placed by the mouse), cancelling
// it, selecting the running object and splitting stitches. The engine does the work; the view decides when a command may run.
#include "CTessaloomView.h"

#include "CACParaDlg.h"
#include "CEngineCall.h"
#include "Figora.h"
#include "InputTool.h"
#include "Localisation.h"
#include "ViewIds.h"
#include "resource.h"

namespace
{
// The command of each copy tool placed with the mouse, by tool mode from InputTool::MODE_MATRIX_OFFSET on.
const UINT COPY_TOOL_COMMANDS[] = {ID_COPY_MATRIX_OFFSET, ID_COPY_MATRIX_MIRROR, ID_COPY_ARC_ROTATE,
                                   ID_COPY_ARC_MIRROR,    ID_COPY_ARC_OFFSET,    ID_STRETCH_COPY};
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
    const bool bSelectTool = nMode == InputTool::MODE_SELECT || nMode == InputTool::MODE_SELECT_ALT ||
                             nMode == InputTool::MODE_SELECT_GUIDES;
    if (bSelectTool && m_pMyCDC->nInsertType == InputTool::INSERT_NONE)
    {
        CancelOtherObjSelected_Draw(m_pMyCDC);
        return;
    }
    // Every other tool, insert tools included, ends in the select tool; a box zoom goes back to the tool it
    // interrupted. The tool commands run as sent.
    UINT nCommand = ID_TOOL_SELECT;
    if (nMode == InputTool::MODE_BOX_ZOOM)
        nCommand = m_nSavedToolMode == InputTool::MODE_RESHAPE         ? ID_TOOL_RESHAPE
                   : m_nSavedToolMode == InputTool::MODE_EDIT_STITCHES ? ID_TOOL_EDIT_STITCHES
                                                                       : ID_TOOL_SELECT;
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
    CACParaDlg dlg;
    dlg.m_nArcMode = nArcMode;
    // Cancel leaves the tool that ran before: a copy tool without counts would take the clicks and place nothing.
    if (dlg.DoModal() != IDOK)
        return;
    dlg.AdjustCounts();
    CEngineCall call(this, m_pMyCDC);
    EndRunningTool();
    UninitACPointList_Draw(m_pMyCDC);
    m_pMyCDC->nToolMode = nToolMode;
    m_pMyCDC->nInsertType = InputTool::INSERT_NONE;
    InitACFirstMove_Draw(m_pMyCDC, dlg.m_nRows, dlg.m_nColumns);
    SetSelectedBoundRect_Draw(m_pMyCDC);
    Invalidate_Draw(m_pMyCDC);
}

UINT CTessaloomView::ActiveCopyTool() const
{
    if (m_pMyCDC == nullptr || m_pMyCDC->nInsertType != InputTool::INSERT_NONE ||
        m_pMyCDC->nToolMode < InputTool::MODE_MATRIX_OFFSET || m_pMyCDC->nToolMode > InputTool::MODE_STRETCH_COPY)
        return 0;
    return COPY_TOOL_COMMANDS[m_pMyCDC->nToolMode - InputTool::MODE_MATRIX_OFFSET];
}

void CTessaloomView::OnUpdateCopyTool(CCmdUI* pCmdUI)
{
    OnUpdateNeedsSelection(pCmdUI);
    pCmdUI->SetCheck(ActiveCopyTool() == pCmdUI->m_nID ? 1 : 0);
}

// A copy tool running says so in the prompt pane, with how it ends; once it ends the pane shows again what it
// showed before.
void CTessaloomView::OnUpdatePromptPane(CCmdUI* pCmdUI)
{
    const UINT nTool = ActiveCopyTool();
    if (nTool == 0)
    {
        if (m_bCopyToolPrompt)
            pCmdUI->SetText(m_strStatus[STATUS_PANES - 1]);
        m_bCopyToolPrompt = false;
        return;
    }
    CString strPrompt;
    if (nTool == ID_STRETCH_COPY)
    {
        strPrompt = LoadLanguageStringCopy(IDS_STATUS_STRETCH_TOOL);
    }
    else
    {
        // The tool's name is its command's tool tip, after the line break.
        const CString strCommand = LoadLanguageStringCopy(nTool);
        strPrompt = FormatLanguageString(IDS_STATUS_COPY_TOOL, strCommand.Mid(strCommand.Find(L'\n') + 1));
    }
    pCmdUI->SetText(strPrompt);
    m_bCopyToolPrompt = true;
}

void CTessaloomView::OnCopyMatrixMirror()
{
    MultiCopy(InputTool::MODE_MATRIX_MIRROR, 0);
}

void CTessaloomView::OnCopyMatrixOffset()
{
    MultiCopy(InputTool::MODE_MATRIX_OFFSET, 0);
}

void CTessaloomView::OnCopyArcMirror()
{
    MultiCopy(InputTool::MODE_ARC_MIRROR, 1);
}

void CTessaloomView::OnCopyArcOffset()
{
    MultiCopy(InputTool::MODE_ARC_OFFSET, 1);
}

void CTessaloomView::OnCopyArcRotate()
{
    MultiCopy(InputTool::MODE_ARC_ROTATE, 1);
}

void CTessaloomView::OnEditStretchCopy()
{
    if (!InsertGateOpen())
        return;
    CEngineCall call(this, m_pMyCDC);
    OnEdit_EdgeCopy_Draw(m_pMyCDC);
    m_pMyCDC->nToolMode = InputTool::MODE_STRETCH_COPY;
    SetSelectedBoundRect_Draw(m_pMyCDC);
}

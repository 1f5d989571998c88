// The tool modes of the stitch-editing bar (select, polygon select, reshape, edit stitches and sequins, angle
// line) and its switches (backdrop editing, curve-to-arc, stitch generation, start and end points).
#include "CTessaloomView.h"

#include "AppMessages.h"
#include "CEngineCall.h"
#include "CMainFrame.h"  // reaches into app/: the view drives the bars and windows the frame owns
#include "CSetEmbPointDlg.h"
#include "EngineMessages.h"
#include "Figora.h"
#include "InputTool.h"
#include "resource.h"

namespace
{
const int BUSY = 2;
const int KEY_END_TOOL = 15;
const int HEAD_USER_POSITION = 0;
}  // namespace

bool CTessaloomView::ToolGateOpen(bool bActive) const
{
    if (m_pMyCDC == nullptr || bActive || m_pMyCDC->nBusy == BUSY)
        return false;
    // During text input a tool command ends the text; any other input must be finished first.
    return m_pMyCDC->nInputStep <= 0 || m_pMyCDC->nInsertType == InputTool::INSERT_TEXT;
}

void CTessaloomView::EndRunningTool()
{
    m_pMyCDC->nKey = KEY_END_TOOL;
    OnKeyDown_Draw(m_pMyCDC);
}

void CTessaloomView::OnToolSelect()
{
    bool bActive = m_pMyCDC != nullptr && m_pMyCDC->nInsertType == InputTool::INSERT_NONE &&
                   (m_pMyCDC->nToolMode == InputTool::MODE_SELECT || m_pMyCDC->nToolMode == InputTool::MODE_SELECT_ALT);
    if (!ToolGateOpen(bActive))
        return;
    {
        CEngineCall call(this, m_pMyCDC);
        EndRunningTool();
        m_pMyCDC->nToolMode = InputTool::MODE_SELECT;
        m_pMyCDC->nInsertType = InputTool::INSERT_NONE;
        SetSelectedBoundRect_Draw(m_pMyCDC);
        InvalidatePart_Draw(m_pMyCDC);
    }
    // The bars follow the selection the tool now works on.
    SendMessage(WM_DRAW_SELCHANGE, 0, 0);
}

void CTessaloomView::OnUpdateToolSelect(CCmdUI* pCmdUI)
{
    int nMode = m_pMyCDC != nullptr ? m_pMyCDC->nToolMode : -1;
    bool bSelect = nMode == InputTool::MODE_SELECT || nMode == InputTool::MODE_SELECT_ALT ||
                   nMode == InputTool::MODE_SELECT_GUIDES;
    pCmdUI->SetCheck(bSelect && m_pMyCDC->nInsertType == InputTool::INSERT_NONE ? 1 : 0);
}

void CTessaloomView::OnToolPolySelect()
{
    bool bActive = m_pMyCDC != nullptr && m_pMyCDC->nToolMode == InputTool::MODE_SELECT &&
                   m_pMyCDC->nInsertType == InputTool::INSERT_POLYGON_SELECT;
    if (!ToolGateOpen(bActive))
        return;
    CEngineCall call(this, m_pMyCDC);
    EndRunningTool();
    m_pMyCDC->nToolMode = InputTool::MODE_SELECT;
    m_pMyCDC->nInsertType = InputTool::INSERT_POLYGON_SELECT;
    CancelOtherObjSelected_Draw(m_pMyCDC);
    SetSelectedBoundRect_Draw(m_pMyCDC);
}

void CTessaloomView::OnUpdateToolPolySelect(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pMyCDC != nullptr && m_pMyCDC->nInsertType == InputTool::INSERT_POLYGON_SELECT ? 1 : 0);
}

void CTessaloomView::StartToolMode(int nToolMode)
{
    if (m_pMyCDC == nullptr || m_pMyCDC->bPictureEdit || !ToolGateOpen(m_pMyCDC->nToolMode == nToolMode))
        return;
    CEngineCall call(this, m_pMyCDC);
    EndRunningTool();
    m_pMyCDC->nToolMode = nToolMode;
    m_pMyCDC->nInsertType = InputTool::INSERT_NONE;
    if (nToolMode != InputTool::MODE_RESHAPE)
    {
        // Stitch and sequin editing start at the first stitch, on their own.
        InitStitchObjsSlowShow_Draw(m_pMyCDC, true);
        CancelOtherObjSelected_Draw(m_pMyCDC);
    }
    SetSelectedBoundRect_Draw(m_pMyCDC);
}

void CTessaloomView::OnToolReshape()
{
    StartToolMode(InputTool::MODE_RESHAPE);
}

void CTessaloomView::OnUpdateToolReshape(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pMyCDC != nullptr && m_pMyCDC->nToolMode == InputTool::MODE_RESHAPE ? 1 : 0);
}

void CTessaloomView::OnToolEditStitch()
{
    StartToolMode(InputTool::MODE_EDIT_STITCHES);
}

void CTessaloomView::OnUpdateToolEditStitch(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pMyCDC != nullptr && m_pMyCDC->nToolMode == InputTool::MODE_EDIT_STITCHES ? 1 : 0);
}

void CTessaloomView::OnToolEditSequin()
{
    StartToolMode(InputTool::MODE_EDIT_SEQUINS);
}

void CTessaloomView::OnUpdateToolEditSequin(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pMyCDC != nullptr && m_pMyCDC->nToolMode == InputTool::MODE_EDIT_SEQUINS ? 1 : 0);
}

void CTessaloomView::OnToolAngleLine()
{
    if (m_pMyCDC == nullptr || m_pMyCDC->bPictureEdit ||
        !ToolGateOpen(m_pMyCDC->nToolMode == InputTool::MODE_ANGLE_LINE))
        return;
    CEngineCall call(this, m_pMyCDC);
    EndRunningTool();
    m_pMyCDC->nToolMode = InputTool::MODE_ANGLE_LINE;
    m_pMyCDC->nInsertType = InputTool::INSERT_ANGLE_LINE;
    SetSelectedBoundRect_Draw(m_pMyCDC);
    InvalidatePart_Draw(m_pMyCDC);
}

void CTessaloomView::OnUpdateToolAngleLine(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pMyCDC != nullptr && m_pMyCDC->nInsertType == InputTool::INSERT_ANGLE_LINE ? 1 : 0);
}

void CTessaloomView::OnToolApplyEnvelope()
{
    if (m_pMyCDC == nullptr || m_pMyCDC->bPictureEdit)
        return;
    if (CMainFrame* pFrame = GetMainFrame())
        pFrame->SendMessage(WM_POPUP_AT_CURSOR, 0, 0);
}

void CTessaloomView::OnStartEndPoints()
{
    if (m_pMyCDC == nullptr || m_pMyCDC->bPictureEdit || m_pMyCDC->nBusy == BUSY)
        return;
    CSetEmbPointDlg dlg(nullptr);
    dlg.SetDrawContext(m_pMyCDC);
    dlg.LoadHeadTail();
    if (dlg.DoModal() != IDOK)
        return;
    dlg.SaveHeadTail();
    ApplyStartEndPoints();
}

void CTessaloomView::ApplyStartEndPoints()
{
    CEngineCall call(this, m_pMyCDC);
    // A start the user places waits for its clicks; with two positions the end follows.
    if (m_pMyCDC->HeadPos == HEAD_USER_POSITION)
        m_pMyCDC->nInsertType = m_pMyCDC->HeadTailTwo != 0 ? InputTool::INSERT_START_AND_END : InputTool::INSERT_START;
    ChangeHeadTailCreateFlag_Draw(m_pMyCDC);
}

void CTessaloomView::OnToolPictureEdit()
{
    if (m_pMyCDC == nullptr)
        return;
    {
        CEngineCall call(this, m_pMyCDC);
        CancelOtherObjSelected_Draw(m_pMyCDC);
        if (m_pMyCDC->bPictureEdit)
        {
            m_pMyCDC->bPictureEdit = 0;
        }
        else
        {
            // An input left running would wait for clicks that now go to the pictures, and hold every tool.
            EndRunningTool();
            m_pMyCDC->bPictureEdit = 1;
            m_pMyCDC->nInsertType = InputTool::INSERT_NONE;
            m_pMyCDC->nToolMode = InputTool::MODE_SELECT;
            DrawEditPreSelected_Draw(m_pMyCDC);
        }
        SetSelectedBoundRect_Draw(m_pMyCDC);
    }
    SendPropBarPage(PROPBAR_OUTLINES, 0);
}

void CTessaloomView::OnUpdateToolPictureEdit(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pMyCDC != nullptr && m_pMyCDC->bPictureEdit ? 1 : 0);
}

void CTessaloomView::OnToolCurveToArc()
{
    if (m_pMyCDC == nullptr || m_pMyCDC->bPictureEdit)
        return;
    m_bCurveToArc = m_bCurveToArc ? 0 : 1;
    m_pMyCDC->nArcMode = m_bCurveToArc + 1;
}

void CTessaloomView::OnUpdateToolCurveToArc(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bCurveToArc ? 1 : 0);
}

void CTessaloomView::OnToolCreateStitch()
{
    if (m_pMyCDC == nullptr || m_pMyCDC->bPictureEdit || m_pMyCDC->nBusy == BUSY)
        return;
    CEngineCall call(this, m_pMyCDC);
    // The engine's switch is the reference, whatever the check mark last showed.
    m_bCreateStitch = GetCurCreateStitchSwitch_Draw(m_pMyCDC) ? 0 : 1;
    SetCreateStitchSwitch_Draw(m_pMyCDC, m_bCreateStitch != 0);
}

void CTessaloomView::OnUpdateToolCreateStitch(CCmdUI* pCmdUI)
{
    if (m_pMyCDC != nullptr)
        m_bCreateStitch = GetCurCreateStitchSwitch_Draw(m_pMyCDC) ? 1 : 0;
    pCmdUI->SetCheck(m_bCreateStitch);
}

void CTessaloomView::OnToolHandTexture()
{
    // The hand-texture tool has no engine side: its command is taken and does nothing.
}

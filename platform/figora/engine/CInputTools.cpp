/*
 * Sends the view's mouse and key input to the input tools according to the context's insert type
 * and tool mode. Where several tools could take an event, the order of the if chains decides, and
 * the first active tool wins. Button releases and cancels go to every tool. Presses and moves go
 * to one tool only. The creating button places points and the other button places curve points,
 * with bSwapButtons deciding which is which. Every mouse move also updates the cross-hair and
 * reports the cursor position.
 */
#include "CInputTools.h"

#include "CDesign.h"
#include "EngineMessages.h"
#include "InputTool.h"
#include "Needlora.h"

void CInputTools::Create(MYCDC& context, bool bCurve)
{
    // Polygon select takes only the point button, never the curve button.
    if (CInsertTool::IsActive(context) && bCurve)
        insert.OnCurveClick(context);
    else if (CInsertTool::IsActive(context))
        insert.OnClick(context);
    else if (CPolygonSelectTool::IsActive(context) && !bCurve)
        polygon.OnClick(context);
}

void CInputTools::OnButtonDown(MYCDC& context, CDesign& design)
{
    // Without swapped buttons the left button places plain points; with them it places curve
    // points.
    Create(context, context.bSwapButtons != 0);
    if (CRubberLineTool::IsActive(context))
        rubberLine.OnButtonDown(context);
    else if (CHeadTailTool::IsActive(context))
        headTail.OnClick(context, design);
    else if (CGuideLineTool::IsActive(context))
        guideLine.OnButtonDown(context);
    else if (CBoxZoomTool::IsActive(context))
        boxZoom.OnButtonDown(context);
    else if (CMultiCopyTool::IsActive(context))
        multiCopy.OnButtonDown(context, design);
    else if (CStitchEditTool::IsActive(context))
        stitchEdit.OnClick(context, design);
    else if (CSequinEditTool::IsActive(context))
        sequinEdit.OnClick(context, design);
    else if (CEnvelopeTool::IsActive(context))
        envelope.OnButtonDown(context);
    else if (CSplitTool::IsActive(context))
        split.OnButtonDown(context);
    else if (CReshapeTool::IsActive(context))
    {
        // The press goes to the select tool only when reshape did not take it.
        if (!reshape.OnButtonDown(context, design))  // a press away from the points selects
            selection.OnButtonDown(context, design);
    }
    else if (CSelectionTool::IsActive(context))
        selection.OnButtonDown(context, design);
}

void CInputTools::OnButtonUp(MYCDC& context, CDesign& design)
{
    // Every tool gets the release, not just the active one.
    selection.OnButtonUp(context, design);
    reshape.OnButtonUp(context, design);
    rubberLine.OnButtonUp(context, design);
    guideLine.OnButtonUp(context);
    boxZoom.OnButtonUp(context);
    multiCopy.OnButtonUp(context, design);
    envelope.OnButtonUp(context, design);
    split.OnButtonUp(context, design);
}

void CInputTools::OnDoubleClick(MYCDC& context, CDesign& design)
{
    if (CPolygonSelectTool::IsActive(context))
        polygon.OnDoubleClick(context, design);
}

void CInputTools::OnRightButtonDown(MYCDC& context, CDesign& design)
{
    // Drags of the other button are ended first, so a right press never leaves a move, reshape or
    // envelope handle half done.
    if (selection.IsDragging())
        selection.OnButtonUp(context, design);
    if (reshape.IsDragging())
        reshape.OnButtonUp(context, design);
    if (envelope.IsDragging())
        envelope.OnButtonUp(context, design);
    Create(context, context.bSwapButtons == 0);
}

void CInputTools::CancelDrag(MYCDC& context)
{
    selection.Cancel(context);
    reshape.Cancel(context);
    rubberLine.Cancel(context);
    boxZoom.Cancel(context);
    multiCopy.Cancel(context);
    envelope.Cancel(context);
    split.Cancel(context);
    // A guide line is dropped only while its own tool is active.
    if (CGuideLineTool::IsActive(context))
        guideLine.Drop(context);
}

void CInputTools::EndAll(MYCDC& context)
{
    CancelDrag(context);
    // Unlike CancelDrag, this also drops the points a polygon or the head-tail tool has collected.
    polygon.Drop(context);
    headTail.Drop(context);
}

void CInputTools::OnKeyDown(MYCDC& context, CDesign& design)
{
    const bool bEnd = context.nKey == CInsertTool::KEY_END_TOOL;
    if (bEnd)
        design.bStepping = false;  // a tool command brings the full design back
    if (bEnd || context.nKey == CInsertTool::KEY_ESCAPE)
    {
        // These are read before EndAll so that they describe the tools as the key found them.
        const bool bSpecial = context.nInsertType < InputTool::INSERT_NONE;
        const bool bSplitIdle = CSplitTool::IsActive(context) && !split.IsDragging();
        const bool bCopyIdle = CMultiCopyTool::IsActive(context) && !multiCopy.IsStretching();
        EndAll(context);
        // Esc during a drag drops the cut line or the stretched copies only.
        if (bSplitIdle || bCopyIdle)
            context.nToolMode = InputTool::MODE_SELECT;
        if (envelope.IsRunning())
        {
            envelope.End(context);  // the shape stays; the select tool takes over
            if (CEnvelopeTool::IsActive(context))
                context.nToolMode = InputTool::MODE_SELECT;
        }
        // Only the end key clears a special insert type (one below INSERT_NONE); Esc keeps it.
        if (bEnd && bSpecial)
            context.nInsertType = InputTool::INSERT_NONE;
    }
    // The key is still passed on after Esc or the end key, so these tools can react to it as well.
    if (CInsertTool::IsActive(context))
        insert.OnKey(context, design);
    else if (CPolygonSelectTool::IsActive(context))
        polygon.OnKey(context, design);
    else if (CStitchEditTool::IsActive(context))
        stitchEdit.OnKey(context, design);
}

void CInputTools::ReportPosition(MYCDC& context) const
{
    context.bShowPos = 1;
    // Measured from the design's zero point and converted to user units.
    context.dPosX = LogicValueToUser(context.ptCursor.x - context.ptDesignZero.x);
    context.dPosY = LogicValueToUser(context.ptCursor.y - context.ptDesignZero.y);
    SendEngineMessage(context, WM_DRAW_STATUS, STATUS_POSITION, 0);
}

void CInputTools::TrackCrossHair(MYCDC& context)
{
    // The view owns bCrossDrawn: it clears it when the mouse has left, and the cross then goes until the
    // view marks it drawn again on the way in.
    if (!context.DisplaySwitch(CROSS_HAIR_SWITCH - 1) || CGuideLineTool::IsActive(context) || !context.bCrossDrawn)
    {
        m_crossHair.Hide(context);
        return;
    }
    const DPoint at{context.ptMouse.x, context.ptMouse.y};
    m_crossHair.Show(context, CXorFeedback::PEN_GUIDE, CGuideLineTool::Lines(context, at, CGuideLineTool::FROM_CORNER));
}

int CInputTools::OnMouseMove(MYCDC& context, CDesign& design)
{
    TrackCrossHair(context);
    // Cleared on every move; a tool that shows a length and angle must set it again.
    context.bShowLenAngle = 0;
    // Stays -1 when no tool reports a direction.
    int nDirection = -1;
    if (CInsertTool::IsActive(context))
        insert.OnMouseMove(context);
    else if (CPolygonSelectTool::IsActive(context))
        nDirection = polygon.OnMouseMove(context);
    else if (CRubberLineTool::IsActive(context))
        nDirection = rubberLine.OnMouseMove(context);
    else if (CGuideLineTool::IsActive(context))
        guideLine.OnMouseMove(context);
    else if (CBoxZoomTool::IsActive(context))
        nDirection = boxZoom.OnMouseMove(context);
    else if (CMultiCopyTool::IsActive(context))
        nDirection = multiCopy.OnMouseMove(context, design);
    else if (reshape.IsDragging())
        nDirection = reshape.OnMouseMove(context);
    else if (envelope.IsDragging())
        nDirection = envelope.OnMouseMove(context);
    else if (split.IsDragging())
        nDirection = split.OnMouseMove(context);
    else if (CSelectionTool::IsActive(context) || CReshapeTool::IsActive(context))
        nDirection = selection.OnMouseMove(context, design);
    ReportPosition(context);
    return nDirection;
}

void CInputTools::RestoreFeedback(MYCDC& context) const
{
    for (const CXorFeedback* pFeedback :
         {&m_crossHair, &insert.Feedback(), &insert.InputFeedback(), &selection.Feedback(), &reshape.Feedback(),
          &polygon.Feedback(), &rubberLine.Feedback(), &guideLine.Feedback(), &boxZoom.Feedback(),
          &multiCopy.Feedback(), &envelope.Feedback(), &split.Feedback()})
        pFeedback->Restore(context);
}

int CInputTools::CursorType(MYCDC& context, CDesign& design) const
{
    const bool bSelecting = CSelectionTool::IsActive(context) || CReshapeTool::IsActive(context);
    // Only the select and reshape tools pick a cursor; every other tool gets the arrow.
    return bSelecting ? selection.CursorType(context, design) : CSelectionTool::CURSOR_ARROW;
}

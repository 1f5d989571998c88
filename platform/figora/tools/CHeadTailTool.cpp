/*
 * Takes one click (start only) or two clicks (start, then end) into the context's HeadPoint and
 * TailPoint. It then clears the design's start-and-end data and resolves it again from the
 * design's stitches and bounds as one undo step, and tells the view to update.
 */
#include "CHeadTailTool.h"

#include "CSelection.h"
#include "EngineMessages.h"

void CHeadTailTool::Apply(MYCDC& context, CDesign& design)
{
    design.RecordStep();
    design.headTail.Clear();
    CHeadTailPoints::Bounds bounds;
    design.Bounds(bounds.dLeft, bounds.dTop, bounds.dRight, bounds.dBottom);
    design.headTail.Resolve(context, design.DesignStitches(), bounds);
    CSelection::DesignChanged(context, design);
    PostEngineMessage(context, WM_DRAW_SELCHANGE, SELCHANGE_CURRENT_STITCH, 0);
}

void CHeadTailTool::Drop(MYCDC& context)
{
    // The prompt is withdrawn only when a click was taken.
    if (m_nClicks > 0)
        SendEngineMessage(context, WM_DRAW_STATUS, STATUS_INPUT, PROMPT_NONE);
    m_nClicks = 0;
}

void CHeadTailTool::OnClick(MYCDC& context, CDesign& design)
{
    su_dPOINT& target = m_nClicks == 0 ? context.HeadPoint : context.TailPoint;
    target.x = context.ptCursor.x;
    target.y = context.ptCursor.y;
    ++m_nClicks;
    // After the first of two clicks, the tool asks for the second point and waits.
    if (context.nInsertType == InputTool::INSERT_START_AND_END && m_nClicks < 2)
    {
        context.nInputPoint = 2;
        context.nInputEdge = 1;
        SendEngineMessage(context, WM_DRAW_STATUS, STATUS_INPUT, PROMPT_CONTOUR_POINT);
        return;
    }
    // The input is ended and the insert type cleared before Apply.
    Drop(context);
    context.nInsertType = InputTool::INSERT_NONE;
    Apply(context, design);
}

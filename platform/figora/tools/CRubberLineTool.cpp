/*
 * Handles one press-drag-release line for two insert types. OnButtonDown stores the start and, for
 * the angle line, moves the prompt on to the direction point. OnMouseMove draws the XOR line and,
 * while measuring, fills the status length and angle. OnButtonUp turns an angle-line drag into the
 * fill angle of the selected fills. Cancel hides the line and clears the prompt only while a press
 * is pending.
 */
#include "CRubberLineTool.h"

#include "CSelection.h"
#include "CSelectionTool.h"
#include "EngineMessages.h"
#include "Needlora.h"
#include "PlaneGeometry.h"

#include <cmath>

namespace
{
DPoint Cursor(const MYCDC& context)
{
    return DPoint{context.ptCursor.x, context.ptCursor.y};
}
}  // namespace

double CRubberLineTool::ShownAngle(const DPoint& from, const DPoint& to)
{
    // dy is taken from-minus-to to turn y upward. For example, from (0,0) to (10,-10) gives dx=10,
    // dy=10 and 45 degrees. A zero-length line gives 0.
    const double dx = to.x - from.x, dy = from.y - to.y;
    return dx == 0.0 && dy == 0.0 ? 0.0 : std::atan2(dy, dx) * 180.0 / PI;
}

void CRubberLineTool::OnButtonDown(MYCDC& context)
{
    Cancel(context);
    m_bPressed = true;
    m_start = Cursor(context);
    if (context.nInsertType == InputTool::INSERT_ANGLE_LINE)
    {
        context.nInputPoint = 2;
        SendEngineMessage(context, WM_DRAW_STATUS, STATUS_INPUT, PROMPT_DIRECTION_POINT);
    }
}

void CRubberLineTool::Measure(MYCDC& context, const DPoint& to) const
{
    context.bShowLenAngle = 1;
    // The length goes through LogicValueToUser, so the status field shows user units.
    context.dStatusLength = LogicValueToUser(Distance(m_start, to));
    context.dStatusAngle = ShownAngle(m_start, to);
}

int CRubberLineTool::OnMouseMove(MYCDC& context)
{
    if (!m_bPressed)
        return -1;
    const DPoint to = Cursor(context);
    m_feedback.Show(context, CXorFeedback::PEN_RUBBER, {{m_start, to}});
    if (context.nInsertType == InputTool::INSERT_MEASURE)
        Measure(context, to);
    return CSelectionTool::ScrollDirection(context, context.ptCursor);
}

void CRubberLineTool::SetFillAngle(MYCDC& context, CDesign& design, double dAngle)
{
    // The fills are gathered first so that RecordStep runs only when some object will change.
    // Vector objects and fills already at the angle are left out.
    std::vector<CDesignObject*> fills;
    for (CDesignObject* pObject : CSelection::Selected(design))
        if (pObject->IsRegion() && !pObject->IsVector() && pObject->dFillAngle != dAngle)
            fills.push_back(pObject);
    if (fills.empty())
        return;
    design.RecordStep();
    for (CDesignObject* pObject : fills)
    {
        pObject->dFillAngle = dAngle;
        design.Restitch(*pObject);
    }
    CSelection::DesignChanged(context, design);
}

void CRubberLineTool::OnButtonUp(MYCDC& context, CDesign& design)
{
    if (!m_bPressed)
        return;
    const DPoint to = Cursor(context);
    const bool bAngleLine = context.nInsertType == InputTool::INSERT_ANGLE_LINE;
    Cancel(context);
    if (bAngleLine && Distance(m_start, to) > 0.0)
        SetFillAngle(context, design, std::atan2(to.y - m_start.y, to.x - m_start.x) * 180.0 / PI);
}

void CRubberLineTool::Cancel(MYCDC& context)
{
    m_feedback.Hide(context);
    // The prompt is reset only if a press set it, matching OnButtonDown.
    if (m_bPressed && context.nInsertType == InputTool::INSERT_ANGLE_LINE)
        SendEngineMessage(context, WM_DRAW_STATUS, STATUS_INPUT, PROMPT_NONE);
    m_bPressed = false;
}

/*
 * Drags a guide line from a ruler and records where it is dropped. OnButtonDown reads the ruler
 * from ptMouse's kind byte, OnMouseMove shows the lines as XOR feedback, and OnButtonUp stores the
 * cursor's y, x or both, then Drop ends the insert input.
 */
#include "CGuideLineTool.h"

#include "EngineMessages.h"
#include "CViewMapping.h"

namespace
{
DPoint Cursor(const MYCDC& context)
{
    return DPoint{context.ptCursor.x, context.ptCursor.y};
}
}  // namespace

std::vector<std::vector<DPoint>> CGuideLineTool::Lines(const MYCDC& context, const DPoint& point, int nKind)
{
    const CViewMapping mapping(context);
    const RECT& rc = context.rcClient;
    // The visible area runs from the view origin over the client size, with the size converted
    // from pixels.
    const double dLeft = context.ptOrigin.x, dTop = context.ptOrigin.y;
    const double dRight = dLeft + mapping.Pixels(rc.right - rc.left);
    const double dBottom = dTop + mapping.Pixels(rc.bottom - rc.top);
    std::vector<std::vector<DPoint>> lines;
    if (nKind != FROM_VERTICAL_RULER)
        lines.push_back({DPoint{dLeft, point.y}, DPoint{dRight, point.y}});
    if (nKind != FROM_HORIZONTAL_RULER)
        lines.push_back({DPoint{point.x, dTop}, DPoint{point.x, dBottom}});
    return lines;
}

void CGuideLineTool::OnButtonDown(MYCDC& context)
{
    m_bDragging = true;
    // Any kind byte above FROM_CORNER is treated as the corner.
    m_nKind = context.ptMouse.byKind <= FROM_CORNER ? static_cast<int>(context.ptMouse.byKind) : static_cast<int>(FROM_CORNER);
    OnMouseMove(context);
}

void CGuideLineTool::OnMouseMove(MYCDC& context)
{
    if (m_bDragging)
        m_feedback.Show(context, CXorFeedback::PEN_GUIDE, Lines(context, Cursor(context), m_nKind));
}

void CGuideLineTool::OnButtonUp(MYCDC& context)
{
    if (!m_bDragging)
        return;
    // A drag from the corner stores both a horizontal and a vertical guide.
    if (m_nKind != FROM_VERTICAL_RULER)
        m_horizontal.push_back(context.ptCursor.y);
    if (m_nKind != FROM_HORIZONTAL_RULER)
        m_vertical.push_back(context.ptCursor.x);
    Drop(context);
    RepaintDesign(context);
}

void CGuideLineTool::Drop(MYCDC& context)
{
    m_feedback.Hide(context);
    m_bDragging = false;
    // Clearing the insert type makes IsActive false, which ends the tool.
    context.nInsertType = InputTool::INSERT_NONE;
    context.bCrossDrawn = 0;
}

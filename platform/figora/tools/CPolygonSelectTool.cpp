/*
 * Collects corners from clicks and shows a closed rubber polygon through the cursor. Enter with
 * enough corners selects every shown object that lies wholly inside, together with its bundle.
 * Shift adds to the current selection instead of replacing it.
 */
#include "CPolygonSelectTool.h"

#include "CInsertTool.h"
#include "CObjectHit.h"
#include "CObjectUnits.h"
#include "CSelection.h"
#include "EngineMessages.h"

void CPolygonSelectTool::Prompt(MYCDC& context) const
{
    context.nInputStep = 1;
    context.nInputEdge = 1;
    context.nInputPoint = static_cast<int>(m_corners.size()) + 1;
    SendEngineMessage(context, WM_DRAW_STATUS, STATUS_INPUT,
                      m_corners.size() >= MIN_CORNERS ? PROMPT_ENTER_ENDS : PROMPT_CONTOUR_POINT);
}

void CPolygonSelectTool::OnClick(MYCDC& context)
{
    if (m_corners.empty())
        SendEngineMessage(context, WM_DRAW_ACCEL, 0, 1);
    m_corners.push_back(DPoint{context.ptCursor.x, context.ptCursor.y});
    Prompt(context);
}

int CPolygonSelectTool::OnMouseMove(MYCDC& context)
{
    if (m_corners.empty())
        return -1;
    std::vector<DPoint> shape = m_corners;
    shape.push_back(DPoint{context.ptCursor.x, context.ptCursor.y});
    shape.push_back(m_corners.front());
    m_feedback.Show(context, CXorFeedback::PEN_RUBBER, {shape});
    return -1;
}

void CPolygonSelectTool::Drop(MYCDC& context)
{
    m_feedback.Hide(context);
    if (m_corners.empty())
        return;
    m_corners.clear();
    context.nInputStep = 0;
    context.nInputPoint = 0;
    SendEngineMessage(context, WM_DRAW_STATUS, STATUS_INPUT, PROMPT_NONE);
    SendEngineMessage(context, WM_DRAW_ACCEL, 0, 0);
}

void CPolygonSelectTool::Close(MYCDC& context, CDesign& design)
{
    if (m_corners.size() < MIN_CORNERS)
        return;
    // The corners are copied before Drop clears them.
    const std::vector<DPoint> polygon = m_corners;
    Drop(context);
    // GetKeyState is negative while Shift is held. Without Shift the old selection is cleared
    // first, and Clear's result counts as a change.
    bool bChanged = ::GetKeyState(VK_SHIFT) >= 0 && CSelection::Clear(design);
    const auto& objects = design.Objects();
    for (size_t i = 0; i < objects.size(); ++i)
    {
        // Objects that are already selected or hidden are skipped, so adding with Shift leaves the
        // existing selection as it is.
        if (objects[i]->bSelected || objects[i]->bHidden || !CObjectHit::WhollyInside(*objects[i], polygon))
            continue;
        for (size_t k : CObjectUnits::Bundle(objects, i, true))
            objects[k]->bSelected = true;
        bChanged = true;
    }
    if (bChanged)
        CSelection::Announce(context, design);
}

void CPolygonSelectTool::OnKey(MYCDC& context, CDesign& design)
{
    switch (context.nKey)
    {
    case CInsertTool::KEY_ENTER: Close(context, design); break;
    case CInsertTool::KEY_BACKSPACE:
        // Removing the only corner drops the whole input, which also resets the prompt.
        if (m_corners.size() > 1)
        {
            m_corners.pop_back();
            m_feedback.Hide(context);
            Prompt(context);
        }
        else
            Drop(context);
        break;
    case CInsertTool::KEY_ESCAPE:
    case CInsertTool::KEY_END_TOOL: Drop(context); break;
    default: break;
    }
}

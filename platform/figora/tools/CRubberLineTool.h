#pragma once
// A line dragged with the left button: the measuring tool (insert type -4) shows its length and angle in the
// status bar; the angle line (-5) gives its direction to the selected fills as their fill angle.
#include "CXorFeedback.h"
#include "InputTool.h"
#include "MYCDC.h"

class CDesign;

class CRubberLineTool
{
public:
    static bool IsActive(const MYCDC& context)
    {
        return context.nInsertType == InputTool::INSERT_MEASURE || context.nInsertType == InputTool::INSERT_ANGLE_LINE;
    }

    void OnButtonDown(MYCDC& context);
    // Fills the length and angle fields while measuring; the auto-scroll direction during the drag.
    int OnMouseMove(MYCDC& context);
    void OnButtonUp(MYCDC& context, CDesign& design);
    void Cancel(MYCDC& context);

    // Degrees counter-clockwise from +x with y up, as the status bar shows angles.
    static double ShownAngle(const DPoint& from, const DPoint& to);

    // What the tool shows over the design, drawn again after each repaint.
    const CXorFeedback& Feedback() const { return m_feedback; }

private:
    void Measure(MYCDC& context, const DPoint& to) const;
    static void SetFillAngle(MYCDC& context, CDesign& design, double dAngle);

    bool m_bPressed = false;
    DPoint m_start;
    CXorFeedback m_feedback;
};

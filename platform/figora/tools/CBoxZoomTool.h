#pragma once
// Box zoom (tool mode 1): the rectangle dragged with the left button fills the client area on release. The
// view saved the previous zoom before and returns to its tool afterwards.
#include "CXorFeedback.h"
#include "InputTool.h"
#include "MYCDC.h"

class CBoxZoomTool
{
public:
    static constexpr double MIN_ZOOM = 0.05;
    static constexpr double MAX_ZOOM = 200.0;

    static bool IsActive(const MYCDC& context) { return context.nToolMode == InputTool::MODE_BOX_ZOOM; }

    void OnButtonDown(MYCDC& context);
    int OnMouseMove(MYCDC& context);
    void OnButtonUp(MYCDC& context);
    void Cancel(MYCDC& context);

    // What the tool shows over the design, drawn again after each repaint.
    const CXorFeedback& Feedback() const { return m_feedback; }

private:
    bool m_bPressed = false;
    DPoint m_press;
    CXorFeedback m_feedback;
};

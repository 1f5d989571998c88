#pragma once
// Guide lines dragged from a ruler (insert type -8): the kind byte of ptMouse tells the ruler, 0 the
// horizontal one (a horizontal guide), 1 the vertical one (a vertical guide), 2 the corner (both). The line
// follows the cursor in pen 10 and is placed where the button is released; the tool then ends.
#include "CXorFeedback.h"
#include "InputTool.h"
#include "MYCDC.h"

#include <vector>

class CGuideLineTool
{
public:
    enum { FROM_HORIZONTAL_RULER = 0, FROM_VERTICAL_RULER = 1, FROM_CORNER = 2 };

    static bool IsActive(const MYCDC& context) { return context.nInsertType == InputTool::INSERT_GUIDE_LINE; }

    void OnButtonDown(MYCDC& context);
    void OnMouseMove(MYCDC& context);
    void OnButtonUp(MYCDC& context);
    void Drop(MYCDC& context);

    // The placed guides: y of the horizontal ones, x of the vertical ones.
    const std::vector<double>& HorizontalGuides() const { return m_horizontal; }
    const std::vector<double>& VerticalGuides() const { return m_vertical; }

    // Lines through the point across the client area, by ruler kind (the cross-hair uses the corner kind).
    static std::vector<std::vector<DPoint>> Lines(const MYCDC& context, const DPoint& point, int nKind);

    // What the tool shows over the design, drawn again after each repaint.
    const CXorFeedback& Feedback() const { return m_feedback; }

private:
    bool m_bDragging = false;
    int m_nKind = FROM_CORNER;
    std::vector<double> m_horizontal;
    std::vector<double> m_vertical;
    CXorFeedback m_feedback{CXorFeedback::ON_WINDOW};
};

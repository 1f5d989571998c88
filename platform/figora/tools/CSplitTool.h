#pragma once
// Splitting outlines (tool mode 11): a press and drag draws the cut line (XOR, pen 3); the release cuts every
// selected vector outline that the dragged segment crosses, along the whole line through it: a closed outline
// into its pieces on either side, an open one at its crossings. The pieces take the outline's place and colour
// and are selected; one undo step per cut. The tool stays until Esc or another tool.
#include "CPolyline.h"
#include "CXorFeedback.h"
#include "InputTool.h"
#include "MYCDC.h"

class CDesign;

class CSplitTool
{
public:
    static bool IsActive(const MYCDC& context)
    {
        return context.nToolMode == InputTool::MODE_SPLIT && context.nInsertType == InputTool::INSERT_NONE;
    }
    // Cuts the selected outlines that the segment from a to b crosses; false, and nothing changed, when none.
    static bool Cut(MYCDC& context, CDesign& design, const DPoint& a, const DPoint& b);

    void OnButtonDown(MYCDC& context);
    int OnMouseMove(MYCDC& context);
    void OnButtonUp(MYCDC& context, CDesign& design);
    void Cancel(MYCDC& context);
    bool IsDragging() const { return m_bDragging; }
    const CXorFeedback& Feedback() const { return m_feedback; }

private:
    bool m_bDragging = false;
    DPoint m_start;
    CXorFeedback m_feedback;
};

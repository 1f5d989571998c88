#pragma once
// Polygon select (insert type -2): clicks place the corners, a double click or Enter closes the polygon and
// selects the objects wholly inside it (with Shift added to the selection), Backspace removes the last corner,
// Esc drops the polygon. The tool stays for the next polygon.
#include "CXorFeedback.h"
#include "InputTool.h"
#include "MYCDC.h"

#include <vector>

class CDesign;

class CPolygonSelectTool
{
public:
    enum { MIN_CORNERS = 3 };

    static bool IsActive(const MYCDC& context) { return context.nInsertType == InputTool::INSERT_POLYGON_SELECT; }

    void OnClick(MYCDC& context);
    void OnDoubleClick(MYCDC& context, CDesign& design) { Close(context, design); }
    void OnKey(MYCDC& context, CDesign& design);
    int OnMouseMove(MYCDC& context);
    void Drop(MYCDC& context);
    bool IsRunning() const { return !m_corners.empty(); }

    // What the tool shows over the design, drawn again after each repaint.
    const CXorFeedback& Feedback() const { return m_feedback; }

private:
    void Close(MYCDC& context, CDesign& design);
    void Prompt(MYCDC& context) const;

    std::vector<DPoint> m_corners;
    CXorFeedback m_feedback;
};

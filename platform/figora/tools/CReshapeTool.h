#pragma once
// Reshaping (tool mode 3): the selected objects show their outline points as small squares. A press within
// PICK_PIXELS of one picks it and a drag moves it, shown by XOR lines from its neighbours to the cursor; the
// release moves the point as one undo step and stitches the object again. A press elsewhere is the select
// tool's (the input router hands it on).
#include "CDesignObject.h"
#include "CXorFeedback.h"
#include "DesignArea.h"
#include "InputTool.h"
#include "MYCDC.h"

class CDesign;

class CReshapeTool
{
public:
    enum { PICK_PIXELS = 3, NODE_HALF = 2 };

    static bool IsActive(const MYCDC& context)
    {
        return context.nToolMode == InputTool::MODE_RESHAPE && context.nInsertType == InputTool::INSERT_NONE;
    }
    // Objects whose outline points move: those with an outline, but manual stitches (their points are stitches,
    // edited as such), text (its boxes follow the characters) and locked or hidden objects.
    static bool HasNodes(const CDesignObject& object);

    // True when the press picked a point of a selected object.
    bool OnButtonDown(MYCDC& context, const CDesign& design);
    // The auto-scroll direction while a point is dragged.
    int OnMouseMove(MYCDC& context);
    void OnButtonUp(MYCDC& context, CDesign& design);
    void Cancel(MYCDC& context);
    bool IsDragging() const { return m_bDragging; }
    // The node (a point the outline passes through) the last press picked, while its object is selected and
    // still shows it; the node commands act on it.
    bool PickedNode(const CDesign& design, size_t& nObject, size_t& nContour, size_t& nPoint) const;
    // The picked node moved to another place in its contour (the node commands add or take away handles).
    void RepickNode(size_t nPoint) { m_node.nPoint = nPoint; }

    // What the tool shows over the design, drawn again after each repaint.
    const CXorFeedback& Feedback() const { return m_feedback; }

private:
    struct Node
    {
        size_t nObject = 0;
        size_t nContour = 0;
        size_t nPoint = 0;
    };

    bool NodeAt(const MYCDC& context, const CDesign& design, const DPoint& at, Node& node) const;
    su_dPOINT* Picked(CDesign& design) const;
    // Where the dragged point goes: the cursor, kept to the design area (or where the point already was beyond it).
    DPoint Target(const MYCDC& context) const;

    bool m_bDragging = false;
    bool m_bPicked = false;
    Node m_node;
    DPoint m_pressed;  // where the button went down
    std::vector<DPoint> m_neighbours;  // the points before and after the picked one
    AreaBox m_reach = {0, 0, 0, 0};    // where the picked point may go
    CXorFeedback m_feedback;
};

#pragma once
// The select tool: a click selects the topmost object near the cursor (Shift adds, Ctrl toggles); a drag from
// empty space selects the objects wholly inside the rubber band, a drag on the selection moves it (grid-snapped
// with bSnapGrid) and a drag on a handle resizes it with the opposite handle fixed. In backdrop editing it acts
// on the image objects alone (CSelectionScope).
#include "CSelectionScope.h"
#include "CXorFeedback.h"
#include "MYCDC.h"

class CDesign;

class CSelectionTool
{
public:
    // Handles clockwise from the top-left corner.
    enum Handle
    {
        HANDLE_NONE = -1,
        HANDLE_TOP_LEFT,
        HANDLE_TOP,
        HANDLE_TOP_RIGHT,
        HANDLE_RIGHT,
        HANDLE_BOTTOM_RIGHT,
        HANDLE_BOTTOM,
        HANDLE_BOTTOM_LEFT,
        HANDLE_LEFT,
        HANDLES
    };
    enum Cursor
    {
        CURSOR_ARROW = 0,
        CURSOR_SIZE_NS = 1,
        CURSOR_SIZE_WE = 2,
        CURSOR_SIZE_NWSE = 3,
        CURSOR_SIZE_NESW = 4,
        CURSOR_SIZE_ALL = 5
    };
    enum { PICK_PIXELS = 3, DRAG_PIXELS = 3, SCROLL_PIXELS = 16 };
    // Half a handle's side as the painter draws it, in pixels.
    enum { HANDLE_HALF = 3 };

    // Tool modes 0, 2 and 19 without an insert type.
    static bool IsActive(const MYCDC& context);

    void OnButtonDown(MYCDC& context, CDesign& design);
    void OnButtonUp(MYCDC& context, CDesign& design);
    // The auto-scroll direction during a drag near an edge (0-7), else -1.
    int OnMouseMove(MYCDC& context, CDesign& design);
    int CursorType(MYCDC& context, CDesign& design) const;
    // Drops a drag without changing the design.
    void Cancel(MYCDC& context);
    bool IsDragging() const { return m_drag != DRAG_NONE; }

    // The auto-scroll direction for a cursor within SCROLL_PIXELS of the client edges, else -1.
    static int ScrollDirection(const MYCDC& context, const su_dPOINT& point);

    // What the tool shows over the design, drawn again after each repaint.
    const CXorFeedback& Feedback() const { return m_feedback; }

private:
    enum Drag
    {
        DRAG_NONE,
        DRAG_PRESSED,  // on the selection, not yet moved far enough to move it
        DRAG_MOVE,
        DRAG_BAND,
        DRAG_RESIZE
    };
    struct Box
    {
        double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
        DPoint At(double fx, double fy) const;
        bool Contains(const DPoint& point) const;
    };

    int HandleAt(const MYCDC& context, const CSelectionScope& scope, const DPoint& point) const;
    void PressOnItem(MYCDC& context, CSelectionScope& scope, size_t nIndex);
    DPoint MoveOffset(const MYCDC& context, const DPoint& cursor) const;
    Box Resized(const MYCDC& context, const DPoint& cursor) const;
    // The box the selection may reach without leaving the design area further than it did at the press: a drag
    // stops at its edges.
    Box Reach() const;
    void ShowFeedback(MYCDC& context, const DPoint& cursor);
    void FinishBand(MYCDC& context, CSelectionScope& scope, const DPoint& cursor);
    void FinishResize(MYCDC& context, CSelectionScope& scope, const DPoint& cursor);

    Drag m_drag = DRAG_NONE;
    DPoint m_press;
    Box m_box;  // the selection's rectangle at the press
    bool m_bKeptInArea = false;
    int m_nHandle = HANDLE_NONE;
    bool m_bBandAdds = false;
    CXorFeedback m_feedback;
};

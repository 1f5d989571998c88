/*
 * The press decides the drag. A handle of the selection box starts a resize, an item goes through
 * PressOnItem, the inside of the box starts a pending move, and empty space starts a rubber band.
 * The press point and the selection box are stored at that moment. OnMouseMove turns a pending
 * press into a move after DRAG_PIXELS and shows XOR feedback. OnButtonUp applies the result
 * through a new CSelectionScope. MoveOffset and Resized serve both the feedback and the final
 * edit, so the frame shown matches what is applied.
 */
#include "CSelectionTool.h"

#include "CViewMapping.h"
#include "DesignArea.h"
#include "InputTool.h"
#include "Needlora.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Where each handle sits on the box, as fractions of its width and height.
const double HANDLE_AT[CSelectionTool::HANDLES][2] = {{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5},
                                                       {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}};
// Indexed like HANDLE_AT; opposite handles share a cursor.
const int HANDLE_CURSOR[CSelectionTool::HANDLES] = {
    CSelectionTool::CURSOR_SIZE_NWSE, CSelectionTool::CURSOR_SIZE_NS, CSelectionTool::CURSOR_SIZE_NESW,
    CSelectionTool::CURSOR_SIZE_WE,   CSelectionTool::CURSOR_SIZE_NWSE, CSelectionTool::CURSOR_SIZE_NS,
    CSelectionTool::CURSOR_SIZE_NESW, CSelectionTool::CURSOR_SIZE_WE};
// A box side shorter than this counts as having no extent, and no scale is allowed to shrink below
// it.
const double MIN_EXTENT = 1e-6;

DPoint CursorOf(const MYCDC& context)
{
    return DPoint{context.ptCursor.x, context.ptCursor.y};
}

bool KeyHeld(int nVirtualKey)
{
    // GetKeyState is negative while the key is down.
    return ::GetKeyState(nVirtualKey) < 0;
}

// dGridMillimetres: the context's grid spacing.
double Snap(double dValue, double dGridMillimetres)
{
    // The grid spacing is converted from millimetres first. A zero or negative spacing turns
    // snapping off. For example, a spacing of 2 turns 5.3 into round(2.65)*2 = 6.
    const double dGrid = UserValueToLogic(dGridMillimetres);
    return dGrid > 0.0 ? std::round(dValue / dGrid) * dGrid : dValue;
}

// The factor that takes the handle's coordinate to the cursor's, the anchor fixed; 1 along an axis the handle
// does not move or when the box has no extent there.
double Scale(double dAnchor, double dHandle, double dCursor)
{
    // For example, with the anchor at 0, the handle at 10 and the cursor at 25, the scale is 2.5.
    // Dragging past the anchor gives a negative scale, which mirrors the box.
    const double dExtent = dHandle - dAnchor;
    if (std::fabs(dExtent) < MIN_EXTENT)
        return 1.0;
    const double dScale = (dCursor - dAnchor) / dExtent;
    // A cursor on the anchor would collapse the box to nothing, so the scale is held at MIN_EXTENT
    // with its sign kept.
    return std::fabs(dScale) < MIN_EXTENT ? std::copysign(MIN_EXTENT, dScale) : dScale;
}
}  // namespace

DPoint CSelectionTool::Box::At(double fx, double fy) const
{
    // Fractions from 0 to 1 give points on the box; At(1-fx, 1-fy) gives the opposite point.
    return DPoint{dLeft + (dRight - dLeft) * fx, dTop + (dBottom - dTop) * fy};
}

bool CSelectionTool::Box::Contains(const DPoint& point) const
{
    // The edges count as inside.
    return point.x >= dLeft && point.x <= dRight && point.y >= dTop && point.y <= dBottom;
}

bool CSelectionTool::IsActive(const MYCDC& context)
{
    return context.nInsertType == InputTool::INSERT_NONE &&
           (context.nToolMode == InputTool::MODE_SELECT || context.nToolMode == InputTool::MODE_SELECT_ALT ||
            context.nToolMode == InputTool::MODE_SELECT_GUIDES);
}

int CSelectionTool::ScrollDirection(const MYCDC& context, const su_dPOINT& point)
{
    double distances[4];
    CViewMapping(context).EdgeDistances(point, distances);
    // distances holds the gaps to the left, right, top and bottom edges. The codes are 0 left, 1
    // right, 2 up, 3 down, 4 up-left, 5 up-right, 6 down-right and 7 down-left. When both side
    // edges are near, the top row prefers left and the bottom row prefers right.
    const bool bLeft = distances[0] < SCROLL_PIXELS, bRight = distances[1] < SCROLL_PIXELS;
    const bool bUp = distances[2] < SCROLL_PIXELS, bDown = distances[3] < SCROLL_PIXELS;
    if (bUp)
        return bLeft ? 4 : bRight ? 5 : 2;
    if (bDown)
        return bRight ? 6 : bLeft ? 7 : 3;
    return bLeft ? 0 : bRight ? 1 : -1;
}

int CSelectionTool::HandleAt(const MYCDC& context, const CSelectionScope& scope, const DPoint& point) const
{
    Box box;
    if (!scope.Box(box.dLeft, box.dTop, box.dRight, box.dBottom))
        return HANDLE_NONE;
    const CViewMapping mapping(context);
    // Both points are compared in client pixels, so a handle responds within HANDLE_HALF+1 = 4
    // pixels at any zoom. On a tiny box the lowest matching index wins.
    const POINT cursor = mapping.ToClient(point.x, point.y);
    for (int i = 0; i < HANDLES; ++i)
    {
        const DPoint at = box.At(HANDLE_AT[i][0], HANDLE_AT[i][1]);
        const POINT handle = mapping.ToClient(at.x, at.y);
        if (std::abs(handle.x - cursor.x) <= HANDLE_HALF + 1 &&
            std::abs(handle.y - cursor.y) <= HANDLE_HALF + 1)
            return i;
    }
    return HANDLE_NONE;
}

int CSelectionTool::CursorType(MYCDC& context, CDesign& design) const
{
    const std::unique_ptr<CSelectionScope> scope = CSelectionScope::For(context, design);
    const int nHandle = HandleAt(context, *scope, CursorOf(context));
    if (nHandle != HANDLE_NONE)
        return HANDLE_CURSOR[nHandle];
    Box box;
    const bool bAny = scope->Box(box.dLeft, box.dTop, box.dRight, box.dBottom);
    // Inside the selection box, a move cursor shows even where no item lies, because a press there
    // starts a pending move.
    return bAny && box.Contains(CursorOf(context)) ? CURSOR_SIZE_ALL : CURSOR_ARROW;
}

void CSelectionTool::PressOnItem(MYCDC& context, CSelectionScope& scope, size_t nIndex)
{
    const bool bWasSelected = scope.IsSelected(nIndex);
    bool bChanged = true;
    // Ctrl toggles the item and always announces the change.
    if (KeyHeld(VK_CONTROL))
        scope.SetSelected(nIndex, !bWasSelected);
    else if (KeyHeld(VK_SHIFT))
    {
        // Shift announces only when the item was not selected yet.
        bChanged = !bWasSelected;
        scope.SetSelected(nIndex, true);
    }
    else
        bChanged = !bWasSelected && scope.SelectOnly(nIndex);
    if (bChanged)
        scope.Announce(context);
    // A drag is pending only if the item ends up selected, so a Ctrl press that deselects it
    // starts no move.
    m_drag = scope.IsSelected(nIndex) ? DRAG_PRESSED : DRAG_NONE;
}

void CSelectionTool::OnButtonDown(MYCDC& context, CDesign& design)
{
    Cancel(context);
    const std::unique_ptr<CSelectionScope> scope = CSelectionScope::For(context, design);
    m_press = CursorOf(context);
    // Whether moves are clamped is fixed at the press, along with m_box.
    m_bKeptInArea = scope->KeptInDesignArea();
    const bool bAny = scope->Box(m_box.dLeft, m_box.dTop, m_box.dRight, m_box.dBottom);
    // Handles are tested before items, so a handle wins over an object lying under it.
    m_nHandle = HandleAt(context, *scope, m_press);
    if (m_nHandle != HANDLE_NONE)
    {
        m_drag = DRAG_RESIZE;
        return;
    }
    const int nHit = scope->TopmostAt(m_press, CViewMapping(context).Pixels(PICK_PIXELS));
    if (nHit >= 0)
        PressOnItem(context, *scope, static_cast<size_t>(nHit));
    else if (bAny && m_box.Contains(m_press))
        m_drag = DRAG_PRESSED;
    else
    {
        // With Shift or Ctrl held, the band adds to the selection instead of replacing it.
        m_bBandAdds = KeyHeld(VK_SHIFT) || KeyHeld(VK_CONTROL);
        if (!m_bBandAdds && scope->Clear())
            scope->Announce(context);
        m_drag = DRAG_BAND;
    }
    // The box is read again because PressOnItem or Clear may have changed the selection; m_box
    // must frame what will actually move.
    scope->Box(m_box.dLeft, m_box.dTop, m_box.dRight, m_box.dBottom);
}

CSelectionTool::Box CSelectionTool::Reach() const
{
    Box reach;
    // Without the design-area rule, the reach is unbounded.
    reach.dLeft = reach.dTop = -HUGE_VAL;
    reach.dRight = reach.dBottom = HUGE_VAL;
    if (!m_bKeptInArea)
        return reach;
    const AreaBox room = ShiftRoom(AreaBox{m_box.dLeft, m_box.dTop, m_box.dRight, m_box.dBottom});
    reach.dLeft = m_box.dLeft + room.dLeft;
    reach.dTop = m_box.dTop + room.dTop;
    reach.dRight = m_box.dRight + room.dRight;
    reach.dBottom = m_box.dBottom + room.dBottom;
    return reach;
}

DPoint CSelectionTool::MoveOffset(const MYCDC& context, const DPoint& cursor) const
{
    double dx = cursor.x - m_press.x, dy = cursor.y - m_press.y;
    if (context.bSnapGrid)
    {
        // Snapping applies to the box's left and top edges, not to the offset itself. For example,
        // with a spacing of 2, a box left at 3 and dx 4.2, Snap(7.2)=8, so dx becomes 5.
        dx = Snap(m_box.dLeft + dx, context.dGridX) - m_box.dLeft;
        dy = Snap(m_box.dTop + dy, context.dGridY) - m_box.dTop;
    }
    const Box reach = Reach();
    // Each offset is kept between reach minus box on either side, so the moved box stays inside
    // the reach.
    return DPoint{std::clamp(dx, reach.dLeft - m_box.dLeft, reach.dRight - m_box.dRight),
                  std::clamp(dy, reach.dTop - m_box.dTop, reach.dBottom - m_box.dBottom)};
}

CSelectionTool::Box CSelectionTool::Resized(const MYCDC& context, const DPoint& cursor) const
{
    const double fx = HANDLE_AT[m_nHandle][0], fy = HANDLE_AT[m_nHandle][1];
    const DPoint anchor = m_box.At(1 - fx, 1 - fy), handle = m_box.At(fx, fy);
    DPoint to = cursor;
    if (context.bSnapGrid)
        to = DPoint{Snap(cursor.x, context.dGridX), Snap(cursor.y, context.dGridY)};
    // The anchor stays, so the box keeps to the reach while the handle does.
    const Box reach = Reach();
    to = DPoint{std::clamp(to.x, reach.dLeft, reach.dRight), std::clamp(to.y, reach.dTop, reach.dBottom)};
    // Middle handles keep the other axis at scale 1. For example, dragging the right handle of a
    // box spanning 0..10 to x=15 puts the anchor at 0, gives sx=1.5 and a box spanning 0..15.
    const double sx = fx == 0.5 ? 1.0 : Scale(anchor.x, handle.x, to.x);
    const double sy = fy == 0.5 ? 1.0 : Scale(anchor.y, handle.y, to.y);
    Box box;
    box.dLeft = anchor.x + (m_box.dLeft - anchor.x) * sx;
    box.dRight = anchor.x + (m_box.dRight - anchor.x) * sx;
    box.dTop = anchor.y + (m_box.dTop - anchor.y) * sy;
    box.dBottom = anchor.y + (m_box.dBottom - anchor.y) * sy;
    return box;
}

void CSelectionTool::ShowFeedback(MYCDC& context, const DPoint& cursor)
{
    switch (m_drag)
    {
    case DRAG_MOVE:
    {
        const DPoint offset = MoveOffset(context, cursor);
        m_feedback.Show(context, CXorFeedback::PEN_MOVE,
                        {CXorFeedback::Frame(m_box.dLeft + offset.x, m_box.dTop + offset.y,
                                             m_box.dRight + offset.x, m_box.dBottom + offset.y)});
        break;
    }
    case DRAG_RESIZE:
    {
        const Box box = Resized(context, cursor);
        m_feedback.Show(context, CXorFeedback::PEN_MOVE,
                        {CXorFeedback::Frame(box.dLeft, box.dTop, box.dRight, box.dBottom)});
        break;
    }
    case DRAG_BAND:
        // The band frame uses the press and the cursor unsorted; FinishBand sorts them.
        m_feedback.Show(context, CXorFeedback::PEN_RUBBER,
                        {CXorFeedback::Frame(m_press.x, m_press.y, cursor.x, cursor.y)});
        break;
    default: break;
    }
}

int CSelectionTool::OnMouseMove(MYCDC& context, CDesign& /*design*/)
{
    if (m_drag == DRAG_NONE)
        return -1;
    const DPoint cursor = CursorOf(context);
    // The threshold is in pixels, so a small jitter during a click does not move the selection.
    if (m_drag == DRAG_PRESSED && Distance(cursor, m_press) > CViewMapping(context).Pixels(DRAG_PIXELS))
        m_drag = DRAG_MOVE;
    ShowFeedback(context, cursor);
    return ScrollDirection(context, context.ptCursor);
}

void CSelectionTool::FinishBand(MYCDC& context, CSelectionScope& scope, const DPoint& cursor)
{
    if (Distance(cursor, m_press) <= CViewMapping(context).Pixels(DRAG_PIXELS))
        return;  // a click on empty space only dropped the selection
    // The corners are sorted, so a band dragged in any direction gives the same box.
    const double dLeft = std::min(cursor.x, m_press.x), dRight = std::max(cursor.x, m_press.x);
    const double dTop = std::min(cursor.y, m_press.y), dBottom = std::max(cursor.y, m_press.y);
    if (scope.AddWhollyInside(dLeft, dTop, dRight, dBottom))
        scope.Announce(context);
}

void CSelectionTool::FinishResize(MYCDC& context, CSelectionScope& scope, const DPoint& cursor)
{
    const Box box = Resized(context, cursor);
    const double fx = HANDLE_AT[m_nHandle][0], fy = HANDLE_AT[m_nHandle][1];
    const DPoint anchor = m_box.At(1 - fx, 1 - fy);
    const double dWidth = m_box.dRight - m_box.dLeft, dHeight = m_box.dBottom - m_box.dTop;
    // The scale is the ratio of the new box to the old one per axis; a side without extent keeps
    // 1. An unchanged box makes no undo step.
    const double sx = dWidth > MIN_EXTENT ? (box.dRight - box.dLeft) / dWidth : 1.0;
    const double sy = dHeight > MIN_EXTENT ? (box.dBottom - box.dTop) / dHeight : 1.0;
    if (sx == 1.0 && sy == 1.0)
        return;
    // The lambda captures anchor, sx and sy by reference; these locals outlive the Transform call.
    scope.Transform(
        context,
        [&](const DPoint& p) { return DPoint{anchor.x + (p.x - anchor.x) * sx, anchor.y + (p.y - anchor.y) * sy}; },
        true);
    scope.Announce(context);
}

void CSelectionTool::OnButtonUp(MYCDC& context, CDesign& design)
{
    // m_drag and the cursor are copied before Cancel resets the state. A DRAG_PRESSED that never
    // moved needs nothing more, because the press already handled the selection.
    const Drag drag = m_drag;
    const DPoint cursor = CursorOf(context);
    Cancel(context);
    const std::unique_ptr<CSelectionScope> scope = CSelectionScope::For(context, design);
    if (drag == DRAG_BAND)
        FinishBand(context, *scope, cursor);
    else if (drag == DRAG_RESIZE)
        FinishResize(context, *scope, cursor);
    else if (drag == DRAG_MOVE)
    {
        const DPoint offset = MoveOffset(context, cursor);
        if (offset.x == 0.0 && offset.y == 0.0)
            return;
        scope->Transform(context, [&](const DPoint& p) { return DPoint{p.x + offset.x, p.y + offset.y}; }, false);
        scope->Announce(context);
    }
}

void CSelectionTool::Cancel(MYCDC& context)
{
    m_feedback.Hide(context);
    m_drag = DRAG_NONE;
}

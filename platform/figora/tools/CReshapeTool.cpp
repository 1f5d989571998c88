/*
 * Lets the outline points of the selected objects be picked and dragged. OnButtonDown finds the
 * nearest point with NodeAt, keeps its indices in m_node, works out m_reach from ShiftRoom and
 * collects the points on either side. OnMouseMove draws XOR lines from those neighbours to the
 * clamped cursor. OnButtonUp records an undo step, writes the point, lets CContourNodes adjust the
 * contour when the point is not a node, and stitches the object again. m_node holds indices rather
 * than pointers, so Picked and PickedNode look the point up again each time.
 */
#include "CReshapeTool.h"

#include "CContourNodes.h"
#include "CDesign.h"
#include "CSelection.h"
#include "CSelectionTool.h"
#include "CViewMapping.h"
#include "DesignArea.h"
#include "PlaneGeometry.h"

#include <algorithm>

bool CReshapeTool::HasNodes(const CDesignObject& object)
{
    // Only the type and IsFixed decide here; whether the object is selected is checked by NodeAt
    // and PickedNode.
    return object.Type() != CDesignObject::TYPE_MANUAL && object.Type() != CDesignObject::TYPE_TEXT &&
           !object.IsFixed();
}

bool CReshapeTool::NodeAt(const MYCDC& context, const CDesign& design, const DPoint& at, Node& node) const
{
    // The pick radius is the design distance that PICK_PIXELS pixels cover in this view, so a
    // point is equally easy to hit at any zoom.
    double dBest = CViewMapping(context).Pixels(PICK_PIXELS);
    bool bFound = false;
    const auto& objects = design.Objects();
    // Objects are walked from the highest index down, and a tie keeps the first point found. For
    // example, with points at the same distance in objects[5] and objects[2], the one in
    // objects[5] stays picked.
    for (size_t i = objects.size(); i-- > 0;)
    {
        if (!objects[i]->bSelected || !HasNodes(*objects[i]))
            continue;
        const auto& contours = objects[i]->contours;
        for (size_t c = 0; c < contours.size(); ++c)
            for (size_t p = 0; p < contours[c].size(); ++p)
            {
                const double dDistance = Distance(at, DPoint{contours[c][p].x, contours[c][p].y});
                // The first hit may lie exactly on the radius; after that, only a strictly nearer
                // point replaces it.
                if (dDistance < dBest || (!bFound && dDistance <= dBest))
                {
                    dBest = dDistance;
                    node = Node{i, c, p};
                    bFound = true;
                }
            }
    }
    return bFound;
}

su_dPOINT* CReshapeTool::Picked(CDesign& design) const
{
    const auto& objects = design.Objects();
    // Each index is bounds-checked, so a stale m_node yields null instead of an out-of-range
    // access.
    if (m_node.nObject >= objects.size() || m_node.nContour >= objects[m_node.nObject]->contours.size())
        return nullptr;
    std::vector<su_dPOINT>& contour = objects[m_node.nObject]->contours[m_node.nContour];
    return m_node.nPoint < contour.size() ? &contour[m_node.nPoint] : nullptr;
}

bool CReshapeTool::OnButtonDown(MYCDC& context, const CDesign& design)
{
    // Cancel empties m_neighbours from any earlier drag; without it the pushes below would add to
    // the old neighbours.
    Cancel(context);
    m_pressed = DPoint{context.ptCursor.x, context.ptCursor.y};
    // m_bPicked outlives the drag, so PickedNode can still report this pick after the release.
    m_bPicked = NodeAt(context, design, m_pressed, m_node);
    if (!m_bPicked)
        return false;
    const CDesignObject& object = *design.Objects()[m_node.nObject];
    const std::vector<su_dPOINT>& contour = object.contours[m_node.nContour];
    const size_t n = contour.size(), p = m_node.nPoint;
    // A zero-size box at the point goes through ShiftRoom, and the offsets it returns are added
    // per side. For example, a point at (10,20) with room {-4,-6,5,2} gets a reach of
    // (6,14)-(15,22).
    const AreaBox point{contour[p].x, contour[p].y, contour[p].x, contour[p].y};
    const AreaBox room = ShiftRoom(point);
    m_reach = AreaBox{point.dLeft + room.dLeft, point.dTop + room.dTop, point.dRight + room.dRight,
                      point.dBottom + room.dBottom};
    // Regions with more than two points wrap around. With n=4 and p=0, the neighbours are
    // (0+4-1)%4=3 and 1. Open or shorter contours get only the neighbours that exist.
    const bool bClosed = object.IsRegion() && n > 2;
    if (p > 0 || bClosed)
        m_neighbours.push_back(DPoint{contour[(p + n - 1) % n].x, contour[(p + n - 1) % n].y});
    if (p + 1 < n || bClosed)
        m_neighbours.push_back(DPoint{contour[(p + 1) % n].x, contour[(p + 1) % n].y});
    // Dragging starts even for a plain click; OnButtonUp tells the click apart by comparing the
    // release with m_pressed.
    m_bDragging = true;
    return true;
}

int CReshapeTool::OnMouseMove(MYCDC& context)
{
    if (!m_bDragging)
        return -1;
    // The lines follow the clamped target, not the raw cursor, so they show where the point will
    // actually land.
    const DPoint cursor = Target(context);
    std::vector<std::vector<DPoint>> lines;
    for (const DPoint& neighbour : m_neighbours)
        lines.push_back({neighbour, cursor});
    m_feedback.Show(context, CXorFeedback::PEN_MOVE, lines);
    return CSelectionTool::ScrollDirection(context, context.ptCursor);
}

void CReshapeTool::OnButtonUp(MYCDC& context, CDesign& design)
{
    if (!m_bDragging)
        return;
    Cancel(context);
    su_dPOINT* pPoint = Picked(design);
    // The comparison is exact, so any movement at all counts as a drag.
    const bool bClickOnly = m_pressed.x == context.ptCursor.x && m_pressed.y == context.ptCursor.y;  // picks, never nudges
    const DPoint target = Target(context);
    // No undo step is recorded when the point would not move.
    if (pPoint == nullptr || bClickOnly || (pPoint->x == target.x && pPoint->y == target.y))
        return;
    design.RecordStep();  // copies the objects; the point stays where it is
    pPoint->x = target.x;
    pPoint->y = target.y;
    CDesignObject& object = *design.Objects()[m_node.nObject];
    std::vector<su_dPOINT>& contour = object.contours[m_node.nContour];
    // If the moved point plays a role other than a node, FollowHandle adjusts the contour around
    // node nNode, and the rebuilt contour replaces the stored one.
    CContourNodes nodes(contour, object.IsRegion());
    size_t nNode = 0;
    CContourNodes::Role role = CContourNodes::ROLE_NODE;
    if (nodes.RoleOf(m_node.nPoint, nNode, role) && role != CContourNodes::ROLE_NODE)
    {
        nodes.FollowHandle(nNode, role);
        contour = nodes.Contour();
    }
    design.Restitch(object);
    CSelection::DesignChanged(context, design);
}

DPoint CReshapeTool::Target(const MYCDC& context) const
{
    // Clamps each axis to m_reach. For example, with a reach of 0..100 in x, a cursor at x=120
    // gives 100.
    return DPoint{std::clamp(context.ptCursor.x, m_reach.dLeft, m_reach.dRight),
                  std::clamp(context.ptCursor.y, m_reach.dTop, m_reach.dBottom)};
}

void CReshapeTool::Cancel(MYCDC& context)
{
    m_feedback.Hide(context);
    m_neighbours.clear();
    m_bDragging = false;
}

bool CReshapeTool::PickedNode(const CDesign& design, size_t& nObject, size_t& nContour, size_t& nPoint) const
{
    const auto& objects = design.Objects();
    if (!m_bPicked || m_node.nObject >= objects.size())
        return false;
    const CDesignObject& object = *objects[m_node.nObject];
    // Selection and HasNodes are checked again because they can change after the press; control
    // points are rejected, so only nodes are reported.
    if (!object.bSelected || !HasNodes(object) || m_node.nContour >= object.contours.size())
        return false;
    const std::vector<su_dPOINT>& contour = object.contours[m_node.nContour];
    if (m_node.nPoint >= contour.size() || contour[m_node.nPoint].byKind == su_dPOINT::KIND_CONTROL)
        return false;
    nObject = m_node.nObject;
    nContour = m_node.nContour;
    nPoint = m_node.nPoint;
    return true;
}

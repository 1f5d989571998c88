/*
 * Computes bounding boxes and checks that a command's resulting box stays inside the design area,
 * or at least reaches no further past an edge than the original box already did. CAreaExtent grows
 * one box point by point. ShiftRoom turns a box into the least and most shift allowed on each
 * axis. KeepsToDesignArea tests before and after against that room and posts WM_DRAW_BEYOND_AREA
 * when it refuses.
 */
#include "DesignArea.h"

#include <algorithm>

namespace
{
const double SLACK = 1e-6;  // logical units: a size typed in inches comes back a hair off

// Whether after, made from what lay in before, keeps to the area.
bool StaysInDesignArea(const AreaBox& before, const AreaBox& after)
{
    // Example: a before box with dLeft at -10 gets room.dLeft 0, so after.dLeft may go down to -10
    // but no lower. A before box with dLeft at 50 gets room.dLeft -50, so after.dLeft may go down
    // to 0.
    const AreaBox room = ShiftRoom(before);
    return after.dLeft >= before.dLeft + room.dLeft - SLACK && after.dTop >= before.dTop + room.dTop - SLACK &&
           after.dRight <= before.dRight + room.dRight + SLACK &&
           after.dBottom <= before.dBottom + room.dBottom + SLACK;
}
}  // namespace

void CAreaExtent::Add(const CDesignObject& object)
{
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    bool bAny = false;
    // The object's box is added only when the object reports bAny, so an object with no points
    // leaves the extent unchanged instead of adding a zero box.
    object.Widen(dLeft, dTop, dRight, dBottom, bAny);
    if (bAny)
        Add(AreaBox{dLeft, dTop, dRight, dBottom});
}

void CAreaExtent::Add(const CDesignObject& object, const std::function<DPoint(const DPoint&)>& map)
{
    const auto widen = [this, &map](double x, double y) {
        const DPoint mapped = map(DPoint{x, y});
        Widen(mapped.x, mapped.y);
    };
    for (const std::vector<su_dPOINT>& contour : object.contours)
        for (const su_dPOINT& point : contour)
            widen(point.x, point.y);
    for (const STITCH_PT& stitch : object.stitches)
        widen(stitch.x, stitch.y);
}

void CAreaExtent::Add(const AreaBox& box)
{
    Widen(box.dLeft, box.dTop);
    Widen(box.dRight, box.dBottom);
}

AreaBox CAreaExtent::Box() const
{
    return m_box;
}

void CAreaExtent::Widen(double x, double y)
{
    // The first point sets the box outright. Widening the initial zero box instead would drag
    // every extent out to include the origin.
    if (!m_bAny)
    {
        m_box = AreaBox{x, y, x, y};
        m_bAny = true;
        return;
    }
    m_box.dLeft = std::min(m_box.dLeft, x);
    m_box.dTop = std::min(m_box.dTop, y);
    m_box.dRight = std::max(m_box.dRight, x);
    m_box.dBottom = std::max(m_box.dBottom, y);
}

bool KeepsToDesignArea(const MYCDC& context, const AreaBox& before, const AreaBox& after, AreaRefusal refusal)
{
    if (StaysInDesignArea(before, after))
        return true;
    PostEngineMessage(context, WM_DRAW_BEYOND_AREA, static_cast<WPARAM>(refusal), 0);
    return false;
}

AreaBox ShiftRoom(const AreaBox& box)
{
    const double dArea = MYCDC::DESIGN_AREA;
    return AreaBox{std::min(0.0, box.dLeft) - box.dLeft, std::min(0.0, box.dTop) - box.dTop,
                   std::max(dArea, box.dRight) - box.dRight, std::max(dArea, box.dBottom) - box.dBottom};
}

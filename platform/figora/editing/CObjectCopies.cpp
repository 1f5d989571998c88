/*
 * Copies, transforms and inserts design objects. OfSelection deep-copies the selected objects.
 * Apply and Shift run a point map over the fill angle, the contours (or a text object's placement)
 * and the stitches. Insert checks the copies, records an undo step and renumbers groups and
 * combinations past the design's. It then resets their flags and splices them in, and Changed
 * normalises the objects and announces the new state. Box and Extent measure a list of objects;
 * Extent feeds the design-area check.
 */
#include "CObjectCopies.h"

#include "CLettering.h"
#include "CObjectUnits.h"
#include "CSelection.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
// Numbers above every number of the design, so copies never join a group or combination of it.
void Renumber(const ObjectList& design, ObjectList& copies)
{
    // E.g. a largest group of 3 and a largest combination of 5 give nNext 6; copies with groups 2,
    // 2 and 7 and no combination get groups 6, 6 and 7.
    int nNext = 1;
    for (const std::unique_ptr<CDesignObject>& object : design)
        nNext = std::max({nNext, object->nGroup + 1, object->nCombine + 1});
    std::map<int, int> groups, combinations;
    // 0 means no group and stays 0. Equal old numbers map to one new number, so copies of one
    // group still group together. Groups and combinations draw from the same counter.
    const auto fresh = [&nNext](std::map<int, int>& numbers, int nOld) {
        if (nOld == 0)
            return 0;
        auto found = numbers.find(nOld);
        return found != numbers.end() ? found->second : (numbers[nOld] = nNext++);
    };
    for (std::unique_ptr<CDesignObject>& copy : copies)
    {
        copy->nGroup = fresh(groups, copy->nGroup);
        copy->nCombine = fresh(combinations, copy->nCombine);
    }
}
}  // namespace

ObjectList CObjectCopies::OfSelection(const CDesign& design)
{
    ObjectList copies;
    for (const std::unique_ptr<CDesignObject>& object : design.Objects())
        if (object->bSelected)
            copies.push_back(std::make_unique<CDesignObject>(*object));
    return copies;
}

// True when the object has usable coordinates now and the mapped corners of its box are usable
// too.
bool CObjectCopies::StaysUsable(const CDesignObject& object, const Map& map)
{
    if (!object.HasUsableCoordinates())
        return false;
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    bool bAny = false;
    object.Widen(dLeft, dTop, dRight, dBottom, bAny);
    // An affine map takes the box's corners to the extremes of the result.
    for (const DPoint& corner : {DPoint{dLeft, dTop}, DPoint{dRight, dTop}, DPoint{dLeft, dBottom}, DPoint{dRight, dBottom}})
    {
        const DPoint mapped = map(corner);
        if (!CDesignObject::IsUsable(mapped.x, mapped.y))
            return false;
    }
    return true;
}

void CObjectCopies::TurnFillAngle(CDesignObject& object, const Map& map)
{
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    bool bAny = false;
    object.Widen(dLeft, dTop, dRight, dBottom, bAny);
    // A fill angle that is not finite counts as 0.
    const double dAngle = std::isfinite(object.dFillAngle) ? object.dFillAngle * PI / 180.0 : 0.0;
    const DPoint middle{(dLeft + dRight) / 2.0, (dTop + dBottom) / 2.0};
    const DPoint from = map(middle);
    const DPoint to = map(DPoint{middle.x + std::cos(dAngle), middle.y + std::sin(dAngle)});  // 0.1 mm along the rows
    const double dx = to.x - from.x, dy = to.y - from.y;
    // Leaves the angle alone when the object has no extent, or when the map collapses the row
    // direction or makes it non-finite.
    if (!bAny || !(std::hypot(dx, dy) > 0.0) || !std::isfinite(dx) || !std::isfinite(dy))
        return;
    // The turn the map gives the row direction, wrapped to -pi..pi. E.g. rows at 30 degrees under
    // a 90-degree rotation turn by 90, giving 120.
    const double dTurn = std::remainder(std::atan2(dy, dx) - dAngle, 2.0 * PI);
    if (std::fabs(dTurn) > 1e-12)
        object.dFillAngle = std::remainder(dAngle + dTurn, 2.0 * PI) * 180.0 / PI;
}

void CObjectCopies::Apply(CDesignObject& object, const Map& map)
{
    TurnFillAngle(object, map);
    // A text object keeps the map in its placement, so the next layout of its letters keeps it too.
    if (object.Type() == CDesignObject::TYPE_TEXT)
        CLettering::Place(object, map);
    else
        for (std::vector<su_dPOINT>& contour : object.contours)
            for (su_dPOINT& point : contour)
            {
                const DPoint moved = map(DPoint{point.x, point.y});
                point.x = moved.x;
                point.y = moved.y;
            }
    // Stitches are mapped for every object, text objects included.
    for (STITCH_PT& stitch : object.stitches)
    {
        const DPoint moved = map(DPoint{stitch.x, stitch.y});
        stitch.x = moved.x;
        stitch.y = moved.y;
    }
}

void CObjectCopies::Apply(ObjectList& objects, const Map& map)
{
    for (std::unique_ptr<CDesignObject>& object : objects)
        Apply(*object, map);
}

void CObjectCopies::Shift(ObjectList& objects, double dx, double dy)
{
    Apply(objects, [dx, dy](const DPoint& p) { return DPoint{p.x + dx, p.y + dy}; });
}

// Widens the box the caller passes in, and returns bAny as the objects' Widen calls leave it.
bool CObjectCopies::Box(const ObjectList& objects, double& dLeft, double& dTop, double& dRight, double& dBottom)
{
    bool bAny = false;
    for (const std::unique_ptr<CDesignObject>& object : objects)
        object->Widen(dLeft, dTop, dRight, dBottom, bAny);
    return bAny;
}

AreaBox CObjectCopies::Extent(const ObjectList& objects)
{
    CAreaExtent extent;
    for (const std::unique_ptr<CDesignObject>& object : objects)
        extent.Add(*object);
    return extent.Box();
}

bool CObjectCopies::Insert(MYCDC& context, CDesign& design, ObjectList copies, size_t nAt, const AreaBox& source,
                           Selected selected)
{
    // An empty list, or any copy without usable coordinates, refuses the whole insert before
    // anything changes.
    if (copies.empty() || !std::all_of(copies.begin(), copies.end(), [](const std::unique_ptr<CDesignObject>& copy) {
            return copy->HasUsableCoordinates();
        }))
        return false;
    // A refused placement also returns before an undo step is recorded.
    if (!KeepsToDesignArea(context, source, Extent(copies), AreaRefusal::PLACE))
        return false;
    // Recorded before any change, so undo restores the design without the copies.
    design.RecordStep();
    Renumber(design.Objects(), copies);
    for (std::unique_ptr<CDesignObject>& copy : copies)
    {
        // Copies always arrive visible and unlocked, whatever state their sources had.
        copy->bHidden = false;
        copy->bLocked = false;
        copy->bSelected = selected == SELECT_COPIES;
    }
    // The selection is cleared while the copies are not yet in the design, so they end up as the
    // only selected objects.
    if (selected == SELECT_COPIES)
        CSelection::Clear(design);
    ObjectList& objects = design.MutableObjects();
    // An nAt past the end appends the copies.
    nAt = std::min(nAt, objects.size());
    objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(nAt), std::make_move_iterator(copies.begin()),
                   std::make_move_iterator(copies.end()));
    Changed(context, design);
    return true;
}

void CObjectCopies::Changed(MYCDC& context, CDesign& design)
{
    // Normalising runs before the selection is refreshed, so the announcement sees the final
    // objects.
    CObjectUnits::Normalise(design.Objects());
    CSelection::DesignChanged(context, design);
    CSelection::Announce(context, design);
}

// Arranging the objects: combinations, groups, locking, hiding, the sewing order and selecting everything.
// Each change is one undo step, marks the design modified, republishes its stitches and repaints.
#include "Figora.h"

#include "CObjectInfoList.h"
#include "CObjectUnits.h"
#include "CSelection.h"
#include "EngineCall.h"

#include <algorithm>
#include <functional>

namespace
{
// Test picks the objects a command acts on and Change is applied to each picked one, so one
// ChangeEach serves locking, referencing, uncombining, grouping and closing.
typedef std::function<bool(const CDesignObject&)> Test;
typedef std::function<void(CDesignObject&)> Change;

bool IsSelected(const CDesignObject& object)
{
    return object.bSelected;
}

// True as soon as one object passes; an empty design gives false, which lets ChangeEach and MoveTo
// return before recording an undo step.
bool AnyObject(const CFigoraEngine& engine, const Test& test)
{
    const auto& objects = engine.Objects();
    return std::any_of(objects.begin(), objects.end(), [&](const std::unique_ptr<CDesignObject>& p) { return test(*p); });
}

// After the objects changed: the numbers made sound, the view told of the design and, when it changed too, of
// the selection.
void Changed(MYCDC& context, CFigoraEngine& engine, bool bSelection)
{
    // Normalise runs first so the view hears of the design only after the numbers are settled;
    // Announce follows only for callers whose change touched the selection.
    CObjectUnits::Normalise(engine.Objects());
    CSelection::DesignChanged(context, engine);
    if (bSelection)
        CSelection::Announce(context, engine);
}

// One step that changes every object passing the test; nothing when none does.
void ChangeEach(MYCDC& context, CFigoraEngine& engine, const Test& test, const Change& change, bool bSelection)
{
    // The test runs twice, here and in the loop, so it must change nothing and give the same
    // answer both times. Checking first keeps a command that changes nothing from adding an undo
    // step.
    if (!AnyObject(engine, test))
        return;
    // The step is recorded before the loop touches any object.
    engine.RecordStep();
    for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
        if (test(*object))
            change(*object);
    Changed(context, engine, bSelection);
}

void Combine(MYCDC& context, CFigoraEngine& engine)
{
    // Fewer than two selected objects make no combination, and nothing is recorded.
    if (CObjectUnits::SelectedCount(engine.Objects()) < 2)
        return;
    engine.RecordStep();
    ObjectList& objects = engine.MutableObjects();
    const int nNumber = CObjectUnits::FreeNumber(objects, false);
    ObjectList members, rest;
    // nPlace ends as the number of unselected objects before the first selected one, which is
    // where the combination sits among the rest. Example: A, b, C, d with b and d selected: at b
    // rest holds A, so nPlace is 1; at d rest holds A, C, but min keeps 1; the result is A, b, d,
    // C.
    size_t nPlace = objects.size();
    // Every pointer is moved out of objects, and the emptied list is overwritten by rest below.
    for (std::unique_ptr<CDesignObject>& object : objects)
    {
        if (object->bSelected)
        {
            nPlace = std::min(nPlace, rest.size());
            members.push_back(std::move(object));
        }
        else
            rest.push_back(std::move(object));
    }
    // The combination is locked if any member was, but hidden only if all were, so combining never
    // hides a visible object.
    const bool bLocked = std::any_of(members.begin(), members.end(), [](const auto& p) { return p->bLocked; });
    const bool bHidden = std::all_of(members.begin(), members.end(), [](const auto& p) { return p->bHidden; });
    // Members take the group of the first selected object in sewing order; members cannot be empty
    // because at least two objects are selected.
    const int nGroup = members.front()->nGroup;
    for (std::unique_ptr<CDesignObject>& member : members)
    {
        member->nCombine = nNumber;
        member->nGroup = nGroup;
        member->bLocked = bLocked;
        member->bHidden = bHidden;
    }
    rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(nPlace), std::make_move_iterator(members.begin()),
                std::make_move_iterator(members.end()));
    objects = std::move(rest);
    // true: the selection is announced as well, since the selected objects may now sit at new
    // places in the list.
    Changed(context, engine, true);
}

void Group(MYCDC& context, CFigoraEngine& engine)
{
    if (CObjectUnits::SelectedCount(engine.Objects()) < 2)
        return;
    // The number is taken once, before ChangeEach, so every selected object receives the same
    // group.
    const int nGroup = CObjectUnits::FreeNumber(engine.Objects(), true);
    ChangeEach(context, engine, IsSelected, [nGroup](CDesignObject& object) { object.nGroup = nGroup; }, false);
}

void Ungroup(MYCDC& context, CFigoraEngine& engine)
{
    // One entry per selected grouped object, so a group may appear more than once, which find
    // tolerates.
    std::vector<int> groups;
    for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
        if (object->bSelected && object->nGroup != 0)
            groups.push_back(object->nGroup);
    // Ungrouping takes in whole groups, so unselected objects that share a group with a selected
    // one are freed too; group 0 means no group and is never matched.
    const auto inGroup = [&groups](const CDesignObject& object) {
        return object.nGroup != 0 && std::find(groups.begin(), groups.end(), object.nGroup) != groups.end();
    };
    ChangeEach(context, engine, inGroup, [](CDesignObject& object) { object.nGroup = 0; }, false);
}

// The objects OnEdit_Hide_Draw names: the unit at the position, or the selection.
std::vector<size_t> Targets(const CFigoraEngine& engine, POSITION pos)
{
    const auto& objects = engine.Objects();
    std::vector<size_t> out;
    // With a position only the unit found there counts, selected or not; a position that does not
    // give an index yields an empty list, and Hide then does nothing.
    if (pos != nullptr)
    {
        size_t nIndex = 0;
        if (CObjectInfoList::IndexOf(pos, objects.size(), nIndex))
            out = CObjectUnits::Bundle(objects, nIndex, false);
        return out;
    }
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i]->bSelected)
            out.push_back(i);
    return out;
}

void Hide(MYCDC& context, CFigoraEngine& engine, POSITION pos, bool bShow)
{
    const std::vector<size_t> targets = Targets(engine, pos);
    const auto& objects = engine.Objects();
    // Only a target whose state would change counts: a hidden one when showing, a visible one when
    // hiding. With no such target no undo step is recorded.
    const bool bAny = std::any_of(targets.begin(), targets.end(),
                                  [&](size_t i) { return objects[i]->bHidden == bShow; });
    if (!bAny)
        return;
    engine.RecordStep();
    bool bDeselected = false;
    for (size_t i : targets)
    {
        objects[i]->bHidden = !bShow;
        // This becomes true only when hiding removes a selected object from the selection, and
        // only then is the selection announced.
        bDeselected = bDeselected || (!bShow && objects[i]->bSelected);
        objects[i]->bSelected = objects[i]->bSelected && bShow;  // a hidden object leaves the selection
    }
    Changed(context, engine, bDeselected);
}

// The objects in their new order: the selected units, in their order, next to the target's unit.
bool MoveSelection(CFigoraEngine& engine, size_t nTarget, bool bBefore)
{
    const auto& objects = engine.Objects();
    // The target's unit runs from nFirst up to, but not including, nEnd.
    const CObjectUnits::Unit target = CObjectUnits::Around(objects, nTarget);
    std::vector<size_t> order, moved;
    for (size_t i = 0; i < objects.size(); ++i)
        (objects[i]->bSelected ? moved : order).push_back(i);
    // The anchor is the unit's first index when moving before it and its last when moving after,
    // so the selection lands beside the whole unit. Example: five objects, 1 and 3 selected,
    // target unit 4 to 5, after: order 0, 2, 4 becomes 0, 2, 4, 1, 3.
    const size_t nAnchor = bBefore ? target.nFirst : target.nEnd - 1;
    auto at = std::find(order.begin(), order.end(), nAnchor);
    order.insert(bBefore ? at : at + 1, moved.begin(), moved.end());
    // An order equal to 0, 1, 2 and so on means nothing would move, so false is returned with no
    // undo step.
    bool bSame = true;
    for (size_t i = 0; i < order.size(); ++i)
        bSame = bSame && order[i] == i;
    if (bSame)
        return false;
    engine.RecordStep();
    ObjectList& list = engine.MutableObjects();
    ObjectList reordered;
    reordered.reserve(list.size());
    // order holds every index once, so each pointer is moved into reordered exactly once.
    for (size_t i : order)
        reordered.push_back(std::move(list[i]));
    list = std::move(reordered);
    return true;
}

void MoveTo(MYCDC& context, CFigoraEngine& engine, POSITION pos, bool bBefore)
{
    const auto& objects = engine.Objects();
    size_t nTarget = 0;
    // The position must give an index, that object must not be selected, and something must be
    // selected; otherwise nothing moves.
    if (!CObjectInfoList::IndexOf(pos, objects.size(), nTarget) || objects[nTarget]->bSelected ||
        !AnyObject(engine, IsSelected))
        return;
    if (MoveSelection(engine, nTarget, bBefore))
        Changed(context, engine, false);
}
}  // namespace

void OnEdit_Combine_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { Combine(context, engine); });
}

void OnEdit_Uncombine_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) {
        // Only selected objects lose their combine number; unselected members of the same
        // combination keep theirs.
        ChangeEach(context, engine, [](const CDesignObject& o) { return o.bSelected && o.nCombine != 0; },
                   [](CDesignObject& o) { o.nCombine = 0; }, false);
    });
}

void OnEdit_Group_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { Group(context, engine); });
}

void OnEdit_Ungroup_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { Ungroup(context, engine); });
}

void OnEdit_Lock_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) {
        // Objects already locked fail the test, so locking again records no undo step; Unlock,
        // Reference and UnReference follow the same rule.
        ChangeEach(context, engine, [](const CDesignObject& o) { return o.bSelected && !o.bLocked; },
                   [](CDesignObject& o) { o.bLocked = true; }, false);
    });
}

void OnEdit_Unlock_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) {
        ChangeEach(context, engine, [](const CDesignObject& o) { return o.bSelected && o.bLocked; },
                   [](CDesignObject& o) { o.bLocked = false; }, false);
    });
}

void OnEdit_Hide_Draw(MYCDC* pContext, POSITION pos, bool bShow)
{
    // A null pos acts on the selection, any other pos on the unit there; bShow true shows, false
    // hides.
    EngineCall(pContext, [&](MYCDC& context, CFigoraEngine& engine) { Hide(context, engine, pos, bShow); });
}

void OnEdit_Close_Draw(MYCDC* pContext)
{
    // A line closes once it has three points; it always opens again.
    const auto closable = [](const CDesignObject& o) {
        // Only run lines and polylines that are not fixed and have at least one contour qualify.
        const bool bLine = o.Type() == CDesignObject::TYPE_RUN_LINE || o.Type() == CDesignObject::TYPE_POLYLINE;
        return o.bSelected && !o.IsFixed() && bLine && !o.contours.empty() &&
               (o.bClosed || o.contours.front().size() >= 3);
    };
    EngineCall(pContext, [&](MYCDC& context, CFigoraEngine& engine) {
        ChangeEach(context, engine, closable, [&engine](CDesignObject& o) {
            // One command both closes and opens; each toggled object is restitched at once, within
            // the same undo step.
            o.bClosed = !o.bClosed;
            engine.Restitch(o);
        }, false);
    });
}

void OnEdit_Reference_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) {
        ChangeEach(context, engine, [](const CDesignObject& o) { return o.bSelected && !o.bReference; },
                   [](CDesignObject& o) { o.bReference = true; }, false);
    });
}

void OnEdit_UnReference_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) {
        ChangeEach(context, engine, [](const CDesignObject& o) { return o.bSelected && o.bReference; },
                   [](CDesignObject& o) { o.bReference = false; }, false);
    });
}

void SelAllObjs_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) {
        // Selecting all changes only flags: no undo step and no design change. The selection is
        // announced only if some object was unselected, so an empty design announces nothing.
        bool bChanged = false;
        for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
        {
            bChanged = bChanged || !object->bSelected;
            object->bSelected = true;
        }
        if (bChanged)
            CSelection::Announce(context, engine);
    });
}

void OnLoc_To_Draw(MYCDC* pContext, POSITION pos, bool bBefore)
{
    EngineCall(pContext, [&](MYCDC& context, CFigoraEngine& engine) { MoveTo(context, engine, pos, bBefore); });
}

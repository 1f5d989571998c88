/*
 * Derives units from the combine numbers of adjacent objects and bundles from group numbers, and
 * renumbers both after edits. Of splits the list in one pass into runs of equal non-zero combine
 * numbers and lone objects. SelectedCount, Normalise and IsSound all work from those runs, and
 * Around finds the same run from a single index.
 */
#include "CObjectUnits.h"

#include <algorithm>
#include <map>
#include <set>

std::vector<CObjectUnits::Unit> CObjectUnits::Of(const ObjectList& objects)
{
    std::vector<Unit> units;
    for (size_t i = 0; i < objects.size();)
    {
        size_t nEnd = i + 1;
        // Combine number 0 always makes a unit of one. For example, combine numbers 0,3,3,0,3 give
        // the units [0,1), [1,3), [3,4) and [4,5).
        const int nCombine = objects[i]->nCombine;
        while (nCombine != 0 && nEnd < objects.size() && objects[nEnd]->nCombine == nCombine)
            ++nEnd;
        units.push_back(Unit{i, nEnd});
        i = nEnd;
    }
    return units;
}

CObjectUnits::Unit CObjectUnits::Around(const ObjectList& objects, size_t nIndex)
{
    Unit unit{nIndex, nIndex + 1};
    const int nCombine = objects[nIndex]->nCombine;
    if (nCombine == 0)
        return unit;
    while (unit.nFirst > 0 && objects[unit.nFirst - 1]->nCombine == nCombine)
        --unit.nFirst;
    while (unit.nEnd < objects.size() && objects[unit.nEnd]->nCombine == nCombine)
        ++unit.nEnd;
    return unit;
}

std::vector<size_t> CObjectUnits::Bundle(const ObjectList& objects, size_t nIndex, bool bGroup)
{
    const int nGroup = objects[nIndex]->nGroup;
    std::vector<size_t> out;
    // A group bundle takes every object with the group number anywhere in the list, not only
    // neighbours, and leaves out the combination's own search.
    if (bGroup && nGroup != 0)
    {
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->nGroup == nGroup)
                out.push_back(i);
        return out;
    }
    const Unit unit = Around(objects, nIndex);
    for (size_t i = unit.nFirst; i < unit.nEnd; ++i)
        out.push_back(i);
    return out;
}

size_t CObjectUnits::SelectedCount(const ObjectList& objects)
{
    size_t nCount = 0;
    for (const Unit& unit : Of(objects))
        for (size_t i = unit.nFirst; i < unit.nEnd; ++i)
            if (objects[i]->bSelected)
            {
                ++nCount;
                break;
            }
    return nCount;
}

void CObjectUnits::Normalise(const ObjectList& objects)
{
    // Combinations of two or more objects are numbered 1, 2 and so on in list order. A run of one
    // loses its number.
    int nNextCombine = 1;
    for (const Unit& unit : Of(objects))
    {
        const bool bCombined = unit.nEnd - unit.nFirst > 1;
        for (size_t i = unit.nFirst; i < unit.nEnd; ++i)
            objects[i]->nCombine = bCombined ? nNextCombine : 0;
        nNextCombine += bCombined ? 1 : 0;
    }
    std::map<int, size_t> unitsOfGroup;
    // Units are counted by their first member's group. Objects whose group has fewer than two such
    // units are ungrouped below.
    for (const Unit& unit : Of(objects))
        if (objects[unit.nFirst]->nGroup != 0)
            ++unitsOfGroup[objects[unit.nFirst]->nGroup];
    std::map<int, int> renumbered;
    for (const std::unique_ptr<CDesignObject>& object : objects)
    {
        if (object->nGroup == 0)
            continue;
        if (unitsOfGroup[object->nGroup] < 2)
        {
            object->nGroup = 0;
            continue;
        }
        // emplace keeps the first number handed out, so groups are numbered by first appearance.
        // For example, groups 7,7,4,4 become 1,1,2,2.
        const auto found = renumbered.emplace(object->nGroup, static_cast<int>(renumbered.size()) + 1).first;
        object->nGroup = found->second;
    }
}

bool CObjectUnits::IsSound(const ObjectList& objects)
{
    std::set<int> seen;
    for (const Unit& unit : Of(objects))
    {
        const CDesignObject& first = *objects[unit.nFirst];
        // Only the first member is checked for negative numbers. The others must match its group,
        // hidden and locked flags below.
        if (first.nCombine < 0 || first.nGroup < 0)
            return false;
        if (first.nCombine == 0)
            continue;
        // A combination must hold at least two objects, and its number must not reappear in a
        // later, separate run.
        if (unit.nEnd - unit.nFirst < 2 || !seen.insert(first.nCombine).second)
            return false;
        for (size_t i = unit.nFirst + 1; i < unit.nEnd; ++i)
        {
            const CDesignObject& member = *objects[i];
            if (member.nGroup != first.nGroup || member.bHidden != first.bHidden || member.bLocked != first.bLocked)
                return false;
        }
    }
    return true;
}

int CObjectUnits::FreeNumber(const ObjectList& objects, bool bGroup)
{
    int nMax = 0;
    for (const std::unique_ptr<CDesignObject>& object : objects)
        nMax = std::max(nMax, bGroup ? object->nGroup : object->nCombine);
    return nMax + 1;
}

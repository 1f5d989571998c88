#pragma once
// What the object lists show as one object and a click in the design picks. A unit is a combination (its
// members side by side, sharing a combine number) or a single object; a bundle is a unit together with every
// unit of its group. Members of a combination share their group, hidden and locked flags and their selection.
#include "CDesignObject.h"

#include <vector>

class CObjectUnits
{
public:
    struct Unit
    {
        size_t nFirst;
        size_t nEnd;  // one past the last member
    };

    static std::vector<Unit> Of(const ObjectList& objects);
    // The unit holding object nIndex.
    static Unit Around(const ObjectList& objects, size_t nIndex);
    // The indices, ascending, of the unit of nIndex and, with bGroup, of every object of its group.
    static std::vector<size_t> Bundle(const ObjectList& objects, size_t nIndex, bool bGroup);
    // How many units have a selected member.
    static size_t SelectedCount(const ObjectList& objects);
    // Keeps the numbers sound after a change: a combination of one object and a group of one unit dissolve,
    // and the numbers count from 1 in sewing order.
    static void Normalise(const ObjectList& objects);
    // A loaded list: every combination two or more objects side by side with one group, hidden and locked
    // flag, each number used by one combination only, no negative numbers.
    static bool IsSound(const ObjectList& objects);
    // The first number no object uses as a group (bGroup) or combination.
    static int FreeNumber(const ObjectList& objects, bool bGroup);
};

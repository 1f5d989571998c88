#pragma once
// One row of the colour-object list: a colour block of objects sewn one after another in one thread, or one
// object sewn in several colours. The per-object lists are parallel: entry k of each is the row's k-th object.
#include "ClassLibCore.h"
#include "OBJ_COLOR.h"

struct VIEW_ROW_DATA1
{
    BYTE byExpanded = 0;                  // 1: one line per object
    CList<bool> lstSelected{10};
    CList<OBJ_COLOR> lstColors{10};       // colour numbers are the engine's colour index plus 1
    CList<int> lstInputTypes{10};
    CList<int> lstStitchTypes{10};
    CList<long> lstStitchCounts{10};
    CList<int> lstEngineIndices{10};      // 0-based places in the engine's object-information list

    int ObjectCount() const { return static_cast<int>(lstEngineIndices.GetCount()); }
    int ColorCount() const { return static_cast<int>(lstColors.GetCount()); }
};

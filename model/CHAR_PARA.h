#pragma once
// One glyph turned into design points: its character code, the outline points of all its contours (glyph units,
// y pointing down, kinds as su_dPOINT says) and one closed group per contour over them.
#include "ClassLibCore.h"
#include "GROUP_INFO.h"
#include "su_dPOINT.h"

struct CHAR_PARA
{
    UINT nCode = 0;
    CList<su_dPOINT> listPoint{10};
    CList<GROUP_INFO> listGroup{10};

    CHAR_PARA() = default;
    CHAR_PARA(const CHAR_PARA&) = delete;  // the groups hold positions in this record's point list
    CHAR_PARA& operator=(const CHAR_PARA&) = delete;
};

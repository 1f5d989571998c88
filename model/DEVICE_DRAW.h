#pragma once
// A sequin or rhinestone device of the machine: the form it puts down and the colour it is shown in.
#include "CValueList.h"
#include "GROUP_INDEX.h"
#include "su_dPOINT.h"

struct DEVICE_DRAW
{
    CString strName;               // form name in its library
    double dSize = 0.0;            // millimetres: the width of the form's outline
    COLORREF crColor = 0;
    CValueList<CList<su_dPOINT>> lstPoint; // outline, logical units
    CValueList<CList<GROUP_INDEX>> lstGroup; // the last group is the reference group (kind 1)
};

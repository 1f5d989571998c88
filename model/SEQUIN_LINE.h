#pragma once
// A wrap-line pattern of the "SequinThread" library: the threads laid over a sequin, one angle per line.
#include "CValueList.h"
#include "ClassLibCore.h"

struct SEQUIN_LINE
{
    enum { MAX_ANGLES = 360 };  // lines of a pattern at most; a file naming more is refused

    int nNumber = 0;
    CString strName;           // key in the library
    BYTE byType = 0;           // 0 loop, 1 concentric, 2 fish scale
    CValueList<CList<double>> lstAngle; // degrees
};

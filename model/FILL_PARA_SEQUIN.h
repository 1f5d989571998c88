#pragma once
// Sequin effect of STITCH_EFFECT. It owns the schemes of its repeat list.
#include "COwningList.h"
#include "SEQUIN_SCHEME.h"

struct FILL_PARA_SEQUIN
{
    BYTE bOn = 0;
    BYTE bManual = 0;                     // manual fill
    BYTE byFillMode = 0;                  // 0 standard, 1 expand to fit, 2 shrink to fit
    double dMinStitch = 0.0;              // millimetres
    double dFlatStitch = 0.0;
    double dMaxStitch = 0.0;
    COwningList<SEQUIN_SCHEME> lstScheme; // the repeat list, in repeat order
};

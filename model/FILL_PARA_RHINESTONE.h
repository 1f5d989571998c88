#pragma once
// Rhinestone effect of STITCH_EFFECT. It owns the schemes of its repeat list.
#include "COwningList.h"
#include "RHINESTONE_SCHEME.h"

struct FILL_PARA_RHINESTONE
{
    BYTE bOn = 0;
    BYTE byFillMode = 0;                      // 0 standard, 1 expand to fit, 2 shrink to fit
    COwningList<RHINESTONE_SCHEME> lstScheme; // the repeat list, in repeat order
};

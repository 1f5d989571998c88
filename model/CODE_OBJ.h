#pragma once
// One machine function code for the engine to put at a stitch.
#include "ClassLibCore.h"

struct CODE_OBJ
{
    int nCode = 0;             // function number
    int nArg = -1;             // colour index or scheme number, -1 otherwise
    int nCount = 1;            // how many times the code applies
    BYTE byWhere = 1;          // 0 before, 1 on, 2 after the function entry
};

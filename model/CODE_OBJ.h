#pragma once
// One machine function code for the engine to put at a stitch.
#include "ClassLibCore.h"
#include "FunctionCode.h"

struct CODE_OBJ
{
    int nCode = FunctionCode::NORMAL;
    int nArg = -1;             // colour index or scheme number, -1 otherwise
    int nCount = 1;            // how many times the code applies
    BYTE byWhere = FunctionCode::ON;  // a FunctionCode::Where around the function entry
};

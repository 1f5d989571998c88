#pragma once
// File-dialog options kept by the option store.
#include "ClassLibCore.h"

struct OPTIONTSF_DATA
{
    CString strLastPath;       // file last chosen in the open dialog
    int nOption1 = 0;          // preview check state
    int nOption2 = 0;          // design-information check state
};

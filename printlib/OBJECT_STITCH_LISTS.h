#pragma once
// The head of an engine object record as the work sheet reads it: its three stitch lists, any of which may
// be absent.
#include "STITCH_PT.h"

struct OBJECT_STITCH_LISTS
{
    CList<STITCH_PT>* pStitches[3] = {};
};

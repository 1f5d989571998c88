#pragma once
// Header of a native design file; the document frees the preview buffer when its size is above 0.
#include "ClassLibCore.h"

struct TSF_FILEHEAD
{
    int nPreviewSize = 0;
    BYTE* pPreview = nullptr;
    double dWidth = 0.0;       // millimetres
    double dHeight = 0.0;
    int nStitches = 0;
    int nColorChanges = 0;
};

#pragma once
// A point-marker picture held by the design context; the document creates and deletes the two markers.
#include "ClassLibGdi.h"

struct POINT_MARK
{
    int nValue1 = 0;
    int nValue2 = 0;
    CBitmap bmpBackground;
    CBitmap bmpMarker;
    COLORREF crTransparent = RGB(0x96, 0xFB, 0xFC);  // 0xFCFB96
};

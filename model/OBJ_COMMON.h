#pragma once
// Position, size, scale and transform of the current selection, exchanged with the engine (millimetres, degrees).
#include "su_dRECT.h"

struct OBJ_COMMON
{
    enum Transform
    {
        TRANSFORM_ROTATE = 0,
        TRANSFORM_MIRROR = 1,
        TRANSFORM_SKEW = 2
    };

    double dX = 0.0;
    double dY = 0.0;
    double dCarried16 = 0.0;     // the engine's
    double dWidth = 0.0;
    double dHeight = 0.0;
    double dScaleX = 1.0;        // 1.0 = 100 %
    double dScaleY = 1.0;
    int nTransform = TRANSFORM_ROTATE;
    double dRotate = 0.0;
    double dMirror = 0.0;
    double dSkew = 0.0;
    int nSkewAxis = 0;           // 0 X, 1 Y
    su_dRECT rcBound;
    BYTE byFlag = 0;             // the engine's
};

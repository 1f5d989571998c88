#pragma once
// A design point in logical units; the kind byte tells how the outline goes on from it.
#include "ClassLibCore.h"

struct su_dPOINT
{
    enum Kind : BYTE
    {
        KIND_LINE = 0,         // a straight segment starts here
        KIND_BEZIER = 1,       // a cubic Bezier piece starts here
        KIND_BEZIER_JOIN = 2,  // on-curve point joining two Bezier pieces
        KIND_CONTROL = 3       // Bezier control point
    };

    double x = 0.0;
    double y = 0.0;
    BYTE byFlag = 0;  // carried with the point
    BYTE byKind = 0;

    bool StartsBezier() const { return byKind == KIND_BEZIER || byKind == KIND_BEZIER_JOIN; }
};
static_assert(sizeof(su_dPOINT) == 24, "su_dPOINT keeps the engine's 24-byte layout");

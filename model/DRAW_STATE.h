#pragma once
// The drawing-state record of a design object: colour, groups and the parameters of the special input types.
#include "CValueList.h"
#include "FONT_INFO.h"
#include "GROUP_INFO.h"

// Centre-input parameters.
struct CENTER_PARA
{
    double dWidth = 0.0;          // millimetres
    double dOffsetRatio = 0.0;    // fraction
    double dCornerFactor = 0.0;   // fraction
    double dTipAngle = 0.0;       // degrees
};

// Applique parameters; lengths in millimetres, ratio pairs add up to 1.
struct ENCHASE_PARA
{
    BYTE byMethod = 0;            // 0 pre-cut, 1 trim in place
    double dPlaceLength = 0.0;
    double dPlaceOffset = 0.0;
    BYTE byPlaceFrameOut = 0;     // 0 stop, 1 colour change, 2 none
    BYTE byTackDown = 0;          // 0 none, 1 running stitch, 2 E-stitch, 3 zigzag
    double dRunLength = 0.0;
    double dRunOffset = 0.0;
    double dECharSpacing = 0.0;
    BYTE byECharCount = 0;
    double dECharWidth = 0.0;
    double dECharInner = 0.0;
    double dECharOuter = 0.0;
    double dZigzagSpacing = 0.0;
    BYTE byZigzagCount = 0;
    double dZigzagWidth = 0.0;
    double dZigzagInner = 0.0;
    double dZigzagOuter = 0.0;
    BYTE byTackFrameOut = 0;      // as byPlaceFrameOut
    double dCoverWidth = 0.0;
    double dCoverInward = 0.0;
    double dCoverOutward = 0.0;
    double dFrameOutX = 0.0;
    double dFrameOutY = 0.0;
};

struct DRAW_STATE
{
    enum CompoundDirection : BYTE
    {
        DIRECTION_STRAIGHT = 0,
        DIRECTION_CURVE = 1,
        DIRECTION_WAVE = 2
    };

    int nColorIndex = 0;
    CValueList<CList<GROUP_INFO>> lstGroup;
    CENTER_PARA center;
    BYTE byCompoundDir = DIRECTION_STRAIGHT;
    ENCHASE_PARA enchase;
    double dStarSpacing = 0.0;    // millimetres
    FONT_INFO fontInfo;
};

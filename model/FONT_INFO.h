#pragma once
// Lettering parameters of a text object. Lengths millimetres, angles degrees, percentages plain (100 = 100 %).
#include "CValueList.h"
#include "ClassLibCore.h"

struct FONT_INFO
{
    CString strFontName;        // embroidery-font family or TrueType face name
    CValueList<CStringList> lstChar; // the text, one entry per character; a carriage return ends a line
    BYTE bTrueType = 0;
    BYTE byStyle = 0;           // 1 bold, 2 italic, 4 underline
    BYTE byFillType = 0;        // 0 rotating fill, 1 compound fill
    BYTE bMatchEnds = 0;
    double dCornerAngle = 0.0;
    double dCornerFactor = 0.0;
    BYTE bSplitSerif = 0;
    BYTE bBreakOn = 0;
    double dBreakAngle = 0.0;
    BYTE bOverlap = 0;
    double dJoinT = 0.0;
    double dJoinO = 0.0;
    double dFillAngle = 0.0;
    double dHeight = 0.0;
    double dWidth = 0.0;        // percent of the normal width
    double dItalic = 0.0;
    BYTE byBaseLine = 0;        // baseline type 0-8
    // Parameters of each baseline type.
    double dSlant0 = 0.0;
    double dSlant1 = 0.0;
    double dLength1 = 0.0;
    double dSlant2 = 0.0;
    double dRadiusX2 = 0.0;
    double dRadiusY2 = 0.0;
    double dAlign2 = 0.0;
    double dSweep2 = 0.0;
    double dSlant3 = 0.0;
    double dRadiusX3 = 0.0;
    double dRadiusY3 = 0.0;
    double dAlign3 = 0.0;
    double dSweep3 = 0.0;
    double dSlant4 = 0.0;
    double dRadiusX4 = 0.0;
    double dRadiusY4 = 0.0;
    double dAlign4 = 0.0;
    double dSlant5 = 0.0;
    double dRadiusX5 = 0.0;
    double dRadiusY5 = 0.0;
    double dAlign5 = 0.0;
    double dSlant7 = 0.0;
    double dSlant8 = 0.0;
    double dLength8 = 0.0;
    BYTE byPosition = 0;        // against the baseline, 0-2
    BYTE byDirection = 0;       // 0 baseline, 1 design
    double dDirAngle = 0.0;
    BYTE byAlign = 0;           // 0 left, 1 centre, 2 right, 3 justified
    double dCharSpace = 0.0;    // percent of the letter height
    double dLineSpace = 0.0;    // percent of the letter height
    BYTE byRowOrder = 0;
    BYTE byLineOrder = 0;
    BYTE byOrderMode = 0;
    BYTE byJoin = 0;
};

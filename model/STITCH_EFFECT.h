#pragma once
// The stitch-effect record of a design object: one sub-record per effect, each opening with its on/off byte.
// Lengths are millimetres; fractions are 0-1.
#include "CValueList.h"
#include "FILL_PARA_RHINESTONE.h"
#include "FILL_PARA_SEQUIN.h"
#include "FILL_PARA_TEXTRUE.h"
#include "su_dPOINT.h"

struct EFFECT_AUTOJUMP
{
    BYTE bOn = 0;
    double dMaxLength = 0.0;
    double dJumpLength = 0.0;
    BYTE byDirection = 0;         // 0 slant, 1 straight
};

struct EFFECT_SHORT
{
    enum { FRACTIONS = 15 };

    BYTE bOn = 0;
    BYTE byMethod = 0;            // 0 automatic, 1 random automatic
    double dRatio = 0.0;          // critical ratio
    BYTE byCount = 0;             // stitches to shorten, 1-5
    double dFraction[FRACTIONS] = {};  // rows 1-5 of the triangle, row after row
};

struct EFFECT_COMPENSATE
{
    BYTE bOn = 0;
    BYTE bySide = 0;              // 0 both sides, 1 side A, 2 side B
    double dValue = 0.0;          // may be negative
};

struct EFFECT_UNDERLAY
{
    BYTE bOn = 0;
    double dMarginX = 0.0;
    BYTE bEdgeRun = 0;
    double dEdgeLength = 0.0;
    double dEdgeInset = 0.0;
    BYTE bTatami = 0;
    BYTE byGapType = 0;           // 0 chisel, 1 square, 2 sharp triangle
    double dTatamiSpacing = 0.0;
    double dTatamiLength = 0.0;
    double dTatamiAngle = 0.0;    // degrees
    BYTE bZigzag = 0;
    BYTE byZigzagType = 0;        // 0 zigzag, 1 double zigzag
    double dZigzagSpacing = 0.0;
    double dZigzagLength = 0.0;
    BYTE bGrid = 0;
    BYTE byGridRule = 0;          // 0 free, 1 on crossings, 2 between crossings
    double dGridAngle = 0.0;      // degrees
    double dGridSpacing = 0.0;
    BYTE bVertical = 0;
    double dVerticalLength = 0.0;
    BYTE byVerticalCount = 0;
};

struct EFFECT_CORNER
{
    BYTE bOn = 0;
    BYTE bBevel = 0;
    double dBevelAngle = 0.0;     // degrees
    double dBevelOverlap = 0.0;
    BYTE bCap = 0;
    double dCapAngle = 0.0;       // degrees
    double dCapOverlap = 0.0;
    double dMaxLength = 0.0;
};

struct EFFECT_SAWTOOTH
{
    BYTE bOn = 0;
    BYTE bySide = 0;              // 0 both sides, 1 first side, 2 second side
    BYTE byLevel = 0;             // unevenness 0-10
    double dRange = 0.0;
};

struct EFFECT_GRADIENT
{
    BYTE bOn = 0;
    BYTE byPattern = 0;           // 0-7
    double dMaxSpacing = 0.0;
    double dMinSpacing = 0.0;
};

struct EFFECT_SPHERE
{
    BYTE bOn = 0;
    BYTE byKind = 0;              // 0 perspective, 1 outside the sphere, 2 inside
    CValueList<CList<su_dPOINT>> lstPoint;
};

struct EFFECT_CHENILLE
{
    enum { OFFSETS = 3 };

    BYTE bOn = 0;
    BYTE byKind = 0;              // 0 body only, 1 chenille only, 2 both
    double dFillOffset = 0.0;
    BYTE byDirection = 0;         // 0 clockwise, 1 counter-clockwise
    double dLoopStep = 0.0;       // tenths of a millimetre, a whole number 0-255
    double dChainStep = 0.0;      // tenths of a millimetre, a whole number 0-255
    BYTE byBeforeKind[OFFSETS] = {};     // 0 none, 1 loop stitch, 2 chain stitch
    double dBeforeValue[OFFSETS] = {};
    BYTE byAfterKind[OFFSETS] = {};
    double dAfterValue[OFFSETS] = {};
};

struct STITCH_EFFECT
{
    EFFECT_AUTOJUMP autoJump;
    EFFECT_SHORT shortStitch;
    EFFECT_COMPENSATE compensate;
    EFFECT_UNDERLAY underlay;
    EFFECT_CORNER corner;
    EFFECT_SAWTOOTH sawtooth;
    EFFECT_GRADIENT gradient;
    FILL_PARA_TEXTRUE texture;        // flexible split
    FILL_PARA_SEQUIN sequin;
    FILL_PARA_RHINESTONE rhinestone;
    EFFECT_SPHERE sphere;
    EFFECT_CHENILLE chenille;
};

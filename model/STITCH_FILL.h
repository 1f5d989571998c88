#pragma once
// The stitch-type record of a design object: the stitch-type code, then one sub-record per stitch type.
// Lengths are millimetres; fractions are 0-1.
#include "CValueList.h"
#include "GROUP_INDEX.h"
#include "LINK_LINE_PARA.h"
#include "STITCH_MOTIF.h"
#include "su_dPOINT.h"

struct STITCH_RUN
{
    BYTE byCarried = 0;
    double dLength = 0.0;
    BYTE bVariable = 0;           // variable run length
    double dMinStep = 0.0;
    double dChordHeight = 0.0;
    BYTE byRepeatType = 0;        // 0 repeat, 1 swing
    BYTE byIntervalCount = 0;
    BYTE byBackForth = 0;         // back-and-forth count, 1-9
    double dSwingWidth = 0.0;
    double dSpacing = 0.0;        // fraction
};

struct STITCH_SATIN
{
    enum { AUTO_ROWS = 11, THREAD_TYPES = 4 };

    BYTE byCarried = 0;
    double dSpacing = 0.0;
    double dCarried16 = 0.0;
    double dAutoLength[AUTO_ROWS] = {};   // auto-spacing table: stitch lengths
    double dAutoSpacing[AUTO_ROWS] = {};  // auto-spacing table: spacings
    double dThreadOffset[THREAD_TYPES] = {};  // spacing offsets of thread types A-D
    BYTE byInterval = 0;
    BYTE byRepeat = 0;            // 1, 3, 5, 7 or 9
    BYTE byTip = 0;               // 0 tip, 1 sharp triangle
    BYTE byOverlap = 0;
    BYTE bAutoSplit = 0;
    double dSplitLength = 0.0;
    double dSplitRandom = 0.0;    // fraction
};

struct STITCH_TATAMI
{
    enum { PATTERN_SIZE = 16 };

    BYTE byOffsetType = 0;        // 0 parameter offsets, 1 split line, 2 standard pattern
    double dSpacing = 0.0;
    double dLength = 0.0;
    double dMinSpacing = 0.0;
    BYTE byTip = 0;               // 0 chisel, 1 square, 2 tip
    double dCarried40 = 0.0;
    double dOffsetA = 0.0;        // fraction
    double dOffsetB = 0.0;        // fraction
    double dSplitAngle = 0.0;     // degrees
    BYTE byPatternCount = 0;      // 0-16
    double dPattern[PATTERN_SIZE] = {};  // fractions
    double dRandom = 0.0;         // fraction
};

struct STITCH_ECHAR
{
    BYTE byCarried = 0;
    double dSpacing = 0.0;
    BYTE byRunCount = 0;
    BYTE bCarried17 = 0;
};

// Ringer, spiral and snake sub-records: no page edits them; they travel unchanged.
struct STITCH_RINGER
{
    BYTE byType = 0;
    double dValue[5] = {};
};

struct STITCH_GRID
{
    BYTE byRule = 0;              // needle points: 0 free, 1 on crossings, 2 between crossings
    double dSpacing = 0.0;
    double dLength = 0.0;
    BYTE bSecondLayer = 0;
    double dAngle = 0.0;          // degrees
};

struct STITCH_SPIRAL
{
    BYTE byType = 0;
    double dValue1 = 0.0;
    double dValue2 = 0.0;
    double dValue3 = 0.0;
    BYTE bFlag = 0;
    double dValue4 = 0.0;
    double dValue5 = 0.0;
};

struct STITCH_SNAKE
{
    BYTE byType = 0;
    double dValue1 = 0.0;
    double dValue2 = 0.0;
    int nValue = 0;
    double dValue3 = 0.0;
    double dValue4 = 0.0;
};

struct STITCH_TEXTURE
{
    BYTE byType = 0;              // 0, 1 or 2
    CValueList<CList<su_dPOINT>> lstPoint;    // the texture's outline
    CValueList<CList<GROUP_INDEX>> lstGroup;  // groups over lstPoint
    double dSizeX = 0.0;
    double dSizeY = 0.0;
    double dColSpacing = 0.0;
    double dColOffset = 0.0;
    double dRowSpacing = 0.0;
    double dRowOffset = 0.0;
    double dStitchSpacing = 0.0;
    double dStitchLength = 0.0;
    double dMinStep = 0.0;
    double dOffset = 0.0;         // fraction
    double dRandom = 0.0;         // fraction
};

struct STITCH_LINE
{
    BYTE byCarried = 0;
    double dSpacing = 0.0;
    double dEdgeLength = 0.0;
};

struct STITCH_CONTOUR
{
    BYTE byCarried = 0;
    double dSpacing = 0.0;
    double dLength = 0.0;
    double dOffset = 0.0;         // coefficient 0-1
    double dRandom = 0.0;         // fraction
    BYTE byTip = 0;               // 0 chisel, 1 square
    BYTE bChord = 0;              // chord-height control
    double dChordLength = 0.0;
    double dChordHeight = 0.0;
};

struct STITCH_TOWEL
{
    BYTE byCarried = 0;
    double dSpacing = 0.0;
    double dLength = 0.0;
    double dRunLength = 0.0;
};

struct STITCH_FILL
{
    // The stitch-type code, byStitchType.
    enum Code : BYTE
    {
        CODE_NONE = 0,
        CODE_RUN = 1,
        CODE_MANUAL = 2,
        CODE_SATIN = 3,
        CODE_TATAMI = 4,
        CODE_ECHAR = 5,
        CODE_RINGER = 6,  // ringer, spiral and snake: no page edits them, the engine sews them as tatami
        CODE_GRID = 7,
        CODE_SPIRAL = 8,
        CODE_SNAKE = 9,
        CODE_MOTIF = 10,
        CODE_TEXTURE = 11,
        CODE_LINE = 12,
        CODE_CONTOUR = 13,
        CODE_TOWEL = 14
    };

    BYTE byStitchType = 0;
    STITCH_RUN run;
    STITCH_SATIN satin;
    STITCH_TATAMI tatami;
    STITCH_ECHAR eChar;
    STITCH_RINGER ringer;
    STITCH_GRID grid;
    STITCH_SPIRAL spiral;
    STITCH_SNAKE snake;
    STITCH_MOTIF motif;
    STITCH_TEXTURE texture;
    STITCH_LINE line;
    STITCH_CONTOUR contour;
    STITCH_TOWEL towel;
    LINK_LINE_PARA linkAfter;     // link to what follows the object
    LINK_LINE_PARA linkInside;    // links between the object's parts
};

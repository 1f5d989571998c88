/*
 * Builds the starting values for drawing-state, fill and effect records. Each public call
 * constructs a fresh record, sets chosen fields through nested SetDefaults overloads, and assigns
 * the whole record to the caller's. As a result, earlier contents are discarded, and any field not
 * set keeps its constructed value. The tables are sized by the records' own constants, so a table
 * with too many entries does not compile. The context argument is unused.
 */
#include "Needlora.h"

#include <algorithm>

// The construction values of the parameter pages, in millimetres and fractions; a field that no page gives a
// value stays 0.
namespace
{
// Copied into dAutoLength and dAutoSpacing element by element, so entry i of each table lands at
// index i. With fewer than AUTO_ROWS initializers, the remaining entries would be 0.
const double SATIN_AUTO_LENGTH[STITCH_SATIN::AUTO_ROWS] = {0.1, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0};
const double SATIN_AUTO_SPACING[STITCH_SATIN::AUTO_ROWS] = {0.54, 0.51, 0.49, 0.47, 0.46, 0.42,
                                                           0.40, 0.37, 0.36, 0.34, 0.34};
const double SATIN_THREAD_OFFSET[STITCH_SATIN::THREAD_TYPES] = {0.01, 0.03, -0.03, -0.06};
const double SHORT_FRACTION[EFFECT_SHORT::FRACTIONS] = {0.80, 0.85, 0.72, 0.70, 0.90, 0.70, 0.70, 0.90,
                                                        0.80, 0.70, 0.70, 0.87, 0.65, 0.83, 0.70};
const BYTE CHENILLE_BEFORE_KIND[EFFECT_CHENILLE::OFFSETS] = {1, 2, 1};
const double CHENILLE_BEFORE_VALUE[EFFECT_CHENILLE::OFFSETS] = {0.0, 3.6, 1.8};
const double FONT_ALIGN_ANGLE = 90.0;
const double FONT_SWEEP_ANGLE = 180.0;
const double FONT_RADIUS = 50.0;

// N is deduced from both arrays, so the source and destination sizes must match exactly or the
// call does not compile.
template <class T, size_t N>
void CopyArray(const T (&src)[N], T (&dst)[N])
{
    std::copy(src, src + N, dst);
}

void SetDefaults(LINK_LINE_PARA& r)
{
    r.dRunLength = 3.0;
    r.dJumpLength = 7.0;
    r.dTrimLength = 6.0;
    r.dStartLockLength = 0.6;
    r.dEndLockLength = 0.6;
}

void SetDefaults(STITCH_RUN& r)
{
    r.dLength = 2.5;
    r.dMinStep = 0.8;
    r.dChordHeight = 0.05;
    r.byIntervalCount = 3;
    r.dSwingWidth = 2.0;
    r.dSpacing = 0.10;
}

void SetDefaults(STITCH_SATIN& r)
{
    r.dSpacing = 0.4;
    r.dCarried16 = 0.03;
    CopyArray(SATIN_AUTO_LENGTH, r.dAutoLength);
    CopyArray(SATIN_AUTO_SPACING, r.dAutoSpacing);
    CopyArray(SATIN_THREAD_OFFSET, r.dThreadOffset);
    r.byRepeat = 1;
    r.dSplitLength = 7.0;
}

void SetDefaults(STITCH_TATAMI& r)
{
    r.dSpacing = 0.4;
    r.dLength = 4.0;
    r.dMinSpacing = 0.4;
    r.dCarried40 = 0.5;
    r.dOffsetA = 0.25;
    r.dOffsetB = 0.25;
    r.dSplitAngle = 90.0;
    r.byPatternCount = 4;
}

void SetDefaults(STITCH_FILL& r)
{
    // Satin is the stitch type a new fill starts with.
    r.byStitchType = STITCH_FILL::CODE_SATIN;
    SetDefaults(r.run);
    SetDefaults(r.satin);
    SetDefaults(r.tatami);
    r.eChar.dSpacing = 6.0;
    r.eChar.byRunCount = 1;
    r.eChar.bCarried17 = 1;
    r.grid.dSpacing = 0.4;
    r.grid.dLength = 2.0;
    r.grid.bSecondLayer = 1;
    r.grid.dAngle = 90.0;
    r.motif.dColSpacing = 4.0;
    r.motif.dRowSpacing = 4.0;
    r.motif.dCarried128 = 0.3;
    r.texture.dSizeX = 6.0;
    r.texture.dSizeY = 6.0;
    r.texture.dColSpacing = 4.5;
    r.texture.dRowSpacing = 6.0;
    r.texture.dStitchSpacing = 0.4;
    r.texture.dStitchLength = 4.0;
    r.texture.dMinStep = 0.4;
    r.texture.dOffset = 0.25;
    r.line.dSpacing = 1.6;
    r.line.dEdgeLength = 2.0;
    r.contour.dSpacing = 0.6;
    r.contour.dLength = 4.0;
    r.contour.dOffset = 0.25;
    r.contour.dRandom = 0.5;
    r.contour.bChord = 1;
    r.contour.dChordLength = 0.8;
    r.contour.dChordHeight = 0.1;
    r.towel.dSpacing = 0.4;
    r.towel.dLength = 3.6;
    r.towel.dRunLength = 0.4;
    // The after-link and the inside-link start with the same run, jump, trim and lock lengths.
    SetDefaults(r.linkAfter);
    SetDefaults(r.linkInside);
}

void SetDefaults(EFFECT_UNDERLAY& r)
{
    r.dMarginX = 0.8;
    r.dEdgeLength = 4.0;
    r.dEdgeInset = 0.8;
    r.dTatamiSpacing = 3.0;
    r.dTatamiLength = 4.0;
    r.dTatamiAngle = 90.0;
    r.dZigzagSpacing = 3.0;
    r.dZigzagLength = 4.0;
    r.byGridRule = 2;
    r.dGridSpacing = 4.0;
    r.dVerticalLength = 4.0;
    r.byVerticalCount = 1;
}

void SetDefaults(EFFECT_CORNER& r)
{
    r.dBevelAngle = 75.0;
    r.dBevelOverlap = 0.5;
    r.dCapAngle = 45.0;
    r.dCapOverlap = 0.5;
    r.dMaxLength = 8.0;
}

void SetDefaults(EFFECT_CHENILLE& r)
{
    r.byKind = 2;
    r.dFillOffset = 2.8;
    r.dLoopStep = 20.0;   // tenths of a millimetre
    r.dChainStep = 30.0;
    CopyArray(CHENILLE_BEFORE_KIND, r.byBeforeKind);
    CopyArray(CHENILLE_BEFORE_VALUE, r.dBeforeValue);
}

void SetDefaults(STITCH_EFFECT& r)
{
    r.autoJump.dMaxLength = 12.1;
    r.autoJump.dJumpLength = 7.0;
    r.shortStitch.dRatio = 0.5;
    r.shortStitch.byCount = 2;
    CopyArray(SHORT_FRACTION, r.shortStitch.dFraction);
    r.compensate.dValue = 0.18;
    // The underlay and corner settings come from their own overloads, so each can be changed in
    // one place.
    SetDefaults(r.underlay);
    SetDefaults(r.corner);
    r.sawtooth.byLevel = 2;
    r.sawtooth.dRange = 1.0;
    r.gradient.dMaxSpacing = 2.0;
    r.gradient.dMinSpacing = 0.4;
    r.texture.dIndent = 1.0;
    r.texture.dColSpacing = 3.0;
    r.texture.dRowSpacing = 6.0;
    r.sequin.bManual = 1;
    r.sequin.dMinStitch = 2.0;
    r.sequin.dFlatStitch = 3.0;
    r.sequin.dMaxStitch = 6.0;
    SetDefaults(r.chenille);
}

void SetDefaults(ENCHASE_PARA& r)
{
    r.dPlaceLength = 2.5;
    r.dRunLength = 1.5;
    r.dECharSpacing = 3.0;
    r.byECharCount = 1;
    r.dECharWidth = 3.0;
    r.dECharInner = 0.7;
    r.dECharOuter = 0.3;
    r.dZigzagSpacing = 3.0;
    r.byZigzagCount = 1;
    r.dZigzagWidth = 3.0;
    r.dZigzagInner = 0.7;
    r.dZigzagOuter = 0.3;
    r.dCoverWidth = 4.0;
    r.dCoverInward = 0.7;
    r.dCoverOutward = 0.3;
    r.dFrameOutY = 0.3;
}

// The lettering page, and the recommended conversion values and baseline values of its dialogs.
void SetDefaults(FONT_INFO& r)
{
    r.strFontName = L"宋体";  // the face of the program's dialogs
    r.bTrueType = 1;
    r.dCornerAngle = 120.0;
    r.dCornerFactor = 0.6;
    r.bBreakOn = 1;
    r.dBreakAngle = 87.0;
    r.bOverlap = 1;
    r.dJoinT = 0.3;
    r.dJoinO = 0.1;
    r.dHeight = 10.0;
    r.dWidth = 100.0;
    // Lists of pointers let one constant reach several separately named fields.
    for (double* pAlign : {&r.dAlign2, &r.dAlign3, &r.dAlign4, &r.dAlign5})
        *pAlign = FONT_ALIGN_ANGLE;
    r.dSweep2 = r.dSweep3 = FONT_SWEEP_ANGLE;
    for (double* pRadius : {&r.dRadiusX2, &r.dRadiusY2, &r.dRadiusX3, &r.dRadiusY3, &r.dRadiusX4, &r.dRadiusY4,
                            &r.dRadiusX5, &r.dRadiusY5})
        *pRadius = FONT_RADIUS;
    r.dLineSpace = 50.0;
}

void SetDefaults(DRAW_STATE& r)
{
    r.center.dWidth = 3.0;
    r.center.dOffsetRatio = 0.5;
    r.center.dCornerFactor = 0.5;
    r.center.dTipAngle = 15.0;
    SetDefaults(r.enchase);
    r.dStarSpacing = 0.4;
    SetDefaults(r.fontInfo);
}

// SetDefaults is applied to a fresh T rather than to the caller's record, so fields it does not
// touch are reset to their constructed value instead of keeping old data.
template <class T>
void ResetToDefaults(T& record)
{
    T fresh;
    SetDefaults(fresh);
    record = fresh;
}
}  // namespace

// pContext is ignored, so a null context is accepted.
void Default_STITCH_PARA(MYCDC* /*pContext*/, DRAW_STATE& state)
{
    ResetToDefaults(state);
}

void Default_STITCH_PARA(MYCDC* /*pContext*/, STITCH_FILL& fill)
{
    ResetToDefaults(fill);
}

void Default_STITCH_PARA(MYCDC* /*pContext*/, STITCH_EFFECT& effect)
{
    ResetToDefaults(effect);
}

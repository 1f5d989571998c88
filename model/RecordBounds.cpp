/*
 * Clamps parameter records into the ranges named in RecordBounds and reports whether every number
 * it checked was finite. Each KeepInBounds builds one CKeeper, walks the record's fields through
 * the Keep overloads of the sub-records and returns AllFinite. Finite values are clamped, except a
 * zero in a range marked bZeroUnset. Non-finite values are left as they are and only turn the
 * result false. Fields without a range are only tested by Finite, which changes nothing.
 */
#include "RecordBounds.h"

#include <algorithm>
#include <cmath>

namespace
{
using namespace RecordBounds;

// Brings numbers into ranges and remembers whether every one was finite.
class CKeeper
{
public:
    bool AllFinite() const { return m_bFinite; }

    // The flag only ever goes from true to false, so a single NaN or infinity anywhere makes
    // AllFinite false for the rest of this keeper's life.
    bool Finite(double dValue)
    {
        const bool bFinite = std::isfinite(dValue);
        m_bFinite = m_bFinite && bFinite;
        return bFinite;
    }
    void Finite(std::initializer_list<double> values)
    {
        for (double dValue : values)
            Finite(dValue);
    }
    template <size_t N>
    void Finite(const double (&values)[N])
    {
        for (double dValue : values)
            Finite(dValue);
    }
    // Finite is called first, so every value is counted in the flag even when it is not clamped.
    // For example, with the range 0.1 to 10, 25 becomes 10 and -3 becomes 0.1. With bZeroUnset
    // set, 0 stays 0, and NaN is left unchanged.
    void Keep(double& dValue, const ValueRange& range)
    {
        if (Finite(dValue) && !(range.bZeroUnset && dValue == 0.0))
            dValue = std::clamp(dValue, range.dMin, range.dMax);
    }
    void Keep(std::initializer_list<double*> values, const ValueRange& range)
    {
        for (double* pValue : values)
            Keep(*pValue, range);
    }
    template <size_t N>
    void Keep(double (&values)[N], const ValueRange& range)
    {
        for (double& dValue : values)
            Keep(dValue, range);
    }
    // A byte is never tested for finiteness. It is clamped through double and truncated back; for
    // example, 200 in a range of 1 to 9 becomes 9.
    void Keep(BYTE& byValue, const ValueRange& range)
    {
        // std::clamp requires dMin to be no greater than dMax in each range.
        byValue = static_cast<BYTE>(std::clamp<double>(byValue, range.dMin, range.dMax));
    }

private:
    bool m_bFinite = true;
};

void Keep(CKeeper& k, STITCH_RUN& r)
{
    k.Keep({&r.dLength, &r.dMinStep}, RUN_LENGTH);
    k.Keep(r.dChordHeight, RUN_CHORD_HEIGHT);
    k.Keep(r.dSwingWidth, RUN_SWING_WIDTH);
    k.Keep(r.dSpacing, FRACTION);
}

void Keep(CKeeper& k, STITCH_SATIN& r)
{
    k.Keep(r.dSpacing, SATIN_SPACING);
    // These carried values have no range; they are only tested for finiteness and are never
    // changed.
    k.Finite(r.dCarried16);
    k.Keep(r.dAutoLength, SATIN_TABLE);
    k.Keep(r.dAutoSpacing, SATIN_TABLE);
    k.Keep(r.dThreadOffset, SATIN_THREAD_OFFSET);
    k.Keep(r.byInterval, SATIN_INTERVAL);
    k.Keep(r.byOverlap, SATIN_OVERLAP);
    k.Keep(r.dSplitLength, SATIN_SPLIT_LENGTH);
    k.Keep(r.dSplitRandom, FRACTION);
}

void Keep(CKeeper& k, STITCH_TATAMI& r)
{
    k.Keep(r.dSpacing, TATAMI_SPACING);
    k.Keep(r.dLength, TATAMI_LENGTH);
    k.Keep(r.dMinSpacing, TATAMI_MIN_SPACING);
    k.Finite(r.dCarried40);
    k.Keep({&r.dOffsetA, &r.dOffsetB, &r.dRandom}, FRACTION);
    k.Keep(r.dSplitAngle, TATAMI_SPLIT_ANGLE);
    k.Keep(r.byPatternCount, TATAMI_PATTERN_COUNT);
    k.Keep(r.dPattern, TATAMI_PATTERN);
}

void Keep(CKeeper& k, STITCH_GRID& r)
{
    k.Keep(r.dSpacing, GRID_SPACING);
    k.Keep(r.dLength, GRID_LENGTH);
    k.Keep(r.dAngle, GRID_ANGLE);
}

void Keep(CKeeper& k, STITCH_MOTIF& r)
{
    k.Keep({&r.dWidth, &r.dHeight}, MOTIF_SIZE);
    k.Keep({&r.dColSpacing, &r.dRowSpacing}, MOTIF_SPACING);
    k.Keep({&r.dColOffset, &r.dRowOffset}, FRACTION);
    k.Finite({r.dCarried80, r.dCarried128});
}

void Keep(CKeeper& k, STITCH_TEXTURE& r)
{
    k.Keep({&r.dSizeX, &r.dSizeY}, TEXTURE_SIZE);
    k.Keep({&r.dColSpacing, &r.dRowSpacing}, TEXTURE_SPACING);
    k.Keep({&r.dColOffset, &r.dRowOffset}, TEXTURE_OFFSET);
    k.Keep(r.dStitchSpacing, TEXTURE_STITCH_SPACING);
    k.Keep({&r.dStitchLength, &r.dMinStep}, TEXTURE_STITCH_LENGTH);
    k.Keep({&r.dOffset, &r.dRandom}, FRACTION);
}

void Keep(CKeeper& k, STITCH_CONTOUR& r)
{
    k.Keep(r.dSpacing, CONTOUR_SPACING);
    k.Keep({&r.dLength, &r.dChordLength}, CONTOUR_LENGTH);
    k.Keep({&r.dOffset, &r.dRandom}, FRACTION);
    k.Keep(r.dChordHeight, RUN_CHORD_HEIGHT);
}

// The caller chooses the ranges, so the link after an object and the link inside it are bounded
// differently.
void Keep(CKeeper& k, LINK_LINE_PARA& r, const LinkBounds& bounds)
{
    k.Keep(r.dRunLength, bounds.run);
    k.Keep(r.dJumpLength, bounds.jump);
    k.Keep(r.dTrimLength, bounds.trim);
    k.Keep(r.dStartLockLength, bounds.startLock);
    k.Keep(r.dEndLockLength, bounds.endLock);
}

void Keep(CKeeper& k, EFFECT_UNDERLAY& r)
{
    k.Keep({&r.dMarginX, &r.dEdgeInset}, UNDERLAY_MARGIN);
    k.Keep(r.dEdgeLength, UNDERLAY_EDGE_LENGTH);
    k.Keep({&r.dTatamiSpacing, &r.dZigzagSpacing, &r.dGridSpacing}, UNDERLAY_SPACING);
    k.Keep({&r.dTatamiLength, &r.dZigzagLength}, UNDERLAY_LENGTH);
    k.Keep({&r.dTatamiAngle, &r.dGridAngle}, ANGLE_180);
    k.Keep(r.dVerticalLength, UNDERLAY_VERTICAL_LENGTH);
}

void Keep(CKeeper& k, EFFECT_CORNER& r)
{
    k.Keep({&r.dBevelAngle, &r.dCapAngle}, CORNER_ANGLE);
    k.Keep(r.dBevelOverlap, CORNER_BEVEL_OVERLAP);
    k.Keep(r.dCapOverlap, CORNER_CAP_OVERLAP);
    k.Keep(r.dMaxLength, CORNER_MAX_LENGTH);
}

void Keep(CKeeper& k, FILL_PARA_TEXTRUE& r)
{
    k.Keep({&r.dSizeX, &r.dSizeY}, SPLIT_SIZE);
    k.Keep(r.dRotation, ANGLE_180);
    k.Keep(r.dIndent, FRACTION);
    k.Keep({&r.dColSpacing, &r.dColOffset, &r.dRowSpacing, &r.dRowOffset}, SPLIT_SPACING);
}

// The page keeps the minimum and the flat length within what the maximum leaves.
void Keep(CKeeper& k, FILL_PARA_SEQUIN& r)
{
    // Each length is first clamped on its own into SEQUIN_STITCH.
    k.Keep({&r.dMaxStitch, &r.dMinStitch, &r.dFlatStitch}, SEQUIN_STITCH);
    // AllFinite covers every field this keeper has checked so far, so a non-finite value earlier
    // in the effect record also skips the ordering below.
    if (!k.AllFinite())
        return;
    r.dMinStitch = std::min(r.dMinStitch, r.dMaxStitch);
    // The previous line makes dMinStitch no greater than dMaxStitch, as std::clamp requires. For
    // example, max 5, min 7 and flat 9 become min 5 and flat 5, while min 3, max 5 and flat 2
    // become flat 3.
    r.dFlatStitch = std::clamp(r.dFlatStitch, r.dMinStitch, r.dMaxStitch);
}

void Keep(CKeeper& k, EFFECT_CHENILLE& r)
{
    k.Keep(r.dFillOffset, CHENILLE_FILL_OFFSET);
    k.Keep({&r.dLoopStep, &r.dChainStep}, CHENILLE_STEP);
    // The chenille values before and after have no range; they are only tested for finiteness.
    k.Finite(r.dBeforeValue);
    k.Finite(r.dAfterValue);
}

void Keep(CKeeper& k, ENCHASE_PARA& r)
{
    k.Keep({&r.dPlaceLength, &r.dRunLength}, ENCHASE_LENGTH);
    k.Keep({&r.dPlaceOffset, &r.dRunOffset}, ENCHASE_OFFSET);
    k.Keep({&r.dECharSpacing, &r.dZigzagSpacing}, ENCHASE_SPACING);
    k.Keep(r.byECharCount, ENCHASE_COUNT);
    k.Keep(r.byZigzagCount, ENCHASE_COUNT);
    k.Keep({&r.dECharWidth, &r.dZigzagWidth}, ENCHASE_WIDTH);
    k.Keep({&r.dECharInner, &r.dECharOuter, &r.dZigzagInner, &r.dZigzagOuter, &r.dCoverInward, &r.dCoverOutward},
           FRACTION);
    k.Keep(r.dCoverWidth, ENCHASE_COVER_WIDTH);
    k.Keep({&r.dFrameOutX, &r.dFrameOutY}, ENCHASE_FRAME_OUT);
}

}  // namespace

// The font's angles, lengths, radii and spacings are each clamped into their own range; false
// means at least one of them was not finite.
bool KeepInBounds(FONT_INFO& f)
{
    CKeeper k;
    k.Keep({&f.dCornerAngle, &f.dBreakAngle}, FONT_CONVERT_ANGLE);
    k.Keep(f.dCornerFactor, FRACTION);
    k.Keep({&f.dJoinT, &f.dJoinO}, FONT_JOIN);
    k.Keep(f.dFillAngle, ANGLE_180);
    k.Keep(f.dHeight, FONT_HEIGHT);
    k.Keep(f.dWidth, FONT_WIDTH);
    k.Keep(f.dItalic, FONT_ITALIC);
    k.Keep({&f.dSlant0, &f.dSlant1, &f.dSlant2, &f.dSlant3, &f.dSlant4, &f.dSlant5, &f.dSlant7, &f.dSlant8,
            &f.dAlign2, &f.dAlign3, &f.dAlign4, &f.dAlign5, &f.dSweep2, &f.dSweep3, &f.dDirAngle},
           FONT_ANGLE);
    k.Keep({&f.dLength1, &f.dLength8}, FONT_LENGTH);
    k.Keep({&f.dRadiusX2, &f.dRadiusY2, &f.dRadiusX3, &f.dRadiusY3, &f.dRadiusX4, &f.dRadiusY4, &f.dRadiusX5,
            &f.dRadiusY5},
           FONT_RADIUS);
    k.Keep(f.dCharSpace, FONT_CHAR_SPACE);
    k.Keep(f.dLineSpace, FONT_LINE_SPACE);
    return k.AllFinite();
}

// Walks every sub-record of the fill. The ringer, spiral and snake values are only tested for
// finiteness, and the two link records get different ranges.
bool KeepInBounds(STITCH_FILL& fill)
{
    CKeeper k;
    Keep(k, fill.run);
    Keep(k, fill.satin);
    Keep(k, fill.tatami);
    k.Keep(fill.eChar.dSpacing, ECHAR_SPACING);
    k.Keep(fill.eChar.byRunCount, ECHAR_RUN_COUNT);
    k.Finite(fill.ringer.dValue);
    Keep(k, fill.grid);
    k.Finite({fill.spiral.dValue1, fill.spiral.dValue2, fill.spiral.dValue3, fill.spiral.dValue4, fill.spiral.dValue5});
    k.Finite({fill.snake.dValue1, fill.snake.dValue2, fill.snake.dValue3, fill.snake.dValue4});
    Keep(k, fill.motif);
    Keep(k, fill.texture);
    k.Keep(fill.line.dSpacing, LINE_SPACING);
    k.Keep(fill.line.dEdgeLength, LINE_EDGE);
    Keep(k, fill.contour);
    k.Keep({&fill.towel.dSpacing, &fill.towel.dRunLength}, TOWEL_SPACING);
    k.Keep(fill.towel.dLength, TOWEL_LENGTH);
    Keep(k, fill.linkAfter, LINK_AFTER);
    Keep(k, fill.linkInside, LINK_INSIDE);
    return k.AllFinite();
}

// The sequin step comes after the other effect fields, so its ordering depends on all of them
// being finite.
bool KeepInBounds(STITCH_EFFECT& effect)
{
    CKeeper k;
    k.Keep(effect.autoJump.dMaxLength, AUTOJUMP_MAX);
    k.Keep(effect.autoJump.dJumpLength, AUTOJUMP_JUMP);
    k.Keep(effect.shortStitch.dRatio, SHORT_RATIO);
    k.Keep(effect.shortStitch.dFraction, SHORT_FRACTION);
    k.Keep(effect.compensate.dValue, COMPENSATE);
    Keep(k, effect.underlay);
    Keep(k, effect.corner);
    k.Keep(effect.sawtooth.byLevel, SAWTOOTH_LEVEL);
    k.Keep(effect.sawtooth.dRange, SAWTOOTH_RANGE);
    k.Keep(effect.gradient.dMaxSpacing, GRADIENT_MAX);
    k.Keep(effect.gradient.dMinSpacing, GRADIENT_MIN);
    Keep(k, effect.texture);
    Keep(k, effect.sequin);
    Keep(k, effect.chenille);
    return k.AllFinite();
}

// Covers the centre line, the enchase settings and the star spacing of the drawing state.
bool KeepInBounds(DRAW_STATE& state)
{
    CKeeper k;
    k.Keep(state.center.dWidth, CENTER_WIDTH);
    k.Keep({&state.center.dOffsetRatio, &state.center.dCornerFactor}, FRACTION);
    k.Keep(state.center.dTipAngle, CENTER_TIP_ANGLE);
    Keep(k, state.enchase);
    k.Keep(state.dStarSpacing, STAR_SPACING);
    return k.AllFinite();
}

bool KeepInBounds(SEQUIN_SCHEME& scheme)
{
    CKeeper k;
    k.Keep(scheme.dWrapExtend, SEQUIN_WRAP_EXTEND);
    k.Keep(scheme.dSpacing, SEQUIN_SPACING);
    // The two angles have no range; they are only tested for finiteness.
    k.Finite({scheme.dOutAngle, scheme.dFlyAngle});
    return k.AllFinite();
}

bool KeepInBounds(RHINESTONE_SCHEME& scheme)
{
    CKeeper k;
    // Only the spacing has a range; the device mask is not checked here.
    k.Keep(scheme.dSpacing, RHINESTONE_SPACING);
    return k.AllFinite();
}

bool KeepInBounds(DEVICE_DRAW& device)
{
    CKeeper k;
    // Only the size is bounded; false means it was not finite.
    k.Keep(device.dSize, DEVICE_SIZE);
    return k.AllFinite();
}

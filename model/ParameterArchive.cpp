/*
 * Serializes the stitch-fill, stitch-effect and object parameter records through CArchive, with
 * each function serving both loading and storing. The same sequence of calls runs in both
 * directions, so the order of the calls is the layout in the stream. Per-record Archive overloads
 * handle the fixed fields, and records holding lists pass dVersion on to the point, group and
 * scheme list serializers. SerializeEddStruct nests SerializeStitchFill and SerializeStitchEffect,
 * each of which ends with KeepLoadedInBounds on the whole record. Inserting, removing or
 * reordering a field changes what every later call reads.
 */
#include "ParameterArchive.h"

#include "ArchiveField.h"
#include "RecordArchive.h"
#include "RecordBounds.h"

namespace
{
// The smallest byte count of one stored rhinestone scheme, passed to ArchiveCount along with the
// list's count.
const UINT MIN_RHINESTONE_SCHEME_BYTES = 12;

// As in every overload here, one body serves both directions, and the order of these calls is the
// record's order in the stream.
void Archive(CArchive& ar, EFFECT_AUTOJUMP& r)
{
    SerializeFlag(ar, r.bOn);
    ArchiveField(ar, r.dMaxLength);
    ArchiveField(ar, r.dJumpLength);
    ArchiveField(ar, r.byDirection);
}

void Archive(CArchive& ar, EFFECT_SHORT& r)
{
    SerializeFlag(ar, r.bOn);
    ArchiveField(ar, r.byMethod);
    ArchiveField(ar, r.dRatio);
    ArchiveField(ar, r.byCount);
    // The fraction array goes through ArchiveFields as one call, after the count byte.
    ArchiveFields(ar, r.dFraction);
}

void Archive(CArchive& ar, EFFECT_COMPENSATE& r)
{
    SerializeFlag(ar, r.bOn);
    ArchiveField(ar, r.bySide);
    ArchiveField(ar, r.dValue);
}

void Archive(CArchive& ar, EFFECT_UNDERLAY& r)
{
    SerializeFlag(ar, r.bOn);
    ArchiveField(ar, r.dMarginX);
    SerializeFlag(ar, r.bEdgeRun);
    ArchiveField(ar, r.dEdgeLength);
    ArchiveField(ar, r.dEdgeInset);
    SerializeFlag(ar, r.bTatami);
    ArchiveField(ar, r.byGapType);
    ArchiveField(ar, r.dTatamiSpacing);
    ArchiveField(ar, r.dTatamiLength);
    ArchiveField(ar, r.dTatamiAngle);
    SerializeFlag(ar, r.bZigzag);
    ArchiveField(ar, r.byZigzagType);
    ArchiveField(ar, r.dZigzagSpacing);
    ArchiveField(ar, r.dZigzagLength);
    SerializeFlag(ar, r.bGrid);
    ArchiveField(ar, r.byGridRule);
    ArchiveField(ar, r.dGridAngle);
    ArchiveField(ar, r.dGridSpacing);
    SerializeFlag(ar, r.bVertical);
    ArchiveField(ar, r.dVerticalLength);
    ArchiveField(ar, r.byVerticalCount);
}

void Archive(CArchive& ar, EFFECT_CORNER& r)
{
    SerializeFlag(ar, r.bOn);
    SerializeFlag(ar, r.bBevel);
    ArchiveField(ar, r.dBevelAngle);
    ArchiveField(ar, r.dBevelOverlap);
    SerializeFlag(ar, r.bCap);
    ArchiveField(ar, r.dCapAngle);
    ArchiveField(ar, r.dCapOverlap);
    ArchiveField(ar, r.dMaxLength);
}

void Archive(CArchive& ar, EFFECT_SAWTOOTH& r)
{
    SerializeFlag(ar, r.bOn);
    ArchiveField(ar, r.bySide);
    ArchiveField(ar, r.byLevel);
    ArchiveField(ar, r.dRange);
}

void Archive(CArchive& ar, EFFECT_GRADIENT& r)
{
    SerializeFlag(ar, r.bOn);
    ArchiveField(ar, r.byPattern);
    ArchiveField(ar, r.dMaxSpacing);
    ArchiveField(ar, r.dMinSpacing);
}

void Archive(CArchive& ar, FILL_PARA_SEQUIN& r, double dVersion)
{
    SerializeFlag(ar, r.bOn);
    SerializeFlag(ar, r.bManual);
    ArchiveField(ar, r.byFillMode);
    ArchiveField(ar, r.dMinStitch);
    ArchiveField(ar, r.dFlatStitch);
    ArchiveField(ar, r.dMaxStitch);
    // Of the calls in this file, only the list serializers and the records containing lists
    // receive dVersion.
    SerializeSequinSchemeList(ar, r.lstScheme, dVersion);
}

void Archive(CArchive& ar, EFFECT_SPHERE& r, double dVersion)
{
    SerializeFlag(ar, r.bOn);
    ArchiveField(ar, r.byKind);
    SerializePointList(ar, r.lstPoint, dVersion);
}

void Archive(CArchive& ar, EFFECT_CHENILLE& r)
{
    SerializeFlag(ar, r.bOn);
    ArchiveField(ar, r.byKind);
    ArchiveField(ar, r.dFillOffset);
    ArchiveField(ar, r.byDirection);
    ArchiveField(ar, r.dLoopStep);
    ArchiveField(ar, r.dChainStep);
    // The four values alternate per offset (before kind, before value, after kind, after value)
    // before the next offset starts; they are not stored as four blocks.
    for (int k = 0; k < EFFECT_CHENILLE::OFFSETS; ++k)
    {
        ArchiveField(ar, r.byBeforeKind[k]);
        ArchiveField(ar, r.dBeforeValue[k]);
        ArchiveField(ar, r.byAfterKind[k]);
        ArchiveField(ar, r.dAfterValue[k]);
    }
}

void Archive(CArchive& ar, STITCH_RUN& r)
{
    ArchiveField(ar, r.byCarried);
    ArchiveField(ar, r.dLength);
    SerializeFlag(ar, r.bVariable);
    ArchiveField(ar, r.dMinStep);
    ArchiveField(ar, r.dChordHeight);
    ArchiveField(ar, r.byRepeatType);
    ArchiveField(ar, r.byIntervalCount);
    ArchiveField(ar, r.byBackForth);
    ArchiveField(ar, r.dSwingWidth);
    ArchiveField(ar, r.dSpacing);
}

void Archive(CArchive& ar, STITCH_SATIN& r)
{
    ArchiveField(ar, r.byCarried);
    ArchiveField(ar, r.dSpacing);
    ArchiveField(ar, r.dCarried16);
    // Length and spacing alternate per automatic row.
    for (int k = 0; k < STITCH_SATIN::AUTO_ROWS; ++k)
    {
        ArchiveField(ar, r.dAutoLength[k]);
        ArchiveField(ar, r.dAutoSpacing[k]);
    }
    ArchiveFields(ar, r.dThreadOffset);
    ArchiveField(ar, r.byInterval);
    ArchiveField(ar, r.byRepeat);
    ArchiveField(ar, r.byTip);
    ArchiveField(ar, r.byOverlap);
    SerializeFlag(ar, r.bAutoSplit);
    ArchiveField(ar, r.dSplitLength);
    ArchiveField(ar, r.dSplitRandom);
}

void Archive(CArchive& ar, STITCH_TATAMI& r)
{
    ArchiveField(ar, r.byOffsetType);
    ArchiveField(ar, r.dSpacing);
    ArchiveField(ar, r.dLength);
    ArchiveField(ar, r.dMinSpacing);
    ArchiveField(ar, r.byTip);
    ArchiveField(ar, r.dCarried40);
    ArchiveField(ar, r.dOffsetA);
    ArchiveField(ar, r.dOffsetB);
    ArchiveField(ar, r.dSplitAngle);
    ArchiveField(ar, r.byPatternCount);
    ArchiveFields(ar, r.dPattern);
    ArchiveField(ar, r.dRandom);
}

void Archive(CArchive& ar, STITCH_ECHAR& r)
{
    ArchiveField(ar, r.byCarried);
    ArchiveField(ar, r.dSpacing);
    ArchiveField(ar, r.byRunCount);
    SerializeFlag(ar, r.bCarried17);
}

void Archive(CArchive& ar, STITCH_RINGER& r)
{
    ArchiveField(ar, r.byType);
    ArchiveFields(ar, r.dValue);
}

void Archive(CArchive& ar, STITCH_GRID& r)
{
    ArchiveField(ar, r.byRule);
    ArchiveField(ar, r.dSpacing);
    ArchiveField(ar, r.dLength);
    SerializeFlag(ar, r.bSecondLayer);
    ArchiveField(ar, r.dAngle);
}

void Archive(CArchive& ar, STITCH_SPIRAL& r)
{
    ArchiveField(ar, r.byType);
    ArchiveField(ar, r.dValue1);
    ArchiveField(ar, r.dValue2);
    ArchiveField(ar, r.dValue3);
    SerializeFlag(ar, r.bFlag);
    ArchiveField(ar, r.dValue4);
    ArchiveField(ar, r.dValue5);
}

void Archive(CArchive& ar, STITCH_SNAKE& r)
{
    ArchiveField(ar, r.byType);
    ArchiveField(ar, r.dValue1);
    ArchiveField(ar, r.dValue2);
    ArchiveField(ar, r.nValue);
    ArchiveField(ar, r.dValue3);
    ArchiveField(ar, r.dValue4);
}

void Archive(CArchive& ar, STITCH_MOTIF& r, double dVersion)
{
    ArchiveField(ar, r.byKind);
    SerializePointList(ar, r.lstPoint, dVersion);
    SerializeGroupList(ar, r.lstGroup, dVersion);
    ArchiveField(ar, r.dWidth);
    ArchiveField(ar, r.dHeight);
    ArchiveField(ar, r.dCarried80);
    ArchiveField(ar, r.dColSpacing);
    ArchiveField(ar, r.dColOffset);
    ArchiveField(ar, r.dRowSpacing);
    ArchiveField(ar, r.dRowOffset);
    ArchiveField(ar, r.byFirework);
    ArchiveField(ar, r.byDensity);
    ArchiveField(ar, r.dCarried128);
}

void Archive(CArchive& ar, STITCH_TEXTURE& r, double dVersion)
{
    ArchiveField(ar, r.byType);
    SerializePointList(ar, r.lstPoint, dVersion);
    SerializeGroupList(ar, r.lstGroup, dVersion);
    ArchiveField(ar, r.dSizeX);
    ArchiveField(ar, r.dSizeY);
    ArchiveField(ar, r.dColSpacing);
    ArchiveField(ar, r.dColOffset);
    ArchiveField(ar, r.dRowSpacing);
    ArchiveField(ar, r.dRowOffset);
    ArchiveField(ar, r.dStitchSpacing);
    ArchiveField(ar, r.dStitchLength);
    ArchiveField(ar, r.dMinStep);
    ArchiveField(ar, r.dOffset);
    ArchiveField(ar, r.dRandom);
}

void Archive(CArchive& ar, STITCH_LINE& r)
{
    ArchiveField(ar, r.byCarried);
    ArchiveField(ar, r.dSpacing);
    ArchiveField(ar, r.dEdgeLength);
}

void Archive(CArchive& ar, STITCH_CONTOUR& r)
{
    ArchiveField(ar, r.byCarried);
    ArchiveField(ar, r.dSpacing);
    ArchiveField(ar, r.dLength);
    ArchiveField(ar, r.dOffset);
    ArchiveField(ar, r.dRandom);
    ArchiveField(ar, r.byTip);
    SerializeFlag(ar, r.bChord);
    ArchiveField(ar, r.dChordLength);
    ArchiveField(ar, r.dChordHeight);
}

void Archive(CArchive& ar, STITCH_TOWEL& r)
{
    ArchiveField(ar, r.byCarried);
    ArchiveField(ar, r.dSpacing);
    ArchiveField(ar, r.dLength);
    ArchiveField(ar, r.dRunLength);
}

void Archive(CArchive& ar, LINK_LINE_PARA& r)
{
    ArchiveField(ar, r.byMode);
    ArchiveField(ar, r.dRunLength);
    ArchiveField(ar, r.dJumpLength);
    ArchiveField(ar, r.byTrim);
    ArchiveField(ar, r.dTrimLength);
    ArchiveField(ar, r.byStartLock);
    ArchiveField(ar, r.dStartLockLength);
    // The two lock-shape bytes go through SerializeFlag like the on flags, not through
    // ArchiveField like the other bytes of this record.
    SerializeFlag(ar, r.byStartLockShape);
    ArchiveField(ar, r.byEndLock);
    ArchiveField(ar, r.dEndLockLength);
    SerializeFlag(ar, r.byEndLockShape);
}

// A loading archive fills a missing record into a new one; a storing one writes a blank for it.
template <class T>
T& RecordToArchive(CArchive& ar, T*& pRecord, T& blank)
{
    // Only a loading archive allocates, and the new record is stored in the caller's pointer. A
    // storing archive with a null pointer serializes blank, a default-constructed record, so the
    // stream keeps the record's full layout and a later load reads the same sequence.
    if (pRecord == nullptr && ar.IsLoading())
        pRecord = new T;
    return pRecord != nullptr ? *pRecord : blank;
}
}  // namespace

void SerializeTextureEffect(CArchive& ar, FILL_PARA_TEXTRUE& r, double dVersion)
{
    SerializeFlag(ar, r.bOn);
    ArchiveField(ar, r.byType);
    SerializePointList(ar, r.lstPoint, dVersion);
    SerializeGroupList(ar, r.lstGroup, dVersion);
    ArchiveField(ar, r.dSizeX);
    ArchiveField(ar, r.dSizeY);
    ArchiveField(ar, r.dRotation);
    ArchiveField(ar, r.dIndent);
    ArchiveField(ar, r.dColSpacing);
    ArchiveField(ar, r.dColOffset);
    ArchiveField(ar, r.dRowSpacing);
    ArchiveField(ar, r.dRowOffset);
}

void SerializeRhinestoneEffect(CArchive& ar, FILL_PARA_RHINESTONE& r)
{
    SerializeFlag(ar, r.bOn);
    ArchiveField(ar, r.byFillMode);
    // Loading first empties the list through ReleaseAll, so the loaded schemes are not appended
    // after old ones.
    if (ar.IsLoading())
        r.lstScheme.ReleaseAll();
    // ArchiveCount gets the current scheme count for storing and 12 as the smallest size of one
    // scheme; the loop runs over the count it returns.
    const int nCount = ArchiveCount(ar, r.lstScheme.GetCount(), MIN_RHINESTONE_SCHEME_BYTES);
    POSITION pos = r.lstScheme.GetHeadPosition();
    for (int i = 0; i < nCount; ++i)
    {
        RHINESTONE_SCHEME* pScheme = nullptr;
        // Loading appends each new scheme to the list before filling it; storing walks the
        // existing schemes from the head, one per pass.
        if (ar.IsLoading())
            r.lstScheme.AddTail(pScheme = new RHINESTONE_SCHEME);
        else
            pScheme = r.lstScheme.GetNext(pos);
        SerializeRhinestoneScheme(ar, *pScheme);
    }
}

// The order of the effect records below is their order in the stream; KeepLoadedInBounds runs
// once, after every field, so it sees the complete record.
void SerializeStitchEffect(CArchive& ar, STITCH_EFFECT& effect, double dVersion)
{
    Archive(ar, effect.autoJump);
    Archive(ar, effect.shortStitch);
    Archive(ar, effect.compensate);
    Archive(ar, effect.underlay);
    Archive(ar, effect.corner);
    Archive(ar, effect.sawtooth);
    Archive(ar, effect.gradient);
    // The texture effect uses the public SerializeTextureEffect; it is the only record here not
    // routed through an Archive overload.
    SerializeTextureEffect(ar, effect.texture, dVersion);
    Archive(ar, effect.sequin, dVersion);
    Archive(ar, effect.sphere, dVersion);
    Archive(ar, effect.chenille);
    KeepLoadedInBounds(ar, effect);
}

void SerializeStitchFill(CArchive& ar, STITCH_FILL& fill, double dVersion)
{
    // The stitch-type byte comes first, ahead of the settings for every stitch type, all of which
    // are stored whatever type is chosen.
    ArchiveField(ar, fill.byStitchType);
    Archive(ar, fill.run);
    Archive(ar, fill.satin);
    Archive(ar, fill.tatami);
    Archive(ar, fill.eChar);
    Archive(ar, fill.ringer);
    Archive(ar, fill.grid);
    Archive(ar, fill.spiral);
    Archive(ar, fill.snake);
    Archive(ar, fill.motif, dVersion);
    Archive(ar, fill.texture, dVersion);
    Archive(ar, fill.line);
    Archive(ar, fill.contour);
    Archive(ar, fill.towel);
    // Two link records close the fill: the link to what follows and the link between the object's
    // own parts.
    Archive(ar, fill.linkAfter);
    Archive(ar, fill.linkInside);
    KeepLoadedInBounds(ar, fill);
}

void SerializeEddStruct(CArchive& ar, EDD_STRUCT& object, double dVersion)
{
    ArchiveField(ar, object.nWord1);
    ArchiveField(ar, object.nWord2);
    // The blanks live for the whole call, since the references that RecordToArchive returns may
    // point at them.
    STITCH_FILL blankFill;
    STITCH_EFFECT blankEffect;
    // The fill comes before the effect; when loading, either pointer that was null receives a
    // newly allocated record.
    SerializeStitchFill(ar, RecordToArchive(ar, object.pStitchFill, blankFill), dVersion);
    SerializeStitchEffect(ar, RecordToArchive(ar, object.pStitchEffect, blankEffect), dVersion);
    // The stitch, point and group lists follow the two records, then the two points and the byData
    // array.
    SerializeStitchList(ar, object.lstStitch, dVersion);
    SerializePointList(ar, object.lstPoint, dVersion);
    SerializeGroupList(ar, object.lstGroup, dVersion);
    SerializePoint(ar, object.ptPoint1);
    SerializePoint(ar, object.ptPoint2);
    ArchiveFields(ar, object.byData);
}

/*
 * Reads and writes the store's records through one CArchive, using a single routine per record for
 * both directions. Each record opens with its version through ArchiveRecordVersion, and its fields
 * follow in a fixed order that storing and loading share, so moving a line changes the stored
 * layout. A loaded record with ranged numbers is brought into RecordBounds only after all its
 * fields are read. Lists are read through a count that is checked against the least bytes one
 * entry can take.
 */
#include "StoreArchive.h"

#include "DesignFileArchive.h"

#include "ArchiveField.h"
#include "ParameterArchive.h"
#include "RecordArchive.h"
#include "RecordBounds.h"

#include <algorithm>
#include <memory>

namespace
{
// Written at the head of every record this file archives.
const int RECORD_VERSION = 1;
// One stored accelerator entry is fVirt (1 byte), key (2) and cmd (2), so 1+2+2 = 5 bytes, given
// to ReadCount as the size of one entry.
const UINT ACCEL_BYTES = 5;
// A string takes at least its one-byte length prefix, even when empty.
const UINT MIN_STRING_BYTES = 1;

void ArchiveCenter(CArchive& ar, CENTER_PARA& center)
{
    ArchiveField(ar, center.dWidth);
    ArchiveField(ar, center.dOffsetRatio);
    ArchiveField(ar, center.dCornerFactor);
    ArchiveField(ar, center.dTipAngle);
}

void ArchiveEnchase(CArchive& ar, ENCHASE_PARA& e)
{
    ArchiveField(ar, e.byMethod);
    ArchiveField(ar, e.dPlaceLength);
    ArchiveField(ar, e.dPlaceOffset);
    ArchiveField(ar, e.byPlaceFrameOut);
    ArchiveField(ar, e.byTackDown);
    ArchiveField(ar, e.dRunLength);
    ArchiveField(ar, e.dRunOffset);
    ArchiveField(ar, e.dECharSpacing);
    ArchiveField(ar, e.byECharCount);
    ArchiveField(ar, e.dECharWidth);
    ArchiveField(ar, e.dECharInner);
    ArchiveField(ar, e.dECharOuter);
    ArchiveField(ar, e.dZigzagSpacing);
    ArchiveField(ar, e.byZigzagCount);
    ArchiveField(ar, e.dZigzagWidth);
    ArchiveField(ar, e.dZigzagInner);
    ArchiveField(ar, e.dZigzagOuter);
    ArchiveField(ar, e.byTackFrameOut);
    ArchiveField(ar, e.dCoverWidth);
    ArchiveField(ar, e.dCoverInward);
    ArchiveField(ar, e.dCoverOutward);
    ArchiveField(ar, e.dFrameOutX);
    ArchiveField(ar, e.dFrameOutY);
}

void ArchiveStringList(CArchive& ar, CStringList& strings)
{
    // Loading appends to the list, so it is emptied first, or the old entries would stay ahead of
    // the read ones.
    if (ar.IsLoading())
        strings.RemoveAll();
    const int nCount = ArchiveCount(ar, strings.GetCount(), MIN_STRING_BYTES);
    POSITION pos = strings.GetHeadPosition();
    for (int i = 0; i < nCount; ++i)
    {
        // When storing, GetNext walks pos along the list; when loading, pos is not used, and
        // ArchiveField fills the empty string.
        CString strEntry = ar.IsStoring() ? strings.GetNext(pos) : CString();
        ArchiveField(ar, strEntry);
        if (ar.IsLoading())
            strings.AddTail(strEntry);
    }
}

// Sequin and rhinestone devices share this layout, so both overloads below call it.
void ArchiveDevice(CArchive& ar, DEVICE_DRAW& device)
{
    ArchiveRecordVersion(ar, RECORD_VERSION);
    ArchiveField(ar, device.strName);
    ArchiveField(ar, device.dSize);
    ArchiveField(ar, device.crColor);
    SerializePointList(ar, device.lstPoint, ARCHIVE_VERSION);
    SerializeGroupList(ar, device.lstGroup, ARCHIVE_VERSION);
    // Runs after the point and group lists, so every field of the device has been read before it
    // is checked; a number that is not finite makes the archive throw.
    KeepLoadedInBounds(ar, device);
}
}  // namespace

void SerializeOptionSysData(CArchive& ar, OPTIONSYS_DATA& options)
{
    ArchiveRecordVersion(ar, RECORD_VERSION);
    COLORREF* pColors = options.Colors();
    for (int i = 0; i < OPTIONSYS_DATA::COLORS; ++i)
        ArchiveField(ar, pColors[i]);
    ArchiveField(ar, options.nPointShape);
    ArchiveField(ar, options.bSwapButtons);
    ArchiveField(ar, options.bSnapGrid);
    ArchiveField(ar, options.nUnit);
    ArchiveField(ar, options.dResolution);
    ArchiveField(ar, options.dGridX);
    ArchiveField(ar, options.dGridY);
    ArchiveFields(ar, options.nSwitch);
    // Display options are kept in range only after every field, the switches included, has been
    // read.
    if (ar.IsLoading())
        KeepDisplayOptionsInBounds(options);
}

void SerializeOptionTsfData(CArchive& ar, OPTIONTSF_DATA& options)
{
    ArchiveRecordVersion(ar, RECORD_VERSION);
    ArchiveField(ar, options.strLastPath);
    ArchiveField(ar, options.nOption1);
    ArchiveField(ar, options.nOption2);
}

void SerializeOptionPrintData(CArchive& ar, OPTIONPRINT_DATA& print)
{
    ArchiveRecordVersion(ar, RECORD_VERSION);
    ArchiveField(ar, print.strDesigner);
    ArchiveField(ar, print.strDepartment);
    ArchiveField(ar, print.strCompany);
    ArchiveField(ar, print.strAddress);
    ArchiveField(ar, print.strTel);
    ArchiveField(ar, print.strWeb);
    ArchiveField(ar, print.strLogo);
    ArchiveField(ar, print.strMachine);
    // The thickness is checked for being finite before it is clamped, for example 12.5 becomes
    // 10.0 and -1.0 becomes 0.0.
    ArchiveFinite(ar, print.dThickness);
    if (ar.IsLoading())
        print.dThickness = std::clamp(print.dThickness, RecordBounds::MATERIAL_THICKNESS.dMin,
                                      RecordBounds::MATERIAL_THICKNESS.dMax);
}

// Storing writes the count and then each entry as three fields; loading builds a new array with
// new[] and hands it to the caller through pTable.
void SerializeAccelTable(CArchive& ar, ACCEL*& pTable, int& nCount)
{
    ArchiveRecordVersion(ar, RECORD_VERSION);
    if (ar.IsStoring())
    {
        ar << nCount;
        for (int i = 0; i < nCount; ++i)
            ar << pTable[i].fVirt << pTable[i].key << pTable[i].cmd;
        return;
    }
    const int nRead = ReadCount(ar, ACCEL_BYTES);
    // At least one value-initialised entry is allocated, so a count of 0 still gives a non-null
    // table, with nCount 0.
    std::unique_ptr<ACCEL[]> pRead(new ACCEL[nRead > 0 ? nRead : 1]());
    for (int i = 0; i < nRead; ++i)
        ar >> pRead[i].fVirt >> pRead[i].key >> pRead[i].cmd;
    // The array is released only after every entry is read, so an exception while reading frees it
    // and leaves pTable and nCount unchanged.
    pTable = pRead.release();
    nCount = nRead;
}

void SerializeFontInfo(CArchive& ar, FONT_INFO& f)
{
    ArchiveRecordVersion(ar, RECORD_VERSION);
    ArchiveField(ar, f.strFontName);
    ArchiveStringList(ar, f.lstChar);
    for (BYTE* pByte : {&f.bTrueType, &f.byStyle, &f.byFillType, &f.bMatchEnds})
        ArchiveField(ar, *pByte);
    ArchiveField(ar, f.dCornerAngle);
    ArchiveField(ar, f.dCornerFactor);
    ArchiveField(ar, f.bSplitSerif);
    ArchiveField(ar, f.bBreakOn);
    ArchiveField(ar, f.dBreakAngle);
    ArchiveField(ar, f.bOverlap);
    for (double* pValue : {&f.dJoinT, &f.dJoinO, &f.dFillAngle, &f.dHeight, &f.dWidth, &f.dItalic})
        ArchiveField(ar, *pValue);
    ArchiveField(ar, f.byBaseLine);
    for (double* pValue : {&f.dSlant0, &f.dSlant1, &f.dLength1, &f.dSlant2, &f.dRadiusX2, &f.dRadiusY2, &f.dAlign2,
                           &f.dSweep2, &f.dSlant3, &f.dRadiusX3, &f.dRadiusY3, &f.dAlign3, &f.dSweep3, &f.dSlant4,
                           &f.dRadiusX4, &f.dRadiusY4, &f.dAlign4, &f.dSlant5, &f.dRadiusX5, &f.dRadiusY5,
                           &f.dAlign5, &f.dSlant7, &f.dSlant8, &f.dLength8})
        ArchiveField(ar, *pValue);
    ArchiveField(ar, f.byPosition);
    ArchiveField(ar, f.byDirection);
    ArchiveField(ar, f.dDirAngle);
    ArchiveField(ar, f.byAlign);
    ArchiveField(ar, f.dCharSpace);
    ArchiveField(ar, f.dLineSpace);
    for (BYTE* pByte : {&f.byRowOrder, &f.byLineOrder, &f.byOrderMode, &f.byJoin})
        ArchiveField(ar, *pByte);
    // Applied after the last field, so the bounds see the whole lettering record.
    KeepLoadedInBounds(ar, f);
}

void SerializeDrawState(CArchive& ar, DRAW_STATE& state)
{
    ArchiveRecordVersion(ar, RECORD_VERSION);
    ArchiveField(ar, state.nColorIndex);
    ArchiveCenter(ar, state.center);
    ArchiveField(ar, state.byCompoundDir);
    ArchiveEnchase(ar, state.enchase);
    ArchiveField(ar, state.dStarSpacing);
    // The lettering record is nested here and keeps its own bounds inside SerializeFontInfo,
    // before the draw state's own check below.
    SerializeFontInfo(ar, state.fontInfo);
    KeepLoadedInBounds(ar, state);
}

void SerializeSequinDraw(CArchive& ar, SEQUIN_DRAW& device)
{
    ArchiveDevice(ar, device);
}

void SerializeRhinestoneDraw(CArchive& ar, RHINESTONE_DRAW& device)
{
    ArchiveDevice(ar, device);
}

// The rhinestone sub-record is archived a second time after the main effect fields, and it must
// stay in that place for older stores to read.
void SerializeStitchEffectEx(CArchive& ar, STITCH_EFFECT& effect)
{
    ArchiveRecordVersion(ar, RECORD_VERSION);
    SerializeStitchEffect(ar, effect, ARCHIVE_VERSION);
    SerializeRhinestoneEffect(ar, effect.rhinestone);
}

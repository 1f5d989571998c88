#pragma once
// Archive routines of our own for the records that the option store and the engine keep but no file layout
// fixes. Each record starts with its own version number; loading refuses a version it does not know.
#include "DRAW_STATE.h"
#include "OPTIONPRINT_DATA.h"
#include "OPTIONSYS_DATA.h"
#include "OPTIONTSF_DATA.h"
#include "RHINESTONE_DRAW.h"
#include "SEQUIN_DRAW.h"
#include "STITCH_EFFECT.h"

// Every field, display unit and switches included.
void SerializeOptionSysData(CArchive& ar, OPTIONSYS_DATA& options);
void SerializeOptionTsfData(CArchive& ar, OPTIONTSF_DATA& options);
void SerializeOptionPrintData(CArchive& ar, OPTIONPRINT_DATA& print);
// An accelerator array and its count. Loading hands back a new array (released with delete[]) and leaves the
// old one to its owner.
void SerializeAccelTable(CArchive& ar, ACCEL*& pTable, int& nCount);
void SerializeFontInfo(CArchive& ar, FONT_INFO& font);
// Colour index and the special input parameters. The group list holds positions in a point list outside the
// record, which mean nothing in a file; it is not archived.
void SerializeDrawState(CArchive& ar, DRAW_STATE& state);
void SerializeSequinDraw(CArchive& ar, SEQUIN_DRAW& device);
void SerializeRhinestoneDraw(CArchive& ar, RHINESTONE_DRAW& device);
// The eleven effect sub-records of the files, then the rhinestone sub-record.
void SerializeStitchEffectEx(CArchive& ar, STITCH_EFFECT& effect);

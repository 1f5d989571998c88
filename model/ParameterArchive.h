#pragma once
// Archive routines of the parameter records, both directions in the same order. The file version reaches
// the group lists inside them.
#include "EDD_STRUCT.h"
#include "STITCH_EFFECT.h"
#include "STITCH_FILL.h"

// The eleven effect sub-records of the parameter and pattern files, without the rhinestone sub-record.
void SerializeStitchEffect(CArchive& ar, STITCH_EFFECT& effect, double dVersion);
// The stitch-type code, then the fifteen sub-records.
void SerializeStitchFill(CArchive& ar, STITCH_FILL& fill, double dVersion);
// One object of a pattern file; loading allocates missing parameter records.
void SerializeEddStruct(CArchive& ar, EDD_STRUCT& object, double dVersion);

void SerializeTextureEffect(CArchive& ar, FILL_PARA_TEXTRUE& texture, double dVersion);
void SerializeRhinestoneEffect(CArchive& ar, FILL_PARA_RHINESTONE& rhinestone);

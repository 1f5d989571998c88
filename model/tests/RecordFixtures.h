#pragma once
// Records whose every field holds a distinct value, and the records seen as flat lists of numbers, so that a
// round trip or a copy can be compared field by field.
#include "DRAW_STATE.h"
#include "EDD_STRUCT.h"
#include "SEQUIN_DRAW.h"
#include "STITCH_EFFECT.h"
#include "STITCH_FILL.h"

#include <vector>

typedef std::vector<double> Fields;

// Points of every kind, stitches with flag bytes, a kind-2 and a kind-3 group with links followed by a kind-0
// group, sequin schemes with wrap lines; nSeed makes the values distinct between fixtures.
void MakePoints(CList<su_dPOINT>& points, int nSeed);
void MakeStitches(CList<STITCH_PT>& stitches, int nSeed);
void MakeGroups(CList<GROUP_INDEX>& groups, int nSeed);
void MakeSchemes(CList<SEQUIN_SCHEME*>& schemes, int nSeed);

// Every field a distinct non-default value (flags 1), every list a fixture list.
void FillRecord(STITCH_FILL& fill, int nSeed);
void FillRecord(STITCH_EFFECT& effect, int nSeed);
void FillRecord(DRAW_STATE& state, int nSeed);
void FillRecord(DEVICE_DRAW& device, int nSeed);
void FillRecord(EDD_STRUCT& object, int nSeed);

// What every reader makes of a record (the archive routines): each number brought into its page's range.
void KeepAllInBounds(STITCH_FILL& fill);
void KeepAllInBounds(STITCH_EFFECT& effect);
void KeepAllInBounds(DRAW_STATE& state);
void KeepAllInBounds(DEVICE_DRAW& device);
void KeepAllInBounds(EDD_STRUCT& object);
template <class T>
T AsRead(T record)
{
    KeepAllInBounds(record);
    return record;
}

// Every field in declaration order; strings by character, lists by count and elements, links by presence.
Fields Flatten(const STITCH_FILL& fill);
Fields Flatten(const STITCH_EFFECT& effect);
Fields Flatten(const DRAW_STATE& state);
Fields Flatten(const DEVICE_DRAW& device);
Fields Flatten(const EDD_STRUCT& object);
Fields Flatten(const CList<GROUP_INDEX>& groups);

#pragma once
// Archive routines of points, stitches, groups and sequin schemes, both directions in the same order.
// Loading a list empties it first and appends in file order; the file version reaches the group records,
// which read the older layout below version 1.55.
#include "GROUP_INDEX.h"
#include "RHINESTONE_SCHEME.h"
#include "SEQUIN_SCHEME.h"
#include "STITCH_PT.h"
#include "su_dPOINT.h"

// A flag byte: written 1 for any non-zero value, read as 1 only when the file holds 1.
void SerializeFlag(CArchive& ar, BYTE& byFlag);
// x, y, then the kind byte, then the flag byte.
void SerializePoint(CArchive& ar, su_dPOINT& point);
void SerializeGroupIndex(CArchive& ar, GROUP_INDEX& group, double dVersion);
void SerializeSequinLine(CArchive& ar, SEQUIN_LINE& line);
void SerializeSequinScheme(CArchive& ar, SEQUIN_SCHEME& scheme);
// The device mask, then the spacing.
void SerializeRhinestoneScheme(CArchive& ar, RHINESTONE_SCHEME& scheme);

void SerializePointList(CArchive& ar, CList<su_dPOINT>& points, double dVersion);
void SerializeStitchList(CArchive& ar, CList<STITCH_PT>& stitches, double dVersion);
void SerializeGroupList(CArchive& ar, CList<GROUP_INDEX>& groups, double dVersion);
// Loading reuses the schemes already in the list in order, allocates the missing ones and deletes the surplus.
void SerializeSequinSchemeList(CArchive& ar, CList<SEQUIN_SCHEME*>& schemes, double dVersion);

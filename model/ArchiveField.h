#pragma once
// One value through an archive in either direction, and the checked reading of counts.
#include "ClassLibCore.h"

// The archive version of every record this program writes; group records read the older layout below 1.55.
const double ARCHIVE_VERSION = 1.6;
const double GROUP_LAYOUT_VERSION = 1.55;

template <class T>
void ArchiveField(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

template <class T, size_t N>
void ArchiveFields(CArchive& ar, T (&values)[N])
{
    for (T& value : values)
        ArchiveField(ar, value);
}

// A coordinate of a point or stitch, in any file. A loading archive refuses one that is not finite or lies
// beyond COORDINATE_BOUND (a kilometre in logical units): damage, which every later calculation would carry.
const double COORDINATE_BOUND = 1e7;
void ArchiveCoordinate(CArchive& ar, double& dValue);
// A number no page bounds; a loading archive refuses one that is not finite.
void ArchiveFinite(CArchive& ar, double& dValue);

// Reads a count and refuses a negative one or one that the rest of the file cannot hold, taking each
// element as at least nMinBytes long.
int ReadCount(CArchive& ar, UINT nMinBytes);

// Writes or reads an element count; the loading side is checked as ReadCount.
int ArchiveCount(CArchive& ar, INT_PTR nStoreCount, UINT nMinBytes);

// Our own records start with their own version; a loading archive refuses a version it does not know.
void ArchiveRecordVersion(CArchive& ar, int nVersion);

#pragma once
// The records of a Windows metafile, checked before any byte reaches GDI: its own player reads a record's
// parameters without looking at the record's size. The header must agree with the data, every record must
// be at least as long as its function needs and lie inside the file and the header's declared size, object
// numbers must lie inside the declared object table, scaling must not divide by zero, and the walk must end
// at the end record.
//
// What reaches GDI is a metafile of the records the import can use: drawing and state records whose sizes
// were checked. Records with bitmap data are dropped (the import skips raster content anyway), as are text,
// palette, region and escape records; a dropped record that creates an object (a pattern brush, a font, a
// palette, a region) becomes an empty font, so the object numbers of the records after it stay right and no
// pen or brush colour changes.
#include <windows.h>

#include <cstddef>
#include <vector>

// False when the metafile fails the walk. Otherwise out holds the metafile to hand to GDI and
// bRasterDropped tells whether a record with bitmap data was dropped.
bool CheckWmfRecords(const BYTE* pBytes, size_t nSize, std::vector<BYTE>& out, bool& bRasterDropped);

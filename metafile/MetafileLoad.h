#pragma once
// The enhanced-metafile bytes of a metafile file, through the platform's metafile functions.
#include "ClassLib.h"

#include <vector>

// A ".emf" file as it is, a placeable ".wmf" file (any letter case) converted through its bounding
// box. Every byte is walked before GDI sees it (CheckWmfRecords, IsWellFormedEmf): a ".wmf" file's
// raster records are dropped first (bRasterDropped tells), an EMF file is never handed to GDI at all.
// False when the file cannot be opened, a ".wmf" file has no placeable header, either walk fails or
// the platform makes no metafile of the bytes. Memory failures throw std::bad_alloc.
bool LoadEnhMetaFileBytes(const CString& path, std::vector<BYTE>& bytes, bool& bRasterDropped);

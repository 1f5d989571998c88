#pragma once
// One enhanced-metafile record into figures and conversion state of the request record.
#include "MateFile_Para.h"

// The text shown, once per file, for a picture that holds raster images.
extern const wchar_t kRasterPictureMessage[];
// Shows it unless rasterReported says it has been shown; sets rasterReported.
void ReportRasterPicture(bool& rasterReported);

// Result 1 for a converted or ignored record, 0 for an unknown type or a record whose fields or
// counts do not fit its size. The record's size field must lie inside the caller's block.
// rasterReported keeps the raster message to one per file.
int ConvertEmfRecord(const ENHMETARECORD* record, MateFile_Para* para, bool& rasterReported);

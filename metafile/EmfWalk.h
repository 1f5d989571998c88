#pragma once
// The walk over the records of an enhanced metafile held in memory.
#include "MateFile_Para.h"

#include <cstddef>

// Converts the records after the header, in order, up to the end record. The walk never reads
// outside [block, block + size): a record whose size is below 8, not a multiple of 4 or runs
// past the block ends it, and so does a header of that kind.
// rasterReported: the raster message has been shown for this file already.
void WalkEmfRecords(const BYTE* block, size_t size, MateFile_Para* para, bool rasterReported = false);

// The strict walk of a whole enhanced metafile, before its bytes are used: a header record with the
// metafile's signature and a byte count the block holds, records of at least 8 bytes in multiples of 4
// inside that count, ending at the end record. nBytes receives the count. False when any of it fails.
bool IsWellFormedEmf(const BYTE* block, size_t size, size_t& nBytes);

#pragma once
// The walk over the records of an enhanced metafile held in memory.
#include "MateFile_Para.h"

#include <cstddef>

// Converts the records after the header, in order, up to the end record. The walk never reads
// outside [block, block + size): a record whose size is below 8, not a multiple of 4 or runs
// past the block ends it, and so does a header of that kind.
void WalkEmfRecords(const BYTE* block, size_t size, MateFile_Para* para);

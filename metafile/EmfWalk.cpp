/*
 * Walks the records of an EMF block in two ways. WalkEmfRecords steps from the first record after
 * the header and hands each record to ConvertEmfRecord until the end record or a record that does
 * not fit. IsWellFormedEmf checks a whole file strictly and gives the byte count it declares. Both
 * use RecordFits to keep every step inside the block, and LoadEnhMetaFileBytes runs the strict
 * check before the converting walk sees the bytes.
 */
#include "EmfWalk.h"

#include "EmfRecordConvert.h"
#include "EmfRecordView.h"

namespace
{
// The header fields the walk reads lie inside the first 108 bytes.
const size_t kHeaderFieldsEnd = 108;
const size_t kHeaderSizeAt = 4;
const size_t kDescriptionLengthAt = 60;
const size_t kDescriptionOffsetAt = 64;
// A record is taken only while more than this many bytes remain.
const size_t kMinRemaining = 12;

bool RecordFits(DWORD recordSize, size_t offset, size_t blockSize)
{
    // Comparing with blockSize - offset rather than offset + recordSize keeps the sum from
    // wrapping, since offset never exceeds blockSize here; example: at offset 100 of a 120-byte
    // block a 24-byte record is refused.
    return recordSize >= 8 && recordSize % 4 == 0 && recordSize <= blockSize - offset;
}

// Offset of the first record after the header; blockSize when the header itself is unusable.
size_t FirstRecordOffset(const BYTE* block, size_t size)
{
    if (size < kHeaderFieldsEnd)
    {
        return 0;
    }
    const DWORD headerSize = ReadDwordAt(block + kHeaderSizeAt);
    if (!RecordFits(headerSize, 0, size))
    {
        // A header that does not fit sets the offset to the block size, so the walk takes no
        // record.
        return size;
    }
    size_t offset = headerSize;
    const DWORD descriptionLength = ReadDwordAt(block + kDescriptionLengthAt);
    const DWORD descriptionOffset = ReadDwordAt(block + kDescriptionOffsetAt);
    // The description is skipped only when it is said to lie at or after the header's end and its
    // length fits what remains.
    if (descriptionLength != 0 && descriptionOffset >= offset && descriptionLength <= size - offset)
    {
        offset += descriptionLength;
    }
    return offset;
}
} // namespace

void WalkEmfRecords(const BYTE* block, size_t size, MateFile_Para* para, bool rasterReported)
{
    // More than 12 bytes must remain at each step, so the type and size read below stay inside the
    // block.
    for (size_t offset = FirstRecordOffset(block, size); offset + kMinRemaining < size;)
    {
        const BYTE* record = block + offset;
        const DWORD recordSize = ReadDwordAt(record + 4);
        if (ReadDwordAt(record) == EMR_EOF || !RecordFits(recordSize, offset, size))
        {
            break;
        }
        // The record's result is not looked at, so a refused record does not stop the walk.
        ConvertEmfRecord(reinterpret_cast<const ENHMETARECORD*>(record), para, rasterReported);
        offset += recordSize;
    }
}

bool IsWellFormedEmf(const BYTE* block, size_t size, size_t& nBytes)
{
    const DWORD kSignature = 0x464D4520;  // " EMF"
    const size_t kSignatureAt = 40, kBytesAt = 48, kMinHeader = 88;
    // At least 88 bytes must be present before any header field is read.
    if (block == nullptr || size < kMinHeader || ReadDwordAt(block) != EMR_HEADER)
        return false;
    const DWORD headerSize = ReadDwordAt(block + kHeaderSizeAt);
    const DWORD totalBytes = ReadDwordAt(block + kBytesAt);
    if (ReadDwordAt(block + kSignatureAt) != kSignature || headerSize < kMinHeader || totalBytes > size ||
        !RecordFits(headerSize, 0, totalBytes))
        return false;
    // Each step needs its 8-byte type and size inside the declared count; running out before the
    // end record fails.
    for (size_t offset = headerSize; offset + 8 <= totalBytes;)
    {
        const DWORD recordSize = ReadDwordAt(block + offset + 4);
        if (!RecordFits(recordSize, offset, totalBytes))
            return false;
        if (ReadDwordAt(block + offset) == EMR_EOF)
        {
            nBytes = totalBytes;
            return true;
        }
        offset += recordSize;
    }
    return false;
}

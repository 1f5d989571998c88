#pragma once
// Little-endian reads of one enhanced-metafile record at any alignment. Converters ask Holds()
// for the end of their last field before reading, so nothing outside the record is touched.
#include <windows.h>

#include <cstddef>
#include <cstdint>

class EmfRecordView
{
public:
    // The record's own size field bounds every read; the walk has checked that it fits its block.
    explicit EmfRecordView(const ENHMETARECORD* record);

    DWORD Type() const;
    DWORD Size() const;
    bool Holds(uint64_t end) const;

    DWORD Dword(size_t offset) const;
    LONG Long(size_t offset) const;
    SHORT Short(size_t offset) const;

private:
    const BYTE* m_data;
    DWORD m_size;
};

// Little-endian values at p, whatever its alignment.
DWORD ReadDwordAt(const BYTE* p);
SHORT ReadShortAt(const BYTE* p);

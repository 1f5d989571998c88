/*
 * Reads fixed-size values out of one record by byte offset, copying through memcpy so that any
 * alignment works. The record's size is read once, from its second dword, and Holds compares every
 * end offset against it. The reads themselves do not check bounds, so a caller calls Holds first.
 */
#include "EmfRecordView.h"

#include <cstring>

DWORD ReadDwordAt(const BYTE* p)
{
    DWORD value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

SHORT ReadShortAt(const BYTE* p)
{
    SHORT value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

EmfRecordView::EmfRecordView(const ENHMETARECORD* record)
    : m_data(reinterpret_cast<const BYTE*>(record)), m_size(ReadDwordAt(m_data + 4))
{
}

DWORD EmfRecordView::Type() const
{
    return ReadDwordAt(m_data);
}

DWORD EmfRecordView::Size() const
{
    return m_size;
}

// Because the end is 64-bit, callers can add counts times sizes without wrapping.
bool EmfRecordView::Holds(uint64_t end) const
{
    return end <= m_size;
}

DWORD EmfRecordView::Dword(size_t offset) const
{
    return ReadDwordAt(m_data + offset);
}

LONG EmfRecordView::Long(size_t offset) const
{
    // The same bits as the dword, read as a signed value.
    return static_cast<LONG>(Dword(offset));
}

SHORT EmfRecordView::Short(size_t offset) const
{
    return ReadShortAt(m_data + offset);
}

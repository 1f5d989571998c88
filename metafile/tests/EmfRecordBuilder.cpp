/*
 * Builds enhanced-metafile bytes for tests in one growing vector. Each record method appends the
 * type and a zero size placeholder, then its fields. PatchSize then pads the record to whole
 * dwords, writes its byte count at offset 4 and counts the record. Header must come first: it
 * reserves a zero-filled record and writes only the signature and description fields, and its size
 * is what FirstRecordAfterHeader skips. FileBytes writes the version, byte total and record count
 * into a copy, so Bytes stays as the walkers receive it.
 */
#include "EmfRecordBuilder.h"

EmfRecordBuilder& EmfRecordBuilder::Dword(uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        // Little-endian, low byte first: 0x11223344 becomes the bytes 44 33 22 11.
        m_bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
    }
    return *this;
}

EmfRecordBuilder& EmfRecordBuilder::Word(uint16_t value)
{
    m_bytes.push_back(static_cast<BYTE>(value));
    m_bytes.push_back(static_cast<BYTE>(value >> 8));
    return *this;
}

void EmfRecordBuilder::PatchSize(size_t recordStart)
{
    ++m_records;
    // The padding is counted in the size, so the next record starts on a dword boundary.
    while ((m_bytes.size() - recordStart) % 4 != 0)
    {
        m_bytes.push_back(0);
    }
    // The size includes the 8 bytes of type and size, so a record with two fields, such as MoveTo,
    // is 16 bytes.
    const uint32_t size = static_cast<uint32_t>(m_bytes.size() - recordStart);
    for (int i = 0; i < 4; ++i)
    {
        m_bytes[recordStart + 4 + i] = static_cast<BYTE>(size >> (8 * i));
    }
}

EmfRecordBuilder& EmfRecordBuilder::Header(uint32_t size, uint32_t descriptionLength, uint32_t descriptionOffset)
{
    const size_t start = m_bytes.size();
    Dword(EMR_HEADER).Dword(size);
    // Resize zero-fills the reserved record, so bounds, frame, handle count and every other field
    // not written below stay 0.
    m_bytes.resize(start + size);
    for (int i = 0; i < 4; ++i)
    {
        // The signature goes at byte 40, the description length at 60 and its offset at 64, the
        // ENHMETAHEADER places of those fields.
        m_bytes[start + 40 + i] = static_cast<BYTE>(ENHMETA_SIGNATURE >> (8 * i));
        m_bytes[start + 60 + i] = static_cast<BYTE>(descriptionLength >> (8 * i));
        m_bytes[start + 64 + i] = static_cast<BYTE>(descriptionOffset >> (8 * i));
    }
    // Used as the offset of the first record after the header, which is right only because the
    // header is written at byte 0.
    m_headerSize = size;
    // Header does not go through PatchSize, so its size stays as given, unpadded, and it counts
    // itself here.
    ++m_records;
    return *this;
}

EmfRecordBuilder& EmfRecordBuilder::Record(uint32_t type, std::initializer_list<int32_t> fields)
{
    return Record(type, std::vector<int32_t>(fields));
}

EmfRecordBuilder& EmfRecordBuilder::Record(uint32_t type, const std::vector<int32_t>& fields)
{
    const size_t start = m_bytes.size();
    Dword(type).Dword(0);
    for (int32_t f : fields)
    {
        Dword(static_cast<uint32_t>(f));
    }
    PatchSize(start);
    return *this;
}

EmfRecordBuilder& EmfRecordBuilder::PolyOf(uint32_t type, const std::vector<IntPoint>& points, bool shortPoints)
{
    const size_t start = m_bytes.size();
    // Type, size placeholder, then four zero dwords for the bounds rectangle, which are left at
    // zero.
    Dword(type).Dword(0).Dword(0).Dword(0).Dword(0).Dword(0);
    Dword(static_cast<uint32_t>(points.size()));
    for (const IntPoint& p : points)
    {
        if (shortPoints)
        {
            // The 16-bit forms keep only the low 16 bits of each coordinate.
            Word(static_cast<uint16_t>(p.x)).Word(static_cast<uint16_t>(p.y));
        }
        else
        {
            Dword(static_cast<uint32_t>(p.x)).Dword(static_cast<uint32_t>(p.y));
        }
    }
    PatchSize(start);
    return *this;
}

EmfRecordBuilder& EmfRecordBuilder::Poly(uint32_t type, const std::vector<IntPoint>& points)
{
    return PolyOf(type, points, false);
}

EmfRecordBuilder& EmfRecordBuilder::Poly16(uint32_t type, const std::vector<IntPoint>& points)
{
    return PolyOf(type, points, true);
}

EmfRecordBuilder& EmfRecordBuilder::PolyPolyOf(uint32_t type, const std::vector<std::vector<IntPoint>>& polygons,
                                               bool shortPoints)
{
    const size_t start = m_bytes.size();
    // The sum of all polygon sizes is written as the record's total point count, ahead of the
    // per-polygon counts.
    uint32_t total = 0;
    for (const auto& polygon : polygons)
    {
        total += static_cast<uint32_t>(polygon.size());
    }
    Dword(type).Dword(0).Dword(0).Dword(0).Dword(0).Dword(0);
    Dword(static_cast<uint32_t>(polygons.size())).Dword(total);
    for (const auto& polygon : polygons)
    {
        Dword(static_cast<uint32_t>(polygon.size()));
    }
    for (const auto& polygon : polygons)
    {
        for (const IntPoint& p : polygon)
        {
            if (shortPoints)
            {
                Word(static_cast<uint16_t>(p.x)).Word(static_cast<uint16_t>(p.y));
            }
            else
            {
                Dword(static_cast<uint32_t>(p.x)).Dword(static_cast<uint32_t>(p.y));
            }
        }
    }
    PatchSize(start);
    return *this;
}

EmfRecordBuilder& EmfRecordBuilder::PolyPoly(uint32_t type, const std::vector<std::vector<IntPoint>>& polygons)
{
    return PolyPolyOf(type, polygons, false);
}

EmfRecordBuilder& EmfRecordBuilder::PolyPoly16(uint32_t type, const std::vector<std::vector<IntPoint>>& polygons)
{
    return PolyPolyOf(type, polygons, true);
}

EmfRecordBuilder& EmfRecordBuilder::Box(uint32_t type, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return Record(type, {left, top, right, bottom});
}

EmfRecordBuilder& EmfRecordBuilder::Arc(uint32_t type, RECT box, POINT start, POINT end)
{
    return Record(type, {box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y});
}

EmfRecordBuilder& EmfRecordBuilder::Pen(COLORREF colour)
{
    // Handle index, style, width (x, y), colour.
    return Record(EMR_CREATEPEN, {1, PS_SOLID, 1, 0, static_cast<int32_t>(colour)});
}

EmfRecordBuilder& EmfRecordBuilder::Brush(COLORREF colour)
{
    // Handle index, style, colour, hatch.
    return Record(EMR_CREATEBRUSHINDIRECT, {2, BS_SOLID, static_cast<int32_t>(colour), 0});
}

EmfRecordBuilder& EmfRecordBuilder::MoveTo(int32_t x, int32_t y)
{
    return Record(EMR_MOVETOEX, {x, y});
}

EmfRecordBuilder& EmfRecordBuilder::LineTo(int32_t x, int32_t y)
{
    return Record(EMR_LINETO, {x, y});
}

// The end record is 8 + 12 = 20 bytes, so the repeated size of 20 matches it; with no palette
// entries, offset 16 is where the entries would start.
EmfRecordBuilder& EmfRecordBuilder::Eof()
{
    // Palette entries, their offset, the size repeated last.
    return Record(EMR_EOF, {0, 16, 20});
}

const std::vector<BYTE>& EmfRecordBuilder::Bytes() const
{
    return m_bytes;
}

std::vector<BYTE> EmfRecordBuilder::FileBytes() const
{
    std::vector<BYTE> bytes = m_bytes;
    // Version, total byte count and record count go at bytes 44, 48 and 52 of the header; the
    // total is the block's size when this is called.
    const uint32_t fields[3] = {0x10000, static_cast<uint32_t>(bytes.size()), m_records};
    for (int f = 0; f < 3; ++f)
    {
        for (int i = 0; i < 4; ++i)
        {
            bytes[44 + 4 * f + i] = static_cast<BYTE>(fields[f] >> (8 * i));
        }
    }
    return bytes;
}

const ENHMETARECORD* EmfRecordBuilder::FirstRecordAfterHeader() const
{
    // Points into m_bytes, so it stays valid only until an append makes the vector reallocate.
    return reinterpret_cast<const ENHMETARECORD*>(m_bytes.data() + m_headerSize);
}

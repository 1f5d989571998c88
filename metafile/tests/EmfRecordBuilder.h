#pragma once
// Writes enhanced-metafile records field by field, little-endian, for hand-built test blocks.
#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

struct IntPoint
{
    int32_t x;
    int32_t y;
};

class EmfRecordBuilder
{
public:
    // A header record of the given size (at least 108) with its description fields.
    EmfRecordBuilder& Header(uint32_t size = 108, uint32_t descriptionLength = 0, uint32_t descriptionOffset = 0);
    // A record of the type whose body is the given 32-bit fields; its size field counts them.
    EmfRecordBuilder& Record(uint32_t type, std::initializer_list<int32_t> fields);
    EmfRecordBuilder& Record(uint32_t type, const std::vector<int32_t>& fields);
    // Poly records: bounds, count, points (32-bit, or 16-bit for the "16" types).
    EmfRecordBuilder& Poly(uint32_t type, const std::vector<IntPoint>& points);
    EmfRecordBuilder& Poly16(uint32_t type, const std::vector<IntPoint>& points);
    // Poly-poly records: bounds, polygon count, total count, per-polygon counts, all points.
    EmfRecordBuilder& PolyPoly(uint32_t type, const std::vector<std::vector<IntPoint>>& polygons);
    EmfRecordBuilder& PolyPoly16(uint32_t type, const std::vector<std::vector<IntPoint>>& polygons);
    EmfRecordBuilder& Box(uint32_t type, int32_t left, int32_t top, int32_t right, int32_t bottom);
    EmfRecordBuilder& Arc(uint32_t type, RECT box, POINT start, POINT end);
    EmfRecordBuilder& Pen(COLORREF colour);
    EmfRecordBuilder& Brush(COLORREF colour);
    EmfRecordBuilder& MoveTo(int32_t x, int32_t y);
    EmfRecordBuilder& LineTo(int32_t x, int32_t y);
    EmfRecordBuilder& Eof();
    EmfRecordBuilder& Dword(uint32_t value);
    EmfRecordBuilder& Word(uint16_t value);

    const std::vector<BYTE>& Bytes() const;
    // The bytes with the header's version, total size and record count filled in, as a file
    // that the platform opens as an enhanced metafile.
    std::vector<BYTE> FileBytes() const;
    // The first record (after the header) as the converter receives it.
    const ENHMETARECORD* FirstRecordAfterHeader() const;

private:
    EmfRecordBuilder& PolyOf(uint32_t type, const std::vector<IntPoint>& points, bool shortPoints);
    EmfRecordBuilder& PolyPolyOf(uint32_t type, const std::vector<std::vector<IntPoint>>& polygons, bool shortPoints);
    void PatchSize(size_t recordStart);

    std::vector<BYTE> m_bytes;
    size_t m_headerSize = 0;
    uint32_t m_records = 0;
};

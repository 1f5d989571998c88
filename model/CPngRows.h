#pragma once
// A PNG decoded here a row at a time (zlib's inflate, then the row filters), so that only two rows of the picture are
// held: the Windows Imaging Component's decoder keeps the whole picture at its own depth (384 MiB for a 16-bit
// 8,192 x 8,192 one). Every colour type and bit depth, with tRNS transparency; 16-bit samples keep their high byte,
// as WIC's converter does. An interlaced PNG is left to WIC.
#include "CPictureRows.h"

#include <memory>
#include <vector>

struct z_stream_s;

class CPngRows : public CPictureRows
{
public:
    // Null when the bytes are no PNG this reads (not a PNG, interlaced, an unknown type or depth); the bytes must
    // outlive the object. Damaged image data shows as a failing Read.
    static std::unique_ptr<CPngRows> Decode(const BYTE* pBytes, size_t nBytes);
    ~CPngRows() override;
    CPngRows(const CPngRows&) = delete;
    CPngRows& operator=(const CPngRows&) = delete;

    bool Read(BYTE* pRow) override;

private:
    CPngRows() = default;
    bool ReadChunks();
    bool Inflate(BYTE* pTo, size_t nBytes);
    bool NextData();
    void Unfilter();
    void Convert(BYTE* pRow) const;
    void PutIndex(BYTE* pTo, UINT nIndex) const;

    const BYTE* m_pBytes = nullptr;
    size_t m_nBytes = 0;
    size_t m_nNextChunk = 0;  // where the chunk after the current IDAT starts
    BYTE m_byDepth = 0;
    BYTE m_byType = 0;
    UINT m_nChannels = 0;
    size_t m_nRowBytes = 0;   // a filtered row without its filter byte
    UINT m_nFilterStep = 0;   // bytes between a byte and the one its filter takes as "left"
    BYTE m_palette[256][4] = {};  // BGRA, premultiplied
    UINT m_nPaletteEntries = 0;
    bool m_bKeyColour = false;    // tRNS of a grey or RGB picture: the sample values that are transparent
    WORD m_keyColour[3] = {};
    std::unique_ptr<z_stream_s> m_zlib;
    bool m_bStreamEnded = false;
    std::vector<BYTE> m_row;      // filter byte, then the row
    std::vector<BYTE> m_previous;
    UINT m_nNext = 0;
};

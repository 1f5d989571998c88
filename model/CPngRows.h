#pragma once
// A PNG decoded a row at a time by libpng (third_party/libpng), so that only a row is held: the Windows Imaging
// Component's decoder keeps the whole picture at its own depth (384 MiB for a 16-bit 8,192 x 8,192 one). Every colour
// type and bit depth, with tRNS transparency; 16-bit samples keep their high byte, as WIC's converter does. An
// interlaced PNG holds its even rows until the sixth of its seven passes has filled them (half the picture at 4 bytes
// a pixel), as the seventh pass brings the odd rows whole. The ancillary chunks the program does not use (texts,
// colour profiles, ...) are passed over, never kept or inflated.
#include "CPictureRows.h"

#include <memory>
#include <vector>

class CPngRows : public CPictureRows
{
public:
    // Null when the bytes are no PNG this reads (not a PNG, damaged before the image data, beyond the caps of
    // CPictureHeader); the bytes must outlive the object. Damaged image data shows as a failing Read.
    static std::unique_ptr<CPngRows> Decode(const BYTE* pBytes, size_t nBytes);
    ~CPngRows() override;
    CPngRows(const CPngRows&) = delete;
    CPngRows& operator=(const CPngRows&) = delete;

    bool Read(BYTE* pRow) override;

private:
    struct Decoder;

    CPngRows();
    bool ReadEvenRows();
    BYTE* EvenRow(UINT y) { return m_evenRows.data() + 4 * static_cast<size_t>(m_nWidth) * (y / 2); }

    std::unique_ptr<Decoder> m_decoder;
    bool m_bInterlaced = false;
    std::vector<BYTE> m_evenRows;  // an interlaced picture's
    UINT m_nNext = 0;
};

#pragma once
// A picture decoded by the Windows Imaging Component, handed out in stripes of full-width rows through a format
// converter to premultiplied BGRA: only a stripe of converted rows, of a bounded size however wide the picture (for a
// picture in tiles, a row of tiles, which the header bounds), is held beside whatever the decoder keeps itself. For the formats libpng and libjpeg do not read: BMP, GIF, TIFF. The caller
// has COM on its thread while the object lives.
#include "CPictureRows.h"

#include <memory>
#include <vector>

struct IWICImagingFactory;
struct IWICStream;
struct IWICBitmapDecoder;
struct IWICBitmapFrameDecode;
struct IWICFormatConverter;

class CWicRows : public CPictureRows
{
public:
    // Null when the bytes cannot be decoded; the bytes must outlive the object. nTileRows: the rows of the picture's
    // tiles (CPictureHeader::TileRows), read together, since the decoder keeps only the last tile it decoded; 0 for a
    // picture not in tiles.
    static std::unique_ptr<CWicRows> Decode(const BYTE* pBytes, size_t nBytes, UINT nTileRows = 0);
    ~CWicRows() override;
    CWicRows(const CWicRows&) = delete;
    CWicRows& operator=(const CWicRows&) = delete;

    bool Read(BYTE* pRow) override;

private:
    CWicRows() = default;

    IWICImagingFactory* m_pFactory = nullptr;
    IWICStream* m_pStream = nullptr;
    IWICBitmapDecoder* m_pDecoder = nullptr;
    IWICBitmapFrameDecode* m_pFrame = nullptr;
    IWICFormatConverter* m_pConverter = nullptr;
    std::vector<BYTE> m_stripe;
    UINT m_nStripeCapacity = 0;  // rows the stripe holds
    UINT m_nStripeAt = 0;    // the picture row of the stripe's first row
    UINT m_nStripeRows = 0;  // rows in the stripe
    UINT m_nNext = 0;        // the picture row Read gives next
};

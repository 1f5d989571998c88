#pragma once
// A JPEG decoded a row at a time by libjpeg (third_party/libjpeg-turbo), reduced by M/8 in its inverse DCT where the
// box it is wanted for allows, so that only a few rows of blocks are held: the Windows Imaging Component's decoder
// keeps the whole picture (256 MiB for a CMYK 8,192 x 8,192 one). A progressive or multi-scan JPEG keeps its
// coefficients while it is decoded, and is taken only while they fit MEMORY_LIMIT and its scans MAX_SCANS and
// MAX_SCAN_BLOCKS, as libjpeg-turbo's authors advise a scan limit for files from anywhere. Grey, YCbCr and RGB, CMYK
// and YCCK; CMYK shows as WIC's converter shows it. What libjpeg refuses (12-bit samples, the limits) is refused: WIC's
// decoder is libjpeg again, and would hold more.
#include "CPictureRows.h"
#include "PictureRefusal.h"

#include <memory>

class CJpegRows : public CPictureRows
{
public:
    static constexpr size_t MEMORY_LIMIT = 200u << 20;  // an 8,192 x 8,192 progressive YCbCr 4:2:0 JPEG's coefficients
    static constexpr int MAX_SCANS = 300;
    // The blocks all scans together pass over, each scan those of its components: 16 passes over an 8,192 x 8,192
    // grey picture, about ten over the largest the memory limit takes (a standard progressive script makes five), a
    // few tenths of a second beside the second that holding and reading that picture's coefficients takes.
    static constexpr ULONGLONG MAX_SCAN_BLOCKS = 1ull << 24;

    // Rows reduced as far as they still hold the picture fitted into the box (CReducedPicture::Fitted). Null when the
    // bytes are no JPEG this reads, refusal saying why (NONE otherwise); the bytes must outlive the object. Data cut
    // short reads as grey, as other decoders show it.
    static std::unique_ptr<CJpegRows> Decode(const BYTE* pBytes, size_t nBytes, UINT nBoxWidth, UINT nBoxHeight,
                                             PictureRefusal& refusal);
    ~CJpegRows() override;
    CJpegRows(const CJpegRows&) = delete;
    CJpegRows& operator=(const CJpegRows&) = delete;

    bool Read(BYTE* pRow) override;

private:
    struct Decoder;

    CJpegRows();
    void ShowInks(BYTE* pRow) const;

    std::unique_ptr<Decoder> m_decoder;
    bool m_bInks = false;      // the rows come as CMYK
    bool m_bInverted = false;  // an Adobe file holds its inks inverted
    UINT m_nNext = 0;
};

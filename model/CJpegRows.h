#pragma once
// A sequential (baseline) JPEG decoded here a row of blocks at a time, reduced by 2, 4 or 8 while it is decoded where
// the box it is wanted for allows (the inverse DCT of the lowest frequencies only), so that only one row of blocks is
// held: the Windows Imaging Component's decoder keeps the whole picture (256 MiB for a CMYK 8,192 x 8,192 one). Grey,
// YCbCr and RGB, CMYK and YCCK; CMYK shows as WIC's converter shows it. A progressive, arithmetic-coded, lossless or
// 12-bit JPEG, or one whose first scan does not hold every component, is left to WIC.
#include "CPictureRows.h"

#include <memory>
#include <vector>

class CJpegRows : public CPictureRows
{
public:
    // Rows reduced as far as they still hold the picture fitted into the box (CReducedPicture::Fitted). Null when the
    // bytes are no JPEG this reads; the bytes must outlive the object. Data cut short reads as grey, as other decoders
    // show it.
    static std::unique_ptr<CJpegRows> Decode(const BYTE* pBytes, size_t nBytes, UINT nBoxWidth, UINT nBoxHeight);

    bool Read(BYTE* pRow) override;

private:
    struct Huffman
    {
        BYTE fastLength[512] = {};  // codes of up to 9 bits, by their first 9 bits: length (0: longer) and symbol
        BYTE fastSymbol[512] = {};
        int maxCode[18] = {};       // by length: the largest code, -1 for none
        int valueOffset[18] = {};   // by length: symbol index minus code
        BYTE symbols[256] = {};
        bool bDefined = false;
    };
    struct Component
    {
        BYTE byId = 0;
        UINT nH = 1, nV = 1;  // sampling factors
        BYTE byQuant = 0;
        BYTE byDc = 0, byAc = 0;
        int nDcPrediction = 0;
        UINT nPlaneWidth = 0;       // samples across a row of blocks
        std::vector<BYTE> plane;    // its samples of the row of blocks being shown
        std::vector<UINT> column;   // the plane column of each output column
    };

    CJpegRows() = default;
    bool ReadMarkers();
    bool ReadQuantTables(const BYTE* p, size_t nLength);
    bool ReadHuffmanTables(const BYTE* p, size_t nLength);
    bool ReadFrame(const BYTE* p, size_t nLength);
    bool ReadScan(const BYTE* p, size_t nLength);
    void Start(UINT nMinWidth, UINT nMinHeight);
    void DecodeBlockRow();
    void DecodeBlock(Component& component, BYTE* pTo);
    // The inverse DCT of the N x N lowest frequencies into N x N samples.
    template <UINT N>
    void Idct(const float* pCoefficients, BYTE* pTo, UINT nStride) const;
    void Restart();
    void Fill();
    UINT Bits(int nCount);
    int Extend(int nCount);
    int Symbol(const Huffman& table);
    void ConvertRows();

    const BYTE* m_pBytes = nullptr;
    size_t m_nBytes = 0;
    size_t m_nAt = 0;
    unsigned long long m_nBitBuffer = 0;  // the next bits at the top
    int m_nBits = 0;
    bool m_bMarker = false;  // the entropy data ran into a marker: zeros follow
    WORD m_quant[4][64] = {};
    bool m_quantDefined[4] = {};
    Huffman m_dcTables[4];
    Huffman m_acTables[4];
    std::vector<Component> m_components;
    UINT m_nMaxH = 1, m_nMaxV = 1;
    UINT m_nRestartInterval = 0;
    UINT m_nUntilRestart = 0;
    int m_nAdobeTransform = -1;  // -1 without an Adobe marker
    UINT m_nScale = 8;           // samples across a block as decoded: 8, 4, 2 or 1
    float m_idct[64] = {};       // [sample][frequency] of the scaled inverse DCT
    UINT m_nBlocksAcross = 0;    // MCUs
    UINT m_nBlockRows = 0;
    UINT m_nBlockRow = 0;        // decoded so far
    std::vector<BYTE> m_rows;    // the converted rows of the last row of blocks
    UINT m_nRowsHeld = 0;
    UINT m_nRowsGiven = 0;       // of them
    UINT m_nNext = 0;
};

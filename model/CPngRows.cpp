#include "CPngRows.h"

#include "CPictureHeader.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace
{
const BYTE SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
const double METRES_PER_INCH = 0.0254;
enum ColourType : BYTE { GREY = 0, RGB = 2, PALETTE = 3, GREY_ALPHA = 4, RGBA = 6 };
enum Filter : BYTE { NONE = 0, SUB = 1, UP = 2, AVERAGE = 3, PAETH = 4 };

DWORD Big32(const BYTE* p)
{
    return DWORD(p[0]) << 24 | DWORD(p[1]) << 16 | DWORD(p[2]) << 8 | p[3];
}

WORD Big16(const BYTE* p)
{
    return static_cast<WORD>(p[0] << 8 | p[1]);
}

// The channels of a colour type; 0 for an unknown type or a depth it cannot have.
UINT ChannelsOf(BYTE byType, BYTE byDepth)
{
    const bool bEight = byDepth == 8 || byDepth == 16;
    switch (byType)
    {
    case GREY:
        return bEight || byDepth == 1 || byDepth == 2 || byDepth == 4 ? 1 : 0;
    case PALETTE:
        return byDepth == 1 || byDepth == 2 || byDepth == 4 || byDepth == 8 ? 1 : 0;
    case RGB:
        return bEight ? 3 : 0;
    case GREY_ALPHA:
        return bEight ? 2 : 0;
    case RGBA:
        return bEight ? 4 : 0;
    default:
        return 0;
    }
}

BYTE Premultiplied(BYTE byValue, BYTE byAlpha)
{
    return static_cast<BYTE>((byValue * byAlpha + 127) / 255);
}

void PutPixel(BYTE* p, BYTE byRed, BYTE byGreen, BYTE byBlue, BYTE byAlpha)
{
    p[0] = Premultiplied(byBlue, byAlpha);
    p[1] = Premultiplied(byGreen, byAlpha);
    p[2] = Premultiplied(byRed, byAlpha);
    p[3] = byAlpha;
}

BYTE Paeth(BYTE byLeft, BYTE byUp, BYTE byUpLeft)
{
    const int p = byLeft + byUp - byUpLeft;
    const int nLeft = p > byLeft ? p - byLeft : byLeft - p;
    const int nUp = p > byUp ? p - byUp : byUp - p;
    const int nUpLeft = p > byUpLeft ? p - byUpLeft : byUpLeft - p;
    if (nLeft <= nUp && nLeft <= nUpLeft)
        return byLeft;
    return nUp <= nUpLeft ? byUp : byUpLeft;
}
}  // namespace

std::unique_ptr<CPngRows> CPngRows::Decode(const BYTE* pBytes, size_t nBytes)
{
    if (pBytes == nullptr || nBytes < 33 || std::memcmp(pBytes, SIGNATURE, sizeof(SIGNATURE)) != 0 ||
        Big32(pBytes + 8) != 13 || std::memcmp(pBytes + 12, "IHDR", 4) != 0)
        return nullptr;
    std::unique_ptr<CPngRows> rows(new CPngRows);
    rows->m_pBytes = pBytes;
    rows->m_nBytes = nBytes;
    rows->m_nWidth = Big32(pBytes + 16);
    rows->m_nHeight = Big32(pBytes + 20);
    rows->m_byDepth = pBytes[24];
    rows->m_byType = pBytes[25];
    rows->m_nChannels = ChannelsOf(rows->m_byType, rows->m_byDepth);
    const BYTE byInterlace = pBytes[28];
    if (rows->m_nWidth == 0 || rows->m_nHeight == 0 ||
        static_cast<ULONGLONG>(rows->m_nWidth) * rows->m_nHeight > CPictureHeader::MAX_PIXELS ||
        rows->m_nChannels == 0 || byInterlace != 0)
        return nullptr;
    const ULONGLONG nBits = static_cast<ULONGLONG>(rows->m_nWidth) * rows->m_nChannels * rows->m_byDepth;
    rows->m_nRowBytes = static_cast<size_t>((nBits + 7) / 8);
    rows->m_nFilterStep = std::max(1u, rows->m_nChannels * rows->m_byDepth / 8);
    rows->m_nRowWidth = rows->m_nWidth;
    rows->m_nRows = rows->m_nHeight;
    rows->m_nNextChunk = 33;
    rows->m_zlib.reset(new z_stream_s());
    if (inflateInit(rows->m_zlib.get()) != Z_OK)
    {
        rows->m_zlib.reset();
        return nullptr;
    }
    if (!rows->ReadChunks())
        return nullptr;
    rows->m_row.resize(rows->m_nRowBytes + 1);
    rows->m_previous.assign(rows->m_nRowBytes + 1, 0);
    return rows;
}

CPngRows::~CPngRows()
{
    if (m_zlib)
        inflateEnd(m_zlib.get());
}

// The chunks before the image data: the palette, transparency and resolution; false for a file without image data.
bool CPngRows::ReadChunks()
{
    for (size_t nAt = m_nNextChunk; nAt + 12 <= m_nBytes;)
    {
        const DWORD dwLength = Big32(m_pBytes + nAt);
        const BYTE* pType = m_pBytes + nAt + 4;
        const BYTE* pData = m_pBytes + nAt + 8;
        if (dwLength > m_nBytes - nAt - 12)
            return false;
        if (std::memcmp(pType, "IDAT", 4) == 0)
        {
            m_nNextChunk = nAt;
            return NextData();
        }
        if (std::memcmp(pType, "PLTE", 4) == 0 && dwLength % 3 == 0 && dwLength <= 3 * 256)
        {
            m_nPaletteEntries = dwLength / 3;
            for (UINT i = 0; i < m_nPaletteEntries; ++i)
                PutPixel(m_palette[i], pData[3 * i], pData[3 * i + 1], pData[3 * i + 2], 0xFF);
        }
        else if (std::memcmp(pType, "tRNS", 4) == 0)
        {
            // Transparency for more entries than the palette holds is damaged and goes unused, as in WIC.
            if (m_byType == PALETTE && dwLength <= m_nPaletteEntries)
                for (UINT i = 0; i < dwLength; ++i)
                {
                    const BYTE* pEntry = m_palette[i];
                    const BYTE byBlue = pEntry[0], byGreen = pEntry[1], byRed = pEntry[2];
                    PutPixel(m_palette[i], byRed, byGreen, byBlue, pData[i]);
                }
            else if ((m_byType == GREY && dwLength >= 2) || (m_byType == RGB && dwLength >= 6))
            {
                m_bKeyColour = true;
                for (UINT i = 0; i < (m_byType == GREY ? 1u : 3u); ++i)
                    m_keyColour[i] = Big16(pData + 2 * i);
            }
        }
        else if (std::memcmp(pType, "pHYs", 4) == 0 && dwLength == 9 && pData[8] == 1)
        {
            m_dDpiX = Big32(pData) * METRES_PER_INCH;
            m_dDpiY = Big32(pData + 4) * METRES_PER_INCH;
        }
        else if (std::memcmp(pType, "IEND", 4) == 0)
            return false;
        nAt += 12 + static_cast<size_t>(dwLength);
    }
    return false;
}

// Hands inflate the next IDAT chunk's data; false when no IDAT follows.
bool CPngRows::NextData()
{
    while (m_nNextChunk + 12 <= m_nBytes)
    {
        const size_t nAt = m_nNextChunk;
        const DWORD dwLength = Big32(m_pBytes + nAt);
        if (dwLength > m_nBytes - nAt - 12 || std::memcmp(m_pBytes + nAt + 4, "IDAT", 4) != 0)
            return false;
        m_nNextChunk = nAt + 12 + dwLength;
        if (dwLength == 0)
            continue;
        m_zlib->next_in = const_cast<BYTE*>(m_pBytes + nAt + 8);
        m_zlib->avail_in = dwLength;
        return true;
    }
    return false;
}

bool CPngRows::Inflate(BYTE* pTo, size_t nBytes)
{
    m_zlib->next_out = pTo;
    m_zlib->avail_out = static_cast<uInt>(nBytes);
    while (m_zlib->avail_out > 0)
    {
        if (m_bStreamEnded || (m_zlib->avail_in == 0 && !NextData()))
            return false;
        const int nResult = inflate(m_zlib.get(), Z_NO_FLUSH);
        if (nResult == Z_STREAM_END)
            m_bStreamEnded = true;
        else if (nResult != Z_OK && nResult != Z_BUF_ERROR)
            return false;
    }
    return true;
}

bool CPngRows::Read(BYTE* pRow)
{
    if (m_nNext >= m_nRows || !Inflate(m_row.data(), m_row.size()) || m_row[0] > PAETH)
        return false;
    Unfilter();
    Convert(pRow);
    m_row.swap(m_previous);
    ++m_nNext;
    return true;
}

// Undoes the row's filter against the row above (kept in m_previous, zeros above the first).
void CPngRows::Unfilter()
{
    BYTE* p = m_row.data() + 1;
    const BYTE* pUp = m_previous.data() + 1;
    const size_t nBytes = m_nRowBytes, nStep = m_nFilterStep;
    switch (m_row[0])
    {
    case SUB:
        for (size_t i = nStep; i < nBytes; ++i)
            p[i] = static_cast<BYTE>(p[i] + p[i - nStep]);
        break;
    case UP:
        for (size_t i = 0; i < nBytes; ++i)
            p[i] = static_cast<BYTE>(p[i] + pUp[i]);
        break;
    case AVERAGE:
        for (size_t i = 0; i < nBytes; ++i)
            p[i] = static_cast<BYTE>(p[i] + ((i >= nStep ? p[i - nStep] : 0) + pUp[i]) / 2);
        break;
    case PAETH:
        for (size_t i = 0; i < nStep && i < nBytes; ++i)
            p[i] = static_cast<BYTE>(p[i] + pUp[i]);
        for (size_t i = nStep; i < nBytes; ++i)
            p[i] = static_cast<BYTE>(p[i] + Paeth(p[i - nStep], pUp[i], pUp[i - nStep]));
        break;
    default:
        break;
    }
}

// One loop per colour type, the type and depth decided once a row.
void CPngRows::Convert(BYTE* pRow) const
{
    const BYTE* p = m_row.data() + 1;
    if (m_byDepth < 8)
    {
        const UINT nMax = (1u << m_byDepth) - 1;
        for (UINT x = 0; x < m_nWidth; ++x, pRow += 4)
        {
            const UINT nBit = x * m_byDepth;
            const UINT nValue = (p[nBit / 8] >> (8 - m_byDepth - nBit % 8)) & nMax;
            if (m_byType == PALETTE)
                PutIndex(pRow, nValue);
            else
            {
                const BYTE byGrey = static_cast<BYTE>(nValue * 255 / nMax);
                PutPixel(pRow, byGrey, byGrey, byGrey, m_bKeyColour && nValue == m_keyColour[0] ? 0 : 0xFF);
            }
        }
        return;
    }
    // A sample's high byte comes first; the key compares whole samples.
    const UINT nSample = m_byDepth / 8, nPixel = m_nChannels * nSample;
    const auto whole = [nSample](const BYTE* pSample) { return nSample == 2 ? Big16(pSample) : WORD(*pSample); };
    const BYTE* pEnd = p + static_cast<size_t>(m_nWidth) * nPixel;
    switch (m_byType)
    {
    case PALETTE:
        for (; p < pEnd; p += nPixel, pRow += 4)
            PutIndex(pRow, *p);
        break;
    case GREY:
        for (; p < pEnd; p += nPixel, pRow += 4)
            PutPixel(pRow, p[0], p[0], p[0], m_bKeyColour && whole(p) == m_keyColour[0] ? 0 : 0xFF);
        break;
    case GREY_ALPHA:
        for (; p < pEnd; p += nPixel, pRow += 4)
            PutPixel(pRow, p[0], p[0], p[0], p[nSample]);
        break;
    case RGB:
        for (; p < pEnd; p += nPixel, pRow += 4)
        {
            const bool bKey = m_bKeyColour && whole(p) == m_keyColour[0] && whole(p + nSample) == m_keyColour[1] &&
                              whole(p + 2 * nSample) == m_keyColour[2];
            pRow[0] = bKey ? 0 : p[2 * nSample];
            pRow[1] = bKey ? 0 : p[nSample];
            pRow[2] = bKey ? 0 : p[0];
            pRow[3] = bKey ? 0 : 0xFF;
        }
        break;
    default:
        for (; p < pEnd; p += nPixel, pRow += 4)
            PutPixel(pRow, p[0], p[nSample], p[2 * nSample], p[3 * nSample]);
        break;
    }
}

// A palette entry; an index beyond the palette shows black.
void CPngRows::PutIndex(BYTE* pTo, UINT nIndex) const
{
    if (nIndex < m_nPaletteEntries)
        std::memcpy(pTo, m_palette[nIndex], 4);
    else
        PutPixel(pTo, 0, 0, 0, 0xFF);
}

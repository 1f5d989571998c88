#include "CJpegRows.h"

#include "CReducedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The natural (row by row) place of each coefficient in the order the file holds them.
const BYTE ZIGZAG[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
                         41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
                         30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
const int FAST_BITS = 9;
const int MAX_DC = 1 << 16;
const double CENTIMETRES_PER_INCH = 2.54;
enum Marker : BYTE
{
    TEM = 0x01, SOF0 = 0xC0, SOF1 = 0xC1, DHT = 0xC4, RST0 = 0xD0, RST7 = 0xD7, SOI = 0xD8, EOI = 0xD9, SOS = 0xDA,
    DQT = 0xDB, DRI = 0xDD, APP0 = 0xE0, APP14 = 0xEE
};
enum AdobeTransform { ADOBE_NONE = 0, ADOBE_YCC = 1, ADOBE_YCCK = 2 };

WORD Big16(const BYTE* p)
{
    return static_cast<WORD>(p[0] << 8 | p[1]);
}

BYTE Clamp(int nValue)
{
    return static_cast<BYTE>(nValue < 0 ? 0 : nValue > 255 ? 255 : nValue);
}

// A sample to the nearest whole value within a byte; the shift keeps the truncation a rounding down.
BYTE Rounded(float fValue)
{
    return Clamp(static_cast<int>(fValue + 256.5f) - 256);
}

// A frame marker of a kind this decoder does not read: progressive, lossless, hierarchical, arithmetic.
bool IsOtherFrame(BYTE byMarker)
{
    return byMarker >= 0xC2 && byMarker <= 0xCF && byMarker != DHT && byMarker != 0xC8 && byMarker != 0xCC;
}

// YCbCr to RGB in fixed point (16 bits of fraction), by the chroma value.
struct ChromaTables
{
    int crRed[256], cbBlue[256], crGreen[256], cbGreen[256];
    ChromaTables()
    {
        for (int i = 0; i < 256; ++i)
        {
            const int c = i - 128;
            crRed[i] = static_cast<int>(std::lround(1.402 * 65536) * c + 32768) >> 16;
            cbBlue[i] = static_cast<int>(std::lround(1.772 * 65536) * c + 32768) >> 16;
            crGreen[i] = -static_cast<int>(std::lround(0.714136 * 65536)) * c;
            cbGreen[i] = -static_cast<int>(std::lround(0.344136 * 65536)) * c + 32768;
        }
    }
};
const ChromaTables& Chroma()
{
    static const ChromaTables tables;
    return tables;
}

void YccToRgb(int y, int cb, int cr, BYTE& byRed, BYTE& byGreen, BYTE& byBlue)
{
    const ChromaTables& t = Chroma();
    byRed = Clamp(y + t.crRed[cr]);
    byGreen = Clamp(y + ((t.cbGreen[cb] + t.crGreen[cr]) >> 16));
    byBlue = Clamp(y + t.cbBlue[cb]);
}
}  // namespace

std::unique_ptr<CJpegRows> CJpegRows::Decode(const BYTE* pBytes, size_t nBytes, UINT nBoxWidth, UINT nBoxHeight)
{
    if (pBytes == nullptr || nBytes < 4 || pBytes[0] != 0xFF || pBytes[1] != SOI)
        return nullptr;
    std::unique_ptr<CJpegRows> rows(new CJpegRows);
    rows->m_pBytes = pBytes;
    rows->m_nBytes = nBytes;
    rows->m_nAt = 2;
    if (!rows->ReadMarkers())
        return nullptr;
    const SIZE fitted = CReducedPicture::Fitted(rows->m_nWidth, rows->m_nHeight, nBoxWidth, nBoxHeight);
    rows->Start(static_cast<UINT>(fitted.cx), static_cast<UINT>(fitted.cy));
    return rows;
}

// The markers up to the first scan: tables, frame, restart interval, resolution and the Adobe transform.
bool CJpegRows::ReadMarkers()
{
    bool bFrame = false;
    for (;;)
    {
        while (m_nAt < m_nBytes && m_pBytes[m_nAt] == 0xFF && m_nAt + 1 < m_nBytes && m_pBytes[m_nAt + 1] == 0xFF)
            ++m_nAt;  // fill bytes
        if (m_nAt + 4 > m_nBytes || m_pBytes[m_nAt] != 0xFF)
            return false;
        const BYTE byMarker = m_pBytes[m_nAt + 1];
        if (byMarker == TEM || (byMarker >= RST0 && byMarker <= RST7))
        {
            m_nAt += 2;  // markers without a length
            continue;
        }
        const size_t nLength = Big16(m_pBytes + m_nAt + 2);
        if (nLength < 2 || m_nAt + 2 + nLength > m_nBytes || byMarker == EOI || IsOtherFrame(byMarker))
            return false;
        const BYTE* p = m_pBytes + m_nAt + 4;
        const size_t nData = nLength - 2;
        m_nAt += 2 + nLength;
        bool bRead = true;
        switch (byMarker)
        {
        case DQT:
            bRead = ReadQuantTables(p, nData);
            break;
        case DHT:
            bRead = ReadHuffmanTables(p, nData);
            break;
        case SOF0:
        case SOF1:
            bRead = !bFrame && ReadFrame(p, nData);
            bFrame = true;
            break;
        case DRI:
            bRead = nData >= 2;
            m_nRestartInterval = bRead ? Big16(p) : 0;
            break;
        case SOS:
            return bFrame && ReadScan(p, nData);
        case APP0:
            if (nData >= 12 && std::memcmp(p, "JFIF", 5) == 0 && (p[7] == 1 || p[7] == 2))
            {
                const double dUnit = p[7] == 1 ? 1.0 : CENTIMETRES_PER_INCH;
                m_dDpiX = Big16(p + 8) * dUnit;
                m_dDpiY = Big16(p + 10) * dUnit;
            }
            break;
        case APP14:
            if (nData >= 12 && std::memcmp(p, "Adobe", 5) == 0)
                m_nAdobeTransform = p[11];
            break;
        default:
            break;
        }
        if (!bRead)
            return false;
    }
}

bool CJpegRows::ReadQuantTables(const BYTE* p, size_t nLength)
{
    while (nLength > 0)
    {
        const UINT nPrecision = p[0] >> 4, nTable = p[0] & 15;
        const size_t nSize = 1 + 64 * (nPrecision + 1);
        if (nTable > 3 || nPrecision > 1 || nLength < nSize)
            return false;
        for (int i = 0; i < 64; ++i)
            m_quant[nTable][i] = nPrecision == 0 ? p[1 + i] : Big16(p + 1 + 2 * i);
        m_quantDefined[nTable] = true;
        p += nSize;
        nLength -= nSize;
    }
    return true;
}

bool CJpegRows::ReadHuffmanTables(const BYTE* p, size_t nLength)
{
    while (nLength >= 17)
    {
        const UINT nClass = p[0] >> 4, nTable = p[0] & 15;
        UINT nSymbols = 0;
        for (int i = 1; i <= 16; ++i)
            nSymbols += p[i];
        if (nClass > 1 || nTable > 3 || nSymbols > 256 || nLength < 17 + nSymbols)
            return false;
        Huffman& table = nClass == 0 ? m_dcTables[nTable] : m_acTables[nTable];
        table = Huffman();
        std::memcpy(table.symbols, p + 17, nSymbols);
        // Canonical codes: each length's codes follow the last one of the length before, doubled.
        int nCode = 0, nIndex = 0;
        for (int nBits = 1; nBits <= 16; ++nBits)
        {
            const int nCount = p[nBits];
            table.valueOffset[nBits] = nIndex - nCode;
            if (nCode + nCount > 1 << nBits)
                return false;  // more codes than the length has
            for (int i = 0; i < nCount; ++i, ++nCode, ++nIndex)
                if (nBits <= FAST_BITS)
                    for (int nFill = 0; nFill < 1 << (FAST_BITS - nBits); ++nFill)
                    {
                        const int nAt = (nCode << (FAST_BITS - nBits)) | nFill;
                        table.fastLength[nAt] = static_cast<BYTE>(nBits);
                        table.fastSymbol[nAt] = table.symbols[nIndex];
                    }
            table.maxCode[nBits] = nCount > 0 ? nCode - 1 : -1;
            nCode <<= 1;
        }
        table.maxCode[17] = 0x7FFFFFFF;
        table.bDefined = true;
        p += 17 + nSymbols;
        nLength -= 17 + nSymbols;
    }
    return nLength == 0;
}

bool CJpegRows::ReadFrame(const BYTE* p, size_t nLength)
{
    if (nLength < 6 || p[0] != 8)
        return false;  // 12-bit samples are left to WIC
    m_nHeight = Big16(p + 1);
    m_nWidth = Big16(p + 3);
    const UINT nComponents = p[5];
    if (m_nWidth == 0 || m_nHeight == 0 || (nComponents != 1 && nComponents != 3 && nComponents != 4) ||
        nLength < 6 + 3 * static_cast<size_t>(nComponents))
        return false;
    m_components.resize(nComponents);
    for (UINT i = 0; i < nComponents; ++i)
    {
        Component& component = m_components[i];
        component.byId = p[6 + 3 * i];
        component.nH = p[7 + 3 * i] >> 4;
        component.nV = p[7 + 3 * i] & 15;
        component.byQuant = p[8 + 3 * i];
        if (component.nH < 1 || component.nH > 4 || component.nV < 1 || component.nV > 4 || component.byQuant > 3)
            return false;
        if (nComponents == 1)
            component.nH = component.nV = 1;  // a single component's scan goes block by block
        m_nMaxH = std::max(m_nMaxH, component.nH);
        m_nMaxV = std::max(m_nMaxV, component.nV);
    }
    return true;
}

// The first scan must hold every component, in the frame's order, sequentially coded.
bool CJpegRows::ReadScan(const BYTE* p, size_t nLength)
{
    const size_t nComponents = m_components.size();
    if (nLength < 4 + 2 * nComponents || p[0] != nComponents)
        return false;
    for (size_t i = 0; i < nComponents; ++i)
    {
        Component& component = m_components[i];
        component.byDc = p[2 + 2 * i] >> 4;
        component.byAc = p[2 + 2 * i] & 15;
        if (p[1 + 2 * i] != component.byId || component.byDc > 3 || component.byAc > 3 ||
            !m_dcTables[component.byDc].bDefined || !m_acTables[component.byAc].bDefined ||
            !m_quantDefined[component.byQuant])
            return false;
    }
    const BYTE* pSpectrum = p + 1 + 2 * nComponents;
    return pSpectrum[0] == 0 && pSpectrum[1] == 63 && pSpectrum[2] == 0;
}

// The reduction the box allows, the inverse DCT for it, and the planes of one row of blocks.
void CJpegRows::Start(UINT nMinWidth, UINT nMinHeight)
{
    m_nScale = 8;
    for (UINT nScale : {1u, 2u, 4u})
        if ((static_cast<ULONGLONG>(m_nWidth) * nScale + 7) / 8 >= nMinWidth &&
            (static_cast<ULONGLONG>(m_nHeight) * nScale + 7) / 8 >= nMinHeight)
        {
            m_nScale = nScale;
            break;
        }
    const double PI = 3.14159265358979323846;
    for (UINT i = 0; i < m_nScale; ++i)
        for (UINT u = 0; u < m_nScale; ++u)
            m_idct[i * m_nScale + u] =
                static_cast<float>((u == 0 ? std::sqrt(0.5) : 1.0) / 2 * std::cos((2 * i + 1) * u * PI / (2 * m_nScale)));
    m_nRowWidth = static_cast<UINT>((static_cast<ULONGLONG>(m_nWidth) * m_nScale + 7) / 8);
    m_nRows = static_cast<UINT>((static_cast<ULONGLONG>(m_nHeight) * m_nScale + 7) / 8);
    m_nBlocksAcross = (m_nWidth + 8 * m_nMaxH - 1) / (8 * m_nMaxH);
    m_nBlockRows = (m_nHeight + 8 * m_nMaxV - 1) / (8 * m_nMaxV);
    for (Component& component : m_components)
    {
        component.nPlaneWidth = m_nBlocksAcross * component.nH * m_nScale;
        component.plane.assign(static_cast<size_t>(component.nPlaneWidth) * component.nV * m_nScale, 0);
        component.column.resize(m_nRowWidth);
        for (UINT x = 0; x < m_nRowWidth; ++x)
            component.column[x] = x * component.nH / m_nMaxH;
    }
    m_rows.resize(4 * static_cast<size_t>(m_nRowWidth) * m_nMaxV * m_nScale);
    m_nUntilRestart = m_nRestartInterval;
}

bool CJpegRows::Read(BYTE* pRow)
{
    if (m_nNext >= m_nRows)
        return false;
    if (m_nRowsGiven == m_nRowsHeld)
    {
        DecodeBlockRow();
        ConvertRows();
    }
    std::memcpy(pRow, m_rows.data() + 4 * static_cast<size_t>(m_nRowWidth) * m_nRowsGiven, 4 * m_nRowWidth);
    ++m_nRowsGiven;
    ++m_nNext;
    return true;
}

void CJpegRows::DecodeBlockRow()
{
    for (UINT nMcu = 0; nMcu < m_nBlocksAcross; ++nMcu)
    {
        if (m_nRestartInterval != 0)
        {
            if (m_nUntilRestart == 0)
                Restart();
            --m_nUntilRestart;
        }
        for (Component& component : m_components)
            for (UINT v = 0; v < component.nV; ++v)
                for (UINT h = 0; h < component.nH; ++h)
                    DecodeBlock(component, component.plane.data() +
                                               static_cast<size_t>(v) * m_nScale * component.nPlaneWidth +
                                               (nMcu * component.nH + h) * m_nScale);
    }
    ++m_nBlockRow;
}

// One block's coefficients, of which those the scaled inverse DCT uses are kept, into nScale x nScale samples.
void CJpegRows::DecodeBlock(Component& component, BYTE* pTo)
{
    float coefficients[64];
    const UINT nScale = m_nScale;
    std::fill(coefficients, coefficients + nScale * nScale, 0.0f);
    const WORD* pQuant = m_quant[component.byQuant];
    // A difference of more than 16 bits, or a prediction beyond any sample's, is damaged data and goes no further.
    const int nDcBits = Symbol(m_dcTables[component.byDc]);
    component.nDcPrediction += nDcBits != 0 && nDcBits <= 16 ? Extend(nDcBits) : 0;
    component.nDcPrediction = std::max(-MAX_DC, std::min(MAX_DC, component.nDcPrediction));
    coefficients[0] = static_cast<float>(component.nDcPrediction) * pQuant[0];
    const Huffman& ac = m_acTables[component.byAc];
    bool bAc = false;
    for (int k = 1; k < 64;)
    {
        const int nRunSize = Symbol(ac);
        const int nRun = nRunSize >> 4, nSize = nRunSize & 15;
        if (nSize == 0)
        {
            if (nRun != 15)
                break;  // end of block
            k += 16;
            continue;
        }
        k += nRun;
        if (k > 63)
            break;
        const int nValue = Extend(nSize);
        const UINT nNatural = ZIGZAG[k];
        if ((nNatural & 7) < nScale && (nNatural >> 3) < nScale)
        {
            coefficients[(nNatural >> 3) * nScale + (nNatural & 7)] = static_cast<float>(nValue) * pQuant[k];
            bAc = true;
        }
        ++k;
    }
    if (!bAc)
    {
        // A flat block, as smooth pictures are mostly made of at a reduced scale.
        const BYTE byFlat = Rounded(coefficients[0] / 8 + 128.0f);
        for (UINT y = 0; y < nScale; ++y, pTo += component.nPlaneWidth)
            std::memset(pTo, byFlat, nScale);
        return;
    }
    switch (nScale)
    {
    case 8:
        Idct<8>(coefficients, pTo, component.nPlaneWidth);
        break;
    case 4:
        Idct<4>(coefficients, pTo, component.nPlaneWidth);
        break;
    default:
        Idct<2>(coefficients, pTo, component.nPlaneWidth);
        break;
    }
}

// Rows of frequencies to samples across, then down; rows of nothing but zeros are skipped.
template <UINT N>
void CJpegRows::Idct(const float* pCoefficients, BYTE* pTo, UINT nStride) const
{
    float across[N * N];
    bool rowUsed[N];
    for (UINT v = 0; v < N; ++v)
    {
        const float* pRow = pCoefficients + v * N;
        rowUsed[v] = false;
        for (UINT u = 0; u < N; ++u)
            rowUsed[v] = rowUsed[v] || pRow[u] != 0.0f;
        if (!rowUsed[v])
            continue;
        for (UINT x = 0; x < N; ++x)
        {
            float fSum = 0.0f;
            for (UINT u = 0; u < N; ++u)
                fSum += m_idct[x * N + u] * pRow[u];
            across[v * N + x] = fSum;
        }
    }
    for (UINT y = 0; y < N; ++y, pTo += nStride)
        for (UINT x = 0; x < N; ++x)
        {
            float fSum = 128.0f;
            for (UINT v = 0; v < N; ++v)
                if (rowUsed[v])
                    fSum += m_idct[y * N + v] * across[v * N + x];
            pTo[x] = Rounded(fSum);
        }
}

// At a restart marker the bits start afresh and the DC predictions are zero.
void CJpegRows::Restart()
{
    m_nBitBuffer = 0;
    m_nBits = 0;
    if (m_nAt + 1 < m_nBytes && m_pBytes[m_nAt] == 0xFF && m_pBytes[m_nAt + 1] >= RST0 && m_pBytes[m_nAt + 1] <= RST7)
        m_nAt += 2;
    m_bMarker = false;
    for (Component& component : m_components)
        component.nDcPrediction = 0;
    m_nUntilRestart = m_nRestartInterval;
}

// Bytes into the bit buffer, stuffed zeros taken out; at a marker or the end, zeros.
void CJpegRows::Fill()
{
    while (m_nBits <= 56)
    {
        unsigned long long nByte = 0;
        if (!m_bMarker && m_nAt < m_nBytes)
        {
            nByte = m_pBytes[m_nAt];
            if (nByte != 0xFF)
                ++m_nAt;
            else if (m_nAt + 1 < m_nBytes && m_pBytes[m_nAt + 1] == 0)
                m_nAt += 2;
            else
            {
                m_bMarker = true;
                nByte = 0;
            }
        }
        m_nBitBuffer |= nByte << (56 - m_nBits);
        m_nBits += 8;
    }
}

UINT CJpegRows::Bits(int nCount)
{
    if (nCount == 0)
        return 0;
    if (m_nBits < nCount)
        Fill();
    const UINT nValue = static_cast<UINT>(m_nBitBuffer >> (64 - nCount));
    m_nBitBuffer <<= nCount;
    m_nBits -= nCount;
    return nValue;
}

// nCount bits as a signed value: those below half the range are negative.
int CJpegRows::Extend(int nCount)
{
    const int nValue = static_cast<int>(Bits(nCount));
    return nValue < 1 << (nCount - 1) ? nValue - (1 << nCount) + 1 : nValue;
}

int CJpegRows::Symbol(const Huffman& table)
{
    if (m_nBits < 16)
        Fill();
    const UINT nPeek = static_cast<UINT>(m_nBitBuffer >> (64 - FAST_BITS));
    int nLength = table.fastLength[nPeek];
    if (nLength != 0)
    {
        m_nBitBuffer <<= nLength;
        m_nBits -= nLength;
        return table.fastSymbol[nPeek];
    }
    const UINT nCode16 = static_cast<UINT>(m_nBitBuffer >> 48);
    for (nLength = FAST_BITS + 1; nLength <= 16; ++nLength)
    {
        const int nCode = static_cast<int>(nCode16 >> (16 - nLength));
        if (nCode <= table.maxCode[nLength])
        {
            m_nBitBuffer <<= nLength;
            m_nBits -= nLength;
            const int nIndex = nCode + table.valueOffset[nLength];
            return nIndex >= 0 && nIndex < 256 ? table.symbols[nIndex] : 0;
        }
    }
    m_nBitBuffer <<= 16;  // no such code: damaged data
    m_nBits -= 16;
    return 0;
}

// The planes of the row of blocks just decoded as BGRA rows, the chroma stretched where it was sampled less.
void CJpegRows::ConvertRows()
{
    const UINT nBlockRowHeight = m_nMaxV * m_nScale;
    const UINT nFirst = (m_nBlockRow - 1) * nBlockRowHeight;
    m_nRowsHeld = std::min(nBlockRowHeight, m_nRows - nFirst);
    m_nRowsGiven = 0;
    const size_t nComponents = m_components.size();
    // Without an Adobe marker three components are YCbCr unless they are named R, G and B; four are CMYK.
    const bool bRgb = nComponents == 3 &&
                      (m_nAdobeTransform == ADOBE_NONE ||
                       (m_nAdobeTransform < 0 && m_components[0].byId == 'R' && m_components[1].byId == 'G' &&
                        m_components[2].byId == 'B'));
    const bool bYcck = nComponents == 4 && m_nAdobeTransform == ADOBE_YCCK;
    const bool bAdobe = m_nAdobeTransform >= 0;
    for (UINT y = 0; y < m_nRowsHeld; ++y)
    {
        const BYTE* pRows[4] = {};
        for (size_t c = 0; c < nComponents; ++c)
        {
            const Component& component = m_components[c];
            pRows[c] = component.plane.data() + static_cast<size_t>(y * component.nV / m_nMaxV) * component.nPlaneWidth;
        }
        BYTE* pTo = m_rows.data() + 4 * static_cast<size_t>(m_nRowWidth) * y;
        for (UINT x = 0; x < m_nRowWidth; ++x, pTo += 4)
        {
            BYTE s[4] = {};
            for (size_t c = 0; c < nComponents; ++c)
                s[c] = pRows[c][m_components[c].column[x]];
            BYTE byRed = s[0], byGreen = s[0], byBlue = s[0];
            if (nComponents == 3 && !bRgb)
                YccToRgb(s[0], s[1], s[2], byRed, byGreen, byBlue);
            else if (nComponents == 3)
            {
                byGreen = s[1];
                byBlue = s[2];
            }
            else if (nComponents == 4)
            {
                // The ink of each: YCCK holds the inverse of its colour; an Adobe file holds the inks inverted.
                BYTE ink[3] = {s[0], s[1], s[2]};
                if (bYcck)
                {
                    YccToRgb(s[0], s[1], s[2], ink[0], ink[1], ink[2]);
                    for (BYTE& byInk : ink)
                        byInk = static_cast<BYTE>(255 - byInk);
                }
                const int nBlack = bAdobe ? s[3] : 255 - s[3];
                const auto shown = [&](BYTE byInk) {
                    const int nLight = bAdobe ? byInk : 255 - byInk;
                    return static_cast<BYTE>(nLight * nBlack / 255);
                };
                byRed = shown(ink[0]);
                byGreen = shown(ink[1]);
                byBlue = shown(ink[2]);
            }
            pTo[0] = byBlue;
            pTo[1] = byGreen;
            pTo[2] = byRed;
            pTo[3] = 0xFF;
        }
    }
}

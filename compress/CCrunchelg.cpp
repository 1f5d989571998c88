#include "CCrunchelg.h"

#include "AfxCore.h"

#include <algorithm>
#include <climits>
#include <cstring>

CCrunchelg::CCrunchelg()
{
    InitState();
}

CCrunchelg::~CCrunchelg()
{
    Reset();
}

void* CCrunchelg::operator new(size_t nSize)
{
    return AfxAllocBlock(nSize);
}

void CCrunchelg::operator delete(void* pObject)
{
    AfxFreeBlock(pObject);
}

void CCrunchelg::InitState()
{
    m_pInFile = nullptr;
    m_pOutFile = nullptr;
    m_nTextSize = 0;
    m_nCodeSize = 0;
    m_nPrintCount = 0;
    // A corrupt stream may copy from window bytes no valid stream has written yet; keep them defined.
    std::memset(m_window, 0, sizeof m_window);
    m_nMatchPosition = 0;
    m_nMatchLength = 0;
    m_nLow = 0;
    m_nHigh = kFullRange;
    m_nValue = 0;
    m_nShifts = 0;
    m_bMemory = 0;
    m_pInput = nullptr;
    m_nInputSize = 0;
    m_nInputPos = 0;
    m_nPutBuffer = 0;
    m_nPutMask = 128;
    m_nGetBuffer = 0;
    m_nGetMask = 0;
}

void CCrunchelg::Reset()
{
    if (m_output.empty())
        return;
    InitState();
    m_output.clear();
}

void CCrunchelg::Error(const char* pszMessage)
{
    printf("\n%s\n", pszMessage);
    throw 1;
}

// ---------------------------------------------------------------------------------------------
// Entry operations

void CCrunchelg::EncodeMemory(const unsigned char* pIn, int nInLen, unsigned char** ppOut, int& nOutLen)
{
    m_bMemory = 1;
    m_pInput = pIn;
    m_nInputSize = std::max(nInLen, 0);
    m_nInputPos = 0;
    Encode();
    *ppOut = m_output.data();
    nOutLen = static_cast<int>(m_output.size());
}

void CCrunchelg::DecodeMemory(const unsigned char* pIn, int nInLen, unsigned char** ppOut, int& nOutLen)
{
    m_bMemory = 1;
    m_pInput = pIn;
    m_nInputSize = std::max(nInLen, 0);
    m_nInputPos = 0;
    Decode();
    m_output.push_back(0);  // lets a text result serve as a zero-terminated string
    *ppOut = m_output.data();
    nOutLen = static_cast<int>(m_output.size() - 1);
}

void CCrunchelg::EncodeFile(const char* pszInPath, const char* pszOutPath)
{
    if (OpenFiles(pszInPath, pszOutPath))
        RunOnFiles(&CCrunchelg::Encode);
}

void CCrunchelg::DecodeFile(const char* pszInPath, const char* pszOutPath)
{
    if (OpenFiles(pszInPath, pszOutPath))
        RunOnFiles(&CCrunchelg::Decode);
}

// The input opens first so that a missing input never truncates an existing output file.
bool CCrunchelg::OpenFiles(const char* pszInPath, const char* pszOutPath)
{
    m_bMemory = 0;
    if (pszInPath == nullptr || pszOutPath == nullptr)
        return false;
    if (fopen_s(&m_pInFile, pszInPath, "rb") != 0) {
        m_pInFile = nullptr;
        return false;
    }
    if (fopen_s(&m_pOutFile, pszOutPath, "wb") != 0) {
        m_pOutFile = nullptr;
        CloseFiles();
        return false;
    }
    return true;
}

void CCrunchelg::CloseFiles()
{
    if (m_pInFile != nullptr)
        fclose(m_pInFile);
    if (m_pOutFile != nullptr)
        fclose(m_pOutFile);
    m_pInFile = nullptr;
    m_pOutFile = nullptr;
}

void CCrunchelg::RunOnFiles(void (CCrunchelg::*pDirection)())
{
    try {
        (this->*pDirection)();
    } catch (...) {
        CloseFiles();
        throw;
    }
    CloseFiles();
}

// ---------------------------------------------------------------------------------------------
// Byte and bit I/O

int CCrunchelg::ReadByte()
{
    if (!m_bMemory)
        return getc(m_pInFile);
    if (m_nInputPos >= m_nInputSize)
        return kEndOfInput;
    return m_pInput[m_nInputPos++];
}

void CCrunchelg::WriteByte(unsigned char byte)
{
    if (!m_bMemory) {
        if (putc(byte, m_pOutFile) == EOF)
            Error("Write Error");
        return;
    }
    // The memory result's length is an int.
    if (m_output.size() >= static_cast<size_t>(INT_MAX))
        Error("Write Error");
    m_output.push_back(byte);
}

void CCrunchelg::PutBit(bool bit)
{
    if (bit)
        m_nPutBuffer |= m_nPutMask;
    m_nPutMask >>= 1;
    if (m_nPutMask == 0) {
        WriteByte(static_cast<unsigned char>(m_nPutBuffer));
        m_nPutBuffer = 0;
        m_nPutMask = 128;
        m_nCodeSize++;
    }
}

// Emits a bit, then the bits held back while the interval straddled the middle.
void CCrunchelg::Output(bool bit)
{
    PutBit(bit);
    for (; m_nShifts > 0; m_nShifts--)
        PutBit(!bit);
}

// Past the end of the input every bit reads as 1.
bool CCrunchelg::GetBit()
{
    m_nGetMask >>= 1;
    if (m_nGetMask == 0) {
        const int c = ReadByte();
        m_nGetBuffer = c == kEndOfInput ? 0xFF : static_cast<uint32_t>(c);
        m_nGetMask = 128;
    }
    return (m_nGetBuffer & m_nGetMask) != 0;
}

// The header goes byte by byte, little-endian, whatever the platform's integer sizes.
void CCrunchelg::WriteLength()
{
    if (m_bMemory)
        m_output.clear();
    for (int shift = 0; shift < 32; shift += 8)
        WriteByte(static_cast<unsigned char>(m_nTextSize >> shift));
}

uint32_t CCrunchelg::ReadLength()
{
    uint32_t nLength = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int c = ReadByte();
        if (c == kEndOfInput)
            Error("Read Error");
        nLength |= static_cast<uint32_t>(c) << shift;
    }
    return nLength;
}

// Size of the input file in bytes, or -1 when it cannot be measured; the read position is kept.
int64_t CCrunchelg::MeasureInput()
{
    const int64_t nPos = _ftelli64(m_pInFile);
    if (nPos < 0 || _fseeki64(m_pInFile, 0, SEEK_END) != 0)
        return -1;
    const int64_t nSize = _ftelli64(m_pInFile);
    if (_fseeki64(m_pInFile, nPos, SEEK_SET) != 0)
        return -1;
    return nSize;
}

void CCrunchelg::PrintProgress(uint64_t nCount)
{
    if (nCount > m_nPrintCount) {
        printf("%12llu\r", static_cast<unsigned long long>(nCount));
        m_nPrintCount += 1024;
    }
}

// ---------------------------------------------------------------------------------------------
// Models

void CCrunchelg::InitModels()
{
    m_symCum[kSymbolCount] = 0;
    for (int sym = kSymbolCount; sym >= 1; sym--) {
        m_charToSym[sym - 1] = sym;
        m_symToChar[sym] = sym - 1;
        m_symFreq[sym] = 1;
        m_symCum[sym - 1] = m_symCum[sym] + 1;
    }
    m_symToChar[0] = 0;
    m_symFreq[0] = 0;
    m_positionCum[kWindowSize] = 0;
    for (int i = kWindowSize; i >= 1; i--)
        m_positionCum[i - 1] = m_positionCum[i] + 10000 / (i + 200);
}

// Frequencies stay in non-increasing symbol order, so a symbol that overtakes its equals swaps
// characters with the first of them.
void CCrunchelg::UpdateSymbolModel(int sym)
{
    if (m_symCum[0] >= kRescaleLimit) {
        uint32_t nSum = 0;
        for (int i = kSymbolCount; i > 0; i--) {
            m_symCum[i] = nSum;
            m_symFreq[i] = (m_symFreq[i] + 1) / 2;
            nSum += m_symFreq[i];
        }
        m_symCum[0] = nSum;
    }
    int i = sym;
    while (m_symFreq[i] == m_symFreq[i - 1])
        i--;
    if (i < sym) {
        const int chI = m_symToChar[i];
        const int chSym = m_symToChar[sym];
        m_symToChar[i] = chSym;
        m_symToChar[sym] = chI;
        m_charToSym[chI] = sym;
        m_charToSym[chSym] = i;
    }
    m_symFreq[i]++;
    while (--i >= 0)
        m_symCum[i]++;
}

// ---------------------------------------------------------------------------------------------
// Match trees: one binary search tree per first byte, ordered by the look-ahead bytes.

void CCrunchelg::InitTrees()
{
    for (int i = kWindowSize + 1; i <= kWindowSize + 256; i++)
        m_rson[i] = kNoNode;
    for (int i = 0; i < kWindowSize; i++)
        m_dad[i] = kNoNode;
}

// Inserts position r and leaves its longest match (nearest on a tie) in the match fields.
void CCrunchelg::InsertNode(int r)
{
    const unsigned char* key = &m_window[r];
    int p = kWindowSize + 1 + key[0];
    int cmp = 1;
    m_rson[r] = m_lson[r] = kNoNode;
    m_nMatchLength = 0;
    for (;;) {
        int& child = cmp >= 0 ? m_rson[p] : m_lson[p];
        if (child == kNoNode) {
            child = r;
            m_dad[r] = p;
            return;
        }
        p = child;
        int i = 1;
        while (i < kLookAhead && (cmp = key[i] - m_window[p + i]) == 0)
            i++;
        if (i <= kThreshold)
            continue;
        const int position = (r - p) & (kWindowSize - 1);
        if (i > m_nMatchLength) {
            m_nMatchPosition = position;
            m_nMatchLength = i;
            if (i >= kLookAhead)
                break;
        } else if (i == m_nMatchLength && position < m_nMatchPosition) {
            m_nMatchPosition = position;
        }
    }
    // A full match: the newer position r replaces p, which leaves the tree.
    m_lson[r] = m_lson[p];
    m_rson[r] = m_rson[p];
    m_dad[m_lson[p]] = r;
    m_dad[m_rson[p]] = r;
    TakePlace(p, r);
}

void CCrunchelg::DeleteNode(int p)
{
    if (m_dad[p] == kNoNode)
        return;
    int q;
    if (m_rson[p] == kNoNode) {
        q = m_lson[p];
    } else if (m_lson[p] == kNoNode) {
        q = m_rson[p];
    } else {
        q = m_lson[p];
        if (m_rson[q] != kNoNode) {
            do
                q = m_rson[q];
            while (m_rson[q] != kNoNode);
            m_rson[m_dad[q]] = m_lson[q];
            m_dad[m_lson[q]] = m_dad[q];
            m_lson[q] = m_lson[p];
            m_dad[m_lson[p]] = q;
        }
        m_rson[q] = m_rson[p];
        m_dad[m_rson[p]] = q;
    }
    TakePlace(p, q);
}

// q is hung where p was; p leaves the tree.
void CCrunchelg::TakePlace(int p, int q)
{
    m_dad[q] = m_dad[p];
    if (m_rson[m_dad[p]] == p)
        m_rson[m_dad[p]] = q;
    else
        m_lson[m_dad[p]] = q;
    m_dad[p] = kNoNode;
}

// ---------------------------------------------------------------------------------------------
// Arithmetic coder. range <= 0x20000 and totals <= 0x7FFF (symbols) or 28568 (positions), so
// every product stays below 2^32.

void CCrunchelg::NarrowInterval(uint32_t nCumAbove, uint32_t nCumAt, uint32_t nTotal)
{
    const uint32_t nRange = m_nHigh - m_nLow;
    m_nHigh = m_nLow + nRange * nCumAbove / nTotal;
    m_nLow += nRange * nCumAt / nTotal;
}

void CCrunchelg::NormaliseEncoder()
{
    for (;;) {
        if (m_nHigh <= kHalf) {
            Output(false);
        } else if (m_nLow >= kHalf) {
            Output(true);
            m_nLow -= kHalf;
            m_nHigh -= kHalf;
        } else if (m_nLow >= kQuarter && m_nHigh <= kThreeQuarters) {
            m_nShifts++;
            m_nLow -= kQuarter;
            m_nHigh -= kQuarter;
        } else {
            break;
        }
        m_nLow += m_nLow;
        m_nHigh += m_nHigh;
    }
}

void CCrunchelg::EncodeChar(int c)
{
    const int sym = m_charToSym[c];
    NarrowInterval(m_symCum[sym - 1], m_symCum[sym], m_symCum[0]);
    NormaliseEncoder();
    UpdateSymbolModel(sym);
}

void CCrunchelg::EncodePosition(int position)
{
    NarrowInterval(m_positionCum[position], m_positionCum[position + 1], m_positionCum[0]);
    NormaliseEncoder();
}

// Two more bits pin the final interval; seven 0 bits complete a started byte.
void CCrunchelg::EncodeEnd()
{
    m_nShifts++;
    Output(m_nLow >= kQuarter);
    for (int i = 0; i < 7; i++)
        PutBit(false);
}

void CCrunchelg::StartDecode()
{
    for (int i = 0; i < 17; i++)
        m_nValue = 2 * m_nValue + (GetBit() ? 1 : 0);
}

// low <= value < high holds for any bit sequence, so the target lies in [0, total).
uint32_t CCrunchelg::DecodeTarget(uint32_t nTotal) const
{
    return ((m_nValue - m_nLow + 1) * nTotal - 1) / (m_nHigh - m_nLow);
}

// Lowest symbol 1..314 whose cumulative count does not exceed the target.
int CCrunchelg::FindSymbol(uint32_t nTarget) const
{
    int i = 1;
    int j = kSymbolCount;
    while (i < j) {
        const int k = (i + j) / 2;
        if (m_symCum[k] > nTarget)
            i = k + 1;
        else
            j = k;
    }
    return i;
}

// Highest position 0..4095 whose cumulative weight is above the target.
int CCrunchelg::FindPosition(uint32_t nTarget) const
{
    int i = 1;
    int j = kWindowSize;
    while (i < j) {
        const int k = (i + j) / 2;
        if (m_positionCum[k] > nTarget)
            i = k + 1;
        else
            j = k;
    }
    return i - 1;
}

void CCrunchelg::NormaliseDecoder()
{
    for (;;) {
        if (m_nLow >= kHalf) {
            m_nValue -= kHalf;
            m_nLow -= kHalf;
            m_nHigh -= kHalf;
        } else if (m_nLow >= kQuarter && m_nHigh <= kThreeQuarters) {
            m_nValue -= kQuarter;
            m_nLow -= kQuarter;
            m_nHigh -= kQuarter;
        } else if (m_nHigh > kHalf) {
            break;
        }
        m_nLow += m_nLow;
        m_nHigh += m_nHigh;
        m_nValue = 2 * m_nValue + (GetBit() ? 1 : 0);
    }
}

int CCrunchelg::DecodeChar()
{
    const int sym = FindSymbol(DecodeTarget(m_symCum[0]));
    NarrowInterval(m_symCum[sym - 1], m_symCum[sym], m_symCum[0]);
    NormaliseDecoder();
    const int c = m_symToChar[sym];
    UpdateSymbolModel(sym);
    return c;
}

int CCrunchelg::DecodePosition()
{
    const int position = FindPosition(DecodeTarget(m_positionCum[0]));
    NarrowInterval(m_positionCum[position], m_positionCum[position + 1], m_positionCum[0]);
    NormaliseDecoder();
    return position;
}

// ---------------------------------------------------------------------------------------------
// The two directions

void CCrunchelg::Encode()
{
    const int64_t nSize = m_bMemory ? m_nInputSize : MeasureInput();
    // The header has 32 bits: a longer (or unmeasurable) input cannot be described.
    if (nSize < 0 || nSize > static_cast<int64_t>(UINT32_MAX))
        Error("Write Error");
    m_nTextSize = static_cast<uint32_t>(nSize);
    WriteLength();
    m_nCodeSize += 4;
    if (m_nTextSize == 0)
        return;

    int len = StartEncode();
    int s = 0;
    int r = kCodingStart;
    while (len > 0) {
        const int nCovered = EncodeSymbolAt(r, len);
        int i = ReadIntoWindow(s, r, nCovered);
        m_nTextSize += i;
        PrintProgress(m_nTextSize);
        for (; i < nCovered; i++) {  // input exhausted: the look-ahead shrinks
            DeleteNode(s);
            AdvanceWindow(s, r);
            if (--len > 0)
                InsertNode(r);
        }
    }
    EncodeEnd();
    PrintStatistics();
}

// Presets the window and trees and reads the first look-ahead; returns its length.
int CCrunchelg::StartEncode()
{
    InitModels();
    InitTrees();
    std::memset(m_window, ' ', kCodingStart);
    int len = 0;
    for (int c; len < kLookAhead && (c = ReadByte()) != kEndOfInput; len++)
        m_window[kCodingStart + len] = static_cast<unsigned char>(c);
    m_nTextSize = len;
    for (int i = 1; i <= kLookAhead; i++)
        InsertNode(kCodingStart - i);
    InsertNode(kCodingStart);
    return len;
}

// Codes the longest match at r (cut to the look-ahead) or, when it is too short, one literal;
// returns the number of bytes covered.
int CCrunchelg::EncodeSymbolAt(int r, int len)
{
    if (m_nMatchLength > len)
        m_nMatchLength = len;
    if (m_nMatchLength <= kThreshold) {
        m_nMatchLength = 1;
        EncodeChar(m_window[r]);
    } else {
        EncodeChar(255 - kThreshold + m_nMatchLength);
        EncodePosition(m_nMatchPosition - 1);
    }
    return m_nMatchLength;
}

// Replaces up to nCount of the oldest window bytes with input and indexes the new positions;
// returns the number of bytes read.
int CCrunchelg::ReadIntoWindow(int& s, int& r, int nCount)
{
    int i = 0;
    for (int c; i < nCount && (c = ReadByte()) != kEndOfInput; i++) {
        DeleteNode(s);
        m_window[s] = static_cast<unsigned char>(c);
        if (s < kLookAhead - 1)  // the mirror keeps 60-byte comparisons free of wrap-around
            m_window[s + kWindowSize] = static_cast<unsigned char>(c);
        AdvanceWindow(s, r);
        InsertNode(r);
    }
    return i;
}

void CCrunchelg::AdvanceWindow(int& s, int& r)
{
    s = (s + 1) & (kWindowSize - 1);
    r = (r + 1) & (kWindowSize - 1);
}

void CCrunchelg::PrintStatistics() const
{
    printf("In : %lu bytes\n", static_cast<unsigned long>(m_nTextSize));
    printf("Out: %lu bytes\n", static_cast<unsigned long>(m_nCodeSize));
    printf("Out/In: %.3f\n", static_cast<double>(m_nCodeSize) / m_nTextSize);
}

void CCrunchelg::Decode()
{
    m_nTextSize = ReadLength();
    if (m_nTextSize == 0)
        return;
    CheckAnnouncedLength();
    if (m_bMemory)
        m_output.reserve(m_output.size() + m_nTextSize + kLookAhead);

    StartDecode();
    InitModels();
    std::memset(m_window, ' ', kCodingStart);
    int r = kCodingStart;
    // 64 bits: a corrupt last copy may run past a length close to 2^32.
    uint64_t nCount = 0;
    while (nCount < m_nTextSize) {
        const int c = DecodeChar();
        if (c < 256) {
            PutDecoded(static_cast<unsigned char>(c), r, nCount);
        } else {
            const int start = (r - DecodePosition() - 1) & (kWindowSize - 1);
            const int length = c - 255 + kThreshold;
            for (int k = 0; k < length; k++)
                PutDecoded(m_window[(start + k) & (kWindowSize - 1)], r, nCount);
        }
        PrintProgress(nCount);
    }
    printf("%12llu\n", static_cast<unsigned long long>(nCount));
}

// Decoded bytes: file write failures are not checked, as with the original stream tools.
void CCrunchelg::PutDecoded(unsigned char byte, int& r, uint64_t& nCount)
{
    if (m_bMemory)
        m_output.push_back(byte);
    else
        putc(byte, m_pOutFile);
    m_window[r] = byte;
    r = (r + 1) & (kWindowSize - 1);
    nCount++;
}

// The length header is outside input. A length that no encoder output of this many code bytes
// can announce is refused before anything is allocated, so decoding stays bounded in time and
// memory. The bound, for n code bytes:
//  - After every symbol the coder's range exceeds 0x8000 (normalisation stops only with
//    low < 0x10000 < high and either low < 0x8000 or high > 0x18000); it starts at 2^17.
//  - Coding a symbol of frequency f out of total T leaves at most range * f / T + 1, i.e. costs
//    at least -log2(f / T + 2^-15) bits of "information"; the doublings that restore the range
//    are the emitted bits (pending bits included). Summing, information <= doublings + 2, and the
//    encoder writes doublings + 2 meaningful bits, all of them inside the n code bytes: <= 8n.
//  - A literal: every other of the 313 live symbols has frequency >= 1 and T <= 0x7FFF, so
//    f / T <= 32454 / 32767 and the cost is >= 0.0138 bits: at most 72.5 bytes per bit.
//  - A match: its position has weight <= 49 of 28568, so >= 9.16 bits for <= 60 bytes.
// Hence a valid stream announces at most 72.5 * 8n ~= 580n bytes; 640n leaves 10% slack over a
// bound that is already loose for real data (a long run of one byte gives about 52n).
void CCrunchelg::CheckAnnouncedLength()
{
    const int64_t nStreamSize = m_bMemory ? m_nInputSize : MeasureInput();
    const uint64_t nCodeBytes = nStreamSize > 4 ? static_cast<uint64_t>(nStreamSize - 4) : 0;
    uint64_t nLimit = MaxTextSize(nCodeBytes);
    if (m_bMemory)  // the memory result's length, its last copy included, is an int
        nLimit = std::min<uint64_t>(nLimit, INT_MAX - kLookAhead);
    if (m_nTextSize > nLimit)
        Error("Read Error");
}

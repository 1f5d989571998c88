#include "CCrunchelg.h"

#include "AfxCore.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <emmintrin.h>

CCrunchelg::CCrunchelg()
{
    InitState();
}

CCrunchelg::~CCrunchelg()
{
    FlushText();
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
    m_nPutBits = 0;
    m_nPutCount = 0;
    m_nGetBuffer = 0;
    m_nGetCount = 0;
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
    FlushText();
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

// Whatever is still buffered goes out first, unchecked: an error is on its way already or the
// operation has ended and checked its own.
void CCrunchelg::CloseFiles()
{
    if (m_pOutFile != nullptr && !m_outBlock.empty())
        fwrite(m_outBlock.data(), 1, m_outBlock.size(), m_pOutFile);
    m_outBlock.clear();
    m_inBlock.clear();
    m_nInBlockPos = 0;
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

// Files are read and written in blocks: a call to the run-time library per byte takes its lock
// every time, which costs more than the coding.
inline int CCrunchelg::ReadByte()
{
    if (!m_bMemory) {
        if (m_nInBlockPos == m_inBlock.size() && !FillInBlock())
            return kEndOfInput;
        return m_inBlock[m_nInBlockPos++];
    }
    if (m_nInputPos >= m_nInputSize)
        return kEndOfInput;
    return m_pInput[m_nInputPos++];
}

inline void CCrunchelg::WriteByte(unsigned char byte)
{
    if (!m_bMemory) {
        m_outBlock.push_back(byte);
        if (m_outBlock.size() >= kFileBlock)
            FlushOutBlock(true);
        return;
    }
    // The memory result's length is an int.
    if (m_output.size() >= static_cast<size_t>(INT_MAX))
        Error("Write Error");
    m_output.push_back(byte);
}

// The last n bits of nBits (n <= 32), first the most significant. Whole words of 32 bits go out at once.
inline void CCrunchelg::PutBits(uint32_t nBits, int n)
{
    m_nPutBits = m_nPutBits << n | nBits;
    m_nPutCount += n;
    if (m_nPutCount >= 32) {
        m_nPutCount -= 32;
        const uint32_t nWord = static_cast<uint32_t>(m_nPutBits >> m_nPutCount);
        for (int shift = 24; shift >= 0; shift -= 8)
            WriteByte(static_cast<unsigned char>(nWord >> shift));
        m_nCodeSize += 4;
    }
}

// n copies of one bit.
inline void CCrunchelg::PutRun(bool bit, int n)
{
    for (; n > 0; n -= 32) {
        const int nPart = n < 32 ? n : 32;
        PutBits(bit ? static_cast<uint32_t>((uint64_t(1) << nPart) - 1) : 0u, nPart);
    }
}

// The complete bytes among the bits put; a last partial byte is dropped.
void CCrunchelg::FlushBits()
{
    for (; m_nPutCount >= 8; m_nCodeSize++) {
        m_nPutCount -= 8;
        WriteByte(static_cast<unsigned char>(m_nPutBits >> m_nPutCount));
    }
}

// The next n bits (0 to 32), most significant first. Bytes are taken ahead into a 64-bit store, in
// order; past the end of the input every bit reads as 1.
inline uint32_t CCrunchelg::GetBits(int n)
{
    if (m_nGetCount < n) {
        for (; m_nGetCount <= 56; m_nGetCount += 8) {
            const int c = ReadByte();
            m_nGetBuffer |= static_cast<uint64_t>(c == kEndOfInput ? 0xFF : c) << (56 - m_nGetCount);
        }
    }
    const uint32_t nBits = static_cast<uint32_t>((m_nGetBuffer >> 1) >> (63 - n));
    m_nGetBuffer <<= n;
    m_nGetCount -= n;
    return nBits;
}

bool CCrunchelg::FillInBlock()
{
    m_inBlock.resize(kFileBlock);
    m_inBlock.resize(fread(m_inBlock.data(), 1, kFileBlock, m_pInFile));
    m_nInBlockPos = 0;
    return !m_inBlock.empty();
}

// bChecked: a failed write is the error "Write Error" (the code stream); decoded bytes are written
// unchecked, as the stream tools always did.
void CCrunchelg::FlushOutBlock(bool bChecked)
{
    const size_t nWritten = m_outBlock.empty() ? 0 : fwrite(m_outBlock.data(), 1, m_outBlock.size(), m_pOutFile);
    const bool bFailed = nWritten != m_outBlock.size();
    m_outBlock.clear();
    if (bChecked && bFailed)
        Error("Write Error");
}

// The progress lines are kept and written a block at a time: a line per kilobyte written alone
// costs a system call each when standard output is not buffered.
void CCrunchelg::PrintText(const char* pszText, int nLength)
{
    m_text.append(pszText, static_cast<size_t>(nLength));
    if (m_text.size() >= kTextBlock)
        FlushText();
}

void CCrunchelg::FlushText()
{
    if (!m_text.empty())
        fwrite(m_text.data(), 1, m_text.size(), stdout);
    m_text.clear();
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
        char szLine[32];
        PrintText(szLine, snprintf(szLine, sizeof szLine, "%12llu\r", static_cast<unsigned long long>(nCount)));
        m_nPrintCount += 1024;
    }
}

// ---------------------------------------------------------------------------------------------
// Models
//
// The cumulative counts are held in blocks of kCumBlock: the count at each block's first symbol, and
// within a block how far each count lies below that first one. A model update then changes a few
// whole vectors, and the decoder's search looks at the block starts and then at one block.

namespace {

const __m128i* Vectors(const uint16_t* pValues)
{
    return reinterpret_cast<const __m128i*>(pValues);
}

__m128i* Vectors(uint16_t* pValues)
{
    return reinterpret_cast<__m128i*>(pValues);
}

// Lane j of the vector holding lanes nFirst to nFirst + 7: all ones where nFrom <= nFirst + j < nTo.
__m128i LanesBetween(int nFirst, int nFrom, int nTo)
{
    const __m128i lanes = _mm_add_epi16(_mm_set1_epi16(static_cast<short>(nFirst)), _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7));
    return _mm_andnot_si128(_mm_cmplt_epi16(lanes, _mm_set1_epi16(static_cast<short>(nFrom))),
                            _mm_cmplt_epi16(lanes, _mm_set1_epi16(static_cast<short>(nTo))));
}

// How many of the leading lanes hold the value -1, given lane masks from 16-bit comparisons whose
// true lanes come first: two mask bits per lane.
int LeadingTrue(uint64_t nMask)
{
    return __builtin_ctzll(~nMask) / 2;
}

}  // namespace

void CCrunchelg::InitModels()
{
    for (int sym = kSymbolCount; sym >= 1; sym--) {
        m_charToSym[sym - 1] = sym;
        m_symToChar[sym] = sym - 1;
        m_symFreq[sym] = 1;
    }
    m_symToChar[0] = 0;
    m_symFreq[0] = 0;
    m_firstOfFreq[1] = 1;
    BuildCumulative();
    FillPositionWeights(m_positionCum);
}

// The cumulative counts from the frequencies.
void CCrunchelg::BuildCumulative()
{
    uint32_t cumulative[kSymbolCount + 1];
    uint32_t nSum = 0;
    for (int i = kSymbolCount; i >= 0; i--) {
        cumulative[i] = nSum;
        nSum += m_symFreq[i];
    }
    std::fill(std::begin(m_blockStart), std::end(m_blockStart), uint16_t(0));
    std::fill(std::begin(m_cumBelowStart), std::end(m_cumBelowStart), uint16_t(kRescaleLimit));
    for (int k = 0; k <= kSymbolCount; k++) {
        const uint32_t nStart = cumulative[k / kCumBlock * kCumBlock];
        m_blockStart[k / kCumBlock] = static_cast<uint16_t>(nStart);
        m_cumBelowStart[k] = static_cast<uint16_t>(nStart - cumulative[k]);
    }
}

// Frequencies stay in non-increasing symbol order, so a symbol that overtakes its equals swaps
// characters with the first of them (kept for each frequency). Every cumulative count below that
// symbol grows by one: the starts of the blocks below it, and the distances from the start of the
// symbol's own block of the counts from the symbol on.
void CCrunchelg::UpdateSymbolModel(int sym)
{
    if (SymCum(0) >= kRescaleLimit) {
        for (int i = kSymbolCount; i > 0; i--)
            m_symFreq[i] = (m_symFreq[i] + 1) / 2;
        for (int i = kSymbolCount; i > 0; i--)
            m_firstOfFreq[m_symFreq[i]] = static_cast<uint16_t>(i);
        BuildCumulative();
    }
    const uint32_t nFreq = m_symFreq[sym];
    const int i = m_firstOfFreq[nFreq];
    if (i < sym) {
        const int chI = m_symToChar[i];
        const int chSym = m_symToChar[sym];
        m_symToChar[i] = chSym;
        m_symToChar[sym] = chI;
        m_charToSym[chI] = sym;
        m_charToSym[chSym] = i;
    }
    m_symFreq[i]++;
    if (i < kSymbolCount && m_symFreq[i + 1] == nFreq)
        m_firstOfFreq[nFreq] = static_cast<uint16_t>(i + 1);
    if (m_symFreq[i - 1] != nFreq + 1)
        m_firstOfFreq[nFreq + 1] = static_cast<uint16_t>(i);
    // A true lane is -1: subtracting the masks adds one where they hold.
    __m128i* pStarts = Vectors(m_blockStart);
    for (int v = 0; v < kBlockVectors; v++)
        pStarts[v] = _mm_sub_epi16(pStarts[v], LanesBetween(8 * v, 0, (i + kCumBlock - 1) / kCumBlock));
    const int nBlock = i / kCumBlock * kCumBlock;
    __m128i* pBelow = Vectors(m_cumBelowStart + nBlock);
    const int nEnd = std::min(nBlock + kCumBlock, kSymbolCount + 1);
    if (i != nBlock) {
        pBelow[0] = _mm_sub_epi16(pBelow[0], LanesBetween(nBlock, i, nEnd));
        pBelow[1] = _mm_sub_epi16(pBelow[1], LanesBetween(nBlock + 8, i, nEnd));
    }
}

// ---------------------------------------------------------------------------------------------
// Match trees: one binary search tree per first byte, ordered by the look-ahead bytes.
//
// The nodes whose strings start with the same two bytes (a class) lie in one stretch of the tree's
// order, so the way down to any string of the class passes through the class's highest node, and every
// node above it matches at most one byte. The highest node of each class is kept, and a search starts
// there: it visits the same nodes from there on and finds the same match.

void CCrunchelg::InitTrees()
{
    for (int i = kWindowSize; i <= kWindowSize + 256; i++)  // the empty link's children are read ahead
        m_son[i][0] = m_son[i][1] = kNoNode;
    for (int i = 0; i < kWindowSize; i++)
        m_dad[i] = kNoNode;
    m_classes.assign(kClassCount, ClassInfo{kNoNode, 0});
}

inline int CCrunchelg::ClassOf(int p) const
{
    return m_window[p] << 8 | m_window[p + 1];
}

// Inserts position r and, when asked, leaves its longest match (nearest on a tie) in the match fields:
// only the position coded next needs it. The search starts at the top of r's class; the nodes visited
// and every result are those of a comparison from the second byte on.
void CCrunchelg::InsertNode(int r, bool bFindMatch)
{
    const int nClass = ClassOf(r);
    m_son[r][0] = m_son[r][1] = kNoNode;
    ClassInfo& info = m_classes[nClass];
    info.nCount++;
    const int top = info.nTop;
    if (top == kNoNode) {
        AttachFirstOfClass(r);
        info.nTop = static_cast<uint16_t>(r);
        m_nMatchLength = 0;  // nothing matches more than one byte; the match position stays
    } else if (bFindMatch) {
        InsertBelow<true>(r, top);
    } else {
        InsertBelow<false>(r, top);
    }
}

// The way down from the class's top: every node is compared from the second byte on (the first is the
// tree's), where sixteen bytes nearly always decide (eight leave a tenth of the comparisons of text to a
// branch that is hard to foresee), so the key's bytes stay the same. The children of the node reached,
// their children and the children's sixteen bytes are read one level ahead; the way starts as if from a
// node whose children are both the class's top. When asked, the longest match among the nodes met
// (nearest on a tie) is left in the match fields.
template <bool bFindMatch>
void CCrunchelg::InsertBelow(int r, int top)
{
    const unsigned char* const window = m_window;
    const unsigned char* const key = window + r;
    const Key128 nKey = Word16(key);
    // The best match so far as one number that grows with the length and, at equal lengths, as the
    // position comes nearer: length << 12 | (4095 - position). Below 3 << 12 nothing counts.
    const uint32_t nNone = (kThreshold + 1) << 12;
    uint32_t nBest = nNone - 1;
    const size_t nToPosition = ~static_cast<size_t>(r);  // p + this is 4095 - position, modulo 4096
    size_t p = kNoNode;
    uint32_t nSons = static_cast<uint32_t>(top) * 0x10001;
    uint32_t nLeftSons = Sons(static_cast<size_t>(top)), nRightSons = nLeftSons;
    Key128 nLeft = Word16(window + top), nRight = nLeft;
    // The choices are made by arithmetic: they are as hard to foresee as the data. All ones when the way
    // goes right.
    uint64_t nRightMask = 0;
    for (;;) {
        const uint32_t nMask32 = static_cast<uint32_t>(nRightMask);
        const size_t next = (nSons ^ (((nSons >> 16) ^ nSons) & nMask32)) & 0xFFFF;
        if (next == kNoNode) {
            AttachBelow(static_cast<int>(p), nRightMask != 0, r);
            break;
        }
        const Key128 nNext = Choose(nLeft, nRight, nRightMask);
        nSons = nLeftSons ^ ((nLeftSons ^ nRightSons) & nMask32);
        if (nKey != nNext) {
            nRightMask = 0 - static_cast<uint64_t>(nNext < nKey);
            if (bFindMatch)
                nBest = Better(nBest, 1 + LeadingZeros(nKey ^ nNext) / 8, next + nToPosition);
        } else {
            const int nOutcome = CompareRest(key, window + next, 17);
            if (bFindMatch)
                nBest = Better(nBest, nOutcome >> 1, next + nToPosition);
            if (nOutcome >> 1 >= kLookAhead) {
                ReplaceNode(static_cast<int>(next), r);
                break;
            }
            nRightMask = 0 - static_cast<uint64_t>(nOutcome & 1);
        }
        p = next;
        nLeftSons = Sons(nSons & 0xFFFF);
        nRightSons = Sons(nSons >> 16);
        nLeft = Word16(window + (nSons & 0xFFFF));
        nRight = Word16(window + (nSons >> 16));
    }
    if (!bFindMatch)
        return;
    if (nBest >= nNone) {
        m_nMatchLength = static_cast<int>(nBest >> 12);
        m_nMatchPosition = static_cast<int>(kWindowSize - 1 - (nBest & (kWindowSize - 1)));
    } else {
        m_nMatchLength = 0;
    }
}

void CCrunchelg::AttachBelow(int p, bool bRight, int r)
{
    m_son[p][bRight] = static_cast<uint16_t>(r);
    m_dad[r] = static_cast<uint16_t>(p);
}

// The first node of its class: every node on the way down differs from r in the second byte. The
// children of the node reached, their children and the children's second bytes are read one level ahead.
void CCrunchelg::AttachFirstOfClass(int r)
{
    const unsigned char* const window = m_window;
    const uint32_t second = window[r + 1];
    size_t p = kWindowSize + 1 + window[r];
    uint32_t nRightMask = ~0u;  // the tree hangs on the right of its root
    uint32_t nSons = Sons(p);
    uint32_t nLeftSons = Sons(nSons & 0xFFFF), nRightSons = Sons(nSons >> 16);
    uint32_t nLeftByte = window[(nSons & 0xFFFF) + 1], nRightByte = window[(nSons >> 16) + 1];
    for (;;) {
        const size_t next = (nSons ^ (((nSons >> 16) ^ nSons) & nRightMask)) & 0xFFFF;
        if (next == kNoNode)
            break;
        const uint32_t nNextByte = nLeftByte ^ ((nLeftByte ^ nRightByte) & nRightMask);
        nSons = nLeftSons ^ ((nLeftSons ^ nRightSons) & nRightMask);
        nRightMask = 0 - static_cast<uint32_t>(nNextByte < second);
        p = next;
        nLeftSons = Sons(nSons & 0xFFFF);
        nRightSons = Sons(nSons >> 16);
        nLeftByte = window[(nSons & 0xFFFF) + 1];
        nRightByte = window[(nSons >> 16) + 1];
    }
    AttachBelow(static_cast<int>(p), nRightMask != 0, r);
}

// A full match: the newer position r takes p's place, p leaves the tree.
void CCrunchelg::ReplaceNode(int p, int r)
{
    m_son[r][0] = m_son[p][0];
    m_son[r][1] = m_son[p][1];
    m_dad[m_son[p][0]] = static_cast<uint16_t>(r);
    m_dad[m_son[p][1]] = static_cast<uint16_t>(r);
    TakePlace(p, r);
    ClassInfo& info = m_classes[ClassOf(r)];
    info.nCount--;
    if (info.nTop == p)
        info.nTop = static_cast<uint16_t>(r);
}

// Both children of a node, the right one in the upper half.
inline uint32_t CCrunchelg::Sons(size_t p) const
{
    uint32_t nSons;
    std::memcpy(&nSons, m_son[p], 4);
    return nSons;
}

// The eight bytes of a string from i (at most the look-ahead less eight) as a big-endian number: such
// numbers compare as the strings do.
inline uint64_t CCrunchelg::Word(const unsigned char* a, size_t i)
{
    uint64_t nWord;
    std::memcpy(&nWord, a + i, 8);
    return __builtin_bswap64(nWord);
}

// Bytes 1 to 16 of a string as a big-endian number.
inline CCrunchelg::Key128 CCrunchelg::Word16(const unsigned char* a)
{
    return static_cast<Key128>(Word(a, 1)) << 64 | Word(a, 9);
}

// The better of a match so far and one of the given length whose position is 4095 less this (modulo 4096).
inline uint32_t CCrunchelg::Better(uint32_t nBest, int nLength, size_t nNearness)
{
    const uint32_t nHere = static_cast<uint32_t>(nLength) << 12 | static_cast<uint32_t>(nNearness & (kWindowSize - 1));
    return nHere > nBest ? nHere : nBest;
}

// The number of leading zero bits of a number that is not zero.
inline int CCrunchelg::LeadingZeros(Key128 n)
{
    const uint64_t nHigh = static_cast<uint64_t>(n >> 64);
    return nHigh != 0 ? __builtin_clzll(nHigh) : 64 + __builtin_clzll(static_cast<uint64_t>(n));
}

// b where the mask is all ones, else a.
inline CCrunchelg::Key128 CCrunchelg::Choose(Key128 a, Key128 b, uint64_t nMask)
{
    const uint64_t nHigh = static_cast<uint64_t>(a >> 64), nLow = static_cast<uint64_t>(a);
    return static_cast<Key128>(nHigh ^ ((nHigh ^ static_cast<uint64_t>(b >> 64)) & nMask)) << 64 |
           (nLow ^ ((nLow ^ static_cast<uint64_t>(b)) & nMask));
}

// Compares two look-ahead strings known to agree on their first i bytes: twice the length of their common
// prefix (at most the look-ahead), plus one when the way goes right, where a is greater at the first byte
// where they differ or where they are equal. Sixteen bytes at a time, the last sixteen ending at the
// look-ahead's end.
int CCrunchelg::CompareRest(const unsigned char* a, const unsigned char* b, int i)
{
    for (;; i += 16) {
        i = i < kLookAhead - 16 ? i : kLookAhead - 16;
        const __m128i wordsA = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i wordsB = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const unsigned nDiffer = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(wordsA, wordsB))) & 0xFFFF;
        if (nDiffer != 0) {
            const int nAt = i + __builtin_ctz(nDiffer);
            return 2 * nAt + (a[nAt] > b[nAt]);
        }
        if (i == kLookAhead - 16)
            return 2 * kLookAhead + 1;
    }
}

// A node with both children gives way to the rightmost node of its left subtree. The highest node of a
// class changes when it leaves (the class's next highest is found below the node that takes its place)
// and when the node moved up belongs to a class whose highest node was below it.
void CCrunchelg::DeleteNode(int p)
{
    if (m_dad[p] == kNoNode)
        return;
    const int nClass = ClassOf(p);
    ClassInfo& info = m_classes[nClass];
    info.nCount--;
    const bool bTop = info.nTop == p;
    const int left = m_son[p][0], right = m_son[p][1];
    int q;
    if (right == kNoNode || left == kNoNode) {
        q = right == kNoNode ? left : right;
        TakePlace(p, q);
        if (bTop)
            info.nTop = static_cast<uint16_t>(FindClassTop(q, nClass));
        return;
    }
    q = left;
    while (m_son[q][1] != kNoNode)
        q = m_son[q][1];
    // q's class has its highest node on the way from p's left child down to q (p's subtree holds the
    // class) or above p; in the first case q will stand above it.
    const int nClassQ = ClassOf(q);
    if (nClassQ != nClass && IsOnRightSpine(left, m_classes[nClassQ].nTop, q))
        m_classes[nClassQ].nTop = static_cast<uint16_t>(q);
    if (q != left) {
        const int dad = m_dad[q], below = m_son[q][0];
        m_son[dad][1] = static_cast<uint16_t>(below);
        m_dad[below] = static_cast<uint16_t>(dad);
        m_son[q][0] = static_cast<uint16_t>(left);
        m_dad[left] = static_cast<uint16_t>(q);
    }
    m_son[q][1] = static_cast<uint16_t>(right);
    m_dad[right] = static_cast<uint16_t>(q);
    TakePlace(p, q);
    if (bTop)
        info.nTop = static_cast<uint16_t>(nClassQ == nClass ? q : FindClassTop(right, nClass));
}

// Whether node x is met going right from node from before passing node to (inclusive).
bool CCrunchelg::IsOnRightSpine(int from, int x, int to) const
{
    for (int n = from;; n = m_son[n][1]) {
        if (n == x)
            return true;
        if (n == to)
            return false;
    }
}

// The highest node of a class in the subtree of p, or none; an empty class is not looked for.
int CCrunchelg::FindClassTop(int p, int nClass) const
{
    if (m_classes[nClass].nCount == 0)
        return kNoNode;
    while (p != kNoNode) {
        const int c = ClassOf(p);
        if (c == nClass)
            break;
        p = m_son[p][c < nClass];
    }
    return p;
}

// q is hung where p was; p leaves the tree.
void CCrunchelg::TakePlace(int p, int q)
{
    const int dad = m_dad[p];
    m_dad[q] = static_cast<uint16_t>(dad);
    m_son[dad][m_son[dad][1] == p] = static_cast<uint16_t>(q);
    m_dad[p] = kNoNode;
}

// ---------------------------------------------------------------------------------------------
// Arithmetic coder. range <= 0x20000 and totals <= 0x7FFF (symbols) or 28568 (positions), so
// every product stays below 2^32.

// The quotients by the total (above 1) come from a product with its reciprocal, rounded up: for a
// dividend below 2^32 the excess stays below 2^-32, less than the distance of any fraction of the total
// from the next whole number, so they are exact. The reciprocal does not wait for the interval, the
// division did.
void CCrunchelg::NarrowInterval(uint32_t nCumAbove, uint32_t nCumAt, uint32_t nTotal)
{
    const uint64_t nReciprocal = UINT64_MAX / nTotal + 1;
    const uint32_t nRange = m_nHigh - m_nLow;
    m_nHigh = m_nLow + Quotient(nRange * nCumAbove, nReciprocal);
    m_nLow += Quotient(nRange * nCumAt, nReciprocal);
}

inline uint32_t CCrunchelg::Quotient(uint32_t nDividend, uint64_t nReciprocal)
{
    return static_cast<uint32_t>(static_cast<unsigned __int128>(nDividend) * nReciprocal >> 64);
}

// The coder's loop, its steps taken in two runs: while low and high - 1 agree in their top bit, that
// bit is settled and both shift left, so the first run's length is the number of leading bits they
// share; then, while low lies in the second quarter and high in the third, the middle half is
// stretched, as many times as low's next bits are 1 where high - 1's are 0. Nothing else can follow.
inline CCrunchelg::Steps CCrunchelg::Renormalise()
{
    uint32_t nLow = m_nLow, nTop = m_nHigh - 1;  // 17 bits each
    const uint32_t nDiffer = nLow ^ nTop;
    const int nShared = nDiffer != 0 ? __builtin_clz(nDiffer) - 15 : 17;  // equal bits from bit 16 down
    nLow = (nLow << nShared) & (kFullRange - 1);
    nTop = ((nTop << nShared) | ((1u << nShared) - 1)) & (kFullRange - 1);
    // Now low < half <= high - 1: count low's 1 bits over high - 1's 0 bits from bit 15 down.
    const uint32_t nPattern = ~(nLow & ~nTop) & (kHalf - 1);  // 0 where a stretch still applies
    const int nStretched = nPattern != 0 ? __builtin_clz(nPattern) - 16 : 16;
    m_nLow = (nLow << nStretched) & (kHalf - 1);
    m_nHigh = (kHalf | ((nTop << nStretched) & (kHalf - 1)) | ((1u << nStretched) - 1)) + 1;
    return {nShared, nStretched};
}

// The shared bits go out, the first followed by the bits held back; each stretch holds one back.
void CCrunchelg::NormaliseEncoder()
{
    const uint32_t nLow = m_nLow;
    const Steps steps = Renormalise();
    if (steps.nShared > 0) {
        const uint32_t nBits = nLow >> (17 - steps.nShared);
        const uint32_t nFirst = nBits >> (steps.nShared - 1);
        if (m_nShifts == 0) {
            PutBits(nBits, steps.nShared);
        } else {
            PutBits(nFirst, 1);
            PutRun(nFirst == 0, m_nShifts);
            m_nShifts = 0;
            PutBits(nBits & ((1u << (steps.nShared - 1)) - 1), steps.nShared - 1);
        }
    }
    m_nShifts += steps.nStretched;
}

void CCrunchelg::EncodeChar(int c)
{
    const int sym = m_charToSym[c];
    NarrowInterval(SymCum(sym - 1), SymCum(sym), SymCum(0));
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
    const bool bit = m_nLow >= kQuarter;
    PutBits(bit, 1);
    PutRun(!bit, m_nShifts + 1);
    m_nShifts = 0;
    PutBits(0, 7);
    FlushBits();
}

void CCrunchelg::StartDecode()
{
    m_nValue = GetBits(17);
}

// low <= value < high holds for any bit sequence, so the target lies in [0, total).
uint32_t CCrunchelg::DecodeTarget(uint32_t nTotal) const
{
    return ((m_nValue - m_nLow + 1) * nTotal - 1) / (m_nHigh - m_nLow);
}

// The index of the first of n values, sorted from high to low, that is not above the limit (n when
// every one is).
int CCrunchelg::FirstNotAbove(const uint32_t* pValues, int n, uint32_t nLimit)
{
    const uint32_t* pBase = pValues;
    while (n > 1) {
        const int nHalf = n / 2;
        pBase = pBase[nHalf] > nLimit ? pBase + nHalf : pBase;
        n -= nHalf;
    }
    return static_cast<int>(pBase - pValues) + (*pBase > nLimit ? 1 : 0);
}

// Lowest symbol 1..314 whose cumulative count does not exceed the target: the counts fall with the
// symbol, so the counts above the target come first, among the block starts and within the block
// where they end. The total is above any target.
int CCrunchelg::FindSymbol(uint32_t nTarget) const
{
    const __m128i target = _mm_set1_epi16(static_cast<short>(nTarget));
    const __m128i* pStarts = Vectors(m_blockStart);
    uint64_t nStartsAbove = 0;
    for (int v = 0; v < kBlockVectors; v++)
        nStartsAbove |= static_cast<uint64_t>(_mm_movemask_epi8(_mm_cmpgt_epi16(pStarts[v], target))) << (16 * v);
    const int nBlock = LeadingTrue(nStartsAbove) - 1;
    // Within the block, a count is above the target where it lies less than this below the start.
    const __m128i distance = _mm_set1_epi16(static_cast<short>(m_blockStart[nBlock] - nTarget));
    const __m128i* pBelow = Vectors(m_cumBelowStart + nBlock * kCumBlock);
    const uint64_t nAbove = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmplt_epi16(pBelow[0], distance))) |
                            static_cast<uint64_t>(_mm_movemask_epi8(_mm_cmplt_epi16(pBelow[1], distance))) << 16;
    return nBlock * kCumBlock + LeadingTrue(nAbove);
}

// Highest position 0..4095 whose cumulative weight is above the target. The position weights never
// change, so every target's position is looked up in a table made once for all coders.
int CCrunchelg::FindPosition(uint32_t nTarget) const
{
    static const std::vector<uint16_t> positions = PositionTable();
    return positions[nTarget];
}

void CCrunchelg::FillPositionWeights(uint32_t* pCumulative)
{
    pCumulative[kWindowSize] = 0;
    for (int i = kWindowSize; i >= 1; i--)
        pCumulative[i - 1] = pCumulative[i] + 10000 / (i + 200);
}

std::vector<uint16_t> CCrunchelg::PositionTable()
{
    uint32_t cumulative[kWindowSize + 1];
    FillPositionWeights(cumulative);
    std::vector<uint16_t> table(cumulative[0]);
    for (uint32_t t = 0; t < table.size(); t++)
        table[t] = static_cast<uint16_t>(FirstNotAbove(cumulative + 1, kWindowSize, t));
    return table;
}

// The decoder's loop takes the encoder's steps: where it stretches an interval inside the second
// quarter that the encoder shifts, its low and high lie half the range below the encoder's until the
// encoder's next step takes that off too. Every step doubles value - low and appends an input bit.
void CCrunchelg::NormaliseDecoder()
{
    const uint32_t nOffset = m_nValue - m_nLow;
    const Steps steps = Renormalise();
    const int nSteps = steps.nShared + steps.nStretched;  // at most 17: the range stays at least 1
    m_nValue = m_nLow + ((nOffset << nSteps) | GetBits(nSteps));
}

int CCrunchelg::DecodeChar()
{
    const uint32_t nTotal = SymCum(0);
    const int sym = FindSymbol(DecodeTarget(nTotal));
    NarrowInterval(SymCum(sym - 1), SymCum(sym), nTotal);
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
                InsertNode(r, i == nCovered - 1);
        }
    }
    EncodeEnd();
    if (!m_bMemory)
        FlushOutBlock(true);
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
        InsertNode(kCodingStart - i, false);
    InsertNode(kCodingStart, true);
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

// Replaces up to nCount of the oldest window bytes with input and indexes the new positions, the last
// with its match; returns the number of bytes read.
int CCrunchelg::ReadIntoWindow(int& s, int& r, int nCount)
{
    int i = 0;
    for (int c; i < nCount && (c = ReadByte()) != kEndOfInput; i++) {
        DeleteNode(s);
        m_window[s] = static_cast<unsigned char>(c);
        if (s < kLookAhead - 1)  // the mirror keeps 60-byte comparisons free of wrap-around
            m_window[s + kWindowSize] = static_cast<unsigned char>(c);
        AdvanceWindow(s, r);
        InsertNode(r, i == nCount - 1);
    }
    return i;
}

void CCrunchelg::AdvanceWindow(int& s, int& r)
{
    s = (s + 1) & (kWindowSize - 1);
    r = (r + 1) & (kWindowSize - 1);
}

void CCrunchelg::PrintStatistics()
{
    FlushText();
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
    if (!m_bMemory)
        FlushOutBlock(false);
    FlushText();
    printf("%12llu\n", static_cast<unsigned long long>(nCount));
}

// Decoded bytes: file write failures are not checked, as with the original stream tools.
void CCrunchelg::PutDecoded(unsigned char byte, int& r, uint64_t& nCount)
{
    if (m_bMemory)
        m_output.push_back(byte);
    else {
        m_outBlock.push_back(byte);
        if (m_outBlock.size() >= kFileBlock)
            FlushOutBlock(false);
    }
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

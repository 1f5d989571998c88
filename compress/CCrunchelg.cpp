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
    m_nPutBuffer = 0;
    m_nPutMask = 128;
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

inline void CCrunchelg::PutBit(bool bit)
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
inline void CCrunchelg::Output(bool bit)
{
    PutBit(bit);
    for (; m_nShifts > 0; m_nShifts--)
        PutBit(!bit);
}

// The next n bits (1 to 32), most significant first. Bytes are taken ahead into a 64-bit store, in
// order; past the end of the input every bit reads as 1.
inline uint32_t CCrunchelg::GetBits(int n)
{
    if (m_nGetCount < n) {
        for (; m_nGetCount <= 56; m_nGetCount += 8) {
            const int c = ReadByte();
            m_nGetBuffer |= static_cast<uint64_t>(c == kEndOfInput ? 0xFF : c) << (56 - m_nGetCount);
        }
    }
    const uint32_t nBits = static_cast<uint32_t>(m_nGetBuffer >> (64 - n));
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
    m_firstOfFreq[1] = 1;
    std::fill(std::begin(m_blockAdd), std::end(m_blockAdd), 0u);
    FillPositionWeights(m_positionCum);
}

// Frequencies stay in non-increasing symbol order, so a symbol that overtakes its equals swaps
// characters with the first of them (kept for each frequency). Every cumulative count below that
// symbol grows by one: whole blocks of counts through their shared addend, the rest one by one.
void CCrunchelg::UpdateSymbolModel(int sym)
{
    if (SymCum(0) >= kRescaleLimit) {
        std::fill(std::begin(m_blockAdd), std::end(m_blockAdd), 0u);
        uint32_t nSum = 0;
        for (int i = kSymbolCount; i > 0; i--) {
            m_symCum[i] = nSum;
            m_symFreq[i] = (m_symFreq[i] + 1) / 2;
            nSum += m_symFreq[i];
        }
        m_symCum[0] = nSum;
        for (int i = kSymbolCount; i > 0; i--)
            m_firstOfFreq[m_symFreq[i]] = static_cast<uint16_t>(i);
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
    const int nBlocks = i / kCumBlock;
    for (int b = 0; b < nBlocks; b++)
        m_blockAdd[b]++;
    for (int k = nBlocks * kCumBlock; k < i; k++)
        m_symCum[k]++;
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

// Inserts position r and leaves its longest match (nearest on a tie) in the match fields. The trees are
// binary search trees of the nodes' 60-byte strings, so a node met on the way down shares with the key at
// least the shorter of the prefixes the key shares with the nearest nodes it lies above and below: each
// comparison starts there, eight bytes at a time. The nodes visited and every result are those of a
// comparison from the second byte on.
void CCrunchelg::InsertNode(int r)
{
    const unsigned char* key = &m_window[r];
    const int root = kWindowSize + 1 + key[0];
    m_rson[r] = m_lson[r] = kNoNode;
    int nBest = 0, nBestPosition = m_nMatchPosition;
    int nBelow = 1, nAbove = 1;  // every string in a root's tree starts with the root's byte
    int p = root, cmp = 1, i = 0;
    int next = m_rson[root];
    // Both children of a node are compared while the way down is still being chosen, from the prefix
    // known before the node (the empty link's index, 4096, names bytes inside the window and costs a
    // wasted comparison, never a wrong one): the next node's comparison is ready when it is reached.
    int nextCmp = 0;
    int nextI = next != kNoNode ? Compare(key, &m_window[next], 1, nextCmp) : 0;
    while (next != kNoNode) {
        p = next;
        i = nextI;
        cmp = nextCmp;
        const int left = m_lson[p], right = m_rson[p];
        const int nFrom = nBelow < nAbove ? nBelow : nAbove;
        int leftCmp, rightCmp;
        const int leftI = Compare(key, &m_window[left], nFrom, leftCmp);
        const int rightI = Compare(key, &m_window[right], nFrom, rightCmp);
        nBelow = cmp > 0 ? i : nBelow;
        nAbove = cmp < 0 ? i : nAbove;
        next = cmp >= 0 ? right : left;
        nextI = cmp >= 0 ? rightI : leftI;
        nextCmp = cmp >= 0 ? rightCmp : leftCmp;
        const int position = (r - p) & (kWindowSize - 1);
        const bool bBetter = i > kThreshold && (i > nBest || (i == nBest && position < nBestPosition));
        nBest = bBetter ? i : nBest;
        nBestPosition = bBetter ? position : nBestPosition;
        if (i >= kLookAhead) {
            m_nMatchLength = nBest;
            m_nMatchPosition = nBestPosition;
            // A full match: the newer position r replaces p, which leaves the tree.
            m_lson[r] = m_lson[p];
            m_rson[r] = m_rson[p];
            m_dad[m_lson[p]] = r;
            m_dad[m_rson[p]] = r;
            TakePlace(p, r);
            return;
        }
    }
    (cmp >= 0 ? m_rson : m_lson)[p] = r;
    m_dad[r] = p;
    m_nMatchLength = nBest;
    m_nMatchPosition = nBestPosition;
}

// The length of the common prefix of two look-ahead strings known to agree on their first i bytes,
// at most the look-ahead, and in cmp the difference of their first differing bytes (0 when none
// differs). Reads up to fifteen bytes past a string's end, into the window's padding.
inline int CCrunchelg::Compare(const unsigned char* a, const unsigned char* b, int i, int& cmp)
{
    for (; i < kLookAhead; i += 16) {
        const __m128i wordsA = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i wordsB = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const unsigned nDiffer = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(wordsA, wordsB))) & 0xFFFF;
        if (nDiffer != 0) {
            const int nAt = i + __builtin_ctz(nDiffer);
            if (nAt >= kLookAhead)
                break;
            cmp = a[nAt] - b[nAt];
            return nAt;
        }
    }
    cmp = 0;
    return kLookAhead;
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

// The steps of the coder's loop, taken in runs: while low and high - 1 agree in their top bit, that
// bit is emitted (the first with the bits held back) and both shift left, so the run's length is the
// number of leading bits they share; then, while low lies in the second quarter and high in the
// third, a bit is held back and the middle half is stretched, as many times as low's next bits are
// 1 where high - 1's are 0. Nothing else can follow.
void CCrunchelg::NormaliseEncoder()
{
    uint32_t nLow = m_nLow, nTop = m_nHigh - 1;  // 17 bits each
    for (uint32_t nDiffer = nLow ^ nTop; !(nDiffer & kHalf); nDiffer = nLow ^ nTop) {
        const int nShared = nDiffer != 0 ? __builtin_clz(nDiffer) - 15 : 17;  // equal bits from bit 16 down
        Output((nLow & kHalf) != 0);
        for (int k = 1; k < nShared; k++)
            PutBit(((nLow << k) & kHalf) != 0);
        const uint32_t nOnes = (1u << nShared) - 1;
        nLow = (nLow << nShared) & (kFullRange - 1);
        nTop = ((nTop << nShared) | nOnes) & (kFullRange - 1);
    }
    // Now low < half <= high - 1: count low's 1 bits over high - 1's 0 bits from bit 15 down.
    const uint32_t nPattern = ~(nLow & ~nTop) & (kHalf - 1);  // 0 where a stretch still applies
    const int nStretch = nPattern != 0 ? __builtin_clz(nPattern) - 16 : 16;
    if (nStretch > 0) {
        m_nShifts += nStretch;
        nLow = (nLow << nStretch) & (kHalf - 1);
        nTop = kHalf | ((nTop << nStretch) & (kHalf - 1)) | ((1u << nStretch) - 1);
    }
    m_nLow = nLow;
    m_nHigh = nTop + 1;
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
    m_nShifts++;
    Output(m_nLow >= kQuarter);
    for (int i = 0; i < 7; i++)
        PutBit(false);
}

void CCrunchelg::StartDecode()
{
    for (int i = 0; i < 17; i++)
        m_nValue = 2 * m_nValue + GetBits(1);
}

// low <= value < high holds for any bit sequence, so the target lies in [0, total).
uint32_t CCrunchelg::DecodeTarget(uint32_t nTotal) const
{
    return ((m_nValue - m_nLow + 1) * nTotal - 1) / (m_nHigh - m_nLow);
}

// The index of the first of n values, sorted from high to low, that is not above the limit (n when
// every one is): a binary search that chooses by arithmetic rather than by branch, since which way
// it goes is as hard to foresee as the data.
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

// Lowest symbol 1..314 whose cumulative count does not exceed the target.
int CCrunchelg::FindSymbol(uint32_t nTarget) const
{
    int nBase = 1;
    for (int n = kSymbolCount; n > 1;) {
        const int nHalf = n / 2;
        nBase = SymCum(nBase + nHalf) > nTarget ? nBase + nHalf : nBase;
        n -= nHalf;
    }
    return nBase + (SymCum(nBase) > nTarget ? 1 : 0);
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

// The decoder's loop, its plain steps taken in runs. A step that shifts without stretching the middle
// (low and high - 1 agree in their top bit, and low does not lie in the second quarter) drops that
// bit from low, high - 1 and value and shifts a new bit into value: the run lasts while low and
// high - 1 share their leading bits and ends early where low's bits go from 0 to 1, since there the
// stretch comes first. Stretches and the end are taken one step at a time.
void CCrunchelg::NormaliseDecoder()
{
    const uint32_t nMask = kFullRange - 1;
    uint32_t nLow = m_nLow, nTop = m_nHigh - 1, nValue = m_nValue;  // 17 bits each
    for (;;) {
        const uint32_t nDiffer = (nLow ^ nTop) & nMask;
        const uint32_t nRise = ~nLow & (nLow << 1) & nMask & ~1u;  // bit k: low has 0 at k and 1 at k - 1
        const int nShared = nDiffer != 0 ? __builtin_clz(nDiffer) - 15 : 17;
        const int nBeforeRise = nRise != 0 ? __builtin_clz(nRise) - 15 : 17;
        const int nRun = nShared < nBeforeRise ? nShared : nBeforeRise;
        if (nRun > 0) {
            nLow = (nLow << nRun) & nMask;
            nTop = ((nTop << nRun) | ((1u << nRun) - 1)) & nMask;
            nValue = ((nValue << nRun) | GetBits(nRun)) & nMask;
            continue;
        }
        if (nLow >= kQuarter && nTop < kThreeQuarters) {  // here low < half
            nValue -= kQuarter;
            nLow -= kQuarter;
            nTop -= kQuarter;
        } else {
            break;  // low < half <= high - 1 and no stretch: the interval is wide enough
        }
        nLow += nLow;
        nTop += nTop + 1;
        nValue = 2 * nValue + GetBits(1);
    }
    m_nLow = nLow;
    m_nHigh = nTop + 1;
    m_nValue = nValue;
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
                InsertNode(r);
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

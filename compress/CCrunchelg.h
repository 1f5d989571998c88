#pragma once
// LZARI coder: LZSS matching over a 4096-byte window, with literals, match lengths and match
// offsets coded by an adaptive arithmetic coder. Stream: 4-byte little-endian text length, then
// the code bits, most significant first.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class CCrunchelg
{
public:
    // A valid stream never announces more text than this many bytes per code byte (see
    // CCrunchelg.cpp, CheckAnnouncedLength, for the derivation).
    static constexpr uint64_t kMaxTextPerCodeByte = 640;
    static constexpr uint64_t MaxTextSize(uint64_t nCodeBytes) { return nCodeBytes * kMaxTextPerCodeByte; }

    CCrunchelg();
    virtual ~CCrunchelg();
    CCrunchelg(const CCrunchelg&) = delete;
    CCrunchelg& operator=(const CCrunchelg&) = delete;

    // Heap objects come from the class library's allocator: exhaustion throws CMemoryException*.
    static void* operator new(size_t nSize);
    static void operator delete(void* pObject);

    void EncodeMemory(const unsigned char* pIn, int nInLen, unsigned char** ppOut, int& nOutLen);
    void DecodeMemory(const unsigned char* pIn, int nInLen, unsigned char** ppOut, int& nOutLen);
    void EncodeFile(const char* pszInPath, const char* pszOutPath);
    void DecodeFile(const char* pszInPath, const char* pszOutPath);
    void Encode();
    void Decode();
    void Reset();

private:
    static constexpr int kWindowSize = 4096;
    static constexpr int kLookAhead = 60;
    static constexpr int kThreshold = 2;
    static constexpr int kNoNode = kWindowSize;
    static constexpr int kSymbolCount = 256 - kThreshold + kLookAhead;
    static constexpr int kCodingStart = kWindowSize - kLookAhead;
    static constexpr uint32_t kQuarter = 0x8000;
    static constexpr uint32_t kHalf = 2 * kQuarter;
    static constexpr uint32_t kThreeQuarters = 3 * kQuarter;
    static constexpr uint32_t kFullRange = 4 * kQuarter;
    static constexpr uint32_t kRescaleLimit = kQuarter - 1;
    static constexpr int kEndOfInput = -1;
    static constexpr int kCumBlock = 16;
    static constexpr int kCumBlocks = (kSymbolCount + kCumBlock) / kCumBlock;
    static constexpr int kBlockVectors = (kCumBlocks + 7) / 8;
    static constexpr size_t kFileBlock = 1 << 16;
    static constexpr size_t kTextBlock = 1 << 12;
    static constexpr int kClassCount = 1 << 16;

    void InitState();
    bool OpenFiles(const char* pszInPath, const char* pszOutPath);
    void CloseFiles();
    void RunOnFiles(void (CCrunchelg::*pDirection)());
    void Error(const char* pszMessage);
    bool FillInBlock();
    void FlushOutBlock(bool bChecked);
    void PrintText(const char* pszText, int nLength);
    void FlushText();

    int ReadByte();
    void WriteByte(unsigned char byte);
    void PutBits(uint32_t nBits, int n);
    void PutRun(bool bit, int n);
    void FlushBits();
    uint32_t GetBits(int n);

    void WriteLength();
    uint32_t ReadLength();
    int64_t MeasureInput();
    void CheckAnnouncedLength();
    void PrintProgress(uint64_t nCount);

    void InitModels();
    void BuildCumulative();
    void UpdateSymbolModel(int sym);
    uint32_t SymCum(int k) const { return m_blockStart[k / kCumBlock] - m_cumBelowStart[k]; }
    void InitTrees();
    int ClassOf(int p) const;
    void InsertNode(int r, bool bFindMatch);
    template <bool bFindMatch>
    void InsertBelow(int r, int top);
    void AttachFirstOfClass(int r);
    void AttachBelow(int p, bool bRight, int r);
    void ReplaceNode(int p, int r);
    uint32_t Sons(size_t p) const;
    static uint64_t Word(const unsigned char* a, size_t i);
    using Key128 = unsigned __int128;
    static Key128 Word16(const unsigned char* a);
    static Key128 Choose(Key128 a, Key128 b, uint64_t nMask);
    static int LeadingZeros(Key128 n);
    static uint32_t Better(uint32_t nBest, int nLength, size_t nNearness);
    static int CompareRest(const unsigned char* a, const unsigned char* b, int i);
    void DeleteNode(int p);
    bool IsOnRightSpine(int from, int x, int to) const;
    int FindClassTop(int p, int nClass) const;
    void TakePlace(int p, int q);

    int StartEncode();
    int EncodeSymbolAt(int r, int len);
    int ReadIntoWindow(int& s, int& r, int nCount);
    void AdvanceWindow(int& s, int& r);
    void PrintStatistics();
    void NarrowInterval(uint32_t nCumAbove, uint32_t nCumAt, uint32_t nTotal);
    static uint32_t Quotient(uint32_t nDividend, uint64_t nReciprocal);
    // The steps of a renormalisation: bits shared by low and high - 1, then stretches of the middle.
    struct Steps
    {
        int nShared;
        int nStretched;
    };
    Steps Renormalise();
    void NormaliseEncoder();
    void EncodeChar(int c);
    void EncodePosition(int position);
    void EncodeEnd();

    void StartDecode();
    uint32_t DecodeTarget(uint32_t nTotal) const;
    static int FirstNotAbove(const uint32_t* pValues, int n, uint32_t nLimit);
    int FindSymbol(uint32_t nTarget) const;
    int FindPosition(uint32_t nTarget) const;
    static std::vector<uint16_t> PositionTable();
    // The cumulative position weights, kWindowSize + 1 of them.
    static void FillPositionWeights(uint32_t* pCumulative);
    void NormaliseDecoder();
    int DecodeChar();
    int DecodePosition();
    void PutDecoded(unsigned char byte, int& r, uint64_t& nCount);

    FILE* m_pInFile;
    FILE* m_pOutFile;
    uint32_t m_nTextSize;
    uint32_t m_nCodeSize;
    uint32_t m_nPrintCount;
    // Beyond the 59 mirrored bytes, padding: the empty link, 4096, names a string that comparisons read.
    unsigned char m_window[kWindowSize + kLookAhead - 1 + 16];
    int m_nMatchPosition;
    int m_nMatchLength;
    // Children of each node, left and right; the roots, one per first byte, follow the window's nodes.
    uint16_t m_son[kWindowSize + 257][2];
    uint16_t m_dad[kWindowSize + 1];
    // Of each class of strings sharing their first two bytes: its highest node (or none) and how many
    // nodes it has, so that a class's last node leaves without a search for the next highest.
    struct ClassInfo
    {
        uint16_t nTop;
        uint16_t nCount;
    };
    std::vector<ClassInfo> m_classes;
    uint32_t m_nLow;
    uint32_t m_nHigh;
    uint32_t m_nValue;
    int m_nShifts;
    int m_charToSym[kSymbolCount];
    int m_symToChar[kSymbolCount + 1];
    uint32_t m_symFreq[kSymbolCount + 1];
    // Cumulative counts (the count of symbol k is that of all symbols above k), in blocks of kCumBlock:
    // each block's first count, then how far each count lies below its block's first. Beyond the last
    // symbol, block starts are 0 and distances the rescale limit, so that searches pass them by.
    alignas(16) uint16_t m_blockStart[8 * kBlockVectors];
    alignas(16) uint16_t m_cumBelowStart[kCumBlocks * kCumBlock];
    // The lowest symbol of each frequency the model holds (frequencies stay below 0x8000).
    uint16_t m_firstOfFreq[kQuarter];
    uint32_t m_positionCum[kWindowSize + 1];
    unsigned char m_bMemory;
    std::vector<unsigned char> m_output;
    const unsigned char* m_pInput;
    int m_nInputSize;
    int m_nInputPos;
    uint64_t m_nPutBits;  // bits put and not yet written, the last one lowest
    int m_nPutCount;
    uint64_t m_nGetBuffer;  // bits not yet taken, the next one topmost
    int m_nGetCount;
    // File mode: the blocks read and to be written; progress lines not yet printed.
    std::vector<unsigned char> m_inBlock;
    size_t m_nInBlockPos = 0;
    std::vector<unsigned char> m_outBlock;
    std::string m_text;
};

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
    static constexpr size_t kFileBlock = 1 << 16;
    static constexpr size_t kTextBlock = 1 << 12;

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
    void PutBit(bool bit);
    void Output(bool bit);
    uint32_t GetBits(int n);

    void WriteLength();
    uint32_t ReadLength();
    int64_t MeasureInput();
    void CheckAnnouncedLength();
    void PrintProgress(uint64_t nCount);

    void InitModels();
    void UpdateSymbolModel(int sym);
    uint32_t SymCum(int k) const { return m_symCum[k] + m_blockAdd[k / kCumBlock]; }
    void InitTrees();
    void InsertNode(int r);
    static int Compare(const unsigned char* a, const unsigned char* b, int i, int& cmp);
    void DeleteNode(int p);
    void TakePlace(int p, int q);

    int StartEncode();
    int EncodeSymbolAt(int r, int len);
    int ReadIntoWindow(int& s, int& r, int nCount);
    void AdvanceWindow(int& s, int& r);
    void PrintStatistics();
    void NarrowInterval(uint32_t nCumAbove, uint32_t nCumAt, uint32_t nTotal);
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
    // Beyond the 59 mirrored bytes, 16 bytes of padding for comparisons that read 16 bytes at a time.
    unsigned char m_window[kWindowSize + kLookAhead - 1 + 16];
    int m_nMatchPosition;
    int m_nMatchLength;
    int m_lson[kWindowSize + 1];
    int m_rson[kWindowSize + 257];
    int m_dad[kWindowSize + 1];
    uint32_t m_nLow;
    uint32_t m_nHigh;
    uint32_t m_nValue;
    int m_nShifts;
    int m_charToSym[kSymbolCount];
    int m_symToChar[kSymbolCount + 1];
    uint32_t m_symFreq[kSymbolCount + 1];
    // Cumulative counts: SymCum(k) is m_symCum[k] plus the addend of its block of kCumBlock.
    uint32_t m_symCum[kSymbolCount + 1];
    uint32_t m_blockAdd[(kSymbolCount + kCumBlock) / kCumBlock];
    // The lowest symbol of each frequency the model holds (frequencies stay below 0x8000).
    uint16_t m_firstOfFreq[kQuarter];
    uint32_t m_positionCum[kWindowSize + 1];
    unsigned char m_bMemory;
    std::vector<unsigned char> m_output;
    const unsigned char* m_pInput;
    int m_nInputSize;
    int m_nInputPos;
    uint32_t m_nPutBuffer;
    uint32_t m_nPutMask;
    uint64_t m_nGetBuffer;  // bits not yet taken, the next one topmost
    int m_nGetCount;
    // File mode: the blocks read and to be written; progress lines not yet printed.
    std::vector<unsigned char> m_inBlock;
    size_t m_nInBlockPos = 0;
    std::vector<unsigned char> m_outBlock;
    std::string m_text;
};

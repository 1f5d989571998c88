#include "HostilePictures.h"

#include "PictureFiles.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <map>

namespace
{
template <class T>
void PutLittle(std::vector<BYTE>& bytes, T value)
{
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes.push_back(static_cast<BYTE>(static_cast<unsigned long long>(value) >> (8 * i)));
}

void PutBig(std::vector<BYTE>& bytes, DWORD dwValue, int nBytes)
{
    for (int i = nBytes - 1; i >= 0; --i)
        bytes.push_back(static_cast<BYTE>(dwValue >> (8 * i)));
}

void PutText(std::vector<BYTE>& bytes, const char* pszText)
{
    bytes.insert(bytes.end(), pszText, pszText + std::strlen(pszText));
}

void PutPngChunk(std::vector<BYTE>& bytes, const char* pszType, const std::vector<BYTE>& data)
{
    PutBig(bytes, static_cast<DWORD>(data.size()), 4);
    const size_t nTypeAt = bytes.size();
    PutText(bytes, pszType);
    bytes.insert(bytes.end(), data.begin(), data.end());
    PutBig(bytes, static_cast<DWORD>(crc32(0, &bytes[nTypeAt], static_cast<uInt>(bytes.size() - nTypeAt))), 4);
}

// Entropy-coded bits, most significant first, an 0xFF byte followed by a stuffed zero; the last byte filled with ones.
class CJpegBits
{
public:
    explicit CJpegBits(std::vector<BYTE>& bytes) : m_bytes(bytes) {}
    ~CJpegBits()
    {
        if (m_nBits > 0)
            Put(0x7F, 8 - m_nBits);
    }
    void Put(DWORD dwValue, int nBits)
    {
        for (int i = nBits - 1; i >= 0; --i)
        {
            m_byte = static_cast<BYTE>(m_byte << 1 | (dwValue >> i & 1));
            if (++m_nBits < 8)
                continue;
            m_bytes.push_back(m_byte);
            if (m_byte == 0xFF)
                m_bytes.push_back(0);
            m_byte = 0;
            m_nBits = 0;
        }
    }

private:
    std::vector<BYTE>& m_bytes;
    BYTE m_byte = 0;
    int m_nBits = 0;
};

// One scan of a progressive JPEG: the components it covers (all of them in a DC scan, one in an AC scan), its
// spectral band and its successive approximation (the bits known before it, above the bit it brings).
struct JpegScan
{
    BYTE byFirstComponent, byComponents, bySs, bySe, byAh, byAl;
};

// The DC of every component, then each component's AC coefficients in turn: a first scan to all but the lowest bit, a
// refinement scan with that bit; past the 1 + 2 x components scans that read every coefficient whole, the same pairs
// over again. The first nScans of them.
std::vector<JpegScan> ScanScript(BYTE byComponents, UINT nScans)
{
    const BYTE LAST_AC = 63;
    std::vector<JpegScan> scans = {{0, byComponents, 0, 0, 0, 0}};
    for (UINT n = 0; scans.size() < nScans; ++n)
    {
        const BYTE byComponent = static_cast<BYTE>(n / 2 % byComponents);
        const bool bRefinement = n % 2 == 1;
        scans.push_back({byComponent, 1, 1, LAST_AC, BYTE(bRefinement ? 1 : 0), BYTE(bRefinement ? 0 : 1)});
    }
    scans.resize(std::min<size_t>(scans.size(), nScans));
    return scans;
}

// Bits of a DC difference's magnitude (its category), and the difference as the category's extra bits.
int Category(int nValue)
{
    int nBits = 0;
    for (int n = nValue < 0 ? -nValue : nValue; n != 0; n >>= 1)
        ++nBits;
    return nBits;
}

void PutTiffEntry(std::vector<BYTE>& bytes, WORD wTag, WORD wType, DWORD dwCount, DWORD dwValue)
{
    PutLittle<WORD>(bytes, wTag);
    PutLittle<WORD>(bytes, wType);
    PutLittle<DWORD>(bytes, dwCount);
    PutLittle<DWORD>(bytes, dwValue);
}

// nBytes zero bytes as one zlib stream, fed a block at a time, so that a strip of hundreds of megabytes is never held.
std::vector<BYTE> DeflatedZeros(ULONGLONG nBytes)
{
    const uInt BLOCK = 1u << 16;
    const std::vector<BYTE> zeros(BLOCK, 0);
    std::vector<BYTE> out(BLOCK), packed;
    z_stream stream = {};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    for (ULONGLONG nLeft = nBytes;;)
    {
        const uInt nIn = static_cast<uInt>(std::min<ULONGLONG>(nLeft, BLOCK));
        nLeft -= nIn;
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = nIn;
        do
        {
            stream.next_out = out.data();
            stream.avail_out = BLOCK;
            deflate(&stream, nLeft == 0 ? Z_FINISH : Z_NO_FLUSH);
            packed.insert(packed.end(), out.begin(), out.begin() + (BLOCK - stream.avail_out));
        } while (stream.avail_out == 0);
        if (nLeft == 0)
            break;
    }
    deflateEnd(&stream);
    return packed;
}

enum class TiffLayout
{
    STRIPS,
    TILES
};

// One directory of an RGB(A) picture of zeros, deflated in strips of dwSide rows or in tiles of dwSide x dwSide, its
// arrays and pieces after it.
std::vector<BYTE> DeflatedTiff(DWORD dwWidth, DWORD dwHeight, WORD wSamples, WORD wBits, TiffLayout layout,
                               DWORD dwSide)
{
    const WORD SHORT = 3, LONG_ = 4, DEFLATE = 8, RGB = 2, CHUNKY = 1, UNASSOCIATED_ALPHA = 2;
    const bool bTiles = layout == TiffLayout::TILES;
    const DWORD dwPieceWidth = bTiles ? dwSide : dwWidth;
    const DWORD dwAcross = (dwWidth + dwPieceWidth - 1) / dwPieceWidth, dwDown = (dwHeight + dwSide - 1) / dwSide;
    const ULONGLONG nRowBytes = (ULONGLONG(dwPieceWidth) * wSamples * wBits + 7) / 8;
    // Every piece of one size packs alike; a last strip of fewer rows is the only other size.
    std::map<ULONGLONG, std::vector<BYTE>> packed;
    std::vector<const std::vector<BYTE>*> pieces;
    for (DWORD y = 0; y < dwDown; ++y)
    {
        const ULONGLONG nBytes = nRowBytes * (bTiles ? dwSide : std::min(dwSide, dwHeight - y * dwSide));
        std::vector<BYTE>& piece = packed[nBytes];
        if (piece.empty())
            piece = DeflatedZeros(nBytes);
        pieces.insert(pieces.end(), dwAcross, &piece);
    }
    const DWORD dwPieces = static_cast<DWORD>(pieces.size());
    struct Entry
    {
        WORD wTag, wType;
        DWORD dwCount, dwValue;
    };
    std::vector<Entry> entries = {
        {256, LONG_, 1, dwWidth}, {257, LONG_, 1, dwHeight}, {258, SHORT, wSamples, wBits},
        {259, SHORT, 1, DEFLATE}, {262, SHORT, 1, RGB},
    };
    if (bTiles)
        entries.insert(entries.end(), {{277, SHORT, 1, wSamples}, {284, SHORT, 1, CHUNKY}, {322, LONG_, 1, dwSide},
                                       {323, LONG_, 1, dwSide}, {324, LONG_, dwPieces, 0}, {325, LONG_, dwPieces, 0}});
    else
        entries.insert(entries.end(), {{273, LONG_, dwPieces, 0}, {277, SHORT, 1, wSamples}, {278, LONG_, 1, dwSide},
                                       {279, LONG_, dwPieces, 0}, {284, SHORT, 1, CHUNKY}});
    if (wSamples == 4)
        entries.push_back({338, SHORT, 1, UNASSOCIATED_ALPHA});
    // After the directory: the samples' bits, the pieces' offsets and byte counts (each inline when it fits), the
    // pieces.
    DWORD dwAt = 8 + 2 + 12 * static_cast<DWORD>(entries.size()) + 4;
    const DWORD dwBitsAt = dwAt;
    dwAt += 2u * wSamples;
    const DWORD dwOffsetsAt = dwAt;
    dwAt += dwPieces > 1 ? 8 * dwPieces : 0;
    std::vector<DWORD> offsets, counts;
    for (const std::vector<BYTE>* pPiece : pieces)
    {
        offsets.push_back(dwAt);
        counts.push_back(static_cast<DWORD>(pPiece->size()));
        dwAt += counts.back();
    }
    for (Entry& entry : entries)
    {
        const bool bOffsets = entry.wTag == 273 || entry.wTag == 324, bCounts = entry.wTag == 279 || entry.wTag == 325;
        if (entry.wTag == 258)
            entry.dwValue = dwBitsAt;
        else if (bOffsets || bCounts)
            entry.dwValue = dwPieces > 1 ? dwOffsetsAt + (bCounts ? 4 * dwPieces : 0) : bOffsets ? offsets[0] : counts[0];
    }
    std::vector<BYTE> bytes;
    PutText(bytes, "II");
    PutLittle<WORD>(bytes, 42);
    PutLittle<DWORD>(bytes, 8);
    PutLittle<WORD>(bytes, static_cast<WORD>(entries.size()));
    for (const Entry& entry : entries)
        PutTiffEntry(bytes, entry.wTag, entry.wType, entry.dwCount, entry.dwValue);
    PutLittle<DWORD>(bytes, 0);
    for (WORD i = 0; i < wSamples; ++i)
        PutLittle<WORD>(bytes, wBits);
    if (dwPieces > 1)
    {
        for (DWORD dwOffset : offsets)
            PutLittle<DWORD>(bytes, dwOffset);
        for (DWORD dwCount : counts)
            PutLittle<DWORD>(bytes, dwCount);
    }
    for (const std::vector<BYTE>* pPiece : pieces)
        bytes.insert(bytes.end(), pPiece->begin(), pPiece->end());
    return bytes;
}

// GIF's LZW codes, least significant bit first, their width growing with the table and starting again after a clear
// code, as giflib's encoder writes them.
class CGifCodes
{
public:
    static constexpr int CODE_SIZE = 2;  // the least GIF allows
    static constexpr int CLEAR = 1 << CODE_SIZE, END = CLEAR + 1, FIRST_FREE = END + 1, MAX_CODE = 4095;

    // A code; after it the table's next entry, which may no longer fit the width.
    void Put(int nCode, int nNextFree)
    {
        m_dwBits |= DWORD(nCode) << m_nHeld;
        for (m_nHeld += m_nWidth; m_nHeld >= 8; m_nHeld -= 8, m_dwBits >>= 8)
            m_bytes.push_back(static_cast<BYTE>(m_dwBits));
        if (nCode == CLEAR)
            m_nWidth = CODE_SIZE + 1;
        else if (nNextFree >= 1 << m_nWidth)
            ++m_nWidth;
    }
    // The codes in sub-blocks of at most 255 bytes and their terminator.
    std::vector<BYTE> Blocks()
    {
        if (m_nHeld > 0)
            m_bytes.push_back(static_cast<BYTE>(m_dwBits));
        m_nHeld = 0;
        std::vector<BYTE> blocks;
        for (size_t nAt = 0; nAt < m_bytes.size(); nAt += 255)
        {
            const size_t nCount = std::min<size_t>(255, m_bytes.size() - nAt);
            blocks.push_back(static_cast<BYTE>(nCount));
            blocks.insert(blocks.end(), m_bytes.begin() + nAt, m_bytes.begin() + nAt + nCount);
        }
        blocks.push_back(0);
        return blocks;
    }

private:
    std::vector<BYTE> m_bytes;
    DWORD m_dwBits = 0;
    int m_nHeld = 0;
    int m_nWidth = CODE_SIZE + 1;
};

// A GIF's head: the screen with a table of two colours, and one frame at its corner without a table of its own.
std::vector<BYTE> GifHead(WORD wScreenWidth, WORD wScreenHeight, const std::array<BYTE, 6>& colours, WORD wFrameWidth,
                          WORD wFrameHeight)
{
    std::vector<BYTE> bytes;
    PutText(bytes, "GIF89a");
    PutLittle<WORD>(bytes, wScreenWidth);
    PutLittle<WORD>(bytes, wScreenHeight);
    bytes.insert(bytes.end(), {0x80, 0, 0});
    bytes.insert(bytes.end(), colours.begin(), colours.end());
    bytes.push_back(0x2C);
    PutLittle<WORD>(bytes, 0);
    PutLittle<WORD>(bytes, 0);
    PutLittle<WORD>(bytes, wFrameWidth);
    PutLittle<WORD>(bytes, wFrameHeight);
    bytes.push_back(0);
    return bytes;
}
}  // namespace

namespace HostilePictures
{
std::vector<BYTE> Bmp(LONG nWidth, LONG nHeight)
{
    std::vector<BYTE> bytes;
    PutText(bytes, "BM");
    PutLittle<DWORD>(bytes, 70);
    PutLittle<DWORD>(bytes, 0);
    PutLittle<DWORD>(bytes, 54);
    PutLittle<DWORD>(bytes, 40);
    PutLittle<LONG>(bytes, nWidth);
    PutLittle<LONG>(bytes, nHeight);
    PutLittle<WORD>(bytes, 1);
    PutLittle<WORD>(bytes, 24);
    for (int i = 0; i < 6; ++i)
        PutLittle<DWORD>(bytes, 0);
    bytes.resize(70, 0x80);
    return bytes;
}

std::vector<BYTE> Tiff(DWORD dwBitsPerSampleCount, DWORD dwWidth, DWORD dwHeight)
{
    const WORD SHORT = 3, LONG_ = 4;
    std::vector<BYTE> bytes;
    PutText(bytes, "II");
    PutLittle<WORD>(bytes, 42);
    PutLittle<DWORD>(bytes, 8);
    PutLittle<WORD>(bytes, 8);
    PutTiffEntry(bytes, 256, LONG_, 1, dwWidth);
    PutTiffEntry(bytes, 257, LONG_, 1, dwHeight);
    PutTiffEntry(bytes, 258, SHORT, dwBitsPerSampleCount, 8);
    PutTiffEntry(bytes, 259, SHORT, 1, 1);
    PutTiffEntry(bytes, 262, SHORT, 1, 2);
    PutTiffEntry(bytes, 273, LONG_, 1, 8);
    PutTiffEntry(bytes, 277, SHORT, 1, 3);
    PutTiffEntry(bytes, 279, LONG_, 1, dwWidth * dwHeight * 3);
    PutLittle<DWORD>(bytes, 0);
    return bytes;
}

std::vector<BYTE> Png(DWORD dwWidth, DWORD dwHeight)
{
    std::vector<BYTE> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutBig(bytes, 13, 4);
    PutText(bytes, "IHDR");
    PutBig(bytes, dwWidth, 4);
    PutBig(bytes, dwHeight, 4);
    bytes.insert(bytes.end(), {8, 2, 0, 0, 0});
    PutBig(bytes, 0, 4);  // the checksum, never reached
    PutBig(bytes, 0, 4);
    PutText(bytes, "IEND");
    PutBig(bytes, 0xAE426082, 4);
    return bytes;
}

std::vector<BYTE> PngAnnouncingChunk(const char* pszType, DWORD dwLength)
{
    std::vector<BYTE> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutPngChunk(bytes, "IHDR", {0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0});
    PutBig(bytes, dwLength, 4);
    PutText(bytes, pszType);
    return bytes;
}

std::vector<BYTE> PngWithTextChunks(UINT nChunks, DWORD dwInflated)
{
    const size_t AFTER_HEADER = 33;  // the signature and IHDR
    std::vector<BYTE> sound = PictureFiles::PngFile(
        16, 16, 2, 8, [](UINT y, BYTE* pRow) { std::memset(pRow, static_cast<int>(y * 16), 16 * 3); });
    const std::vector<BYTE> zeros(dwInflated, 0);
    std::vector<BYTE> packed(compressBound(dwInflated));
    uLongf nPacked = static_cast<uLongf>(packed.size());
    compress2(packed.data(), &nPacked, zeros.data(), dwInflated, 9);
    std::vector<BYTE> text = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};  // keyword, compression method
    text.insert(text.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(nPacked));
    std::vector<BYTE> bytes(sound.begin(), sound.begin() + AFTER_HEADER);
    for (UINT i = 0; i < nChunks; ++i)
        PutPngChunk(bytes, "zTXt", text);
    bytes.insert(bytes.end(), sound.begin() + AFTER_HEADER, sound.end());
    return bytes;
}

std::vector<BYTE> Jpeg(WORD wWidth, WORD wHeight)
{
    std::vector<BYTE> bytes = {0xFF, 0xD8, 0xFF, 0xE0};
    PutBig(bytes, 16, 2);
    PutText(bytes, "JFIF");
    bytes.insert(bytes.end(), {0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    bytes.insert(bytes.end(), {0xFF, 0xC0});
    PutBig(bytes, 17, 2);
    bytes.push_back(8);
    PutBig(bytes, wHeight, 2);
    PutBig(bytes, wWidth, 2);
    bytes.push_back(3);
    for (BYTE byComponent = 1; byComponent <= 3; ++byComponent)
        bytes.insert(bytes.end(), {byComponent, 0x11, 0});
    bytes.insert(bytes.end(), {0xFF, 0xD9});
    return bytes;
}

std::vector<BYTE> ProgressiveJpeg(WORD wWidth, WORD wHeight, BYTE byComponents, UINT nScans)
{
    // Per band, each component's level: a red, a green and a blue in YCbCr, or three greys.
    const int LEVELS[3][3] = {{76, 85, 255}, {150, 44, 21}, {29, 255, 107}};
    const int DC_CATEGORIES = 12;
    const BYTE EOB_RUNS = 15;  // EOB0 .. EOB14, the AC symbols 0x00 .. 0xE0
    const UINT nBlockColumns = (wWidth + 7u) / 8, nBlockRows = (wHeight + 7u) / 8;
    std::vector<BYTE> bytes = {0xFF, 0xD8};
    const auto putSegment = [&](BYTE byMarker, const std::vector<BYTE>& data) {
        bytes.insert(bytes.end(), {0xFF, byMarker});
        PutBig(bytes, static_cast<DWORD>(data.size() + 2), 2);
        bytes.insert(bytes.end(), data.begin(), data.end());
    };
    std::vector<BYTE> quantisation = {0};
    quantisation.resize(1 + 64, 1);
    putSegment(0xDB, quantisation);
    std::vector<BYTE> frame = {8, BYTE(wHeight >> 8), BYTE(wHeight), BYTE(wWidth >> 8), BYTE(wWidth), byComponents};
    for (BYTE c = 0; c < byComponents; ++c)
        frame.insert(frame.end(), {BYTE(c + 1), 0x11, 0});
    putSegment(0xC2, frame);
    // DC: category 0 (a block like the one before) in one bit, the others in five; AC: the EOB runs in four.
    std::vector<BYTE> tables = {0x00, 1, 0, 0, 0, DC_CATEGORIES - 1};
    tables.resize(1 + 16, 0);
    for (BYTE n = 0; n < DC_CATEGORIES; ++n)
        tables.push_back(n);
    tables.insert(tables.end(), {0x10, 0, 0, 0, EOB_RUNS});
    tables.resize(tables.size() + 12, 0);
    for (BYTE n = 0; n < EOB_RUNS; ++n)
        tables.push_back(static_cast<BYTE>(n << 4));
    putSegment(0xC4, tables);
    const auto dcCode = [&](int nCategory, CJpegBits& bits) {
        if (nCategory == 0)
            bits.Put(0, 1);
        else
            bits.Put(0x10 + nCategory - 1, 5);
    };
    for (const JpegScan& scan : ScanScript(byComponents, nScans))
    {
        std::vector<BYTE> header = {scan.byComponents};
        for (BYTE c = 0; c < scan.byComponents; ++c)
            header.insert(header.end(), {BYTE(scan.byFirstComponent + c + 1), 0x00});
        header.insert(header.end(), {scan.bySs, scan.bySe, BYTE(scan.byAh << 4 | scan.byAl)});
        putSegment(0xDA, header);
        CJpegBits bits(bytes);
        if (scan.bySs == 0)
        {
            // Each block's DC is 8 times its level less 128; each is coded as the difference from the one before.
            int predicted[3] = {};
            for (UINT y = 0; y < nBlockRows; ++y)
                for (UINT x = 0; x < nBlockColumns; ++x)
                    for (BYTE c = 0; c < scan.byComponents; ++c)
                    {
                        const int nLevel = byComponents == 1 ? LEVELS[y * 3 / nBlockRows][0]
                                                             : LEVELS[y * 3 / nBlockRows][scan.byFirstComponent + c];
                        const int nDc = 8 * (nLevel - 128), nDifference = nDc - predicted[c];
                        predicted[c] = nDc;
                        const int nCategory = Category(nDifference);
                        dcCode(nCategory, bits);
                        const int nExtra = nDifference < 0 ? nDifference - 1 : nDifference;
                        bits.Put(static_cast<DWORD>(nExtra) & ((1u << nCategory) - 1), nCategory);
                    }
            continue;
        }
        // Every block empty, before and after: runs of at most 32,767 blocks, each as EOBn and n bits of the run
        // beyond 2^n, and no correction bits.
        const DWORD MAX_RUN = 32767;
        for (DWORD dwLeft = nBlockColumns * nBlockRows; dwLeft > 0;)
        {
            const DWORD dwRun = std::min(dwLeft, MAX_RUN);
            const int n = Category(static_cast<int>(dwRun)) - 1;
            bits.Put(static_cast<DWORD>(n), 4);
            bits.Put(dwRun - (1u << n), n);
            dwLeft -= dwRun;
        }
    }
    bytes.insert(bytes.end(), {0xFF, 0xD9});
    return bytes;
}

std::vector<BYTE> Gif(WORD wScreenWidth, WORD wScreenHeight, WORD wFrameWidth, WORD wFrameHeight)
{
    std::vector<BYTE> bytes = GifHead(wScreenWidth, wScreenHeight, {0xFF, 0, 0, 0, 0, 0}, wFrameWidth, wFrameHeight);
    bytes.insert(bytes.end(), {2, 2, 0x44, 0x01, 0, 0x3B});
    return bytes;
}

std::vector<BYTE> GifWithoutColourTables()
{
    std::vector<BYTE> bytes;
    PutText(bytes, "GIF89a");
    bytes.insert(bytes.end(), {1, 0, 1, 0, 0, 0, 0});               // a 1 x 1 screen, no colour table
    bytes.insert(bytes.end(), {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0});   // a 1 x 1 frame, no colour table
    bytes.insert(bytes.end(), {2, 2, 0x44, 0x01, 0, 0x3B});         // its data and the trailer
    return bytes;
}

std::vector<BYTE> WithBackdrop(const std::vector<BYTE>& design, const std::vector<BYTE>& sound,
                               const std::vector<BYTE>& picture, int nType)
{
    // The record: type code, four doubles of the rectangle, the byte count, the bytes.
    const size_t TYPE_BEFORE_BYTES = 4 + 4 * 8 + 4, COUNT_BEFORE_BYTES = 4;
    const auto found = std::search(design.begin(), design.end(), sound.begin(), sound.end());
    const size_t nAt = static_cast<size_t>(found - design.begin());
    if (found == design.end() || nAt < TYPE_BEFORE_BYTES)
        return {};
    std::vector<BYTE> bytes(design.begin(), found);
    const int nCount = static_cast<int>(picture.size());
    std::memcpy(&bytes[nAt - COUNT_BEFORE_BYTES], &nCount, 4);
    std::memcpy(&bytes[nAt - TYPE_BEFORE_BYTES], &nType, 4);
    bytes.insert(bytes.end(), picture.begin(), picture.end());
    bytes.insert(bytes.end(), found + static_cast<std::ptrdiff_t>(sound.size()), design.end());
    return bytes;
}

std::vector<BYTE> PaletteBmp(WORD wBits, DWORD dwUsed, DWORD dwEntries)
{
    const DWORD dwPixelsAt = 54 + 4 * dwEntries, dwRowBytes = 4, dwSize = dwPixelsAt + 2 * dwRowBytes;
    std::vector<BYTE> bytes;
    PutText(bytes, "BM");
    PutLittle<DWORD>(bytes, dwSize);
    PutLittle<DWORD>(bytes, 0);
    PutLittle<DWORD>(bytes, dwPixelsAt);
    PutLittle<DWORD>(bytes, 40);
    PutLittle<LONG>(bytes, 2);
    PutLittle<LONG>(bytes, 2);
    PutLittle<WORD>(bytes, 1);
    PutLittle<WORD>(bytes, wBits);
    for (DWORD dwField : {DWORD(0), DWORD(2 * dwRowBytes), DWORD(2835), DWORD(2835), dwUsed, DWORD(0)})
        PutLittle<DWORD>(bytes, dwField);
    for (DWORD i = 0; i < dwEntries; ++i)
        PutLittle<DWORD>(bytes, i * 0x00102030);
    bytes.resize(dwSize, 0);
    return bytes;
}

std::vector<BYTE> PalettePng(bool bPalette)
{
    std::vector<BYTE> bytes = Png(2, 2);
    bytes[25] = 3;  // palette colours
    bytes.resize(33);
    if (bPalette)
    {
        PutBig(bytes, 6, 4);
        PutText(bytes, "PLTE");
        bytes.insert(bytes.end(), {0xFF, 0, 0, 0, 0, 0xFF});
        PutBig(bytes, 0, 4);
    }
    PutBig(bytes, 2, 4);
    PutText(bytes, "IDAT");
    bytes.insert(bytes.end(), {0x78, 0x9C});
    PutBig(bytes, 0, 4);
    PutBig(bytes, 0, 4);
    PutText(bytes, "IEND");
    PutBig(bytes, 0xAE426082, 4);
    return bytes;
}

std::vector<BYTE> PaletteTiff(DWORD dwValues)
{
    const WORD SHORT = 3, LONG_ = 4, ENTRIES = dwValues != 0 ? 9 : 8;
    const DWORD dwPixelsAt = 8 + 2 + 12 * ENTRIES + 4, dwMapAt = dwPixelsAt + 256;
    std::vector<BYTE> bytes;
    PutText(bytes, "II");
    PutLittle<WORD>(bytes, 42);
    PutLittle<DWORD>(bytes, 8);
    PutLittle<WORD>(bytes, ENTRIES);
    PutTiffEntry(bytes, 256, LONG_, 1, 16);
    PutTiffEntry(bytes, 257, LONG_, 1, 16);
    PutTiffEntry(bytes, 258, SHORT, 1, 8);
    PutTiffEntry(bytes, 259, SHORT, 1, 1);
    PutTiffEntry(bytes, 262, SHORT, 1, 3);
    PutTiffEntry(bytes, 273, LONG_, 1, dwPixelsAt);
    PutTiffEntry(bytes, 277, SHORT, 1, 1);
    PutTiffEntry(bytes, 279, LONG_, 1, 256);
    if (dwValues != 0)
        PutTiffEntry(bytes, 320, SHORT, dwValues, dwMapAt);
    PutLittle<DWORD>(bytes, 0);
    bytes.resize(dwMapAt + 2 * dwValues, 0x40);
    return bytes;
}

std::vector<BYTE> RleBmp(LONG nWidth, LONG nHeight, WORD wBits)
{
    const DWORD dwColours = 1u << wBits, dwPixelsAt = 54 + 4 * dwColours;
    const BYTE END_OF_BITMAP[] = {0, 1};
    std::vector<BYTE> bytes;
    PutText(bytes, "BM");
    PutLittle<DWORD>(bytes, dwPixelsAt + sizeof(END_OF_BITMAP));
    PutLittle<DWORD>(bytes, 0);
    PutLittle<DWORD>(bytes, dwPixelsAt);
    PutLittle<DWORD>(bytes, 40);
    PutLittle<LONG>(bytes, nWidth);
    PutLittle<LONG>(bytes, nHeight);
    PutLittle<WORD>(bytes, 1);
    PutLittle<WORD>(bytes, wBits);
    for (DWORD dwField : {DWORD(wBits == 8 ? BI_RLE8 : BI_RLE4), DWORD(sizeof(END_OF_BITMAP)), DWORD(2835), DWORD(2835),
                          DWORD(0), DWORD(0)})
        PutLittle<DWORD>(bytes, dwField);
    for (DWORD i = 0; i < dwColours; ++i)
        PutLittle<DWORD>(bytes, i == 0 ? 0x3070C0 : 0x808080);
    bytes.insert(bytes.end(), std::begin(END_OF_BITMAP), std::end(END_OF_BITMAP));
    return bytes;
}

std::vector<BYTE> StripTiff(DWORD dwWidth, DWORD dwHeight, WORD wSamples, WORD wBits, DWORD dwRowsPerStrip)
{
    return DeflatedTiff(dwWidth, dwHeight, wSamples, wBits, TiffLayout::STRIPS, dwRowsPerStrip);
}

std::vector<BYTE> TiledTiff(DWORD dwWidth, DWORD dwHeight, WORD wSamples, WORD wBits, DWORD dwTileSide)
{
    return DeflatedTiff(dwWidth, dwHeight, wSamples, wBits, TiffLayout::TILES, dwTileSide);
}

std::vector<BYTE> FlatGif(WORD wWidth, WORD wHeight)
{
    std::vector<BYTE> bytes = GifHead(wWidth, wHeight, {0x30, 0x70, 0xC0, 0xFF, 0xFF, 0xFF}, wWidth, wHeight);
    bytes.push_back(CGifCodes::CODE_SIZE);
    // Every pixel is colour 0: the table's entries are runs of it, each one longer than the last.
    std::vector<int> longer(CGifCodes::MAX_CODE + 1, -1);  // the entry of a run one pixel longer than the code's
    CGifCodes codes;
    int nFree = CGifCodes::FIRST_FREE;
    codes.Put(CGifCodes::CLEAR, nFree);
    int nRun = 0;  // the code of the pixels read and not yet written
    for (ULONGLONG nLeft = ULONGLONG(wWidth) * wHeight - 1; nLeft > 0; --nLeft)
    {
        if (longer[nRun] >= 0)
        {
            nRun = longer[nRun];
            continue;
        }
        codes.Put(nRun, nFree);
        if (nFree < CGifCodes::MAX_CODE)
            longer[nRun] = nFree++;
        else
        {
            codes.Put(CGifCodes::CLEAR, nFree);
            nFree = CGifCodes::FIRST_FREE;
            std::fill(longer.begin(), longer.end(), -1);
        }
        nRun = 0;
    }
    codes.Put(nRun, nFree);
    codes.Put(CGifCodes::END, nFree);
    const std::vector<BYTE> blocks = codes.Blocks();
    bytes.insert(bytes.end(), blocks.begin(), blocks.end());
    bytes.push_back(0x3B);
    return bytes;
}
}  // namespace HostilePictures

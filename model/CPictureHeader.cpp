#include "CPictureHeader.h"

#include "CPictureRows.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
const BYTE PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
const BYTE PNG_PALETTE_TYPE = 3;
const ULONGLONG PNG_FIRST_CHUNK = 33;    // after the signature and IHDR
const ULONGLONG PNG_CHUNK_HEAD = 8;      // a chunk's length and type
const ULONGLONG PNG_CHUNK_CHECKSUM = 4;  // after its data
const WORD TIFF_WIDTH = 256;
const WORD TIFF_HEIGHT = 257;
const WORD TIFF_BITS_PER_SAMPLE = 258;
const WORD TIFF_PHOTOMETRIC = 262;
const WORD TIFF_SAMPLES_PER_PIXEL = 277;
const WORD TIFF_ROWS_PER_STRIP = 278;
const WORD TIFF_COLOUR_MAP = 320;
const WORD TIFF_TILE_WIDTH = 322;
const WORD TIFF_TILE_LENGTH = 323;
const WORD TIFF_PALETTE = 3;
const WORD TIFF_SHORT = 3;
const DWORD BMP_COMPRESSION_AT = 30;
const DWORD EMF_SIGNATURE = 0x464D4520;  // " EMF"
const DWORD WMF_PLACEABLE_KEY = 0x9AC6CDD7;
// TIFF directories followed at most (the chain of pages and the Exif, GPS and interoperability directories).
const int MAX_TIFF_DIRECTORIES = 256;
const int MAX_TIFF_NESTING = 4;

// Bytes of one value of a TIFF field type; 0 for a type no reader takes.
ULONGLONG TiffTypeBytes(WORD wType)
{
    static const BYTE BYTES[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return wType < sizeof(BYTES) ? BYTES[wType] : 0;
}

bool IsTiffDirectoryTag(WORD wTag)
{
    return wTag == 34665 || wTag == 34853 || wTag == 40965;  // Exif, GPS, interoperability
}

bool IsJpegFrameMarker(BYTE byMarker)
{
    return byMarker >= 0xC0 && byMarker <= 0xCF && byMarker != 0xC4 && byMarker != 0xC8 && byMarker != 0xCC;
}

// The layout of a TIFF page's pixels as its directory gives it: without tiles, strips of the page's width.
struct TiffPieces
{
    ULONGLONG nSamples = 1;  // each up to 16 bits, as decoders take them
    ULONGLONG nBits = 1;     // of the first sample
    ULONGLONG nRowsPerStrip = ~0ull;
    ULONGLONG nTileWidth = 0;  // 0: strips
    ULONGLONG nTileLength = 0;

    // Whether a strip or a tile passes nCap bytes decoded, or a row of tiles across the picture as the 32-bit rows
    // read together so that each tile is decoded once (CWicRows) hold it.
    bool Exceeds(ULONGLONG nWidth, ULONGLONG nHeight, ULONGLONG nCap) const
    {
        const auto passes = [nCap](ULONGLONG nRowBytes, ULONGLONG nRows) {
            return nRowBytes != 0 && nRows > nCap / nRowBytes;
        };
        if (nTileWidth == 0)
            return passes((nWidth * nSamples * nBits + 7) / 8, std::min(nRowsPerStrip, nHeight));
        return passes((nTileWidth * nSamples * nBits + 7) / 8, nTileLength) ||
               passes(nWidth * CPictureRows::PIXEL_BYTES, std::min(nTileLength, nHeight));
    }
};
}  // namespace

// Bytes at any offset, of a buffer or of a file read through a window of its own.
class CPictureHeader::CSource
{
public:
    CSource(const BYTE* pBytes, size_t nBytes) : m_pBytes(pBytes), m_nSize(nBytes) {}
    explicit CSource(HANDLE hFile) : m_hFile(hFile)
    {
        LARGE_INTEGER size = {};
        if (::GetFileSizeEx(hFile, &size) && size.QuadPart > 0)
            m_nSize = static_cast<ULONGLONG>(size.QuadPart);
    }
    ULONGLONG Size() const { return m_nSize; }

    bool Read(ULONGLONG nAt, void* pTo, size_t nCount)
    {
        if (nAt > m_nSize || nCount > m_nSize - nAt)
            return false;
        if (m_pBytes != nullptr)
        {
            std::memcpy(pTo, m_pBytes + nAt, nCount);
            return true;
        }
        if (nCount > WINDOW || !Cover(nAt, nCount))
            return false;
        std::memcpy(pTo, m_window.data() + (nAt - m_nWindowAt), nCount);
        return true;
    }
    bool Byte(ULONGLONG nAt, BYTE& byValue) { return Read(nAt, &byValue, 1); }
    bool Word(ULONGLONG nAt, bool bBigEndian, WORD& wValue)
    {
        BYTE b[2];
        if (!Read(nAt, b, 2))
            return false;
        wValue = bBigEndian ? WORD(b[0] << 8 | b[1]) : WORD(b[1] << 8 | b[0]);
        return true;
    }
    bool Dword(ULONGLONG nAt, bool bBigEndian, DWORD& dwValue)
    {
        BYTE b[4];
        if (!Read(nAt, b, 4))
            return false;
        dwValue = bBigEndian ? DWORD(b[0]) << 24 | DWORD(b[1]) << 16 | DWORD(b[2]) << 8 | b[3]
                             : DWORD(b[3]) << 24 | DWORD(b[2]) << 16 | DWORD(b[1]) << 8 | b[0];
        return true;
    }

private:
    static constexpr size_t WINDOW = 65536;

    bool Cover(ULONGLONG nAt, size_t nCount)
    {
        if (!m_window.empty() && nAt >= m_nWindowAt && nAt + nCount <= m_nWindowAt + m_window.size())
            return true;
        m_window.resize(static_cast<size_t>(std::min<ULONGLONG>(WINDOW, m_nSize - nAt)));
        LARGE_INTEGER at;
        at.QuadPart = static_cast<LONGLONG>(nAt);
        DWORD nRead = 0;
        if (!::SetFilePointerEx(m_hFile, at, nullptr, FILE_BEGIN) ||
            !::ReadFile(m_hFile, m_window.data(), static_cast<DWORD>(m_window.size()), &nRead, nullptr) ||
            nRead != m_window.size())
        {
            m_window.clear();
            return false;
        }
        m_nWindowAt = nAt;
        return true;
    }

    const BYTE* m_pBytes = nullptr;
    HANDLE m_hFile = INVALID_HANDLE_VALUE;
    ULONGLONG m_nSize = 0;
    std::vector<BYTE> m_window;
    ULONGLONG m_nWindowAt = 0;
};

CPictureHeader CPictureHeader::OfBytes(const BYTE* pBytes, size_t nBytes)
{
    CPictureHeader header;
    if (pBytes != nullptr)
    {
        CSource source(pBytes, nBytes);
        header.Read(source);
    }
    return header;
}

CPictureHeader CPictureHeader::OfFile(const std::wstring& strPath)
{
    CPictureHeader header;
    const HANDLE hFile = ::CreateFileW(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return header;
    CSource source(hFile);
    header.Read(source);
    ::CloseHandle(hFile);
    return header;
}

HBITMAP CPictureHeader::LoadBmpFile(const std::wstring& strPath)
{
    if (OfFile(strPath).GetFormat() != FORMAT_BMP)
        return nullptr;
    return static_cast<HBITMAP>(
        ::LoadImageW(nullptr, strPath.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

void CPictureHeader::Read(CSource& source)
{
    BYTE head[8] = {};
    DWORD dwEmf = 0;
    if (!source.Read(0, head, sizeof(head)))
        return;
    const DWORD dwFirst = DWORD(head[3]) << 24 | DWORD(head[2]) << 16 | DWORD(head[1]) << 8 | head[0];
    struct Reader
    {
        Format format;
        bool bMatches;
        bool (CPictureHeader::*pfnRead)(CSource&);
    } const readers[] = {
        {FORMAT_BMP, head[0] == 'B' && head[1] == 'M', &CPictureHeader::ReadBmp},
        {FORMAT_PNG, std::memcmp(head, PNG_SIGNATURE, sizeof(PNG_SIGNATURE)) == 0, &CPictureHeader::ReadPng},
        {FORMAT_JPEG, head[0] == 0xFF && head[1] == 0xD8, &CPictureHeader::ReadJpeg},
        {FORMAT_GIF, std::memcmp(head, "GIF87a", 6) == 0 || std::memcmp(head, "GIF89a", 6) == 0,
         &CPictureHeader::ReadGif},
        {FORMAT_TIFF, (head[0] == 'I' && head[1] == 'I') || (head[0] == 'M' && head[1] == 'M'),
         &CPictureHeader::ReadTiffFile},
    };
    for (const Reader& reader : readers)
    {
        if (!reader.bMatches)
            continue;
        if (source.Size() > MAX_FILE_BYTES)
            m_refusal = PictureRefusal::FILE_TOO_LARGE;
        else if ((this->*reader.pfnRead)(source))
            Accept(reader.format);
        return;
    }
    const bool bEmf = dwFirst == 1 && source.Dword(40, false, dwEmf) && dwEmf == EMF_SIGNATURE;
    const bool bWmf = dwFirst == WMF_PLACEABLE_KEY || ((head[0] == 1 || head[0] == 2) && head[1] == 0 &&
                                                      head[2] == 9 && head[3] == 0);
    if (bEmf || bWmf)
        Accept(FORMAT_METAFILE);
}

void CPictureHeader::Accept(Format format)
{
    m_format = format;
    m_refusal = PictureRefusal::NONE;
}

PictureRefusal CPictureHeader::SizeRefusal(ULONGLONG nWidth, ULONGLONG nHeight)
{
    if (nWidth == 0 || nHeight == 0)
        return PictureRefusal::UNREADABLE;
    // Each side first, so that the product cannot overflow.
    if (nWidth > MAX_PIXELS || nHeight > MAX_PIXELS || nWidth * nHeight > MAX_PIXELS)
        return PictureRefusal::TOO_MANY_PIXELS;
    if (nWidth > MAX_SIDE || nHeight > MAX_SIDE)
        return PictureRefusal::SIDE_TOO_LONG;
    return PictureRefusal::NONE;
}

bool CPictureHeader::SetSize(ULONGLONG nWidth, ULONGLONG nHeight)
{
    const PictureRefusal refusal = SizeRefusal(nWidth, nHeight);
    if (refusal != PictureRefusal::NONE)
    {
        m_refusal = refusal;
        return false;
    }
    m_nWidth = static_cast<UINT>(nWidth);
    m_nHeight = static_cast<UINT>(nHeight);
    return true;
}

// File header, then a core header (16-bit sizes) or an info header (32-bit, a negative height top-down); a picture of
// 1, 4 or 8 bits a pixel needs the colour table its pixels index, between the header and the pixels.
bool CPictureHeader::ReadBmp(CSource& source)
{
    DWORD dwInfoSize = 0, dwPixelsAt = 0;
    if (!source.Dword(10, false, dwPixelsAt) || !source.Dword(14, false, dwInfoSize))
        return false;
    WORD wBits = 0;
    ULONGLONG nEntryBytes = 4, nEntries = 0;
    if (dwInfoSize == 12)
    {
        WORD wWidth = 0, wHeight = 0;
        if (!source.Word(18, false, wWidth) || !source.Word(20, false, wHeight) || !source.Word(24, false, wBits) ||
            !SetSize(wWidth, wHeight))
            return false;
        nEntryBytes = 3;
    }
    else
    {
        DWORD dwWidth = 0, dwHeight = 0, dwCompression = 0, dwUsed = 0;
        if (dwInfoSize < 40 || !source.Dword(18, false, dwWidth) || !source.Dword(22, false, dwHeight) ||
            !source.Word(28, false, wBits) || !source.Dword(BMP_COMPRESSION_AT, false, dwCompression) ||
            !source.Dword(46, false, dwUsed))
            return false;
        const LONGLONG nWidth = static_cast<LONG>(dwWidth);
        const LONGLONG nHeight = static_cast<LONG>(dwHeight);
        if (nWidth <= 0 ||
            !SetSize(static_cast<ULONGLONG>(nWidth), static_cast<ULONGLONG>(nHeight < 0 ? -nHeight : nHeight)))
            return false;
        if ((dwCompression == BI_RLE4 || dwCompression == BI_RLE8) &&
            ULONGLONG(m_nWidth) * m_nHeight > MAX_WHOLE_DECODED_PIXELS)
        {
            m_refusal = PictureRefusal::DECODED_WHOLE_TOO_LARGE;
            return false;
        }
        nEntries = dwUsed;
    }
    if (wBits != 1 && wBits != 4 && wBits != 8)
        return true;
    const ULONGLONG nIndexes = 1ull << wBits;
    if (nEntries == 0 || nEntries > nIndexes)
        nEntries = nIndexes;
    const ULONGLONG nTableAt = 14ull + dwInfoSize;
    return dwPixelsAt >= nTableAt + nEntries * nEntryBytes && dwPixelsAt <= source.Size();
}

// The signature, then the IHDR chunk: length 13, width and height big-endian; then the chunks, each (length, type,
// data, checksum) within the file up to IEND, since libpng allocates a chunk's length before it reads its data. A
// palette picture (colour type 3) needs its PLTE chunk before the first IDAT. A file may end after any whole chunk,
// and bytes too few for a chunk's head after it are no chunk.
bool CPictureHeader::ReadPng(CSource& source)
{
    DWORD dwLength = 0, dwWidth = 0, dwHeight = 0;
    char type[4] = {};
    BYTE byColourType = 0;
    if (!source.Dword(8, true, dwLength) || dwLength != 13 || !source.Read(12, type, 4) ||
        std::memcmp(type, "IHDR", 4) != 0 || !source.Dword(16, true, dwWidth) || !source.Dword(20, true, dwHeight) ||
        !source.Byte(25, byColourType) || !SetSize(dwWidth, dwHeight))
        return false;
    bool bColours = byColourType != PNG_PALETTE_TYPE;  // the colour table the pixels need, when they need one
    for (ULONGLONG nAt = PNG_FIRST_CHUNK; nAt + PNG_CHUNK_HEAD <= source.Size();
         nAt += PNG_CHUNK_HEAD + dwLength + PNG_CHUNK_CHECKSUM)
    {
        if (!source.Dword(nAt, true, dwLength) || !source.Read(nAt + 4, type, 4) ||
            ULONGLONG(dwLength) + PNG_CHUNK_CHECKSUM > source.Size() - nAt - PNG_CHUNK_HEAD)
            return false;
        if (std::memcmp(type, "IEND", 4) == 0)
            break;
        if (!bColours && std::memcmp(type, "PLTE", 4) == 0)
        {
            if (dwLength < 3 || dwLength > 3 * 256 || dwLength % 3 != 0)
                return false;
            bColours = true;
        }
        if (!bColours && std::memcmp(type, "IDAT", 4) == 0)
            return false;
    }
    return bColours;
}

// Segments from the start of image to the first frame header, each within the file.
bool CPictureHeader::ReadJpeg(CSource& source)
{
    ULONGLONG nAt = 2;
    for (;;)
    {
        BYTE byMark = 0, byMarker = 0;
        if (!source.Byte(nAt, byMark) || byMark != 0xFF || !source.Byte(nAt + 1, byMarker))
            return false;
        if (byMarker == 0xFF)  // fill byte
        {
            ++nAt;
            continue;
        }
        if (byMarker == 0x01 || (byMarker >= 0xD0 && byMarker <= 0xD8))  // no length
        {
            nAt += 2;
            continue;
        }
        WORD wLength = 0;
        if (byMarker == 0xD9 || byMarker == 0xDA || !source.Word(nAt + 2, true, wLength) || wLength < 2 ||
            nAt + 2 + wLength > source.Size())
            return false;  // no frame before the image data, or a segment beyond the file
        if (IsJpegFrameMarker(byMarker))
        {
            WORD wHeight = 0, wWidth = 0;
            BYTE byComponents = 0;
            return wLength >= 8 && source.Word(nAt + 5, true, wHeight) && source.Word(nAt + 7, true, wWidth) &&
                   source.Byte(nAt + 9, byComponents) && byComponents >= 1 && byComponents <= 4 &&
                   SetSize(wWidth, wHeight);
        }
        nAt += 2 + static_cast<ULONGLONG>(wLength);
    }
}

// The logical screen, then every block: each frame within the pixel caps, and all frames together within the pixels
// decoded whole, since the decoder reads them all at once; each frame with a colour table of its own or the screen's.
bool CPictureHeader::ReadGif(CSource& source)
{
    WORD wWidth = 0, wHeight = 0;
    BYTE byFlags = 0;
    if (!source.Word(6, false, wWidth) || !source.Word(8, false, wHeight) || !source.Byte(10, byFlags) ||
        !SetSize(wWidth, wHeight))
        return false;
    const auto colourTableBytes = [](BYTE byTableFlags) {
        return (byTableFlags & 0x80) != 0 ? 3ull << ((byTableFlags & 7) + 1) : 0ull;
    };
    const bool bScreenTable = (byFlags & 0x80) != 0;
    ULONGLONG nAt = 13 + colourTableBytes(byFlags);
    ULONGLONG nFramePixels = 0;
    bool bFrame = false;
    // Sub-blocks up to their terminator.
    const auto skipBlocks = [&source](ULONGLONG& nFrom) {
        for (BYTE byLength = 1; byLength != 0; nFrom += 1ull + byLength)
            if (!source.Byte(nFrom, byLength))
                return false;
        return true;
    };
    for (;;)
    {
        BYTE byBlock = 0;
        if (!source.Byte(nAt, byBlock))
            return bFrame;  // a file cut short keeps the frames it has
        if (byBlock == 0x3B)
            return bFrame;
        if (byBlock == 0x21)
        {
            nAt += 2;
            if (!skipBlocks(nAt))
                return bFrame;
            continue;
        }
        WORD wLeft = 0, wTop = 0, wFrameWidth = 0, wFrameHeight = 0;
        BYTE byFrameFlags = 0;
        if (byBlock != 0x2C || !source.Word(nAt + 1, false, wLeft) || !source.Word(nAt + 3, false, wTop) ||
            !source.Word(nAt + 5, false, wFrameWidth) || !source.Word(nAt + 7, false, wFrameHeight) ||
            !source.Byte(nAt + 9, byFrameFlags))
            return bFrame;
        const ULONGLONG nRight = ULONGLONG(wLeft) + wFrameWidth;
        const ULONGLONG nBottom = ULONGLONG(wTop) + wFrameHeight;
        nFramePixels += std::max<ULONGLONG>(nRight * nBottom, 1);
        PictureRefusal frameRefusal = SizeRefusal(std::max<ULONGLONG>(nRight, 1), std::max<ULONGLONG>(nBottom, 1));
        if (frameRefusal == PictureRefusal::NONE && nFramePixels > MAX_WHOLE_DECODED_PIXELS)
            frameRefusal = PictureRefusal::DECODED_WHOLE_TOO_LARGE;
        if (frameRefusal != PictureRefusal::NONE)
        {
            m_refusal = frameRefusal;
            return false;
        }
        if (!bScreenTable && (byFrameFlags & 0x80) == 0)
            return false;
        bFrame = true;
        nAt += 10 + colourTableBytes(byFrameFlags) + 1;  // the code size byte too
        if (!skipBlocks(nAt))
            return bFrame;
    }
}

bool CPictureHeader::ReadTiffFile(CSource& source)
{
    return ReadTiff(source, 0, source.Size(), true);
}

// Byte order and the first directory's offset, then the chain of directories: every directory and every value it
// points to within [nStart, nEnd), and every page of palette colours with a colour map for all its values. The first
// directory gives the size when bNeedSize.
bool CPictureHeader::ReadTiff(CSource& source, ULONGLONG nStart, ULONGLONG nEnd, bool bNeedSize)
{
    BYTE order[2] = {};
    if (!source.Read(nStart, order, 2))
        return false;
    const bool bBig = order[0] == 'M';
    WORD wMagic = 0;
    DWORD dwFirst = 0;
    if (!source.Word(nStart + 2, bBig, wMagic) || wMagic != 42 || !source.Dword(nStart + 4, bBig, dwFirst))
        return false;
    const ULONGLONG nLength = nEnd - nStart;
    struct Pending
    {
        ULONGLONG nOffset;
        int nDepth;
    };
    std::vector<Pending> pending = {{dwFirst, 0}};
    ULONGLONG nWidth = 0, nHeight = 0;
    bool bFirst = true;
    for (int nDirectories = 0; !pending.empty(); ++nDirectories)
    {
        const Pending directory = pending.back();
        pending.pop_back();
        if (directory.nOffset == 0)
            continue;
        WORD wEntries = 0;
        if (nDirectories >= MAX_TIFF_DIRECTORIES || directory.nOffset >= nLength ||
            !source.Word(nStart + directory.nOffset, bBig, wEntries) ||
            directory.nOffset + 2 + 12ull * wEntries + 4 > nLength)
            return false;
        ULONGLONG nPhotometric = 0, nColourMap = 0;
        TiffPieces pieces;
        for (WORD i = 0; i < wEntries; ++i)
        {
            const ULONGLONG nEntry = nStart + directory.nOffset + 2 + 12ull * i;
            WORD wTag = 0, wType = 0, wShort = 0;
            DWORD dwCount = 0, dwValue = 0;
            if (!source.Word(nEntry, bBig, wTag) || !source.Word(nEntry + 2, bBig, wType) ||
                !source.Dword(nEntry + 4, bBig, dwCount) || !source.Dword(nEntry + 8, bBig, dwValue) ||
                !source.Word(nEntry + 8, bBig, wShort))
                return false;
            const ULONGLONG nBytes = TiffTypeBytes(wType) * dwCount;
            if (nBytes > 4 && (dwValue > nLength || nBytes > nLength - dwValue))
                return false;  // values beyond the file
            if (wTag == TIFF_BITS_PER_SAMPLE && wType == TIFF_SHORT && nBytes > 4 &&
                !source.Word(nStart + dwValue, bBig, wShort))
                return false;
            const ULONGLONG nNumber = wType == TIFF_SHORT ? wShort : dwValue;
            const ULONGLONG nSmall = std::min<ULONGLONG>(nNumber, MAXWORD);
            switch (wTag)
            {
            case TIFF_WIDTH:
                if (bFirst)
                    nWidth = nNumber;
                break;
            case TIFF_HEIGHT:
                if (bFirst)
                    nHeight = nNumber;
                break;
            case TIFF_BITS_PER_SAMPLE:
                pieces.nBits = nSmall;
                break;
            case TIFF_PHOTOMETRIC:
                nPhotometric = nNumber;
                break;
            case TIFF_SAMPLES_PER_PIXEL:
                pieces.nSamples = nSmall;
                break;
            case TIFF_ROWS_PER_STRIP:
                pieces.nRowsPerStrip = nNumber;
                break;
            case TIFF_COLOUR_MAP:
                nColourMap = dwCount;
                break;
            case TIFF_TILE_WIDTH:
                pieces.nTileWidth = nNumber;
                break;
            case TIFF_TILE_LENGTH:
                pieces.nTileLength = nNumber;
                break;
            default:
                if (IsTiffDirectoryTag(wTag) && dwCount == 1 && directory.nDepth < MAX_TIFF_NESTING)
                    pending.push_back({dwValue, directory.nDepth + 1});
                break;
            }
        }
        if (directory.nDepth == 0 && nPhotometric == TIFF_PALETTE &&
            (pieces.nBits > 16 || nColourMap < 3ull << pieces.nBits))
            return false;
        DWORD dwNext = 0;
        if (!source.Dword(nStart + directory.nOffset + 2 + 12ull * wEntries, bBig, dwNext))
            return false;
        if (directory.nDepth == 0)
            pending.push_back({dwNext, 0});
        if (bFirst && bNeedSize && !SetSize(nWidth, nHeight))
            return false;
        if (bFirst && bNeedSize && pieces.Exceeds(nWidth, nHeight, MAX_TIFF_PIECE_BYTES))
        {
            m_refusal = PictureRefusal::TIFF_PIECE_TOO_LARGE;
            return false;
        }
        if (bFirst && bNeedSize && pieces.nTileWidth != 0)
            m_nTileRows = static_cast<UINT>(std::min<ULONGLONG>(pieces.nTileLength, nHeight));
        bFirst = false;
    }
    return !bFirst;
}

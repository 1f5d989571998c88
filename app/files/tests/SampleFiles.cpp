/*
 * Builds small sample files in memory for tests, each returned as a byte vector: a solid-colour
 * BMP and TIFF, DST-style stitch data behind a 512-byte space-padded header, a DXF holding one
 * line, engine design headers, and an EMF with one filled rectangle. The binary writers append
 * each value's bytes in host order through Put, so multi-byte fields come out little-endian only
 * on a little-endian host. Design headers come from letting the engine serialize a context to a
 * temporary file and reading that file back.
 */
#include "SampleFiles.h"

#include "Figora.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
// Appends the object representation of value, sizeof(T) bytes in host byte order; it is used both
// for integers and for a whole BITMAPINFOHEADER.
template <class T>
void Put(std::vector<BYTE>& bytes, T value)
{
    const BYTE* p = reinterpret_cast<const BYTE*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof(T));
}

// Overwrites existing bytes instead of appending, so nOffset + sizeof(T) must not exceed
// bytes.size(); nothing here checks that.
template <class T>
void PutAt(std::vector<BYTE>& bytes, size_t nOffset, T value)
{
    std::memcpy(bytes.data() + nOffset, &value, sizeof(T));
}

void PutText(std::vector<BYTE>& bytes, const std::string& text)
{
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// One IFD entry; values of up to four bytes sit in the entry itself.
void PutTiffEntry(std::vector<BYTE>& bytes, WORD nTag, WORD nType, DWORD nCount, DWORD nValue)
{
    const WORD TYPE_SHORT = 3;
    Put<WORD>(bytes, nTag);
    Put<WORD>(bytes, nType);
    Put<DWORD>(bytes, nCount);
    // A single SHORT fills only the first two bytes of the four-byte value field, so it is written
    // as a WORD plus a zero WORD; every other value, including offsets to out-of-line data, fills
    // the field as a DWORD.
    if (nType == TYPE_SHORT && nCount == 1)
    {
        Put<WORD>(bytes, static_cast<WORD>(nValue));
        Put<WORD>(bytes, 0);
    }
    else
        Put<DWORD>(bytes, nValue);
}
} // namespace

std::vector<BYTE> MakeBmp(int nWidth, int nHeight, COLORREF colour, LONG nPixelsPerMetreX, LONG nPixelsPerMetreY)
{
    // Each pixel row is padded to a multiple of four bytes: for nWidth 5, 15 + 3 = 18, masked to
    // 16, giving one padding byte per row.
    const int nRowBytes = (nWidth * 3 + 3) & ~3;
    const DWORD nImageBytes = static_cast<DWORD>(nRowBytes * nHeight);
    std::vector<BYTE> bytes;
    // The "BM" signature, then file size, a reserved zero, and pixel offset 54, which is the
    // 14-byte file header plus the 40-byte info header.
    Put<WORD>(bytes, 0x4D42);
    Put<DWORD>(bytes, 54 + nImageBytes);
    Put<DWORD>(bytes, 0);
    Put<DWORD>(bytes, 54);
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = nWidth;
    info.biHeight = nHeight;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = nImageBytes;
    info.biXPelsPerMeter = nPixelsPerMetreX;
    info.biYPelsPerMeter = nPixelsPerMetreY;
    Put(bytes, info);
    for (int y = 0; y < nHeight; ++y)
    {
        for (int x = 0; x < nWidth; ++x)
        {
            // Pixels are stored blue, green, red; row order does not matter because every pixel
            // has the same colour.
            bytes.push_back(GetBValue(colour));
            bytes.push_back(GetGValue(colour));
            bytes.push_back(GetRValue(colour));
        }
        bytes.insert(bytes.end(), nRowBytes - nWidth * 3, 0);
    }
    return bytes;
}

std::vector<BYTE> MakeTiff(UINT nWidth, UINT nHeight, UINT nDpiX, UINT nDpiY, COLORREF colour)
{
    const WORD SHORT = 3, LONG_ = 4, RATIONAL = 5;
    const WORD ENTRIES = 13;
    // Header 8 + entry count 2 + 13 entries × 12 + next-IFD offset 4 = 170, so BitsPerSample data
    // sits at 170 (three WORDs), XResolution at 176 and YResolution at 184 (two DWORDs each), and
    // pixels at 192.
    const DWORD nIfdEnd = 8 + 2 + ENTRIES * 12 + 4;
    const DWORD nBitsAt = nIfdEnd, nXResAt = nBitsAt + 6, nYResAt = nXResAt + 8, nPixelsAt = nYResAt + 8;
    std::vector<BYTE> bytes;
    PutText(bytes, "II");
    Put<WORD>(bytes, 42);
    Put<DWORD>(bytes, 8);
    Put<WORD>(bytes, ENTRIES);
    // Entries must stay in ascending tag order; one strip with RowsPerStrip = nHeight holds
    // uncompressed chunky RGB pixels, and resolution unit 2 means inches.
    PutTiffEntry(bytes, 256, LONG_, 1, nWidth);
    PutTiffEntry(bytes, 257, LONG_, 1, nHeight);
    PutTiffEntry(bytes, 258, SHORT, 3, nBitsAt);
    PutTiffEntry(bytes, 259, SHORT, 1, 1);
    PutTiffEntry(bytes, 262, SHORT, 1, 2);
    PutTiffEntry(bytes, 273, LONG_, 1, nPixelsAt);
    PutTiffEntry(bytes, 277, SHORT, 1, 3);
    PutTiffEntry(bytes, 278, LONG_, 1, nHeight);
    PutTiffEntry(bytes, 279, LONG_, 1, nWidth * nHeight * 3);
    PutTiffEntry(bytes, 282, RATIONAL, 1, nXResAt);
    PutTiffEntry(bytes, 283, RATIONAL, 1, nYResAt);
    PutTiffEntry(bytes, 284, SHORT, 1, 1);
    PutTiffEntry(bytes, 296, SHORT, 1, 2);
    // A zero next-IFD offset ends the directory list; every write after it must land at the
    // offsets computed above.
    Put<DWORD>(bytes, 0);
    for (int i = 0; i < 3; ++i)
        Put<WORD>(bytes, 8);
    Put<DWORD>(bytes, nDpiX);
    Put<DWORD>(bytes, 1);
    Put<DWORD>(bytes, nDpiY);
    Put<DWORD>(bytes, 1);
    // Rows carry no padding, matching the StripByteCounts value of nWidth × nHeight × 3.
    for (UINT i = 0; i < nWidth * nHeight; ++i)
    {
        bytes.push_back(GetRValue(colour));
        bytes.push_back(GetGValue(colour));
        bytes.push_back(GetBValue(colour));
    }
    return bytes;
}

std::vector<BYTE> MakeSquareDst()
{
    std::vector<BYTE> bytes;
    // Header fields end in carriage returns and are padded with spaces to 512 bytes, with 0x1A set
    // at offset 124; three-byte records follow.
    PutText(bytes, "LA:SQUARE           \rST:      5\rCO:  1\r");
    bytes.resize(512, ' ');
    bytes[124] = 0x1A;
    const BYTE records[] = {0x05, 0x00, 0x03, 0x50, 0x00, 0x03, 0x00, 0x00, 0xC3,
                            0x06, 0x08, 0x8B, 0x06, 0x08, 0x0B, 0x00, 0x00, 0xF3};
    bytes.insert(bytes.end(), records, records + sizeof(records));
    return bytes;
}

std::vector<BYTE> MakeWideDst()
{
    std::vector<BYTE> bytes;
    PutText(bytes, "LA:WIDE             \r");
    bytes.resize(512, ' ');
    bytes[124] = 0x1A;
    const BYTE still[] = {0x00, 0x00, 0x03}, up10[] = {0xA0, 0x00, 0x03}, right121[] = {0x05, 0x05, 0x07},
               right74[] = {0x0A, 0x01, 0x07}, end[] = {0x00, 0x00, 0xF3};
    bytes.insert(bytes.end(), still, still + 3);
    bytes.insert(bytes.end(), up10, up10 + 3);
    // 1 + 1 + 206 + 1 + 1 = 210 three-byte records, 630 bytes after the header.
    for (int i = 0; i < 206; ++i)
        bytes.insert(bytes.end(), right121, right121 + 3);
    bytes.insert(bytes.end(), right74, right74 + 3);
    bytes.insert(bytes.end(), end, end + 3);
    return bytes;
}

std::vector<BYTE> MakeUnendedDsz()
{
    const BYTE records[] = {0, 100, 0x80, 100, 0, 0x80, 0, 100, 0xC0};
    // The header is spaces only, with no label fields, apart from 0x1A at 124; the nine record
    // bytes start at 512.
    std::vector<BYTE> bytes(512 + sizeof(records), ' ');
    bytes[124] = 0x1A;
    std::copy(records, records + sizeof(records), bytes.begin() + 512);
    return bytes;
}

std::vector<BYTE> MakeLineDxf()
{
    std::vector<BYTE> bytes;
    // Group-code and value pairs on CRLF lines: one LINE on layer 0 from (0, 0) to (100, 50)
    // inside an ENTITIES section.
    PutText(bytes, "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n0.0\r\n20\r\n0.0\r\n"
                   "11\r\n100.0\r\n21\r\n50.0\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
    return bytes;
}

namespace
{
// The header the engine stores for the design in the context.
std::vector<BYTE> StoreDesignHead(MYCDC& context)
{
    wchar_t szTemp[MAX_PATH] = {}, szPath[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szTemp);
    ::GetTempFileNameW(szTemp, L"hd", 0, szPath);
    {
        // The enclosing scope closes archive and file before the file is reopened, and Close
        // flushes the archive's buffered data first; modeCreate truncates the empty file
        // GetTempFileNameW made.
        CFile file(szPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        CArchive archive(&file, CArchive::store);
        TSF_FILEHEAD head;
        SerializeDataHead_Draw(&context, archive, head);
        archive.Close();
    }
    std::vector<BYTE> bytes;
    {
        CFile file(szPath, CFile::modeRead | CFile::typeBinary);
        // Reads the whole temporary file, which is then deleted so repeated calls leave nothing
        // behind.
        bytes.resize(static_cast<size_t>(file.GetLength()));
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    }
    ::DeleteFileW(szPath);
    return bytes;
}
} // namespace

std::vector<BYTE> MakeDesignHead(double dWidth, double dHeight, int nStitches, int nColorChanges)
{
    MYCDC context;
    InitDeviceContext(&context);
    std::vector<BYTE> bytes = StoreDesignHead(context);
    // The header bytes are already copied out, so the context can be released before patching.
    UninitDeviceContext(&context);
    // The engine's header: version, width, height, stitches, colour changes, preview.
    PutAt(bytes, 4, dWidth);
    // Width fills bytes 4 to 11 after the 4-byte version, height 12 to 19, the two ints 20 and 24,
    // so the stored header must be at least 28 bytes.
    PutAt(bytes, 12, dHeight);
    PutAt(bytes, 20, nStitches);
    PutAt(bytes, 24, nColorChanges);
    return bytes;
}

std::vector<BYTE> MakeDesignHeadFromTape(const CString& strTapePath)
{
    MYCDC context;
    InitDeviceContext(&context);
    // A copy is needed because GetBuffer requires a non-const string; ReleaseBuffer follows the
    // call.
    CString strPath = strTapePath;
    ReadTapeFile_Draw(&context, strPath.GetBuffer(), strPath.GetLength(), 0, 0);
    strPath.ReleaseBuffer();
    std::vector<BYTE> bytes = StoreDesignHead(context);
    UninitDeviceContext(&context);
    return bytes;
}

std::vector<BYTE> MakeEmf(int nFrameWidth, int nFrameHeight, COLORREF colour, POINT ptOrigin)
{
    HDC hRef = ::GetDC(nullptr);
    // Converts hundredths of a millimetre to reference pixels: with HORZRES 1920 and HORZSIZE 508
    // mm, 1000 becomes MulDiv(1000, 1920, 50800) = 38.
    const auto pixelsX = [hRef](int n) { return ::MulDiv(n, ::GetDeviceCaps(hRef, HORZRES), ::GetDeviceCaps(hRef, HORZSIZE) * 100); };
    const auto pixelsY = [hRef](int n) { return ::MulDiv(n, ::GetDeviceCaps(hRef, VERTRES), ::GetDeviceCaps(hRef, VERTSIZE) * 100); };
    const RECT fill = {pixelsX(ptOrigin.x), pixelsY(ptOrigin.y), pixelsX(ptOrigin.x + nFrameWidth),
                       pixelsY(ptOrigin.y + nFrameHeight)};
    // The metafile frame is in hundredths of a millimetre while drawing uses device units, hence
    // the converted fill rectangle covering the same area.
    const RECT frame = {ptOrigin.x, ptOrigin.y, ptOrigin.x + nFrameWidth, ptOrigin.y + nFrameHeight};
    HDC hRecord = ::CreateEnhMetaFileW(hRef, nullptr, &frame, nullptr);
    ::ReleaseDC(nullptr, hRef);
    HBRUSH hBrush = ::CreateSolidBrush(colour);
    ::FillRect(hRecord, &fill, hBrush);
    ::DeleteObject(hBrush);
    HENHMETAFILE hMetafile = ::CloseEnhMetaFile(hRecord);
    // The first call returns the size and the second fills the buffer.
    std::vector<BYTE> bytes(::GetEnhMetaFileBits(hMetafile, 0, nullptr));
    ::GetEnhMetaFileBits(hMetafile, UINT(bytes.size()), bytes.data());
    ::DeleteEnhMetaFile(hMetafile);
    return bytes;
}

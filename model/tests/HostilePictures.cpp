#include "HostilePictures.h"

#include <cstring>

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

void PutTiffEntry(std::vector<BYTE>& bytes, WORD wTag, WORD wType, DWORD dwCount, DWORD dwValue)
{
    PutLittle<WORD>(bytes, wTag);
    PutLittle<WORD>(bytes, wType);
    PutLittle<DWORD>(bytes, dwCount);
    PutLittle<DWORD>(bytes, dwValue);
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

std::vector<BYTE> Tiff(DWORD dwBitsPerSampleCount)
{
    const WORD SHORT = 3, LONG_ = 4;
    std::vector<BYTE> bytes;
    PutText(bytes, "II");
    PutLittle<WORD>(bytes, 42);
    PutLittle<DWORD>(bytes, 8);
    PutLittle<WORD>(bytes, 8);
    PutTiffEntry(bytes, 256, LONG_, 1, 16);
    PutTiffEntry(bytes, 257, LONG_, 1, 16);
    PutTiffEntry(bytes, 258, SHORT, dwBitsPerSampleCount, 8);
    PutTiffEntry(bytes, 259, SHORT, 1, 1);
    PutTiffEntry(bytes, 262, SHORT, 1, 2);
    PutTiffEntry(bytes, 273, LONG_, 1, 8);
    PutTiffEntry(bytes, 277, SHORT, 1, 3);
    PutTiffEntry(bytes, 279, LONG_, 1, 16 * 16 * 3);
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

std::vector<BYTE> Gif(WORD wScreenWidth, WORD wScreenHeight, WORD wFrameWidth, WORD wFrameHeight)
{
    std::vector<BYTE> bytes;
    PutText(bytes, "GIF89a");
    PutLittle<WORD>(bytes, wScreenWidth);
    PutLittle<WORD>(bytes, wScreenHeight);
    bytes.insert(bytes.end(), {0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0});  // two colours
    bytes.push_back(0x2C);
    PutLittle<WORD>(bytes, 0);
    PutLittle<WORD>(bytes, 0);
    PutLittle<WORD>(bytes, wFrameWidth);
    PutLittle<WORD>(bytes, wFrameHeight);
    bytes.insert(bytes.end(), {0, 2, 2, 0x44, 0x01, 0, 0x3B});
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
}  // namespace HostilePictures

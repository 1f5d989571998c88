// Picture headers read before any decoder sees the file: the campaign's files that announce gigabytes are refused
// from a few bytes, in memory and on disk, each with its reason (too many pixels, a side too long, a file too large,
// damaged), and sound headers give their sizes.
#include "ArchiveBytes.h"
#include "CPictureHeader.h"
#include "HostilePictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{
using namespace HostilePictures;

// A TIFF whose first directory points on to a second one; nNext is the second's own next offset.
Bytes TiffOfTwoPages(DWORD dwSecondNext)
{
    // Tiff(3) is 110 bytes and ends with its directory's next offset; dropping those four bytes
    // and writing 110 makes the first directory point at the second, which starts at that old end.
    Bytes bytes = Tiff(3);
    bytes.resize(bytes.size() - 4);
    AppendBytes(bytes, {110, 0, 0, 0});
    AppendBytes(bytes, {1, 0, 0, 1, 4, 0, 1, 0, 0, 0, 16, 0, 0, 0});  // width 16
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<BYTE>(dwSecondNext >> (8 * i)));
    return bytes;
}

// A TIFF whose directory names an Exif directory holding one value of nCount bytes.
Bytes TiffWithExif(DWORD dwCount)
{
    // Byte 10 + 7 * 12 is the eighth 12-byte entry of the directory that starts after the 8-byte
    // header and its 2-byte entry count.
    Bytes bytes = Tiff(3);
    bytes[10 + 7 * 12] = 0x69;  // the last entry becomes the Exif pointer (34665), LONG, 1, at 110
    bytes[11 + 7 * 12] = 0x87;
    bytes[12 + 7 * 12] = 4;
    bytes[14 + 7 * 12] = 1;
    bytes[18 + 7 * 12] = 110;
    bytes[19 + 7 * 12] = 0;
    AppendBytes(bytes, {1, 0, 0x0E, 0x01, 7, 0});  // one UNDEFINED entry
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<BYTE>(dwCount >> (8 * i)));
    // A value of 4 bytes fits in the entry; 953 << 20 bytes cannot, so the reader has to look
    // beyond the file for it.
    AppendBytes(bytes, {8, 0, 0, 0, 0, 0, 0, 0});
    return bytes;
}
}  // namespace

TEST(PictureHeader, HeadersAnnouncingTooMuchAreRefusedWithTheirReasonAndSoundOnesGiveTheirSize)
{
    using Refusal = PictureRefusal;
    const Bytes jpeg = Jpeg(640, 480);
    // An EMF header record: type 1 at the start and the " EMF" signature at offset 40.
    Bytes emf(88, 0);
    emf[0] = 1;
    std::memcpy(&emf[40], " EMF", 4);
    Bytes frameTable = GifWithoutColourTables();
    frameTable[22] = 0x80;  // the frame's own table of two colours
    // Six bytes are two RGB colours; the flag byte 0x80 set just before says the frame has a
    // table.
    frameTable.insert(frameTable.begin() + 23, {0, 0, 0, 0xFF, 0xFF, 0xFF});
    Bytes bmpBeyond = PaletteBmp(8, 0, 256);
    // Cutting 9 bytes leaves the pixel data running past the end of the file.
    bmpBeyond.resize(bmpBeyond.size() - 9);
    Bytes pngCut = PalettePng(true);
    // 8 bytes of signature plus the 25-byte IHDR chunk make 33; 8 more bytes stop before the IDAT.
    pngCut.resize(33 + 8);
    Bytes pngTrailing = PalettePng(true);
    pngTrailing.resize(pngTrailing.size() - 12);  // no IEND, and three bytes too few for another chunk
    pngTrailing.insert(pngTrailing.end(), {1, 2, 3});
    struct Case
    {
        const char* pszName;
        Bytes bytes;
        CPictureHeader::Format format;  // FORMAT_NONE: refused
        Refusal refusal;
        UINT nWidth;
        UINT nHeight;
    } cases[] = {
        {"BMP of 30,000 x 30,000 in 70 bytes", Bmp(30000, 30000), CPictureHeader::FORMAT_NONE, Refusal::TOO_MANY_PIXELS,
         0, 0},
        {"BMP 200 x 100", Bmp(200, 100), CPictureHeader::FORMAT_BMP, Refusal::NONE, 200, 100},
        {"BMP top-down", Bmp(200, -100), CPictureHeader::FORMAT_BMP, Refusal::NONE, 200, 100},
        {"BMP of the lowest height", Bmp(1, LONG(0x80000000)), CPictureHeader::FORMAT_NONE, Refusal::TOO_MANY_PIXELS, 0,
         0},
        {"BMP of negative width", Bmp(-5, 5), CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE, 0, 0},
        {"BMP of no height", Bmp(5, 0), CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE, 0, 0},
        {"BMP of 16,777,216 x 4, the pixel cap in a row of 64 MB", Bmp(1 << 24, 4), CPictureHeader::FORMAT_NONE,
         Refusal::SIDE_TOO_LONG, 0, 0},
        {"BMP of 67,108,864 x 1", Bmp(1 << 26, 1), CPictureHeader::FORMAT_NONE, Refusal::SIDE_TOO_LONG, 0, 0},
        {"BMP of 1 x 32,769", Bmp(1, 32769), CPictureHeader::FORMAT_NONE, Refusal::SIDE_TOO_LONG, 0, 0},
        {"BMP at both caps, 32,768 x 2,048", Bmp(32768, 2048), CPictureHeader::FORMAT_BMP, Refusal::NONE, 32768, 2048},
        {"TIFF, BitsPerSample count 0x1A000000, 110 bytes", Tiff(0x1A000000), CPictureHeader::FORMAT_NONE,
         Refusal::UNREADABLE, 0, 0},
        {"TIFF 16 x 16", Tiff(3), CPictureHeader::FORMAT_TIFF, Refusal::NONE, 16, 16},
        {"TIFF of 67,108,864 x 1", Tiff(3, 1 << 26, 1), CPictureHeader::FORMAT_NONE, Refusal::SIDE_TOO_LONG, 0, 0},
        {"TIFF of 9,000 x 9,000", Tiff(3, 9000, 9000), CPictureHeader::FORMAT_NONE, Refusal::TOO_MANY_PIXELS, 0, 0},
        {"TIFF, values just beyond the file", Tiff(52), CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE, 0, 0},
        {"TIFF of two pages", TiffOfTwoPages(0), CPictureHeader::FORMAT_TIFF, Refusal::NONE, 16, 16},
        {"TIFF pages in a loop", TiffOfTwoPages(8), CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE, 0, 0},
        {"TIFF page beyond the file", TiffOfTwoPages(5000), CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE, 0, 0},
        {"TIFF, Exif value within", TiffWithExif(4), CPictureHeader::FORMAT_TIFF, Refusal::NONE, 16, 16},
        {"TIFF, Exif value of 953 MB", TiffWithExif(953u << 20), CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE, 0,
         0},
        {"PNG 8,193 x 8,192", Png(8193, 8192), CPictureHeader::FORMAT_NONE, Refusal::TOO_MANY_PIXELS, 0, 0},
        {"PNG 9,000 x 9,000", Png(9000, 9000), CPictureHeader::FORMAT_NONE, Refusal::TOO_MANY_PIXELS, 0, 0},
        {"PNG 8,192 x 8,192", Png(8192, 8192), CPictureHeader::FORMAT_PNG, Refusal::NONE, 8192, 8192},
        {"PNG 1 x 4,294,967,295", Png(1, 0xFFFFFFFF), CPictureHeader::FORMAT_NONE, Refusal::TOO_MANY_PIXELS, 0, 0},
        {"PNG 40,000 x 1,000", Png(40000, 1000), CPictureHeader::FORMAT_NONE, Refusal::SIDE_TOO_LONG, 0, 0},
        {"PNG whose tEXt chunk announces 2^31 - 1 bytes it does not hold", PngAnnouncingChunk("tEXt", 0x7FFFFFFF),
         CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE, 0, 0},
        {"the same with zTXt", PngAnnouncingChunk("zTXt", 0x7FFFFFFF), CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE,
         0, 0},
        {"the same with iTXt, 4 GB", PngAnnouncingChunk("iTXt", 0xFFFFFFFF), CPictureHeader::FORMAT_NONE,
         Refusal::UNREADABLE, 0, 0},
        {"PNG whose chunk announces one byte more than it holds", PngAnnouncingChunk("tEXt", 1),
         CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE, 0, 0},
        {"PNG of many text chunks, each within the file", PngWithTextChunks(20, 1000), CPictureHeader::FORMAT_PNG,
         Refusal::NONE, 16, 16},
        {"JPEG 65,535 x 65,535", Jpeg(65535, 65535), CPictureHeader::FORMAT_NONE, Refusal::TOO_MANY_PIXELS, 0, 0},
        {"JPEG 65,535 x 1,000", Jpeg(65535, 1000), CPictureHeader::FORMAT_NONE, Refusal::SIDE_TOO_LONG, 0, 0},
        {"JPEG 640 x 480", Jpeg(640, 480), CPictureHeader::FORMAT_JPEG, Refusal::NONE, 640, 480},
        {"JPEG cut before its frame", Bytes(jpeg.begin(), jpeg.begin() + 20), CPictureHeader::FORMAT_NONE,
         Refusal::UNREADABLE, 0, 0},
        {"GIF screen 65,535 x 65,535", Gif(65535, 65535, 1, 1), CPictureHeader::FORMAT_NONE, Refusal::TOO_MANY_PIXELS,
         0, 0},
        {"GIF frame beyond its screen", Gif(1, 1, 65535, 65535), CPictureHeader::FORMAT_NONE, Refusal::TOO_MANY_PIXELS,
         0, 0},
        {"GIF frame of 65,535 x 1 on a small screen", Gif(1, 1, 65535, 1), CPictureHeader::FORMAT_NONE,
         Refusal::SIDE_TOO_LONG, 0, 0},
        {"GIF 300 x 200", Gif(300, 200, 300, 200), CPictureHeader::FORMAT_GIF, Refusal::NONE, 300, 200},
        {"GIF without any colour table, 29 bytes", GifWithoutColourTables(), CPictureHeader::FORMAT_NONE,
         Refusal::UNREADABLE, 0, 0},
        {"GIF frame with a colour table of its own", frameTable, CPictureHeader::FORMAT_GIF, Refusal::NONE, 1, 1},
        {"BMP of 8 bits, all 256 colours", PaletteBmp(8, 0, 256), CPictureHeader::FORMAT_BMP, Refusal::NONE, 2, 2},
        {"BMP of 8 bits, two colours named and held", PaletteBmp(8, 2, 2), CPictureHeader::FORMAT_BMP, Refusal::NONE, 2,
         2},
        {"BMP of 1 bit, both colours", PaletteBmp(1, 0, 2), CPictureHeader::FORMAT_BMP, Refusal::NONE, 2, 2},
        {"BMP of 8 bits without a colour table", PaletteBmp(8, 0, 0), CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE,
         0, 0},
        {"BMP of 4 bits, 16 colours named, 2 held", PaletteBmp(4, 16, 2), CPictureHeader::FORMAT_NONE,
         Refusal::UNREADABLE, 0, 0},
        {"BMP of 1 bit, one colour held", PaletteBmp(1, 0, 1), CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE, 0, 0},
        {"BMP whose pixels lie beyond the file", bmpBeyond, CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE, 0, 0},
        {"PNG of palette colours with its PLTE", PalettePng(true), CPictureHeader::FORMAT_PNG, Refusal::NONE, 2, 2},
        {"PNG of palette colours without a PLTE", PalettePng(false), CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE,
         0, 0},
        {"PNG of palette colours cut before its IDAT", pngCut, CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE, 0, 0},
        {"PNG ending without IEND in bytes too few for a chunk", pngTrailing, CPictureHeader::FORMAT_PNG, Refusal::NONE,
         2, 2},
        {"TIFF of palette colours with its ColorMap", PaletteTiff(768), CPictureHeader::FORMAT_TIFF, Refusal::NONE, 16,
         16},
        {"TIFF of palette colours without a ColorMap", PaletteTiff(0), CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE,
         0, 0},
        {"TIFF of 8-bit palette colours, a ColorMap of one colour", PaletteTiff(3), CPictureHeader::FORMAT_NONE,
         Refusal::UNREADABLE, 0, 0},
        {"EMF", emf, CPictureHeader::FORMAT_METAFILE, Refusal::NONE, 0, 0},
        {"text", Bytes{'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}, CPictureHeader::FORMAT_NONE,
         Refusal::UNREADABLE, 0, 0},
        {"empty", Bytes{}, CPictureHeader::FORMAT_NONE, Refusal::UNREADABLE, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // One temporary path serves every case; the file is deleted at the end of each.
        const CString strPath = TempFilePath(L"picture");
        WriteFileBytes(strPath, c.bytes);
        // The header read from memory and the one read from the file must give the same format,
        // refusal and size.
        for (const CPictureHeader& header :
             {CPictureHeader::OfBytes(c.bytes.data(), c.bytes.size()), CPictureHeader::OfFile(strPath.GetString())})
        {
            EXPECT_EQ(header.GetFormat(), c.format);
            EXPECT_EQ(header.Refusal(), c.refusal);
            EXPECT_EQ(header.IsAcceptable(), c.format != CPictureHeader::FORMAT_NONE);
            // Width and height are only compared for accepted files.
            if (c.format != CPictureHeader::FORMAT_NONE)
            {
                EXPECT_EQ(header.Width(), c.nWidth);
                EXPECT_EQ(header.Height(), c.nHeight);
            }
        }
        ::DeleteFileW(strPath);
    }
    // A path that cannot be opened is refused as unreadable.
    EXPECT_EQ(CPictureHeader::OfFile(L"C:\\no such folder\\x.png").Refusal(), Refusal::UNREADABLE);
}

// A raster picture's file beyond the cap is refused as too large before anything past its first bytes is read, a
// sound header or not; a metafile is not held to it.
TEST(PictureHeader, AFileBeyondTheCapIsRefusedAsTooLarge)
{
    Bytes emf(88, 0);
    emf[0] = 1;
    std::memcpy(&emf[40], " EMF", 4);
    const struct
    {
        const char* pszName;
        Bytes head;
        PictureRefusal refusal;  // of the file one byte beyond the cap
    } cases[] = {
        {"PNG", Png(16, 16), PictureRefusal::FILE_TOO_LARGE},
        {"BMP", Bmp(16, 16), PictureRefusal::FILE_TOO_LARGE},
        {"JPEG", Jpeg(16, 16), PictureRefusal::FILE_TOO_LARGE},
        {"GIF", Gif(16, 16, 16, 16), PictureRefusal::FILE_TOO_LARGE},
        {"TIFF", Tiff(3), PictureRefusal::FILE_TOO_LARGE},
        {"EMF", emf, PictureRefusal::NONE},
    };
    // One buffer for all: each picture's bytes, then zeros up to one byte beyond the cap the refusal and the read-me
    // name.
    const ULONGLONG CAP = 64ull << 20;
    // Clearing the first 4,096 bytes removes the previous case's head, so every head must fit
    // within HEAD_ROOM.
    const size_t HEAD_ROOM = 4096;
    // One buffer of 64 MiB plus one byte is allocated once and reused for all cases.
    Bytes bytes(static_cast<size_t>(CAP) + 1, 0);
    for (const auto& c : cases)
    {
        std::fill(bytes.begin(), bytes.begin() + HEAD_ROOM, 0);
        std::copy(c.head.begin(), c.head.end(), bytes.begin());
        for (const ULONGLONG nSize : {CAP, CAP + 1})
        {
            SCOPED_TRACE(c.pszName);
            SCOPED_TRACE(nSize);
            // Exactly at the cap is accepted; one byte more is refused, except for the metafile.
            const PictureRefusal expected = nSize > CAP ? c.refusal : PictureRefusal::NONE;
            EXPECT_EQ(CPictureHeader::OfBytes(bytes.data(), static_cast<size_t>(nSize)).Refusal(), expected);
            // The file the same bytes: the picture's, then its end set beyond them.
            const CString strPath = TempFilePath(L"large");
            WriteFileBytes(strPath, c.head);
            const HANDLE hFile = ::CreateFileW(strPath, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            LARGE_INTEGER end;
            end.QuadPart = static_cast<LONGLONG>(nSize);
            EXPECT_TRUE(::SetFilePointerEx(hFile, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(hFile));
            ::CloseHandle(hFile);
            EXPECT_EQ(CPictureHeader::OfFile(strPath.GetString()).Refusal(), expected);
            ::DeleteFileW(strPath);
        }
    }
}

// The system's decoders expand a GIF (all its frames) and a BMP coded in runs whole, and a TIFF strip or tile whole,
// whatever the file's size: a few bytes of each announced 8,192 x 8,192 pixels and took seconds and hundreds of
// megabytes. They are taken up to 4,096 x 4,096 pixels, and strips, tiles and rows of tiles (in 32 bits, as they are
// read together) up to 64 MiB decoded, the caps the refusals and the read-me name.
TEST(PictureHeader, PicturesADecoderExpandsWholeAreTakenUpToTheirCaps)
{
    using Refusal = PictureRefusal;
    // The whole-decode cap is 4,096 x 4,096 = 16,777,216 pixels.
    const UINT SIDE = 4096;
    // Frames of 4,096 x 2,048 each: two are the whole cap.
    const auto framesOfHalfTheCap = [&](int nFrames) {
        Bytes bytes = Gif(SIDE, SIDE, SIDE, SIDE / 2);
        const Bytes frame(bytes.begin() + 19, bytes.end() - 1);  // after the screen's table, before the trailer
        for (int i = 1; i < nFrames; ++i)
            bytes.insert(bytes.end() - 1, frame.begin(), frame.end());
        return bytes;
    };
    struct Case
    {
        const char* pszName;
        Bytes bytes;
        Refusal refusal;
    } const cases[] = {
        {"RLE4 BMP of 4,096 x 4,096", RleBmp(SIDE, SIDE, 4), Refusal::NONE},
        {"RLE8 BMP of 4,096 x 4,096", RleBmp(SIDE, SIDE, 8), Refusal::NONE},
        {"RLE4 BMP of 4,097 x 4,096", RleBmp(SIDE + 1, SIDE, 4), Refusal::DECODED_WHOLE_TOO_LARGE},
        {"RLE4 BMP of 8,192 x 8,192, 120 bytes", RleBmp(8192, 8192, 4), Refusal::DECODED_WHOLE_TOO_LARGE},
        {"RLE8 BMP of 32,768 x 2,048", RleBmp(32768, 2048, 8), Refusal::DECODED_WHOLE_TOO_LARGE},
        {"BMP of 8,192 x 8,192 not in runs", Bmp(8192, 8192), Refusal::NONE},
        {"GIF of 4,096 x 4,096", Gif(SIDE, SIDE, SIDE, SIDE), Refusal::NONE},
        {"GIF of 4,096 x 4,097", Gif(SIDE, SIDE + 1, SIDE, SIDE + 1), Refusal::DECODED_WHOLE_TOO_LARGE},
        {"GIF of 8,192 x 8,192", Gif(8192, 8192, 8192, 8192), Refusal::DECODED_WHOLE_TOO_LARGE},
        {"GIF screen of 8,192 x 8,192 holding a frame of 16 x 16", Gif(8192, 8192, 16, 16), Refusal::NONE},
        {"GIF of two frames of half the cap", framesOfHalfTheCap(2), Refusal::NONE},
        {"GIF of three frames of half the cap", framesOfHalfTheCap(3), Refusal::DECODED_WHOLE_TOO_LARGE},
        {"TIFF of 16-bit RGBA, a strip of 2,048 x 4,096, 64 MiB", StripTiff(2048, 4096, 4, 16, 4096), Refusal::NONE},
        {"the same in strips of 4,096 rows, 4,097 high", StripTiff(2048, 4097, 4, 16, 4096), Refusal::NONE},
        {"the same in one strip of 4,097 rows", StripTiff(2048, 4097, 4, 16, 4097), Refusal::TIFF_PIECE_TOO_LARGE},
        {"strips of more rows than the picture's", StripTiff(16, 16, 3, 8, 100000), Refusal::NONE},
        {"RGB TIFF of 8,192 x 8,192 in strips of 8 rows", StripTiff(8192, 8192, 3, 8, 8), Refusal::NONE},
        {"TIFF of 16-bit RGBA in tiles of 1,024, 8 MiB", TiledTiff(SIDE, SIDE, 4, 16, 1024), Refusal::NONE},
        {"16-bit RGBA tiles of 2,912, larger than the picture, 65 MiB", TiledTiff(16, 16, 4, 16, 2912),
         Refusal::TIFF_PIECE_TOO_LARGE},
        {"RGB tiles of 2,048 across 8,192 pixels, a row of them 64 MiB in 32 bits", TiledTiff(8192, 2048, 3, 8, 2048),
         Refusal::NONE},
        {"RGB tiles of 2,064 across 8,192 pixels, a row of them 66 MiB in 32 bits", TiledTiff(8192, 2064, 3, 8, 2064),
         Refusal::TIFF_PIECE_TOO_LARGE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const CPictureHeader header = CPictureHeader::OfBytes(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(header.Refusal(), c.refusal);
        EXPECT_EQ(header.IsAcceptable(), c.refusal == Refusal::NONE);
    }
    // The rows of a row of tiles, within the picture; none for strips.
    const Bytes tiles = TiledTiff(1000, 700, 3, 8, 256), taller = TiledTiff(100, 70, 3, 8, 256),
                strips = StripTiff(1000, 700, 3, 8, 256);
    // Tiles 256 high within a picture 700 high give rows of 256; on the picture 70 high they are
    // cut to 70; strips give 0.
    EXPECT_EQ(CPictureHeader::OfBytes(tiles.data(), tiles.size()).TileRows(), 256u);
    EXPECT_EQ(CPictureHeader::OfBytes(taller.data(), taller.size()).TileRows(), 70u);
    EXPECT_EQ(CPictureHeader::OfBytes(strips.data(), strips.size()).TileRows(), 0u);
}

TEST(PictureHeader, ABmpFileLoadsOnlyWhenItsHeaderIsAccepted)
{
    const CString strHuge = TempFilePath(L"huge.bmp");
    WriteFileBytes(strHuge, Bmp(30000, 30000));
    // A refused header yields no bitmap at all.
    EXPECT_EQ(CPictureHeader::LoadBmpFile(strHuge.GetString()), nullptr);
    const CString strPng = TempFilePath(L"png.bmp");
    WriteFileBytes(strPng, Png(2, 2));
    // A PNG named .bmp is refused: only a BMP is loaded.
    EXPECT_EQ(CPictureHeader::LoadBmpFile(strPng.GetString()), nullptr) << "a BMP only";
    Bytes small = Bmp(2, 2);
    const CString strSmall = TempFilePath(L"small.bmp");
    WriteFileBytes(strSmall, small);
    const HBITMAP hBitmap = CPictureHeader::LoadBmpFile(strSmall.GetString());
    ASSERT_NE(hBitmap, nullptr);
    BITMAP info = {};
    ::GetObjectW(hBitmap, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 2);
    EXPECT_EQ(info.bmHeight, 2);
    ::DeleteObject(hBitmap);
    for (const CString& strPath : {strHuge, strPng, strSmall})
        ::DeleteFileW(strPath);
}

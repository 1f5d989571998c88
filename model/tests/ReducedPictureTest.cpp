// Pictures decoded reduced to a box: the reduced size keeps the aspect and never enlarges, the picture's own size,
// resolution and colours (alpha premultiplied) come through, from bytes and from a file alike, and damaged bytes
// give nothing. The PNG and JPEG row decoders (libpng, libjpeg) show what WIC shows, the JPEG one reduced by its
// inverse DCT as the average of the full picture.
#include "CJpegRows.h"
#include "CPictureHeader.h"
#include "CPngRows.h"
#include "CReducedPicture.h"
#include "CRowReducer.h"
#include "CWicRows.h"
#include "HostilePictures.h"
#include "PictureFiles.h"

#include <gtest/gtest.h>
#include <wincodec.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace
{
class ReducedPicture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    static void TearDownTestSuite() { ::CoUninitialize(); }

    // The premultiplied BGRA of the bitmap's middle pixel.
    static DWORD Middle(const CReducedPicture& picture)
    {
        const size_t nAt =
            (static_cast<size_t>(picture.BitmapHeight() / 2) * picture.BitmapWidth() + picture.BitmapWidth() / 2) * 4;
        const BYTE* p = picture.Bits() + nAt;
        return DWORD(p[3]) << 24 | DWORD(p[2]) << 16 | DWORD(p[1]) << 8 | p[0];
    }
};
}  // namespace

TEST_F(ReducedPicture, PicturesComeReducedToTheirBoxWithTheirOwnSizeAndColours)
{
    const struct
    {
        const char* pszName;
        GUID container;
        UINT nWidth, nHeight, nBoxWidth, nBoxHeight;
        DWORD dwColour;
        UINT nBitmapWidth, nBitmapHeight;
        DWORD dwPremultiplied;
    } cases[] = {
        {"a wide PNG into the backdrop's box", GUID_ContainerFormatPng, 8192, 1024, 4096, 4096, 0xFFC81E28, 4096, 512,
         0xFFC81E28},
        {"a small PNG is not enlarged", GUID_ContainerFormatPng, 300, 200, 4096, 4096, 0xFF00FF00, 300, 200,
         0xFF00FF00},
        {"half transparent, premultiplied", GUID_ContainerFormatPng, 1000, 1000, 100, 100, 0x8000FF00, 100, 100,
         0x80008000},
        {"a tall JPEG into a preview", GUID_ContainerFormatJpeg, 2000, 3000, 200, 200, 0xFF0000FF, 133, 200,
         0xFF0000FF},
        {"a BMP into a flat box", GUID_ContainerFormatBmp, 640, 480, 64, 10, 0xFFFFFFFF, 13, 10, 0xFFFFFFFF},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const std::vector<BYTE> bytes = PictureFiles::Encode(
            c.container, c.nWidth, c.nHeight, [&](UINT, UINT) { return c.dwColour; }, 300.0,
            (c.dwColour >> 24) != 0xFF);
        ASSERT_FALSE(bytes.empty());
        PictureRefusal refusal = PictureRefusal::UNREADABLE;
        const std::unique_ptr<CReducedPicture> picture =
            CReducedPicture::FromBytes(bytes.data(), bytes.size(), c.nBoxWidth, c.nBoxHeight, refusal);
        ASSERT_TRUE(picture);
        EXPECT_EQ(refusal, PictureRefusal::NONE);
        EXPECT_EQ(picture->Width(), c.nWidth);
        EXPECT_EQ(picture->Height(), c.nHeight);
        EXPECT_NEAR(picture->DpiX(), 300.0, 0.5);
        EXPECT_EQ(picture->BitmapWidth(), c.nBitmapWidth);
        EXPECT_EQ(picture->BitmapHeight(), c.nBitmapHeight);
        const DWORD dwMiddle = Middle(*picture);
        for (int nShift : {0, 8, 16, 24})
            EXPECT_NEAR(int((dwMiddle >> nShift) & 0xFF), int((c.dwPremultiplied >> nShift) & 0xFF), 3) << nShift;
        BITMAP bitmap = {};
        ASSERT_EQ(::GetObjectW(picture->Bitmap(), sizeof(bitmap), &bitmap), int(sizeof(bitmap)));
        EXPECT_EQ(UINT(bitmap.bmWidth), c.nBitmapWidth);
        EXPECT_EQ(bitmap.bmBitsPixel, 32);
    }
}

TEST_F(ReducedPicture, AFileReadsAsItsBytesAndDamagedBytesGiveNothing)
{
    const std::vector<BYTE> bytes = PictureFiles::Encode(
        GUID_ContainerFormatPng, 500, 250, [](UINT x, UINT) { return x < 250 ? 0xFFFF0000 : 0xFF0000FF; });
    wchar_t szFolder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szFolder);
    const std::wstring strPath =
        std::wstring(szFolder) + L"sorvane-reduced-" + std::to_wstring(::GetCurrentProcessId()) + L".png";
    HANDLE hFile = ::CreateFileW(strPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD nWritten = 0;
    ::WriteFile(hFile, bytes.data(), DWORD(bytes.size()), &nWritten, nullptr);
    ::CloseHandle(hFile);
    PictureRefusal refusal = PictureRefusal::UNREADABLE;
    const std::unique_ptr<CReducedPicture> fromFile = CReducedPicture::FromFile(strPath, 50, 50, refusal);
    ::DeleteFileW(strPath.c_str());
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->Width(), 500u);
    EXPECT_EQ(fromFile->BitmapWidth(), 50u);
    EXPECT_EQ(fromFile->BitmapHeight(), 25u);
    EXPECT_EQ(fromFile->Bits()[2], 0xFF) << "red on the left";
    EXPECT_EQ(fromFile->Bits()[(49 * 4)], 0xFF) << "blue on the right";

    EXPECT_EQ(refusal, PictureRefusal::NONE);

    std::vector<BYTE> damaged = bytes;
    damaged.resize(60);
    EXPECT_FALSE(CReducedPicture::FromBytes(damaged.data(), damaged.size(), 50, 50, refusal));
    EXPECT_EQ(refusal, PictureRefusal::UNREADABLE);
    EXPECT_FALSE(CReducedPicture::FromBytes(bytes.data(), bytes.size(), 0, 50, refusal));
    EXPECT_FALSE(CReducedPicture::FromFile(strPath, 50, 50, refusal)) << "gone";
    EXPECT_EQ(refusal, PictureRefusal::UNREADABLE);
}

namespace
{
// What WIC shows of a picture at its own size: premultiplied BGRA, and its resolution.
struct Shown
{
    UINT nWidth = 0, nHeight = 0;
    double dDpiX = 0.0;
    std::vector<BYTE> pixels;
};

Shown ShownBy(CPictureRows& rows)
{
    Shown shown;
    shown.nWidth = rows.RowWidth();
    shown.nHeight = rows.Rows();
    shown.dDpiX = rows.DpiX();
    shown.pixels.resize(4 * static_cast<size_t>(shown.nWidth) * shown.nHeight);
    for (UINT y = 0; y < shown.nHeight; ++y)
        if (!rows.Read(&shown.pixels[4 * static_cast<size_t>(shown.nWidth) * y]))
            return Shown();
    return shown;
}

Shown ShownByWic(const std::vector<BYTE>& bytes)
{
    const std::unique_ptr<CWicRows> rows = CWicRows::Decode(bytes.data(), bytes.size());
    return rows ? ShownBy(*rows) : Shown();
}

// The largest difference of a channel between the two, and their mean difference.
void Compare(const Shown& a, const Shown& b, int& nMost, double& dMean)
{
    nMost = 0;
    double dSum = 0.0;
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
    {
        const int nDifference = std::abs(int(a.pixels[i]) - int(b.pixels[i]));
        nMost = std::max(nMost, nDifference);
        dSum += nDifference;
    }
    dMean = a.pixels.empty() ? 0.0 : dSum / a.pixels.size();
}

// Samples of every channel and depth: a pattern of x, y and the channel, within the depth's range.
PictureFiles::Rows Samples(UINT nWidth, UINT nChannels, BYTE byDepth)
{
    return [=](UINT y, BYTE* pRow) {
        const UINT nMax = (1u << byDepth) - 1;
        for (UINT x = 0; x < nWidth; ++x)
            for (UINT c = 0; c < nChannels; ++c)
            {
                const UINT nValue = ((x * 37 + y * 11 + c * 101) * 2654435761u >> 7) & nMax;
                const UINT nBit = (x * nChannels + c) * byDepth;
                if (byDepth == 16)
                {
                    pRow[nBit / 8] = BYTE(nValue >> 8);
                    pRow[nBit / 8 + 1] = BYTE(nValue);
                }
                else
                    pRow[nBit / 8] |= BYTE(nValue << (8 - byDepth - nBit % 8));
            }
    };
}

// A progressive JPEG of 61 x 43 pixels, made with libjpeg-turbo's cjpeg -progressive -sample 1x1,1x1,1x1.
std::vector<BYTE> Progressive()
{
    const std::wstring strPath = std::wstring(MODEL_FIXTURES) + L"\\progressive.jpg";
    HANDLE hFile = ::CreateFileW(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    std::vector<BYTE> bytes(hFile != INVALID_HANDLE_VALUE ? ::GetFileSize(hFile, nullptr) : 0);
    DWORD nRead = 0;
    if (hFile != INVALID_HANDLE_VALUE)
    {
        ::ReadFile(hFile, bytes.data(), DWORD(bytes.size()), &nRead, nullptr);
        ::CloseHandle(hFile);
    }
    bytes.resize(nRead);
    return bytes;
}
}  // namespace

// The PNG decoder shows every colour type, depth, filter and transparency, interlaced or not, as WIC does, pixel for
// pixel.
TEST_F(ReducedPicture, ThePngDecoderShowsWhatWicShows)
{
    const UINT W = 37, H = 23;
    std::vector<BYTE> palette;
    for (int i = 0; i < 256; ++i)
        palette.insert(palette.end(), {BYTE(i), BYTE(255 - i), BYTE(i * 7)});
    const std::vector<BYTE> alphas = {0, 128, 255, 30, 200};
    const struct
    {
        const char* pszName;
        BYTE byType, byDepth;
        UINT nChannels;
        std::vector<BYTE> palette, transparency;
        DWORD dwPixelsPerMetre;
    } cases[] = {
        {"grey 1 bit", 0, 1, 1, {}, {}, 0},
        {"grey 2 bits", 0, 2, 1, {}, {}, 3780},
        {"grey 4 bits, value 5 transparent", 0, 4, 1, {}, {0, 5}, 0},
        {"grey 8 bits, value 77 transparent", 0, 8, 1, {}, {0, 77}, 11811},
        {"grey 16 bits", 0, 16, 1, {}, {}, 0},
        {"RGB 8 bits", 2, 8, 3, {}, {}, 11811},
        {"RGB 16 bits", 2, 16, 3, {}, {}, 0},
        {"palette 1 bit", 3, 1, 1, {palette.begin(), palette.begin() + 6}, {}, 0},
        {"palette 2 bits, transparent entries", 3, 2, 1, {palette.begin(), palette.begin() + 12}, alphas, 0},
        {"palette 4 bits", 3, 4, 1, {palette.begin(), palette.begin() + 48}, {}, 0},
        {"palette 8 bits, transparent entries", 3, 8, 1, palette, alphas, 0},
        {"grey and alpha 8 bits", 4, 8, 2, {}, {}, 0},
        {"grey and alpha 16 bits", 4, 16, 2, {}, {}, 0},
        {"RGBA 8 bits", 6, 8, 4, {}, {}, 0},
        {"RGBA 16 bits", 6, 16, 4, {}, {}, 0},
    };
    for (const auto& c : cases)
        for (bool bInterlaced : {false, true})
        {
            SCOPED_TRACE(c.pszName);
            SCOPED_TRACE(bInterlaced ? "interlaced" : "not interlaced");
            const std::vector<BYTE> bytes =
                PictureFiles::PngFile(W, H, c.byType, c.byDepth, Samples(W, c.nChannels, c.byDepth), c.palette,
                                      c.transparency, c.dwPixelsPerMetre, bInterlaced);
            const Shown wic = ShownByWic(bytes);
            ASSERT_EQ(wic.nWidth, W);
            const std::unique_ptr<CPngRows> png = CPngRows::Decode(bytes.data(), bytes.size());
            ASSERT_TRUE(png);
            EXPECT_EQ(png->Width(), W);
            EXPECT_EQ(png->Height(), H);
            const Shown own = ShownBy(*png);
            ASSERT_EQ(own.nHeight, H);
            EXPECT_NEAR(own.dDpiX, wic.dDpiX, 0.01);
            int nMost = 0;
            double dMean = 0.0;
            Compare(own, wic, nMost, dMean);
            EXPECT_LE(nMost, 1);
        }
    // Interlaced pictures some of whose passes are empty: a pixel, a column, a row, two by two.
    for (const SIZE size : {SIZE{1, 1}, SIZE{1, 9}, SIZE{9, 1}, SIZE{2, 2}})
    {
        SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
        const std::vector<BYTE> bytes =
            PictureFiles::PngFile(size.cx, size.cy, 2, 8, Samples(size.cx, 3, 8), {}, {}, 0, true);
        const std::unique_ptr<CPngRows> png = CPngRows::Decode(bytes.data(), bytes.size());
        ASSERT_TRUE(png);
        const Shown own = ShownBy(*png), wic = ShownByWic(bytes);
        ASSERT_EQ(own.nHeight, UINT(size.cy));
        EXPECT_EQ(own.pixels, wic.pixels);
    }
}

// The program's JPEG decoder shows grey, YCbCr and CMYK pictures as WIC does, and reduced by its inverse DCT as the
// average of the full picture's pixels.
TEST_F(ReducedPicture, TheJpegDecoderShowsWhatWicShows)
{
    const UINT W = 203, H = 117;
    const auto smooth = [](UINT x, UINT y, UINT c) { return BYTE(x * 150 / W + y * 100 / H * (c % 2)); };
    const struct
    {
        const char* pszName;
        GUID format;
        UINT nBytesPerPixel;
    } cases[] = {
        {"grey", GUID_WICPixelFormat8bppGray, 1},
        {"colour", GUID_WICPixelFormat24bppBGR, 3},
        {"CMYK", GUID_WICPixelFormat32bppCMYK, 4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const std::vector<BYTE> bytes = PictureFiles::EncodeRows(
            GUID_ContainerFormatJpeg, c.format, c.nBytesPerPixel, W, H,
            [&](UINT y, BYTE* pRow) {
                for (UINT x = 0; x < W; ++x)
                    for (UINT k = 0; k < c.nBytesPerPixel; ++k)
                        *pRow++ = smooth(x, y, k);
            },
            150.0);
        ASSERT_FALSE(bytes.empty());
        const Shown wic = ShownByWic(bytes);
        ASSERT_EQ(wic.nWidth, W);
        PictureRefusal refusal = PictureRefusal::UNREADABLE;
        const std::unique_ptr<CJpegRows> jpeg = CJpegRows::Decode(bytes.data(), bytes.size(), W, H, refusal);
        ASSERT_TRUE(jpeg);
        EXPECT_EQ(refusal, PictureRefusal::NONE);
        EXPECT_EQ(jpeg->RowWidth(), W) << "the box asks for every pixel";
        const Shown own = ShownBy(*jpeg);
        ASSERT_EQ(own.nHeight, H);
        EXPECT_NEAR(own.dDpiX, wic.dDpiX, 0.01);
        int nMost = 0;
        double dMean = 0.0;
        Compare(own, wic, nMost, dMean);
        EXPECT_LE(dMean, 1.0);
        EXPECT_LE(nMost, 12);

        // Reduced by 4 in the decoder: each pixel the average of the 4 x 4 it stands for.
        const std::unique_ptr<CJpegRows> quarter = CJpegRows::Decode(bytes.data(), bytes.size(), 50, 29, refusal);
        ASSERT_TRUE(quarter);
        EXPECT_EQ(quarter->RowWidth(), 51u);
        EXPECT_EQ(quarter->Rows(), 30u);
        const Shown reduced = ShownBy(*quarter);
        Shown averaged = reduced;
        CRowReducer reducer(W, H, 51, 30, averaged.pixels.data());
        for (UINT y = 0; y < H; ++y)
            reducer.Add(&wic.pixels[4 * static_cast<size_t>(W) * y]);
        Compare(reduced, averaged, nMost, dMean);
        EXPECT_LE(dMean, 3.0);
    }
}

// A progressive JPEG shows as WIC shows it, whole and reduced; its coefficients are held while it is decoded, so one
// whose coefficients would pass the memory limit (the same file claiming 8,192 x 8,192 pixels: 384 MiB) is refused
// as too large before anything is allocated, and never handed to WIC, whose decoder would hold more.
TEST_F(ReducedPicture, AProgressiveJpegShowsWhatWicShowsWithinTheMemoryLimit)
{
    std::vector<BYTE> bytes = Progressive();
    const Shown wic = ShownByWic(bytes);
    ASSERT_EQ(wic.nWidth, 61u) << "the fixture is read";
    for (UINT nBox : {61u, 16u})
    {
        SCOPED_TRACE(nBox);
        PictureRefusal refusal = PictureRefusal::UNREADABLE;
        const std::unique_ptr<CJpegRows> jpeg = CJpegRows::Decode(bytes.data(), bytes.size(), nBox, nBox, refusal);
        ASSERT_TRUE(jpeg);
        const Shown own = ShownBy(*jpeg);
        ASSERT_EQ(own.nHeight, jpeg->Rows());
        Shown averaged = own;
        CRowReducer reducer(wic.nWidth, wic.nHeight, own.nWidth, own.nHeight, averaged.pixels.data());
        for (UINT y = 0; y < wic.nHeight; ++y)
            reducer.Add(&wic.pixels[4 * static_cast<size_t>(wic.nWidth) * y]);
        int nMost = 0;
        double dMean = 0.0;
        Compare(own, averaged, nMost, dMean);
        EXPECT_LE(dMean, nBox == 61 ? 0.01 : 3.0);
    }

    const BYTE frame[] = {0xFF, 0xC2};
    const auto at = std::search(bytes.begin(), bytes.end(), frame, frame + 2);
    ASSERT_NE(at, bytes.end());
    const BYTE cap[] = {0x20, 0x00, 0x20, 0x00};  // height and width, big-endian
    std::copy(cap, cap + 4, at + 5);
    PictureRefusal refusal = PictureRefusal::NONE;
    EXPECT_FALSE(CJpegRows::Decode(bytes.data(), bytes.size(), 200, 200, refusal));
    EXPECT_EQ(refusal, PictureRefusal::TOO_MUCH_MEMORY);
    refusal = PictureRefusal::NONE;
    EXPECT_FALSE(CReducedPicture::FromBytes(bytes.data(), bytes.size(), 200, 200, refusal));
    EXPECT_EQ(refusal, PictureRefusal::TOO_MUCH_MEMORY);
}

// Bytes changed at random, cut short, or with tables that claim more than they may: the row decoders give up or show
// something, and never read or write beyond what they hold; interlaced PNG and progressive JPEG alike.
TEST_F(ReducedPicture, DamagedBytesNeverTakeTheRowDecodersOutOfBounds)
{
    const UINT W = 45, H = 31;
    const std::vector<BYTE> pngs[2] = {PictureFiles::PngFile(W, H, 2, 8, Samples(W, 3, 8)),
                                       PictureFiles::PngFile(W, H, 2, 8, Samples(W, 3, 8), {}, {}, 0, true)};
    const std::vector<BYTE> jpegs[2] = {
        PictureFiles::EncodeRows(GUID_ContainerFormatJpeg, GUID_WICPixelFormat24bppBGR, 3, W, H, Samples(W, 3, 8)),
        Progressive()};
    ASSERT_FALSE(jpegs[0].empty());
    ASSERT_FALSE(jpegs[1].empty());
    const unsigned nSeed = 11;
    std::mt19937 random(nSeed);
    std::vector<BYTE> row;
    int nWhole = 0;
    for (int nCase = 0; nCase < 400; ++nCase)
    {
        const bool bInterlaced = nCase % 8 >= 4;
        std::vector<BYTE> bytes = nCase % 2 == 0 ? pngs[bInterlaced] : jpegs[bInterlaced];
        if (nCase % 4 < 2)
            bytes.resize(std::uniform_int_distribution<size_t>(1, bytes.size())(random));
        else
            for (int i = 0; i < 4; ++i)
                bytes[std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random)] ^=
                    static_cast<BYTE>(1 + random() % 255);
        std::unique_ptr<CPictureRows> rows;
        PictureRefusal refusal = PictureRefusal::NONE;
        if (nCase % 2 == 0)
            rows = CPngRows::Decode(bytes.data(), bytes.size());
        else
            rows = CJpegRows::Decode(bytes.data(), bytes.size(), 1 + random() % W, 1 + random() % H, refusal);
        if (!rows)
            continue;
        row.resize(4 * static_cast<size_t>(rows->RowWidth()));  // a damaged header may announce another size
        UINT nRead = 0;
        while (nRead < rows->Rows() && rows->Read(row.data()))
            ++nRead;
        nWhole += nRead == rows->Rows() ? 1 : 0;
    }
    EXPECT_GT(nWhole, 0) << "some damage still leaves a picture to show";
}

// The hostile pictures, each a few bytes to a few hundred kilobytes, through the decoding both boxes use (the open
// dialog's preview and the backdrop): refused with the reason that is true, or decoded whole. The text chunks are
// passed over; a chunk that announces more than the file holds, a side beyond the cap, a progressive JPEG of more
// scans than the limit or of coefficients beyond the memory limit, pictures the system's decoder would expand whole
// beyond their caps are refused; the same kinds within them are decoded.
TEST_F(ReducedPicture, HostilePicturesAreRefusedWithTheirReasonOrDecoded)
{
    using namespace HostilePictures;
    const DWORD ALL_BUT_A_BYTE = 0x7FFFFFFF;
    const struct
    {
        const char* pszName;
        std::vector<BYTE> bytes;
        PictureRefusal refusal;
        UINT nWidth;  // of a picture decoded
    } cases[] = {
        {"PNG whose tEXt announces 2 GB", PngAnnouncingChunk("tEXt", ALL_BUT_A_BYTE), PictureRefusal::UNREADABLE, 0},
        {"PNG whose zTXt announces 2 GB", PngAnnouncingChunk("zTXt", ALL_BUT_A_BYTE), PictureRefusal::UNREADABLE, 0},
        {"PNG whose iTXt announces 2 GB", PngAnnouncingChunk("iTXt", ALL_BUT_A_BYTE), PictureRefusal::UNREADABLE, 0},
        {"PNG of 300 zTXt chunks of 1 MB each", PngWithTextChunks(300, 1u << 20), PictureRefusal::NONE, 16},
        {"PNG of 9,000 x 9,000", Png(9000, 9000), PictureRefusal::TOO_MANY_PIXELS, 0},
        {"BMP of 16,777,216 x 4", Bmp(1 << 24, 4), PictureRefusal::SIDE_TOO_LONG, 0},
        {"BMP of 67,108,864 x 1", Bmp(1 << 26, 1), PictureRefusal::SIDE_TOO_LONG, 0},
        {"TIFF of 67,108,864 x 1", Tiff(3, 1 << 26, 1), PictureRefusal::SIDE_TOO_LONG, 0},
        {"progressive JPEG of 4,096 x 4,096 and 1,000 scans", ProgressiveJpeg(4096, 4096, 3, 1000),
         PictureRefusal::TOO_MANY_SCANS, 0},
        {"progressive JPEG of 8,192 x 8,192, three colours and 300 scans", ProgressiveJpeg(8192, 8192, 3, 300),
         PictureRefusal::TOO_MUCH_MEMORY, 0},
        {"RLE4 BMP of 8,192 x 8,192 in 120 bytes", RleBmp(8192, 8192, 4), PictureRefusal::DECODED_WHOLE_TOO_LARGE, 0},
        {"RLE8 BMP of 32,768 x 2,048", RleBmp(32768, 2048, 8), PictureRefusal::DECODED_WHOLE_TOO_LARGE, 0},
        {"GIF of 4,097 x 4,096 of one colour", FlatGif(4097, 4096), PictureRefusal::DECODED_WHOLE_TOO_LARGE, 0},
        {"16-bit RGBA TIFF of 2,048 x 4,097 in one strip", StripTiff(2048, 4097, 4, 16, 4097),
         PictureRefusal::TIFF_PIECE_TOO_LARGE, 0},
        {"RLE4 BMP of 640 x 480", RleBmp(640, 480, 4), PictureRefusal::NONE, 640},
        {"RLE8 BMP of 640 x 480", RleBmp(640, 480, 8), PictureRefusal::NONE, 640},
        {"GIF of 640 x 480 of one colour", FlatGif(640, 480), PictureRefusal::NONE, 640},
        {"16-bit RGBA TIFF in strips of 512 rows, the last shorter", StripTiff(1024, 600, 4, 16, 512),
         PictureRefusal::NONE, 1024},
        {"RGB TIFF in tiles of 256, the edges' partly outside", TiledTiff(1000, 700, 3, 8, 256), PictureRefusal::NONE,
         1000},
    };
    for (const auto& c : cases)
        for (const UINT nBox : {200u, 3072u})
        {
            SCOPED_TRACE(c.pszName);
            SCOPED_TRACE(nBox);
            PictureRefusal refusal = PictureRefusal::NONE;
            const std::unique_ptr<CReducedPicture> picture =
                CReducedPicture::FromBytes(c.bytes.data(), c.bytes.size(), nBox, nBox, refusal);
            EXPECT_EQ(refusal, c.refusal);
            EXPECT_EQ(picture != nullptr, c.refusal == PictureRefusal::NONE);
            if (picture)
            {
                EXPECT_EQ(picture->Width(), c.nWidth);
            }
        }
}

// The text chunks of a PNG are passed over: the pixels are those of the same PNG without them.
TEST_F(ReducedPicture, APngShowsTheSameWithAndWithoutTextChunks)
{
    const std::vector<BYTE> withText = HostilePictures::PngWithTextChunks(50, 1u << 16);
    const std::vector<BYTE> without = HostilePictures::PngWithTextChunks(0, 1);
    const std::unique_ptr<CPngRows> text = CPngRows::Decode(withText.data(), withText.size());
    const std::unique_ptr<CPngRows> plain = CPngRows::Decode(without.data(), without.size());
    ASSERT_TRUE(text);
    ASSERT_TRUE(plain);
    const Shown shownWithText = ShownBy(*text), shown = ShownBy(*plain);
    ASSERT_EQ(shown.nHeight, 16u);
    EXPECT_EQ(shownWithText.pixels, shown.pixels);
}

// Progressive JPEGs of grey and of colour show as WIC shows them, their three bands whole, from the scans that read
// every component's coefficients whole (before them the decoders guess the lowest from the bands, each in its own
// way) up to the scan limit; one scan more is refused, however small the picture. So is one scan more than the
// blocks all scans may pass over allow, however few they are.
TEST_F(ReducedPicture, AProgressiveJpegIsReadUpToTheScanLimit)
{
    const UINT W = 61, H = 43;
    const UINT SCANS_A_COMPONENT = 2;  // a first scan and a refinement scan of all AC coefficients
    const UINT SCAN_LIMIT = 300;       // as the read-me gives it
    for (const BYTE byComponents : {BYTE(1), BYTE(3)})
        for (const UINT nScans : {1 + SCANS_A_COMPONENT * byComponents, SCAN_LIMIT})
        {
            SCOPED_TRACE(testing::Message() << int(byComponents) << " components, " << nScans << " scans");
            const std::vector<BYTE> bytes = HostilePictures::ProgressiveJpeg(W, H, byComponents, nScans);
            PictureRefusal refusal = PictureRefusal::UNREADABLE;
            const std::unique_ptr<CJpegRows> jpeg = CJpegRows::Decode(bytes.data(), bytes.size(), W, H, refusal);
            ASSERT_TRUE(jpeg);
            EXPECT_EQ(refusal, PictureRefusal::NONE);
            const Shown own = ShownBy(*jpeg), wic = ShownByWic(bytes);
            ASSERT_EQ(own.nHeight, H);
            ASSERT_EQ(wic.nHeight, H) << "WIC reads the file too";
            int nMost = 0;
            double dMean = 0.0;
            Compare(own, wic, nMost, dMean);
            EXPECT_LE(nMost, 2);
            // Three bands, each of one colour: the first and last rows and the middle one differ, each is even.
            const auto row = [&](UINT y) {
                return std::vector<BYTE>(&own.pixels[4 * W * y], &own.pixels[4 * W * (y + 1)]);
            };
            for (const UINT y : {0u, H / 2, H - 1})
                for (UINT x = 1; x < W; ++x)
                    EXPECT_EQ(std::memcmp(&row(y)[4 * x], &row(y)[0], 4), 0) << y;
            EXPECT_NE(row(0), row(H / 2));
            EXPECT_NE(row(H / 2), row(H - 1));
        }
    // A grey picture of 2,048 x 2,048 pixels, 65,536 blocks, every scan over all of them.
    const WORD BLOCK_SIDE = 2048;
    const UINT nScansOfBlocks = UINT(CJpegRows::MAX_SCAN_BLOCKS / (BLOCK_SIDE / 8 * BLOCK_SIDE / 8));
    const struct
    {
        WORD wWidth, wHeight;
        BYTE byComponents;
        UINT nScans;
        bool bRead;
    } limits[] = {
        {W, H, 1, SCAN_LIMIT + 1, false},
        {W, H, 3, SCAN_LIMIT + 1, false},
        {BLOCK_SIDE, BLOCK_SIDE, 1, nScansOfBlocks, true},
        {BLOCK_SIDE, BLOCK_SIDE, 1, nScansOfBlocks + 1, false},
    };
    for (const auto& limit : limits)
    {
        SCOPED_TRACE(testing::Message() << limit.wWidth << " x " << limit.wHeight << ", " << int(limit.byComponents)
                                        << " components, " << limit.nScans << " scans");
        const std::vector<BYTE> bytes =
            HostilePictures::ProgressiveJpeg(limit.wWidth, limit.wHeight, limit.byComponents, limit.nScans);
        PictureRefusal refusal = PictureRefusal::NONE;
        const std::unique_ptr<CJpegRows> jpeg = CJpegRows::Decode(bytes.data(), bytes.size(), 64, 64, refusal);
        EXPECT_EQ(jpeg != nullptr, limit.bRead);
        EXPECT_EQ(refusal, limit.bRead ? PictureRefusal::NONE : PictureRefusal::TOO_MANY_SCANS);
    }
}

// A picture at the longest side WIC is given comes in stripes of a few rows, each row where it belongs.
TEST_F(ReducedPicture, AWidePictureComesFromWicRowByRowAcrossItsStripes)
{
    const UINT W = CPictureHeader::MAX_SIDE, H = 9;
    const auto colour = [](UINT y) { return 0xFF000000 | (y * 0x1C) << 16 | (255 - y * 0x1C) << 8 | 0x40; };
    const std::vector<BYTE> bytes =
        PictureFiles::Encode(GUID_ContainerFormatBmp, W, H, [&](UINT, UINT y) { return colour(y); });
    ASSERT_FALSE(bytes.empty());
    const std::unique_ptr<CWicRows> rows = CWicRows::Decode(bytes.data(), bytes.size());
    ASSERT_TRUE(rows);
    std::vector<BYTE> row(4 * static_cast<size_t>(W));
    for (UINT y = 0; y < H; ++y)
    {
        ASSERT_TRUE(rows->Read(row.data())) << y;
        const DWORD dwExpected = colour(y);
        for (const UINT x : {0u, W / 2, W - 1})
            EXPECT_EQ(DWORD(row[4 * x + 3]) << 24 | DWORD(row[4 * x + 2]) << 16 | DWORD(row[4 * x + 1]) << 8 |
                          row[4 * x],
                      dwExpected)
                << y << ", " << x;
    }
    EXPECT_FALSE(rows->Read(row.data())) << "no row after the last";
}

// Pictures decoded reduced to a box: the reduced size keeps the aspect and never enlarges, the picture's own size,
// resolution and colours (alpha premultiplied) come through, from bytes and from a file alike, and damaged bytes
// give nothing.
#include "CReducedPicture.h"
#include "PictureFiles.h"

#include <gtest/gtest.h>
#include <wincodec.h>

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
        const std::unique_ptr<CReducedPicture> picture =
            CReducedPicture::FromBytes(bytes.data(), bytes.size(), c.nBoxWidth, c.nBoxHeight);
        ASSERT_TRUE(picture);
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
    const std::unique_ptr<CReducedPicture> fromFile = CReducedPicture::FromFile(strPath, 50, 50);
    ::DeleteFileW(strPath.c_str());
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->Width(), 500u);
    EXPECT_EQ(fromFile->BitmapWidth(), 50u);
    EXPECT_EQ(fromFile->BitmapHeight(), 25u);
    EXPECT_EQ(fromFile->Bits()[2], 0xFF) << "red on the left";
    EXPECT_EQ(fromFile->Bits()[(49 * 4)], 0xFF) << "blue on the right";

    std::vector<BYTE> damaged = bytes;
    damaged.resize(60);
    EXPECT_FALSE(CReducedPicture::FromBytes(damaged.data(), damaged.size(), 50, 50));
    EXPECT_FALSE(CReducedPicture::FromBytes(bytes.data(), bytes.size(), 0, 50));
    EXPECT_FALSE(CReducedPicture::FromFile(strPath, 50, 50)) << "gone";
}

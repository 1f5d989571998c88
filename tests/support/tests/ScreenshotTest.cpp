// The screenshot writer: a PNG of the window as it painted itself, in the named folder, and nothing without one.
#include "CScratchFolder.h"
#include "MessagePump.h"
#include "Screenshots.h"

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <fstream>

namespace
{
class ScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_nSavedLength = ::GetEnvironmentVariableW(L"SORVANE_SCREENSHOTS", m_szSaved, MAX_PATH);
        ASSERT_TRUE(m_wnd.CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0, NULL, ::CreateSolidBrush(RGB(200, 30, 40))),
                                   L"", WS_POPUP | WS_VISIBLE, 20, 30, 120, 80, NULL, NULL));
        m_wnd.UpdateWindow();
        Pump();
    }
    void TearDown() override
    {
        ::SetEnvironmentVariableW(L"SORVANE_SCREENSHOTS", m_nSavedLength > 0 ? m_szSaved : NULL);
        m_wnd.DestroyWindow();
    }

    CWnd m_wnd;
    CScratchFolder m_folder;
    wchar_t m_szSaved[MAX_PATH] = L"";
    DWORD m_nSavedLength = 0;
};
}  // namespace

TEST_F(ScreenshotTest, WritesThePngOfTheWindowIntoTheNamedFolderWhateverLiesOverIt)
{
    CWnd cover;
    ASSERT_TRUE(cover.CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0, NULL, ::CreateSolidBrush(RGB(0, 0, 255))), L"",
                               WS_POPUP | WS_VISIBLE, 50, 50, 100, 100, NULL, NULL));
    cover.UpdateWindow();
    Pump();
    ::SetEnvironmentVariableW(L"SORVANE_SCREENSHOTS", m_folder.Path());
    SaveScreenshot(m_wnd.m_hWnd, L"red-window");
    cover.DestroyWindow();
    const CString strPath = m_folder.PathOf(L"red-window.png");
    char signature[8] = {};
    std::ifstream(strPath.GetString(), std::ios::binary).read(signature, 8);
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR nToken = 0;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&nToken, &input, NULL), Gdiplus::Ok);
    Gdiplus::GpBitmap* pImage = NULL;
    ASSERT_EQ(Gdiplus::DllExports::GdipCreateBitmapFromFile(strPath, &pImage), Gdiplus::Ok);
    UINT cx = 0, cy = 0;
    Gdiplus::DllExports::GdipGetImageWidth(pImage, &cx);
    Gdiplus::DllExports::GdipGetImageHeight(pImage, &cy);
    Gdiplus::ARGB pixel = 0;
    Gdiplus::DllExports::GdipBitmapGetPixel(pImage, 60, 40, &pixel);
    Gdiplus::DllExports::GdipDisposeImage(pImage);
    Gdiplus::GdiplusShutdown(nToken);
    EXPECT_EQ(cx, 120u);
    EXPECT_EQ(cy, 80u);
    EXPECT_EQ(pixel & 0xFFFFFF, 0xC81E28u);  // RGB(200, 30, 40)
}

TEST_F(ScreenshotTest, WithoutTheVariableNothingIsWritten)
{
    ::SetEnvironmentVariableW(L"SORVANE_SCREENSHOTS", NULL);
    SaveScreenshot(m_wnd.m_hWnd, L"red-window");
    EXPECT_EQ(::GetFileAttributesW(m_folder.PathOf(L"red-window.png")), INVALID_FILE_ATTRIBUTES);
}

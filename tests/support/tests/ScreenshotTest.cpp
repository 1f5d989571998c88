// The screenshot writer: a PNG of the window as it painted itself, in the named folder, and nothing without one;
// and the check that a window's controls show whole.
#include "CScratchFolder.h"
#include "ControlsFit.h"
#include "MessagePump.h"
#include "Screenshots.h"

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <fstream>

namespace
{
// Saves the screenshot variable and puts it back afterwards, around a red topmost popup of 120x80
// at (20,30).
class ScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A length of 0 means the variable was unset, and TearDown then deletes it rather than
        // restoring an empty value.
        m_nSavedLength = ::GetEnvironmentVariableW(L"SORVANE_SCREENSHOTS", m_szSaved, MAX_PATH);
        // The class brush paints the whole client area red, and a WS_POPUP window has no frame, so
        // every pixel of the window is red.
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
    // A blue topmost window created later covers screen points (50,50) to (150,150), over the red
    // window's lower right part.
    ASSERT_TRUE(cover.CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0, NULL, ::CreateSolidBrush(RGB(0, 0, 255))), L"",
                               WS_POPUP | WS_VISIBLE, 50, 50, 100, 100, NULL, NULL));
    cover.UpdateWindow();
    Pump();
    ::SetEnvironmentVariableW(L"SORVANE_SCREENSHOTS", m_folder.Path());
    EXPECT_TRUE(SaveScreenshot(m_wnd.m_hWnd, L"red-window"));
    // A NULL handle is not a window, so this fails and writes nothing.
    EXPECT_FALSE(SaveScreenshot(NULL, L"no-window"));
    cover.DestroyWindow();
    const CString strPath = m_folder.PathOf(L"red-window.png");
    char signature[8] = {};
    std::ifstream(strPath.GetString(), std::ios::binary).read(signature, 8);
    // The file must begin with the eight-byte PNG signature.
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
    // Picture pixel (60,40) is screen point (80,70), inside the blue cover, so reading red there
    // shows the capture came from the window's own painting.
    Gdiplus::DllExports::GdipBitmapGetPixel(pImage, 60, 40, &pixel);
    Gdiplus::DllExports::GdipDisposeImage(pImage);
    Gdiplus::GdiplusShutdown(nToken);
    // The whole window is on the screen, so the clip keeps all of its 120x80 pixels.
    EXPECT_EQ(cx, 120u);
    EXPECT_EQ(cy, 80u);
    // GDI+ ARGB keeps red in bits 16 to 23, so with alpha masked off, red 200, green 30 and blue
    // 40 read 0xC8, 0x1E and 0x28.
    EXPECT_EQ(pixel & 0xFFFFFF, 0xC81E28u);  // RGB(200, 30, 40)
}

TEST_F(ScreenshotTest, WithoutTheVariableNothingIsWritten)
{
    ::SetEnvironmentVariableW(L"SORVANE_SCREENSHOTS", NULL);
    EXPECT_TRUE(SaveScreenshot(m_wnd.m_hWnd, L"red-window"));
    EXPECT_EQ(::GetFileAttributesW(m_folder.PathOf(L"red-window.png")), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ScreenshotTest, ControlsCutByTheirTextOrTheirParentAreNamed)
{
    const HFONT hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    struct Control
    {
        const wchar_t* pszClass;
        DWORD nStyle;
        const wchar_t* pszText;
        RECT rc;
        // Whether CutControls is expected to report this control.
        bool bCut;
    } controls[] = {
        {L"Static", SS_LEFT, L"一个很长的标签", {2, 2, 30, 16}, true},
        {L"Static", SS_LEFT, L"设计人:", {2, 20, 100, 34}, false},
        {L"Button", BS_AUTOCHECKBOX, L"自动下缝", {2, 40, 40, 54}, true},
        {L"Button", BS_AUTOCHECKBOX, L"亮片", {2, 40, 100, 54}, false},
        {L"Button", BS_PUSHBUTTON, L"确定", {80, 60, 140, 78}, true},  // past the window's right edge
    };
    // The controls get IDs 100 to 104 in table order, and the loop below counts them the same way.
    int nId = 100;
    for (const Control& c : controls)
    {
        HWND hControl = ::CreateWindowExW(0, c.pszClass, c.pszText, WS_CHILD | WS_VISIBLE | c.nStyle, c.rc.left,
                                          c.rc.top, c.rc.right - c.rc.left, c.rc.bottom - c.rc.top, m_wnd.m_hWnd,
                                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(nId++)), NULL, NULL);
        ::SendMessageW(hControl, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    }
    // All five controls are visible, the push button included, even though it ends at x 140, past
    // the 120-wide window.
    EXPECT_EQ(VisibleControls(m_wnd.m_hWnd), 5);
    std::vector<std::wstring> expected;
    nId = 100;
    for (const Control& c : controls)
    {
        // The controls marked as cut are 100, 102 and 104.
        if (c.bCut)
            expected.push_back(L"id " + std::to_wstring(nId));
        ++nId;
    }
    std::vector<std::wstring> cut;
    for (const std::wstring& strLine : CutControls(m_wnd.m_hWnd))
        cut.push_back(strLine.substr(0, strLine.find(L' ', 3)));
    EXPECT_EQ(expected, cut);
}

// The program's message box: its layout from injected text sizes, and real boxes driven under Wine.
#include "AfxModalHook.h"
#include "CAMessageBoxEx.h"
#include "LanguageFixtures.h"
#include "Localisation.h"
#include "MessageBoxIds.h"
#include "TestSupport.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
// HIDDEN is the expected left edge for a button column that must not show; the test then expects
// bShowButtons false for that column and checks no rectangle for it.
const int HIDDEN = -1;

// LayoutCase holds one type code with a text size to inject into ComputeLayout, and the button
// set, icon, box size, button left edges and text rectangle expected from them.
struct LayoutCase
{
    UINT nType;
    // This is the measured size of the whole text, passed to ComputeLayout as it is; its cy
    // divided by nLines gives one line's height.
    CSize sizeText;
    int nSet;
    int nIcon;
    // Expected box width: the set's minimum (280 with one button, 250 with two, 350 with three),
    // or the text width plus 76 when that is larger, e.g. 279 + 76 = 355.
    int nWidth;
    // Expected box height is 120 for one line, and each further line adds one line height, e.g.
    // CSize(200, 32) over 2 lines gives 16 and 120 + 16.
    int nHeight;
    int xButtons[3];  // buttons 6, 7, 2; HIDDEN when not shown
    // In every row the text starts at (60, 25) and takes exactly sizeText, e.g. 100 x 16 gives
    // CRect(60, 25, 160, 41).
    CRect rcText;
    // Rows that leave this out are one-line texts; it is used only to derive the line height
    // passed to ComputeLayout.
    int nLines = 1;
};

// One button is centred: its left is (width - 80) / 2, truncated, e.g. (355 - 80) / 2 = 137. Two
// buttons form a 180-wide pair with lefts 100 apart, e.g. (476 - 180) / 2 = 148 and 248. An icon
// flag keeps a code known, but MB_DEFBUTTON2 makes even MB_YESNO fall to the single OK button.
const LayoutCase s_layoutCases[] = {
    {MB_OK, CSize(100, 16), 0, CAMessageBoxEx::ICON_WARNING, 280, 120, {100, HIDDEN, HIDDEN}, CRect(60, 25, 160, 41)},
    {MB_OKCANCEL, CSize(100, 16), 0, CAMessageBoxEx::ICON_WARNING, 250, 120, {35, HIDDEN, 135}, CRect(60, 25, 160, 41)},
    {MB_YESNO, CSize(100, 16), 1, CAMessageBoxEx::ICON_WARNING, 250, 120, {35, 135, HIDDEN}, CRect(60, 25, 160, 41)},
    {MB_YESNOCANCEL | MB_ICONQUESTION,
     CSize(100, 16),
     1,
     CAMessageBoxEx::ICON_QUESTION,
     350,
     120,
     {43, 133, 223},
     CRect(60, 25, 160, 41)},
    {MB_ABORTRETRYIGNORE,
     CSize(100, 16),
     3,
     CAMessageBoxEx::ICON_WARNING,
     350,
     120,
     {43, 133, 223},
     CRect(60, 25, 160, 41)},
    {MB_RETRYCANCEL,
     CSize(100, 16),
     2,
     CAMessageBoxEx::ICON_WARNING,
     250,
     120,
     {35, 135, HIDDEN},
     CRect(60, 25, 160, 41)},
    {MB_CANCELTRYCONTINUE,
     CSize(100, 16),
     2,
     CAMessageBoxEx::ICON_WARNING,
     350,
     120,
     {43, 133, 223},
     CRect(60, 25, 160, 41)},
    {MB_OK | MB_ICONHAND,
     CSize(100, 16),
     0,
     CAMessageBoxEx::ICON_ERROR,
     280,
     120,
     {100, HIDDEN, HIDDEN},
     CRect(60, 25, 160, 41)},
    {MB_OK | MB_ICONEXCLAMATION,
     CSize(100, 16),
     0,
     CAMessageBoxEx::ICON_WARNING,
     280,
     120,
     {100, HIDDEN, HIDDEN},
     CRect(60, 25, 160, 41)},
    {MB_OK | MB_ICONASTERISK,
     CSize(100, 16),
     0,
     CAMessageBoxEx::ICON_INFORMATION,
     280,
     120,
     {100, HIDDEN, HIDDEN},
     CRect(60, 25, 160, 41)},
    // Unknown codes: one OK button and the information icon.
    {MB_YESNO | MB_DEFBUTTON2,
     CSize(100, 16),
     0,
     CAMessageBoxEx::ICON_INFORMATION,
     280,
     120,
     {100, HIDDEN, HIDDEN},
     CRect(60, 25, 160, 41)},
    {7, CSize(100, 16), 0, CAMessageBoxEx::ICON_INFORMATION, 280, 120, {100, HIDDEN, HIDDEN}, CRect(60, 25, 160, 41)},
    {0x54,
     CSize(100, 16),
     0,
     CAMessageBoxEx::ICON_INFORMATION,
     280,
     120,
     {100, HIDDEN, HIDDEN},
     CRect(60, 25, 160, 41)},
    // Wider texts: the box widens to hold the area right of the icon, whole, however wide it is measured (a text
    // wider than the screen allows comes to the layout wrapped).
    // clang-format off
    {MB_OK, CSize(279, 16), 0, CAMessageBoxEx::ICON_WARNING, 355, 120, {137, HIDDEN, HIDDEN}, CRect(60, 25, 339, 41)},
    {MB_YESNO, CSize(280, 16), 1, CAMessageBoxEx::ICON_WARNING, 356, 120, {88, 188, HIDDEN}, CRect(60, 25, 340, 41)},
    {MB_OK, CSize(599, 20), 0, CAMessageBoxEx::ICON_WARNING, 675, 120, {297, HIDDEN, HIDDEN}, CRect(60, 25, 659, 45)},
    {MB_OK, CSize(600, 16), 0, CAMessageBoxEx::ICON_WARNING, 676, 120, {298, HIDDEN, HIDDEN}, CRect(60, 25, 660, 41)},
    {MB_OK, CSize(1100, 48), 0, CAMessageBoxEx::ICON_WARNING, 1176, 120 + 32, {548, HIDDEN, HIDDEN},
     CRect(60, 25, 1160, 73), 3},
    // Several lines: the box grows by the lines after the first.
    {MB_OK, CSize(200, 32), 0, CAMessageBoxEx::ICON_WARNING, 280, 120 + 16, {100, HIDDEN, HIDDEN},
     CRect(60, 25, 260, 57), 2},
    {MB_OKCANCEL, CSize(400, 48), 0, CAMessageBoxEx::ICON_WARNING, 476, 120 + 32, {148, HIDDEN, 248},
     CRect(60, 25, 460, 73), 3},
    {MB_OK, CSize(700, 32), 0, CAMessageBoxEx::ICON_WARNING, 776, 120 + 16, {348, HIDDEN, HIDDEN},
     CRect(60, 25, 760, 57), 2},
    // clang-format on
};

// This fixture is empty; it only gives TEST_P its parameter type.
class MessageBoxLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(MessageBoxLayoutTest, SizesAndPlacesFromTheMeasuredText)
{
    const LayoutCase& c = GetParam();
    // The box is built but never shown, so no window or font takes part and the layout depends
    // only on the injected sizes.
    const CAMessageBoxEx box(L"提示文字", c.nType);
    EXPECT_EQ(c.nSet, box.GetButtonSet());
    EXPECT_EQ(c.nIcon, box.GetIconKind());

    // The second argument is one line's height, e.g. CSize(400, 48) over 3 lines passes 16.
    const CAMessageBoxEx::Layout layout = box.ComputeLayout(c.sizeText, c.sizeText.cy / c.nLines);
    EXPECT_EQ(c.nWidth, layout.nWidth);
    EXPECT_EQ(c.nHeight, layout.nHeight);
    EXPECT_EQ(c.rcText, layout.rcText);
    // The icon is 32 x 32 at (25, 15) in every case, so its right edge 57 lies 3 left of the
    // text's 60.
    EXPECT_EQ(CRect(25, 15, 57, 47), layout.rcIcon);
    for (int i = 0; i < 3; ++i)
    {
        // Indices 0, 1 and 2 stand for buttons 6, 7 and 2, as in xButtons.
        SCOPED_TRACE(i);
        // Both ways are checked: a column with an edge must be shown, and a HIDDEN one must not.
        EXPECT_EQ(c.xButtons[i] != HIDDEN, layout.bShowButtons[i] != FALSE);
        if (c.xButtons[i] != HIDDEN)
        {
            // Each button is 80 wide and 22 high, its top 57 above the box bottom: for height 120
            // it spans y 63 to 85.
            EXPECT_EQ(CRect(c.xButtons[i], c.nHeight - 57, c.xButtons[i] + 80, c.nHeight - 35), layout.rcButtons[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TypeCodes, MessageBoxLayoutTest, ::testing::ValuesIn(s_layoutCases));

// ShownBox is what ReadBox gathers from a live box while its modal loop is idle.
struct ShownBox
{
    std::wstring strCaption;
    std::vector<std::wstring> buttons;  // texts of the visible buttons, left to right
    // Stays NULL when the icon control is hidden, so it can be compared with a loaded stock icon.
    HICON hIcon = NULL;
    // Screen coordinates, while rcText below is in the box's client coordinates.
    CRect rcWindow;
    CRect rcText;
    std::wstring strText;
    int nTextNeeds = 0;    // the height the text control's own drawing takes at its width
    int nButtonsTop = 0;   // client y of the visible buttons' top edge
};

// The size a static text control's own drawing takes at its width: the format it draws with follows from its
// style, as the control chooses it (a word longer than the line breaks only under SS_EDITCONTROL).
CSize SizeDrawn(HWND hText, const std::wstring& strText, int nWidth)
{
    // The style is read back so that the measuring flags match the ones the control draws with.
    const LONG nStyle = ::GetWindowLongW(hText, GWL_STYLE);
    UINT nFormat = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS;
    if (nStyle & SS_NOPREFIX)
        nFormat |= DT_NOPREFIX;
    if (nStyle & SS_EDITCONTROL)
        nFormat |= DT_EDITCONTROL;
    HDC hDC = ::GetDC(hText);
    // A DC from GetDC does not carry the control's own font; without selecting it, the text would
    // be measured in a different font from the one drawn.
    HGDIOBJ hOld = ::SelectObject(hDC, (HFONT)::SendMessageW(hText, WM_GETFONT, 0, 0));
    // The width is fixed and the height starts at 0; DT_CALCRECT with DT_WORDBREAK wraps at nWidth
    // and grows the bottom to fit.
    RECT rc = {0, 0, nWidth, 0};
    ::DrawTextW(hDC, strText.c_str(), -1, &rc, nFormat);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(hText, hDC);
    // cx is the widest line drawn and can exceed nWidth when a word too long for the line does not
    // break; cy is the height of all lines.
    return CSize(rc.right, rc.bottom);
}

int HeightDrawn(HWND hText, const std::wstring& strText, int nWidth)
{
    return SizeDrawn(hText, strText, nWidth).cy;
}

std::wstring WindowText(HWND hWnd)
{
    // Texts beyond 511 characters are cut to fit the buffer.
    wchar_t szText[512] = L"";
    ::GetWindowTextW(hWnd, szText, 512);
    return szText;
}

ShownBox ReadBox(HWND hBox)
{
    ShownBox shown;
    shown.strCaption = WindowText(hBox);
    // All eight button ids must exist in every box, whatever its set; only the set's own buttons
    // are visible.
    for (UINT nId : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, IDCONTINUE})
        EXPECT_NE(nullptr, ::GetDlgItem(hBox, nId)) << nId;
    std::vector<std::pair<int, std::wstring>> visible;
    // Walks the box's direct children, keeping only visible controls of the Button class, compared
    // case-insensitively.
    for (HWND hChild = ::GetWindow(hBox, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        wchar_t szClass[32] = L"";
        ::GetClassNameW(hChild, szClass, 32);
        if (!::IsWindowVisible(hChild) || _wcsicmp(szClass, L"Button") != 0)
            continue;
        CRect rc;
        ::GetWindowRect(hChild, &rc);
        // Keyed by the screen left edge, so the sort below puts the texts in left-to-right order.
        visible.emplace_back(rc.left, WindowText(hChild));
        ::ScreenToClient(hBox, &rc.TopLeft());
        // Each visible button overwrites this, so it ends as the last one's top; all buttons in a
        // layout share one top.
        shown.nButtonsTop = rc.top;
    }
    std::sort(visible.begin(), visible.end());
    for (const auto& button : visible)
        shown.buttons.push_back(button.second);
    HWND hIcon = ::GetDlgItem(hBox, IDC_MESSAGEBOX_ICON);
    // STM_GETICON is asked only of a visible icon control; otherwise the field stays NULL.
    shown.hIcon = ::IsWindowVisible(hIcon) ? (HICON)::SendMessageW(hIcon, STM_GETICON, 0, 0) : NULL;
    ::GetWindowRect(hBox, &shown.rcWindow);
    HWND hText = ::GetDlgItem(hBox, IDC_MESSAGEBOX_TEXT);
    ::GetWindowRect(hText, &shown.rcText);
    ::MapWindowPoints(NULL, hBox, reinterpret_cast<POINT*>(&shown.rcText), 2);
    shown.strText = WindowText(hText);
    // Measured at the control's real width, so a height above rcText's means some wrapped line is
    // cut off.
    shown.nTextNeeds = HeightDrawn(hText, shown.strText, shown.rcText.Width());
    return shown;
}

// PRESS_6, PRESS_7 and PRESS_2 must stay first and in this order, since Perform turns them into
// indices 0 to 2.
enum Action { PRESS_6, PRESS_7, PRESS_2, KEY_ENTER, KEY_ESCAPE, CLOSE_BOX };

void Perform(HWND hBox, Action nAction)
{
    switch (nAction)
    {
    case PRESS_6:
    case PRESS_7:
    case PRESS_2:
    {
        // nAction - PRESS_6 gives 0, 1 or 2, indexing the three button ids in s_nWorkingButtons.
        const UINT nId = CAMessageBoxEx::s_nWorkingButtons[nAction - PRESS_6];
        ::SendMessageW(::GetDlgItem(hBox, nId), BM_CLICK, 0, 0);
        break;
    }
    case KEY_ENTER:
    case KEY_ESCAPE:
    {
        // The key goes to the focused control, or to the box if none has focus; posting lets it
        // pass through the modal loop's own dispatch.
        HWND hFocus = ::GetFocus();
        const WPARAM nKey = nAction == KEY_ENTER ? VK_RETURN : VK_ESCAPE;
        ::PostMessageW(hFocus != NULL ? hFocus : hBox, WM_KEYDOWN, nKey, 0);
        break;
    }
    case CLOSE_BOX:
        ::PostMessageW(hBox, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    }
}

// Each test installs m_driver as the modal hook, so that its m_onIdle gets the box's window while
// DoModal runs.
class MessageBoxRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // No language file at the start, so boxes show the texts checked in
        // ShowsTheSetsTextsCaptionAndIcon.
        g_szLanguageFile[0] = L'\0';
        AfxSetModalHook(&m_driver);
    }
    void TearDown() override
    {
        // The hook is removed and the name cleared before the file is deleted, so no later box
        // reads a file that is gone.
        AfxSetModalHook(NULL);
        g_szLanguageFile[0] = L'\0';
        if (!m_strLanguageFile.empty())
            ::DeleteFileW(m_strLanguageFile.c_str());
    }

    // Shows a box, reads it, performs the action and returns the result.
    INT_PTR Run(LPCWSTR pszText, UINT nType, Action nAction, ShownBox* pShown = NULL, LPCWSTR pszScreenshot = NULL)
    {
        CAMessageBoxEx box(pszText, nType);
        // The callback captures this call's locals by reference, so it is valid only during the
        // DoModal below and is set anew on each Run.
        m_driver.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            const HWND hBox = info.hWnd;
            if (pShown != NULL)
                *pShown = ReadBox(hBox);
            if (pszScreenshot != NULL)
                SaveScreenshot(hBox, pszScreenshot);
            // The action comes last, so the box is read and photographed in the state it was shown
            // in.
            Perform(hBox, nAction);
        };
        const INT_PTR nResult = box.DoModal();
        EXPECT_FALSE(m_driver.m_bTimedOut);
        if (pShown != NULL)
        {
            // The size the box computed for itself must match the window actually shown.
            EXPECT_EQ(box.GetBoxSize(), pShown->rcWindow.Size());
        }
        return nResult;
    }

    void UseLanguageFile(UINT nFixture)
    {
        // One fixed temporary name; TearDown deletes the file.
        m_strLanguageFile = TempPath(L"sorvane-msgbox-test.lng");
        ASSERT_TRUE(WriteFixture(nFixture, m_strLanguageFile.c_str()));
        wcscpy(g_szLanguageFile, m_strLanguageFile.c_str());
    }

    CScriptHook m_driver;
    std::wstring m_strLanguageFile;
};

struct RunCase
{
    UINT nType;
    Action nAction;
    INT_PTR nResult;
};

// Escape and the close box give IDCANCEL even for sets without a Cancel button, and Enter gives
// the first button's result.
const RunCase s_runCases[] = {
    {MB_OK, PRESS_6, IDOK},
    {MB_OK, KEY_ENTER, IDOK},
    {MB_OK, KEY_ESCAPE, IDCANCEL},
    {MB_OK, CLOSE_BOX, IDCANCEL},
    {MB_OKCANCEL, PRESS_6, IDOK},
    {MB_OKCANCEL, PRESS_2, IDCANCEL},
    {MB_YESNO, PRESS_6, IDYES},
    {MB_YESNO, PRESS_7, IDNO},
    {MB_YESNO, KEY_ESCAPE, IDCANCEL},
    {MB_YESNO, KEY_ENTER, IDYES},
    {MB_YESNOCANCEL, PRESS_2, IDCANCEL},
    {MB_ABORTRETRYIGNORE, PRESS_6, IDABORT},
    {MB_ABORTRETRYIGNORE, PRESS_7, IDRETRY},
    {MB_ABORTRETRYIGNORE, PRESS_2, IDIGNORE},
    {MB_CANCELTRYCONTINUE, PRESS_6, IDCANCEL},
    {MB_CANCELTRYCONTINUE, PRESS_7, IDTRYAGAIN},
    {MB_CANCELTRYCONTINUE, PRESS_2, IDCONTINUE},
    {MB_RETRYCANCEL, PRESS_7, IDTRYAGAIN},
};
}  // namespace

TEST_F(MessageBoxRunTest, ButtonsKeysAndCloseBoxGiveTheSetsResults)
{
    for (const RunCase& c : s_runCases)
    {
        // The action is printed as its number in Action.
        SCOPED_TRACE(::testing::Message() << "type " << c.nType << ", action " << c.nAction);
        EXPECT_EQ(c.nResult, Run(L"结果", c.nType, c.nAction));
    }
}

TEST_F(MessageBoxRunTest, ShowsTheSetsTextsCaptionAndIcon)
{
    struct Case
    {
        UINT nType;
        std::vector<std::wstring> buttons;
        LPCWSTR pszCaption;
        LPCWSTR pszIcon;
    };
    // Without an icon flag the warning icon shows; the 警告 caption comes only with abort, retry and
    // ignore.
    const Case cases[] = {
        {MB_OK, {L"确定(&O)"}, L"提示", IDI_WARNING},
        {MB_OKCANCEL | MB_ICONHAND, {L"确定(&O)", L"取消"}, L"提示", IDI_ERROR},
        {MB_YESNO | MB_ICONASTERISK, {L"是(&Y)", L"否(&N)"}, L"提示", IDI_INFORMATION},
        {MB_YESNOCANCEL | MB_ICONQUESTION, {L"是(&Y)", L"否(&N)", L"取消"}, L"提示", IDI_QUESTION},
        {MB_ABORTRETRYIGNORE, {L"终止(&A)", L"重试(&T)", L"忽略(&I)"}, L"警告", IDI_WARNING},
        {MB_CANCELTRYCONTINUE, {L"取消", L"重试(&T)", L"继续(&C)"}, L"提示", IDI_WARNING},
        {MB_OK | MB_DEFBUTTON2, {L"确定(&O)"}, L"提示", IDI_INFORMATION},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "type " << c.nType);
        ShownBox shown;
        Run(L"不支持的文件格式！", c.nType, KEY_ESCAPE, &shown);
        EXPECT_EQ(c.buttons, shown.buttons);
        EXPECT_EQ(c.pszCaption, shown.strCaption);
        // LoadIcon with a NULL instance returns the shared stock icon, so equal handles mean the
        // same icon.
        EXPECT_EQ(::LoadIconW(NULL, c.pszIcon), shown.hIcon);
        EXPECT_EQ(L"不支持的文件格式！", shown.strText);
    }
}

TEST_F(MessageBoxRunTest, TheBoxIsCentredInTheFullScreenArea)
{
    ShownBox shown;
    Run(L"不支持的文件格式！", MB_YESNO, KEY_ESCAPE, &shown);
    const int cxScreen = ::GetSystemMetrics(SM_CXFULLSCREEN);
    const int cyScreen = ::GetSystemMetrics(SM_CYFULLSCREEN);
    // Integer halving of the free space, e.g. a 1024-wide area and a 250-wide box give a left of
    // 387.
    EXPECT_EQ((cxScreen - shown.rcWindow.Width()) / 2, shown.rcWindow.left);
    EXPECT_EQ((cyScreen - shown.rcWindow.Height()) / 2, shown.rcWindow.top);
}

TEST_F(MessageBoxRunTest, ALongTextWrapsInsideTheBox)
{
    // 12 copies of a 16-character sentence make 192 characters without a line break, so only width
    // can wrap it.
    std::wstring strLong;
    for (int i = 0; i < 12; ++i)
        strLong += L"文件无法打开，请检查路径和格式。";
    ShownBox shown;
    Run(strLong.c_str(), MB_OK | MB_ICONHAND, PRESS_6, &shown, L"messagebox-long");
    // The box stops 40 short of the full-screen width.
    EXPECT_EQ(::GetSystemMetrics(SM_CXFULLSCREEN) - 40, shown.rcWindow.Width()) << "as wide as the screen allows";
    EXPECT_GT(shown.rcWindow.Height(), 120);
    // The text control is 76 narrower than the window, matching the text width plus 76 of the
    // layout.
    EXPECT_EQ(shown.rcWindow.Width() - 76, shown.rcText.Width());
    EXPECT_LE(shown.nTextNeeds, shown.rcText.Height());
    EXPECT_LT(shown.rcText.bottom, shown.nButtonsTop);
}

TEST_F(MessageBoxRunTest, EveryLineOfAPromptShowsAboveTheButtons)
{
    const struct
    {
        const wchar_t* pszText;
        const wchar_t* pszScreenshot;
    } cases[] = {
        {L"找不到用户手册：\nC:\\Program Files\\Sorvane\\Manual\\Sorvane.pdf", L"messagebox-two-lines"},
        {L"无法把文件交给正在运行的 Sorvane：文件不存在。\nC:\\设计\\花样.tsf", NULL},
        {L"第一行\n第二行\n第三行", NULL},
        {L"“打开一个已有的花样或机器针迹文件”和“在设计中测量两点之间的距离和角度”用了同一个快捷键 Ctrl+Shift+PgUp。\n"
         L"请给其中一个换一个键。",
         L"messagebox-shortcut-conflict"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.pszText)));
        ShownBox shown;
        Run(c.pszText, MB_OK | MB_ICONHAND, PRESS_6, &shown, c.pszScreenshot);
        // The text shows as given, line breaks included.
        EXPECT_EQ(c.pszText, shown.strText);
        EXPECT_LE(shown.nTextNeeds, shown.rcText.Height());
        EXPECT_LT(shown.rcText.bottom, shown.nButtonsTop);
    }
}

TEST_F(MessageBoxRunTest, TextsFollowTheLanguageFile)
{
    UseLanguageFile(IDR_FIXTURE_MSGBOX);
    ShownBox shown;
    Run(L"Unsupported file format!", MB_OK, PRESS_6, &shown);
    EXPECT_EQ(std::vector<std::wstring>{L"OK"}, shown.buttons);
    EXPECT_EQ(L"Note", shown.strCaption);
    Run(L"Overwrite?", MB_YESNOCANCEL, PRESS_7, &shown);
    EXPECT_EQ((std::vector<std::wstring>{L"Yes", L"No", L"Cancel"}), shown.buttons);
    Run(L"Disk error", MB_ABORTRETRYIGNORE, PRESS_6, &shown);
    EXPECT_EQ(L"Warning", shown.strCaption);
    EXPECT_EQ((std::vector<std::wstring>{L"终止(&A)", L"重试(&T)", L"忽略(&I)"}), shown.buttons);
}

TEST_F(MessageBoxRunTest, ScreenshotWithChineseText)
{
    ShownBox shown;
    EXPECT_EQ(IDOK, Run(L"不支持的文件格式！", MB_OK, KEY_ENTER, &shown, L"messagebox-chinese"));
    Run(L"是否保存对花样的修改？", MB_YESNOCANCEL | MB_ICONQUESTION, PRESS_2, &shown, L"messagebox-question");
}

namespace
{
// The width a line takes in the font the text control draws with.
int LineExtent(HWND hText, const std::wstring& strLine)
{
    // Measures one line as a single line; DT_NOPREFIX makes the & of R&D count as a character.
    HDC hDC = ::GetDC(hText);
    HGDIOBJ hOld = ::SelectObject(hDC, (HFONT)::SendMessageW(hText, WM_GETFONT, 0, 0));
    RECT rc = {0, 0, 0, 0};
    ::DrawTextW(hDC, strLine.c_str(), -1, &rc, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(hText, hDC);
    return rc.right;
}

std::vector<std::wstring> LinesOf(const std::wstring& strText)
{
    // Starts with one empty line so the first characters have a line to join; a text without line
    // breaks gives one line, and a trailing one gives an empty last line of extent 0.
    std::vector<std::wstring> lines(1);
    for (wchar_t ch : strText)
        if (ch == L'\n')
            lines.emplace_back();
        else
            lines.back() += ch;
    return lines;
}
}  // namespace

// The hand-over messages and the range messages lost the end of their lines: the box measured them in its device
// context's default font, not the dialog font the text control draws with, and kept narrow boxes narrow. Each line
// now fits its control whole, the box widened for it up to the screen's limit; a line wider than that wraps, and
// every wrapped line shows. A name without spaces wider than the screen (a long path, a long design name) was
// measured unbroken, one line high, and lost its end: it breaks where the line ends, as the control draws it.
// A short refusal stood far right of the icon: every text starts next to it.
TEST_F(MessageBoxRunTest, EveryLineShowsWholeInTheFontItIsDrawnWith)
{
    // 240 copies of one character with no space, so the path can only break inside a word.
    const std::wstring strLongPath = L"C:\\设计\\" + std::wstring(240, L'长') + L".tsf";
    std::wstring strLetters;
    // Even positions take 'A' plus i % 26 and odd ones 'a' plus i % 26, giving 235 letters without
    // a space.
    for (int i = 0; i < 235; ++i)
        strLetters += static_cast<wchar_t>((i % 2 == 0 ? L'A' : L'a') + i % 26);
    const std::wstring strLatinPath = L"C:\\Designs\\" + strLetters + L".dst";  // 250 characters, no space
    const struct
    {
        std::wstring strText;
        UINT nType;
        const wchar_t* pszScreenshot;
        bool bWraps;  // only a line wider than the screen allows
    } cases[] = {
        {L"无法把文件交给正在运行的 Sorvane：文件不存在。\nC:\\设计\\花样.tsf", MB_OK | MB_ICONEXCLAMATION,
         L"messagebox-handover-missing", false},
        {L"无法把文件交给正在运行的 Sorvane：不是本程序能打开的文件类型（.tsf、.dst、.dsb、.dsz、.edd、.tst）。\n"
         L"C:\\Users\\设计师\\Documents\\Sorvane 设计\\2024 春季\\客户 R&D\\花样 说明.txt",
         MB_OK | MB_ICONEXCLAMATION, L"messagebox-handover-type", false},
        {L"无法把文件交给正在运行的 Sorvane：文件的完整路径超过 255 个字符。\n" + strLongPath,
         MB_OK | MB_ICONEXCLAMATION, L"messagebox-handover-too-long", true},
        {L"无法把文件交给正在运行的 Sorvane：文件不存在。\n" + strLatinPath, MB_OK | MB_ICONEXCLAMATION,
         L"messagebox-handover-250-latin", true},
        {L"是否将改动保存到 " + strLetters, MB_YESNOCANCEL | MB_ICONQUESTION, L"messagebox-save-235-letters", true},
        {L"分辨率：请输入一个介于 30 和 200 之间的数字。", MB_OK | MB_ICONEXCLAMATION, L"messagebox-range-resolution",
         false},
        {L"行 数：请输入一个介于 1 和 30 之间的数字。", MB_OK | MB_ICONEXCLAMATION, nullptr, false},
        {L"行 数：请输入一个数字。", MB_OK | MB_ICONEXCLAMATION, L"messagebox-short-refusal", false},
        {L"宽度：请输入一个介于 0.01 和 2000.00 之间的数字。", MB_YESNO, nullptr, false},
        {L"确定？", MB_OK, nullptr, false},
    };
    const int cxScreen = ::GetSystemMetrics(SM_CXFULLSCREEN);
    const int cyScreen = ::GetSystemMetrics(SM_CYFULLSCREEN);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.strText));
        std::vector<int> extents;
        CRect rcClient;
        CSize sizeDrawn;
        CRect rcText;
        CRect rcIcon;
        CRect rcWindow;
        std::wstring strShown;
        CAMessageBoxEx box(c.strText.c_str(), c.nType);
        // Everything is read while the box is shown, then IDCANCEL is posted so the box ends after
        // this callback returns.
        m_driver.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            const HWND hText = ::GetDlgItem(info.hWnd, IDC_MESSAGEBOX_TEXT);
            for (const std::wstring& strLine : LinesOf(c.strText))
                extents.push_back(LineExtent(hText, strLine));
            ::GetClientRect(info.hWnd, &rcClient);
            ::GetWindowRect(info.hWnd, &rcWindow);
            ::GetWindowRect(hText, &rcText);
            ::MapWindowPoints(NULL, info.hWnd, reinterpret_cast<POINT*>(&rcText), 2);
            ::GetWindowRect(::GetDlgItem(info.hWnd, IDC_MESSAGEBOX_ICON), &rcIcon);
            ::MapWindowPoints(NULL, info.hWnd, reinterpret_cast<POINT*>(&rcIcon), 2);
            // Measured at the control's own width, so the checks below compare the drawn text
            // against the control that holds it.
            sizeDrawn = SizeDrawn(hText, c.strText, rcText.Width());
            strShown = WindowText(hText);
            if (c.pszScreenshot != nullptr)
                SaveScreenshot(info.hWnd, c.pszScreenshot);
            ::PostMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
        };
        box.DoModal();
        EXPECT_EQ(c.strText, strShown);
        EXPECT_LE(rcText.right, rcClient.right) << "the text stays inside the box";
        EXPECT_LE(sizeDrawn.cx, rcText.Width()) << "no line runs past the control's right edge";
        EXPECT_LE(sizeDrawn.cy, rcText.Height()) << "no line is cut off below";
        // The text starts 3 right of the icon, as the layout's 57 and 60 do.
        EXPECT_EQ(rcIcon.right + 3, rcText.left) << "the text starts next to the icon";
        EXPECT_GE(rcWindow.left, 0);
        EXPECT_LE(rcWindow.right, cxScreen);
        EXPECT_LE(rcWindow.bottom, cyScreen);
        // A case wraps when its widest line, as measured, is wider than the text control.
        const bool bWraps = *std::max_element(extents.begin(), extents.end()) > rcText.Width();
        for (int nExtent : extents)
            EXPECT_TRUE(nExtent <= rcText.Width() || rcWindow.Width() >= cxScreen - 60)
                << "a line wider than its control only in a box as wide as the screen allows: " << nExtent << " > "
                << rcText.Width();
        EXPECT_EQ(c.bWraps, bWraps);
    }
}

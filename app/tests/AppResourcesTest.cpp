// The start-up resources read back through the system (a wrong code page in the .rc files shows as
// mojibake here), the hand-over path rule, and the About box on screen.
#include "AppIds.h"
#include "CAboutDlg.h"
#include "CHandoverPath.h"
#include "CProgramInfo.h"
#include "DocumentIds.h"
#include "FunctionCode.h"
#include "Localisation.h"
#include "TestSupport.h"
#include "PropBarIds.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
std::wstring LoadResString(UINT nID)
{
    // With a buffer length of 0, LoadStringW stores a read-only pointer to the resource text in
    // pText and returns its length. The text is not terminated there, so the length bounds the
    // copy.
    const wchar_t* pText = nullptr;
    const int nLength = ::LoadStringW(::GetModuleHandleW(nullptr), nID, reinterpret_cast<LPWSTR>(&pText), 0);
    return nLength > 0 ? std::wstring(pText, nLength) : std::wstring();
}

std::wstring MenuText(HMENU hMenu, UINT nPos)
{
    // Texts over 255 characters are cut, and nPos counts every item.
    wchar_t szText[256] = {};
    ::GetMenuStringW(hMenu, nPos, szText, 256, MF_BYPOSITION);
    return szText;
}

void CollectCommands(HMENU hMenu, std::vector<UINT>& commands)
{
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
    {
        // Works depth first in menu order: popups are searched but not listed, and items whose id
        // is 0 are skipped.
        if (HMENU hSub = ::GetSubMenu(hMenu, i))
            CollectCommands(hSub, commands);
        else if (const UINT nID = ::GetMenuItemID(hMenu, i); nID != 0)
            commands.push_back(nID);
    }
}
}  // namespace

TEST(AppStrings, ChineseTextsReadBackExactly)
{
    // Each string must come back character for character; a text stored under the wrong code page
    // differs here.
    const struct
    {
        UINT nID;
        const wchar_t* pszText;
    } cases[] = {
        {IDS_OLE_INIT_FAILED, L"OLE 初始化失败。请确保 OLE 库是正确的版本。"},
        {IDR_MAINFRAME, L"Sorvane"},
        {IDR_DESIGNTYPE, L"Sorvane\n花样设计\nSorvane\nTessaloom Files(*.tsf)\n.tsf\nSorvane.Embroidery\nSorvane Embroidery CAD"},
        {IDS_FILTER_TSF, L"Sorvane(*.TSF)"},
        {IDS_FILTER_DST, L"田岛(*.DST)"},
        {IDS_FILTER_DSZ, L"ZSK(*.DSZ)"},
        {IDS_FILTER_DSB, L"百灵达(*.DSB)"},
        {IDS_FILTER_BMP, L"位图(*.BMP)"},
        {IDS_UNSUPPORTED_FORMAT, L"不支持的文件格式！"},
        {IDS_DESIGN_NAME, L"花样设计"},
        {IDS_FUNCCODE_FIRST + FunctionCode::NORMAL, L"正常"},
        {IDS_FUNCCODE_FIRST + FunctionCode::TRIM_JUMP, L"剪线跳针"},
        {IDS_FUNCCODE_FIRST + FunctionCode::TWO_STOPS, L"两个停针"},
        {IDS_FUNCCODE_FIRST + FunctionCode::COLOR_CHANGE, L"换色"},
        {IDS_FUNCCODE_FIRST + FunctionCode::FAST, L"快速"},
        {ID_LANGUAGE_BUILTIN, L"使用程序内置的简体中文界面\n简体中文"},
        {32928, L"绣线方案\n绣线方案"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadResString(c.nID), c.pszText) << c.nID;
}

TEST(AppStrings, HandoverMessagesNameThePath)
{
    for (UINT nID : {IDS_HANDOVER_MISSING, IDS_HANDOVER_TYPE, IDS_HANDOVER_TOO_LONG, IDS_HANDOVER_NOT_LOCAL})
    {
        const std::wstring strText = LoadResString(nID);
        // Each hand-over message starts with the same lead and carries a %1 insert where the path
        // goes.
        EXPECT_EQ(strText.find(L"无法把文件交给正在运行的 Sorvane"), 0u) << nID;
        EXPECT_NE(strText.find(L"%1"), std::wstring::npos) << nID;
    }
}

TEST(AppStrings, EveryMenuCommandHasPromptAndTip)
{
    for (UINT nMenu : {IDR_MAINFRAME, IDR_DESIGNTYPE})
    {
        HMENU hMenu = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(nMenu));
        ASSERT_NE(hMenu, nullptr);
        std::vector<UINT> commands;
        CollectCommands(hMenu, commands);
        // Requiring more than 5 commands keeps an empty collection from passing the loop with
        // nothing checked.
        EXPECT_GT(commands.size(), 5u);
        for (UINT nID : commands)
        {
            const std::wstring strText = LoadResString(nID);
            const size_t nBreak = strText.find(L'\n');
            // The command's string needs text on both sides of its first '\n': "Open\nOpen"
            // passes, while "\nOpen" and "Open\n" fail.
            EXPECT_TRUE(nBreak != std::wstring::npos && nBreak > 0 && nBreak + 1 < strText.size())
                << nMenu << " " << nID;
        }
        ::DestroyMenu(hMenu);
    }
}

// A command's prompt and tip (the status bar's text and the tool tip's) have no blank at either end, where it shows
// as a gap, and a double one before the key a tip adds.
TEST(AppStrings, CommandPromptsAndTipsHaveNoBlankAtTheirEdges)
{
    std::vector<UINT> blocks;
    ::EnumResourceNamesW(
        ::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(6) /* RT_STRING */,
        [](HMODULE, LPCWSTR, LPWSTR pszName, LONG_PTR pBlocks) -> BOOL {
            reinterpret_cast<std::vector<UINT>*>(pBlocks)->push_back(LOWORD(reinterpret_cast<ULONG_PTR>(pszName)));
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&blocks));
    // Only ids in this range whose string has a '\n' are checked as a prompt and tip; all others
    // are skipped.
    const UINT FIRST_COMMAND = 0x8000;
    const UINT LAST_COMMAND = 0xEFFF;
    size_t nCommands = 0;
    for (UINT nBlock : blocks)
    {
        // Example: block 2049 covers ids 32768 to 32783, the first block in the command range.
        for (UINT nID = (nBlock - 1) * 16; nID < nBlock * 16; ++nID)
        {
            const std::wstring strText = LoadResString(nID);
            if (nID < FIRST_COMMAND || nID > LAST_COMMAND || strText.find(L'\n') == std::wstring::npos)
                continue;
            ++nCommands;
            // Splits on every '\n'. nEnd is clamped to the length when no further break is found,
            // and nStart <= size also visits the part after a trailing '\n'. "Save\nSave " fails
            // on the tip's trailing blank.
            for (size_t nStart = 0, nEnd = 0; nStart <= strText.size(); nStart = nEnd + 1)
            {
                nEnd = std::min(strText.find(L'\n', nStart), strText.size());
                const std::wstring strPart = strText.substr(nStart, nEnd - nStart);
                EXPECT_TRUE(strPart.empty() || (strPart.front() != L' ' && strPart.back() != L' '))
                    << nID << " \"" << strPart << "\"";
            }
        }
    }
    // Requiring more than 100 command strings keeps a failed enumeration from passing with nothing
    // checked.
    EXPECT_GT(nCommands, 100u);
}

TEST(AppMenus, FrameMenuWithoutDocuments)
{
    HMENU hMenu = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
    // Without documents the frame has exactly two top-level menus.
    ASSERT_EQ(::GetMenuItemCount(hMenu), 2);
    EXPECT_EQ(MenuText(hMenu, 0), L"文件(&F)");
    EXPECT_EQ(MenuText(hMenu, 1), L"帮助(&H)");
    HMENU hFile = ::GetSubMenu(hMenu, 0);
    std::vector<UINT> commands;
    CollectCommands(hFile, commands);
    // Exactly these commands, in this order. MenuText positions also count items without a command
    // id, so the print setup item sits at position 3.
    EXPECT_EQ(commands,
              (std::vector<UINT>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_PRINT_SETUP, ID_FILE_MRU_FILE1, ID_APP_EXIT}));
    EXPECT_EQ(MenuText(hFile, 0), L"新建(&N)\tCtrl+N");
    EXPECT_EQ(MenuText(hFile, 1), L"打开(&O)...\tCtrl+O");
    EXPECT_EQ(MenuText(hFile, 3), L"打印设置(&R)...");
    // The About command must be the first item of the second menu; the About box test posts it.
    EXPECT_EQ(::GetMenuItemID(::GetSubMenu(hMenu, 1), 0), (UINT)ID_APP_ABOUT);
    EXPECT_EQ(MenuText(::GetSubMenu(hMenu, 1), 0), L"关于(&A)...");
    ::DestroyMenu(hMenu);
}

TEST(AppMenus, DocumentMenuPositionsOtherPartsRelyOn)
{
    HMENU hMenu = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_DESIGNTYPE));
    ASSERT_NE(hMenu, nullptr);
    const int nCount = ::GetMenuItemCount(hMenu);
    EXPECT_EQ(MenuText(hMenu, 0), L"文件(&F)");
    EXPECT_EQ(MenuText(hMenu, 1), L"编辑(&E)");
    // Top-level menus are checked by position: 0, 1, 5 and the last one.
    EXPECT_EQ(MenuText(hMenu, 5), L"排列(&A)");
    EXPECT_EQ(MenuText(hMenu, nCount - 1), L"帮助(&H)");

    HMENU hEdit = ::GetSubMenu(hMenu, 1);
    const struct
    {
        HMENU hParent;
        UINT nPos;
        const wchar_t* pszText;
    } popups[] = {
        {hEdit, 9, L"多功能复制"},
        {hEdit, 19, L"格式转换"},
        {hEdit, 20, L"封套变形"},
        {::GetSubMenu(hMenu, 5), 17, L"对齐"},
        {::GetSubMenu(hMenu, 5), 18, L"尺寸"},
        {::GetSubMenu(hMenu, 5), 20, L"成形"},
    };
    // Each listed position must hold a popup with that title, not a plain command.
    for (const auto& p : popups)
    {
        EXPECT_EQ(MenuText(p.hParent, p.nPos), p.pszText) << p.nPos;
        EXPECT_NE(::GetSubMenu(p.hParent, p.nPos), nullptr) << p.nPos;
    }

    HMENU hHelp = ::GetSubMenu(hMenu, nCount - 1);
    HMENU hLanguage = nullptr;
    // The language popup is found by its title inside the last menu. Its first item must carry id
    // 33231 and the built-in language's name.
    for (int i = 0; i < ::GetMenuItemCount(hHelp); ++i)
        if (MenuText(hHelp, i) == L"语言")
            hLanguage = ::GetSubMenu(hHelp, i);
    ASSERT_NE(hLanguage, nullptr);
    EXPECT_EQ(::GetMenuItemID(hLanguage, 0), 33231u);
    EXPECT_EQ(MenuText(hLanguage, 0), L"简体中文");
    ::DestroyMenu(hMenu);
}

TEST(AppMenus, ClassicTemplatesSoTheTextsCanBeRestored)
{
    for (UINT nMenu : {IDR_MAINFRAME, IDR_DESIGNTYPE})
    {
        HRSRC hInfo = ::FindResourceW(nullptr, MAKEINTRESOURCEW(nMenu), RT_MENU);
        ASSERT_NE(hInfo, nullptr);
        const WORD* pHeader = static_cast<const WORD*>(::LockResource(::LoadResource(nullptr, hInfo)));
        // A menu resource starts with a version word and a header-size word. 0 and 0 mark the
        // classic MENU template; MENUEX has version 1.
        EXPECT_EQ(pHeader[0], 0) << "version of menu " << nMenu;
        EXPECT_EQ(pHeader[1], 0) << "header size of menu " << nMenu;
    }
}

TEST(AppAccelerators, BuiltInTableInOrder)
{
    // The loaded table must match this one entry for entry, in this order, and hold 63 entries.
    const ACCEL expected[] = {
        {FCONTROL, 'C', ID_COPY}, {FCONTROL, 'X', ID_CUT}, {0, VK_DELETE, ID_DELETE}, {FCONTROL, 'D', ID_DUPLICATE},
        {FCONTROL, 'V', ID_PASTE}, {FCONTROL, 'Y', ID_REDO}, {FCONTROL, 'Z', ID_UNDO}, {0, 'M', ID_TOOL_MEASURE},
        {FCONTROL, 'N', ID_FILE_NEW}, {FCONTROL, 'O', ID_FILE_OPEN}, {FCONTROL, 'P', ID_FILE_PRINT},
        {FCONTROL, 'S', ID_FILE_SAVE}, {0, VK_F2, ID_VIEW_ZOOM_FIT}, {FSHIFT, 'Z', ID_VIEW_ZOOM_OUT},
        {0, '1', ID_VIEW_ZOOM_1TO1}, {0, 'Z', ID_VIEW_ZOOM_IN}, {0, 'B', ID_VIEW_ZOOM_BOX}, {0, VK_F6, ID_NEXT_PANE},
        {0, 'G', ID_TOOL_CREATE_STITCH}, {0, 'H', ID_TOOL_RESHAPE}, {0, 'E', ID_TOOL_EDIT_STITCHES},
        {FCONTROL, 'L', ID_TOOL_POLY_SELECT}, {0, 'O', ID_TOOL_SELECT}, {FSHIFT, VK_F6, ID_PREV_PANE},
        {0, VK_ADD, ID_STEP_BACK_100}, {0, VK_SUBTRACT, ID_STEP_100}, {0, VK_NEXT, ID_STEP_BACK_COLOR},
        {0, VK_PRIOR, ID_STEP_COLOR}, {0, VK_END, ID_STEP_END}, {0, VK_HOME, ID_STEP_START},
        {FCONTROL, 'T', ID_STEP_BACK_OBJECT}, {FSHIFT, 'T', ID_STEP_OBJECT}, {FCONTROL, VK_TAB, ID_SELECT_AND_NEXT},
        {FCONTROL | FSHIFT, VK_TAB, ID_SELECT_AND_PREV}, {0, VK_TAB, ID_SELECT_NEXT}, {FSHIFT, VK_TAB, ID_SELECT_PREV},
        {FSHIFT, 'E', ID_STITCHTYPE_E}, {FSHIFT, 'M', ID_STITCHTYPE_TATAMI}, {FSHIFT, 'I', ID_STITCHTYPE_SATIN},
        {0, 'U', ID_EFFECT_UNDERLAY}, {FSHIFT, 'D', ID_DISPLAY_PICTURE}, {FSHIFT, 'G', ID_DISPLAY_GRID},
        {FSHIFT, 'C', ID_DISPLAY_LINKS}, {FSHIFT, 'F', ID_DISPLAY_CODES}, {0, VK_OEM_PERIOD, ID_DISPLAY_POINTS},
        {FSHIFT, 'R', ID_DISPLAY_RULERS}, {0, 'L', ID_DISPLAY_OUTLINES}, {0, '3', ID_DISPLAY_TRUE_VIEW_1},
        {0, 'T', ID_DISPLAY_TRUE_VIEW_2}, {0, 'S', ID_DISPLAY_STITCHES}, {FCONTROL, 'G', 33071}, {0, 'K', 33075},
        {FCONTROL, 'U', 33072}, {FSHIFT, 'K', 33076},
        {FCONTROL, 'A', 33013}, {0, VK_ESCAPE, 33014}, {0, 'A', ID_OBJECT_PROPERTIES}, {FSHIFT, 'L', 33035},
        {0, VK_F4, ID_VIEW_OPTIONS}, {0, 'R', ID_VIEW_REDRAW}, {0, 'V', ID_VIEW_PREVIOUS}, {0, 'D', ID_VIEW_SLOWSHOW},
        {FSHIFT, 'J', 33034},
    };
    HACCEL hAccel = ::LoadAcceleratorsW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
    ASSERT_NE(hAccel, nullptr);
    const int nCount = ::CopyAcceleratorTableW(hAccel, nullptr, 0);
    ASSERT_EQ(nCount, 63);
    std::vector<ACCEL> table(nCount);
    ::CopyAcceleratorTableW(hAccel, table.data(), nCount);
    for (int i = 0; i < nCount; ++i)
    {
        // The loaded entries carry FVIRTKEY and FNOINVERT on every key, so the expected flags list
        // only the modifiers and the two are added here.
        EXPECT_EQ(table[i].fVirt, expected[i].fVirt | FVIRTKEY | FNOINVERT) << i;
        EXPECT_EQ(table[i].key, expected[i].key) << i;
        EXPECT_EQ(table[i].cmd, expected[i].cmd) << i;
    }
    ::DestroyAcceleratorTable(hAccel);
}

TEST(AppIcons, EachIconHasThreeSizes)
{
    for (UINT nIcon : {IDR_MAINFRAME, IDR_DESIGNTYPE, IDI_ABOUT})
    {
        for (int nSize : {16, 32, 48})
        {
            // Each icon is asked for at exactly 16, 32 and 48 pixels, and its colour bitmap must
            // be that wide.
            HICON hIcon = static_cast<HICON>(
                ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(nIcon), IMAGE_ICON, nSize, nSize, 0));
            ASSERT_NE(hIcon, nullptr) << nIcon << " " << nSize;
            // GetIconInfo hands out bitmaps the caller must delete, hence the DeleteObject calls.
            ICONINFO info = {};
            ASSERT_TRUE(::GetIconInfo(hIcon, &info));
            BITMAP bm = {};
            ::GetObjectW(info.hbmColor, sizeof(bm), &bm);
            EXPECT_EQ(bm.bmWidth, nSize) << nIcon;
            ::DeleteObject(info.hbmColor);
            ::DeleteObject(info.hbmMask);
            ::DestroyIcon(hIcon);
        }
    }
}

TEST(AppVersion, FileVersionReadsAsTheAboutBoxShowsIt)
{
    CString strVersion;
    ASSERT_TRUE(CProgramInfo::ReadFileVersion(CProgramInfo::GetProgramPath(), strVersion));
    // All four parts of the version resource, as the About box receives them.
    EXPECT_EQ(std::wstring(strVersion), L"5.2.13.0415");
}

class HandoverPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Empty files with design, stitch and program extensions, plus a folder named like a
        // design.
        for (const wchar_t* pszName : {L"design.TSF", L"stitches.dst", L"program.exe"})
            m_folder.Write(pszName, {});
        m_folder.AddFolder(L"folder.tsf");
        // The trailing backslash lets the case paths be plain concatenations.
        m_strFolder = std::wstring(m_folder.Path()) + L"\\";
    }

    CScratchFolder m_folder{_T("SorvaneHandoverPath")};
    std::wstring m_strFolder;
};

TEST_F(HandoverPathTest, VerdictTable)
{
    // Longer than MAX_PATH: the folder plus 264 more characters.
    const std::wstring strLong = m_strFolder + std::wstring(260, L'a') + L".tsf";
    const struct
    {
        std::wstring strPath;
        CHandoverPath::Verdict verdict;
    } cases[] = {
        {m_strFolder + L"design.TSF", CHandoverPath::Accepted},
        {m_strFolder + L"stitches.dst", CHandoverPath::Accepted},
        {m_strFolder + L"missing.tsf", CHandoverPath::Missing},
        {m_strFolder + L"folder.tsf", CHandoverPath::Missing},
        {m_strFolder + L"program.exe", CHandoverPath::WrongType},
        {m_strFolder + L"design.TSF:stream", CHandoverPath::WrongType},
        {m_strFolder + L"noextension", CHandoverPath::WrongType},
        {L"\\\\srv\\s\\x.tsf", CHandoverPath::NotLocal},
        {L"\\\\?\\" + m_strFolder + L"design.TSF", CHandoverPath::NotLocal},
        {L"\\\\.\\C:\\x.tsf", CHandoverPath::NotLocal},
        {L"design.TSF", CHandoverPath::NotLocal},
        {L"C:design.TSF", CHandoverPath::NotLocal},
        {strLong, CHandoverPath::TooLong},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CHandoverPath::Check(c.strPath.c_str()), c.verdict) << std::string(c.strPath.begin(), c.strPath.end());
}

TEST_F(HandoverPathTest, FullPathResolvesAgainstTheWorkingFolder)
{
    wchar_t szOld[MAX_PATH];
    ::GetCurrentDirectoryW(MAX_PATH, szOld);
    ::SetCurrentDirectoryW(m_strFolder.c_str());
    // The working folder is restored before any check, so a failing expectation cannot leave later
    // tests inside the scratch folder.
    const CString strFull = CHandoverPath::FullPath(L"design.TSF");
    ::SetCurrentDirectoryW(szOld);
    EXPECT_EQ(std::wstring(strFull), m_strFolder + L"design.TSF");
    // The resolved path must then pass Check like any absolute path.
    EXPECT_EQ(CHandoverPath::Check(strFull), CHandoverPath::Accepted);
}

TEST(HandoverAtom, OnlyStringAtomsWithAName)
{
    CString strPath;
    // 0 and 5 lie below 0xC000, where integer atoms live, and "#5" makes integer atom 5. Only
    // string atoms, at 0xC000 and above, may yield a path.
    EXPECT_FALSE(CHandoverPath::ReadAtom(0, strPath));
    EXPECT_FALSE(CHandoverPath::ReadAtom(5, strPath));
    const ATOM integerAtom = ::GlobalAddAtomW(L"#5");
    EXPECT_FALSE(CHandoverPath::ReadAtom(integerAtom, strPath));
    const ATOM atom = ::GlobalAddAtomW(L"C:\\some\\design.tsf");
    ASSERT_GE(atom, 0xC000);
    ASSERT_TRUE(CHandoverPath::ReadAtom(atom, strPath));
    EXPECT_EQ(std::wstring(strPath), L"C:\\some\\design.tsf");
    ::GlobalDeleteAtom(atom);
}

class AboutBoxTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The dialog is modeless, made with Create, so it is destroyed here. The language file is
        // cleared so that later tests get the built-in texts.
        if (m_dlg.m_hWnd != nullptr)
            m_dlg.DestroyWindow();
        g_szLanguageFile[0] = 0;
        if (!m_strLanguageFile.empty())
            ::DeleteFileW(m_strLanguageFile.c_str());
    }
    std::wstring Text(int nID)
    {
        CString strText;
        m_dlg.GetDlgItemText(nID, strText);
        return std::wstring(strText);
    }

    // Constructed with the file version string that the version fields are expected to show.
    CAboutDlg m_dlg{L"5.2.13.0415"};
    std::wstring m_strLanguageFile;
};

TEST_F(AboutBoxTest, ShowsItsVersionsAndTheAcknowledgement)
{
    ASSERT_TRUE(m_dlg.Create(IDD_ABOUTBOX));
    // The version label shows only the first two parts of the file version; the full string goes
    // in its own field.
    EXPECT_EQ(Text(IDC_ABOUT_VERSION), L"版本: 5.2");
    EXPECT_EQ(Text(IDC_ABOUT_FILEVERSION), L"5.2.13.0415");
    EXPECT_EQ(Text(IDC_ABOUT_PRODUCT), L"产品号:");
    EXPECT_EQ(Text(IDOK), L"确定");
    CString strCaption;
    m_dlg.GetWindowText(strCaption);
    EXPECT_EQ(std::wstring(strCaption), L"关于");
    // What the licence of the JPEG decoder asks of a program that ships it, word for word.
    EXPECT_EQ(Text(IDC_ABOUT_ACKNOWLEDGEMENT),
              L"This software is based in part on the work of the Independent JPEG Group.");

    // Shown and updated before the whole-window check, so the dialog has painted.
    m_dlg.ShowWindow(SW_SHOW);
    m_dlg.UpdateWindow();
    Pump();
    ExpectShownWhole(m_dlg.m_hWnd, L"about-box");
}

TEST_F(AboutBoxTest, VersionLabelFollowsTheLanguageFile)
{
    m_strLanguageFile = TempPath(L"AboutTest.lng");
    // The language file replaces the label and the caption, while the file version stays as given.
    ASSERT_TRUE(WriteUnicodeFile(m_strLanguageFile, L"[Language]\r\nLanguage=1033\r\n[101]\r\n2396=Version:\r\n0=About\r\n"));
    // Set before Create, because the dialog takes its texts when it is created.
    wcscpy(g_szLanguageFile, m_strLanguageFile.c_str());
    ASSERT_TRUE(m_dlg.Create(IDD_ABOUTBOX));
    EXPECT_EQ(Text(IDC_ABOUT_VERSION), L"Version: 5.2");
    EXPECT_EQ(Text(IDC_ABOUT_FILEVERSION), L"5.2.13.0415");
    CString strCaption;
    m_dlg.GetWindowText(strCaption);
    EXPECT_EQ(std::wstring(strCaption), L"About");
}

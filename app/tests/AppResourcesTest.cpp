// The start-up resources read back through the system (a wrong code page in the .rc files shows as
// mojibake here), the hand-over path rule, and the About box on screen.
#include "AppIds.h"
#include "CAboutDlg.h"
#include "CHandoverPath.h"
#include "CProgramInfo.h"
#include "Localisation.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::wstring LoadResString(UINT nID)
{
    const wchar_t* pText = nullptr;
    const int nLength = ::LoadStringW(::GetModuleHandleW(nullptr), nID, reinterpret_cast<LPWSTR>(&pText), 0);
    return nLength > 0 ? std::wstring(pText, nLength) : std::wstring();
}

std::wstring MenuText(HMENU hMenu, UINT nPos)
{
    wchar_t szText[256] = {};
    ::GetMenuStringW(hMenu, nPos, szText, 256, MF_BYPOSITION);
    return szText;
}

void CollectCommands(HMENU hMenu, std::vector<UINT>& commands)
{
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
    {
        if (HMENU hSub = ::GetSubMenu(hMenu, i))
            CollectCommands(hSub, commands);
        else if (const UINT nID = ::GetMenuItemID(hMenu, i); nID != 0)
            commands.push_back(nID);
    }
}
}  // namespace

TEST(AppStrings, ChineseTextsReadBackExactly)
{
    const struct
    {
        UINT nID;
        const wchar_t* pszText;
    } cases[] = {
        {100, L"OLE 初始化失败。请确保 OLE 库是正确的版本。"},
        {127, L"Sorvane"},
        {128, L"Sorvane\n花样设计\nSorvane\nTessaloom Files(*.tsf)\n.tsf\nSorvane.Embroidery\nSorvane Embroidery CAD"},
        {6101, L"Tessaloom(*.TSF)"},
        {6102, L"田岛(*.DST)"},
        {6103, L"ZSK(*.DSZ)"},
        {6104, L"百灵达(*.DSB)"},
        {6105, L"位图(*.BMP)"},
        {6315, L"不支持的文件格式！"},
        {6326, L"花样设计"},
        {33181, L"正常"},
        {33184, L"剪线跳针"},
        {33187, L"两个停针"},
        {33190, L"换色"},
        {33192, L"快速"},
        {33231, L"使用程序内置的简体中文界面\n简体中文"},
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
        EXPECT_GT(commands.size(), 5u);
        for (UINT nID : commands)
        {
            const std::wstring strText = LoadResString(nID);
            const size_t nBreak = strText.find(L'\n');
            EXPECT_TRUE(nBreak != std::wstring::npos && nBreak > 0 && nBreak + 1 < strText.size())
                << nMenu << " " << nID;
        }
        ::DestroyMenu(hMenu);
    }
}

TEST(AppMenus, FrameMenuWithoutDocuments)
{
    HMENU hMenu = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
    ASSERT_EQ(::GetMenuItemCount(hMenu), 2);
    EXPECT_EQ(MenuText(hMenu, 0), L"文件(&F)");
    EXPECT_EQ(MenuText(hMenu, 1), L"帮助(&H)");
    HMENU hFile = ::GetSubMenu(hMenu, 0);
    std::vector<UINT> commands;
    CollectCommands(hFile, commands);
    EXPECT_EQ(commands, (std::vector<UINT>{57600, 57601, 57606, 57616, 57665}));
    EXPECT_EQ(MenuText(hFile, 0), L"新建(&N)\tCtrl+N");
    EXPECT_EQ(MenuText(hFile, 1), L"打开(&O)...\tCtrl+O");
    EXPECT_EQ(MenuText(hFile, 3), L"打印设置(&R)...");
    EXPECT_EQ(::GetMenuItemID(::GetSubMenu(hMenu, 1), 0), 57664u);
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
    for (const auto& p : popups)
    {
        EXPECT_EQ(MenuText(p.hParent, p.nPos), p.pszText) << p.nPos;
        EXPECT_NE(::GetSubMenu(p.hParent, p.nPos), nullptr) << p.nPos;
    }

    HMENU hHelp = ::GetSubMenu(hMenu, nCount - 1);
    HMENU hLanguage = nullptr;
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
        EXPECT_EQ(pHeader[0], 0) << "version of menu " << nMenu;
        EXPECT_EQ(pHeader[1], 0) << "header size of menu " << nMenu;
    }
}

TEST(AppAccelerators, BuiltInTableInOrder)
{
    const ACCEL expected[] = {
        {FCONTROL, 'C', 32772}, {FCONTROL, 'X', 32771}, {0, VK_DELETE, 32774}, {FCONTROL, 'D', 32777},
        {FCONTROL, 'V', 32773}, {FCONTROL, 'Y', 32776}, {FCONTROL, 'Z', 32775}, {0, 'M', 32889},
        {FCONTROL, 'N', 57600}, {FCONTROL, 'O', 57601}, {FCONTROL, 'P', 57607}, {FCONTROL, 'S', 57603},
        {0, VK_F2, 32813}, {FSHIFT, 'Z', 32815}, {0, '1', 32811}, {0, 'Z', 32814},
        {0, 'B', 32812}, {0, VK_F6, 57680}, {0, 'G', 32856}, {0, 'H', 32848},
        {0, 'E', 32849}, {FCONTROL, 'L', 32847}, {0, 'O', 32846}, {FSHIFT, VK_F6, 57681},
        {0, VK_ADD, 32898}, {0, VK_SUBTRACT, 32893}, {0, VK_NEXT, 32900}, {0, VK_PRIOR, 32895},
        {0, VK_END, 32992}, {0, VK_HOME, 32991}, {FCONTROL, 'T', 32899}, {FSHIFT, 'T', 32894},
        {FCONTROL, VK_TAB, 32995}, {FCONTROL | FSHIFT, VK_TAB, 32996}, {0, VK_TAB, 32993}, {FSHIFT, VK_TAB, 32994},
        {FSHIFT, 'E', 32783}, {FSHIFT, 'M', 32782}, {FSHIFT, 'I', 32781}, {0, 'U', 32799},
        {FSHIFT, 'D', 32840}, {FSHIFT, 'G', 32838}, {FSHIFT, 'C', 32833}, {FSHIFT, 'F', 32831},
        {0, VK_OEM_PERIOD, 32832}, {FSHIFT, 'R', 32839}, {0, 'L', 32835}, {0, '3', 32836},
        {0, 'T', 32837}, {0, 'S', 32834}, {FCONTROL, 'G', 33071}, {0, 'K', 33075},
        {FCONTROL, 'U', 33072}, {FSHIFT, 'K', 33076}, {FCONTROL, 'A', 33013}, {0, VK_ESCAPE, 33014},
        {0, 'A', 33065}, {FSHIFT, 'L', 33035}, {0, VK_F4, 33037}, {0, 'R', 33032},
        {0, 'V', 33031}, {0, 'D', 33033}, {FSHIFT, 'J', 33034},
    };
    HACCEL hAccel = ::LoadAcceleratorsW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
    ASSERT_NE(hAccel, nullptr);
    const int nCount = ::CopyAcceleratorTableW(hAccel, nullptr, 0);
    ASSERT_EQ(nCount, 63);
    std::vector<ACCEL> table(nCount);
    ::CopyAcceleratorTableW(hAccel, table.data(), nCount);
    for (int i = 0; i < nCount; ++i)
    {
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
            HICON hIcon = static_cast<HICON>(
                ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(nIcon), IMAGE_ICON, nSize, nSize, 0));
            ASSERT_NE(hIcon, nullptr) << nIcon << " " << nSize;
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
    EXPECT_EQ(std::wstring(strVersion), L"5.2.13.0415");
}

class HandoverPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const wchar_t* pszName : {L"design.TSF", L"stitches.dst", L"program.exe"})
            m_folder.Write(pszName, {});
        m_folder.AddFolder(L"folder.tsf");
        m_strFolder = std::wstring(m_folder.Path()) + L"\\";
    }

    CScratchFolder m_folder{_T("SorvaneHandoverPath")};
    std::wstring m_strFolder;
};

TEST_F(HandoverPathTest, VerdictTable)
{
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
    const CString strFull = CHandoverPath::FullPath(L"design.TSF");
    ::SetCurrentDirectoryW(szOld);
    EXPECT_EQ(std::wstring(strFull), m_strFolder + L"design.TSF");
    EXPECT_EQ(CHandoverPath::Check(strFull), CHandoverPath::Accepted);
}

TEST(HandoverAtom, OnlyStringAtomsWithAName)
{
    CString strPath;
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

    CAboutDlg m_dlg{L"5.2.13.0415"};
    std::wstring m_strLanguageFile;
};

TEST_F(AboutBoxTest, ShowsShortAndFullVersion)
{
    ASSERT_TRUE(m_dlg.Create(IDD_ABOUTBOX));
    EXPECT_EQ(Text(IDC_ABOUT_VERSION), L"版本: 5.2");
    EXPECT_EQ(Text(IDC_ABOUT_FILEVERSION), L"5.2.13.0415");
    EXPECT_EQ(Text(IDC_ABOUT_PRODUCT), L"产品号:");
    EXPECT_EQ(Text(IDOK), L"确定");
    CString strCaption;
    m_dlg.GetWindowText(strCaption);
    EXPECT_EQ(std::wstring(strCaption), L"关于");

    m_dlg.ShowWindow(SW_SHOW);
    m_dlg.UpdateWindow();
    Pump();
    SaveScreenshot(m_dlg.m_hWnd, L"about-box");
}

TEST_F(AboutBoxTest, VersionLabelFollowsTheLanguageFile)
{
    m_strLanguageFile = TempPath(L"AboutTest.lng");
    ASSERT_TRUE(WriteUnicodeFile(m_strLanguageFile, L"[Language]\r\nLanguage=1033\r\n[101]\r\n2396=Version:\r\n0=About\r\n"));
    wcscpy(g_szLanguageFile, m_strLanguageFile.c_str());
    ASSERT_TRUE(m_dlg.Create(IDD_ABOUTBOX));
    EXPECT_EQ(Text(IDC_ABOUT_VERSION), L"Version: 5.2");
    EXPECT_EQ(Text(IDC_ABOUT_FILEVERSION), L"5.2.13.0415");
    CString strCaption;
    m_dlg.GetWindowText(strCaption);
    EXPECT_EQ(std::wstring(strCaption), L"About");
}

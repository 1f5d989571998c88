// The localisation service against language files in the test program's own "language" folder.
#include "AfxFrameIds.h"
#include "AfxStringSource.h"
#include "ClassLibFrameRes.h"
#include "DocumentIds.h"
#include "FaultyFormats.h"
#include "LanguageFixtures.h"
#include "Localisation.h"
#include "MessageBoxIds.h"
#include "SharedStringIds.h"
#include "TempFiles.h"
#include "ViewIds.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Command id of the first language-file item that BuildLanguageMenu adds after the separator. The
// tests compare it with the value BuildLanguageMenu returns and with g_nLastLanguageId.
const UINT ID_FIRST_FILE = ID_LANGUAGE_FIRST_FILE;

// Clears each global the localisation service keeps between calls: the active file, the per-item
// paths, the last and checked menu ids, the shared string buffer, the resource module and the
// language font. Each test then starts with no language active and nothing left from the test
// before it.
void ResetLanguageState()
{
    g_szLanguageFile[0] = L'\0';
    for (auto& szPath : g_szLanguagePaths)
        szPath[0] = L'\0';
    g_nLastLanguageId = ID_LANGUAGE_BUILTIN;
    g_nCheckedLanguageId = ID_LANGUAGE_BUILTIN;
    g_szLocalString[0] = L'\0';
    g_hResModule = NULL;
    DeleteLanguageFont();
}

std::wstring MenuText(HMENU hMenu, UINT nItem, UINT nFlags)
{
    // The buffer starts empty and at most 255 characters are read, so an absent item reads as an
    // empty string.
    wchar_t szText[256] = L"";
    ::GetMenuStringW(hMenu, nItem, szText, 256, nFlags);
    return szText;
}

std::wstring ItemText(HMENU hMenu, UINT nPosition)
{
    return MenuText(hMenu, nPosition, MF_BYPOSITION);
}

std::wstring CommandText(HMENU hMenu, UINT nId)
{
    return MenuText(hMenu, nId, MF_BYCOMMAND);
}

int CountSeparators(HMENU hMenu)
{
    int nSeparators = 0;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
        nSeparators += (::GetMenuState(hMenu, i, MF_BYPOSITION) & MF_SEPARATOR) ? 1 : 0;
    return nSeparators;
}

BOOL IsChecked(HMENU hMenu, UINT nId)
{
    const UINT nState = ::GetMenuState(hMenu, nId, MF_BYCOMMAND);
    // GetMenuState returns (UINT)-1 for an absent id, and that value has every bit set, MF_CHECKED
    // included, so it is excluded first.
    return nState != (UINT)-1 && (nState & MF_CHECKED) != 0;
}

std::wstring WindowText(HWND hWnd)
{
    wchar_t szText[256] = L"";
    ::GetWindowTextW(hWnd, szText, 256);
    return szText;
}

// Both spellings of the folder name the same files.
bool SamePath(LPCWSTR pszExpected, LPCWSTR pszActual)
{
    // Whole strings compared without regard to case, so "language" and "Language" match, but any
    // other difference does not.
    return _wcsicmp(pszExpected, pszActual) == 0;
}

INT_PTR CALLBACK PlainDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    // Returns FALSE for every message, so the default dialog handling does all the work.
    return FALSE;
}

HWND CreateTestDialog()
{
    // Modeless and without an owner; each caller destroys the dialog itself.
    return ::CreateDialogParamW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(IDD_TEST_DIALOG), NULL,
                                PlainDialogProc, 0);
}

// Every test gets an empty "language" folder beside the program; one that was there is put back after.
class LanguageFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_strFolder = ProgramFolder() + L"\\language";
        m_strSaved = m_strFolder + L".saved";
        // MoveFileW fails when there is no folder, so m_bSaved records whether there is one to put
        // back. CreateDirectoryW must then succeed, and an ASSERT in SetUp ends the test before
        // its body runs.
        m_bSaved = ::MoveFileW(m_strFolder, m_strSaved);
        ASSERT_TRUE(::CreateDirectoryW(m_strFolder, NULL));
        ResetLanguageState();
    }

    void TearDown() override
    {
        // RemoveDirectoryW only removes an empty folder, so the files go first. The saved folder
        // is moved back only when SetUp moved one aside.
        RemoveFolderFiles();
        ::RemoveDirectoryW(m_strFolder);
        if (m_bSaved)
            ::MoveFileW(m_strSaved, m_strFolder);
        ResetLanguageState();
    }

    CString PathOf(LPCWSTR pszName) const { return m_strFolder + L"\\" + pszName; }

    CString Install(UINT nFixture, LPCWSTR pszName) const
    {
        const CString strPath = PathOf(pszName);
        // EXPECT rather than ASSERT: a failed write fails the test, but the path is still
        // returned.
        EXPECT_TRUE(WriteFixture(nFixture, strPath));
        return strPath;
    }

    void WriteChoice(LPCWSTR pszValue) const
    {
        // Writes [Main] Language= in the folder's Language.ini and flushes the cache, so the
        // service under test reads the new value from disk.
        const CString strIni = PathOf(L"Language.ini");
        ::WritePrivateProfileStringW(L"Main", L"Language", pszValue, strIni);
        FlushProfile(strIni);
    }

    std::wstring ReadChoice() const
    {
        const CString strIni = PathOf(L"Language.ini");
        // Flushed first, so a value the service has just written is seen. "<missing>" means that
        // the key or the file is absent. Values longer than 31 characters are cut short.
        FlushProfile(strIni);
        wchar_t szValue[32] = L"";
        ::GetPrivateProfileStringW(L"Main", L"Language", L"<missing>", szValue, 32, strIni);
        return szValue;
    }

    // Makes a file the active language by copying its path straight into g_szLanguageFile, without
    // going through InitLanguage or SelectLanguage.
    void Activate(const CString& strPath) const { wcscpy(g_szLanguageFile, strPath); }

private:
    void RemoveFolderFiles() const
    {
        WIN32_FIND_DATAW data;
        HANDLE hFind = ::FindFirstFileW(PathOf(L"*"), &data);
        if (hFind == INVALID_HANDLE_VALUE)
            return;
        do
        {
            const CString strPath = PathOf(data.cFileName);
            // The attribute test skips ".", ".." and any subfolder. Each deleted file is also
            // flushed, so no cached copy outlives it.
            if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            {
                ::DeleteFileW(strPath);
                FlushProfile(strPath);
            }
        } while (::FindNextFileW(hFind, &data));
        ::FindClose(hFind);
    }

    CString m_strFolder;
    CString m_strSaved;
    // TRUE only when SetUp moved an existing language folder aside.
    BOOL m_bSaved = FALSE;
};

// Every item's text, depth first, by position.
void CollectTexts(HMENU hMenu, std::vector<std::wstring>& texts)
{
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
    {
        // A pop-up's text comes before its children's texts, and a separator adds an empty text,
        // so two menus compare equal only with the same shape and the same texts.
        texts.push_back(ItemText(hMenu, i));
        if (HMENU hPopup = ::GetSubMenu(hMenu, i))
            CollectTexts(hPopup, texts);
    }
}

void OverwriteTexts(HMENU hMenu)
{
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
    {
        if (!(::GetMenuState(hMenu, i, MF_BYPOSITION) & MF_SEPARATOR))
            SetMenuItemText(hMenu, i, L"X", TRUE);
        if (HMENU hPopup = ::GetSubMenu(hMenu, i))
            OverwriteTexts(hPopup);
    }
}

// A language pop-up as the frame menu has it: the built-in item only.
HMENU CreateLanguagePopup()
{
    // The caller owns the menu and destroys it.
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenuW(hPopup, MF_STRING, ID_LANGUAGE_BUILTIN, L"简体中文");
    return hPopup;
}
}  // namespace

TEST_F(LanguageFolderTest, StringsComeFromTheFileThenTheStringTable)
{
    Activate(Install(IDR_FIXTURE_STRINGS, L"zh.lng"));

    const wchar_t* pszText = LoadLanguageString(IDS_UNSUPPORTED_FORMAT);
    // The returned pointer is the shared buffer g_szLocalString itself, so the next lookup
    // overwrites this text.
    EXPECT_EQ(g_szLocalString, pszText);
    EXPECT_STREQ(L"第一行\n第二行", pszText);
    EXPECT_STREQ(L"提示", LoadLanguageString(IDS_MESSAGEBOX_NOTE));  // present but empty: the built-in text
    EXPECT_STREQ(L"注意", LoadLanguageString(IDS_MESSAGEBOX_WARNING));
    // An id found neither in the file nor in the string table gives nullptr and leaves the shared
    // buffer empty.
    EXPECT_EQ(nullptr, LoadLanguageString(60999));
    EXPECT_STREQ(L"", g_szLocalString);

    // Two texts in one expression: each copy keeps its own text.
    const CString strBoth =
        LoadLanguageStringCopy(IDS_MESSAGEBOX_WARNING) + L"|" + LoadLanguageStringCopy(IDS_UNSUPPORTED_FORMAT);
    EXPECT_STREQ(L"注意|第一行\n第二行", strBoth);
    EXPECT_STREQ(L"", LoadLanguageStringCopy(60999));

    // With no active file, lookups go to the built-in string table.
    g_szLanguageFile[0] = L'\0';
    EXPECT_STREQ(L"警告", LoadLanguageString(IDS_MESSAGEBOX_WARNING));
}

// Every text formatted with printf arguments, the program's through its localisation service and the class
// library's through the string source the program installs: a language file's text is taken with the built-in
// text's conversions in other words, and each fault gives the built-in text.
TEST_F(LanguageFolderTest, FormattedTextsTakeTheFilesTextOnlyWithTheBuiltInConversions)
{
    const std::vector<UINT> programIds = {
        IDS_NAME_REFUSED,         IDS_STATUS_COPY_TOOL,        IDS_STATUS_MAX_STEP,        IDS_STATUS_STEP_JUMP,
        IDS_STATUS_POINT_ON_EDGE, IDS_STATUS_POINT_ON_OUTLINE, IDS_STATUS_DIRECTION_POINT, IDS_STATUS_BOUND_POINT};
    const std::vector<UINT> layerIds = {IDS_CLF_OPEN_FAILED,   IDS_CLF_SAVE_FAILED,  IDS_CLF_FILE_IN_USE,
                                        IDS_CLF_SAVE_PROMPT,   IDS_CLF_PRINT_PAGE,   IDS_CLF_FILE_NOT_FOUND,
                                        IDS_CLF_READ_ONLY,     IDS_CLF_BAD_FORMAT,   IDS_CLF_DISK_FULL,
                                        IDS_CLF_ACCESS_DENIED, IDS_CLF_PATH_TOO_LONG};
    std::vector<UINT> ids = programIds;
    ids.insert(ids.end(), layerIds.begin(), layerIds.end());
    // The built-in text, read straight from the string table and never from the language file.
    const auto builtIn = [](UINT nID) {
        CString strText;
        EXPECT_TRUE(strText.LoadString(nID)) << nID;
        return std::wstring(strText.GetString());
    };
    // The class library's lookup, which reaches the language file only through the string source
    // installed below.
    const auto layerText = [](UINT nID) {
        CString strText;
        EXPECT_TRUE(AfxLoadFormatString(nID, strText)) << nID;
        return std::wstring(strText.GetString());
    };
    const CString strPath = PathOf(L"formats.lng");
    Activate(strPath);
    // The previous source is kept; the end of the test puts it back and checks that
    // LanguageStringSource was still the one installed.
    const AFX_STRING_SOURCE pfnPrevious = AfxSetStringSource(&LanguageStringSource);

    std::wstring strTranslation = L"[String]\r\n";
    for (UINT nID : ids)
        strTranslation += std::to_wstring(nID) + L"=译 " + builtIn(nID).substr(0, builtIn(nID).find(L'\n')) + L"\r\n";
    ASSERT_TRUE(WriteUnicodeFile(strPath.GetString(), strTranslation));
    // Flushed so that the lookups below read the new file and not a cached copy.
    FlushProfile(strPath);
    for (UINT nID : programIds)
        EXPECT_EQ(std::wstring(LoadLanguageFormat(nID).GetString()).substr(0, 2), L"译 ") << nID;
    for (UINT nID : layerIds)
        EXPECT_EQ(layerText(nID).substr(0, 2), L"译 ") << nID;
    // The translated text is formatted with the argument: the 255 lands where the built-in
    // conversion is.
    EXPECT_EQ(std::wstring(FormatLanguageString(IDS_NAME_REFUSED, 255).GetString()),
              L"译 请输入一个名称，最多 255 个字符。");

    for (FormatFault fault : FORMAT_FAULTS)
    {
        SCOPED_TRACE(FaultName(fault));
        // The whole file is rewritten with the given fault for every id, replacing the good
        // translations above.
        ASSERT_TRUE(WriteFaultyLanguageFile(strPath.GetString(), ids, fault));
        for (UINT nID : programIds)
        {
            // The raw text still differs from the built-in one, which shows that the file is read.
            // The formatted lookup must nevertheless give the built-in text.
            EXPECT_NE(std::wstring(LoadLanguageStringCopy(nID).GetString()), builtIn(nID)) << "the file is read";
            EXPECT_EQ(std::wstring(LoadLanguageFormat(nID).GetString()), builtIn(nID)) << nID;
        }
        for (UINT nID : layerIds)
            EXPECT_EQ(layerText(nID), builtIn(nID)) << nID;
        EXPECT_EQ(std::wstring(FormatLanguageString(IDS_NAME_REFUSED, 255).GetString()),
                  L"请输入一个名称，最多 255 个字符。");
    }
    EXPECT_EQ(&LanguageStringSource, AfxSetStringSource(pfnPrevious));
}

TEST_F(LanguageFolderTest, DialogTextsAreTakenLiterally)
{
    HWND hDlg = CreateTestDialog();
    ASSERT_NE(nullptr, hDlg);
    // Without an active file the dialog keeps its template texts.
    LocalizeDialog(hDlg, MAKEINTRESOURCEW(IDD_TEST_DIALOG));  // no active file: nothing changes
    EXPECT_EQ(L"测试", WindowText(hDlg));

    Activate(Install(IDR_FIXTURE_STRINGS, L"zh.lng"));
    LocalizeDialog(hDlg, MAKEINTRESOURCEW(IDD_TEST_DIALOG));
    EXPECT_EQ(L"对话框标题", WindowText(hDlg));
    // In dialog texts a backslash followed by n stays two characters, while LoadLanguageString
    // turns the same sequence from the same file into a newline.
    EXPECT_EQ(L"第一行\\n第二行", WindowText(::GetDlgItem(hDlg, IDC_TEST_EDIT)));
    int nLabels = 0;
    // Both labels share IDC_TEST_LABEL, and GetDlgItem would find only one of them. Walking all
    // the children checks that each control with that id is relabelled.
    for (HWND hChild = ::GetWindow(hDlg, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        if (::GetDlgCtrlID(hChild) != IDC_TEST_LABEL)
            continue;
        EXPECT_EQ(L"两个标签", WindowText(hChild));
        ++nLabels;
    }
    EXPECT_EQ(2, nLabels);
    ::DestroyWindow(hDlg);
}

TEST_F(LanguageFolderTest, StartUpTakesTheFileNamedInLanguageIni)
{
    const CString strChinese = Install(IDR_FIXTURE_STRINGS, L"zh.lng");
    Install(IDR_FIXTURE_WIDE, L"wide.lng");
    WriteChoice(L"2052");

    // InitLanguage returns the chosen language id. Of the two installed files, only zh.lng matches
    // the choice 2052.
    EXPECT_EQ(2052, InitLanguage());
    EXPECT_EQ(::GetModuleHandleW(NULL), g_hResModule);
    EXPECT_STREQ(strChinese, g_szLanguageFile);

    HMENU hPopup = CreateLanguagePopup();
    // The return value is the command id of the item for the active file, and that item is checked
    // instead of the built-in one.
    EXPECT_EQ((int)ID_FIRST_FILE, BuildLanguageMenu(hPopup));
    ASSERT_EQ(3, ::GetMenuItemCount(hPopup));  // built-in, separator, the 2052 file; 65536 is never listed
    // A file item's text is the file's own description, not a text from the template.
    EXPECT_EQ(L"测试中文", CommandText(hPopup, ID_FIRST_FILE));
    EXPECT_TRUE(IsChecked(hPopup, ID_FIRST_FILE));
    EXPECT_FALSE(IsChecked(hPopup, ID_LANGUAGE_BUILTIN));
    EXPECT_TRUE(SamePath(strChinese, g_szLanguagePaths[1]));  // the menu builder spells the folder "Language"
    ::DestroyMenu(hPopup);
}

TEST_F(LanguageFolderTest, ChoicesWithoutAFileKeepTheBuiltInTexts)
{
    Install(IDR_FIXTURE_STRINGS, L"zh.lng");
    for (LPCWSTR pszChoice : {L"0", L"65536", L"1033"})
    {
        SCOPED_TRACE(::testing::Message() << "Language=" << std::wstring(pszChoice));
        WriteChoice(pszChoice);
        // No installed file matches any of these choices, so InitLanguage returns 0 and no file
        // becomes active. The choice in Language.ini is left as it was.
        EXPECT_EQ(0, InitLanguage());
        EXPECT_STREQ(L"", g_szLanguageFile);
        EXPECT_EQ(std::wstring(pszChoice), ReadChoice());  // nothing written
    }
}

TEST_F(LanguageFolderTest, WithoutLanguageIniTheUsersLanguageIsChosenAndRemembered)
{
    // This test depends on the user's default language being 2052.
    ASSERT_EQ(2052, ::GetUserDefaultLangID()) << "the tests run with LANG=zh_CN";
    Install(IDR_FIXTURE_STRINGS, L"zh.lng");

    EXPECT_EQ(2052, InitLanguage());
    EXPECT_STREQ(PathOf(L"zh.lng"), g_szLanguageFile);
    // Without Language.ini, the chosen language is written to it.
    EXPECT_EQ(L"2052", ReadChoice());
}

TEST_F(LanguageFolderTest, PopupKeysCountRelabelledItemsAndSeparators)
{
    Activate(Install(IDR_FIXTURE_STRINGS, L"zh.lng"));
    HMENU hMenu = ::LoadMenuW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(IDR_TEST_MENU));
    ASSERT_NE(nullptr, hMenu);

    LocalizeMenu(hMenu, MAKEINTRESOURCEW(IDR_TEST_MENU), NULL);

    // The file has |0 and |2 but no |1: A takes |0; B and C are both keyed |1, so neither changes.
    EXPECT_EQ(L"File", ItemText(hMenu, 0));
    EXPECT_EQ(L"编辑", ItemText(hMenu, 1));
    EXPECT_EQ(L"帮助", ItemText(hMenu, 2));
    HMENU hFile = ::GetSubMenu(hMenu, 0);
    EXPECT_EQ(L"New", CommandText(hMenu, ID_FILE_NEW));
    EXPECT_EQ(L"Open", CommandText(hMenu, ID_FILE_OPEN));
    EXPECT_EQ(L"Recent", ItemText(hFile, 3));  // |0|3: two relabelled commands and one separator
    ASSERT_NE(nullptr, ::GetSubMenu(hFile, 3));  // still a pop-up
    EXPECT_EQ(L"项目", CommandText(hMenu, 40001));

    // Gives the item's current text after relabelling.
    EXPECT_STREQ(L"项目", GetMenuItemText(hMenu, 40001));
    // An absent id gives an empty string, not nullptr.
    EXPECT_STREQ(L"", GetMenuItemText(hMenu, 49999));
    ::DestroyMenu(hMenu);
}

TEST_F(LanguageFolderTest, SetMenuItemTextKeepsTheItemsType)
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING | MF_CHECKED, 100, L"旧");
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_POPUP, (UINT_PTR)hPopup, L"弹出");
    ::AppendMenuW(hMenu, MF_STRING | MFT_RADIOCHECK, 101, L"单选");

    // Relabelled by command id; the check mark survives.
    SetMenuItemText(hMenu, 100, L"新", FALSE);
    // Relabelled by position; the item keeps its sub-menu, as checked below.
    SetMenuItemText(hMenu, 1, L"子菜单", TRUE);
    // The radio-check type survives the new text.
    SetMenuItemText(hMenu, 2, L"选项", TRUE);
    SetMenuItemText(hMenu, 555, L"无", FALSE);  // no such item: nothing happens

    EXPECT_EQ(L"新", CommandText(hMenu, 100));
    EXPECT_TRUE(IsChecked(hMenu, 100));
    EXPECT_EQ(L"子菜单", ItemText(hMenu, 1));
    EXPECT_EQ(hPopup, ::GetSubMenu(hMenu, 1));
    MENUITEMINFOW mii = {};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_FTYPE;
    ASSERT_TRUE(::GetMenuItemInfoW(hMenu, 2, TRUE, &mii));
    EXPECT_TRUE(mii.fType & MFT_RADIOCHECK);
    EXPECT_EQ(L"选项", ItemText(hMenu, 2));
    EXPECT_EQ(3, ::GetMenuItemCount(hMenu));
    ::DestroyMenu(hMenu);
}

TEST_F(LanguageFolderTest, FiftyFilesFillTheMenuUpTo33280)
{
    for (int i = 0; i < 50; ++i)
    {
        CString strName;
        strName.Format(L"lang%02d.lng", i);
        Install(IDR_FIXTURE_STRINGS, strName);
    }
    HMENU hPopup = CreateLanguagePopup();
    BuildLanguageMenu(hPopup);

    // Fifty files give only 49 items: the ids stop at ID_LANGUAGE_LAST_FILE, so the fiftieth file
    // gets no item. The count is 2 + 49 because the built-in item and the separator come first.
    EXPECT_EQ((int)ID_LANGUAGE_LAST_FILE, g_nLastLanguageId);
    EXPECT_EQ(2 + 49, ::GetMenuItemCount(hPopup));
    EXPECT_NE((UINT)-1, ::GetMenuState(hPopup, ID_LANGUAGE_LAST_FILE, MF_BYCOMMAND));
    // No id past the last one is handed out.
    EXPECT_EQ((UINT)-1, ::GetMenuState(hPopup, ID_LANGUAGE_LAST_FILE + 1, MF_BYCOMMAND));
    ::DestroyMenu(hPopup);
}

TEST_F(LanguageFolderTest, RebuildingLeavesOneSeparatorAndOneItemPerFile)
{
    Install(IDR_FIXTURE_STRINGS, L"zh.lng");
    Install(IDR_FIXTURE_FONT, L"en.lng");
    Install(IDR_FIXTURE_WIDE, L"wide.lng");
    HMENU hPopup = CreateLanguagePopup();

    // Built twice: the second build replaces the first build's items instead of appending more.
    BuildLanguageMenu(hPopup);
    BuildLanguageMenu(hPopup);

    // The built-in item, one separator and two file items. As in the start-up test, one of the
    // three files is not listed.
    EXPECT_EQ(4, ::GetMenuItemCount(hPopup));
    EXPECT_EQ(1, CountSeparators(hPopup));
    EXPECT_EQ(L"简体中文", ItemText(hPopup, 0));
    EXPECT_EQ((int)ID_FIRST_FILE + 1, g_nLastLanguageId);
    EXPECT_TRUE(IsChecked(hPopup, ID_LANGUAGE_BUILTIN));  // no Language.ini: the builder takes 0
    ::DestroyMenu(hPopup);

    HMENU hEmpty = CreateLanguagePopup();
    ResetLanguageState();
    ::DeleteFileW(PathOf(L"zh.lng"));
    ::DeleteFileW(PathOf(L"en.lng"));
    // Only wide.lng is left, and it is not listed, so the pop-up keeps just the built-in item.
    BuildLanguageMenu(hEmpty);
    EXPECT_EQ(1, ::GetMenuItemCount(hEmpty));  // only 65536: no separator either
    ::DestroyMenu(hEmpty);
}

TEST_F(LanguageFolderTest, ChoosingTheBuiltInLanguageRestoresTheTemplateTexts)
{
    const CString strChinese = Install(IDR_FIXTURE_STRINGS, L"zh.lng");
    WriteChoice(L"2052");
    ASSERT_EQ(2052, InitLanguage());
    HMENU hMenu = ::LoadMenuW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(IDR_TEST_MENU));
    // The language pop-up of the test menu is the second item of its third pop-up.
    HMENU hLanguages = ::GetSubMenu(::GetSubMenu(hMenu, 2), 1);
    ASSERT_EQ((int)ID_FIRST_FILE, BuildLanguageMenu(hLanguages));
    LocalizeMenu(hMenu, MAKEINTRESOURCEW(IDR_TEST_MENU), NULL);
    ASSERT_EQ(L"New", CommandText(hMenu, ID_FILE_NEW));

    // Choosing the built-in item writes "0", clears the active file and moves the check mark.
    SelectLanguage(hMenu, ID_LANGUAGE_BUILTIN);
    EXPECT_EQ(L"0", ReadChoice());
    EXPECT_STREQ(L"", g_szLanguageFile);
    EXPECT_TRUE(IsChecked(hMenu, ID_LANGUAGE_BUILTIN));
    EXPECT_FALSE(IsChecked(hMenu, ID_FIRST_FILE));

    // With no active file, LocalizeMenu puts the template texts back instead of leaving the file's
    // texts in place.
    LocalizeMenu(hMenu, MAKEINTRESOURCEW(IDR_TEST_MENU), NULL);
    EXPECT_EQ(L"文件", ItemText(hMenu, 0));
    EXPECT_EQ(L"新建(&N)", CommandText(hMenu, ID_FILE_NEW));
    EXPECT_EQ(L"打开(&O)...", CommandText(hMenu, ID_FILE_OPEN));
    EXPECT_EQ(L"最近", ItemText(::GetSubMenu(hMenu, 0), 3));
    EXPECT_EQ(L"项目", CommandText(hMenu, 40001));
    EXPECT_EQ(L"撤销", CommandText(hMenu, 40002));
    EXPECT_EQ(L"语言", ItemText(::GetSubMenu(hMenu, 2), 1));
    EXPECT_EQ(L"简体中文", CommandText(hMenu, ID_LANGUAGE_BUILTIN));
    EXPECT_EQ(L"测试中文", CommandText(hMenu, ID_FIRST_FILE));  // file items are not the template's

    // A file item is chosen through the path the menu builder stored for it. The check mark and
    // Language.ini follow the choice.
    SelectLanguage(hMenu, ID_FIRST_FILE);
    EXPECT_TRUE(SamePath(strChinese, g_szLanguageFile));
    EXPECT_EQ(L"2052", ReadChoice());
    EXPECT_TRUE(IsChecked(hMenu, ID_FIRST_FILE));
    ::DestroyMenu(hMenu);
}

// A maximised MDI child puts its system menu, a picture, in front of the frame's pop-ups.
TEST_F(LanguageFolderTest, MenuPicturesInFrontOfThePopupsAreSkipped)
{
    HMENU hMenu = ::LoadMenuW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(IDR_TEST_MENU));
    HMENU hSystem = ::CreatePopupMenu();
    ::AppendMenuW(hSystem, MF_STRING, SC_CLOSE, L"关闭");
    // The bitmap item at position 0 shifts every pop-up one place to the right.
    ASSERT_TRUE(::InsertMenuW(hMenu, 0, MF_BYPOSITION | MF_BITMAP | MF_POPUP, (UINT_PTR)hSystem,
                              (LPCWSTR)HBMMENU_SYSTEM));

    Activate(Install(IDR_FIXTURE_STRINGS, L"zh.lng"));
    LocalizeMenu(hMenu, MAKEINTRESOURCEW(IDR_TEST_MENU), NULL);
    // The file's |0 key still relabels the template's first pop-up, now at position 1, and not the
    // picture.
    EXPECT_EQ(L"File", ItemText(hMenu, 1));

    g_szLanguageFile[0] = L'\0';
    LocalizeMenu(hMenu, MAKEINTRESOURCEW(IDR_TEST_MENU), NULL);
    EXPECT_EQ(L"文件", ItemText(hMenu, 1));
    EXPECT_EQ(L"编辑", ItemText(hMenu, 2));
    MENUITEMINFOW mii = {};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_FTYPE;
    ASSERT_TRUE(::GetMenuItemInfoW(hMenu, 0, TRUE, &mii));
    // Restoring the texts leaves the picture's item type as it was.
    EXPECT_TRUE(mii.fType & MFT_BITMAP);
    ::DestroyMenu(hMenu);
}

TEST_F(LanguageFolderTest, TheLanguageFontFollowsFontNameAndFontSize)
{
    HWND hDlg = CreateTestDialog();
    Activate(Install(IDR_FIXTURE_FONT, L"en.lng"));
    // Language.ini records 1033 afterwards, and a font is made from the file's font settings.
    SelectLanguage(NULL, 1033);
    ASSERT_NE(nullptr, g_hLanguageFont);
    EXPECT_EQ(L"1033", ReadChoice());

    LOGFONTW lf = {};
    ASSERT_TRUE(::GetObjectW(g_hLanguageFont, sizeof(lf), &lf));
    HDC hIC = ::CreateICW(L"DISPLAY", NULL, NULL, NULL);
    // FontSize is in points and is turned into a negative pixel height for the display: 9 points
    // at 96 dots per inch gives -MulDiv(9, 96, 72) = -12.
    EXPECT_EQ(-::MulDiv(9, ::GetDeviceCaps(hIC, LOGPIXELSY), 72), lf.lfHeight);
    ::DeleteDC(hIC);
    EXPECT_STREQ(L"SimSun", lf.lfFaceName);
    EXPECT_EQ(DEFAULT_CHARSET, lf.lfCharSet);

    LocalizeDialog(hDlg, MAKEINTRESOURCEW(IDD_TEST_DIALOG));
    HWND hEdit = ::GetDlgItem(hDlg, IDC_TEST_EDIT);
    EXPECT_EQ(L"Text", WindowText(hEdit));
    // LocalizeDialog also gives each control the language font.
    EXPECT_EQ((LRESULT)g_hLanguageFont, ::SendMessageW(hEdit, WM_GETFONT, 0, 0));
    ::DestroyWindow(hDlg);

    Activate(Install(IDR_FIXTURE_STRINGS, L"zh.lng"));  // no FontName: no font
    SelectLanguage(NULL, 2052);
    // Switching to a file without FontName leaves no language font.
    EXPECT_EQ(nullptr, g_hLanguageFont);
}

TEST_F(LanguageFolderTest, FreeTextsAndDescriptions)
{
    EXPECT_STREQ(L"默认", GetLanguageText(L"Greeting", L"默认"));  // no active file
    Activate(Install(IDR_FIXTURE_FONT, L"en.lng"));
    EXPECT_STREQ(L"Hello", GetLanguageText(L"Greeting", L"默认"));
    EXPECT_STREQ(L"默认", GetLanguageText(L"Missing", L"默认"));

    // The list comes back as NUL-separated entries ending in a double NUL. The 15 characters cover
    // "one", a newline and "two" (7), a NUL, "three" and the closing NUL at index 14.
    const wchar_t* pszList = GetLanguageTextList(L"Parts", L"");
    EXPECT_EQ(std::wstring(L"one\ntwo\0three\0", 15), std::wstring(pszList, 15));
    EXPECT_EQ(L'\0', pszList[14]);

    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 50, L"en");
    ::AppendMenuW(hMenu, MF_STRING, 51, L"missing");
    // The item text "en" names en.lng, and that file's Description is returned.
    EXPECT_STREQ(L"English", GetLanguageDescription(hMenu, 50));
    const CString strFallback = LoadLanguageStringCopy(ID_FIRST_FILE);
    const wchar_t* pszFallback = GetLanguageDescription(hMenu, 51);
    // No file is named "missing", so the result must match the text stored for ID_FIRST_FILE; a
    // null result counts as an empty string.
    EXPECT_STREQ(strFallback, pszFallback != nullptr ? pszFallback : L"");
    ::DestroyMenu(hMenu);
}

// The program's own frame menus: every text comes back from the template, pop-ups nested included.
TEST_F(LanguageFolderTest, ProgramMenusAreRestoredFromTheirTemplates)
{
    for (UINT nMenu : {127u, 128u})
    {
        SCOPED_TRACE(nMenu);
        HMENU hMenu = ::LoadMenuW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(nMenu));
        ASSERT_NE(nullptr, hMenu);
        std::vector<std::wstring> original;
        CollectTexts(hMenu, original);
        // More than five texts, so the comparison covers a real menu.
        ASSERT_GT(original.size(), 5u);

        OverwriteTexts(hMenu);
        RestoreMenuTexts(hMenu, MAKEINTRESOURCEW(nMenu));

        std::vector<std::wstring> restored;
        CollectTexts(hMenu, restored);
        EXPECT_EQ(original, restored);
        ::DestroyMenu(hMenu);
    }
}

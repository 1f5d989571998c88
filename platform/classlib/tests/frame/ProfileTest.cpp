// The profile under the registry key and the recent-file list read from it.
#include "SampleFixture.h"

namespace
{
using ProfileTest = SampleFixture;

// Integer, string and binary values written through the application come back unchanged, and
// missing entries give the defaults passed in.
TEST_F(ProfileTest, ValuesRoundTripUnderTheApplicationsKey)
{
    CSampleApp& app = SampleApp();
    EXPECT_STREQ(L"Sorvane Tests", app.m_pszRegistryKey);
    EXPECT_STREQ(L"框架测试", app.m_pszProfileName);
    ASSERT_TRUE(app.WriteProfileInt(L"Settings", L"Count", -5));
    ASSERT_TRUE(app.WriteProfileString(L"Settings", L"名称", L"花样 设计"));
    const BYTE bytes[] = {1, 2, 0, 255};
    ASSERT_TRUE(app.WriteProfileBinary(L"Settings", L"Block", const_cast<BYTE*>(bytes), sizeof(bytes)));
    // GetProfileInt returns a UINT, so the stored -5 comes back as (UINT)-5, 4294967291.
    EXPECT_EQ((UINT)-5, app.GetProfileInt(L"Settings", L"Count", 0));
    EXPECT_EQ(9u, app.GetProfileInt(L"Settings", L"Missing", 9));
    EXPECT_STREQ(L"花样 设计", app.GetProfileString(L"Settings", L"名称"));
    EXPECT_STREQ(L"默认", app.GetProfileString(L"Settings", L"Missing", L"默认"));
    BYTE* pData = nullptr;
    UINT nBytes = 0;
    ASSERT_TRUE(app.GetProfileBinary(L"Settings", L"Block", &pData, &nBytes));
    EXPECT_EQ(std::vector<BYTE>(bytes, bytes + sizeof(bytes)), std::vector<BYTE>(pData, pData + nBytes));
    // GetProfileBinary allocates the buffer and the caller frees it with delete[].
    delete[] pData;

    // Where the values live: HKCU\Software\<key>\<application>\<section>.
    DWORD dwValue = 0, cbValue = sizeof(dwValue);
    // Reads the registry directly to show where the value lives and that it is stored as a DWORD.
    EXPECT_EQ(ERROR_SUCCESS, ::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Sorvane Tests\\框架测试\\Settings",
                                            L"Count", RRF_RT_REG_DWORD, NULL, &dwValue, &cbValue));
    EXPECT_EQ((DWORD)-5, dwValue);
    // A NULL entry deletes the whole section, after which the read gives the default 9.
    app.WriteProfileString(L"Settings", NULL, NULL);
    EXPECT_EQ(9u, app.GetProfileInt(L"Settings", L"Count", 9));
}

// The saved bar layout reads its section through one reader: the registry's and a file's alike.
TEST_F(ProfileTest, ASectionReaderReadsTheSectionsIntegers)
{
    // The same writes and reads run against a registry store and an ini-file store.
    CProfileStore registry;
    registry.SetRegistryKey(L"Sorvane Tests", L"框架测试");
    CProfileStore file;
    const std::wstring strIni = TempPath(L"读取.ini");
    file.SetIniFile(strIni.c_str());
    for (CProfileStore* pProfile : {&registry, &file})
    {
        ASSERT_TRUE(pProfile->WriteInt(L"Reader", L"A", 7));
        ASSERT_TRUE(pProfile->WriteInt(L"Reader", L"B", 12));
        ASSERT_TRUE(pProfile->WriteString(L"Reader", L"Text", L"文字"));
        const CProfileSectionReader section(*pProfile, L"Reader");
        EXPECT_EQ(7u, section.GetInt(L"A", 0));
        EXPECT_EQ(12u, section.GetInt(L"B", 0));
        // A missing entry and a whole missing section both give the default.
        EXPECT_EQ(5u, section.GetInt(L"Missing", 5));
        const CProfileSectionReader missing(*pProfile, L"No such section");
        EXPECT_EQ(4u, missing.GetInt(L"A", 4));
    }
    const CProfileSectionReader section(registry, L"Reader");
    // The text entry exists, but a string is not read as an integer, so the default 5 comes back.
    EXPECT_EQ(5u, section.GetInt(L"Text", 5)) << "a string is no integer";
    // The registry section is deleted and the ini file is removed so no later run sees these
    // values.
    registry.WriteString(L"Reader", NULL, NULL);
    ::DeleteFileW(strIni.c_str());
}

// Only File1 to File4 are read for a list of four; the entry with a control character, the empty
// one and the integer one are left empty, and File5 lies beyond the size.
TEST_F(ProfileTest, RecentFileListReadsOnlyUsableEntriesAndWritesThemBack)
{
    CProfileStore& profile = CProfileStore::GetAppProfile();
    const wchar_t* pszSection = L"Test Recent Files";
    // The section is cleared first so entries from an earlier run cannot leak in.
    profile.WriteString(pszSection, NULL, NULL);
    profile.WriteString(pszSection, L"File1", L"C:\\设计\\一.tsf");
    profile.WriteString(pszSection, L"File2", L"bad\x01name.tsf");
    profile.WriteString(pszSection, L"File3", L"");
    profile.WriteInt(pszSection, L"File4", 17);
    profile.WriteString(pszSection, L"File5", L"C:\\beyond the size.tsf");
    CRecentFileList list(ID_FILE_MRU_FIRST, pszSection, L"File%d", 4);
    list.ReadList(profile);
    EXPECT_STREQ(L"C:\\设计\\一.tsf", list[0]);
    EXPECT_STREQ(L"", list[1]);

    // Add puts a path at the top: after 二 the list is [二, 一]; adding 一 again moves it back to the
    // top without a duplicate, giving [一, 二].
    list.Add(L"C:\\二.tsf");
    list.Add(L"C:\\设计\\一.tsf");  // moves up again
    list.WriteList(profile);
    EXPECT_STREQ(L"C:\\设计\\一.tsf", profile.GetString(pszSection, L"File1", L""));
    EXPECT_STREQ(L"C:\\二.tsf", profile.GetString(pszSection, L"File2", L""));
    EXPECT_STREQ(L"", profile.GetString(pszSection, L"File3", L""));
    profile.WriteString(pszSection, NULL, NULL);
}

// Display names are limited to 30 characters after the "&n " prefix; an ampersand in a path is
// doubled so the menu shows it literally.
TEST(RecentFileNameTest, LongPathsAreShortenedForTheMenu)
{
    CRecentFileList list(ID_FILE_MRU_FIRST, L"x", L"File%d", 4, 30);
    // Added first, so after the next Add this long path is entry 1, shortened to "C:\" then "..."
    // and then its file name.
    list.Add(L"C:\\a very long folder name\\another long folder\\设计.tsf");
    list.Add(L"C:\\R&D\\b.tsf");
    CString strName;
    ASSERT_TRUE(list.GetDisplayName(strName, 0));
    EXPECT_STREQ(L"&1 C:\\R&&D\\b.tsf", strName);
    ASSERT_TRUE(list.GetDisplayName(strName, 1));
    EXPECT_EQ(0, wcsncmp(strName, L"&2 C:\\", 6)) << (LPCTSTR)strName;
    EXPECT_NE(nullptr, wcsstr(strName, L"...\\设计.tsf")) << (LPCTSTR)strName;
    EXPECT_LE(strName.GetLength(), 3 + 30);
    // Only two entries were added, so index 2 has no name.
    EXPECT_FALSE(list.GetDisplayName(strName, 2));
}
}  // namespace

// Program folders, the version string of files with and without version resources, and the log writer.
#include "ArchiveBytes.h"
#include "CAppLog.h"
#include "CProgramInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Texts caught by RecordMessage while a MessageBoxTest runs; SetUp empties it so each test counts
// only its own messages.
std::vector<CString> g_messages;

// Installed through AfxSetMessageBoxHandler: it keeps the text and answers IDOK, so nothing is
// shown and the code under test carries on as if the user had confirmed.
int AFXAPI RecordMessage(LPCTSTR pszText, UINT, UINT)
{
    g_messages.push_back(pszText);
    return IDOK;
}

// The folder CProgramInfo reports; the probe executables are looked up there.
CString ProgramFolder()
{
    CString strFolder;
    CProgramInfo().GetProgramFolder(strFolder);
    return strFolder;
}

// Routes message boxes to RecordMessage for each test and puts the previous handler back in
// TearDown, so tests outside this fixture keep the usual behaviour.
class MessageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_messages.clear();
        m_pfnPrevious = AfxSetMessageBoxHandler(RecordMessage);
    }
    void TearDown() override { AfxSetMessageBoxHandler(m_pfnPrevious); }

    AFX_MESSAGEBOX_HANDLER m_pfnPrevious = nullptr;
};

// Little-endian UTF-16, low byte first, with no terminator and no byte order mark, to compare with
// raw file contents; L"k" gives 0x6B, 0x00.
Bytes Utf16(LPCWSTR psz)
{
    Bytes bytes;
    for (const wchar_t* p = psz; *p != 0; ++p)
        AppendBytes(bytes, {static_cast<BYTE>(*p & 0xFF), static_cast<BYTE>(*p >> 8)});
    return bytes;
}
}  // namespace

// A version's last part shorter than four digits gets exactly one zero in front, so 415 becomes
// 0415 and 0 becomes 00, while four or five digits stay as they are; a probe without a version
// resource must leave the caller's string as it was.
TEST(ProgramInfoTest, VersionStringsInsertOneZeroBeforeAShortLastPart)
{
    const struct
    {
        LPCWSTR pszProbe;
        LPCWSTR pszExpected;
    } cases[] = {{L"VersionProbe_5_2_13_415.exe", L"5.2.13.0415"}, {L"VersionProbe_1_2_3_0.exe", L"1.2.3.00"},
                 {L"VersionProbe_1_2_3_5.exe", L"1.2.3.05"},       {L"VersionProbe_1_2_3_1234.exe", L"1.2.3.1234"},
                 {L"VersionProbe_1_2_3_12345.exe", L"1.2.3.12345"}, {L"VersionProbe_none.exe", L"unchanged"}};
    for (const auto& c : cases)
    {
        const CString strProbe = ProgramFolder() + L"\\" + c.pszProbe;
        // Stops with the path when a probe file is absent, instead of reporting a wrong version.
        ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(strProbe)) << CStringA(strProbe).GetString();
        CString strVersion = L"unchanged";
        CProgramInfo::ReadFileVersion(strProbe, strVersion);
        EXPECT_EQ(CString(c.pszExpected), strVersion) << CStringA(c.pszProbe).GetString();
    }
    CString strOwn = L"unchanged";
    CProgramInfo().GetVersionString(strOwn);
    EXPECT_EQ(CString(L"unchanged"), strOwn) << "this test program carries no version resource";
}

TEST(ProgramInfoTest, FoldersAndToolbarFlagsAfterStartUp)
{
    GLOBE_PARA para;
    GLOBE_PARA& result = CProgramInfo().InitGlobePara(para);
    EXPECT_EQ(&para, &result);
    ASSERT_FALSE(para.strProgramFolder.IsEmpty());
    // The program folder has no trailing backslash, while the palette and thread folders end with
    // one.
    EXPECT_NE(L'\\', para.strProgramFolder[para.strProgramFolder.GetLength() - 1]);
    EXPECT_EQ(para.strProgramFolder + L"\\Palette\\", para.strPaletteFolder);
    EXPECT_EQ(para.strProgramFolder + L"\\Thread\\", para.strThreadFolder);
    EXPECT_EQ(CString(L"Colorway1.tdb"), para.strColorway);
    for (int nFlag : para.nToolbar)
        EXPECT_EQ(1, nFlag);
    EXPECT_EQ(CString(L"ab\\"), AppendChar(L"ab", L'\\'));

    const CString strPath = CProgramInfo::GetProgramPath();
    // The folder part of the program path, everything before its last backslash, must be the
    // program folder.
    EXPECT_EQ(para.strProgramFolder, strPath.Left(strPath.ReverseFind(L'\\')));
}

TEST_F(MessageBoxTest, LogLinesAreUtf16KeyColonValueWithoutByteOrderMark)
{
    const CString strFile = TempFilePath(L"log");
    // Keeps the trailing backslash, the form InitIn is given here.
    const CString strFolder = strFile.Left(strFile.ReverseFind(L'\\') + 1);
    CAppLog log;
    log.InitIn(strFolder);
    EXPECT_EQ(strFolder + L"AppLog.Log", log.GetPath());
    EXPECT_TRUE(ReadFileBytes(log.GetPath()).empty());
    log.Write(L"k1", L"v1", L"");
    // Only a non-empty third argument is shown, so two writes give one message.
    log.Write(L"k2", L"v2", L"提示");
    EXPECT_EQ(Utf16(L"k1:v1\r\nk2:v2\r\n"), ReadFileBytes(log.GetPath()));
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ(CString(L"提示"), g_messages[0]);

    CAppLog again;
    again.InitIn(strFolder);
    // A second InitIn in the same folder starts the file afresh, as the size below counts only the
    // new line. A 12000-character key with an empty value is cut to 9999 characters plus CR LF: 2
    // × 10001 = 20002 bytes.
    again.Write(CString(L'x', 12000), L"", L"");
    EXPECT_EQ(2u * (9999 + 2), ReadFileBytes(again.GetPath()).size());
    DeleteFileW(again.GetPath());
}

TEST_F(MessageBoxTest, AnUnwritableFolderSaysSoOnceAndLaterWritesDoNothing)
{
    // Two levels under a path that does not exist, so the log file cannot be created.
    const CString strFolder = TempFilePath(L"missing") + L"\\deeper\\";
    CAppLog log;
    log.InitIn(strFolder);
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ(CString(L"Log File Failed!"), g_messages[0]);
    // After the failed InitIn, Write shows nothing and creates no file.
    log.Write(L"k", L"v", L"never shown");
    EXPECT_EQ(1u, g_messages.size());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(log.GetPath()));
}

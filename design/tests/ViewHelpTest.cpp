// Help > 用户手册 and 公司主页 through the frame's menu commands: the manual through the real shell into a stand-in
// PDF viewer registered for ".pdf", from a program folder with a space and Chinese characters in its path, and the
// manual the build ships the same way; the home page by its setting, through the program's one shell routine with a
// recorder in its place.
#include "ViewFixture.h"

#include "CRecordingApp.h"
#include "GLOBE_PARA.h"
#include "ShellOpen.h"
#include "resource.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// The name the help command looks for in the program folder's Language folder; the tests write or
// copy a file under it.
const wchar_t MANUAL_NAME[] = L"Sorvane(chs).pdf";
// The file class registered under HKEY_CLASSES_ROOT for the recording viewer while a registration
// object lives.
const wchar_t RECORDER_CLASS[] = L"Sorvane.TestPdfRecorder";

struct ShellCall
{
    std::wstring strFile;
    std::wstring strDirectory;
    int nShowCmd;
};
// Every call that reaches RecordShellCall, in order. Each test's SetUp clears it.
std::vector<ShellCall> g_shellCalls;
// The value RecordShellCall returns. 42 is above 32, which ShellExecute-style routines treat as
// success, and a test sets SE_ERR_NOASSOC to make the open fail.
INT_PTR g_nShellResult = 42;

HINSTANCE RecordShellCall(HWND, LPCWSTR pszFile, LPCWSTR pszDirectory, int nShowCmd)
{
    // A null directory is recorded as an empty string.
    g_shellCalls.push_back({pszFile, pszDirectory != nullptr ? pszDirectory : L"", nShowCmd});
    return reinterpret_cast<HINSTANCE>(g_nShellResult);
}

std::wstring FullPath(const std::wstring& strPath)
{
    // A relative path is resolved against the current directory. If the call fails, the buffer
    // stays empty and so does the result.
    wchar_t szFull[MAX_PATH] = L"";
    ::GetFullPathNameW(strPath.c_str(), MAX_PATH, szFull, nullptr);
    return szFull;
}

std::string FileBytes(const std::wstring& strPath)
{
    std::ifstream file(strPath.c_str(), std::ios::binary);
    // Reads the whole file as bytes; the result is empty when the file cannot be opened.
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The page objects of a PDF: dictionaries of "/Type /Page" (not "/Pages").
size_t PageObjects(const std::string& pdf)
{
    size_t nPages = 0;
    // Visits each "/Type", skips the whitespace after it and counts a following "/Page" only when
    // no 's' comes next. So "/Type /Page" counts once, and "/Type/Pages" does not count.
    for (size_t at = pdf.find("/Type"); at != std::string::npos; at = pdf.find("/Type", at + 1))
    {
        const size_t nName = pdf.find_first_not_of(" \r\n\t", at + 5);
        if (nName != std::string::npos && pdf.compare(nName, 5, "/Page") == 0 && pdf[nName + 5] != 's')
            ++nPages;
    }
    return nPages;
}

// The recording stand-in as the open command of ".pdf" files while the object lives.
class CPdfRecorderRegistration
{
public:
    CPdfRecorderRegistration()
    {
        m_bHadType = ReadDefault(L".pdf", m_strFormerType);
        // Both the program path and %1 are quoted, so a manual path with spaces reaches the
        // recorder as one argument.
        const std::wstring strCommand = L"\"" + ShippedFolder() + L"\\SorvanePdfRecorder.exe\" \"%1\"";
        WriteDefault(std::wstring(RECORDER_CLASS) + L"\\shell\\open\\command", strCommand);
        // The class's command is written before ".pdf" is pointed at the class.
        WriteDefault(L".pdf", RECORDER_CLASS);
    }
    ~CPdfRecorderRegistration()
    {
        // Puts back the former ".pdf" class, or removes the key when there was none. The
        // recorder's class is removed in either case.
        if (m_bHadType)
            WriteDefault(L".pdf", m_strFormerType);
        else
            ::RegDeleteTreeW(HKEY_CLASSES_ROOT, L".pdf");
        ::RegDeleteTreeW(HKEY_CLASSES_ROOT, RECORDER_CLASS);
    }

private:
    static bool ReadDefault(LPCWSTR pszKey, std::wstring& strValue)
    {
        wchar_t szValue[256] = L"";
        // The size is in bytes, as RegGetValueW expects. A missing key or value gives false and
        // leaves strValue unchanged.
        DWORD cbValue = sizeof(szValue);
        if (::RegGetValueW(HKEY_CLASSES_ROOT, pszKey, nullptr, RRF_RT_REG_SZ, nullptr, szValue, &cbValue) !=
            ERROR_SUCCESS)
            return false;
        strValue = szValue;
        return true;
    }
    static void WriteDefault(const std::wstring& strKey, const std::wstring& strValue)
    {
        HKEY hKey = nullptr;
        // If the key cannot be created or opened for writing, nothing is written and no error is
        // reported.
        if (::RegCreateKeyExW(HKEY_CLASSES_ROOT, strKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &hKey, nullptr) !=
            ERROR_SUCCESS)
            return;
        ::RegSetValueExW(hKey, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(strValue.c_str()),
                         static_cast<DWORD>((strValue.size() + 1) * sizeof(wchar_t)));
        ::RegCloseKey(hKey);
    }

    bool m_bHadType = false;
    std::wstring m_strFormerType;
};

class ViewHelpTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // The program folder is saved so TearDown can put back whatever a test points it at.
        m_strProgramFolder = g_GlobePara.strProgramFolder;
        g_shellCalls.clear();
        g_nShellResult = 42;
        TestApp().m_messages.clear();
        // Every test starts with an open design view, so the frame has a document when the help
        // commands run.
        ASSERT_NE(NewView(), nullptr);
    }
    void TearDown() override
    {
        g_GlobePara.strProgramFolder = m_strProgramFolder;
        // A null routine takes away the recorder that some tests put in place of the shell
        // routine.
        SetShellOpen(nullptr);
        // A null entry deletes the whole Settings section, HomePage included, before the next
        // test.
        TestApp().WriteProfileString(L"Settings", nullptr, nullptr);
        ViewFixture::TearDown();
    }

    // A program folder with a space and Chinese characters, with the manual in its Language folder.
    std::wstring UseProgramFolderWithManual(CScratchFolder& folder)
    {
        folder.AddFolder(_T("Language"));
        // The manual is written with only a PDF header line, which is enough for the shell to pick
        // the ".pdf" class.
        const CString strManual = folder.Write(CString(_T("Language\\")) + MANUAL_NAME,
                                               std::vector<BYTE>{'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n'});
        g_GlobePara.strProgramFolder = folder.Path();
        return strManual.GetString();
    }

    // 帮助 > 用户手册 with the stand-in viewer registered for ".pdf": the full path of the file it was given.
    std::wstring OpenManualInRecorder()
    {
        // Lives only for this call, so the registry is restored on every return, failed ones
        // included.
        CPdfRecorderRegistration registration;
        CScratchFolder record(_T("pdf-record"));
        const CString strRecord = record.PathOf(_T("record.txt"));
        const wchar_t EVENT_NAME[] = L"SorvaneTestPdfRecorded";
        // A manual-reset event created unsignalled, found by name through the environment
        // variables set next. The wait below gives up after 20 seconds.
        HANDLE hRecorded = ::CreateEventW(nullptr, TRUE, FALSE, EVENT_NAME);
        ::SetEnvironmentVariableW(L"SORVANE_PDF_RECORD", strRecord);
        ::SetEnvironmentVariableW(L"SORVANE_PDF_EVENT", EVENT_NAME);
        m_pFrame->SendMessage(WM_COMMAND, ID_HELP_MANUAL);
        const DWORD dwWait = ::WaitForSingleObject(hRecorded, 20000);
        ::CloseHandle(hRecorded);
        // Opening through the shell should show no message, whether or not the viewer ran.
        EXPECT_TRUE(TestApp().m_messages.empty());
        if (dwWait != WAIT_OBJECT_0)
        {
            ADD_FAILURE() << "the stand-in viewer never ran";
            return std::wstring();
        }

        const std::string raw = FileBytes(strRecord.GetString());
        // The record is read as UTF-16 text: the first line is the argument the viewer got, and
        // the second is its working directory.
        const std::wstring text(reinterpret_cast<const wchar_t*>(raw.data()), raw.size() / sizeof(wchar_t));
        const size_t nBreak = text.find(L'\n');
        if (nBreak == std::wstring::npos)
        {
            ADD_FAILURE() << "the stand-in viewer recorded nothing";
            return std::wstring();
        }
        const std::wstring strFile = text.substr(0, nBreak);
        const std::wstring strWorking = text.substr(nBreak + 1, text.find(L'\n', nBreak + 1) - nBreak - 1);
        // An argument with a colon is taken as a full path; otherwise it is joined to the working
        // directory. FullPath then normalises it so the caller can compare it with the written
        // path.
        return FullPath(strFile.find(L':') != std::wstring::npos ? strFile : strWorking + L"\\" + strFile);
    }

    CString m_strProgramFolder;
};
}  // namespace

TEST_F(ViewHelpTest, TheManualOpensThroughTheShellFromAFolderWithSpacesAndChinese)
{
    CScratchFolder folder(_T("程序 文件夹"));
    const std::wstring strManual = UseProgramFolderWithManual(folder);
    ASSERT_NE(strManual.find(L' '), std::wstring::npos);

    const std::wstring strOpened = OpenManualInRecorder();
    ASSERT_FALSE(strOpened.empty());
    // The comparison ignores case but is otherwise ordinal, so path spelling still has to match.
    EXPECT_EQ(::CompareStringOrdinal(strOpened.c_str(), -1, strManual.c_str(), -1, TRUE), CSTR_EQUAL)
        << "opened: " << strOpened;

    // What the shell was handed: the name alone, the folder apart, maximised.
    SetShellOpen(RecordShellCall);
    // The second open goes to RecordShellCall, which shows exactly what the program hands the
    // shell.
    m_pFrame->SendMessage(WM_COMMAND, ID_HELP_MANUAL);
    ASSERT_EQ(g_shellCalls.size(), 1u);
    EXPECT_EQ(g_shellCalls[0].strFile, MANUAL_NAME);
    // The folder ends in a backslash after Language.
    EXPECT_EQ(g_shellCalls[0].strDirectory, std::wstring(folder.Path()) + L"\\Language\\");
    EXPECT_EQ(g_shellCalls[0].nShowCmd, SW_SHOWMAXIMIZED);
}

TEST_F(ViewHelpTest, TheShippedManualOpensAsAPdfOfSeveralPages)
{
    CScratchFolder folder(_T("程序 文件夹"));
    // Fails when the build has not put the manual where CopyShippedFile looks for it.
    ASSERT_TRUE(CopyShippedFile(std::wstring(L"Language\\") + MANUAL_NAME, folder.Path().GetString()))
        << "the build puts the manual beside the program";
    g_GlobePara.strProgramFolder = folder.Path();

    const std::wstring strOpened = OpenManualInRecorder();
    ASSERT_FALSE(strOpened.empty());
    const std::string pdf = FileBytes(strOpened);
    EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0) << "opened: " << strOpened;
    // More than one "/Page" object rules out the header-only file written by the other tests.
    EXPECT_GT(PageObjects(pdf), 1u);
}

TEST_F(ViewHelpTest, AManualThatCannotOpenIsNamedInAMessage)
{
    SetShellOpen(RecordShellCall);
    CScratchFolder folder(_T("程序 文件夹"));
    g_GlobePara.strProgramFolder = folder.Path();
    // The Language folder was never made, so the manual is missing and the shell is never called.
    const std::wstring strMissing = std::wstring(folder.Path()) + L"\\Language\\" + MANUAL_NAME;
    m_pFrame->SendMessage(WM_COMMAND, ID_HELP_MANUAL);
    EXPECT_TRUE(g_shellCalls.empty());
    ASSERT_EQ(TestApp().m_messages.size(), 1u);
    EXPECT_EQ(TestApp().m_messages[0], L"找不到用户手册：\n" + strMissing);

    // No program for PDF files: the shell's failure.
    const std::wstring strManual = UseProgramFolderWithManual(folder);
    TestApp().m_messages.clear();
    // The file now exists but the shell reports no program for it. The message should still name
    // the manual's path.
    g_nShellResult = SE_ERR_NOASSOC;
    m_pFrame->SendMessage(WM_COMMAND, ID_HELP_MANUAL);
    EXPECT_EQ(g_shellCalls.size(), 1u);
    ASSERT_EQ(TestApp().m_messages.size(), 1u);
    EXPECT_NE(TestApp().m_messages[0].find(strManual), std::wstring::npos) << "the message names the manual";
}

TEST_F(ViewHelpTest, TheHomePageOpensOnlyAnAbsoluteWebAddress)
{
    SetShellOpen(RecordShellCall);
    // Only http and https addresses without spaces open. An empty setting, a file address, a
    // program name and a host with a space each give the same message.
    const struct
    {
        const wchar_t* pszSetting;
        bool bOpens;
    } cases[] = {{L"https://www.example.com/sorvane/", true},
                 {L"http://www.example.com", true},
                 {L"", false},
                 {L"file:///C:/x", false},
                 {L"calc.exe", false},
                 {L"https://a b.example.com/", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszSetting);
        g_shellCalls.clear();
        TestApp().m_messages.clear();
        // Each round writes its case to Settings/HomePage before sending the command, and the
        // recorders are cleared first.
        TestApp().WriteProfileString(L"Settings", L"HomePage", c.pszSetting);
        m_pFrame->SendMessage(WM_COMMAND, ID_HELP_HOME_PAGE);
        if (c.bOpens)
        {
            ASSERT_EQ(g_shellCalls.size(), 1u);
            EXPECT_EQ(g_shellCalls[0].strFile, c.pszSetting);
            EXPECT_EQ(g_shellCalls[0].nShowCmd, SW_SHOWNORMAL);
            EXPECT_TRUE(TestApp().m_messages.empty());
        }
        else
        {
            EXPECT_TRUE(g_shellCalls.empty());
            // A refused or empty setting shows this one message and makes no shell call.
            EXPECT_EQ(TestApp().m_messages, std::vector<std::wstring>{L"未设置公司主页地址。"});
        }
    }
}

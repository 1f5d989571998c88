// A file that is not there, asked for as a user asks for it: named on the command line of the program's start, and
// chosen from the recent files after it has gone. The program's own message box says that the file is not there and
// names it, whatever its type; no design window opens, the start ends, and the recent entry leaves the list.
#include "CDocManager.h"
#include "CRecentFileList.h"
#include "ProgramFixture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const UINT RECENT_FILES = 4;
const wchar_t* const EXTENSIONS[] = {L"tsf", L"dst", L"dsb", L"dsz", L"tst", L"edd"};

class MissingFileTest : public ProgramFixture
{
protected:
    static void SetUpTestSuite() { StartProgram(L"不存在的文件", L"Sorvane Missing File Test", RECENT_FILES); }
    void SetUp() override
    {
        ProgramFixture::SetUp();
        m_hook.m_onIdle = [this](const AFX_MODAL_INFO& info) {
            ReadMessageBox(info, s_bShot ? L"" : L"missing-file-message");
            s_bShot = true;
        };
    }

    static int DesignWindows()
    {
        const HWND hClient = static_cast<CMDIFrameWnd*>(s_pApp->m_pMainWnd)->m_hWndMDIClient;
        int nCount = 0;
        for (HWND hChild = ::GetWindow(hClient, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            ++nCount;
        return nCount;
    }

    static std::wstring Missing(const wchar_t* pszExtension)
    {
        return std::wstring(s_pFolder->PathOf((std::wstring(L"不在这里.") + pszExtension).c_str()).GetString());
    }

    static std::wstring Said(const std::wstring& strPath) { return L"无法打开文件：文件不存在。\n" + strPath; }

    static inline bool s_bShot = false;
};
}  // namespace

// The start's command line as the program parses it, quoted or not: its one message, and the start ends.
TEST_F(MissingFileTest, AStartWithAFileThatIsNotThereSaysSoAndNamesIt)
{
    const int nWindows = DesignWindows();
    for (const wchar_t* pszExtension : EXTENSIONS)
        for (const bool bQuoted : {true, false})
        {
            const std::wstring strPath = Missing(pszExtension);
            SCOPED_TRACE(std::string(strPath.end() - 3, strPath.end()) + (bQuoted ? " quoted" : ""));
            if (!bQuoted && strPath.find(L' ') != std::wstring::npos)
                continue;  // the shell quotes a path with spaces
            m_messages.clear();
            const std::wstring strArgument = bQuoted ? L"\"" + strPath + L"\"" : strPath;
            CCommandLineInfo command;
            command.ParseCommandLine((L"Sorvane.exe " + strArgument).c_str());
            EXPECT_FALSE(s_pApp->ProcessShellCommand(command)) << "the start ends";
            EXPECT_EQ(m_messages, std::vector<std::wstring>{Said(strPath)});
            EXPECT_EQ(DesignWindows(), nWindows);
        }
}

// An entry of 文件's recent files whose file has gone, chosen from the menu: its one message, and the entry goes.
TEST_F(MissingFileTest, ARecentFileThatHasGoneSaysSoAndLeavesTheList)
{
    CRecentFileList& recent = *CDocManager::GetCurrent()->GetRecentFileList();
    const int nWindows = DesignWindows();
    for (const wchar_t* pszExtension : EXTENSIONS)
    {
        const std::wstring strPath = Missing(pszExtension);
        SCOPED_TRACE(std::string(strPath.end() - 3, strPath.end()));
        s_pFolder->Write((std::wstring(L"不在这里.") + pszExtension).c_str(), {'x'});
        s_pApp->AddToRecentFileList(strPath.c_str());
        ASSERT_GT(recent.GetSize(), 0);
        ASSERT_EQ(std::wstring(recent[0]), strPath);
        ASSERT_TRUE(::DeleteFileW(strPath.c_str()));
        m_messages.clear();
        s_pApp->m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_MRU_FIRST);
        Pump();
        EXPECT_EQ(m_messages, std::vector<std::wstring>{Said(strPath)});
        EXPECT_EQ(DesignWindows(), nWindows);
        EXPECT_TRUE(recent.GetSize() == 0 || std::wstring(recent[0]) != strPath) << "the entry left the list";
    }
}

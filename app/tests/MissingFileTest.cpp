// A file that is not there, asked for as a user asks for it: named on the command line of the program's start, and
// chosen from the recent files after it has gone. The program's own message box says that the file is not there and
// names it, whatever its type; no design window opens, the start ends, and the recent entry leaves the list.
#include "CAMessageBoxEx.h"
#include "CDocManager.h"
#include "CMainFrame.h"
#include "CRecentFileList.h"
#include "CTessaloomApp.h"
#include "GLOBE_PARA.h"
#include "LiboraTest.h"
#include "MessageBoxIds.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const UINT RECENT_FILES = 4;
const wchar_t* const EXTENSIONS[] = {L"tsf", L"dst", L"dsb", L"dsz", L"tst", L"edd"};

// The program's application object with its own template and main frame, as start-up makes them.
class CMissingFileApp : public CTessaloomApp
{
public:
    using CTessaloomApp::CreateDocumentTemplate;
    using CTessaloomApp::CreateMainFrame;
    using CTessaloomApp::StartOle;
};

class MissingFileTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pApp = new CMissingFileApp;
        ASSERT_TRUE(s_pApp->StartOle());
        s_pFolder = new CScratchFolder(L"不存在的文件");
        const std::wstring strProgram = s_pFolder->AddFolder(L"program").GetString();
        ::CreateDirectoryW((strProgram + L"\\Temporary").c_str(), nullptr);
        g_GlobePara.strProgramFolder = strProgram.c_str();
        LiboraTest_SetProgramFolder(strProgram.c_str());
        s_pApp->SetRegistryKey(L"Sorvane Missing File Test");
        s_pApp->LoadStdProfileSettings(RECENT_FILES);
        RegisterFrameClass(MAIN_WINDOW_CLASS);
        s_pApp->CreateDocumentTemplate();
        ASSERT_TRUE(s_pApp->CreateMainFrame());
        static_cast<CMainFrame*>(s_pApp->m_pMainWnd)->ShowLaidOut();
        Pump();
    }
    static void TearDownTestSuite()
    {
        s_pApp->CloseAllDocuments(FALSE);
        s_pApp->m_pMainWnd->DestroyWindow();
        Pump();
        delete s_pFolder;
        delete s_pApp;
    }
    void SetUp() override
    {
        AfxSetModalHook(&m_hook);
        m_hook.m_onIdle = [this](const AFX_MODAL_INFO& info) { ReadMessageBox(info); };
    }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a window was left open";
    }

    // The program's message box: its text read, its first picture kept, closed with its button.
    void ReadMessageBox(const AFX_MODAL_INFO& info)
    {
        ASSERT_TRUE(info.pObject != nullptr && info.pObject->IsKindOf(RUNTIME_CLASS(CAMessageBoxEx)));
        wchar_t szText[1024] = {};
        ::GetDlgItemTextW(info.hWnd, IDC_MESSAGEBOX_TEXT, szText, 1024);
        m_messages.push_back(szText);
        if (!s_bShot)
            s_bShot = SaveScreenshot(info.hWnd, L"missing-file-message");
        ::PostMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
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

    static CMissingFileApp* s_pApp;
    static CScratchFolder* s_pFolder;
    static bool s_bShot;
    CScriptHook m_hook;
    std::vector<std::wstring> m_messages;
};

CMissingFileApp* MissingFileTest::s_pApp = nullptr;
CScratchFolder* MissingFileTest::s_pFolder = nullptr;
bool MissingFileTest::s_bShot = false;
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

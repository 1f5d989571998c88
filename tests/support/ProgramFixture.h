#pragma once
// The program's own application object, document template and main frame, made once for a test program as
// start-up makes them, over a program folder of its own; the program's message boxes read and closed through the
// modal hook. Header only: the application object's source is built into the programs that use it.
#include "CAMessageBoxEx.h"
#include "CMainFrame.h"
#include "CScratchFolder.h"
#include "CScriptHook.h"
#include "CTessaloomApp.h"
#include "FrameClass.h"
#include "GLOBE_PARA.h"
#include "LiboraTest.h"
#include "MessageBoxIds.h"
#include "MessagePump.h"
#include "Screenshots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CStartedApp : public CTessaloomApp
{
public:
    using CTessaloomApp::CreateDocumentTemplate;
    using CTessaloomApp::CreateMainFrame;
    using CTessaloomApp::StartOle;
};

class ProgramFixture : public ::testing::Test
{
protected:
    static const int MESSAGE_LENGTH = 1024;

    // For a fixture's SetUpTestSuite: the program started in a scratch folder named pszFolder, its settings under
    // the registry key, nRecentFiles entries in 文件's recent files.
    static void StartProgram(const wchar_t* pszFolder, const wchar_t* pszRegistryKey, UINT nRecentFiles = 0)
    {
        s_pApp = new CStartedApp;
        ASSERT_TRUE(s_pApp->StartOle());
        s_pFolder = new CScratchFolder(pszFolder);
        const std::wstring strProgram = s_pFolder->AddFolder(L"program").GetString();
        ::CreateDirectoryW((strProgram + L"\\Temporary").c_str(), nullptr);
        g_GlobePara.strProgramFolder = strProgram.c_str();
        LiboraTest_SetProgramFolder(strProgram.c_str());
        s_pApp->SetRegistryKey(pszRegistryKey);
        if (nRecentFiles > 0)
            s_pApp->LoadStdProfileSettings(nRecentFiles);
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
    void SetUp() override { AfxSetModalHook(&m_hook); }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a window was left open";
    }

    static CWnd& Frame() { return *s_pApp->m_pMainWnd; }

    // The program's message box: its text kept in m_messages, its picture saved under strShot unless that is
    // empty, closed with its button.
    void ReadMessageBox(const AFX_MODAL_INFO& info, const std::wstring& strShot)
    {
        ASSERT_TRUE(info.pObject != nullptr && info.pObject->IsKindOf(RUNTIME_CLASS(CAMessageBoxEx)));
        wchar_t szText[MESSAGE_LENGTH] = {};
        ::GetDlgItemTextW(info.hWnd, IDC_MESSAGEBOX_TEXT, szText, MESSAGE_LENGTH);
        m_messages.push_back(szText);
        if (!strShot.empty())
            SaveScreenshot(info.hWnd, strShot.c_str());
        ::PostMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
    }

    static inline CStartedApp* s_pApp = nullptr;
    static inline CScratchFolder* s_pFolder = nullptr;
    CScriptHook m_hook;
    std::vector<std::wstring> m_messages;
};

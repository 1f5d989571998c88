// The application's documents, profile, recent files and shell integration. The logic lives in
// CDocManager, CProfileStore, CRecentFileList, CCommandLineInfo and CShellDdeServer.
#include "ClassLibFrame.h"

namespace
{
// A plain function for the DDE server that forwards to the current application's virtual
// OnDDECommand, and answers FALSE when no application exists.
BOOL RunDdeCommand(LPTSTR lpszCommand)
{
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->OnDDECommand(lpszCommand);
}
}  // namespace

// --- documents ----------------------------------------------------------------------------------

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    // Each document call forwards to the CDocManager that is current at the time of the call.
    CDocManager::GetCurrent()->AddDocTemplate(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return CDocManager::GetCurrent()->GetFirstDocTemplatePosition();
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    return CDocManager::GetCurrent()->GetNextDocTemplate(pos);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return CDocManager::GetCurrent()->OpenDocumentFile(lpszFileName);
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    CDocManager::GetCurrent()->AddToRecentFileList(lpszPathName);
}

BOOL CWinApp::SaveAllModified()
{
    return CDocManager::GetCurrent()->SaveAllModified();
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    CDocManager::GetCurrent()->CloseAllDocuments(bEndSession);
}

void CWinApp::OnFileNew()
{
    CDocManager::GetCurrent()->OnFileNew();
}

void CWinApp::OnFileOpen()
{
    CDocManager::GetCurrent()->OnFileOpen();
}

void CWinApp::OnFilePrintSetup()
{
    // The setup dialog hides page numbers, print-to-file and selection and starts from the stored
    // printer settings; OK stores the choice back.
    CPrintDialog dlg(TRUE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                     m_pMainWnd);
    CPrinterSettings& settings = CPrinterSettings::Get();
    settings.FillDialog(dlg.m_pd);
    if (dlg.DoModal() == IDOK)
        settings.TakeFromDialog(dlg.m_pd);
    // The handles the dialog leaves in m_pd are freed whether or not OK was pressed.
    if (dlg.m_pd.hDevMode != NULL)
        ::GlobalFree(dlg.m_pd.hDevMode);
    if (dlg.m_pd.hDevNames != NULL)
        ::GlobalFree(dlg.m_pd.hDevNames);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    CRecentFileList* pList = CDocManager::GetCurrent()->GetRecentFileList();
    // Example: nID ID_FILE_MRU_FIRST + 2 picks entry 2; an index past the list's size returns
    // FALSE.
    int nIndex = (int)(nID - ID_FILE_MRU_FIRST);
    if (pList == NULL || nIndex < 0 || nIndex >= pList->GetSize())
        return FALSE;
    CString strPath = (*pList)[nIndex];
    // An empty slot counts as handled but opens nothing.
    if (strPath.IsEmpty())
        return TRUE;
    // An entry that no longer opens leaves the list.
    if (OpenDocumentFile(strPath) == NULL)
        pList->Remove(nIndex);
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    CRecentFileList* pList = CDocManager::GetCurrent()->GetRecentFileList();
    if (pList == NULL)
    {
        pCmdUI->Enable(FALSE);
        return;
    }
    pList->UpdateMenu(pCmdUI);
}

void CWinApp::OnAppExit()
{
    // Closing goes through WM_CLOSE so the main window's own close handling runs.
    if (m_pMainWnd != NULL)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

// --- profile ------------------------------------------------------------------------------------

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
    // The profile is named after the application, and the pointer members point into the string
    // members set here.
    m_strProfileName = m_pszAppName;
    m_pszRegistryKey = m_strRegistryKey;
    m_pszProfileName = m_strProfileName;
    // Later profile reads and writes go through the profile store, which receives the key and name
    // here.
    CProfileStore::GetAppProfile().SetRegistryKey(m_strRegistryKey, m_strProfileName);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString strKey;
    strKey.LoadString(nIDRegistryKey);
    SetRegistryKey(strKey);
}

HKEY CWinApp::GetAppRegistryKey()
{
    return CProfileStore::GetAppProfile().OpenAppKey();
}

HKEY CWinApp::GetSectionKey(LPCTSTR lpszSection)
{
    return CProfileStore::GetAppProfile().OpenSectionKey(lpszSection, TRUE);
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    return CProfileStore::GetAppProfile().GetInt(lpszSection, lpszEntry, nDefault);
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    return CProfileStore::GetAppProfile().GetString(lpszSection, lpszEntry, lpszDefault);
}

BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    return CProfileStore::GetAppProfile().GetBinary(lpszSection, lpszEntry, ppData, pBytes);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    return CProfileStore::GetAppProfile().WriteInt(lpszSection, lpszEntry, nValue);
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    return CProfileStore::GetAppProfile().WriteString(lpszSection, lpszEntry, lpszValue);
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    return CProfileStore::GetAppProfile().WriteBinary(lpszSection, lpszEntry, pData, nBytes);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    CProfileStore& profile = CProfileStore::GetAppProfile();
    // Without a registry key the profile is an INI file named after the executable, for example
    // App.ini.
    if (profile.GetRegistryKey() == NULL)
        profile.SetIniFile(m_strExeName + L".ini");
    // A count of 0 creates no recent-file list; when no list exists, OnUpdateRecentFileMenu
    // disables the MRU command.
    if (nMaxMRU == 0)
        return;
    // The list is filled from the profile before the document manager receives it.
    CRecentFileList* pList = new CRecentFileList(ID_FILE_MRU_FIRST, L"Recent File List", L"File%d", (int)nMaxMRU);
    pList->ReadList(profile);
    CDocManager::GetCurrent()->SetRecentFileList(pList);
}

void CWinApp::SaveStdProfileSettings()
{
    if (CRecentFileList* pList = CDocManager::GetCurrent()->GetRecentFileList())
        pList->WriteList(CProfileStore::GetAppProfile());
}

// --- shell --------------------------------------------------------------------------------------

void CWinApp::EnableShellOpen()
{
    // The executable name goes to the DDE server, with RunDdeCommand as the handler for incoming
    // commands.
    CShellDdeServer::Start(m_pszExeName, RunDdeCommand);
}

void CWinApp::RegisterShellFileTypes(BOOL bCompat)
{
    CDocManager::GetCurrent()->RegisterShellFileTypes(bCompat);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    // Parses the process's full command line from the system, not m_lpCmdLine.
    rCmdInfo.ParseCommandLine(::GetCommandLineW());
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    CDocManager* pManager = CDocManager::GetCurrent();
    switch (rCmdInfo.m_nShellCommand)
    {
    case CCommandLineInfo::FileNew:
        // A command map that handles ID_FILE_NEW takes precedence; OnFileNew runs only when none
        // does.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, NULL, NULL))
            OnFileNew();
        return TRUE;
    case CCommandLineInfo::FileOpen:
        // A file that fails to open returns FALSE.
        return OpenDocumentFile(rCmdInfo.m_strFileName) != NULL;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // Print and leave: FALSE ends the program after the job.
        m_nCmdShow = SW_HIDE;
        pManager->PrintDocumentFile(rCmdInfo.m_strFileName, rCmdInfo.m_strPrinterName, rCmdInfo.m_strDriverName,
                                    rCmdInfo.m_strPortName);
        return FALSE;
    case CCommandLineInfo::FileDDE:
        // The shell's DDE command follows; the main window stays hidden until it opens something.
        m_nCmdShow = SW_HIDE;
        return TRUE;
    default:
        // Any other command needs nothing here and reports success.
        return TRUE;
    }
}

BOOL CWinApp::OnDDECommand(LPTSTR lpszCommand)
{
    return CShellDdeServer::RunCommand(lpszCommand);
}

void CWinApp::ShutDownDocuments()
{
    // The recent-file list is saved before the document manager is deleted, since the list is
    // reached through it.
    SaveStdProfileSettings();
    CShellDdeServer::Stop();
    CDocManager::DeleteCurrent();
}

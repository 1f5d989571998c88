#pragma once
// The program's application object: one per process, constructed statically before wWinMain. A
// later one (a test's) stands in for the earlier until it is destroyed.
#include "CWnd.h"

class CDocTemplate;
class CDocument;
class CCommandLineInfo;

class CLASSLIB_API CWinApp : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinApp)
public:
    // lpszAppName NULL: string 57344 of the program when present, else the program's file name.
    explicit CWinApp(LPCTSTR lpszAppName = NULL);
    virtual ~CWinApp();

    CWnd* m_pMainWnd;
    HINSTANCE m_hInstance;
    LPCTSTR m_pszAppName;
    LPCTSTR m_pszExeName;  // file name without folder and extension
    LPTSTR m_lpCmdLine;
    int m_nCmdShow;

    // FALSE ends the program at once (ExitInstance still runs).
    virtual BOOL InitInstance();
    // Runs the message loop until WM_QUIT; returns the quit code.
    virtual int Run();
    // Idle work, lCount counting up from 0 while the queue stays empty: 0 updates the main window's
    // command state, 1 frees the temporary handle-map objects. TRUE asks for more idle time.
    virtual BOOL OnIdle(LONG lCount);
    // The process's exit code.
    virtual int ExitInstance();
    // Offers the message to its window and that window's permanent parents, then to the main window.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Every AfxMessageBox ends here. By default MessageBoxW, captioned with the application name,
    // owned by the main window's last active pop-up.
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;
    HCURSOR LoadCursor(LPCTSTR lpszResourceName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HICON LoadIcon(LPCTSTR lpszResourceName) const;
    HICON LoadIcon(UINT nIDResource) const;
    // Nested: the hourglass stays until the last EndWaitCursor.
    void DoWaitCursor(int nCode);

    // One message through the pre-translation chain and dispatch; FALSE on WM_QUIT.
    BOOL PumpMessage();

    // Documents (CWinAppDocuments.cpp): the templates and the files they open.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    // The file with the template that fits; an open one is activated. NULL when it failed.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    // Asks every modified document once; FALSE when one was cancelled.
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    // The print-setup dialog; the chosen printer and settings serve later jobs.
    afx_msg void OnFilePrintSetup();
    // ID_FILE_MRU_FILE1 on: opens the entry; one that no longer opens leaves the list.
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    afx_msg void OnAppExit();

    // Profile: HKCU\Software\<registry key>\<application name> once a key is set, else <exe>.ini.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    HKEY GetAppRegistryKey();
    HKEY GetSectionKey(LPCTSTR lpszSection);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = NULL);
    // *ppData is a new[] block the caller deletes.
    BOOL GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    BOOL WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes);
    // The recent-file list of nMaxMRU entries (section "Recent File List"), written back at exit.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    LPCTSTR m_pszRegistryKey;
    LPCTSTR m_pszProfileName;

    // Shell: DDE open (service: the program's base name, topic "system"), file types, command line.
    void EnableShellOpen();
    void RegisterShellFileTypes(BOOL bCompat = FALSE);
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // FALSE when the program should end (a file that does not open; after printing from the shell).
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // The base opens [open("%1")], prints [print("%1")] and [printto("%1","%2","%3","%4")].
    virtual BOOL OnDDECommand(LPTSTR lpszCommand);
    // FALSE for messages after which idle work need not run again (paints, the caret blink, mouse
    // moves that do not move).
    BOOL IsIdleMessage(const MSG& msg);

protected:
    DECLARE_MESSAGE_MAP()

    int m_nExitCode;

private:
    // Saves the recent files and stops the DDE server (ExitInstance).
    void ShutDownDocuments();
    CString m_strRegistryKey;
    CString m_strProfileName;
    CWinApp* m_pPreviousApp;
    CString m_strAppName;
    CString m_strExeName;
    int m_nWaitCursorCount;
    HCURSOR m_hcurWaitCursorRestore;
    MSG m_msgCur;  // the message PumpMessage handled last
    POINT m_ptCursorLast;
    UINT m_nMsgLast;
};

CLASSLIB_API CWinApp* AFXAPI AfxGetApp();
CLASSLIB_API CWnd* AFXAPI AfxGetMainWnd();
// The application's pre-translation chain for a message (no application: the window chain only).
CLASSLIB_API BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg);
// Idle clean-up of the handle maps of other parts of the layer (menus, GDI objects, device
// contexts); registered once at start-up, called by CWinApp::OnIdle.
typedef void (AFXAPI* AFX_TEMPMAP_CLEANUP)();
CLASSLIB_API void AFXAPI AfxAddTempMapCleanup(AFX_TEMPMAP_CLEANUP pfnCleanup);
CLASSLIB_API void AFXAPI AfxDeleteTempMaps();
// OleInitialize for the calling thread; FALSE when it fails.
CLASSLIB_API BOOL AFXAPI AfxOleInit();
CLASSLIB_API void AFXAPI AfxEnableControlContainer();

#pragma once
// The application: start-up, the hand-over to a running instance, File > Open, the About box, the update
// check and the program's own message boxes.
#include "ClassLib.h"

class CInternetSession;

class CTessaloomApp : public CWinApp
{
public:
    CTessaloomApp();
    virtual ~CTessaloomApp();

    CInternetSession* m_pInternet;  // set only while an update check runs
    CString m_strFileVersion;       // "5.2.13.0415"

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    virtual BOOL OnDDECommand(LPTSTR lpszCommand);

    // Brings a window of this or another process to the front, its open modal dialog first; NULL means
    // the main window. FALSE when there is no such window.
    BOOL BringToFront(CWnd* pWnd);

    // The File > Open filter from the four localised file-type labels.
    static CString BuildOpenFilter();
    // Machine stitch files ask how to open them; designs and converter files do not.
    static BOOL AsksOpenOptions(const CString& strPath);

    afx_msg void OnFileOpen();
    afx_msg void OnAppAbout();
    // Help > 检查更新 against the update server of the profile setting (see CUpdateCheck); one check at a time.
    afx_msg void CheckForUpdate();

protected:
    // Start-up steps, each FALSE when the program must end.
    // A running instance is brought forward and handed the command line's file; always FALSE.
    BOOL HandOverToRunningInstance(HWND hRunning);
    void SendFileToRunningInstance(HWND hRunning, const CString& strName);
    BOOL RegisterMainWindowClass();
    void InitCommonControlClasses();
    // OLE (with its message when it fails), then GDI+ for the picture previews.
    BOOL StartOle();
    virtual BOOL InitOle();
    void CreateDocumentTemplate();
    BOOL CreateMainFrame();
    BOOL ProcessCommandLine();

    DECLARE_MESSAGE_MAP()

private:
    void OpenChosenFile(const CString& strPath);

    ULONG_PTR m_nGdiplusToken;
};

extern CTessaloomApp theApp;

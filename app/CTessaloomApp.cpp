/*
 * Starts the program, or hands over to one already running. If a window of the main class exists,
 * it is brought forward, the command line's file goes to it as a global atom in a posted message,
 * and this instance ends. Otherwise the class, language, common controls, OLE and GDI+, registry,
 * recent files, template and frame are set up in that order, the command line is run, and only
 * then is the frame shown. File > Open stores its dialog's options and asks how to open stitch
 * files. The GDI+ token links StartOle to ExitInstance.
 */
#include "CTessaloomApp.h"

#include <commctrl.h>
#include <gdiplus.h>

#include "AfxStringSource.h"
#include "AppIds.h"
#include "AppMessages.h"
#include "CAMessageBoxEx.h"
#include "CAboutDlg.h"
#include "CChildFrame.h"
#include "CFileOptionDlg.h"
#include "CHandoverPath.h"
#include "CMainFrame.h"
#include "COwnFileDlg.h"
#include "CProgramInfo.h"
#include "CTessaloomDoc.h"
#include "CTessaloomView.h"
#include "CUpdateCheck.h"
#include "DocumentIds.h"
#include "Figora.h"
#include "FileFilter.h"
#include "Libora.h"
#include "Localisation.h"
#include "PatternFiles.h"
#include "UnitScale.h"
#include "resource.h"

namespace
{
// The key SetRegistryKey sets, under which the profile settings, the update server among them, are
// read and written.
const wchar_t REGISTRY_KEY[] = L"Vandrelkast\\Sorvane Embroidery Software";
// The number of entries in the recent-file list.
const UINT RECENT_FILES = 4;
const wchar_t OPEN_DEFAULT_EXTENSION[] = L".tsf |.dst |.dsb |.dsz";
const wchar_t SETTINGS_SECTION[] = L"Settings";
const wchar_t UPDATE_SERVER_ENTRY[] = L"UpdateServer";
}  // namespace

// The one application object; MFC's start-up calls its InitInstance.
CTessaloomApp theApp;

BEGIN_MESSAGE_MAP(CTessaloomApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &CTessaloomApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
    ON_COMMAND(ID_APP_ABOUT, &CTessaloomApp::OnAppAbout)
    // The design view's Help menu reaches the update check through the command route.
    ON_COMMAND(ID_HELP_CHECK_UPDATE, &CTessaloomApp::CheckForUpdate)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

CTessaloomApp::CTessaloomApp() : CWinApp(NULL), m_pInternet(NULL), m_nGdiplusToken(0)
{
    // Unit scale 1 and no outline conversion until an open asks otherwise; a .tsf or .edd open
    // never sets the conversion flag and keeps whatever is already there.
    g_dUnitScale = 1.0;
    g_GlobePara.byConvertToOutlines = 0;
}

CTessaloomApp::~CTessaloomApp()
{
    // Runs after ExitInstance, when the global object is destroyed.
    ReleaseEddStructList(g_TstObjList);
}

BOOL CTessaloomApp::InitInstance()
{
    CProgramInfo info;
    info.InitGlobePara(g_GlobePara);
    info.GetVersionString(m_strFileVersion);
    // This runs before this process registers the class or makes a window, so a window found here
    // belongs to another instance.
    if (HWND hRunning = ::FindWindowW(MAIN_WINDOW_CLASS, NULL))
        return HandOverToRunningInstance(hRunning);
    // The frame is created with this class, so it must be registered first.
    if (!RegisterMainWindowClass())
        return FALSE;
    InitLanguage();
    // The language is chosen before any string is loaded, so that every later load goes through
    // the language source.
    AfxSetStringSource(&LanguageStringSource);
    InitCommonControlClasses();
    CWinApp::InitInstance();
    if (!StartOle())
        return FALSE;
    AfxEnableControlContainer();
    // This must come before LoadStdProfileSettings, so that the recent-file list is read from the
    // registry rather than an INI file.
    SetRegistryKey(REGISTRY_KEY);
    LoadStdProfileSettings(RECENT_FILES);
    CreateDocumentTemplate();
    if (!CreateMainFrame())
        return FALSE;
    m_pMainWnd->DragAcceptFiles();
    // With no arguments this makes a new design; when it fails, the program ends.
    if (!ProcessCommandLine())
        return FALSE;
    // Shown after the command line has run, so the first design window is already laid out inside
    // it.
    static_cast<CMainFrame*>(m_pMainWnd)->ShowLaidOut();
    // The shell's requests come through the message loop, after this: nothing needs them before the frame shows.
    EnableShellOpen();
    // TRUE also writes the print commands and the document icon.
    RegisterShellFileTypes(TRUE);
    return TRUE;
}

int CTessaloomApp::ExitInstance()
{
    ClearImageObjFiles_Draw(g_GlobePara);
    // A token of 0 means GDI+ never started (StartOle leaves 0 on failure), so it is shut down
    // only when it actually started.
    if (m_nGdiplusToken != 0)
    {
        Gdiplus::GdiplusShutdown(m_nGdiplusToken);
        m_nGdiplusToken = 0;
    }
    return CWinApp::ExitInstance();
}

CDocument* CTessaloomApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return CWinApp::OpenDocumentFile(lpszFileName);
}

// Every message box, including AfxMessageBox, comes through here; the help id is ignored.
int CTessaloomApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT)
{
    CAMessageBoxEx box(lpszPrompt, nType);
    return static_cast<int>(box.DoModal());
}

BOOL CTessaloomApp::OnDDECommand(LPTSTR lpszCommand)
{
    return CWinApp::OnDDECommand(lpszCommand) ? TRUE : FALSE;
}

BOOL CTessaloomApp::BringToFront(CWnd* pWnd)
{
    // NULL falls back to the main window; with no main window either, the result is FALSE.
    if (pWnd == NULL)
        pWnd = m_pMainWnd;
    const HWND hWnd = pWnd != NULL ? pWnd->m_hWnd : NULL;
    if (hWnd == NULL || !::IsWindow(hWnd))
        return FALSE;
    // A minimised window can keep the foreground; it still has to come back on screen.
    if (::GetForegroundWindow() == hWnd && !::IsIconic(hWnd))
        return TRUE;
    if (!::IsWindowVisible(hWnd))
        ::ShowWindow(hWnd, SW_SHOW);
    // Gives the window itself when no popup is open, so bPopupValid is true in that case as well.
    const HWND hPopup = ::GetLastActivePopup(hWnd);
    const BOOL bPopupValid = hPopup != NULL && ::IsWindow(hPopup);
    // Restored before the foreground call so that the restored window, not its icon, takes the
    // focus.
    if (::IsIconic(hWnd))
        ::ShowWindow(hWnd, SW_RESTORE);
    ::SetForegroundWindow(bPopupValid ? hPopup : hWnd);
    return TRUE;
}

// Every type 打开 reads, then all files; the file's own extension decides how it is read, whichever is chosen.
CString CTessaloomApp::BuildOpenFilter()
{
    return BuildFileFilter({{IDS_FILTER_TSF, L"*.tsf"},
                            {IDS_FILTER_DST, L"*.dst"},
                            {IDS_FILTER_DSB, L"*.dsb"},
                            {IDS_FILTER_DSZ, L"*.dsz"},
                            {IDS_FILTER_EDD, L"*.edd"},
                            {IDS_FILTER_TST, L"*.tst"},
                            {IDS_FILTER_ALL, L"*.*"}});
}

BOOL CTessaloomApp::AsksOpenOptions(const CString& strPath)
{
    // The text after the last dot. "rose.DST" gives "DST" and so TRUE; "rose" gives an empty
    // extension, which is neither type and also asks.
    const int nDot = strPath.ReverseFind(L'.');
    const CString strExt = nDot < 0 ? CString() : strPath.Mid(nDot + 1);
    return strExt.CompareNoCase(L"tsf") != 0 && strExt.CompareNoCase(L"edd") != 0;
}

void CTessaloomApp::OnFileOpen()
{
    const CString strFilter = BuildOpenFilter();
    COwnFileDlg dlg(TRUE, OPEN_DEFAULT_EXTENSION, g_GlobePara.strLastOpenPath,
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, strFilter, NULL, 0, FALSE);
    dlg.m_strFilePath = g_GlobePara.strLastOpenPath;
    dlg.SetFileTypeMode(COwnFileDlg::MODE_DESIGNS);
    dlg.m_bPreview = g_GlobePara.byPreview;
    dlg.m_bShowInfo = g_GlobePara.byDesignInfo;
    // Cancel stores nothing and leaves the options as they were.
    if (dlg.DoModal() != IDOK)
        return;
    OPTIONTSF_DATA options;
    options.strLastPath = dlg.m_strFilePath;
    options.nOption1 = dlg.m_bPreview;
    options.nOption2 = dlg.m_bShowInfo;
    // Stored before the open, so the choice stays even when the file fails to open.
    WriteOptionTsfData_Export(options);
    // The next 打开 of this run starts from what was stored, whether or not a design is made meanwhile.
    g_GlobePara.TakeOpenOptions(options);
    OpenChosenFile(dlg.GetPathName());
}

void CTessaloomApp::OpenChosenFile(const CString& strPath)
{
    if (!AsksOpenOptions(strPath))
    {
        OpenDocumentFile(strPath);
        return;
    }
    CFileOptionDlg options;
    const INT_PTR nResult = options.DoModal();
    // Cancel still opens the file, with whatever IsConvertToOutlines reports; any other result,
    // such as -1 from a DoModal that failed, drops the open.
    if (nResult != IDOK && nResult != IDCANCEL)
        return;
    g_GlobePara.byConvertToOutlines = options.IsConvertToOutlines();
    OpenDocumentFile(strPath);
}

void CTessaloomApp::OnAppAbout()
{
    CAboutDlg dlg(m_strFileVersion);
    dlg.DoModal();
}

void CTessaloomApp::CheckForUpdate()
{
    // The server comes from the profile setting; an unusable setting ends in Run's no-server
    // message.
    CUpdateCheck check(GetProfileString(SETTINGS_SECTION, UPDATE_SERVER_ENTRY), m_strFileVersion);
    // Run sets m_pInternet only while it works and clears it at the end, so a second call made
    // during a check returns at once.
    check.Run(m_pInternet);
}

BOOL CTessaloomApp::HandOverToRunningInstance(HWND hRunning)
{
    BringToFront(CWnd::FromHandle(hRunning));
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // Only an open command with a file name is passed on; a bare start just brings the running
    // window forward.
    if (cmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen && !cmdInfo.m_strFileName.IsEmpty())
        SendFileToRunningInstance(hRunning, cmdInfo.m_strFileName);
    // FALSE from InitInstance ends this instance.
    return FALSE;
}

void CTessaloomApp::SendFileToRunningInstance(HWND hRunning, const CString& strName)
{
    // Made a full path before it leaves this process.
    const CString strPath = CHandoverPath::FullPath(strName);
    const CHandoverPath::Verdict verdict = CHandoverPath::Check(strPath);
    if (verdict != CHandoverPath::Accepted)
    {
        // The text may come from a language file: the path goes in by replacement, never as a format.
        CString strMessage = LoadLanguageStringCopy(CHandoverPath::MessageId(verdict));
        strMessage.Replace(L"%1", strPath);
        AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A global atom is visible to the other process. Once posted, the receiver deletes it; if the
    // post fails, it is deleted here, since nobody else will.
    const ATOM atom = ::GlobalAddAtomW(strPath);
    if (atom == 0)
        return;
    if (!::PostMessageW(hRunning, WM_HANDOVER_FILE, atom, 0))
        ::GlobalDeleteAtom(atom);
}

BOOL CTessaloomApp::RegisterMainWindowClass()
{
    WNDCLASSW wc = {};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    // MFC puts its own window procedure on the frame as it is created, so this procedure serves
    // only as the class default.
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = m_hInstance;
    wc.hIcon = LoadIcon(IDR_MAINFRAME);
    wc.hCursor = ::LoadCursorW(NULL, IDC_ARROW);
    wc.lpszClassName = MAIN_WINDOW_CLASS;
    return ::RegisterClassW(&wc) != 0;
}

void CTessaloomApp::InitCommonControlClasses()
{
    // The flags name the classes registered, not the structure size.
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&icc);
}

BOOL CTessaloomApp::StartOle()
{
    if (!InitOle())
    {
        AfxMessageBox(LoadLanguageStringCopy(IDS_OLE_INIT_FAILED));
        return FALSE;
    }
    Gdiplus::GdiplusStartupInput input;
    // Without GDI+ the program still runs; the token stays 0, so nothing is shut down at exit.
    if (Gdiplus::GdiplusStartup(&m_nGdiplusToken, &input, NULL) != Gdiplus::Ok)
        m_nGdiplusToken = 0;
    return TRUE;
}

BOOL CTessaloomApp::InitOle()
{
    return AfxOleInit();
}

void CTessaloomApp::CreateDocumentTemplate()
{
    // One template: every design is a document shown in a child frame with its view, using the
    // IDR_DESIGNTYPE resources.
    AddDocTemplate(new CMultiDocTemplate(IDR_DESIGNTYPE, RUNTIME_CLASS(CTessaloomDoc), RUNTIME_CLASS(CChildFrame),
                                         RUNTIME_CLASS(CTessaloomView)));
}

BOOL CTessaloomApp::CreateMainFrame()
{
    // A frame whose window was made and then failed has already deleted itself (and cleared the main
    // window on the way); one that never got a window is deleted here.
    CMainFrame* pFrame = new CMainFrame;
    // Set before LoadFrame, which can clear it again when the window fails after being made.
    m_pMainWnd = pFrame;
    if (pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return TRUE;
    if (m_pMainWnd == pFrame)
    {
        m_pMainWnd = NULL;
        // A window that exists is destroyed, and destroying it deletes the frame object as well.
        if (pFrame->m_hWnd != NULL)
            pFrame->DestroyWindow();
        else
            delete pFrame;
    }
    return FALSE;
}

BOOL CTessaloomApp::ProcessCommandLine()
{
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    return ProcessShellCommand(cmdInfo);
}

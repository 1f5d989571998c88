/*
 * Keeps the current application object and runs its message loop. The constructor makes itself the
 * object AfxGetApp returns, remembering any earlier one for the destructor to restore, and
 * AfxMessageBox calls reach its DoMessageBox through RouteMessageBox. AfxWinMain fills in the
 * startup values, calls InitInstance, runs the loop only if that succeeded, and always ends with
 * ExitInstance, whose result is the exit code. Run alternates between idle passes and pumping
 * messages, with IsIdleMessage deciding which messages restart idle work, and the second idle pass
 * runs the registered temporary-map cleanups.
 */
#include "ClassLibWin.h"
#include "AfxFrameIds.h"
#include <algorithm>
#include "ModalMessageBox.h"
#include "WndExceptionGuard.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    AFX_MAP_ENTRY(WM_COMMAND, CN_COMMAND, ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST,
                  (&AfxThunk::CommandEx<ThisClass, &CWinApp::OnOpenRecentFile>))
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FIRST, &CWinApp::OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace
{
CWinApp* g_pApp = NULL;

// The string resource that names the program (the application title of its string table).
const UINT kIdsAppTitle = 57344;

// At most eight cleanup functions fit; AfxAddTempMapCleanup throws on the ninth.
AFX_TEMPMAP_CLEANUP g_cleanups[8];
int g_nCleanups = 0;

// Every AfxMessageBox of the process, the layer's own included, ends in the application object.
int AFXAPI RouteMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    if (g_pApp != NULL)
        return g_pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return ModalMessageBox(NULL, lpszText, NULL, nType);
}

// Installed during static initialisation; while no application object exists, RouteMessageBox
// shows an ownerless box.
const bool g_bMessageBoxRouted = (AfxSetMessageBoxHandler(RouteMessageBox), true);

CString FileTitleOfModule(HINSTANCE hInstance)
{
    WCHAR szPath[MAX_PATH];
    DWORD nLength = ::GetModuleFileNameW(hInstance, szPath, MAX_PATH);
    CString strTitle(szPath, (int)nLength);
    // Example: C:\Tools\App.exe gives App.exe and then App; a name whose only dot is its first
    // character is kept whole.
    strTitle = strTitle.Mid(strTitle.ReverseFind(L'\\') + 1);
    int nDot = strTitle.ReverseFind(L'.');
    return nDot > 0 ? strTitle.Left(nDot) : strTitle;
}

CString ProgramString(HINSTANCE hInstance, UINT nID)
{
    LPCWSTR pszResource = NULL;
    // A buffer size of zero makes LoadStringW store a pointer to the resource text itself, which
    // is not NUL-terminated, hence the constructor that takes a length.
    int nLength = ::LoadStringW(hInstance, nID, reinterpret_cast<LPWSTR>(&pszResource), 0);
    return nLength > 0 ? CString(pszResource, nLength) : CString();
}
}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_pMainWnd(NULL), m_hInstance(::GetModuleHandleW(NULL)), m_pszAppName(NULL), m_pszExeName(NULL),
      m_lpCmdLine(NULL), m_nCmdShow(SW_SHOWNORMAL), m_pszRegistryKey(NULL), m_pszProfileName(NULL),
      m_nExitCode(0), m_pPreviousApp(NULL), m_nWaitCursorCount(0),
      m_hcurWaitCursorRestore(NULL), m_msgCur{}, m_ptCursorLast{-1, -1}, m_nMsgLast(0)
{
    (void)g_bMessageBoxRouted;
    m_pPreviousApp = g_pApp;
    g_pApp = this;
    // m_hInstance comes from GetModuleHandleW so the names resolve before AfxWinMain sets it; the
    // title falls back from the argument to the string resource to the executable name.
    m_strExeName = FileTitleOfModule(m_hInstance);
    m_strAppName = lpszAppName != NULL ? CString(lpszAppName) : ProgramString(m_hInstance, kIdsAppTitle);
    if (m_strAppName.IsEmpty())
        m_strAppName = m_strExeName;
    // These pointers point into the CString members, so they must be refreshed whenever those
    // strings change.
    m_pszAppName = m_strAppName;
    m_pszExeName = m_strExeName;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = m_pPreviousApp;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    ShutDownDocuments();
    return m_nExitCode;
}

BOOL CWinApp::IsIdleMessage(const MSG& msg)
{
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE)
    {
        // A repeated move to the same point, of the same kind, does not restart idle work.
        if (m_ptCursorLast.x == msg.pt.x && m_ptCursorLast.y == msg.pt.y && msg.message == m_nMsgLast)
            return FALSE;
        m_ptCursorLast = msg.pt;
        m_nMsgLast = msg.message;
        return TRUE;
    }
    const UINT WM_SYSTIMER = 0x0118;  // the caret blink
    return msg.message != WM_PAINT && msg.message != WM_SYSTIMER;
}

BOOL CWinApp::PumpMessage()
{
    if (!::GetMessageW(&m_msgCur, NULL, 0, 0))
    {
        // WM_QUIT's wParam becomes the exit code that ExitInstance returns by default.
        m_nExitCode = (int)m_msgCur.wParam;
        return FALSE;
    }
    if (!AfxPreTranslateMessage(&m_msgCur))
    {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageW(&m_msgCur);
    }
    return TRUE;
}

int CWinApp::Run()
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    MSG msgPeek;
    for (;;)
    {
        while (bIdle && !::PeekMessageW(&msgPeek, NULL, 0, 0, PM_NOREMOVE))
        {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        do
        {
            if (!PumpMessage())
                return m_nExitCode;
            // Pumps every queued message, restarting idle work with count 0 after any message that
            // counts as idle.
            if (IsIdleMessage(m_msgCur))
            {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessageW(&msgPeek, NULL, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    // Pass 0 refreshes the command UI of a visible main window and its descendants, pass 1 frees
    // temporary maps, and any later pass ends idling.
    if (lCount <= 0)
    {
        HWND hWndMain = m_pMainWnd->GetSafeHwnd();
        if (hWndMain != NULL && ::IsWindowVisible(hWndMain))
        {
            m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
        }
        return TRUE;
    }
    if (lCount == 1)
        AfxDeleteTempMaps();
    return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    HWND hWndMain = m_pMainWnd->GetSafeHwnd();
    if (CWnd::WalkPreTranslateTree(hWndMain, pMsg))
        return TRUE;
    // Messages of other top-level windows (modeless dialogs) also pass the main window.
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd))
    {
        if (hWnd == hWndMain)
            return FALSE;
    }
    return hWndMain != NULL && m_pMainWnd->PreTranslateMessage(pMsg);
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT)
{
    HWND hWndMain = m_pMainWnd->GetSafeHwnd();
    // The box is owned by the main window's last active popup, or by the active window when there
    // is no main window.
    HWND hWndOwner = hWndMain != NULL ? ::GetLastActivePopup(hWndMain) : ::GetActiveWindow();
    return ModalMessageBox(hWndOwner, lpszPrompt, m_pszAppName, nType);
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const
{
    return ::LoadCursorW(NULL, lpszCursorName);
}

HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const
{
    HINSTANCE hInstance = AfxFindResourceHandle(lpszResourceName, RT_GROUP_CURSOR);
    return ::LoadCursorW(hInstance, lpszResourceName);
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    return LoadCursor(MAKEINTRESOURCEW(nIDResource));
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const
{
    HINSTANCE hInstance = AfxFindResourceHandle(lpszResourceName, RT_GROUP_ICON);
    return ::LoadIconW(hInstance, lpszResourceName);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return LoadIcon(MAKEINTRESOURCEW(nIDResource));
}

void CWinApp::DoWaitCursor(int nCode)
{
    // Example: +1 from 0 stores the old cursor; a nested +1 gives 2; each -1 keeps the wait cursor
    // until the count reaches 0, when the stored cursor returns. Code 0 only reshows the wait
    // cursor while the count is positive.
    m_nWaitCursorCount = std::max(m_nWaitCursorCount + nCode, 0);
    if (m_nWaitCursorCount > 0)
    {
        HCURSOR hcurPrevious = ::SetCursor(::LoadCursorW(NULL, IDC_WAIT));
        if (nCode > 0 && m_nWaitCursorCount == 1)
            m_hcurWaitCursorRestore = hcurPrevious;
    }
    else if (nCode < 0)
    {
        ::SetCursor(m_hcurWaitCursorRestore);
    }
}

CWinApp* AFXAPI AfxGetApp()
{
    return g_pApp;
}

CWnd* AFXAPI AfxGetMainWnd()
{
    return g_pApp != NULL ? g_pApp->m_pMainWnd : NULL;
}

BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg)
{
    if (g_pApp != NULL)
        return g_pApp->PreTranslateMessage(pMsg);
    return CWnd::WalkPreTranslateTree(NULL, pMsg);
}

void AFXAPI AfxAddTempMapCleanup(AFX_TEMPMAP_CLEANUP pfnCleanup)
{
    if (g_nCleanups == (int)(sizeof(g_cleanups) / sizeof(g_cleanups[0])))
        AfxThrowNotSupportedException();
    g_cleanups[g_nCleanups++] = pfnCleanup;
}

void AFXAPI AfxDeleteTempMaps()
{
    CWnd::DeleteTempMap();
    for (int i = 0; i < g_nCleanups; i++)
        g_cleanups[i]();
}

BOOL AFXAPI AfxOleInit()
{
    return SUCCEEDED(::OleInitialize(NULL));
}

void AFXAPI AfxEnableControlContainer()
{
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL)
        return -1;
    pApp->m_hInstance = hInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    // When InitInstance fails, Run is skipped and any main window it created is destroyed;
    // ExitInstance runs in both cases.
    BOOL bStarted = WndExceptionGuard::Guard(FALSE, [&] { return pApp->InitInstance(); });
    if (bStarted)
        WndExceptionGuard::Guard(0, [&] { return pApp->Run(); });
    else if (CWnd* pMainWnd = pApp->m_pMainWnd)
        pMainWnd->DestroyWindow();
    return WndExceptionGuard::Guard(-1, [&] { return pApp->ExitInstance(); });
}

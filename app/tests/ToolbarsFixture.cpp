/*
 * Builds a test MDI frame whose bars are created and docked from the kBars table, and drives popup
 * menus and dialogs from thread timers so a test can read or answer them while their modal loop
 * runs. CreateFrame makes a CToolbarsFrame, calls CreateBars, makes it the application's main
 * window and pumps messages; DestroyFrame undoes this. WatchNextMenu and WatchNextDialog keep
 * their state in file-level variables and one timer handle, s_nTimer. Each timer callback clears
 * that state when it finishes, and StopWatching, called from TearDown, kills the timer if it is
 * still set. SaveScreenshot copies a window's on-screen pixels to a PNG file.
 */
#include "ToolbarsFixture.h"
#include <gdiplus.h>

// Profile root under HKCU\Software: SetUp points the app profile here and TearDown deletes the
// whole tree, so each test starts with no saved layout.
const wchar_t* const kToolbarsRegistryKey = L"SorvaneTests-Toolbars";

namespace
{
// DoMessageBox answers IDOK without showing anything, because AfxMessageBox goes through it, so
// message boxes in the code under test never block a test.
class CToolbarsApp : public CWinApp
{
public:
    CToolbarsApp() : CWinApp(L"ToolbarsTest") {}
    int DoMessageBox(LPCTSTR, UINT, UINT) override { return IDOK; }
};
CToolbarsApp g_app;

// Window styles shared by every toolbar; CreateToolbar adds the docking side and WS_VISIBLE per
// bar.
const DWORD kBarStyle = WS_CHILD | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_BORDER_3D;

// How a bar docks relative to nNeighbour: NEW_ROW uses plain DockControlBar, BESIDE docks to its
// right, BELOW under it.
enum Placement { NEW_ROW, BESIDE, BELOW };

// The first-start layout of the main frame, in creation order.
struct BarSpec
{
    UINT nID;
    // Normal, hot and disabled bitmaps, in the order SetBitmaps takes them.
    UINT nBitmaps[3];
    DWORD dwSide;
    // Sides the bar may dock to, given to the bar's EnableDocking.
    DWORD dwDockable;
    Placement nPlacement;
    // Bar this one docks next to, 0 for NEW_ROW; it must come earlier in kBars, because CreateBars
    // docks the bars in table order.
    UINT nNeighbour;
};
// Order matters: for example, IDR_BAR_EFFECT docks beside IDR_BAR_STITCHTYPE, which docks beside
// IDR_BAR_STANDARD, so those three share one top row in that order.
const BarSpec kBars[] = {
    {IDR_BAR_STANDARD, {IDB_STANDARD_NORMAL, IDB_STANDARD_HOT, IDB_STANDARD_DISABLED}, CBRS_TOP, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM, NEW_ROW, 0},
    {IDR_BAR_STITCHTYPE, {IDB_STITCHTYPE_NORMAL, IDB_STITCHTYPE_HOT, IDB_STITCHTYPE_DISABLED}, CBRS_TOP, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM, BESIDE, IDR_BAR_STANDARD},
    {IDR_BAR_EFFECT, {IDB_EFFECT_NORMAL, IDB_EFFECT_HOT, IDB_EFFECT_DISABLED}, CBRS_TOP, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM, BESIDE, IDR_BAR_STITCHTYPE},
    {IDR_BAR_ZOOM, {IDB_ZOOM_NORMAL, IDB_ZOOM_HOT, IDB_ZOOM_DISABLED}, CBRS_TOP, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM, NEW_ROW, 0},
    {IDR_BAR_MULTICOPY, {IDB_MULTICOPY_NORMAL, IDB_MULTICOPY_HOT, IDB_MULTICOPY_DISABLED}, CBRS_TOP, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM, BESIDE, IDR_BAR_ZOOM},
    {IDR_BAR_ALIGN, {IDB_ALIGN_NORMAL, IDB_ALIGN_HOT, IDB_ALIGN_DISABLED}, CBRS_TOP, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM, BESIDE, IDR_BAR_MULTICOPY},
    {IDR_BAR_DISPLAY, {IDB_DISPLAY_NORMAL, IDB_DISPLAY_HOT, IDB_DISPLAY_DISABLED}, CBRS_TOP, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM, BESIDE, IDR_BAR_ALIGN},
    {IDR_BAR_SLOWSHOW, {IDB_SLOWSHOW_NORMAL, IDB_SLOWSHOW_HOT, IDB_SLOWSHOW_DISABLED}, CBRS_TOP, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM, NEW_ROW, 0},
    {IDR_BAR_STITCHEDIT, {IDB_STITCHEDIT_NORMAL, IDB_STITCHEDIT_HOT, IDB_STITCHEDIT_DISABLED}, CBRS_LEFT, CBRS_ALIGN_LEFT, NEW_ROW, 0},
    {IDR_BAR_SHAPING, {IDB_SHAPING_NORMAL, IDB_SHAPING_HOT, IDB_SHAPING_DISABLED}, CBRS_LEFT, CBRS_ALIGN_ANY, BELOW, IDR_BAR_STITCHEDIT},
    {IDR_BAR_INPUT, {IDB_INPUT_NORMAL, IDB_INPUT_HOT, IDB_INPUT_DISABLED}, CBRS_LEFT, CBRS_ALIGN_LEFT, NEW_ROW, 0},
    {IDR_BAR_SHAPETOOLS, {IDB_SHAPETOOLS_NORMAL, IDB_SHAPETOOLS_HOT, IDB_SHAPETOOLS_DISABLED}, CBRS_LEFT, CBRS_ALIGN_LEFT, BELOW, IDR_BAR_INPUT},
    {IDR_BAR_STEPPING, {IDB_STEPPING_NORMAL, IDB_STEPPING_HOT, IDB_STEPPING_DISABLED}, CBRS_LEFT, CBRS_ALIGN_LEFT, BELOW, IDR_BAR_SHAPETOOLS},
    {IDR_BAR_COLOR, {IDB_COLOR_NORMAL, IDB_COLOR_HOT, IDB_COLOR_DISABLED}, CBRS_BOTTOM, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM, NEW_ROW, 0},
};

// Status bar panes; CreateBars passes the count 4, which must match this array.
const UINT kIndicators[] = {ID_INDICATOR_STITCHES, ID_INDICATOR_POSITION, ID_INDICATOR_VALUES, ID_INDICATOR_PROMPT};

// Tests top, then bottom, then left, and falls back to right, so a style holding both top and
// bottom alignment maps to the top dock bar.
UINT DockBarOf(DWORD dwStyle)
{
    if (dwStyle & CBRS_ALIGN_TOP)
        return AFX_IDW_DOCKBAR_TOP;
    if (dwStyle & CBRS_ALIGN_BOTTOM)
        return AFX_IDW_DOCKBAR_BOTTOM;
    return (dwStyle & CBRS_ALIGN_LEFT) ? AFX_IDW_DOCKBAR_LEFT : AFX_IDW_DOCKBAR_RIGHT;
}

// --- timers that drive modal loops ----------------------------------------------------------------

MenuVisit* s_pVisit = nullptr;
// 0 until the first tick has read the menu; 1 once arrow keys were posted to select nSelect and
// the next tick is to run onShown.
int s_nMenuStage = 0;
// Handle of the armed thread timer (no window), shared by the menu and dialog watches; 0 when none
// is armed.
UINT_PTR s_nTimer = 0;

void StopTimer(UINT_PTR nTimer)
{
    ::KillTimer(NULL, nTimer);
    s_nTimer = 0;
}

// Item text by position, cut to 255 characters; an item with no text, such as a separator, yields
// an empty string.
std::wstring MenuText(HMENU hMenu, int nPos)
{
    wchar_t szText[256] = L"";
    ::GetMenuStringW(hMenu, (UINT)nPos, szText, 256, MF_BYPOSITION);
    return szText;
}

// Keys are posted, not sent, so the menu's modal loop handles them after the timer callback
// returns. In a menu with nothing highlighted, the first down arrow highlights the first item,
// hence the callers' index + 1.
void PostKeys(HWND hWnd, int nDowns, bool bEnter)
{
    for (int i = 0; i < nDowns; ++i)
        ::PostMessageW(hWnd, WM_KEYDOWN, VK_DOWN, 0);
    if (bEnter)
        ::PostMessageW(hWnd, WM_KEYDOWN, VK_RETURN, 0);
}

// Ticks every 40 ms and returns unchanged until a visible popup menu exists. The first tick
// records the items, then either posts nChoose + 1 downs and Enter and ends the watch, so the menu
// returns that command, or posts nSelect + 1 downs and moves to stage 1. With nSelect at -1 that
// posts no keys at all.
void CALLBACK MenuTimerProc(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    HWND hMenuWnd = ::FindWindowW(L"#32768", NULL);
    if (s_pVisit == nullptr || hMenuWnd == NULL || !::IsWindowVisible(hMenuWnd))
        return;
    MenuVisit& visit = *s_pVisit;
    // The HMENU shown by that window; its items are read by position.
    HMENU hMenu = reinterpret_cast<HMENU>(::SendMessageW(hMenuWnd, MN_GETHMENU, 0, 0));
    if (s_nMenuStage == 0)
    {
        visit.bSeen = true;
        for (int i = 0, n = ::GetMenuItemCount(hMenu); i < n; ++i)
        {
            CRect rect;
            ::GetMenuItemRect(NULL, hMenu, (UINT)i, &rect);
            // GetMenuItemID yields (UINT)-1 for an item that opens a submenu and 0 for a
            // separator.
            visit.ids.push_back(::GetMenuItemID(hMenu, i));
            visit.texts.push_back(MenuText(hMenu, i));
            visit.checked.push_back((::GetMenuState(hMenu, (UINT)i, MF_BYPOSITION) & MF_CHECKED) != 0);
            visit.rects.push_back(rect);
        }
        // Example: nChoose 2 posts three downs, highlighting items 0, 1 and 2, then Enter.
        if (visit.nChoose >= 0)
        {
            PostKeys(hMenuWnd, visit.nChoose + 1, true);
            StopTimer(nTimer);
            // Cleared at once so that no later tick touches this visit, which the caller may drop
            // once the menu closes.
            s_pVisit = nullptr;
            return;
        }
        PostKeys(hMenuWnd, visit.nSelect + 1, false);
        s_nMenuStage = 1;
        return;
    }
    // Stage 1: onShown sees the menu with item nSelect highlighted; EndMenu then cancels tracking,
    // so no command is chosen.
    if (visit.onShown)
        visit.onShown(hMenuWnd);
    StopTimer(nTimer);
    s_pVisit = nullptr;
    ::EndMenu();
}

// Caption to wait for and the action to run once on that dialog; both are cleared by
// DialogTimerProc or StopWatching.
std::wstring s_strDialogCaption;
std::function<void(HWND)> s_dialogAction;

// Waits, one 40 ms tick at a time, for a visible top-level dialog whose caption matches exactly.
void CALLBACK DialogTimerProc(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    HWND hDialog = ::FindWindowW(L"#32770", s_strDialogCaption.c_str());
    if (hDialog == NULL || !::IsWindowVisible(hDialog))
        return;
    StopTimer(nTimer);
    std::function<void(HWND)> action;
    // The timer is killed and the action moved out before it runs, so an action that opens another
    // dialog can arm WatchNextDialog again without overwriting itself while it runs.
    action.swap(s_dialogAction);
    action(hDialog);
}
}  // namespace

// --- the frame ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CToolbarsFrame, CMDIFrameWnd)
    ON_COMMAND(ID_VIEW_ZOOM_1TO1, &CToolbarsFrame::OnZoomOne)
END_MESSAGE_MAP()

BOOL CToolbarsFrame::CreateBars(UINT nSkip)
{
    // The status bar gets the four panes of kIndicators; a failure here returns before any toolbar
    // exists.
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, 4))
        return FALSE;
    // Creates the frame's dock bars on all sides; it must precede every DockControlBar call below.
    EnableDocking(CBRS_ALIGN_ANY);
    for (const BarSpec& spec : kBars)
    {
        // A skipped bar keeps its CBaseBar member but has no window; later neighbours detect this
        // through GetSafeHwnd.
        if (spec.nID == nSkip)
            continue;
        // Only the input bar gets TBSTYLE_ALTDRAG, so its buttons are dragged with Alt.
        DWORD dwCtrlStyle = TBSTYLE_FLAT | (spec.nID == IDR_BAR_INPUT ? TBSTYLE_ALTDRAG : 0);
        // The slow-show bar is created hidden; every other bar starts visible.
        if (!CreateToolbar(spec.nID, dwCtrlStyle, spec.dwSide, spec.nID == IDR_BAR_SLOWSHOW ? 0 : WS_VISIBLE))
            return FALSE;
        CBaseBar& bar = Bar(spec.nID);
        bar.SetBitmaps(spec.nBitmaps[0], spec.nBitmaps[1], spec.nBitmaps[2], TOOLBAR_MASK_COLOR);
        bar.EnableDocking(spec.dwDockable);
        CString strTitle;
        // Title ids run parallel to bar ids: the bar at IDR_BAR_STANDARD + 3 takes
        // IDS_BAR_TITLE_STANDARD + 3, so both ranges must stay contiguous and in the same order.
        strTitle.LoadString(IDS_BAR_TITLE_STANDARD + (spec.nID - IDR_BAR_STANDARD));
        bar.SetWindowText(strTitle);
        // A neighbour that was skipped has no window, so the bar falls back to plain
        // DockControlBar.
        CControlBar* pNeighbour = spec.nNeighbour != 0 ? &Bar(spec.nNeighbour) : nullptr;
        if (pNeighbour != nullptr && pNeighbour->GetSafeHwnd() == NULL)
            pNeighbour = nullptr;
        if (spec.nPlacement == BESIDE && pNeighbour != nullptr)
            DockBarBeside(&bar, pNeighbour);
        else if (spec.nPlacement == BELOW && pNeighbour != nullptr)
            DockBarBelow(&bar, pNeighbour);
        else
            DockControlBar(&bar);
    }
    return TRUE;
}

// Creates the bar window with the shared style, side and visibility, then loads the toolbar
// resource of the same id; if either step fails, CreateBars stops.
BOOL CToolbarsFrame::CreateToolbar(UINT nID, DWORD dwCtrlStyle, DWORD dwSide, DWORD dwVisible)
{
    CBaseBar& bar = Bar(nID);
    return bar.CreateEx(this, dwCtrlStyle, kBarStyle | dwVisible | dwSide, CRect(0, 0, 0, 0), nID) &&
           bar.LoadBarResource(nID);
}

void CToolbarsFrame::DockBarBeside(CControlBar* pBar, CControlBar* pLeftBar)
{
    DockNextTo(pBar, pLeftBar, CPoint(1, 0));
}

void CToolbarsFrame::DockBarBelow(CControlBar* pBar, CControlBar* pUpperBar)
{
    DockNextTo(pBar, pUpperBar, CPoint(0, 1));
}

// RecalcLayout first places every bar docked so far, so the neighbour's window rectangle is
// current. Shifting it one pixel right (BESIDE) or down (BELOW) and docking into the neighbour's
// dock bar puts the new bar after the neighbour on its row, or on the row under it.
void CToolbarsFrame::DockNextTo(CControlBar* pBar, CControlBar* pNeighbour, CPoint offset)
{
    RecalcLayout();
    CRect rect;
    pNeighbour->GetWindowRect(&rect);
    rect.OffsetRect(offset);
    DockControlBar(pBar, DockBarOf(pNeighbour->GetBarStyle()), &rect);
}

// --- helpers --------------------------------------------------------------------------------------

CPictureDC::CPictureDC(int cx, int cy)
{
    CreateCompatibleDC(NULL);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = cx;
    // A negative height makes a top-down DIB, in which row 0 is the top of the picture.
    info.bmiHeader.biHeight = -cy;
    info.bmiHeader.biPlanes = 1;
    // 32 bits per pixel, BI_RGB with no palette; pBits is not kept, so the pixels are reached only
    // through the DC.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    m_hBitmap = ::CreateDIBSection(m_hDC, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
    // The old bitmap is kept so the destructor can select it back before deleting the section,
    // because a bitmap still selected into a DC cannot be deleted.
    m_hOld = ::SelectObject(m_hDC, m_hBitmap);
}

CPictureDC::~CPictureDC()
{
    ::SelectObject(m_hDC, m_hOld);
    ::DeleteObject(m_hBitmap);
}

// --- the fixture ----------------------------------------------------------------------------------

void ToolbarsTest::SetUp()
{
    CProfileStore::GetAppProfile().SetRegistryKey(kToolbarsRegistryKey, L"ToolbarsTest");
}

void ToolbarsTest::TearDown()
{
    // The watch is stopped before the frame goes, so no timer callback runs against a finished
    // test's visit or windows.
    StopWatching();
    DestroyFrame(m_pFrame);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\") + kToolbarsRegistryKey).c_str());
}

CToolbarsFrame* ToolbarsTest::CreateFrame(BOOL bMaximised, UINT nSkip)
{
    // Allocated with new because an MFC frame deletes itself when its window is destroyed; only a
    // failed Create is deleted here.
    CToolbarsFrame* pFrame = new CToolbarsFrame;
    if (!pFrame->Create(NULL, L"Toolbars", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 760)))
    {
        delete pFrame;
        return nullptr;
    }
    // EXPECT rather than ASSERT: a missing bar is reported, but the frame is still returned so
    // that TearDown destroys it.
    EXPECT_TRUE(pFrame->CreateBars(nSkip));
    AfxGetApp()->m_pMainWnd = pFrame;
    if (bMaximised)
    {
        // As large as a maximised frame: Wine's X11 driver can fail when a maximised window is destroyed
        // and another one is created in the same process.
        CRect rectWork;
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
        pFrame->MoveWindow(&rectWork);
    }
    pFrame->ShowWindow(SW_SHOWNORMAL);
    // RecalcLayout places the bars for the shown size and Pump delivers the size and paint
    // messages that follow, so callers can measure the bars at once.
    pFrame->RecalcLayout();
    Pump();
    return pFrame;
}

void ToolbarsTest::DestroyFrame(CToolbarsFrame*& pFrame)
{
    // Null is allowed, so TearDown works after a test that made no frame or already destroyed it.
    if (pFrame == nullptr)
        return;
    // Cleared first, so nothing reaches the dying frame through m_pMainWnd.
    if (AfxGetApp()->m_pMainWnd == pFrame)
        AfxGetApp()->m_pMainWnd = nullptr;
    if (pFrame->GetSafeHwnd() != NULL)
        pFrame->DestroyWindow();  // the frame deletes itself
    // The caller's pointer is nulled through the reference, so a second call does nothing.
    pFrame = nullptr;
    Pump();
}

// Drains only the messages already queued, without waiting, and passes each through MFC's
// pre-translation first, as MFC's own message loop does, so accelerators and tooltips act as they
// do in the program.
void ToolbarsTest::Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
    {
        if (!AfxPreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

CRect ToolbarsTest::WindowRectInFrame(CWnd* pFrame, CWnd* pWnd)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    pFrame->ScreenToClient(&rect);
    return rect;
}

// The visit is kept by address, so it must outlive the menu. The timer belongs to the calling
// thread and therefore fires inside the menu's modal loop.
void ToolbarsTest::WatchNextMenu(MenuVisit& visit)
{
    s_pVisit = &visit;
    s_nMenuStage = 0;
    s_nTimer = ::SetTimer(NULL, 0, 40, MenuTimerProc);
}

void ToolbarsTest::WatchNextDialog(LPCWSTR lpszCaption, std::function<void(HWND)> action)
{
    s_strDialogCaption = lpszCaption;
    s_dialogAction = std::move(action);
    s_nTimer = ::SetTimer(NULL, 0, 40, DialogTimerProc);
}

// Clears both kinds of watch even if the timer has already ended, so no visit or action carries
// over into the next test.
void ToolbarsTest::StopWatching()
{
    if (s_nTimer != 0)
        StopTimer(s_nTimer);
    s_pVisit = nullptr;
    s_dialogAction = nullptr;
}

// Does nothing unless SORVANE_SCREENSHOT_DIR is set. The window, its children and its frame are
// redrawn synchronously before the screen pixels are copied, so any window lying above it appears
// in the picture too.
void SaveScreenshot(HWND hWnd, LPCWSTR pszName)
{
    wchar_t szFolder[MAX_PATH] = L"";
    if (::GetEnvironmentVariableW(L"SORVANE_SCREENSHOT_DIR", szFolder, MAX_PATH) == 0)
        return;
    ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    // A maximised window reaches past the screen, and the screen gives no picture outside itself.
    rc.IntersectRect(&rc, CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
    // The on-screen area is copied into a screen-compatible bitmap; the DCs are released at once
    // and only the bitmap is kept for GDI+.
    HDC hScreen = ::GetDC(NULL);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, rc.Width(), rc.Height());
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    ::BitBlt(hMemory, 0, 0, rc.Width(), rc.Height(), hScreen, rc.left, rc.top, SRCCOPY);
    ::SelectObject(hMemory, hOld);
    ::DeleteDC(hMemory);
    ::ReleaseDC(NULL, hScreen);

    // GDI+ is started and shut down around this one save, so the function needs no global setup.
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR nToken = 0;
    Gdiplus::GdiplusStartup(&nToken, &input, NULL);
    Gdiplus::GpBitmap* pImage = NULL;
    Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP(hBitmap, NULL, &pImage);
    const CLSID pngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    // For example, folder C:\shots and name ZoomBar give C:\shots\ZoomBar.png.
    const std::wstring strPath = std::wstring(szFolder) + L"\\" + pszName + L".png";
    Gdiplus::DllExports::GdipSaveImageToFile(pImage, strPath.c_str(), &pngEncoder, NULL);
    Gdiplus::DllExports::GdipDisposeImage(pImage);
    Gdiplus::GdiplusShutdown(nToken);
    ::DeleteObject(hBitmap);
}

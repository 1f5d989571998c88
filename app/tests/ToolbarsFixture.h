#pragma once
// An MDI frame carrying the program's command toolbars, the slow-show and colour bars and the status bar,
// created and docked in the first-start layout; helpers that drive popup menus and dialogs from a timer
// and save screenshots.
#include "CBaseBar.h"
#include "resource.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class CToolbarsFrame : public CMDIFrameWnd
{
public:
    // Every bar of the first start, in creation order; nSkip names a bar left out (0: none).
    BOOL CreateBars(UINT nSkip = 0);
    CBaseBar& Bar(UINT nID) { return m_bars[nID - IDR_BAR_STANDARD]; }
    CStatusBar m_wndStatusBar;
    int m_nZoomOneCommands = 0;

protected:
    afx_msg void OnZoomOne() { ++m_nZoomOneCommands; }
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateToolbar(UINT nID, DWORD dwCtrlStyle, DWORD dwSide, DWORD dwVisible);
    void DockBarBeside(CControlBar* pBar, CControlBar* pLeftBar);
    void DockBarBelow(CControlBar* pBar, CControlBar* pUpperBar);
    void DockNextTo(CControlBar* pBar, CControlBar* pNeighbour, CPoint offset);

    CBaseBar m_bars[IDR_BAR_COLOR - IDR_BAR_STANDARD + 1];
};

// A memory DC drawing into a 32-bit picture of its own.
class CPictureDC : public CDC
{
public:
    CPictureDC(int cx, int cy);
    ~CPictureDC();

private:
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};

// What a popup menu showed while it was tracked.
struct MenuVisit
{
    int nChoose = -1;                        // item to choose with the keyboard; -1 dismisses the menu
    int nSelect = -1;                        // item to select before onShown runs (when nothing is chosen)
    std::function<void(HWND)> onShown;       // runs on the menu window before it is dismissed
    bool bSeen = false;
    std::vector<UINT> ids;
    std::vector<std::wstring> texts;
    std::vector<bool> checked;
    std::vector<CRect> rects;                // screen rectangles of the items
};

class ToolbarsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A frame (shown, as large as the work area or not) carrying every bar of the first start but nSkip.
    CToolbarsFrame* CreateFrame(BOOL bMaximised, UINT nSkip = 0);
    void DestroyFrame(CToolbarsFrame*& pFrame);
    static void Pump();
    static CRect WindowRectInFrame(CWnd* pFrame, CWnd* pWnd);

    // Arms a timer that reads the next popup menu and then chooses or dismisses as visit says.
    static void WatchNextMenu(MenuVisit& visit);
    // Arms a timer that runs action on the next dialog with this caption (once it is shown).
    static void WatchNextDialog(LPCWSTR lpszCaption, std::function<void(HWND)> action);
    // Stops a timer that found nothing to drive.
    static void StopWatching();

    CToolbarsFrame* m_pFrame = nullptr;
};

// Writes the window as it shows on screen to "<name>.png" in SORVANE_SCREENSHOT_DIR, when that is set.
void SaveScreenshot(HWND hWnd, LPCWSTR pszName);

// The registry key of the tests' profile (HKCU\Software\<this>).
extern const wchar_t* const kToolbarsRegistryKey;

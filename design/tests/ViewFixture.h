#pragma once
// The view tests' program: the real main frame with its bars, the design template with the child frame and
// the design view, a program folder of its own, and helpers that drive the view with window messages and
// watch what it sends.
#include "CMainFrame.h"
#include "CTessaloomDoc.h"
#include "CTessaloomView.h"
#include "ClassLib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Messages sent to one window while the recorder lives (a call-window hook of the thread).
class CSentRecorder
{
public:
    explicit CSentRecorder(HWND hWnd);
    ~CSentRecorder();
    std::vector<UINT> Commands() const;                 // ids of WM_COMMAND
    std::vector<std::pair<UINT, UINT>> Scrolls() const;  // (WM_HSCROLL or WM_VSCROLL, SB_ code)
    int Count(UINT nMessage) const;

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam);
    struct Sent
    {
        UINT nMessage;
        WPARAM wParam;
    };
    HWND m_hWnd;
    HHOOK m_hHook;
    std::vector<Sent> m_sent;
    static CSentRecorder* s_pActive;
};

// Menus that open while it lives are counted and dismissed with Esc.
class CMenuDismisser
{
public:
    CMenuDismisser();
    ~CMenuDismisser();
    int MenusSeen() const { return s_nSeen; }
    // Texts of the items of the last menu seen, as shown.
    static std::vector<std::wstring> LastItems() { return s_items; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    UINT_PTR m_nTimer;
    static int s_nSeen;
    static std::vector<std::wstring> s_items;
};

// Writes the window as it shows on screen to "<name>.bmp" in SORVANE_SCREENSHOT_DIR, when that is set.
// (The toolbar tests' PNG writer comes with their own application object, which a program can have once.)
void SaveWindowPicture(HWND hWnd, LPCWSTR pszName);

class ViewFixture : public ::testing::Test
{
public:
    static std::wstring ProgramFolder();
    static void Pump();

protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    CTessaloomView* NewView();
    CTessaloomView* OpenView(const std::wstring& strPath);
    // A second window on the view's document, active afterwards.
    CTessaloomView* SecondView(CTessaloomView* pView);
    void Activate(CTessaloomView* pView);
    static MYCDC& Context(CTessaloomView* pView) { return *pView->m_pMyCDC; }

    // Window messages as the system sends them, at client points.
    static void Press(CTessaloomView* pView, CPoint point, UINT nFlags = MK_LBUTTON);
    static void Release(CTessaloomView* pView, CPoint point);
    static void Move(CTessaloomView* pView, CPoint point, UINT nFlags = 0);
    static void Key(CTessaloomView* pView, UINT nKey);
    // A run line of three points with the automatic single-stitch tool, ended with Enter.
    static void DrawRunLine(CTessaloomView* pView, CPoint start);

    static CMultiDocTemplate* s_pTemplate;
    CMainFrame* m_pFrame = nullptr;
};

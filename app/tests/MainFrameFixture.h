#pragma once
// The program's main frame as the application makes it, for the tests of the frame and its bars: the tests' own
// profile key (removed after each test) and option store, and design windows whose view stands in for the design
// view and records what the frame sends it.
#include "CMainFrame.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>

// A design view that swallows and records the frame's commands, tool parameters, grid settings, bar toggles and
// mouse-leaving notices, and handles 1:1 zoom as the design view does.
class CRecordingView : public CView
{
    DECLARE_DYNCREATE(CRecordingView)
public:
    void OnDraw(CDC*) override {}

    static CMessageRecorder* s_pReceived;
    static int s_nZoomOneCommands;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnZoomOne() { ++s_nZoomOneCommands; }
    DECLARE_MESSAGE_MAP()
};

class MainFrameFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program's frame as the application does.
    void Start();
    // Closes it as the user does: the bar state is saved on the way.
    void Close();
    void Restart();
    // A design window with a recording view, maximised or restored.
    void OpenDesign(BOOL bMaximised);

    // A bar of the frame by its id: the command toolbars, the slow-show bar (138) and the colour bar (144).
    CControlBar& Bar(UINT nID);
    CRect RectOf(UINT nID) { return WindowRectInFrame(m_pMain, &Bar(nID)); }
    static CRect WindowRectInFrame(CWnd* pFrame, CWnd* pWnd);
    static BOOL Shown(CWnd& wnd) { return (wnd.GetStyle() & WS_VISIBLE) != 0; }
    // Same row: equal top, increasing left. Same column: equal left, increasing top.
    void ExpectRow(std::initializer_list<UINT> ids);
    void ExpectColumn(std::initializer_list<UINT> ids);
    // Posts a right-click at the centre of the button with this command, as the mouse would.
    void RightClick(UINT nBarID, UINT nCommand);

    CMainFrame* m_pMain = nullptr;
    CRecordingView* m_pView = nullptr;
    CString m_strStore;
    CMessageRecorder m_viewReceived;  // what the frame sent the recording views
};

// The sewing simulation in the real frame: play, pause, next colour and stop with the bar's marker, a run seen
// partly sewn, and the bar's visibility flag through D, the toolbar dialog, hiding and printing.
#include "AppMessages.h"
#include "CShowBar.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "OptionsIds.h"
#include "StitchEditIds.h"
#include "ViewToolsFixture.h"
#include "resource.h"

#include <functional>
#include <set>

namespace
{
const int SLOWSHOW_FLAG = 13;
const int ZOOM_FLAG = 3;

class ViewSlowShowTest : public ViewToolsFixture
{
protected:
    void SetUp() override
    {
        ViewToolsFixture::SetUp();
        AfxSetModalHook(&m_hook);
    }

    void TearDown() override
    {
        if (m_pView != nullptr)
            Command(ID_SLOW_STOP);
        Pump();
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a dialog was left open";
        ViewToolsFixture::TearDown();
    }

    void DrawDesign()
    {
        Command(ID_TOOL_AUTO_STITCH);
        for (CPoint point : {CPoint(100, 100), CPoint(500, 120), CPoint(520, 400), CPoint(120, 420)})
            Click(m_pView, point);
        Key(m_pView, VK_RETURN);
        Pump();
        Command(ID_TOOL_SELECT);
    }

    CShowBar& SlowBar() { return m_pFrame->GetShowBar(); }

    // Messages, the timers' included, until the condition holds (a loaded machine's timers come late).
    template <class Condition>
    static bool RunUntil(Condition done)
    {
        const DWORD dwEnd = ::GetTickCount() + 20000;
        while (!done() && ::GetTickCount() < dwEnd)
        {
            Pump();
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
        return done();
    }

    // The strip as it stands, and painted afresh.
    std::vector<COLORREF> Strip()
    {
        CRect rect;
        SlowBar().m_wndShow.GetClientRect(&rect);
        return ShownPixels(SlowBar().m_wndShow.m_hWnd, rect);
    }
    std::vector<COLORREF> FreshStrip()
    {
        CRect rect;
        SlowBar().m_wndShow.GetClientRect(&rect);
        return FreshPixels(SlowBar().m_wndShow.m_hWnd, rect);
    }

    CScriptHook m_hook;
};
}  // namespace

TEST_F(ViewSlowShowTest, PlayPauseNextColourAndStopFollowTheirRules)
{
    DrawDesign();
    MYCDC& dc = Context(m_pView);
    // Next colour while stopped does nothing.
    Command(ID_SLOW_NEXT_COLOR);
    EXPECT_EQ(dc.nSlowShowPos, 0);
    EXPECT_EQ(dc.nSlowShowState, 0);

    Command(ID_SLOW_PLAY);
    EXPECT_EQ(dc.bSlowShow, 1);
    EXPECT_EQ(dc.nSlowShowState, 2);
    EXPECT_EQ(StateOf(ID_SLOW_PLAY).nCheck, 1);
    // Pause toggles between paused and playing; play while active changes nothing.
    Command(ID_SLOW_PAUSE);
    EXPECT_EQ(dc.nSlowShowState, 1);
    EXPECT_EQ(StateOf(ID_SLOW_PAUSE).nCheck, 1);
    Command(ID_SLOW_PLAY);
    EXPECT_EQ(dc.nSlowShowState, 1);
    Command(ID_SLOW_PAUSE);
    EXPECT_EQ(dc.nSlowShowState, 2);

    Command(ID_SLOW_STOP);
    EXPECT_EQ(dc.bSlowShow, 0);
    EXPECT_EQ(dc.nSlowShowState, 0);
    EXPECT_EQ(StateOf(ID_SLOW_PLAY).nCheck, 0);
    EXPECT_EQ(SlowBar().m_wndShow.GetMarkerPos(), 2);
}

TEST_F(ViewSlowShowTest, TheMarkerFollowsThePositionAndTheEndStopsTheRun)
{
    DrawDesign();
    MYCDC& dc = Context(m_pView);
    const int nCount = dc.nStitchCount;
    ASSERT_GT(nCount, 2);
    // Played at the slowest speed, one stitch a step; the timers' messages sent as Windows sends them.
    SlowBar().SetSpeed(0);
    const auto tick = [this](UINT_PTR nTimer) { m_pView->SendMessage(WM_TIMER, nTimer, 0); };
    Command(ID_SLOW_PLAY);
    tick(m_pView->ControlTimer());
    ASSERT_EQ(m_pView->PendingSimulation(), CTessaloomView::SIM_RUNNING);
    dc.nSlowShowPos = nCount / 2 - 1;
    tick(m_pView->StepTimer());
    ASSERT_EQ(dc.nSlowShowPos, nCount / 2);
    EXPECT_NEAR(SlowBar().m_wndShow.GetMarkerPos(), 238, 1);

    // The last stitch puts the marker at the end of the strip; the engine's end message stops the run.
    dc.nSlowShowPos = nCount - 1;
    tick(m_pView->StepTimer());
    ASSERT_EQ(dc.nSlowShowPos, nCount);
    EXPECT_EQ(SlowBar().m_wndShow.GetMarkerEnd(), 1);
    EXPECT_EQ(dc.bSlowShow, 1);
    Pump();
    EXPECT_EQ(dc.bSlowShow, 0);
    EXPECT_EQ(SlowBar().m_wndShow.GetMarkerPos(), 2);
    tick(m_pView->ControlTimer());

    // A design of one stitch never moves the marker.
    Command(ID_SLOW_PLAY);
    tick(m_pView->ControlTimer());
    const int nSaved = dc.nStitchCount;
    dc.nStitchCount = 1;
    dc.nSlowShowPos = 0;
    tick(m_pView->StepTimer());
    EXPECT_EQ(SlowBar().m_wndShow.GetMarkerPos(), 2);
    EXPECT_EQ(SlowBar().m_wndShow.GetMarkerEnd(), -1);
    Pump();
    dc.nStitchCount = nSaved;
}

TEST_F(ViewSlowShowTest, ARunShowsTheDesignPartlySewn)
{
    DrawDesign();
    MYCDC& dc = Context(m_pView);
    if (!g_GlobePara.nToolbar[SLOWSHOW_FLAG])
        Command(ID_VIEW_SLOWSHOW);
    SlowBar().SetSpeed(0);
    Command(ID_SLOW_PLAY);
    ASSERT_TRUE(RunUntil([&] { return dc.nSlowShowPos > 0; }));
    ASSERT_EQ(dc.bSlowShow, 1);
    EXPECT_LT(dc.nSlowShowPos, dc.nStitchCount);
    m_pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    SaveScreenshot(m_pFrame->m_hWnd, L"SlowShowRunFirst");
    const int nFirst = dc.nSlowShowPos;
    EXPECT_TRUE(RunUntil([&] { return dc.nSlowShowPos > nFirst; }));
    EXPECT_GT(SlowBar().m_wndShow.GetMarkerPos(), 2);
    m_pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    SaveScreenshot(m_pFrame->m_hWnd, L"SlowShowRunLater");
    Command(ID_SLOW_STOP);
    EXPECT_TRUE(RunUntil([&] { return dc.bSlowShow == 0; }));
}

// At the slowest speed a step sews one stitch; steps come no faster than Windows gives timers, every 10 ms, so n
// stitches take at least n - 1 periods under Wine too (a shorter period asked for would be kept there).
// The periods the view asks Windows for, read where the class library hands them on.
std::vector<UINT> s_periods;

UINT_PTR WINAPI RecordedSetTimer(HWND hWnd, UINT_PTR nId, UINT nElapse, TIMERPROC pProc)
{
    s_periods.push_back(nElapse);
    return ::SetTimer(hWnd, nId, nElapse, pProc);
}

TEST_F(ViewSlowShowTest, StepsAskForWindowsTimerPeriod)
{
    DrawDesign();
    MYCDC& dc = Context(m_pView);
    if (!g_GlobePara.nToolbar[SLOWSHOW_FLAG])
        Command(ID_VIEW_SLOWSHOW);
    SlowBar().SetSpeed(0);
    s_periods.clear();
    {
        CImportHook hook(L"ClassLib.dll", "USER32.dll", "SetTimer", reinterpret_cast<void*>(&RecordedSetTimer));
        Command(ID_SLOW_PLAY);
        ASSERT_TRUE(RunUntil([&] { return dc.nSlowShowPos > 2; }));
    }
    // Playing sets only the step timer, at the shortest period Windows has.
    ASSERT_FALSE(s_periods.empty());
    for (UINT nPeriod : s_periods)
        EXPECT_EQ(nPeriod, static_cast<UINT>(USER_TIMER_MINIMUM));
    Command(ID_SLOW_STOP);
    EXPECT_TRUE(RunUntil([&] { return dc.bSlowShow == 0; }));
}

TEST_F(ViewSlowShowTest, TheStripAfterPlayAndStopIsAFreshPaintOfIt)
{
    DrawDesign();
    if (!g_GlobePara.nToolbar[SLOWSHOW_FLAG])
        Command(ID_VIEW_SLOWSHOW);
    SlowBar().SetSpeed(0);
    Command(ID_SLOW_PLAY);
    // Until the marker has come a way along the strip, standing at many places.
    std::set<int> places;
    const DWORD dwEnd = ::GetTickCount() + 20000;
    while (SlowBar().m_wndShow.GetMarkerPos() < 60 && ::GetTickCount() < dwEnd && Context(m_pView).bSlowShow)
    {
        Pump();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        places.insert(SlowBar().m_wndShow.GetMarkerPos());
    }
    ASSERT_GE(SlowBar().m_wndShow.GetMarkerPos(), 60);
    EXPECT_GE(places.size(), 4u);
    Command(ID_SLOW_PAUSE);
    const std::vector<COLORREF> playing = Strip();
    EXPECT_EQ(DifferingPixels(playing, FreshStrip()), 0u) << "while it plays";
    m_pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    SaveScreenshot(SlowBar().m_wndShow.m_hWnd, L"SlowShowStripPlaying");
    Command(ID_SLOW_STOP);
    Pump();
    EXPECT_EQ(SlowBar().m_wndShow.GetMarkerPos(), 2);
    const std::vector<COLORREF> stopped = Strip();
    EXPECT_EQ(DifferingPixels(stopped, FreshStrip()), 0u) << "after 停止";
    SaveScreenshot(SlowBar().m_wndShow.m_hWnd, L"SlowShowStripStopped");
}

TEST_F(ViewSlowShowTest, TheBarsFlagFollowsEveryShowAndHideButPrinting)
{
    // D shows and hides the bar, and its check follows.
    const int nWas = g_GlobePara.nToolbar[SLOWSHOW_FLAG];
    Command(ID_VIEW_SLOWSHOW);
    EXPECT_EQ(g_GlobePara.nToolbar[SLOWSHOW_FLAG], nWas ? 0 : 1);
    EXPECT_EQ(SlowBar().IsWindowVisible() != FALSE, !nWas);
    EXPECT_EQ(StateOf(ID_VIEW_SLOWSHOW).nCheck, nWas ? 0 : 1);
    if (nWas)
        Command(ID_VIEW_SLOWSHOW);
    ASSERT_TRUE(SlowBar().IsWindowVisible());

    // Printing hides every bar and brings them back: the flag stays.
    m_pFrame->SendMessage(WM_BARS_SHOWHIDE, 0, 1);
    EXPECT_FALSE(SlowBar().IsWindowVisible());
    EXPECT_EQ(g_GlobePara.nToolbar[SLOWSHOW_FLAG], 1);
    m_pFrame->SendMessage(WM_BARS_SHOWHIDE, 0, 0);
    EXPECT_TRUE(SlowBar().IsWindowVisible());

    // Hidden any other way (as the bar list or a floating bar's close box hide it), the check goes.
    m_pFrame->ShowControlBar(&SlowBar(), FALSE, FALSE);
    EXPECT_EQ(g_GlobePara.nToolbar[SLOWSHOW_FLAG], 0);
    EXPECT_EQ(StateOf(ID_VIEW_SLOWSHOW).nCheck, 0);
    m_pFrame->ShowControlBar(&SlowBar(), TRUE, FALSE);
    EXPECT_EQ(g_GlobePara.nToolbar[SLOWSHOW_FLAG], 1);

    // 视图 > 工具栏: Cancel changes nothing; unticking 缩放 and 慢速显示 hides both bars and clears their flags.
    m_hook.m_onIdle = [](const AFX_MODAL_INFO& info) {
        ::CheckDlgButton(info.hWnd, IDC_TOOLBAR_ZOOM, BST_UNCHECKED);
        ::SendMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
    };
    Command(ID_VIEW_TOOLBARS);
    EXPECT_EQ(g_GlobePara.nToolbar[ZOOM_FLAG], 1);
    EXPECT_TRUE(Bar(IDR_BAR_ZOOM).IsWindowVisible());
    m_hook.m_onIdle = [](const AFX_MODAL_INFO& info) {
        SaveScreenshot(info.hWnd, L"ToolbarDialog");
        ::CheckDlgButton(info.hWnd, IDC_TOOLBAR_ZOOM, BST_UNCHECKED);
        ::CheckDlgButton(info.hWnd, IDC_TOOLBAR_SLOWSHOW, BST_UNCHECKED);
        ::SendMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
    };
    Command(ID_VIEW_TOOLBARS);
    EXPECT_EQ(g_GlobePara.nToolbar[ZOOM_FLAG], 0);
    EXPECT_FALSE(Bar(IDR_BAR_ZOOM).IsWindowVisible());
    EXPECT_EQ(g_GlobePara.nToolbar[SLOWSHOW_FLAG], 0);
    EXPECT_FALSE(SlowBar().IsWindowVisible());
    g_GlobePara.nToolbar[ZOOM_FLAG] = 1;
    m_pFrame->SendMessage(WM_BARS_RECORD, 1, 0);
}

// Zoom, previous view, box zoom, scroll bars, the wheel and the rulers: the context's zoom and origin against the
// view's scroll ranges and positions, in a maximised window and in tiled ones.
#include "ViewFixture.h"

#include "CChildFrame.h"
#include "Figora.h"
#include "InputTool.h"
#include "PaletteLookup.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{

class ViewZoomTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_pView = NewView();
        ASSERT_NE(m_pView, nullptr);
        ASSERT_NE(m_pView->EngineContext(), nullptr);
    }

    void Command(UINT nID) { m_pView->SendMessage(WM_COMMAND, nID, 0); }
    int RangeMax(int nBar) const
    {
        int nMin = -1, nMax = -1;
        m_pView->GetScrollRange(nBar, &nMin, &nMax);
        return nMin == 0 ? nMax : -1;
    }
    double TrueSize() { return Context(m_pView).dResolution / 254.0; }
    // Zoom 1 with the scroll bars set up for it, the vertical one at nPos.
    void ScrollSetUp(int nPos)
    {
        GoBackTo(m_pView, 1.0, 0.0, nPos);
        ASSERT_EQ(m_pView->GetScrollPos(SB_VERT), nPos);
    }
    void Wheel(short zDelta, CPoint client, UINT nKeys = 0)
    {
        m_pView->ClientToScreen(&client);
        m_pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nKeys, zDelta), MAKELPARAM(client.x, client.y));
    }

    CTessaloomView* m_pView = nullptr;
};

class CCheckProbe : public CCmdUI
{
public:
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
    int m_nCheck = -1;
};
}  // namespace

TEST_F(ViewZoomTest, ZoomStepsStopAtTheirLimits)
{
    struct Case
    {
        UINT nCommand;
        double dFrom;
        double dTo;
    } cases[] = {{ID_VIEW_ZOOM_IN, 100.0, 200.0}, {ID_VIEW_ZOOM_IN, 100.5, 100.5}, {ID_VIEW_ZOOM_IN, 1.5, 3.0},
                 {ID_VIEW_ZOOM_OUT, 0.1, 0.05},   {ID_VIEW_ZOOM_OUT, 0.09, 0.09},   {ID_VIEW_ZOOM_OUT, 3.0, 1.5}};
    for (const Case& c : cases)
    {
        MYCDC& dc = Context(m_pView);
        ChangeInCall(m_pView, [&](MYCDC& context) {
            context.dZoom = c.dFrom;
            context.dOldZoom = -1.0;
            context.ptOrigin.x = 9000.0;
            context.ptOrigin.y = 8000.0;
            context.ptOldOrigin.x = context.ptOldOrigin.y = -1.0;
        });
        Command(c.nCommand);
        EXPECT_DOUBLE_EQ(dc.dZoom, c.dTo) << c.nCommand << " from " << c.dFrom;
        if (c.dTo == c.dFrom)
        {
            EXPECT_EQ(dc.dOldZoom, -1.0);
            continue;
        }
        EXPECT_EQ(dc.dOldZoom, c.dFrom);
        EXPECT_EQ(dc.ptOldOrigin.x, 9000.0);
        EXPECT_EQ(dc.ptOldOrigin.y, 8000.0);
        EXPECT_EQ(RangeMax(SB_HORZ), static_cast<int>(c.dTo * 20000));
        EXPECT_EQ(RangeMax(SB_VERT), static_cast<int>(c.dTo * 20000));
        EXPECT_EQ(dc.pDC, nullptr);
    }
}

TEST_F(ViewZoomTest, TrueSizeAndFitFallBack)
{
    MYCDC& dc = Context(m_pView);
    ASSERT_GT(dc.dResolution, 0.0);
    // Already at 1:1 within 1e-6: nothing, not even the previous view is saved.
    ChangeInCall(m_pView, [&](MYCDC& context) {
        context.dZoom = TrueSize() + 1e-9;
        context.dOldZoom = -1.0;
    });
    Command(ID_VIEW_ZOOM_1TO1);
    EXPECT_EQ(dc.dOldZoom, -1.0);

    ChangeInCall(m_pView, [](MYCDC& context) { context.dZoom = 2.0; });
    Command(ID_VIEW_ZOOM_1TO1);
    EXPECT_DOUBLE_EQ(dc.dZoom, TrueSize());
    EXPECT_EQ(dc.dOldZoom, 2.0);

    // An empty design cannot be fitted: 1:1 instead.
    ChangeInCall(m_pView, [](MYCDC& context) { context.dZoom = 3.0; });
    Command(ID_VIEW_ZOOM_FIT);
    EXPECT_DOUBLE_EQ(dc.dZoom, TrueSize());
    EXPECT_EQ(RangeMax(SB_HORZ), static_cast<int>(TrueSize() * 20000));

    // Even when already at 1:1, a refused fit centres the empty design's zero point.
    ChangeInCall(m_pView, [](MYCDC& context) { context.ptOrigin.x = context.ptOrigin.y = 0.0; });
    Command(ID_VIEW_ZOOM_FIT);
    CRect rcClient;
    m_pView->GetClientRect(&rcClient);
    EXPECT_NEAR(dc.ptOrigin.x + rcClient.Width() / 2.0 / dc.dZoom, dc.ptDesignZero.x, 1.0 / dc.dZoom + 1.0);
    EXPECT_NEAR(dc.ptOrigin.y + rcClient.Height() / 2.0 / dc.dZoom, dc.ptDesignZero.y, 1.0 / dc.dZoom + 1.0);
}

TEST_F(ViewZoomTest, FitAndPreviousViewRestoreZoomAndScrollPositions)
{
    DrawRunLine(m_pView, CPoint(150, 150));
    MYCDC& dc = Context(m_pView);
    GoBackTo(m_pView, 0.5, 8000.0, 9000.0);
    const int nH = m_pView->GetScrollPos(SB_HORZ), nV = m_pView->GetScrollPos(SB_VERT);

    Command(ID_VIEW_ZOOM_FIT);
    EXPECT_NE(dc.dZoom, 0.5);
    EXPECT_EQ(dc.dOldZoom, 0.5);
    EXPECT_EQ(RangeMax(SB_VERT), static_cast<int>(dc.dZoom * 20000));

    Command(ID_VIEW_PREVIOUS);
    EXPECT_EQ(dc.dZoom, 0.5);
    EXPECT_EQ(dc.ptOrigin.x, 8000.0);
    EXPECT_EQ(dc.ptOrigin.y, 9000.0);
    EXPECT_EQ(m_pView->GetScrollPos(SB_HORZ), nH);
    EXPECT_EQ(m_pView->GetScrollPos(SB_VERT), nV);
    EXPECT_EQ(RangeMax(SB_VERT), 10000);
}

TEST_F(ViewZoomTest, GatesHoldTheCommandsBack)
{
    struct Case
    {
        const char* pszName;
        int nBusy;
        int nInputStep;
        int nInsertType;
        bool bZoomRuns;
        bool bSelectRuns;
    } cases[] = {{"open", 0, 0, -1, true, true},
                 {"busy", 2, 0, -1, false, false},
                 {"input step", 0, 1, -1, false, false},
                 {"text input", 0, 0, InputTool::INSERT_TEXT, false, true}};
    DrawRunLine(m_pView, CPoint(150, 150));
    for (const Case& c : cases)
    {
        MYCDC& dc = Context(m_pView);
        CancelOtherObjSelected_Draw(&dc);
        dc.nBusy = c.nBusy;
        dc.nInputStep = c.nInputStep;
        dc.nInsertType = c.nInsertType;
        const auto oneAfterFour = [](MYCDC& context) {
            context.dZoom = 1.0;
            context.dOldZoom = 4.0;
        };
        ChangeInCall(m_pView, oneAfterFour);
        for (UINT nCommand : {ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_1TO1, ID_VIEW_ZOOM_FIT})
        {
            const double dBefore = dc.dZoom;
            Command(nCommand);
            EXPECT_EQ(dc.dZoom != dBefore, c.bZoomRuns) << c.pszName << " " << nCommand;
        }
        Command(ID_SELECT_NEXT);
        EXPECT_EQ(IsSelSomeObjs(&dc), c.bSelectRuns) << c.pszName;
        // The previous view has no gate.
        ChangeInCall(m_pView, oneAfterFour);
        Command(ID_VIEW_PREVIOUS);
        EXPECT_EQ(dc.dZoom, 4.0) << c.pszName;
    }
    Context(m_pView).nBusy = Context(m_pView).nInputStep = 0;
}

TEST_F(ViewZoomTest, BoxZoomEndsTheToolAndReturnsOnRelease)
{
    DrawRunLine(m_pView, CPoint(150, 150));
    MYCDC& dc = Context(m_pView);
    dc.nToolMode = 0;
    dc.nInsertType = 8;
    ChangeInCall(m_pView, [](MYCDC& context) { context.dZoom = 1.0; });
    dc.nKey = 0;
    Command(ID_VIEW_ZOOM_BOX);
    EXPECT_EQ(dc.nToolMode, InputTool::MODE_BOX_ZOOM);
    EXPECT_EQ(dc.nInsertType, -1);
    EXPECT_EQ(dc.nKey, 15);
    EXPECT_EQ(dc.dOldZoom, 1.0);
    CCheckProbe probe;
    probe.m_nID = ID_VIEW_ZOOM_BOX;
    probe.DoUpdate(m_pView, FALSE);
    EXPECT_EQ(probe.m_nCheck, 1);

    // A second box zoom while one waits changes nothing: no tool is ended, no zoom saved.
    dc.nKey = 0;
    ChangeInCall(m_pView, [](MYCDC& context) { context.dOldZoom = 3.0; });
    Command(ID_VIEW_ZOOM_BOX);
    EXPECT_EQ(dc.nToolMode, InputTool::MODE_BOX_ZOOM);
    EXPECT_EQ(dc.nKey, 0);
    EXPECT_EQ(dc.dOldZoom, 3.0);
    ChangeInCall(m_pView, [](MYCDC& context) { context.dOldZoom = 1.0; });

    CMessageRecorder sent(m_pView->m_hWnd, {WM_COMMAND});
    Move(m_pView, CPoint(100, 100));
    Press(m_pView, CPoint(100, 100));
    Move(m_pView, CPoint(300, 250), MK_LBUTTON);
    Release(m_pView, CPoint(300, 250));
    Pump();
    EXPECT_NE(dc.dZoom, 1.0);
    EXPECT_EQ(RangeMax(SB_HORZ), static_cast<int>(dc.dZoom * 20000));
    EXPECT_EQ(dc.nToolMode, 0);
    const std::vector<WPARAM> commands = sent.WParams(WM_COMMAND);
    EXPECT_NE(std::find(commands.begin(), commands.end(), static_cast<WPARAM>(ID_TOOL_SELECT)), commands.end());
    probe.DoUpdate(m_pView, FALSE);
    EXPECT_EQ(probe.m_nCheck, 0);
}

TEST_F(ViewZoomTest, ScrollBarsMoveTheOrigin)
{
    ScrollSetUp(1000);
    struct Case
    {
        UINT nMessage;
        UINT nCode;
        int nExpected;  // -1: the scroll limit
    } cases[] = {{WM_VSCROLL, SB_LINEDOWN, 1050}, {WM_VSCROLL, SB_LINEUP, 1000},   {WM_VSCROLL, SB_PAGEDOWN, 1200},
                 {WM_VSCROLL, SB_PAGEUP, 1000},   {WM_VSCROLL, SB_ENDSCROLL, 1000}, {WM_VSCROLL, SB_TOP, 0},
                 {WM_VSCROLL, SB_BOTTOM, -1},     {WM_HSCROLL, SB_LINERIGHT, 50},   {WM_HSCROLL, SB_PAGELEFT, 0}};
    for (const Case& c : cases)
    {
        const int nBar = c.nMessage == WM_VSCROLL ? SB_VERT : SB_HORZ;
        m_pView->SendMessage(c.nMessage, MAKEWPARAM(c.nCode, 0), 0);
        const int nExpected = c.nExpected >= 0 ? c.nExpected : m_pView->GetScrollLimit(nBar);
        EXPECT_EQ(m_pView->GetScrollPos(nBar), nExpected) << c.nMessage << " " << c.nCode;
        const MYCDC& dc = Context(m_pView);
        EXPECT_DOUBLE_EQ(nBar == SB_VERT ? dc.ptOrigin.y : dc.ptOrigin.x, nExpected);
        EXPECT_EQ(dc.pDC, nullptr);
    }
}

TEST_F(ViewZoomTest, ThumbDragPastSixteenBitsScrollsToTheFullPosition)
{
    MYCDC& dc = Context(m_pView);
    GoBackTo(m_pView, 10.0, 0.0, 0.0);
    Pump();
    SCROLLBARINFO info = {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(::GetScrollBarInfo(m_pView->m_hWnd, OBJID_HSCROLL, &info));
    const int y = (info.rcScrollBar.top + info.rcScrollBar.bottom) / 2;
    const int xThumb = info.rcScrollBar.left + (info.xyThumbTop + info.xyThumbBottom) / 2;
    const int xEnd = info.rcScrollBar.right - 2 * (info.rcScrollBar.bottom - info.rcScrollBar.top);
    INPUT inputs[4] = {};
    const POINT points[4] = {{xThumb, y}, {xThumb, y}, {xEnd, y}, {xEnd, y}};
    const DWORD flags[4] = {MOUSEEVENTF_MOVE, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_MOVE, MOUSEEVENTF_LEFTUP};
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN), cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    for (int i = 0; i < 4; ++i)
    {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dx = points[i].x * 65535 / (cxScreen - 1);
        inputs[i].mi.dy = points[i].y * 65535 / (cyScreen - 1);
        inputs[i].mi.dwFlags = flags[i] | MOUSEEVENTF_ABSOLUTE;
    }
    ::SendInput(4, inputs, sizeof(INPUT));
    for (int i = 0; i < 50; ++i)
    {
        ::Sleep(10);
        Pump();
    }
    EXPECT_GT(m_pView->GetScrollPos(SB_HORZ), 65535);
    EXPECT_DOUBLE_EQ(dc.ptOrigin.x, m_pView->GetScrollPos(SB_HORZ) / 10.0);
}

TEST_F(ViewZoomTest, WheelScrollsByStepsAndPages)
{
    CRect rectClient;
    m_pView->GetClientRect(&rectClient);
    CRect rectWindow;
    m_pView->GetWindowRect(&rectWindow);
    m_pView->ScreenToClient(&rectWindow);
    const CPoint middle = rectClient.CenterPoint();
    const CPoint strip(middle.x, rectWindow.bottom - 10);
    const CPoint corner(rectWindow.right - 10, rectWindow.bottom - 10);
    struct Case
    {
        const char* pszName;
        short zDelta;
        CPoint point;
        UINT nKeys;
        int nStart;
        int nVert;  // expected; -1: start minus one page
        int nHorz;
    } cases[] = {{"half notch up: a page", 60, middle, 0, 5000, -1, 0},
                 {"notch up", 120, middle, 0, 5000, 4800, 0},
                 {"notch down", -120, middle, 0, 5000, 5200, 0},
                 {"stops at the top", 120, middle, 0, 100, 0, 0},
                 {"bottom strip: sideways", -120, strip, 0, 5000, 5000, 200},
                 {"corner", -120, corner, 0, 5000, 5000, 0},
                 {"shift", -120, middle, MK_SHIFT, 5000, 5000, 0},
                 {"control", -120, middle, MK_CONTROL, 5000, 5000, 0}};
    for (const Case& c : cases)
    {
        ScrollSetUp(c.nStart);
        Wheel(c.zDelta, c.point, c.nKeys);
        const int nVert = c.nVert >= 0 ? c.nVert : c.nStart - m_pView->m_pageDev.cy;
        EXPECT_EQ(m_pView->GetScrollPos(SB_VERT), nVert) << c.pszName;
        EXPECT_EQ(m_pView->GetScrollPos(SB_HORZ), c.nHorz) << c.pszName;
        const MYCDC& dc = Context(m_pView);
        EXPECT_DOUBLE_EQ(dc.ptOrigin.y, nVert) << c.pszName;
        EXPECT_DOUBLE_EQ(dc.ptOrigin.x, c.nHorz) << c.pszName;
    }
}

TEST_F(ViewZoomTest, ResizingKeepsTheRangesOfTheZoom)
{
    GoBackTo(m_pView, 2.0, 3000.0, 2000.0);
    CRect rect;
    m_pView->GetWindowRect(&rect);
    m_pView->SetWindowPos(nullptr, 0, 0, rect.Width() / 2, rect.Height() / 2, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(RangeMax(SB_HORZ), 40000);
    EXPECT_EQ(RangeMax(SB_VERT), 40000);
    EXPECT_EQ(m_pView->GetScrollPos(SB_HORZ), 6000);
    EXPECT_EQ(m_pView->GetScrollPos(SB_VERT), 4000);
}

TEST_F(ViewZoomTest, FitAndZoomInATiledWindowUseThatWindowsOwnSize)
{
    DrawRunLine(m_pView, CPoint(150, 150));
    CTessaloomView* pOther = NewView();
    ASSERT_NE(pOther, nullptr);
    m_pFrame->SendMessage(WM_COMMAND, ID_WINDOW_TILE_HORZ);
    Pump();
    Activate(m_pView);
    ASSERT_FALSE(m_pView->GetParentFrame()->IsZoomed());
    CRect rcClient;
    m_pView->GetClientRect(&rcClient);
    CRect rcFrame;
    m_pFrame->GetClientRect(&rcFrame);
    ASSERT_LT(rcClient.Height(), rcFrame.Height() / 2) << "two windows one above the other";

    Command(ID_VIEW_ZOOM_FIT);
    MYCDC& dc = Context(m_pView);
    Command(ID_SELECT_NEXT);
    su_dRECT box;
    GetSelectedBoundRect_Draw(&dc, box);
    auto client = [&](double x, double y) {
        return CPoint(static_cast<int>(std::lround((x - dc.ptOrigin.x) * dc.dZoom)),
                      static_cast<int>(std::lround((y - dc.ptOrigin.y) * dc.dZoom)));
    };
    const CPoint low = client(box.ptLow.x, box.ptLow.y), high = client(box.ptHigh.x, box.ptHigh.y);
    EXPECT_TRUE(rcClient.PtInRect(low) && rcClient.PtInRect(high))
        << "the whole design in view: " << low.x << "," << low.y << " - " << high.x << "," << high.y;
    EXPECT_NEAR((low.x + high.x) / 2.0, rcClient.Width() / 2.0, 2.0);
    EXPECT_NEAR((low.y + high.y) / 2.0, rcClient.Height() / 2.0, 2.0);
    SaveScreenshot(m_pFrame->m_hWnd, L"tiled-window-after-fit");

    // Zooming out keeps the middle of this window in the middle.
    Command(ID_VIEW_ZOOM_OUT);
    const CPoint lowOut = client(box.ptLow.x, box.ptLow.y), highOut = client(box.ptHigh.x, box.ptHigh.y);
    EXPECT_NEAR((lowOut.x + highOut.x) / 2.0, rcClient.Width() / 2.0, 2.0);
    EXPECT_NEAR((lowOut.y + highOut.y) / 2.0, rcClient.Height() / 2.0, 2.0);
}

TEST_F(ViewZoomTest, RulersOfTheWindowUncoveredAsAMaximisedOneClosesArePaintedAfresh)
{
    // At another zoom than the next window's, so the two windows' rulers differ.
    DrawRunLine(m_pView, CPoint(150, 150));
    Command(ID_VIEW_ZOOM_FIT);
    CTessaloomView* pOther = NewView();
    ASSERT_NE(pOther, nullptr);
    ASSERT_TRUE(pOther->GetParentFrame()->IsZoomed());
    pOther->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    Pump();
    ASSERT_EQ(m_pFrame->MDIGetActive(), m_pView->GetParentFrame());
    CChildFrame* pChild = dynamic_cast<CChildFrame*>(m_pView->GetParentFrame());
    ASSERT_NE(pChild, nullptr);
    for (CVornRulerBar* pRuler : {&pChild->GetVerticalRuler(), &pChild->GetHorizontalRuler()})
    {
        CRect rect;
        pRuler->GetClientRect(&rect);
        const std::vector<COLORREF> shown = Shown(*pRuler, rect);
        pRuler->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        EXPECT_EQ(DifferingPixels(shown, Shown(*pRuler, rect)), 0u)
            << "vertical: " << (pRuler == &pChild->GetVerticalRuler());
    }

    // R repaints the rulers with the design.
    for (CVornRulerBar* pRuler : {&pChild->GetVerticalRuler(), &pChild->GetHorizontalRuler()})
        pRuler->ValidateRect(nullptr);
    Command(ID_VIEW_REDRAW);
    for (CVornRulerBar* pRuler : {&pChild->GetVerticalRuler(), &pChild->GetHorizontalRuler()})
        EXPECT_TRUE(::GetUpdateRect(pRuler->m_hWnd, nullptr, FALSE));
}

namespace
{
const double AREA = MYCDC::DESIGN_AREA;
const double FILL_SIZE = 390.0;  // 39 mm
const int FILL_THREAD = 2;
const int BESIDE = 6;     // pixels beyond the fill's outline where a click meets empty space
const double ROWS = 5.0;  // logical units at most between the outline and the first or last row of stitches

// A 39 mm fill at each edge and corner of the design area, as 通用 puts it, and the view shown about it.
class ViewAtTheEdgeTest : public ViewZoomTest
{
protected:
    // The fill with its top-left corner at (x, y) in logical units, in thread 3, nothing selected.
    void PlaceFill(double x, double y)
    {
        DrawClicked(m_pView, InputTool::INSERT_FILL, {{100, 100}, {300, 100}, {300, 300}, {100, 300}});
        Key(m_pView, VK_RETURN);  // no further outline: the fill is made
        Command(ID_TOOL_SELECT);
        Command(ID_SELECT_ALL);
        MYCDC& dc = Context(m_pView);
        OBJ_COMMON common;
        ASSERT_TRUE(GetObjCommon_Draw(&dc, common));
        common.dX = (x - dc.ptDesignZero.x) / 10.0;
        common.dY = (y - dc.ptDesignZero.y) / 10.0;
        common.dWidth = common.dHeight = FILL_SIZE / 10.0;
        SetObjCommon_Draw(&dc, common);
        Command(ID_THREAD_SLOT_FIRST + FILL_THREAD);
        ASSERT_TRUE(GetColorByIndex(&dc, &m_crFill, FILL_THREAD));
        m_fill = {x, y, x + FILL_SIZE, y + FILL_SIZE};
        Deselect();
    }
    void Deselect()
    {
        CancelOtherObjSelected_Draw(&Context(m_pView));
        Pump();
    }
    bool ClickSelects(CTessaloomView* pView, CPoint point)
    {
        Press(pView, point);
        Release(pView, point);
        Pump();
        const bool bSelected = IsSelSomeObjs(&Context(pView));
        Deselect();
        return bSelected;
    }
    // The status bar's position under the mouse at a client point, in millimetres (Y upwards).
    bool StatusAt(CTessaloomView* pView, CPoint point, double& x, double& y)
    {
        Move(pView, point);
        Move(pView, point);
        CStatusBar& bar = m_pFrame->GetStatusBar();
        const CString strPane = bar.GetPaneText(bar.CommandToIndex(ID_INDICATOR_POSITION));
        return std::swscanf(strPane, L"X= %lf Y= %lf", &x, &y) == 2;
    }
    // Whether a ruler shows what it shows after being set as setOrigin sets it.
    static bool RulerShows(CVornRulerBar& ruler, const std::function<void()>& setOrigin)
    {
        CRect rect;
        ruler.GetClientRect(&rect);
        ruler.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const std::vector<COLORREF> shown = ShownPixels(ruler.m_hWnd, rect);
        setOrigin();
        ruler.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return DifferingPixels(shown, ShownPixels(ruler.m_hWnd, rect)) == 0;
    }

    // 窗口 > 新建窗口 on m_pView's design and the two windows side by side (窗口 > 纵向平铺): the new window, active;
    // null unless it is another window on the same design.
    CTessaloomView* TiledSecondWindow()
    {
        m_pFrame->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
        Pump();
        CTessaloomView* pSecond = dynamic_cast<CTessaloomView*>(m_pFrame->MDIGetActive()->GetActiveView());
        if (pSecond == nullptr || pSecond == m_pView || pSecond->EngineContext() != m_pView->EngineContext())
            return nullptr;
        m_pFrame->SendMessage(WM_COMMAND, ID_WINDOW_TILE_VERT);
        Pump();
        return pSecond;
    }
    // A command of the frame's menus and bars given in a window: the window is made active first.
    void CommandIn(CTessaloomView* pView, UINT nID)
    {
        Activate(pView);
        m_pFrame->SendMessage(WM_COMMAND, nID);
        Pump();
    }
    // Where a window paints the fill, painted afresh; empty when it is not in sight.
    CRect PaintedFill(CTessaloomView* pView) const
    {
        CRect client;
        pView->GetClientRect(&client);
        return PixelsBox(FreshPixels(pView->m_hWnd, client), client.Width(), m_crFill);
    }

    // What the user sees in a window after a step: the fill painted afresh where a click on it selects it and a
    // click beside it meets empty space, and where the status bar puts it; the rulers measuring from the same place.
    // *pbWhole (when given) tells whether the whole fill was in sight, so that the status bar was read.
    void ExpectOneOrigin(CTessaloomView* pView, const char* pszStep, bool* pbWhole = nullptr)
    {
        SCOPED_TRACE(pszStep);
        CRect client;
        pView->GetClientRect(&client);
        const CRect painted = PaintedFill(pView);
        ASSERT_FALSE(painted.IsRectEmpty()) << "the fill in sight";
        const CPoint middle = painted.CenterPoint();
        EXPECT_TRUE(ClickSelects(pView, middle)) << "a click on the fill as drawn";
        const double dZoom = WindowZoom(pView);
        const int nRows = static_cast<int>(std::ceil(ROWS * dZoom));
        const int nBeside = BESIDE + nRows;
        const CPoint beside[] = {{painted.left - nBeside, middle.y},
                                 {painted.right + nBeside, middle.y},
                                 {middle.x, painted.top - nBeside},
                                 {middle.x, painted.bottom + nBeside}};
        for (const CPoint& point : beside)
            if (client.PtInRect(point))
            {
                EXPECT_FALSE(ClickSelects(pView, point)) << "a click beside the fill at " << point.x << "," << point.y;
            }

        // The whole fill in sight: the status bar reads its middle where it is drawn, within two pixels and the
        // rows' inset from the outline.
        const bool bWhole = painted.left > nRows && painted.top > nRows && painted.right < client.right - nRows &&
                            painted.bottom < client.bottom - nRows;
        if (pbWhole != nullptr)
            *pbWhole = bWhole;
        double x = 0.0, y = 0.0;
        ASSERT_TRUE(StatusAt(pView, middle, x, y));
        if (bWhole)
        {
            const MYCDC& dc = Context(pView);
            const double dNear = (2.0 / dZoom + ROWS) / 10.0;
            EXPECT_NEAR(x, ((m_fill.dLeft + m_fill.dRight) / 2 - dc.ptDesignZero.x) / 10.0, dNear);
            EXPECT_NEAR(y, -((m_fill.dTop + m_fill.dBottom) / 2 - dc.ptDesignZero.y) / 10.0, dNear);
        }

        // The rulers measure from where the clicks and the status bar go.
        CChildFrame& child = *static_cast<CChildFrame*>(pView->GetParentFrame());
        EXPECT_TRUE(
            RulerShows(child.GetHorizontalRuler(), [&] { child.SetHRulerOrigin(pView->GetScrollPos(SB_HORZ)); }));
        EXPECT_TRUE(RulerShows(child.GetVerticalRuler(), [&] { child.SetVRulerOrigin(pView->GetScrollPos(SB_VERT)); }));
    }
    // A window's zoom as its scroll bars show it: they cover the design area.
    static double WindowZoom(CTessaloomView* pView)
    {
        int nMin = 0, nMax = 0;
        pView->GetScrollRange(SB_HORZ, &nMin, &nMax);
        return static_cast<double>(nMax) / CTessaloomView::SCROLL_EXTENT;
    }

    COLORREF m_crFill = 0;
    struct
    {
        double dLeft, dTop, dRight, dBottom;
    } m_fill = {};
};
}  // namespace

// F2, Z, three Shift+Z and scrolling with the fill at each edge and corner: painting, hit testing, the rulers and the
// status bar go by one origin, also where the window cannot centre the fill.
TEST_F(ViewAtTheEdgeTest, PaintingClicksRulersAndStatusBarShareOneOrigin)
{
    const double LOW = 0.0, MIDDLE = (AREA - FILL_SIZE) / 2, HIGH = AREA - FILL_SIZE;
    struct Case
    {
        const char* pszPlace;
        double x, y;
    } cases[] = {{"X = 950 mm", 19500.0, MIDDLE}, {"left edge", LOW, MIDDLE},    {"right edge", HIGH, MIDDLE},
                 {"top edge", MIDDLE, LOW},       {"bottom edge", MIDDLE, HIGH}, {"top left", LOW, LOW},
                 {"top right", HIGH, LOW},        {"bottom left", LOW, HIGH},    {"bottom right", HIGH, HIGH}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszPlace);
        Command(ID_SELECT_ALL);
        Command(ID_DELETE);
        PlaceFill(c.x, c.y);
        Command(ID_VIEW_ZOOM_FIT);
        ExpectOneOrigin(m_pView, "F2");
        Command(ID_VIEW_ZOOM_IN);
        ExpectOneOrigin(m_pView, "Z");
        Command(ID_VIEW_ZOOM_FIT);
        for (int i = 0; i < 3; ++i)
            Command(ID_VIEW_ZOOM_OUT);
        ExpectOneOrigin(m_pView, "F2, then Shift+Z three times");
        Command(ID_VIEW_ZOOM_FIT);
        m_pView->SendMessage(WM_HSCROLL, MAKEWPARAM(c.x < MIDDLE ? SB_LINERIGHT : SB_LINELEFT, 0), 0);
        m_pView->SendMessage(WM_VSCROLL, MAKEWPARAM(c.y < MIDDLE ? SB_LINEDOWN : SB_LINEUP, 0), 0);
        ExpectOneOrigin(m_pView, "F2, then a line scrolled towards the middle");
        if (c.x == 19500.0)
            SaveScreenshot(m_pFrame->m_hWnd, L"view-fill-at-950mm-after-fit");
    }
}

// 窗口 > 新建窗口 on a design with the fill at X = 950 mm, the two windows side by side: F2 in one; F2, true size, Z,
// scrolled to the right-hand end and a line down in the other. Each window paints, active or not, takes clicks and
// shows its rulers and the status bar by its own zoom and origin, keeps them while the other is active, and goes on
// alone once the other is closed.
TEST_F(ViewAtTheEdgeTest, TwoWindowsOnOneDesignEachGoByTheirOwnZoomAndOrigin)
{
    PlaceFill(19500.0, (AREA - FILL_SIZE) / 2);
    CTessaloomView* pFirst = m_pView;
    CTessaloomView* pSecond = TiledSecondWindow();
    ASSERT_NE(pSecond, nullptr);
    CommandIn(pFirst, ID_VIEW_ZOOM_FIT);
    CommandIn(pSecond, ID_VIEW_ZOOM_FIT);
    CommandIn(pSecond, ID_VIEW_ZOOM_1TO1);
    CommandIn(pSecond, ID_VIEW_ZOOM_IN);
    // Z keeps the window's middle, which the area's edge held off the fill: the fill is in sight again at the edge.
    pSecond->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_RIGHT, 0), 0);
    pSecond->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    SaveScreenshot(m_pFrame->m_hWnd, L"view-two-windows-on-one-design");

    // Where each window stands: its zoom (the bars' range) and origin (their positions).
    const auto place = [](CTessaloomView* pView) {
        return std::vector<int>{static_cast<int>(std::lround(WindowZoom(pView) * CTessaloomView::SCROLL_EXTENT)),
                                pView->GetScrollPos(SB_HORZ), pView->GetScrollPos(SB_VERT)};
    };
    const std::vector<int> first = place(pFirst), second = place(pSecond);
    ASSERT_NE(first, second);
    for (CTessaloomView* pActive : {pSecond, pFirst, pSecond})
    {
        Activate(pActive);
        SCOPED_TRACE(pActive == pFirst ? "the F2 window active" : "the zoomed window active");
        EXPECT_EQ(place(pFirst), first);
        EXPECT_EQ(place(pSecond), second);
        for (CTessaloomView* pView : {pFirst, pSecond})
        {
            bool bWhole = false;
            ExpectOneOrigin(pView, pView == pFirst ? "the F2 window" : "the zoomed window", &bWhole);
            EXPECT_TRUE(bWhole) << "the whole fill in sight";
        }
    }

    // The zoomed window closed: the other goes on by its own zoom and origin, and zooms from there.
    pSecond->GetParentFrame()->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    Pump();
    ASSERT_EQ(m_pFrame->MDIGetActive(), pFirst->GetParentFrame());
    EXPECT_EQ(place(pFirst), first);
    ExpectOneOrigin(pFirst, "the other window closed");
    CommandIn(pFirst, ID_VIEW_ZOOM_OUT);
    ExpectOneOrigin(pFirst, "Shift+Z after the other window closed");
}

// 窗口 > 新建窗口 and the two windows side by side, the fill whole in each at its own zoom: every change to the design
// made in one window shows in the other, which stays inactive, once the queue is handled. The other window repaints
// by itself, by its own zoom and origin; each window paints once for a change made with one key or command.
TEST_F(ViewAtTheEdgeTest, AChangeMadeInOneWindowShowsInTheOtherWithoutActivatingIt)
{
    const double MIDDLE = (AREA - FILL_SIZE) / 2;
    PlaceFill(MIDDLE, MIDDLE);
    CTessaloomView* pFirst = m_pView;
    CTessaloomView* pSecond = TiledSecondWindow();
    ASSERT_NE(pSecond, nullptr);
    CommandIn(pFirst, ID_VIEW_ZOOM_FIT);
    CommandIn(pSecond, ID_VIEW_ZOOM_FIT);
    CommandIn(pSecond, ID_VIEW_ZOOM_OUT);
    const auto click = [](CTessaloomView* pView, CPoint point) {
        Move(pView, point);
        Press(pView, point);
        Release(pView, point);
        Pump();
    };
    const int ANY = -1;  // a change made with several clicks: the windows paint as often as the input asks
    const struct
    {
        const char* pszChange;
        CTessaloomView* pIn;
        std::function<void(CTessaloomView*)> make;
        int nPaints;  // of each window
    } changes[] = {
        {"a run line drawn with the insert tool by clicks", pFirst,
         [&](CTessaloomView* pView) {
             CommandIn(pView, ID_TOOL_AUTO_STITCH);
             for (CPoint point : {CPoint(30, 30), CPoint(150, 60), CPoint(60, 150)})
                 click(pView, point);
             PressKey(VK_RETURN);
         },
         ANY},
        {"a click on the fill selects it", pSecond,
         [&](CTessaloomView* pView) {
             CommandIn(pView, ID_TOOL_SELECT);
             click(pView, PaintedFill(pView).CenterPoint());
         },
         ANY},
        {"a drag moves the fill", pFirst,
         [&](CTessaloomView* pView) {
             const CPoint from = PaintedFill(pView).CenterPoint(), to = from + CPoint(40, 25);
             Press(pView, from);
             Move(pView, to, MK_LBUTTON);
             Release(pView, to);
         },
         ANY},
        {"a thread from the colour bar", pSecond,
         [&](CTessaloomView* pView) { CommandIn(pView, ID_THREAD_SLOT_FIRST + FILL_THREAD + 3); }, 1},
        {"Del", pFirst, [](CTessaloomView*) { PressKey(VK_DELETE); }, 1},
        {"Ctrl+Z", pSecond,
         [](CTessaloomView*) {
             PressKeys({VK_CONTROL, 'Z'});
         },
         1},
        {"stitch editing and the arrows", pFirst,
         [&](CTessaloomView* pView) {
             CommandIn(pView, ID_TOOL_EDIT_STITCHES);
             for (int i = 0; i < 20; ++i)
                 PressKey(VK_RIGHT);
         },
         ANY},
    };
    for (const auto& change : changes)
    {
        SCOPED_TRACE(change.pszChange);
        Activate(change.pIn);
        CTessaloomView* pOther = change.pIn == pFirst ? pSecond : pFirst;
        CRect client;
        pOther->GetClientRect(&client);
        const std::vector<COLORREF> before = FreshPixels(pOther->m_hWnd, client);
        // The other window's pixels in a colour no design shows, and nothing left for it to paint.
        {
            CClientDC dc(pOther);
            dc.FillSolidRect(&client, RGB(255, 0, 255));
        }
        pOther->ValidateRect(nullptr);
        CMessageRecorder paintedIn(change.pIn->m_hWnd, {WM_PAINT}), paintedOther(pOther->m_hWnd, {WM_PAINT});
        change.make(change.pIn);
        Pump();
        ASSERT_EQ(m_pFrame->MDIGetActive(), change.pIn->GetParentFrame()) << "the other window stays inactive";
        if (change.nPaints != ANY)
        {
            EXPECT_EQ(paintedIn.Count(WM_PAINT), change.nPaints) << "the window that made the change";
            EXPECT_EQ(paintedOther.Count(WM_PAINT), change.nPaints) << "the other window";
        }
        const std::vector<COLORREF> shown = ShownPixels(pOther->m_hWnd, client);
        EXPECT_EQ(DifferingPixels(shown, FreshPixels(pOther->m_hWnd, client)), 0u) << "the design as it now is";
        EXPECT_GT(DifferingPixels(shown, before), 0u) << "the change in sight";
    }
    SaveScreenshot(m_pFrame->m_hWnd, L"view-stepping-in-one-window-shows-in-the-other");
}

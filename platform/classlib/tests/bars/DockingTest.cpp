/*
 * Checks how the frame docks, lays out, hides, floats and redocks toolbars. The fixture creates a
 * status bar and five toolbars: three at the top, where the second shares the first's row, and two
 * stacked in the left column. PlaceOf reads a bar's row and order from its dock bar, and
 * DockBeside docks a bar next to another the way the frame does. DragTest performs a user's drag
 * by queuing mouse messages before the button goes down. The last test lays out bars of the
 * program's own drawing that never dock.
 */
#include "BarsFixture.h"
#include <vector>

namespace
{
// Row and order of a bar in its dock bar.
struct Place
{
    UINT nDockBarID;
    int nRow;
    int nOrder;
};

Place PlaceOf(CControlBar& bar)
{
    // An undocked or floating bar keeps dock bar id 0 and -1 for both row and order.
    Place place{0, -1, -1};
    // The dock bar's id is recorded only when FindBar reports the bar, so a failed lookup leaves
    // the id at 0.
    if (bar.m_pDockBar != nullptr && bar.m_pDockBar->FindBar(&bar, place.nRow, place.nOrder))
        place.nDockBarID = (UINT)bar.m_pDockBar->GetDlgCtrlID();
    return place;
}

// The five toolbars of the sample frame: three at the top, two at the left.
class DockingTest : public BarsTest
{
protected:
    void SetUp() override
    {
        BarsTest::SetUp();
        ASSERT_TRUE(m_status.Create(m_pFrame));
        // ID_SEPARATOR makes the first pane the stretching message pane, and ID_INDICATOR_SHORT
        // adds an 8-letter indicator.
        static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_SHORT};
        ASSERT_TRUE(m_status.SetIndicators(indicators, 2));
        CreateToolBar(m_main, ID_BAR_MAIN, IDR_TB_MAIN, CBRS_TOP, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
        CreateToolBar(m_second, ID_BAR_SECOND, IDR_TB_SECOND, CBRS_TOP, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
        CreateToolBar(m_third, ID_BAR_THIRD, IDR_TB_THIRD, CBRS_TOP, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
        // m_left may dock only at the left edge, which BarsThatCannotDockThereDoNotDock relies on.
        CreateToolBar(m_left, ID_BAR_LEFT, IDR_TB_LEFT, CBRS_LEFT, CBRS_ALIGN_LEFT);
        // m_left2 reuses the second toolbar's resource under its own bar id and may dock on any
        // edge.
        CreateToolBar(m_left2, ID_BAR_LEFT2, IDR_TB_SECOND, CBRS_LEFT, CBRS_ALIGN_ANY);
        // The floating window takes this text as its caption.
        m_main.SetWindowText(L"标准");
        // With no dock bar given, the bar's CBRS_TOP style chooses the top dock bar.
        m_pFrame->DockControlBar(&m_main);
        // A rectangle shifted one pixel to the right lands just after m_main in the same row. The
        // shift of 0,1 further down places m_left2 below m_left in the left column.
        DockBeside(m_second, m_main, CSize(1, 0));
        // Docked without a rectangle, m_third opens a new row, row 1.
        m_pFrame->DockControlBar(&m_third);
        m_pFrame->DockControlBar(&m_left);
        DockBeside(m_left2, m_left, CSize(0, 1));
    }

    // The frame's way of docking a bar just after another: the other's rectangle moved a pixel.
    void DockBeside(CControlBar& bar, CControlBar& other, CSize shift)
    {
        // The layout must run first so that the other bar's window rectangle shows its docked
        // position and not where it was created.
        m_pFrame->LayoutNow();
        CRect rect;
        other.GetWindowRect(&rect);
        rect.OffsetRect(shift);
        DWORD dwStyle = other.GetBarStyle();
        // The dock bar follows the other bar's current alignment. For example, m_main docked at
        // the top carries CBRS_ALIGN_TOP, so AFX_IDW_DOCKBAR_TOP is used.
        UINT nDockBarID = (dwStyle & CBRS_ALIGN_TOP)      ? AFX_IDW_DOCKBAR_TOP
                          : (dwStyle & CBRS_ALIGN_BOTTOM) ? AFX_IDW_DOCKBAR_BOTTOM
                          : (dwStyle & CBRS_ALIGN_LEFT)   ? AFX_IDW_DOCKBAR_LEFT
                                                          : AFX_IDW_DOCKBAR_RIGHT;
        m_pFrame->DockControlBar(&bar, nDockBarID, &rect);
    }

    // The cast assumes the id names a dock bar, and DockBarsAndBarListFollowCreation checks that
    // each of the four does.
    CDockBar* DockBar(UINT nID) { return static_cast<CDockBar*>(m_pFrame->GetControlBar(nID)); }

    CStatusBar m_status;
    CToolBar m_main, m_second, m_third, m_left, m_left2;
};
}  // namespace

TEST_F(DockingTest, DockBarsAndBarListFollowCreation)
{
    static const UINT dockIds[] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                                   AFX_IDW_DOCKBAR_RIGHT};
    for (UINT nID : dockIds)
    {
        CControlBar* pDock = m_pFrame->GetControlBar(nID);
        ASSERT_NE(pDock, nullptr) << nID;
        EXPECT_TRUE(pDock->IsKindOf(RUNTIME_CLASS(CDockBar))) << nID;
    }
    // Enabling docking again for each toolbar made no second set of dock bars.
    std::vector<CControlBar*> order;
    for (POSITION pos = m_pFrame->m_listControlBars.GetHeadPosition(); pos != NULL;)
        order.push_back(static_cast<CControlBar*>(m_pFrame->m_listControlBars.GetNext(pos)));
    // There are 10 bars: the status bar, five toolbars and four dock bars. The dock bars are made
    // when m_main's CreateToolBar first enables docking on the frame, so they sit at indices 2 to
    // 5, between m_main and m_second.
    ASSERT_EQ(order.size(), 10u);
    EXPECT_EQ(order[0], &m_status);
    EXPECT_EQ(order[1], &m_main);
    EXPECT_EQ(order[2], DockBar(AFX_IDW_DOCKBAR_TOP));
    EXPECT_EQ(order[5], DockBar(AFX_IDW_DOCKBAR_RIGHT));
    EXPECT_EQ(order[6], &m_second);
    EXPECT_EQ(order[9], &m_left2);
}

TEST_F(DockingTest, RowsAndColumnsFollowTheDockingCalls)
{
    m_pFrame->LayoutNow();
    CRect main = WindowRectInFrame(&m_main), second = WindowRectInFrame(&m_second),
          third = WindowRectInFrame(&m_third), left = WindowRectInFrame(&m_left), left2 = WindowRectInFrame(&m_left2);
    // Beside: the same row, just after.
    EXPECT_EQ(second.top, main.top);
    // The one-pixel shift in DockBeside allows either no gap or a one-pixel gap after m_main.
    EXPECT_GE(second.left, main.right);
    EXPECT_LE(second.left, main.right + 1);
    // A new row below the first.
    EXPECT_GE(third.top, main.bottom);
    EXPECT_EQ(third.left, main.left);
    // Below in the left column; vertical bars are taller than wide.
    EXPECT_EQ(left2.left, left.left);
    EXPECT_GE(left2.top, left.bottom);
    EXPECT_GT(left.Height(), left.Width());
    // The top rows span the full width, so the left column starts below the last top row.
    EXPECT_GE(left.top, third.bottom);

    EXPECT_EQ(PlaceOf(m_main).nDockBarID, (UINT)AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(PlaceOf(m_second).nRow, 0);
    EXPECT_EQ(PlaceOf(m_second).nOrder, 1);
    EXPECT_EQ(PlaceOf(m_third).nRow, 1);
    EXPECT_EQ(PlaceOf(m_left2).nDockBarID, (UINT)AFX_IDW_DOCKBAR_LEFT);
    // In the left dock bar a row runs downward, so m_left2, stacked below m_left, is order 1 in
    // the same row.
    EXPECT_EQ(PlaceOf(m_left2).nOrder, 1);
    EXPECT_TRUE(m_main.GetBarStyle() & CBRS_ALIGN_TOP);
    EXPECT_TRUE(m_left.GetBarStyle() & CBRS_ALIGN_LEFT);

    // The view takes what the bars leave; the status bar spans the bottom edge.
    CRect view = ViewRect(), status = WindowRectInFrame(&m_status), client;
    m_pFrame->GetClientRect(&client);
    EXPECT_GE(view.top, third.bottom);
    EXPECT_GE(view.left, left.right);
    EXPECT_EQ(status.bottom, client.bottom);
    EXPECT_EQ(status.Width(), client.Width());
    // The view is squeezed between the bars and the status bar and ends where the status bar
    // begins.
    EXPECT_EQ(view.bottom, status.top);
}

TEST_F(DockingTest, BarCreatedForTheBottomDocksAtTheBottom)
{
    CToolBar colours;
    // Bar id 144 is used only by this test, and CBRS_BOTTOM alone makes DockControlBar choose the
    // bottom dock bar.
    CreateToolBar(colours, 144, IDR_TB_SECOND, CBRS_BOTTOM, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    m_pFrame->DockControlBar(&colours);
    EXPECT_EQ(PlaceOf(colours).nDockBarID, (UINT)AFX_IDW_DOCKBAR_BOTTOM);
    // The status bar keeps the outermost edge, so the bottom dock bar sits just above it.
    EXPECT_EQ(WindowRectInFrame(&colours).bottom, WindowRectInFrame(&m_status).top);
}

TEST_F(DockingTest, HiddenBarsTakeNoSpaceAndEmptyRowsVanish)
{
    m_pFrame->LayoutNow();
    CRect before = ViewRect();
    // The last argument, FALSE, applies the hide and the new layout at once instead of at idle
    // time.
    m_pFrame->ShowControlBar(&m_third, FALSE, FALSE);
    EXPECT_FALSE(m_third.IsWindowVisible());
    // Row 1 now holds only a hidden bar and takes no height, so the view reaches up to row 0.
    EXPECT_EQ(ViewRect().top, WindowRectInFrame(&m_main).bottom);

    // Hidden bars keep their rows: showing brings the row back where it was.
    m_pFrame->ShowControlBar(&m_third, TRUE, FALSE);
    EXPECT_EQ(ViewRect(), before);
    EXPECT_EQ(PlaceOf(m_third).nRow, 1);

    // A bar leaving its row drops the row.
    m_pFrame->DockControlBar(&m_third, AFX_IDW_DOCKBAR_BOTTOM);
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_TOP)->GetRowCount(), 1);
    EXPECT_EQ(ViewRect().top, WindowRectInFrame(&m_main).bottom);
}

TEST_F(DockingTest, DelayedShowWaitsForTheIdleTime)
{
    // A delayed hide only records the request, so the window stays shown while IsVisible already
    // reports the pending state.
    m_pFrame->ShowControlBar(&m_second, FALSE, TRUE);
    EXPECT_TRUE(m_second.IsWindowVisible());
    EXPECT_FALSE(m_second.IsVisible());
    IdleUpdate();
    EXPECT_FALSE(m_second.IsWindowVisible());

    // OnBarCheck toggles the bar with the given id and returns TRUE only when such a bar exists,
    // so 4242 yields FALSE.
    EXPECT_TRUE(m_pFrame->OnBarCheck(ID_BAR_SECOND));
    EXPECT_TRUE(m_second.IsWindowVisible());
    EXPECT_FALSE(m_pFrame->OnBarCheck(4242));
}

TEST_F(DockingTest, FloatingBarsLeaveTheirDockAndComeBackOnDoubleClick)
{
    m_pFrame->FloatControlBar(&m_main, CPoint(200, 200));
    EXPECT_EQ(m_main.m_pDockBar, nullptr);
    EXPECT_TRUE(m_main.IsFloating());
    // The floating window is a top-level window, not a child of the frame, and takes its caption
    // from the bar's text.
    CWnd* pFloat = m_main.GetParent();
    ASSERT_NE(pFloat, nullptr);
    EXPECT_FALSE(pFloat->GetStyle() & WS_CHILD);
    EXPECT_TRUE(pFloat->IsWindowVisible());
    CString strTitle;
    pFloat->GetWindowText(strTitle);
    EXPECT_STREQ(strTitle, L"标准");
    // Its row partner stays docked and moves to the front of the row.
    EXPECT_EQ(PlaceOf(m_second).nOrder, 0);

    // A double click on the caption redocks the bar at the dock bar it came from.
    pFloat->SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
    EXPECT_EQ(PlaceOf(m_main).nDockBarID, (UINT)AFX_IDW_DOCKBAR_TOP);
    EXPECT_FALSE(m_main.IsFloating());
    EXPECT_EQ(m_main.GetParent(), DockBar(AFX_IDW_DOCKBAR_TOP));
    Pump();  // the empty floating window goes away
    EXPECT_FALSE(::IsWindow(pFloat->GetSafeHwnd()));
}

TEST_F(DockingTest, FloatingBarsStayOnTheScreen)
{
    // These points lie beyond the screen's left and top edges, beyond its right and bottom edges,
    // and beyond its right edge with a slightly negative y.
    static const POINT farAway[] = {{-30000, -30000}, {30000, 30000}, {30000, -5}};
    for (const POINT& pt : farAway)
    {
        m_pFrame->FloatControlBar(&m_third, pt);
        CRect rect, screen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
        m_third.GetParent()->GetWindowRect(&rect);
        CRect common;
        EXPECT_TRUE(common.IntersectRect(&rect, &screen)) << pt.x << "," << pt.y;
        // The intersection equals the window's rectangle only when the whole window lies on the
        // primary screen.
        EXPECT_EQ(common, rect) << pt.x << "," << pt.y;
    }
}

TEST_F(DockingTest, ClosingTheFloatingWindowHidesTheBar)
{
    m_pFrame->FloatControlBar(&m_third, CPoint(300, 300));
    CWnd* pFloat = m_third.GetParent();
    // Closing hides the bar without destroying the floating window, so the same window shows again
    // below.
    pFloat->SendMessage(WM_CLOSE);
    EXPECT_FALSE(m_third.IsVisible());
    EXPECT_FALSE(pFloat->IsWindowVisible());
    m_pFrame->ShowControlBar(&m_third, TRUE, FALSE);
    EXPECT_TRUE(pFloat->IsWindowVisible());
}

TEST_F(DockingTest, DestroyingAFloatingBarTakesItsWindowAlong)
{
    m_pFrame->FloatControlBar(&m_third, CPoint(300, 300));
    // The raw handle is kept so that the check does not need the parent's wrapper after the bar is
    // destroyed.
    HWND hFloat = ::GetParent(m_third.m_hWnd);
    m_third.DestroyWindow();
    Pump();
    EXPECT_FALSE(::IsWindow(hFloat));
    // The destroyed bar is no longer found among the frame's control bars.
    EXPECT_EQ(m_pFrame->GetControlBar(ID_BAR_THIRD), nullptr);
}

// The user's drag, with its mouse messages queued before the button goes down.
class DragTest : public DockingTest
{
protected:
    void Drag(CControlBar& bar, CPoint from, CPoint to)
    {
        CPoint toClient = to;
        bar.ScreenToClient(&toClient);
        // WM_MOUSEMOVE takes client coordinates, so the target point is converted first, while
        // WM_NCLBUTTONDOWN below takes screen coordinates. The move and the button-up are posted
        // first so that the tracking loop started by the button-down finds them waiting and ends.
        // Drag then returns with the drop already done.
        bar.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(toClient.x, toClient.y));
        bar.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(toClient.x, toClient.y));
        bar.SendMessage(WM_NCLBUTTONDOWN, HTBORDER, MAKELPARAM(from.x, from.y));
    }
    // The middle of a bar's gripper, in screen coordinates.
    static CPoint Gripper(CControlBar& bar)
    {
        CRect rect;
        bar.GetWindowRect(&rect);
        // The gripper sits at the left end of a horizontal bar, so 4 pixels in from the left at
        // half the height hits it.
        return CPoint(rect.left + 4, rect.top + rect.Height() / 2);
    }
};

TEST_F(DragTest, DraggingByTheGripperMovesTheBarToAnotherRow)
{
    m_pFrame->LayoutNow();
    CRect second;
    m_second.GetWindowRect(&second);
    CPoint from = Gripper(m_third);
    // The drop point, 20 pixels past m_second and 4 pixels below its top, lies in row 0 after
    // m_second. The bar becomes order 2 there, and the now empty row 1 disappears.
    Drag(m_third, from, CPoint(second.right + 20, second.top + 4));
    EXPECT_EQ(PlaceOf(m_third).nRow, 0);
    EXPECT_EQ(PlaceOf(m_third).nOrder, 2);
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_TOP)->GetRowCount(), 1);
}

TEST_F(DragTest, DraggingIntoTheViewFloatsTheBar)
{
    m_pFrame->LayoutNow();
    CRect view;
    m_pView->GetWindowRect(&view);
    // The view's centre is far from every dock bar, so the bar is dropped as a floating bar.
    Drag(m_second, Gripper(m_second), view.CenterPoint());
    EXPECT_TRUE(m_second.IsFloating());
    EXPECT_EQ(m_second.m_pDockBar, nullptr);
}

TEST_F(DragTest, BarsThatCannotDockThereDoNotDock)
{
    // The left bar may only dock at the left: dropped on the top edge it floats.
    m_pFrame->LayoutNow();
    CRect main;
    m_main.GetWindowRect(&main);
    // The top dock bar does not accept m_left, which may only dock at the left, so the drop floats
    // it.
    Drag(m_left, Gripper(m_left), CPoint(main.right + 40, main.top + 4));
    EXPECT_TRUE(m_left.IsFloating());
}

namespace
{
// A bar of the program's own drawing along a frame edge, 20 pixels thick, never docked.
class CEdgeBar : public CControlBar
{
public:
    BOOL CreateEdge(CFrameWnd* pFrame, DWORD dwSide, DWORD dwAlign)
    {
        // No WS_VISIBLE is given, so the bar takes no room until it is shown. Both test bars share
        // the id 202.
        if (!CWnd::Create(NULL, NULL, WS_CHILD | WS_CLIPSIBLINGS | CBRS_SIZE_FIXED | dwSide, CRect(0, 0, 0, 0), pFrame,
                          202))
            return FALSE;
        // The alignment set here is what the frame's layout uses to place the bar against an edge.
        SetBarStyle(dwAlign);
        return TRUE;
    }
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override
    {
        CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
        (bHorz ? size.cy : size.cx) = 20;
        return size;
    }
};
}  // namespace

TEST_F(BarsTest, BarsWithTheSameIdAreLaidOutByTheirOwnSides)
{
    CEdgeBar top, left;
    ASSERT_TRUE(top.CreateEdge(m_pFrame, CBRS_TOP, CBRS_ALIGN_TOP));
    ASSERT_TRUE(left.CreateEdge(m_pFrame, CBRS_LEFT, CBRS_ALIGN_LEFT));
    m_pFrame->LayoutNow();
    CRect client;
    m_pFrame->GetClientRect(&client);
    EXPECT_EQ(ViewRect(), client);  // not shown yet: no room taken

    top.ShowWindow(SW_SHOW);
    left.ShowWindow(SW_SHOW);
    m_pFrame->LayoutNow();
    // The top bar takes the whole width first, so the left bar runs from y = 20 to the bottom, and
    // the view starts at 20,20.
    EXPECT_EQ(WindowRectInFrame(&top), CRect(0, 0, client.right, 20));
    EXPECT_EQ(WindowRectInFrame(&left), CRect(0, 20, 20, client.bottom));
    EXPECT_EQ(ViewRect(), CRect(20, 20, client.right, client.bottom));
    EXPECT_EQ(top.m_pDockBar, nullptr);
    EXPECT_FALSE(top.IsFloating());
}

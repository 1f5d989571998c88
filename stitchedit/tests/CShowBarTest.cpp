// The slow-show bar in a frame under Wine and Xvfb: its strip and speed slider in place of the first and
// last buttons, the strip's segments and its clamped marker, read back from the screen.
#include "CShowBar.h"
#include "ShownPixels.h"
#include "StitchEditIds.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
const UINT kStripButton = ID_SLOWSHOW_PROGRESS;
const UINT kSpeedButton = ID_SLOWSHOW_SPEED;
const COLORREF kEmptyColor = 0xFBD9C4;
const COLORREF kMarkerColor = 0xF0A76E;

class ShowBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new CFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(m_pFrame->Create(NULL, L"Slow show", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 300)));
        // The bar is created without WS_VISIBLE, which the first test checks; ShowBar makes it
        // visible for the tests that read pixels.
        ASSERT_TRUE(m_bar.CreateEx(m_pFrame, TBSTYLE_FLAT,
                                   WS_CHILD | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC |
                                       CBRS_BORDER_3D | CBRS_TOP,
                                   CRect(0, 0, 0, 0), IDR_BAR_SLOWSHOW));
        ASSERT_TRUE(m_bar.LoadBarResource(IDR_BAR_SLOWSHOW));
        m_bar.SetBitmaps(IDB_SLOWSHOW_NORMAL, IDB_SLOWSHOW_HOT, IDB_SLOWSHOW_DISABLED, TOOLBAR_MASK_COLOR);
        // Called after LoadBarResource, since the tests expect the strip and slider to occupy the
        // item rectangles of buttons that the resource loads.
        m_bar.CreateControls();
        m_pFrame->ShowWindow(SW_SHOWNORMAL);
    }

    void TearDown() override
    {
        // A frame whose Create failed in SetUp has no window, so it is only destroyed when one
        // exists.
        if (m_pFrame->GetSafeHwnd() != NULL)
            m_pFrame->DestroyWindow();
    }

    void ShowBar()
    {
        // Passing FALSE for the delay shows the bar at once, and the UpdateWindow calls flush the
        // pending paints so the screen can be read straight away.
        m_pFrame->ShowControlBar(&m_bar, TRUE, FALSE);
        m_bar.UpdateWindow();
        m_bar.m_wndShow.UpdateWindow();
    }

    CRect ItemRect(UINT nID) const
    {
        CRect rect;
        m_bar.GetItemRect(m_bar.CommandToIndex(nID), &rect);
        return rect;
    }

    static CRect RectInBar(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        // Converts to the bar's client coordinates so the result compares directly with
        // GetItemRect's rectangle.
        wnd.GetParent()->ScreenToClient(&rect);
        return rect;
    }

    COLORREF StripPixel(int x, int y)
    {
        CClientDC dc(&m_bar.m_wndShow);
        // Reads through the strip's own client DC, so x and y are strip client coordinates.
        return dc.GetPixel(x, y);
    }

    std::vector<COLORREF> Strip()
    {
        CRect rect;
        m_bar.m_wndShow.GetClientRect(&rect);
        return ShownPixels(m_bar.m_wndShow.m_hWnd, rect);
    }
    // Compared with Strip to catch pixels that earlier marker positions left behind.
    std::vector<COLORREF> FreshStrip()
    {
        CRect rect;
        m_bar.m_wndShow.GetClientRect(&rect);
        return FreshPixels(m_bar.m_wndShow.m_hWnd, rect);
    }

    CFrameWnd* m_pFrame = nullptr;
    CShowBar m_bar;
};
}  // namespace

TEST_F(ShowBarTest, StartsHiddenWithStripAndSliderInPlaceOfTheirButtons)
{
    EXPECT_FALSE(m_bar.IsWindowVisible());
    EXPECT_EQ(m_bar.m_pView, nullptr);
    EXPECT_EQ(m_bar.GetImageButtonCount(), 6);

    ASSERT_EQ(m_bar.m_wndShow.GetDlgCtrlID(), IDC_SHOW_STRIP);
    EXPECT_EQ(m_bar.m_wndShow.GetParent(), &m_bar);
    EXPECT_TRUE(m_bar.m_wndShow.GetStyle() & WS_VISIBLE);
    // The strip's button is exactly STRIP_WIDTH wide, and the strip window covers that button's
    // rectangle.
    EXPECT_EQ(ItemRect(kStripButton).Width(), CShowBar::STRIP_WIDTH);
    EXPECT_EQ(RectInBar(m_bar.m_wndShow), ItemRect(kStripButton));

    ASSERT_EQ(m_bar.m_wndSpeed.GetDlgCtrlID(), IDC_SHOW_SPEED);
    EXPECT_TRUE(m_bar.m_wndSpeed.GetStyle() & TBS_AUTOTICKS);
    CRect rectSlider = ItemRect(kSpeedButton);
    EXPECT_EQ(rectSlider.Width(), CShowBar::SLIDER_WIDTH);
    // The slider sits 3 pixels below the top and 2 pixels above the bottom of its button's
    // rectangle.
    rectSlider.top += 3;
    rectSlider.bottom -= 2;
    EXPECT_EQ(RectInBar(m_bar.m_wndSpeed), rectSlider);
}

TEST_F(ShowBarTest, SpeedIsTheSliderPositionFromZeroToThree)
{
    EXPECT_EQ(m_bar.GetSpeed(), 0);
    EXPECT_EQ(m_bar.m_wndSpeed.SendMessage(TBM_GETRANGEMIN), 0);
    EXPECT_EQ(m_bar.m_wndSpeed.SendMessage(TBM_GETRANGEMAX), 3);
    struct
    {
        int nSet;
        int nSpeed;
    } cases[] = {{2, 2}, {3, 3}, {7, 3}, {-1, 0}, {1, 1}};
    for (const auto& c : cases)
    {
        m_bar.m_wndSpeed.SetPos(c.nSet);
        EXPECT_EQ(m_bar.GetSpeed(), c.nSpeed) << c.nSet;
    }
    // A bar that was never created has no slider window, yet GetSpeed still answers 0.
    CShowBar unbuilt;
    EXPECT_EQ(unbuilt.GetSpeed(), 0);
}

TEST_F(ShowBarTest, MarkerStaysOnTheStrip)
{
    CRect rect;
    m_bar.m_wndShow.GetClientRect(&rect);
    ASSERT_EQ(rect.Width(), CShowBar::STRIP_WIDTH);
    struct
    {
        int nSet;
        int nMarker;
    } cases[] = {{100, 100}, {478, 472}, {472, 472}, {473, 472}, {2, 2}, {1, 2}, {-50, 2}, {240, 240}};
    for (const auto& c : cases)
    {
        m_bar.m_wndShow.SetMarkerPos(c.nSet);
        EXPECT_EQ(m_bar.m_wndShow.GetMarkerPos(), c.nMarker) << c.nSet;
    }
}

TEST_F(ShowBarTest, SegmentsShareTheStrip)
{
    CList<SLOW_COLOR> colors;
    const struct
    {
        double dShare;
        COLORREF crColor;
        int nLeft;
        int nRight;
    } blocks[] = {{0.5, RGB(255, 0, 0), 3, 241},        // 238 of the 476 inner pixels
                  {0.25, RGB(0, 128, 0), 241, 360},     // 119
                  {0.0001, RGB(0, 0, 255), 360, 361},   // too small to see: one pixel
                  {0.5, RGB(255, 255, 0), 361, 478},    // cut at the strip's end
                  {0.1, RGB(0, 255, 255), 478, 478}};   // nothing left
    for (const auto& block : blocks)
        colors.AddTail(SLOW_COLOR{block.dShare, block.crColor});
    m_bar.m_wndShow.SetColorList(colors);
    const CList<VIEW_DATA>& segments = m_bar.m_wndShow.GetSegments();
    ASSERT_EQ(segments.GetCount(), 5);
    POSITION pos = segments.GetHeadPosition();
    for (const auto& block : blocks)
    {
        const VIEW_DATA& segment = segments.GetNext(pos);
        EXPECT_EQ(segment.nLeft, block.nLeft);
        EXPECT_EQ(segment.nRight, block.nRight);
        EXPECT_EQ(segment.crColor, block.crColor);
        EXPECT_DOUBLE_EQ(segment.dShare, block.dShare);
    }
    // An empty list removes every segment.
    m_bar.m_wndShow.SetColorList(CList<SLOW_COLOR>());
    EXPECT_TRUE(m_bar.m_wndShow.GetSegments().IsEmpty());
}

TEST_F(ShowBarTest, StripShowsItsSegmentsAndMarker)
{
    ShowBar();
    CRect rect;
    m_bar.m_wndShow.GetClientRect(&rect);
    const int yMiddle = rect.Height() / 2;
    EXPECT_EQ(StripPixel(240, yMiddle), kEmptyColor);  // no colours yet: the empty strip, no marker

    CList<SLOW_COLOR> colors;
    colors.AddTail(SLOW_COLOR{0.5, RGB(255, 0, 0)});
    colors.AddTail(SLOW_COLOR{0.5, RGB(0, 0, 255)});
    m_bar.m_wndShow.SetColorList(colors);
    m_bar.m_wndShow.SetMarkerPos(100);
    m_bar.m_wndShow.UpdateWindow();
    EXPECT_EQ(StripPixel(50, yMiddle), RGB(255, 0, 0));
    EXPECT_EQ(StripPixel(400, yMiddle), RGB(0, 0, 255));
    // A marker set to 100 is drawn at x 103. After it moves to 300, x 103 shows the red segment
    // again.
    EXPECT_EQ(StripPixel(103, yMiddle), kMarkerColor);
    m_bar.m_wndShow.SetMarkerPos(300);
    m_bar.m_wndShow.UpdateWindow();
    EXPECT_EQ(StripPixel(103, yMiddle), RGB(255, 0, 0));
    EXPECT_EQ(StripPixel(303, yMiddle), kMarkerColor);
}

TEST_F(ShowBarTest, AMovedMarkerLeavesNothingBehind)
{
    ShowBar();
    CList<SLOW_COLOR> colors;
    colors.AddTail(SLOW_COLOR{0.3, RGB(255, 0, 0)});
    colors.AddTail(SLOW_COLOR{0.7, RGB(0, 0, 255)});
    m_bar.m_wndShow.SetColorList(colors);
    m_bar.m_wndShow.SetMarkerPos(2);
    // Reference image of the strip with the marker at 2, taken before the marker moves.
    const std::vector<COLORREF> fresh = FreshStrip();
    // The marker crosses both segments, reaches the far end and returns to 2 before the
    // comparison.
    for (int x : {40, 41, 120, 300, 478, 2})
        m_bar.m_wndShow.SetMarkerPos(x);
    EXPECT_EQ(DifferingPixels(Strip(), fresh), 0u) << "back at the start, as a fresh paint shows it";
    m_bar.m_wndShow.SetMarkerPos(200);
    const std::vector<COLORREF> moved = Strip();
    EXPECT_EQ(DifferingPixels(moved, FreshStrip()), 0u);
    CRect rect;
    m_bar.m_wndShow.GetClientRect(&rect);
    // The marker is drawn from row 3 down to the fourth row from the bottom. At y 2 the strip
    // shows the system menu-bar colour instead of a segment.
    EXPECT_EQ(StripPixel(203, 3), kMarkerColor) << "the top cap";
    EXPECT_EQ(StripPixel(203, rect.bottom - 4), kMarkerColor) << "the bottom cap";
    EXPECT_EQ(StripPixel(5, 2), ::GetSysColor(COLOR_MENUBAR)) << "round the frame";
}

// Scroll views: positions by line, page and thumb, 32-bit positions, the mapping in OnPrepareDC,
// and a view that lives without document or frame.
#include "FrameSample.h"
#include <gtest/gtest.h>

namespace
{
// The using-declaration makes OnScroll callable from the tests, so a position too large for a
// scroll message's 16-bit field can still be given, and m_nPaints lets a test tell whether a
// scroll repainted the view.
class CProbeScrollView : public CScrollView
{
public:
    void OnDraw(CDC* pDC) override
    {
        // Each OnDraw raises the count, so comparing it before and after an action shows whether
        // the view painted again.
        m_nPaints++;
        pDC->Rectangle(0, 0, 50, 50);
    }
    using CScrollView::OnScroll;
    int m_nPaints = 0;
};

class ScrollViewTest : public ::testing::Test
{
protected:
    // The 400x300 view sits at the origin of a 420x320 popup host, and the test checks below work
    // out page and bar results from that client size.
    void SetUp() override
    {
        ASSERT_TRUE(m_host.CreateEx(0, NULL, L"滚动", WS_POPUP | WS_VISIBLE, CRect(0, 0, 420, 320), NULL, 0));
        m_pView = new CProbeScrollView;
        ASSERT_TRUE(m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_host, 1));
    }
    void TearDown() override
    {
        m_host.DestroyWindow();  // the view deletes itself with its window
    }
    void Scroll(UINT nMessage, UINT nCode, UINT nPos = 0)
    {
        // MAKEWPARAM puts the scroll code in the low word and the position in the high word, so
        // nPos is limited to 0..65535, and lParam 0 names no scroll-bar control.
        m_pView->SendMessage(nMessage, MAKEWPARAM(nCode, nPos));
    }

    CWnd m_host;
    CProbeScrollView* m_pView = nullptr;
};

TEST_F(ScrollViewTest, LinePageAndThumbMoveTheScrollPosition)
{
    // No page or line size is passed, so the defaults come from the total: the page is a tenth of
    // 20000, which is 2000, and the line is a tenth of the page, which is 200.
    m_pView->SetScrollSizes(MM_TEXT, CSize(20000, 20000));
    EXPECT_EQ(CSize(2000, 2000), m_pView->m_pageDev);
    EXPECT_EQ(CSize(200, 200), m_pView->m_lineDev);
    EXPECT_TRUE(m_pView->GetStyle() & WS_VSCROLL);
    EXPECT_TRUE(m_pView->GetStyle() & WS_HSCROLL);
    const struct
    {
        UINT nMessage, nCode, nPos;
        CPoint expected;
    } steps[] = {
        {WM_VSCROLL, SB_LINEDOWN, 0, CPoint(0, 200)},
        {WM_VSCROLL, SB_PAGEDOWN, 0, CPoint(0, 2200)},
        {WM_HSCROLL, SB_THUMBTRACK, 5000, CPoint(5000, 2200)},
        {WM_VSCROLL, SB_LINEUP, 0, CPoint(5000, 2000)},
        {WM_HSCROLL, SB_PAGEUP, 0, CPoint(3000, 2000)},
        {WM_VSCROLL, SB_TOP, 0, CPoint(3000, 0)},
        {WM_VSCROLL, SB_LINEUP, 0, CPoint(3000, 0)},
    };
    // Each step starts from where the one before left off: y goes 0→200→2200, x jumps to 5000, y
    // goes back to 2000, x goes 5000→3000, y goes to 0, and a further line up stays at 0 because
    // the position is clamped at the start.
    for (const auto& s : steps)
    {
        Scroll(s.nMessage, s.nCode, s.nPos);
        EXPECT_EQ(s.expected, m_pView->GetScrollPosition()) << s.nMessage << " " << s.nCode;
    }
    // The end: the total less the visible part.
    CRect rectClient;
    m_pView->GetClientRect(&rectClient);
    // SB_BOTTOM stops at the total less the client height, so the last visible line meets the
    // bottom edge.
    Scroll(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(20000 - rectClient.Height(), m_pView->GetScrollPosition().y);
}

TEST_F(ScrollViewTest, ThumbPositionsPast32767UseAllBits)
{
    // A total of 100000 needs positions above 65535, so the thumb position is passed straight to
    // OnScroll, and the y check shows that a thumb code in the high byte moves the vertical
    // position.
    m_pView->SetScrollSizes(MM_TEXT, CSize(100000, 100000));
    EXPECT_TRUE(m_pView->OnScroll(MAKEWORD(0xFF, SB_THUMBTRACK), 70000));
    EXPECT_EQ(70000, m_pView->GetScrollPosition().y);
    m_pView->ScrollToPosition(CPoint(40000, 90000));
    EXPECT_EQ(CPoint(40000, 90000), m_pView->GetScrollPosition());
    EXPECT_EQ(CPoint(40000, 90000), m_pView->GetDeviceScrollPosition());
}

TEST_F(ScrollViewTest, PrepareDCMapsLogicalToDeviceByTheScrollPosition)
{
    m_pView->SetScrollSizes(MM_TEXT, CSize(20000, 20000));
    m_pView->ScrollToPosition(CPoint(1000, 3000));
    CClientDC dc(m_pView);
    // OnPrepareDC offsets the mapping by the scroll position, so logical (1010, 3020) with a
    // position of (1000, 3000) lands at device (10, 20).
    m_pView->OnPrepareDC(&dc);
    POINT pt = {1010, 3020};
    dc.LPtoDP(&pt);
    EXPECT_EQ(10, pt.x);
    EXPECT_EQ(20, pt.y);
}

TEST_F(ScrollViewTest, BarsOnlyWhereTheTotalExceedsTheClient)
{
    // A width of 100 fits the 400-pixel client, so there is no horizontal bar, while a height of
    // 5000 exceeds 300 and needs a vertical one; at 100x100 both bars go and a line-down has
    // nothing to move.
    m_pView->SetScrollSizes(MM_TEXT, CSize(100, 5000));
    EXPECT_FALSE(m_pView->GetStyle() & WS_HSCROLL);
    EXPECT_TRUE(m_pView->GetStyle() & WS_VSCROLL);
    m_pView->SetScrollSizes(MM_TEXT, CSize(100, 100));
    EXPECT_FALSE(m_pView->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
    Scroll(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(CPoint(0, 0), m_pView->GetScrollPosition());
}

TEST_F(ScrollViewTest, ViewWithoutDocumentOrFramePaintsAndScrolls)
{
    // The view was created as a child of a plain CWnd, so it has neither a document nor a frame to
    // reach.
    EXPECT_EQ(nullptr, m_pView->GetDocument());
    EXPECT_EQ(nullptr, m_pView->GetParentFrame());
    m_pView->SetScrollSizes(MM_TEXT, CSize(3000, 3000));
    m_pView->RedrawWindow();
    EXPECT_GT(m_pView->m_nPaints, 0);
    int nPaints = m_pView->m_nPaints;
    // With a total of 3000 the page is 300, so one page-down moves y from 0 to 300, and
    // UpdateWindow must then run OnDraw again.
    Scroll(WM_VSCROLL, SB_PAGEDOWN);
    m_pView->UpdateWindow();
    EXPECT_EQ(300, m_pView->GetScrollPosition().y);
    EXPECT_GT(m_pView->m_nPaints, nPaints);
    // Mouse activation must still be answered with MA_ACTIVATE when no parent frame exists.
    EXPECT_EQ(MA_ACTIVATE, m_pView->SendMessage(WM_MOUSEACTIVATE, (WPARAM)m_host.m_hWnd,
                                                 MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)));
}
}  // namespace

// The view's side of the colour bar and the slow-show bar.
#include "ViewFixture.h"

#include "CColorBar.h"
#include "CShowBar.h"

#include <algorithm>

namespace
{
class ViewColoursTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_pView = NewView();
        ASSERT_NE(m_pView, nullptr);
    }

    CTessaloomView* m_pView = nullptr;
};
}  // namespace

TEST_F(ViewColoursTest, FirstSlotsEnabled)
{
    const struct
    {
        int m;
        int nEnabled;
    } cases[] = {{-1, 0}, {0, 0}, {3, 3}, {20, 20}, {25, 20}};
    for (const auto& c : cases)
    {
        m_pView->EnableFirstSlots(c.m);
        for (int i = 0; i < CTessaloomView::COLOR_SLOTS; ++i)
            EXPECT_EQ(m_pView->m_bSlotEnable[i], i < c.nEnabled ? 1 : 0) << "m " << c.m << " slot " << i;
    }
    m_pView->SetSlotEnables(21);
    m_pView->SetSlotEnables(-3);
    EXPECT_EQ(m_pView->m_bSlotEnable[19], 1) << "other numbers change nothing";
}

TEST_F(ViewColoursTest, CurrentColourSlotChecked)
{
    for (int nCurrent : {0, 7, 19, 20, -1})
    {
        m_pView->m_nCurColor = nCurrent;
        m_pView->CheckColorSlot();
        for (int i = 0; i < CTessaloomView::COLOR_SLOTS; ++i)
            EXPECT_EQ(m_pView->m_bSlotCheck[i], i == nCurrent ? 1 : 0) << nCurrent;
    }
}

TEST_F(ViewColoursTest, TakingTheBarOverSetsThePagingEnables)
{
    CTessaloomDoc* pDoc = m_pView->GetDocument();
    pDoc->m_ThreadList.RemoveAll();
    for (int i = 0; i < 25; ++i)
    {
        THREAD_PARA thread;
        thread.nCode = i;
        thread.nRed = 10 * i;
        pDoc->m_ThreadList.AddTail(thread);
    }
    CColorBar& bar = m_pFrame->GetColorBar();
    const struct
    {
        int nFirst;
        int bBack;
        int bForward;
    } cases[] = {{0, 0, 1}, {3, 1, 1}, {5, 1, 0}};
    for (const auto& c : cases)
    {
        bar.m_pView = nullptr;
        bar.SetFirstIndex(c.nFirst);
        m_pView->RefreshColorBar();
        EXPECT_EQ(bar.m_pView, m_pView);
        EXPECT_EQ(bar.m_ThreadList.GetCount(), 25);
        EXPECT_EQ(m_pView->m_bPrevOneEnable, c.bBack) << c.nFirst;
        EXPECT_EQ(m_pView->m_bFirstEnable, c.bBack) << c.nFirst;
        EXPECT_EQ(m_pView->m_bNextOneEnable, c.bForward) << c.nFirst;
        EXPECT_EQ(m_pView->m_bLastEnable, c.bForward) << c.nFirst;
    }
}

TEST_F(ViewColoursTest, SlowShowMarkerFollowsTheEngineWithoutOverflow)
{
    MYCDC& dc = Context(m_pView);
    CShowWnd& strip = m_pFrame->GetShowBar().m_wndShow;
    CRect rectStrip;
    strip.GetClientRect(&rectStrip);  // the strip keeps its marker inside
    const struct
    {
        int nPos;
        int nCount;
        int nMode;
        int nPixel;
    } cases[] = {
        {0, 100, 0, 2}, {0, 100, 1, 478}, {50, 100, -1, 238},
        {5000000, 10000000, -1, 238},  // the product passes the int range
        {9000000, 9000000, -1, 476},
    };
    for (const auto& c : cases)
    {
        dc.nSlowShowPos = c.nPos;
        dc.nStitchCount = c.nCount;
        m_pView->UpdateSlowShowMarker(&dc, c.nMode);
        EXPECT_EQ(strip.GetMarkerPos(), std::min<long>(c.nPixel, rectStrip.right - 8)) << c.nPos << " of " << c.nCount;
    }
    dc.bSlowShow = 1;
    m_pView->m_bSlowPlay = 1;
    dc.nSlowShowPos = 11;
    dc.nStitchCount = 10;
    m_pView->UpdateSlowShowMarker(&dc, -1);
    EXPECT_EQ(dc.bSlowShow, 0) << "past the last stitch the replay stops";
    EXPECT_EQ(m_pView->m_nSlowShowCmd, -1);
    EXPECT_EQ(m_pView->m_bSlowPlay, 0);
    EXPECT_EQ(strip.GetMarkerPos(), 2);
    dc.nSlowShowPos = 0;
    dc.nStitchCount = 0;
    m_pView->m_nSlowShowCmd = 0;
}

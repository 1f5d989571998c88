// The display switches and true views: every open design follows a switch, the option store keeps it, the
// rulers and the cross-hair have their own ways, and nothing changes while the engine is busy or an input runs.
#include "ViewToolsFixture.h"

#include "CChildFrame.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "Libora.h"
#include "OPTIONSYS_DATA.h"
#include "resource.h"

namespace
{
// Index of ID_DISPLAY_RULERS in SWITCH_COMMANDS; the rulers switch shows or hides child windows
// rather than asking for a repaint.
const int SWITCH_RULERS = 6;
// Ordered by switch index: entry i is the command for g_DisplaySwitches[i] and
// OPTIONSYS_DATA::nSwitch[i]; the cross-hair sits at index 8, which the cross-hair test uses
// directly.
const UINT SWITCH_COMMANDS[OPTIONSYS_DATA::SWITCHES] = {
    ID_DISPLAY_CODES, ID_DISPLAY_POINTS, ID_DISPLAY_LINKS,   ID_DISPLAY_STITCHES,  ID_DISPLAY_OUTLINES,
    ID_DISPLAY_GRID,  ID_DISPLAY_RULERS, ID_DISPLAY_PICTURE, ID_DISPLAY_CROSS_HAIR};

class ViewSwitchesTest : public ViewToolsFixture
{
protected:
    // Reads the option store afresh on each call; a nonzero read result is reported as a failure,
    // and the field is returned anyway.
    static int Stored(int nIndex)
    {
        OPTIONSYS_DATA stored;
        EXPECT_EQ(ReadOptionSystemData_Export(stored), 0);
        return stored.nSwitch[nIndex];
    }

    // Both rulers must be visible; a frame with only one of them visible counts as hidden.
    static bool RulersShown(CTessaloomView* pView)
    {
        CChildFrame* pChild = static_cast<CChildFrame*>(pView->GetParentFrame());
        return pChild->GetVerticalRuler().IsWindowVisible() && pChild->GetHorizontalRuler().IsWindowVisible();
    }

    // Gives the maximum only when the range starts at 0, and -1 otherwise, so a range starting
    // elsewhere never matches an expected maximum.
    static int RangeMax(CTessaloomView* pView, int nBar)
    {
        int nMin = -1, nMax = -1;
        pView->GetScrollRange(nBar, &nMin, &nMax);
        return nMin == 0 ? nMax : -1;
    }

    // Passing a null rectangle only asks whether an update region exists; it neither erases nor
    // validates it.
    static bool RepaintPending(CTessaloomView* pView)
    {
        return ::GetUpdateRect(pView->m_hWnd, nullptr, FALSE) != FALSE;
    }
};
}  // namespace

TEST_F(ViewSwitchesTest, EachSwitchFlipsEveryDesignAndTheStore)
{
    // A second design is opened so each check can show that every open view follows the switch,
    // not just the active one.
    CTessaloomView* pOther = NewView();
    ASSERT_NE(pOther, nullptr);
    Activate(m_pView);
    for (int nIndex = 0; nIndex < OPTIONSYS_DATA::SWITCHES; ++nIndex)
    {
        const UINT nCommand = SWITCH_COMMANDS[nIndex];
        const int nBefore = g_DisplaySwitches[nIndex];
        // Each switch is flipped and then flipped back, so the test ends where it began: with
        // nBefore 1, the values are 0 and then 1.
        for (int nValue : {nBefore ? 0 : 1, nBefore})
        {
            SCOPED_TRACE(testing::Message() << "switch " << nIndex << " to " << nValue);
            // Painting everything pending first means RepaintPending afterwards sees only what the
            // command invalidated.
            m_pView->UpdateWindow();
            Command(nCommand);
            EXPECT_EQ(g_DisplaySwitches[nIndex], nValue);
            EXPECT_EQ(StateOf(nCommand).nCheck, nValue);
            EXPECT_EQ(StateOf(pOther, nCommand).nCheck, nValue);
            for (CTessaloomView* pView : {m_pView, pOther})
            {
                EXPECT_EQ(Context(pView).DisplaySwitch(nIndex), nValue);
                EXPECT_EQ(pView->GetDocument()->m_OptionSys.nSwitch[nIndex], nValue);
            }
            EXPECT_EQ(Stored(nIndex), nValue);
            // The rulers and the cross-hair are left out of the repaint check; the cross-hair test
            // expects no repaint at all.
            if (nIndex != SWITCH_RULERS && nCommand != ID_DISPLAY_CROSS_HAIR)
            {
                EXPECT_TRUE(RepaintPending(m_pView));
            }
            Pump();
        }
    }
}

TEST_F(ViewSwitchesTest, RulersHideAndShowInEveryWindowWithTheScrollRanges)
{
    CTessaloomView* pOther = NewView();
    ASSERT_NE(pOther, nullptr);
    Activate(m_pView);
    // The loop hides the rulers first, so they must start shown.
    ASSERT_EQ(g_DisplaySwitches[SWITCH_RULERS], 1);
    ASSERT_TRUE(RulersShown(m_pView));
    for (bool bShown : {false, true})
    {
        // Each pass gives a different zoom so the checked ranges must have been recomputed: at
        // 0.75 the expected maximum is 0.75 × 20000 = 15000 for each bar.
        ChangeInCall(m_pView, [bShown](MYCDC& context) { context.dZoom = bShown ? 0.75 : 0.3; });
        Command(ID_DISPLAY_RULERS);
        for (CTessaloomView* pView : {m_pView, pOther})
        {
            EXPECT_EQ(RulersShown(pView), bShown) << bShown;
            // Each view is checked against its own context's zoom.
            EXPECT_EQ(RangeMax(pView, SB_HORZ), static_cast<int>(Context(pView).dZoom * 20000)) << bShown;
            EXPECT_EQ(RangeMax(pView, SB_VERT), static_cast<int>(Context(pView).dZoom * 20000)) << bShown;
        }
        CRect rectClient;
        m_pView->GetClientRect(&rectClient);
        // The engine's client rectangle must follow the window's, which grows or shrinks as the
        // rulers go.
        EXPECT_EQ(CRect(Context(m_pView).rcClient), rectClient);
        Pump();
    }
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewRulersBack");
}

TEST_F(ViewSwitchesTest, TheCrossHairWaitsForTheNextMouseMove)
{
    MYCDC& dc = Context(m_pView);
    // Index 8 is the cross-hair entry of SWITCH_COMMANDS.
    const int nBefore = g_DisplaySwitches[8];
    for (int nValue : {nBefore ? 0 : 1, nBefore})
    {
        // Each pass puts the mouse inside and marks the cross-hair drawn; the switch must clear
        // both and invalidate nothing, leaving the next mouse move to draw.
        Move(m_pView, CPoint(100, 100));
        ASSERT_TRUE(m_pView->IsMouseInside());
        dc.bCrossDrawn = 1;
        m_pView->UpdateWindow();
        Command(ID_DISPLAY_CROSS_HAIR);
        EXPECT_EQ(dc.DisplaySwitch(8), nValue);
        EXPECT_FALSE(m_pView->IsMouseInside());
        EXPECT_EQ(dc.bCrossDrawn, 0);
        EXPECT_FALSE(RepaintPending(m_pView)) << "nothing is repainted";
    }
}

TEST_F(ViewSwitchesTest, NothingChangesWhileBusyOrDuringAnInput)
{
    MYCDC& dc = Context(m_pView);
    // One click with the auto-stitch tool leaves an input running, so the first pass (nBusy 0)
    // shows that an input alone refuses the switches.
    Command(ID_TOOL_AUTO_STITCH);
    Click(m_pView, CPoint(150, 150));
    ASSERT_GT(dc.nInputStep, 0);
    for (int nBusy : {0, 2})
    {
        dc.nBusy = nBusy;
        for (int nIndex = 0; nIndex < OPTIONSYS_DATA::SWITCHES; ++nIndex)
        {
            const int nBefore = g_DisplaySwitches[nIndex];
            Command(SWITCH_COMMANDS[nIndex]);
            EXPECT_EQ(g_DisplaySwitches[nIndex], nBefore) << nIndex << " busy " << nBusy;
            EXPECT_EQ(dc.DisplaySwitch(nIndex), nBefore) << nIndex << " busy " << nBusy;
        }
        for (UINT nCommand : {ID_DISPLAY_TRUE_VIEW_1, ID_DISPLAY_TRUE_VIEW_2})
        {
            Command(nCommand);
            // Neither true view may come on while refused.
            EXPECT_FALSE(GetTrueViewSwitch_Draw(&dc, -1)) << nCommand << " busy " << nBusy;
        }
        if (nBusy == 0)
        {
            // Escape ends the input after the first pass, so the second pass (nBusy 2) shows that
            // busy alone also refuses.
            Key(m_pView, VK_ESCAPE);
            ASSERT_EQ(dc.nInputStep, 0);
        }
    }
    // Busy is cleared so the teardown runs on an idle engine.
    dc.nBusy = 0;
}

TEST_F(ViewSwitchesTest, TrueViews)
{
    MYCDC& dc = Context(m_pView);
    // The table assumes both true views start off.
    ASSERT_FALSE(GetTrueViewSwitch_Draw(&dc, -1));
    struct Case
    {
        UINT nCommand;
        bool bOn;
        BYTE bTrueView1;
    } cases[] = {{ID_DISPLAY_TRUE_VIEW_1, true, 1},
                 {ID_DISPLAY_TRUE_VIEW_2, true, 0},  // only the remembered view changes
                 {ID_DISPLAY_TRUE_VIEW_2, false, 0},
                 {ID_DISPLAY_TRUE_VIEW_2, true, 0},
                 {ID_DISPLAY_TRUE_VIEW_1, true, 1},
                 {ID_DISPLAY_TRUE_VIEW_1, false, 1}};
    // The cases show the rule: a command for the view that is not remembered switches to it and
    // leaves it on, while the remembered view's own command toggles it on and off.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "command " << c.nCommand);
        Command(c.nCommand);
        EXPECT_EQ(GetTrueViewSwitch_Draw(&dc, -1), c.bOn);
        EXPECT_EQ(dc.bTrueView1, c.bTrueView1);
        // Only the remembered view's menu item is checked, and only while a true view is on.
        EXPECT_EQ(StateOf(ID_DISPLAY_TRUE_VIEW_1).nCheck, c.bOn && c.bTrueView1 ? 1 : 0);
        EXPECT_EQ(StateOf(ID_DISPLAY_TRUE_VIEW_2).nCheck, c.bOn && !c.bTrueView1 ? 1 : 0);
    }
}

// Stepping through a design of three objects in two colours: the commands, their keys and the right-clicks on
// the stepping bar, busy or not, and what the status bar shows.
#include "ViewToolsFixture.h"

#include "EngineMessages.h"
#include "Figora.h"
#include "resource.h"

#include <string>

namespace
{
// The thread colour given to the third object only.
const int THREAD_SECOND = 5;

// SetUp builds the same design for every test: two objects in the first colour, then a third in
// THREAD_SECOND. It records the stitch index where each object and each colour starts.
class ViewSteppingTest : public ViewToolsFixture
{
protected:
    void SetUp() override
    {
        ViewToolsFixture::SetUp();
        // Nothing is drawn when the base fixture opened no view.
        if (m_pView == nullptr)
            return;
        MYCDC& dc = Context(m_pView);
        Command(ID_TOOL_AUTO_STITCH);
        DrawLine({CPoint(40, 40), CPoint(500, 60), CPoint(520, 300)});
        DrawLine({CPoint(60, 360), CPoint(480, 380)});
        // A tool command drops the selection: the colour is only the next object's.
        Command(ID_TOOL_SELECT);
        Command(ID_TOOL_AUTO_STITCH);
        SetThreadColor_Draw(&dc, THREAD_SECOND);
        DrawLine({CPoint(40, 420), CPoint(500, 440), CPoint(40, 470)});
        Command(ID_TOOL_SELECT);
        // Taken after the last object is drawn, so they hold exactly three and two starts.
        m_objects = ObjectStarts(dc);
        m_colours = ColourStarts(dc);
    }

    void DrawLine(std::initializer_list<CPoint> points)
    {
        for (const CPoint& point : points)
            Click(m_pView, point);
        Key(m_pView, VK_RETURN);
        Pump();
    }

    // A key as the keyboard gives it, through the frame's shortcuts.
    void PressKey(UINT nKey)
    {
        // Posting, not sending, routes the keys through the message loop and so through the
        // frame's accelerators. The key-up lParam 0xC0000001 is a repeat count of 1 with the
        // previous-state and transition bits set.
        m_pView->PostMessage(WM_KEYDOWN, nKey, 1);
        m_pView->PostMessage(WM_KEYUP, nKey, 0xC0000001);
        Pump();
    }

    int Current() { return Context(m_pView).nCurStitch; }

    std::vector<int> m_objects;
    std::vector<int> m_colours;
};
}  // namespace

TEST_F(ViewSteppingTest, TheDesignHasThreeObjectsInTwoColours)
{
    MYCDC& dc = Context(m_pView);
    // The bounds keep a step of 100 from stitch 11 inside the design, while 111 + 100 may already
    // pass its end.
    EXPECT_GT(dc.nStitchCount, 200);
    EXPECT_LT(dc.nStitchCount, 400);
    ASSERT_EQ(m_objects.size(), 3u);
    ASSERT_EQ(m_colours.size(), 2u);
    // The second colour begins after the second object's start and no later than the third
    // object's start.
    EXPECT_GT(m_colours[1], m_objects[1]);
    EXPECT_LE(m_colours[1], m_objects[2]);
}

TEST_F(ViewSteppingTest, StepsByStitchesObjectsAndColours)
{
    MYCDC& dc = Context(m_pView);
    ASSERT_EQ(m_objects.size(), 3u);
    ASSERT_EQ(m_colours.size(), 2u);
    const int nLast = dc.nStitchCount - 1;
    struct Case
    {
        UINT nCommand;
        int nBefore;  // -1: where the case before left it
        int nAfter;
    } cases[] = {
        {ID_STEP_START, 40, 0},
        {ID_STEP_1, -1, 1},
        {ID_STEP_10, -1, 11},
        {ID_STEP_100, -1, 111},
        {ID_STEP_BACK_100, -1, 11},
        {ID_STEP_BACK_10, -1, 1},
        {ID_STEP_BACK_1, -1, 0},
        {ID_STEP_BACK_1, -1, 0},
        {ID_STEP_END, -1, nLast},
        {ID_STEP_100, -1, nLast},
        {ID_STEP_OBJECT, 0, m_objects[1]},
        {ID_STEP_OBJECT, -1, m_objects[2]},
        {ID_STEP_OBJECT, -1, nLast},
        {ID_STEP_BACK_OBJECT, m_objects[2] + 3, m_objects[2]},
        {ID_STEP_BACK_OBJECT, -1, m_objects[1]},
        {ID_STEP_COLOR, 0, m_colours[1]},
        {ID_STEP_COLOR, -1, nLast},
        {ID_STEP_BACK_COLOR, m_colours[1] + 2, m_colours[1]},
        {ID_STEP_BACK_COLOR, -1, 0},
    };
    // The whole chain runs once idle and once busy, with the same results expected both times.
    for (int nBusy : {0, 2})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "command " << c.nCommand << " busy " << nBusy);
            if (c.nBefore >= 0)
                dc.nCurStitch = c.nBefore;
            dc.nBusy = nBusy;
            // The recorder keeps only WM_DRAW_STATUS. Exactly one must be sent, with wParam 2 and
            // lParam 4.
            CMessageRecorder view(m_pView->m_hWnd, {WM_DRAW_STATUS});
            Command(c.nCommand);
            dc.nBusy = 0;
            EXPECT_EQ(Current(), c.nAfter);
            EXPECT_TRUE(view.Matches({{WM_DRAW_STATUS, Msg::Sent | Msg::WParam | Msg::LParam, 2, 4}}));
            const std::wstring strPrompt(Pane(ID_INDICATOR_PROMPT));
            // The prompt shows the stitch number counted from one, between spaces: index 110 reads
            // " 111 ".
            EXPECT_NE(strPrompt.find(L" " + std::to_wstring(c.nAfter + 1) + L" "), std::wstring::npos) << strPrompt;
        }
    }
}

TEST_F(ViewSteppingTest, KeysStep)
{
    MYCDC& dc = Context(m_pView);
    ASSERT_EQ(m_colours.size(), 2u);
    struct Case
    {
        UINT nKey;
        int nAfter;
    } cases[] = {{VK_END, dc.nStitchCount - 1}, {VK_HOME, 0}, {VK_SUBTRACT, 100},
                 {VK_ADD, 0},                   {VK_PRIOR, m_colours[1]}, {VK_NEXT, 0}};
    // The keys run in order, each from where the one before left the current stitch.
    for (const Case& c : cases)
    {
        PressKey(c.nKey);
        EXPECT_EQ(Current(), c.nAfter) << c.nKey;
    }
}

TEST_F(ViewSteppingTest, TheSteppingBarStepsForwardWithALeftClickAndBackWithARightClick)
{
    MYCDC& dc = Context(m_pView);
    ASSERT_EQ(m_objects.size(), 3u);
    // Runs the idle update so that the toolbar buttons' enabled state is current before it is
    // checked.
    IdleUpdate();
    struct Case
    {
        UINT nButton;
        int nBefore;
        int nLeft;   // after a left click
        int nRight;  // after a right click from nBefore
    } cases[] = {{ID_STEP_1, 50, 51, 49},
                 {ID_STEP_10, 50, 60, 40},
                 {ID_STEP_100, 150, 250 <= dc.nStitchCount - 1 ? 250 : dc.nStitchCount - 1, 50},
                 {ID_STEP_OBJECT, m_objects[1] + 1, m_objects[2], m_objects[1]},
                 {ID_STEP_COLOR, m_colours[1] + 1, dc.nStitchCount - 1, m_colours[1]}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "button " << c.nButton);
        EXPECT_TRUE(ButtonEnabled(IDR_BAR_STEPPING, c.nButton));
        dc.nCurStitch = c.nBefore;
        ASSERT_TRUE(ClickButton(IDR_BAR_STEPPING, c.nButton));
        EXPECT_EQ(Current(), c.nLeft);
        dc.nCurStitch = c.nBefore;
        // The third argument makes it a right click, starting again from nBefore.
        ASSERT_TRUE(ClickButton(IDR_BAR_STEPPING, c.nButton, true));
        EXPECT_EQ(Current(), c.nRight);
    }
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewStepping");
}

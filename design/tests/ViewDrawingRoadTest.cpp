// A new user's drawing session through the program's own bars: tools chosen by pressing their buttons, objects
// drawn with the mouse, Space and Enter between tools, stepping with the stepping bar and its right-click, and
// two display switches; pictures of the window to look at.
#include "ViewToolsFixture.h"

#include "Figora.h"
#include "GLOBE_PARA.h"
#include "resource.h"

#include <string>

namespace
{
const int SWITCH_STITCHES = 3;
const int SWITCH_GRID = 5;

class ViewDrawingRoadTest : public ViewToolsFixture
{
protected:
    // Presses a tool's button and checks that the bar shows it pressed afterwards.
    void ChooseTool(UINT nBarID, UINT nCommand, int nInsertType)
    {
        SCOPED_TRACE(testing::Message() << "button " << nCommand);
        IdleUpdate();
        EXPECT_TRUE(ButtonEnabled(nBarID, nCommand));
        ASSERT_TRUE(ClickButton(nBarID, nCommand));
        IdleUpdate();
        EXPECT_EQ(Context(m_pView).nInsertType, nInsertType);
        EXPECT_TRUE(ButtonChecked(nBarID, nCommand));
    }

    void Draw(std::initializer_list<CPoint> points)
    {
        for (const CPoint& point : points)
            Click(m_pView, point);
    }

    void Enter()
    {
        Key(m_pView, VK_RETURN);
        Pump();
    }

    int StitchPane() { return std::stoi(std::wstring(Pane(ID_INDICATOR_STITCHES))); }

    int Objects()
    {
        MYCDC& dc = Context(m_pView);
        return GetObjInfoToList_Draw(&dc) ? static_cast<int>(dc.pObjList->GetCount()) : 0;
    }
};
}  // namespace

TEST_F(ViewDrawingRoadTest, DrawWithTheBarsStepAndSwitchTheDisplay)
{
    MYCDC& dc = Context(m_pView);
    IdleUpdate();
    for (UINT nID = ID_TOOL_MANUAL_STITCH; nID <= ID_TOOL_TEXT; ++nID)
    {
        if (nID == ID_TOOL_RING)
            continue;  // no button
        EXPECT_TRUE(ButtonEnabled(IDR_BAR_INPUT, nID)) << nID;
        EXPECT_FALSE(ButtonChecked(IDR_BAR_INPUT, nID)) << nID;
    }
    for (UINT nID = ID_TOOL_RECTANGLE; nID <= ID_TOOL_MEASURE; ++nID)
        EXPECT_TRUE(ButtonEnabled(IDR_BAR_SHAPETOOLS, nID)) << nID;
    EXPECT_TRUE(ButtonChecked(IDR_BAR_STITCHEDIT, ID_TOOL_SELECT));
    EXPECT_EQ(StitchPane(), 0);

    // A run line.
    ChooseTool(IDR_BAR_INPUT, ID_TOOL_AUTO_STITCH, 8);
    EXPECT_FALSE(ButtonChecked(IDR_BAR_STITCHEDIT, ID_TOOL_SELECT));
    Draw({CPoint(80, 60), CPoint(420, 50), CPoint(460, 140)});
    Enter();
    const int nRunLine = StitchPane();
    EXPECT_GT(nRunLine, 0);
    EXPECT_EQ(nRunLine, dc.nStitchCount);

    // A satin column by its rungs.
    ChooseTool(IDR_BAR_INPUT, ID_TOOL_OPPOSITE_SIDES, 10);
    Draw({CPoint(520, 60), CPoint(580, 60), CPoint(540, 200), CPoint(600, 190), CPoint(520, 330), CPoint(580, 340)});
    Enter();
    const int nSatin = StitchPane();
    EXPECT_GT(nSatin, nRunLine);

    // Space and Enter: the run line and the last outline tool, the manual stitches and the last outline tool.
    const struct
    {
        UINT nKey;
        int nInsertType;
        UINT nBarID;
        UINT nButton;
    } keys[] = {{VK_SPACE, 8, IDR_BAR_INPUT, ID_TOOL_AUTO_STITCH},
                {VK_SPACE, 10, IDR_BAR_INPUT, ID_TOOL_OPPOSITE_SIDES},
                {VK_RETURN, 7, IDR_BAR_INPUT, ID_TOOL_MANUAL_STITCH},
                {VK_RETURN, 10, IDR_BAR_INPUT, ID_TOOL_OPPOSITE_SIDES}};
    for (const auto& key : keys)
    {
        Key(m_pView, key.nKey);
        IdleUpdate();
        EXPECT_EQ(dc.nInsertType, key.nInsertType) << key.nKey;
        EXPECT_TRUE(ButtonChecked(key.nBarID, key.nButton)) << key.nKey;
    }

    // A compound fill with a curve point on its right side: Enter ends the outline, Enter again the fill.
    ChooseTool(IDR_BAR_INPUT, ID_TOOL_COMPOUND_FILL, 13);
    Draw({CPoint(100, 220), CPoint(380, 210)});
    RightClick(m_pView, CPoint(450, 300));
    Draw({CPoint(380, 400), CPoint(100, 390)});
    Enter();
    Enter();
    const int nFill = StitchPane();
    EXPECT_GT(nFill, nSatin);

    // A star: its centre, then a point.
    ChooseTool(IDR_BAR_INPUT, ID_TOOL_STAR, 14);
    Draw({CPoint(740, 140), CPoint(740, 60)});
    Enter();
    const int nStar = StitchPane();
    EXPECT_GT(nStar, nFill);

    // A rectangle: an outline without stitches.
    const int nObjects = Objects();
    ChooseTool(IDR_BAR_SHAPETOOLS, ID_TOOL_RECTANGLE, 3);
    Draw({CPoint(660, 260), CPoint(860, 400)});
    Enter();
    EXPECT_EQ(Objects(), nObjects + 1);
    EXPECT_EQ(StitchPane(), nStar);
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewDrawingRoad");

    // Stepping with the bar: forwards with the left button, backwards with the right.
    ChooseTool(IDR_BAR_STITCHEDIT, ID_TOOL_SELECT, -1);
    IdleUpdate();
    m_pView->SendMessage(WM_COMMAND, ID_STEP_START, 0);
    ASSERT_TRUE(ClickButton(IDR_BAR_STEPPING, ID_STEP_100));
    ASSERT_TRUE(ClickButton(IDR_BAR_STEPPING, ID_STEP_100));
    ASSERT_TRUE(ClickButton(IDR_BAR_STEPPING, ID_STEP_10));
    EXPECT_EQ(dc.nCurStitch, 210);
    ASSERT_TRUE(ClickButton(IDR_BAR_STEPPING, ID_STEP_100, true));
    EXPECT_EQ(dc.nCurStitch, 110);
    EXPECT_NE(std::wstring(Pane(ID_INDICATOR_PROMPT)).find(L" 110 "), std::wstring::npos);
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewDrawingRoadStepping");
    ASSERT_TRUE(ClickButton(IDR_BAR_STEPPING, ID_STEP_COLOR));
    EXPECT_EQ(dc.nCurStitch, dc.nStitchCount - 1) << "one colour: on to the last stitch";

    // The stitch lines and the grid off on the display bar, and back.
    for (int nValue : {0, 1})
    {
        for (UINT nButton : {ID_DISPLAY_STITCHES, ID_DISPLAY_GRID})
        {
            ASSERT_TRUE(ClickButton(IDR_BAR_DISPLAY, nButton));
            IdleUpdate();
            EXPECT_EQ(ButtonChecked(IDR_BAR_DISPLAY, nButton), nValue == 1) << nButton;
        }
        EXPECT_EQ(g_DisplaySwitches[SWITCH_STITCHES], nValue);
        EXPECT_EQ(g_DisplaySwitches[SWITCH_GRID], nValue);
        EXPECT_EQ(dc.DisplaySwitch(SWITCH_STITCHES), nValue);
        if (nValue == 0)
        {
            SaveScreenshot(m_pFrame->m_hWnd, L"ViewDrawingRoadOutlines");
        }
    }
}

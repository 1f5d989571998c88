// The shaping commands of the view: when they are enabled, what they do when sent as the menus and bar 140 send
// them, the message when they make no outline, and one undo step each.
#include "CFigoraEngine.h"
#include "Figora.h"
#include "TestSupport.h"
#include "ViewToolsFixture.h"
#include "resource.h"

namespace
{
class ViewShapingTest : public ViewToolsFixture
{
protected:
    void SetUp() override
    {
        ViewToolsFixture::SetUp();
        TestApp().m_messages.clear();
    }
    // A rectangle outline between two client points, drawn with the rectangle tool; the select tool afterwards.
    void Rectangle(CPoint a, CPoint b)
    {
        Command(ID_TOOL_RECTANGLE);
        Click(m_pView, a);
        Click(m_pView, b);
        Key(m_pView, VK_RETURN);
        Command(ID_TOOL_SELECT);
    }
    void SelectAll()
    {
        Command(ID_SELECT_ALL);
        Pump();
    }
    const ObjectList& Objects() { return CFigoraEngine::Of(&Context(m_pView))->Objects(); }
    size_t Steps() { return CFigoraEngine::Of(&Context(m_pView))->UndoCount(); }
};
}  // namespace

TEST_F(ViewShapingTest, ShapingNeedsTwoOutlinesAndEachCommandIsOneStep)
{
    const UINT commands[] = {ID_SHAPE_WELD, ID_SHAPE_INTERSECT, ID_SHAPE_EXCLUDE, ID_SHAPE_TRIM};
    for (UINT nID : commands)
        EXPECT_FALSE(StateOf(nID).bEnabled) << "nothing selected " << nID;
    Rectangle(CPoint(200, 200), CPoint(400, 400));
    SelectAll();
    for (UINT nID : commands)
        EXPECT_FALSE(StateOf(nID).bEnabled) << "one outline " << nID;
    Rectangle(CPoint(300, 200), CPoint(500, 400));
    SelectAll();
    for (UINT nID : commands)
        EXPECT_TRUE(StateOf(nID).bEnabled) << "two outlines " << nID;

    // Weld from bar 140's button: one outline in the first one's place.
    const size_t nSteps = Steps();
    IdleUpdate();
    ASSERT_TRUE(ClickButton(IDR_BAR_SHAPING, ID_SHAPE_WELD));
    Pump();
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects()[0]->Type(), CDesignObject::TYPE_POLYLINE);
    EXPECT_TRUE(Objects()[0]->bSelected);
    EXPECT_EQ(Steps(), nSteps + 1);
    EXPECT_TRUE(TestApp().m_messages.empty());
    m_pView->UpdateWindow();
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewShapingWeld");
    Command(ID_UNDO);
    EXPECT_EQ(Objects().size(), 2u);

    // No insert tool may run (gate A).
    SelectAll();
    Context(m_pView).nInsertType = 3;
    Command(ID_SHAPE_WELD);
    EXPECT_EQ(Objects().size(), 2u);
    Context(m_pView).nInsertType = -1;
}

TEST_F(ViewShapingTest, ACommandThatMakesNoOutlineSaysSoAndChangesNothing)
{
    Rectangle(CPoint(100, 200), CPoint(200, 300));
    Rectangle(CPoint(400, 200), CPoint(500, 300));
    SelectAll();
    const size_t nSteps = Steps();
    Command(ID_SHAPE_INTERSECT);
    ASSERT_EQ(TestApp().m_messages.size(), 1u);
    EXPECT_EQ(TestApp().m_messages[0], L"没有生成轮廓，设计未改变。");
    EXPECT_EQ(Steps(), nSteps);
    EXPECT_EQ(Objects().size(), 2u);
}

TEST_F(ViewShapingTest, FillTakesItsColourFromTheColourDialogAndFillAgainTakesItAway)
{
    const int COLOR_RED_FIELD = 706, COLOR_GREEN_FIELD = 707, COLOR_BLUE_FIELD = 708;  // the system dialog's fields
    EXPECT_FALSE(StateOf(ID_OUTLINE_FILL).bEnabled);
    Rectangle(CPoint(200, 200), CPoint(400, 400));
    SelectAll();
    EXPECT_TRUE(StateOf(ID_OUTLINE_FILL).bEnabled);
    EXPECT_EQ(StateOf(ID_OUTLINE_FILL).nCheck, 0);

    CScriptHook hook;
    int nDialogs = 0;
    hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        ++nDialogs;
        ::SetDlgItemInt(info.hWnd, COLOR_RED_FIELD, 255, FALSE);
        ::SetDlgItemInt(info.hWnd, COLOR_GREEN_FIELD, 0, FALSE);
        ::SetDlgItemInt(info.hWnd, COLOR_BLUE_FIELD, 0, FALSE);
        SaveScreenshot(info.hWnd, L"ViewShapingFillColour");
        ::PostMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
    };
    Command(ID_OUTLINE_FILL);
    EXPECT_EQ(nDialogs, 1);
    ASSERT_TRUE(Objects()[0]->bFilled);
    EXPECT_EQ(Objects()[0]->crFill, RGB(255, 0, 0));
    EXPECT_EQ(StateOf(ID_OUTLINE_FILL).nCheck, 1);
    EXPECT_EQ(PixelAt(m_pView, CPoint(250, 300)), RGB(255, 0, 0));
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewShapingFilled");

    Command(ID_OUTLINE_FILL);
    EXPECT_EQ(nDialogs, 1) << "no dialog to take the fill away";
    EXPECT_FALSE(Objects()[0]->bFilled);
    EXPECT_EQ(StateOf(ID_OUTLINE_FILL).nCheck, 0);
    EXPECT_NE(PixelAt(m_pView, CPoint(250, 300)), RGB(255, 0, 0));
}

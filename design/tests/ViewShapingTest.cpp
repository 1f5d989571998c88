// The shaping commands of the view: when they are enabled, what they do when sent as the menus and bar 140 send
// them, the message when they make no outline, and one undo step each.
#include "CEngineCall.h"
#include "CFigoraEngine.h"
#include "CViewMapping.h"
#include "Figora.h"
#include "CRecordingApp.h"
#include "TestSupport.h"
#include "ViewIds.h"
#include "ViewToolsFixture.h"
#include "resource.h"

#include <cmath>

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
    CModalHook* pPrevious = AfxSetModalHook(&hook);
    Command(ID_OUTLINE_FILL);
    AfxSetModalHook(pPrevious);
    EXPECT_FALSE(hook.m_bTimedOut);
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

TEST_F(ViewShapingTest, TheEnvelopePopUpBendsTheSelectionAndItsHandleReshapesIt)
{
    MYCDC& dc = Context(m_pView);
    Rectangle(CPoint(200, 200), CPoint(500, 350));
    SelectAll();
    IdleUpdate();
    ASSERT_TRUE(ButtonEnabled(IDR_BAR_STITCHEDIT, ID_TOOL_APPLY_ENVELOPE));
    ::SetCursorPos(400, 300);
    MenuVisit look;
    look.nSelect = 0;
    look.onShown = [](HWND hMenuWnd) { SaveScreenshot(hMenuWnd, L"ViewShapingEnvelopePopup"); };
    {
        CMenuDismisser menus(look);
        Command(ID_TOOL_APPLY_ENVELOPE);
    }
    EXPECT_EQ(look.ids.size(), static_cast<size_t>(ID_ENVELOPE_LAST - ID_ENVELOPE_FIRST + 1));
    MenuVisit visit;
    visit.nChoose = 0;  // 上凹弧
    const size_t nSteps = Steps();
    {
        CMenuDismisser menus(visit);
        ASSERT_TRUE(ClickButton(IDR_BAR_STITCHEDIT, ID_TOOL_APPLY_ENVELOPE));
        Pump();
    }
    ASSERT_TRUE(visit.bSeen);
    EXPECT_EQ(visit.ids.front(), static_cast<UINT>(ID_ENVELOPE_FIRST));
    EXPECT_EQ(dc.nToolMode, 15);
    EXPECT_EQ(Steps(), nSteps + 1);
    const CEnvelopeTool& envelope = CFigoraEngine::Of(&dc)->input.envelope;
    ASSERT_EQ(envelope.Handles().size(), 2u);
    m_pView->UpdateWindow();
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewShapingEnvelope");

    // The top handle dragged 5 mm further down with the mouse: one more step, the sag from the start.
    const DPoint handle = envelope.Handles()[0];
    POINT at;
    {
        CEngineCall call(m_pView, &dc);
        call.Prepare();
        at = CViewMapping(dc).ToClient(handle.x, handle.y);
    }
    const int nDown = static_cast<int>(std::lround(50.0 * dc.dZoom));
    Press(m_pView, CPoint(at.x, at.y));
    Move(m_pView, CPoint(at.x, at.y + nDown), MK_LBUTTON);
    Release(m_pView, CPoint(at.x, at.y + nDown));
    Pump();
    EXPECT_EQ(Steps(), nSteps + 2);
    EXPECT_NEAR(envelope.Handles()[0].y, handle.y + 50.0, 1.0 / dc.dZoom + 0.01);
    m_pView->UpdateWindow();
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewShapingEnvelopeDragged");

    // Esc ends it and keeps the shape; Ctrl+Z takes back one release at a time.
    Key(m_pView, VK_ESCAPE);
    EXPECT_EQ(dc.nToolMode, 0);
    Command(ID_UNDO);
    Command(ID_UNDO);
    EXPECT_EQ(Objects()[0]->contours[0].size(), 4u) << "the rectangle as drawn";
}

TEST_F(ViewShapingTest, ConversionsFollowTheirStateAndLockedObjectsStayAsTheyAre)
{
    const UINT TO_FILL = ID_CONVERT_FIRST + 11, TO_RECTANGLE = ID_CONVERT_FIRST + 3, TO_POLYLINE = ID_CONVERT_FIRST + 1;
    Rectangle(CPoint(200, 200), CPoint(400, 400));
    SelectAll();
    EXPECT_TRUE(StateOf(TO_FILL).bEnabled);
    EXPECT_TRUE(StateOf(TO_POLYLINE).bEnabled);
    EXPECT_FALSE(StateOf(TO_RECTANGLE).bEnabled);

    Command(TO_FILL);
    Pump();
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects()[0]->Type(), CDesignObject::TYPE_FILL);
    EXPECT_GT(Context(m_pView).nStitchCount, 50);
    EXPECT_TRUE(StateOf(TO_RECTANGLE).bEnabled);
    EXPECT_FALSE(StateOf(TO_FILL).bEnabled);
    m_pView->UpdateWindow();
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewShapingToFill");
    Command(ID_UNDO);
    Pump();
    EXPECT_EQ(Objects()[0]->Type(), CDesignObject::TYPE_RECTANGLE);

    // Locked: no conversion, no envelope.
    SelectAll();
    Command(ID_ARRANGE_LOCK);
    Pump();
    for (UINT nID = ID_CONVERT_FIRST; nID <= ID_CONVERT_LAST; ++nID)
        EXPECT_FALSE(StateOf(nID).bEnabled) << nID;
    Command(ID_ENVELOPE_FIRST);
    EXPECT_EQ(Context(m_pView).nToolMode, 0);
    Command(ID_ARRANGE_UNLOCK);
}

TEST_F(ViewShapingTest, SplitCutsWithTheDraggedLineAndNodesTurnSmoothFromTheNodeMenu)
{
    MYCDC& dc = Context(m_pView);
    Rectangle(CPoint(200, 200), CPoint(500, 350));
    SelectAll();
    EXPECT_TRUE(StateOf(ID_OUTLINE_SPLIT).bEnabled);
    Command(ID_OUTLINE_SPLIT);
    EXPECT_EQ(dc.nToolMode, 11);
    Press(m_pView, CPoint(300, 150));
    Move(m_pView, CPoint(320, 400), MK_LBUTTON);
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewShapingSplitLine");
    Release(m_pView, CPoint(320, 400));
    Pump();
    ASSERT_EQ(Objects().size(), 2u);
    m_pView->UpdateWindow();
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewShapingSplit");
    Key(m_pView, VK_ESCAPE);
    EXPECT_EQ(dc.nToolMode, 0);

    // The reshape tool: a click picks the node at the rectangle's top-right corner, the node menu makes it smooth.
    CancelOtherObjSelected_Draw(&dc);
    Click(m_pView, CPoint(450, 275));  // inside the right-hand piece
    Pump();
    Command(ID_TOOL_RESHAPE);
    ASSERT_EQ(dc.nToolMode, 3);
    Click(m_pView, CPoint(500, 200));
    ASSERT_TRUE(IsSelPoint_Draw(&dc));
    const size_t nSteps = Steps();
    MenuVisit visit;
    visit.nChoose = 1;  // 化为平滑
    {
        CMenuDismisser menus(visit);
        RightClick(m_pView, CPoint(500, 200));
    }
    ASSERT_TRUE(visit.bSeen);
    EXPECT_EQ(visit.ids, (std::vector<UINT>{ID_NODE_CORNER, ID_NODE_SMOOTH, ID_NODE_SYMMETRIC, ID_NODE_LINE}));
    EXPECT_EQ(Steps(), nSteps + 1);
    bool bCurve = false;
    for (const auto& object : Objects())
        for (const su_dPOINT& point : object->contours[0])
            bCurve = bCurve || point.byKind == su_dPOINT::KIND_CONTROL;
    EXPECT_TRUE(bCurve);
    m_pView->UpdateWindow();
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewShapingSmoothNode");
    Command(ID_TOOL_SELECT);
}

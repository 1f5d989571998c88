// The shaping commands of the view: when they are enabled, what they do when sent as the menus and bar 140 send
// them, the message when they make no outline, one undo step each, and a new user's road through them.
#include "CEngineCall.h"
#include "CFigoraEngine.h"
#include "CRecordingApp.h"
#include "CViewMapping.h"
#include "Figora.h"
#include "TestSupport.h"
#include "ViewIds.h"
#include "ViewToolsFixture.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// Fixture whose helpers drive the view as a user would, through tool commands, clicks and keys,
// and read back the engine's live object list and undo count, so each test can compare the design
// before and after a command.
class ViewShapingTest : public ViewToolsFixture
{
protected:
    void SetUp() override
    {
        ViewToolsFixture::SetUp();
        // Clears the recorded messages after the base set-up, so a test that checks m_messages
        // sees only what its own commands produced.
        TestApp().m_messages.clear();
    }
    // A rectangle outline between two client points, drawn with the rectangle tool; the select tool afterwards.
    void Rectangle(CPoint a, CPoint b)
    {
        // The rectangle tool takes two clicks as opposite corners and Return to finish; switching
        // back to the select tool makes later clicks select rather than start another rectangle.
        Command(ID_TOOL_RECTANGLE);
        Click(m_pView, a);
        Click(m_pView, b);
        Key(m_pView, VK_RETURN);
        Command(ID_TOOL_SELECT);
    }
    void SelectAll()
    {
        Command(ID_SELECT_ALL);
        // Pumped so the new selection reaches the command update handlers before StateOf reads
        // them.
        Pump();
    }
    // A reference into the engine's own list, so it shows every later change; callers keep counts
    // or copies when they need an earlier state.
    const ObjectList& Objects() { return CFigoraEngine::Of(&Context(m_pView))->Objects(); }
    // The engine's undo count; tests read it before a command and expect exactly one more step per
    // shaping command.
    size_t Steps() { return CFigoraEngine::Of(&Context(m_pView))->UndoCount(); }
};
}  // namespace

TEST_F(ViewShapingTest, ShapingNeedsTwoOutlinesAndEachCommandIsOneStep)
{
    // The four commands share one enable rule: off with nothing or one outline selected, on with
    // two.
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
    // Refreshes the bar's button states first, so the welding button is enabled when ClickButton
    // tries it; the click is asserted to succeed.
    IdleUpdate();
    ASSERT_TRUE(ClickButton(IDR_BAR_SHAPING, ID_SHAPE_WELD));
    Pump();
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects()[0]->Type(), CDesignObject::TYPE_POLYLINE);
    EXPECT_TRUE(Objects()[0]->bSelected);
    // Weld consumes both rectangles but records a single undo step, which the undo below proves by
    // bringing back both inputs.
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
    // Restored so the weld gate stays open for the rest of the fixture and its teardown.
    Context(m_pView).nInsertType = -1;
}

TEST_F(ViewShapingTest, ACommandThatMakesNoOutlineSaysSoAndChangesNothing)
{
    // The two rectangles span x 100–200 and 400–500, so they share no area and their intersection
    // is empty.
    Rectangle(CPoint(100, 200), CPoint(200, 300));
    Rectangle(CPoint(400, 200), CPoint(500, 300));
    SelectAll();
    const size_t nSteps = Steps();
    Command(ID_SHAPE_INTERSECT);
    ASSERT_EQ(TestApp().m_messages.size(), 1u);
    EXPECT_EQ(TestApp().m_messages[0], L"没有生成轮廓，设计未改变。");
    // No undo step and both objects kept: the refused command leaves the design exactly as it was.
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
    // Runs while the modal colour dialog is idle: types pure red into its fields and posts OK, so
    // Command returns with the dialog closed; nDialogs counts each call.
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
    // The previous hook is put back at once, so dialogs opened later in the fixture are not
    // scripted by this one.
    AfxSetModalHook(pPrevious);
    EXPECT_FALSE(hook.m_bTimedOut);
    EXPECT_EQ(nDialogs, 1);
    ASSERT_TRUE(Objects()[0]->bFilled);
    EXPECT_EQ(Objects()[0]->crFill, RGB(255, 0, 0));
    EXPECT_EQ(StateOf(ID_OUTLINE_FILL).nCheck, 1);
    // The point (250, 300) lies inside the 200–400 rectangle, so the painted fill is checked as
    // well as the object's flag.
    EXPECT_EQ(PixelAt(m_pView, CPoint(250, 300)), RGB(255, 0, 0));
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewShapingFilled");

    // Fill acts as a toggle: a second command on a filled outline clears it without opening the
    // dialog.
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
    // This pass sets nSelect, not nChoose, and checks only the menu's length: one item per id from
    // ID_ENVELOPE_FIRST through ID_ENVELOPE_LAST inclusive.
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
    // Choosing the first item applies it as one step and leaves the view in tool mode 15 with two
    // envelope handles.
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
        // The handle is mapped to client pixels inside a prepared engine call; the call's scope
        // ends before the mouse events are sent.
        CEngineCall call(m_pView, &dc);
        call.Prepare();
        at = CViewMapping(dc).ToClient(handle.x, handle.y);
    }
    // 50 design units, the 5 mm of the comment above, times dZoom gives pixels; at zoom 2 the drag
    // is 100 pixels.
    const int nDown = static_cast<int>(std::lround(50.0 * dc.dZoom));
    Press(m_pView, CPoint(at.x, at.y));
    Move(m_pView, CPoint(at.x, at.y + nDown), MK_LBUTTON);
    Release(m_pView, CPoint(at.x, at.y + nDown));
    Pump();
    EXPECT_EQ(Steps(), nSteps + 2);
    // The tolerance is one pixel in design units (1/dZoom) plus a little, covering the rounding of
    // nDown by lround.
    EXPECT_NEAR(envelope.Handles()[0].y, handle.y + 50.0, 1.0 / dc.dZoom + 0.01);
    m_pView->UpdateWindow();
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewShapingEnvelopeDragged");

    // Esc ends it and keeps the shape; Ctrl+Z takes back one release at a time.
    Key(m_pView, VK_ESCAPE);
    EXPECT_EQ(dc.nToolMode, 0);
    // Two undos take back first the handle drag, then the envelope, leaving the four corners as
    // drawn.
    Command(ID_UNDO);
    Command(ID_UNDO);
    EXPECT_EQ(Objects()[0]->contours[0].size(), 4u) << "the rectangle as drawn";
}

TEST_F(ViewShapingTest, ConversionsFollowTheirStateAndLockedObjectsStayAsTheyAre)
{
    // Conversion targets are offsets from ID_CONVERT_FIRST; a rectangle may become a fill or a
    // polyline but not a rectangle, which it already is.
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
    // More than 50 stitches shows that the conversion generated fill stitches and did not only
    // change the type.
    EXPECT_GT(Context(m_pView).nStitchCount, 50);
    // After conversion the enable states swap: the fill can go back to a rectangle but cannot
    // become a fill again.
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
    // Locked objects disable every conversion id, and the first envelope command does not enter a
    // tool mode.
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
    // The line runs from (300, 150) above the rectangle to (320, 400) below it, crossing the top
    // and bottom edges, so the outline falls into two pieces.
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
    // (500, 200) is the corner given to Rectangle above, so the click lands on a node.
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
    // The node menu holds exactly these four commands in this order; nChoose 1 picks the second
    // one.
    EXPECT_EQ(visit.ids, (std::vector<UINT>{ID_NODE_CORNER, ID_NODE_SMOOTH, ID_NODE_SYMMETRIC, ID_NODE_LINE}));
    EXPECT_EQ(Steps(), nSteps + 1);
    // Any control point in any object's first contour shows that the smoothed node gained Bezier
    // handles.
    bool bCurve = false;
    for (const auto& object : Objects())
        for (const su_dPOINT& point : object->contours[0])
            bCurve = bCurve || point.byKind == su_dPOINT::KIND_CONTROL;
    EXPECT_TRUE(bCurve);
    m_pView->UpdateWindow();
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewShapingSmoothNode");
    Command(ID_TOOL_SELECT);
}

namespace
{
// The "ST:" figure of a DST file's header.
int DstStitchCount(const std::wstring& strPath)
{
    // Returns -1 when the file cannot be opened or its first 512 bytes hold no "ST:"; atoi skips
    // spaces after the label and stops at the first non-digit.
    FILE* pFile = _wfopen(strPath.c_str(), L"rb");
    if (pFile == nullptr)
        return -1;
    char header[512] = {};
    const size_t nRead = fread(header, 1, sizeof(header), pFile);
    fclose(pFile);
    // Built with nRead as its length, so a file shorter than the header still gives a string of
    // only the bytes read.
    const std::string strHeader(header, nRead);
    const size_t nAt = strHeader.find("ST:");
    return nAt == std::string::npos ? -1 : std::atoi(strHeader.c_str() + nAt + 3);
}

// Sums, over every contour of every object, the points that pick accepts.
int CountPoints(const ObjectList& objects, bool (*pick)(const su_dPOINT&))
{
    int nCount = 0;
    for (const auto& object : objects)
        for (const auto& contour : object->contours)
            nCount += static_cast<int>(std::count_if(contour.begin(), contour.end(), pick));
    return nCount;
}

// The Bezier handles of the outlines, and the nodes marked smooth or symmetric.
int Controls(const ObjectList& objects)
{
    return CountPoints(objects, [](const su_dPOINT& p) { return p.byKind == su_dPOINT::KIND_CONTROL; });
}

int NodeKinds(const ObjectList& objects)
{
    // A node counts when it is not a Bezier handle and its byFlag is non-zero.
    return CountPoints(objects, [](const su_dPOINT& p) { return p.byKind != su_dPOINT::KIND_CONTROL && p.byFlag != 0; });
}
}  // namespace

TEST_F(ViewShapingTest, ARoadThroughWeldSplitFillConversionEnvelopeAndNodesIsUndoneRedoneAndSaved)
{
    MYCDC& dc = Context(m_pView);
    // 1. Two overlapping rectangles, both taken by a rubber band, welded from the menu.
    Command(ID_TOOL_RECTANGLE);
    // The rectangles (200,200)–(400,350) and (300,250)–(500,400) overlap, so the weld gives one
    // outline.
    Click(m_pView, CPoint(200, 200));
    Click(m_pView, CPoint(400, 350));
    Key(m_pView, VK_RETURN);
    Click(m_pView, CPoint(300, 250));
    Click(m_pView, CPoint(500, 400));
    Key(m_pView, VK_RETURN);
    Command(ID_TOOL_SELECT);
    CancelOtherObjSelected_Draw(&dc);
    // The rubber band from (150,150) to (550,450) encloses both rectangles, so both end up
    // selected.
    Press(m_pView, CPoint(150, 150));
    Move(m_pView, CPoint(550, 450), MK_LBUTTON);
    Release(m_pView, CPoint(550, 450));
    Pump();
    ASSERT_EQ(Objects().size(), 2u);
    ASSERT_TRUE(Objects()[0]->bSelected && Objects()[1]->bSelected);
    // Baseline for the count of steps the road adds, checked against seven at the end.
    const size_t nStart = Steps();
    Command(ID_SHAPE_WELD);
    ASSERT_EQ(Objects().size(), 1u);
    m_pView->UpdateWindow();
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewShapingRoadWeld");

    // 2. Cut in two by a dragged line; the left piece filled red through the colour dialog.
    Command(ID_OUTLINE_SPLIT);
    // A nearly vertical cut near x 350 crosses the welded outline, leaving a left and a right
    // piece.
    Press(m_pView, CPoint(350, 150));
    Move(m_pView, CPoint(352, 450), MK_LBUTTON);
    Release(m_pView, CPoint(352, 450));
    Pump();
    ASSERT_EQ(Objects().size(), 2u);
    Key(m_pView, VK_ESCAPE);
    CancelOtherObjSelected_Draw(&dc);
    Click(m_pView, CPoint(250, 275));
    Pump();
    CScriptHook hook;
    hook.m_onIdle = [](const AFX_MODAL_INFO& info) {
        const int COLOR_RED_FIELD = 706, COLOR_GREEN_FIELD = 707, COLOR_BLUE_FIELD = 708;
        ::SetDlgItemInt(info.hWnd, COLOR_RED_FIELD, 255, FALSE);
        ::SetDlgItemInt(info.hWnd, COLOR_GREEN_FIELD, 0, FALSE);
        ::SetDlgItemInt(info.hWnd, COLOR_BLUE_FIELD, 0, FALSE);
        ::PostMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
    };
    CModalHook* pPrevious = AfxSetModalHook(&hook);
    Command(ID_OUTLINE_FILL);
    AfxSetModalHook(pPrevious);
    EXPECT_EQ(StateOf(ID_OUTLINE_FILL).nCheck, 1);
    EXPECT_EQ(PixelAt(m_pView, CPoint(230, 300)), RGB(255, 0, 0));
    // Counts filled objects in the live list each time it is called, so it can be reused after
    // undo, redo and reopening.
    const auto filled = [this] {
        return std::count_if(Objects().begin(), Objects().end(), [](const auto& o) { return o->bFilled; });
    };
    ASSERT_EQ(filled(), 1);

    // 3. The right piece becomes a fill from the object menu's 格式转换.
    const UINT TO_FILL = ID_CONVERT_FIRST + 11;
    CancelOtherObjSelected_Draw(&dc);
    Click(m_pView, CPoint(450, 380));
    Pump();
    ASSERT_TRUE(ReadContextMenu(m_pView, CPoint(450, 380), [this, TO_FILL](HMENU hTrack) {
        // The convert submenu is initialised through WM_INITMENUPOPUP so its grayed states are
        // computed before the fill item is checked.
        HMENU hConvert = ::GetSubMenu(hTrack, CTessaloomView::MENU_CONVERT_POS);
        m_pView->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hConvert), 0);
        EXPECT_EQ(::GetMenuState(hConvert, TO_FILL, MF_BYCOMMAND) & MF_GRAYED, 0u);
    }));
    const int nBefore = dc.nStitchCount;
    Command(TO_FILL);
    Pump();
    const auto fill = std::find_if(Objects().begin(), Objects().end(),
                                   [](const auto& o) { return o->Type() == CDesignObject::TYPE_FILL; });
    ASSERT_NE(fill, Objects().end());
    EXPECT_GT(dc.nStitchCount, nBefore + 50) << "tatami stitches";

    // 4. 应用变形 on bar 139, 上凹弧, the top handle dragged 5 mm down; Esc.
    MenuVisit visit;
    visit.nChoose = 0;
    {
        CMenuDismisser menus(visit);
        // Refreshed inside the dismisser's scope, so the button is enabled when clicked and the
        // pop-up it opens is answered.
        IdleUpdate();
        ASSERT_TRUE(ClickButton(IDR_BAR_STITCHEDIT, ID_TOOL_APPLY_ENVELOPE));
        Pump();
    }
    ASSERT_EQ(dc.nToolMode, 15);
    const CEnvelopeTool& envelope = CFigoraEngine::Of(&dc)->input.envelope;
    POINT at;
    {
        CEngineCall call(m_pView, &dc);
        call.Prepare();
        at = CViewMapping(dc).ToClient(envelope.Handles()[0].x, envelope.Handles()[0].y);
    }
    const int nDown = static_cast<int>(std::lround(50.0 * dc.dZoom));
    const int nFillStitches = dc.nStitchCount;
    Press(m_pView, CPoint(at.x, at.y));
    Move(m_pView, CPoint(at.x, at.y + nDown), MK_LBUTTON);
    Release(m_pView, CPoint(at.x, at.y + nDown));
    Pump();
    EXPECT_NE(dc.nStitchCount, nFillStitches) << "the stitches follow the bent outline";
    m_pView->UpdateWindow();
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewShapingRoadEnvelope");
    Key(m_pView, VK_ESCAPE);
    EXPECT_EQ(dc.nToolMode, 0);

    // 5. Key H, a node of the red piece, right-click > 化为平滑.
    CancelOtherObjSelected_Draw(&dc);
    Click(m_pView, CPoint(250, 275));
    Pump();
    // Focus first, so the posted key messages reach the view; the assert shows that H switches to
    // tool mode 3.
    m_pView->SetFocus();
    ::PostMessageW(m_pView->m_hWnd, WM_KEYDOWN, 'H', 0x00230001);
    ::PostMessageW(m_pView->m_hWnd, WM_KEYUP, 'H', 0xC0230001);
    Pump();
    ASSERT_EQ(dc.nToolMode, 3);
    // (200, 200), the first rectangle's top-left corner, remains a node of the red left piece
    // after the weld and the split.
    Click(m_pView, CPoint(200, 200));
    ASSERT_TRUE(IsSelPoint_Draw(&dc));
    MenuVisit smooth;
    smooth.nChoose = 1;
    {
        CMenuDismisser menus(smooth);
        RightClick(m_pView, CPoint(200, 200));
    }
    ASSERT_TRUE(smooth.bSeen);
    // Saved to be compared after undo and redo, and again in the reopened design.
    const int nControls = Controls(Objects());
    EXPECT_GT(nControls, 0);
    const int nKinds = NodeKinds(Objects());
    EXPECT_GT(nKinds, 0);
    Command(ID_TOOL_SELECT);
    m_pView->UpdateWindow();
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewShapingRoadSmooth");

    // 6. Back through every step and forward again; saved and reopened; a DST of it.
    const size_t nSteps = Steps() - nStart;
    // The envelope counts twice, once for applying it and once for the handle drag, which makes
    // seven.
    EXPECT_EQ(nSteps, 7u) << "weld, split, fill, conversion, envelope and its handle, node";
    const int nStitches = dc.nStitchCount;
    // Undoing every step must return to the two unfilled rectangles, and redoing them to the same
    // stitches and handles.
    for (size_t i = 0; i < nSteps; ++i)
        Command(ID_UNDO);
    EXPECT_EQ(Objects().size(), 2u);
    EXPECT_EQ(filled(), 0);
    for (size_t i = 0; i < nSteps; ++i)
        Command(ID_REDO);
    EXPECT_EQ(dc.nStitchCount, nStitches);
    EXPECT_EQ(filled(), 1);
    EXPECT_EQ(Controls(Objects()), nControls);

    CScratchFolder folder(L"SorvaneShapingRoad");
    const std::wstring strDesign = folder.PathOf(L"shaping.tsf").GetString();
    const std::wstring strTape = folder.PathOf(L"shaping.dst").GetString();
    // Saving under a .dst path writes a stitch file, whose header count is then checked.
    ASSERT_TRUE(m_pView->GetDocument()->OnSaveDocument(strTape.c_str()));
    EXPECT_EQ(DstStitchCount(strTape), nStitches - 1) << "every stitch a record but the first, the origin";
    // In MFC, TRUE makes the design file the document's path, so the reopening below reads this
    // file.
    ASSERT_TRUE(m_pView->GetDocument()->DoSave(strDesign.c_str(), TRUE));
    const size_t nObjects = Objects().size();
    CTessaloomView* pReopened = OpenView(strDesign);
    ASSERT_NE(pReopened, nullptr);
    const ObjectList& reopened = CFigoraEngine::Of(&Context(pReopened))->Objects();
    EXPECT_EQ(reopened.size(), nObjects);
    EXPECT_EQ(Context(pReopened).nStitchCount, nStitches);
    const auto red = std::find_if(reopened.begin(), reopened.end(), [](const auto& o) { return o->bFilled; });
    ASSERT_NE(red, reopened.end());
    EXPECT_EQ((*red)->crFill, RGB(255, 0, 0));
    EXPECT_EQ(Controls(reopened), nControls);
    EXPECT_EQ(NodeKinds(reopened), nKinds);
    // Closing the reopened frame and pumping lets the window go away before the fixture tears
    // down.
    pReopened->GetParentFrame()->SendMessage(WM_CLOSE);
    Pump();
}

// The view's answers to the engine's notifications and the frame's private messages, and its two timers:
// status texts read back from the frame's panes, bar flags, shortcuts, guide lines and the simulation states.
#include "ViewFixture.h"

#include "AppMessages.h"
#include "CStitchListDlg.h"
#include "CTopToolbar.h"
#include "EngineMessages.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "InputTool.h"
#include "PropBarIds.h"
#include "StitchEditIds.h"
#include "UnitScale.h"
#include "ViewIds.h"
#include "resource.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace
{
// Multiplying millimetres by this gives inches. As g_dUnitScale it switches the panes to inches,
// e.g. 25.4 * INCH = 1.0 and 1.0 * INCH ≈ 0.039, which the pane shows as 0.04.
const double INCH = 1.0 / 25.4;

// The context as one row of the status table sets it; everything else is cleared first.
struct StatusRow
{
    // Printed with a failed expectation so the failing row can be named.
    const char* pszName;
    // Sent as wParam of WM_DRAW_STATUS; together with nSub it picks which text the view builds.
    int nGroup;
    // Sent as lParam of WM_DRAW_STATUS.
    int nSub;
    // Stored in the global g_dUnitScale just before the message, so each row states the unit it
    // expects rather than inheriting the previous row's.
    double dUnit;
    // Applied after ClearStatusFields, so a row sets only the fields its text depends on.
    void (*pSet)(MYCDC&);
    // Indicator id of the pane read back; it is mapped to a pane index by Pane.
    UINT nPane;
    // Compared exactly, trailing spaces included (e.g. "X= 1.00   Y= 0.00   ").
    const wchar_t* pszText;
};

// Each test gets a fresh view. The unit scale is global and rows change it, so it is saved, set to
// 1.0 and restored on teardown.
class ViewNotifyTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_pView = NewView();
        ASSERT_NE(m_pView, nullptr);
        // Tests dereference the view's engine context through Context, so a view without one would
        // make every test meaningless.
        ASSERT_NE(m_pView->EngineContext(), nullptr);
        // Saved before the first change and restored in TearDown, so an inch row cannot leak into
        // other test suites.
        m_dSavedUnit = g_dUnitScale;
        g_dUnitScale = 1.0;
    }
    void TearDown() override
    {
        // Restored before the base TearDown, mirroring the order in SetUp.
        g_dUnitScale = m_dSavedUnit;
        ViewFixture::TearDown();
    }

    // Indicator ids are not pane indexes, so CommandToIndex maps the id before the text is read.
    std::wstring Pane(UINT nPane) const
    {
        CStatusBar& bar = m_pFrame->GetStatusBar();
        return bar.GetPaneText(bar.CommandToIndex(nPane)).GetString();
    }
    // The group and sub-case travel as wParam and lParam. SendMessage returns only after the view
    // has written the panes, so the caller can read them at once.
    void Status(int nGroup, int nSub)
    {
        m_pView->SendMessage(WM_DRAW_STATUS, nGroup, nSub);
    }
    // Every indicator id from ID_INDICATOR_STITCHES to ID_INDICATOR_PROMPT is taken to be
    // contiguous. An expectation then cannot pass on a text left by an earlier row.
    void ClearPanes()
    {
        // A pointer to this local is passed in lParam; that is valid only because SendMessage is
        // synchronous.
        const CString strEmpty;
        for (UINT nPane = ID_INDICATOR_STITCHES; nPane <= ID_INDICATOR_PROMPT; ++nPane)
            m_pFrame->SendMessage(WM_STATUS_TEXT, nPane, reinterpret_cast<LPARAM>(&strEmpty));
    }

    // The row's context sent as the engine's notification, and the pane read back.
    void ExpectShown(const StatusRow& row);

    CTessaloomView* m_pView = nullptr;
    double m_dSavedUnit = 1.0;
};

// Resets every field a row may set. The kind and code fields start at -1 rather than 0 because 0
// is itself a named value: "stitch kind only" sets nStitchKind = 0 and expects a text.
void ClearStatusFields(MYCDC& dc)
{
    dc.bShowPos = dc.bShowLenAngle = 0;
    dc.dPosX = dc.dPosY = dc.dStatusLength = dc.dStatusAngle = 0.0;
    dc.nCode = dc.nCode2 = dc.nCodeArg = 0;
    dc.nStitchKind = -1;
    dc.nStitchCode = dc.nObjKind = -1;
    dc.nInputPoint = dc.nInputEdge = 0;
}

// The rows whose texts are formatted with the context's numbers, and the strings they format.
const StatusRow FORMATTED_ROWS[] = {
    {"max step unconverted", 2, 1, INCH, [](MYCDC& dc) { dc.dMaxStep = 12.7; dc.dJumpLength = 7.0; },
     ID_INDICATOR_VALUES, L"最大步长:12.7 跳针:7.0"},
    {"step converted", 2, 3, INCH, [](MYCDC& dc) { dc.dStepLength = 25.4; dc.dJumpLength = 12.7; },
     ID_INDICATOR_VALUES, L"步长:1.0 跳针:0.5"},
    {"point on edge", 3, 3, 1.0, [](MYCDC& dc) { dc.nInputPoint = 2; dc.nInputEdge = 1; }, ID_INDICATOR_PROMPT,
     L"输入第 2 点到边 1 上"},
    {"point on outline", 3, 4, 1.0, [](MYCDC& dc) { dc.nInputPoint = 3; dc.nInputEdge = 2; },
     ID_INDICATOR_PROMPT, L"输入第 3 点到轮廓 2 上"},
    {"direction point", 3, 5, 1.0, [](MYCDC& dc) { dc.nInputPoint = 1; }, ID_INDICATOR_PROMPT,
     L"输入方向线点 1 "},
    {"bounding point", 3, 6, 1.0, [](MYCDC& dc) { dc.nInputPoint = 4; }, ID_INDICATOR_PROMPT,
     L"输入外接矩形点 4 "},
};
// The string resources behind FORMATTED_ROWS' texts, handed to WithEachFaultyLanguageFile so
// exactly these entries are made faulty.
const std::vector<UINT> FORMATTED_IDS = {IDS_STATUS_MAX_STEP,        IDS_STATUS_STEP_JUMP,
                                         IDS_STATUS_POINT_ON_EDGE,   IDS_STATUS_POINT_ON_OUTLINE,
                                         IDS_STATUS_DIRECTION_POINT, IDS_STATUS_BOUND_POINT};

// The order matters: the fields are cleared, then set by the row; the unit is set; the panes are
// cleared; and only then is the message sent, so the pane can hold only this row's text.
void ViewNotifyTest::ExpectShown(const StatusRow& row)
{
    MYCDC& dc = Context(m_pView);
    ClearStatusFields(dc);
    row.pSet(dc);
    g_dUnitScale = row.dUnit;
    ClearPanes();
    Status(row.nGroup, row.nSub);
    EXPECT_EQ(Pane(row.nPane), row.pszText) << row.pszName;
}
}  // namespace

TEST_F(ViewNotifyTest, StatusTextsReachTheFramePanes)
{
    // Worked cases: "position inch" has 2.5 * INCH ≈ 0.098, shown as -0.10 because Y is printed
    // negated; "colour change" has nCodeArg 4, shown as 5; "current stitch number" has nCurStitch
    // 7, shown as the 8th stitch; "unknown stitch type" and "unknown object kind" expect an empty
    // pane.
    const StatusRow rows[] = {
        {"stitch count", 0, 0, 1.0, [](MYCDC& dc) { dc.nStitchCount = 1234; }, ID_INDICATOR_STITCHES, L"1234"},
        {"position mm", 1, 0, 1.0, [](MYCDC& dc) { dc.bShowPos = 1; dc.dPosX = 1.0; dc.dPosY = 2.5; },
         ID_INDICATOR_POSITION, L"X= 1.00   Y= -2.50  "},
        {"position y zero", 1, 0, 1.0, [](MYCDC& dc) { dc.bShowPos = 1; dc.dPosX = 1.0; dc.dPosY = 0.0; },
         ID_INDICATOR_POSITION, L"X= 1.00   Y= 0.00   "},
        {"position inch", 1, 0, INCH, [](MYCDC& dc) { dc.bShowPos = 1; dc.dPosX = 1.0; dc.dPosY = 2.5; },
         ID_INDICATOR_POSITION, L"X= 0.04   Y= -0.10  "},
        {"no position", 1, 0, 1.0, [](MYCDC&) {}, ID_INDICATOR_POSITION, L""},
        {"length and angle", 1, 0, 1.0,
         [](MYCDC& dc) {
             // dPosY is left at 0 by ClearStatusFields, so Y prints as 0.00 while L and A follow.
             dc.bShowPos = dc.bShowLenAngle = 1;
             dc.dPosX = 1.0;
             dc.dStatusLength = 12.5;
             dc.dStatusAngle = 90.0;
         },
         ID_INDICATOR_POSITION, L"X= 1.00   Y= 0.00   L= 12.50  A= 90.00  "},
        {"blank values", 2, 0, 1.0, [](MYCDC&) {}, ID_INDICATOR_VALUES, L" "},
        {"stitch type", 2, 2, 1.0, [](MYCDC& dc) { dc.nStitchCode = 1; dc.dStitchValue = 0.4; dc.dStepLength = 3.0; },
         ID_INDICATOR_VALUES, L"榻榻米:0.4 S= 3.0"},
        {"unknown stitch type", 2, 2, 1.0, [](MYCDC& dc) { dc.nStitchCode = 12; dc.dStepLength = 3.0; },
         ID_INDICATOR_VALUES, L""},
        {"sequin devices", 2, 4, 1.0, [](MYCDC& dc) { dc.nCode2 = 11; dc.nCodeArg = 5; }, ID_INDICATOR_VALUES,
         L"亮片(AC)"},
        {"rhinestone device", 2, 4, 1.0, [](MYCDC& dc) { dc.nCode2 = 10; dc.nCodeArg = 2; }, ID_INDICATOR_VALUES,
         L"镶钻(B)"},
        {"colour change", 2, 4, 1.0, [](MYCDC& dc) { dc.nCode = 3; dc.nCodeArg = 4; }, ID_INDICATOR_VALUES,
         L"换色(5)"},
        {"needle and machine code", 2, 4, 1.0, [](MYCDC& dc) { dc.nCode2 = 4; dc.nCode = 15; dc.nStitchKind = 0; },
         ID_INDICATOR_VALUES, L"剪线停针"},
        {"stitch kind only", 2, 4, 1.0, [](MYCDC& dc) { dc.nStitchKind = 0; }, ID_INDICATOR_VALUES, L"运针"},
        {"embroidery start", 2, 4, 1.0, [](MYCDC& dc) { dc.nCode = 13; }, ID_INDICATOR_VALUES, L"起绣点"},
        {"embroidery end", 2, 4, 1.0, [](MYCDC& dc) { dc.nCode = 14; }, ID_INDICATOR_VALUES, L"结束点"},
        {"empty stitch kind", 2, 4, 1.0, [](MYCDC& dc) { dc.nStitchKind = 6; }, ID_INDICATOR_VALUES, L"空针"},
        {"nothing to name", 2, 4, 1.0, [](MYCDC& dc) { dc.nStitchKind = 3; }, ID_INDICATOR_VALUES, L""},
        {"current stitch number", 2, 4, 1.0, [](MYCDC& dc) { dc.nCurStitch = 7; }, ID_INDICATOR_PROMPT,
         L"针迹运行到第 8 针"},
        {"object kind", 3, 1, 1.0, [](MYCDC& dc) { dc.nObjKind = 12; }, ID_INDICATOR_PROMPT, L"椭圆"},
        {"unknown object kind", 3, 1, 1.0, [](MYCDC& dc) { dc.nObjKind = 18; }, ID_INDICATOR_PROMPT, L""},
        {"end input", 3, 2, 1.0, [](MYCDC&) {}, ID_INDICATOR_PROMPT, L"Enter键结束输入"},
    };
    // Each row runs through ExpectShown, which rebuilds the context from scratch, so the order of
    // rows does not affect the results.
    for (const StatusRow& row : rows)
        ExpectShown(row);
    // Both formatted rows use the INCH scale, yet they differ: "max step unconverted" keeps 12.7
    // as 12.7, while "step converted" turns 25.4 into 1.0 and 12.7 into 0.5.
    for (const StatusRow& row : FORMATTED_ROWS)
        ExpectShown(row);
}

// A language file whose formatted status texts are faulty: the panes show the built-in texts.
TEST_F(ViewNotifyTest, FormattedStatusTextsOfAFaultyLanguageFileAreTheBuiltInOnes)
{
    // The expected texts stay the built-in ones, so every formatted row must read the same while
    // the helper has a faulty language file in effect.
    WithEachFaultyLanguageFile(FORMATTED_IDS, [this] {
        for (const StatusRow& row : FORMATTED_ROWS)
            ExpectShown(row);
    });
}

TEST_F(ViewNotifyTest, CurrentStitchIsRememberedExceptItsPosition)
{
    MYCDC& dc = Context(m_pView);
    ClearStatusFields(dc);
    dc.nCode2 = 11;
    dc.nCodeArg = 5;
    dc.nCurStitch = 3;
    // Group 2, sub-case 4 with nCurStitch 3 also writes a position text beginning "X = ", spaced
    // unlike group 1's "X= ".
    Status(2, 4);
    EXPECT_EQ(Pane(ID_INDICATOR_POSITION).substr(0, 4), L"X = ");
    // What the panes show again when the window is activated.
    ClearPanes();
    // Group 4 replays the remembered texts: the prompt shows stitch 4 for nCurStitch 3, while the
    // position pane does not get the "X = " text back.
    Status(4, 0);
    EXPECT_EQ(Pane(ID_INDICATOR_VALUES), L"亮片(AC)");
    EXPECT_EQ(Pane(ID_INDICATOR_PROMPT), L"针迹运行到第 4 针");
    EXPECT_NE(Pane(ID_INDICATOR_POSITION).substr(0, 4), L"X = ");
}

TEST_F(ViewNotifyTest, ActivationResendsTheRememberedTextsAndOtherGroupsDoNothing)
{
    MYCDC& dc = Context(m_pView);
    ClearStatusFields(dc);
    dc.nStitchCount = 42;
    dc.bShowPos = 1;
    dc.dPosX = 2.0;
    dc.nObjKind = 0;
    // Groups 0 to 3 fill all four panes and are remembered; group 3 with sub-case 1 names object
    // kind 0.
    Status(0, 0);
    Status(1, 0);
    Status(2, 0);
    Status(3, 1);
    ClearPanes();
    // Group 5, group 2 sub-case 9 and group 3 sub-case 7 must each leave the cleared panes empty.
    Status(5, 0);
    Status(2, 9);
    Status(3, 7);
    for (UINT nPane = ID_INDICATOR_STITCHES; nPane <= ID_INDICATOR_PROMPT; ++nPane)
        EXPECT_EQ(Pane(nPane), L"") << nPane;
    // Activation resends what groups 0 to 3 produced: the count 42, X at 2.00, the blank values
    // text " " of group 2 sub-case 0, and the name of object kind 0.
    Status(4, 0);
    EXPECT_EQ(Pane(ID_INDICATOR_STITCHES), L"42");
    EXPECT_EQ(Pane(ID_INDICATOR_POSITION), L"X= 2.00   Y= 0.00   ");
    EXPECT_EQ(Pane(ID_INDICATOR_VALUES), L" ");
    EXPECT_EQ(Pane(ID_INDICATOR_PROMPT), L"手动单针");
}

// 文件 > 关闭 on the design in front: the panes show the design behind it; closing the last one empties them.
TEST_F(ViewNotifyTest, ClosingTheLastDesignEmptiesThePanes)
{
    // Fills all four panes for one view; only group 3 needs sub-case 1, the object-kind text.
    const auto show = [this](CTessaloomView* pView, int nStitches) {
        MYCDC& dc = Context(pView);
        ClearStatusFields(dc);
        dc.nStitchCount = nStitches;
        dc.bShowPos = 1;
        dc.dPosX = 2.0;
        dc.nObjKind = 0;
        for (int nGroup = 0; nGroup <= 3; ++nGroup)
            pView->SendMessage(WM_DRAW_STATUS, nGroup, nGroup == 3 ? 1 : 0);
    };
    show(m_pView, 42);
    // The second view comes in front, so its texts, 7 stitches, are the ones shown.
    CTessaloomView* pFront = NewView();
    ASSERT_NE(pFront, nullptr);
    show(pFront, 7);
    ASSERT_EQ(Pane(ID_INDICATOR_STITCHES), L"7");
    // Closing the front design activates the one behind, which must resend its own remembered
    // texts.
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    Pump();
    EXPECT_EQ(Pane(ID_INDICATOR_STITCHES), L"42") << "the design behind shows its own";
    EXPECT_EQ(Pane(ID_INDICATOR_PROMPT), L"手动单针");
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    Pump();
    // With no active child left, nothing could resend a text, so the panes must have been emptied
    // by the close itself.
    ASSERT_EQ(static_cast<CMDIFrameWnd*>(m_pFrame)->MDIGetActive(), nullptr);
    for (UINT nPane = ID_INDICATOR_STITCHES; nPane <= ID_INDICATOR_PROMPT; ++nPane)
        EXPECT_EQ(Pane(nPane), L"") << nPane;
    // Its window was closed above, so the pointer must not be used again.
    m_pView = nullptr;
}

TEST_F(ViewNotifyTest, BarToggledSetsTheBarsFlagAndLaysOut)
{
    // The test shows that IDR_BAR_COLOR drives flag 2 and IDR_BAR_SLOWSHOW drives flag 13; lParam
    // gives the new on/off value.
    g_GlobePara.nToolbar[2] = 0;
    g_GlobePara.nToolbar[13] = 1;
    m_pView->SendMessage(WM_BAR_TOGGLED, IDR_BAR_COLOR, 1);
    EXPECT_EQ(g_GlobePara.nToolbar[2], 1);
    m_pView->SendMessage(WM_BAR_TOGGLED, IDR_BAR_SLOWSHOW, 0);
    EXPECT_EQ(g_GlobePara.nToolbar[13], 0);

    // Snapshot taken before the message, to prove that an id which is not a bar resource changes
    // no flag.
    int nFlags[GLOBE_PARA::TOOLBARS];
    std::copy(std::begin(g_GlobePara.nToolbar), std::end(g_GlobePara.nToolbar), nFlags);
    ChangeInCall(m_pView, [](MYCDC& context) { context.dZoom = 0.75; });
    // ID_VIEW_SLOWSHOW changes no flag, but the view still lays out: the vertical scroll range
    // afterwards is 0 to 15000.
    m_pView->SendMessage(WM_BAR_TOGGLED, ID_VIEW_SLOWSHOW, 1);
    EXPECT_TRUE(std::equal(std::begin(nFlags), std::end(nFlags), std::begin(g_GlobePara.nToolbar)));
    int nMin = -1, nMax = -1;
    m_pView->GetScrollRange(SB_VERT, &nMin, &nMax);
    EXPECT_EQ(nMin, 0);
    EXPECT_EQ(nMax, 15000);
    // g_GlobePara is global, so both flags are set back to 1 for later tests.
    g_GlobePara.nToolbar[2] = g_GlobePara.nToolbar[13] = 1;
}

TEST_F(ViewNotifyTest, AcceleratorMessageParksAndReturnsTheShortcuts)
{
    ASSERT_EQ(m_pFrame->GetParkedAccelerators(), nullptr);
    // lParam 2 with nothing parked leaves nothing parked.
    m_pView->SendMessage(WM_DRAW_ACCEL, 0, 2);
    EXPECT_EQ(m_pFrame->GetParkedAccelerators(), nullptr);
    // lParam 1 parks the shortcuts with the frame.
    m_pView->SendMessage(WM_DRAW_ACCEL, 0, 1);
    EXPECT_NE(m_pFrame->GetParkedAccelerators(), nullptr);
    // lParam 2 does not return them once parked; only lParam 0 does, as the next step checks.
    m_pView->SendMessage(WM_DRAW_ACCEL, 0, 2);
    EXPECT_NE(m_pFrame->GetParkedAccelerators(), nullptr);
    m_pView->SendMessage(WM_DRAW_ACCEL, 0, 0);
    EXPECT_EQ(m_pFrame->GetParkedAccelerators(), nullptr);
}

TEST_F(ViewNotifyTest, RulerClickStartsAGuideLineOnce)
{
    MYCDC& dc = Context(m_pView);
    dc.nToolMode = 10;
    dc.nInsertType = -1;
    // The first click starts a guide line: insert type set, tool mode reset to 0, nKey set to 15,
    // and byKind taken from lParam 1.
    m_pView->SendMessage(WM_RULER_CLICK, 0, 1);
    EXPECT_EQ(dc.nInsertType, InputTool::INSERT_GUIDE_LINE);
    EXPECT_EQ(dc.nToolMode, 0);
    EXPECT_EQ(dc.nKey, 15);
    EXPECT_EQ(dc.ptMouse.byKind, 1);
    // Checks that no device context is left in the engine context after the message.
    EXPECT_EQ(dc.pDC, nullptr);

    // Already placing one: the second click is ignored.
    dc.nToolMode = 7;
    // Cleared so that a change made by the second click would show.
    dc.nKey = 0;
    // lParam 2 would change byKind if the click were handled; it stays 1, proving the click was
    // ignored.
    m_pView->SendMessage(WM_RULER_CLICK, 0, 2);
    EXPECT_EQ(dc.nToolMode, 7);
    EXPECT_EQ(dc.nKey, 0);
    EXPECT_EQ(dc.ptMouse.byKind, 1);
}

TEST_F(ViewNotifyTest, ToolParamsFollowTheObjectTypeTable)
{
    struct Case
    {
        // Object type given to SetWorkingCode before the message.
        int nObjType;
        // Sent as wParam of WM_TOOL_PARAMS.
        int nKind;
        // Effect sheet page expected afterwards, e.g. type 1 with kind 8 gives page 1, and type -1
        // with kind 12 gives page 12.
        int nPage;
    } cases[] = {{1, 0, 0},  {1, 8, 1}, {1, 9, 2}, {1, 5, 0},  {2, 7, 7},  {2, 10, 0}, {3, 3, 3},
                 {3, 5, 4},  {4, 9, 8}, {3, 4, 0}, {5, 6, 5},  {6, 8, 6},  {5, 9, 7},  {5, 7, 0},
                 {16, 5, 0}, {9, 7, 7}, {-1, 12, 12}};
    for (const Case& c : cases)
    {
        // First a page no case gives (without a type the kind is the page), so that each case's page is its own.
        const BYTE byCode = m_pView->WorkingFill().byStitchType;
        // With TYPE_NONE the kind becomes the page, so 99, which no case expects, resets the page
        // before each case.
        SetWorkingCode(m_pView, ObjectKind::TYPE_NONE, byCode);
        m_pView->SendMessage(WM_TOOL_PARAMS, 99, 0);
        ASSERT_EQ(m_pView->EffectSheetPage(), 99);
        // The working stitch code is kept; only the object type changes between cases.
        SetWorkingCode(m_pView, c.nObjType, byCode);
        m_pView->SendMessage(WM_TOOL_PARAMS, c.nKind, 0);
        EXPECT_EQ(m_pView->EffectSheetPage(), c.nPage) << "type " << c.nObjType << " kind " << c.nKind;
    }

    int nPage = -1, nStitchType = -1;
    // A nonzero lParam (4 here) also files an object-sheet request, and that request carries page
    // 4.
    m_pView->SendMessage(WM_TOOL_PARAMS, 9, 4);
    ASSERT_TRUE(m_pView->ObjectSheetRequest(nPage, nStitchType));
    EXPECT_EQ(nPage, 4);

    // The stitch type of an enabled button (every one while nothing is selected); the working one for a greyed
    // button (none with manual stitches).
    SetWorkingCode(m_pView, ObjectKind::TYPE_NONE, STITCH_FILL::CODE_MANUAL);
    ShowWorkingRecords(m_pView);
    ASSERT_TRUE(ToolButtonEnabled(m_pView, CTessaloomView::BUTTON_E));
    m_pView->SendMessage(WM_TOOL_PARAMS, 3, 6);
    ASSERT_TRUE(m_pView->ObjectSheetRequest(nPage, nStitchType));
    EXPECT_EQ(nStitchType, 6);
    // With a manual object type the towel button is greyed; the request then carries 2, not the 6
    // sent.
    SetWorkingCode(m_pView, ObjectKind::TYPE_MANUAL, STITCH_FILL::CODE_MANUAL);
    ShowWorkingRecords(m_pView);
    ASSERT_FALSE(ToolButtonEnabled(m_pView, CTessaloomView::BUTTON_TOWEL));
    m_pView->SendMessage(WM_TOOL_PARAMS, 10, 6);
    ASSERT_TRUE(m_pView->ObjectSheetRequest(nPage, nStitchType));
    EXPECT_EQ(nStitchType, 2);
}

TEST_F(ViewNotifyTest, SelectionChangeRefreshesWithoutChangingTheDesign)
{
    // Two run lines; the second gets a trim at its end from the property bar's end button.
    DrawRunLine(m_pView, CPoint(150, 150));
    DrawRunLine(m_pView, CPoint(150, 300));
    MYCDC& dc = Context(m_pView);
    // Deselect everything and report it, so the view's own selection state starts empty.
    CancelOtherObjSelected_Draw(&dc);
    m_pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
    ASSERT_FALSE(HasSelection(m_pView));
    SelThePrevObj_Draw(&dc);
    m_pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
    ASSERT_TRUE(HasSelection(m_pView));
    // The idle update enables the property bar's end-code button for the new selection before it
    // is clicked.
    m_pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    MenuVisit visit;
    // Index of the popup item the dismisser picks when the end-code button opens its menu.
    visit.nChoose = 2;  // 剪线
    {
        // The dismisser lives only for the click, so it catches the popup the button opens and
        // nothing later.
        CMenuDismisser menus(visit);
        m_pFrame->GetTopToolbar().GetDlgItem(IDC_PROPBAR_ENDCODE)->SendMessage(BM_CLICK);
    }
    Pump();
    ASSERT_TRUE(visit.bSeen);
    // The second line's end code after the trim; the first line keeps a different one, as the
    // assertion below checks.
    const int nTrimmedEnd = dc.nEndCode;

    // The first line shown, then the second again: only the end code differs from the shown one, both pictures
    // follow.
    SelThePrevObj_Draw(&dc);
    // The first line's codes; the selection change must send both pictures for them, wParam 0 for
    // start and 1 for end.
    const int nShownStart = dc.nStartCode, nShownEnd = dc.nEndCode;
    {
        CMessageRecorder frame(m_pFrame->m_hWnd, {WM_FUNCCODE_BUTTON});
        m_pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
        ASSERT_TRUE(frame.Matches({{WM_FUNCCODE_BUTTON, Msg::Sent | Msg::WParam | Msg::LParam, 0, nShownStart},
                                   {WM_FUNCCODE_BUTTON, Msg::Sent | Msg::WParam | Msg::LParam, 1, nShownEnd}}));
    }
    ASSERT_NE(nShownEnd, nTrimmedEnd);
    SelTheNextObj_Draw(&dc);
    ASSERT_TRUE(IsSelSomeObjs(&dc));
    // Cleared so the next selection change can be shown not to mark the object modified.
    SetObjModifiedFlag(&dc, 0);
    const int nStitches = dc.nStitchCount;
    const int nStartCode = dc.nStartCode, nEndCode = dc.nEndCode;
    ASSERT_EQ(nEndCode, nTrimmedEnd);
    ASSERT_EQ(nShownStart, nStartCode);
    {
        CMessageRecorder frame(m_pFrame->m_hWnd, {WM_FUNCCODE_BUTTON});
        // Only the end code differs from what is shown, yet both pictures are sent again.
        m_pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
        EXPECT_TRUE(frame.Matches({{WM_FUNCCODE_BUTTON, Msg::Sent | Msg::WParam | Msg::LParam, 0, nStartCode},
                                   {WM_FUNCCODE_BUTTON, Msg::Sent | Msg::WParam | Msg::LParam, 1, nEndCode}}));
    }
    // The refresh must leave the selection, modified flag, stitch count and codes as they were.
    EXPECT_TRUE(HasSelection(m_pView));
    EXPECT_FALSE(GetObjModifiedFlag(&dc));
    EXPECT_EQ(dc.nStitchCount, nStitches);
    EXPECT_EQ(dc.nStartCode, nStartCode);
    EXPECT_EQ(dc.nEndCode, nEndCode);

    // Nothing differs: no picture is sent.
    CMessageRecorder frame(m_pFrame->m_hWnd, {WM_FUNCCODE_BUTTON});
    // The same object shown again: nothing differs, so no WM_FUNCCODE_BUTTON is sent.
    m_pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
    EXPECT_TRUE(frame.Matches({}));
}

TEST_F(ViewNotifyTest, ListWindowsFollowTheDesign)
{
    DrawRunLine(m_pView, CPoint(150, 150));
    MYCDC& dc = Context(m_pView);
    // Nothing to refresh while neither window exists.
    m_pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
    // Neither list window exists yet, so the selection change must not touch either list.
    EXPECT_FALSE(m_pView->ObjectListWindow().List().IsScrollToSelectionAsked());
    EXPECT_EQ(m_pView->StitchListWindow()->Grid().GetRowCount(), 0);

    // The stitch list's template comes with its own window: a plain window stands in for it here.
    m_pView->StitchListWindow()->CreateModeless(&dc);
    // If CreateModeless made no window, a one-pixel STATIC child gives the stitch list a handle so
    // the view treats it as open.
    if (m_pView->StitchListWindow()->GetSafeHwnd() == NULL)
    {
        ASSERT_TRUE(m_pView->StitchListWindow()->CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 1, 1), m_pView, 0));
    }
    ASSERT_TRUE(m_pView->ObjectListWindow().CreateModeless(&dc));
    // Marks the object list as shown, so the next selection change refreshes it.
    m_pView->ObjectListWindow().MarkShown();
    // The stitch grid's current row must follow this value: 2 gives row 2.
    dc.nCurStitch = 2;
    m_pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
    EXPECT_GT(dc.nStitchCount, 0);
    EXPECT_EQ(m_pView->StitchListWindow()->Grid().GetRowCount(), dc.nStitchCount);
    EXPECT_EQ(m_pView->StitchListWindow()->Grid().GetCurrentRow(), 2);
    EXPECT_TRUE(m_pView->ObjectListWindow().List().IsScrollToSelectionAsked());
    EXPECT_GT(m_pView->ObjectListWindow().List().RowCount(), 0);
    // Destroyed here, while the view still exists.
    m_pView->ObjectListWindow().DestroyWindow();
}

TEST_F(ViewNotifyTest, ControlTimerRunsTheSimulationStates)
{
    DrawRunLine(m_pView, CPoint(150, 150));
    MYCDC& dc = Context(m_pView);
    // Id of the timer whose ticks act on PendingSimulation.
    const UINT_PTR nControl = m_pView->ControlTimer();

    // Start requested while the simulation is not active: nothing starts.
    m_pView->SendMessage(WM_COMMAND, ID_SLOW_PLAY, 0);
    // Play only records SIM_START and checks the button; the control timer acts on the request
    // later.
    ASSERT_EQ(m_pView->PendingSimulation(), CTessaloomView::SIM_START);
    EXPECT_EQ(StateOf(m_pView, ID_SLOW_PLAY).nCheck, 1);
    // Replay off: the tick must leave the request pending.
    dc.bSlowShow = 0;
    m_pView->SendMessage(WM_TIMER, nControl, 0);
    EXPECT_EQ(m_pView->PendingSimulation(), CTessaloomView::SIM_START);

    // Active: the replay is prepared and the step timer advances it.
    dc.bSlowShow = 1;
    dc.nSlowShowState = 2;
    // With the replay on, the tick prepares it from position 0 and moves to SIM_RUNNING.
    m_pView->SendMessage(WM_TIMER, nControl, 0);
    EXPECT_EQ(m_pView->PendingSimulation(), CTessaloomView::SIM_RUNNING);
    EXPECT_EQ(dc.nSlowShowPos, 0);
    // Waits up to about a second, 100 times 10 ms, for the step timer to advance the position.
    for (int i = 0; i < 100 && dc.nSlowShowPos == 0; ++i)
    {
        ::Sleep(10);
        Pump();
    }
    EXPECT_GT(dc.nSlowShowPos, 0);

    // Resume requested (play again while the replay is off but still running): a fresh step timer, running again.
    dc.bSlowShow = 0;
    // Play while the replay is off but still running becomes SIM_RESUME rather than SIM_START.
    m_pView->SendMessage(WM_COMMAND, ID_SLOW_PLAY, 0);
    ASSERT_EQ(m_pView->PendingSimulation(), CTessaloomView::SIM_RESUME);
    m_pView->SendMessage(WM_TIMER, nControl, 0);
    EXPECT_EQ(m_pView->PendingSimulation(), CTessaloomView::SIM_RUNNING);

    // The engine reports the end: the stop routine asks the control timer to stop.
    m_pView->SendMessage(WM_DRAW_SLOWSHOW_END, 0, 0);
    // The end notification turns the replay off, unchecks the button and leaves a stop request for
    // the control timer.
    EXPECT_EQ(m_pView->PendingSimulation(), CTessaloomView::SIM_STOP);
    EXPECT_EQ(dc.bSlowShow, 0);
    EXPECT_EQ(StateOf(m_pView, ID_SLOW_PLAY).nCheck, 0);

    // Stop requested: the step timer goes and the state is idle.
    m_pView->SendMessage(WM_TIMER, nControl, 0);
    EXPECT_EQ(m_pView->PendingSimulation(), CTessaloomView::SIM_IDLE);
    // KillTimer fails because the stop tick already killed the step timer.
    EXPECT_FALSE(m_pView->KillTimer(m_pView->StepTimer()));
    EXPECT_EQ(dc.pDC, nullptr);
}

TEST_F(ViewNotifyTest, WithoutAContextNothingHappens)
{
    MYCDC& dc = Context(m_pView);
    dc.nInsertType = -1;
    dc.nToolMode = 0;
    g_GlobePara.nToolbar[2] = 1;
    ClearPanes();
    // A view that no first update bound to a document's context, beside one that has a context.
    CTessaloomView* pBare = new CTessaloomView;
    // Created directly, with no document, so no first update gives it an engine context.
    ASSERT_TRUE(pBare->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), m_pFrame, 0xE900, nullptr));
    ASSERT_EQ(pBare->EngineContext(), nullptr);
    const UINT messages[] = {WM_DRAW_STATUS,  WM_DRAW_CURSOR, WM_DRAW_SLOWSHOW_END, WM_DRAW_SELCHANGE,
                             WM_DRAW_ACCEL,   WM_DRAW_BADROW, WM_ZOOM_FIT,          WM_RULER_CLICK,
                             WM_VIEW_NOOP};
    // lParam 1 is passed, as the ruler and accelerator messages would act on it; each message must
    // return 0.
    for (UINT nMessage : messages)
        EXPECT_EQ(pBare->SendMessage(nMessage, 0, 1), 0) << nMessage;
    pBare->SendMessage(WM_TIMER, pBare->ControlTimer(), 0);
    pBare->SendMessage(WM_COMMAND, ID_VIEW_ZOOM_IN, 0);
    pBare->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(pBare->PendingSimulation(), CTessaloomView::SIM_IDLE);
    // The other view's context, the frame's shortcuts and the panes are all left as set above.
    EXPECT_EQ(dc.nInsertType, -1);
    EXPECT_EQ(m_pFrame->GetParkedAccelerators(), nullptr);
    EXPECT_EQ(Pane(ID_INDICATOR_STITCHES), L"");
    // Destroyed and pumped so the bare window is gone before the fixture tears down.
    pBare->DestroyWindow();
    Pump();
}

TEST_F(ViewNotifyTest, CrossHairFollowsTheCursorOnlyInsideTheView)
{
    MYCDC& dc = Context(m_pView);
    CRect rectClient;
    m_pView->GetClientRect(&rectClient);
    CPoint inside = rectClient.CenterPoint();
    m_pView->ClientToScreen(&inside);
    // Five pixels beyond the client's bottom-right corner, so the cursor is certain to be outside
    // the view.
    CPoint outside(rectClient.right + 5, rectClient.bottom + 5);
    m_pView->ClientToScreen(&outside);
    struct Case
    {
        const char* pszName;
        int nSwitch;
        CPoint cursor;
        bool bFollows;
    } cases[] = {{"switch off", 0, inside, false}, {"outside", 1, outside, false}, {"inside", 1, inside, true}};
    for (const Case& c : cases)
    {
        // The cross-hair follows only when this switch is 1 and the cursor is inside the view.
        dc.nDisplaySwitchHigh[3] = c.nSwitch;
        // -1 marks "not followed": any handled cursor update overwrites it.
        dc.ptMouse.x = dc.ptMouse.y = -1.0;
        ::SetCursorPos(c.cursor.x, c.cursor.y);
        m_pView->SendMessage(WM_DRAW_CURSOR, 0, 0);
        EXPECT_EQ(dc.ptMouse.x != -1.0, c.bFollows) << c.pszName;
        EXPECT_EQ(dc.pDC, nullptr);
    }
    // Reset so later tests start with the cross-hair switch off.
    dc.nDisplaySwitchHigh[3] = 0;
}

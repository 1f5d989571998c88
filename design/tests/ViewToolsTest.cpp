// The insert tools and the tool modes: what each command gives the engine, the working records and the property
// bar, and what it refuses.
#include "ViewToolsFixture.h"

#include "AppMessages.h"
#include "EngineMessages.h"
#include "Figora.h"
#include "InputTool.h"
#include "STITCH_FILL.h"
#include "resource.h"

namespace
{
// Case value meaning no WM_PROPBAR_PAGE is expected.
const int NO_PAGE = -1;
// Case value meaning the field keeps what the test set before the command (-7 for the object type,
// 99 for the working code).
const int UNCHANGED = -1;

class ViewToolsTest : public ViewToolsFixture
{
protected:
    void SetUp() override
    {
        ViewToolsFixture::SetUp();
        if (m_pView != nullptr)
        {
            // Every case edits the engine's default fill, so a view without one fails here rather
            // than in the test body.
            ASSERT_NE(Context(m_pView).pDefStitchFill, nullptr);
        }
    }

    // Back to the select tool with nothing drawn pending.
    void Reset()
    {
        MYCDC& dc = Context(m_pView);
        // Busy and backdrop editing are cleared first because either one makes the select command
        // refuse.
        dc.nBusy = 0;
        dc.bPictureEdit = 0;
        Command(ID_TOOL_SELECT);
        ASSERT_EQ(dc.nInsertType, InputTool::INSERT_NONE);
        ASSERT_EQ(dc.nInputStep, 0);
    }
};
}  // namespace

TEST_F(ViewToolsTest, EachToolSetsItsTypesRecordsAndPage)
{
    struct Case
    {
        int nDefaultCode;
        int nOffsetType;
        UINT nCommand;
        int nInsertType;
        int nObjType;
        int nMode;     // NO_PAGE: no page request
        int nSubMode;
        int nCodeAfter;  // UNCHANGED: the working record is not reloaded
    } cases[] = {
        {14, 0, ID_TOOL_CENTRE_LINE, 12, 2, 3, 0, 3},
        {4, 2, ID_TOOL_COMPOUND_FILL, 13, 5, 4, 3, 4},
        {13, 0, ID_TOOL_OPPOSITE_SIDES, 10, 4, 3, 6, 13},
        {13, 0, ID_TOOL_DOUBLE_SIDES, 11, 3, 3, 6, 13},
        {13, 0, ID_TOOL_CENTRE_LINE, 12, 2, 3, 6, 13},
        {10, 0, ID_TOOL_AUTO_STITCH, 8, 1, 2, 1, 10},
        {3, 0, ID_TOOL_AUTO_STITCH, 8, 1, 2, 0, 1},
        {5, 0, ID_TOOL_INLAY, 17, 16, 6, 1, 5},
        {4, 1, ID_TOOL_TEXT, 6, 10, 8, 3, 4},
        {7, 0, ID_TOOL_TEXT, 6, 10, 8, 1, 3},
        {2, 0, ID_TOOL_MANUAL_STITCH, 7, 0, 1, 0, 2},
        {1, 0, ID_TOOL_BRANCH, 9, 8, 5, 0, 1},
        {4, 0, ID_TOOL_BRANCH, 9, 8, 5, 0, 1},
        {12, 0, ID_TOOL_STAR, 14, 7, 7, 0, UNCHANGED},
        {12, 0, ID_TOOL_RECTANGLE, 3, 13, 9, 0, UNCHANGED},
        {12, 0, ID_TOOL_ELLIPSE, 2, 14, 9, 0, UNCHANGED},
        {12, 0, ID_TOOL_POLYLINE, 1, 12, 9, 0, UNCHANGED},
        {4, 5, ID_TOOL_CENTRE_LINE, 12, 2, NO_PAGE, 0, 4},  // an unknown offset type has no page
        {14, 0, ID_TOOL_RING, 15, UNCHANGED, NO_PAGE, 0, UNCHANGED},
    };
    // Where nCodeAfter differs from nDefaultCode, the tool put its own code into both the default
    // and the working record. For example, centre line on default 14 gives 3, but it keeps 13;
    // auto stitch keeps 10 but turns 3 into 1. The shape tools and the ring leave the working
    // record alone.
    MYCDC& dc = Context(m_pView);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "command " << c.nCommand << " default " << c.nDefaultCode);
        Reset();
        dc.pDefStitchFill->byStitchType = static_cast<BYTE>(c.nDefaultCode);
        dc.pDefStitchFill->tatami.byOffsetType = static_cast<BYTE>(c.nOffsetType);
        // The -7 object type and the 99 code are values no tool gives, so any other value after
        // the command came from the tool.
        const BYTE byWorking = 99;  // what only a reload changes
        SetWorkingCode(m_pView, -7, byWorking);
        MessageSequence expected;
        // Only WM_PROPBAR_PAGE is recorded, so an empty expected sequence asserts that no page was
        // requested.
        if (c.nMode != NO_PAGE)
            expected.push_back({WM_PROPBAR_PAGE, Msg::Sent | Msg::WParam | Msg::LParam, static_cast<WPARAM>(c.nMode),
                                c.nSubMode});
        {
            // The recorder is scoped to the command alone, so later StateOf calls and keys are not
            // recorded.
            CMessageRecorder frame(m_pFrame->m_hWnd, {WM_PROPBAR_PAGE});
            Command(c.nCommand);
            EXPECT_TRUE(frame.Matches(expected));
        }
        EXPECT_EQ(dc.nInsertType, c.nInsertType);
        EXPECT_EQ(dc.nToolMode, 0);
        EXPECT_EQ(dc.nKey, 15) << "the running tool was ended";
        // The ring keeps the -7 object type that SetWorkingCode set.
        EXPECT_EQ(m_pView->WorkingObjectType(), c.nObjType == UNCHANGED ? -7 : c.nObjType);
        if (c.nCodeAfter == UNCHANGED)
        {
            EXPECT_EQ(m_pView->WorkingFill().byStitchType, byWorking);
            EXPECT_EQ(dc.pDefStitchFill->byStitchType, c.nDefaultCode);
        }
        else
        {
            EXPECT_EQ(m_pView->WorkingFill().byStitchType, c.nCodeAfter);
            EXPECT_EQ(dc.pDefStitchFill->byStitchType, c.nCodeAfter);
        }
        // The ring is left out of the check and enabled state checks.
        if (c.nCommand != ID_TOOL_RING)
        {
            EXPECT_EQ(StateOf(c.nCommand).nCheck, 1);
            EXPECT_TRUE(StateOf(c.nCommand).bEnabled);
        }
        EXPECT_EQ(StateOf(ID_TOOL_SELECT).nCheck, 0);
        // An outline tool is the one Space starts again from the automatic single-stitch tool.
        if (c.nInsertType != 7 && c.nInsertType != InputTool::INSERT_RUN_LINE)
        {
            // The auto-stitch tool is chosen first; Space must then send exactly this case's
            // command back to the view.
            Command(ID_TOOL_AUTO_STITCH);
            CMessageRecorder view(m_pView->m_hWnd, {WM_COMMAND});
            Key(m_pView, VK_SPACE);
            EXPECT_TRUE(view.Matches({{WM_COMMAND, Msg::Sent | Msg::WParam, c.nCommand}}));
        }
    }
}

TEST_F(ViewToolsTest, ARefusedToolCommandChangesNothing)
{
    MYCDC& dc = Context(m_pView);
    // Opposite sides is insert type 10, which every case below must leave in place.
    Command(ID_TOOL_OPPOSITE_SIDES);
    ASSERT_EQ(dc.nInsertType, 10);
    struct Case
    {
        const char* pszWhat;
        int nBusy;
        UINT nCommand;
    } cases[] = {{"the same tool again", 0, ID_TOOL_OPPOSITE_SIDES}, {"busy", 2, ID_TOOL_AUTO_STITCH},
                 {"busy", 2, ID_TOOL_MEASURE},                      {"busy", 2, ID_TOOL_RECTANGLE}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszWhat);
        dc.nBusy = c.nBusy;
        dc.nKey = 0;
        // The object type is reset to -7 each round while the stitch type is kept, so a reload
        // would show as a changed object type.
        SetWorkingCode(m_pView, -7, m_pView->WorkingFill().byStitchType);
        CMessageRecorder frame(m_pFrame->m_hWnd, {WM_PROPBAR_PAGE});
        Command(c.nCommand);
        EXPECT_EQ(dc.nInsertType, 10);
        EXPECT_EQ(dc.nKey, 0) << "no engine input";
        EXPECT_EQ(m_pView->WorkingObjectType(), -7);
        // An empty match means no property page was requested.
        EXPECT_TRUE(frame.Matches({}));
    }
    // Busy is cleared before teardown.
    dc.nBusy = 0;
}

TEST_F(ViewToolsTest, AToolEndsTextInputButWaitsForAnyOtherInput)
{
    MYCDC& dc = Context(m_pView);
    Command(ID_TOOL_TEXT);
    ASSERT_EQ(dc.nInsertType, InputTool::INSERT_TEXT);
    Click(m_pView, CPoint(150, 200));
    // A typed character after the click gives the text input something to keep; lParam 1 is the
    // repeat count.
    m_pView->SendMessage(WM_CHAR, 'A', 1);
    ASSERT_GT(dc.nInputStep, 0);
    // A tool command ends a text input: the step returns to 0 and the text stays in the object
    // list.
    Command(ID_TOOL_AUTO_STITCH);
    EXPECT_EQ(dc.nInsertType, InputTool::INSERT_RUN_LINE);
    EXPECT_EQ(dc.nInputStep, 0);
    EXPECT_TRUE(GetObjInfoToList_Draw(&dc)) << "the text was kept";

    Command(ID_TOOL_COMPOUND_FILL);
    Click(m_pView, CPoint(150, 150));
    Click(m_pView, CPoint(300, 160));
    ASSERT_GT(dc.nInputStep, 0);
    // With two outline points placed, none of these commands ends the fill input or changes its
    // insert type; only Escape below does.
    for (UINT nCommand : {ID_TOOL_AUTO_STITCH, ID_TOOL_TEXT, ID_TOOL_MEASURE, ID_TOOL_SELECT, ID_TOOL_RESHAPE})
    {
        Command(nCommand);
        EXPECT_EQ(dc.nInsertType, InputTool::INSERT_FILL) << nCommand;
        EXPECT_GT(dc.nInputStep, 0) << nCommand;
    }
    Key(m_pView, VK_ESCAPE);
    EXPECT_EQ(dc.nInputStep, 0);
}

TEST_F(ViewToolsTest, MeasuringLeavesTheLastOutlineToolForSpace)
{
    MYCDC& dc = Context(m_pView);
    Command(ID_TOOL_COMPOUND_FILL);
    const int nObjType = m_pView->WorkingObjectType();
    {
        CMessageRecorder frame(m_pFrame->m_hWnd, {WM_PROPBAR_PAGE});
        // Measuring requests no page and keeps the working object type, so Space afterwards still
        // restarts the compound fill.
        Command(ID_TOOL_MEASURE);
        EXPECT_TRUE(frame.Matches({}));
    }
    // The measure tool uses insert type -4.
    EXPECT_EQ(dc.nInsertType, -4);
    EXPECT_EQ(dc.nToolMode, 0);
    EXPECT_EQ(m_pView->WorkingObjectType(), nObjType);
    EXPECT_EQ(StateOf(ID_TOOL_MEASURE).nCheck, 1);
    Command(ID_TOOL_AUTO_STITCH);
    Key(m_pView, VK_SPACE);
    EXPECT_EQ(dc.nInsertType, InputTool::INSERT_FILL);
}

TEST_F(ViewToolsTest, WithoutEngineDefaultsOnlyTheWorkingCodeChanges)
{
    MYCDC& dc = Context(m_pView);
    STITCH_FILL* pDefault = dc.pDefStitchFill;
    const BYTE byDefault = pDefault->byStitchType;
    // With no engine default record, the command can only change the working record; the pointer
    // is put back right after the command so later code sees it again.
    dc.pDefStitchFill = nullptr;
    SetWorkingCode(m_pView, m_pView->WorkingObjectType(), STITCH_FILL::CODE_TOWEL);
    Command(ID_TOOL_CENTRE_LINE);
    dc.pDefStitchFill = pDefault;
    // Centre line turns the towel code into satin even without a default record.
    EXPECT_EQ(m_pView->WorkingFill().byStitchType, STITCH_FILL::CODE_SATIN);
    EXPECT_EQ(pDefault->byStitchType, byDefault);
}

TEST_F(ViewToolsTest, ToolModes)
{
    MYCDC& dc = Context(m_pView);
    struct Case
    {
        UINT nCommand;
        // The tool mode left by the earlier select and nFromCommand, checked before the case runs.
        int nFromMode;      // tool mode before, set by its command
        UINT nFromCommand;  // 0: none
        bool bPictureEdit;
        int nToolMode;
        int nInsertType;
    } cases[] = {
        {ID_TOOL_POLY_SELECT, 0, 0, false, 0, -2},
        {ID_TOOL_RESHAPE, 0, 0, false, 3, -1},
        {ID_TOOL_EDIT_STITCHES, 0, 0, false, 10, -1},
        {ID_TOOL_ANGLE_LINE, 0, 0, false, 13, -5},
        {ID_TOOL_EDIT_SEQUINS, 0, 0, false, 20, -1},
        {ID_TOOL_RESHAPE, 0, 0, true, 0, -1},
        {ID_TOOL_EDIT_STITCHES, 0, 0, true, 0, -1},
        {ID_TOOL_ANGLE_LINE, 0, 0, true, 0, -1},
        {ID_TOOL_EDIT_SEQUINS, 0, 0, true, 0, -1},
        {ID_TOOL_SELECT, 3, ID_TOOL_RESHAPE, false, 0, -1},
        {ID_TOOL_POLY_SELECT, 10, ID_TOOL_EDIT_STITCHES, false, 0, -2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "command " << c.nCommand << " picture edit " << c.bPictureEdit);
        // Each case starts from the select tool, then from nFromCommand when one is given.
        Command(ID_TOOL_SELECT);
        if (c.nFromCommand != 0)
            Command(c.nFromCommand);
        ASSERT_EQ(dc.nToolMode, c.nFromMode);
        dc.bPictureEdit = c.bPictureEdit ? 1 : 0;
        dc.nKey = 0;
        // In backdrop editing these mode commands leave mode 0 and insert type -1, and send
        // nothing to the engine (nKey stays 0).
        Command(c.nCommand);
        EXPECT_EQ(dc.nToolMode, c.nToolMode);
        EXPECT_EQ(dc.nInsertType, c.nInsertType);
        EXPECT_EQ(dc.nKey, c.bPictureEdit ? 0 : 15);
        if (!c.bPictureEdit)
        {
            EXPECT_EQ(StateOf(c.nCommand).nCheck, 1);
            EXPECT_TRUE(StateOf(c.nCommand).bEnabled);
        }
        // Cleared so the next case's select is not refused.
        dc.bPictureEdit = 0;
    }
}

TEST_F(ViewToolsTest, SelectTellsTheBarsOnceAndNotAgain)
{
    MYCDC& dc = Context(m_pView);
    // A run line is drawn first so the design has an object before edit stitches is chosen.
    DrawRunLine(m_pView, CPoint(150, 150));
    Command(ID_TOOL_EDIT_STITCHES);
    Pump();
    ASSERT_EQ(dc.nToolMode, 10);
    {
        CMessageRecorder view(m_pView->m_hWnd, {WM_DRAW_SELCHANGE});
        Command(ID_TOOL_SELECT);
        Pump();
        // Leaving a tool mode for select sends exactly one WM_DRAW_SELCHANGE.
        EXPECT_EQ(view.Count(WM_DRAW_SELCHANGE), 1);
    }
    EXPECT_EQ(dc.nToolMode, 0);
    EXPECT_EQ(dc.nInsertType, -1);
    EXPECT_EQ(StateOf(ID_TOOL_SELECT).nCheck, 1);
    {
        CMessageRecorder view(m_pView->m_hWnd, {WM_DRAW_SELCHANGE});
        dc.nKey = 0;
        Command(ID_TOOL_SELECT);
        Pump();
        // Select while already selecting sends no selection change and no engine input.
        EXPECT_EQ(view.Count(WM_DRAW_SELCHANGE), 0);
        EXPECT_EQ(dc.nKey, 0);
    }
}

TEST_F(ViewToolsTest, BackdropEditingTogglesBothWaysAndShowsItsPage)
{
    MYCDC& dc = Context(m_pView);
    // Reshape puts a tool mode in place, which each toggle must clear to mode 0 and insert type
    // -1.
    Command(ID_TOOL_RESHAPE);
    for (int nExpected : {1, 0})
    {
        CMessageRecorder frame(m_pFrame->m_hWnd, {WM_PROPBAR_PAGE});
        Command(ID_TOOL_PICTURE_EDIT);
        // The same page, 9 with sub-page 0, is requested both when backdrop editing turns on and
        // when it turns off.
        EXPECT_TRUE(frame.Matches({{WM_PROPBAR_PAGE, Msg::Sent | Msg::WParam | Msg::LParam, 9, 0}}));
        EXPECT_EQ(dc.bPictureEdit, nExpected);
        EXPECT_EQ(StateOf(ID_TOOL_PICTURE_EDIT).nCheck, nExpected);
        EXPECT_EQ(dc.nToolMode, 0);
        EXPECT_EQ(dc.nInsertType, -1);
    }
    // A tool command leaves backdrop editing.
    Command(ID_TOOL_PICTURE_EDIT);
    // The first toggle turns backdrop editing on again, so the polyline command is what ends it.
    Command(ID_TOOL_POLYLINE);
    EXPECT_EQ(dc.bPictureEdit, 0);
}

TEST_F(ViewToolsTest, BackdropEditingEndsAnInputFirst)
{
    MYCDC& dc = Context(m_pView);
    Command(ID_TOOL_AUTO_STITCH);
    Click(m_pView, CPoint(150, 150));
    Click(m_pView, CPoint(300, 160));
    ASSERT_GT(dc.nInputStep, 0);
    // Backdrop editing ends the running run line first, and that leaves stitches in the design.
    Command(ID_TOOL_PICTURE_EDIT);
    EXPECT_EQ(dc.bPictureEdit, 1);
    EXPECT_EQ(dc.nInputStep, 0) << "the run line was ended, not left half-drawn";
    EXPECT_GT(dc.nStitchCount, 0);
    Command(ID_TOOL_PICTURE_EDIT);
    Command(ID_TOOL_AUTO_STITCH);
    EXPECT_EQ(dc.nInsertType, InputTool::INSERT_RUN_LINE) << "the tools work again";
}

TEST_F(ViewToolsTest, CurveToArcAndStitchGeneration)
{
    MYCDC& dc = Context(m_pView);
    Command(ID_TOOL_CURVE_TO_ARC);
    // The arc mode is 2 when on and 1 when off.
    EXPECT_EQ(dc.nArcMode, 2);
    EXPECT_EQ(StateOf(ID_TOOL_CURVE_TO_ARC).nCheck, 1);
    dc.bPictureEdit = 1;
    // Backdrop editing refuses the command, so the mode stays 2.
    Command(ID_TOOL_CURVE_TO_ARC);
    EXPECT_EQ(dc.nArcMode, 2) << "refused in backdrop editing";
    dc.bPictureEdit = 0;
    Command(ID_TOOL_CURVE_TO_ARC);
    EXPECT_EQ(dc.nArcMode, 1);
    EXPECT_EQ(StateOf(ID_TOOL_CURVE_TO_ARC).nCheck, 0);

    // The engine's switch is the reference for the check and for the toggle.
    SetCreateStitchSwitch_Draw(&dc, false);
    EXPECT_EQ(StateOf(ID_TOOL_CREATE_STITCH).nCheck, 0);
    Command(ID_TOOL_CREATE_STITCH);
    EXPECT_TRUE(GetCurCreateStitchSwitch_Draw(&dc));
    EXPECT_EQ(StateOf(ID_TOOL_CREATE_STITCH).nCheck, 1);
    for (int nRefusal = 0; nRefusal < 2; ++nRefusal)
    {
        // Round 0 is backdrop editing and round 1 is busy; each must leave the switch on.
        dc.bPictureEdit = nRefusal == 0 ? 1 : 0;
        dc.nBusy = nRefusal == 1 ? 2 : 0;
        Command(ID_TOOL_CREATE_STITCH);
        EXPECT_TRUE(GetCurCreateStitchSwitch_Draw(&dc)) << nRefusal;
    }
    dc.bPictureEdit = 0;
    dc.nBusy = 0;
    Command(ID_TOOL_CREATE_STITCH);
    EXPECT_FALSE(GetCurCreateStitchSwitch_Draw(&dc));
    // The engine's stitch creation is switched back on for the tests that follow.
    SetCreateStitchSwitch_Draw(&dc, true);
}

TEST_F(ViewToolsTest, HandTextureDoesNothing)
{
    MYCDC& dc = Context(m_pView);
    dc.nKey = 0;
    // The command is enabled but sends no engine input and keeps insert type -1.
    Command(ID_TOOL_HAND_TEXTURE);
    EXPECT_EQ(dc.nKey, 0);
    EXPECT_EQ(dc.nInsertType, -1);
    EXPECT_TRUE(StateOf(ID_TOOL_HAND_TEXTURE).bEnabled);
}

TEST_F(ViewToolsTest, ApplyEnvelopePopsUpItsShapesOutsideBackdropEditing)
{
    MYCDC& dc = Context(m_pView);
    EXPECT_TRUE(StateOf(ID_TOOL_APPLY_ENVELOPE).bEnabled);

    // The envelope shapes pop up at the cursor, not in backdrop editing.
    ::SetCursorPos(400, 300);
    for (BYTE bPictureEdit : {0, 1})
    {
        dc.bPictureEdit = bPictureEdit;
        MenuVisit visit;
        {
            // The dismisser closes any menu the command opens and records it in visit; it is
            // scoped so the menu is gone before the checks.
            CMenuDismisser menus(visit);
            Command(ID_TOOL_APPLY_ENVELOPE);
        }
        EXPECT_EQ(visit.bSeen, bPictureEdit == 0);
        if (visit.bSeen)
        {
            // When the shapes menu opens, its first item is ID_ENVELOPE_FIRST.
            EXPECT_EQ(visit.ids.front(), static_cast<UINT>(ID_ENVELOPE_FIRST));
        }
    }
    // Backdrop editing is cleared again after the last pass.
    dc.bPictureEdit = 0;
}

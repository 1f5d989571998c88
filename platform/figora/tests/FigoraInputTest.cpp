// The insert tools driven as the view drives them: ptCursor and nKey set, then the engine's input calls;
// the engine's messages are caught by a real window under Wine.
#include "CFigoraEngine.h"
#include "FigoraBoard.h"
#include "FunctionCode.h"
#include "InputTool.h"
#include "Needlora.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
// Key codes sent through Key(); 13, 8 and 27 are the Windows virtual-key codes for Enter,
// Backspace and Escape.
const int ENTER = 13;
const int BACKSPACE = 8;
const int ESCAPE = 27;
// As the tests use it, this key ends the tool: a complete input is committed, an incomplete one is
// dropped, and nInsertType becomes -1 either way.
const int END_TOOL = 15;
// Any click whose x is -1 is read as this marker, so a table can never list a real click at x =
// -1.
const int NEXT_OUTLINE = -1;  // in a click list: Enter between two outlines

// Copies the context's stitch list into a vector in list order; GetNext returns the element at pos
// and moves pos on, and the loop ends when pos becomes null, so an empty list gives an empty
// vector.
std::vector<STITCH_PT> StitchesOf(const MYCDC& context)
{
    std::vector<STITCH_PT> stitches;
    for (POSITION pos = context.pStitchList->GetHeadPosition(); pos != nullptr;)
        stitches.push_back(context.pStitchList->GetNext(pos));
    return stitches;
}

// Compares the coordinates after rounding each to the nearest whole unit, so 1.6 and 2.4 count as
// one place (both round to 2) while 2.4 and 2.5 do not (2.5 rounds away from zero to 3).
bool SamePlace(const STITCH_PT& a, const STITCH_PT& b)
{
    return std::lround(a.x) == std::lround(b.x) && std::lround(a.y) == std::lround(b.y);
}
}  // namespace

TEST_F(Board, EachInsertToolMakesItsObjectByClicksAndEnter)
{
    // Each case gives the tool, its clicks with NEXT_OUTLINE markers, the object type it must
    // make, the point count of each contour, whether it must carry stitches, and the nObjKind the
    // context must report afterwards.
    const struct
    {
        int nInsertType;
        std::vector<std::pair<double, double>> clicks;
        int nObjectType;
        std::vector<size_t> contourSizes;
        bool bStitches;
        int nObjKind;
    } cases[] = {
        {7, {{0, 0}, {10, 0}, {20, 5}}, CDesignObject::TYPE_MANUAL, {3}, true, 0},
        {8, {{0, 0}, {100, 0}, {100, 100}}, CDesignObject::TYPE_RUN_LINE, {3}, true, 1},
        {10, {{0, 0}, {0, 30}, {100, 0}, {100, 30}}, CDesignObject::TYPE_SATIN_ALTERNATE, {2, 2}, true, 4},
        {11, {{0, 0}, {100, 0}, {NEXT_OUTLINE, 0}, {0, 30}, {100, 30}}, CDesignObject::TYPE_SATIN_RAILS, {2, 2}, true, 2},
        {12, {{0, 0}, {200, 0}}, CDesignObject::TYPE_CENTRE_SATIN, {2}, true, 3},
        {13, {{0, 0}, {200, 0}, {200, 200}, {0, 200}, {NEXT_OUTLINE, 0}}, CDesignObject::TYPE_FILL, {4}, true, 7},
        {13, {{0, 0}, {200, 0}, {200, 200}, {0, 200}, {NEXT_OUTLINE, 0}, {50, 50}, {150, 50}, {100, 150},
              {NEXT_OUTLINE, 0}},
         CDesignObject::TYPE_FILL, {4, 3}, true, 7},
        {9, {{0, 0}, {200, 0}, {NEXT_OUTLINE, 0}, {100, 100}, {NEXT_OUTLINE, 0}}, CDesignObject::TYPE_BRANCH, {2, 2},
         true, 6},
        {14, {{100, 100}, {100, 0}}, CDesignObject::TYPE_STAR, {10}, true, 5},
        {17, {{0, 0}, {200, 0}, {100, 200}}, CDesignObject::TYPE_APPLIQUE, {3}, true, 16},
        {15, {{0, 0}, {200, 0}, {100, 200}, {NEXT_OUTLINE, 0}, {80, 40}, {120, 40}, {100, 80}},
         CDesignObject::TYPE_FILL_INNER, {3, 3}, true, 8},
        {3, {{0, 0}, {200, 100}}, CDesignObject::TYPE_RECTANGLE, {4}, false, 13},
        {2, {{0, 0}, {200, 100}}, CDesignObject::TYPE_ELLIPSE, {12}, false, 12},
        {1, {{0, 0}, {50, 50}, {100, 0}}, CDesignObject::TYPE_POLYLINE, {3}, false, 11},
    };
    // All cases add to one board, so nBefore is taken anew for each case, and the checks after the
    // loop depend on the table's order: object 1 comes from the second case and object 5 from the
    // sixth.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nInsertType);
        const size_t nBefore = Objects().size();
        // Clears earlier messages so that the ACCEL and SELCHANGE counts below cover only this
        // case's input.
        ClearMessages();
        context.nInsertType = c.nInsertType;
        for (const auto& click : c.clicks)
        {
            // A marker sends Enter in the middle of the input to close one outline. A case ending
            // with a marker therefore gets two Enters in a row, and the second, with no new
            // points, commits.
            if (click.first == NEXT_OUTLINE)
                Key(ENTER);
            else
                Click(click.first, click.second);
        }
        // The input must still be running before the final Enter, which proves the commit comes
        // from that Enter and not from an earlier step.
        EXPECT_GT(context.nInputStep, 0);
        Key(ENTER);
        ASSERT_EQ(Objects().size(), nBefore + 1);
        const CDesignObject& object = *Objects().back();
        EXPECT_EQ(object.Type(), c.nObjectType);
        ASSERT_EQ(object.contours.size(), c.contourSizes.size());
        for (size_t i = 0; i < c.contourSizes.size(); ++i)
            EXPECT_EQ(object.contours[i].size(), c.contourSizes[i]);
        EXPECT_EQ(!object.stitches.empty(), c.bStitches);
        EXPECT_TRUE(object.bSelected);
        EXPECT_EQ(context.nObjKind, c.nObjKind);
        EXPECT_EQ(context.nInputStep, 0);
        EXPECT_EQ(context.nInsertType, c.nInsertType) << "Enter keeps the tool";
        // Exactly two ACCEL messages are expected for each input, the first with lParam 1 and the
        // second with lParam 0.
        const std::vector<Caught> accel = Messages(WM_DRAW_ACCEL);
        ASSERT_EQ(accel.size(), 2u);
        EXPECT_EQ(accel[0].lParam, 1);
        EXPECT_EQ(accel[1].lParam, 0);
        EXPECT_EQ(Messages(WM_DRAW_SELCHANGE).size(), 1u);
    }
    // Runs over every object except the last; each creation must have deselected the objects made
    // before it.
    for (size_t i = 0; i + 1 < Objects().size(); ++i)
        EXPECT_FALSE(Objects()[i]->bSelected) << "only the newest is selected";
    // Object 5 is the first fill case (insert type 13), and object 1 is the run-line case.
    EXPECT_EQ(Objects()[5]->fill.byStitchType, STITCH_FILL::CODE_TATAMI);
    EXPECT_EQ(Objects()[1]->fill.byStitchType, STITCH_FILL::CODE_RUN);
    EXPECT_TRUE(GetObjModifiedFlag(&context));
}

TEST_F(Board, EndToolKeyCommitsACompleteInputAndDropsAnIncompleteOne)
{
    // Two points are enough for this tool, so END_TOOL commits the input.
    context.nInsertType = 8;
    Click(0, 0);
    Click(100, 0);
    Key(END_TOOL);
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_EQ(context.nInsertType, -1);

    // This time the input has only one point, so END_TOOL drops it: the object count stays at 1,
    // yet the tool is still reset.
    context.nInsertType = 8;
    Click(0, 0);
    Key(END_TOOL);
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_EQ(context.nInsertType, -1);
    EXPECT_EQ(context.nInputStep, 0);
}

TEST_F(Board, EscapeDropsAndBackspaceRemovesTheLastPoint)
{
    context.nInsertType = 8;
    Click(0, 0);
    Click(100, 0);
    // Escape drops the input, and the Enter that follows finds nothing to commit.
    Key(ESCAPE);
    Key(ENTER);
    EXPECT_TRUE(Objects().empty());
    // No messages were cleared, so the two counted here are the pair from the dropped input; the
    // lone Enter must add none.
    EXPECT_EQ(Messages(WM_DRAW_ACCEL).size(), 2u);

    // Escape kept the tool, so these clicks go on drawing with insert type 8.
    Click(0, 0);
    Click(100, 0);
    Click(100, 100);
    // Backspace takes back the third point, so the committed object has two points.
    Key(BACKSPACE);
    Key(ENTER);
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects()[0]->contours[0].size(), 2u);

    Click(0, 0);
    Key(BACKSPACE);  // the input's only point
    // Removing the input's last point ends the input, so the Enter below has nothing to commit.
    EXPECT_EQ(context.nInputStep, 0);
    Key(ENTER);
    EXPECT_EQ(Objects().size(), 1u);
}

TEST_F(Board, DesignMadeByClicksGoesToATapeFileAndBack)
{
    context.nInsertType = 8;
    Click(0, 0);
    Click(300, 0);
    Key(ENTER);
    // Insert type 10 is the tool that made TYPE_SATIN_ALTERNATE in the first test; its four clicks
    // are two rungs, committed by END_TOOL instead of Enter.
    context.nInsertType = 10;
    for (auto p : {std::make_pair(400.0, 0.0), {400, 40}, {700, 0}, {700, 40}})
        Click(p.first, p.second);
    Key(END_TOOL);
    const int nCount = context.nStitchCount;
    // Requiring more than 20 stitches keeps the round trip from passing on a nearly empty design.
    ASSERT_GT(nCount, 20);
    // GetTempPathW writes the temp folder with a trailing backslash, so the file name is appended
    // directly.
    wchar_t szPath[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szPath);
    std::wstring strPath = std::wstring(szPath) + L"figora-clicks.dsb";
    // The engine takes a writable buffer and its length, hence &strPath[0]; format 1 is the .dsb
    // format in the applique test's table.
    ASSERT_TRUE(WriteTapeFile_Draw(&context, &strPath[0], static_cast<int>(strPath.size()), 1));
    // The second context must be initialised before it is read into and uninitialised afterwards;
    // comparing its stitch count with the original's checks the round trip.
    MYCDC other;
    InitDeviceContext(&other);
    ASSERT_TRUE(ReadTapeFile_Draw(&other, &strPath[0], static_cast<int>(strPath.size()), 1, 0));
    EXPECT_EQ(other.nStitchCount, nCount);
    UninitDeviceContext(&other);
    ::DeleteFileW(strPath.c_str());
}

// The applique tool's square at the default records: the placement run, a stop with the frame moved out 0.3 mm and
// back, the satin cover. Each format brings every stitch back where it was, the stop too (DST's as a colour change,
// the one code it has for both; a jump of no length as a plain stitch where a zero-length jump is a trim).
TEST_F(Board, AnAppliqueFromTheToolComesBackStitchForStitchFromEachFormat)
{
    // Four clicks make a square 400 units on a side; Enter commits it with the default applique
    // records.
    context.nInsertType = InputTool::INSERT_APPLIQUE;
    for (auto p : {std::make_pair(0.0, 0.0), {400, 0}, {400, 400}, {0, 400}})
        Click(p.first, p.second);
    Key(ENTER);
    ASSERT_EQ(Objects().back()->Type(), CDesignObject::TYPE_APPLIQUE);
    const std::vector<STITCH_PT> stitches = StitchesOf(context);
    // Finds the first stitch flagged as a stop. If there is none, find_if returns end() and nStop
    // equals the size, so the assertion below fails before any out-of-range index is used.
    const size_t nStop = std::find_if(stitches.begin(), stitches.end(),
                                      [](const STITCH_PT& s) { return get_pos_big(s) == StitchFlags::BIG_STOP; }) -
                         stitches.begin();
    ASSERT_LT(nStop + 2, stitches.size());
    // The stitch after the stop is a run stitch. It lies 3.0 units away in y, which the message
    // gives as 0.3 mm, so the coordinates here are in tenths of a millimetre.
    EXPECT_EQ(get_pos_run(stitches[nStop + 1]), 1);
    EXPECT_NEAR(stitches[nStop + 1].y - stitches[nStop].y, 3.0, 1e-9) << "out by the default 0.3 mm";
    EXPECT_TRUE(SamePlace(stitches[nStop + 2], stitches[nStop])) << "and back";
    // For each format: its code for the write and read calls, a temp file name, the index where
    // the stop is expected on reading back, and the flag expected there. DST gives its stop back
    // one stitch later, as a colour change.
    const struct
    {
        int nTape;
        const wchar_t* pszName;
        size_t nStopBack;  // where the stop comes back
        int nBigBack;
    } tapes[] = {{0, L"figora-applique.dst", nStop + 1, StitchFlags::BIG_COLOR_CHANGE},
                 {1, L"figora-applique.dsb", nStop, StitchFlags::BIG_STOP},
                 {2, L"figora-applique.dsz", nStop, StitchFlags::BIG_STOP}};
    wchar_t szFolder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szFolder);
    for (const auto& tape : tapes)
    {
        SCOPED_TRACE(tape.nTape);
        std::wstring strPath = std::wstring(szFolder) + tape.pszName;
        ASSERT_TRUE(WriteTapeFile_Draw(&context, &strPath[0], static_cast<int>(strPath.size()), tape.nTape));
        MYCDC other;
        InitDeviceContext(&other);
        ASSERT_TRUE(ReadTapeFile_Draw(&other, &strPath[0], static_cast<int>(strPath.size()), tape.nTape, 0));
        // The stitches are copied out before the context is uninitialised, and only then are they
        // compared.
        const std::vector<STITCH_PT> back = StitchesOf(other);
        UninitDeviceContext(&other);
        ::DeleteFileW(strPath.c_str());
        ASSERT_EQ(back.size(), stitches.size());
        // Starts at 1 because each stitch is compared with the one before it. Positions are
        // measured from the first stitch, so a format that moves the whole design still passes,
        // within 0.5 units.
        for (size_t i = 1; i < back.size(); ++i)
        {
            EXPECT_NEAR(back[i].x - back[0].x, stitches[i].x - stitches[0].x, 0.5) << i;
            EXPECT_NEAR(back[i].y - back[0].y, stitches[i].y - stitches[0].y, 0.5) << i;
            // A stitch counts as still when it rounds to its predecessor's place.
            const bool bStill = SamePlace(stitches[i], stitches[i - 1]);
            // A stitch read back is a run exactly when the original was a run and either it moved
            // or the format is .dsb. So formats 0 and 2 give a zero-length run back as a plain
            // stitch.
            EXPECT_EQ(get_pos_run(back[i]) == 1, get_pos_run(stitches[i]) == 1 && (!bStill || tape.nTape == 1)) << i;
        }
        // Checks the flag at the index where each format's table entry says the stop comes back.
        EXPECT_EQ(get_pos_big(back[tape.nStopBack]), tape.nBigBack);
    }
}

TEST_F(Board, UndoAndRedoStepThroughCreations)
{
    context.nInsertType = 8;
    // counts[k] is the design's stitch count after k lines have been drawn; counts[0] is the empty
    // design.
    std::vector<int> counts = {0};
    for (double y : {0.0, 100.0, 200.0})
    {
        Click(0, y);
        Click(300, y);
        Key(ENTER);
        counts.push_back(context.nStitchCount);
    }
    // Undoing step nStep takes the design back to its state after nStep - 1 lines, in objects and
    // in stitch count alike.
    for (int nStep = 3; nStep > 0; --nStep)
    {
        OnEdit_Undo_Draw(&context);
        EXPECT_EQ(Objects().size(), static_cast<size_t>(nStep - 1));
        EXPECT_EQ(context.nStitchCount, counts[nStep - 1]);
    }
    OnEdit_Undo_Draw(&context);  // nothing left to undo
    EXPECT_TRUE(Objects().empty());
    // Two redos bring back the first two lines, leaving the third still undone.
    OnEdit_Redo_Draw(&context);
    OnEdit_Redo_Draw(&context);
    EXPECT_EQ(context.nStitchCount, counts[2]);
    Click(0, 300);
    Click(300, 300);
    Key(ENTER);  // a new step forgets what could be redone
    // The Enter that kept the tool committed a new line, which must have cleared the remaining
    // redo. This redo therefore does nothing, and the third object is the line at y = 300.
    OnEdit_Redo_Draw(&context);
    EXPECT_EQ(Objects().size(), 3u);
    EXPECT_EQ(Objects()[2]->contours[0][0].y, 300.0);
}

TEST_F(Board, UndoKeepsAtMostAHundredSteps)
{
    // Insert type 7 commits from a single click and Enter, so each pass of the loop is one
    // creation and one undo step.
    context.nInsertType = 7;
    for (int i = 0; i < 105; ++i)
    {
        Click(i, 0);
        Key(ENTER);
    }
    // 105 creations, but the undo count is capped at 100.
    EXPECT_EQ(CFigoraEngine::Of(&context)->UndoCount(), 100u);
    for (int i = 0; i < 120; ++i)
        OnEdit_Undo_Draw(&context);
    EXPECT_EQ(Objects().size(), 5u);
}

TEST_F(Board, NewSatinSpacingRestitchesAndTheSameRecordsChangeNothing)
{
    context.nInsertType = 11;
    // Here a negative x stands for Enter, closing the first rail; the two rails have two points
    // each.
    for (auto p : {std::make_pair(0.0, 0.0), {300, 0}, {-1, 0}, {0, 40}, {300, 40}})
        p.first < 0 ? Key(ENTER) : Click(p.first, p.second);
    Key(ENTER);
    EXPECT_EQ(context.nStitchCode, 0);  // satin
    // The modified flag is cleared so that the checks below see only what SetObjProperty_Draw
    // does.
    SetObjModifiedFlag(&context, 0);
    const int nDense = context.nStitchCount;
    int nType = -1;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    ASSERT_TRUE(GetObjProperty_Draw(&context, nType, state, fill, effect));
    EXPECT_EQ(nType, CDesignObject::TYPE_SATIN_RAILS);
    const size_t nSteps = CFigoraEngine::Of(&context)->UndoCount();

    Messages(WM_DRAW_SELCHANGE);  // the creation's posted message arrives first
    ClearMessages();
    // Writing back the very records just read must not restitch, mark the design modified, add an
    // undo step or send STATUS or SELCHANGE messages.
    SetObjProperty_Draw(&context, nType, state, fill, effect);  // unchanged
    EXPECT_EQ(context.nStitchCount, nDense);
    EXPECT_FALSE(GetObjModifiedFlag(&context));
    EXPECT_EQ(CFigoraEngine::Of(&context)->UndoCount(), nSteps);
    EXPECT_TRUE(Messages(WM_DRAW_STATUS).empty());
    EXPECT_TRUE(Messages(WM_DRAW_SELCHANGE).empty());

    // Doubling the satin spacing must restitch the object with fewer stitches.
    fill.satin.dSpacing *= 2;
    SetObjProperty_Draw(&context, nType, state, fill, effect);
    const int nSparse = context.nStitchCount;
    EXPECT_LT(nSparse, nDense);
    EXPECT_TRUE(GetObjModifiedFlag(&context));
    // The stitch count and the selection's values (stitch type, spacing) in the status panes.
    const std::vector<Caught> statuses = Messages(WM_DRAW_STATUS);
    // Exactly two STATUS messages, in this order: the stitch count pane, then the selection pane
    // with lParam 2.
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0].wParam, static_cast<WPARAM>(STATUS_STITCH_COUNT));
    EXPECT_EQ(statuses[1].wParam, static_cast<WPARAM>(STATUS_SELECTION));
    EXPECT_EQ(statuses[1].lParam, 2);
    // The selection pane's value is the new spacing.
    EXPECT_DOUBLE_EQ(context.dStitchValue, fill.satin.dSpacing);
    EXPECT_TRUE(Messages(WM_DRAW_SELCHANGE).empty());

    // The property change is one undo step, and undo and redo switch the stitch count between the
    // two spacings.
    OnEdit_Undo_Draw(&context);
    EXPECT_EQ(context.nStitchCount, nDense);
    OnEdit_Redo_Draw(&context);
    EXPECT_EQ(context.nStitchCount, nSparse);
}

TEST_F(Board, NoSelectionNoProperties)
{
    int nType = -1;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    // With nothing selected, Get reports false, and a Set with the default-built records must
    // leave the design unmodified.
    EXPECT_FALSE(GetObjProperty_Draw(&context, nType, state, fill, effect));
    SetObjProperty_Draw(&context, nType, state, fill, effect);
    EXPECT_FALSE(GetObjModifiedFlag(&context));
}

TEST_F(Board, ThreadColourGoesToNewObjectsAndTheSelection)
{
    // A colour set before any object exists becomes the colour of the objects created next.
    SetThreadColor_Draw(&context, 3);
    context.nInsertType = 8;
    Click(0, 0);
    Click(300, 0);
    Key(ENTER);
    EXPECT_EQ(Objects()[0]->state.nColorIndex, 3);
    EXPECT_TRUE(IsColorInObjs_Draw(&context, 3));
    EXPECT_FALSE(IsColorInObjs_Draw(&context, 5));
    const size_t nSteps = CFigoraEngine::Of(&context)->UndoCount();
    // The object is still selected after its creation, but because it already has colour 3, this
    // call adds no step.
    SetThreadColor_Draw(&context, 3);  // the same colour is no step
    EXPECT_EQ(CFigoraEngine::Of(&context)->UndoCount(), nSteps);
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);  // a hidden window keeps no update region
    ::ValidateRect(m_hWnd, nullptr);
    // A new colour recolours the selected object as a single undo step and invalidates the window.
    SetThreadColor_Draw(&context, 5);
    EXPECT_EQ(Objects()[0]->state.nColorIndex, 5);
    EXPECT_EQ(CFigoraEngine::Of(&context)->UndoCount(), nSteps + 1) << "one step";
    EXPECT_TRUE(::GetUpdateRect(m_hWnd, nullptr, FALSE)) << "the view is asked for a repaint";
    // No object uses colour 3 any more; the undo below gives it back.
    EXPECT_FALSE(IsColorInObjs_Draw(&context, 3));
    OnEdit_Undo_Draw(&context);
    EXPECT_EQ(Objects()[0]->state.nColorIndex, 3);
}

// Every change of what the design shows asks the view window for a repaint and tells it, for the other windows on the
// design; a box zoom changes that window's zoom and origin alone, and only repaints it.
TEST_F(Board, TheViewWindowIsToldOfChangesOfWhatTheDesignShowsAndNotOfABoxZoom)
{
    // The client area is set so that the zoom and repaint code has a real size to work with.
    context.rcClient = RECT{0, 0, 400, 300};
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);  // a hidden window keeps no update region
    const struct
    {
        const char* pszName;
        // Each case is an action and whether it must send WM_DRAW_CHANGED; every case must leave
        // an update region.
        std::function<void()> act;
        bool bTold;
    } cases[] = {
        {"a run line drawn",
         [this] {
             context.nInsertType = InputTool::INSERT_RUN_LINE;
             Click(0, 0);
             Click(300, 0);
             Key(ENTER);
         },
         true},
        {"the selection dropped", [this] { CancelOtherObjSelected_Draw(&context); }, true},
        {"Invalidate_Draw", [this] { Invalidate_Draw(&context); }, true},
        {"a box zoom",
         [this] {
             // With no insert tool, the click starts a box instead of an input.
             context.nInsertType = InputTool::INSERT_NONE;
             context.nToolMode = InputTool::MODE_BOX_ZOOM;
             Click(0, 0);
             // Moving the cursor to (200, 150) before the button comes up makes the box span half
             // the client area each way.
             context.ptCursor.x = 200;
             context.ptCursor.y = 150;
             const double dZoom = context.dZoom;
             OnLButtonUp_Draw(&context);
             EXPECT_NE(context.dZoom, dZoom) << "the box zoomed into";
         },
         false},
    };
    for (const auto& c : cases)
    {
        ::ValidateRect(m_hWnd, nullptr);
        ClearMessages();
        c.act();
        EXPECT_TRUE(::GetUpdateRect(m_hWnd, nullptr, FALSE)) << c.pszName;
        EXPECT_EQ(!Messages(WM_DRAW_CHANGED).empty(), c.bTold) << c.pszName;
    }
}

TEST_F(Board, ZoomFitKeepCentreAndPreviousView)
{
    context.rcClient = RECT{0, 0, 400, 300};
    context.ptDesignZero = POINT{10000, 10000};
    context.dZoom = context.dOldZoom = 1.0;
    // With an empty design there is nothing to fit, so the call returns false.
    EXPECT_FALSE(SetCurZoomPos_Draw(&context, true)) << "nothing to fit";
    context.dZoom = 2.0;
    EXPECT_TRUE(SetCurZoomPos_Draw(&context, false));
    // With zoom 2 the 400 by 300 client covers 200 by 150 units, so the origin is the zero point
    // less half of that: 10000 - 100 and 10000 - 75.
    EXPECT_DOUBLE_EQ(context.ptOrigin.x, 10000 - 100);  // the empty design centres the zero point
    EXPECT_DOUBLE_EQ(context.ptOrigin.y, 10000 - 75);

    // Three clicks make a fill outline; the first Enter closes it and the second commits it with
    // no hole.
    context.nInsertType = 13;
    for (auto p : {std::make_pair(1000.0, 1000.0), {3000, 1000}, {3000, 2000}})
        Click(p.first, p.second);
    Key(ENTER);  // no hole
    Key(ENTER);
    context.dOldZoom = 1.0;
    context.ptOldOrigin = su_dPOINT();
    context.dZoom = 4.0;
    // The old view, at zoom 1 and origin (0, 0), had its centre at (200, 150). At zoom 4 the
    // half-extents are 50 and 37.5, which gives the new origin (150, 112.5).
    EXPECT_TRUE(SetCurZoomPos_Draw(&context, false));  // the old centre (200, 150) stays in the middle
    EXPECT_DOUBLE_EQ(context.ptOrigin.x, 200 - 50);
    EXPECT_DOUBLE_EQ(context.ptOrigin.y, 150 - 37.5);

    context.dOldZoom = context.dZoom;
    context.ptOldOrigin = context.ptOrigin;
    // Fit zoom; each corner of the fill's bounding box must then map inside the 400 by 300 client
    // through (coordinate - origin) * zoom.
    ASSERT_TRUE(SetCurZoomPos_Draw(&context, true));
    for (double x : {1000.0, 3000.0})
        for (double y : {1000.0, 2000.0})
        {
            const double dx = (x - context.ptOrigin.x) * context.dZoom, dy = (y - context.ptOrigin.y) * context.dZoom;
            EXPECT_GE(dx, 0);
            EXPECT_LE(dx, 400);
            EXPECT_GE(dy, 0);
            EXPECT_LE(dy, 300);
        }
    const double dFit = context.dZoom;
    // The first call returns to zoom 4 and the second returns to the fitted zoom, so each call
    // swaps the current and old views.
    SetCurZoomToOld_Draw(&context);
    EXPECT_DOUBLE_EQ(context.dZoom, 4.0);
    SetCurZoomToOld_Draw(&context);
    EXPECT_DOUBLE_EQ(context.dZoom, dFit);

    context.dOldZoom = context.dZoom;
    // A huge zoom request is clamped to 200.
    context.dZoom = 1e6;
    SetCurZoomPos_Draw(&context, false);
    EXPECT_DOUBLE_EQ(context.dZoom, 200.0);
}

TEST_F(Board, SteppingMovesTheCurrentStitchByStitchObjectAndColour)
{
    context.pDefStitchEffect->autoJump.bOn = 0;  // one jump between the objects: each starts 5 mm from the last
    context.pDefStitchFill->linkAfter.dJumpLength = 7.0;
    // The first two objects get thread 0 and the third gets thread 1, which makes two colour
    // blocks.
    const int threads[] = {0, 0, 1};
    for (int k = 0; k < 3; ++k)
    {
        CFigoraEngine::Of(&context)->nThreadColor = threads[k];  // new objects only, not the selection
        context.nInsertType = 8;
        // The lines at y = 0, 50 and 100 alternate in direction, so each one starts at the x where
        // the previous one ended.
        Click(k % 2 == 0 ? 0 : 300, k * 50.0);
        Click(k % 2 == 0 ? 300 : 0, k * 50.0);
        Key(ENTER);
    }
    // 39 stitches in all, 13 for each object, so the objects start at stitches 0, 13 and 26 and
    // the last stitch is 38.
    ASSERT_EQ(context.nStitchCount, 39);
    const struct
    {
        void (*pStep)(MYCDC*);
        int nCount;  // for RunUp / RunDown
        // A null function pointer means RunUp for a positive nCount and RunDown by -nCount for a
        // negative one; every entry sets either a function or a nonzero count.
        int nExpected;
    } steps[] = {{OnEdit_End_Draw, 0, 38}, {OnEdit_Start_Draw, 0, 0},     {nullptr, 5, 5},
                 {OnEdit_ObjUp_Draw, 0, 13}, {OnEdit_ObjUp_Draw, 0, 26},  {OnEdit_ObjUp_Draw, 0, 38},
                 {OnEdit_ObjDown_Draw, 0, 26}, {OnEdit_ColorDown_Draw, 0, 0}, {OnEdit_ColorUp_Draw, 0, 26},
                 {nullptr, 100, 38},        {nullptr, -100, 0}};
    for (const auto& step : steps)
    {
        if (step.pStep != nullptr)
            step.pStep(&context);
        else if (step.nCount > 0)
            OnEdit_RunUp_Draw(&context, step.nCount);
        else
            OnEdit_RunDown_Draw(&context, -step.nCount);
        EXPECT_EQ(context.nCurStitch, step.nExpected);
    }
    STITCH_PT stitch;
    double dLength = 0, dAngle = 0;
    // Stitch 2 lies on the first line, which runs along x, so its angle is 0 and its length 2.5.
    context.nCurStitch = 2;
    ASSERT_TRUE(GetStitchInfo_Draw(&context, stitch, dLength, dAngle));
    EXPECT_DOUBLE_EQ(dLength, 2.5);
    EXPECT_DOUBLE_EQ(dAngle, 0.0);
    EXPECT_TRUE(GetStitchInfoToList_Draw(&context));
    EXPECT_EQ(context.pStitchList->GetCount(), 39);

    CList<SLOW_COLOR> colors;
    GetSlowShowColorList_Draw(&context, colors);
    // There are two colour blocks, and their shares add up to 1; the first holds 26 of the 39
    // stitches.
    ASSERT_EQ(colors.GetCount(), 2);
    EXPECT_DOUBLE_EQ(colors.GetHead().dShare + colors.GetTail().dShare, 1.0);
    EXPECT_DOUBLE_EQ(colors.GetHead().dShare, 26.0 / 39);

    // Traced: one step in state 2 moves the position to 4, one step in state 3 moves it to 26, and
    // five more steps in state 2 stop at 39. Exactly one end message is sent.
    InitStitchObjsSlowShow_Draw(&context, true);
    context.nSlowShowState = 2;
    SlowShowMoveStep_Draw(&context, 1);
    EXPECT_EQ(context.nSlowShowPos, 4);
    context.nSlowShowState = 3;
    SlowShowMoveStep_Draw(&context, 0);
    EXPECT_EQ(context.nSlowShowPos, 26);
    context.nSlowShowState = 2;
    Messages(WM_DRAW_SELCHANGE);
    ClearMessages();
    for (int i = 0; i < 5; ++i)
        SlowShowMoveStep_Draw(&context, 3);
    EXPECT_EQ(context.nSlowShowPos, 39);
    EXPECT_EQ(Messages(WM_DRAW_SLOWSHOW_END).size(), 1u);
}

TEST_F(Board, FunctionCodesGoToTheFirstAndLastStitchAndSurviveRestitching)
{
    context.nInsertType = 12;
    Click(0, 0);
    Click(300, 0);
    Key(ENTER);
    // The reference is taken before the restitch; the checks after it read Objects()[0] again.
    const CDesignObject& object = *Objects()[0];
    EXPECT_EQ(context.nStartCode, FunctionCode::NONE);
    const size_t nSteps = CFigoraEngine::Of(&context)->UndoCount();

    // TRIM at the start marks the first stitch, both in the object and in the context's stitch
    // list, sets nStartCode and adds one undo step.
    SetFunctionCode_Draw(&context, FunctionCode::TRIM, 0, true);
    EXPECT_EQ(get_pos_small(object.stitches.front()), StitchFlags::SMALL_TRIM);
    EXPECT_EQ(get_pos_small(context.pStitchList->GetHead()), StitchFlags::SMALL_TRIM);
    EXPECT_EQ(context.nStartCode, FunctionCode::TRIM);
    EXPECT_EQ(CFigoraEngine::Of(&context)->UndoCount(), nSteps + 1);
    SetFunctionCode_Draw(&context, FunctionCode::TRIM, 0, true);  // the same again is no step
    EXPECT_EQ(CFigoraEngine::Of(&context)->UndoCount(), nSteps + 1);

    // A colour change at the end marks the last stitch and carries colour 4 in it.
    SetFunctionCode_Draw(&context, FunctionCode::COLOR_CHANGE, 4, false);  // to colour 4 at the end
    EXPECT_EQ(get_pos_big(object.stitches.back()), StitchFlags::BIG_COLOR_CHANGE);
    EXPECT_EQ(get_pos_color(object.stitches.back()), 4);
    EXPECT_EQ(context.nEndCode, FunctionCode::COLOR_CHANGE);
    // TOWEL_ON is refused as an end code, so nEndCode keeps the colour change.
    SetFunctionCode_Draw(&context, FunctionCode::TOWEL_ON, 0, false);  // not an object's code
    EXPECT_EQ(context.nEndCode, FunctionCode::COLOR_CHANGE);

    int nType = 0;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    ASSERT_TRUE(GetObjProperty_Draw(&context, nType, state, fill, effect));
    fill.satin.dSpacing = 1.0;
    // A restitch with a new spacing must carry both function codes over to the new stitches.
    SetObjProperty_Draw(&context, nType, state, fill, effect);
    const CDesignObject& restitched = *Objects()[0];
    EXPECT_EQ(get_pos_small(restitched.stitches.front()), StitchFlags::SMALL_TRIM);
    EXPECT_EQ(get_pos_big(restitched.stitches.back()), StitchFlags::BIG_COLOR_CHANGE);

    // Three undos reach back before the trim, so the first stitch loses its flag.
    OnEdit_Undo_Draw(&context);
    OnEdit_Undo_Draw(&context);
    OnEdit_Undo_Draw(&context);
    EXPECT_EQ(get_pos_small(Objects()[0]->stitches.front()), StitchFlags::SMALL_NONE);
}

TEST_F(Board, TextToolTakesCharactersAndMakesALetterForEach)
{
    context.nInsertType = 6;
    // The click sets the start point, whose y becomes the baseline of the letters.
    Click(0, 100);
    for (int ch : {int('A'), int('B'), ENTER})  // the Enter character is the key's, not text
    {
        context.nKey = ch;
        OnChar_Draw(&context);
    }
    // Backspace removes 'B', so the text holds 'A' and 'C'.
    Key(BACKSPACE);
    context.nKey = 'C';
    OnChar_Draw(&context);
    Key(ENTER);
    ASSERT_EQ(Objects().size(), 1u);
    const CDesignObject& text = *Objects()[0];
    EXPECT_EQ(text.Type(), CDesignObject::TYPE_TEXT);
    ASSERT_EQ(text.state.fontInfo.lstChar.GetCount(), 2);
    EXPECT_EQ(text.state.fontInfo.lstChar.GetHead(), CString(L"A"));
    EXPECT_EQ(text.state.fontInfo.lstChar.GetTail(), CString(L"C"));
    ASSERT_EQ(text.letters.counts.size(), 2u);
    EXPECT_EQ(text.letters.missing, std::vector<BYTE>({0, 0}));
    // dLowest starts at -HUGE_VAL so that any point raises it; the largest y is the lowest point,
    // and it must lie within 3 units of the click's y.
    double dLowest = -HUGE_VAL;
    for (const std::vector<su_dPOINT>& contour : text.contours)
        for (const su_dPOINT& point : contour)
            dLowest = std::max(dLowest, point.y);
    EXPECT_NEAR(dLowest, 100.0, 3.0) << "the letters stand on the baseline through the click";
    EXPECT_FALSE(text.stitches.empty());
    EXPECT_EQ(context.nObjKind, 10);

    context.nInsertType = 6;
    Click(0, 300);
    // With no characters, Enter commits nothing and the input keeps running, which is why Escape
    // comes next.
    Key(ENTER);  // a start point without characters is not a text
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_GT(context.nInputStep, 0);

    // Clicks before the first character make the free curve; a click after it moves the last one.
    Key(ESCAPE);
    context.nInsertType = 6;
    Click(0, 300);
    Click(100, 250);
    context.nKey = 'X';
    OnChar_Draw(&context);
    // This click, after 'X', moves the path's last point instead of adding one, so the path has
    // two points and ends at x = 200.
    Click(200, 300);
    Key(ENTER);
    ASSERT_EQ(Objects().size(), 2u);
    const std::vector<su_dPOINT>& path = Objects()[1]->letters.path;
    ASSERT_EQ(path.size(), 2u);
    EXPECT_DOUBLE_EQ(path[1].x, 200.0);
}

TEST_F(Board, ABranchStartsAtTheNearestPointOfTheBranchesBefore)
{
    context.nInsertType = 9;
    Click(0, 0);
    Click(200, 0);
    // Enter closes the first branch.
    Key(ENTER);
    Click(80, 50);
    Click(80, 100);
    // The second Enter closes the second branch and the third commits the object.
    Key(ENTER);
    Key(ENTER);
    ASSERT_EQ(Objects().size(), 1u);
    const auto& branches = Objects()[0]->contours;
    ASSERT_EQ(branches.size(), 2u);
    // The second branch gains a point in front of its two clicks: the point of the first branch
    // nearest (80, 50), which is (80, 0).
    ASSERT_EQ(branches[1].size(), 3u);
    EXPECT_DOUBLE_EQ(branches[1][0].x, 80.0);
    EXPECT_DOUBLE_EQ(branches[1][0].y, 0.0);
}

TEST_F(Board, ASatinRungCrossingThePreviousOneIsRefused)
{
    context.nInsertType = 10;
    Click(0, 0);
    Click(0, 30);
    Click(100, 15);
    // The second rung runs from (100, 15) to (-20, 15) and so crosses the first rung at x = 0.
    Click(-20, 15);  // crosses the first rung
    std::vector<Caught> bad = Messages(WM_DRAW_BADROW);
    // Two BADROW messages are expected, the first with lParam 0 and the second with wParam 0 and
    // lParam 1.
    ASSERT_EQ(bad.size(), 2u);
    EXPECT_EQ(bad[0].lParam, 0);
    EXPECT_EQ(bad[1].wParam, 0u);
    EXPECT_EQ(bad[1].lParam, 1);
    // This click takes the refused point's place, and the last BADROW message has lParam 0.
    Click(100, 40);
    Key(ENTER);
    ASSERT_EQ(Objects().size(), 1u);
    ASSERT_EQ(Objects()[0]->contours[1].size(), 2u);
    EXPECT_DOUBLE_EQ(Objects()[0]->contours[1][1].y, 40.0) << "the refused point is gone";
    EXPECT_EQ(Messages(WM_DRAW_BADROW).back().lParam, 0);
}

TEST_F(Board, InputPromptsNameThePointAndItsEdgeOrOutline)
{
    const struct
    {
        int nInsertType;
        int nClicks;
        LPARAM nPrompt;
        int nPoint;
        int nEdge;
    } cases[] = {{11, 1, 3, 2, 1}, {10, 3, 3, 2, 2}, {13, 2, 4, 3, 1}, {3, 1, 6, 2, 1}, {8, 2, 2, 3, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nInsertType);
        ClearMessages();
        context.nInsertType = c.nInsertType;
        // The clicks zigzag, (0, 0), (50, 30), (100, 0), so no two consecutive points coincide.
        for (int i = 0; i < c.nClicks; ++i)
            Click(i * 50.0, (i % 2) * 30.0);
        std::vector<Caught> status = Messages(WM_DRAW_STATUS);
        ASSERT_FALSE(status.empty());
        EXPECT_EQ(status.back().wParam, static_cast<WPARAM>(STATUS_INPUT));
        EXPECT_EQ(status.back().lParam, c.nPrompt);
        EXPECT_EQ(context.nInputPoint, c.nPoint);
        EXPECT_EQ(context.nInputEdge, c.nEdge);
        // Escape ends the input so that the next case starts afresh.
        Key(ESCAPE);
    }
}

// An input that ends takes its prompt with it, so the prompt pane never speaks of a tool no longer at work: an
// insert tool's by Esc, Enter and the end-tool key, polygon select's by Esc, the angle line's when the button comes
// up, and the start and end points' at the last click.
TEST_F(Board, EveryInputWithdrawsItsPromptWhenItEnds)
{
    enum End { KEY_ESCAPE, KEY_ENTER, KEY_END_TOOL, BUTTON_UP, LAST_CLICK };
    const struct
    {
        const char* pszCase;
        int nInsertType;
        int nClicks;
        // The way the input is ended; in the table, the negative insert types are the select and
        // measuring inputs named in each case.
        End nEnd;
    } cases[] = {
        {"run line, Esc", 8, 2, KEY_ESCAPE},
        {"run line, Enter", 8, 2, KEY_ENTER},
        {"run line, another tool", 8, 2, KEY_END_TOOL},
        {"polygon select, Esc", -2, 3, KEY_ESCAPE},
        {"angle line", -5, 1, BUTTON_UP},
        {"start and end points", -6, 1, LAST_CLICK},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        ClearMessages();
        context.nInsertType = c.nInsertType;
        for (int i = 0; i < c.nClicks; ++i)
            Click(i * 50.0, (i % 2) * 30.0);
        switch (c.nEnd)
        {
        case KEY_ESCAPE:
            Key(ESCAPE);
            break;
        case KEY_ENTER:
            Key(ENTER);
            break;
        case KEY_END_TOOL:
            Key(END_TOOL);
            break;
        case BUTTON_UP:
            // The cursor moves before the button comes up, so the angle line has a length when it
            // ends.
            context.ptCursor.x = 80.0;
            OnLButtonUp_Draw(&context);
            break;
        case LAST_CLICK:
            Click(80.0, 80.0);
            break;
        }
        std::vector<LPARAM> prompts;
        for (const Caught& status : Messages(WM_DRAW_STATUS))
            if (status.wParam == STATUS_INPUT)
                prompts.push_back(status.lParam);
        // At least two input prompts are needed: one while the input ran and the withdrawal at its
        // end.
        ASSERT_GE(prompts.size(), 2u);
        EXPECT_NE(prompts.front(), PROMPT_NONE) << "a prompt while the input ran";
        EXPECT_EQ(prompts.back(), PROMPT_NONE);
        // Clears the tool so that nothing carries over into the next case.
        context.nInsertType = -1;
    }
}

TEST_F(Board, EndToolKeyAndEscapeForEveryInsertType)
{
    const struct
    {
        int nInsertType;
        std::vector<std::pair<double, double>> clicks;  // a complete input
    } cases[] = {{7, {{0, 0}}},
                 {8, {{0, 0}, {100, 0}}},
                 {10, {{0, 0}, {0, 30}, {100, 0}, {100, 30}}},
                 {11, {{0, 0}, {100, 0}, {NEXT_OUTLINE, 0}, {0, 30}, {100, 30}}},
                 {12, {{0, 0}, {200, 0}}},
                 {13, {{0, 0}, {200, 0}, {200, 200}}},
                 {15, {{0, 0}, {200, 0}, {100, 200}, {NEXT_OUTLINE, 0}, {80, 40}, {120, 40}, {100, 80}}},
                 {9, {{0, 0}, {200, 0}}},
                 {14, {{100, 100}, {100, 0}}},
                 {17, {{0, 0}, {200, 0}, {100, 200}}},
                 {3, {{0, 0}, {200, 100}}},
                 {2, {{0, 0}, {200, 100}}},
                 {1, {{0, 0}, {50, 50}}}};
    size_t nObjects = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nInsertType);
        context.nInsertType = c.nInsertType;
        Click(0, 0);
        // Only insert type 7 commits from one point; nObjects follows the expected object count
        // through all three phases of each case.
        Key(END_TOOL);  // one point is never enough but for manual stitches
        nObjects += c.nInsertType == 7 ? 1 : 0;
        EXPECT_EQ(Objects().size(), nObjects);
        EXPECT_EQ(context.nInsertType, -1);

        context.nInsertType = c.nInsertType;
        for (const auto& click : c.clicks)
            click.first == NEXT_OUTLINE ? Key(ENTER) : Click(click.first, click.second);
        // Escape drops even a complete input and keeps the tool, so the clicks below draw with it
        // again.
        Key(ESCAPE);
        EXPECT_EQ(Objects().size(), nObjects);
        EXPECT_EQ(context.nInputStep, 0);
        EXPECT_EQ(context.nInsertType, c.nInsertType) << "Esc keeps the tool";

        // Messages are cleared so that the counts below cover only this committed input.
        ClearMessages();
        for (const auto& click : c.clicks)
            click.first == NEXT_OUTLINE ? Key(ENTER) : Click(click.first, click.second);
        Key(END_TOOL);
        // The same complete input, now ended by END_TOOL, is committed, and the tool is reset to
        // -1.
        EXPECT_EQ(Objects().size(), ++nObjects);
        EXPECT_EQ(context.nInsertType, -1);
        const std::vector<Caught> accel = Messages(WM_DRAW_ACCEL);
        ASSERT_EQ(accel.size(), 2u);
        EXPECT_EQ(accel[0].lParam, 1);
        EXPECT_EQ(accel[1].lParam, 0);
        EXPECT_EQ(Messages(WM_DRAW_SELCHANGE).size(), 1u);
    }
}

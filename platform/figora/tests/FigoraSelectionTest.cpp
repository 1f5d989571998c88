// The select tool and the other mouse tools driven as the view drives them, the selection predicates and
// calls, the object-information list, the common record and the stitch-list edits.
#include "CFigoraEngine.h"
#include "CGuideLineTool.h"
#include "FigoraBoard.h"
#include "Needlora.h"
#include "OBJ_INFO.h"

#include <cmath>

namespace
{
// Character code the key handler receives for Enter; it finishes every drawing input below, as in
// Rectangle and RunLine.
const int ENTER = 13;

// Fixture that starts each test with three 40 by 40 rectangle outlines side by side, the select
// tool active, both modifier keys up and the message log emptied, so each test counts only the
// messages its own calls send.
class Selecting : public Board
{
protected:
    void SetUp() override
    {
        Board::SetUp();
        // A 400 by 300 client area at zoom 1; the edge, handle and auto-scroll positions used
        // below are worked out for this size and zoom.
        context.rcClient = RECT{0, 0, 400, 300};
        context.dZoom = 1.0;
        // The rectangles span x 10–50, 100–140 and 200–240, each with y 10–50; the tests call them
        // the first, second and third in this order.
        for (double x : {10.0, 100.0, 200.0})
            Rectangle(x, 10, x + 40, 50);
        // Rectangle leaves insert type 3 behind, so it is reset here; -1 with tool mode 0 is the
        // plain select tool.
        context.nInsertType = -1;
        context.nToolMode = 0;
        // Keyboard state is shared by the whole thread, so a key left down by an earlier test
        // would turn every press into a shift- or control-press; both keys are released here and
        // again in TearDown.
        Hold(VK_SHIFT, false);
        Hold(VK_CONTROL, false);
        ClearMessages();
    }
    void TearDown() override
    {
        Hold(VK_SHIFT, false);
        Hold(VK_CONTROL, false);
        Board::TearDown();
    }
    // Two corner clicks and Enter with insert type 3 draw an outline; the insert type stays 3
    // afterwards, so callers set it back before selecting.
    void Rectangle(double x0, double y0, double x1, double y1)
    {
        context.nInsertType = 3;
        Click(x0, y0);
        Click(x1, y1);
        Key(ENTER);
    }
    // The finished run line becomes the selection, as the predicate and object-list tests rely on;
    // unlike Rectangle, this helper returns to the select tool itself.
    void RunLine(double x0, double y0, double x1, double y1)
    {
        context.nInsertType = 8;
        Click(x0, y0);
        Click(x1, y1);
        Key(ENTER);
        context.nInsertType = -1;
    }
    // The high bit 0x80 of a key's entry marks it as down for later keyboard-state queries; every
    // other key keeps its current state.
    static void Hold(int nKey, bool bDown)
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[nKey] = bDown ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }
    // Cursor and mouse positions are set together, because the handlers are driven through the
    // context and read either one.
    void At(double x, double y)
    {
        context.ptCursor.x = context.ptMouse.x = x;
        context.ptCursor.y = context.ptMouse.y = y;
    }
    // Returns the mouse-move handler's result: -1 while no button is down, otherwise the
    // auto-scroll direction tabulated in the AutoScroll test.
    int Move(double x, double y)
    {
        At(x, y);
        return OnMouseMove_Draw(&context);
    }
    // The move to the midpoint and then to the end gives the handler a drag in progress before
    // release, the way a real mouse would.
    void Drag(double x0, double y0, double x1, double y1)
    {
        At(x0, y0);
        OnLButtonDown_Draw(&context);
        Move((x0 + x1) / 2, (y0 + y1) / 2);
        Move(x1, y1);
        OnLButtonUp_Draw(&context);
    }
    // With all positions equal the handlers see a press with no drag distance, that is, a plain
    // click.
    void Press(double x, double y) { Drag(x, y, x, y); }
    // One flag per object in drawing order, in the same shape as the Sel literals the tests
    // compare against.
    std::vector<bool> Selection()
    {
        std::vector<bool> out;
        for (const auto& object : Objects())
            out.push_back(object->bSelected);
        return out;
    }
    // Bounding box of every selected object; with nothing selected its right edge reads 0, as the
    // Tab test checks.
    su_dRECT Box()
    {
        su_dRECT box;
        GetSelectedBoundRect_Draw(&context, box);
        return box;
    }
};

using Sel = std::vector<bool>;
}  // namespace

TEST_F(Selecting, ClickShiftClickCtrlClickAndEmptySpace)
{
    // This press selects the first rectangle and sends one selection-change message; the count
    // reaches 5 after the four further presses that each change the selection.
    Press(30, 30);  // inside the first rectangle's fill
    EXPECT_EQ(Selection(), (Sel{true, false, false}));
    EXPECT_EQ(Messages(WM_DRAW_SELCHANGE).size(), 1u);
    Hold(VK_SHIFT, true);
    Press(120, 30);
    EXPECT_EQ(Selection(), (Sel{true, true, false}));
    Hold(VK_SHIFT, false);
    Hold(VK_CONTROL, true);
    Press(30, 30);
    EXPECT_EQ(Selection(), (Sel{false, true, false}));
    Hold(VK_CONTROL, false);
    // Hits are taken within a tolerance of the outline: 3 pixels away still picks the object, 5
    // pixels does not.
    Press(243, 30);  // 3 pixels right of the third rectangle's outline
    EXPECT_EQ(Selection(), (Sel{false, false, true}));
    Press(245, 30);  // 5 pixels away: empty space
    EXPECT_EQ(Selection(), (Sel{false, false, false}));
    EXPECT_EQ(Messages(WM_DRAW_SELCHANGE).size(), 5u);
    // A press in empty space with nothing selected changes no state, so no message is sent.
    Press(300, 200);  // nothing selected, nothing changes
    EXPECT_EQ(Messages(WM_DRAW_SELCHANGE).size(), 5u);
}

TEST_F(Selecting, AClickInsideAColumnOrAFillOrOnStitchesPicksTheObject)
{
    // Each two-number entry in the list is a click and each empty entry is an Enter.
    const auto draw = [this](int nInsertType, std::initializer_list<std::initializer_list<double>> clicks) {
        context.nInsertType = nInsertType;
        for (const auto& click : clicks)
            if (click.size() == 2)
                Click(click.begin()[0], click.begin()[1]);
            else
                Key(ENTER);
    };
    // The fixture's rectangles are objects 0 to 2, so the objects drawn here get the indices 3 to
    // 6 named in the trailing notes.
    draw(11, {{20, 100}, {120, 100}, {}, {20, 140}, {120, 140}, {}});                   // a column by its rails: 3
    draw(10, {{150, 100}, {150, 140}, {250, 100}, {250, 140}, {}});                      // by alternating clicks: 4
    draw(12, {{280, 120}, {380, 120}, {}});                                              // a centre-line satin: 5
    // The first Enter closes the outer outline, the next four clicks and Enter add the hole, and
    // the last Enter finishes the fill.
    draw(13, {{20, 200}, {120, 200}, {120, 290}, {20, 290}, {},                          // a fill with a hole: 6
              {50, 230}, {90, 230}, {90, 260}, {50, 260}, {}, {}});
    context.nInsertType = -1;
    ASSERT_EQ(Objects().size(), 7u);
    // The satin must have generated stitches, or its "on the stitches" case would miss for a
    // reason unrelated to hit testing.
    ASSERT_FALSE(Objects()[5]->stitches.empty());
    const struct
    {
        const char* pszWhere;
        double x, y;
        // Index into Objects() of the only object expected to be selected after the press.
        int nPicked;  // -1: none
    } cases[] = {{"between the rails", 70, 120, 3},         {"between alternating clicks' rails", 200, 125, 4},
                 {"on a centre satin's stitches", 330, 125, 5}, {"past its stitches", 330, 160, -1},
                 {"in the fill", 35, 245, 6},                {"in the fill's hole", 70, 245, -1},
                 {"beyond the column's end", 130, 120, -1}};
    for (const auto& c : cases)
    {
        Press(390, 290);  // empty space: a press inside the selection's box would keep it
        Press(c.x, c.y);
        // Sized from the live object count, so the expectation covers all seven objects.
        std::vector<bool> expected(Objects().size(), false);
        if (c.nPicked >= 0)
            expected[static_cast<size_t>(c.nPicked)] = true;
        EXPECT_EQ(Selection(), expected) << c.pszWhere;
    }
}

TEST_F(Selecting, RubberBandSelectsTheObjectsWhollyInside)
{
    Drag(0, 0, 250, 60);
    EXPECT_EQ(Selection(), (Sel{true, true, true}));
    Drag(0, 0, 120, 60);  // the second rectangle sticks out
    EXPECT_EQ(Selection(), (Sel{true, false, false}));
    // With Shift held, the band adds the objects it encloses to the current selection instead of
    // replacing it.
    Hold(VK_SHIFT, true);
    Drag(190, 0, 250, 60);
    EXPECT_EQ(Selection(), (Sel{true, false, true}));
}

TEST_F(Selecting, DragOnTheSelectionMovesItWithAndWithoutSnap)
{
    Press(30, 30);
    // Undo depth before the move; the whole drag must add exactly one undo step.
    const int nSteps = static_cast<int>(CFigoraEngine::Of(&context)->UndoCount());
    // The drag offset is (50, -20): x moves freely from 10 to 60, while the top edge would reach
    // -10 and is held at 0.
    Drag(30, 30, 80, 10);  // 2 mm up from 1 mm below the design area's top edge: it stops there
    su_dRECT box = Box();
    EXPECT_DOUBLE_EQ(box.ptLow.x, 60.0);
    EXPECT_DOUBLE_EQ(box.ptLow.y, 0.0);
    EXPECT_DOUBLE_EQ(box.ptHigh.x, 100.0);
    EXPECT_EQ(Selection(), (Sel{true, false, false}));
    EXPECT_EQ(static_cast<int>(CFigoraEngine::Of(&context)->UndoCount()), nSteps + 1);
    EXPECT_TRUE(GetObjModifiedFlag(&context));

    // A second rectangle placed off the 10-unit grid at (13, 117), so that snapping shows in the
    // result; it becomes the selection, and its 40-unit size is kept by the move.
    Rectangle(13, 117, 53, 157);
    context.nInsertType = -1;
    context.bSnapGrid = 1;
    context.dGridX = context.dGridY = 1.0;  // millimetres: 10 logical units
    Drag(30, 130, 80, 110);  // by (50, -20): the corner (63, 97) snaps to (60, 100)
    box = Box();
    EXPECT_DOUBLE_EQ(box.ptLow.x, 60.0);
    EXPECT_DOUBLE_EQ(box.ptLow.y, 100.0);
    EXPECT_DOUBLE_EQ(box.ptHigh.x, 100.0);
    EXPECT_DOUBLE_EQ(box.ptHigh.y, 140.0);
}

TEST_F(Selecting, BottomRightHandleToTwiceTheWidthKeepsTheTopLeftCorner)
{
    Press(30, 30);
    // The press at (50, 50) lands on the bottom-right handle of the box (10, 10)–(50, 50); moving
    // it 40 right doubles the width to 80, and y is unchanged because the drag is horizontal.
    Drag(50, 50, 90, 50);
    const su_dRECT box = Box();
    EXPECT_DOUBLE_EQ(box.ptLow.x, 10.0);
    EXPECT_DOUBLE_EQ(box.ptLow.y, 10.0);
    EXPECT_DOUBLE_EQ(box.ptHigh.x, 90.0);
    EXPECT_DOUBLE_EQ(box.ptHigh.y, 50.0);
    // A single undo restores the right edge to 50, so the whole resize is one step.
    OnEdit_Undo_Draw(&context);
    EXPECT_DOUBLE_EQ(Box().ptHigh.x, 50.0);
}

TEST_F(Selecting, CursorOnEachHandleAndOverTheSelection)
{
    // The box is 10–50 on both axes: corners give 3 or 4 by diagonal, top and bottom midpoints 1,
    // left and right midpoints 2, the inside 5, empty space 0, and (53, 53) is still within reach
    // of the corner.
    Press(30, 30);
    const struct
    {
        double x, y;
        int nCursor;
    } cases[] = {{10, 10, 3}, {30, 10, 1}, {50, 10, 4}, {50, 30, 2}, {50, 50, 3}, {30, 50, 1},
                 {10, 50, 4}, {10, 30, 2}, {25, 25, 5}, {300, 200, 0}, {53, 53, 3}};
    for (const auto& c : cases)
    {
        At(c.x, c.y);
        EXPECT_EQ(GetCursorType_Draw(&context), c.nCursor) << c.x << ", " << c.y;
    }
    context.nInsertType = 8;  // the insert tools keep the arrow
    At(10, 10);
    EXPECT_EQ(GetCursorType_Draw(&context), 0);
}

TEST_F(Selecting, AutoScrollDirectionDuringADragNearEachEdgeAndCorner)
{
    // Without a pressed button the move handler returns -1 even at an edge.
    EXPECT_EQ(Move(5, 150), -1) << "no drag";
    At(300, 150);
    OnLButtonDown_Draw(&context);  // a rubber band from empty space
    const struct
    {
        double x, y;
        int nDirection;
    } cases[] = {{5, 150, 0},  {395, 150, 1}, {200, 5, 2},   {200, 295, 3}, {5, 5, 4},
                 {395, 5, 5},  {395, 295, 6}, {5, 295, 7},   {200, 150, -1}, {-20, 150, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Move(c.x, c.y), c.nDirection) << c.x << ", " << c.y;
    OnLButtonUp_Draw(&context);
    // After release the same corner position no longer scrolls.
    EXPECT_EQ(Move(5, 5), -1);
}

TEST_F(Selecting, MovesReportThePositionFromTheDesignZeroPoint)
{
    // At 10 logical units per millimetre, (130, 10) relative to (100, 50) reports x (130 - 100) /
    // 10 = 3 and y (10 - 50) / 10 = -4.
    context.ptDesignZero = POINT{100, 50};
    Move(130, 10);
    const std::vector<Caught> status = Messages(WM_DRAW_STATUS);
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back().wParam, static_cast<WPARAM>(STATUS_POSITION));
    EXPECT_EQ(context.bShowPos, 1);
    EXPECT_DOUBLE_EQ(context.dPosX, 3.0);
    EXPECT_DOUBLE_EQ(context.dPosY, -4.0);
}

TEST_F(Selecting, RubberBandIsDrawnWithTheXorPenAndTakenAwayOnRelease)
{
    // A black memory bitmap acts as the view, so the band's drawing can be read back pixel by
    // pixel.
    const int SIDE = 400;
    HDC hScreen = ::GetDC(nullptr);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, SIDE, SIDE);
    ::ReleaseDC(nullptr, hScreen);
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    const RECT all = {0, 0, SIDE, SIDE};
    ::FillRect(hMemory, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    CDC dc;
    dc.Attach(hMemory);
    CPen rubber;
    rubber.CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    context.pDC = &dc;
    context.pPen[3] = &rubber;

    At(300, 100);
    OnLButtonDown_Draw(&context);
    Move(350, 150);
    // (325, 100) lies on the band's top edge, which runs from x 300 to 350; XOR of green onto
    // black shows green.
    EXPECT_EQ(::GetPixel(hMemory, 325, 100), RGB(0, 255, 0));
    OnLButtonUp_Draw(&context);
    // Release draws the band again with the XOR pen, which turns the green pixel back to black.
    EXPECT_EQ(::GetPixel(hMemory, 325, 100), RGB(0, 0, 0));

    // The context must not keep pointers to the local DC and pen once they go out of scope.
    context.pDC = nullptr;
    context.pPen[3] = nullptr;
    dc.Detach();
    ::SelectObject(hMemory, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemory);
}

TEST_F(Selecting, PredicatesFollowTheSelection)
{
    CancelOtherObjSelected_Draw(&context);
    EXPECT_FALSE(IsSelSomeObjs(&context));
    Press(30, 30);
    EXPECT_TRUE(IsSelSomeObjs(&context));
    EXPECT_FALSE(IsSelMoreObjs(&context));
    EXPECT_TRUE(IsSelSomeVectorgraph(&context));
    EXPECT_FALSE(IsSelMoreVectorgraph(&context));
    EXPECT_TRUE(IsSelFillObj(&context));
    EXPECT_FALSE(IsSelStitchObj(&context));
    Drag(0, 0, 250, 60);
    EXPECT_TRUE(IsSelMoreObjs(&context));
    EXPECT_TRUE(IsSelMoreVectorgraph(&context));
    // The new run line replaces the selection, so the stitch predicate turns true and the vector
    // ones turn false.
    RunLine(0, 200, 100, 200);
    EXPECT_TRUE(IsSelStitchObj(&context));
    EXPECT_FALSE(IsSelSomeVectorgraph(&context));
    EXPECT_FALSE(IsSelHoleObj(&context));
    EXPECT_TRUE(IsShowObj(&context));
    // IsCopyObj reads the system clipboard, which tests running beside this one fill.
    for (bool (*pNever)(MYCDC*) : {IsSelCombineObj, IsSelGroupObj, IsSelSequinObj, IsFillDrawObj, IsSelPoint_Draw,
                                   IsLockObj, IsHideObj, IsReferenceObj})
        EXPECT_FALSE(pNever(&context));
    // A run line converts to a polyline, manual stitches, branches and a centre line.
    bool states[EXCH_STATES];
    // Every entry starts true, so any entry that GetExchState leaves unwritten fails the check
    // below.
    std::fill(states, states + EXCH_STATES, true);
    GetExchState(&context, states);
    for (int k = 0; k < EXCH_STATES; ++k)
        EXPECT_EQ(states[k], k == 1 || k == 7 || k == 9 || k == 12) << k;
    // A null context reports no selection instead of failing.
    EXPECT_FALSE(IsSelSomeObjs(nullptr));
}

TEST_F(Selecting, TabStepsAndAddsCancelDropsAndTheBoundsFollow)
{
    // With nothing selected, the first step goes to the first object; each further step moves one
    // on, and the "And" calls add the neighbour while keeping the current selection.
    SelTheNextObj_Draw(&context);
    EXPECT_EQ(Selection(), (Sel{true, false, false}));
    SelTheNextObj_Draw(&context);
    EXPECT_EQ(Selection(), (Sel{false, true, false}));
    SelAndNextObj_Draw(&context);
    EXPECT_EQ(Selection(), (Sel{false, true, true}));
    // Stepping back from the second and third selects the first, which comes before the earliest
    // selected object.
    SelThePrevObj_Draw(&context);
    EXPECT_EQ(Selection(), (Sel{true, false, false}));
    SelThePrevObj_Draw(&context);  // wraps round
    EXPECT_EQ(Selection(), (Sel{false, false, true}));
    SelAndPrevObj_Draw(&context);
    EXPECT_EQ(Selection(), (Sel{false, true, true}));
    // The second and third rectangles together span x 100 to 240, with centre (100 + 240) / 2 =
    // 170.
    const su_dRECT box = Box();
    EXPECT_DOUBLE_EQ(box.ptLow.x, 100.0);
    EXPECT_DOUBLE_EQ(box.ptHigh.x, 240.0);
    EXPECT_DOUBLE_EQ(box.ptCenter.x, 170.0);
    // Each of the six calls changed the selection and sent one message.
    EXPECT_EQ(Messages(WM_DRAW_SELCHANGE).size(), 6u);
    CancelOtherObjSelected_Draw(&context);
    EXPECT_EQ(Selection(), (Sel{false, false, false}));
    EXPECT_DOUBLE_EQ(Box().ptHigh.x, 0.0);
}

TEST_F(Selecting, ObjectListRecordsMakeTheStitchListAndCarryTheSelection)
{
    // The fixture's rectangles are replaced, so the only objects are the three drawn next and the
    // list has exactly three records.
    CFigoraEngine::Of(&context)->Replace(ObjectList());
    RunLine(0, 0, 300, 0);
    // Only the second run line is sewn in thread colour 2, which its colour list shows.
    CFigoraEngine::Of(&context)->nThreadColor = 2;
    RunLine(0, 100, 300, 100);
    Rectangle(0, 200, 50, 250);
    ASSERT_TRUE(GetObjInfoToList_Draw(&context));
    ASSERT_EQ(context.pObjList->GetCount(), 3);
    std::vector<STITCH_PT> joined;
    std::vector<const OBJ_INFO*> records;
    // The records' stitch parts, taken in order, together must hold exactly nStitchCount stitches.
    for (POSITION pos = context.pObjList->GetHeadPosition(); pos != nullptr;)
    {
        records.push_back(reinterpret_cast<const OBJ_INFO*>(context.pObjList->GetNext(pos)));
        for (const CList<STITCH_PT>* pPart : records.back()->pStitches)
            for (POSITION p = pPart != nullptr ? pPart->GetHeadPosition() : nullptr; p != nullptr;)
                joined.push_back(pPart->GetNext(p));
    }
    EXPECT_EQ(static_cast<int>(joined.size()), context.nStitchCount);
    EXPECT_EQ(records[0]->nInputType, 8);
    EXPECT_EQ(records[2]->nInputType, 3);
    EXPECT_EQ(records[2]->pStitches[OBJ_INFO::PART_BODY], nullptr) << "an outline has no stitches";
    EXPECT_EQ(records[1]->lstColor.GetHead().nColorIndex, 2);
    EXPECT_EQ(records[2]->bySelected, 1);
    EXPECT_EQ(records[0]->bySelected, 0);
    // One colour entry for each thread colour the run lines use.
    EXPECT_EQ(context.pColorObjList->GetCount(), 2);

    const CList<STITCH_PT>& body = *records[1]->pStitches[OBJ_INFO::PART_BODY];
    POSITION pos = nullptr;
    // Design numbering starts at 1; adding every part of the first record and part 0 of the second
    // gives the number of the second record's first body stitch, so nFirst + 1 is the body stitch
    // at index 1.
    long nFirst = 1;  // the design number of the second record's first body stitch
    for (const CList<STITCH_PT>* pPart :
         {records[0]->pStitches[0], records[0]->pStitches[1], records[0]->pStitches[2], records[1]->pStitches[0]})
        nFirst += pPart != nullptr ? static_cast<long>(pPart->GetCount()) : 0;
    EXPECT_TRUE(IsInObject_Draw(&context, const_cast<CList<STITCH_PT>&>(body), nFirst + 1, pos));
    EXPECT_EQ(pos, body.FindIndex(1));
    // Stitch number 1 belongs to the first record, so it is not in this body.
    EXPECT_FALSE(IsInObject_Draw(&context, const_cast<CList<STITCH_PT>&>(body), 1, pos));
    CList<STITCH_PT> stranger;
    // An empty list contains no stitch number.
    EXPECT_FALSE(IsInObject_Draw(&context, stranger, 1, pos));

    // Changing the flags in the records and calling InfoVECTORObjSelected_Draw carries them back
    // onto the objects.
    const_cast<OBJ_INFO*>(records[0])->bySelected = 1;
    const_cast<OBJ_INFO*>(records[2])->bySelected = 0;
    EXPECT_TRUE(InfoVECTORObjSelected_Draw(&context));
    EXPECT_EQ(Selection(), (Sel{true, false, false}));
}

TEST_F(Selecting, CommonRecordMovesAndSizesAndTheSameRecordChangesNothing)
{
    OBJ_COMMON common;
    CancelOtherObjSelected_Draw(&context);
    // With nothing selected there is no common record to read.
    EXPECT_FALSE(GetObjCommon_Draw(&context, common));
    Press(30, 30);
    ASSERT_TRUE(GetObjCommon_Draw(&context, common));
    // In millimetres: the first rectangle's left edge 10 and width 40 become 1.0 and 4.0.
    EXPECT_DOUBLE_EQ(common.dX, 1.0);
    EXPECT_DOUBLE_EQ(common.dWidth, 4.0);
    const size_t nSteps = CFigoraEngine::Of(&context)->UndoCount();
    SetObjModifiedFlag(&context, 0);
    ClearMessages();
    // Writing back the unchanged record adds no undo step, sets no modified flag and sends no
    // message.
    SetObjCommon_Draw(&context, common);
    EXPECT_EQ(CFigoraEngine::Of(&context)->UndoCount(), nSteps);
    EXPECT_FALSE(GetObjModifiedFlag(&context));
    EXPECT_TRUE(Messages(WM_DRAW_SELCHANGE).empty());
    EXPECT_TRUE(Messages(WM_DRAW_STATUS).empty());

    // X 2 mm and width 8 mm give a box from 20 to 100; the height stays 40 because y and height
    // are unchanged.
    common.dX = 2.0;
    common.dWidth = 8.0;
    SetObjCommon_Draw(&context, common);
    const su_dRECT box = Box();
    EXPECT_NEAR(box.ptLow.x, 20.0, 1e-9);
    EXPECT_NEAR(box.ptHigh.x, 100.0, 1e-9);
    EXPECT_NEAR(box.ptHigh.y, 50.0, 1e-9);
    EXPECT_TRUE(GetObjModifiedFlag(&context));
    EXPECT_TRUE(Messages(WM_DRAW_SELCHANGE).empty());

    // A new width with the percentage the general page shows beside it: the width decides. A percentage alone
    // scales the size it was given with.
    ASSERT_TRUE(GetObjCommon_Draw(&context, common));
    common.dWidth = 12.0;
    common.dScaleX = 1.5;
    SetObjCommon_Draw(&context, common);
    // Width 12 mm is 120 units, and the 1.5 scale sent with it is ignored.
    EXPECT_NEAR(Box().ptHigh.x - Box().ptLow.x, 120.0, 1e-9);
    ASSERT_TRUE(GetObjCommon_Draw(&context, common));
    // A scale alone applies to the fetched width: 0.5 × 12 mm = 6 mm, that is, 60 units.
    common.dScaleX = 0.5;
    SetObjCommon_Draw(&context, common);
    EXPECT_NEAR(Box().ptHigh.x - Box().ptLow.x, 60.0, 1e-9);
    common.dWidth = 8.0;
    common.dScaleX = 1.0;
    // Back to 8 mm wide, that is, the box (20, 10)–(100, 50), before the rotation.
    SetObjCommon_Draw(&context, common);

    // Turned about the centre (60, 30) it would reach 1 mm beyond the design area's top edge: refused, and the view
    // is told.
    ASSERT_TRUE(GetObjCommon_Draw(&context, common));
    // Turned 90° about (60, 30), the 80 by 40 box becomes 40 by 80 and spans y from -10 to 70,
    // past the top edge at 0; the box stays at (20, 10).
    common.dRotate = 90.0;
    ClearMessages();
    SetObjCommon_Draw(&context, common);
    EXPECT_NEAR(Box().ptLow.x, 20.0, 1e-9);
    EXPECT_NEAR(Box().ptLow.y, 10.0, 1e-9);
    EXPECT_EQ(Messages(WM_DRAW_BEYOND_AREA).size(), 1u);
}

TEST_F(Selecting, MeasuringShowsLengthAndAngle)
{
    context.nInsertType = -4;
    At(0, 0);
    OnLButtonDown_Draw(&context);
    Move(30, -40);
    EXPECT_EQ(context.bShowLenAngle, 1);
    // The drag from (0, 0) to (30, -40) is 50 units long, that is, 5 mm, and atan2(40, 30) gives
    // 53.13°.
    EXPECT_DOUBLE_EQ(context.dStatusLength, 5.0);
    EXPECT_NEAR(context.dStatusAngle, 53.130102, 1e-5) << "counter-clockwise, y up";
    OnLButtonUp_Draw(&context);
    Move(10, 10);
    // Once the button is released, a move hides the length and angle display.
    EXPECT_EQ(context.bShowLenAngle, 0);
}

TEST_F(Selecting, AngleLineGivesTheSelectedFillsItsDirection)
{
    // Three clicks and two Enters make a fill: the first Enter closes the outline and the second
    // finishes the fill, which becomes the last object.
    context.nInsertType = 13;
    for (auto p : {std::make_pair(0.0, 100.0), {100, 100}, {100, 200}})
        Click(p.first, p.second);
    Key(ENTER);
    Key(ENTER);
    context.nInsertType = -1;
    Drag(0, 0, 390, 290);  // the fill and the three outlines
    // The angle-line tool is selected; a drag from (0, 0) to (10, 10) draws a 45° line, whose
    // angle goes to every selected fill.
    context.nToolMode = 13;
    context.nInsertType = -5;
    Drag(0, 0, 10, 10);
    EXPECT_DOUBLE_EQ(Objects().back()->dFillAngle, 45.0);
    EXPECT_DOUBLE_EQ(Objects().front()->dFillAngle, 0.0) << "an outline has no fill";
}

TEST_F(Selecting, PolygonSelectClosesWithEnterOrDoubleClick)
{
    context.nInsertType = -2;
    // The polygon encloses x 0–150 and y 0–60, that is, the first two rectangles whole.
    for (auto p : {std::make_pair(0.0, 0.0), {150, 0}, {150, 60}, {0, 60}})
        Click(p.first, p.second);
    // While points are being placed the input step is above zero; closing the polygon resets it.
    EXPECT_GT(context.nInputStep, 0);
    Key(ENTER);
    EXPECT_EQ(Selection(), (Sel{true, true, false}));
    EXPECT_EQ(context.nInputStep, 0);
    for (auto p : {std::make_pair(190.0, 0.0), {260, 0}, {260, 60}, {190, 60}})
        Click(p.first, p.second);
    // A double-click also closes the polygon, and the new polygon replaces the earlier selection.
    OnLButtonDblClk_Draw(&context);
    EXPECT_EQ(Selection(), (Sel{false, false, true}));
    EXPECT_EQ(context.nInsertType, -2) << "the tool stays";
    const std::vector<Caught> accel = Messages(WM_DRAW_ACCEL);
    ASSERT_EQ(accel.size(), 4u);
    EXPECT_EQ(accel[3].lParam, 0);
}

TEST_F(Selecting, StartAndEndPointsByClicksAndByGridPosition)
{
    CFigoraEngine::Of(&context)->Replace(ObjectList());
    RunLine(0, 0, 300, 0);
    // Stitch count of the bare run line, before any start or end points are added.
    const int nBare = context.nStitchCount;
    // With HeadTailTwo set, the start and end points come from two clicks with tool -6.
    context.HeadTailTwo = 1;
    context.HeadPos = context.TailPos = 0;
    context.nInsertType = -6;
    ChangeHeadTailCreateFlag_Draw(&context);
    EXPECT_EQ(context.nStitchCount, nBare) << "waits for the clicks";
    Click(-100, 0);
    EXPECT_EQ(context.nInsertType, -6);
    // The second click adds both points, one stitch at each end, and returns to the select tool.
    Click(400, 0);
    EXPECT_EQ(context.nInsertType, -1);
    ASSERT_EQ(context.nStitchCount, nBare + 2);
    EXPECT_DOUBLE_EQ(context.pStitchList->GetHead().x, -100.0);
    EXPECT_DOUBLE_EQ(context.pStitchList->GetTail().x, 400.0);
    EXPECT_EQ(get_pos_run(context.pStitchList->GetTail()), 1) << "the move to the end point is a jump";

    context.HeadTailTwo = 0;
    // With HeadTailTwo cleared only a start point is added, by grid position; the run line spans 0
    // to 300, so its centre is 150, and the 1 mm offset adds 10, giving 160.
    context.HeadPos = 9;  // the centre of the design
    context.HeadOffsetX = 1.0;
    ChangeHeadTailCreateFlag_Draw(&context);
    ASSERT_EQ(context.nStitchCount, nBare + 1);
    EXPECT_DOUBLE_EQ(context.pStitchList->GetHead().x, 160.0);
}

TEST_F(Selecting, GuideLineFromTheHorizontalRulerIsPlacedOnRelease)
{
    context.nInsertType = -8;
    // At sets only the coordinates, so the kind stored here survives into the press.
    context.ptMouse.byKind = CGuideLineTool::FROM_HORIZONTAL_RULER;
    At(0, 50);
    OnLButtonDown_Draw(&context);
    Move(0, 70);
    OnLButtonUp_Draw(&context);
    const CGuideLineTool& guides = CFigoraEngine::Of(&context)->input.guideLine;
    ASSERT_EQ(guides.HorizontalGuides().size(), 1u);
    // The guide takes the release y of 70, not the press y of 50.
    EXPECT_DOUBLE_EQ(guides.HorizontalGuides()[0], 70.0);
    EXPECT_TRUE(guides.VerticalGuides().empty());
    EXPECT_EQ(context.nInsertType, -1);
}

TEST_F(Selecting, AStitchMovedInTheListReachesTheDesign)
{
    CFigoraEngine::Of(&context)->Replace(ObjectList());
    RunLine(0, 0, 300, 0);
    // Fills pStitchList with the design's stitches, ready to be edited in place.
    ASSERT_TRUE(GetStitchInfoToList_Draw(&context));
    const int nCount = context.nStitchCount;
    POSITION pos = context.pStitchList->FindIndex(3);
    STITCH_PT moved = context.pStitchList->GetAt(pos);
    moved.y += 20;
    // Stitch 3 moves 20 units in y; MoveStitch_Draw writes the edited list back into the object
    // without changing the stitch count.
    context.pStitchList->SetAt(pos, moved);
    MoveStitch_Draw(&context);
    EXPECT_EQ(context.nStitchCount, nCount);
    EXPECT_DOUBLE_EQ(Objects()[0]->stitches[3].y, 20.0);
    EXPECT_TRUE(GetObjModifiedFlag(&context));
    // The write-back is one undo step, so a single undo returns the stitch to y 0.
    OnEdit_Undo_Draw(&context);
    EXPECT_DOUBLE_EQ(Objects()[0]->stitches[3].y, 0.0);
}

TEST_F(Selecting, EscapeDropsADragAndKey15EndsTheSpecialTools)
{
    Press(30, 30);
    At(30, 30);
    OnLButtonDown_Draw(&context);
    Move(200, 200);
    // Escape (27) drops the move in progress, so the release that follows changes nothing.
    Key(27);
    OnLButtonUp_Draw(&context);
    EXPECT_DOUBLE_EQ(Box().ptLow.x, 10.0) << "the dropped move changed nothing";

    // For each special tool a click starts input, and key 15 ends the tool, clears the input step
    // and returns to the select tool.
    for (int nTool : {-2, -4, -5, -8})
    {
        context.nInsertType = nTool;
        Click(0, 0);
        Key(15);
        EXPECT_EQ(context.nInsertType, -1) << nTool;
        EXPECT_EQ(context.nInputStep, 0) << nTool;
        OnLButtonUp_Draw(&context);
    }
    // None of the special tools moved the selected rectangle.
    EXPECT_DOUBLE_EQ(Box().ptLow.x, 10.0);
}

// Arranging the objects through the exported calls: groups picked whole, combinations listed as one object,
// locked and hidden objects keeping their place, hidden ones neither painted nor picked but sewn, the sewing
// order, undo, the design file and the selection that the object list hands over.
#include "CFigoraEngine.h"
#include "FigoraBoard.h"
#include "FigoraCanvas.h"
#include "FigoraTestFiles.h"
#include "OBJ_INFO.h"
#include "ObjectInfoRecords.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace
{
// Key code that Lines hands to Key to finish each line being entered.
const int ENTER = 13;
// The three thread colours that SetUp adds to the palette in this order, so their palette places
// are the indices named below.
const COLORREF RED = RGB(220, 20, 20);
const COLORREF BLUE = RGB(20, 20, 220);
const COLORREF GREEN = RGB(20, 200, 20);
const int RED_INDEX = 0, BLUE_INDEX = 1, GREEN_INDEX = 2;

// A Board with a 400 by 300 client area at zoom 1 and a three-colour palette. Its helpers enter
// lines, click, drag and select only through the engine's exported calls, as the view and the
// object list window do.
class Arranging : public Board
{
protected:
    void SetUp() override
    {
        Board::SetUp();
        context.rcClient = RECT{0, 0, 400, 300};
        context.dZoom = 1.0;
        for (COLORREF colour : {RED, BLUE, GREEN})
        {
            // The index is the palette's count before the entry is added, so RED gets position and
            // display index 0, BLUE 1 and GREEN 2, matching RED_INDEX, BLUE_INDEX and GREEN_INDEX.
            const BYTE byIndex = static_cast<BYTE>(palette.GetCount());
            palette.AddTail(COLOR_SELPAL{0, GetRValue(colour), GetGValue(colour), GetBValue(colour), 0.4, byIndex, byIndex});
        }
        context.pSelPalList = &palette;
        // Shift and Ctrl are written up in the thread's keyboard state, so each test starts with
        // plain clicks; Press holds a key only around its own click.
        Hold(VK_SHIFT, false);
        Hold(VK_CONTROL, false);
    }
    void TearDown() override
    {
        Hold(VK_SHIFT, false);
        Hold(VK_CONTROL, false);
        // The palette is a fixture member, so the context stops pointing at it before
        // Board::TearDown uninitialises the context.
        context.pSelPalList = nullptr;
        Board::TearDown();
    }

    // Run lines across the board, one above the other at y = 20, 60, 100, ... in the given colours, none selected.
    void Lines(std::initializer_list<int> colours)
    {
        for (int nColour : colours)
        {
            // The y comes from how many objects exist, so each line lies 40 below the one before:
            // 20, 60, 100 and so on. This holds only while every Enter completes exactly one
            // object.
            const double y = 20.0 + 40.0 * static_cast<double>(Objects().size());
            CancelOtherObjSelected_Draw(&context);  // the colour would go to the line before too
            SetThreadColor_Draw(&context, nColour);
            // With nInsertType set to 8, the two clicks and Enter enter one line from (20, y) to
            // (200, y) in the colour just set.
            context.nInsertType = 8;
            Click(20, y);
            Click(200, y);
            Key(ENTER);
        }
        // Insertion and tool mode are reset after the last line, the selection is cancelled and
        // caught messages are dropped, so a test begins with nothing selected and no messages.
        context.nInsertType = -1;
        context.nToolMode = 0;
        CancelOtherObjSelected_Draw(&context);
        ClearMessages();
    }
    static void Hold(int nKey, bool bDown)
    {
        // Reads the thread's whole keyboard state, sets the key's high bit (0x80, the down flag)
        // or clears it, and writes the state back. The engine then sees the key held without any
        // real input.
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[nKey] = bDown ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }
    void Press(double x, double y, int nKey = 0)
    {
        // A button down and up at one point, with the optional key held only across those two
        // calls and released after.
        if (nKey != 0)
            Hold(nKey, true);
        context.ptCursor.x = x;
        context.ptCursor.y = y;
        OnLButtonDown_Draw(&context);
        OnLButtonUp_Draw(&context);
        if (nKey != 0)
            Hold(nKey, false);
    }
    void Drag(double x0, double y0, double x1, double y1)
    {
        // Button down at the start, a single mouse move to the end and button up there. Only one
        // move reaches the engine, so the end point alone sets the offset; (100, 60) to (130, 90)
        // moves by (30, 30).
        context.ptCursor.x = x0;
        context.ptCursor.y = y0;
        OnLButtonDown_Draw(&context);
        context.ptCursor.x = x1;
        context.ptCursor.y = y1;
        OnMouseMove_Draw(&context);
        OnLButtonUp_Draw(&context);
    }
    // Selects exactly the objects named, through the object list as the list window does.
    void Select(std::initializer_list<int> objects)
    {
        // The records are rebuilt first so that they match the current design. Record numbers
        // count a combination once, so after combining they differ from object numbers. Every flag
        // is cleared and only the named ones are set before the selection is applied, so an empty
        // list selects nothing.
        GetObjInfoToList_Draw(&context);
        std::vector<OBJ_INFO*> records = ObjectInfoRecords(&context);
        for (OBJ_INFO* pRecord : records)
            pRecord->bySelected = 0;
        for (int nRecord : objects)
            records[nRecord]->bySelected = 1;
        InfoVECTORObjSelected_Draw(&context);
    }
    std::vector<bool> Selection()
    {
        // One flag per design object in order; each member of a combination or group has its own
        // entry.
        std::vector<bool> out;
        for (const auto& object : Objects())
            out.push_back(object->bSelected);
        return out;
    }
    // The y of each object's first outline point: which object is where in the sewing order.
    std::vector<double> Order()
    {
        // Each line has its own y, so the list of y values reads as the order. For example, {140,
        // 20, 60, 100} means the fourth line now comes first.
        std::vector<double> out;
        for (const auto& object : Objects())
            out.push_back(object->contours[0][0].y);
        return out;
    }
    POSITION PositionOf(int nRecord)
    {
        // The records are rebuilt so that the POSITION handed on is the current one for that
        // record, as the list window passes it to OnLoc_To_Draw or OnEdit_Hide_Draw.
        GetObjInfoToList_Draw(&context);
        return ObjectInfoRecords(&context)[nRecord]->posObject;
    }
    std::vector<STITCH_PT> Stitches()
    {
        std::vector<STITCH_PT> out;
        // A copy of the design's published stitch list, taken from head to tail.
        for (POSITION pos = context.pStitchList->GetHeadPosition(); pos != nullptr;)
            out.push_back(context.pStitchList->GetNext(pos));
        return out;
    }
    // The engine's undo count, used to check that a change records exactly one step, or none at
    // all.
    size_t Steps() { return CFigoraEngine::Of(&context)->UndoCount(); }

    CList<COLOR_SELPAL> palette;
};

using Sel = std::vector<bool>;

long Count(const OBJ_INFO& record)
{
    // The stitches are summed over every part of the record, a null part counting as none, so a
    // combination's count can be compared with the sum of its members' counts.
    long nCount = 0;
    for (const CList<STITCH_PT>* pPart : record.pStitches)
        nCount += pPart != nullptr ? static_cast<long>(pPart->GetCount()) : 0;
    return nCount;
}

std::vector<COLORREF> Colours(const OBJ_INFO& record)
{
    // Each colour of the record's colour list in list order; a combination of red, red and blue
    // lists RED then BLUE.
    std::vector<COLORREF> out;
    for (POSITION pos = record.lstColor.GetHeadPosition(); pos != nullptr;)
        out.push_back(record.lstColor.GetNext(pos).crColor);
    return out;
}
}  // namespace

TEST_F(Arranging, AGroupIsPickedWholeInTheDesignAndDissolves)
{
    Lines({RED_INDEX, RED_INDEX, BLUE_INDEX});
    Select({0, 1});
    EXPECT_FALSE(IsSelGroupObj(&context));
    OnEdit_Group_Draw(&context);
    EXPECT_TRUE(IsSelGroupObj(&context));
    Press(350, 250);  // empty space
    EXPECT_EQ(Selection(), (Sel{false, false, false}));
    // A click on either member selects the group whole.
    Press(100, 20);  // on the first line
    EXPECT_EQ(Selection(), (Sel{true, true, false}));
    Press(100, 60, VK_CONTROL);
    EXPECT_EQ(Selection(), (Sel{false, false, false})) << "Ctrl takes the whole group away";
    // With the blue line selected, a Shift click on the group adds both of its members.
    Select({2});
    Press(100, 20, VK_SHIFT);
    EXPECT_EQ(Selection(), (Sel{true, true, true}));
    // The list still picks one member.
    Select({1});
    EXPECT_EQ(Selection(), (Sel{false, true, false}));
    // Once ungrouped, a click selects only the line under the cursor.
    OnEdit_Ungroup_Draw(&context);
    EXPECT_FALSE(IsSelGroupObj(&context));
    Press(100, 20);
    EXPECT_EQ(Selection(), (Sel{true, false, false}));
}

TEST_F(Arranging, ACombinationIsOneListedObjectWithItsMembersStitches)
{
    // Green, red, green, red and blue at y 20 to 180. Records 1, 3 and 4 are red, red and blue,
    // lying on both sides of the green line at y 100.
    Lines({GREEN_INDEX, RED_INDEX, GREEN_INDEX, RED_INDEX, BLUE_INDEX});
    const size_t nStitches = Stitches().size();
    Select({1, 3, 4});  // red, red, blue, around a green object
    EXPECT_TRUE(IsSelMoreObjs(&context));
    OnEdit_Combine_Draw(&context);
    // The combined members are gathered after the first member's place, 60, 140 and 180 after 20,
    // and the green line at y 100 moves behind them.
    EXPECT_EQ(Order(), (std::vector<double>{20, 60, 140, 180, 100})) << "in the place of the first member";
    ASSERT_TRUE(GetObjInfoToList_Draw(&context));
    const std::vector<OBJ_INFO*> records = ObjectInfoRecords(&context);
    // Five objects are listed as three records: green, the combination, green.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(Colours(*records[1]), (std::vector<COLORREF>{RED, BLUE}));
    EXPECT_EQ(records[1]->nInputType, records[0]->nInputType);
    const long nCombined = Count(*records[1]);
    EXPECT_EQ(records[1]->bySelected, 1);
    EXPECT_TRUE(IsSelCombineObj(&context));
    EXPECT_FALSE(IsSelMoreObjs(&context)) << "a combination counts as one object";
    EXPECT_EQ(Stitches().size(), nStitches) << "the members sew as before";

    // A click picks the whole combination; the list selects it as one record.
    Press(350, 250);
    // A click on the member at y 180 selects all three members, objects 1 to 3 in the new order.
    Press(100, 180);
    EXPECT_EQ(Selection(), (Sel{false, true, true, true, false}));
    // Record 0 is the green line alone; selecting record 1 picks the combination again before it
    // is parted.
    Select({0});
    EXPECT_EQ(Selection(), (Sel{true, false, false, false, false}));
    Select({1});
    OnEdit_Uncombine_Draw(&context);
    ASSERT_TRUE(GetObjInfoToList_Draw(&context));
    const std::vector<OBJ_INFO*> parted = ObjectInfoRecords(&context);
    // Parted again, the five objects are listed as five records, and the former members stay
    // selected.
    ASSERT_EQ(parted.size(), 5u);
    EXPECT_EQ(Count(*parted[1]) + Count(*parted[2]) + Count(*parted[3]), nCombined) << "the sum of its members";
    EXPECT_EQ(Selection(), (Sel{false, true, true, true, false}));
    EXPECT_FALSE(IsSelCombineObj(&context));
}

TEST_F(Arranging, LockedObjectsStayWhereTheyAre)
{
    Lines({RED_INDEX, BLUE_INDEX});
    // Only the red line at y 20 is locked.
    Select({0});
    OnEdit_Lock_Draw(&context);
    EXPECT_TRUE(IsLockObj(&context));
    GetObjInfoToList_Draw(&context);
    EXPECT_EQ(ObjectInfoRecords(&context)[0]->byLocked, 1);
    Select({0, 1});
    // Both are selected, but only the unlocked blue line moves, from y 60 to 90 and from x 20 to
    // 50; the locked line stays at (20, 20).
    Drag(100, 60, 130, 90);  // drags the selection by (30, 30)
    EXPECT_EQ(Order(), (std::vector<double>{20, 90}));
    EXPECT_DOUBLE_EQ(Objects()[0]->contours[0][0].x, 20.0);

    OBJ_COMMON common;
    ASSERT_TRUE(GetObjCommon_Draw(&context, common));
    // The blue line's start goes from x 50 to 100, so 5 mm here is 50 units. The locked line again
    // keeps x 20.
    common.dX += 5.0;  // millimetres
    SetObjCommon_Draw(&context, common);
    EXPECT_EQ(Order(), (std::vector<double>{20, 90}));
    EXPECT_DOUBLE_EQ(Objects()[0]->contours[0][0].x, 20.0);
    EXPECT_DOUBLE_EQ(Objects()[1]->contours[0][0].x, 100.0);

    // A selection of locked objects alone moves nothing and records no step.
    Select({0});
    const size_t nSteps = Steps();
    // A drag with only the locked line selected.
    Drag(100, 20, 100, 200);
    EXPECT_EQ(Order(), (std::vector<double>{20, 90}));
    EXPECT_EQ(Steps(), nSteps);
    OnEdit_Unlock_Draw(&context);
    EXPECT_FALSE(IsLockObj(&context));
    // Unlocked, the same line now drags by 20, from y 20 to 40.
    Drag(100, 20, 100, 40);
    EXPECT_EQ(Order(), (std::vector<double>{40, 90}));
}

TEST_F(Arranging, HiddenObjectsAreSewnButNeitherPaintedNorPicked)
{
    // The canvas points the context at its memory device context and at its own one-thread
    // palette. The fixture's palette is set again afterwards, so the lines take the three colours.
    FigoraCanvas canvas(context);
    context.pSelPalList = &palette;
    Lines({RED_INDEX, BLUE_INDEX});
    // The stitch count and a tape file are taken with both lines shown, to be compared with the
    // design once the blue line is hidden.
    const int nStitches = context.nStitchCount;
    FigoraTestFiles files;
    std::wstring strShown = files.Path(L"SHOWN.dst"), strHidden = files.Path(L"HIDDEN.dst");
    ASSERT_TRUE(WriteTapeFile_Draw(&context, &strShown[0], static_cast<int>(strShown.size()), 0));

    // Every pixel other than the background in a band seven pixels high around y, from x 10 to
    // 194, which covers the part of each line that the 200-pixel canvas holds.
    const auto painted = [&canvas](int y) {
        std::vector<COLORREF> row;
        for (int x = 10; x < 195; ++x)
            for (int dy = -3; dy <= 3; ++dy)
                if (canvas.Pixel(x, y + dy) != FigoraCanvas::BACKGROUND)
                    row.push_back(canvas.Pixel(x, y + dy));
        return row;
    };
    const auto contains = [](const std::vector<COLORREF>& row, COLORREF colour) {
        return std::find(row.begin(), row.end(), colour) != row.end();
    };
    Select({1});
    // With no position the call acts on the selection; false hides and true shows.
    OnEdit_Hide_Draw(&context, nullptr, false);
    EXPECT_EQ(Selection(), (Sel{false, false})) << "hiding takes the object out of the selection";
    canvas.Wipe();
    DrawObjs(&context);
    EXPECT_TRUE(painted(60).empty()) << "the hidden line is not painted, nor its outline and needle points";
    EXPECT_TRUE(contains(painted(20), RED));

    Press(100, 60);
    EXPECT_EQ(Selection(), (Sel{false, false})) << "nor picked by a click";
    // The rubber band from (0, 0) to (250, 150) encloses both lines, yet it picks only the red
    // one.
    Drag(0, 0, 250, 150);
    EXPECT_EQ(Selection(), (Sel{true, false})) << "nor by the rubber band";
    SelTheNextObj_Draw(&context);
    EXPECT_EQ(Selection(), (Sel{true, false})) << "Tab steps over it";

    // The stitch count is unchanged, because the hidden line is still sewn.
    EXPECT_EQ(context.nStitchCount, nStitches);
    ASSERT_TRUE(WriteTapeFile_Draw(&context, &strHidden[0], static_cast<int>(strHidden.size()), 0));
    const std::vector<unsigned char> shown = FigoraTestFiles::Read(strShown), hidden = FigoraTestFiles::Read(strHidden);
    // The first 512 bytes are the .dst header. The ten characters from its "ST:" field, the stitch
    // count, must match, and so must the file sizes, so the hidden line is written as well.
    const std::string strHeaderShown(shown.begin(), shown.begin() + 512), strHeaderHidden(hidden.begin(), hidden.begin() + 512);
    const size_t nAt = strHeaderShown.find("ST:");
    ASSERT_NE(nAt, std::string::npos);
    EXPECT_EQ(strHeaderHidden.substr(nAt, 10), strHeaderShown.substr(nAt, 10));
    EXPECT_EQ(hidden.size(), shown.size());

    // Select all takes it too, so that it can be shown again.
    SelAllObjs_Draw(&context);
    EXPECT_EQ(Selection(), (Sel{true, true}));
    EXPECT_TRUE(IsHideObj(&context));
    EXPECT_TRUE(IsShowObj(&context));
    GetObjInfoToList_Draw(&context);
    EXPECT_EQ(ObjectInfoRecords(&context)[1]->byVisible, 0);
    // Shown again with true, then deselected before the canvas is painted.
    OnEdit_Hide_Draw(&context, nullptr, true);
    CancelOtherObjSelected_Draw(&context);  // selected outlines would cover the stitches
    canvas.Wipe();
    DrawObjs(&context);
    EXPECT_TRUE(contains(painted(60), BLUE));
    OnEdit_Hide_Draw(&context, PositionOf(0), false);  // the object named, not the selection
    EXPECT_TRUE(Objects()[0]->bHidden);
    EXPECT_FALSE(Objects()[1]->bHidden);
}

// The moves into and out of a hidden object go with it: none is left ending in mid-air.
TEST_F(Arranging, AHiddenObjectsLinksAreNotPainted)
{
    FigoraCanvas canvas(context);
    context.pSelPalList = &palette;
    // The links run from (200, y) at a line's end to (20, y + 40) at the next line's start.
    Lines({RED_INDEX, BLUE_INDEX, GREEN_INDEX});  // linked from the end of each (x 200) to the start of the next (x 20)
    // Pixels along the middle half of the link from one line's end to the next line's start.
    const auto linkPainted = [&canvas](double y0, double y1) {
        // Samples t from 0.25 to 0.75 along the link from (200, y0) to (20, y1) and checks three
        // pixels in a column at each point. For k = 50 on the link from y 20 to 60, the point is
        // (110, 40); the ends are left out so that the lines themselves are not counted.
        int nPainted = 0;
        for (int k = 25; k <= 75; ++k)
        {
            const double t = k / 100.0;
            const int x = static_cast<int>(std::lround(200.0 + (20.0 - 200.0) * t));
            const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
            for (int dy = -1; dy <= 1; ++dy)
                nPainted += canvas.Pixel(x, y + dy) != FigoraCanvas::BACKGROUND ? 1 : 0;
        }
        return nPainted;
    };
    DrawObjs(&context);
    ASSERT_GT(linkPainted(20, 60), 0) << "the link into the blue line shows";
    ASSERT_GT(linkPainted(60, 100), 0) << "the link out of it shows";
    Select({1});
    OnEdit_Hide_Draw(&context, nullptr, false);
    DrawObjs(&context);
    EXPECT_EQ(linkPainted(20, 60), 0) << "the link into the hidden line is not painted";
    EXPECT_EQ(linkPainted(60, 100), 0) << "nor the link out of it";
    EXPECT_NE(canvas.Pixel(100, 20), FigoraCanvas::BACKGROUND) << "the red line still shows";
    EXPECT_NE(canvas.Pixel(100, 100), FigoraCanvas::BACKGROUND) << "and the green one";
}

TEST_F(Arranging, OnLocToMovesTheSelectionBeforeOrAfterTheTarget)
{
    Lines({RED_INDEX, BLUE_INDEX, GREEN_INDEX, RED_INDEX});
    // The stitches of the design in its entered order, whose first stitch lies on the line at y
    // 20.
    const std::vector<STITCH_PT> design = Stitches();
    struct Case
    {
        std::initializer_list<int> selected;
        int nTarget;
        bool bBefore;
        std::vector<double> order;
    } cases[] = {
        {{3}, 0, true, {140, 20, 60, 100}},
        {{0, 1}, 3, false, {100, 140, 20, 60}},
        {{1}, 0, false, {20, 60, 100, 140}},  // already there
        {{1}, 1, true, {20, 60, 100, 140}},   // a selected target
    };
    // Every case starts from the order 20, 60, 100, 140: a case that moves something must add
    // exactly one undo step, and that step is undone. For example, selecting records 0 and 1 and
    // moving them after record 3 gives 100, 140, 20, 60. A case that changes nothing must add no
    // step.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "target " << c.nTarget << (c.bBefore ? " before" : " after"));
        Select(c.selected);
        const size_t nSteps = Steps();
        OnLoc_To_Draw(&context, PositionOf(c.nTarget), c.bBefore);
        EXPECT_EQ(Order(), c.order);
        const bool bMoved = c.order != std::vector<double>{20, 60, 100, 140};
        EXPECT_EQ(Steps(), nSteps + (bMoved ? 1 : 0));
        if (bMoved)
            OnEdit_Undo_Draw(&context);
    }
    // The design's stitches follow the order: the last object's own stitches are sewn first.
    Select({3});
    OnLoc_To_Draw(&context, PositionOf(0), true);
    const std::vector<STITCH_PT> moved = Stitches();
    ASSERT_FALSE(moved.empty());
    EXPECT_DOUBLE_EQ(moved.front().y, 140.0);
    EXPECT_DOUBLE_EQ(design.front().y, 20.0);
    // Neither an empty selection nor a null target changes anything, so the order stays as the
    // move before left it.
    Select({});
    OnLoc_To_Draw(&context, PositionOf(1), true);  // nothing selected
    OnLoc_To_Draw(&context, nullptr, true);        // no object
    EXPECT_EQ(Order(), (std::vector<double>{140, 20, 60, 100}));
}

TEST_F(Arranging, EachChangeIsOneUndoStep)
{
    struct Case
    {
        const char* pszName;
        std::function<void()> prepare;
        std::function<void(MYCDC*)> call;
    } cases[] = {
        {"combine", [this] { Select({0, 2}); }, OnEdit_Combine_Draw},
        {"uncombine", [this] { Select({0, 2}); OnEdit_Combine_Draw(&context); }, OnEdit_Uncombine_Draw},
        {"group", [this] { Select({0, 1}); }, OnEdit_Group_Draw},
        {"ungroup", [this] { Select({0, 1}); OnEdit_Group_Draw(&context); }, OnEdit_Ungroup_Draw},
        {"lock", [this] { Select({1}); }, OnEdit_Lock_Draw},
        {"unlock", [this] { Select({1}); OnEdit_Lock_Draw(&context); }, OnEdit_Unlock_Draw},
        {"hide", [this] { Select({1}); }, [](MYCDC* p) { OnEdit_Hide_Draw(p, nullptr, false); }},
        {"show", [this] { Select({1}); OnEdit_Hide_Draw(&context, nullptr, false); Select({1}); },
         [](MYCDC* p) { OnEdit_Hide_Draw(p, nullptr, true); }},
        {"order", [this] { Select({2}); },
         [](MYCDC* p) { GetObjInfoToList_Draw(p); OnLoc_To_Draw(p, ObjectInfoRecords(p)[0]->posObject, true); }},
    };
    // Each object's place, flags and numbers.
    const auto state = [this]() {
        std::vector<double> out;
        for (const auto& object : Objects())
            for (double value : {object->contours[0][0].y, double(object->bHidden), double(object->bLocked),
                                 double(object->nGroup), double(object->nCombine)})
                out.push_back(value);
        return out;
    };
    // Each case clears the engine and enters three new lines, so no case builds on the state left
    // by another.
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CFigoraEngine::Of(&context)->Clear();
        Lines({RED_INDEX, BLUE_INDEX, GREEN_INDEX});
        c.prepare();
        const std::vector<double> before = state();
        const size_t nSteps = Steps();
        // The modified flag is cleared and the revision noted, so the call alone must set the flag
        // and raise the revision.
        SetObjModifiedFlag(&context, 0);
        const unsigned nRevision = context.nRevision;
        c.call(&context);
        // The call must change some object's place, flags or numbers and record one step, and
        // undoing it must restore all of them exactly.
        EXPECT_NE(state(), before);
        EXPECT_EQ(Steps(), nSteps + 1);
        EXPECT_TRUE(GetObjModifiedFlag(&context));
        EXPECT_GT(context.nRevision, nRevision);
        OnEdit_Undo_Draw(&context);
        EXPECT_EQ(state(), before);
    }
}

TEST_F(Arranging, TheListsSelectionReachesTheViewWhenItChanges)
{
    Lines({RED_INDEX, BLUE_INDEX});
    // Selecting record 1 from nothing sends one WM_DRAW_SELCHANGE and raises the revision; the
    // same selection again sends none.
    const unsigned nRevision = context.nRevision;
    Select({1});
    EXPECT_EQ(Messages(WM_DRAW_SELCHANGE).size(), 1u);
    EXPECT_GT(context.nRevision, nRevision);
    ClearMessages();
    Select({1});
    EXPECT_TRUE(Messages(WM_DRAW_SELCHANGE).empty()) << "the same selection again";
}

TEST_F(Arranging, TheDesignFileKeepsOrderGroupsCombinationsLocksAndHiding)
{
    // The last line moves to the front, giving 180, 20, 60, 100, 140. Records 1 and 2 (y 20 and
    // 60) are combined, the line at 180 is grouped with that combination, the line at 100 is
    // locked and the line at 140 is hidden.
    Lines({RED_INDEX, BLUE_INDEX, GREEN_INDEX, RED_INDEX, BLUE_INDEX});
    Select({4});
    OnLoc_To_Draw(&context, PositionOf(0), true);
    Select({1, 2});
    OnEdit_Combine_Draw(&context);
    Select({0, 1});
    OnEdit_Group_Draw(&context);
    Select({2});
    OnEdit_Lock_Draw(&context);
    Select({3});
    OnEdit_Hide_Draw(&context, nullptr, false);
    const auto describe = [](MYCDC& dc) {
        std::vector<double> out;
        for (const auto& object : CFigoraEngine::Of(&dc)->Objects())
            for (double value : {object->contours[0][0].y, double(object->bHidden), double(object->bLocked),
                                 double(object->nGroup), double(object->nCombine)})
                out.push_back(value);
        return out;
    };
    FigoraTestFiles files;
    MYCDC read;
    InitDeviceContext(&read);
    // Saves the context and loads the file into read; each object's y, hidden and locked flags,
    // group and combination numbers must come back as they were.
    ASSERT_TRUE(files.SaveAndLoad(context, read, L"arranged.tsf"));
    EXPECT_EQ(describe(read), describe(context));
    EXPECT_EQ(read.nStitchCount, context.nStitchCount);

    // A combination whose members do not lie side by side is damaged data.
    const auto& objects = CFigoraEngine::Of(&context)->Objects();
    // The line at y 140 takes the combination number of the line at y 60, with the line at 100
    // between them. The load must fail and leave read with no objects.
    objects[4]->nCombine = objects[2]->nCombine;
    EXPECT_FALSE(files.SaveAndLoad(context, read, L"arranged.tsf"));
    EXPECT_TRUE(CFigoraEngine::Of(&read)->Objects().empty());
    UninitDeviceContext(&read);
}

TEST(ArrangingFiles, EarlierVersionsLoadShownUnlockedUngroupedUncombinedAndSewn)
{
    // Each file is read through SerializeData_Draw from an archive. The inner scope closes the
    // archive and the file before the objects are checked and the context is uninitialised.
    for (const wchar_t* pszName : {L"objects-v1.tsf", L"objects-v2.tsf", L"objects-v3.tsf"})
    {
        SCOPED_TRACE(testing::Message() << pszName);
        MYCDC read;
        InitDeviceContext(&read);
        {
            CFile file((std::wstring(FIGORA_FIXTURES) + L"/" + pszName).c_str(), CFile::modeRead);
            CArchive ar(&file, CArchive::load);
            ASSERT_TRUE(SerializeData_Draw(&read, ar));
        }
        const auto& objects = CFigoraEngine::Of(&read)->Objects();
        ASSERT_GE(objects.size(), 2u);
        for (const auto& object : objects)
        {
            EXPECT_FALSE(object->bHidden);
            EXPECT_FALSE(object->bLocked);
            EXPECT_EQ(object->nGroup, 0);
            EXPECT_EQ(object->nCombine, 0);
            EXPECT_FALSE(object->bReference);
        }
        UninitDeviceContext(&read);
    }
}

// The clipboard, deleting, copying and laying out the selection through the exported calls: objects travel
// between two designs with their colours matched, a damaged block pastes nothing, each change is one undo step,
// and the layout calls give plain geometry on small boxes (10 logical units a millimetre).
#include "CByteFile.h"
#include "CClipboardBlock.h"
#include "CFigoraEngine.h"
#include "FigoraCanvas.h"
#include "FigoraTestFiles.h"
#include "FigoraBoard.h"
#include "HostileItems.h"
#include "Needlora.h"
#include "PointFixtures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace
{
// The fixture's palette holds these three in this order, so RED is thread index 0, BLUE index 1
// and GREEN index 2; the nColour argument of AddLine and AddBox picks among them, and 0, the
// default, gives RED.
const COLORREF RED = RGB(220, 20, 20);
const COLORREF BLUE = RGB(20, 20, 220);
const COLORREF GREEN = RGB(20, 200, 20);
// Tolerance for every edge that ExpectBox compares, and the margin that the design-area check
// allows at each edge.
const double CLOSE = 0.5;  // 0.05 mm
// StartCopyTool puts its square's top-left corner here, and the copy cases give their cursor paths
// and expected boxes relative to it, so copies on every side stay inside the area.
const double COPY_TOOL_AT = 2000.0;  // logical units from the design area's corner to the copy tools' square

// An object's extent in logical units; y grows downward, as the move case shows (-5 mm takes a top
// edge at 100 to 50).
struct Box
{
    double dLeft, dTop, dRight, dBottom;
};

// Appends each colour with its position as both index bytes, so the first colour of a list gets 0,
// the next 1, and so on; the other fields are fixed.
void FillPalette(CList<COLOR_SELPAL>& palette, std::initializer_list<COLORREF> colours)
{
    for (COLORREF colour : colours)
    {
        // Read before AddTail, so on an empty list the first colour gets index 0.
        const BYTE byIndex = static_cast<BYTE>(palette.GetCount());
        palette.AddTail(COLOR_SELPAL{0, GetRValue(colour), GetGValue(colour), GetBValue(colour), 0.4, byIndex, byIndex});
    }
}

// Builds a contour through the pairs in the given order, each point made by the fixtures' Pt.
std::vector<su_dPOINT> Contour(const std::vector<std::pair<double, double>>& points)
{
    std::vector<su_dPOINT> contour;
    for (const auto& point : points)
        contour.push_back(Pt(point.first, point.second));
    return contour;
}

// A run line through the points in the engine of a context, unselected, with its stitches.
void AddLine(MYCDC& context, std::initializer_list<std::pair<double, double>> points, int nColour = 0)
{
    // The object goes straight into the engine, not through an edit call; the tests expect an undo
    // count of 0 after such additions, so they add no undo step.
    CFigoraEngine& engine = *CFigoraEngine::Of(&context);
    // Built from the context's default draw state, fill and effect, then given a run fill whatever
    // those defaults hold.
    auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_RUN_LINE, *context.pDefDrawState,
                                                  *context.pDefStitchFill, *context.pDefStitchEffect);
    object->fill.byStitchType = STITCH_FILL::CODE_RUN;
    object->state.nColorIndex = nColour;
    object->contours.push_back(Contour(points));
    // Stitched before it is appended, so the object joins the design with its stitches; Publish
    // runs after each addition.
    engine.Restitch(*object);
    engine.Append(std::move(object));
    engine.Publish(context);
}

// An outline object of the type through the points (each list one contour), closed where asked.
void AddOutline(MYCDC& context, int nType, std::vector<std::vector<std::pair<double, double>>> contours, bool bClosed)
{
    CFigoraEngine& engine = *CFigoraEngine::Of(&context);
    auto object = std::make_unique<CDesignObject>(nType, *context.pDefDrawState, *context.pDefStitchFill,
                                                  *context.pDefStitchEffect);
    // Only a fill gets tatami rows; every other type gets a run.
    object->fill.byStitchType = nType == CDesignObject::TYPE_FILL ? STITCH_FILL::CODE_TATAMI : STITCH_FILL::CODE_RUN;
    for (const auto& points : contours)
        object->contours.push_back(Contour(points));
    // Set before Restitch, so the stitches follow the closed or open outline.
    object->bClosed = bClosed;
    engine.Restitch(*object);
    engine.Append(std::move(object));
    engine.Publish(context);
}

// A run line round a rectangle.
void AddBox(MYCDC& context, double x, double y, double w, double h, int nColour = 0)
{
    // Five points, the last repeating the first, so the run returns to its corner; AddBox(0, 0,
    // 100, 50) spans (0, 0) to (100, 50), 10 by 5 mm.
    AddLine(context, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}}, nColour);
}

// Widen starts with bAny false; the expected boxes, such as (1320, 1020) to (1420, 1120), show
// that the zero start does not end up in the extent.
Box BoxOf(const CDesignObject& object)
{
    Box box{0, 0, 0, 0};
    bool bAny = false;
    object.Widen(box.dLeft, box.dTop, box.dRight, box.dBottom, bAny);
    return box;
}

// A design with the three-thread palette and no insert or tool active, so clicks and edit calls
// act on the selection.
class Editing : public Board
{
protected:
    void SetUp() override
    {
        Board::SetUp();
        // Filled after Board::SetUp, and the context then points at this member for the whole
        // test.
        FillPalette(palette, {RED, BLUE, GREEN});
        context.pSelPalList = &palette;
        context.nInsertType = -1;
        context.nToolMode = 0;
    }
    // The pointer is cleared before the board tears down, so the context no longer refers to the
    // fixture's palette.
    void TearDown() override
    {
        context.pSelPalList = nullptr;
        Board::TearDown();
    }
    CFigoraEngine& Engine() { return *CFigoraEngine::Of(&context); }
    // Sets every object's flag: true only at the listed indices, so an empty list deselects all,
    // and indices beyond the count have no effect.
    void SelectOnly(std::initializer_list<size_t> indices)
    {
        for (size_t i = 0; i < Objects().size(); ++i)
            Objects()[i]->bSelected = std::find(indices.begin(), indices.end(), i) != indices.end();
    }
    // Goes through the exported call, unlike SelectOnly, which writes the flags directly.
    void SelectEverything() { SelAllObjs_Draw(&context); }
    // A 10 mm square alone and selected at (COPY_TOOL_AT, COPY_TOOL_AT), its copies all round it inside the design
    // area, and a copy tool started on it with the dialog's counts (rows -1: none).
    void StartCopyTool(int nToolMode, int nRows, int nColumns)
    {
        // Clear empties the engine, so the square is object 0 and any copies start at index 1.
        Engine().Clear();
        AddBox(context, COPY_TOOL_AT, COPY_TOOL_AT, 100, 100);
        SelectOnly({0});
        context.nToolMode = nToolMode;
        // Runs before every start; InitACFirstMove_Draw follows only when counts are given (nRows
        // >= 0), so a case with -1 starts the tool with no counts.
        UninitACPointList_Draw(&context);
        if (nRows >= 0)
            InitACFirstMove_Draw(&context, nRows, nColumns);
        // Mode 9, the stretch copy in the cases below, is also started with OnEdit_EdgeCopy_Draw.
        if (nToolMode == 9)
            OnEdit_EdgeCopy_Draw(&context);
    }
    // The selection flags in sewing order, compared as a whole vector.
    std::vector<bool> Selected()
    {
        std::vector<bool> out;
        for (const auto& object : Objects())
            out.push_back(object->bSelected);
        return out;
    }

    CList<COLOR_SELPAL> palette;
};

// Each of the four edges must lie within CLOSE of the expected one.
void ExpectBox(const CDesignObject& object, Box expected)
{
    const Box box = BoxOf(object);
    EXPECT_NEAR(box.dLeft, expected.dLeft, CLOSE);
    EXPECT_NEAR(box.dTop, expected.dTop, CLOSE);
    EXPECT_NEAR(box.dRight, expected.dRight, CLOSE);
    EXPECT_NEAR(box.dBottom, expected.dBottom, CLOSE);
}
}  // namespace

TEST_F(Editing, CopyInOneDesignPastesTheSameObjectsIntoAnotherWithTheirColoursMatched)
{
    // Colour 1 is BLUE and colour 2 GREEN in this design's palette.
    AddBox(context, 0, 0, 100, 50, 1);  // blue
    AddBox(context, 200, 0, 100, 50, 2);  // green
    SelectOnly({0, 1});
    ASSERT_TRUE(OnEdit_Copy_Draw(&context));
    EXPECT_TRUE(IsCopyObj(&context));

    // The second design's palette holds green first and no blue at all.
    MYCDC other;
    InitDeviceContext(&other);
    // The second design shares the board's window, so the paste reads what the copy placed.
    other.pWnd = &m_wnd;
    CList<COLOR_SELPAL> otherPalette;
    // GREEN is index 0 here and RED index 1; BLUE is not in this palette.
    FillPalette(otherPalette, {GREEN, RED});
    other.pSelPalList = &otherPalette;
    OnEdit_Paste_Draw(&other);
    const auto& pasted = CFigoraEngine::Of(&other)->Objects();
    ASSERT_EQ(pasted.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(pasted[i]->bSelected);
        // The stitches arrive with the same count and positions; the colour index is the only
        // thing that is matched anew.
        ASSERT_EQ(pasted[i]->stitches.size(), Objects()[i]->stitches.size());
        for (size_t k = 0; k < pasted[i]->stitches.size(); ++k)
            EXPECT_EQ(pasted[i]->stitches[k].x, Objects()[i]->stitches[k].x);
        EXPECT_EQ(pasted[i]->contours[0].size(), Objects()[i]->contours[0].size());
    }
    EXPECT_EQ(pasted[0]->state.nColorIndex, 1) << "blue is missing: index 1 kept, within the palette";
    EXPECT_EQ(pasted[1]->state.nColorIndex, 0) << "green is the second design's first thread";
    // Pasting two objects is a single undo step in the second design.
    EXPECT_EQ(CFigoraEngine::Of(&other)->UndoCount(), 1u);
    EXPECT_EQ(other.nStitchCount, context.nStitchCount);
    // Cleared before UninitDeviceContext, since otherPalette is local to this test.
    other.pSelPalList = nullptr;
    UninitDeviceContext(&other);
}

TEST_F(Editing, ADamagedBlockPastesNothing)
{
    AddBox(context, 0, 0, 100, 50);
    SelectOnly({0});
    std::vector<CDesignObject*> one{Objects()[0].get()};
    // The good block, encoded from the one selected box; each damaged case below changes a copy of
    // it.
    const std::vector<BYTE> good = CClipboardBlock::Encode(context, one);
    // Writes a UINT at byte offset 8 of a copy, the place the cases treat as the block's length.
    const auto withLength = [](std::vector<BYTE> bytes, UINT nLength) {
        std::memcpy(bytes.data() + 8, &nLength, sizeof nLength);
        return bytes;
    };
    // A copy of the box whose third outline point gets a NaN x, encoded as a whole block.
    CDesignObject bad(*Objects()[0]);
    bad.contours[0][2].x = std::nan("");
    std::vector<BYTE> nan = CClipboardBlock::Encode(context, {&bad});
    struct Case
    {
        const char* pszDamage;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"cut short", withLength(std::vector<BYTE>(good.begin(), good.end() - 9), static_cast<UINT>(good.size() - 9))},
        {"a count beyond the data", [&] { std::vector<BYTE> b = good; b[12] = 200; return b; }()},
        {"a NaN coordinate", nan},
        {"an unknown version", [&] { std::vector<BYTE> b = good; b[4] = 2; return b; }()},
        {"a length disagreeing with the block", withLength(good, static_cast<UINT>(good.size() + 40))},
        {"a length short of the block", withLength(good, static_cast<UINT>(good.size() - 4))},
        {"no header", std::vector<BYTE>(good.begin(), good.begin() + 10)},
    };
    // For each case, Decode refuses the bytes while Put still places them; the paste must then
    // leave the single box and make no undo step.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszDamage);
        ObjectList objects;
        std::vector<COLORREF> threads;
        EXPECT_FALSE(CClipboardBlock::Decode(c.bytes, objects, threads));
        ASSERT_TRUE(CClipboardBlock::Put(m_hWnd, c.bytes));
        OnEdit_Paste_Draw(&context);
        EXPECT_EQ(Objects().size(), 1u);
        // AddBox makes no undo step, so a count of 0 means the paste made none either.
        EXPECT_EQ(Engine().UndoCount(), 0u);
    }
    // The good block last, through the same Put and paste path, shows that the refusals come from
    // the damage alone.
    ASSERT_TRUE(CClipboardBlock::Put(m_hWnd, good));
    OnEdit_Paste_Draw(&context);
    EXPECT_EQ(Objects().size(), 2u) << "the good block pastes";
}

TEST_F(Editing, CutDeleteDuplicateAndThePasteVariantsAreOneStepEach)
{
    AddBox(context, 1000, 1000, 100, 100);
    AddBox(context, 1300, 1000, 100, 100);
    // Kept to check, at the end of the test, that the pastes at the current stitch leave the first
    // box's stitches alone.
    const size_t nStitches0 = Objects()[0]->stitches.size();
    SelectOnly({0});
    OnEdit_Cut_Draw(&context);
    ASSERT_EQ(Objects().size(), 1u);
    // Cut removes the selected box in one step, and the undo brings it back.
    EXPECT_EQ(Engine().UndoCount(), 1u) << "cut is one step";
    OnEdit_Undo_Draw(&context);
    EXPECT_EQ(Objects().size(), 2u);

    // Delete keeps a locked object; in stitch editing it deletes nothing.
    SelectOnly({0, 1});
    // Both boxes are locked; object 0 is then unlocked directly, leaving object 1 locked.
    OnEdit_Lock_Draw(&context);
    SelectOnly({0, 1});
    Objects()[0]->bLocked = false;
    // Mode 10 is stitch editing, where Delete must leave both objects.
    context.nToolMode = 10;
    OnEdit_Delete_Draw(&context);
    EXPECT_EQ(Objects().size(), 2u);
    context.nToolMode = 0;
    // In mode 0 Delete removes only the unlocked box; the one left is the locked one.
    OnEdit_Delete_Draw(&context);
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_TRUE(Objects()[0]->bLocked);
    // Two undos step back over the delete and the step before it, to the two boxes.
    OnEdit_Undo_Draw(&context);
    OnEdit_Undo_Draw(&context);

    // Duplicate and offset pastes: 2 mm, then 4 mm off; a copy comes unlocked and selected.
    SelectOnly({});
    // Duplicate with nothing selected returns false.
    EXPECT_FALSE(OnEdit_Duplicate_Draw(&context));
    SelectOnly({1});
    Objects()[1]->bLocked = true;
    // The locked box at 1300 is duplicated; its copy lies 20 units (2 mm) right and down, at 1320
    // to 1420, unlocked and the only object selected.
    ASSERT_TRUE(OnEdit_Duplicate_Draw(&context));
    ASSERT_EQ(Objects().size(), 3u);
    ExpectBox(*Objects()[2], {1320, 1020, 1420, 1120});
    EXPECT_FALSE(Objects()[2]->bLocked);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
    SelectOnly({0});
    OnEdit_Copy_Draw(&context);
    // Each offset paste of the copied box lands 20 units further: 1020 for the first, 1040 for the
    // second.
    OnEdit_OffsetPaste_Draw(&context);
    OnEdit_OffsetPaste_Draw(&context);
    ASSERT_EQ(Objects().size(), 5u);
    ExpectBox(*Objects()[3], {1020, 1020, 1120, 1120});
    ExpectBox(*Objects()[4], {1040, 1040, 1140, 1140});

    // At the current stitch: a stitch of the second box; centred on it, or its first stitch on it, after it.
    const size_t nSteps = Engine().UndoCount();
    std::vector<int> starts;
    // starts receives each object's first index in the design's stitch list, so starts[1] + 3 is
    // the fourth stitch of the second box.
    const std::vector<STITCH_PT> stitches = Engine().DesignStitches(&starts);
    context.nCurStitch = starts[1] + 3;
    const STITCH_PT target = stitches[static_cast<size_t>(context.nCurStitch)];
    // The copy is centred on the current stitch and inserted at index 2, right after object 1, the
    // object that sews that stitch.
    OnEdit_PalettePaste_Draw(&context);
    ASSERT_EQ(Objects().size(), 6u);
    const Box centred = BoxOf(*Objects()[2]);
    EXPECT_NEAR((centred.dLeft + centred.dRight) / 2, target.x, CLOSE);
    EXPECT_NEAR((centred.dTop + centred.dBottom) / 2, target.y, CLOSE);
    EXPECT_TRUE(Objects()[2]->bSelected) << "placed after the object sewing the stitch";
    // This paste also lands at index 2, now with its first stitch on the target.
    OnEdit_StitchPaste_Draw(&context);
    EXPECT_NEAR(Objects()[2]->stitches.front().x, target.x, CLOSE);
    EXPECT_NEAR(Objects()[2]->stitches.front().y, target.y, CLOSE);
    EXPECT_EQ(Objects()[0]->stitches.size(), nStitches0);
    // Each of the two pastes at the current stitch is one step.
    EXPECT_EQ(Engine().UndoCount(), nSteps + 2);
}

TEST_F(Editing, LayoutGivesPlainGeometry)
{
    struct Case
    {
        const char* pszCall;
        // The first box is the reference: the left, bottom, width and size cases below align or
        // size the others to it.
        std::vector<Box> boxes;  // in sewing order, all selected
        std::function<void(MYCDC*)> call;
        std::vector<Box> expected;
    } cases[] = {
        {"left", {{100, 0, 300, 50}, {500, 100, 700, 150}}, OnLayout_Left_Draw,
         {{100, 0, 300, 50}, {100, 100, 300, 150}}},
        {"bottom", {{100, 0, 300, 50}, {500, 100, 700, 150}}, OnLayout_Bottom_Draw,
         {{100, 100, 300, 150}, {500, 100, 700, 150}}},
        {"centre", {{0, 0, 100, 100}, {200, 200, 400, 400}}, OnLayout_Center_Draw,
         {{150, 150, 250, 250}, {100, 100, 300, 300}}},
        {"equal horizontal spacing", {{0, 0, 100, 100}, {150, 0, 250, 100}, {600, 0, 700, 100}}, OnLayout_HSpace_Draw,
         {{0, 0, 100, 100}, {300, 0, 400, 100}, {600, 0, 700, 100}}},
        {"equal spacing of two", {{0, 0, 100, 100}, {150, 0, 250, 100}}, OnLayout_HSpace_Draw,
         {{0, 0, 100, 100}, {150, 0, 250, 100}}},
        {"same width", {{0, 0, 400, 100}, {500, 0, 600, 100}}, OnLayout_WSize_Draw,
         {{0, 0, 400, 100}, {500, 0, 900, 100}}},
        {"same size", {{0, 0, 400, 200}, {500, 0, 600, 100}}, OnLayout_SSize_Draw,
         {{0, 0, 400, 200}, {500, 0, 900, 200}}},
        {"move 3 mm right, 5 mm up", {{0, 100, 100, 200}}, [](MYCDC* p) { OnLayout_Move_Draw(p, 3.0, -5.0); },
         {{30, 50, 130, 150}}},
        {"size 20 x 5 mm", {{100, 100, 200, 300}}, [](MYCDC* p) { OnLayout_Size_Draw(p, 20.0, 5.0); },
         {{100, 100, 300, 150}}},
        {"rotate 90", {{1000, 1000, 1200, 1100}}, [](MYCDC* p) { OnLayout_Rotate_Draw(p, 90.0); },
         {{1050, 950, 1150, 1150}}},
        {"mirror about the right edge with a copy", {{0, 0, 200, 100}},
         [](MYCDC* p) { OnLayout_Mirror_Draw(p, Pt(200, 0), Pt(200, 100), 1); },
         {{0, 0, 200, 100}, {200, 0, 400, 100}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCall);
        // Each case starts from an empty design holding only its own boxes, all of them selected.
        Engine().Clear();
        for (const Box& b : c.boxes)
            AddBox(context, b.dLeft, b.dTop, b.dRight - b.dLeft, b.dBottom - b.dTop);
        SelectEverything();
        const size_t nSteps = Engine().UndoCount();
        c.call(&context);
        ASSERT_EQ(Objects().size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            ExpectBox(*Objects()[i], c.expected[i]);
        // A call that changes nothing, as spacing two boxes, adds no step and is not undone; any
        // other must be exactly one step that undo reverses to the given boxes.
        const bool bChanged = Engine().UndoCount() != nSteps;
        if (bChanged)
        {
            EXPECT_EQ(Engine().UndoCount(), nSteps + 1);
            OnEdit_Undo_Draw(&context);
            ASSERT_EQ(Objects().size(), c.boxes.size());
            for (size_t i = 0; i < c.boxes.size(); ++i)
                ExpectBox(*Objects()[i], c.boxes[i]);
        }
    }
}

TEST_F(Editing, TurningAFillTurnsItsRowsWithIt)
{
    // A tatami fill 30 x 20 mm with a hole, its rows at 30 degrees, 100 mm in from the design area's corner.
    auto addFill = [&] {
        // Clears the design and sets the rows after construction, with Restitch again, so each
        // case starts from the same 30-degree fill.
        Engine().Clear();
        AddOutline(context, CDesignObject::TYPE_FILL,
                   {{{1000, 1000}, {1300, 1000}, {1300, 1200}, {1000, 1200}},
                    {{1100, 1060}, {1180, 1060}, {1180, 1120}, {1100, 1120}}},
                   true);
        Objects()[0]->dFillAngle = 30.0;
        Engine().Restitch(*Objects()[0]);
        SelectEverything();
    };
    // Turned a quarter round about its middle (1150, 1100), counter-clockwise as seen: its stitches are the ones it
    // had, turned.
    addFill();
    const std::vector<STITCH_PT> before = Objects()[0]->stitches;
    // With y growing downward, a quarter turn counter-clockwise as seen takes the row angle from
    // 30 to -60 degrees.
    OnLayout_Rotate_Draw(&context, 90.0);
    EXPECT_NEAR(-60.0, Objects()[0]->dFillAngle, 1e-9);
    const std::vector<STITCH_PT>& after = Objects()[0]->stitches;
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i)
    {
        // x' = 1150 + (y - 1100) and y' = 1100 - (x - 1150): a stitch at the right edge's middle,
        // (1300, 1100), goes to (1150, 950), above the centre.
        EXPECT_NEAR(1150.0 + (before[i].y - 1100.0), after[i].x, 1e-6) << i;
        EXPECT_NEAR(1100.0 - (before[i].x - 1150.0), after[i].y, 1e-6) << i;
    }

    // The other turns, mirrors, sizes and bends take the rows' direction with them.
    const double dDegree = PI / 180.0;
    // The bilinear envelope 18 (the top-left corner a third of the height down, the bottom-right a ninth up) takes
    // a step (du, dv) at the middle to du (W, -2H/9) + dv (0, 7H/9).
    const double dEnvelope = std::atan2(-2.0 / 9.0 * std::cos(30 * dDegree) * 200 / 300 + 7.0 / 9.0 * std::sin(30 * dDegree),
                                        std::cos(30 * dDegree)) / dDegree;
    // A mirror in the line through two points; the last argument is 0, no copy, where the copy
    // cases in the layout test pass 1.
    auto mirror = [](double ax, double ay, double bx, double by) {
        return [=](MYCDC* p) { OnLayout_Mirror_Draw(p, Pt(ax, ay), Pt(bx, by), 0); };
    };
    // The expected angles: a 45-degree turn gives 30 - 45 = -15; a vertical mirror gives 180 - 30
    // = 150 and a horizontal one -30; doubling the width stretches the row direction (cos 30, sin
    // 30) to atan2(sin 30, 2 cos 30), about 16.1 degrees; a move keeps 30.
    const struct
    {
        const char* pszCall;
        std::function<void(MYCDC*)> call;
        double dAngle;
    } cases[] = {
        {"general page, 45 degrees", [](MYCDC* p) {
             // The general page: its current values are read first, so only the transform and its
             // angle change when it is written back.
             OBJ_COMMON common;
             GetObjCommon_Draw(p, common);
             common.nTransform = OBJ_COMMON::TRANSFORM_ROTATE;
             common.dRotate = 45.0;
             SetObjCommon_Draw(p, common);
         }, -15.0},
        {"mirror in a vertical line", mirror(1400, 0, 1400, 100), 150.0},
        {"mirror in a horizontal line", mirror(0, 1300, 100, 1300), -30.0},
        {"twice as wide", [](MYCDC* p) { OnLayout_Size_Draw(p, 60.0, 20.0); },
         std::atan2(std::sin(30 * dDegree), 2 * std::cos(30 * dDegree)) / dDegree},
        {"moved", [](MYCDC* p) { OnLayout_Move_Draw(p, 7.0, 3.0); }, 30.0},
        {"envelope", [](MYCDC* p) { SetBoundDisplaceRect_Draw(p, 18); }, dEnvelope},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCall);
        addFill();
        c.call(&context);
        // The angle must agree within 0.05 degrees after each call.
        EXPECT_NEAR(c.dAngle, Objects()[0]->dFillAngle, 0.05);
    }
    Key(15);  // the envelope ends
}

TEST_F(Editing, SplittingAStitchAddsTheMidpointAndTheRunningObjectIsSelected)
{
    AddBox(context, 0, 0, 100, 100);
    AddBox(context, 300, 0, 100, 100);
    std::vector<int> starts;
    std::vector<STITCH_PT> before = Engine().DesignStitches(&starts);
    // A stitch inside the second box; selecting at the current stitch must pick that box alone.
    context.nCurStitch = starts[1] + 2;
    SelObjsAtCurRun_Draw(&context);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true}));

    // The stitch before the current one and the current one: the stitch between them is the one
    // being split.
    const STITCH_PT a = before[static_cast<size_t>(context.nCurStitch) - 1];
    const STITCH_PT b = before[static_cast<size_t>(context.nCurStitch)];
    // The midpoint goes in at the current stitch's old index, so the current stitch moves up one
    // place and the design gains exactly one stitch.
    ASSERT_TRUE(DividedStitch_Draw(&context));
    const std::vector<STITCH_PT> after = Engine().DesignStitches();
    ASSERT_EQ(after.size(), before.size() + 1);
    const STITCH_PT& middle = after[static_cast<size_t>(starts[1] + 2)];
    EXPECT_NEAR(middle.x, (a.x + b.x) / 2, 1e-9);
    EXPECT_NEAR(middle.y, (a.y + b.y) / 2, 1e-9);
    EXPECT_EQ(context.nCurStitch, starts[1] + 3) << "still on the same stitch";
    OnEdit_Undo_Draw(&context);
    EXPECT_EQ(Engine().DesignStitches().size(), before.size());
    context.nCurStitch = 0;
    // Stitch 0 has no stitch before it, so there is nothing to split.
    EXPECT_FALSE(DividedStitch_Draw(&context)) << "the first stitch";
}

TEST_F(Editing, ClosingTogglesAndAReferenceObjectIsShownDottedButNotSewn)
{
    FigoraCanvas canvas(context);
    context.pSelPalList = &palette;
    // An open L-shaped line as object 0 and two 6 mm boxes as objects 1 and 2, all in RED, thread
    // 0.
    AddLine(context, {{20, 120}, {100, 120}, {100, 180}});
    AddBox(context, 20, 20, 60, 60);
    AddBox(context, 120, 20, 60, 60);

    // Closing: the open line gets its closing stretch, a second time it opens again; one step each.
    SelectOnly({0});
    const size_t nOpen = Objects()[0]->stitches.size();
    // Closing adds the stretch back to the first point; the second call opens the line again with
    // the same stitch count as before, and each toggle is one step.
    OnEdit_Close_Draw(&context);
    EXPECT_TRUE(Objects()[0]->bClosed);
    EXPECT_GT(Objects()[0]->stitches.size(), nOpen);
    OnEdit_Close_Draw(&context);
    EXPECT_FALSE(Objects()[0]->bClosed);
    EXPECT_EQ(Objects()[0]->stitches.size(), nOpen);
    EXPECT_EQ(Engine().UndoCount(), 2u);
    // Closed once more, so the design file read back later holds a closed line.
    OnEdit_Close_Draw(&context);

    // A reference object: out of the stitch count and the machine file, its outline dotted, its stitches gone.
    FigoraTestFiles files;
    const std::wstring strAll = files.Path(L"ALL.dst"), strSewn = files.Path(L"SEWN.dst");
    std::wstring path = strAll;
    ASSERT_TRUE(WriteTapeFile_Draw(&context, &path[0], static_cast<int>(path.size()), 0));
    // The full stitch count, taken after writing the machine file with no reference object.
    const int nAll = context.nStitchCount;
    SelectOnly({2});
    EXPECT_FALSE(IsReferenceObj(&context));
    OnEdit_Reference_Draw(&context);
    EXPECT_TRUE(IsReferenceObj(&context));
    // After the box becomes a reference object, the count equals the design's stitch list and is
    // smaller than before.
    EXPECT_EQ(context.nStitchCount, static_cast<int>(Engine().DesignStitches().size()));
    EXPECT_LT(context.nStitchCount, nAll);
    path = strSewn;
    ASSERT_TRUE(WriteTapeFile_Draw(&context, &path[0], static_cast<int>(path.size()), 0));
    const std::vector<unsigned char> all = FigoraTestFiles::Read(strAll), sewn = FigoraTestFiles::Read(strSewn);
    // The first 512 bytes of each machine file are compared as text; the count follows "ST:" at
    // the same offset in both, read as 7 characters.
    const std::string strHeaderAll(all.begin(), all.begin() + 512), strHeaderSewn(sewn.begin(), sewn.begin() + 512);
    const size_t nAt = strHeaderAll.find("ST:");
    ASSERT_NE(nAt, std::string::npos);
    EXPECT_LT(std::stoi(strHeaderSewn.substr(nAt + 3, 7)), std::stoi(strHeaderAll.substr(nAt + 3, 7)));

    SelectOnly({});
    // Wiped and drawn with nothing selected, so no selection marks cover the reference box.
    canvas.Wipe();
    DrawObjs(&context);
    int nDrawn = 0, nGaps = 0, nThread = 0;
    // Scans 50 pixels along y 20, the top edge of the box from 120 to 180: more than 10 drawn,
    // more than 10 gaps, and no pixel in RED, the thread colour.
    for (int x = 125; x < 175; ++x)
    {
        const COLORREF pixel = canvas.Pixel(x, 20);
        nDrawn += pixel != FigoraCanvas::BACKGROUND ? 1 : 0;
        nGaps += pixel == FigoraCanvas::BACKGROUND ? 1 : 0;
        nThread += pixel == RED ? 1 : 0;
    }
    EXPECT_GT(nDrawn, 10);
    EXPECT_GT(nGaps, 10) << "dotted";
    EXPECT_EQ(nThread, 0) << "no stitches";

    // The design file keeps both states.
    const std::vector<BYTE> bytes = CByteFile::Archived([&](CArchive& ar) { SerializeData_Draw(&context, ar); });
    MYCDC other;
    InitDeviceContext(&other);
    ASSERT_TRUE(CByteFile::Unarchive(bytes, [&](CArchive& ar) { SerializeData_Draw(&other, ar); }));
    const auto& read = CFigoraEngine::Of(&other)->Objects();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_TRUE(read[0]->bClosed);
    EXPECT_TRUE(read[2]->bReference);
    EXPECT_FALSE(read[1]->bReference);
    UninitDeviceContext(&other);

    SelectOnly({2});
    // Taking the reference flag off brings the stitch count back to the full one.
    OnEdit_UnReference_Draw(&context);
    EXPECT_EQ(context.nStitchCount, nAll);
}

TEST_F(Editing, ShortStitchesGoFromEveryGenerationWhenAsked)
{
    // 30 mm along, then 0.3 mm up, sewn in 0.2 mm steps, with removal below 0.5 mm (5 units)
    // switched on.
    AddLine(context, {{0, 0}, {300, 0}, {300, 3}});
    Objects()[0]->fill.run.dLength = 0.2;
    SelectOnly({0});
    context.bShortRemove = 1;
    context.dShortMinLength = 0.5;
    // Closing makes the stitches again, now with the short ones removed.
    OnEdit_Close_Draw(&context);  // made again
    const std::vector<STITCH_PT>& stitches = Objects()[0]->stitches;
    ASSERT_GT(stitches.size(), 10u);
    // Each step up to the one before the last stitch must be at least 5 units long.
    for (size_t i = 1; i + 1 < stitches.size(); ++i)
        EXPECT_GE(std::hypot(stitches[i].x - stitches[i - 1].x, stitches[i].y - stitches[i - 1].y), 5.0 - 1e-9) << i;
    const size_t nShortened = stitches.size();
    context.bShortRemove = 0;
    // Opened and closed again with removal off: the same closed shape, made again with every 0.2
    // mm step, more than twice as many stitches.
    OnEdit_Close_Draw(&context);
    OnEdit_Close_Draw(&context);
    EXPECT_GT(Objects()[0]->stitches.size(), 2 * nShortened) << "switched off, every 0.2 mm step stays";
}

TEST_F(Editing, OffsetOutlinesAndFilledHolesGivePlainGeometry)
{
    // Away from the design area's edges (0): outward rings stay inside it.
    const std::vector<std::vector<std::pair<double, double>>> rectangle{
        {{1000, 1000}, {1200, 1000}, {1200, 1100}, {1000, 1100}}};
    struct Case
    {
        const char* pszCase;
        std::function<void()> make;
        std::function<void(MYCDC*)> call;
        std::vector<Box> made;  // after the source, in order
    } cases[] = {
        {"a rectangle, A 1.27 twice and B 1.27, mitred",
         [&] { AddOutline(context, CDesignObject::TYPE_POLYLINE, rectangle, true); },
         [](MYCDC* p) { EXPECT_TRUE(OnEdit_OffSet_Draw(p, 1.27, 1.27, 0, 0, 0.5, 2, 1)); },
         {{987.3, 987.3, 1212.7, 1112.7}, {974.6, 974.6, 1225.4, 1125.4}, {1012.7, 1012.7, 1187.3, 1087.3}}},
        {"an open 30 mm line, A 1",
         [&] { AddOutline(context, CDesignObject::TYPE_POLYLINE, {{{1000, 1000}, {1300, 1000}}}, false); },
         [](MYCDC* p) { OnEdit_OffSet_Draw(p, 1.0, 1.0, 0, 0, 0.5, 1, 1); }, {{1000, 990, 1300, 1010}}},
        {"a 40 mm square with a 10 mm hole, filled at 0",
         [&] {
             AddOutline(context, CDesignObject::TYPE_FILL,
                        {{{0, 0}, {400, 0}, {400, 400}, {0, 400}}, {{150, 150}, {250, 150}, {250, 250}, {150, 250}}}, false);
         },
         [](MYCDC* p) { EXPECT_TRUE(FillSunkenVector_Draw(p, 0.0)); }, {{150, 150, 250, 250}}},
        {"the same filled at 1 mm",
         [&] {
             AddOutline(context, CDesignObject::TYPE_FILL,
                        {{{0, 0}, {400, 0}, {400, 400}, {0, 400}}, {{150, 150}, {250, 150}, {250, 250}, {150, 250}}}, false);
         },
         [](MYCDC* p) { EXPECT_TRUE(FillSunkenVector_Draw(p, 1.0)); }, {{140, 140, 260, 260}}},
        {"a hole shrunk away", [&] {
             AddOutline(context, CDesignObject::TYPE_FILL,
                        {{{0, 0}, {400, 0}, {400, 400}, {0, 400}}, {{150, 150}, {250, 150}, {250, 250}, {150, 250}}}, false);
         },
         [](MYCDC* p) { EXPECT_FALSE(FillSunkenVector_Draw(p, -6.0)); }, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        Engine().Clear();
        c.make();
        SelectOnly({0});
        c.call(&context);
        // The source object plus the made ones, each selected and a region with the given box.
        ASSERT_EQ(Objects().size(), 1 + c.made.size());
        for (size_t i = 0; i < c.made.size(); ++i)
        {
            const CDesignObject& made = *Objects()[i + 1];
            EXPECT_TRUE(made.bSelected);
            EXPECT_TRUE(made.IsRegion());
            ExpectBox(made, c.made[i]);
        }
        // One step when something was made, none otherwise.
        EXPECT_EQ(Engine().UndoCount(), c.made.empty() ? 0u : 1u);
    }

    // Rounded corners: every point of the outward ring lies 1.27 mm from the rectangle.
    Engine().Clear();
    AddOutline(context, CDesignObject::TYPE_POLYLINE, rectangle, true);
    SelectOnly({0});
    // The same outward ring with rounded corners instead of mitred ones.
    OnEdit_OffSet_Draw(&context, 1.27, 1.27, 0, 1, 1.0, 1, 0);
    ASSERT_EQ(Objects().size(), 2u);
    for (const su_dPOINT& point : Objects()[1]->contours[0])
    {
        // Distance to the rectangle: each axis counts only beyond the edges, so (1212.7, 1050)
        // gives 12.7, and a corner point gives the hypotenuse of both.
        const double dx = std::max({1000.0 - point.x, 0.0, point.x - 1200.0});
        const double dy = std::max({1000.0 - point.y, 0.0, point.y - 1100.0});
        EXPECT_NEAR(std::hypot(dx, dy), 12.7, 0.2);
    }
}

// What the dialogs refuse, the calls refuse as well: a size of nothing or below, a count beyond the cap, a negative
// offset or gap, and anything that takes the selection out of the 2 x 2 m design area (0-20000) or further beyond
// an edge it already passes. Nothing changes and no undo step is made; the same call within the area acts.
namespace
{
const int ENVELOPE_BULGE_BELOW = 24;  // an arc envelope whose bottom edge sags by a third of the height

// What a refusal of the design area tells the view.
enum class Told
{
    NONE,
    PLACE,
    CHANGE
};

// The undo count, so that calls with no result of their own report acting as "one step made"
// (Steps(p) == 1).
size_t Steps(MYCDC* pContext)
{
    return CFigoraEngine::Of(pContext)->UndoCount();
}

}  // namespace

// Each call that would take objects out of the design area (or further beyond an edge they pass) changes nothing
// and tells the view once what it refused; nothing is beyond the area afterwards.
TEST_F(Editing, LayoutCallsRefuseWhatLeavesTheDesignAreaOrSizesToNothing)
{
    constexpr double AREA = MYCDC::DESIGN_AREA;
    // A 50 mm square with a 20 mm hole, for the cases that grow the hole.
    const std::vector<std::vector<std::pair<double, double>>> hole{
        {{1000, 1000}, {1500, 1000}, {1500, 1500}, {1000, 1500}},
        {{1150, 1150}, {1350, 1150}, {1350, 1350}, {1150, 1350}}};
    struct Case
    {
        const char* pszCase;
        Box box;  // a closed polyline round it, or a fill with a 20 mm hole when empty
        std::function<bool(MYCDC*)> call;
        bool bActs;
        // Cases that give no fifth value expect no message.
        Told told = Told::NONE;
    } cases[] = {
        {"width 0", {1000, 1000, 1780, 1600}, [](MYCDC* p) { return OnLayout_Size_Draw(p, 0.0, 60.0); }, false},
        {"width -40", {1000, 1000, 1780, 1600}, [](MYCDC* p) { return OnLayout_Size_Draw(p, -40.0, -30.77); }, false},
        {"width 1900 from 100 mm in", {1000, 1000, 1780, 1600},
         [](MYCDC* p) { return OnLayout_Size_Draw(p, 1900.1, 60.0); }, false, Told::CHANGE},
        {"width 1900 fits", {1000, 1000, 1780, 1600},
         [](MYCDC* p) { return OnLayout_Size_Draw(p, 1899.9, 60.0); }, true},
        {"a straight line keeps no height", {1000, 1000, 1780, 1000},
         [](MYCDC* p) { return OnLayout_Size_Draw(p, 100.0, 5.0); }, true},
        {"beyond the right edge already: no wider", {AREA - 100, 1000, AREA + 100, 1200},
         [](MYCDC* p) { return OnLayout_Size_Draw(p, 30.0, 20.0); }, false, Told::CHANGE},
        {"beyond the right edge already: narrower", {AREA - 100, 1000, AREA + 100, 1200},
         [](MYCDC* p) { return OnLayout_Size_Draw(p, 15.0, 20.0); }, true},
        {"move out at the top", {1000, 100, 1200, 300},
         [](MYCDC* p) { return OnLayout_Move_Draw(p, 0.0, -10.1); }, false, Told::CHANGE},
        {"move to the top edge", {1000, 100, 1200, 300},
         [](MYCDC* p) { return OnLayout_Move_Draw(p, 0.0, -10.0); }, true},
        {"offset count 101", {1000, 1000, 1200, 1200},
         [](MYCDC* p) { return OnEdit_OffSet_Draw(p, 0.1, 0.1, 0, 0, 0.5, OFFSET_MAX_RINGS + 1, 1); }, false},
        {"offset count 100", {1000, 1000, 1200, 1200},
         [](MYCDC* p) { return OnEdit_OffSet_Draw(p, 0.1, 0.1, 0, 0, 0.5, OFFSET_MAX_RINGS, 1); }, true},
        {"a negative offset", {1000, 1000, 1200, 1200},
         [](MYCDC* p) { return OnEdit_OffSet_Draw(p, -1.0, 1.0, 0, 0, 0.5, 1, 1); }, false},
        {"an offset ring beyond the area", {1000, 1000, 1200, 1200},
         [](MYCDC* p) { return OnEdit_OffSet_Draw(p, 100.1, 1.0, 1, 0, 0.5, 1, 0); }, false, Told::PLACE},
        {"a hole grown beyond the area", {}, [](MYCDC* p) { return FillSunkenVector_Draw(p, 120.0); }, false,
         Told::PLACE},
        {"a hole grown within it", {}, [](MYCDC* p) { return FillSunkenVector_Draw(p, 50.0); }, true},
        {"30 columns of 78 mm", {1000, 1000, 1780, 1600},
         [](MYCDC* p) { return OnEdit_XCopy_Draw(p, 1, 30, 0.0, 0.0); }, false, Told::PLACE},
        {"20 columns of 78 mm", {1000, 1000, 1780, 1600},
         [](MYCDC* p) { return OnEdit_XCopy_Draw(p, 1, 20, 0.0, 0.0); }, true},
        {"a negative gap", {1000, 1000, 1780, 1600}, [](MYCDC* p) { return OnEdit_XCopy_Draw(p, 2, 1, -1.0, 0.0); },
         false},
        {"a duplicate 1 mm from the right edge", {AREA - 300, 1000, AREA - 10, 1200}, OnEdit_Duplicate_Draw, false,
         Told::PLACE},
        {"a duplicate 2 mm from the right edge", {AREA - 300, 1000, AREA - 20, 1200}, OnEdit_Duplicate_Draw, true},
        {"an offset paste 1 mm from the bottom edge", {1000, AREA - 300, 1200, AREA - 10},
         [](MYCDC* p) { return OnEdit_Copy_Draw(p) && (OnEdit_OffsetPaste_Draw(p), Steps(p) == 1); }, false,
         Told::PLACE},
        {"a paste at the copied place on the edge", {1000, AREA - 300, 1200, AREA},
         [](MYCDC* p) { return OnEdit_Copy_Draw(p) && (OnEdit_Paste_Draw(p), Steps(p) == 1); }, true},
        {"a strip on the bottom edge turned 90", {1000, AREA - 100, 5000, AREA},
         [](MYCDC* p) { return OnLayout_Rotate_Draw(p, 90.0), Steps(p) == 1; }, false, Told::CHANGE},
        {"a square on the bottom edge turned 90", {1000, AREA - 400, 1400, AREA},
         [](MYCDC* p) { return OnLayout_Rotate_Draw(p, 90.0), Steps(p) == 1; }, true},
        {"mirrored about its right side at the right edge", {AREA - 300, 1000, AREA - 10, 1200},
         [](MYCDC* p) { return OnLayout_Mirror_Draw(p, Pt(AREA - 10, 0), Pt(AREA - 10, 1), 0), Steps(p) == 1; },
         false, Told::CHANGE},
        {"a mirrored copy about its right side at the right edge", {AREA - 300, 1000, AREA - 10, 1200},
         [](MYCDC* p) { return OnLayout_Mirror_Draw(p, Pt(AREA - 10, 0), Pt(AREA - 10, 1), 1), Steps(p) == 1; },
         false, Told::PLACE},
        {"mirrored about its left side at the right edge", {AREA - 300, 1000, AREA - 10, 1200},
         [](MYCDC* p) { return OnLayout_Mirror_Draw(p, Pt(AREA - 300, 0), Pt(AREA - 300, 1), 0), Steps(p) == 1; },
         true},
        {"an arc envelope bulging below the bottom edge", {1000, AREA - 400, 1400, AREA},
         [](MYCDC* p) { return SetBoundDisplaceRect_Draw(p, ENVELOPE_BULGE_BELOW); }, false, Told::CHANGE},
        {"the same envelope 20 mm up", {1000, AREA - 600, 1400, AREA - 200},
         [](MYCDC* p) { return SetBoundDisplaceRect_Draw(p, ENVELOPE_BULGE_BELOW); }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        Engine().Clear();
        // The all-zero box of the hole cases fails this test and so picks the fill; the
        // straight-line case has equal top and bottom but a positive width, so it stays a
        // polyline.
        if (c.box.dRight > c.box.dLeft)
            AddOutline(context, CDesignObject::TYPE_POLYLINE,
                       {{{c.box.dLeft, c.box.dTop}, {c.box.dRight, c.box.dTop}, {c.box.dRight, c.box.dBottom},
                         {c.box.dLeft, c.box.dBottom}}},
                       true);
        else
            AddOutline(context, CDesignObject::TYPE_FILL, hole, false);
        SelectEverything();
        // The box and object count before the call, for the refused cases to compare.
        const Box before = BoxOf(*Objects()[0]);
        const size_t nObjects = Objects().size();
        ClearMessages();
        EXPECT_EQ(c.call(&context), c.bActs);
        // Acting is one step, and a refusal none.
        EXPECT_EQ(Engine().UndoCount(), c.bActs ? 1u : 0u);
        for (const auto& object : Objects())
        {
            const Box box = BoxOf(*object);
            // Each object must end inside the area within CLOSE, unless the object started past
            // the right edge.
            const bool bInside = box.dLeft >= -CLOSE && box.dTop >= -CLOSE && box.dRight <= AREA + CLOSE &&
                                 box.dBottom <= AREA + CLOSE;
            EXPECT_TRUE(bInside || before.dRight > AREA);
        }
        // A refusal of the area tells the view what it refused, once; other refusals say nothing.
        const std::vector<Caught> told = Messages(WM_DRAW_BEYOND_AREA);
        EXPECT_EQ(told.size(), c.told == Told::NONE ? 0u : 1u);
        // Only used when a message is expected; its wParam must carry that refusal.
        const AreaRefusal refusal = c.told == Told::PLACE ? AreaRefusal::PLACE : AreaRefusal::CHANGE;
        if (c.told != Told::NONE && told.size() == 1)
        {
            EXPECT_EQ(told[0].wParam, static_cast<WPARAM>(refusal));
        }
        // Acting cases change the design, so only refusals check that nothing moved.
        if (c.bActs)
            continue;
        ASSERT_EQ(Objects().size(), nObjects);
        ExpectBox(*Objects()[0], before);
    }
}

TEST_F(Editing, CopyToolsPlaceTheirCopiesWhereTheMouseSays)
{
    struct Case
    {
        const char* pszCase;
        int nToolMode;
        int nRows, nColumns;  // as the dialog adjusted them; -1: none given
        std::vector<std::pair<double, double>> path;  // press, moves, release
        std::vector<Box> copies;
    } cases[] = {
        {"matrix offset 1 x 1, a click 15 mm right and down", 4, 1, 1, {{150, 150}},
         {{150, 0, 250, 100}, {0, 150, 100, 250}, {150, 150, 250, 250}}},
        {"matrix mirror 0 x 1", 5, 0, 1, {{120, 0}}, {{120, 0, 220, 100}}},
        {"without counts nothing", 4, -1, -1, {{150, 150}}, {}},
        {"arc offset, 4 rows about a point 150 left of the centre", 8, 4, 0, {{-100, 50}},
         {{-150, -150, -50, -50}, {-300, 0, -200, 100}, {-150, 150, -50, 250}}},
        {"arc rotation, 2 rows", 6, 2, 0, {{-100, 50}}, {{-300, 0, -200, 100}}},
        {"stretch copy, a drag of 3.2 boxes to the right", 9, -1, -1, {{50, 50}, {200, 60}, {370, 60}},
         {{100, 0, 200, 100}, {200, 0, 300, 100}, {300, 0, 400, 100}}},
        {"stretch copy from outside the box", 9, -1, -1, {{150, 50}, {400, 60}}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        StartCopyTool(c.nToolMode, c.nRows, c.nColumns);
        for (size_t i = 0; i < c.path.size(); ++i)
        {
            // The first point is the press, the rest are moves, and the release comes at the last
            // cursor position.
            context.ptCursor.x = COPY_TOOL_AT + c.path[i].first;
            context.ptCursor.y = COPY_TOOL_AT + c.path[i].second;
            if (i == 0)
                OnLButtonDown_Draw(&context);
            else
                OnMouseMove_Draw(&context);
        }
        OnLButtonUp_Draw(&context);
        ASSERT_EQ(Objects().size(), 1 + c.copies.size());
        for (size_t i = 0; i < c.copies.size(); ++i)
        {
            const Box& b = c.copies[i];
            ExpectBox(*Objects()[i + 1], {COPY_TOOL_AT + b.dLeft, COPY_TOOL_AT + b.dTop, COPY_TOOL_AT + b.dRight,
                                          COPY_TOOL_AT + b.dBottom});
        }
        // A placing with copies is one step; the tool stays on after it.
        EXPECT_EQ(Engine().UndoCount(), c.copies.empty() ? 0u : 1u);
        EXPECT_EQ(context.nToolMode, c.nToolMode) << "the tool stays";
    }
    // Leaves the fixture with no tool active.
    context.nToolMode = 0;
}

// Every placing copies the objects the tool started on: the copies join the design unselected, so a second
// placing adds as many copies as the first, never copies of copies. Esc ends the tool; during a stretch drag it
// drops the drag only.
TEST_F(Editing, ACopyToolNeverCopiesItsOwnCopiesAndEscEndsIt)
{
    const int ESCAPE = 27;
    struct Case
    {
        const char* pszCase;
        int nToolMode;
        int nRows, nColumns;
        // Copies each placing adds: 3 for a 1 x 1 matrix, one less than the rows for the arc tools
        // (6 rows give 5), and 2 for the stretch drag.
        size_t nPerPlacing;
    } cases[] = {
        {"matrix offset 1 x 1", 4, 1, 1, 3}, {"matrix mirror 1 x 1", 5, 1, 1, 3}, {"arc rotation, 6 rows", 6, 6, 0, 5},
        {"arc mirror, 4 rows", 7, 4, 0, 3},  {"arc offset, 3 rows", 8, 3, 0, 2},  {"stretch copy", 9, -1, -1, 2},
    };
    // The stretch copy presses inside the square and drags to 300 units, two and a half boxes; the
    // other tools click 250, 500 and 750 units right of the corner.
    const auto place = [this](int nToolMode, double x) {
        context.ptCursor.x = COPY_TOOL_AT + (nToolMode == 9 ? 50 : x);
        context.ptCursor.y = COPY_TOOL_AT + 50;
        OnLButtonDown_Draw(&context);
        if (nToolMode == 9)
        {
            context.ptCursor.x = COPY_TOOL_AT + 300;  // two and a half boxes: two copies
            OnMouseMove_Draw(&context);
        }
        OnLButtonUp_Draw(&context);
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        StartCopyTool(c.nToolMode, c.nRows, c.nColumns);
        for (int nPlacing = 1; nPlacing <= 3; ++nPlacing)
        {
            place(c.nToolMode, 250.0 * nPlacing);
            // The count grows by the same amount each time, 1 + n copies a placing; for 6 rows the
            // third placing gives 16 objects, where copies of copies would give more.
            ASSERT_EQ(Objects().size(), 1 + nPlacing * c.nPerPlacing) << "placing " << nPlacing;
            // Only the original stays selected after every placing.
            for (size_t i = 0; i < Objects().size(); ++i)
                EXPECT_EQ(Objects()[i]->bSelected, i == 0) << "the copies stay unselected, object " << i;
        }
        // One step for each of the three placings.
        EXPECT_EQ(Engine().UndoCount(), 3u);
        if (c.nToolMode == 9)
        {
            context.ptCursor.x = COPY_TOOL_AT + 50;
            OnLButtonDown_Draw(&context);
            // Esc goes through nKey and the key handler, as the view sends it.
            context.nKey = ESCAPE;
            OnKeyDown_Draw(&context);
            OnLButtonUp_Draw(&context);
            EXPECT_EQ(context.nToolMode, 9) << "Esc during the drag drops the drag only";
            // The dropped drag adds no copies.
            EXPECT_EQ(Objects().size(), 1 + 3 * c.nPerPlacing);
        }
        context.nKey = ESCAPE;
        OnKeyDown_Draw(&context);
        EXPECT_EQ(context.nToolMode, 0) << "Esc ends the tool";
        // Mode 0 gives a click at 900 units; with the tool ended it must place nothing.
        place(0, 900);
        EXPECT_EQ(Objects().size(), 1 + 3 * c.nPerPlacing) << "a click after Esc places nothing";
    }
}

// A text whose one outline coordinate was damaged to 2e-289 (a point at the design's left edge, which a design file
// holding the same object opens with too) pastes; pasted twice and turned 2 degrees, both copies are sewn again
// with their stitches bounded, the damaged letter a sliver a metre long.
TEST_F(Editing, ATextWithATinyCoordinatePastesAndTurnsWithItsStitchesBounded)
{
    // The damaged block goes onto the clipboard directly; the two offset pastes below must both
    // succeed.
    ASSERT_TRUE(CClipboardBlock::Put(m_hWnd, HostileItems::DamagedTextBlock(context)));
    OnEdit_OffsetPaste_Draw(&context);
    OnEdit_OffsetPaste_Draw(&context);
    ASSERT_EQ(Objects().size(), 2u);
    // Kept to check that the turn makes the stitches again.
    const std::vector<STITCH_PT> pasted = Objects()[0]->stitches;
    SelectEverything();
    OnLayout_Rotate_Draw(&context, 2.0);
    for (const auto& object : Objects())
    {
        // Each object must keep more than half the first paste's stitches and fewer than 20000.
        EXPECT_GT(object->stitches.size(), pasted.size() / 2);
        EXPECT_LT(object->stitches.size(), 20000u);
    }
    EXPECT_NE(Objects()[0]->stitches.front().y, pasted.front().y) << "turned and sewn again";
    // Two pastes and the turn, one step each.
    EXPECT_EQ(Engine().UndoCount(), 3u);
}

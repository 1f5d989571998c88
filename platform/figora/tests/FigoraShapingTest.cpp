// Shaping the selected outlines through the exported calls: the areas of weld, intersect, exclude and trim, the
// place and colour of the result, open lines, refused input, locked outlines and the undo step.
#include "CContourNodes.h"
#include "CEnvelopeTool.h"
#include "CFigoraEngine.h"
#include "CLettering.h"
#include "CObjectConversion.h"
#include "CObjectStitcher.h"
#include "CReshapeTool.h"
#include "CShapeBoolean.h"
#include "CShapeOutlines.h"
#include "CSplitTool.h"
#include "FigoraBoard.h"
#include "FigoraTestFiles.h"
#include "InputTool.h"
#include "Needlora.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>

namespace
{
// Key code for Enter, which finishes a drawing tool; 27 is passed below for Esc.
const int ENTER = 13;
const double MM = 10.0;  // logical units per millimetre

// Test fixture on the Board harness: it draws through the same insert tools, clicks and keys a
// user would, and reads back areas and boxes in millimetres and the undo count, which every
// successful command is expected to raise by one.
class Shaping : public Board
{
protected:
    // A rectangle outline from corner to corner, in millimetres, in the colour index given.
    void Rect(double x0, double y0, double x1, double y1, int nColour = 0)
    {
        // Two clicks at opposite corners, then Enter.
        Draw(InputTool::INSERT_RECTANGLE, {{x0, y0}, {x1, y1}}, nColour);
    }
    // An open polyline in colour 0 through the given millimetre points.
    void Line(std::initializer_list<DPoint> points) { Draw(InputTool::INSERT_POLYLINE, points, 0); }
    void Draw(int nInsertType, std::initializer_list<DPoint> points, int nColour)
    {
        // The new object is drawn with the others deselected, in the chosen colour, and
        // nInsertType goes back to -1 at the end so no insert tool is left running; a running
        // insert tool makes the envelope refuse.
        CancelOtherObjSelected_Draw(&context);
        SetThreadColor_Draw(&context, nColour);
        context.nInsertType = nInsertType;
        // Points are in millimetres, scaled to logical units by MM for each click.
        for (const DPoint& p : points)
            Click(p.x * MM, p.y * MM);
        Key(ENTER);
        context.nInsertType = -1;
    }
    void SelectAll()
    {
        // Sets each object's flag directly, without a selection command.
        for (const auto& object : Objects())
            object->bSelected = true;
    }
    // Square millimetres of an object's area (even-odd).
    static double Area(const CDesignObject& object)
    {
        // The expectation fails the test when the object yields no area; the size is divided by
        // 100 square units per square millimetre, so a 100 x 100-unit square gives 100.
        CShapeBoolean::Area area;
        EXPECT_TRUE(CShapeBoolean::AreaOf(object, area));
        return CShapeBoolean::Size(area) / (MM * MM);
    }
    static void Box(const CDesignObject& object, double& l, double& t, double& r, double& b)
    {
        bool bAny = false;
        // Widen gives the bounds in logical units; the next line turns them into millimetres.
        object.Widen(l, t, r, b, bAny);
        l /= MM, t /= MM, r /= MM, b /= MM;
    }
    // Undo steps the engine holds: a successful command is expected to add exactly one, a refused
    // one none.
    size_t Steps() { return CFigoraEngine::Of(&context)->UndoCount(); }
};

// The signature the shaping commands share, so the cases can hold them as data and compare them.
typedef bool (*Call)(MYCDC*);
}  // namespace

// Two 10 x 10 mm squares overlapping in 5 x 10 mm: weld gives 100 + 100 - 50 = 150; intersect 50;
// exclude 100 in two rings of 50; trim keeps the part of the first outside the second, 0..5 mm
// wide, 50, and leaves the second whole. The first square has colour 2, which the result takes.
TEST_F(Shaping, TwoOverlappingSquaresGiveTheAreasOfTheirOperations)
{
    struct Case
    {
        const char* pszName;
        Call call;
        size_t nObjects;
        size_t nContours;  // of the first object
        double dArea;      // of the first object
    } cases[] = {
        {"weld", OnEdit_Weld_Draw, 1, 1, 150.0},
        {"intersect", OnEdit_Across_Draw, 1, 1, 50.0},
        {"exclude", OnEdit_Elimiate_Draw, 1, 2, 100.0},
        {"trim", OnEdit_Clip_Draw, 2, 1, 50.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // Each case starts from an empty design.
        CFigoraEngine::Of(&context)->Clear();
        Rect(0, 0, 10, 10, 2);
        Rect(5, 0, 15, 10, 1);
        SelectAll();
        const size_t nSteps = Steps();
        // Drops earlier messages so the check below sees only those this command sends.
        ClearMessages();
        ASSERT_TRUE(c.call(&context));
        EXPECT_EQ(Steps(), nSteps + 1);
        EXPECT_FALSE(Messages(WM_DRAW_SELCHANGE).empty());
        EXPECT_TRUE(GetObjModifiedFlag(&context));
        ASSERT_EQ(Objects().size(), c.nObjects);
        const CDesignObject& first = *Objects()[0];
        EXPECT_EQ(first.Type(), CDesignObject::TYPE_POLYLINE);
        EXPECT_TRUE(first.bClosed);
        EXPECT_EQ(first.state.nColorIndex, 2) << "the first one's colour";
        EXPECT_EQ(first.contours.size(), c.nContours);
        EXPECT_NEAR(Area(first), c.dArea, 0.05);
        double l = 0, t = 0, r = 0, b = 0;
        Box(first, l, t, r, b);
        // The cases are told apart by comparing function pointers.
        if (c.call == OnEdit_Clip_Draw)
        {
            EXPECT_NEAR(r, 5.0, 0.01);
            EXPECT_NEAR(l, 0.0, 0.01);
            EXPECT_EQ(Objects()[1]->Type(), CDesignObject::TYPE_RECTANGLE) << "the trimming outline stays";
            EXPECT_NEAR(Area(*Objects()[1]), 100.0, 0.05);
        }
        if (c.call == OnEdit_Elimiate_Draw)
        {
            CShapeBoolean::Area area;
            CShapeBoolean::AreaOf(first, area);
            for (const CShapeBoolean::Ring& ring : area)
                EXPECT_NEAR(CShapeBoolean::Size({ring}) / (MM * MM), 50.0, 0.05);
        }
        // One undo brings back both rectangles as drawn.
        OnEdit_Undo_Draw(&context);
        ASSERT_EQ(Objects().size(), 2u);
        EXPECT_EQ(Objects()[0]->Type(), CDesignObject::TYPE_RECTANGLE);
    }
}

TEST_F(Shaping, AFrameOfFourBarsWeldsIntoOneOutlineWithAHole)
{
    // Four 5 mm bars round a 30 x 30 mm frame weld into one outline with a hole: 900 - 400 = 500.
    Rect(0, 0, 30, 5);
    Rect(0, 25, 30, 30);
    Rect(0, 0, 5, 30);
    Rect(25, 0, 30, 30);
    SelectAll();
    ASSERT_TRUE(OnEdit_Weld_Draw(&context));
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects()[0]->contours.size(), 2u);
    EXPECT_NEAR(Area(*Objects()[0]), 900.0 - 400.0, 0.05);
}

TEST_F(Shaping, IntersectKeepsTheOpenLinesPiecesInsideAndTrimCutsThemApart)
{
    Rect(0, 0, 10, 10);
    // A horizontal line at y 5 mm from x -5 to 15, crossing the square.
    Line({{-5, 5}, {15, 5}});
    SelectAll();
    // Intersect keeps the rectangle and adds the line's piece from 0 to 10 as an open object.
    ASSERT_TRUE(OnEdit_Across_Draw(&context));
    ASSERT_EQ(Objects().size(), 2u);
    const CDesignObject& piece = *Objects()[1];
    EXPECT_FALSE(piece.bClosed);
    double l = 0, t = 0, r = 0, b = 0;
    Box(piece, l, t, r, b);
    EXPECT_NEAR(l, 0.0, 0.01);
    EXPECT_NEAR(r, 10.0, 0.01);
    // Undo restores the whole line before the trim.
    OnEdit_Undo_Draw(&context);

    SelectAll();
    // Trim with the rectangle as the knife leaves the line's pieces outside it, -5..0 and 10..15,
    // each 5 mm long.
    ASSERT_TRUE(OnEdit_Clip_Draw(&context));
    ASSERT_EQ(Objects().size(), 3u) << "the outline and the line's two pieces outside it";
    EXPECT_EQ(Objects()[0]->Type(), CDesignObject::TYPE_RECTANGLE) << "the knife stays";
    for (size_t i : {1, 2})
    {
        EXPECT_FALSE(Objects()[i]->bClosed);
        double l = 0, t = 0, r = 0, b = 0;
        Box(*Objects()[i], l, t, r, b);
        EXPECT_NEAR(r - l, 5.0, 0.01);
    }
}

TEST_F(Shaping, WhatGivesNoOutlineChangesNothing)
{
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* pszName;
        std::function<void()> make;
        Call call;
    } cases[] = {
        {"disjoint squares", [this] { Rect(0, 0, 10, 10); Rect(20, 0, 30, 10); }, OnEdit_Across_Draw},
        {"one square", [this] { Rect(0, 0, 10, 10); }, OnEdit_Weld_Draw},
        {"trim of a disjoint one", [this] { Rect(0, 0, 10, 10); Rect(20, 0, 30, 10); }, OnEdit_Clip_Draw},
        {"a locked partner", [this] { Rect(0, 0, 10, 10); Rect(5, 0, 15, 10); Objects()[1]->bLocked = true; },
         OnEdit_Weld_Draw},
        {"a hidden partner", [this] { Rect(0, 0, 10, 10); Rect(5, 0, 15, 10); Objects()[1]->bHidden = true; },
         OnEdit_Elimiate_Draw},
        {"a point beyond 10 m", [this] { Rect(0, 0, 10, 10); Rect(5, 0, 15, 10); Objects()[1]->contours[0][2].x = 1.5e5; },
         OnEdit_Weld_Draw},
        {"a point not finite", [this, dNaN] { Rect(0, 0, 10, 10); Rect(5, 0, 15, 10); Objects()[1]->contours[0][2].y = dNaN; },
         OnEdit_Weld_Draw},
        {"a collinear outline", [this] { Rect(0, 0, 10, 10); Rect(20, 0, 20, 10); }, OnEdit_Across_Draw},
    };
    // Each case must be refused: false, no undo step, the same object count, the first still a
    // rectangle. 1.5e5 units is 15 m; Rect(20, 0, 20, 10) has no width; a locked or hidden partner
    // leaves a single usable outline.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CFigoraEngine::Of(&context)->Clear();
        c.make();
        SelectAll();
        const size_t nSteps = Steps(), nObjects = Objects().size();
        EXPECT_FALSE(c.call(&context));
        EXPECT_EQ(Steps(), nSteps);
        EXPECT_EQ(Objects().size(), nObjects);
        EXPECT_EQ(Objects()[0]->Type(), CDesignObject::TYPE_RECTANGLE);
    }
}

TEST_F(Shaping, EvenOddAreasAndCoincidentSquares)
{
    // A figure eight counts its two lobes; two identical squares weld into one and exclude to nothing.
    CShapeBoolean::Area eight = {{{0, 0}, {100, 100}, {100, 0}, {0, 100}}};
    // Even-odd on a self-crossing square in raw units: two triangles of 2500 each, 5000.
    EXPECT_NEAR(CShapeBoolean::Size(eight), 5000.0, 1.0);
    const CShapeBoolean::Area square = {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    // A square with itself: union 10000, exclusive or 0.
    EXPECT_NEAR(CShapeBoolean::Size(CShapeBoolean::Combine(square, square, CShapeBoolean::OP_UNION)), 10000.0, 1.0);
    EXPECT_NEAR(CShapeBoolean::Size(CShapeBoolean::Combine(square, square, CShapeBoolean::OP_EXCLUSIVE_OR)), 0.0, 1.0);
    // A square with a square hole (even-odd: nested rings) keeps its hole through a union with a far square.
    const CShapeBoolean::Area framed = {square[0], {{25, 25}, {75, 25}, {75, 75}, {25, 75}}};
    const CShapeBoolean::Area distant = {{{200, 0}, {300, 0}, {300, 100}, {200, 100}}};
    // The square with its hole is 10000 - 2500 = 7500; the far square adds its 10000 untouched,
    // 17500.
    EXPECT_NEAR(CShapeBoolean::Size(CShapeBoolean::Combine(framed, distant, CShapeBoolean::OP_UNION)), 17500.0, 1.0);
}

TEST_F(Shaping, AFillIsShownKeptAndUndoneButNeverSewn)
{
    const COLORREF RED = RGB(255, 0, 0);
    Rect(0, 0, 10, 10);
    Line({{0, 20}, {10, 20}});
    Objects()[0]->bSelected = true;
    EXPECT_TRUE(IsSelFillObj(&context));
    EXPECT_FALSE(IsFillDrawObj(&context));
    // Filling changes only the look: the stitch count must stay the same.
    const int nStitches = context.nStitchCount;
    ASSERT_TRUE(OnEdit_Fill_Draw(&context, RED));
    EXPECT_TRUE(IsFillDrawObj(&context));
    EXPECT_EQ(context.nStitchCount, nStitches);
    // Filling an already filled selection in the same colour changes nothing and returns false.
    EXPECT_FALSE(OnEdit_Fill_Draw(&context, RED)) << "already so";
    Objects()[1]->bSelected = true;
    // With the open line also selected the selection still reports a fill, but the line itself
    // never takes one.
    EXPECT_TRUE(IsFillDrawObj(&context));
    EXPECT_FALSE(Objects()[1]->bFilled) << "an open line takes no fill";

    // Off and on again with the kept colour; each change one step.
    const size_t nSteps = Steps();
    // Each switch is its own undo step; switched back on, the fill takes the red it had.
    ASSERT_TRUE(OnEdit_SetFill_Draw(&context, false));
    EXPECT_FALSE(IsFillDrawObj(&context));
    ASSERT_TRUE(OnEdit_SetFill_Draw(&context, true));
    EXPECT_EQ(Objects()[0]->crFill, RED);
    EXPECT_EQ(Steps(), nSteps + 2);
    // Undo takes back only the last switch (on), and redo puts it back.
    OnEdit_Undo_Draw(&context);
    EXPECT_FALSE(Objects()[0]->bFilled);
    OnEdit_Redo_Draw(&context);
    EXPECT_TRUE(Objects()[0]->bFilled);

    // A locked outline keeps its look.
    Objects()[0]->bLocked = true;
    EXPECT_FALSE(OnEdit_SetFill_Draw(&context, false));
    Objects()[0]->bLocked = false;

    // The design file keeps it.
    FigoraTestFiles files;
    // A second context for reading, initialised first and released at the end.
    MYCDC read;
    InitDeviceContext(&read);
    // Saved and read back into the second context: the rectangle keeps its fill and colour, and
    // the line stays unfilled.
    ASSERT_TRUE(files.SaveAndLoad(context, read, L"filled.tsf"));
    const auto& loaded = CFigoraEngine::Of(&read)->Objects();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_TRUE(loaded[0]->bFilled);
    EXPECT_EQ(loaded[0]->crFill, RED);
    EXPECT_FALSE(loaded[1]->bFilled);
    UninitDeviceContext(&read);
}

namespace
{
// Fixture for conversions: reads GetExchState's flags and draws fills, satin columns and manual
// stitches.
class Converting : public Shaping
{
protected:
    std::vector<bool> States()
    {
        // EXCH_STATES flags filled by GetExchState, copied into a vector so whole sets can be
        // compared.
        bool states[EXCH_STATES] = {};
        GetExchState(&context, states);
        return std::vector<bool>(states, states + EXCH_STATES);
    }
    static std::vector<bool> Only(std::initializer_list<int> entries)
    {
        // The expected flags with only the listed indices set; each index must be below
        // EXCH_STATES.
        std::vector<bool> out(EXCH_STATES, false);
        for (int k : entries)
            out[static_cast<size_t>(k)] = true;
        return out;
    }
    void Fill(std::initializer_list<DPoint> outline, std::initializer_list<DPoint> hole = {})
    {
        CancelOtherObjSelected_Draw(&context);
        context.nInsertType = InputTool::INSERT_FILL;
        for (const DPoint& p : outline)
            Click(p.x * MM, p.y * MM);
        // This Enter closes the outer outline; the hole's clicks and their Enter follow when
        // given.
        Key(ENTER);
        for (const DPoint& p : hole)
            Click(p.x * MM, p.y * MM);
        if (hole.size() > 0)
            Key(ENTER);
        // The last Enter finishes the object, so a fill without a hole takes two Enters.
        Key(ENTER);
        context.nInsertType = -1;
    }
    void Column()
    {
        CancelOtherObjSelected_Draw(&context);
        // Rails in raw units: one 300 long at y 0, the other at y 50, so 30 mm long and 5 mm
        // apart.
        context.nInsertType = InputTool::INSERT_SATIN_RAILS;
        Click(0, 0);
        Click(300, 0);
        Key(ENTER);
        Click(0, 50);
        Click(300, 50);
        Key(ENTER);
        context.nInsertType = -1;
    }
    // A manual zig-zag of n stitches between y = 0 and y = 5 mm.
    void ZigZag(int n)
    {
        CancelOtherObjSelected_Draw(&context);
        context.nInsertType = InputTool::INSERT_MANUAL_STITCH;
        // Raw units: x steps of 10 (1 mm), y alternating between 0 and 50.
        for (int i = 0; i < n; ++i)
            Click(i * 10.0, i % 2 == 0 ? 0.0 : 50.0);
        Key(ENTER);
        context.nInsertType = -1;
    }
    static std::vector<std::pair<double, double>> Points(const std::vector<su_dPOINT>& contour)
    {
        // Contour points turned into millimetres.
        std::vector<std::pair<double, double>> out;
        for (const su_dPOINT& p : contour)
            out.emplace_back(p.x / MM, p.y / MM);
        return out;
    }
    static std::vector<std::pair<double, double>> Points(const std::vector<STITCH_PT>& stitches)
    {
        // Stitch points as they are, in logical units, not divided by MM.
        std::vector<std::pair<double, double>> out;
        for (const STITCH_PT& s : stitches)
            out.emplace_back(s.x, s.y);
        return out;
    }
};
}  // namespace

TEST_F(Converting, TheStateOfEachConversionFollowsTheSelection)
{
    struct Case
    {
        const char* pszName;
        std::function<void()> make;
        std::vector<bool> expected;
    } cases[] = {
        {"nothing", [] {}, Only({})},
        {"a rectangle outline", [this] { Rect(0, 0, 10, 10); }, Only({1, 2, 8, 10, 11, 13, 14, 17})},
        {"a satin column", [this] { Column(); }, Only({1, 7, 8, 10, 12, 13})},
        {"a manual object of ten stitches", [this] { ZigZag(10); }, Only({16})},
        {"a locked outline", [this] { Rect(0, 0, 10, 10); Objects()[0]->bLocked = true; }, Only({})},
        {"a fill with a hole", [this] { Fill({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}}); },
         Only({1, 2, 3, 7, 8, 10, 11, 14, 15, 17})},
    };
    // Each case draws on an empty design and selects everything; a locked outline turns every
    // conversion off, as an empty selection does.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CFigoraEngine::Of(&context)->Clear();
        c.make();
        SelectAll();
        EXPECT_EQ(States(), c.expected);
    }
}

TEST_F(Converting, EachConversionGivesItsTargetAndIsOneUndoStep)
{
    // A 10 x 10 mm rectangle to a polyline: its four corners, closed.
    Rect(0, 0, 10, 10);
    const size_t nSteps = Steps();
    // Rectangle to polyline: the same place, closed, still selected, with its four corners in
    // millimetres.
    ASSERT_TRUE(OnExchTo_Curve_Draw(&context));
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects()[0]->Type(), CDesignObject::TYPE_POLYLINE);
    EXPECT_TRUE(Objects()[0]->bClosed);
    EXPECT_TRUE(Objects()[0]->bSelected);
    EXPECT_EQ(Points(Objects()[0]->contours[0]),
              (std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_EQ(Steps(), nSteps + 1);
    // Undo gives back the rectangle, from which the next conversion starts again.
    OnEdit_Undo_Draw(&context);
    EXPECT_EQ(Objects()[0]->Type(), CDesignObject::TYPE_RECTANGLE);

    // To an ellipse touching its sides.
    ASSERT_TRUE(OnExchTo_Ellipse_Draw(&context));
    double l = 0, t = 0, r = 0, b = 0;
    Box(*Objects()[0], l, t, r, b);
    EXPECT_EQ(Objects()[0]->Type(), CDesignObject::TYPE_ELLIPSE);
    EXPECT_NEAR(l, 0.0, 0.01);
    EXPECT_NEAR(r, 10.0, 0.01);
    EXPECT_NEAR(b, 10.0, 0.01);
    OnEdit_Undo_Draw(&context);

    // To a run: one closed line, stitched with the run record.
    ASSERT_TRUE(OnExchTo_Adjust_Draw(&context));
    const CDesignObject& run = *Objects()[0];
    EXPECT_EQ(run.Type(), CDesignObject::TYPE_RUN_LINE);
    EXPECT_EQ(run.fill.byStitchType, STITCH_FILL::CODE_RUN);
    ASSERT_EQ(run.contours[0].size(), 5u);
    // The fifth point repeats the first, closing the line.
    EXPECT_EQ(Points({run.contours[0].front()}), Points({run.contours[0].back()}));
    EXPECT_GT(run.stitches.size(), 4u);
    OnEdit_Undo_Draw(&context);

    // To a fill: the stitches of a fill drawn on that outline.
    ASSERT_TRUE(OnExchTo_Sunken_Draw(&context));
    EXPECT_EQ(Objects()[0]->Type(), CDesignObject::TYPE_FILL);
    // The converted object's stitches, compared with those of a fill drawn by hand on the same 10
    // mm square after clearing.
    const auto converted = Points(Objects()[0]->stitches);
    CFigoraEngine::Of(&context)->Clear();
    Fill({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(converted, Points(Objects()[0]->stitches));

    // That tatami fill to manual stitches: the very same stitches.
    const auto sewn = Points(Objects()[0]->stitches);
    // Manual takes the tatami stitches exactly as they are.
    ASSERT_TRUE(OnExchTo_Manaul_Draw(&context));
    EXPECT_EQ(Objects()[0]->Type(), CDesignObject::TYPE_MANUAL);
    EXPECT_EQ(Points(Objects()[0]->stitches), sewn);

    // A 30 x 10 rectangle to satin by rails: from the top-left to the bottom-right corner, one each way round.
    CFigoraEngine::Of(&context)->Clear();
    Rect(0, 0, 30, 10);
    // The rails split the rectangle's outline at its top-left and bottom-right corners.
    ASSERT_TRUE(OnExchTo_Twain_Draw(&context));
    const CDesignObject& satin = *Objects()[0];
    EXPECT_EQ(satin.Type(), CDesignObject::TYPE_SATIN_RAILS);
    EXPECT_EQ(satin.fill.byStitchType, STITCH_FILL::CODE_SATIN);
    EXPECT_EQ(Points(satin.contours[0]), (std::vector<std::pair<double, double>>{{0, 0}, {30, 0}, {30, 10}}));
    EXPECT_EQ(Points(satin.contours[1]), (std::vector<std::pair<double, double>>{{0, 0}, {0, 10}, {30, 10}}));
    EXPECT_FALSE(satin.stitches.empty());

    // A manual zig-zag of ten stitches to a designed satin: five points on each rail.
    CFigoraEngine::Of(&context)->Clear();
    // Ten clicks alternating between y 0 and 5 mm: five on each side become five points on each
    // rail.
    ZigZag(10);
    ASSERT_TRUE(OnExchTo_Stitch_Draw(&context));
    EXPECT_EQ(Objects()[0]->Type(), CDesignObject::TYPE_SATIN_RAILS);
    EXPECT_EQ(Objects()[0]->contours[0].size(), 5u);
    EXPECT_EQ(Objects()[0]->contours[1].size(), 5u);

    // A fill with one hole to a fill with inner outline.
    CFigoraEngine::Of(&context)->Clear();
    Fill({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    // A fill with one hole becomes a fill with an inner outline; undo restores the plain fill.
    ASSERT_TRUE(OnExchTo_Race_Draw(&context));
    EXPECT_EQ(Objects()[0]->Type(), CDesignObject::TYPE_FILL_INNER);
    OnEdit_Undo_Draw(&context);
    EXPECT_EQ(Objects()[0]->Type(), CDesignObject::TYPE_FILL);

    // A satin column to its centre line: the midline, as wide as the column.
    CFigoraEngine::Of(&context)->Clear();
    Column();
    // The rails are 50 units apart, so the centre line lies at y 25 units (compared unscaled) and
    // the width is 5 mm.
    ASSERT_TRUE(OnExchTo_Centric_Draw(&context));
    const CDesignObject& centre = *Objects()[0];
    EXPECT_EQ(centre.Type(), CDesignObject::TYPE_CENTRE_SATIN);
    EXPECT_NEAR(centre.state.center.dWidth, 5.0, 0.01);
    EXPECT_NEAR(centre.contours[0].front().y, 25.0, 0.01);

    // A conversion nothing passes changes nothing.
    const size_t nBefore = Steps();
    // The manual-to-satin conversion does not take a centre satin: refused with no step.
    EXPECT_FALSE(OnExchTo_Stitch_Draw(&context));
    EXPECT_EQ(Steps(), nBefore);
}

TEST(ContourReversal, CurvePiecesRunTheOtherWay)
{
    // A straight stretch, then two cubic pieces.
    std::vector<su_dPOINT> contour(8);
    const BYTE L = su_dPOINT::KIND_LINE, B = su_dPOINT::KIND_BEZIER, J = su_dPOINT::KIND_BEZIER_JOIN,
               C = su_dPOINT::KIND_CONTROL;
    // Point 1 opens the first cubic with controls 2 and 3 and ends at 4, which joins the second
    // cubic, controls 5 and 6, ending at 7; point 0 to 1 is straight.
    const BYTE kinds[] = {L, B, C, C, J, C, C, L};
    for (size_t i = 0; i < contour.size(); ++i)
    {
        contour[i].x = static_cast<double>(i);
        contour[i].byKind = kinds[i];
    }
    // Reversed, the points run 7..0. Read as the piece leaving each point, point 7 now opens the
    // first curve (B), 4 still joins, and point 1, which now starts the straight stretch to 0,
    // becomes L.
    const std::vector<su_dPOINT> back = CObjectConversion::Reversed(contour);
    ASSERT_EQ(back.size(), contour.size());
    const double xs[] = {7, 6, 5, 4, 3, 2, 1, 0};
    const BYTE backKinds[] = {B, C, C, J, C, C, L, L};
    for (size_t i = 0; i < back.size(); ++i)
    {
        EXPECT_EQ(back[i].x, xs[i]) << i;
        EXPECT_EQ(back[i].byKind, backKinds[i]) << i;
    }
    // Equal flattened lengths show the curves keep their shape while their direction flips.
    EXPECT_EQ(CPolyline::Flatten(back, false).Length(), CPolyline::Flatten(contour, false).Length());
}

namespace
{
// Millimetres within a 20 x 9 box that lies 100 mm in from the design area's corner, so that bends stay inside it.
class Enveloping : public Shaping
{
protected:
    static constexpr double CORNER = 100.0;  // millimetres from the area's top-left corner to the box's

    void SetUp() override
    {
        // Every case starts with the 20 x 9 mm rectangle drawn at the corner and selected; d is a
        // third of its 9 mm height.
        Shaping::SetUp();
        Rect(CORNER, CORNER, CORNER + 20, CORNER + 9);  // d = 3 mm
        SelectAll();
    }
    // The envelope tool the engine keeps in its input state.
    CEnvelopeTool& Envelope() { return CFigoraEngine::Of(&context)->input.envelope; }
    // Where the envelope puts a point of the box, in millimetres of the box.
    DPoint Mapped(double x, double y)
    {
        // Shifts the box point to the rectangle's place, maps it through the current handles and
        // shifts it back; the result is in logical units relative to the box, so callers divide by
        // MM.
        const DPoint at = Envelope().Map(DPoint{(x + CORNER) * MM, (y + CORNER) * MM}, Envelope().Handles());
        return DPoint{at.x - CORNER * MM, at.y - CORNER * MM};
    }
    // Whether the outline holds the point (millimetres of the box).
    bool Holds(double x, double y)
    {
        // A point of the first outline within half a unit (0.05 mm) of the box position given in
        // millimetres.
        for (const su_dPOINT& p : Objects()[0]->contours[0])
            if (std::fabs(p.x - (x + CORNER) * MM) < 0.5 && std::fabs(p.y - (y + CORNER) * MM) < 0.5)
                return true;
        return false;
    }
    void Drag(double x0, double y0, double x1, double y1)
    {
        // Press at the start, one move to the end, then release, all in box millimetres shifted by
        // CORNER.
        context.ptCursor.x = (x0 + CORNER) * MM;
        context.ptCursor.y = (y0 + CORNER) * MM;
        OnLButtonDown_Draw(&context);
        context.ptCursor.x = (x1 + CORNER) * MM;
        context.ptCursor.y = (y1 + CORNER) * MM;
        OnMouseMove_Draw(&context);
        OnLButtonUp_Draw(&context);
    }
};
}  // namespace

TEST_F(Enveloping, EachPresetStartsAsItsPictureShows)
{
    struct Point
    {
        double x, y;    // a point of the 20 x 9 box
        double dx, dy;  // where it goes, relative
    };
    struct Case
    {
        const char* pszName;
        int nPreset;
        std::vector<Point> points;
    } cases[] = {
        {"上凹弧", 21, {{10, 0, 0, 3}, {0, 0, 0, 0}, {20, 0, 0, 0}, {10, 9, 0, 0}, {10, 4.5, 0, 1.5}}},
        {"上凸弧", 22, {{10, 0, 0, -3}, {0, 0, 0, 0}}},
        {"凹弧", 14, {{10, 0, 0, 3}, {10, 9, 0, -3}}},
        {"左四边形", 19, {{20, 0, 0, 3}, {20, 9, 0, -3}, {0, 0, 0, 0}, {0, 9, 0, 0}}},
        {"右四边形", 20, {{0, 0, 0, 3}, {0, 9, 0, -3}, {20, 0, 0, 0}}},
        {"曲线一", 12, {{5, 0, 0, 2.25}, {15, 0, 0, -2.25}, {0, 0, 0, 0}, {5, 9, 0, 2.25}}},
        {"曲线二", 13, {{5, 0, 0, -2.25}, {15, 0, 0, 2.25}}},
        {"四边形", 18, {{0, 0, 0, 3}, {20, 9, 0, -1}, {20, 0, 0, 0}}},
    };
    // Preset 21 sags the top edge's middle by d = 3 mm, holds the corners and the bottom edge, and
    // moves the box's centre half as far, 1.5. The two curve presets move the quarter points by
    // 2.25 mm in opposite directions.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const size_t nSteps = Steps();
        // Choosing a preset is one undo step.
        ASSERT_TRUE(SetBoundDisplaceRect_Draw(&context, c.nPreset));
        EXPECT_EQ(Steps(), nSteps + 1);
        for (const Point& p : c.points)
        {
            const DPoint at = Mapped(p.x, p.y);
            EXPECT_NEAR(at.x / MM, p.x + p.dx, 0.05) << p.x << "," << p.y;
            EXPECT_NEAR(at.y / MM, p.y + p.dy, 0.05) << p.x << "," << p.y;
            // Points on the top or bottom edge must also lie on the outline itself, not only under
            // Map.
            if (p.y == 0 || p.y == 9)
            {
                EXPECT_TRUE(Holds(p.x + p.dx, p.y + p.dy)) << "the outline itself " << p.x << "," << p.y;
            }
        }
        // Undo and Esc end this preset, so the next one starts from the plain box.
        OnEdit_Undo_Draw(&context);
        Key(27);
    }
}

TEST_F(Enveloping, AHandleReleaseMapsAgainFromTheStartAsOneStep)
{
    // Preset 21 puts the top middle at (10, 3), where its handle then lies; the drag takes it from
    // there to 5.
    ASSERT_TRUE(SetBoundDisplaceRect_Draw(&context, 21));
    context.nToolMode = InputTool::MODE_ENVELOPE_ARC;
    const size_t nSteps = Steps();
    Drag(10, 3, 10, 5);
    EXPECT_EQ(Steps(), nSteps + 1);
    // The release maps the original box again through the moved handle, so the middle lands at 5;
    // bending the already bent shape would have given 3 + 5 = 8.
    EXPECT_TRUE(Holds(10, 5)) << "a sag of 5 from the original, not 5 on top of 3";
    EXPECT_FALSE(Holds(10, 8));
    EXPECT_TRUE(Holds(0, 0));
    OnEdit_Undo_Draw(&context);
    EXPECT_TRUE(Holds(10, 3));
    // No handle at (2, 2): the press grabs nothing and the shape stays.
    Drag(2, 2, 2, 6);  // no handle there
    EXPECT_TRUE(Holds(10, 3));
    // Esc ends the envelope, keeps the shape and gives the select tool.
    Key(27);
    EXPECT_EQ(context.nToolMode, 0);
    EXPECT_FALSE(Envelope().IsRunning());
    EXPECT_TRUE(Holds(10, 3));
}

TEST_F(Enveloping, WhatCannotBeBentIsRefused)
{
    struct Case
    {
        const char* pszName;
        std::function<void()> prepare;
        int nPreset;
    } cases[] = {
        {"an insert tool running", [this] { context.nInsertType = InputTool::INSERT_RECTANGLE; }, 21},
        {"a locked outline", [this] { Objects()[0]->bLocked = true; }, 21},
        {"nothing selected", [this] { Objects()[0]->bSelected = false; }, 21},
        {"text only",
         [this] {
             Objects()[0]->bSelected = false;
             // A text object whose contour is set directly in raw units and appended selected, so
             // the selection holds only text.
             auto text = std::make_unique<CDesignObject>(CDesignObject::TYPE_TEXT, DRAW_STATE(), STITCH_FILL(), STITCH_EFFECT());
             text->contours = {{CShapeOutlines::Point(0, 0), CShapeOutlines::Point(50, 0), CShapeOutlines::Point(50, 50)}};
             text->bSelected = true;
             CFigoraEngine::Of(&context)->Append(std::move(text));
         },
         21},
        {"a flat line", [this] { Objects()[0]->bSelected = false; Line({{0, 20}, {10, 20}}); }, 21},
        {"an unknown preset", [] {}, 11},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // prepare sets up the refusal; after the checks the loop clears the insert tool and the
        // design and draws a new 20 x 9 mm rectangle at the origin, selected, for the next case.
        c.prepare();
        const size_t nSteps = Steps();
        // Preset 11 is outside the known presets; every case must be refused with no step and no
        // running envelope.
        EXPECT_FALSE(SetBoundDisplaceRect_Draw(&context, c.nPreset));
        EXPECT_EQ(Steps(), nSteps);
        EXPECT_FALSE(Envelope().IsRunning());
        context.nInsertType = -1;
        CFigoraEngine::Of(&context)->Clear();
        Rect(0, 0, 20, 9);
        SelectAll();
    }
}

TEST_F(Shaping, SplitCutsAlongTheWholeLineThroughTheDraggedSegment)
{
    // A vertical cut through x = 4 of S1, dragged only part of the way across.
    Rect(0, 0, 10, 10, 2);
    SelectAll();
    context.nToolMode = InputTool::MODE_SPLIT;
    const size_t nSteps = Steps();
    // Drag in millimetres with no CORNER shift: press, one move, release.
    const auto drag = [this](double x0, double y0, double x1, double y1) {
        context.ptCursor.x = x0 * MM;
        context.ptCursor.y = y0 * MM;
        OnLButtonDown_Draw(&context);
        context.ptCursor.x = x1 * MM;
        context.ptCursor.y = y1 * MM;
        OnMouseMove_Draw(&context);
        OnLButtonUp_Draw(&context);
    };
    // The drag from (4, -2) to (4, 3) covers only part of the square, yet the cut follows the
    // whole line x = 4: pieces of 4 x 10 = 40 and 6 x 10 = 60.
    drag(4, -2, 4, 3);
    ASSERT_EQ(Objects().size(), 2u);
    EXPECT_EQ(Steps(), nSteps + 1);
    std::vector<double> areas;
    for (const auto& object : Objects())
    {
        EXPECT_TRUE(object->bSelected);
        EXPECT_TRUE(object->bClosed);
        EXPECT_EQ(object->state.nColorIndex, 2);
        areas.push_back(Area(*object));
    }
    std::sort(areas.begin(), areas.end());
    EXPECT_NEAR(areas[0], 40.0, 0.05);
    EXPECT_NEAR(areas[1], 60.0, 0.05);
    EXPECT_EQ(context.nToolMode, InputTool::MODE_SPLIT) << "the tool stays";

    // A cut that misses every outline changes nothing.
    drag(20, 0, 30, 10);
    EXPECT_EQ(Objects().size(), 2u);
    EXPECT_EQ(Steps(), nSteps + 1);

    // An open polyline crossed twice gives three pieces.
    CFigoraEngine::Of(&context)->Clear();
    // A V-shaped open line; the horizontal cut at y 5 crosses each leg once, giving three open
    // pieces.
    Line({{0, 0}, {10, 10}, {20, 0}});
    context.nToolMode = InputTool::MODE_SPLIT;
    drag(0, 5, 20, 5);
    ASSERT_EQ(Objects().size(), 3u);
    for (const auto& object : Objects())
        EXPECT_FALSE(object->bClosed);
    Key(27);
    EXPECT_EQ(context.nToolMode, 0) << "Esc ends the tool";
}

namespace
{
class Nodes : public Shaping
{
protected:
    void SetUp() override
    {
        // The square is in raw units, 100 to a side (10 mm); Press(10, 0) in millimetres lands on
        // (100, 0), its corner 1.
        Shaping::SetUp();
        // A closed polyline square, picked at corner 1 (10, 0) with the reshape tool.
        auto square = std::make_unique<CDesignObject>(CDesignObject::TYPE_POLYLINE, DRAW_STATE(), STITCH_FILL(), STITCH_EFFECT());
        square->contours = {{CShapeOutlines::Point(0, 0), CShapeOutlines::Point(100, 0), CShapeOutlines::Point(100, 100),
                             CShapeOutlines::Point(0, 100)}};
        square->bClosed = true;
        square->bSelected = true;
        CFigoraEngine::Of(&context)->Append(std::move(square));
        context.nToolMode = InputTool::MODE_RESHAPE;
        Press(10, 0);
    }
    void Press(double x, double y)
    {
        // Press is in millimetres: a click without moving.
        context.ptCursor.x = x * MM;
        context.ptCursor.y = y * MM;
        OnLButtonDown_Draw(&context);
        OnLButtonUp_Draw(&context);
    }
    void Drag(double x0, double y0, double x1, double y1)
    {
        // Unlike Press, Drag takes logical units, as read straight from the contour.
        context.ptCursor.x = x0;
        context.ptCursor.y = y0;
        OnLButtonDown_Draw(&context);
        context.ptCursor.x = x1;
        context.ptCursor.y = y1;
        OnMouseMove_Draw(&context);
        OnLButtonUp_Draw(&context);
    }
    // A reference into the first object's first contour; node commands change its size, so it is
    // read again after each.
    const std::vector<su_dPOINT>& Contour() { return Objects()[0]->contours[0]; }
    static double Cross(const su_dPOINT& o, const su_dPOINT& a, const su_dPOINT& b)
    {
        // The cross product of o to a and o to b: zero when the three points lie in line.
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    }
    static double Length(const su_dPOINT& a, const su_dPOINT& b) { return std::hypot(b.x - a.x, b.y - a.y); }
};
}  // namespace

TEST_F(Nodes, NodeKindsShapeTheCurvesAndStayInTheFile)
{
    // The press in SetUp picked node 1.
    ASSERT_TRUE(IsSelPoint_Draw(&context));
    // Smooth: both neighbouring pieces become curves, the handles in line through the node.
    ASSERT_TRUE(ToSmooth_Draw(&context));
    ASSERT_EQ(Contour().size(), 8u) << "square, node 1 with a curve on each side";
    // Contour: 0 (bezier), c, c, 1 (join), c, c, 2, 3.
    const su_dPOINT& in = Contour()[2];
    const su_dPOINT& node = Contour()[3];
    const su_dPOINT& out = Contour()[4];
    EXPECT_EQ(node.x, 100.0);
    EXPECT_EQ(node.byFlag, CContourNodes::NODE_SMOOTH);
    EXPECT_NEAR(Cross(node, in, out), 0.0, 1e-6) << "handles in line";
    // Each handle lies a third of the 100-unit side from the node.
    EXPECT_NEAR(Length(node, in), 100.0 / 3, 1e-6);
    EXPECT_TRUE(IsSelPoint_Draw(&context)) << "the node stays picked";

    // Symmetric: equally long handles; dragging one moves the other opposite.
    ASSERT_TRUE(ToSymmetry_Draw(&context));
    EXPECT_NEAR(Length(Contour()[3], Contour()[2]), Length(Contour()[3], Contour()[4]), 1e-6);
    // Handle 4 is dragged to (130, 40); with the node at (100, 0), handle 2 goes to the mirror
    // point (70, -40).
    Drag(Contour()[4].x, Contour()[4].y, 130, 40);
    EXPECT_NEAR(Contour()[4].x, 130.0, 1e-6);
    EXPECT_NEAR(Contour()[2].x, 70.0, 1e-6);
    EXPECT_NEAR(Contour()[2].y, -40.0, 1e-6);

    // Corner: the handles then move apart.
    Press(10, 0);
    ASSERT_TRUE(ToAngle_Draw(&context));
    // As a corner, handle 4 moves alone and handle 2 stays at x 70.
    Drag(Contour()[4].x, Contour()[4].y, 100, 60);
    EXPECT_NEAR(Contour()[2].x, 70.0, 1e-6) << "the other handle stays";

    // Line: the piece after the node straight again.
    Press(10, 0);
    // The piece after the node goes straight: its two control points go (8 points to 6) and the
    // node takes the line kind.
    ASSERT_TRUE(ToLine_Draw(&context));
    EXPECT_EQ(Contour()[3].byKind, su_dPOINT::KIND_LINE);
    EXPECT_EQ(Contour().size(), 6u);
    EXPECT_FALSE(ToLine_Draw(&context)) << "already straight";

    // The kinds survive the design file.
    Press(10, 0);
    ASSERT_TRUE(ToSymmetry_Draw(&context));
    // A copy, since the comparison runs against a contour read from another context.
    const std::vector<su_dPOINT> saved = Contour();
    FigoraTestFiles files;
    MYCDC read;
    InitDeviceContext(&read);
    ASSERT_TRUE(files.SaveAndLoad(context, read, L"nodes.tsf"));
    const std::vector<su_dPOINT>& loaded = CFigoraEngine::Of(&read)->Objects()[0]->contours[0];
    ASSERT_EQ(loaded.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i)
    {
        EXPECT_EQ(loaded[i].byKind, saved[i].byKind) << i;
        EXPECT_EQ(loaded[i].byFlag, saved[i].byFlag) << i;
    }
    UninitDeviceContext(&read);

    // Away from the reshape tool no node is picked.
    context.nToolMode = 0;
    // With the tool mode set to 0, node queries and node commands report false.
    EXPECT_FALSE(IsSelPoint_Draw(&context));
    EXPECT_FALSE(ToSmooth_Draw(&context));
}

namespace
{
// The design's objects section as bytes, through a file.
std::vector<unsigned char> DesignBytes(MYCDC& context, const FigoraTestFiles& files)
{
    const std::wstring strPath = files.Path(L"bytes.tsf");
    {
        // The archive and file live in an inner scope and go out of it, archive first, before the
        // file is read back. Each call writes the same path, overwriting the file the call before
        // wrote.
        CFile file(strPath.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        SerializeData_Draw(&context, ar);
    }
    return FigoraTestFiles::Read(strPath);
}

bool AllFinite(const CFigoraEngine& engine, double dLimit)
{
    // Contour points must be finite and within plus or minus dLimit; stitches are only checked for
    // being finite.
    for (const auto& object : engine.Objects())
    {
        for (const auto& contour : object->contours)
            for (const su_dPOINT& p : contour)
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > dLimit || std::fabs(p.y) > dLimit)
                    return false;
        for (const STITCH_PT& s : object->stitches)
            if (!std::isfinite(s.x) || !std::isfinite(s.y))
                return false;
    }
    return true;
}

// An operation reports whether it changed the design.
typedef std::function<bool(MYCDC&)> Operation;
struct NamedOperation
{
    const char* pszName;
    Operation run;
};

// A call that returns nothing, as an operation: true when it made an undo step.
Operation Stepped(void (*call)(MYCDC*))
{
    // Compares the undo count before and after the call.
    return [call](MYCDC& c) {
        const size_t nBefore = CFigoraEngine::Of(&c)->UndoCount();
        call(&c);
        return CFigoraEngine::Of(&c)->UndoCount() != nBefore;
    };
}

std::vector<NamedOperation> Operations()
{
    // The shaping and conversion commands, each returning its own result. The split runs from (5,
    // -500) to (37, 900) in logical units, across the 100-unit square.
    return {
        {"weld", [](MYCDC& c) { return OnEdit_Weld_Draw(&c); }},
        {"intersect", [](MYCDC& c) { return OnEdit_Across_Draw(&c); }},
        {"exclude", [](MYCDC& c) { return OnEdit_Elimiate_Draw(&c); }},
        {"trim", [](MYCDC& c) { return OnEdit_Clip_Draw(&c); }},
        {"split", [](MYCDC& c) { return CSplitTool::Cut(c, *CFigoraEngine::Of(&c), DPoint{5, -500}, DPoint{37, 900}); }},
        {"envelope", [](MYCDC& c) { return SetBoundDisplaceRect_Draw(&c, 16); }},
        {"to fill", [](MYCDC& c) { return OnExchTo_Sunken_Draw(&c); }},
        {"to satin", [](MYCDC& c) { return OnExchTo_Twain_Draw(&c); }},
        {"to run", [](MYCDC& c) { return OnExchTo_Adjust_Draw(&c); }},
        {"fill", [](MYCDC& c) { return OnEdit_Fill_Draw(&c, RGB(1, 2, 3)); }},
    };
}

// The offset, fill-hole and transform commands, put through the same odd outlines.
std::vector<NamedOperation> LayoutOperations()
{
    // Offset and layout commands with fixed arguments; those returning nothing are judged through
    // Stepped by their undo count.
    return {
        {"offset", Stepped([](MYCDC* p) { OnEdit_OffSet_Draw(p, 2.0, 1.0, 1, 0, 0.5, 2, 2); })},
        {"fill hole", [](MYCDC& c) { return FillSunkenVector_Draw(&c, 0.5); }},
        {"move", Stepped([](MYCDC* p) { OnLayout_Move_Draw(p, 5.0, -5.0); })},
        {"size", Stepped([](MYCDC* p) { OnLayout_Size_Draw(p, 30.0, 0.0); })},
        {"rotate", Stepped([](MYCDC* p) { OnLayout_Rotate_Draw(p, 33.0); })},
        {"mirror", Stepped([](MYCDC* p) {
             su_dPOINT a, b;
             OffSetData(a);
             OffSetData(b);
             b.x = 10;
             b.y = 7;
             // b is set to (10, 7) after OffSetData; a and b go to the mirror command as its two
             // points.
             OnLayout_Mirror_Draw(p, a, b, 1);
         })},
    };
}

// A closed polyline of the points (logical units), selected.
void Outline(MYCDC& context, const std::vector<DPoint>& points)
{
    // Built from the context's default state, fill and effect; the points are in logical units,
    // and the object is closed and selected however few points it has.
    auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_POLYLINE, *context.pDefDrawState,
                                                  *context.pDefStitchFill, *context.pDefStitchEffect);
    std::vector<su_dPOINT> contour;
    for (const DPoint& p : points)
        contour.push_back(CShapeOutlines::Point(p.x, p.y));
    object->contours = {contour};
    object->bClosed = true;
    object->bSelected = true;
    CFigoraEngine::Of(&context)->Append(std::move(object));
}
}  // namespace

TEST_F(Shaping, OddOutlinesGiveADefinedResultInEveryOperation)
{
    std::vector<DPoint> big;
    // 200,000 points on a circle of radius 1000 units around (50, 50).
    const size_t nBig = 200000;
    for (size_t i = 0; i < nBig; ++i)
    {
        const double a = 2 * PI * static_cast<double>(i) / nBig;
        big.push_back(DPoint{50 + 1000 * std::cos(a), 50 + 1000 * std::sin(a)});
    }
    // Outlines at the limit must be taken; the "beyond" input reaches twice the limit and must be
    // refused.
    const double dEdge = CDesignObject::COORDINATE_LIMIT;
    struct Input
    {
        const char* pszName;
        std::vector<DPoint> points;
        bool bRefused;  // beyond the limit: no operation takes it
    } inputs[] = {
        {"collinear", {{0, 0}, {50, 50}, {100, 100}}, false},
        {"one point", {{30, 30}}, false},
        {"repeated points", {{0, 0}, {0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 100}}, false},
        {"figure eight", {{0, 0}, {100, 100}, {100, 0}, {0, 100}}, false},
        {"the same square", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, false},
        {"200,000 points", big, false},
        {"at 10 m", {{dEdge - 100, dEdge - 100}, {dEdge, dEdge - 100}, {dEdge, dEdge}}, false},
        {"beyond 10 m", {{0, 0}, {dEdge * 2, 0}, {dEdge * 2, 100}}, true},
    };
    std::vector<NamedOperation> operations = Operations();
    for (NamedOperation& operation : LayoutOperations())
        operations.push_back(std::move(operation));
    for (const Input& input : inputs)
        for (const NamedOperation& operation : operations)
        {
            SCOPED_TRACE(std::string(input.pszName) + " / " + operation.pszName);
            CFigoraEngine::Of(&context)->Clear();
            // Each pair runs on an empty design holding the selected 100-unit square and the odd
            // outline, also selected.
            Outline(context, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
            Outline(context, input.points);
            const size_t nSteps = Steps();
            const bool bChanged = operation.run(context);
            // An undo step exactly when the operation reports a change.
            EXPECT_EQ(Steps(), nSteps + (bChanged ? 1 : 0));
            // For refused input the outline already reaches twice the limit, so the bound is
            // widened to that.
            EXPECT_TRUE(AllFinite(*CFigoraEngine::Of(&context), input.bRefused ? dEdge * 2 : dEdge))
                << "nothing is taken beyond the files' reach";
            // Only these commands must refuse input beyond the limit; the others are held to the
            // finiteness bound alone.
            const std::set<std::string> refusing = {"weld", "intersect", "exclude", "trim", "move", "size", "rotate", "mirror"};
            if (input.bRefused && refusing.count(operation.pszName) != 0)
            {
                EXPECT_FALSE(bChanged) << "refused before Clipper or the map sees it";
            }
            // Resets the tool mode and sends Esc, so no tool such as the envelope or split carries
            // over into the next pair.
            context.nToolMode = 0;
            Key(27);
        }
}

TEST_F(Shaping, RandomOutlinesKeepTheAreaRulesUndoAndTheFile)
{
    // A fixed seed, printed, so a failing round can be run again.
    const unsigned nSeed = 20261215;
    std::printf("seed %u\n", nSeed);
    std::mt19937 random(nSeed);
    std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
    std::uniform_int_distribution<int> corners(3, 40);
    const auto polygon = [&] {
        std::vector<DPoint> points;
        const int n = corners(random);
        for (int i = 0; i < n; ++i)
        {
            points.push_back(DPoint{coordinate(random), coordinate(random)});
            // After each corner, a one-in-eight chance of repeating it.
            if (random() % 8 == 0)
                points.push_back(points.back());  // a repeated point
        }
        return points;
    };
    FigoraTestFiles files;
    const std::vector<NamedOperation> operations = Operations();
    for (int nRound = 0; nRound < 40; ++nRound)
    {
        SCOPED_TRACE(nRound);
        const CShapeBoolean::Area a{polygon()}, b{polygon()};
        const double dA = CShapeBoolean::Size(a), dB = CShapeBoolean::Size(b);
        const double dU = CShapeBoolean::Size(CShapeBoolean::Combine(a, b, CShapeBoolean::OP_UNION));
        const double dI = CShapeBoolean::Size(CShapeBoolean::Combine(a, b, CShapeBoolean::OP_INTERSECTION));
        const double dX = CShapeBoolean::Size(CShapeBoolean::Combine(a, b, CShapeBoolean::OP_EXCLUSIVE_OR));
        const double dD = CShapeBoolean::Size(CShapeBoolean::Combine(a, b, CShapeBoolean::OP_DIFFERENCE));
        // Half a percent of both areas plus 1 square unit, to absorb the boolean engine's
        // rounding.
        const double dTolerance = 0.005 * (dA + dB) + 1.0;
        // Area identities: union plus intersection equals both areas; exclusive or is union minus
        // intersection; difference is A minus intersection.
        EXPECT_NEAR(dU + dI, dA + dB, dTolerance);
        EXPECT_NEAR(dX, dU - dI, dTolerance);
        EXPECT_NEAR(dD, dA - dI, dTolerance);

        CFigoraEngine::Of(&context)->Clear();
        Outline(context, a[0]);
        Outline(context, b[0]);
        const std::vector<unsigned char> before = DesignBytes(context, files);
        // The same generator also picks the operation, so the seed fixes both the shapes and the
        // choice.
        const NamedOperation& operation = operations[random() % operations.size()];
        SCOPED_TRACE(operation.pszName);
        if (operation.run(context))
        {
            const CFigoraEngine& engine = *CFigoraEngine::Of(&context);
            // Within the inputs' box (an envelope's edges stay within a third of the height around it).
            EXPECT_TRUE(AllFinite(engine, 1000.0 + 1000.0));
            for (const auto& object : engine.Objects())
                for (const auto& contour : object->contours)
                    for (const su_dPOINT& p : contour)
                    {
                        EXPECT_GE(p.x, -1e-6);
                        EXPECT_LE(p.x, 1000.0 + 1e-6);
                    }
            // A file written and read back is equal.
            const std::vector<unsigned char> after = DesignBytes(context, files);
            MYCDC read;
            InitDeviceContext(&read);
            {
                // Reads the file DesignBytes just wrote into a fresh context.
                CFile file(files.Path(L"bytes.tsf").c_str(), CFile::modeRead);
                CArchive ar(&file, CArchive::load);
                EXPECT_TRUE(SerializeData_Draw(&read, ar));
            }
            // Writing the loaded design again must give the same bytes.
            EXPECT_EQ(DesignBytes(read, files), after);
            UninitDeviceContext(&read);
            OnEdit_Undo_Draw(&context);
            // One undo must restore the design written before the operation, byte for byte.
            EXPECT_EQ(DesignBytes(context, files), before) << "undo restores the objects byte for byte";
        }
        context.nToolMode = 0;
        Key(27);
    }
}


TEST_F(Shaping, TextKeepsItsLettersOutOfShapingSplitsAndEnvelopesAndConvertsThem)
{
    Rect(0, 0, 10, 10);
    auto text = std::make_unique<CDesignObject>(CDesignObject::TYPE_TEXT, *context.pDefDrawState,
                                                *context.pDefStitchFill, *context.pDefStitchEffect);
    text->state.fontInfo.strFontName = L"Tahoma";
    text->state.fontInfo.lstChar.AddTail(L"A");
    text->state.fontInfo.lstChar.AddTail(L"B");
    text->letters.path = {CShapeOutlines::Point(0, 80)};
    // Laid out along a path starting at (0, 80) in logical units; the resulting contours are kept
    // as the letters to compare with later.
    CLettering::Layout(*text);
    text->stitches = CObjectStitcher::Generate(*text);
    const std::vector<std::vector<su_dPOINT>> letters = text->contours;
    ASSERT_FALSE(letters.empty());
    CFigoraEngine::Of(&context)->Append(std::move(text));
    // The first text object's contours, or none when there is no text.
    const auto textContours = [&] {
        for (const auto& object : Objects())
            if (object->Type() == CDesignObject::TYPE_TEXT)
                return object->contours;
        return std::vector<std::vector<su_dPOINT>>();
    };
    // Exact coordinate equality, contour by contour and point by point.
    const auto sameAsLetters = [&](const std::vector<std::vector<su_dPOINT>>& contours) {
        if (contours.size() != letters.size())
            return false;
        for (size_t c = 0; c < contours.size(); ++c)
        {
            if (contours[c].size() != letters[c].size())
                return false;
            for (size_t i = 0; i < contours[c].size(); ++i)
                if (contours[c][i].x != letters[c][i].x || contours[c][i].y != letters[c][i].y)
                    return false;
        }
        return true;
    };

    SelectAll();
    // With only the rectangle counted as an outline, there is nothing to weld it with.
    EXPECT_FALSE(OnEdit_Weld_Draw(&context)) << "the text is no second outline";
    // The vertical cut at x 50 units crosses the rectangle, which spans 0 to 100, so the split
    // succeeds while the letters stay as they were.
    EXPECT_TRUE(CSplitTool::Cut(context, *CFigoraEngine::Of(&context), DPoint{50, -500}, DPoint{50, 900}));
    EXPECT_TRUE(sameAsLetters(textContours())) << "the cut passes the letters by";

    CancelOtherObjSelected_Draw(&context);
    for (const auto& object : Objects())
        object->bSelected = object->Type() == CDesignObject::TYPE_TEXT;
    // With only the text selected, the envelope is refused and the letters stay.
    EXPECT_FALSE(SetBoundDisplaceRect_Draw(&context, 21));
    EXPECT_TRUE(sameAsLetters(textContours()));

    // The converted polyline is appended last and carries the letters' outlines exactly.
    ASSERT_TRUE(OnExchTo_Curve_Draw(&context));
    const CDesignObject& converted = *Objects().back();
    EXPECT_EQ(converted.Type(), CDesignObject::TYPE_POLYLINE);
    EXPECT_TRUE(sameAsLetters(converted.contours)) << "the polyline takes the letters' outlines";
}

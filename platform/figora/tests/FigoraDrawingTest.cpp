// Drawing with the insert tools' curve points, reshaping outline points and stepping through the stitches,
// driven as the view drives the engine; the engine's messages are caught by a real window under Wine.
#include "CFigoraEngine.h"
#include "CPolyline.h"
#include "FigoraBoard.h"
#include "FigoraCanvas.h"
#include "Needlora.h"

#include <cmath>

namespace
{
const int ENTER = 13;

class Drawing : public Board
{
protected:
    void CurveClick(double x, double y)
    {
        context.ptCursor.x = x;
        context.ptCursor.y = y;
        OnRButtonDown_Draw(&context);
    }
    // Clicks with the curve points marked true; Enter ends the input.
    const CDesignObject& Draw(int nInsertType, std::initializer_list<std::tuple<double, double, bool>> clicks)
    {
        context.nInsertType = nInsertType;
        for (const auto& click : clicks)
        {
            if (std::get<2>(click))
                CurveClick(std::get<0>(click), std::get<1>(click));
            else
                Click(std::get<0>(click), std::get<1>(click));
        }
        Key(ENTER);
        if (nInsertType == 13)
            Key(ENTER);  // a fill takes Enter once more: no hole
        return *Objects().back();
    }
    static std::vector<BYTE> Kinds(const std::vector<su_dPOINT>& outline)
    {
        std::vector<BYTE> kinds;
        for (const su_dPOINT& point : outline)
            kinds.push_back(point.byKind);
        return kinds;
    }
};

double DistanceToCircle(const DPoint& p, double cx, double cy, double r)
{
    return std::fabs(std::hypot(p.x - cx, p.y - cy) - r);
}
}  // namespace

TEST_F(Drawing, SmoothCurvePointsMakeBezierPiecesThroughTheClicks)
{
    context.nArcMode = 1;
    const CDesignObject& line = Draw(8, {{0, 0, false}, {100, -50, true}, {200, 0, false}});
    const std::vector<su_dPOINT>& outline = line.contours[0];
    EXPECT_EQ(Kinds(outline), (std::vector<BYTE>{1, 3, 3, 2, 3, 3, 0}));
    EXPECT_DOUBLE_EQ(outline[3].x, 100);
    EXPECT_DOUBLE_EQ(outline[3].y, -50);
    EXPECT_DOUBLE_EQ(outline[2].y, outline[4].y) << "a smooth pass: the tangent at the curve point is level";
    EXPECT_DOUBLE_EQ(outline[3].x - outline[2].x, outline[4].x - outline[3].x);
    for (const su_dPOINT& point : outline)
        EXPECT_EQ(point.byFlag, 0);
    ASSERT_FALSE(line.stitches.empty());
    double dTop = 0;
    for (const STITCH_PT& stitch : line.stitches)
        dTop = std::min(dTop, stitch.y);
    EXPECT_NEAR(dTop, -50, 2.0) << "the stitches follow the curve up to the curve point";

    // A closed fill: the stretch back to the first point bends too; Enter between clicks keeps them.
    const CDesignObject& fill = Draw(13, {{0, 0, false}, {200, 0, false}, {200, 200, false}, {0, 200, true}});
    EXPECT_EQ(Kinds(fill.contours[0]), (std::vector<BYTE>{0, 0, 1, 3, 3, 2, 3, 3}));
    EXPECT_FALSE(fill.stitches.empty());

    // With swapped buttons the left button places the curve point.
    context.bSwapButtons = 1;
    context.nInsertType = 1;
    context.ptCursor.x = 0;
    context.ptCursor.y = 0;
    OnRButtonDown_Draw(&context);
    Click(50, 50);
    context.ptCursor.x = 100;
    OnRButtonDown_Draw(&context);
    Key(ENTER);
    EXPECT_EQ(Kinds(Objects().back()->contours[0]), (std::vector<BYTE>{1, 3, 3, 2, 3, 3, 0}));
}

TEST_F(Drawing, ArcModeTwoGivesTheCircleThroughTheThreeClicks)
{
    context.nArcMode = 2;
    // From 0 degrees through 135 to 270 around (500, 500), radius 300: three quarters of a turn.
    const double cx = 500, cy = 500, r = 300, a = 135 * PI / 180;
    const CDesignObject& line = Draw(8, {{cx + r, cy, false}, {cx + r * std::cos(a), cy + r * std::sin(a), true},
                                         {cx, cy - r, false}});
    const std::vector<su_dPOINT>& outline = line.contours[0];
    EXPECT_EQ(Kinds(outline), (std::vector<BYTE>{1, 3, 3, 2, 3, 3, 2, 3, 3, 2, 3, 3, 0}))
        << "pieces of at most 90 degrees, the curve point one of their ends";
    EXPECT_NEAR(outline[6].x, cx + r * std::cos(a), 1e-9);
    const CPolyline flat = CPolyline::Flatten(outline, false);
    ASSERT_GT(flat.Points().size(), 100u);
    for (const DPoint& point : flat.Points())
        ASSERT_LE(DistanceToCircle(point, cx, cy, r), 0.5) << "within 0.05 mm";  // 0.1 mm a unit
    EXPECT_NEAR(flat.Length(), 1.5 * PI * r, 1.0);
    for (const STITCH_PT& stitch : line.stitches)
        EXPECT_LE(DistanceToCircle(DPoint{stitch.x, stitch.y}, cx, cy, r), 0.5);

    // Clockwise, a curve point on a straight line, and curve points at the open ends stay straight.
    const CDesignObject& clockwise = Draw(1, {{0, 0, false}, {100, 100, true}, {200, 0, false}});
    const CPolyline bend = CPolyline::Flatten(clockwise.contours[0], false);
    for (const DPoint& point : bend.Points())
        EXPECT_LE(DistanceToCircle(point, 100, 0, 100), 0.05);
    EXPECT_GT(bend.At(bend.Length() / 2).y, 99.9) << "through the curve point";
    const CDesignObject& straight = Draw(1, {{0, 0, true}, {100, 0, true}, {200, 0, false}, {300, 50, true}});
    EXPECT_EQ(Kinds(straight.contours[0]), (std::vector<BYTE>{0, 0, 0, 0}));

    // A closed outline starting on a curve point: the arc runs through it across the closing stretch.
    const CDesignObject& fill = Draw(13, {{0, -100, true}, {100, 0, false}, {0, 100, false}, {-100, 0, false}});
    const std::vector<su_dPOINT>& ring = fill.contours[0];
    EXPECT_DOUBLE_EQ(ring[0].x, 100) << "walked from a point that is not a curve point";
    const CPolyline closed = CPolyline::Flatten(ring, true);
    for (const DPoint& point : closed.Points())
        EXPECT_TRUE(point.y >= 0 || DistanceToCircle(point, 0, 0, 100) <= 0.05) << point.x << "," << point.y;
}

TEST_F(Drawing, CurvePointsOnlyWhereTheOutlineRunsThroughTheClicks)
{
    context.nInsertType = 3;  // rectangle: two corners
    CurveClick(10, 10);
    EXPECT_EQ(context.nInputStep, 0);
    EXPECT_TRUE(Messages(WM_DRAW_ACCEL).empty());
    context.nInsertType = -2;  // polygon select takes no curve points either
    CurveClick(10, 10);
    EXPECT_EQ(context.nInputStep, 0);
    context.nInsertType = 10;  // satin by alternate clicks: each rail bends by its own curve points
    context.nArcMode = 1;
    Click(0, 0);
    Click(0, 30);
    CurveClick(100, -20);
    Click(100, 10);
    Click(200, 0);
    Click(200, 30);
    Key(ENTER);
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Kinds(Objects()[0]->contours[0]), (std::vector<BYTE>{1, 3, 3, 2, 3, 3, 0}));
    EXPECT_EQ(Kinds(Objects()[0]->contours[1]), (std::vector<BYTE>{0, 0, 0}));
}

TEST_F(Drawing, SteppingDimsTheLaterStitchesAndMarksTheCurrentOneUntilTheNextTool)
{
    context.pDefStitchEffect->autoJump.bOn = 0;
    Draw(8, {{20, 100, false}, {180, 100, false}});
    Draw(8, {{20, 150, false}, {180, 150, false}});
    const FigoraCanvas canvas(context);
    context.DisplaySwitch(4) = 0;  // no outlines or needle points over the stitches
    context.DisplaySwitch(1) = 0;
    CancelOtherObjSelected_Draw(&context);
    ClearMessages();
    context.nCurStitch = 0;
    OnEdit_RunUp_Draw(&context, 3);
    ASSERT_EQ(context.nCurStitch, 3);
    DrawObjs(&context);  // the view's paint handler after the repaint request
    const STITCH_PT current = Objects()[0]->stitches[3];
    const COLORREF dimmed = RGB((GetRValue(FigoraCanvas::THREAD) + GetRValue(FigoraCanvas::BACKGROUND)) / 2,
                                (GetGValue(FigoraCanvas::THREAD) + GetGValue(FigoraCanvas::BACKGROUND)) / 2,
                                (GetBValue(FigoraCanvas::THREAD) + GetBValue(FigoraCanvas::BACKGROUND)) / 2);
    EXPECT_EQ(canvas.Pixel(30, 100), FigoraCanvas::THREAD) << "sewn";
    EXPECT_EQ(canvas.Pixel(170, 100), dimmed) << "a later stitch";
    EXPECT_EQ(canvas.Pixel(100, 150), dimmed) << "the next object";
    const int x = static_cast<int>(current.x), y = static_cast<int>(current.y);
    EXPECT_EQ(canvas.Pixel(x + 3, y - 3), FigoraCanvas::CONTROL) << "the square on the current stitch";
    EXPECT_EQ(context.nCode, -1);
    EXPECT_EQ(context.nStitchKind, get_pos_run(current));
    const std::vector<Caught> status = Messages(WM_DRAW_STATUS);
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back().wParam, 2u);
    EXPECT_EQ(status.back().lParam, 4);

    OnEdit_ObjUp_Draw(&context);  // the next object's first stitch: a jump
    EXPECT_EQ(context.nStitchKind, 1);
    DrawObjs(&context);
    EXPECT_EQ(canvas.Pixel(170, 100), FigoraCanvas::THREAD);
    EXPECT_EQ(canvas.Pixel(100, 150), dimmed);

    Key(15);  // a tool command: the full design again
    DrawObjs(&context);
    EXPECT_EQ(canvas.Pixel(100, 150), FigoraCanvas::THREAD);
    EXPECT_NE(canvas.Pixel(x + 3, y - 3), FigoraCanvas::CONTROL);

    OnEdit_End_Draw(&context);
    OnEdit_Undo_Draw(&context);  // and so does a change of the design
    CancelOtherObjSelected_Draw(&context);
    DrawObjs(&context);
    EXPECT_EQ(canvas.Pixel(170, 100), FigoraCanvas::THREAD);
}

TEST_F(Drawing, ReshapeMovesAnOutlinePointInOneUndoStepAndStitchesAgain)
{
    Draw(8, {{300, 300, false}, {400, 300, false}});
    const CDesignObject& fill = Draw(13, {{50, 50, false}, {150, 50, false}, {150, 150, false}, {80, 150, false},
                                          {50, 150, false}});
    const std::vector<STITCH_PT> stitchesBefore = fill.stitches;
    const size_t nSteps = CFigoraEngine::Of(&context)->UndoCount();
    context.nInsertType = -1;
    context.nToolMode = 3;
    context.rcClient = RECT{0, 0, 1000, 1000};

    Click(151, 151);  // within 3 pixels of the corner
    context.ptCursor.x = 171;
    context.ptCursor.y = 161;
    EXPECT_EQ(OnMouseMove_Draw(&context), -1);
    context.ptCursor.x = 170;
    context.ptCursor.y = 160;
    OnLButtonUp_Draw(&context);
    const CDesignObject& moved = *Objects()[1];
    EXPECT_DOUBLE_EQ(moved.contours[0][2].x, 170);
    EXPECT_DOUBLE_EQ(moved.contours[0][2].y, 160);
    EXPECT_EQ(moved.contours[0][1].x, 150) << "the other points stay";
    EXPECT_EQ(CFigoraEngine::Of(&context)->UndoCount(), nSteps + 1);
    double dRight = 0;
    for (const STITCH_PT& stitch : moved.stitches)
        dRight = std::max(dRight, stitch.x);
    EXPECT_GT(dRight, 160) << "stitched again over the moved corner";
    EXPECT_TRUE(moved.bSelected);
    OnEdit_Undo_Draw(&context);
    EXPECT_DOUBLE_EQ(Objects()[1]->contours[0][2].x, 150);
    EXPECT_EQ(Objects()[1]->stitches.size(), stitchesBefore.size());

    // The squares on the selected object's points, in the node pen and brush.
    Objects()[1]->bSelected = true;
    {
        const FigoraCanvas canvas(context);
        DrawObjs(&context);
        EXPECT_EQ(canvas.Pixel(81, 151), FigoraCanvas::OUTLINE) << "inside the square on (80, 150)";
        context.nToolMode = 0;
        DrawObjs(&context);
        EXPECT_EQ(canvas.Pixel(81, 151), FigoraCanvas::BACKGROUND);
        context.nToolMode = 3;
    }

    // A press away from the points selects as the select tool does; a release where the press was moves nothing.
    ClearMessages();
    Click(350, 301);
    OnLButtonUp_Draw(&context);
    EXPECT_TRUE(Objects()[0]->bSelected);
    EXPECT_FALSE(Objects()[1]->bSelected);
    EXPECT_EQ(Messages(WM_DRAW_SELCHANGE).size(), 1u);
    Click(300, 300);
    OnLButtonUp_Draw(&context);
    EXPECT_EQ(CFigoraEngine::Of(&context)->UndoCount(), nSteps);
    Click(300, 300);  // Esc drops the drag
    context.ptCursor.x = 320;
    Key(27);
    OnLButtonUp_Draw(&context);
    EXPECT_DOUBLE_EQ(Objects()[0]->contours[0][0].x, 300);
}

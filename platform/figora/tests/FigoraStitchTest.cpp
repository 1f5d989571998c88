// Stitch generation: running stitch, satin columns and tatami fills, and how objects and the design put
// their stitches together.
#include "CFigoraEngine.h"
#include "CObjectStitcher.h"
#include "CRunStitcher.h"
#include "CSatinStitcher.h"
#include "CTatamiStitcher.h"
#include "Needlora.h"
#include "ObjectNames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
su_dPOINT Pt(double x, double y, BYTE byKind = su_dPOINT::KIND_LINE)
{
    su_dPOINT p;
    p.x = x;
    p.y = y;
    p.byKind = byKind;
    return p;
}

double Distance(const DPoint& a, const DPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

CPolyline Square(double dLow, double dHigh)
{
    return CPolyline::Flatten({Pt(dLow, dLow), Pt(dHigh, dLow), Pt(dHigh, dHigh), Pt(dLow, dHigh)}, true);
}

bool Inside(const DPoint& p, double dLow, double dHigh, double dTolerance = 1e-6)
{
    return p.x > dLow - dTolerance && p.x < dHigh + dTolerance && p.y > dLow - dTolerance && p.y < dHigh + dTolerance;
}

class Defaults
{
public:
    Defaults()
    {
        Default_STITCH_PARA(&context, state);
        Default_STITCH_PARA(&context, fill);
        Default_STITCH_PARA(&context, effect);
    }
    std::unique_ptr<CDesignObject> Make(int nType, BYTE byCode, std::vector<std::vector<su_dPOINT>> contours) const
    {
        auto object = std::make_unique<CDesignObject>(nType, state, fill, effect);
        object->fill.byStitchType = byCode;
        object->contours = std::move(contours);
        return object;
    }

    MYCDC context;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
};
}  // namespace

TEST(Polyline, BezierPiecesFlattenCloseToTheCurve)
{
    // A quarter circle of radius 100 as one cubic piece.
    const double k = 100 * 0.5522847498;
    const CPolyline line =
        CPolyline::Flatten({Pt(100, 0, su_dPOINT::KIND_BEZIER), Pt(100, k, su_dPOINT::KIND_CONTROL),
                            Pt(k, 100, su_dPOINT::KIND_CONTROL), Pt(0, 100)}, false);
    EXPECT_NEAR(line.Length(), 100 * PI / 2, 0.2);
    for (size_t i = 1; i < line.Points().size(); ++i)
        EXPECT_LE(Distance(line.Points()[i - 1], line.Points()[i]), CPolyline::FLATTEN_STEP + 1e-9);
    EXPECT_NEAR(line.At(line.Length() / 2).x, 100 * std::cos(PI / 4), 0.2);
}

TEST(RunStitch, EveryStepAlongKeepingCornersAndTheEnd)
{
    const struct
    {
        std::vector<su_dPOINT> outline;
        double dStep;
        std::vector<DPoint> expected;
    } cases[] = {
        {{Pt(0, 0), Pt(100, 0)}, 25, {{0, 0}, {25, 0}, {50, 0}, {75, 0}, {100, 0}}},
        {{Pt(0, 0), Pt(90, 0)}, 25, {{0, 0}, {25, 0}, {50, 0}, {75, 0}, {90, 0}}},
        {{Pt(0, 0), Pt(30, 0), Pt(30, 30)}, 25, {{0, 0}, {25, 0}, {30, 0}, {30, 25}, {30, 30}}},
    };
    for (const auto& c : cases)
    {
        const std::vector<DPoint> points = CRunStitcher::Stitch(CPolyline::Flatten(c.outline, false), c.dStep);
        ASSERT_EQ(points.size(), c.expected.size());
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_LT(Distance(points[i], c.expected[i]), 1e-9) << i;
    }
    EXPECT_TRUE(CRunStitcher::Stitch(CPolyline(), 25).empty());
}

TEST(SatinStitch, AlternatesRailsOneSpacingApart)
{
    const CPolyline railA = CPolyline::Flatten({Pt(0, 0), Pt(100, 0)}, false);
    const CPolyline railB = CPolyline::Flatten({Pt(0, 30), Pt(100, 30)}, false);
    const std::vector<DPoint> points = CSatinStitcher::Stitch(railA, railB, 4);
    ASSERT_EQ(points.size(), 26u);
    for (size_t i = 0; i < points.size(); ++i)
    {
        EXPECT_DOUBLE_EQ(points[i].y, i % 2 == 0 ? 0.0 : 30.0) << i;
        EXPECT_NEAR(points[i].x, i * 4.0, 1e-9) << i;
    }
    EXPECT_TRUE(CSatinStitcher::Stitch(railA, CPolyline(), 4).empty());
}

TEST(SatinStitch, CentreLineGivesRailsHalfTheWidthEitherSide)
{
    CPolyline railA, railB;
    CSatinStitcher::RailsFromCentre(CPolyline::Flatten({Pt(0, 50), Pt(200, 50)}, false), 30, railA, railB);
    for (const DPoint& p : railA.Points())
        EXPECT_DOUBLE_EQ(p.y, 65.0);
    for (const DPoint& p : railB.Points())
        EXPECT_DOUBLE_EQ(p.y, 35.0);
}

TEST(TatamiStitch, RowsCoverTheSquareBackAndForthWithinTheStitchLength)
{
    CTatamiStitcher::Rows rows;
    rows.dSpacing = 4;
    rows.dLength = 40;
    const std::vector<FillStitch> stitches = CTatamiStitcher::Stitch({Square(0, 100)}, rows, STITCH_TATAMI());
    ASSERT_FALSE(stitches.empty());
    int nRowsLeftToRight = 0, nRowsRightToLeft = 0;
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        EXPECT_TRUE(Inside(stitches[i].point, 0, 100)) << i;
        EXPECT_FALSE(stitches[i].bJump) << i;
        if (i > 0)
        {
            EXPECT_LE(Distance(stitches[i - 1].point, stitches[i].point), 40 + 1e-9) << i;
            if (stitches[i].point.y == stitches[i - 1].point.y)
                (stitches[i].point.x > stitches[i - 1].point.x ? nRowsLeftToRight : nRowsRightToLeft)++;
        }
    }
    EXPECT_EQ(nRowsLeftToRight, 13 * 3);  // needle points at 0, 40, 80 and 100 on each row
    EXPECT_EQ(nRowsRightToLeft, 12 * 3);
    EXPECT_NEAR(stitches.back().point.y, 98.0, 1e-9);  // 25 rows, half a spacing from the edges
}

TEST(TatamiStitch, HolesStayEmptyAndPiecesAcrossThemJump)
{
    CTatamiStitcher::Rows rows;
    rows.dSpacing = 4;
    rows.dLength = 10;
    const std::vector<FillStitch> stitches =
        CTatamiStitcher::Stitch({Square(0, 100), Square(30, 70)}, rows, STITCH_TATAMI());
    int nJumps = 0;
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        const DPoint mid{(stitches[i - 1].point.x + stitches[i].point.x) / 2,
                         (stitches[i - 1].point.y + stitches[i].point.y) / 2};
        if (stitches[i].bJump)
            ++nJumps;
        else
            EXPECT_FALSE(Inside(mid, 30.5, 69.5)) << i;
        EXPECT_FALSE(Inside(stitches[i].point, 30.5, 69.5)) << i;
    }
    EXPECT_EQ(nJumps, 10);  // the rows through the hole, one jump each
}

TEST(TatamiStitch, FillAngleTurnsTheRows)
{
    CTatamiStitcher::Rows rows;
    rows.dSpacing = 5;
    rows.dLength = 200;
    rows.dAngle = 90;
    const std::vector<FillStitch> stitches = CTatamiStitcher::Stitch({Square(0, 100)}, rows, STITCH_TATAMI());
    ASSERT_GE(stitches.size(), 2u);
    EXPECT_NEAR(stitches[0].point.x, stitches[1].point.x, 1e-9);
    EXPECT_NEAR(std::fabs(stitches[0].point.y - stitches[1].point.y), 100, 1e-6);
}

TEST(TatamiStitch, RowShiftPerOffsetType)
{
    STITCH_TATAMI tatami;
    tatami.dOffsetA = 0.25;
    tatami.dOffsetB = 0.75;
    tatami.dSplitAngle = 45;
    tatami.byPatternCount = 3;
    tatami.dPattern[0] = 0.1;
    tatami.dPattern[1] = 0.2;
    tatami.dPattern[2] = 0.3;
    CTatamiStitcher::Rows rows;
    rows.dSpacing = 4;
    rows.dLength = 40;
    const struct
    {
        BYTE byType;
        int nRow;
        double dShift;
    } cases[] = {{0, 0, 0.25}, {0, 1, 0.75}, {0, 2, 0.25}, {1, 0, 0.0}, {1, 5, 0.5},
                 {1, 11, 0.1}, {2, 0, 0.1},  {2, 4, 0.2},  {2, 5, 0.3}};
    for (const auto& c : cases)
    {
        tatami.byOffsetType = c.byType;
        EXPECT_NEAR(CTatamiStitcher::RowShift(tatami, c.nRow, rows), c.dShift, 1e-9)
            << int(c.byType) << " row " << c.nRow;
    }
    tatami.byOffsetType = 2;
    tatami.byPatternCount = 200;  // more than the record holds
    EXPECT_GE(CTatamiStitcher::RowShift(tatami, 17, rows), 0.0);
}

TEST(ObjectStitches, EachObjectTypeSewsItsKind)
{
    Defaults defaults;
    const std::vector<su_dPOINT> square = {Pt(0, 0), Pt(200, 0), Pt(200, 200), Pt(0, 200)};
    const struct
    {
        int nType;
        BYTE byCode;
        std::vector<std::vector<su_dPOINT>> contours;
        size_t nMinStitches;
    } cases[] = {
        {CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_RUN, {{Pt(0, 0), Pt(250, 0)}}, 11},
        {CDesignObject::TYPE_CENTRE_SATIN, STITCH_FILL::CODE_SATIN, {{Pt(0, 0), Pt(100, 0)}}, 26},
        {CDesignObject::TYPE_SATIN_RAILS, STITCH_FILL::CODE_SATIN, {{Pt(0, 0), Pt(100, 0)}, {Pt(0, 30), Pt(100, 30)}}, 26},
        {CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI, {square}, 50 * 5},
        {CDesignObject::TYPE_FILL, STITCH_FILL::CODE_GRID, {square}, 2 * 50 * 5},
        {CDesignObject::TYPE_FILL, STITCH_FILL::CODE_RUN, {square}, 32},
    };
    for (const auto& c : cases)
    {
        const std::unique_ptr<CDesignObject> object = defaults.Make(c.nType, c.byCode, c.contours);
        const std::vector<STITCH_PT> stitches = CObjectStitcher::Generate(*object);
        ASSERT_GE(stitches.size(), c.nMinStitches) << c.nType << "/" << int(c.byCode);
        EXPECT_EQ(get_pos_run(stitches.front()), 1) << "the move in is a jump";
        EXPECT_EQ(get_pos_big(stitches.back()), -1);
        EXPECT_EQ(get_pos_small(stitches.back()), -1);
    }
}

TEST(ObjectStitches, SpacingComesFromTheRecord)
{
    Defaults defaults;
    std::unique_ptr<CDesignObject> object = defaults.Make(CDesignObject::TYPE_SATIN_RAILS, STITCH_FILL::CODE_SATIN,
                                                          {{Pt(0, 0), Pt(100, 0)}, {Pt(0, 30), Pt(100, 30)}});
    object->fill.satin.dSpacing = 0.4;
    const size_t nDense = CObjectStitcher::Generate(*object).size();
    object->fill.satin.dSpacing = 0.8;
    EXPECT_EQ(CObjectStitcher::Generate(*object).size(), nDense / 2 + 1);
    object->fill.satin.dSpacing = 0.0;  // no spacing at all falls back to the default
    EXPECT_EQ(CObjectStitcher::Generate(*object).size(), nDense);
}

TEST(DesignStitches, ColourChangesStartObjectsOfAnotherColourAndTheSwitchStopsRegeneration)
{
    Defaults defaults;
    CFigoraEngine engine;
    for (int nColor : {0, 0, 2})
    {
        std::unique_ptr<CDesignObject> object =
            defaults.Make(CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_RUN, {{Pt(0, 0), Pt(100, 0)}});
        object->state.nColorIndex = nColor;
        engine.Restitch(*object);
        engine.Append(std::move(object));
    }
    const std::vector<STITCH_PT> stitches = engine.DesignStitches();
    const size_t nPerObject = engine.Objects()[0]->stitches.size();
    ASSERT_EQ(stitches.size(), 3 * nPerObject);
    EXPECT_EQ(get_pos_big(stitches[nPerObject]), -1);
    EXPECT_EQ(get_pos_big(stitches[2 * nPerObject]), 3);
    EXPECT_EQ(get_pos_color(stitches[2 * nPerObject]), 2);

    engine.bCreateStitch = false;
    CDesignObject& first = *engine.Objects()[0];
    first.contours[0].push_back(Pt(100, 100));
    engine.Restitch(first);
    EXPECT_EQ(first.stitches.size(), nPerObject);
}

TEST(ObjectNames, BothNumberings)
{
    const int kinds[][2] = {{0, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 7}, {6, 8}, {7, 5},
                            {8, 6}, {10, 10}, {12, 11}, {13, 13}, {14, 12}, {16, 16}, {9, -1}, {11, -1}};
    for (const auto& pair : kinds)
        EXPECT_EQ(ObjKindOf(pair[0]), pair[1]) << pair[0];
    const int codes[][2] = {{3, 0}, {4, 1}, {5, 2}, {7, 3}, {10, 4}, {11, 5}, {12, 6}, {13, 7}, {14, 8}, {1, -1}, {2, -1}};
    for (const auto& pair : codes)
        EXPECT_EQ(StitchCodeNameOf(pair[0]), pair[1]) << pair[0];
}

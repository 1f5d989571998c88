// Stitch generation: running stitch, satin columns and tatami fills, and how objects and the design put
// their stitches together.
#include "CFigoraEngine.h"
#include "CInsideWay.h"
#include "CLongStitches.h"
#include "CNeedlePoints.h"
#include "CObjectStitcher.h"
#include "CFunctionCode.h"
#include "CRunStitcher.h"
#include "CSatinStitcher.h"
#include "CSewnSatin.h"
#include "CTatamiStitcher.h"
#include "SchemeCatalogue.h"
#include "StitchFixtures.h"
#include "StitchFlags.h"
#include "Needlora.h"
#include "ObjectNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
CPolyline Square(double dLow, double dHigh)
{
    return CPolyline::Flatten({Pt(dLow, dLow), Pt(dHigh, dLow), Pt(dHigh, dHigh), Pt(dLow, dHigh)}, true);
}

bool Inside(const DPoint& p, double dLow, double dHigh, double dTolerance = 1e-6)
{
    return p.x > dLow - dTolerance && p.x < dHigh + dTolerance && p.y > dLow - dTolerance && p.y < dHigh + dTolerance;
}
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

// A closed line turned to a start runs round from the point there through every corner once, back to that point;
// a way round past the line's end runs on from its start. Starts on a corner, on a piece, before the start and
// past the end, and a piece of no length.
TEST(Polyline, TurnedAndRoundPassEveryCornerOnce)
{
    const std::vector<std::vector<DPoint>> lines = {
        {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}},
        {{0, 0}, {40, 0}, {40, 0}, {70, 30}, {10, 60}, {0, 0}},
    };
    for (const std::vector<DPoint>& points : lines)
    {
        const CPolyline line(points);
        const double dLength = line.Length();
        for (const double dStart : {0.0, line.LengthAt(1), line.LengthAt(2) + 3.5, -25.0, dLength + 40.0})
        {
            SCOPED_TRACE(dStart);
            const double dAt = std::fmod(std::fmod(dStart, dLength) + dLength, dLength);
            const CPolyline turned = line.Turned(dStart);
            EXPECT_LT(Distance(turned.Points().front(), line.At(dAt)), 1e-9);
            EXPECT_LT(Distance(turned.Points().back(), line.At(dAt)), 1e-9);
            EXPECT_NEAR(turned.Length(), dLength, 1e-9);
            for (size_t i = 1; i < points.size(); ++i)
            {
                double dDistance = 0.0;
                turned.Project(points[i], &dDistance);
                EXPECT_LT(dDistance, 1e-9) << "corner " << i;
            }
            // From a point on the last piece round past the start to dAt.
            const double dFrom = (line.LengthAt(points.size() - 2) + dLength) / 2.0;
            if (dAt < dFrom)
            {
                const std::vector<DPoint> round = line.Round(dFrom, dAt, true);
                EXPECT_LT(Distance(round.front(), line.At(dFrom)), 1e-9);
                EXPECT_LT(Distance(round.back(), line.At(dAt)), 1e-9);
                double dRound = 0.0;
                for (size_t i = 1; i < round.size(); ++i)
                    dRound += Distance(round[i - 1], round[i]);
                EXPECT_NEAR(dRound, dLength - dFrom + dAt, 1e-9);
            }
        }
    }
}

namespace
{
std::vector<DPoint> Box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}
}  // namespace

// A way between two points of a region keeps inside it, round the holes (and bays) the straight line passes over,
// as short as the way round their corners; none reaches an island in a hole. A line over a hole or a bay leaves the
// fabric, one along an outline does not, and an end a little off the outline lies on it (though no way starts
// there).
TEST(InsideWay, RoundTheHolesTheStraightLinePassesOver)
{
    const std::vector<std::vector<DPoint>> FRAME{Box(0, 0, 600, 600), Box(200, 200, 400, 400)};
    const std::vector<std::vector<DPoint>> ISLAND{Box(0, 0, 600, 600), Box(200, 200, 400, 400),
                                                  Box(280, 280, 320, 320)};
    const std::vector<std::vector<DPoint>> U{
        {{0, 0}, {200, 0}, {200, 600}, {400, 600}, {400, 0}, {600, 0}, {600, 800}, {0, 800}}};
    const double DIAGONAL = std::hypot(100.0, 100.0), SLANT = std::hypot(100.0, 500.0), SKEW = std::hypot(300.0, 50.0);
    const struct
    {
        const char* pszName;
        const std::vector<std::vector<DPoint>>& region;
        DPoint a, b;
        double dLength;  // the shortest way; 0: none (an end outside, a separate part)
        bool bLeaves;
    } cases[] = {
        {"inside, straight", FRAME, {50, 50}, {550, 150}, std::hypot(500.0, 100.0), false},
        {"across the hole", FRAME, {100, 300}, {500, 300}, 2 * DIAGONAL + 200, true},
        {"slanting across the hole", FRAME, {100, 150}, {500, 450}, SKEW + std::hypot(100.0, 250.0), true},
        {"from one side of the hole to the other", FRAME, {200, 300}, {400, 300}, 400, true},
        {"along the hole's side", FRAME, {200, 220}, {200, 380}, 160, false},
        {"an end 0.5 mm into the hole", FRAME, {205, 300}, {100, 300}, 0, false},
        {"across a bay of the outline", U, {100, 100}, {500, 100}, 2 * SLANT + 200, true},
        {"to an island in the hole", ISLAND, {100, 300}, {300, 300}, 0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const CInsideWay inside(c.region);
        EXPECT_EQ(inside.Leaves(c.a, c.b), c.bLeaves);
        const std::vector<DPoint> way = inside.Way(c.a, c.b);
        if (c.dLength == 0.0)
        {
            EXPECT_TRUE(way.empty());
            continue;
        }
        ASSERT_GE(way.size(), 2u);
        EXPECT_EQ(Distance(way.front(), c.a), 0.0);
        EXPECT_EQ(Distance(way.back(), c.b), 0.0);
        double dLength = 0.0;
        for (size_t i = 1; i < way.size(); ++i)
        {
            EXPECT_TRUE(KeepsInside(c.region, way[i - 1], way[i], 1.0)) << "piece " << i;
            dLength += Distance(way[i - 1], way[i]);
        }
        EXPECT_NEAR(dLength, c.dLength, 1e-6 * c.dLength);
    }
}

// A point over a hole comes onto the nearest point of the outline round it, an island's too; a point on the fill,
// beyond the outline or within 0.05 mm of a hole's outline stays where it is.
TEST(InsideWay, APointOverAHoleComesOntoItsOutline)
{
    const std::vector<std::vector<DPoint>> ISLAND{Box(0, 0, 600, 600), Box(200, 200, 400, 400),
                                                  Box(280, 280, 320, 320)};
    const struct
    {
        const char* pszName;
        DPoint p, expected;
    } cases[] = {
        {"on the fill", {100, 300}, {100, 300}},
        {"beyond the outline", {-50, 300}, {-50, 300}},
        {"on the island", {300, 300}, {300, 300}},
        {"0.04 mm into the hole", {200.4, 300}, {200.4, 300}},
        {"0.5 mm into the hole", {205, 300}, {200, 300}},
        {"into the hole's corner", {203, 206}, {200, 206}},
        {"beside the island", {276, 300}, {280, 300}},
        {"in the hole's middle, nearest the island", {300, 260}, {300, 280}},
    };
    const CInsideWay inside(ISLAND);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const DPoint at = inside.OffHoles(c.p);
        EXPECT_NEAR(at.x, c.expected.x, 1e-9);
        EXPECT_NEAR(at.y, c.expected.y, 1e-9);
    }
}

// From corner to corner, each stretch between corners (turns over 20 degrees) and ends in equal stitches of at
// most the step: no short remainder before a corner or the end.
TEST(RunStitch, CornerToCornerInEqualStitches)
{
    const struct
    {
        std::vector<su_dPOINT> outline;
        double dStep;
        std::vector<DPoint> expected;
    } cases[] = {
        {{Pt(0, 0), Pt(100, 0)}, 25, {{0, 0}, {25, 0}, {50, 0}, {75, 0}, {100, 0}}},
        {{Pt(0, 0), Pt(90, 0)}, 25, {{0, 0}, {22.5, 0}, {45, 0}, {67.5, 0}, {90, 0}}},
        {{Pt(0, 0), Pt(30, 0), Pt(30, 30)}, 25, {{0, 0}, {15, 0}, {30, 0}, {30, 15}, {30, 30}}},
        {{Pt(0, 0), Pt(30, 0), Pt(30, 0), Pt(30, 30)}, 25, {{0, 0}, {15, 0}, {30, 0}, {30, 15}, {30, 30}}},
    };
    for (const auto& c : cases)
    {
        const std::vector<DPoint> points = CRunStitcher::Stitch(CPolyline::Flatten(c.outline, false), c.dStep);
        ASSERT_EQ(points.size(), c.expected.size());
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_LT(Distance(points[i], c.expected[i]), 1e-9) << i;
    }
    EXPECT_TRUE(CRunStitcher::Stitch(CPolyline(), 25).empty());

    // A bend of 11 degrees is no corner: the line's 101 in five equal stitches along it.
    const CPolyline bent = CPolyline::Flatten({Pt(0, 0), Pt(50, 0), Pt(100, 10)}, false);
    const std::vector<double> at = CRunStitcher::Positions(bent, 25);
    ASSERT_EQ(at.size(), 6u);
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_NEAR(at[i] - at[i - 1], bent.Length() / 5, 1e-9);
}

// A run back along a way between the needle points of the run before it keeps to the way: along a half circle of
// 28.5 mm (a thin ring's hole) at the rows' steps of a tatami (4 mm) and of a towel (0.4 mm), whose halves are
// shorter than the shortest stitch, every needle point lies on the arc and no stitch reaches across it.
TEST(RunStitch, RunBetweenKeepsToTheWay)
{
    std::vector<DPoint> arc;
    for (int k = 0; k <= 180; ++k)
        arc.push_back(DPoint{285.0 * std::cos(PI * k / 180.0), 285.0 * std::sin(PI * k / 180.0)});
    for (const double dStep : {40.0, 4.0})
    {
        SCOPED_TRACE(dStep);
        const std::vector<DPoint> run = CRunStitcher::AlongBetween(arc, dStep);
        ASSERT_FALSE(run.empty());
        DPoint before = arc.front();
        for (const DPoint& p : run)
        {
            EXPECT_NEAR(std::hypot(p.x, p.y), 285.0, 0.1);
            EXPECT_LE(Distance(before, p), 2.0 * std::max(dStep, 2.0 * CNeedlePoints::SPACING));
            EXPECT_GE(Distance(before, p), CNeedlePoints::SPACING - 1e-9);
            before = p;
        }
        EXPECT_LT(Distance(run.back(), arc.back()), 1e-9);
    }
}

// A point fits where no other lies within the spacing, or one that has none other itself, whether it is asked
// and then filed, filed where it fits, or filed before any is asked about (and after); the cells' table holds
// across its growth and across cell edges.
TEST(NeedlePoints, FitAsTheirNeighboursWithinTheSpacingSay)
{
    auto lattice = [](double dStep, int n, double dFrom) {
        std::vector<DPoint> points;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                points.push_back(DPoint{dFrom + dStep * i, dFrom + dStep * j});
        return points;
    };
    auto scattered = [](double dWidth, int n, double dFrom) {
        std::vector<DPoint> points;
        unsigned int nSeed = 12345;
        auto next = [&] { return (nSeed = nSeed * 1103515245u + 12345u) / 4294967296.0; };
        for (int i = 0; i < n; ++i)
            points.push_back(DPoint{dFrom + dWidth * next(), dFrom + dWidth * next()});
        return points;
    };
    const struct
    {
        const char* pszName;
        std::vector<DPoint> points;
        size_t nReserved;   // room made first
        size_t nUncounted;  // the first ones filed before any is asked about
    } cases[] = {
        {"a lattice finer than the spacing, across the zero", lattice(1.3, 40, -26.1), 0, 0},
        {"the same, half filed first", lattice(1.3, 40, -26.1), 1600, 800},
        {"a lattice the spacing apart", lattice(CNeedlePoints::SPACING, 30, -45.0), 900, 100},
        {"a dense cloud", scattered(60.0, 3000, -30.0), 3000, 1500},
        {"a sparse cloud far out", scattered(2e6, 3000, -1e6), 0, 0},
        {"a sparse cloud, room for fewer", scattered(5000.0, 3000, 1e5), 100, 50},
        {"points not finite", {DPoint{0, 0}, DPoint{NAN, 0}, DPoint{1, 0}, DPoint{INFINITY, 1}, DPoint{2, 0}}, 0, 2},
        // (-2, 0) is filed after (0, 0) was asked about, then (2, 0) is asked about beside (0, 0) alone.
        {"one filed after asking crowds one asked before", {{0, 0}, {0, 100}, {-2, 0}, {2, 0}}, 0, 0},
        // (-2, 0) is added beside (0, 0), filed before any was asked about, then (1.5, 2) beside (0, 0) alone.
        {"added beside one not counted", {{0, 0}, {10, 10}, {20, 20}, {50, 50}, {100, 0}, {-2, 0}, {1.5, 2}}, 0, 2},
    };
    auto within = [](const DPoint& a, const DPoint& b) { return Distance(a, b) < CNeedlePoints::SPACING; };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CNeedlePoints placed(CNeedlePoints::SPACING);
        placed.Reserve(c.nReserved, c.nReserved);
        std::vector<DPoint> filed;
        auto file = [&](const DPoint& p) {
            if (std::isfinite(p.x) && std::isfinite(p.y))
                filed.push_back(p);
        };
        for (size_t k = 0; k < c.points.size(); ++k)
        {
            const DPoint& p = c.points[k];
            if (k < c.nUncounted || k % 3 == 2)
            {
                placed.AddUncounted(p);
                file(p);
                continue;
            }
            std::vector<size_t> around;
            for (size_t i = 0; i < filed.size(); ++i)
                if (within(filed[i], p))
                    around.push_back(i);
            const bool bLone = around.size() == 1 && std::none_of(filed.begin(), filed.end(), [&](const DPoint& q) {
                                   return &q != &filed[around[0]] && within(q, filed[around[0]]);
                               });
            const bool bFits = around.empty() || bLone;
            if (k % 3 == 0)
            {
                ASSERT_EQ(placed.AddIfFits(p), bFits) << k;
                if (bFits)
                    file(p);
                continue;
            }
            // Filed whether it fits or not, as a point that could not move aside is.
            ASSERT_EQ(placed.Fits(p), bFits) << k;
            placed.Add(p);
            file(p);
        }
    }
}

// With the chord control each stitch ends as far on as its chord keeps within the height of the line (a little
// further would not), at most the step and never under the minimum step: circles small and large, polygons
// whose stitches cross one of their corners (turning just under a corner's angle, and gently), a wave. Only the
// last stitch may be shorter, never under 0.3 mm: where the height would leave less, the one before ends 0.3 mm
// short of the end.
TEST(RunStitch, ChordControlEndsEachStitchAsFarAsTheHeightAllows)
{
    const double dStep = 40.0, dMinStep = 8.0, dChord = 1.0, NEEDLE_SPACING = 3.0;
    auto ring = [](double r, int n) {
        std::vector<DPoint> points;
        for (int i = 0; i <= n; ++i)
            points.push_back(DPoint{r * std::cos(2 * PI * (i % n) / n), r * std::sin(2 * PI * (i % n) / n)});
        return CPolyline(points);
    };
    std::vector<DPoint> wave;
    for (int i = 0; i <= 200; ++i)
        wave.push_back(DPoint{i * 3.0, 20.0 * std::sin(i * 0.12)});
    // How far the line's points between two arc lengths lie from the straight stitch between them.
    auto height = [](const CPolyline& line, double dFrom, double dTo) {
        const DPoint a = line.At(dFrom), b = line.At(dTo);
        double dHeight = 0.0;
        for (size_t i = 0; i < line.Points().size(); ++i)
            if (line.LengthAt(i) > dFrom && line.LengthAt(i) < dTo)
            {
                const DPoint& p = line.Points()[i];
                dHeight = std::max(dHeight,
                                   std::fabs((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) / Distance(a, b));
            }
        return dHeight;
    };
    for (const CPolyline& line :
         {ring(30, 100), ring(300, 160), ring(300, 48), ring(300, 19), ring(120, 24), CPolyline(wave)})
    {
        const std::vector<double> at = CRunStitcher::VariablePositions(line, dStep, dMinStep, dChord);
        ASSERT_GE(at.size(), 2u);
        EXPECT_EQ(at.front(), 0.0);
        EXPECT_NEAR(at.back(), line.Length(), 1e-9);
        EXPECT_GE(at.back() - at[at.size() - 2], NEEDLE_SPACING);
        for (size_t i = 1; i + 1 < at.size(); ++i)
        {
            SCOPED_TRACE(i);
            const double dStitch = at[i] - at[i - 1];
            EXPECT_LE(dStitch, dStep + 1e-9);
            EXPECT_GE(dStitch, dMinStep - 1e-9);
            if (dStitch > dMinStep + 1e-6)
            {
                EXPECT_LE(height(line, at[i - 1], at[i]), dChord + 1e-9);
            }
            const bool bShortOfEnd = at[i + 1] - at[i] < NEEDLE_SPACING + 0.1;
            if (dStitch < dStep - 1e-6 && dStitch > dMinStep + 1e-6 && !bShortOfEnd)
            {
                EXPECT_GT(height(line, at[i - 1], at[i] + 0.01), dChord);
            }
        }
    }
}

TEST(SatinStitch, AlternatesRailsOneSpacingApart)
{
    const CPolyline railA = CPolyline::Flatten({Pt(0, 0), Pt(100, 0)}, false);
    const CPolyline railB = CPolyline::Flatten({Pt(0, 30), Pt(100, 30)}, false);
    const std::vector<DPoint> points = CSatinStitcher::Stitch(CSatinStitcher::Rails(railA, railB), 4);
    ASSERT_EQ(points.size(), 26u);
    for (size_t i = 0; i < points.size(); ++i)
    {
        EXPECT_DOUBLE_EQ(points[i].y, i % 2 == 0 ? 0.0 : 30.0) << i;
        EXPECT_NEAR(points[i].x, i * 4.0, 1e-9) << i;
    }
    EXPECT_TRUE(CSatinStitcher::Stitch(CSatinStitcher::Rails(railA, CPolyline()), 4).empty());
}

// Satin read from the stitches alone, and how far a running stitch lies on it: over the satin sewn before it, not
// beside it, nor over satin sewn only after it; a jump is no running stitch.
TEST(SewnSatin, RunningStitchesMeasuredOverTheSatinSewnBeforeThem)
{
    const struct
    {
        const char* pWhat;
        DPoint from, to;
        bool bBefore;  // the running stitch comes before the satin
        double dOver;
    } cases[] = {{"back along the column's middle", {100, 20}, {0, 20}, false, 100},
                 {"square across it", {50, -20}, {50, 60}, false, 40},
                 {"beside it", {0, -10}, {100, -10}, false, 0},
                 {"where it is sewn after", {100, 20}, {0, 20}, true, 0}};
    for (const auto& c : cases)
    {
        std::vector<STITCH_PT> stitches;
        const auto Run = [&] {
            stitches.push_back(CFunctionCode::StitchAt(c.from, StitchFlags::RUN_JUMP));
            stitches.push_back(CFunctionCode::StitchAt(c.to));
        };
        if (c.bBefore)
            Run();
        const CPolyline railA = CPolyline::Flatten({Pt(0, 0), Pt(100, 0)}, false);
        const CPolyline railB = CPolyline::Flatten({Pt(0, 40), Pt(100, 40)}, false);
        const size_t nSatin = stitches.size();
        for (const DPoint& p : CSatinStitcher::Stitch(CSatinStitcher::Rails(railA, railB), 4))
            stitches.push_back(CFunctionCode::StitchAt(p));
        if (!c.bBefore)
            Run();
        const size_t nRun = c.bBefore ? 1 : stitches.size() - 1;
        const CSewnSatin satin(stitches);
        EXPECT_TRUE(satin.IsJump(nRun - 1)) << c.pWhat;
        EXPECT_FALSE(satin.IsSatin(nRun)) << c.pWhat;
        EXPECT_TRUE(satin.IsSatin(nSatin + 2) && satin.IsSatin(nSatin + 20)) << c.pWhat;
        // The satin's first and last half step lie outside its triangles.
        EXPECT_NEAR(satin.Over(nRun), c.dOver, 4.0) << c.pWhat;
    }
}

TEST(SatinStitch, CentreLineGivesRailsHalfTheWidthEitherSide)
{
    const SatinRails rails =
        CSatinStitcher::RailsFromCentre(CPolyline::Flatten({Pt(0, 50), Pt(200, 50)}, false), 30);
    for (const DPoint& p : rails.railA.Points())
        EXPECT_DOUBLE_EQ(p.y, 65.0);
    for (const DPoint& p : rails.railB.Points())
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

TEST(TatamiStitch, HolesStayEmptyAndTheRowsGoRoundThem)
{
    CTatamiStitcher::Rows rows;
    rows.dSpacing = 4;
    rows.dLength = 10;
    const std::vector<FillStitch> stitches =
        CTatamiStitcher::Stitch({Square(0, 100), Square(30, 70)}, rows, STITCH_TATAMI());
    int nJumps = 0, nTravel = 0;
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        const DPoint mid{(stitches[i - 1].point.x + stitches[i].point.x) / 2,
                         (stitches[i - 1].point.y + stitches[i].point.y) / 2};
        nJumps += stitches[i].bJump ? 1 : 0;
        nTravel += stitches[i].bTravel ? 1 : 0;
        EXPECT_FALSE(Inside(mid, 30.5, 69.5)) << i;
        EXPECT_FALSE(Inside(stitches[i].point, 30.5, 69.5)) << i;
    }
    EXPECT_EQ(nJumps, 0) << "sections joined along the outline";
    EXPECT_GT(nTravel, 0);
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
    tatami.dOffsetB = 0.5;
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
    } cases[] = {{0, 0, 0.0}, {0, 1, 0.25}, {0, 2, 0.75}, {0, 3, 0.0}, {0, 4, 0.5}, {1, 0, 0.0}, {1, 5, 0.5},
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

TEST(ObjectStitches, FillRowsFollowTheObjectsFillAngle)
{
    Defaults defaults;
    std::unique_ptr<CDesignObject> fill = defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI,
                                                        {{Pt(0, 0), Pt(200, 0), Pt(200, 100), Pt(0, 100)}});
    auto rows = [](const std::vector<STITCH_PT>& stitches, double STITCH_PT::*pAxis) {
        std::vector<long> values;
        for (const STITCH_PT& stitch : stitches)
            if (std::find(values.begin(), values.end(), std::lround(stitch.*pAxis)) == values.end())
                values.push_back(std::lround(stitch.*pAxis));
        return values.size();
    };
    EXPECT_NEAR(static_cast<double>(rows(CObjectStitcher::Generate(*fill), &STITCH_PT::y)), 100 / 4.0, 1.5);
    fill->dFillAngle = 90.0;  // rows along y, one every 0.4 mm across the 200 units
    EXPECT_NEAR(static_cast<double>(rows(CObjectStitcher::Generate(*fill), &STITCH_PT::x)), 200 / 4.0, 1.5);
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
    // The default link: the 10 mm back to the next start in two jumps of at most 7 mm, the second the first
    // stitch's.
    ASSERT_EQ(stitches.size(), 3 * nPerObject + 2);
    const std::vector<int> starts = engine.ObjectStarts();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[1], static_cast<int>(nPerObject) + 1);
    EXPECT_EQ(get_pos_run(stitches[nPerObject]), 1) << "the link's jump";
    EXPECT_DOUBLE_EQ(stitches[nPerObject].x, 50.0);
    EXPECT_EQ(get_pos_big(stitches[starts[1]]), -1);
    EXPECT_EQ(get_pos_big(stitches[starts[2]]), 3);
    EXPECT_EQ(get_pos_color(stitches[starts[2]]), 2);

    engine.bCreateStitch = false;
    CDesignObject& first = *engine.Objects()[0];
    first.contours[0].push_back(Pt(100, 100));
    engine.Restitch(first);
    EXPECT_EQ(first.stitches.size(), nPerObject);
}

TEST(ObjectStitches, EStitchLineContourTowelStarAndApplique)
{
    Defaults defaults;
    const std::vector<su_dPOINT> square = {Pt(0, 0), Pt(200, 0), Pt(200, 200), Pt(0, 200)};
    auto generate = [&](int nType, BYTE byCode, std::vector<std::vector<su_dPOINT>> contours) {
        return CObjectStitcher::Generate(*defaults.Make(nType, byCode, std::move(contours)));
    };
    auto low = [](const std::vector<STITCH_PT>& stitches, double STITCH_PT::*pAxis) {
        double dLow = 1e9;
        for (const STITCH_PT& stitch : stitches)
            dLow = std::min(dLow, stitch.*pAxis);
        return dLow;
    };

    // E-stitch: a needle point every 6 mm along the line, each with a 3 mm spike to the side and back.
    const std::vector<STITCH_PT> eStitch =
        generate(CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_ECHAR, {{Pt(0, 0), Pt(600, 0)}});
    EXPECT_EQ(eStitch.size(), 11u * 3);
    EXPECT_NEAR(low(eStitch, &STITCH_PT::y), -30.0, 1e-6);

    // Line: a straight line across every 1.6 mm (of 20 mm: two equal stitches under the 12.1 mm maximum, every
    // other line a half between two quarters, so that the split points stagger), the lines joined along the
    // outline.
    const std::vector<STITCH_PT> line = generate(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_LINE, {square});
    int nHalves = 0, nQuarters = 0;
    for (size_t i = 0; i < line.size(); ++i)
    {
        EXPECT_TRUE(Inside(DPoint{line[i].x, line[i].y}, 0, 200));
        const double dAlong = i > 0 && line[i].y == line[i - 1].y ? std::fabs(line[i].x - line[i - 1].x) : 0.0;
        nHalves += std::fabs(dAlong - 100.0) < 1e-6 ? 1 : 0;
        nQuarters += std::fabs(dAlong - 50.0) < 1e-6 ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(nHalves), 200 / 16.0 * 3 / 2, 3.0);
    EXPECT_NEAR(static_cast<double>(nQuarters), 200 / 16.0, 3.0);

    // Contour: rings from the outline inwards, one every 0.6 mm, each a stitch on from the one before.
    const std::vector<STITCH_PT> contour = generate(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_CONTOUR, {square});
    std::set<long> rings;  // the insets the needle points lie on
    for (size_t i = 0; i < contour.size(); ++i)
    {
        const STITCH_PT& stitch = contour[i];
        EXPECT_TRUE(Inside(DPoint{stitch.x, stitch.y}, 0, 200, 1e-3));
        EXPECT_TRUE(i == 0 || get_pos_run(stitch) != 1) << i;
        const double dIn = std::min({stitch.x, 200 - stitch.x, stitch.y, 200 - stitch.y});
        if (std::fabs(std::remainder(dIn, 6.0)) < 1e-3)
            rings.insert(std::lround(dIn / 6.0));
    }
    EXPECT_GE(rings.size(), 12u);  // 100 units to the centre at 6 units a ring
    EXPECT_LE(rings.size(), 17u);

    // Towel: a 3.6 mm loop across the rows at every needle point.
    const std::vector<STITCH_PT> towel = generate(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TOWEL, {square});
    ASSERT_GT(towel.size(), 300u);
    EXPECT_NEAR(towel[1].y, towel[0].y + 36.0, 1e-6);
    EXPECT_DOUBLE_EQ(towel[2].y, towel[0].y);

    // A star fills its outline.
    const std::vector<STITCH_PT> star = generate(CDesignObject::TYPE_STAR, STITCH_FILL::CODE_TATAMI,
                                                 {{Pt(100, 0), Pt(130, 70), Pt(200, 70), Pt(145, 115), Pt(160, 190),
                                                   Pt(100, 145), Pt(40, 190), Pt(55, 115), Pt(0, 70), Pt(70, 70)}});
    EXPECT_GT(star.size(), 100u);

    // Applique: positioning run, stop and frame-out, cover satin 4 mm wide, 70 % of it inside.
    const std::vector<STITCH_PT> applique =
        generate(CDesignObject::TYPE_APPLIQUE, STITCH_FILL::CODE_SATIN, {square});
    int nStops = 0;
    for (const STITCH_PT& stitch : applique)
        nStops += get_pos_big(stitch) == 15 ? 1 : 0;
    EXPECT_EQ(nStops, 1);
    EXPECT_NEAR(low(applique, &STITCH_PT::x), -12.0, 1e-6);
    EXPECT_GT(applique.size(), 32u + (4 * 144 + 4 * 224) / 2 / 4);
}

TEST(Effects, AutoJumpSplitsOverlongStitches)
{
    Defaults defaults;
    std::unique_ptr<CDesignObject> satin = defaults.Make(CDesignObject::TYPE_SATIN_RAILS, STITCH_FILL::CODE_SATIN,
                                                         {{Pt(0, 0), Pt(100, 0)}, {Pt(0, 200), Pt(100, 200)}});
    // Without auto jump the 20 mm rungs are sewn in two stitches under the 12.1 mm maximum, every other one in a
    // half between two quarters; the rungs run from rail to rail.
    const std::vector<STITCH_PT> plain = CObjectStitcher::Generate(*satin);
    const size_t nRungs = std::count_if(plain.begin(), plain.end(), [](const STITCH_PT& p) {
        return p.y == 0.0 || p.y == 200.0;
    }) - 1;
    EXPECT_EQ(plain.size(), 1 + 2 * ((nRungs + 1) / 2) + 3 * (nRungs / 2));
    satin->effect.autoJump.bOn = 1;  // jumps of at most 7 mm, the last piece sewn
    const std::vector<STITCH_PT> stitches = CObjectStitcher::Generate(*satin);
    EXPECT_EQ(stitches.size(), 1 + 3 * nRungs);
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        const double dLength = std::hypot(stitches[i].x - stitches[i - 1].x, stitches[i].y - stitches[i - 1].y);
        EXPECT_LE(dLength, 70.0 + 1e-6) << i;
    }
}

TEST(ObjectStitches, NoSewnStitchLongerThanTheMaximumLength)
{
    Defaults defaults;
    // Objects whose stitches are longer than 12.1 mm: manual clicks 30 and 40 mm apart, a satin column 20 mm wide,
    // a run line at its longest run length (25.5 mm).
    const std::function<std::unique_ptr<CDesignObject>()> fixtures[] = {
        [&] { return defaults.Make(CDesignObject::TYPE_MANUAL, STITCH_FILL::CODE_RUN, {{Pt(0, 0), Pt(300, 0), Pt(300, 400)}}); },
        [&] {
            return defaults.Make(CDesignObject::TYPE_SATIN_RAILS, STITCH_FILL::CODE_SATIN,
                                 {{Pt(0, 0), Pt(100, 0)}, {Pt(0, 200), Pt(100, 200)}});
        },
        [&] {
            auto line = defaults.Make(CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_RUN, {{Pt(0, 0), Pt(1000, 0)}});
            line->fill.run.dLength = 25.5;
            return line;
        },
    };
    const struct
    {
        double dMaxLength;  // the auto-jump record's, millimetres
        double dLimit;      // the longest sewn stitch that follows, logical units
    } cases[] = {{12.1, 121}, {5.0, 50}, {0.0, 121}, {-3.0, 121}, {1e9, 121}, {std::nan(""), 121}, {0.01, 1}};
    for (const auto& fixture : fixtures)
        for (const auto& c : cases)
        {
            std::unique_ptr<CDesignObject> object = fixture();
            SCOPED_TRACE(testing::Message() << "type " << object->Type() << " maximum " << c.dMaxLength);
            object->effect.autoJump.dMaxLength = c.dMaxLength;
            const std::vector<STITCH_PT> stitches = object->Type() == CDesignObject::TYPE_MANUAL
                                                        ? CObjectStitcher::ManualStitches(*object)
                                                        : CObjectStitcher::Generate(*object);
            ASSERT_GT(stitches.size(), 2u);
            double dLongest = 0.0;
            for (size_t i = 1; i < stitches.size(); ++i)
                if (get_pos_run(stitches[i]) != 1)
                    dLongest = std::max(dLongest, std::hypot(stitches[i].x - stitches[i - 1].x,
                                                             stitches[i].y - stitches[i - 1].y));
            EXPECT_LE(dLongest, c.dLimit + 1e-6);
            EXPECT_GT(dLongest, c.dLimit / 2.0) << "equal pieces, each over half the maximum";
        }
    // The clicks' stitches in pieces, each click kept: 30 mm in 3 equal ones, 40 mm in 4 shifted by half a piece
    // (the split points of one stitch to the next stagger); with auto jump the jumps take them instead, as for
    // every other object.
    std::unique_ptr<CDesignObject> manual = defaults.Make(CDesignObject::TYPE_MANUAL, STITCH_FILL::CODE_RUN,
                                                          {{Pt(0, 0), Pt(300, 0), Pt(300, 400)}});
    const std::vector<STITCH_PT> pieces = CObjectStitcher::ManualStitches(*manual);
    ASSERT_EQ(pieces.size(), 1u + 3 + 5);
    EXPECT_DOUBLE_EQ(pieces[1].x, 100.0);
    EXPECT_DOUBLE_EQ(pieces[3].x, 300.0);
    EXPECT_DOUBLE_EQ(pieces[4].y, 50.0);
    EXPECT_DOUBLE_EQ(pieces[5].y, 150.0);
    EXPECT_DOUBLE_EQ(pieces[8].y, 400.0);
    manual->effect.autoJump.bOn = 1;
    const std::vector<STITCH_PT> jumped = CObjectStitcher::ManualStitches(*manual);
    EXPECT_EQ(jumped.size(), 1u + 5 + 6);
    EXPECT_EQ(std::count_if(jumped.begin(), jumped.end(), [](const STITCH_PT& p) { return get_pos_run(p) == 1; }), 4 + 5);
}

TEST(LongStitches, CutsComeBeforeTheirStitchAsPlainStitches)
{
    // A 30 mm stitch into a colour change and a 40 mm one into a trim, cut at 12.1 mm: in a block without room, and
    // in one with room, where the cuts are written over stitches moved back. The second stitch's cuts are shifted by
    // half a piece.
    const double dMax = 121.0;
    for (size_t nRoom : {size_t{0}, size_t{16}})
    {
        SCOPED_TRACE(testing::Message() << "room " << nRoom);
        std::vector<STITCH_PT> stitches = {CFunctionCode::StitchAt(DPoint{0, 0}, StitchFlags::RUN_JUMP),
                                           CFunctionCode::StitchAt(DPoint{300, 0}, StitchFlags::RUN_SEWN),
                                           CFunctionCode::StitchAt(DPoint{300, 400}, StitchFlags::RUN_SEWN),
                                           CFunctionCode::StitchAt(DPoint{310, 400}, StitchFlags::RUN_SEWN)};
        set_pos_big(stitches[1], StitchFlags::BIG_COLOR_CHANGE);
        set_pos_small(stitches[2], StitchFlags::SMALL_TRIM);
        stitches.shrink_to_fit();
        stitches.reserve(stitches.size() + nRoom);
        const std::vector<STITCH_PT> cut = CLongStitches::Split(std::move(stitches), dMax);
        const struct
        {
            double x, y;
            int nBig, nSmall, nRun;
        } expected[] = {{0, 0, StitchFlags::BIG_NONE, StitchFlags::SMALL_NONE, StitchFlags::RUN_JUMP},
                        {100, 0, StitchFlags::BIG_NONE, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN},
                        {200, 0, StitchFlags::BIG_NONE, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN},
                        {300, 0, StitchFlags::BIG_COLOR_CHANGE, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN},
                        {300, 50, StitchFlags::BIG_NONE, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN},
                        {300, 150, StitchFlags::BIG_NONE, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN},
                        {300, 250, StitchFlags::BIG_NONE, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN},
                        {300, 350, StitchFlags::BIG_NONE, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN},
                        {300, 400, StitchFlags::BIG_NONE, StitchFlags::SMALL_TRIM, StitchFlags::RUN_SEWN},
                        {310, 400, StitchFlags::BIG_NONE, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN}};
        ASSERT_EQ(cut.size(), std::size(expected));
        for (size_t i = 0; i < cut.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(cut[i].x, expected[i].x);
            EXPECT_DOUBLE_EQ(cut[i].y, expected[i].y);
            EXPECT_EQ(get_pos_big(cut[i]), expected[i].nBig);
            EXPECT_EQ(get_pos_small(cut[i]), expected[i].nSmall);
            EXPECT_EQ(get_pos_run(cut[i]), expected[i].nRun);
        }
    }
}

TEST(SchemeCatalogue, DefaultsOfTheSchemes)
{
    CList<SEQUIN_SCHEME*>* pSequins = NewSchemeCatalogue<SEQUIN_SCHEME>(15);
    CList<RHINESTONE_SCHEME*>* pRhinestones = NewSchemeCatalogue<RHINESTONE_SCHEME>(3);
    const SEQUIN_SCHEME& last = *pSequins->GetTail();
    EXPECT_EQ(last.nDevices, 15);
    EXPECT_EQ(last.byWrapDir, 1);
    EXPECT_EQ(last.byWrapRepeat, 0);
    EXPECT_DOUBLE_EQ(last.dWrapExtend, 0.2);
    EXPECT_DOUBLE_EQ(last.dSpacing, 3.0);
    EXPECT_DOUBLE_EQ(last.dOutAngle, 270.0);
    EXPECT_DOUBLE_EQ(last.dFlyAngle, 90.0);
    EXPECT_EQ(pRhinestones->GetHead()->nDevices, 1);
    EXPECT_DOUBLE_EQ(pRhinestones->GetTail()->dSpacing, 3.0);
    DeleteSchemeCatalogue(pSequins);
    DeleteSchemeCatalogue(pRhinestones);
    EXPECT_EQ(pSequins, nullptr);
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

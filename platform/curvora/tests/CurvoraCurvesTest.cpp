// Angles toward radial points, the on-curve test and the split of cubic pieces.
#include "Curvora.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double kPi = 3.14159265358979323846;

tagxypoint Cubic(const tagxypoint* c, double t)
{
    const double s = 1.0 - t;
    return {s * s * s * c[0].x + 3 * s * s * t * c[1].x + 3 * s * t * t * c[2].x + t * t * t * c[3].x,
            s * s * s * c[0].y + 3 * s * s * t * c[1].y + 3 * s * t * t * c[2].y + t * t * t * c[3].y};
}

tagxypoint CubicTangent(const tagxypoint* c, double t)
{
    // This is the derivative of the cubic, used only as a tangent direction for the normal
    // offsets.
    const double s = 1.0 - t;
    return {3 * s * s * (c[1].x - c[0].x) + 6 * s * t * (c[2].x - c[1].x) + 3 * t * t * (c[3].x - c[2].x),
            3 * s * s * (c[1].y - c[0].y) + 6 * s * t * (c[2].y - c[1].y) + 3 * t * t * (c[3].y - c[2].y)};
}

void ExpectPoint(const tagxypoint& actual, double x, double y, double eps = 1e-12)
{
    EXPECT_NEAR(actual.x, x, eps);
    EXPECT_NEAR(actual.y, y, eps);
}
} // namespace

TEST(GetAngleToXAxis, AxisDirectionsAndEqualPoints)
{
    struct Case
    {
        double x1, y1, angle;
    } cases[] = {
        {15, 5, 0.0},                // right
        {5, -20, -kPi / 2},          // toward smaller y
        {-7, 5, -kPi},               // left
        {5, 40, -3 * kPi / 2},       // toward larger y
        {5, 5, 0.0},                 // the centre itself
        {6, 6, std::atan2(1.0, 1.0)},
        {4, 6, std::atan2(1.0, -1.0)},
        {4, 4, std::atan2(-1.0, -1.0)},
        {6, 4, std::atan2(-1.0, 1.0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "toward (" << c.x1 << ", " << c.y1 << ")");
        // Every case starts at (5, 5). Equal points have dy == 0 and dx not below 0, so the first
        // branch returns 0.
        EXPECT_DOUBLE_EQ(_getangletoxaax(5, 5, c.x1, c.y1), c.angle);
    }
}

TEST(GetAngleToXAxis, AxisAnglesLeanIntoTheQuarterStartingThere)
{
    // Left: the rounded sine must put the point a hair above the centre line (smaller y), down a
    // hair left of it, up a hair right of it.
    const double left = _getangletoxaax(0, 0, -1, 0);
    const double down = _getangletoxaax(0, 0, 0, 1);
    const double up = _getangletoxaax(0, 0, 0, -1);
    // cos(-kPi) rounds to exactly -1, while sin(-kPi) is a tiny negative number because the double
    // kPi is slightly less than pi.
    EXPECT_EQ(std::cos(left), -1.0);
    EXPECT_LT(std::sin(left), 0.0);
    EXPECT_EQ(std::sin(down), 1.0);
    EXPECT_LT(std::cos(down), 0.0);
    EXPECT_EQ(std::sin(up), -1.0);
    EXPECT_GT(std::cos(up), 0.0);
}

TEST(AddPointToCurve, SplitsAKnownCubicIntoItsHalves)
{
    tagxypoint ctrl[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    tagxypoint out[7];
    ASSERT_TRUE(_addpointtocurve(ctrl, 0.5, out));
    // At t = 1/2 the first midpoints are (0, 50), (50, 100) and (100, 50), then (25, 75) and (75,
    // 75), and their middle (50, 75) is the split point.
    const double expected[7][2] = {{0, 0}, {0, 50}, {25, 75}, {50, 75}, {75, 75}, {100, 50}, {100, 0}};
    for (int i = 0; i < 7; ++i)
    {
        SCOPED_TRACE(i);
        ExpectPoint(out[i], expected[i][0], expected[i][1]);
    }
}

TEST(AddPointToCurve, HalvesRetraceTheOriginalAtAnyParameter)
{
    tagxypoint ctrl[4] = {{-30, 12}, {5, 140}, {260, -45}, {90, 33}};
    for (double t : {0.0, 0.1, 0.37, 0.5, 0.81, 1.0})
    {
        SCOPED_TRACE(t);
        tagxypoint out[7];
        ASSERT_TRUE(_addpointtocurve(ctrl, t, out));
        // The ends are exact copies of the inputs, so they are compared exactly rather than within
        // a tolerance.
        EXPECT_EQ(out[0].x, ctrl[0].x);
        EXPECT_EQ(out[0].y, ctrl[0].y);
        EXPECT_EQ(out[6].x, ctrl[3].x);
        EXPECT_EQ(out[6].y, ctrl[3].y);
        const tagxypoint at = Cubic(ctrl, t);
        ExpectPoint(out[3], at.x, at.y, 1e-9);
        for (double u : {0.2, 0.6, 0.9})
        {
            const tagxypoint first = Cubic(out, u);
            // The first half maps its u to u * t of the original and the second half to t + u * (1
            // - t). With t = 0.37 and u = 0.6 these are 0.222 and 0.748.
            const tagxypoint expectFirst = Cubic(ctrl, u * t);
            ExpectPoint(first, expectFirst.x, expectFirst.y, 1e-9);
            const tagxypoint second = Cubic(out + 3, u);
            const tagxypoint expectSecond = Cubic(ctrl, t + u * (1 - t));
            ExpectPoint(second, expectSecond.x, expectSecond.y, 1e-9);
        }
    }
}

TEST(AddPointToCurve, RejectsParametersOffThePieceAndWritesNothing)
{
    tagxypoint ctrl[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    // NaN fails both comparisons of the range check, so it is rejected like the values just
    // outside [0, 1].
    for (double t : {-0.01, 1.01, std::nan("")})
    {
        tagxypoint out[7] = {{7, 7}};
        EXPECT_FALSE(_addpointtocurve(ctrl, t, out));
        EXPECT_EQ(out[0].x, 7.0);
    }
}

// The quarter pieces the metafile reader tests lie in boxes of a few hundred units.
class IsPointAtCurve : public testing::TestWithParam<double>
{
protected:
    // The same control points are given as integers for the function under test and as doubles for
    // the reference curve.
    const POINT ctrlInt[4] = {{100, 0}, {155, 0}, {200, 45}, {200, 100}};
    const tagxypoint ctrl[4] = {{100, 0}, {155, 0}, {200, 45}, {200, 100}};

    // The point at distance d from the piece, off its parameter t0 along the normal.
    tagxypoint Offset(double t0, double d) const
    {
        const tagxypoint p = Cubic(ctrl, t0);
        const tagxypoint tan = CubicTangent(ctrl, t0);
        const double len = std::hypot(tan.x, tan.y);
        // Turning the unit tangent a quarter gives the normal (-ty, tx), so positive and negative
        // d lie on opposite sides of the piece.
        return {p.x - tan.y / len * d, p.y + tan.x / len * d};
    }
};

TEST_P(IsPointAtCurve, TrueJustInsideFalseJustOutsideAndTReproducesThePoint)
{
    const double t0 = GetParam();
    // Distances of 0.999 and 1.001 bracket the tolerance of 1 by 0.001 on each side of the curve.
    const double tol = 1.0;
    for (double side : {1.0, -1.0})
    {
        double t = -1;
        EXPECT_TRUE(_ispointatcurve(ctrlInt, Offset(t0, side * 0.999), tol, &t));
        EXPECT_NEAR(t, t0, 1e-6);
        double untouched = -1;
        EXPECT_FALSE(_ispointatcurve(ctrlInt, Offset(t0, side * 1.001), tol, &untouched));
        // A miss leaves t unwritten, so it keeps its -1.
        EXPECT_EQ(untouched, -1);

        double onT = -1;
        const tagxypoint on = Cubic(ctrl, t0);
        ASSERT_TRUE(_ispointatcurve(ctrlInt, on, tol, &onT));
        const tagxypoint back = Cubic(ctrl, onT);
        // Mapping the returned t back onto the curve must land within 1e-7 of the point that lies
        // on it.
        ExpectPoint(back, on.x, on.y, 1e-7);
    }
}

INSTANTIATE_TEST_SUITE_P(Parameters, IsPointAtCurve, testing::Values(0.05, 0.25, 0.5, 0.73, 0.95));

TEST(IsPointAtCurveEnds, PointsBeyondTheEndsMeasureToTheEndPoint)
{
    const POINT ctrl[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    double t = -1;
    // (0, -0.9) lies 0.9 beyond the start point (0, 0), inside the tolerance, and t comes back as
    // exactly 0.
    EXPECT_TRUE(_ispointatcurve(ctrl, tagxypoint{0, -0.9}, 1.0, &t));
    EXPECT_EQ(t, 0.0);
    EXPECT_TRUE(_ispointatcurve(ctrl, tagxypoint{100, -0.9}, 1.0, &t));
    EXPECT_EQ(t, 1.0);
    // (100, -1.1) is 1.1 from the end point (100, 0), outside the tolerance of 1, while (50, 50)
    // lies well away from the curve.
    EXPECT_FALSE(_ispointatcurve(ctrl, tagxypoint{100, -1.1}, 1.0, &t));
    EXPECT_FALSE(_ispointatcurve(ctrl, tagxypoint{50, 50}, 1.0, &t));
    // A NaN coordinate is rejected before any search.
    EXPECT_FALSE(_ispointatcurve(ctrl, tagxypoint{std::nan(""), 0}, 1.0, &t));
}

// Points, rotation, arcs and ellipses of the curve library.
#include "Curvora.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double kPi = 3.141592653589793;

double Radius(const tagxypoint& p, const tagxypoint& centre)
{
    return std::hypot(p.x - centre.x, p.y - centre.y);
}

// Point of a cubic piece at t = 1/2.
tagxypoint BezierMiddle(const tagxypoint* p)
{
    // The Bernstein weights at t = 1/2 are 1/8, 3/8, 3/8 and 1/8, hence the weighted sum divided
    // by 8.
    return {(p[0].x + 3 * p[1].x + 3 * p[2].x + p[3].x) / 8, (p[0].y + 3 * p[1].y + 3 * p[2].y + p[3].y) / 8};
}

void ExpectPoint(const tagxypoint& p, double x, double y, double tolerance = 1e-9)
{
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
}

void ExpectFinite(const tagxypoint* points, int count)
{
    for (int i = 0; i < count; ++i)
    {
        EXPECT_TRUE(std::isfinite(points[i].x) && std::isfinite(points[i].y)) << "point " << i;
    }
}
} // namespace

TEST(CurvoraPoints, MiddleDistanceAndSection)
{
    ExpectPoint(middle({-2, 4}, {6, 0}), 2, 2);
    EXPECT_DOUBLE_EQ(dis_pp(1, 1, 4, 5), 5.0);

    tagxypoint out{};
    // The direction (3, 4) has length 5, so distance 10 doubles it: (1, 1) + 2 * (3, 4) = (7, 9).
    EXPECT_TRUE(_getpointatsect({1, 1}, {4, 5}, 10.0, out));
    ExpectPoint(out, 7, 9);
    // Beyond the toward point and behind the start alike.
    EXPECT_TRUE(_getpointatsect({0, 0}, {0, 2}, -3.0, out));
    ExpectPoint(out, 0, -3);

    // Prefilled so the check shows that a zero-length direction overwrites out with the start
    // point.
    out = {99, 99};
    EXPECT_FALSE(_getpointatsect({3, 4}, {3, 4}, 5.0, out));
    ExpectPoint(out, 3, 4);
}

TEST(CurvoraPoints, RotationTurnsClockwiseWithYUp)
{
    struct Case
    {
        double degrees;
        double x, y;
    };
    // Turning (cx + r, cy) by radians(360 - t) lands at angle t counter-clockwise.
    const Case cases[] = {{0, 12, 5}, {90, 10, 7}, {180, 8, 5}, {270, 10, 3}, {45, 10 + std::sqrt(2.0), 5 + std::sqrt(2.0)}};
    const tagxypoint centre{10, 5};
    for (const Case& c : cases)
    {
        tagxypoint p{12, 5};
        // For 90 degrees the angle is 3 pi / 2 clockwise, which moves (12, 5) to (10, 7): a
        // quarter turn counter-clockwise with y up.
        double angle = (360 - c.degrees) * kPi / 180;
        _rotationpoint(centre, p, angle);
        ExpectPoint(p, c.x, c.y);
    }
    tagxypoint p{11, 5};
    // A plain pi / 2 turns the point at radius 1 clockwise, from angle 0 to angle -90 degrees.
    _rotationpoint(centre, p, kPi / 2);
    ExpectPoint(p, 10, 4);
}

TEST(CurvoraArcs, QuarterCircleGetsStandardControlPoints)
{
    const double k = 4.0 / 3.0 * std::tan(kPi / 16); // two 45-degree pieces
    const double h = std::sqrt(0.5);
    struct Case
    {
        tagxypoint in[3];
        double turn; // +1 counter-clockwise
    };
    // The same quarter circle travelled both ways: counter-clockwise from (1, 0) and clockwise
    // from (0, 1), with b at 45 degrees in each.
    const Case cases[] = {{{{1, 0}, {h, h}, {0, 1}}, 1.0}, {{{0, 1}, {h, h}, {1, 0}}, -1.0}};
    for (const Case& c : cases)
    {
        tagxypoint in[3] = {c.in[0], c.in[1], c.in[2]};
        tagxypoint out[7];
        EXPECT_TRUE(_getctrlpointsfromarcex(in, out));
        ExpectPoint(out[0], in[0].x, in[0].y);
        ExpectPoint(out[3], h, h);
        ExpectPoint(out[6], in[2].x, in[2].y);
        // Control points lie on the tangents at k * r.
        ExpectPoint(out[1], in[0].x - c.turn * k * in[0].y, in[0].y + c.turn * k * in[0].x);
        ExpectPoint(out[5], in[2].x + c.turn * k * in[2].y, in[2].y - c.turn * k * in[2].x);
        for (int piece = 0; piece < 2; ++piece)
        {
            // Each piece's midpoint must stay within 1e-4 of the unit circle, which checks that
            // the piece follows the arc.
            EXPECT_NEAR(Radius(BezierMiddle(out + 3 * piece), {0, 0}), 1.0, 1e-4);
        }
    }
}

TEST(CurvoraArcs, LargeArcThroughOffsetCentre)
{
    // 270 degrees from angle 0 through 135 to 270 around (5, -3), radius 2.
    const tagxypoint centre{5, -3};
    // b at 135 degrees is off the short 90-degree way from a to c, so the arc must take the long
    // 270-degree way counter-clockwise.
    tagxypoint in[3] = {{7, -3}, {5 - std::sqrt(2.0), -3 + std::sqrt(2.0)}, {5, -5}};
    tagxypoint out[7];
    EXPECT_TRUE(_getctrlpointsfromarcex(in, out));
    for (int piece = 0; piece < 2; ++piece)
    {
        tagxypoint mid = BezierMiddle(out + 3 * piece);
        // Each piece spans 135 degrees, and its midpoint should still lie at radius 2 from the
        // centre.
        EXPECT_NEAR(Radius(mid, centre), 2.0, 2e-3);
        EXPECT_LT(mid.y, 0.0);
    }
    // The first piece heads up (counter-clockwise), so it passes the point at angle 67.5.
    tagxypoint first = BezierMiddle(out);
    EXPECT_NEAR(std::atan2(first.y - centre.y, first.x - centre.x), 67.5 * kPi / 180, 1e-3);
}

TEST(CurvoraArcs, EqualEndsMakeFullCircleCounterClockwise)
{
    // a and c coincide while b differs, so the centre is (1, 1), midway between them, with radius
    // 2.
    tagxypoint in[3] = {{3, 1}, {-1, 1}, {3, 1}};
    tagxypoint out[7];
    EXPECT_TRUE(_getctrlpointsfromarcex(in, out));
    ExpectPoint(out[3], -1, 1);
    ExpectPoint(out[6], 3, 1);
    // Counter-clockwise with y up, the first half passes the top point (1, 3) and the second half
    // the bottom point (1, -1).
    ExpectPoint(BezierMiddle(out), 1, 3);
    ExpectPoint(BezierMiddle(out + 3), 1, -1);
}

TEST(CurvoraArcs, DegenerateInputsGiveStraightFinitePieces)
{
    const tagxypoint cases[][3] = {
        {{0, 0}, {1, 1}, {2, 2}},     // collinear
        {{0, 0}, {2, 2}, {1, 1}},     // collinear, middle point outside
        {{4, 4}, {4, 4}, {4, 4}},     // all coincident
        {{1, 2}, {1, 2}, {5, 2}},     // A equals B
        {{0, 0}, {1, 1e-15}, {2, 0}}, // nearly collinear
    };
    for (const auto& points : cases)
    {
        tagxypoint in[3] = {points[0], points[1], points[2]};
        tagxypoint out[7];
        EXPECT_FALSE(_getctrlpointsfromarcex(in, out));
        ExpectFinite(out, 7);
        // The straight fallback puts the inner controls at thirds of each chord, a to b and b to
        // c.
        ExpectPoint(out[1], in[0].x + (in[1].x - in[0].x) / 3, in[0].y + (in[1].y - in[0].y) / 3);
        ExpectPoint(out[5], in[1].x + 2 * (in[2].x - in[1].x) / 3, in[1].y + 2 * (in[2].y - in[1].y) / 3);
        ExpectPoint(out[6], in[2].x, in[2].y);
    }
}

TEST(CurvoraArcs, OutputMayOverwriteInput)
{
    // Only the first three slots hold input, and all seven are written back into the same array.
    tagxypoint buffer[7] = {{1, 0}, {0, 1}, {-1, 0}};
    EXPECT_TRUE(_getctrlpointsfromarcex(buffer, buffer));
    ExpectPoint(buffer[0], 1, 0);
    ExpectPoint(buffer[3], 0, 1);
    ExpectPoint(buffer[6], -1, 0);
}

TEST(CurvoraEllipse, QuarterPiecesUseTheConjugateHalfDiameters)
{
    const double k = 0.5522847498307935;
    tagxypoint out[4];
    // The half-diameters are (2, 0) and (0, 2), so each control is an end shifted by 2k along the
    // other axis.
    _getellipsepoints({7, 5}, {5, 7}, {3, 5}, out); // circle about (5, 5), r 2
    ExpectPoint(out[0], 7, 5 + 2 * k);
    ExpectPoint(out[1], 5 + 2 * k, 7);
    ExpectPoint(out[2], 5 - 2 * k, 7);
    ExpectPoint(out[3], 3, 5 + 2 * k);

    // A turned ellipse: half-diameters (30, 40) and (-4, 3).
    _getellipsepoints({130, 140}, {96, 103}, {70, 60}, out);
    ExpectPoint(out[0], 130 - 4 * k, 140 + 3 * k);
    ExpectPoint(out[1], 96 + 30 * k, 103 + 40 * k);
    ExpectPoint(out[2], 96 - 30 * k, 103 - 40 * k);
    ExpectPoint(out[3], 70 - 4 * k, 60 + 3 * k);
}

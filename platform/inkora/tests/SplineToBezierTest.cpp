// Smooth curves through points as cubic pieces.
#include "Inkora.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
su_dPOINT Point(double x, double y)
{
    su_dPOINT p;
    p.x = x;
    p.y = y;
    p.byFlag = 7; // the output must not carry input flags
    return p;
}

std::vector<su_dPOINT> Spline(const std::vector<su_dPOINT>& input)
{
    CList<su_dPOINT> in, out;
    for (const su_dPOINT& p : input)
        in.AddTail(p);
    out.AddTail(Point(99, 99)); // replaced, not appended to
    SplineToBezier_HD(in, out);
    std::vector<su_dPOINT> result;
    for (POSITION pos = out.GetHeadPosition(); pos != nullptr;)
        result.push_back(out.GetNext(pos));
    return result;
}
} // namespace

TEST(SplineToBezier, NoPointAndOnePoint)
{
    EXPECT_TRUE(Spline({}).empty());
    std::vector<su_dPOINT> one = Spline({Point(3, 4)});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].x, 3);
    EXPECT_EQ(one[0].y, 4);
    EXPECT_EQ(one[0].byKind, 0);
    EXPECT_EQ(one[0].byFlag, 0);
}

TEST(SplineToBezier, PassesThroughInputWithKindPattern)
{
    const std::vector<std::vector<su_dPOINT>> inputs = {
        {Point(0, 0), Point(10, 0)},
        {Point(0, 0), Point(10, 5), Point(20, 0)},
        {Point(0, 0), Point(3, 9), Point(8, -2), Point(15, 4), Point(30, 30)},
    };
    for (const std::vector<su_dPOINT>& input : inputs)
    {
        std::vector<su_dPOINT> out = Spline(input);
        const size_t n = input.size();
        ASSERT_EQ(out.size(), 3 * n - 2);
        for (size_t i = 0; i < out.size(); ++i)
        {
            BYTE expected = 3;
            if (i % 3 == 0)
                expected = (i == 0 || i + 1 == out.size()) ? 1 : 2;
            EXPECT_EQ(out[i].byKind, expected) << "point " << i << " of " << n;
            EXPECT_EQ(out[i].byFlag, 0);
        }
        for (size_t k = 0; k < n; ++k)
        {
            EXPECT_EQ(out[3 * k].x, input[k].x);
            EXPECT_EQ(out[3 * k].y, input[k].y);
        }
    }
}

TEST(SplineToBezier, CatmullRomTangentsJoinSmoothly)
{
    const std::vector<su_dPOINT> input = {Point(0, 0), Point(6, 12), Point(18, 6), Point(24, 24)};
    std::vector<su_dPOINT> out = Spline(input);
    ASSERT_EQ(out.size(), 10u);
    // Ends repeat themselves: the first control point is a sixth of the first chord on.
    EXPECT_DOUBLE_EQ(out[1].x, 1.0);
    EXPECT_DOUBLE_EQ(out[1].y, 2.0);
    // At an inner point both control points lie a sixth of the neighbours' chord away, opposite ways.
    EXPECT_DOUBLE_EQ(out[2].x, 6 - 18.0 / 6);
    EXPECT_DOUBLE_EQ(out[2].y, 12 - 6.0 / 6);
    EXPECT_DOUBLE_EQ(out[4].x, 6 + 18.0 / 6);
    EXPECT_DOUBLE_EQ(out[4].y, 12 + 6.0 / 6);
    EXPECT_DOUBLE_EQ(out[8].x, 24 - 6.0 / 6);
    EXPECT_DOUBLE_EQ(out[8].y, 24 - 18.0 / 6);
}

// Geometry, list, unit and palette helpers.
#include "GeometryHelpers.h"
#include "InputTool.h"
#include "ListHelpers.h"
#include "MYCDC.h"
#include "ObjectKind.h"
#include "PaletteLookup.h"
#include "UnitScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
// Each brace gives x, y, byFlag and byKind, and points are appended in order.
void AddPoints(CList<su_dPOINT>& list, std::initializer_list<su_dPOINT> points)
{
    for (const su_dPOINT& p : points)
        list.AddTail(p);
}

// CenterDRect fills ptCenter from the corners, so a rectangle made here passes ExpectRect's centre
// check.
su_dRECT Rect(double dLeft, double dTop, double dRight, double dBottom)
{
    su_dRECT r;
    r.ptLow.x = dLeft;
    r.ptLow.y = dTop;
    r.ptHigh.x = dRight;
    r.ptHigh.y = dBottom;
    CenterDRect(r);
    return r;
}

// Checks the corners within 1e-9 and that the centre is their midpoint, so a result whose ptCenter
// was not updated fails.
void ExpectRect(const su_dRECT& r, double dLeft, double dTop, double dRight, double dBottom)
{
    EXPECT_NEAR(dLeft, r.ptLow.x, 1e-9);
    EXPECT_NEAR(dTop, r.ptLow.y, 1e-9);
    EXPECT_NEAR(dRight, r.ptHigh.x, 1e-9);
    EXPECT_NEAR(dBottom, r.ptHigh.y, 1e-9);
    EXPECT_NEAR((dLeft + dRight) / 2, r.ptCenter.x, 1e-9);
    EXPECT_NEAR((dTop + dBottom) / 2, r.ptCenter.y, 1e-9);
}

// Copies the list head to tail into a vector, so a whole list compares with one EXPECT_EQ.
std::vector<double> Values(const CList<double>& list)
{
    std::vector<double> values;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        values.push_back(list.GetNext(pos));
    return values;
}

// The group gets the plain kind unless told otherwise; the caller adds any link.
GROUP_INDEX Group(int nFirst, int nLast, BYTE byKind = GROUP_INDEX::KIND_PLAIN)
{
    GROUP_INDEX group;
    group.nFirst = nFirst;
    group.nLast = nLast;
    group.byKind = byKind;
    return group;
}

class UnitScaleTest : public ::testing::Test
{
protected:
    // g_dUnitScale is global, so it goes back to 1.0 after each test, whatever the test set it to.
    void TearDown() override { g_dUnitScale = 1.0; }
};
}  // namespace

TEST(BoundRectTest, BezierPiecesAreBoundedByTheirCurveNotTheirControls)
{
    CList<su_dPOINT> piece;
    // One Bezier piece: start kind 1, two controls kind 3, end kind 0. At t = 0.5 its y is (0 +
    // 3·10 + 3·10 + 0)/8 = 7.5, the peak, so the box stops there and not at the controls' 10.
    AddPoints(piece, {{0, 0, 0, 1}, {0, 10, 0, 3}, {10, 10, 0, 3}, {10, 0, 0, 0}});
    su_dRECT box;
    GetPointListBoundRect(&piece, &box);
    ExpectRect(box, 0, 0, 10, 7.5);

    CList<su_dPOINT> split;
    const su_dPOINT controls[4] = {{0, 0, 9, 1}, {0, 10, 0, 3}, {10, 10, 0, 3}, {10, 0, 9, 0}};
    SplitBezier(controls, &split);
    ASSERT_EQ(7, split.GetCount());
    // Splitting gives start kind 1, two controls, a join kind 2, two controls and the end kind 0;
    // only the outer points keep the input's byFlag 9.
    const BYTE kinds[7] = {1, 3, 3, 2, 3, 3, 0};
    POSITION pos = split.GetHeadPosition();
    for (int i = 0; i < 7; ++i)
    {
        const su_dPOINT& p = split.GetNext(pos);
        EXPECT_EQ(kinds[i], p.byKind) << i;
        EXPECT_EQ(i == 0 || i == 6 ? 9 : 0, p.byFlag) << i;
    }
    // The join is the curve's midpoint, x = (0 + 0 + 3·10 + 10)/8 = 5. The guard yields 0.0 if
    // index 3 were missing, so the check fails instead of dereferencing null.
    EXPECT_EQ(5.0, split.FindIndex(3) != nullptr ? split.GetAt(split.FindIndex(3)).x : 0.0);
}

TEST(BoundRectTest, OutlinesCloseOnTheirFirstPointAndStraightOnesGiveTheBoxOfTheirPoints)
{
    CList<su_dPOINT> closing;
    // A straight point (5,5), then a Bezier start (20,5) and two controls with no end point, so
    // the curve closes on (5,5). Its box reaches past 20 on x but not 40, and below 5 on y.
    AddPoints(closing, {{5, 5, 0, 0}, {20, 5, 0, 1}, {30, -10, 0, 3}, {40, -10, 0, 3}});
    su_dRECT box;
    GetPointListBoundRect(&closing, &box);
    EXPECT_NEAR(5, box.ptLow.x, 1e-9);
    EXPECT_GT(box.ptHigh.x, 20.0);
    EXPECT_LT(box.ptHigh.x, 40.0);
    EXPECT_LT(box.ptLow.y, 5.0);
    EXPECT_NEAR(5, box.ptHigh.y, 1e-9);

    CList<su_dPOINT> straight;
    // Straight points only: the box is the minimum and maximum of the coordinates, x -2..7 and y
    // -4..9.
    AddPoints(straight, {{1, 2, 0, 0}, {7, -4, 0, 0}, {3, 9, 0, 0}, {-2, 1, 0, 0}});
    GetPointListBoundRect(&straight, &box);
    ExpectRect(box, -2, -4, 7, 9);

    CList<su_dPOINT> empty;
    // An empty list gives an empty box with zero corners.
    GetPointListBoundRect(&empty, &box);
    EXPECT_TRUE(IsDRectEmpty(box));
    EXPECT_EQ(0.0, box.ptHigh.x);
}

TEST(BoundRectTest, DamagedOutlinesEndAndSkipNonFinitePoints)
{
    const double dInf = std::numeric_limits<double>::infinity();
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    CList<su_dPOINT> damaged;
    // Infinite and NaN coordinates and a piece with ±1e300 controls. The corners must stay finite
    // and still cover the finite points at x 0 and 4.
    AddPoints(damaged, {{0, 0, 0, 1}, {dInf, 1e308, 0, 3}, {-dInf, dNaN, 0, 3}, {4, 4, 0, 1}, {1e300, -1e300, 0, 3},
                        {-1e300, 1e300, 0, 3}, {2, 2, 0, 0}});
    su_dRECT box;
    GetPointListBoundRect(&damaged, &box);
    EXPECT_TRUE(std::isfinite(box.ptLow.x) && std::isfinite(box.ptLow.y));
    EXPECT_TRUE(std::isfinite(box.ptHigh.x) && std::isfinite(box.ptHigh.y));
    EXPECT_LE(box.ptLow.x, 0.0);
    EXPECT_GE(box.ptHigh.x, 4.0);
}

TEST(BoundRectTest, GroupBoxesUniteAndScalingKeepsTheLowCorner)
{
    CList<su_dPOINT> points;
    AddPoints(points, {{1, 1, 0, 0}, {3, 2, 0, 0}, {10, 10, 0, 0}, {12, 14, 0, 0}});
    CList<GROUP_INDEX> groups;
    // Ranges 0..1 and 2..3 cover all four points, so the united box spans (1,1) to (12,14).
    groups.AddTail(Group(0, 1));
    groups.AddTail(Group(2, 3));
    su_dRECT box;
    GetGroupListBoundRect(&points, &groups, &box);
    ExpectRect(box, 1, 1, 12, 14);

    // Scaling by 2 about the low corner (1,1) moves (12,14) to (1 + 2·11, 1 + 2·13) = (23,27).
    ScalePointList(&points, &groups, 2.0);
    GetGroupListBoundRect(&points, &groups, &box);
    ExpectRect(box, 1, 1, 23, 27);

    const double delta[2] = {-1.0, 0.5};
    // The first point (1,1) is not moved by scaling and shifts by (-1, 0.5) to (0, 1.5).
    OffsetPointList(&points, delta);
    EXPECT_EQ(0.0, points.GetHead().x);
    EXPECT_EQ(1.5, points.GetHead().y);

    CList<GROUP_INDEX> none;
    // With no groups the box is empty, even though points exist.
    GetGroupListBoundRect(&points, &none, &box);
    EXPECT_TRUE(IsDRectEmpty(box));
}

TEST(RectUnionTest, EmptyRectanglesAreIgnored)
{
    // Zero width and height make Rect(3,3,3,3) empty.
    const su_dRECT empty = Rect(3, 3, 3, 3);
    const su_dRECT a = Rect(0, 0, 4, 2);
    const su_dRECT b = Rect(2, -1, 8, 1);
    su_dRECT out = Rect(9, 9, 99, 99);
    // An empty rectangle on either side gives the other input unchanged.
    UnionDRect(empty, a, out);
    ExpectRect(out, 0, 0, 4, 2);
    UnionDRect(a, empty, out);
    ExpectRect(out, 0, 0, 4, 2);
    // The second input has zero height despite a tiny width, so both are empty and out becomes all
    // zeros, not either input.
    UnionDRect(empty, Rect(5, 5, 5.0000005, 5), out);
    ExpectRect(out, 0, 0, 0, 0);
    su_dRECT aliased = a;
    // The output may be one of the inputs; the union (0,-1)-(8,2) still comes out right.
    UnionDRect(aliased, b, aliased);
    ExpectRect(aliased, 0, -1, 8, 2);

    // Only the point rectangle is empty here; one unit of width or of height makes it non-empty.
    EXPECT_TRUE(IsIntRectEmpty(CRect(3, 5, 3, 5)));
    EXPECT_FALSE(IsIntRectEmpty(CRect(3, 5, 4, 5)));
    EXPECT_FALSE(IsIntRectEmpty(CRect(3, 5, 3, 6)));
    CRect rcOut(1, 1, 2, 2);
    // Two empty inputs give (0,0,0,0).
    UnionIntRect(CRect(3, 5, 3, 5), CRect(7, 7, 7, 7), rcOut);
    EXPECT_TRUE(rcOut.EqualRect(CRect(0, 0, 0, 0)));
    CRect rcA(0, 0, 4, 2);
    UnionIntRect(rcA, CRect(2, -1, 8, 1), rcA);
    EXPECT_TRUE(rcA.EqualRect(CRect(0, -1, 8, 2)));
    // An empty first input gives the second one.
    UnionIntRect(CRect(6, 6, 6, 6), CRect(1, 2, 3, 4), rcOut);
    EXPECT_TRUE(rcOut.EqualRect(CRect(1, 2, 3, 4)));
}

TEST(PaletteTest, ColourIndicesWrapAroundThePalette)
{
    MYCDC context;
    CList<COLOR_SELPAL> palette;
    context.pSelPalList = &palette;
    COLORREF crOut = 0x123456;
    // An empty palette or a null context returns false and leaves crOut untouched.
    EXPECT_FALSE(GetColorByIndex(&context, &crOut, 0));
    EXPECT_EQ(0x123456u, crOut);
    EXPECT_FALSE(GetColorByIndex(nullptr, &crOut, 0));

    const BYTE colours[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    // Red, green and blue entries whose byPosIndex equals their list position.
    for (BYTE i = 0; i < 3; ++i)
    {
        COLOR_SELPAL entry;
        entry.byRed = colours[i][0];
        entry.byGreen = colours[i][1];
        entry.byBlue = colours[i][2];
        entry.byPosIndex = i;
        palette.AddTail(entry);
    }
    const struct
    {
        int nIndex;
        COLORREF crExpected;
    } cases[] = {{0, RGB(255, 0, 0)}, {2, RGB(0, 0, 255)}, {3, RGB(255, 0, 0)}, {4, RGB(0, 255, 0)}};
    // Indices wrap by the palette size: 3 gives entry 0 (red) and 4 gives entry 1 (green).
    for (const auto& c : cases)
    {
        ASSERT_TRUE(GetColorByIndex(&context, &crOut, c.nIndex)) << c.nIndex;
        EXPECT_EQ(c.crExpected, crOut) << c.nIndex;
    }
    // Once the last entry's byPosIndex is 9, index 2 matches no entry, so the lookup fails and
    // keeps crOut.
    palette.GetTail().byPosIndex = 9;
    crOut = 0x123456;
    EXPECT_FALSE(GetColorByIndex(&context, &crOut, 2));
    EXPECT_EQ(0x123456u, crOut);
}

TEST(ByteListTest, ValuesPackIntoWholeAndHundredthByteAndBack)
{
    CList<double> values;
    for (double d : {1.25, 0.5, 3.0})
        values.AddTail(d);
    BYTE* pData = nullptr;
    int nLength = 0;
    // Each value packs into two bytes, whole part then hundredths: 1.25 becomes 1, 25, so three
    // values give six bytes.
    DoubleListToBytes(&pData, &nLength, &values);
    ASSERT_EQ(6, nLength);
    EXPECT_EQ(std::vector<BYTE>({1, 25, 0, 50, 3, 0}), std::vector<BYTE>(pData, pData + nLength));
    CList<double> back;
    back.AddTail(-7.0);
    // Unpacking appends after the existing -7.0 instead of replacing it.
    BytesToDoubleList(pData, &nLength, &back);
    EXPECT_EQ(std::vector<double>({-7.0, 1.25, 0.5, 3.0}), Values(back));
    // The caller owns the buffer and frees it with delete[].
    delete[] pData;

    const struct
    {
        double dValue;
        BYTE byWhole;
        BYTE byHundredths;
    } cases[] = {{0.29, 0, 28}, {255.99, 255, 99}, {300.0, 255, 99}, {-1.5, 0, 0},
                 {std::numeric_limits<double>::quiet_NaN(), 0, 0}};
    // 0.29·100 in double is just under 29, so truncation gives 28 hundredths. Values above 255.99
    // saturate at 255, 99, and negatives and NaN become 0, 0.
    for (const auto& c : cases)
    {
        CList<double> one;
        one.AddTail(c.dValue);
        DoubleListToBytes(&pData, &nLength, &one);
        EXPECT_EQ(c.byWhole, pData[0]) << c.dValue;
        EXPECT_EQ(c.byHundredths, pData[1]) << c.dValue;
        delete[] pData;
    }
}

TEST(AppendGroupsTest, IndicesBecomePositionsOfTheAppendedEntries)
{
    CList<su_dPOINT> dstPoints;
    for (int i = 0; i < 5; ++i)
        dstPoints.AddTail(su_dPOINT{double(i), 0, 0, 0});
    CList<GROUP_INFO> dstGroups;
    dstGroups.AddTail(GROUP_INFO());
    dstGroups.AddTail(GROUP_INFO());

    CList<su_dPOINT> srcPoints;
    for (int i = 0; i < 4; ++i)
        srcPoints.AddTail(su_dPOINT{100.0 + i, 0, 0, 0});
    CList<GROUP_INDEX> srcGroups;
    GROUP_INDEX linked = Group(0, 1, GROUP_INDEX::KIND_LINKED);
    // Link indices refer to the source lists: nGroup1 0 is the group itself and nGroup2 9 matches
    // no group.
    GROUP_LINK& full = *linked.NewLink(GROUP_LINK::FORM_FULL);
    full.ptFirst = su_dPOINT{1, 2, 3, 1};
    full.nGroup1 = 0;  // itself: not converted yet
    full.nGroup2 = 9;
    full.dValue1 = 4.5;
    srcGroups.AddTail(linked);
    GROUP_INDEX brief = Group(2, 3, GROUP_INDEX::KIND_BRIEF);
    brief.NewLink(GROUP_LINK::FORM_BRIEF)->nPoint1 = 2;
    srcGroups.AddTail(brief);
    GROUP_INDEX plain = Group(1, 7);
    plain.NewLink(GROUP_LINK::FORM_BRIEF);
    srcGroups.AddTail(plain);

    AppendIndexGroups(&srcPoints, &srcGroups, &dstPoints, &dstGroups);
    ASSERT_EQ(9, dstPoints.GetCount());
    ASSERT_EQ(5, dstGroups.GetCount());
    // The first appended group sits at index 2, and its first point is destination position 5, the
    // source point with x 100.
    const GROUP_INFO& first = dstGroups.GetAt(dstGroups.FindIndex(2));
    EXPECT_EQ(dstPoints.FindIndex(5), first.posFirst);
    EXPECT_EQ(100.0, dstPoints.GetAt(first.posFirst).x);
    ASSERT_NE(nullptr, first.pLink);
    // A link index to the group itself, or out of range like 9, gives a null position; plain
    // values and the copied point carry over.
    EXPECT_EQ(nullptr, first.pLink->posGroup1);
    EXPECT_EQ(nullptr, first.pLink->posPoint1);
    EXPECT_EQ(nullptr, first.pLink->posGroup2);
    EXPECT_EQ(4.5, first.pLink->dValue1);
    EXPECT_EQ(3, first.pLink->ptFirst.byFlag);
    const GROUP_INFO& second = dstGroups.GetAt(dstGroups.FindIndex(3));
    ASSERT_NE(nullptr, second.pLink);
    // The brief link resolves to the first appended group (index 2), and its point index 2 becomes
    // destination position 5 + 2 = 7.
    EXPECT_EQ(dstGroups.FindIndex(2), second.pLink->posGroup1);
    EXPECT_EQ(dstPoints.FindIndex(7), second.pLink->posPoint1);
    const GROUP_INFO& third = dstGroups.GetTail();
    // The plain group drops its link, and its last index 7, past the four source points, gives a
    // null position.
    EXPECT_EQ(nullptr, third.pLink);
    EXPECT_EQ(nullptr, third.posLast);
}

TEST(ListCopyTest, GroupsAndRangesCopyIndependently)
{
    CList<su_dPOINT> points;
    for (int i = 0; i < 6; ++i)
        points.AddTail(su_dPOINT{double(i), 0, 0, 0});
    const struct
    {
        int nFirst;
        int nLast;
        std::vector<double> expected;
    } extracts[] = {{3, 3, {3}}, {3, 1, {3, 4, 5}}, {4, 99, {4, 5}}, {9, 9, {}}, {-1, 2, {}}};
    // First 3, last 1 runs from 3 to the end; a last index past the end is clipped; a first index
    // outside 0..5 gives nothing.
    for (const auto& c : extracts)
    {
        CList<su_dPOINT> out;
        ExtractGroupByIndex(&points, Group(c.nFirst, c.nLast), &out);
        std::vector<double> xs;
        for (POSITION pos = out.GetHeadPosition(); pos != nullptr;)
            xs.push_back(out.GetNext(pos).x);
        EXPECT_EQ(c.expected, xs) << c.nFirst << ".." << c.nLast;
    }

    const struct
    {
        int nFrom;
        int nTo;
        INT_PTR nCount;
    } ranges[] = {{1, 3, 3}, {3, 1, 0}, {6, 8, 0}, {4, 9, 2}};
    // out's dummy entry is replaced: 1..3 gives 3 points, a reversed range or a start past the end
    // gives none, and 4..9 is clipped to 2.
    for (const auto& c : ranges)
    {
        CList<su_dPOINT> out;
        out.AddTail(su_dPOINT());
        CopyPointRange(&out, &points, c.nFrom, c.nTo);
        EXPECT_EQ(c.nCount, out.GetCount()) << c.nFrom << ".." << c.nTo;
    }

    CList<GROUP_INDEX> src;
    GROUP_INDEX linked = Group(0, 1, GROUP_INDEX::KIND_LINKED);
    linked.NewLink(GROUP_LINK::FORM_FULL)->nGroup2 = 4;
    src.AddTail(linked);
    CList<GROUP_INDEX> dst;
    dst.AddTail(linked);
    // Copying replaces dst's entry and copies the link itself: the copy's pLink is a separate
    // object and keeps nGroup2 after src.RemoveAll.
    CopyGroupIndexList(&dst, &src);
    ASSERT_EQ(1, dst.GetCount());
    ASSERT_NE(src.GetHead().pLink, dst.GetHead().pLink);
    src.RemoveAll();
    EXPECT_EQ(4, dst.GetHead().pLink->nGroup2);
}

TEST(PointCompareTest, PointsMatchWithinAThousandthWithTheSameKind)
{
    const su_dPOINT a{1.0, 2.0, 0, 1};
    // Coordinates match within 0.001 on each axis and byFlag is ignored, but byKind must be equal:
    // 0.0009 off passes, 0.0011 fails.
    EXPECT_TRUE(PointsEqual(a, su_dPOINT{1.0009, 1.9991, 7, 1}));
    EXPECT_FALSE(PointsEqual(a, su_dPOINT{1.0, 2.0, 0, 2}));
    EXPECT_FALSE(PointsEqual(a, su_dPOINT{1.0011, 2.0, 0, 1}));
    const su_dPOINT triple[3] = {a, a, a};
    su_dPOINT other[3] = {a, a, a};
    EXPECT_TRUE(PointTriplesEqual(triple, other));
    // Triples compare point by point, so a different kind in the last point fails the whole
    // triple.
    other[2].byKind = 0;
    EXPECT_FALSE(PointTriplesEqual(triple, other));
    double dDistance = 0;
    // A 3-4-5 triangle gives distance 5.
    CalcDistance(0, 0, 3, 4, dDistance);
    EXPECT_EQ(5.0, dDistance);
}

TEST_F(UnitScaleTest, LengthsConvertByTheDisplayUnitFactor)
{
    // The scale starts at 1.0, millimetres, before any test changes it.
    EXPECT_EQ(1.0, g_dUnitScale);
    // Scale 0.1 is centimetres (10 mm shows as 1.0), and 1/25.4 is inches (1 inch is 25.4 mm).
    g_dUnitScale = 0.1;
    EXPECT_DOUBLE_EQ(1.0, ToUserUnit(10));
    g_dUnitScale = 1 / 25.4;
    EXPECT_DOUBLE_EQ(10 / 25.4, ToUserUnit(10));
    EXPECT_DOUBLE_EQ(25.4, FromUserUnit(1));
}

// The one map between the insert tools and the kinds they draw, both ways: every drawing tool's kind leads back to
// it, the other inputs draw nothing, and the kinds no tool draws have no tool.
TEST(InputToolTest, EachDrawingToolAndItsKindLeadToEachOther)
{
    using T = InputTool;
    using K = ObjectKind;
    const struct
    {
        int nInsert;
        int nKind;
    } tools[] = {{T::INSERT_POLYLINE, K::TYPE_POLYLINE},
                 {T::INSERT_ELLIPSE, K::TYPE_ELLIPSE},
                 {T::INSERT_RECTANGLE, K::TYPE_RECTANGLE},
                 {T::INSERT_TEXT, K::TYPE_TEXT},
                 {T::INSERT_MANUAL_STITCH, K::TYPE_MANUAL},
                 {T::INSERT_RUN_LINE, K::TYPE_RUN_LINE},
                 {T::INSERT_BRANCH, K::TYPE_BRANCH},
                 {T::INSERT_SATIN_ALTERNATE, K::TYPE_SATIN_ALTERNATE},
                 {T::INSERT_SATIN_RAILS, K::TYPE_SATIN_RAILS},
                 {T::INSERT_CENTRE_SATIN, K::TYPE_CENTRE_SATIN},
                 {T::INSERT_FILL, K::TYPE_FILL},
                 {T::INSERT_STAR, K::TYPE_STAR},
                 {T::INSERT_FILL_INNER, K::TYPE_FILL_INNER},
                 {T::INSERT_APPLIQUE, K::TYPE_APPLIQUE}};
    // Each pair is checked in both directions, so a mismatch in either map fails.
    for (const auto& tool : tools)
    {
        EXPECT_EQ(T::KindOf(tool.nInsert), tool.nKind) << tool.nInsert;
        EXPECT_EQ(T::InsertOf(tool.nKind), tool.nInsert) << tool.nKind;
    }
    // Measuring, guide lines, polygon selection and the out-of-range value 16 draw no kind.
    for (int nInsert :
         {int{T::INSERT_NONE}, int{T::INSERT_MEASURE}, int{T::INSERT_GUIDE_LINE}, int{T::INSERT_POLYGON_SELECT}, 16})
        EXPECT_EQ(T::KindOf(nInsert), K::TYPE_NONE) << nInsert;
    // Kinds that no tool draws map back to INSERT_NONE.
    for (int nKind :
         {int{K::TYPE_NONE}, int{K::TYPE_OTHER_TEXT}, int{K::TYPE_OTHER_STITCHES}, int{K::TYPE_OTHER_OUTLINE}})
        EXPECT_EQ(T::InsertOf(nKind), T::INSERT_NONE) << nKind;
}

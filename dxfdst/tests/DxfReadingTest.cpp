// Reading DXF entities into points and groups, their geometry, bounds and fitting.
#include "CDxfText.h"
#include "CReadDXF.h"
#include "PeekoraTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

#include <cmath>

namespace
{
// Turns atan2 radians into degrees.
const double kPi = 3.141592653589793;

// Expected shape of one group: kinds spells the byKind of each point as a digit, so its length is
// the point count; closed is the group's closed flag.
struct GroupShape
{
    const char* kinds;
    int closed;
};

// One table row: a name for tracing, the DXF text, and the expected groups in file order.
struct ReadCase
{
    const char* name;
    std::string dxf;
    std::vector<GroupShape> groups;
};

// Writes the text to a temporary .dxf file and reads it raw, before any fitting.
Outline ReadText(const std::string& text)
{
    CString path = TempPath(L".dxf");
    WriteBytes(path, text);
    return ReadRaw(path);
}

// Folds atan2 into [0, 360): the point (0, -1) about the origin gives -90, returned as 270.
double AngleOf(double x, double y, double cx, double cy)
{
    double degrees = std::atan2(y - cy, x - cx) * 180 / kPi;
    return degrees < 0 ? degrees + 360 : degrees;
}

// Point of a cubic piece at t = 1/2.
su_dPOINT BezierMiddle(const std::vector<su_dPOINT>& p, size_t from)
{
    su_dPOINT m;
    // The Bernstein weights at t = 1/2 are 1, 3, 3, 1 over 8; for (0, 0), (0, 1), (1, 1), (1, 0)
    // this gives x = 4/8 = 0.5 and y = 6/8 = 0.75.
    m.x = (p[from].x + 3 * p[from + 1].x + 3 * p[from + 2].x + p[from + 3].x) / 8;
    m.y = (p[from].y + 3 * p[from + 1].y + 3 * p[from + 2].y + p[from + 3].y) / 8;
    return m;
}

void ExpectPoint(const su_dPOINT& p, double x, double y, const char* what)
{
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
}

// A TEXT whose value line is the given text, then a LINE from (1, 2) to (3, 4), so a test can
// check that a long value line does not stop the LINE from being read.
std::string LongTextThenLine(const std::string& text)
{
    return DxfEntitiesFromLines({"  0", "TEXT", " 10", "0", " 20", "0", "  1", text, "  0", "LINE", " 10", "1",
                                 " 20", "2", " 11", "3", " 21", "4"});
}

// Each repeat adds two bytes, so 200 characters make 400 bytes, beyond the 259 named in the case.
std::string GbkText(size_t characters)
{
    std::string text;
    for (size_t i = 0; i < characters; ++i)
        text += "\xD6\xD0"; // one Chinese character in code page 936
    return text;
}
} // namespace

TEST(DxfReading, EntityTable)
{
    // Groups follow file order. LINE gives 2 points, CIRCLE and ELLIPSE 3, an arc of up to 90
    // degrees 4 and a wider one 7, with equal start and end angles counting as a full turn. A
    // SPLINE through three fit points gives 7 points, and closing it drops the last point, leaving
    // 6. Entities cut short by a missing group end at the next code-0 pair.
    const std::vector<ReadCase> cases = {
        {"LINE, CIRCLE and ARC in file order",
         DxfEntities("0 LINE 10 0 20 0 11 10 21 5 0 CIRCLE 10 5 20 5 40 2 0 ARC 10 0 20 0 40 1 50 0 51 90"),
         {{"00", 0}, {"890", 1}, {"1331", 0}}},
        {"entities without a conversion",
         DxfEntities("0 POINT 10 1 20 1 0 VERTEX 10 1 20 1 0 TEXT 10 1 20 1 1 hi 0 MTEXT 10 1 20 1 0 INSERT 10 1 20 1 "
                     "0 BLOCK 10 1 20 1 0 ENDBLK 8 0 0 DIMENSION 10 1 20 1 0 HATCH 10 1 20 1"),
         {}},
        {"lower-case names are no entity and no section end",
         DxfEntities("0 line 10 0 20 0 11 1 21 1 0 endsec 0 LINE 10 0 20 0 11 1 21 1"),
         {{"00", 0}}},
        {"names with trailing blanks match",
         DxfEntitiesFromLines({"  0", "LINE  ", " 10", "0", " 20", "0", " 11", "1", " 21", "1"}),
         {{"00", 0}}},
        {"LINE", DxfEntities("0 LINE 10 0 20 0 11 10 21 5"), {{"00", 0}}},
        {"open LWPOLYLINE", DxfEntities("0 LWPOLYLINE 90 4 70 0 10 0 20 0 10 4 20 0 10 4 20 3 10 0 20 3"), {{"0000", 0}}},
        {"closed LWPOLYLINE keeps all vertices",
         DxfEntities("0 LWPOLYLINE 90 4 70 1 10 0 20 0 10 4 20 0 10 4 20 3 10 0 20 3"),
         {{"0000", 1}}},
        {"CIRCLE", DxfEntities("0 CIRCLE 10 5 20 5 40 2"), {{"890", 1}}},
        {"ARC 0 to 90", DxfEntities("0 ARC 10 0 20 0 40 1 50 0 51 90"), {{"1331", 0}}},
        {"ARC 0 to 150", DxfEntities("0 ARC 10 0 20 0 40 1 50 0 51 150"), {{"1332331", 0}}},
        {"ARC 30 to 30 is a full turn", DxfEntities("0 ARC 10 0 20 0 40 1 50 30 51 30"), {{"1332331", 0}}},
        {"ARC 350 to 20", DxfEntities("0 ARC 10 0 20 0 40 1 50 350 51 20"), {{"1331", 0}}},
        {"ELLIPSE", DxfEntities("0 ELLIPSE 10 100 20 100 11 50 21 0 40 0.5 41 0 42 6.283"), {{"890", 1}}},
        {"SPLINE through fit points", DxfEntities("0 SPLINE 70 0 73 4 74 3 10 9 20 9 11 0 21 0 11 5 21 5 11 10 21 0"),
         {{"1332331", 0}}},
        {"closed SPLINE drops its last point", DxfEntities("0 SPLINE 70 1 74 3 11 0 21 0 11 5 21 5 11 10 21 0"),
         {{"133233", 1}}},
        {"SPLINE by six control points",
         DxfEntities("0 SPLINE 70 0 73 6 74 0 10 0 20 0 10 6 20 6 10 12 20 0 10 18 20 6 10 24 20 0 10 30 20 6"),
         {{"1332332331", 0}}},
        {"POLYLINE takes its VERTEX points and ends at SEQEND",
         DxfEntities("0 POLYLINE 66 1 10 0 20 0 0 VERTEX 10 1 20 1 0 VERTEX 10 5 20 1 0 VERTEX 10 5 20 4 0 SEQEND "
                     "0 LINE 10 0 20 0 11 1 21 1"),
         {{"000", 1}, {"00", 0}}},
        {"open POLYLINE imports closed", DxfEntities("0 POLYLINE 70 0 0 VERTEX 10 1 20 1 0 VERTEX 10 5 20 1 0 SEQEND"),
         {{"00", 1}}},
        {"closed MLINE keeps all vertices", DxfEntities("0 MLINE 71 3 72 3 10 0 20 0 11 0 21 0 11 10 21 0 11 10 21 10"),
         {{"000", 1}}},
        {"open MLINE", DxfEntities("0 MLINE 71 1 72 2 11 0 21 0 11 10 21 0"), {{"00", 0}}},
        {"LINE without 11 ends at the next entity",
         DxfEntities("0 LINE 10 1000 20 1000 0 CIRCLE 10 5 20 5 40 2"),
         {{"0", 0}, {"890", 1}}},
        {"CIRCLE without 40, ARC without 51 and ELLIPSE without 42 end at the next entity",
         DxfEntities("0 CIRCLE 10 5 20 5 0 ARC 10 0 20 0 40 1 50 0 0 ELLIPSE 10 0 20 0 11 2 21 0 40 0.5 "
                     "0 LINE 10 0 20 0 11 1 21 1"),
         {{"890", 1}, {"1332331", 0}, {"890", 1}, {"00", 0}}},
        {"LWPOLYLINE and MLINE whose count never runs out end at the next entity",
         DxfEntities("0 LWPOLYLINE 90 9 10 0 20 0 10 1 20 0 0 MLINE 72 9 11 0 21 0 11 1 21 1 0 LINE 10 0 20 0 11 1 21 1"),
         {{"00", 1}, {"00", 1}, {"00", 0}}},
        {"a code-0 pair in the place of y drops the half point",
         DxfEntities("0 LINE 10 5 0 CIRCLE 10 1 20 1 40 1"),
         {{"890", 1}}},
        {"entities without points make no group",
         DxfEntities("0 LWPOLYLINE 90 0 0 SPLINE 73 0 0 POLYLINE 10 0 20 0 0 SEQEND 0 LINE 10 1 20 1 11 2 21 2"),
         {{"00", 0}}},
        {"empty ENTITIES section", DxfEntities(""), {}},
        {"a missing value line ends the reading",
         "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n1\n 20\n1\n 11\n5\n 21",
         {{"0", 0}}},
        {"a value line longer than any buffer", LongTextThenLine(std::string(5000, 'x')), {{"00", 0}}},
        {"a Chinese text longer than 259 bytes", LongTextThenLine(GbkText(200)), {{"00", 0}}},
        {"entities outside ENTITIES are not read",
         "  0\nSECTION\n  2\nBLOCKS\n  0\nLINE\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n  0\nENDSEC\n  0\nEOF\n",
         {}},
    };
    // For each case the test checks the group count, that the groups tile the points, then kinds
    // and closed for each group, the colour of every group and byFlag 0 on every point.
    for (const ReadCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Outline outline = ReadText(c.dxf);
        ASSERT_EQ(outline.groups.size(), c.groups.size());
        EXPECT_TRUE(GroupsTileThePoints(outline));
        for (size_t g = 0; g < c.groups.size(); ++g)
        {
            EXPECT_EQ(outline.Kinds(g), c.groups[g].kinds) << "group " << g;
            EXPECT_EQ(outline.groups[g].closed, c.groups[g].closed) << "group " << g;
            EXPECT_EQ(static_cast<COLORREF>(outline.groups[g].colour), 0xDADADAu);
        }
        for (const su_dPOINT& p : outline.points)
            EXPECT_EQ(p.byFlag, 0);
    }
}

TEST(DxfReading, PointsOfLinesCirclesAndEllipses)
{
    // The z values in groups 30 and 31 are passed over; the points keep only x and y.
    Outline line = ReadText(DxfEntities("0 LINE 10 0 20 0 30 7 11 10 21 5 31 7"));
    ASSERT_EQ(line.points.size(), 2u);
    ExpectPoint(line.points[0], 0, 0, "line start");
    ExpectPoint(line.points[1], 10, 5, "line end");

    // The three stored points lie at 0, 90 and 180 degrees around (5, 5) with radius 2.
    Outline circle = ReadText(DxfEntities("0 CIRCLE 10 5 20 5 40 2"));
    ExpectPoint(circle.points[0], 7, 5, "circle first");
    ExpectPoint(circle.points[1], 5, 7, "circle second");
    ExpectPoint(circle.points[2], 3, 5, "circle third");

    // Major axis (50, 0) with ratio 0.5 makes the minor half axis 25, giving (150, 100), (100,
    // 125) and (50, 100).
    Outline ellipse = ReadText(DxfEntities("0 ELLIPSE 10 100 20 100 11 50 21 0 40 0.5 42 6.283"));
    ExpectPoint(ellipse.points[0], 150, 100, "ellipse major end");
    ExpectPoint(ellipse.points[1], 100, 125, "ellipse minor end");
    ExpectPoint(ellipse.points[2], 50, 100, "ellipse opposite end");

    // Without group 10 the centre is the origin; without 40 the radius is 10.
    Outline bare = ReadText(DxfEntities("0 CIRCLE 8 0"));
    ExpectPoint(bare.points[0], 10, 0, "default circle");
}

TEST(DxfReading, ArcsFollowTheirSweep)
{
    struct ArcCase
    {
        double start, end;
        double midAngle; // angle of the point halfway along the arc
    };
    // The sweep runs counter-clockwise from start to end, wrapping past 360: 350 to 20 sweeps 30
    // degrees with its middle at 5, 200 to 100 sweeps 260 with its middle at 330, and 30 to 30 is
    // a full turn with its middle at 210.
    const ArcCase cases[] = {{0, 90, 45}, {0, 150, 75}, {350, 20, 5}, {350, 60, 25}, {30, 30, 210}, {90, 270, 180},
                             {10, 190, 100}, {200, 100, 330}, {-30, 30, 0}};
    const double cx = 10, cy = -4, r = 3;
    for (const ArcCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
        char pairs[128];
        snprintf(pairs, sizeof pairs, "0 ARC 10 %g 20 %g 40 %g 50 %g 51 %g", cx, cy, r, c.start, c.end);
        Outline arc = ReadText(DxfEntities(pairs));
        const std::vector<su_dPOINT>& p = arc.points;
        // Four points make one cubic piece; seven make two that share p[3], which is then the
        // point halfway along the arc.
        ASSERT_TRUE(p.size() == 4 || p.size() == 7);
        // std::remainder folds the difference into [-180, 180], so 360 and 0 count as equal.
        EXPECT_NEAR(std::remainder(AngleOf(p.front().x, p.front().y, cx, cy) - c.start, 360.0), 0.0, 1e-6);
        EXPECT_NEAR(std::remainder(AngleOf(p.back().x, p.back().y, cx, cy) - c.end, 360.0), 0.0, 1e-6);
        su_dPOINT mid = p.size() == 7 ? p[3] : BezierMiddle(p, 0);
        EXPECT_NEAR(std::hypot(mid.x - cx, mid.y - cy), r, 1e-3 * r);
        double angle = AngleOf(mid.x, mid.y, cx, cy);
        EXPECT_NEAR(std::remainder(angle - c.midAngle, 360.0), 0.0, 0.5);
        // Every piece's own t = 1/2 point must lie within 1 percent of the radius.
        for (size_t piece = 0; piece + 3 < p.size(); piece += 3)
            EXPECT_NEAR(std::hypot(BezierMiddle(p, piece).x - cx, BezierMiddle(p, piece).y - cy), r, 1e-2 * r);
    }
}

TEST(DxfReading, SplinesGoThroughTheirDefiningPoints)
{
    // The control points in groups 10 and 20 are passed over when group 11 fit points exist; each
    // fit point sits exactly at every third index, so three fit points give 7 points.
    Outline fit = ReadText(DxfEntities("0 SPLINE 73 2 74 3 10 99 20 99 10 98 20 98 11 0 21 0 11 5 21 5 11 10 21 0"));
    ASSERT_EQ(fit.points.size(), 7u);
    ExpectPoint(fit.points[0], 0, 0, "first fit point");
    ExpectPoint(fit.points[3], 5, 5, "second fit point");
    ExpectPoint(fit.points[6], 10, 0, "third fit point");

    // Q0 .. Q5 reduce to Q0, S1, Q4, Q5 with S1 = (Q1 + 4 Q2 + Q3) / 6.
    Outline control =
        ReadText(DxfEntities("0 SPLINE 73 6 74 0 10 0 20 0 10 6 20 6 10 12 20 0 10 18 20 6 10 24 20 0 10 30 20 6"));
    // Six control points give three pieces, 10 points.
    ASSERT_EQ(control.points.size(), 10u);
    ExpectPoint(control.points[0], 0, 0, "Q0");
    // Q1 = (6, 6), Q2 = (12, 0) and Q3 = (18, 6) give S1 = ((6 + 48 + 18) / 6, (6 + 0 + 6) / 6) =
    // (12, 2).
    ExpectPoint(control.points[3], (6 + 48 + 18) / 6.0, (6 + 0 + 6) / 6.0, "S1");
    ExpectPoint(control.points[6], 24, 0, "Q4");
    ExpectPoint(control.points[9], 30, 6, "Q5");
}

TEST(DxfReading, NumbersOutsideTheRangeAreTamed)
{
    // 1e999 reads as infinity and nan as not-a-number, and both become 0; 1e20 and -1e300 clamp to
    // plus and minus 1073741823, which is 2^30 - 1.
    Outline outline = ReadText(DxfEntities("0 LINE 10 1e999 20 nan 11 1e20 21 -1e300"));
    ASSERT_EQ(outline.points.size(), 2u);
    ExpectPoint(outline.points[0], 0, 0, "infinite and not-a-number count as 0");
    ExpectPoint(outline.points[1], 1073741823.0, -1073741823.0, "huge values are clamped");

    // Even a centre and radius of 1e300 must give finite points within the clamp.
    Outline circle = ReadText(DxfEntities("0 CIRCLE 10 1e300 20 0 40 1e300"));
    for (const su_dPOINT& p : circle.points)
    {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_LE(std::fabs(p.x), 1073741823.0);
    }
}

TEST(DxfReading, LineEndsDoNotMatter)
{
    const std::string text = DxfEntities("0 LINE 10 1.5 20 2 11 3 21 4 0 CIRCLE 10 5 20 5 40 2 "
                                         "0 LWPOLYLINE 90 3 70 1 10 0 20 0 10 4 20 0 10 4 20 3");
    Outline lf = ReadText(text);
    Outline crlf = ReadText(ToCrLf(text));
    // 8 points: 2 from the line, 3 from the circle and 3 from the polygon.
    ASSERT_EQ(lf.points.size(), 8u);
    ASSERT_EQ(crlf.points.size(), lf.points.size());
    ASSERT_EQ(crlf.groups.size(), lf.groups.size());
    for (size_t i = 0; i < lf.points.size(); ++i)
    {
        EXPECT_EQ(crlf.points[i].x, lf.points[i].x);
        EXPECT_EQ(crlf.points[i].y, lf.points[i].y);
        EXPECT_EQ(crlf.points[i].byKind, lf.points[i].byKind);
    }
    for (size_t g = 0; g < lf.groups.size(); ++g)
    {
        EXPECT_EQ(crlf.groups[g].first, lf.groups[g].first);
        EXPECT_EQ(crlf.groups[g].last, lf.groups[g].last);
        EXPECT_EQ(crlf.groups[g].closed, lf.groups[g].closed);
    }
}

TEST(DxfReading, MissingFileAppendsNothing)
{
    // A missing file gives an empty outline from both the raw read and Import.
    Outline outline = ReadRaw(TempPath(L".dxf"));
    EXPECT_TRUE(outline.points.empty());
    EXPECT_TRUE(outline.groups.empty());
    Outline imported = Import(L"Z:\\no\\such\\folder\\drawing.dxf");
    EXPECT_TRUE(imported.points.empty());
    EXPECT_TRUE(imported.groups.empty());
}

TEST(DxfBounds, GroupsBoundRectIsTheTrueUnion)
{
    struct BoundsCase
    {
        const char* name;
        const char* pairs;
        RECT expected;
    };
    // A LINE without group 11 forms a one-point group at (1000, 1000), which is left out of the
    // union. The turned ellipse has its major axis along y at length 20 and a minor half axis of
    // 10, giving -10..10 by -20..20. With only a one-point group, the rectangle is set to zero
    // over the -5 sentinel.
    const BoundsCase cases[] = {
        {"one line", "0 LINE 10 10 20 20 11 110 21 70", {10, 20, 110, 70}},
        {"two vertical lines", "0 LINE 10 10 20 0 11 10 21 40 0 LINE 10 50 20 5 11 50 21 30", {10, 0, 50, 40}},
        {"a one-point group does not count", "0 LINE 10 1000 20 1000 0 LINE 10 0 20 0 11 10 21 10", {0, 0, 10, 10}},
        {"a circle counts whole", "0 CIRCLE 10 50 20 50 40 40", {10, 10, 90, 90}},
        {"a turned ellipse counts whole", "0 ELLIPSE 10 0 20 0 11 0 21 20 40 0.5 42 1", {-10, -20, 10, 20}},
        {"a single point only", "0 LINE 10 7 20 8", {0, 0, 0, 0}},
    };
    for (const BoundsCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CString path = TempPath(L".dxf");
        WriteBytes(path, DxfEntities(c.pairs));
        CReadDXF reader;
        CList<GROUP_INFO> groups;
        CList<su_dPOINT> points;
        reader.ReadDxfFile(path, &groups, &points);
        CRect rect(-5, -5, -5, -5);
        reader.GetGroupsBoundRect(&groups, &points, &rect);
        EXPECT_EQ(rect.left, c.expected.left);
        EXPECT_EQ(rect.top, c.expected.top);
        EXPECT_EQ(rect.right, c.expected.right);
        EXPECT_EQ(rect.bottom, c.expected.bottom);
    }
}

TEST(DxfBounds, CountGroupPointsStepsToTheLastPoint)
{
    CReadDXF reader;
    CList<su_dPOINT> points;
    su_dPOINT p;
    POSITION first = points.AddTail(p);
    points.AddTail(p);
    POSITION third = points.AddTail(p);
    // The count runs from first to last inclusive, giving 3; equal positions or a null start give
    // -1.
    EXPECT_EQ(reader.CountGroupPoints(&points, first, third), 3);
    EXPECT_EQ(reader.CountGroupPoints(&points, first, first), -1);
    EXPECT_EQ(reader.CountGroupPoints(&points, nullptr, third), -1);
}

TEST(DxfFitting, ImportMovesIntoTheDesignFrame)
{
    struct ImportCase
    {
        const char* name;
        const char* pairs;
        std::vector<std::pair<double, double>> expected;
    };
    // Import keeps scale 1, maps x to x - left - 1 and flips y to bottom + 1 - y; for the circle's
    // box 3..7, (7, 5) becomes (3, 3).
    const ImportCase cases[] = {
        {"line", "0 LINE 10 10 20 20 11 110 21 70", {{-1, 51}, {99, 1}}},
        {"horizontal line", "0 LINE 10 0 20 5 11 10 21 5", {{-1, 1}, {9, 1}}},
        {"vertical line", "0 LINE 10 3 20 0 11 3 21 10", {{-1, 11}, {-1, 1}}},
        {"two vertical lines", "0 LINE 10 10 20 0 11 10 21 40 0 LINE 10 50 20 5 11 50 21 30",
         {{-1, 41}, {-1, 1}, {39, 36}, {39, 11}}},
        {"circle", "0 CIRCLE 10 5 20 5 40 2", {{3, 3}, {1, 1}, {-1, 3}}},
    };
    for (const ImportCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CString path = TempPath(L".dxf");
        WriteBytes(path, DxfEntities(c.pairs));
        Outline outline = Import(path);
        ASSERT_EQ(outline.points.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            ExpectPoint(outline.points[i], c.expected[i].first, c.expected[i].second, "imported point");
    }
}

TEST(DxfFitting, PreviewScaleStaysFinite)
{
    struct FitCase
    {
        const char* name;
        RECT rect;
        SIZE size;
        double x, y;           // one point inside the rectangle
        double expectX, expectY;
    };
    // The cases fit x' = (x - left) s + (W - width s) / 2 - 1 and y' = (bottom - y) s + (H -
    // height s) / 2 + 1. For a zero width, s = 100 / 50 = 2, so x = 10 lands at 0 + 50 - 1 = 49.
    // For a single point, s = 1 and 200 x 100 centre it, so (7, 8) goes to (106, 43).
    const FitCase cases[] = {
        {"line into 200 x 100", {10, 20, 110, 70}, {200, 100}, 110, 70, 199, 1},
        {"zero width takes the height ratio", {10, 0, 10, 50}, {100, 100}, 10, 50, 49, 1},
        {"zero height takes the width ratio", {0, 5, 50, 5}, {100, 100}, 50, 5, 99, 51},
        {"a single point keeps its size", {0, 0, 0, 0}, {200, 100}, 7, 8, 106, 43},
    };
    for (const FitCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CReadDXF reader;
        CList<su_dPOINT> points;
        su_dPOINT p;
        p.x = c.x;
        p.y = c.y;
        // A byKind of 3 must come through fitting unchanged.
        p.byKind = 3;
        points.AddTail(p);
        CSize size(c.size.cx, c.size.cy);
        reader.FitPointsToSize(nullptr, &points, CRect(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom), &size);
        const su_dPOINT& fitted = points.GetHead();
        EXPECT_NEAR(fitted.x, c.expectX, 1e-9);
        EXPECT_NEAR(fitted.y, c.expectY, 1e-9);
        EXPECT_EQ(fitted.byKind, 3);
    }
}

TEST(DxfFitting, EllipseToBezierMakesFourQuarters)
{
    CReadDXF reader;
    // The first three circle points at 0, 90 and 180 degrees around (5, 5) with radius 2; the
    // byKind values must be replaced in the output.
    su_dPOINT three[3];
    three[0].x = 7, three[0].y = 5, three[0].byKind = 8;
    three[1].x = 5, three[1].y = 7, three[1].byKind = 9;
    three[2].x = 3, three[2].y = 5;
    CList<su_dPOINT> out;
    out.AddTail(three[0]); // emptied first
    reader.EllipseToBezier(three, &out);
    std::vector<su_dPOINT> p;
    for (POSITION pos = out.GetHeadPosition(); pos != nullptr;)
        p.push_back(out.GetNext(pos));
    // 13 points: four quarter pieces of three points each, plus the end back at (7, 5).
    ASSERT_EQ(p.size(), 13u);
    const std::string kinds = "1332332332330";
    const double onCurve[][2] = {{7, 5}, {5, 7}, {3, 5}, {5, 3}, {7, 5}};
    for (size_t i = 0; i < 13; ++i)
    {
        EXPECT_EQ(p[i].byKind, kinds[i] - '0') << i;
        if (i % 3 == 0)
            ExpectPoint(p[i], onCurve[i / 3][0], onCurve[i / 3][1], "quarter end");
    }
    // The t = 1/2 point of each quarter lies within 1e-3 of radius 2.
    for (size_t piece = 0; piece < 12; piece += 3)
        EXPECT_NEAR(std::hypot(BezierMiddle(p, piece).x - 5, BezierMiddle(p, piece).y - 5), 2.0, 1e-3);
}

// The text is walked in memory: lines trimmed of blanks and CR, a byte 0x1A ends it as text mode does, and
// numbers read without the locale as the reader's number rule has it.
TEST(DxfText, LinesAndNumbersWithoutTheLocale)
{
    // The integer stops at the first non-digit and saturates at INT_MAX, so 1.5e+2 gives 1 and -3x
    // gives -3. The number reads a whole literal, yet 1e400 gives 0, 1e gives 1 and abc gives 0.
    // The blanks before 10 and the CR after it are trimmed.
    const std::string text = "  10\r\n+5\n1e\n1.5e+2\n.5\n-.5\n5.\n1e400\nabc\n-0\n99999999999\n-3x\nlast\x1Aunseen\n";
    CDxfText reader;
    reader.Assign(text.data(), text.size());
    const struct
    {
        const char* line;
        int integer;
        double number;
    } expected[] = {{"10", 10, 10.0},      {"+5", 5, 5.0},     {"1e", 1, 1.0},        {"1.5e+2", 1, 150.0},
                    {".5", 0, 0.5},        {"-.5", 0, -0.5},   {"5.", 5, 5.0},        {"1e400", 1, 0.0},
                    {"abc", 0, 0.0},       {"-0", 0, 0.0},     {"99999999999", INT_MAX, 99999999999.0},
                    {"-3x", -3, -3.0},     {"last", 0, 0.0}};
    for (const auto& e : expected)
    {
        CDxfText::Line line;
        ASSERT_TRUE(reader.ReadLine(line)) << e.line;
        EXPECT_EQ(std::string(line.pBegin, line.pEnd), e.line);
        EXPECT_TRUE(line.Is(e.line));
        EXPECT_EQ(line.Integer(), e.integer) << e.line;
        EXPECT_EQ(line.Number(), e.number) << e.line;
    }
    CDxfText::Line line;
    // 0x1A ends the text right after last, so unseen is never returned.
    EXPECT_FALSE(reader.ReadLine(line)) << "the text ends at 0x1A";
}

// Files of an independent DXF writer (ezdxf, see fixtures/PROVENANCE.md) read as the program reads them.
#include "PeekoraTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Both coordinates must match within 1e-9.
void ExpectPoint(const su_dPOINT& p, double x, double y, const char* what)
{
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
}

// Sizes are asserted first so the loops below stay in range, then the points and groups must match
// one by one.
void ExpectSameOutline(const Outline& a, const Outline& b)
{
    ASSERT_EQ(a.points.size(), b.points.size());
    ASSERT_EQ(a.groups.size(), b.groups.size());
    for (size_t i = 0; i < a.points.size(); ++i)
    {
        EXPECT_NEAR(a.points[i].x, b.points[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(a.points[i].y, b.points[i].y, 1e-9) << "point " << i;
        EXPECT_EQ(a.points[i].byKind, b.points[i].byKind) << "point " << i;
    }
    for (size_t g = 0; g < a.groups.size(); ++g)
    {
        EXPECT_EQ(a.groups[g].first, b.groups[g].first) << "group " << g;
        EXPECT_EQ(a.groups[g].last, b.groups[g].last) << "group " << g;
        EXPECT_EQ(a.groups[g].closed, b.groups[g].closed) << "group " << g;
    }
}
} // namespace

TEST(EzdxfFixtures, R12AndR2000GiveTheSameOutlines)
{
    // The R12 file yields a line, a circle, an arc of up to 90 degrees and a closed four-vertex
    // polygon.
    Outline r12 = ReadRaw(FixturePath(L"shapes_r12.dxf"));
    ASSERT_EQ(r12.groups.size(), 4u);
    EXPECT_EQ(r12.Kinds(0), "00");
    EXPECT_EQ(r12.Kinds(1), "890");
    EXPECT_EQ(r12.Kinds(2), "1331");
    EXPECT_EQ(r12.Kinds(3), "0000");
    EXPECT_EQ(r12.groups[3].closed, 1);
    const double polygon[][2] = {{20, 10}, {60, 10}, {60, 40}, {20, 40}};
    for (int i = 0; i < 4; ++i)
        ExpectPoint(r12.points[static_cast<size_t>(r12.groups[3].first + i)], polygon[i][0], polygon[i][1], "vertex");

    // The R2000 file must match point for point, both raw and after Import.
    ExpectSameOutline(ReadRaw(FixturePath(L"shapes_r2000.dxf")), r12);
    Outline imported = Import(FixturePath(L"shapes_r12.dxf"));
    EXPECT_TRUE(GroupsTileThePoints(imported));
    ExpectSameOutline(Import(FixturePath(L"shapes_r2000.dxf")), imported);
}

TEST(EzdxfFixtures, R2000ExtrasImportOnlyTheirOutlines)
{
    Outline extras = ReadRaw(FixturePath(L"extras_r2000.dxf"));
    // ELLIPSE, two SPLINEs, MLINE and the LINE after the long Chinese TEXT; INSERT, TEXT, MTEXT,
    // HATCH and DIMENSION give nothing.
    ASSERT_EQ(extras.groups.size(), 5u);
    EXPECT_TRUE(GroupsTileThePoints(extras));
    const char* kinds[] = {"890", "1332332331", "1332332331", "000", "00"};
    const int closed[] = {1, 0, 0, 1, 0};
    for (size_t g = 0; g < 5; ++g)
    {
        EXPECT_EQ(extras.Kinds(g), kinds[g]) << "group " << g;
        EXPECT_EQ(extras.groups[g].closed, closed[g]) << "group " << g;
    }
    const std::vector<su_dPOINT>& p = extras.points;
    ExpectPoint(p[0], 150, 100, "ellipse major end");
    ExpectPoint(p[1], 100, 125, "ellipse minor end");
    ExpectPoint(p[2], 50, 100, "ellipse opposite end");
    const double fit[][2] = {{0, 0}, {10, 20}, {30, 10}, {40, 30}};
    for (int i = 0; i < 4; ++i)
        ExpectPoint(p[static_cast<size_t>(3 + 3 * i)], fit[i][0], fit[i][1], "fit point");
    ExpectPoint(p[13], 0, 100, "Q0");
    ExpectPoint(p[16], 20, 640.0 / 6, "S1");
    ExpectPoint(p[19], 40, 100, "Q4");
    ExpectPoint(p[22], 50, 120, "Q5");
    ExpectPoint(p[23], 200, 0, "mline vertex");
    ExpectPoint(p[24], 260, 0, "mline vertex");
    ExpectPoint(p[25], 260, 40, "mline vertex");
    ExpectPoint(p[26], 500, 500, "line start");
    ExpectPoint(p[27], 510, 520, "line end");
}

TEST(EzdxfFixtures, OpenR12PolylineImportsClosed)
{
    // The POLYLINE has its closed flag off yet reads as a closed group.
    Outline outline = ReadRaw(FixturePath(L"open_polyline_r12.dxf"));
    ASSERT_EQ(outline.groups.size(), 1u);
    EXPECT_EQ(outline.Kinds(0), "000");
    EXPECT_EQ(outline.groups[0].closed, 1);
    ExpectPoint(outline.points[0], 5, 5, "first vertex");
    ExpectPoint(outline.points[2], 25, 15, "last vertex");
}

TEST(EzdxfFixtures, CrLfCopyReadsTheSame)
{
    // Every fixture rewritten with CRLF line ends must import exactly as the original.
    for (const CString& name : FixtureNames())
    {
        SCOPED_TRACE(testing::Message() << name.GetString());
        CString copy = TempPath(L".dxf");
        WriteBytes(copy, ToCrLf(ReadBytes(FixturePath(name))));
        ExpectSameOutline(Import(copy), Import(FixturePath(name)));
    }
}

// Records into figures: the examples of every converted record, the result table, short records.
#include "EmfRecordBuilder.h"
#include "EmfRecordConvert.h"
#include "EmfWalk.h"
#include "FigureReader.h"
#include "MessageRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// BlockOf creates these at the start of every block; in the expectations below, open figures carry
// the pen colour and closed ones the brush colour.
const COLORREF kPen = RGB(0x11, 0x22, 0x33);
const COLORREF kBrush = RGB(0x44, 0x55, 0x66);

// kind is the expected byKind. In the cases below, plain points take 0, Bézier control points 3, a
// curve's start 1 and a join between curves 2.
struct ExpectedPoint
{
    double x;
    double y;
    int kind;
};

struct ExpectedFigure
{
    std::vector<ExpectedPoint> points;
    bool closed;
    COLORREF colour;
};

// pathAfter holds the points still waiting in m_lstPathPoints after the end record, for cases that
// leave a path unfinished. name also becomes the test's name.
struct ConvertCase
{
    const char* name;
    std::function<void(EmfRecordBuilder&)> records;
    std::vector<ExpectedFigure> figures;
    std::vector<ExpectedPoint> pathAfter;
};

// Header, the pen and brush every case draws with, the case's records, end record.
std::vector<BYTE> BlockOf(const std::function<void(EmfRecordBuilder&)>& records)
{
    // The pen and brush come before the case's records, so a case that creates its own pen or
    // brush supersedes them.
    EmfRecordBuilder b;
    b.Header().Pen(kPen).Brush(kBrush);
    records(b);
    b.Eof();
    return b.Bytes();
}

// Points must match within 1e-9 and their kind exactly, and every byFlag must be 0. A size
// mismatch ends this check before any point is compared.
void ExpectPoints(const std::vector<su_dPOINT>& actual, const std::vector<ExpectedPoint>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "point " << i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9);
        EXPECT_EQ(actual[i].byKind, expected[i].kind);
        EXPECT_EQ(actual[i].byFlag, 0);
    }
}

void ExpectFigures(const MateFile_Para& para, const std::vector<ExpectedFigure>& expected)
{
    // Figures are compared in order, each by its closed flag, its colour and its points.
    const std::vector<Figure> figures = ReadFigures(para);
    ASSERT_EQ(figures.size(), expected.size());
    for (size_t f = 0; f < expected.size(); ++f)
    {
        SCOPED_TRACE(testing::Message() << "figure " << f);
        EXPECT_EQ(figures[f].closed, expected[f].closed);
        EXPECT_EQ(figures[f].colour, expected[f].colour);
        ExpectPoints(figures[f].points, expected[f].points);
    }
}

// 0.5522847498307935 is 4(√2 − 1)/3, the control distance of a cubic quarter arc per unit radius.
// Multiplied by the expected ellipse's radius of 100, it places the control points; for example,
// 100 − kEllipseK = 44.771525016920656.
const double kEllipseK = 100 * 0.5522847498307935;

// Box records come out enlarged: the 100 by 50 rectangle gives a 123 by 74 figure and the 177 by
// 176 ellipse a 200 by 200 one, while poly, path and Bézier points keep their coordinates. A
// one-point polyline gives its point twice. Round-rectangle corners run from (0, 10) to (20, 0),
// inset by the full 20 by 10.
const ConvertCase kCases[] = {
    {"polyline of one point",
     [](EmfRecordBuilder& b) { b.Poly(EMR_POLYLINE, {{7, -9}}); },
     {{{{7, -9, 0}, {7, -9, 0}}, false, kPen}},
     {}},
    {"polygon of four points",
     [](EmfRecordBuilder& b) { b.Poly(EMR_POLYGON, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}); },
     {{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true, kBrush}},
     {}},
    {"rectangle of the enlarged box",
     [](EmfRecordBuilder& b) { b.Box(EMR_RECTANGLE, 0, 0, 100, 50); },
     {{{{0, 0, 0}, {123, 0, 0}, {123, 74, 0}, {0, 74, 0}, {0, 0, 0}}, true, kBrush}},
     {}},
    {"ellipse of the enlarged box",
     [](EmfRecordBuilder& b) { b.Box(EMR_ELLIPSE, 0, 0, 177, 176); },
     {{{{0, 100, 2},
        {0, 44.771525016920656, 3},
        {44.771525016920656, 0, 3},
        {100, 0, 2},
        {100 + kEllipseK, 0, 3},
        {200, 100 - kEllipseK, 3},
        {200, 100, 2},
        {200, 100 + kEllipseK, 3},
        {100 + kEllipseK, 200, 3},
        {100, 200, 2},
        {100 - kEllipseK, 200, 3},
        {0, 100 + kEllipseK, 3},
        {0, 100, 0}},
       true,
       kBrush}},
     {}},
    {"round rectangle insets its corners by the whole corner size",
     [](EmfRecordBuilder& b) { b.Record(EMR_ROUNDRECT, {0, 0, 100, 50, 20, 10}); },
     {{{{0, 10, 1},
        {0, 0, 3},
        {0, 0, 3},
        {20, 0, 0},
        {103, 0, 1},
        {123, 0, 3},
        {123, 0, 3},
        {123, 10, 0},
        {123, 64, 1},
        {123, 74, 3},
        {123, 74, 3},
        {103, 74, 0},
        {20, 74, 1},
        {0, 74, 3},
        {0, 74, 3},
        {0, 64, 0},
        {0, 10, 0}},
       true,
       kBrush}},
     {}},
    {"path of lines becomes one closed figure from the current point",
     [](EmfRecordBuilder& b) { b.MoveTo(10, 10).LineTo(50, 10).LineTo(50, 50).Record(EMR_ENDPATH, {}); },
     {{{{10, 10, 0}, {50, 10, 0}, {50, 50, 0}}, true, kBrush}},
     {}},
    {"lines without an end of path wait in the path list",
     [](EmfRecordBuilder& b) { b.MoveTo(1, 2).LineTo(3, 4).LineTo(5, 6); },
     {},
     {{3, 4, 0}, {5, 6, 0}}},
    {"a second move inside a path replaces the starting point only",
     [](EmfRecordBuilder& b) { b.MoveTo(1, 1).LineTo(2, 2).MoveTo(9, 9).LineTo(3, 3).Record(EMR_ENDPATH, {}); },
     {{{{9, 9, 0}, {2, 2, 0}, {3, 3, 0}}, true, kBrush}},
     {}},
    {"an end of path with nothing collected is the current point alone",
     [](EmfRecordBuilder& b) { b.MoveTo(4, 5).Record(EMR_ENDPATH, {}); },
     {{{{4, 5, 0}}, true, kBrush}},
     {}},
    {"colours are those of the pen and brush created last, not of the selected ones",
     [](EmfRecordBuilder& b) {
         b.Brush(RGB(1, 2, 3)).Pen(RGB(4, 5, 6)).Pen(RGB(7, 8, 9));
         // Both pens were created under handle 1, and selecting it switches nothing. The polyline
         // takes the last pen created, (7, 8, 9), and the polygon takes the only brush, (1, 2, 3).
         b.Record(EMR_SELECTOBJECT, {1});
         b.Poly(EMR_POLYLINE, {{0, 0}, {1, 1}}).Poly(EMR_POLYGON, {{0, 0}, {1, 1}, {2, 0}});
     },
     {{{{0, 0, 0}, {1, 1, 0}}, false, RGB(7, 8, 9)}, {{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, true, RGB(1, 2, 3)}},
     {}},
    {"poly-polygon of two triangles is one closed figure",
     [](EmfRecordBuilder& b) {
         // The six points of the two triangles follow one another in one figure, with nothing
         // marking where the second triangle begins.
         b.PolyPoly(EMR_POLYPOLYGON, {{{0, 0}, {10, 0}, {5, 5}}, {{20, 0}, {30, 0}, {25, 5}}});
     },
     {{{{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {20, 0, 0}, {30, 0, 0}, {25, 5, 0}}, true, kBrush}},
     {}},
    {"poly-polyline is one open figure",
     [](EmfRecordBuilder& b) { b.PolyPoly(EMR_POLYPOLYLINE, {{{0, 0}, {10, 0}}, {{20, 0}, {30, 0}}}); },
     {{{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}, false, kPen}},
     {}},
    {"point-draw of five points, its point types unread",
     [](EmfRecordBuilder& b) {
         // Poly writes no point-type bytes after the points, so the record holds only bounds,
         // count and points; it still becomes an open figure of the five points.
         b.Poly(EMR_POLYDRAW, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
     },
     {{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, false, kPen}},
     {}},
    {"polyline-to neither uses nor moves the current point",
     [](EmfRecordBuilder& b) {
         // The polyline-to is an open figure of its own two points. The end of path then closes a
         // figure of (100, 100) alone, so the move's point was neither used nor replaced.
         b.MoveTo(100, 100).Poly(EMR_POLYLINETO, {{1, 1}, {2, 2}}).Record(EMR_ENDPATH, {});
     },
     {{{{1, 1, 0}, {2, 2, 0}}, false, kPen}, {{{100, 100, 0}}, true, kBrush}},
     {}},
    {"one Bezier curve to: the current point starts a curve",
     [](EmfRecordBuilder& b) {
         // Three points after the current point make one cubic curve: the current point (0, 0)
         // takes kind 1, the controls 3 and the end 0.
         b.MoveTo(0, 0).Poly(EMR_POLYBEZIERTO, {{10, 0}, {20, 10}, {20, 20}}).Record(EMR_ENDPATH, {});
     },
     {{{{0, 0, 1}, {10, 0, 3}, {20, 10, 3}, {20, 20, 0}}, true, kBrush}},
     {}},
    {"two Bezier curves to join at kind 2",
     [](EmfRecordBuilder& b) {
         // Six points make two curves; the shared point (20, 20) ends the first curve and starts
         // the second, so it takes kind 2.
         b.MoveTo(0, 0)
             .Poly(EMR_POLYBEZIERTO, {{10, 0}, {20, 10}, {20, 20}, {20, 30}, {10, 40}, {0, 40}})
             .Record(EMR_ENDPATH, {});
     },
     {{{{0, 0, 1}, {10, 0, 3}, {20, 10, 3}, {20, 20, 2}, {20, 30, 3}, {10, 40, 3}, {0, 40, 0}}, true, kBrush}},
     {}},
    {"Bezier curve to with a partial curve keeps the whole one",
     [](EmfRecordBuilder& b) {
         // Five points make one whole curve with two left over; (99, 99) and (98, 98) are dropped.
         b.MoveTo(0, 0)
             .Poly(EMR_POLYBEZIERTO, {{10, 0}, {20, 10}, {20, 20}, {99, 99}, {98, 98}})
             .Record(EMR_ENDPATH, {});
     },
     {{{{0, 0, 1}, {10, 0, 3}, {20, 10, 3}, {20, 20, 0}}, true, kBrush}},
     {}},
    {"Bezier with its own start point: the start point starts the curve",
     [](EmfRecordBuilder& b) {
         // POLYBEZIER brings its own start (5, 5), so the current point (0, 0) stays a plain point
         // of kind 0 ahead of the curve.
         b.MoveTo(0, 0).Poly(EMR_POLYBEZIER, {{5, 5}, {10, 0}, {20, 10}, {20, 20}}).Record(EMR_ENDPATH, {});
     },
     {{{{0, 0, 0}, {5, 5, 1}, {10, 0, 3}, {20, 10, 3}, {20, 20, 0}}, true, kBrush}},
     {}},
    {"Bezier records without a whole curve add nothing",
     [](EmfRecordBuilder& b) {
         // Three points for POLYBEZIER and two for POLYBEZIERTO are each one short of a curve.
         // With no end of path nothing is closed, and the path list stays empty, so the move alone
         // leaves no path point.
         b.MoveTo(0, 0).Poly(EMR_POLYBEZIER, {{5, 5}, {10, 0}, {20, 10}}).Poly(EMR_POLYBEZIERTO, {{1, 1}, {2, 2}});
     },
     {},
     {}},
    {"text, mapping-mode, transform and selection records change nothing",
     [](EmfRecordBuilder& b) {
         // The rectangle below is the only figure expected, so the mapping, transform, selection
         // and text records add no figure and no path point.
         b.Record(EMR_SETMAPMODE, {MM_TWIPS});
         b.Record(EMR_SETWINDOWEXTEX, {10, 10}).Record(EMR_SETVIEWPORTORGEX, {500, 500});
         b.Record(EMR_SETWORLDTRANSFORM, {0x40000000, 0, 0, 0x40000000, 0x42c80000, 0x42c80000});
         b.Record(EMR_SELECTOBJECT, {static_cast<int32_t>(0x80000007)});
         b.Record(EMR_EXTTEXTOUTW, {0, 0, 10, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
         b.Box(EMR_RECTANGLE, 0, 0, 1, 1);
     },
     {{{{0, 0, 0}, {24, 0, 0}, {24, 25, 0}, {0, 25, 0}, {0, 0, 0}}, true, kBrush}},
     {}},
};

class ConvertExamples : public testing::TestWithParam<ConvertCase>
{
};

// Walks the case's block, then checks the figures and the path points left unclosed.
TEST_P(ConvertExamples, GiveTheirFiguresAndPathPoints)
{
    const ConvertCase& c = GetParam();
    const std::vector<BYTE> block = BlockOf(c.records);
    MateFile_Para para;
    WalkEmfRecords(block.data(), block.size(), &para);
    ExpectFigures(para, c.figures);
    ExpectPoints(ListPoints(para.m_lstPathPoints), c.pathAfter);
}

// Test-name suffixes may hold only letters, digits and underscores, so spaces and punctuation are
// dropped: "polyline of one point" becomes "polylineofonepoint".
std::string CaseName(const testing::TestParamInfo<ConvertCase>& info)
{
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
    {
        if (std::isalnum(static_cast<unsigned char>(*p)))
        {
            name += *p;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Records, ConvertExamples, testing::ValuesIn(kCases), CaseName);

// The 16-bit poly records give the results of their 32-bit forms, in place.
TEST(SixteenBitForms, GiveTheResultsOfTheWideForms)
{
    // -32768 and 32767 are the ends of the 16-bit range. The narrow builder stores only their low
    // 16 bits, so matching results show the coordinates are read back as signed 16-bit values.
    const std::vector<IntPoint> points = {{-5, 7}, {300, -2}, {-32768, 32767}, {0, 0}, {1, 1}, {9, -9}};
    struct Pair
    {
        DWORD wide, narrow;
        bool polyPoly;
        bool inPath;
    } pairs[] = {
        {EMR_POLYLINE, EMR_POLYLINE16, false, false},
        {EMR_POLYGON, EMR_POLYGON16, false, false},
        {EMR_POLYLINETO, EMR_POLYLINETO16, false, false},
        {EMR_POLYDRAW, EMR_POLYDRAW16, false, false},
        {EMR_POLYBEZIER, EMR_POLYBEZIER16, false, true},
        {EMR_POLYBEZIERTO, EMR_POLYBEZIERTO16, false, true},
        {EMR_POLYPOLYLINE, EMR_POLYPOLYLINE16, true, false},
        {EMR_POLYPOLYGON, EMR_POLYPOLYGON16, true, false},
    };
    for (const Pair& pair : pairs)
    {
        SCOPED_TRACE(testing::Message() << "type " << pair.narrow);
        MateFile_Para wide;
        MateFile_Para narrow;
        const auto emit = [&](DWORD type, bool shortPoints) {
            return BlockOf([&](EmfRecordBuilder& b) {
                // The same six points are split two and four for the poly-poly types.
                const std::vector<std::vector<IntPoint>> polys = {{points.begin(), points.begin() + 2},
                                                                  {points.begin() + 2, points.end()}};
                if (pair.polyPoly)
                {
                    shortPoints ? b.PolyPoly16(type, polys) : b.PolyPoly(type, polys);
                }
                else
                {
                    shortPoints ? b.Poly16(type, points) : b.Poly(type, points);
                }
                // Bézier records add to the path list, and EMR_ENDPATH turns that into the one
                // figure checked below; the other types give their figure directly.
                if (pair.inPath)
                {
                    b.Record(EMR_ENDPATH, {});
                }
            });
        };
        const std::vector<BYTE> wideBlock = emit(pair.wide, false);
        const std::vector<BYTE> narrowBlock = emit(pair.narrow, true);
        WalkEmfRecords(wideBlock.data(), wideBlock.size(), &wide);
        WalkEmfRecords(narrowBlock.data(), narrowBlock.size(), &narrow);

        const std::vector<Figure> wideFigures = ReadFigures(wide);
        const std::vector<Figure> narrowFigures = ReadFigures(narrow);
        ASSERT_EQ(wideFigures.size(), 1u);
        ASSERT_EQ(narrowFigures.size(), 1u);
        EXPECT_EQ(narrowFigures[0].closed, wideFigures[0].closed);
        EXPECT_EQ(narrowFigures[0].colour, wideFigures[0].colour);
        std::vector<ExpectedPoint> expected;
        for (const su_dPOINT& p : wideFigures[0].points)
        {
            // The wide result, kinds included, becomes the expectation for the narrow one, so no
            // coordinates are written out by hand.
            expected.push_back({p.x, p.y, p.byKind});
        }
        ExpectPoints(narrowFigures[0].points, expected);
    }
}

TEST(ConvertResults, FollowTheTypeTable)
{
    MessageRecorder recorder;
    MateFile_Para para;
    bool rasterReported = false;
    // One para and one rasterReported flag serve all 131 types in turn, and the whole loop is
    // expected to record a single message.
    for (DWORD type = 0; type <= 130; ++type)
    {
        SCOPED_TRACE(testing::Message() << "type " << type);
        // A body of zeros long enough for every converted record: empty counts and boxes.
        EmfRecordBuilder b;
        // Forty zero dwords give every converted record all its fields, with counts of zero and
        // zero-sized boxes.
        b.Header().Record(type, std::vector<int32_t>(40, 0));
        // Only these types give 0; every other type up to 122 gives 1, whether or not it adds
        // anything.
        const bool noResult = type == 0 || type == 69 || (type >= 102 && type <= 110) || type == 117 ||
                              type == 119 || type == 120 || type > 122;
        EXPECT_EQ(ConvertEmfRecord(b.FirstRecordAfterHeader(), &para, rasterReported), noResult ? 0 : 1);
    }
    EXPECT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(CheckFigures(para), "");
}

TEST(ConvertResults, UnknownTypesChangeNothing)
{
    MateFile_Para para;
    // A marker: a 5 still in m_ptCurrent.x afterwards shows that no unknown record moved the
    // current point.
    para.m_ptCurrent.x = 5;
    bool rasterReported = false;
    // The list covers the edges of each gap in the type table, the first type past 122 and the
    // largest 32-bit values.
    for (DWORD type : {0u, 69u, 102u, 110u, 117u, 119u, 120u, 123u, 0x7FFFFFFFu, 0xFFFFFFFFu})
    {
        EmfRecordBuilder b;
        b.Header().Record(type, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        EXPECT_EQ(ConvertEmfRecord(b.FirstRecordAfterHeader(), &para, rasterReported), 0);
    }
    EXPECT_EQ(para.m_lstPoints.GetCount(), 0);
    EXPECT_EQ(para.m_lstGroups.GetCount(), 0);
    EXPECT_EQ(para.m_lstPathPoints.GetCount(), 0);
    EXPECT_EQ(para.m_ptCurrent.x, 5);
    EXPECT_FALSE(rasterReported);
}

// Each record one dword short of the fields it reads adds nothing and gives 0; at its full
// size it converts.
TEST(ConvertResults, RecordsTooShortForTheirFieldsAddNothing)
{
    const std::vector<int32_t> box = {1, 1, 40, 40};
    const std::vector<int32_t> arc = {0, 0, 40, 40, 40, 1, 1, 40};
    // A poly record needs its bounds and count, 5 dwords, and a count of 0 then fits with no
    // points. A poly-poly record needs 6: bounds, polygon count and total.
    const std::vector<int32_t> poly(5, 0);
    const std::vector<int32_t> polyPoly(6, 0);
    struct Short
    {
        DWORD type;
        std::vector<int32_t> full;
    } cases[] = {
        {EMR_MOVETOEX, {3, 4}},
        {EMR_LINETO, {3, 4}},
        {EMR_CREATEBRUSHINDIRECT, {2, BS_SOLID, 0xABCDEF}},
        {EMR_CREATEPEN, {1, PS_SOLID, 1, 0, 0xABCDEF}},
        {EMR_ELLIPSE, box},
        {EMR_RECTANGLE, box},
        {EMR_ROUNDRECT, {1, 1, 40, 40, 5, 5}},
        {EMR_ARC, arc},
        {EMR_ARCTO, arc},
        {EMR_CHORD, arc},
        {EMR_PIE, arc},
        {EMR_POLYLINE, poly},
        {EMR_POLYGON16, poly},
        {EMR_POLYBEZIER, poly},
        {EMR_POLYBEZIERTO16, poly},
        {EMR_POLYPOLYGON, polyPoly},
        {EMR_POLYPOLYLINE16, polyPoly},
    };
    for (const Short& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        // The last dword is dropped, and the size field shrinks with it because PatchSize counts
        // the bytes.
        const std::vector<int32_t> shortBody(c.full.begin(), c.full.end() - 1);

        MateFile_Para para;
        bool rasterReported = false;
        EmfRecordBuilder tooShort;
        tooShort.Header().Record(c.type, shortBody);
        EXPECT_EQ(ConvertEmfRecord(tooShort.FirstRecordAfterHeader(), &para, rasterReported), 0);
        EXPECT_EQ(para.m_lstPoints.GetCount() + para.m_lstGroups.GetCount() + para.m_lstPathPoints.GetCount(), 0);
        // Neither colour nor the current point moves from its starting zero.
        EXPECT_EQ(para.m_crPen + para.m_crBrush, 0u);
        EXPECT_EQ(para.m_ptCurrent.x + para.m_ptCurrent.y, 0);

        EmfRecordBuilder fits;
        fits.Header().Record(c.type, c.full);
        // The full record goes into the same para, which was checked above to be untouched by the
        // short one.
        EXPECT_EQ(ConvertEmfRecord(fits.FirstRecordAfterHeader(), &para, rasterReported), 1);
    }
}

// Poly counts must fit the record: a count larger than the points present adds nothing and
// gives 0; a count of 0 adds nothing.
TEST(ConvertResults, PolyCountsThatDoNotFitAddNothing)
{
    // The cases are a count above the points present, per-polygon counts whose sum beats the
    // total, a polygon count of 0x7FFFFFFF and a total of 0x80000000. At 8 bytes a point, that
    // total needs 2^34 bytes, past 32 bits. Zero counts convert with no figure.
    struct CountCase
    {
        DWORD type;
        std::vector<int32_t> body;  // after the bounds
        int result;
        int figures;
    } cases[] = {
        {EMR_POLYLINE, {3, 1, 1, 2, 2}, 0, 0},
        {EMR_POLYLINE, {2, 1, 1, 2, 2}, 1, 1},
        {EMR_POLYGON16, {3, 0x00010001, 0x00020002}, 0, 0},
        {EMR_POLYBEZIERTO, {3, 1, 1, 2, 2}, 0, 0},
        {EMR_POLYLINE, {0}, 1, 0},
        {EMR_POLYBEZIER16, {0}, 1, 0},
        {EMR_POLYPOLYGON, {1, 2, 2, 1, 1, 2, 2}, 1, 1},
        {EMR_POLYPOLYGON, {1, 3, 3, 1, 1, 2, 2}, 0, 0},
        {EMR_POLYPOLYGON, {2, 2, 2, 1, 1, 2, 2}, 0, 0},
        {EMR_POLYPOLYLINE16, {0x7FFFFFFF, 1, 0}, 0, 0},
        {EMR_POLYPOLYLINE, {1, static_cast<int32_t>(0x80000000), 0}, 0, 0},
        {EMR_POLYPOLYGON, {0, 0}, 1, 0},
    };
    for (const CountCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " first field " << c.body[0]);
        // Four zero bounds come first, as in every poly record.
        std::vector<int32_t> body = {0, 0, 0, 0};
        body.insert(body.end(), c.body.begin(), c.body.end());
        EmfRecordBuilder b;
        b.Header().Record(c.type, body);
        MateFile_Para para;
        bool rasterReported = false;
        EXPECT_EQ(ConvertEmfRecord(b.FirstRecordAfterHeader(), &para, rasterReported), c.result);
        // A refused record adds no group, and a fitting one adds exactly one.
        EXPECT_EQ(para.m_lstGroups.GetCount(), c.figures);
        EXPECT_EQ(para.m_lstPathPoints.GetCount(), 0);
        if (c.figures == 0)
        {
            // When no figure is expected, no stray points may be left either.
            EXPECT_EQ(para.m_lstPoints.GetCount(), 0);
        }
        // In every case CheckFigures must report nothing, that is, return an empty string.
        EXPECT_EQ(CheckFigures(para), "");
    }
}
} // namespace

// The export on real files: metafiles recorded through GDI, placeable and plain Windows
// metafiles, hand-built files, and files that are missing or not metafiles.
#include "EmfRecordBuilder.h"
#include "FigureReader.h"
#include "MessageRecorder.h"
#include "RecordedMetafiles.h"
#include "Shapora.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using namespace RecordedSample;

// The ASSERT on size returns only from this helper, so the calling test goes on after a size
// mismatch.
void ExpectPointsAt(const std::vector<su_dPOINT>& actual, const std::vector<std::pair<double, double>>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(actual[i].x, expected[i].first) << "point " << i;
        EXPECT_EQ(actual[i].y, expected[i].second) << "point " << i;
    }
}

// The points of the single poly record of the type, 16-bit or 32-bit.
std::vector<std::pair<double, double>> PolyPointsOf(const std::vector<BYTE>& emf, DWORD type32, DWORD type16,
                                                     bool polyPoly)
{
    // The 16-bit record type is tried first. If one is found, each point is two shorts (4 bytes);
    // otherwise each point is two longs (8 bytes).
    std::vector<size_t> at = RecordsOfType(emf, type16);
    const bool narrow = !at.empty();
    if (!narrow)
    {
        at = RecordsOfType(emf, type32);
    }
    EXPECT_EQ(at.size(), 1u) << "records of type " << type32 << "/" << type16;
    std::vector<std::pair<double, double>> points;
    if (at.empty())
    {
        // Returning no points makes the caller's size check fail rather than reading a missing
        // record.
        return points;
    }
    const size_t rec = at[0];
    // A single poly record keeps its count at offset 24 and its points from 28. A poly-poly keeps
    // the polygon count at 24, the total point count at 28, and one count dword per polygon from
    // 32. So with 2 polygons the points begin at offset 40.
    const LONG count = LongAt(emf, rec + (polyPoly ? 28 : 24));
    const size_t first = rec + (polyPoly ? 32 + 4 * LongAt(emf, rec + 24) : 28);
    for (LONG i = 0; i < count; ++i)
    {
        const double x = narrow ? ShortAt(emf, first + 4 * i) : LongAt(emf, first + 8 * i);
        const double y = narrow ? ShortAt(emf, first + 4 * i + 2) : LongAt(emf, first + 8 * i + 4);
        points.push_back({x, y});
    }
    return points;
}

class RecordedEmf : public testing::Test
{
protected:
    void SetUp() override
    {
        m_emf = RecordSampleEmf();
        // The sample is written under a non-ASCII file name, so the export must open
        // wide-character paths.
        m_path = m_folder.Write(L"图形.emf", m_emf);
    }

    TempFolder m_folder;
    std::vector<BYTE> m_emf;
    CString m_path;
};

TEST_F(RecordedEmf, GivesItsFiguresColoursAndOneMessage)
{
    MessageRecorder recorder;
    MateFile_Para para;
    para.m_strPathName = m_path;
    // The one message is the raster message, so the recorded sample holds a record that raises it,
    // and the file is still read.
    EXPECT_EQ(MateFileRead(&para), 1);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0], L"本图不是矢量图，请用其他方式打开!");

    const std::vector<Figure> figures = ReadFigures(para);
    // The figures come back in drawing order, which the table below follows index by index.
    ASSERT_EQ(figures.size(), 10u);
    struct Expected
    {
        const char* shape;
        size_t points;
        bool closed;
        COLORREF colour;
    } expected[] = {
        {"rectangle", 5, true, kBrush},  {"ellipse", 13, true, kBrush},  {"round rectangle", 17, true, kBrush},
        {"polyline", 3, false, kPen},     {"polygon", 4, true, kBrush},   {"poly-polygon", 6, true, kBrush},
        {"arc", 7, false, kPen},          {"chord", 11, true, kBrush},    {"pie", 15, true, kBrush},
        {"path", 5, true, kPathBrush},
    };
    for (size_t i = 0; i < figures.size(); ++i)
    {
        SCOPED_TRACE(expected[i].shape);
        EXPECT_EQ(figures[i].points.size(), expected[i].points);
        EXPECT_EQ(figures[i].closed, expected[i].closed);
        EXPECT_EQ(figures[i].colour, expected[i].colour);
    }

    // Coordinates as the recorder stored them.
    const std::vector<size_t> rects = RecordsOfType(m_emf, EMR_RECTANGLE);
    ASSERT_EQ(rects.size(), 1u);
    const double l = LongAt(m_emf, rects[0] + 8);
    const double t = LongAt(m_emf, rects[0] + 12);
    // The expected right and bottom are taken from the record's stored bounds plus fixed offsets.
    const double r = LongAt(m_emf, rects[0] + 16) + 23;
    const double b = LongAt(m_emf, rects[0] + 20) + 24;
    // Five points: the four corners and the first corner again to close the outline.
    ExpectPointsAt(figures[0].points, {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}});
    ExpectPointsAt(figures[3].points, PolyPointsOf(m_emf, EMR_POLYLINE, EMR_POLYLINE16, false));
    ExpectPointsAt(figures[4].points, PolyPointsOf(m_emf, EMR_POLYGON, EMR_POLYGON16, false));
    // GDI keeps the poly-polygon's small coordinates in the 16-bit record; it lands where it was drawn.
    EXPECT_EQ(RecordsOfType(m_emf, EMR_POLYPOLYGON16).size(), 1u);
    std::vector<std::pair<double, double>> drawn;
    for (const POINT& p : kPolyPolygon)
    {
        drawn.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    }
    // The poly-polygon's points are checked against the coordinates passed to the recorder, not
    // against the record.
    ExpectPointsAt(figures[5].points, drawn);

    // The path figure starts with two points at (700,100) and (800,100), followed by the Bézier
    // points stored in the record.
    std::vector<std::pair<double, double>> path = {{700, 100}, {800, 100}};
    const std::vector<std::pair<double, double>> curve = PolyPointsOf(m_emf, EMR_POLYBEZIERTO, EMR_POLYBEZIERTO16, false);
    path.insert(path.end(), curve.begin(), curve.end());
    ExpectPointsAt(figures[9].points, path);
    EXPECT_EQ(Kinds(figures[9].points), (std::vector<int>{0, 1, 3, 3, 0}));
    EXPECT_EQ(Kinds(figures[6].points), (std::vector<int>{1, 3, 3, 2, 3, 3, 0}));
    // No point is left in the path list once the path has become a figure.
    EXPECT_EQ(para.m_lstPathPoints.GetCount(), 0);
}

TEST_F(RecordedEmf, UpperCaseExtensionOpensTheSameWay)
{
    const CString upper = m_folder.Write(L"PICTURE.EMF", m_emf);
    MessageRecorder recorder;
    MateFile_Para lower;
    MateFile_Para capital;
    lower.m_strPathName = m_path;
    capital.m_strPathName = upper;
    EXPECT_EQ(MateFileRead(&lower), 1);
    EXPECT_EQ(MateFileRead(&capital), 1);
    EXPECT_EQ(ReadFigures(capital).size(), ReadFigures(lower).size());
    EXPECT_EQ(capital.m_lstPoints.GetCount(), lower.m_lstPoints.GetCount());
}

class PlaceableWmf : public testing::Test
{
protected:
    TempFolder m_folder;
    const std::vector<BYTE> m_bits = RecordSampleWmfBits();
};

TEST_F(PlaceableWmf, ConvertsThroughTheBoundingBoxInAnyLetterCase)
{
    // The placeable header gives the bounding box 0,0 to 400,300, through which the plain Windows
    // metafile bits are converted.
    const std::vector<BYTE> file = WithPlaceableHeader(m_bits, 0, 0, 400, 300);
    for (const wchar_t* name : {L"picture.wmf", L"PICTURE2.WMF", L"Mixed.Wmf"})
    {
        SCOPED_TRACE(testing::Message() << "file " << CStringA(name).GetString());
        MateFile_Para para;
        para.m_strPathName = m_folder.Write(name, file);
        EXPECT_EQ(MateFileRead(&para), 1);
        const std::vector<Figure> figures = ReadFigures(para);
        ASSERT_EQ(figures.size(), 4u);
        const size_t sizes[4] = {5, 13, 3, 4};
        const bool closed[4] = {true, true, false, true};
        const COLORREF colours[4] = {kBrush, kBrush, kPen, kBrush};
        for (size_t i = 0; i < 4; ++i)
        {
            EXPECT_EQ(figures[i].points.size(), sizes[i]) << "figure " << i;
            EXPECT_EQ(figures[i].closed, closed[i]) << "figure " << i;
            EXPECT_EQ(figures[i].colour, colours[i]) << "figure " << i;
        }
        // The second figure's point kinds are fixed point by point.
        EXPECT_EQ(Kinds(figures[1].points), (std::vector<int>{2, 3, 3, 2, 3, 3, 2, 3, 3, 2, 3, 3, 0}));
    }
}

TEST_F(PlaceableWmf, WithoutThePlaceableHeaderNothingIsConverted)
{
    MessageRecorder recorder;
    const std::vector<BYTE> placeable = WithPlaceableHeader(m_bits, 0, 0, 400, 300);
    struct Case
    {
        const wchar_t* name;
        std::vector<BYTE> bytes;
    } cases[] = {
        {L"plain.wmf", m_bits},
        {L"short.wmf", std::vector<BYTE>(placeable.begin(), placeable.begin() + 21)},
        {L"empty.wmf", {}},
        {L"header-only.wmf", WithPlaceableHeader({}, 0, 0, 400, 300)},
        {L"garbage.wmf", WithPlaceableHeader(std::vector<BYTE>(64, 0xEE), 0, 0, 400, 300)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << CStringA(c.name).GetString());
        MateFile_Para para;
        para.m_strPathName = m_folder.Write(c.name, c.bytes);
        EXPECT_EQ(MateFileRead(&para), 0);
        // Summing the three counts checks that all of them are zero at once.
        EXPECT_EQ(para.m_lstPoints.GetCount() + para.m_lstGroups.GetCount() + para.m_lstPathPoints.GetCount(), 0);
    }
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST(MateFileReadFailures, MissingOrUnreadableFilesGiveZeroWithoutMessage)
{
    MessageRecorder recorder;
    TempFolder folder;
    const CString notEmf = folder.Write(L"text.emf", std::vector<BYTE>(300, 'x'));
    const CString shortEmf = folder.Write(L"tiny.emf", std::vector<BYTE>(3, 1));
    // The cases are missing files of both extensions, a text file, a 3-byte file, an empty path
    // and a folder path with an empty name.
    for (const CString& path : {folder.PathOf(L"missing.emf"), folder.PathOf(L"missing.wmf"), notEmf, shortEmf,
                                CString(L""), folder.PathOf(L"")})
    {
        MateFile_Para para;
        para.m_strPathName = path;
        EXPECT_EQ(MateFileRead(&para), 0);
        EXPECT_EQ(para.m_lstPoints.GetCount() + para.m_lstGroups.GetCount(), 0);
    }
    // A null request also gives 0.
    EXPECT_EQ(MateFileRead(nullptr), 0);
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST(MateFileReadHandBuilt, EmptyMetafileGivesOneAndLeavesTheLists)
{
    TempFolder folder;
    EmfRecordBuilder b;
    b.Header().Eof();
    MateFile_Para para;
    para.m_lstPoints.AddTail(su_dPOINT{});
    para.m_strPathName = folder.Write(L"empty.emf", b.FileBytes());
    // An empty metafile still gives 1. The point placed beforehand survives and no group is added,
    // so the lists are appended to, not reset.
    EXPECT_EQ(MateFileRead(&para), 1);
    EXPECT_EQ(para.m_lstPoints.GetCount(), 1);
    EXPECT_EQ(para.m_lstGroups.GetCount(), 0);
}

TEST(MateFileReadHandBuilt, ThreeBitmapsGiveOneMessageAndAnOpenPathStays)
{
    MessageRecorder recorder;
    TempFolder folder;
    EmfRecordBuilder b;
    b.Header();
    for (int i = 0; i < 3; ++i)
    {
        b.Record(EMR_STRETCHDIBITS, std::vector<int32_t>(18, 0));
    }
    // The path is started with a move and a line but never ended, so its one point stays in
    // m_lstPathPoints and no group is made.
    b.MoveTo(5, 5).LineTo(6, 6).Eof();
    MateFile_Para para;
    para.m_strPathName = folder.Write(L"bitmaps.emf", b.FileBytes());
    EXPECT_EQ(MateFileRead(&para), 1);
    EXPECT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(para.m_lstPathPoints.GetCount(), 1);
    EXPECT_EQ(para.m_lstGroups.GetCount(), 0);
}
} // namespace

// The walk over a block of records: where it starts, where it stops, the raster message.
#include "EmfRecordBuilder.h"
#include "EmfRecordConvert.h"
#include "EmfWalk.h"
#include "FigureReader.h"
#include "MessageRecorder.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// One parameterised walk case: a function that builds the block, the number of figures ReadFigures
// must find afterwards and the number of points that must be left in m_lstPathPoints.
struct WalkCase
{
    const char* name;
    std::function<std::vector<BYTE>()> block;
    int figures;
    int pathPoints;
};

std::vector<BYTE> RectanglesAroundEnd()
{
    EmfRecordBuilder b;
    // Two rectangles with an end record between them; only the first comes before the end record,
    // so the case expects one figure.
    b.Header().Box(EMR_RECTANGLE, 0, 0, 10, 10).Eof().Box(EMR_RECTANGLE, 0, 0, 10, 10).Eof();
    return b.Bytes();
}

// A path whose end record lies in the last bytes of a block without an end record.
std::vector<BYTE> PathEndingInLastBytes(int endPathSize)
{
    EmfRecordBuilder b;
    // The end-path record gets (endPathSize - 8) / 4 zero dwords of payload, so its size is
    // endPathSize bytes: 12 gives one dword, 16 gives two. With 12 the walk stops short of it and
    // the open path keeps its one point; with 16 it is converted and the path becomes a figure.
    b.Header().MoveTo(1, 1).LineTo(2, 2).Record(EMR_ENDPATH, std::vector<int32_t>((endPathSize - 8) / 4, 0));
    return b.Bytes();
}

std::vector<BYTE> DescriptionAfterHeader()
{
    // Twelve description bytes after the header: the walk skips them.
    EmfRecordBuilder b;
    // The three dwords supply the 12 bytes the header announces at offset 108, directly behind the
    // 108-byte header.
    b.Header(108, 12, 108).Dword(0xFFFFFFFF).Dword(0xFFFFFFFF).Dword(0xFFFFFFFF);
    b.Box(EMR_RECTANGLE, 0, 0, 10, 10).Eof();
    return b.Bytes();
}

std::vector<BYTE> DescriptionInsideHeader()
{
    // The description lies inside the header record, which the walk already steps over.
    EmfRecordBuilder b;
    // A 120-byte header already holds the 12 bytes at offset 108, so stepping over the header
    // covers them.
    b.Header(120, 12, 108).Box(EMR_RECTANGLE, 0, 0, 10, 10).Eof();
    return b.Bytes();
}

std::vector<BYTE> DescriptionLongerThanTheRest()
{
    EmfRecordBuilder b;
    // A 1000-byte description would run past the block's end, so no skip is made and the rectangle
    // is still read.
    b.Header(108, 1000, 108).Box(EMR_RECTANGLE, 0, 0, 10, 10).Eof();
    return b.Bytes();
}

std::vector<BYTE> SmallBlockWalkedFromItsStart()
{
    // Below 108 bytes the header is not skipped but walked, and ignored, like any record.
    EmfRecordBuilder b;
    // A header record with two payload dwords keeps the whole block under 108 bytes.
    b.Record(EMR_HEADER, {0, 0}).Box(EMR_RECTANGLE, 0, 0, 10, 10).Eof();
    return b.Bytes();
}

std::vector<BYTE> UnknownRecordsInBetween()
{
    EmfRecordBuilder b;
    // Type 500 and type 0 with no payload are stepped over, and the rectangle behind them is still
    // converted.
    b.Header().Record(500, {1, 2}).Record(0, {}).Box(EMR_RECTANGLE, 0, 0, 10, 10).Eof();
    return b.Bytes();
}

std::vector<BYTE> HeaderAndEndOnly()
{
    EmfRecordBuilder b;
    b.Header().Eof();
    return b.Bytes();
}

const WalkCase kCases[] = {
    {"records after the end record are not read", RectanglesAroundEnd, 1, 0},
    {"twelve bytes left end the walk", [] { return PathEndingInLastBytes(12); }, 0, 1},
    {"sixteen bytes left are walked", [] { return PathEndingInLastBytes(16); }, 1, 0},
    {"a description after the header is skipped", DescriptionAfterHeader, 1, 0},
    {"a description inside the header is not skipped twice", DescriptionInsideHeader, 1, 0},
    {"a description longer than the rest is not skipped", DescriptionLongerThanTheRest, 1, 0},
    {"a block below 108 bytes is walked from its start", SmallBlockWalkedFromItsStart, 1, 0},
    {"unknown records do not stop the walk", UnknownRecordsInBetween, 1, 0},
    {"header and end record only", HeaderAndEndOnly, 0, 0},
};

class WalkCases : public testing::TestWithParam<WalkCase>
{
};

// ReadFigures also fails the test if any descriptor names a position outside m_lstPoints.
TEST_P(WalkCases, ConvertTheRecordsInsideTheWalk)
{
    const WalkCase& c = GetParam();
    const std::vector<BYTE> block = c.block();
    MateFile_Para para;
    WalkEmfRecords(block.data(), block.size(), &para);
    EXPECT_EQ(ReadFigures(para).size(), static_cast<size_t>(c.figures));
    EXPECT_EQ(para.m_lstPathPoints.GetCount(), c.pathPoints);
}

INSTANTIATE_TEST_SUITE_P(Blocks, WalkCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WalkCase>& info) {
                             std::string name;
                             // Test names may hold only letters and digits, so spaces and
                             // punctuation are dropped: "header and end record only" becomes
                             // "headerandendrecordonly".
                             for (const char* p = info.param.name; *p; ++p)
                             {
                                 // The cast to unsigned char keeps std::isalnum defined for bytes
                                 // above 127.
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                 {
                                     name += *p;
                                 }
                             }
                             return name;
                         });

TEST(Walk, AppendsToWhatTheListsHeldAndNeverEmptiesThem)
{
    MateFile_Para para;
    // One node is placed in each list first, to show that a walk appends to them and never clears
    // them.
    para.m_lstPoints.AddTail(su_dPOINT{});
    para.m_lstPathPoints.AddTail(su_dPOINT{});
    const std::vector<BYTE> empty = HeaderAndEndOnly();
    WalkEmfRecords(empty.data(), empty.size(), &para);
    EXPECT_EQ(para.m_lstPoints.GetCount(), 1);
    EXPECT_EQ(para.m_lstGroups.GetCount(), 0);
    EXPECT_EQ(para.m_lstPathPoints.GetCount(), 1);

    const std::vector<BYTE> rectangles = RectanglesAroundEnd();
    WalkEmfRecords(rectangles.data(), rectangles.size(), &para);
    // The one old point plus the five points of the one rectangle make 6; the old point has no
    // descriptor, so still only one figure is read.
    EXPECT_EQ(para.m_lstPoints.GetCount(), 6);
    EXPECT_EQ(ReadFigures(para).size(), 1u);
}

TEST(Walk, ShowsTheRasterMessageOncePerWalk)
{
    MessageRecorder recorder;
    EmfRecordBuilder b;
    b.Header();
    for (int i = 0; i < 3; ++i)
    {
        // Each pass adds a raster record with 18 zero dwords and a rectangle of size i, so a
        // message per record would give three messages.
        b.Record(EMR_STRETCHDIBITS, std::vector<int32_t>(18, 0)).Box(EMR_RECTANGLE, 0, 0, i, i);
    }
    b.Eof();
    MateFile_Para para;
    WalkEmfRecords(b.Bytes().data(), b.Bytes().size(), &para);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0], L"本图不是矢量图，请用其他方式打开!");
    EXPECT_EQ(ReadFigures(para).size(), 3u);

    // A second file shows it again; other bitmap records show nothing.
    WalkEmfRecords(b.Bytes().data(), b.Bytes().size(), &para);
    EXPECT_EQ(recorder.Messages().size(), 2u);
    EmfRecordBuilder others;
    others.Header();
    // None of these bitmap record types raises the message; only the stretch-DIB records above do.
    for (DWORD type : {EMR_BITBLT, EMR_STRETCHBLT, EMR_MASKBLT, EMR_PLGBLT, EMR_SETDIBITSTODEVICE, EMR_ALPHABLEND,
                       EMR_TRANSPARENTBLT})
    {
        others.Record(type, std::vector<int32_t>(30, 0));
    }
    others.Eof();
    WalkEmfRecords(others.Bytes().data(), others.Bytes().size(), &para);
    EXPECT_EQ(recorder.Messages().size(), 2u);
}

TEST(Walk, EachRasterRecordStillGivesResultOne)
{
    MessageRecorder recorder;
    EmfRecordBuilder b;
    b.Header().Record(EMR_STRETCHDIBITS, std::vector<int32_t>(18, 0));
    MateFile_Para para;
    bool rasterReported = false;
    // rasterReported is shared by both calls: the first call shows the message and sets it, and
    // the second returns 1 without showing anything.
    EXPECT_EQ(ConvertEmfRecord(b.FirstRecordAfterHeader(), &para, rasterReported), 1);
    EXPECT_EQ(ConvertEmfRecord(b.FirstRecordAfterHeader(), &para, rasterReported), 1);
    EXPECT_EQ(recorder.Messages().size(), 1u);
}
} // namespace

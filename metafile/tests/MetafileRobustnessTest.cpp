// Damaged and hostile metafiles: crafted records and mutants walk against a no-access page, and
// mutant files go through the export. Each run returns with sound figures. The ctest timeout is the
// safety net for hangs.
#include "EmfRecordBuilder.h"
#include "EmfWalk.h"
#include "FigureReader.h"
#include "GuardedBlock.h"
#include "MessageRecorder.h"
#include "RecordedMetafiles.h"
#include "Shapora.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace
{
// Walks the bytes in a block that ends at a no-access page.
void WalkGuarded(const std::vector<BYTE>& bytes, MateFile_Para& para)
{
    // Walking from GuardedBlock means that reading even one byte past the end stops the test
    // process, instead of passing unseen.
    const GuardedBlock block(bytes);
    WalkEmfRecords(block.Data(), block.Size(), &para);
}

// A sound rectangle comes before and after the bad bytes. A count of 1 shows the walk stopped at
// the bad record; a count of 2 shows it went past it.
std::vector<BYTE> Around(const std::function<void(EmfRecordBuilder&)>& bad, bool withEnd = true)
{
    EmfRecordBuilder b;
    b.Header().Box(EMR_RECTANGLE, 0, 0, 10, 10);
    bad(b);
    b.Box(EMR_RECTANGLE, 20, 20, 30, 30);
    if (withEnd)
    {
        b.Eof();
    }
    return b.Bytes();
}

// A record with the given size field and nothing after it but the block's end.
std::vector<BYTE> TrailingRecord(DWORD type, DWORD size, size_t bytesPresent)
{
    // Type and size already fill 8 bytes, so dwords of 7 are added until bytesPresent bytes exist.
    // For example, (EMR_RECTANGLE, 28, 24) leaves the record one dword short of its stated 28.
    EmfRecordBuilder b;
    b.Header().Box(EMR_RECTANGLE, 0, 0, 10, 10).Dword(type).Dword(size);
    for (size_t i = 8; i < bytesPresent; i += 4)
    {
        b.Dword(7);
    }
    return b.Bytes();
}

std::vector<BYTE> Header(DWORD size, DWORD descriptionLength, DWORD descriptionOffset)
{
    EmfRecordBuilder b;
    b.Header(108, descriptionLength, descriptionOffset).Box(EMR_RECTANGLE, 0, 0, 10, 10).Eof();
    std::vector<BYTE> bytes = b.Bytes();
    for (int i = 0; i < 4; ++i)
    {
        // Bytes 4 to 7 of the block are the header record's size field, overwritten in
        // little-endian order.
        bytes[4 + i] = static_cast<BYTE>(size >> (8 * i));
    }
    return bytes;
}

struct CraftedCase
{
    const char* name;
    std::vector<BYTE> bytes;
    int figures;  // -1: any number, as long as they are sound
};

std::vector<CraftedCase> CraftedCases()
{
    const auto sized = [](DWORD size) {
        // Only 16 bytes are written, whatever size the record claims.
        return [size](EmfRecordBuilder& b) { b.Dword(EMR_RECTANGLE).Dword(size).Dword(0).Dword(0); };
    };
    const auto poly = [](DWORD type, std::vector<int32_t> fields) {
        return [type, fields](EmfRecordBuilder& b) { b.Record(type, fields); };
    };
    return {
        {"size 0", Around(sized(0)), 1},
        {"size 6", Around(sized(6)), 1},
        {"size 10", Around(sized(10)), 1},
        {"size past the block", Around(sized(0x1000)), 1},
        {"size near 4 GB", Around(sized(0xFFFFFFFC)), 1},
        {"size running one dword past the end", TrailingRecord(EMR_RECTANGLE, 28, 24), 1},
        {"record cut by the block's end", TrailingRecord(EMR_POLYLINE, 44, 16), 1},
        {"count larger than the record", Around(poly(EMR_POLYLINE, {0, 0, 0, 0, 1000, 1, 1})), 2},
        {"count of 0", Around(poly(EMR_POLYGON, {0, 0, 0, 0, 0})), 2},
        {"count near 4 G", Around(poly(EMR_POLYLINE16, {0, 0, 0, 0, -1, 0x00010001})), 2},
        {"count overflowing 32-bit sizes", Around(poly(EMR_POLYBEZIERTO, {0, 0, 0, 0, 0x20000000, 1, 1})), 2},
        {"polygons near 2^31", Around(poly(EMR_POLYPOLYGON, {0, 0, 0, 0, 0x7FFFFFFF, 1, 1, 1, 1})), 2},
        {"polygons at 2^31", Around(poly(EMR_POLYPOLYLINE16, {0, 0, 0, 0, static_cast<int32_t>(0x80000000), 1, 1})),
         2},
        {"polygons near 4 G", Around(poly(EMR_POLYPOLYGON16, {0, 0, 0, 0, -1, 1, 1, 1})), 2},
        {"polygon total overflowing 32-bit sizes",
         Around(poly(EMR_POLYPOLYLINE, {0, 0, 0, 0, 0x40000000, 0x20000000, 1, 1})), 2},
        {"no end record", Around([](EmfRecordBuilder&) {}, false), 2},
        {"header size 0", Header(0, 0, 0), 0},
        {"header size 6", Header(6, 0, 0), 0},
        {"header size not a multiple of 4", Header(110, 0, 0), 0},
        {"header size past the block", Header(0x7FFFFFF0, 0, 0), 0},
        {"description offset near 4 G", Header(108, 8, 0xFFFFFFFF), -1},
        {"description longer than the block", Header(108, 0xFFFFFFFF, 108), 1},
        {"description exactly the rest", Header(108, 44, 108), 0},
        {"empty block", {}, 0},
        {"block of 3 bytes", {1, 0, 0}, 0},
        {"block of 12 bytes", {1, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
}

TEST(CraftedRecords, NeverReadOutsideTheBlock)
{
    MessageRecorder recorder;
    for (const CraftedCase& c : CraftedCases())
    {
        SCOPED_TRACE(c.name);
        MateFile_Para para;
        WalkGuarded(c.bytes, para);
        // An empty string means every descriptor names nodes of m_lstPoints in order and every
        // coordinate is finite.
        EXPECT_EQ(CheckFigures(para), "");
        if (c.figures >= 0)
        {
            EXPECT_EQ(para.m_lstGroups.GetCount(), c.figures);
        }
    }
}

// Every kind of record the converter reads.
std::vector<BYTE> EveryRecordFixture()
{
    // A pen and a brush come first, then every poly type in 32-bit and 16-bit form, poly-polys, a
    // path, boxes, arcs, text and a raster record, giving the mutations every branch of the
    // converter to damage.
    EmfRecordBuilder b;
    b.Header().Pen(RGB(1, 2, 3)).Brush(RGB(4, 5, 6));
    const std::vector<IntPoint> pts = {{0, 0}, {10, 5}, {20, -5}, {30, 0}, {40, 10}, {50, 0}, {60, 5}};
    for (DWORD type : {EMR_POLYBEZIER, EMR_POLYGON, EMR_POLYLINE, EMR_POLYBEZIERTO, EMR_POLYLINETO, EMR_POLYDRAW})
    {
        b.Poly(type, pts);
    }
    for (DWORD type : {EMR_POLYBEZIER16, EMR_POLYGON16, EMR_POLYLINE16, EMR_POLYBEZIERTO16, EMR_POLYLINETO16,
                       EMR_POLYDRAW16})
    {
        b.Poly16(type, pts);
    }
    const std::vector<std::vector<IntPoint>> polys = {{pts[0], pts[1], pts[2]}, {pts[3], pts[4], pts[5]}};
    b.PolyPoly(EMR_POLYPOLYLINE, polys).PolyPoly(EMR_POLYPOLYGON, polys);
    b.PolyPoly16(EMR_POLYPOLYLINE16, polys).PolyPoly16(EMR_POLYPOLYGON16, polys);
    b.Record(EMR_BEGINPATH, {}).MoveTo(3, 3).LineTo(9, 9).Poly(EMR_POLYBEZIERTO, {pts[1], pts[2], pts[3]});
    b.Record(EMR_ENDPATH, {});
    b.Box(EMR_ELLIPSE, 0, 0, 90, 60).Box(EMR_RECTANGLE, -10, -10, 10, 10).Record(EMR_ROUNDRECT, {0, 0, 50, 40, 8, 6});
    const RECT box = {0, 0, 200, 120};
    b.Arc(EMR_ARC, box, {190, 10}, {10, 10}).Arc(EMR_ARCTO, box, {10, 110}, {190, 110});
    b.Arc(EMR_CHORD, box, {150, 0}, {10, 100}).Arc(EMR_PIE, box, {190, 100}, {10, 10});
    b.Record(EMR_EXTTEXTOUTW, std::vector<int32_t>(19, 0)).Record(EMR_STRETCHDIBITS, std::vector<int32_t>(18, 0));
    b.Eof();
    return b.FileBytes();
}

std::vector<BYTE> Mutate(std::vector<BYTE> bytes, std::mt19937& rng)
{
    // pick(n) is uniform over 0 to n-1 and gives 0 for n of 0, so an empty vector never builds an
    // invalid range.
    const auto pick = [&rng](size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    // Each mutant gets between 1 and 5 edits.
    const int edits = 1 + static_cast<int>(pick(4));
    for (int e = 0; e < edits; ++e)
    {
        switch (pick(5))
        {
        case 0:  // flip bits
            for (int i = 0, n = 1 + static_cast<int>(pick(8)); i < n && !bytes.empty(); ++i)
            {
                bytes[pick(bytes.size())] ^= static_cast<BYTE>(1u << pick(8));
            }
            break;
        case 1:  // insert bytes
        {
            // at may equal the size, which appends the bytes at the end.
            const size_t at = pick(bytes.size() + 1);
            std::vector<BYTE> extra(1 + pick(16));
            for (BYTE& x : extra)
            {
                x = static_cast<BYTE>(pick(256));
            }
            bytes.insert(bytes.begin() + at, extra.begin(), extra.end());
            break;
        }
        case 2:  // delete bytes
        {
            const size_t at = pick(bytes.size() + 1);
            // The count is limited to the bytes after at, so at the end nothing is deleted.
            const size_t n = std::min(bytes.size() - at, 1 + pick(16));
            bytes.erase(bytes.begin() + at, bytes.begin() + at + n);
            break;
        }
        case 3:  // truncate
            bytes.resize(pick(bytes.size() + 1));
            break;
        default:  // a size or count field of an awkward value
        {
            if (bytes.size() >= 4)
            {
                const DWORD values[] = {0, 4, 6, 8, 10, 12, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFFF8};
                const DWORD v = values[pick(sizeof values / sizeof values[0])];
                // A dword-aligned position below size/4*4 leaves room for all four bytes, since at
                // least 4 bytes exist.
                const size_t at = pick(bytes.size() / 4) * 4;
                for (int i = 0; i < 4; ++i)
                {
                    bytes[at + i] = static_cast<BYTE>(v >> (8 * i));
                }
            }
        }
        }
    }
    return bytes;
}

class Mutants : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The fixtures are built once for the suite: the every-record file, the GDI-recorded
        // sample and a small file holding an ended path.
        s_fixtures = {EveryRecordFixture(), RecordSampleEmf()};
        EmfRecordBuilder small;
        small.Header().MoveTo(1, 1).LineTo(2, 2).Record(EMR_ENDPATH, {}).Eof();
        s_fixtures.push_back(small.FileBytes());
    }

    static std::vector<std::vector<BYTE>> s_fixtures;
    // Each test owns a recorder, so raster messages from mutants are recorded, not shown.
    MessageRecorder m_recorder;
};

std::vector<std::vector<BYTE>> Mutants::s_fixtures;

TEST_F(Mutants, WalkInsideTheirBlocks)
{
    // The seed and the mutant index in each failure message are enough to rebuild the failing
    // bytes.
    const unsigned nSeed = 20240611;
    std::mt19937 rng(nSeed);
    for (int i = 0; i < 3000; ++i)
    {
        // The mutants take the three fixtures in turn.
        const std::vector<BYTE>& fixture = s_fixtures[i % s_fixtures.size()];
        MateFile_Para para;
        WalkGuarded(Mutate(fixture, rng), para);
        const std::string why = CheckFigures(para);
        // The ASSERT stops at the first bad mutant, so the rng state in its report is not followed
        // by later draws.
        ASSERT_EQ(why, "") << "seed " << nSeed << ", mutant " << i;
    }
}

TEST_F(Mutants, ReadAsFilesReturn)
{
    const unsigned nSeed = 77031;
    std::mt19937 rng(nSeed);
    TempFolder folder;
    int walked = 0;
    for (int i = 0; i < 600; ++i)
    {
        const std::vector<BYTE>& fixture = s_fixtures[i % s_fixtures.size()];
        MateFile_Para para;
        // The names switch between lower and upper case, so both extension spellings take mutated
        // input.
        para.m_strPathName = folder.Write(i % 2 ? L"mutant.emf" : L"MUTANT2.EMF", Mutate(fixture, rng));
        const int result = MateFileRead(&para);
        // Any result other than 0 or 1 is a failure, and since result is added to walked, walked
        // counts the files read as metafiles.
        ASSERT_TRUE(result == 0 || result == 1) << "seed " << nSeed << ", mutant " << i;
        walked += result;
        ASSERT_EQ(CheckFigures(para), "") << "seed " << nSeed << ", mutant " << i;
    }
    // A mutant must walk whole to its end record to be read at all; the loop is worthless if none does.
    EXPECT_GT(walked, 25);
}
} // namespace

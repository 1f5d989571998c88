// Windows metafiles walked before GDI sees them: the smallest files that crashed or hung GDI's player are
// refused or lose the record, raster records are dropped with the raster message, object numbers survive
// the dropping, and seeded mutants of a recorded metafile always return with sound figures.
#include "FigureReader.h"
#include "MessageRecorder.h"
#include "RecordedMetafiles.h"
#include "Shapora.h"
#include "TempFolder.h"
#include "WmfWalk.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
using Words = std::vector<WORD>;

// A standard metafile of the records given as their functions and parameter words, sizes filled in, then the
// end record; mtSize as written unless told otherwise.
std::vector<BYTE> Wmf(const std::vector<std::pair<WORD, Words>>& records, bool bEnd = true, long nSizeDelta = 0)
{
    std::vector<BYTE> body;
    const auto word = [&](WORD w) {
        body.push_back(static_cast<BYTE>(w & 0xFF));
        body.push_back(static_cast<BYTE>(w >> 8));
    };
    DWORD nLargest = 3;
    for (const auto& record : records)
    {
        const DWORD nWords = 3 + static_cast<DWORD>(record.second.size());
        nLargest = std::max(nLargest, nWords);
        word(static_cast<WORD>(nWords & 0xFFFF));
        word(static_cast<WORD>(nWords >> 16));
        word(record.first);
        for (WORD w : record.second)
            word(w);
    }
    if (bEnd)
    {
        word(3);
        word(0);
        word(0);
    }
    std::vector<BYTE> bytes;
    const auto put = [&](WORD w) {
        bytes.push_back(static_cast<BYTE>(w & 0xFF));
        bytes.push_back(static_cast<BYTE>(w >> 8));
    };
    const DWORD nSize = static_cast<DWORD>(9 + body.size() / 2 + nSizeDelta);
    put(1);
    put(9);
    put(0x300);
    put(static_cast<WORD>(nSize & 0xFFFF));
    put(static_cast<WORD>(nSize >> 16));
    put(4);  // objects
    put(static_cast<WORD>(nLargest & 0xFFFF));
    put(static_cast<WORD>(nLargest >> 16));
    put(0);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return WithPlaceableHeader(bytes, 0, 0, 400, 300);
}

const std::pair<WORD, Words> kPen = {0x02FA, {0, 1, 0, 0x00C8, 0}};         // solid pen, red
const std::pair<WORD, Words> kSelect0 = {0x012D, {0}};
const std::pair<WORD, Words> kSelect1 = {0x012D, {1}};
const std::pair<WORD, Words> kRectangle = {0x041B, {200, 300, 100, 50}};    // bottom, right, top, left
const std::pair<WORD, Words> kTriangle = {0x0324, {3, 10, 10, 90, 10, 50, 80}};

// A DIB of 1 x 1 claiming a huge image behind it, as StretchDIB carries it.
std::pair<WORD, Words> HostileStretchDib()
{
    Words params = {0x20, 0xCC, 1, 1, 0, 0, 1, 1, 0, 0};  // raster op, source and destination boxes
    const Words header = {40, 0, 0xFFFF, 0x7FFF, 1, 0, 1, 0x7FFF, 24, 0, 0, 0, 0xFFFF, 0xFFFF};
    params.insert(params.end(), header.begin(), header.end());
    return {0x0F43, params};
}

int Read(TempFolder& folder, const std::vector<BYTE>& bytes, MateFile_Para& para)
{
    para.m_strPathName = folder.Write(L"picture.wmf", bytes);
    return MateFileRead(&para);
}
}  // namespace

TEST(WmfWalk, TheSmallestHostileFilesAreRefusedBeforeGdiSeesThem)
{
    MessageRecorder recorder;
    TempFolder folder;
    const struct
    {
        const char* name;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"a polygon counting more points than its record holds", Wmf({{0x0324, {1000, 10, 10, 20, 20}}})},
        {"a poly-polygon whose counts run past its record", Wmf({{0x0538, {2, 3, 60000, 0, 0, 1, 1, 2, 2}}})},
        {"a rectangle of two parameters", Wmf({{0x041B, {1, 2}}})},
        {"a record size of two words", Wmf({{0x0213, {}}, kRectangle})},  // patched below
        {"a record running past the end", Wmf({kRectangle, {0x0325, {2, 0, 0, 5, 5}}}, true, 0)},  // patched below
        {"a declared size beyond the file", Wmf({kRectangle}, true, 100)},
        {"no end record", Wmf({kRectangle}, false)},
        {"a pen of too few words", Wmf({{0x02FA, {0, 1}}})},
        {"an object selected beyond the object table", Wmf({kPen, {0x012D, {0x9401}}, kRectangle})},
        {"a window extent scaled by a zero denominator", Wmf({{0x0410, {0, 1, 1, 1}}, kRectangle})},
    };
    for (const auto& c : cases)
    {
        std::vector<BYTE> bytes = c.bytes;
        const size_t nFirstRecord = 22 + 18;
        if (std::string(c.name) == "a record size of two words")
            bytes[nFirstRecord] = 2;
        if (std::string(c.name) == "a record running past the end")
            bytes[nFirstRecord + 14] = 0xFF;  // the polyline's size, after the rectangle's 14 bytes
        MateFile_Para para;
        EXPECT_EQ(Read(folder, bytes, para), 0) << c.name;
        EXPECT_EQ(para.m_lstGroups.GetCount(), 0) << c.name;
    }
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST(WmfWalk, RasterRecordsAreDroppedWithOneMessageAndObjectNumbersStay)
{
    MessageRecorder recorder;
    TempFolder folder;
    // Object 0 a pattern brush with bitmap data (dropped, replaced by an empty font), object 1 the pen; the
    // rectangle and triangle are drawn with object 1 selected, around a hostile StretchDIB and a text.
    const std::pair<WORD, Words> patternBrush = {0x0142, {0, 0, 40, 0, 1, 0, 1, 0, 1, 24}};
    const std::pair<WORD, Words> text = {0x0521, {5, 'H' | ('e' << 8), 'l' | ('l' << 8), 'o', 10, 10}};
    MateFile_Para para;
    ASSERT_EQ(Read(folder, Wmf({patternBrush, kPen, kSelect1, kRectangle, HostileStretchDib(), text, kTriangle}), para), 1);
    const std::vector<Figure> figures = ReadFigures(para);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].points.size(), 5u);
    EXPECT_EQ(figures[1].points.size(), 3u);
    EXPECT_EQ(recorder.Messages().size(), 1u);

    std::vector<BYTE> out;
    bool bRasterDropped = true;
    const std::vector<BYTE> plain = Wmf({kPen, kSelect0, kRectangle});
    ASSERT_TRUE(CheckWmfRecords(plain.data() + 22, plain.size() - 22, out, bRasterDropped));
    EXPECT_FALSE(bRasterDropped);
    EXPECT_EQ(out, std::vector<BYTE>(plain.begin() + 22, plain.end())) << "a clean metafile passes as it is";
}

TEST(WmfWalk, SeededMutantsReturnWithSoundFigures)
{
    MessageRecorder recorder;
    TempFolder folder;
    // A metafile recorded through GDI, and one of every kept record by hand.
    const std::vector<BYTE> originals[] = {
        WithPlaceableHeader(RecordSampleWmfBits(), 0, 0, 400, 300),
        Wmf({kPen, kSelect0, {0x02FC, {0, 0xC8, 0, 0}}, kSelect1, {0x020B, {0, 0}}, {0x020C, {300, 400}},
             {0x0412, {1, 2, 1, 2}}, kRectangle, {0x061C, {20, 20, 200, 300, 100, 50}}, {0x0418, {200, 300, 100, 50}},
             {0x0817, {10, 10, 200, 200, 250, 300, 100, 50}}, {0x081A, {10, 10, 200, 200, 250, 300, 100, 50}},
             {0x0830, {10, 10, 200, 200, 250, 300, 100, 50}},
             {0x0538, {2, 3, 3, 0, 0, 10, 0, 5, 5, 20, 20, 30, 20, 25, 25}}, {0x0214, {5, 5}}, {0x0213, {50, 50}},
             kTriangle, {0x0325, {2, 0, 0, 9, 9}}, {0x01F0, {1}}})};
    const unsigned nSeed = 51723;
    std::mt19937 random(nSeed);
    int nConverted = 0;
    for (int i = 0; i < 800; ++i)
    {
        const std::vector<BYTE>& original = originals[i % 2];
        std::vector<BYTE> bytes = original;
        const int nEdits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < nEdits; ++e)
        {
            const size_t at = 22 + random() % (bytes.size() - 22);
            switch (random() % 4)
            {
            case 0: bytes[at] ^= static_cast<BYTE>(1u << (random() % 8)); break;
            case 1: bytes[at] = static_cast<BYTE>(random()); break;
            case 2:
                for (size_t k = at; k < bytes.size() && k < at + 4; ++k)
                    bytes[k] = random() % 2 ? 0xFF : 0x00;
                break;
            default: bytes.resize(std::max<size_t>(at, 23)); break;
            }
        }
        MateFile_Para para;
        const int nResult = Read(folder, bytes, para);
        ASSERT_TRUE(nResult == 0 || nResult == 1) << "seed " << nSeed << " mutant " << i;
        ASSERT_EQ(CheckFigures(para), "") << "seed " << nSeed << " mutant " << i;
        nConverted += nResult;
    }
    EXPECT_GT(nConverted, 50) << "seed " << nSeed << ": the loop is worthless if nothing converts";
}

// Machine files as other programs write them, read through the engine (ReadTapeFile_Draw) and through the
// open dialog's preview (GetFromFileToBitmap): a DST whose trim is a run of small jumps back to its start, a
// DSB and a DSZ with trim, stop, needle-8 and unknown records, a DST colour change that moves, a DSZ whose trims are
// coded 0x9B, colour changes in a row in each format, changes to the needle in use, a DST of more changes than a design
// has colours and one with 100,000 jumps in one run. Both readers find the same stitches, codes, extents and colour
// changes.
#include "Figora.h"
#include "Needlora.h"
#include "Peekora.h"
#include "PeekoraTestSupport.h"
#include "StitchFlags.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
typedef std::vector<std::vector<BYTE>> Records;

// Balanced ternary digits of one axis of a Tajima record: for 81, 27, 9, 3 and 1, the byte and its plus and
// minus bits.
void DstAxis(int value, bool isX, std::vector<BYTE>& record)
{
    const struct
    {
        int weight;
        int byte;
        BYTE plusX, minusX, plusY, minusY;
    } digits[] = {{81, 2, 0x04, 0x08, 0x20, 0x10}, {27, 1, 0x04, 0x08, 0x20, 0x10}, {9, 0, 0x04, 0x08, 0x20, 0x10},
                  {3, 1, 0x01, 0x02, 0x80, 0x40},  {1, 0, 0x01, 0x02, 0x80, 0x40}};
    for (const auto& d : digits)
    {
        if (value > d.weight / 2)
        {
            record[d.byte] |= isX ? d.plusX : d.plusY;
            value -= d.weight;
        }
        else if (value < -(d.weight / 2))
        {
            record[d.byte] |= isX ? d.minusX : d.minusY;
            value += d.weight;
        }
    }
}

std::vector<BYTE> DstMove(int dx, int dy, bool jump)
{
    std::vector<BYTE> record = {0, 0, static_cast<BYTE>(jump ? 0x83 : 0x03)};
    DstAxis(dx, true, record);
    DstAxis(dy, false, record);
    return record;
}

// Barudan: control (0x20 x negative, 0x40 y negative), |dy|, |dx|.
std::vector<BYTE> Dsb(BYTE control, int dx = 0, int dy = 0)
{
    return {static_cast<BYTE>(control | (dx < 0 ? 0x20 : 0) | (dy < 0 ? 0x40 : 0)), static_cast<BYTE>(std::abs(dy)),
            static_cast<BYTE>(std::abs(dx))};
}

// ZSK: |dy|, |dx|, control (0x40 x negative, 0x20 y negative).
std::vector<BYTE> Dsz(BYTE control, int dx = 0, int dy = 0)
{
    return {static_cast<BYTE>(std::abs(dy)), static_cast<BYTE>(std::abs(dx)),
            static_cast<BYTE>(control | (dx < 0 ? 0x40 : 0) | (dy < 0 ? 0x20 : 0))};
}

// A stitch in machine units from the first stitch, y up, with its codes.
struct Stitch
{
    int x, y;
    bool jump;
    int small, big, colour;
};

Stitch S(int x, int y, int small = StitchFlags::SMALL_NONE, int big = StitchFlags::BIG_NONE, int colour = 0)
{
    return {x, y, false, small, big, colour};
}

Stitch Trim(int x, int y)
{
    return S(x, y, StitchFlags::SMALL_TRIM);
}

Stitch Stop(int x, int y)
{
    return S(x, y, StitchFlags::SMALL_NONE, StitchFlags::BIG_STOP);
}

Stitch Change(int x, int y, int colour)
{
    return S(x, y, StitchFlags::SMALL_NONE, StitchFlags::BIG_COLOR_CHANGE, colour);
}

Stitch J(int x, int y)
{
    return {x, y, true, StitchFlags::SMALL_NONE, StitchFlags::BIG_NONE, 0};
}

struct Fixture
{
    const char* name;
    const wchar_t* extension;
    int tape;
    Records records;          // the end record included
    std::vector<Stitch> stitches;  // the engine's, the first (the design zero point) included
    RECT extents;             // left, bottom, right, top in machine units, y up
    int colourChanges;
};

std::vector<Fixture> Fixtures()
{
    std::vector<Fixture> fixtures;
    // Up, right, back to the middle; a trim as (+2, +2) (-4, -4) (+2, +2); two jumps; down the right side.
    fixtures.push_back({"DST, trim as a jump run", L".dst", 0,
                        {DstMove(0, 0, false), DstMove(0, 50, false), DstMove(40, 0, false), DstMove(-20, -25, false),
                         DstMove(2, 2, true), DstMove(-4, -4, true), DstMove(2, 2, true), DstMove(60, 0, true),
                         DstMove(60, 0, true), DstMove(0, 25, false), DstMove(0, -50, false), {0x00, 0x00, 0xF3}},
                        {S(0, 0), S(0, 0), S(0, 50), S(40, 50), Trim(20, 25), J(80, 25), J(140, 25), S(140, 50),
                         S(140, 0)},
                        {0, 0, 140, 50},
                        0});
    // A trim, a stop, a change to needle 8 and a code no rule knows, whose move still counts.
    fixtures.push_back({"DSB, trim, stop, needle 8, unknown code", L".dsb", 1,
                        {Dsb(0x80), Dsb(0x80, 30, 0), Dsb(0xE7), Dsb(0x80, 0, 30), Dsb(0xE8), Dsb(0xF0),
                         Dsb(0x80, -30, 0), Dsb(0x0C, 10, -10), Dsb(0x80, -10, -20), Dsb(0xF8)},
                        {S(0, 0), S(0, 0), Trim(30, 0), Stop(30, 30), Change(0, 30, 8), J(10, 20), S(0, 0)},
                        {0, 0, 30, 30},
                        1});
    fixtures.push_back({"DSZ, trim, stop, needle 8, unknown code", L".dsz", 2,
                        {Dsz(0x80), Dsz(0x80, 30, 0), Dsz(0x84), Dsz(0x80, 0, 30), Dsz(0x82), Dsz(0x93),
                         Dsz(0x80, -30, 0), Dsz(0x0C, 10, -10), Dsz(0x80, -10, -20), Dsz(0x91)},
                        {S(0, 0), S(0, 0), Trim(30, 0), Stop(30, 30), Change(0, 30, 8), J(10, 20), S(0, 0)},
                        {0, 0, 30, 30},
                        1});
    // The move of a colour change is a jump in the new colour, not thread sewn across it.
    std::vector<BYTE> movingChange = DstMove(80, 80, true);
    movingChange[2] |= 0xC3;
    fixtures.push_back({"DST, a colour change that moves", L".dst", 0,
                        {DstMove(0, 0, false), DstMove(10, 0, false), movingChange, DstMove(5, 5, false),
                         {0x00, 0x00, 0xF3}},
                        {S(0, 0), S(0, 0), S(10, 0),
                         {90, 80, true, StitchFlags::SMALL_NONE, StitchFlags::BIG_COLOR_CHANGE, 1}, S(95, 85)},
                        {0, 0, 95, 85},
                        1});
    // Trims coded as 0x9B, needle 12's code, as the second one, naming the needle in use, shows.
    fixtures.push_back({"DSZ, trims coded 0x9B", L".dsz", 2,
                        {Dsz(0x80), Dsz(0x80, 30, 0), Dsz(0x9B), Dsz(0x81, 0, 30), Dsz(0x80, -30, 0), Dsz(0x9B),
                         Dsz(0x85), Dsz(0x80, 0, -30), Dsz(0x91)},
                        {S(0, 0), S(0, 0), Trim(30, 0), J(30, 30), Trim(0, 30), Change(0, 0, 1)},
                        {0, 0, 30, 30},
                        1});
    // Colour changes with no stitch between them: the engine takes the first of two for a stop (and a change with
    // nothing sewn after it for the last stop), and a change to the needle in use for a change to the colour in use;
    // the preview announces the changes the design opens with.
    fixtures.push_back({"DST, stop and colour change in a row", L".dst", 0,
                        {DstMove(0, 0, false), DstMove(30, 0, false), {0x00, 0x00, 0xC3}, {0x00, 0x00, 0xC3},
                         DstMove(0, 30, false), DstMove(-30, 0, false), {0x00, 0x00, 0xC3}, {0x00, 0x00, 0xF3}},
                        {S(0, 0), S(0, 0), Stop(30, 0), Change(30, 30, 1), Stop(0, 30)},
                        {0, 0, 30, 30},
                        1});
    fixtures.push_back(
        {"DSB, two needles in a row",
         L".dsb",
         1,
         {Dsb(0x80), Dsb(0x80, 30, 0), Dsb(0xE9), Dsb(0xEA), Dsb(0x80, 0, 30), Dsb(0x80, -30, 0), Dsb(0xF8)},
         {S(0, 0), S(0, 0), Stop(30, 0), Change(30, 30, 2), S(0, 30)},
         {0, 0, 30, 30},
         1});
    fixtures.push_back(
        {"DSZ, two needles in a row",
         L".dsz",
         2,
         {Dsz(0x80), Dsz(0x80, 30, 0), Dsz(0x85), Dsz(0x87), Dsz(0x80, 0, 30), Dsz(0x80, -30, 0), Dsz(0x91)},
         {S(0, 0), S(0, 0), Stop(30, 0), Change(30, 30, 2), S(0, 30)},
         {0, 0, 30, 30},
         1});
    fixtures.push_back(
        {"DSB, the needle in use again",
         L".dsb",
         1,
         {Dsb(0x80), Dsb(0xE9), Dsb(0x80, 30, 0), Dsb(0x80, 0, 30), Dsb(0xE9), Dsb(0x80, -30, 0), Dsb(0xF8)},
         {S(0, 0), S(0, 0), Change(30, 0, 1), S(30, 30), Change(0, 30, 1)},
         {0, 0, 30, 30},
         2});
    fixtures.push_back(
        {"DSZ, the needle in use again",
         L".dsz",
         2,
         {Dsz(0x80), Dsz(0x85), Dsz(0x80, 30, 0), Dsz(0x80, 0, 30), Dsz(0x85), Dsz(0x80, -30, 0), Dsz(0x91)},
         {S(0, 0), S(0, 0), Change(30, 0, 1), S(30, 30), Change(0, 30, 1)},
         {0, 0, 30, 30},
         2});
    // More colour changes than a design has colours: every one a change, the colours taken again in turn.
    Fixture changes = {"DST, 300 colour changes", L".dst", 0, {}, {}, {0, 0, 300, 1}, 300};
    changes.records = {DstMove(0, 0, false)};
    changes.stitches = {S(0, 0), S(0, 0)};
    for (int k = 1; k <= 300; ++k)
    {
        changes.records.push_back({0x00, 0x00, 0xC3});
        changes.records.push_back(DstMove(1, k % 2 == 0 ? -1 : 1, false));
        changes.stitches.push_back(Change(k, k % 2, k % 256));
    }
    changes.records.push_back({0x00, 0x00, 0xF3});
    fixtures.push_back(changes);
    // 100,000 jumps to and fro in one run between two stitches: each jump a stitch of its own.
    Fixture run = {"DST, 100,000 jumps in one run", L".dst", 0, {DstMove(0, 0, false)}, {S(0, 0), S(0, 0)},
                   {0, 0, 50, 30}, 0};
    for (int i = 0; i < 100000; ++i)
    {
        const int sign = i % 2 == 0 ? 1 : -1;
        run.records.push_back(DstMove(sign * 50, sign * 30, true));
        run.stitches.push_back(J(i % 2 == 0 ? 50 : 0, i % 2 == 0 ? 30 : 0));
    }
    run.records.push_back(DstMove(10, 10, false));
    run.records.push_back({0x00, 0x00, 0xF3});
    run.stitches.push_back(S(10, 10));
    fixtures.push_back(run);
    return fixtures;
}

class Engine
{
public:
    Engine()
    {
        InitDeviceContext(&context);
        context.ptDesignZero = POINT{10000, 10000};  // the middle of the design area, as a document sets it
    }
    ~Engine() { UninitDeviceContext(&context); }

    bool Read(const CString& path, int tape)
    {
        std::wstring copy(static_cast<LPCWSTR>(path));
        return ReadTapeFile_Draw(&context, &copy[0], static_cast<int>(copy.size()), tape, 0);
    }
    std::vector<Stitch> Stitches() const
    {
        std::vector<Stitch> out;
        for (POSITION pos = context.pStitchList->GetHeadPosition(); pos != nullptr;)
        {
            const STITCH_PT& stitch = context.pStitchList->GetNext(pos);
            const int big = get_pos_big(stitch);
            out.push_back({static_cast<int>(stitch.x - context.ptDesignZero.x),
                           static_cast<int>(context.ptDesignZero.y - stitch.y),
                           get_pos_run(stitch) == StitchFlags::RUN_JUMP, get_pos_small(stitch), big,
                           big == StitchFlags::BIG_COLOR_CHANGE ? get_pos_color(stitch) : 0});
        }
        return out;
    }

    MYCDC context;
};

std::string Describe(const Stitch& s)
{
    return "(" + std::to_string(s.x) + ", " + std::to_string(s.y) + (s.jump ? " jump" : "") + " small " +
           std::to_string(s.small) + " big " + std::to_string(s.big) + " colour " + std::to_string(s.colour) + ")";
}
}  // namespace

TEST(MachineFilesFromOtherWriters, EngineAndPreviewReadTheSameDesign)
{
    for (const Fixture& fixture : Fixtures())
    {
        SCOPED_TRACE(fixture.name);
        const CString path = TempPath(fixture.extension);
        WriteBytes(path, StitchFile(fixture.records));

        Engine engine;
        ASSERT_TRUE(engine.Read(path, fixture.tape));
        const std::vector<Stitch> stitches = engine.Stitches();
        ASSERT_EQ(stitches.size(), fixture.stitches.size());
        RECT box = {0, 0, 0, 0};
        for (size_t i = 0; i < stitches.size(); ++i)
        {
            ASSERT_EQ(Describe(stitches[i]), Describe(fixture.stitches[i])) << "stitch " << i;
            box = {std::min<LONG>(box.left, stitches[i].x), std::min<LONG>(box.top, stitches[i].y),
                   std::max<LONG>(box.right, stitches[i].x), std::max<LONG>(box.bottom, stitches[i].y)};
        }
        EXPECT_EQ(box.left, fixture.extents.left);
        EXPECT_EQ(box.top, fixture.extents.top);
        EXPECT_EQ(box.right, fixture.extents.right);
        EXPECT_EQ(box.bottom, fixture.extents.bottom);

        ScreenDC screen;
        CBitmap bitmap;
        CBitmap* pBitmap = &bitmap;
        CRect rect;
        int colours = -1;
        long records = -1;
        GetFromFileToBitmap(screen.Get(), path, CSize(80, 60), &pBitmap, rect, colours, records);
        EXPECT_NE(bitmap.GetSafeHandle(), nullptr);
        EXPECT_EQ(rect.left, fixture.extents.left);
        EXPECT_EQ(rect.top, fixture.extents.top);
        EXPECT_EQ(rect.right, fixture.extents.right);
        EXPECT_EQ(rect.bottom, fixture.extents.bottom);
        EXPECT_EQ(colours, fixture.colourChanges);
        EXPECT_EQ(records, static_cast<long>(fixture.records.size()));
    }
}

// A needle beyond the palette adds threads up to it, each starting in the colour the index showed before.
TEST(MachineFilesFromOtherWriters, HigherNeedlesAddThreads)
{
    const CString path = TempPath(L".dsb");
    WriteBytes(path, StitchFile({Dsb(0x80), Dsb(0xF7), Dsb(0x80, 5, 5), Dsb(0xF8)}));  // needle 15
    Engine engine;
    CList<COLOR_SELPAL> palette;
    for (int i = 0; i < 4; ++i)
    {
        COLOR_SELPAL entry;
        entry.byRed = static_cast<BYTE>(10 * i);
        entry.byPosIndex = entry.byDispIndex = static_cast<BYTE>(i);
        palette.AddTail(entry);
    }
    engine.context.pSelPalList = &palette;
    ASSERT_TRUE(engine.Read(path, 1));
    engine.context.pSelPalList = nullptr;
    ASSERT_EQ(palette.GetCount(), 16);
    for (int i = 0; i < 16; ++i)
    {
        const COLOR_SELPAL& entry = palette.GetAt(palette.FindIndex(i));
        EXPECT_EQ(entry.byPosIndex, i);
        EXPECT_EQ(entry.byRed, 10 * (i % 4)) << i;
    }
    EXPECT_EQ(engine.Stitches().back().colour, 15);
}

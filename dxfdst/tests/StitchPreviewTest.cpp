// Machine stitch files: record decoding, extents, counters and the drawn preview.
#include "CReadDataFromDST.h"
#include "Peekora.h"
#include "PeekoraTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{
// Each inner vector is one record, appended by StitchFile in order.
typedef std::vector<std::vector<BYTE>> Records;

// The preview's background; the reference drawing below fills with it too.
const COLORREF kGrey = 0xC0C0C0;
// The pen colours expected, in order: each colour change takes the next entry, wrapping to the
// first after the twentieth, as the reference walk's % 20 does.
const COLORREF kTable[] = {0x00FF00, 0xFF0000, 0x0000FF, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x66CC33,
                           0x337DB4, 0x336600, 0x6633CC, 0x3399FF, 0xCC0099, 0x993300, 0x000000,
                           0xFFFFFF, 0xCC7EFF, 0xFF7E7E, 0xFF0000, 0x33CCCC, 0x3366CC};

// DST records of small moves.
const std::vector<BYTE> kUp10 = {0xA0, 0x00, 0x03};    // y + 9 + 1
const std::vector<BYTE> kDown10 = {0x50, 0x00, 0x03};  // y - 9 - 1
const std::vector<BYTE> kRight10 = {0x05, 0x00, 0x03}; // x + 9 + 1
// Decodes to type 6, the type the reference walk treats as a colour change.
const std::vector<BYTE> kColour = {0x00, 0x00, 0xC3};

// Each output starts at -7, so a value the preview leaves unwritten stays visible in the
// expectations.
struct Result
{
    bool hasBitmap = false;
    CRect rect{-7, -7, -7, -7};
    int colours = -7;
    long stitches = -7;
    PreviewImage image;
};

Result Preview(const CString& path, CSize size)
{
    ScreenDC screen;
    CBitmap bitmap;
    CBitmap* pBitmap = &bitmap;
    Result result;
    GetFromFileToBitmap(screen.Get(), path, size, &pBitmap, result.rect, result.colours, result.stitches);
    result.hasBitmap = bitmap.GetSafeHandle() != nullptr;
    // Pixels are read only when a bitmap came back.
    if (result.hasBitmap)
        result.image = ReadImage(bitmap);
    return result;
}

Result Preview(const std::string& bytes, const wchar_t* extension, CSize size = CSize(60, 40))
{
    CString path = TempPath(extension);
    WriteBytes(path, bytes);
    return Preview(path, size);
}

// The extension picks the decoder: .dst is compared ignoring case, .dsb exactly, and anything else
// is decoded as DSZ.
std::vector<TAPE_POINT> Decode(const std::string& bytes, const wchar_t* extension)
{
    CString path = TempPath(extension);
    WriteBytes(path, bytes);
    CReadDataFromDST reader;
    reader.ReadFileData(path);
    const CString ext(extension);
    if (ext.CompareNoCase(L".dst") == 0)
        reader.DecodeDst();
    else if (ext == L".dsb")
        reader.DecodeDsb();
    else
        reader.DecodeDsz();
    // Copies GetRecordCount records, starting from GetRecords.
    return std::vector<TAPE_POINT>(reader.GetRecords(), reader.GetRecords() + reader.GetRecordCount());
}

void ExpectRect(const CRect& rect, int left, int top, int right, int bottom)
{
    EXPECT_EQ(rect.left, left);
    EXPECT_EQ(rect.top, top);
    EXPECT_EQ(rect.right, right);
    EXPECT_EQ(rect.bottom, bottom);
}

Records Repeat(const std::vector<BYTE>& record, int count)
{
    return Records(static_cast<size_t>(count), record);
}

// Concatenates the parts in the order given.
Records Join(std::initializer_list<Records> parts)
{
    Records all;
    for (const Records& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
} // namespace

TEST(StitchDecoding, RecordTable)
{
    struct DecodeCase
    {
        const char* name;
        const wchar_t* extension;
        Records records;
        std::vector<TAPE_POINT> expected;
    };
    // The expected x and y are running positions, not single moves: in the DSB stop-and-trim case
    // the second record's (-4, -2) is twice the first's (-2, -1).
    const DecodeCase cases[] = {
        {"DST end only", L".dst", {{0x00, 0x00, 0xF3}}, {{0, 0, 3}}},
        {"DST stitch, colour change, stitch", L".dst", {{0x01, 0x00, 0x00}, {0x00, 0x00, 0xC3}, {0x80, 0x00, 0x00}},
         {{1, 0, 1}, {1, 0, 6}, {1, 1, 1}}},
        {"DST jump", L".dst", {{0x00, 0x00, 0x87}}, {{81, 0, 7}}},
        {"DST colour change with a move", L".dst", {{0x01, 0x00, 0xC3}}, {{1, 0, 6}}},
        {"DST end with a move", L".dst", {{0x01, 0x00, 0xF3}}, {{0, 0, 3}}},
        {"DST zero-move codes", L".dst", {{0x00, 0x00, 0x00}, {0x00, 0x00, 0x03}, {0x00, 0x00, 0x43}, {0x00, 0x00, 0x83}},
         {{0, 0, 2}, {0, 0, 4}, {0, 0, 0}, {0, 0, 5}}},
        {"DST every bit weight", L".dst",
         {{0x05, 0x05, 0x07}, {0x0A, 0x0A, 0x0B}, {0xA0, 0xA0, 0x23}, {0x50, 0x50, 0x13}},
         {{121, 0, 1}, {0, 0, 1}, {0, 121, 1}, {0, 0, 1}}},
        {"upper-case DST name", L".DST", {{0x00, 0x00, 0x87}}, {{81, 0, 7}}},
        {"DSB move", L".dsb", {{0x40, 0x05, 0x03}}, {{3, -5, 0}}},
        {"DSB moves by control bits", L".dsb", {{0xC0, 0x01, 0x01}, {0xA1, 0x00, 0x02}, {0xE1, 0xFF, 0xFF}},
         {{1, -1, 0}, {-1, -1, 7}, {-256, -256, 7}}},
        {"DSB codes: trim, stop, needle 8, unknown with a move (a jump)", L".dsb",
         {{0xE7, 0, 0}, {0xE8, 0, 0}, {0xF0, 0, 0}, {0x08, 0x01, 0x01}, {0x2C, 0x00, 0x02}},
         {{0, 0, 2}, {0, 0, 2}, {0, 0, 6}, {1, 1, 7}, {-1, 1, 7}}},
        {"DSB stop and trim with a move (jumps)", L".dsb", {{0xE8, 0x01, 0x02}, {0xE7, 0x01, 0x02}},
         {{-2, -1, 7}, {-4, -2, 7}}},
        {"DSB zero moves", L".dsb",
         {{0x00, 0, 0}, {0xE0, 0, 0}, {0xE1, 0, 0}, {0xF8, 0, 0}, {0x88, 0, 0}, {0x80, 0, 0}},
         {{0, 0, 2}, {0, 0, 4}, {0, 0, 5}, {0, 0, 3}, {0, 0, 2}, {0, 0, 1}}},
        {"DSZ move", L".dsz", {{0x05, 0x03, 0x40}}, {{-3, 5, 0}}},
        {"DSZ moves by control bits", L".dsz", {{0x01, 0x01, 0xC0}, {0x02, 0x00, 0xA1}, {0xFF, 0xFF, 0xE0}},
         {{-1, 1, 0}, {-1, -1, 7}, {-256, -256, 0}}},
        {"DSZ codes: stop, trim, needle 8, unknown with a move (a jump)", L".dsz",
         {{0, 0, 0x82}, {0, 0, 0x84}, {0, 0, 0x93}, {0x01, 0x01, 0x08}, {0x02, 0x00, 0x2C}},
         {{0, 0, 2}, {0, 0, 2}, {0, 0, 6}, {1, 1, 7}, {1, -1, 7}}},
        {"DSZ stop and trim with a move (jumps)", L".dsz", {{0x01, 0x02, 0x82}, {0x01, 0x02, 0x84}},
         {{2, 1, 7}, {4, 2, 7}}},
        {"DSZ zero moves", L".dsz",
         {{0, 0, 0x82}, {0, 0, 0x84}, {0, 0, 0x90}, {0, 0, 0x91}, {0, 0, 0x85}, {0, 0, 0x8F}, {0, 0, 0x80}},
         {{0, 0, 2}, {0, 0, 2}, {0, 0, 3}, {0, 0, 3}, {0, 0, 6}, {0, 0, 6}, {0, 0, 1}}},
    };
    for (const DecodeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<TAPE_POINT> records = Decode(StitchFile(c.records), c.extension);
        // Asserting on the size first keeps the loop from reading past the shorter vector.
        ASSERT_EQ(records.size(), c.expected.size());
        for (size_t i = 0; i < records.size(); ++i)
        {
            EXPECT_EQ(records[i].x, c.expected[i].x) << "record " << i;
            EXPECT_EQ(records[i].y, c.expected[i].y) << "record " << i;
            EXPECT_EQ(records[i].type, c.expected[i].type) << "record " << i;
        }
    }
}

TEST(StitchPreview, WhatIsWritten)
{
    // Three records that several cases reuse, unchanged or with bytes appended.
    const std::string stitches = StitchFile({{0x01, 0x00, 0x00}, {0x00, 0x00, 0xC3}, {0x80, 0x00, 0x00}});
    struct WriteCase
    {
        const char* name;
        std::string bytes;
        const wchar_t* extension;
        CSize size;
        bool bitmap;
        RECT rect;
        int colours;
        long stitches;
    };
    // A -7 means the call left that output untouched: an empty file writes nothing, while a file
    // holding only the end record writes a zero rect but no counters and no bitmap.
    const WriteCase cases[] = {
        {"end record only", StitchFile({{0x00, 0x00, 0xF3}}), L".dst", CSize(60, 40), false, {0, 0, 0, 0}, -7, -7},
        {"a vertical design of width 0 is drawn", stitches, L".dst", CSize(60, 40), true, {1, 0, 1, 1}, 1, 3},
        {"one horizontal row", StitchFile(Repeat(kRight10, 5)), L".dst", CSize(60, 40), false, {10, 0, 50, 0}, -7, -7},
        {"shorter than the header", std::string(100, '\x01'), L".dst", CSize(60, 40), false, {0, 0, 0, 0}, -7, -7},
        {"empty file", "", L".dst", CSize(60, 40), false, {-7, -7, -7, -7}, -7, -7},
        {"unknown extension", stitches, L".txt", CSize(60, 40), false, {-7, -7, -7, -7}, -7, -7},
        {"upper-case name", stitches, L".DST", CSize(60, 40), true, {1, 0, 1, 1}, 1, 3},
        {"one trailing byte", stitches + "\x1A", L".dst", CSize(60, 40), true, {1, 0, 1, 1}, 1, 3},
        {"two trailing bytes", stitches + "\x1A\x1A", L".dst", CSize(60, 40), true, {1, 0, 1, 1}, 1, 3},
        {"no usable size still counts", stitches, L".dst", CSize(0, 40), false, {1, 0, 1, 1}, 1, 3},
        {"DSB", StitchFile({{0x40, 0x05, 0x03}, {0x00, 0x05, 0x00}}), L".dsb", CSize(60, 40), true, {3, -5, 3, 0}, 0, 2},
    };
    for (const WriteCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Result result = Preview(c.bytes, c.extension, c.size);
        EXPECT_EQ(result.hasBitmap, c.bitmap);
        ExpectRect(result.rect, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
        EXPECT_EQ(result.colours, c.colours);
        EXPECT_EQ(result.stitches, c.stitches);
        // The image size is checked only when a bitmap exists; with a width of 0 the counters are
        // written but nothing is drawn.
        if (result.hasBitmap)
        {
            EXPECT_EQ(result.image.width, c.size.cx);
            EXPECT_EQ(result.image.height, c.size.cy);
        }
    }
    // TempPath only names the file, so this path does not exist, and every output must keep its
    // -7.
    Result missing = Preview(TempPath(L".dst"), CSize(60, 40));
    EXPECT_FALSE(missing.hasBitmap);
    ExpectRect(missing.rect, -7, -7, -7, -7);
    EXPECT_EQ(missing.colours, -7);
}

TEST(StitchPreview, VerticalLineIsScaledByItsHeight)
{
    Result result = Preview(StitchFile(Repeat(kUp10, 10)), L".dst", CSize(50, 90));
    ASSERT_TRUE(result.hasBitmap);
    ExpectRect(result.rect, 0, 10, 0, 100);
    // s = 1, offsets 24 and -1: the column x = 24 from row 91 up to row 1, its end pixel left out.
    const PreviewImage& image = result.image;
    // Rows 2 to 89 hold the line; together with a count of 88 this leaves no pixel of that colour
    // anywhere else.
    for (int y = 2; y < 90; ++y)
        EXPECT_EQ(image.At(24, y), kTable[0]) << y;
    EXPECT_EQ(image.Count(kTable[0]), 88);
    // The grey pixels on both sides show the line is one pixel wide.
    EXPECT_EQ(image.At(23, 45), kGrey);
    EXPECT_EQ(image.At(25, 45), kGrey);
}

TEST(StitchPreview, ColourChangesCycleThroughTheTable)
{
    // 22 columns, each up and down again, with a colour change at the foot of every column but the last.
    Records records;
    for (int column = 0; column < 22; ++column)
    {
        records = Join({records, Repeat(kUp10, 10), {kRight10}, Repeat(kDown10, 10)});
        // Every column but the last ends with a change and one more step right, giving 21 changes.
        if (column < 21)
            records = Join({records, {kColour}, {kRight10}});
    }
    Result result = Preview(StitchFile(records), L".dst", CSize(880, 200));
    ASSERT_TRUE(result.hasBitmap);
    EXPECT_EQ(result.colours, 21);
    EXPECT_EQ(result.stitches, static_cast<long>(records.size()));
    // 430 wide: 22 steps right inside the columns plus 21 after changes, 43 times 10.
    ExpectRect(result.rect, 0, 0, 430, 100);
    // s = 2 and the box is 860 wide: offX = 9; the rising line of column k lies at x = 40 k + 9.
    const int expectedIndex[] = {0, 1, 2, 18, 19, 0, 1};
    const int columns[] = {0, 1, 2, 18, 19, 20, 21};
    for (size_t i = 0; i < sizeof columns / sizeof columns[0]; ++i)
    {
        const int x = 40 * columns[i] + 9;
        EXPECT_EQ(result.image.At(x, 100), kTable[expectedIndex[i]]) << "column " << columns[i];
        // x + 20 is the same column's falling line, one step right scaled by 2; the change comes
        // only at the column's foot, so it keeps the column's colour.
        EXPECT_EQ(result.image.At(x + 20, 100), kTable[expectedIndex[i]]) << "column " << columns[i];
    }
}

// Batching runs of one colour must give the pixels of one line per record, as the plain walk draws them; the next
// colour begins at the first stitch after a colour change, so changes with no stitch between them (some in a row,
// some with a trim between) take it once.
TEST(StitchPreview, SamePixelsAsOneLinePerRecord)
{
    // A fixed seed gives the same 3000 draws on every run.
    std::mt19937 random(20240517);
    Records records;
    for (int i = 0; i < 3000; ++i)
    {
        const int roll = static_cast<int>(random() % 100);
        // Roll 0 (1%) is a change, a zero-move jump and another change; roll 1 a lone change;
        // rolls 2 and 3 a zero record; the rest random moves.
        if (roll == 0)
            records = Join({records, {kColour, {0x00, 0x00, 0x83}, kColour}});
        else if (roll < 2)
            records.push_back(kColour);
        else if (roll < 4)
            records.push_back({0x00, 0x00, 0x00});
        else
            records.push_back({static_cast<BYTE>(random()), static_cast<BYTE>(random() & 0x0F),
                               static_cast<BYTE>((random() & 0xBC) | 0x03)});
    }
    const std::string bytes = StitchFile(records);
    const CSize size(280, 200);
    Result result = Preview(bytes, L".dst", size);
    ASSERT_TRUE(result.hasBitmap);

    // The reference is drawn from the decoded records using the preview's own rect, repeating its
    // scale and offsets.
    std::vector<TAPE_POINT> decoded = Decode(bytes, L".dst");
    const CRect& r = result.rect;
    const double w = static_cast<double>(r.right) - r.left, h = static_cast<double>(r.bottom) - r.top;
    // s is the smaller ratio, so the design fits both ways. For VerticalLineIsScaledByItsHeight, w
    // = 0 and h = 90 in 50 by 90 give s = 1, offX = trunc(50 * 0.5) - 1 = 24 and offY = -1.
    const double s = size.cx / w < size.cy / h ? size.cx / w : size.cy / h;
    const int offX = static_cast<int>(std::trunc((size.cx - w * s) * 0.5)) - 1;
    const int offY = static_cast<int>(std::trunc((size.cy - h * s) * 0.5)) - 1;
    ScreenDC screen;
    // A memory DC and bitmap in the screen's format, so its pixels read back like the preview's.
    HDC dc = ::CreateCompatibleDC(screen.Get()->GetSafeHdc());
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen.Get()->GetSafeHdc(), size.cx, size.cy);
    HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    RECT all = {0, 0, size.cx, size.cy};
    HBRUSH grey = ::CreateSolidBrush(kGrey);
    ::FillRect(dc, &all, grey);
    ::DeleteObject(grey);
    int colour = 0;
    // The pen starts at kTable[0]; the original pen is kept so it can be selected back at the end.
    HGDIOBJ oldPen = ::SelectObject(dc, ::CreatePen(PS_SOLID, 1, kTable[0]));
    bool first = true;
    bool changed = false;  // a colour change since the last stitch
    TAPE_POINT before = {0, 0, 0};
    for (const TAPE_POINT& p : decoded)
    {
        // Stitches: every record without the jump bit (types 1, 2 and 4 here), and jumps that move.
        const bool moved = p.x != before.x || p.y != before.y;
        before = p;
        // The colour advances only at the next stitch, so several changes with nothing sewn
        // between them advance it once, and a jump that does not move never uses it up.
        if (changed && (p.type == 1 || p.type == 2 || p.type == 4 || (p.type == 7 && moved)))
        {
            colour = (colour + 1) % 20;
            ::DeleteObject(::SelectObject(dc, ::CreatePen(PS_SOLID, 1, kTable[colour])));
            changed = false;
        }
        // Set after the check above, so a change record never advances the colour itself.
        changed = changed || p.type == 6;
        // Types 2 and 3 still update before but draw nothing.
        if (p.type == 2 || p.type == 3)
            continue;
        const int x = static_cast<int>(std::trunc((p.x - static_cast<double>(r.left)) * s)) + offX;
        // y is flipped so that up in the design is up in the image.
        const int y = size.cy - (static_cast<int>(std::trunc((p.y - static_cast<double>(r.top)) * s)) + offY);
        // The first drawn record only places the pen. LineTo leaves each line's end pixel
        // unpainted, as VerticalLineIsScaledByItsHeight also expects.
        if (first)
            ::MoveToEx(dc, x, y, nullptr);
        else
            ::LineTo(dc, x, y);
        first = false;
    }
    ::DeleteObject(::SelectObject(dc, oldPen));
    ::SelectObject(dc, oldBitmap);
    ::DeleteDC(dc);
    CBitmap expected;
    // Attaching hands the bitmap to the CBitmap, which deletes it at the end of the test.
    expected.Attach(bitmap);
    PreviewImage reference = ReadImage(expected);
    ASSERT_EQ(reference.pixels.size(), result.image.pixels.size());
    int differing = 0;
    for (size_t i = 0; i < reference.pixels.size(); ++i)
        differing += reference.pixels[i] != result.image.pixels[i];
    // Every pixel must match exactly.
    EXPECT_EQ(differing, 0);
    // Guards against both images being plain grey, which would also match.
    EXPECT_GT(result.image.Count(kTable[0]), 0);
}

// DXF previews drawn for real into device-compatible bitmaps.
#include "Peekora.h"
#include "PeekoraTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Background colour: every corner of a drawn preview reads back as this value, and together with
// kLine it accounts for every pixel of the line test.
const COLORREF kGrey = 0xC0C0C0;
// Colour the outline is drawn in; the reading tests expect every group to carry this same value.
const COLORREF kLine = 0xDADADA;

// Outcome of one preview call: whether a bitmap handle was attached, the rectangle the call
// reported, and the pixels read back, which are filled only when a bitmap exists.
struct Preview
{
    bool hasBitmap = false;
    CRect rect;
    PreviewImage image;
};

// Runs GetDxfInfoToBitmap against a screen DC with an empty CBitmap and decides hasBitmap by
// whether the call attached a GDI handle.
Preview PreviewOf(const CString& path, CSize size)
{
    ScreenDC screen;
    CBitmap bitmap;
    CBitmap* pBitmap = &bitmap;
    Preview preview;
    // Sentinel -7 on every side shows whether the call wrote the rectangle: the empty cases expect
    // it untouched, the unusable sizes expect it overwritten.
    preview.rect.SetRect(-7, -7, -7, -7);
    // The bitmap goes in by pointer to pointer; BitmapAlreadyPresentIsLeftAlone shows that a
    // handle already there is kept.
    GetDxfInfoToBitmap(screen.Get(), path, size, &pBitmap, preview.rect);
    preview.hasBitmap = bitmap.GetSafeHandle() != nullptr;
    if (preview.hasBitmap)
        preview.image = ReadImage(bitmap);
    return preview;
}

// Writes the DXF text to a fresh temporary .dxf path and previews that file.
Preview PreviewOf(const std::string& dxf, CSize size)
{
    CString path = TempPath(L".dxf");
    WriteBytes(path, dxf);
    return PreviewOf(path, size);
}

// Searches the 3 x 3 block around (x, y), skipping pixels outside the image, so a line one pixel
// off the predicted spot still matches.
bool ColourNear(const PreviewImage& image, int x, int y, COLORREF colour)
{
    for (int dy = -1; dy <= 1; ++dy)
    {
        for (int dx = -1; dx <= 1; ++dx)
        {
            int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < image.width && py < image.height && image.At(px, py) == colour)
                return true;
        }
    }
    return false;
}

void ExpectRect(const CRect& rect, int left, int top, int right, int bottom)
{
    EXPECT_EQ(rect.left, left);
    EXPECT_EQ(rect.top, top);
    EXPECT_EQ(rect.right, right);
    EXPECT_EQ(rect.bottom, bottom);
}

// A diagonal from (0, 0) to (100, 100) fixes the box, so a 100 x 100 preview maps x to x - 1 and y to 101 - y.
std::string InBox(const std::string& pairs)
{
    // The diagonal always comes first, so every case built here shares the box (0, 0, 100, 100),
    // whatever the appended pairs draw.
    return DxfEntities("0 LINE 10 0 20 0 11 100 21 100 " + pairs);
}
} // namespace

TEST(DxfPreview, LineFillsTheRequestedSize)
{
    // The box is 100 x 50 and the bitmap 200 x 100, so both ratios give 2 and the line spans the
    // whole bitmap.
    Preview preview = PreviewOf(DxfEntities("0 LINE 10 10 20 20 11 110 21 70"), CSize(200, 100));
    ASSERT_TRUE(preview.hasBitmap);
    const PreviewImage& image = preview.image;
    EXPECT_EQ(image.width, 200);
    EXPECT_EQ(image.height, 100);
    ExpectRect(preview.rect, 10, 20, 110, 70);
    EXPECT_EQ(image.At(0, 0), kGrey);
    EXPECT_EQ(image.At(199, 0), kGrey);
    EXPECT_EQ(image.At(0, 99), kGrey);
    EXPECT_EQ(image.At(199, 99), kGrey);
    // From (-1, 101) to (199, 1): through (99, 51), over the whole width.
    EXPECT_TRUE(ColourNear(image, 99, 51, kLine));
    // The drawn pixels come within about two pixels of every edge.
    RECT box = image.BoxOf(kLine);
    EXPECT_LE(box.left, 2);
    EXPECT_GE(box.right, 197);
    EXPECT_LE(box.top, 2);
    EXPECT_GE(box.bottom, 98);
    // No pixel is left in any third colour.
    EXPECT_EQ(image.Count(kGrey) + image.Count(kLine), 200 * 100);
}

TEST(DxfPreview, WholeCircleFillsTheFittedBox)
{
    // Centre (50, 50) and radius 40 give the box 10..90 on both axes, a square that scales by 1.25
    // into 100 x 100.
    Preview preview = PreviewOf(DxfEntities("0 CIRCLE 10 50 20 50 40 40"), CSize(100, 100));
    ASSERT_TRUE(preview.hasBitmap);
    ExpectRect(preview.rect, 10, 10, 90, 90);
    RECT box = preview.image.BoxOf(kLine);
    EXPECT_LE(box.left, 1);
    EXPECT_LE(box.top, 2);
    EXPECT_GE(box.right, 97);
    EXPECT_GE(box.bottom, 97);
    // Four quarters: the highest point and the right side (the lowest and the left lie on the offset edge).
    EXPECT_TRUE(ColourNear(preview.image, 49, 1, kLine));
    EXPECT_TRUE(ColourNear(preview.image, 98, 50, kLine));
    // The centre stays background: the circle is an outline, not a filled shape.
    EXPECT_EQ(preview.image.At(49, 50), kGrey);
}

TEST(DxfPreview, TwoVerticalLinesKeepTheirDistance)
{
    Preview preview = PreviewOf(DxfEntities("0 LINE 10 10 20 0 11 10 21 40 0 LINE 10 50 20 5 11 50 21 30"),
                                CSize(100, 100));
    ASSERT_TRUE(preview.hasBitmap);
    ExpectRect(preview.rect, 10, 0, 50, 40);
    // s = 2.5: x = 50 lands at 99; x = 10 at -1, just outside.
    RECT box = preview.image.BoxOf(kLine);
    // Left and right both at 99 show the line at x = 10 is clipped away completely, leaving no
    // pixel in column 0.
    EXPECT_EQ(box.left, 99);
    EXPECT_EQ(box.right, 99);
    EXPECT_TRUE(ColourNear(preview.image, 99, 50, kLine));
}

TEST(DxfPreview, EachKindOfGroupIsDrawn)
{
    struct DrawCase
    {
        const char* name;
        std::string dxf;
        POINT drawn;
        POINT blank;
    };
    // Each case names one pixel that must be drawn and one that must stay blank, both off the
    // InBox diagonal. The polygons run (10, 10), (90, 10), (90, 90), (10, 90); only the closing
    // edge lies at x = 10, pixel column 9, so (9, 50) tells closed from open. The ellipse is drawn
    // whole despite 42 1: pixel (49, 71) is DXF y = 30, the lower end of the minor axis.
    const DrawCase cases[] = {
        {"closed polygon joins its ends", InBox("0 LWPOLYLINE 90 4 70 1 10 10 20 10 10 90 20 10 10 90 20 90 10 10 20 90"),
         {9, 50}, {30, 50}},
        {"open polygon leaves its ends apart", InBox("0 LWPOLYLINE 90 4 70 0 10 10 20 10 10 90 20 10 10 90 20 90 10 10 20 90"),
         {89, 50}, {9, 50}},
        {"upper half arc", InBox("0 ARC 10 50 20 50 40 40 50 0 51 180"), {49, 11}, {49, 91}},
        {"lower half arc", InBox("0 ARC 10 50 20 50 40 40 50 180 51 0"), {49, 91}, {49, 11}},
        {"small arc", InBox("0 ARC 10 50 20 50 40 40 50 80 51 100"), {49, 11}, {89, 51}},
        {"ellipse", InBox("0 ELLIPSE 10 50 20 50 11 40 21 0 40 0.5 42 1"), {49, 71}, {49, 91}},
        {"spline", InBox("0 SPLINE 74 3 11 10 21 50 11 50 21 90 11 90 21 50"), {49, 11}, {49, 60}},
        // The last Bezier point goes, so the closing piece runs from (90, 50) to the first point through (67.5, 32.5).
        {"closed spline", InBox("0 SPLINE 70 1 74 4 11 10 21 50 11 50 21 90 11 90 21 50 11 50 21 10"),
         {66, 68}, {30, 50}},
        {"polyline", InBox("0 POLYLINE 0 VERTEX 10 20 20 20 0 VERTEX 10 80 20 20 0 VERTEX 10 50 20 80 0 SEQEND"),
         {34, 51}, {60, 70}},
    };
    for (const DrawCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Preview preview = PreviewOf(c.dxf, CSize(100, 100));
        ASSERT_TRUE(preview.hasBitmap);
        // The diagonal fixes the rectangle to 0..100 in every case, since each entity lies inside
        // it.
        ExpectRect(preview.rect, 0, 0, 100, 100);
        EXPECT_TRUE(ColourNear(preview.image, c.drawn.x, c.drawn.y, kLine));
        EXPECT_FALSE(ColourNear(preview.image, c.blank.x, c.blank.y, kLine));
    }
}

// Cases that yield no bitmap; the -7 sentinel shows that the rectangle is not written either.
TEST(DxfPreview, NothingToDrawCreatesNoBitmap)
{
    struct EmptyCase
    {
        const char* name;
        CString path;
    };
    CString empty = TempPath(L".dxf");
    WriteBytes(empty, DxfEntities("0 TEXT 10 1 20 1 1 hello"));
    CString garbage = TempPath(L".dxf");
    // The explicit length of 18 keeps the leading zero byte inside the string instead of ending it
    // there.
    WriteBytes(garbage, std::string("\x00\x01\x02 not a drawing", 18));
    const EmptyCase cases[] = {
        {"no convertible entity", empty},
        {"missing file", TempPath(L".dxf")},
        {"not a DXF file", garbage},
    };
    for (const EmptyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Preview preview = PreviewOf(c.path, CSize(80, 60));
        EXPECT_FALSE(preview.hasBitmap);
        ExpectRect(preview.rect, -7, -7, -7, -7);
    }
}

TEST(DxfPreview, SinglePointAndUnusableSizes)
{
    // A LINE with only a start point gives a one-point group, which the bounds do not count, so
    // the bitmap is made but stays all background.
    Preview point = PreviewOf(DxfEntities("0 LINE 10 7 20 8"), CSize(40, 30));
    ASSERT_TRUE(point.hasBitmap);
    EXPECT_EQ(point.image.width, 40);
    EXPECT_EQ(point.image.height, 30);
    EXPECT_EQ(point.image.Count(kGrey), 40 * 30);

    // Zero or negative sizes give no bitmap, yet the rectangle of the line is still reported.
    const CSize sizes[] = {CSize(0, 50), CSize(50, 0), CSize(-3, 20)};
    for (const CSize& size : sizes)
    {
        Preview preview = PreviewOf(DxfEntities("0 LINE 10 10 20 20 11 110 21 70"), size);
        EXPECT_FALSE(preview.hasBitmap);
        ExpectRect(preview.rect, 10, 20, 110, 70);
    }
}

// An existing 5 x 5 bitmap keeps the same handle and size after the call.
TEST(DxfPreview, BitmapAlreadyPresentIsLeftAlone)
{
    CString path = TempPath(L".dxf");
    WriteBytes(path, DxfEntities("0 LINE 10 10 20 20 11 110 21 70"));
    ScreenDC screen;
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(screen.Get(), 5, 5));
    HGDIOBJ before = bitmap.GetSafeHandle();
    CBitmap* pBitmap = &bitmap;
    CRect rect(0, 0, 0, 0);
    GetDxfInfoToBitmap(screen.Get(), path, CSize(50, 50), &pBitmap, rect);
    EXPECT_EQ(bitmap.GetSafeHandle(), before);
    EXPECT_EQ(ReadImage(bitmap).width, 5);
}

// Drawing through CDC into a memory DC that holds a 24-bit bitmap, checked pixel by pixel.
#include "ClassLib.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace {
// Checks CDC drawing calls by rendering into a Canvas, a top-down 24-bit DIB section selected into
// a memory DC and filled white, and reading the result back pixel by pixel or as raw bytes. The
// fixture gives each test a fresh 64 by 48 canvas, and SetUp stops the test if the canvas could
// not be built. Probes pair positions with expected colours and are checked in one loop, so a
// failure names the pixel. Tests that need a source image build a second small Canvas.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kBlack = RGB(0, 0, 0);

struct Probe
{
    int x, y;
    COLORREF expected;
};

// A 24-bit DIB section selected into a memory DC, white at the start.
class Canvas
{
public:
    // A negative biHeight makes the DIB top-down, so row y = 0 comes first in memory and Snapshot
    // bytes follow screen order.
    Canvas(int width, int height) : m_width(width), m_height(height)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        m_bitmap.Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &m_bits, nullptr, 0));
        m_dc.CreateCompatibleDC(nullptr);
        // The previous bitmap is kept so the destructor can select it back before the DIB section
        // is deleted.
        m_pOldBitmap = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, width, height, kWhite);
    }
    ~Canvas() { m_dc.SelectObject(m_pOldBitmap); }

    // True only if the DIB, the DC and the selection all succeeded.
    bool Ready() const { return m_bits != nullptr && m_dc.m_hDC != nullptr && m_pOldBitmap != nullptr; }
    COLORREF At(int x, int y) const { return m_dc.GetPixel(x, y); }
    // GdiFlush makes GDI finish batched drawing before the DIB memory is read directly.
    std::vector<unsigned char> Snapshot() const
    {
        ::GdiFlush();
        const unsigned char* bytes = static_cast<const unsigned char*>(m_bits);
        return std::vector<unsigned char>(bytes, bytes + Stride() * m_height);
    }
    // DIB rows are padded to 4 bytes: 64 pixels give 192 bytes, already aligned, while a width of
    // 5 gives 15, rounded up to 16.
    int Stride() const { return (m_width * 3 + 3) & ~3; }
    void ExpectProbes(const std::vector<Probe>& probes) const
    {
        for (const Probe& p : probes)
            EXPECT_EQ(p.expected, At(p.x, p.y)) << "pixel (" << p.x << ", " << p.y << ")";
    }

    int m_width, m_height;
    void* m_bits = nullptr;
    CBitmap m_bitmap; // declared before the DC: the DC goes first
    CDC m_dc;
    CBitmap* m_pOldBitmap = nullptr;
};

class DrawingTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_canvas.Ready()); }
    Canvas m_canvas{64, 48};
    // An alias for the canvas DC, so tests draw with dc directly.
    CDC& dc = m_canvas.m_dc;
};
} // namespace

TEST_F(DrawingTest, FillSolidRectFillsExactlyTheRectangleAndKeepsTheBackgroundColour)
{
    // FillSolidRect paints through the background colour, so the test checks it puts green back
    // afterwards.
    dc.SetBkColor(kGreen);
    // Right and bottom are exclusive: x runs 2 to 6 and y runs 3 to 8.
    dc.FillSolidRect(CRect(2, 3, 7, 9), kRed);
    m_canvas.ExpectProbes({{2, 3, kRed},
                           {6, 8, kRed},
                           {4, 5, kRed}, // corners and inside
                           {7, 3, kWhite},
                           {2, 9, kWhite},
                           {1, 3, kWhite},
                           {2, 2, kWhite}}); // just outside
    EXPECT_EQ(kGreen, dc.GetBkColor());
}

TEST_F(DrawingTest, Draw3dRectPaintsOnePixelEdges)
{
    // The top row runs from x 50 to 54 in red and stops before the right column, and the left
    // column stops before the bottom row; right and bottom are blue.
    dc.Draw3dRect(CRect(50, 5, 56, 9), kRed, kBlue);
    m_canvas.ExpectProbes({{50, 5, kRed},
                           {54, 5, kRed},
                           {55, 5, kBlue}, // top row, right end
                           {50, 7, kRed},
                           {50, 8, kBlue}, // left column, bottom end
                           {55, 8, kBlue},
                           {52, 8, kBlue},
                           {55, 6, kBlue}, // bottom row, right column
                           {52, 6, kWhite},
                           {56, 5, kWhite},
                           {50, 9, kWhite}});
}

TEST_F(DrawingTest, RectangleFramesWithThePenAndFillsWithTheBrush)
{
    CPen pen(PS_SOLID, 1, kBlue);
    CBrush brush(kGreen);
    CPen* pOldPen = dc.SelectObject(&pen);
    CBrush* pOldBrush = dc.SelectObject(&brush);
    ASSERT_NE(nullptr, pOldPen);
    ASSERT_NE(nullptr, pOldBrush);
    // A fresh DC holds BLACK_PEN and WHITE_BRUSH, and SelectObject returns them as objects of the
    // matching class.
    EXPECT_EQ(::GetStockObject(BLACK_PEN), pOldPen->m_hObject);
    EXPECT_TRUE(pOldPen->IsKindOf(RUNTIME_CLASS(CPen)));
    EXPECT_EQ(::GetStockObject(WHITE_BRUSH), pOldBrush->m_hObject);

    // The pen outlines x 10 to 19 and y 10 to 15, and the brush fills the inside.
    dc.Rectangle(10, 10, 20, 16);
    m_canvas.ExpectProbes({{10, 10, kBlue},
                           {19, 15, kBlue},
                           {15, 10, kBlue},
                           {10, 13, kBlue},
                           {19, 12, kBlue},
                           {11, 11, kGreen},
                           {18, 14, kGreen},
                           {20, 10, kWhite},
                           {10, 16, kWhite}});

    // Selecting the old objects back returns ours and leaves pen and brush unselected before their
    // destructors run.
    EXPECT_EQ(&pen, dc.SelectObject(pOldPen));
    EXPECT_EQ(&brush, dc.SelectObject(pOldBrush));
}

TEST_F(DrawingTest, LineToDrawsUpToButExcludingTheEndPoint)
{
    // MoveTo returns the previous current position, (0, 0) in a fresh DC.
    EXPECT_EQ(CPoint(0, 0), dc.MoveTo(0, 30));
    dc.LineTo(8, 30);
    m_canvas.ExpectProbes({{0, 30, kBlack}, {7, 30, kBlack}, {8, 30, kWhite}, {3, 29, kWhite}, {3, 31, kWhite}});
    // After LineTo the current position is the end point.
    EXPECT_EQ(CPoint(8, 30), dc.MoveTo(1, 1));
}

TEST_F(DrawingTest, BitBltCopiesTheSourcePixels)
{
    Canvas source(4, 4);
    ASSERT_TRUE(source.Ready());
    const COLORREF colours[4] = {kRed, kGreen, kBlue, RGB(12, 34, 56)};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            source.m_dc.SetPixel(x, y, colours[(x + y) % 4]);

    // Destination (x, y) takes source (x + 1, y + 1): destination (0, 0) reads source (1, 1),
    // colours[2], blue.
    ASSERT_TRUE(dc.BitBlt(30, 30, 3, 3, &source.m_dc, 1, 1, SRCCOPY));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(colours[(x + 1 + y + 1) % 4], m_canvas.At(30 + x, 30 + y)) << x << "," << y;
    EXPECT_EQ(kWhite, m_canvas.At(33, 30));
    EXPECT_EQ(kWhite, m_canvas.At(30, 33));
}

TEST_F(DrawingTest, TransparentBltLeavesTheKeyColourOut)
{
    Canvas source(4, 4);
    ASSERT_TRUE(source.Ready());
    source.m_dc.SetPixel(1, 1, kRed);
    source.m_dc.SetPixel(2, 2, kGreen);
    dc.FillSolidRect(40, 40, 8, 8, kBlue);

    // The source is white apart from two pixels; with white as the key, the blue fill shows
    // through everywhere else.
    ASSERT_TRUE(dc.TransparentBlt(40, 40, 4, 4, &source.m_dc, 0, 0, 4, 4, kWhite));
    m_canvas.ExpectProbes({{41, 41, kRed}, {42, 42, kGreen}, {40, 40, kBlue}, {43, 43, kBlue}, {42, 41, kBlue}});
    EXPECT_FALSE(dc.TransparentBlt(0, 0, 4, 4, nullptr, 0, 0, 4, 4, kWhite));
}

TEST_F(DrawingTest, NotXorPenDrawnTwiceRestoresTheBackground)
{
    for (int x = 0; x < 64; x += 4)
        dc.FillSolidRect(x, 0, 4, 48, RGB(x * 4, 255 - x * 3, (x * 7) % 256));
    std::vector<unsigned char> before = m_canvas.Snapshot();

    CPen pen(PS_SOLID, 3, RGB(200, 100, 50));
    CPen* pOldPen = dc.SelectObject(&pen);
    // NOTXOR sets each pixel to ~(dest ^ pen); a second pass gives ~(~(dest ^ pen) ^ pen) = dest,
    // so the two Polyline calls must cancel out.
    EXPECT_EQ(R2_COPYPEN, dc.SetROP2(R2_NOTXORPEN));
    EXPECT_EQ(R2_NOTXORPEN, dc.GetROP2());
    const POINT outline[] = {{3, 3}, {60, 10}, {20, 44}, {3, 3}};
    dc.Polyline(outline, 4);
    EXPECT_NE(before, m_canvas.Snapshot());
    dc.Polyline(outline, 4);
    EXPECT_EQ(before, m_canvas.Snapshot());
    dc.SelectObject(pOldPen);
}

TEST_F(DrawingTest, DrawTextInksOnlyInsideItsCalculatedRectangle)
{
    CFont font;
    ASSERT_TRUE(font.CreateFont(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, _T("宋体")));
    CFont* pOldFont = dc.SelectObject(&font);
    const CString text(_T("绣花"));
    CRect bounds(0, 0, 0, 0);
    // DT_CALCRECT draws nothing and only grows bounds to fit the text.
    dc.DrawText(text, &bounds, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    ASSERT_GT(bounds.Width(), 0);
    ASSERT_GT(bounds.Height(), 0);
    EXPECT_EQ(bounds.Width(), dc.GetTextExtent(text).cx);
    bounds.OffsetRect(20, 15);

    // Transparent mode paints no background, so only glyph pixels leave white.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kBlack);
    dc.DrawText(text, &bounds, DT_SINGLELINE | DT_NOPREFIX);
    dc.SelectObject(pOldFont);

    int inkInside = 0, inkOutside = 0;
    for (int y = 0; y < m_canvas.m_height; ++y)
        for (int x = 0; x < m_canvas.m_width; ++x)
            if (m_canvas.At(x, y) != kWhite)
                ++(bounds.PtInRect(CPoint(x, y)) ? inkInside : inkOutside);
    EXPECT_GT(inkInside, 10);
    EXPECT_EQ(0, inkOutside);
}

TEST_F(DrawingTest, SizesConvertAsLengthsWhateverTheAxisDirection)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(100, -100);
    // SetViewportExt returns the previous extent, (1, 1) in a new DC.
    EXPECT_EQ(CSize(1, 1), dc.SetViewportExt(50, 50));
    CSize size(10, 10);
    // One device unit is 100 / 50 = 2 logical units, so a size of 10 becomes 20; sizes stay
    // positive, while the point's y flips to -20 through the negative window extent.
    dc.DPtoLP(&size);
    EXPECT_EQ(CSize(20, 20), size);
    dc.LPtoDP(&size);
    EXPECT_EQ(CSize(10, 10), size);

    CPoint point(10, 10);
    dc.DPtoLP(&point);
    EXPECT_EQ(CPoint(20, -20), point);
    EXPECT_EQ(CPoint(0, 0), dc.SetViewportOrg(5, 6));
    EXPECT_EQ(CPoint(5, 6), dc.GetViewportOrg());
}

TEST_F(DrawingTest, SelectStockObjectReturnsTheObjectSelectedBefore)
{
    CBrush brush(kRed);
    dc.SelectObject(&brush);
    // SelectStockObject returns the wrapper selected before, here brush itself.
    CGdiObject* pPrevious = dc.SelectStockObject(NULL_BRUSH);
    EXPECT_EQ(&brush, pPrevious);
    EXPECT_EQ(::GetStockObject(NULL_BRUSH), ::GetCurrentObject(dc.m_hDC, OBJ_BRUSH));
    EXPECT_EQ(nullptr, dc.SelectObject(static_cast<CPen*>(nullptr)));
}

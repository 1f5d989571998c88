// The list's rows and what it paints: colour blocks, objects of several colours, numbers, the header, swatches,
// thumbnails and icons.
#include "CFigoraEngine.h"
#include "CThumbnailCache.h"
#include "Figora.h"
#include "ImageStrip.h"
#include "Needlora.h"
#include "ObjListFixture.h"
#include "ObjListIds.h"
#include "ObjectInfoRecords.h"

#include <climits>
#include <functional>
#include <set>

namespace
{
// Reference y of the header row's texts; passing it to FindText separates header counters from the
// numbers painted on lines.
const int HEADER_Y = 5;

// Top of a line in list coordinates, below the header. The icon test centres 25-pixel icons in
// 36-pixel lines measured from this top.
int LineTop(int nLine)
{
    return nLine * CEmbView::LINE + CEmbView::HEADER;
}

class ObjListRows : public ObjListFixture
{
public:
    // A new design in the open window.
    void Reset()
    {
        // Clearing the engine leaves the list's rows as they were until Rebuild reads the empty
        // design.
        CFigoraEngine::Of(&m_context)->Clear();
        Open().Rebuild();
        Paint();
    }
    // Object number by object number, the record's place: combines the records named.
    void Combine(std::initializer_list<int> records)
    {
        SelectRecords(records);
        OnEdit_Combine_Draw(&m_context);
        CancelOtherObjSelected_Draw(&m_context);
    }
    // Where the header's texts stand.
    int HeaderX(const std::wstring& strText)
    {
        // Paints once into a metafile and looks only at the header's line; -1 means the text was
        // not painted there.
        const std::vector<Text> texts = PaintedTexts();
        const Text* pText = FindText(texts, strText, HEADER_Y);
        return pText != nullptr ? pText->x : -1;
    }
};
}  // namespace

TEST_F(ObjListRows, RowsHeaderNumbersAndSwatchesFollowTheDesign)
{
    // Each case builds a design in make and checks the list in check. All cases share one open
    // window, and the loop below clears the engine between them.
    struct Case
    {
        const char* pszDesign;
        std::function<void(ObjListRows&)> make;
        std::function<void(ObjListRows&)> check;
    } cases[] = {
        {"empty", [](ObjListRows&) {},
         [](ObjListRows& t) {
             // An empty design still shows 0 in each of the header's three counters, at x 16, 132
             // and 213.
             const std::vector<Text> texts = t.PaintedTexts();
             int nZeros = 0;
             for (const Text& text : texts)
                 if (text.y == HEADER_Y && text.text == L"0" && (text.x == 16 || text.x == 132 || text.x == 213))
                     ++nZeros;
             EXPECT_EQ(nZeros, 3);
             CClientDC dc(&t.List());
             EXPECT_EQ(dc.GetPixel(100, 23), RGB(180, 180, 180)) << "the header's rule";
             EXPECT_EQ(dc.GetPixel(100, LineTop(3)), RGB(180, 180, 180)) << "the grid's lines";
         }},
        {"red, red, blue, red",
         [](ObjListRows& t) {
             // Neighbours of one colour share a row: red red | blue | red gives 3 rows for 4
             // objects. The first counter counts colour changes along the sewing order, so it
             // shows 3 here, red counted twice.
             for (int nColour : {RED_INDEX, RED_INDEX, BLUE_INDEX, RED_INDEX})
                 t.Add(Spec{{nColour}});
         },
         [](ObjListRows& t) {
             EXPECT_EQ(t.List().RowCount(), 3);
             EXPECT_EQ(t.HeaderX(L"3"), 16) << "three colours";
             EXPECT_EQ(t.HeaderX(L"4"), 132) << "four objects";
             EXPECT_EQ(t.List().LineCount(), 4) << "the block of two is open";
         }},
        {"one colour under two thread numbers",
         [](ObjListRows& t) {
             // Two thread numbers give two rows even though the colour is the same.
             t.Add(Spec{{RED_INDEX}});
             t.Add(Spec{{RED_AGAIN_INDEX}});
         },
         [](ObjListRows& t) { EXPECT_EQ(t.List().RowCount(), 2); }},
        {"a red-green-blue combination, then blue",
         [](ObjListRows& t) {
             // The combination ends in blue and the next object is blue, so the colour count stays
             // 3. Object numbers shift after combining: the combination is object 0 and the blue
             // object is 1.
             for (int nColour : {RED_INDEX, GREEN_INDEX, BLUE_INDEX, BLUE_INDEX})
                 t.Add(Spec{{nColour}});
             t.Publish();
             t.Combine({0, 1, 2});
         },
         [](ObjListRows& t) {
             EXPECT_EQ(t.List().RowCount(), 2);
             EXPECT_EQ(t.List().LineCount(), 3) << "one line per colour, the blue object on the blue one";
             EXPECT_EQ(t.List().ObjectOnLine(1), 0);
             EXPECT_EQ(t.List().ObjectOnLine(2), 1);
             EXPECT_EQ(t.HeaderX(L"3"), 16) << "three colours, not four";
             ASSERT_EQ(t.List().Cells().size(), 2u);
             EXPECT_EQ(t.List().Cells()[1].rect.top, LineTop(2));
         }},
        {"a block of objects 7 to 12",
         [](ObjListRows& t) {
             for (int i = 0; i < 6; ++i)
                 t.Add(Spec{{i % 2 == 0 ? GREEN_INDEX : BLUE_INDEX}});
             t.AddMany(6, RED_INDEX);
         },
         [](ObjListRows& t) {
             t.List().ExpandCollapseAll(true);
             const std::vector<Text> texts = t.PaintedTexts();
             EXPECT_NE(t.FindText(texts, L"7-12", LineTop(6) + 10), nullptr);
         }},
        {"a block of objects 99 to 105",
         [](ObjListRows& t) {
             // The red block starts at object number 99. This wide range is split into two texts
             // on one line, "99-" 2 below the line's top and "105" 18 below it.
             for (int i = 0; i < 98; ++i)
                 t.Add(Spec{{i % 2 == 0 ? GREEN_INDEX : BLUE_INDEX}, InputTool::INSERT_MANUAL_STITCH, 2});
             t.AddMany(7, RED_INDEX);
         },
         [](ObjListRows& t) {
             t.List().ExpandCollapseAll(true);
             t.List().ScrollToPosition(CPoint(0, LineTop(96)));  // only the lines in the window are painted
             const std::vector<Text> texts = t.PaintedTexts();
             EXPECT_NE(t.FindText(texts, L"99-", LineTop(98) + 2), nullptr);
             EXPECT_NE(t.FindText(texts, L"105", LineTop(98) + 18), nullptr);
         }},
        {"swatch numbers in a contrasting colour",
         [](ObjListRows& t) {
             // Numbers on swatches are colour numbers, the engine's index plus 1. On the dark
             // swatch the number is painted in light red, on white in grey, and the dark one
             // stands 7 right of the swatch column at x 16.
             t.Add(Spec{{DARK_RED_INDEX}});
             t.Add(Spec{{WHITE_INDEX}});
         },
         [](ObjListRows& t) {
             const std::vector<Text> texts = t.PaintedTexts();
             const Text* pDark = t.FindText(texts, L"5", LineTop(0) + 10);
             const Text* pWhite = t.FindText(texts, L"4", LineTop(1) + 10);
             ASSERT_NE(pDark, nullptr);
             ASSERT_NE(pWhite, nullptr);
             EXPECT_EQ(pDark->crColor, RGB(255, 137, 137));
             EXPECT_EQ(pDark->x, 16 + 7);
             EXPECT_EQ(pWhite->crColor, RGB(128, 128, 128));
         }},
    };
    // The list is rebuilt explicitly after each Publish, so the checks see only the case's own
    // design.
    Open();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszDesign);
        CFigoraEngine::Of(&m_context)->Clear();
        c.make(*this);
        Publish();
        List().Rebuild();
        Paint();
        c.check(*this);
    }
}

TEST_F(ObjListRows, TheHeadersObjectCountIsCentredInItsColumn)
{
    Open();
    int nAdded = 0;
    // Each step adds only the objects still missing. The count moves 4 left for each extra digit,
    // from x 132 for 9 objects to 120 for 1000, so it stays centred.
    for (const auto& [nObjects, x] : std::vector<std::pair<int, int>>{{9, 132}, {10, 128}, {100, 124}, {1000, 120}})
    {
        AddMany(nObjects - nAdded, RED_INDEX);
        nAdded = nObjects;
        Publish();
        List().Rebuild();
        EXPECT_EQ(HeaderX(std::to_wstring(nObjects)), x) << nObjects << " objects";
    }
}

TEST_F(ObjListRows, ThumbnailsKeepWhiteThreadsAndSmallObjectsUnscaled)
{
    Add(Spec{{WHITE_INDEX}, InputTool::INSERT_MANUAL_STITCH, 11, 20});  // 20 units wide, 10 high
    Add(Spec{{RED_INDEX}, InputTool::INSERT_MANUAL_STITCH, 30, 400});   // much larger than the picture
    Publish();
    const std::vector<OBJ_INFO*> records = ObjectInfoRecords(&m_context);
    CClientDC screen(nullptr);
    // White pixels count as background. The others give the set of colours drawn and the box that
    // bounds them.
    for (size_t i = 0; i < records.size(); ++i)
    {
        std::unique_ptr<CBitmap> bitmap = CThumbnailCache::Make(*records[i], &m_context, &screen);
        ASSERT_NE(bitmap, nullptr);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap* pOld = dc.SelectObject(bitmap.get());
        CRect drawn(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        std::set<COLORREF> colours;
        for (int y = 0; y < CThumbnailCache::SIZE; ++y)
            for (int x = 0; x < CThumbnailCache::SIZE; ++x)
            {
                const COLORREF crPixel = dc.GetPixel(x, y);
                if (crPixel == RGB(255, 255, 255))
                    continue;
                colours.insert(crPixel);
                drawn = CRect(std::min<int>(drawn.left, x), std::min<int>(drawn.top, y), std::max<int>(drawn.right, x + 1),
                              std::max<int>(drawn.bottom, y + 1));
            }
        dc.SelectObject(pOld);
        if (i == 0)
        {
            // White thread is drawn in its own colour so it shows on the white ground. Its 20-unit
            // width stays 20 pixels, from x 2 to 22.
            EXPECT_EQ(colours, std::set<COLORREF>{CThumbnailCache::WHITE_THREAD}) << "white stays visible";
            EXPECT_EQ(drawn.Width(), 20) << "unscaled";
            EXPECT_EQ(drawn.left, 2);
            EXPECT_EQ(drawn.right, 22) << "centred across";
        }
        else
        {
            EXPECT_EQ(colours, std::set<COLORREF>{RED});
            // The large object is shrunk into the picture but still spans at least 20 pixels
            // across.
            EXPECT_GE(drawn.left, 0);
            EXPECT_LE(drawn.right, CThumbnailCache::SIZE);
            EXPECT_GE(drawn.Width(), 20) << "scaled to fit";
        }
    }
}

TEST_F(ObjListRows, IconsShowTheInputTypeAndTheObjectsState)
{
    // Object 0 is an appliqué and objects 1-3 are run lines. The colours alternate, so each object
    // gets its own row and line.
    for (int i = 0; i < 4; ++i)
        Add(Spec{{i % 2 == 0 ? RED_INDEX : GREEN_INDEX},
                 i == 0 ? InputTool::INSERT_APPLIQUE : InputTool::INSERT_RUN_LINE});
    Publish();
    // After these calls object 1 is locked, 2 hidden, 3 both and 0 neither; that state picks the
    // strip each line's icon comes from.
    SelectRecords({1, 3});
    OnEdit_Lock_Draw(&m_context);
    SelectRecords({2, 3});
    OnEdit_Hide_Draw(&m_context, nullptr, false);
    CancelOtherObjSelected_Draw(&m_context);
    Open();
    SaveScreenshot(m_dlg.m_hWnd, L"object-list-states");
    struct Case
    {
        int nLine;
        UINT nStrip;
        int nImage;
    } cases[] = {
        {0, IDB_OBJLIST_INPUT_TYPES, 0},         // applique has no picture of its own: the colour wheel
        {1, IDB_OBJLIST_INPUT_LOCKED, 2},        // a locked run line
        {2, IDB_OBJLIST_INPUT_HIDDEN, 2},        // a hidden one
        {3, IDB_OBJLIST_INPUT_LOCKED_HIDDEN, 2}, // both
    };
    CClientDC dc(&List());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "line " << c.nLine);
        CImageList images;
        // The expected icon is the strip's image drawn over CEmbView::BACKGROUND, the way the list
        // is expected to draw it.
        ASSERT_TRUE(LoadImageStrip(images, c.nStrip, 25, RGB(192, 192, 192)));
        CPictureDC expected(25, 25);
        expected.FillSolidRect(0, 0, 25, 25, CEmbView::BACKGROUND);
        images.Draw(&expected, c.nImage, CPoint(0, 0), ILD_TRANSPARENT);
        // The icon column starts at x 116 and is 40 wide. A 25-pixel icon centred in it and in a
        // 36-high line sits at (123, line top + 5).
        const CPoint at(116 + (40 - 25) / 2, LineTop(c.nLine) + (36 - 25) / 2);
        int nDiffering = 0;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 25; ++x)
                nDiffering += dc.GetPixel(at.x + x, at.y + y) != expected.GetPixel(x, y) ? 1 : 0;
        // All 625 pixels must match; a single differing pixel fails the line.
        EXPECT_EQ(nDiffering, 0);
    }
}

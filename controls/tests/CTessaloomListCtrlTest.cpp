// The picture list in a real list view: columns by key, the rendered outline, wrap-line and colour pictures read
// back pixel by pixel, the image numbering across columns and the rows the list view shows.
#include "CTessaloomListCtrl.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF RED = RGB(255, 0, 0);
const COLORREF GREEN = RGB(0, 255, 0);

class TessaloomListCtrlTest : public ::testing::Test
{
protected:
    // One frame, created once for the whole suite, is the parent of each test's list, so the tests
    // must not close or resize it.
    static void SetUpTestSuite()
    {
        s_pParent = new CFrameWnd;
        ASSERT_TRUE(s_pParent->Create(NULL, L"List", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
        s_pParent->ShowWindow(SW_SHOW);
    }
    static void TearDownTestSuite()
    {
        s_pParent->DestroyWindow();
        s_pParent = nullptr;
    }
    void SetUp() override
    {
        m_list = std::make_unique<CTessaloomListCtrl>();
        // LVS_REPORT gives the list columns and subitems, which the row and image checks read
        // back.
        ASSERT_TRUE(m_list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 250), s_pParent, 100));
        // LVS_EX_SUBITEMIMAGES lets subitems carry images; without it ImageOf could not read the
        // picture index of columns after the first.
        m_list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES | LVS_EX_GRIDLINES);
    }
    void TearDown() override
    {
        m_list->DestroyWindow();
        m_list.reset();
    }

    // This is a linear search by key that returns nullptr when no column has the key; the helpers
    // below use the result without checking it, so a test must have declared the key first.
    LISTCTRL_COLUMN* Column(int nKey)
    {
        for (POSITION pos = m_list->Columns().GetHeadPosition(); pos != nullptr;)
        {
            LISTCTRL_COLUMN* pColumn = m_list->Columns().GetNext(pos);
            if (pColumn->nKey == nKey)
                return pColumn;
        }
        return nullptr;
    }
    // The pixels of picture nIndex of a column, row after row.
    std::vector<std::vector<COLORREF>> Pixels(int nKey, int nIndex)
    {
        // This assumes the column already holds a picture at nIndex and that every picture is 40
        // by 40.
        CBitmap* pBitmap = Column(nKey)->pBitmaps->GetAt(Column(nKey)->pBitmaps->FindIndex(nIndex));
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        // GetPixel reads only from a bitmap selected into a DC; the old bitmap goes back before
        // the DC is destroyed.
        CBitmap* pOld = memory.SelectObject(pBitmap);
        std::vector<std::vector<COLORREF>> pixels(40, std::vector<COLORREF>(40));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                pixels[y][x] = memory.GetPixel(x, y);
        memory.SelectObject(pOld);
        return pixels;
    }
    // The box of the pixels of a colour: left, top, right, bottom (inclusive); -1s without any.
    static CRect BoxOf(const std::vector<std::vector<COLORREF>>& pixels, COLORREF crColor = BLACK)
    {
        CRect box(-1, -1, -1, -1);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (pixels[y][x] == crColor)
                {
                    // The first match sets every side, and top is never changed after that,
                    // because rows are scanned from top to bottom. For example, black pixels at
                    // (3, 5) and (1, 7) give the box (1, 5, 3, 7).
                    if (box.left < 0)
                        box = CRect(x, y, x, y);
                    box.left = std::min<LONG>(box.left, x);
                    box.right = std::max<LONG>(box.right, x);
                    box.bottom = std::max<LONG>(box.bottom, y);
                }
        return box;
    }
    int ImageOf(int nRow, int nSubItem)
    {
        LVITEM item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = nRow;
        item.iSubItem = nSubItem;
        // LVIF_IMAGE with iSubItem asks the list view for the image index of that one cell.
        m_list->SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        return item.iImage;
    }

    static CFrameWnd* s_pParent;
    std::unique_ptr<CTessaloomListCtrl> m_list;
};
CFrameWnd* TessaloomListCtrlTest::s_pParent = nullptr;

// A closed rectangle of w x h at (x, y) in the caller's lists.
void Rectangle(CList<su_dPOINT>& points, CList<GROUP_INFO>& groups, double x, double y, double w, double h)
{
    for (const auto& corner : {std::pair<double, double>{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}})
    {
        su_dPOINT point;
        point.x = corner.first;
        point.y = corner.second;
        points.AddTail(point);
    }
    GROUP_INFO group;
    // The group runs from the head to the tail of the list, so it covers exactly this rectangle
    // only when the lists start empty.
    group.posFirst = points.GetHeadPosition();
    group.posLast = points.GetTailPosition();
    group.byClosed = 1;
    groups.AddTail(group);
}
}  // namespace

TEST_F(TessaloomListCtrlTest, AColumnDeclaredAgainReplacesTheFirstAndComesLast)
{
    m_list->AddColumn({LISTCTRL_COLUMN::TEXT, 1, L"序号", 45});
    m_list->AddColumn({LISTCTRL_COLUMN::PICTURE, 2, L"包线", 48});
    m_list->AddItemText(1, L"A");
    // Declaring key 1 again must drop the first column and its texts, then append the new one
    // after key 2.
    m_list->AddColumn({LISTCTRL_COLUMN::PICTURE, 1, L"形状", 52});
    ASSERT_EQ(2, m_list->Columns().GetCount());
    EXPECT_EQ(2, m_list->Columns().GetHead()->nKey);
    const LISTCTRL_COLUMN* pLast = m_list->Columns().GetTail();
    EXPECT_EQ(1, pLast->nKey);
    EXPECT_EQ(LISTCTRL_COLUMN::PICTURE, pLast->nKind);
    EXPECT_EQ(nullptr, pLast->pTexts) << "the old texts are gone";
    m_list->AddItemText(1, L"B");
    EXPECT_EQ(nullptr, pLast->pTexts) << "a text for a picture column is not kept";
}

TEST_F(TessaloomListCtrlTest, OutlinesAreShrunkToFitButNeverEnlarged)
{
    struct Case
    {
        double w, h;
        CRect black;  // inclusive; the picture is 40 wide, so a 40-pixel outline from x = 1 loses its right edge
    } cases[] = {{20, 10, CRect(1, 0, 21, 10)}, {80, 40, CRect(1, 0, 39, 20)}};
    m_list->AddColumn({LISTCTRL_COLUMN::PICTURE, 3, L"形状", 52});
    int nIndex = 0;
    for (const Case& c : cases)
    {
        CList<su_dPOINT> points;
        CList<GROUP_INFO> groups;
        // The far-off origin checks that the picture is placed by the outline's own extent and not
        // by its coordinates.
        Rectangle(points, groups, 300.0, 500.0, c.w, c.h);
        const POSITION posFirst = groups.GetHead().posFirst;
        m_list->AddOutlineBitmap(3, &points, &groups);
        EXPECT_EQ(c.black, BoxOf(Pixels(3, nIndex++))) << c.w << " x " << c.h;
        ASSERT_EQ(4, points.GetCount());
        EXPECT_EQ(300.0 + c.w, points.GetAt(points.FindIndex(2)).x) << "the caller's outline is unchanged";
        EXPECT_EQ(500.0 + c.h, points.GetTail().y);
        ASSERT_EQ(1, groups.GetCount());
        EXPECT_EQ(posFirst, groups.GetHead().posFirst);
        EXPECT_EQ(1, groups.GetHead().byClosed);
    }
}

TEST_F(TessaloomListCtrlTest, WrapLineSpokesRunCounterClockwiseFromTheRight)
{
    struct Case
    {
        double dAngle;
        CPoint end;        // a black pixel at the spoke's end
        CPoint notBlack;   // where the other spoke would be
    } cases[] = {{0.0, CPoint(39, 20), CPoint(20, 2)}, {90.0, CPoint(20, 1), CPoint(37, 20)}};
    m_list->AddColumn({LISTCTRL_COLUMN::PICTURE, 2, L"包线", 48});
    int nIndex = 0;
    for (const Case& c : cases)
    {
        CList<double> angles;
        angles.AddTail(c.dAngle);
        m_list->AddWrapLineBitmap(2, &angles);
        const auto pixels = Pixels(2, nIndex++);
        EXPECT_EQ(BLACK, pixels[c.end.y][c.end.x]) << c.dAngle;
        EXPECT_NE(BLACK, pixels[c.notBlack.y][c.notBlack.x]) << c.dAngle;
        const CRect red = BoxOf(pixels, RED);
        // Left and top of 6 are the centre, 20, minus the radius, 14.
        EXPECT_EQ(6, red.left) << "the outer circle, radius 14";
        EXPECT_EQ(6, red.top);
        EXPECT_EQ(RED, pixels[23][20]) << "the inner circle, radius 4";
    }
    // Replacing a picture keeps the others and their numbers.
    CList<double> angles;
    angles.AddTail(180.0);
    // Picture 0 becomes a 180-degree spoke. Index 5 is past the two pictures, and the count below
    // shows it adds none.
    m_list->ReplaceWrapLineBitmap(0, 2, &angles);
    m_list->ReplaceWrapLineBitmap(5, 2, &angles);
    EXPECT_EQ(2, Column(2)->pBitmaps->GetCount());
    // The 180-degree spoke reaches the left edge, while picture 1 still points up.
    EXPECT_EQ(BLACK, Pixels(2, 0)[20][1]);
    EXPECT_EQ(BLACK, Pixels(2, 1)[1][20]);
}

TEST_F(TessaloomListCtrlTest, RowsShowTheirNumbersAndTheImagesOfEveryPictureColumn)
{
    m_list->AddColumn({LISTCTRL_COLUMN::ROW_NUMBER, 0, L"序号", 40});
    m_list->AddColumn({LISTCTRL_COLUMN::PICTURE, 1, L"包线", 48});
    m_list->AddColumn({LISTCTRL_COLUMN::PICTURE, 2, L"形状", 52});
    m_list->InsertColumns();
    const COLORREF colours[] = {GREEN, RED, BLACK};
    for (COLORREF crColor : colours)
    {
        m_list->AddColorBitmap(1, crColor);
        m_list->AddColorBitmap(2, crColor);
    }
    // The row count is set before BuildImageList, which joins every column's pictures into one
    // list; FillRows then assigns each cell its image.
    m_list->SetRowCount(3);
    m_list->BuildImageList();
    m_list->FillRows();
    // The images are numbered in column order: three for column 1 (0 to 2), then three for column
    // 2 (3 to 5). Row 1 then shows 0 + 1 = 1 and 3 + 1 = 4.
    EXPECT_EQ((std::vector<int>{0, 2, 3, 5}), (std::vector<int>{Column(1)->nFirstImage, Column(1)->nLastImage,
                                                                Column(2)->nFirstImage, Column(2)->nLastImage}));
    EXPECT_EQ(6, m_list->ImageList().GetImageCount());
    EXPECT_EQ(1, ImageOf(1, 1));
    EXPECT_EQ(4, ImageOf(1, 2));
    // Row numbers start at 1 and carry two trailing spaces.
    EXPECT_EQ(CString(L"1  "), m_list->GetItemText(0, 0));
    EXPECT_EQ(CString(L"2  "), m_list->GetItemText(1, 0));
    EXPECT_EQ(m_list->ImageList().GetSafeHandle(),
              reinterpret_cast<HIMAGELIST>(m_list->SendMessage(LVM_GETIMAGELIST, LVSIL_SMALL)));

    // Pictures keep their colours: pure green is not a mask.
    CPictureDC picture(40, 40);
    // On a white background, a green that was taken as a mask colour would show white instead.
    picture.FillSolidRect(0, 0, 40, 40, RGB(255, 255, 255));
    ImageList_Draw(m_list->ImageList(), 0, picture.GetSafeHdc(), 0, 0, ILD_NORMAL);
    EXPECT_EQ(GREEN, picture.GetPixel(20, 20));

    // A deleted row takes its pictures with it; the rows are filled again.
    m_list->DeleteRow(0);
    EXPECT_EQ(2, Column(1)->pBitmaps->GetCount());
    m_list->SetRowCount(2);
    m_list->BuildImageList();
    m_list->FillRows();
    EXPECT_EQ(2, m_list->GetItemCount());
    EXPECT_EQ(3, ImageOf(1, 2));
    // Pending paint messages are handled first so the screenshot shows the drawn rows.
    Pump();
    SaveScreenshot(s_pParent->m_hWnd, L"TessaloomListCtrl");
}

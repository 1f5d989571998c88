// The thumbnail grid under Wine: layout, the painted scroll bar driven by mouse messages and sent timers,
// picks reported to the parent, item removal, and the thumbnails' pixels.
#include "AppMessages.h"
#include "CVectorWnd.h"
#include "Needlora.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Thumbnail cell size in pixels, given to SetCellSize; CellRect spaces cells of this size with
// 5-pixel gaps.
const int kCellW = 74;
const int kCellH = 80;
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);

// The selection frame's dotted left edge, one pixel outside the slot.
bool LeftEdgeHasBlack(CDC& dc, const CRect& slot)
{
    // Scans the column just left of the slot, from its top row to the row before its bottom, and
    // stops at the first black pixel.
    for (int y = slot.top; y < slot.bottom; ++y)
        if (dc.GetPixel(slot.left - 1, y) == kBlack)
            return true;
    return false;
}

// Records the picks and, at each, whether the new selection's frame was already painted.
class CPickParent : public CFrameWnd
{
public:
    // One WM_VECTOR_CELL as the parent received it, with the grid's screen as it stood at that
    // moment.
    struct Pick
    {
        WPARAM wParam;
        LPARAM lParam;
        // kBlack if the picked slot's left frame edge already had a black pixel when the message
        // was handled, kWhite if not, CLR_INVALID when no grid was set.
        COLORREF crFrameAtPick;
    };
    std::vector<Pick> picks;
    CVectorWnd* pGrid = nullptr;

protected:
    // Reads the grid's client pixels while handling the message, so the colour shows whether the
    // grid painted the new frame before it notified the parent.
    LRESULT OnVectorCell(WPARAM wParam, LPARAM lParam)
    {
        COLORREF crFrame = CLR_INVALID;
        if (pGrid != nullptr)
        {
            // wParam is an item index and GetSlotRect takes a slot on the current page, so the
            // grid's first visible item is subtracted: item 3 with first 0 gives slot 3.
            CRect slot = pGrid->GetSlotRect(int(wParam) - pGrid->GetFirst());
            CClientDC dc(pGrid);
            crFrame = LeftEdgeHasBlack(dc, slot) ? kBlack : kWhite;
        }
        picks.push_back({wParam, lParam, crFrame});
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPickParent, CFrameWnd)
    ON_MESSAGE(WM_VECTOR_CELL, &CPickParent::OnVectorCell)
END_MESSAGE_MAP()

CRect CellRect(int nItem, int nPageSize)
{
    // Items on later pages reuse the first page's rects, because only the index within the page is
    // laid out, eight columns to a row. Item 9 with page 24 gives column 1, row 1: left 5*2+74 =
    // 84, top 5*2+80 = 90, right 158, bottom 170.
    const int j = nItem % nPageSize;
    const int c = j % 8;
    const int r = j / 8;
    return CRect(5 * (c + 1) + kCellW * c, 5 * (r + 1) + kCellH * r, 5 * (c + 1) + kCellW * (c + 1),
                 5 * (r + 1) + kCellH * (r + 1));
}

// Replaces the list's contents; each tuple gives x, y and the point's kind byte.
void Fill(CList<su_dPOINT>& list, std::initializer_list<std::tuple<double, double, BYTE>> points)
{
    list.RemoveAll();
    for (const auto& [x, y, kind] : points)
    {
        su_dPOINT point;
        point.x = x;
        point.y = y;
        point.byKind = kind;
        list.AddTail(point);
    }
}

// One group over the whole list, or one per (first, last) pair of indices.
void Groups(CList<GROUP_INFO>& groups, CList<su_dPOINT>& points, std::initializer_list<std::pair<int, int>> ranges,
            BYTE byClosed)
{
    // Each pair is turned into list positions with FindIndex, so the indices must lie inside the
    // list already filled.
    groups.RemoveAll();
    for (const auto& [first, last] : ranges)
    {
        GROUP_INFO group;
        group.posFirst = points.FindIndex(first);
        group.posLast = points.FindIndex(last);
        group.byClosed = byClosed;
        groups.AddTail(group);
    }
}

// Uses a memory DC compatible with the screen. The old bitmap is selected back before returning,
// so the thumbnail is not left selected in a DC that is about to be destroyed.
COLORREF ThumbPixel(CBitmap* pBitmap, int x, int y)
{
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* pOld = memory.SelectObject(pBitmap);
    const COLORREF cr = memory.GetPixel(x, y);
    memory.SelectObject(pOld);
    return cr;
}

// Checks row y from x0 to x1, both ends included, selecting the bitmap once for each pixel.
bool AnyPixel(CBitmap* pBitmap, int x0, int x1, int y, COLORREF cr)
{
    for (int x = x0; x <= x1; ++x)
        if (ThumbPixel(pBitmap, x, y) == cr)
            return true;
    return false;
}

class VectorWndTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_pParent = new CPickParent;  // deletes itself with its window
        // A 760 x 420 frame, large enough for the 680-pixel-wide grid that MakeGrid places at (10,
        // 10).
        ASSERT_TRUE(m_pParent->Create(NULL, L"Grid", WS_OVERLAPPEDWINDOW, CRect(0, 0, 760, 420)));
        m_pParent->ShowWindow(SW_SHOWNORMAL);
    }

    void TearDown() override
    {
        // The grid is released first, while its parent window still exists.
        m_grid.reset();
        // No destroy is attempted when the frame has no window, as when Create failed in SetUp.
        if (m_pParent->GetSafeHwnd() != NULL)
            m_pParent->DestroyWindow();
    }

    // nItems thumbnails with a black mark each, cells laid out as the library dialogs do.
    void MakeGrid(int nItems, int nPage, int nStep, int nHeight)
    {
        // Items are added first, then the page size, scroll step, cell count and rects are set,
        // and only then is the window created. Each item is one closed 30 x 30 square.
        m_grid = std::make_unique<CVectorWnd>();
        m_grid->SetCellSize(kCellW, kCellH);
        for (int i = 0; i < nItems; ++i)
        {
            CList<su_dPOINT> points;
            Fill(points, {{0, 0, 0}, {30, 0, 0}, {30, 30, 0}, {0, 30, 0}});
            CList<GROUP_INFO> groups;
            Groups(groups, points, {{0, 3}}, 1);
            m_grid->AddOutlineItem(&groups, &points, nullptr);
        }
        m_grid->SetPageSize(nPage);
        m_grid->SetScrollStep(nStep);
        m_grid->AllocCells(nItems);
        for (int i = 0; i < nItems; ++i)
            m_grid->SetCellRect(CellRect(i, nPage), i);
        ASSERT_TRUE(m_grid->Create(CRect(10, 10, 10 + 680, 10 + nHeight), m_pParent));
        m_pParent->pGrid = m_grid.get();
        // Paints right away, so pixel reads that follow see the drawn thumbnails.
        m_grid->UpdateWindow();
    }

    void Send(UINT nMsg, CPoint point)
    {
        // Moves, presses and double clicks carry MK_LBUTTON as they would with the button held; a
        // release carries no button flags.
        m_grid->SendMessage(nMsg, nMsg == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    void Click(CPoint point)
    {
        // The move comes first so the grid knows which part lies under the pointer before the
        // press.
        Send(WM_MOUSEMOVE, point);
        Send(WM_LBUTTONDOWN, point);
        Send(WM_LBUTTONUP, point);
    }
    CPoint PartCentre(int nPart) const { return m_grid->GetPartRect(nPart).CenterPoint(); }
    void DragThumbBy(int dy)
    {
        // Presses at the thumb's centre, moves dy pixels straight down and releases at the same
        // place.
        const CPoint start = PartCentre(CVectorWnd::PART_THUMB);
        Send(WM_MOUSEMOVE, start);
        Send(WM_LBUTTONDOWN, start);
        Send(WM_MOUSEMOVE, CPoint(start.x, start.y + dy));
        Send(WM_LBUTTONUP, CPoint(start.x, start.y + dy));
    }

    CPickParent* m_pParent = nullptr;
    std::unique_ptr<CVectorWnd> m_grid;
};
}  // namespace

TEST_F(VectorWndTest, TenItemsFitOnePageWithoutScrollBar)
{
    MakeGrid(10, 24, 3, 300);
    EXPECT_FALSE(m_grid->HasScrollBar());
    EXPECT_EQ(m_grid->GetCount(), 10);
    CClientDC dc(m_grid.get());
    // An empty slot shows this system colour at its centre, where an occupied slot would show its
    // thumbnail.
    const COLORREF crBack = ::GetSysColor(COLOR_INACTIVEBORDER);
    for (int nSlot = 0; nSlot < 24; ++nSlot)
    {
        const CRect slot = m_grid->GetSlotRect(nSlot);
        // The 30-unit square sits centred in its thumbnail, the thumbnail in the slot; the square's corner is black
        // on an occupied slot.
        const CPoint thumbnail(slot.left + 2 + (slot.Width() - 4 - kCellW) / 2,
                               slot.top + 2 + (slot.Height() - 4 - kCellH) / 2);
        // With a 74 x 80 thumbnail and a 30-unit square that is not enlarged, the square's corner
        // lies (73-30)/2 = 21 and (79-30)/2 = 24 pixels inside it.
        const CPoint corner = thumbnail + CSize((kCellW - 1 - 30) / 2, (kCellH - 1 - 30) / 2);
        if (nSlot < 10)
            EXPECT_EQ(dc.GetPixel(corner), kBlack) << nSlot;
        else
            EXPECT_EQ(dc.GetPixel(slot.CenterPoint()), crBack) << nSlot;
    }
    SaveScreenshot(m_pParent->GetSafeHwnd(), L"vector_grid_ten");
}

TEST_F(VectorWndTest, ScrollBarTable)
{
    struct Case
    {
        const char* name;
        int nItems;
        void (*act)(VectorWndTest&);
        int nThumb;
        int nFirst;
    };
    // nThumb and nFirst are what the thumb position and the first visible item must be after act
    // runs.
    const Case cases[] = {
        {"layout", 60, [](VectorWndTest&) {}, 0, 0},
        {"down arrow click", 60, [](VectorWndTest& t) { t.Click(t.PartCentre(CVectorWnd::PART_DOWN)); }, 10, 3},
        {"below the thumb", 60,
         [](VectorWndTest& t) {
             CRect thumb = t.m_grid->GetPartRect(CVectorWnd::PART_THUMB);
             t.Click(CPoint(thumb.CenterPoint().x, thumb.bottom + 20));
         },
         84, 24},
        {"thumb dragged past the end", 60, [](VectorWndTest& t) { t.DragThumbBy(400); }, 170, 51},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case builds a new 60-item grid, so the cases start from the same state and none
        // sees another's scrolling.
        MakeGrid(c.nItems, 24, 3, 300);
        EXPECT_TRUE(m_grid->HasScrollBar());
        // 60 items, 24 to a page and 3 to a step give a 254-pixel track, an 84-pixel thumb and 10
        // pixels per step. One down click therefore moves the thumb 10 and the first item 3. A
        // click below the thumb moves both by a page: 84 and 24. A drag past the end stops the
        // thumb at 254 - 84 = 170, 17 steps, so the first item is 17 * 3 = 51.
        EXPECT_EQ(m_grid->GetTrackHeight(), 254);
        EXPECT_EQ(m_grid->GetThumbHeight(), 84);
        EXPECT_EQ(m_grid->GetThumbStep(), 10);
        c.act(*this);
        EXPECT_EQ(m_grid->GetThumbPos(), c.nThumb);
        EXPECT_EQ(m_grid->GetFirst(), c.nFirst);
    }
}

TEST_F(VectorWndTest, HeldArrowRepeatsAfterTheDelayAndCellsFollowAtRelease)
{
    MakeGrid(60, 24, 3, 300);
    const CPoint down = PartCentre(CVectorWnd::PART_DOWN);
    Send(WM_MOUSEMOVE, down);
    Send(WM_LBUTTONDOWN, down);
    // The press captures the mouse, so the release and the timers reach the grid.
    EXPECT_EQ(::GetCapture(), m_grid->GetSafeHwnd());
    // Timers are sent directly so the test sets their order. The delay timer moves nothing, and
    // each repeat moves the thumb one 10-pixel step.
    m_grid->SendMessage(WM_TIMER, CVectorWnd::IDT_SCROLL_DELAY, 0);
    EXPECT_EQ(m_grid->GetThumbPos(), 0);
    m_grid->SendMessage(WM_TIMER, CVectorWnd::IDT_SCROLL_REPEAT, 0);
    EXPECT_EQ(m_grid->GetThumbPos(), 10);
    m_grid->SendMessage(WM_TIMER, CVectorWnd::IDT_SCROLL_REPEAT, 0);
    EXPECT_EQ(m_grid->GetThumbPos(), 20);
    // While the button is held, only the thumb moves; the cells stay at item 0.
    EXPECT_EQ(m_grid->GetFirst(), 0);
    Send(WM_LBUTTONUP, down);
    // The release adds one more step, 20 to 30, and the cells jump to match: 3 steps of 3 items
    // give first 9.
    EXPECT_EQ(m_grid->GetThumbPos(), 30);
    EXPECT_EQ(m_grid->GetFirst(), 9);
    EXPECT_EQ(::GetCapture(), (HWND)NULL);
    SaveScreenshot(m_pParent->GetSafeHwnd(), L"vector_grid_scrolled");
}

// The mouse taken away while an arrow is held (Ctrl, a dialog's WM_CANCELMODE, another window): the repeat stops,
// the cells follow the thumb, and the release that comes after moves nothing.
TEST_F(VectorWndTest, AMouseTakenAwayEndsTheHeldArrow)
{
    struct Case
    {
        const char* name;
        void (*take)(VectorWndTest&);
    } cases[] = {
        {"Ctrl", [](VectorWndTest& t) { t.m_grid->SendMessage(WM_KEYDOWN, VK_CONTROL, 1); }},
        {"WM_CANCELMODE", [](VectorWndTest& t) { t.m_grid->SendMessage(WM_CANCELMODE, 0, 0); }},
        {"another window", [](VectorWndTest& t) { ::SetCapture(t.m_pParent->GetSafeHwnd()); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeGrid(60, 24, 3, 300);
        const CPoint down = PartCentre(CVectorWnd::PART_DOWN);
        Send(WM_MOUSEMOVE, down);
        Send(WM_LBUTTONDOWN, down);
        m_grid->SendMessage(WM_TIMER, CVectorWnd::IDT_SCROLL_DELAY, 0);
        m_grid->SendMessage(WM_TIMER, CVectorWnd::IDT_SCROLL_REPEAT, 0);
        // After the delay and one repeat the thumb stands at 10. Each way of taking the mouse must
        // release the grid's capture and bring the cells to the thumb's one step, first 3.
        c.take(*this);
        EXPECT_NE(::GetCapture(), m_grid->GetSafeHwnd());
        EXPECT_EQ(m_grid->GetFirst(), 3) << "the cells follow the thumb";
        // A repeat timer and a release arriving after the capture ended must change neither the
        // thumb nor the first item.
        m_grid->SendMessage(WM_TIMER, CVectorWnd::IDT_SCROLL_REPEAT, 0);
        Send(WM_LBUTTONUP, down);
        EXPECT_EQ(m_grid->GetThumbPos(), 10) << "no repeat, and the late release moves nothing";
        EXPECT_EQ(m_grid->GetFirst(), 3);
        ::ReleaseCapture();
    }
}

TEST_F(VectorWndTest, ThousandItemsScrollByItemsWhenTheThumbStepIsZero)
{
    MakeGrid(1000, 24, 3, 300);
    // With 1000 items the thumb step is 0 pixels, while the thumb keeps at least 8 pixels of
    // height.
    EXPECT_EQ(m_grid->GetThumbStep(), 0);
    EXPECT_GE(m_grid->GetThumbHeight(), 8);
    DragThumbBy(1000);
    const int nEnd = m_grid->GetFirst();
    // After a drag past the end, the last item, 999, must be on the visible page.
    EXPECT_LE(nEnd, 999);
    EXPECT_GT(nEnd + 24, 999);
    EXPECT_EQ(m_grid->GetThumbPos(), m_grid->GetTrackHeight() - m_grid->GetThumbHeight());
    // The arrows still move by the 3-item step even though the thumb step is zero, and down undoes
    // up.
    Click(PartCentre(CVectorWnd::PART_UP));
    EXPECT_EQ(m_grid->GetFirst(), nEnd - 3);
    Click(PartCentre(CVectorWnd::PART_DOWN));
    EXPECT_EQ(m_grid->GetFirst(), nEnd);
}

TEST_F(VectorWndTest, PicksAreSentBeforeTheFrameIsPaintedAndOnceForADoubleClick)
{
    MakeGrid(10, 24, 3, 300);
    // The grid id comes back to the parent as the pick's lParam.
    m_grid->SetGridId(1);
    const CPoint cell3 = m_grid->GetSlotRect(3).CenterPoint();
    Send(WM_LBUTTONDOWN, cell3);
    Send(WM_LBUTTONUP, cell3);
    // The double click and the release after it must not send a second pick, so exactly one is
    // expected.
    Send(WM_LBUTTONDBLCLK, cell3);
    Send(WM_LBUTTONUP, cell3);
    ASSERT_EQ(m_pParent->picks.size(), 1u);
    EXPECT_EQ(m_pParent->picks[0].wParam, 3u);
    EXPECT_EQ(m_pParent->picks[0].lParam, 1);
    // White at the moment of the pick shows the parent was told before the frame was drawn; the
    // black found just after shows it was drawn then.
    EXPECT_EQ(m_pParent->picks[0].crFrameAtPick, kWhite);
    EXPECT_EQ(m_grid->GetCurSel(), 3);
    CClientDC dc(m_grid.get());
    const CRect slot = m_grid->GetSlotRect(3);
    EXPECT_TRUE(LeftEdgeHasBlack(dc, slot));

    // An empty slot picks nothing; the grid takes a selection sent to it, ignoring -1 and indices past the end.
    Send(WM_LBUTTONDOWN, m_grid->GetSlotRect(15).CenterPoint());
    EXPECT_EQ(m_pParent->picks.size(), 1u);
    // -1, 10 (equal to the count) and 42 must leave the selection at 3; 5 lies inside the ten
    // items and is taken.
    for (WPARAM w : {WPARAM(-1), WPARAM(10), WPARAM(42)})
        m_grid->SendMessage(WM_VECTOR_CELL, w, 0);
    EXPECT_EQ(m_grid->GetCurSel(), 3);
    m_grid->SendMessage(WM_VECTOR_CELL, 5, 0);
    EXPECT_EQ(m_grid->GetCurSel(), 5);
}

TEST_F(VectorWndTest, RemoveSelectedItemKeepsTheFirst)
{
    MakeGrid(5, 24, 3, 300);
    CStringList names;
    for (LPCWSTR name : {L"a", L"b", L"c", L"d", L"e"})
        names.AddTail(name);
    // The bitmap pointer at index 4 is kept to check that the later items' thumbnails move down as
    // they are, not rebuilt.
    CBitmap* pFourth = m_grid->GetThumbnail(4);
    m_grid->SetCurSel(0);
    // With the first item selected, removal leaves all five items in place.
    m_grid->RemoveSelectedItem(&names);
    EXPECT_EQ(m_grid->GetItemCount(), 5);

    m_grid->SetCurSel(3);
    m_grid->RemoveSelectedItem(&names);
    EXPECT_EQ(m_grid->GetCount(), 4);
    EXPECT_EQ(m_grid->GetItemCount(), 4);
    // After item 3 goes, the selection moves to the item before it. The names, sizes and
    // thumbnails all shrink with it, and the old index-4 thumbnail is now at index 3.
    EXPECT_EQ(m_grid->GetCurSel(), 2);
    EXPECT_EQ(names.GetCount(), 4);
    EXPECT_EQ(names.Find(L"d"), nullptr);
    EXPECT_EQ(m_grid->GetSizeList().GetCount(), 4);
    EXPECT_EQ(m_grid->GetThumbnail(3), pFourth);
}

TEST_F(VectorWndTest, RelayoutWithFewerItemsBringsTheFirstBack)
{
    MakeGrid(60, 24, 3, 300);
    // Dragging past the end puts the first item at 51.
    DragThumbBy(400);
    EXPECT_EQ(m_grid->GetFirst(), 51);
    m_grid->RemoveAllItems();
    for (int i = 0; i < 5; ++i)
    {
        CList<su_dPOINT> points;
        CList<GROUP_INFO> groups;
        // Five empty outlines, far fewer than a page of 24.
        m_grid->AddOutlineItem(&groups, &points, nullptr);
    }
    CRect rect;
    m_grid->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates; relaying out with fewer items must pull the first
    // visible item back into range and drop the scroll bar.
    m_grid->RecalcLayout(rect, TRUE);
    EXPECT_LT(m_grid->GetFirst(), 5);
    EXPECT_FALSE(m_grid->HasScrollBar());
}

TEST(VectorWndThumbnails, OutlinesAreFittedWithoutEnlargingAndCentred)
{
    CVectorWnd grid;
    grid.SetCellSize(kCellW, kCellH);
    CList<su_dPOINT> big;
    Fill(big, {{100, 200, 0}, {2100, 200, 0}, {2100, 1200, 0}, {100, 1200, 0}});
    CList<GROUP_INFO> bigGroups;
    Groups(bigGroups, big, {{0, 3}}, 1);
    grid.AddOutlineItem(&bigGroups, &big, nullptr);
    // 73 pixels of room: the outline's last column stays in the 74-pixel thumbnail.
    const double dFactor = 73.0 / 2000;
    // AddOutlineItem rescales the caller's points in place about the outline's box corner. Point
    // 1's x becomes 100 + 2000 * 73 / 2000 = 173.
    EXPECT_DOUBLE_EQ(big.GetAt(big.FindIndex(1)).x, 100 + 2000 * dFactor);
    EXPECT_DOUBLE_EQ(big.GetAt(big.FindIndex(2)).y, 200 + 1000 * dFactor);
    // It fills the width; its 37 rows (36.5 rounded) lie in the middle of the 80: rows 21 to 58.
    CBitmap* pBig = grid.GetThumbnail(0);
    EXPECT_EQ(ThumbPixel(pBig, 0, 40), kBlack);   // the left side
    EXPECT_EQ(ThumbPixel(pBig, 73, 40), kBlack);  // the right side
    EXPECT_EQ(ThumbPixel(pBig, 20, 21), kBlack);  // the top
    EXPECT_EQ(ThumbPixel(pBig, 20, 58), kBlack);  // the bottom
    EXPECT_EQ(ThumbPixel(pBig, 20, 20), kWhite);
    EXPECT_EQ(ThumbPixel(pBig, 20, 59), kWhite);
    // The size list keeps the outline's extent from before scaling, 2000 x 1000 units, converted
    // by LogicValueToUser.
    const su_dPOINT size = grid.GetSizeList().GetHead();
    EXPECT_DOUBLE_EQ(size.x, LogicValueToUser(2000));
    EXPECT_DOUBLE_EQ(size.y, LogicValueToUser(1000));

    // Outlines of 40 x 40 units, not enlarged: their box starts at (16, 19) of the thumbnail.
    const CPoint at((kCellW - 1 - 40) / 2, (kCellH - 1 - 40) / 2);
    struct Case
    {
        const char* name;
        std::initializer_list<std::tuple<double, double, BYTE>> points;
        BYTE byClosed;
        std::vector<std::pair<CPoint, COLORREF>> pixels;  // from the box's corner
    };
    // The closed square draws all four sides of its box. The open one leaves out the closing side
    // from the last point back to the first, at x = 0. In the kind-1 case, the curve through the
    // control points (10, 40) and (30, 40) peaks at 0.375*40 + 0.375*40 = 30 at its midpoint, so
    // row 30 is black and row 40 is white. The closing line runs along row 0.
    const Case cases[] = {
        {"small square closed, not enlarged",
         {{10, 10, 0}, {50, 10, 0}, {50, 50, 0}, {10, 50, 0}},
         1,
         {{CPoint(0, 20), kBlack},
          {CPoint(20, 40), kBlack},
          {CPoint(40, 20), kBlack},
          {CPoint(20, 0), kBlack},
          {CPoint(-1, 20), kWhite},
          {CPoint(41, 20), kWhite}}},
        {"same square open: three sides",
         {{10, 10, 0}, {50, 10, 0}, {50, 50, 0}, {10, 50, 0}},
         0,
         {{CPoint(20, 40), kBlack}, {CPoint(0, 20), kWhite}}},
        {"kinds 1, 0, 0, 0: one Bezier and one line",
         {{0, 0, 1}, {10, 40, 0}, {30, 40, 0}, {40, 0, 0}},
         1,
         {{CPoint(20, 0), kBlack}, {CPoint(20, 30), kBlack}, {CPoint(20, 40), kWhite}, {CPoint(5, 20), kWhite}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CList<su_dPOINT> points;
        Fill(points, c.points);
        CList<GROUP_INFO> groups;
        Groups(groups, points, {{0, 3}}, c.byClosed);
        grid.AddOutlineItem(&groups, &points, nullptr);
        // Each case appends to the same grid, so its thumbnail is the last one.
        CBitmap* pBitmap = grid.GetThumbnail(grid.GetItemCount() - 1);
        for (const auto& [pt, cr] : c.pixels)
            EXPECT_EQ(ThumbPixel(pBitmap, at.x + pt.x, at.y + pt.y), cr) << pt.x << "," << pt.y;
    }
}

TEST(VectorWndThumbnails, ElementsShareOneScaleEachCentred)
{
    CVectorWnd grid;
    grid.SetCellSize(kCellW, kCellH);
    CList<su_dPOINT> points;
    Fill(points, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {1000, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}, {1000, 2000, 0}});
    CList<GROUP_INFO> groups;
    Groups(groups, points, {{0, 3}, {4, 7}}, 1);
    // One item is made for each group. The caller's points stay unscaled and the size list stays
    // empty.
    grid.AddOutlineGroupItems(&groups, &points);
    ASSERT_EQ(grid.GetItemCount(), 2);
    EXPECT_DOUBLE_EQ(points.GetAt(points.FindIndex(1)).x, 100.0);  // the caller's list stays
    EXPECT_EQ(grid.GetSizeList().GetCount(), 0);
    // 3000 units fit 73 pixels: the small square is about 2 pixels wide, the large one 48, both centred.
    CBitmap* pSmall = grid.GetThumbnail(0);
    EXPECT_TRUE(AnyPixel(pSmall, 35, 39, 40, kBlack));
    EXPECT_FALSE(AnyPixel(pSmall, 0, 30, 40, kBlack));
    CBitmap* pLarge = grid.GetThumbnail(1);
    EXPECT_TRUE(AnyPixel(pLarge, 12, 13, 40, kBlack));
    EXPECT_TRUE(AnyPixel(pLarge, 60, 62, 40, kBlack));
    EXPECT_FALSE(AnyPixel(pLarge, 20, 55, 40, kBlack));
}

TEST(VectorWndThumbnails, SequinsAndWrapLines)
{
    CVectorWnd grid;
    grid.SetCellSize(kCellW, kCellH);
    CList<STITCH_PT> stitches;
    for (const auto& [x, y, small] : {std::tuple{30.0, 30.0, 11}, std::tuple{60.0, 60.0, -1}})
    {
        STITCH_PT stitch;
        stitch.x = x;
        stitch.y = y;
        set_pos_small(stitch, small);
        stitches.AddTail(stitch);
    }
    CList<GROUP_INFO> groups;
    GROUP_INFO group;
    // One group spans every stitch, from the list's head position to its tail.
    group.posFirst = stitches.GetHeadPosition();
    group.posLast = stitches.GetTailPosition();
    groups.AddTail(group);
    grid.AddStitchItem(&groups, &stitches, nullptr);
    // The first sequin starts its group: radii 0.2 and 0.7 of 30 around the box's corner.
    CBitmap* pSequin = grid.GetThumbnail(0);
    // On the top row, red appears at x 5 to 7 and 19 to 22 with none between, so the inner and
    // outer circles are drawn apart.
    EXPECT_TRUE(AnyPixel(pSequin, 5, 7, 0, kRed));
    EXPECT_TRUE(AnyPixel(pSequin, 19, 22, 0, kRed));
    EXPECT_FALSE(AnyPixel(pSequin, 9, 17, 0, kRed));
    EXPECT_EQ(ThumbPixel(pSequin, 15, 15), kBlack);

    CList<double> angles;
    angles.AddTail(0.0);
    angles.AddTail(90.0);
    grid.AddWrapLineItem(&angles, nullptr);
    CBitmap* pWrap = grid.GetThumbnail(1);
    EXPECT_EQ(ThumbPixel(pWrap, 73, 40), kBlack);  // the spoke runs past the right edge
    EXPECT_EQ(ThumbPixel(pWrap, 37, 1), kBlack);   // and to the top edge (a line leaves out its end)
    // With the centre at x 37 on row 40, radii 28 and 8 cross that row near 37 - 28 = 9 and 37 - 8
    // = 29.
    EXPECT_TRUE(AnyPixel(pWrap, 8, 10, 40, kRed));   // radius 28
    EXPECT_TRUE(AnyPixel(pWrap, 28, 30, 40, kRed));  // radius 8
    EXPECT_FALSE(AnyPixel(pWrap, 12, 26, 40, kRed));
}

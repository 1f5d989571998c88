// The colour grid of the thread window: where each cell lies, what a click selects and what it tells the parent.
#include "AppMessages.h"
#include "CColorItemWnd.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A parent that counts the grid's click messages.
class CGridParent : public CFrameWnd
{
public:
    // Counts WM_COLORCELL_CLICKED messages from the grid.
    int m_nClicks = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The click message is counted and answered here, without being passed to the frame.
        if (message == WM_COLORCELL_CLICKED)
        {
            ++m_nClicks;
            return 0;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class ColorItemWndTest : public ::testing::Test
{
protected:
    // Ten cells get colour numbers 1 to 10 and colours RGB(20 × i, 100, 50). The remaining cells
    // stay unused.
    void SetUp() override
    {
        m_pParent = new CGridParent;  // deletes itself with its window
        ASSERT_TRUE(m_pParent->Create(NULL, L"Grid", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 250)));
        ASSERT_TRUE(m_grid.CreateGrid(m_pParent, CRect(10, 10, 400, 150), 1201));
        m_pParent->ShowWindow(SW_SHOWNORMAL);
        for (int i = 0; i < 10; ++i)
            m_grid.SetCell(i, i + 1, RGB(20 * i, 100, 50));
        Pump();
    }
    void TearDown() override
    {
        if (m_pParent->GetSafeHwnd() != NULL)
            m_pParent->DestroyWindow();
    }
    // The flags go on the button-down message only, so Ctrl is seen as part of the click.
    void Click(CPoint point, UINT nFlags = MK_LBUTTON)
    {
        m_grid.SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
        m_grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        Pump();
    }
    COLORREF Shown(CPoint point)
    {
        // Repaints synchronously before the pixel is read, so the pixel reflects the current
        // selection.
        m_grid.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        CClientDC dc(&m_grid);
        return dc.GetPixel(point);
    }

    CGridParent* m_pParent = nullptr;
    CColorItemWnd m_grid;
};
}  // namespace

// Columns run six cells deep. The row step is 21 (index 5 has top 6 + 5 × 21 = 111) and the column
// step is 53 (index 6 has left 8 + 53 = 61). Index 41 is in column 6, row 5: left 8 + 6 × 53 =
// 326, top 111. Each frame is 4 wider on the sides and 3 on top and bottom.
TEST_F(ColorItemWndTest, CellsLieColumnByColumn)
{
    const struct
    {
        int nIndex;
        CRect rcCell;
        CRect rcFrame;
    } cases[] = {{0, CRect(8, 6, 53, 21), CRect(4, 3, 57, 24)},
                 {5, CRect(8, 111, 53, 126), CRect(4, 108, 57, 129)},
                 {6, CRect(61, 6, 106, 21), CRect(57, 3, 110, 24)},
                 {41, CRect(326, 111, 371, 126), CRect(322, 108, 375, 129)}};
    for (const auto& c : cases)
    {
        COLOR_CELL cell;
        InitColorCell(&cell);
        cell.nIndex = c.nIndex;
        ASSERT_EQ(m_grid.LayoutCell(&cell), 0);
        EXPECT_EQ(cell.rcCell, c.rcCell) << c.nIndex;
        EXPECT_EQ(cell.rcFrame, c.rcFrame) << c.nIndex;
        EXPECT_TRUE(cell.bInUse);
    }
    COLOR_CELL off;
    InitColorCell(&off);
    // Index 42 would be a seventh row in the seventh column, so it is out of range like −1.
    for (int nIndex : {-1, 42})
    {
        off.nIndex = nIndex;
        EXPECT_EQ(m_grid.LayoutCell(&off), -1) << nIndex;
    }
}

TEST_F(ColorItemWndTest, AClickOnASwatchSelectsItAndAlwaysTellsTheParent)
{
    EXPECT_EQ(m_grid.GetCurSel(), -1);
    // x = 70 falls in column 1 (61–106) and y = 30 in row 1 (27–42), so the cell is 6 + 1 = 7. Its
    // colour number is 8.
    Click(CPoint(70, 30));  // cell 7: second column, second row
    EXPECT_EQ(m_grid.GetCurSel(), 7);
    EXPECT_EQ(m_pParent->m_nClicks, 1);
    COLOR_CELL cell;
    ASSERT_EQ(m_grid.GetCurCell(&cell), 7);
    EXPECT_EQ(cell.nColorNum, 8);
    // (57, 24) is cell 7's frame corner: left 4 + 53, top 3 + 21.
    EXPECT_EQ(Shown(CPoint(57, 24)), RGB(0, 0, 0)) << "the frame round cell 7";
    EXPECT_EQ(Shown(CPoint(4, 3)), RGB(255, 255, 255)) << "no frame round cell 0";

    // x = 55 lies past cell 0's right edge (53) and before cell 6's left edge (61), so no cell is
    // hit.
    Click(CPoint(55, 12));  // between the swatches of cells 0 and 6
    EXPECT_EQ(m_grid.GetCurSel(), 7) << "the selection stays";
    EXPECT_EQ(m_pParent->m_nClicks, 2) << "the parent is told all the same";

    Click(CPoint(20, 12), MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(m_grid.GetCurSel(), 7) << "Ctrl selects nothing";
    EXPECT_EQ(m_pParent->m_nClicks, 2) << "and tells nothing";

    Click(CPoint(20, 12 + 21 * 4));  // cell 4
    EXPECT_EQ(m_grid.GetCurSel(), 4);
    // (120, 120) lies in column 2 and row 5, which is cell 2 × 6 + 5 = 17.
    Click(CPoint(120, 120));  // cell 17's place, not in use: only ten cells are
    EXPECT_EQ(m_grid.GetCurSel(), 4);

    m_grid.ResetCells(42);
    EXPECT_EQ(m_grid.GetCurSel(), 4) << "emptied cells keep the selection until it is cleared";
    m_grid.ClearSelection();
    EXPECT_EQ(m_grid.GetCurCell(&cell), -1);
    EXPECT_FALSE(m_grid.GetCurCellData(&cell));
    m_grid.ResetCells(43);  // more than the grid holds changes nothing
}

TEST_F(ColorItemWndTest, SelectThreadFramesTheCellShowingIt)
{
    // Thread 3 is shown by cell 2, whose colour number is 2 + 1. A thread no cell shows returns
    // false and leaves the selection as it was.
    EXPECT_TRUE(m_grid.SelectThread(3));
    EXPECT_EQ(m_grid.GetCurSel(), 2);
    EXPECT_FALSE(m_grid.SelectThread(30));
    EXPECT_EQ(m_grid.GetCurSel(), 2);
    // (20, 50) lies inside cell 2's swatch, which begins at y = 6 + 2 × 21 = 48. That swatch shows
    // RGB(40, 100, 50); (8, 48) is the swatch's top-left corner.
    EXPECT_EQ(Shown(CPoint(20, 50)), RGB(40, 100, 50)) << "cell 2 in its colour, painted by the grid itself";
    EXPECT_EQ(Shown(CPoint(8, 48)), RGB(172, 168, 153)) << "inside its edge";
}

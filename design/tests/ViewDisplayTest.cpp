// What the view shows over the design, read back from the screen: the grid at the design's spacing and the
// moves that snap to it, and the XOR feedback (box-zoom rectangle, cross-hair) through repaints and menus.
#include "ViewFixture.h"

#include "Figora.h"
#include "resource.h"

#include <cmath>

namespace
{
const int GRID_SWITCH = 5;              // among the nine display switches
const int CROSS_HAIR_SWITCH_HIGH = 3;   // among the high ones
const double UNITS_PER_MILLIMETRE = 10.0;

class ViewDisplayTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_pView = NewView();
        ASSERT_NE(m_pView, nullptr);
        ASSERT_NE(m_pView->EngineContext(), nullptr);
        m_pView->GetClientRect(&m_rcClient);
        // A plain background: no grid and no cross-hair unless a test asks for them.
        MYCDC& dc = Context(m_pView);
        dc.DisplaySwitch(GRID_SWITCH) = 0;
        dc.nDisplaySwitchHigh[CROSS_HAIR_SWITCH_HIGH] = 0;
        Repaint();
    }
    void TearDown() override
    {
        Context(m_pView).bSnapGrid = 0;
        ViewFixture::TearDown();
    }

    // The view painted as a menu closing or another window moving away would have it painted.
    void Repaint() { m_pView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }
    std::vector<COLORREF> Row(int y) { return Shown(*m_pView, CRect(0, y, m_rcClient.right, y + 1)); }
    std::vector<COLORREF> Column(int x) { return Shown(*m_pView, CRect(x, 0, x + 1, m_rcClient.bottom)); }
    // The positions along a line of pixels where it differs from what it was.
    static std::vector<int> Changed(const std::vector<COLORREF>& before, const std::vector<COLORREF>& after)
    {
        std::vector<int> changed;
        for (size_t i = 0; i < before.size() && i < after.size(); ++i)
            if (before[i] != after[i])
                changed.push_back(static_cast<int>(i));
        return changed;
    }
    // Every position from nFirst to nLast.
    static std::vector<int> Span(int nFirst, int nLast)
    {
        std::vector<int> span;
        for (int i = nFirst; i <= nLast; ++i)
            span.push_back(i);
        return span;
    }
    void Command(UINT nID) { m_pView->SendMessage(WM_COMMAND, nID, 0); }
    // Zoom and origin with the scroll bars and rulers following.
    void View(double dZoom, double x, double y)
    {
        GoBackTo(m_pView, dZoom, x, y);
        Repaint();
    }

    CTessaloomView* m_pView = nullptr;
    CRect m_rcClient;
};
}  // namespace

TEST_F(ViewDisplayTest, GridLinesAreTheDesignsSpacingInMillimetresApart)
{
    MYCDC& dc = Context(m_pView);
    ASSERT_DOUBLE_EQ(dc.dGridX, 10.0) << "the options' default";
    ASSERT_DOUBLE_EQ(dc.dGridY, 10.0);
    dc.DisplaySwitch(GRID_SWITCH) = 1;
    // Half a pixel per logical unit: 10 mm is 50 pixels; the origin 5 pixels before a grid line.
    View(0.5, dc.ptDesignZero.x - 10.0, dc.ptDesignZero.y - 10.0);
    const COLORREF line = dc.crColor[1];
    std::vector<int> columns, rows;
    const std::vector<COLORREF> row = Row(m_rcClient.Height() / 2 + 25);
    for (int x = 0; x < static_cast<int>(row.size()) && columns.size() < 4; ++x)
        if (row[x] == line)
            columns.push_back(x);
    const std::vector<COLORREF> column = Column(m_rcClient.Width() / 2 + 25);
    for (int y = 0; y < static_cast<int>(column.size()) && rows.size() < 4; ++y)
        if (column[y] == line)
            rows.push_back(y);
    EXPECT_EQ(columns, (std::vector<int>{5, 55, 105, 155}));
    EXPECT_EQ(rows, (std::vector<int>{5, 55, 105, 155}));
}

TEST_F(ViewDisplayTest, ASnappedMoveLandsOnTheGrid)
{
    DrawRunLine(m_pView, CPoint(150, 150));
    MYCDC& dc = Context(m_pView);
    dc.nInsertType = -1;
    dc.nToolMode = 0;
    Command(ID_SELECT_NEXT);
    su_dRECT box;
    GetSelectedBoundRect_Draw(&dc, box);
    // One pixel per logical unit, the object 100 pixels in.
    View(1.0, box.ptLow.x - 100.0, box.ptLow.y - 100.0);
    dc.bSnapGrid = 1;
    // Dragged so that its corner would come 3.7 mm past a 10 mm line: a 1 mm grid would keep it off the 10 mm one.
    const double dGrid = dc.dGridX * UNITS_PER_MILLIMETRE;
    const double dx = std::floor(box.ptLow.x / dGrid) * dGrid + 2 * dGrid + 37.0 - box.ptLow.x;
    const double dy = std::floor(box.ptLow.y / dGrid) * dGrid + dGrid + 37.0 - box.ptLow.y;
    // On the run line's first stitch, away from the selection's handles.
    const CPoint press(100 + static_cast<int>((box.ptHigh.x - box.ptLow.x) / 4), 100);
    const CPoint to = press + CPoint(static_cast<int>(dx), static_cast<int>(dy));
    Move(m_pView, press);
    Press(m_pView, press);
    Move(m_pView, press + CPoint(10, 10), MK_LBUTTON);
    Move(m_pView, to, MK_LBUTTON);
    Release(m_pView, to);
    Pump();
    su_dRECT moved;
    GetSelectedBoundRect_Draw(&dc, moved);
    EXPECT_NE(moved.ptLow.x, box.ptLow.x);
    EXPECT_NEAR(std::remainder(moved.ptLow.x - dc.ptDesignZero.x, dGrid), 0.0, 1e-6) << moved.ptLow.x;
    EXPECT_NEAR(std::remainder(moved.ptLow.y - dc.ptDesignZero.y, dGrid), 0.0, 1e-6) << moved.ptLow.y;
}

TEST_F(ViewDisplayTest, BoxZoomRectangleStaysThroughRepaintsAndLeavesNothingBehind)
{
    DrawRunLine(m_pView, CPoint(150, 300));
    Context(m_pView).DisplaySwitch(GRID_SWITCH) = 1;
    Repaint();
    const std::vector<COLORREF> clean = Row(100);
    Command(ID_VIEW_ZOOM_BOX);
    Move(m_pView, CPoint(100, 100));
    Press(m_pView, CPoint(100, 100));
    Move(m_pView, CPoint(200, 180), MK_LBUTTON);
    Move(m_pView, CPoint(300, 250), MK_LBUTTON);
    EXPECT_EQ(Changed(clean, Row(100)), Span(100, 300)) << "the top side while dragging";
    Repaint();
    EXPECT_EQ(Changed(clean, Row(100)), Span(100, 300)) << "the top side after a repaint";
    SaveScreenshot(m_pView->GetTopLevelFrame()->m_hWnd, L"box-zoom-in-progress");
    Move(m_pView, CPoint(250, 200), MK_LBUTTON);
    EXPECT_EQ(Changed(clean, Row(100)), Span(100, 250)) << "a smaller box leaves nothing of the larger one";
    Release(m_pView, CPoint(250, 200));
    Pump();
}

TEST_F(ViewDisplayTest, CrossHairStaysThroughRepaintsAndMenusAndLeavesNothingBehind)
{
    const std::vector<COLORREF> clean = Column(150);
    Context(m_pView).nDisplaySwitchHigh[CROSS_HAIR_SWITCH_HIGH] = 1;
    const CPoint first(150, 120), second(400, 300);
    Move(m_pView, first);
    Move(m_pView, first);
    const std::vector<int> line = Changed(clean, Column(first.x));
    ASSERT_GT(line.size(), static_cast<size_t>(m_rcClient.Height() / 2)) << "the vertical line through the cursor";
    Repaint();
    EXPECT_EQ(Changed(clean, Column(first.x)), line) << "after a repaint";

    // The object menu opens over the line and closes with Esc: what it covered is painted again.
    CMenuDismisser dismisser;
    m_pView->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(first.x, first.y + 40));
    m_pView->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(first.x, first.y + 40));
    Pump();
    ASSERT_EQ(dismisser.MenusSeen(), 1);
    EXPECT_EQ(Changed(clean, Column(first.x)), line) << "after the menu";

    Move(m_pView, second);
    EXPECT_EQ(Changed(clean, Column(first.x)), std::vector<int>{second.y}) << "only the new horizontal line crosses";
    Context(m_pView).nDisplaySwitchHigh[CROSS_HAIR_SWITCH_HIGH] = 0;
    Move(m_pView, second);
}

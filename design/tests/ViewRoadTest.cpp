// A new user's first design, through the view's own mouse and key handling: a run line and a filled shape,
// zoom to fit and back, and a picture of the window to look at.
#include "ViewFixture.h"

#include "STITCH_FILL.h"
#include "resource.h"

namespace
{
const UINT PANE_STITCHES = ID_INDICATOR_STITCHES;
const UINT PANE_POSITION = ID_INDICATOR_POSITION;
const UINT ZOOM_FIT = ID_VIEW_ZOOM_FIT;
const UINT ZOOM_PREVIOUS = ID_VIEW_PREVIOUS;

class ViewRoadTest : public ViewFixture
{
protected:
    // Reads a status bar pane by its command ID, which CommandToIndex turns into the bar's pane
    // index.
    CString Pane(UINT nID)
    {
        CStatusBar& bar = m_pFrame->GetStatusBar();
        return bar.GetPaneText(bar.CommandToIndex(nID));
    }

    // The move comes before the press and release so the view has the pointer at the point first;
    // the pump then lets the queued messages run before the next step.
    void Click(CTessaloomView* pView, CPoint point)
    {
        Move(pView, point);
        Press(pView, point);
        Release(pView, point);
        Pump();
    }
};
}  // namespace

TEST_F(ViewRoadTest, DrawRunLineAndTatamiThenZoomToFitAndBack)
{
    // A fixed 1024 by 768 frame keeps every client point used below inside the view.
    m_pFrame->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER);
    Pump();
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);
    ASSERT_NE(dc.pDefStitchFill, nullptr);

    // Choosing the run tool must switch the context's default stitch fill to the run type.
    pView->SendMessage(WM_COMMAND, ID_TOOL_AUTO_STITCH, 0);
    ASSERT_EQ(dc.pDefStitchFill->byStitchType, STITCH_FILL::CODE_RUN);
    const CString strStitchesBefore = Pane(PANE_STITCHES);
    Move(pView, CPoint(100, 100));
    // The position pane is read after the first move, so the second move must change its text.
    const CString strPositionFirst = Pane(PANE_POSITION);
    Move(pView, CPoint(160, 130));
    EXPECT_NE(Pane(PANE_POSITION), strPositionFirst) << "the position follows the mouse";
    for (CPoint point : {CPoint(120, 120), CPoint(420, 140), CPoint(460, 300)})
        Click(pView, point);
    Key(pView, VK_RETURN);
    Pump();
    const int nRunStitches = dc.nStitchCount;
    EXPECT_GT(nRunStitches, 0);
    EXPECT_NE(Pane(PANE_STITCHES), strStitchesBefore);

    pView->SendMessage(WM_COMMAND, ID_TOOL_COMPOUND_FILL, 0);
    ASSERT_EQ(dc.pDefStitchFill->byStitchType, STITCH_FILL::CODE_TATAMI);
    for (CPoint point : {CPoint(200, 310), CPoint(480, 330), CPoint(440, 480), CPoint(180, 460)})
        Click(pView, point);
    Key(pView, VK_RETURN);
    Key(pView, VK_RETURN);
    Pump();
    EXPECT_GT(dc.nStitchCount, nRunStitches);
    // The stitch pane must show the context's count exactly, in decimal.
    EXPECT_EQ(std::wstring(Pane(PANE_STITCHES)), std::to_wstring(dc.nStitchCount));
    pView->SendMessage(WM_COMMAND, ID_TOOL_SELECT, 0);

    // The zoom and both scroll positions are saved here so that going back to the previous view
    // can be checked to restore all three.
    const double dZoom = dc.dZoom;
    const int nHorz = pView->GetScrollPos(SB_HORZ);
    const int nVert = pView->GetScrollPos(SB_VERT);
    pView->SendMessage(WM_COMMAND, ZOOM_FIT, 0);
    Pump();
    EXPECT_NE(dc.dZoom, dZoom) << "fitting two objects changes the zoom";
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewRoadFit");
    pView->SendMessage(WM_COMMAND, ZOOM_PREVIOUS, 0);
    Pump();
    EXPECT_DOUBLE_EQ(dc.dZoom, dZoom);
    EXPECT_EQ(pView->GetScrollPos(SB_HORZ), nHorz);
    EXPECT_EQ(pView->GetScrollPos(SB_VERT), nVert);
    Move(pView, CPoint(300, 250));
    Pump();
    SaveScreenshot(m_pFrame->m_hWnd, L"ViewRoad");
    // Once the pumped paints are over, the context must hold no device context.
    EXPECT_EQ(dc.pDC, nullptr);
}

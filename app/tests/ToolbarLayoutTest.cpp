// The first-start layout, saved states that do not fit the frame, and the command routing of the bars, on the
// program's main frame.
#include "MainFrameFixture.h"
#include "resource.h"

namespace
{
const UINT kRetiredBarID = 145;  // a bar a saved state may name but the frame does not have

class ToolbarLayoutTest : public MainFrameFixture
{
protected:
    void ExpectTopRows()
    {
        ExpectRow({IDR_BAR_STANDARD, IDR_BAR_STITCHTYPE, IDR_BAR_EFFECT});
        ExpectRow({IDR_BAR_ZOOM, IDR_BAR_MULTICOPY, IDR_BAR_ALIGN, IDR_BAR_DISPLAY});
    }
};
}  // namespace

TEST_F(ToolbarLayoutTest, TheWorkspaceTakesWhatTheBarsLeave)
{
    Start();
    CRect rectClientArea = WindowRectInFrame(m_pMain, CWnd::FromHandle(m_pMain->m_hWndMDIClient));
    EXPECT_EQ(RectOf(IDR_BAR_INPUT).right, rectClientArea.left);
    EXPECT_EQ(RectOf(IDR_BAR_ZOOM).bottom, rectClientArea.top);
    EXPECT_EQ(RectOf(IDR_BAR_COLOR).top, rectClientArea.bottom);
}

TEST_F(ToolbarLayoutTest, StateLackingABarLeavesItDocked)
{
    // Saved without bar 142, and with bar 143 in a column of its own.
    Start();
    m_pMain->DockControlBar(&Bar(IDR_BAR_STEPPING), AFX_IDW_DOCKBAR_LEFT);
    m_pMain->GetToolBar(IDR_BAR_SHAPETOOLS)->DestroyWindow();
    Restart();
    ExpectTopRows();
    EXPECT_LT(RectOf(IDR_BAR_INPUT).left, RectOf(IDR_BAR_STEPPING).left);
    CControlBar& bar = Bar(IDR_BAR_SHAPETOOLS);
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(AFX_IDW_DOCKBAR_LEFT, bar.GetParent()->GetDlgCtrlID());
}

TEST_F(ToolbarLayoutTest, StateNamingAMissingBarPlacesTheOthers)
{
    // Saved with a bar between 139 and 140 that the next frame does not have.
    Start();
    CBaseBar retired;
    ASSERT_TRUE(retired.CreateEx(m_pMain, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_LEFT, CRect(0, 0, 0, 0),
                                 kRetiredBarID));
    ASSERT_TRUE(retired.LoadBarResource(IDR_BAR_SHAPING));
    retired.EnableDocking(CBRS_ALIGN_LEFT);
    CRect rect;
    Bar(IDR_BAR_STITCHEDIT).GetWindowRect(&rect);
    rect.OffsetRect(0, 1);
    m_pMain->DockControlBar(&retired, AFX_IDW_DOCKBAR_LEFT, &rect);
    m_pMain->RecalcLayout();
    ASSERT_EQ(RectOf(IDR_BAR_STITCHEDIT).left, WindowRectInFrame(m_pMain, &retired).left);
    Restart();
    ExpectTopRows();
    ExpectColumn({IDR_BAR_STITCHEDIT, IDR_BAR_SHAPING});
    ExpectColumn({IDR_BAR_INPUT, IDR_BAR_SHAPETOOLS, IDR_BAR_STEPPING});
    EXPECT_TRUE(Bar(IDR_BAR_STITCHEDIT).IsWindowVisible());
    EXPECT_TRUE(Bar(IDR_BAR_SHAPING).IsWindowVisible());
}

TEST_F(ToolbarLayoutTest, IdleUpdateAndClicksFollowTheCommandRouting)
{
    Start();
    CToolBarCtrl& zoom = m_pMain->GetToolBar(IDR_BAR_ZOOM)->GetToolBarCtrl();
    m_pMain->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(zoom.IsButtonEnabled(ID_VIEW_ZOOM_1TO1));  // no design, no view to handle it
    OpenDesign(TRUE);
    m_pMain->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(zoom.IsButtonEnabled(ID_VIEW_ZOOM_1TO1));  // the view handles 1:1
    EXPECT_FALSE(zoom.IsButtonEnabled(ID_VIEW_ZOOM_IN));   // nobody handles zoom in
    CRect rect;
    zoom.GetItemRect(zoom.CommandToIndex(ID_VIEW_ZOOM_1TO1), &rect);
    zoom.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    zoom.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    Pump();
    EXPECT_EQ(1, CRecordingView::s_nZoomOneCommands);
}

TEST_F(ToolbarLayoutTest, Screenshot)
{
    Start();
    m_pMain->GetColorBar().SetBitmaps(IDB_COLOR_NORMAL, IDB_COLOR_HOT, IDB_COLOR_DISABLED, TOOLBAR_MASK_COLOR);
    m_pMain->ShowControlBar(&Bar(IDR_BAR_SLOWSHOW), TRUE, FALSE);
    m_pMain->GetToolBar(IDR_BAR_STITCHTYPE)->GetToolBarCtrl().EnableButton(ID_STITCHTYPE_E, FALSE);
    m_pMain->GetToolBar(IDR_BAR_EFFECT)->GetToolBarCtrl().EnableButton(ID_EFFECT_SAWTOOTH, FALSE);
    Pump();
    SaveScreenshot(m_pMain->m_hWnd, L"toolbars-frame");
    EXPECT_TRUE(Bar(IDR_BAR_SLOWSHOW).IsWindowVisible());
}

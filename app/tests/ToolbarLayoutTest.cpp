#include "ToolbarsFixture.h"
#include <map>

namespace
{
const wchar_t kStateSection[] = L"Settings\\State";

struct Placed
{
    CRect rect;
    BOOL bVisible;
    bool operator==(const Placed& other) const { return rect == other.rect && bVisible == other.bVisible; }
};

class ToolbarLayoutTest : public ToolbarsTest
{
protected:
    CRect RectOf(UINT nID) { return WindowRectInFrame(m_pFrame, &m_pFrame->Bar(nID)); }

    // Same row: equal top, increasing left.
    void ExpectRow(std::initializer_list<UINT> ids)
    {
        const UINT nFirst = *ids.begin();
        int nLeft = -1;
        for (UINT nID : ids)
        {
            EXPECT_EQ(RectOf(nFirst).top, RectOf(nID).top) << nID;
            EXPECT_GT(RectOf(nID).left, nLeft) << nID;
            nLeft = RectOf(nID).left;
        }
    }
    // Same column: equal left, increasing top.
    void ExpectColumn(std::initializer_list<UINT> ids)
    {
        const UINT nFirst = *ids.begin();
        int nTop = -1;
        for (UINT nID : ids)
        {
            EXPECT_EQ(RectOf(nFirst).left, RectOf(nID).left) << nID;
            EXPECT_GT(RectOf(nID).top, nTop) << nID;
            nTop = RectOf(nID).top;
        }
    }
    std::map<UINT, Placed> Places()
    {
        std::map<UINT, Placed> places;
        for (UINT nID = IDR_BAR_STANDARD; nID <= IDR_BAR_COLOR; ++nID)
        {
            if (m_pFrame->Bar(nID).GetSafeHwnd() != NULL)
                places[nID] = {RectOf(nID), m_pFrame->Bar(nID).IsWindowVisible()};
        }
        return places;
    }
    void Restart(UINT nSkip = 0)
    {
        m_pFrame->SaveBarState(kStateSection);
        DestroyFrame(m_pFrame);
        m_pFrame = CreateFrame(TRUE, nSkip);
        m_pFrame->LoadBarState(kStateSection);
        Pump();
    }
};
}  // namespace

TEST_F(ToolbarLayoutTest, FirstStartRowsAndColumns)
{
    m_pFrame = CreateFrame(TRUE);
    ExpectRow({IDR_BAR_STANDARD, IDR_BAR_STITCHTYPE, IDR_BAR_EFFECT});
    ExpectRow({IDR_BAR_ZOOM, IDR_BAR_MULTICOPY, IDR_BAR_ALIGN, IDR_BAR_DISPLAY});
    EXPECT_GE(RectOf(IDR_BAR_ZOOM).top, RectOf(IDR_BAR_STANDARD).bottom);
    EXPECT_FALSE(m_pFrame->Bar(IDR_BAR_SLOWSHOW).IsWindowVisible());
    ExpectColumn({IDR_BAR_STITCHEDIT, IDR_BAR_SHAPING});
    ExpectColumn({IDR_BAR_INPUT, IDR_BAR_SHAPETOOLS, IDR_BAR_STEPPING});
    EXPECT_GE(RectOf(IDR_BAR_INPUT).left, RectOf(IDR_BAR_STITCHEDIT).right);
    EXPECT_GE(RectOf(IDR_BAR_STITCHEDIT).top, RectOf(IDR_BAR_ZOOM).bottom);

    CRect rectClient;
    m_pFrame->GetClientRect(&rectClient);
    CRect rectStatus = WindowRectInFrame(m_pFrame, &m_pFrame->m_wndStatusBar);
    EXPECT_EQ(rectClient.bottom, rectStatus.bottom);
    EXPECT_EQ(rectStatus.top, RectOf(IDR_BAR_COLOR).bottom);
    EXPECT_GE(RectOf(IDR_BAR_COLOR).top, RectOf(IDR_BAR_STEPPING).bottom);

    // The MDI client takes what the bars leave.
    CRect rectClientArea = WindowRectInFrame(m_pFrame, CWnd::FromHandle(m_pFrame->m_hWndMDIClient));
    EXPECT_EQ(RectOf(IDR_BAR_INPUT).right, rectClientArea.left);
    EXPECT_EQ(RectOf(IDR_BAR_ZOOM).bottom, rectClientArea.top);
    EXPECT_EQ(RectOf(IDR_BAR_COLOR).top, rectClientArea.bottom);

    for (UINT nID = IDR_BAR_STANDARD; nID <= IDR_BAR_COLOR; ++nID)
    {
        CString strTitle, strText;
        strTitle.LoadString(IDS_BAR_TITLE_STANDARD + (nID - IDR_BAR_STANDARD));
        m_pFrame->Bar(nID).GetWindowText(strText);
        EXPECT_EQ(strTitle, strText) << nID;
    }
}

TEST_F(ToolbarLayoutTest, StatusPanesAreAsWideAsTheirRunsOfA)
{
    m_pFrame = CreateFrame(TRUE);
    CStatusBar& status = m_pFrame->m_wndStatusBar;
    ASSERT_EQ(4, status.GetCount());
    int widths[4];
    for (int i = 0; i < 4; ++i)
    {
        CRect rect;
        status.GetItemRect(i, &rect);
        widths[i] = rect.Width();
        EXPECT_EQ((UINT)ID_INDICATOR_STITCHES + i, status.GetItemID(i));
    }
    // 8, 40, 37 and 68 letters.
    EXPECT_LT(widths[0], widths[2]);
    EXPECT_LT(widths[2], widths[1]);
    EXPECT_LT(widths[1], widths[3]);
}

TEST_F(ToolbarLayoutTest, MovedAndHiddenBarsComeBackAfterARestart)
{
    m_pFrame = CreateFrame(TRUE);
    m_pFrame->DockControlBar(&m_pFrame->Bar(IDR_BAR_MULTICOPY), AFX_IDW_DOCKBAR_LEFT);
    m_pFrame->ShowControlBar(&m_pFrame->Bar(IDR_BAR_SHAPING), FALSE, FALSE);
    Pump();
    CRect rectMoved = RectOf(IDR_BAR_MULTICOPY);
    EXPECT_GT(rectMoved.Height(), rectMoved.Width());  // standing in a column now
    std::map<UINT, Placed> before = Places();

    Restart();
    EXPECT_EQ(before, Places());
    EXPECT_FALSE(m_pFrame->Bar(IDR_BAR_SHAPING).IsWindowVisible());
    ExpectRow({IDR_BAR_ZOOM, IDR_BAR_ALIGN, IDR_BAR_DISPLAY});
}

TEST_F(ToolbarLayoutTest, StateLackingABarLeavesItDocked)
{
    m_pFrame = CreateFrame(TRUE, IDR_BAR_SHAPETOOLS);  // bar 143 then opens a column of its own
    Restart();
    ExpectRow({IDR_BAR_STANDARD, IDR_BAR_STITCHTYPE, IDR_BAR_EFFECT});
    ExpectRow({IDR_BAR_ZOOM, IDR_BAR_MULTICOPY, IDR_BAR_ALIGN, IDR_BAR_DISPLAY});
    EXPECT_LT(RectOf(IDR_BAR_INPUT).left, RectOf(IDR_BAR_STEPPING).left);
    CBaseBar& bar = m_pFrame->Bar(IDR_BAR_SHAPETOOLS);
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(AFX_IDW_DOCKBAR_LEFT, bar.GetParent()->GetDlgCtrlID());
}

TEST_F(ToolbarLayoutTest, StateNamingAMissingBarPlacesTheOthers)
{
    m_pFrame = CreateFrame(TRUE);
    Restart(IDR_BAR_SHAPING);
    ExpectRow({IDR_BAR_STANDARD, IDR_BAR_STITCHTYPE, IDR_BAR_EFFECT});
    ExpectRow({IDR_BAR_ZOOM, IDR_BAR_MULTICOPY, IDR_BAR_ALIGN, IDR_BAR_DISPLAY});
    ExpectColumn({IDR_BAR_INPUT, IDR_BAR_SHAPETOOLS, IDR_BAR_STEPPING});
    EXPECT_TRUE(m_pFrame->Bar(IDR_BAR_STITCHEDIT).IsWindowVisible());
}

TEST_F(ToolbarLayoutTest, IdleUpdateAndClicksFollowTheCommandRouting)
{
    m_pFrame = CreateFrame(TRUE);
    m_pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    CToolBarCtrl& zoom = m_pFrame->Bar(IDR_BAR_ZOOM).GetToolBarCtrl();
    EXPECT_TRUE(zoom.IsButtonEnabled(ID_VIEW_ZOOM_1TO1));   // the frame handles 1:1
    EXPECT_FALSE(zoom.IsButtonEnabled(ID_VIEW_ZOOM_IN));  // nobody handles zoom in
    CRect rect;
    zoom.GetItemRect(0, &rect);
    zoom.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    zoom.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    Pump();
    EXPECT_EQ(1, m_pFrame->m_nZoomOneCommands);
}

TEST_F(ToolbarLayoutTest, Screenshot)
{
    m_pFrame = CreateFrame(TRUE);
    m_pFrame->ShowControlBar(&m_pFrame->Bar(IDR_BAR_SLOWSHOW), TRUE, FALSE);
    m_pFrame->Bar(IDR_BAR_STITCHTYPE).GetToolBarCtrl().EnableButton(ID_STITCHTYPE_E, FALSE);
    m_pFrame->Bar(IDR_BAR_EFFECT).GetToolBarCtrl().EnableButton(ID_EFFECT_SAWTOOTH, FALSE);
    Pump();
    SaveScreenshot(m_pFrame->m_hWnd, L"toolbars-frame");
    EXPECT_TRUE(m_pFrame->Bar(IDR_BAR_SLOWSHOW).IsWindowVisible());
}

/*
 * Checks a dialog bar built from a pop-up template along the frame's top edge. The checks cover
 * its style and id, a height taken from the template, button clicks and idle enabling routed to
 * the active view, and tool tip text loaded from the control id's string.
 */
#include "BarsFixture.h"

namespace
{
class DialogBarTest : public BarsTest
{
protected:
    void SetUp() override
    {
        BarsTest::SetUp();
        // The template is a pop-up on purpose, and the first test checks that the bar still ends
        // up as a captionless child.
        ASSERT_TRUE(m_bar.Create(m_pFrame, IDD_TEST_DIALOGBAR, CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS |
                                                                    CBRS_SIZE_FIXED | WS_VISIBLE,
                                 ID_BAR_DIALOG));
        // The layout runs once here so that every test starts with the bar and the view in their
        // final positions.
        m_pFrame->LayoutNow();
    }
    BOOL Enabled(UINT nID) { return m_bar.GetDlgItem((int)nID)->IsWindowEnabled(); }

    CDialogBar m_bar;
};
}  // namespace

TEST_F(DialogBarTest, IsAChildSizedByItsTemplateAlongTheTopEdge)
{
    EXPECT_TRUE(m_bar.GetStyle() & WS_CHILD);
    EXPECT_FALSE(m_bar.GetStyle() & WS_CAPTION);
    EXPECT_EQ(m_bar.GetDlgCtrlID(), ID_BAR_DIALOG);
    EXPECT_EQ(m_pFrame->GetControlBar(ID_BAR_DIALOG), &m_bar);
    // 22 dialog units high: the template's height in pixels.
    CRect units(0, 0, 240, 22);
    ::MapDialogRect(m_bar.m_hWnd, &units);
    CRect bar = WindowRectInFrame(&m_bar), client;
    m_pFrame->GetClientRect(&client);
    EXPECT_EQ(m_bar.m_sizeDefault.cy, units.Height());
    EXPECT_EQ(bar.Height(), units.Height());
    EXPECT_EQ(bar.top, 0);
    // A top-aligned bar stretches across the whole client width, whatever width its template has.
    EXPECT_EQ(bar.Width(), client.Width());
    EXPECT_EQ(ViewRect().top, bar.bottom);
}

TEST_F(DialogBarTest, ButtonClicksReachTheActiveView)
{
    m_bar.GetDlgItem(IDC_BAR_VIEW_BUTTON)->SendMessage(BM_CLICK);
    Pump();
    EXPECT_EQ(m_pView->m_nBarButton, 1);
}

TEST_F(DialogBarTest, PushButtonsFollowTheRoutingAtIdleTime)
{
    IdleUpdate();
    EXPECT_TRUE(Enabled(IDC_BAR_VIEW_BUTTON));
    // The orphan button has no handler anywhere, so the idle update disables it. The edit control
    // is not a push button and keeps its state.
    EXPECT_FALSE(Enabled(IDC_BAR_ORPHAN_BUTTON));
    EXPECT_FALSE(Enabled(IDC_BAR_DISABLED_BUTTON));
    EXPECT_TRUE(Enabled(IDC_BAR_EDIT));
}

TEST_F(DialogBarTest, ControlTipsComeFromTheControlIdsString)
{
    // Builds the request a tool tip control would send. TTF_IDISHWND says that idFrom holds the
    // control's window handle, not an id, and the bar must map it back to IDC_BAR_VIEW_BUTTON.
    NMTTDISPINFOW info{};
    info.hdr.code = TTN_NEEDTEXTW;
    info.hdr.idFrom = reinterpret_cast<UINT_PTR>(m_bar.GetDlgItem(IDC_BAR_VIEW_BUTTON)->m_hWnd);
    info.uFlags = TTF_IDISHWND;
    m_bar.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_STREQ(info.szText, L"视图按钮提示");
}

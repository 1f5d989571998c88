/*
 * Tests CToolBar docked in a frame supplied by the BarsTest fixture. The bar is loaded from a
 * toolbar resource and docked at the top before each test. The tests cover the loaded buttons and
 * sizes, bad resources, widened separators that host a child control, idle-time update handlers,
 * clicks, tool tips, status-bar prompts and vertical layout. Two helpers query the bar: State
 * reads a button's state byte, and TipOf sends the same TTN_NEEDTEXTW notification a tool-tip
 * control sends.
 */
#include "BarsFixture.h"

namespace
{
class ToolBarTest : public BarsTest
{
protected:
    void SetUp() override
    {
        BarsTest::SetUp();
        // Creation comes before docking, so every test starts with the bar from IDR_TB_MAIN
        // already placed in the frame.
        CreateToolBar(m_bar, ID_BAR_MAIN, IDR_TB_MAIN, CBRS_TOP, CBRS_ALIGN_TOP);
        m_pFrame->DockControlBar(&m_bar);
    }

    // GetState is passed a command ID, not an item index, so callers name buttons by their
    // commands.
    BYTE State(UINT nID) { return (BYTE)m_bar.GetToolBarCtrl().GetState((int)nID); }

    // What the bar's tool-tip control gets when it asks for the tip of nID.
    std::wstring TipOf(UINT nID)
    {
        NMTTDISPINFOW info{};
        info.hdr.hwndFrom = m_bar.m_hWnd;
        info.hdr.idFrom = nID;
        info.hdr.code = TTN_NEEDTEXTW;
        m_bar.SendMessage(WM_NOTIFY, nID, reinterpret_cast<LPARAM>(&info));
        // If the handler points lpszText at a string of its own, that string is the tip; otherwise
        // the text copied into szText is used. Because info starts zeroed, an unanswered request
        // yields an empty string.
        return info.lpszText != nullptr && info.lpszText != info.szText ? info.lpszText : info.szText;
    }

    CToolBar m_bar;
};
}  // namespace

TEST_F(ToolBarTest, LoadsButtonsSeparatorsAndSizesFromTheResource)
{
    // Six items with a 0 in third place, which is where the separator is expected.
    static const UINT expected[] = {ID_CMD_HANDLED, ID_CMD_CHECKED, 0, ID_CMD_DISABLED, ID_CMD_UNHANDLED,
                                    ID_CMD_FRAME};
    ASSERT_EQ(m_bar.GetCount(), 6);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(m_bar.GetItemID(i), expected[i]) << i;
        // An item counts as a separator exactly when its expected ID is 0.
        EXPECT_EQ((m_bar.GetButtonStyle(i) & TBBS_SEPARATOR) != 0, expected[i] == 0) << i;
    }
    EXPECT_EQ(m_bar.CommandToIndex(ID_CMD_DISABLED), 3);
    // A command that is on no button gives -1, not an error.
    EXPECT_EQ(m_bar.CommandToIndex(12345), -1);
    // The expected button is 7 pixels larger than its image on each axis: 16 + 7 = 23.
    EXPECT_EQ(m_bar.m_sizeButton, CSize(23, 23));
    EXPECT_EQ(m_bar.m_sizeImage, CSize(16, 16));
    CRect rect;
    m_bar.GetItemRect(0, &rect);
    EXPECT_EQ(rect.Size(), CSize(23, 23));
    // Images are numbered past the separator: the fourth item shows the third image.
    UINT nID, nStyle;
    int iImage;
    // Item 3 is ID_CMD_DISABLED. The first two buttons use images 0 and 1 and the separator takes
    // none, so this item gets image 2.
    m_bar.GetButtonInfo(3, nID, nStyle, iImage);
    EXPECT_EQ(iImage, 2);
    EXPECT_NE(m_bar.GetToolBarCtrl().GetImageList(), nullptr);
}

TEST_F(ToolBarTest, BadToolBarResourcesAreRefused)
{
    struct Case
    {
        UINT nID;
        BOOL bLoads;
        int nButtons;
    };
    // IDR_TB_NO_BITMAP is refused yet leaves one button behind, so the buttons are in place before
    // the load fails. An empty resource loads successfully with no buttons, and 9999 names no
    // resource.
    static const Case cases[] = {
        {IDR_TB_BAD_VERSION, FALSE, 0}, {IDR_TB_TRUNCATED, FALSE, 0}, {IDR_TB_NO_BITMAP, FALSE, 1},
        {IDR_TB_EMPTY, TRUE, 0},        {9999, FALSE, 0},
    };
    for (const Case& c : cases)
    {
        // A fresh bar for each case keeps button counts from adding up across cases.
        CToolBar bar;
        ASSERT_TRUE(bar.Create(m_pFrame));
        EXPECT_EQ(bar.LoadToolBar(c.nID), c.bLoads) << c.nID;
        EXPECT_EQ(bar.GetCount(), c.nButtons) << c.nID;
    }
}

TEST_F(ToolBarTest, WideSeparatorHostsAChildWindow)
{
    CRect before;
    // The left edge of item 4, the button after the one to be widened, is the reference for the
    // shift checked below.
    m_bar.GetItemRect(4, &before);
    int nIndex = m_bar.CommandToIndex(ID_CMD_DISABLED);
    // With TBBS_SEPARATOR, the image argument 160 becomes the separator's width in pixels. The
    // item keeps its command ID, so CommandToIndex still finds it.
    m_bar.SetButtonInfo(nIndex, ID_CMD_DISABLED, TBBS_SEPARATOR, 160);
    CRect rect;
    m_bar.GetItemRect(nIndex, &rect);
    EXPECT_EQ(rect.Width(), 160);
    EXPECT_EQ(m_bar.GetItemID(nIndex), (UINT)ID_CMD_DISABLED);
    EXPECT_TRUE(m_bar.GetButtonStyle(nIndex) & TBBS_SEPARATOR);
    CRect after;
    m_bar.GetItemRect(4, &after);
    // Every later item moves right by the new width minus the old button width: 160 - 23 = 137.
    EXPECT_EQ(after.left - before.left, 160 - 23);

    CSliderCtrl slider;
    // The slider is inset 3 pixels from the top and 2 from the bottom of the separator's
    // rectangle.
    rect.top += 3;
    rect.bottom -= 2;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS, rect, &m_bar, 33118));
    CRect sliderRect;
    slider.GetWindowRect(&sliderRect);
    // GetWindowRect gives screen coordinates; converting to the bar's client coordinates lets it
    // be compared with the item rectangle.
    m_bar.ScreenToClient(&sliderRect);
    EXPECT_EQ(sliderRect, rect);
    // The bar grows with the separator.
    CSize size = m_bar.CalcFixedLayout(FALSE, TRUE);
    EXPECT_GE(size.cx, after.right);
}

TEST_F(ToolBarTest, ButtonsFollowTheirUpdateHandlersAtIdleTime)
{
    // Button states are checked only after an idle pass has run the update handlers.
    IdleUpdate();
    EXPECT_TRUE(State(ID_CMD_HANDLED) & TBSTATE_ENABLED);
    EXPECT_FALSE(State(ID_CMD_HANDLED) & TBSTATE_CHECKED);
    EXPECT_TRUE(State(ID_CMD_CHECKED) & TBSTATE_CHECKED);
    EXPECT_FALSE(State(ID_CMD_DISABLED) & TBSTATE_ENABLED);
    // The command with no update handler ends up disabled in the control's state and also carries
    // TBBS_DISABLED in the bar's own style bits.
    EXPECT_FALSE(State(ID_CMD_UNHANDLED) & TBSTATE_ENABLED);
    EXPECT_TRUE(State(ID_CMD_FRAME) & TBSTATE_ENABLED);
    EXPECT_TRUE(m_bar.GetButtonStyle(m_bar.CommandToIndex(ID_CMD_UNHANDLED)) & TBBS_DISABLED);
}

TEST_F(ToolBarTest, ClickOnAButtonReachesTheView)
{
    // The idle pass enables button 0 first, so the click below lands on an enabled button.
    IdleUpdate();
    CRect rect;
    m_bar.GetItemRect(0, &rect);
    // The centre of button 0, in the bar's client coordinates, is packed into lParam as a real
    // mouse message would carry it.
    LPARAM lParam = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lParam);
    m_bar.SendMessage(WM_LBUTTONUP, 0, lParam);
    // The handler count is checked only after Pump has run the pending messages.
    Pump();
    EXPECT_EQ(m_pView->m_nHandled, 1);
    // After the click the bar still has a dock bar, so it was not dragged out to float.
    EXPECT_EQ(m_bar.m_pDockBar != nullptr, true);  // a click on a button is no drag
}

TEST_F(ToolBarTest, TipsComeFromTheFrameOrTheCommandString)
{
    EXPECT_EQ(TipOf(ID_CMD_HANDLED), L"处理提示");
    EXPECT_EQ(TipOf(ID_CMD_FRAME), L"框架提示");
    // Once the frame sets its own tip, that text wins even for a command that has a tip string of
    // its own.
    m_pFrame->m_strOwnTip = L"程序自己的提示";
    EXPECT_EQ(TipOf(ID_CMD_HANDLED), L"程序自己的提示");
}

TEST_F(ToolBarTest, FlyByPromptsGoToTheStatusBar)
{
    CStatusBar status;
    ASSERT_TRUE(status.Create(m_pFrame));
    static const UINT indicators[] = {ID_SEPARATOR};
    // A single separator indicator gives pane 0, which is where the prompt text appears.
    status.SetIndicators(indicators, 1);
    CRect rect;
    m_bar.GetItemRect(0, &rect);
    m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    EXPECT_STREQ(status.GetPaneText(0), L"处理的命令");
    // Leaving the bar puts something other than the button's prompt back in pane 0.
    m_bar.SendMessage(WM_MOUSELEAVE);
    EXPECT_STRNE(status.GetPaneText(0), L"处理的命令");
}

TEST_F(ToolBarTest, VerticalBarsStackTheirButtons)
{
    CSize horz = m_bar.CalcFixedLayout(FALSE, TRUE);
    // The last layout computed decides the item rectangles, so the rectangles read next come from
    // the vertical layout.
    CSize vert = m_bar.CalcFixedLayout(FALSE, FALSE);
    EXPECT_GT(horz.cx, horz.cy);
    EXPECT_GT(vert.cy, vert.cx);
    CRect first, second;
    m_bar.GetItemRect(0, &first);
    m_bar.GetItemRect(1, &second);
    EXPECT_EQ(first.left, second.left);
    EXPECT_GE(second.top, first.bottom);
    // After the layout returns to horizontal, item 1 sits on the row top that item 0 had in the
    // vertical layout.
    m_bar.CalcFixedLayout(FALSE, TRUE);
    m_bar.GetItemRect(1, &second);
    EXPECT_EQ(first.top, second.top);
}

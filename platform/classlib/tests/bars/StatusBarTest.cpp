/*
 * Checks the status bar's panes, their widths taken from the indicator strings, where the frame's
 * prompts go, and updates made directly and at idle time. Each test creates the bar and its
 * indicators itself. TextWidth measures text with the bar's own font, so widths compare with the
 * pane rectangles. Shown reads what the control displays, which can differ from the text the class
 * keeps and GetPaneText returns.
 */
#include "BarsFixture.h"

namespace
{
class StatusBarTest : public BarsTest
{
protected:
    int TextWidth(LPCTSTR lpszText)
    {
        CClientDC dc(&m_status);
        // The bar's font goes into a client DC and is swapped back out after the measurement, so
        // the result matches what the panes use.
        HGDIOBJ hOld = ::SelectObject(dc.m_hDC, reinterpret_cast<HFONT>(m_status.SendMessage(WM_GETFONT)));
        SIZE size{};
        ::GetTextExtentPoint32W(dc.m_hDC, lpszText, lstrlenW(lpszText), &size);
        ::SelectObject(dc.m_hDC, hOld);
        return size.cx;
    }
    CRect PaneRect(int nIndex)
    {
        CRect rect;
        m_status.GetItemRect(nIndex, &rect);
        return rect;
    }
    // The text the control itself shows.
    std::wstring Shown(int nIndex)
    {
        wchar_t szText[256] = L"";
        // SB_GETTEXTW asks the control itself, not the class's stored text.
        m_status.SendMessage(SB_GETTEXTW, (WPARAM)nIndex, reinterpret_cast<LPARAM>(szText));
        return szText;
    }

    CStatusBar m_status;
};
}  // namespace

TEST_F(StatusBarTest, IndicatorPanesAreAsWideAsTheirStrings)
{
    ASSERT_TRUE(m_status.Create(m_pFrame));
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_SHORT, ID_INDICATOR_LONG};
    ASSERT_TRUE(m_status.SetIndicators(indicators, 3));
    m_pFrame->LayoutNow();
    EXPECT_EQ(m_status.GetCount(), 3);
    EXPECT_EQ(m_status.CommandToIndex(ID_INDICATOR_LONG), 2);
    EXPECT_EQ(m_status.GetItemID(1), (UINT)ID_INDICATOR_SHORT);
    EXPECT_STREQ(m_status.GetPaneText(1), L"AAAAAAAA");
    EXPECT_EQ(Shown(2), std::wstring(40, L'A'));

    int cxShort = TextWidth(L"AAAAAAAA");
    int cxLong = TextWidth(std::wstring(40, L'A').c_str());
    ASSERT_GT(cxLong, cxShort);
    // Each pane adds the same padding to its text width, so subtracting the two widths cancels the
    // padding and leaves only the 32 extra letters.
    EXPECT_EQ(PaneRect(2).Width() - PaneRect(1).Width(), cxLong - cxShort);
    EXPECT_GE(PaneRect(1).Width(), cxShort);
    // The message pane stretches over the rest, the indicators sit at the right end.
    CRect client;
    m_status.GetClientRect(&client);
    // A few pixels are allowed at the right end for the bar's border.
    EXPECT_GE(PaneRect(2).right, client.right - 4);
    EXPECT_EQ(PaneRect(0).left, 0);

    // Along the frame's bottom edge, the view above it.
    CRect frameClient;
    m_pFrame->GetClientRect(&frameClient);
    CRect bar = WindowRectInFrame(&m_status);
    EXPECT_EQ(bar.bottom, frameClient.bottom);
    EXPECT_EQ(ViewRect().bottom, bar.top);
}

TEST_F(StatusBarTest, MissingIndicatorStringIsReported)
{
    ASSERT_TRUE(m_status.Create(m_pFrame));
    static const UINT indicators[] = {ID_INDICATOR_SHORT, 47111};
    // Id 47111 has no string, so SetIndicators fails, yet both panes exist and the second one
    // stays empty.
    EXPECT_FALSE(m_status.SetIndicators(indicators, 2));
    EXPECT_EQ(m_status.GetCount(), 2);
    EXPECT_STREQ(m_status.GetPaneText(1), L"");
}

TEST_F(StatusBarTest, PromptsGoToThePaneWithIdZeroOnly)
{
    ASSERT_TRUE(m_status.Create(m_pFrame));
    static const UINT withMessage[] = {ID_INDICATOR_SHORT, ID_SEPARATOR};
    m_status.SetIndicators(withMessage, 2);
    // The prompt goes to the pane whose id is ID_SEPARATOR, here index 1, whatever its position.
    m_pFrame->SetMessageText(L"提示文字");
    EXPECT_STREQ(m_status.GetPaneText(1), L"提示文字");
    EXPECT_EQ(Shown(1), L"提示文字");
    EXPECT_STREQ(m_status.GetPaneText(0), L"AAAAAAAA");

    static const UINT withoutMessage[] = {ID_INDICATOR_SHORT, ID_INDICATOR_LONG};
    m_status.SetIndicators(withoutMessage, 2);
    m_pFrame->SetMessageText(L"无处显示");
    EXPECT_STREQ(m_status.GetPaneText(0), L"AAAAAAAA");
    // Without an ID_SEPARATOR pane the prompt is dropped, and the 40-letter indicator keeps its
    // text.
    EXPECT_EQ(m_status.GetPaneText(1).GetLength(), 40);
}

TEST_F(StatusBarTest, PanesAreSetDirectlyAndAtIdleTime)
{
    ASSERT_TRUE(m_status.Create(m_pFrame));
    static const UINT indicators[] = {ID_INDICATOR_SHORT, ID_INDICATOR_UPDATED};
    m_status.SetIndicators(indicators, 2);
    EXPECT_TRUE(m_status.SetPaneText(0, L"第一"));
    EXPECT_EQ(Shown(0), L"第一");
    // Pane index 5 does not exist, so SetPaneText returns FALSE.
    EXPECT_FALSE(m_status.SetPaneText(5, L"越界"));

    IdleUpdate();
    // The view's update handler for ID_INDICATOR_UPDATED sets this text during the idle update.
    EXPECT_STREQ(m_status.GetPaneText(1), L"视图文字");
    // Without a handler an indicator keeps its text.
    EXPECT_EQ(Shown(0), L"第一");

    m_status.SetPaneInfo(0, ID_INDICATOR_SHORT, SBPS_DISABLED, 50);
    UINT nID, nStyle;
    int cxWidth;
    m_status.GetPaneInfo(0, nID, nStyle, cxWidth);
    EXPECT_EQ(nID, (UINT)ID_INDICATOR_SHORT);
    EXPECT_EQ(nStyle, (UINT)SBPS_DISABLED);
    EXPECT_EQ(cxWidth, 50);
    // A disabled pane shows no text in the control, while the class keeps the text it was given.
    EXPECT_EQ(Shown(0), L"");
    EXPECT_STREQ(m_status.GetPaneText(0), L"第一");
}

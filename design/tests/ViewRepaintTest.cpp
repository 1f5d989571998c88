// What the window shows while objects are drawn and the design changes, read back from the screen and set
// against a fresh repaint (视图 > 重新显示): the input as it is placed (outlines, a satin column's rungs, the letters
// of a text) through scrolls, a refused zoom, Enter and Esc; undo, redo and splitting a stitch, with the status
// panes and the colour-object window following.
#include "ViewToolsFixture.h"

#include "CFigoraEngine.h"
#include "Figora.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
const int GRID_SWITCH = 5;             // among the nine display switches
const int CROSS_HAIR_SWITCH_HIGH = 3;  // among the high ones
const int SELECTED_OUTLINE = 2;        // the context's colour the input pen shows on the background

class ViewRepaintTest : public ViewToolsFixture
{
protected:
    void SetUp() override
    {
        ViewToolsFixture::SetUp();
        MYCDC& dc = Context(m_pView);
        dc.DisplaySwitch(GRID_SWITCH) = 0;
        dc.nDisplaySwitchHigh[CROSS_HAIR_SWITCH_HIGH] = 0;
        m_pView->GetClientRect(&m_rcClient);
        m_clean = Redisplayed();
    }

    // The window as it stands once the paints asked for are done.
    std::vector<COLORREF> Window()
    {
        Pump();
        m_pView->UpdateWindow();
        return Shown(*m_pView, m_rcClient);
    }
    // 视图 > 重新显示.
    std::vector<COLORREF> Redisplayed()
    {
        Command(ID_VIEW_REDRAW);
        return Window();
    }
    void ExpectFreshRepaint(const char* pszAfter)
    {
        const std::vector<COLORREF> shown = Window();
        EXPECT_EQ(DifferingPixels(shown, Redisplayed()), 0u) << "after " << pszAfter;
    }
    // The input pen shows at the client point (or a pixel next to it).
    bool ShowsInput(CPoint at)
    {
        CRect rectInside(m_rcClient);
        rectInside.DeflateRect(1, 1);
        if (!rectInside.PtInRect(at))
            return false;
        const std::vector<COLORREF> around = Shown(*m_pView, CRect(at.x - 1, at.y - 1, at.x + 2, at.y + 2));
        return std::count(around.begin(), around.end(), Context(m_pView).crColor[SELECTED_OUTLINE]) > 0;
    }
    static CPoint Middle(CPoint a, CPoint b) { return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2); }
    su_dPOINT Logical(CPoint client)
    {
        const MYCDC& dc = Context(m_pView);
        su_dPOINT point;
        point.x = dc.ptOrigin.x + client.x / dc.dZoom;
        point.y = dc.ptOrigin.y + client.y / dc.dZoom;
        return point;
    }
    CPoint Client(const su_dPOINT& logical)
    {
        const MYCDC& dc = Context(m_pView);
        return CPoint(static_cast<int>(std::lround((logical.x - dc.ptOrigin.x) * dc.dZoom)),
                      static_cast<int>(std::lround((logical.y - dc.ptOrigin.y) * dc.dZoom)));
    }
    size_t Objects() { return CFigoraEngine::Of(&Context(m_pView))->Objects().size(); }
    void Shot(const std::string& strName)
    {
        SaveScreenshot(m_pView->m_hWnd, std::wstring(strName.begin(), strName.end()).c_str());
    }

    CRect m_rcClient;
    std::vector<COLORREF> m_clean;
};
}  // namespace

TEST_F(ViewRepaintTest, TheOutlineBeingDrawnShowsAsItIsPlacedAndEscTakesItAway)
{
    const struct
    {
        const char* pszName;
        UINT nTool;
        std::vector<CPoint> clicks;
        std::vector<int> joinedTo;  // the click each click is joined with as it is placed; -1 none
        int nEnterAfter;            // the click after which Enter moves on to the second rail; -1 none
    } cases[] = {
        {"InputSatinColumn", ID_TOOL_OPPOSITE_SIDES, {{150, 150}, {150, 250}, {300, 140}, {300, 260}, {450, 150}},
         {-1, 0, 0, 1, 2}, -1},
        {"InputRunLine", ID_TOOL_AUTO_STITCH, {{150, 150}, {300, 250}, {450, 150}}, {-1, 0, 1}, -1},
        {"InputFill", ID_TOOL_COMPOUND_FILL, {{150, 150}, {450, 150}, {450, 350}, {150, 350}}, {-1, 0, 1, 2}, -1},
        {"InputRails", ID_TOOL_DOUBLE_SIDES, {{150, 150}, {450, 150}, {150, 250}, {450, 250}}, {-1, 0, -1, 2}, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        Command(c.nTool);
        for (size_t k = 0; k < c.clicks.size(); ++k)
        {
            Click(m_pView, c.clicks[k]);
            const int nJoined = c.joinedTo[k];
            if (nJoined >= 0)
            {
                EXPECT_TRUE(ShowsInput(Middle(c.clicks[k], c.clicks[static_cast<size_t>(nJoined)]))) << "click " << k;
            }
            Shot(std::string(c.pszName) + std::to_string(k + 1));
            if (static_cast<int>(k) == c.nEnterAfter)
                Key(m_pView, VK_RETURN);
        }
        ExpectFreshRepaint("the last click");
        for (size_t k = 0; k < c.clicks.size(); ++k)
            if (c.joinedTo[k] >= 0)
            {
                EXPECT_TRUE(ShowsInput(Middle(c.clicks[k], c.clicks[static_cast<size_t>(c.joinedTo[k])])))
                    << "click " << k << " through a repaint";
            }
        Key(m_pView, VK_ESCAPE);
        EXPECT_EQ(DifferingPixels(Window(), m_clean), 0u) << "Esc leaves nothing behind";
        EXPECT_EQ(Objects(), 0u);
    }
}

TEST_F(ViewRepaintTest, TheTextShowsItsLettersAsTheyAreTyped)
{
    Command(ID_TOOL_TEXT);
    Click(m_pView, CPoint(150, 300));
    std::vector<COLORREF> before = Window();
    EXPECT_GT(DifferingPixels(before, m_clean), 0u) << "the start point shows";
    Shot("InputText0");
    const std::wstring strTyped = L"Sv";
    for (size_t i = 0; i < strTyped.size(); ++i)
    {
        m_pView->SendMessage(WM_CHAR, strTyped[i], 1);
        const std::vector<COLORREF> typed = Window();
        EXPECT_GT(DifferingPixels(typed, before), 20u) << "letter " << i;
        Shot("InputText" + std::to_string(i + 1));
        before = typed;
    }
    ExpectFreshRepaint("typing");
    Key(m_pView, VK_RETURN);
    EXPECT_EQ(Objects(), 1u);
    ExpectFreshRepaint("Enter");
    Shot("InputTextEntered");
}

TEST_F(ViewRepaintTest, TheInputKeepsToTheDesignThroughScrollsAndEnterLeavesOnlyTheObject)
{
    Command(ID_TOOL_AUTO_STITCH);
    const CPoint a(150, 380), b(300, 460);  // low enough to stay in the window when the design moves up
    Click(m_pView, a);
    Click(m_pView, b);
    const su_dPOINT middle = Logical(Middle(a, b));
    ASSERT_TRUE(ShowsInput(Client(middle)));

    // No zoom while points are being placed: the window stays as a repaint shows it.
    const double dZoom = Context(m_pView).dZoom;
    Command(ID_VIEW_ZOOM_IN);
    EXPECT_EQ(Context(m_pView).dZoom, dZoom);
    ExpectFreshRepaint("a refused zoom");

    // The scroll bar and the wheel move the input with the design.
    m_pView->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    ExpectFreshRepaint("a scroll");
    EXPECT_NE(Client(middle), Middle(a, b));
    EXPECT_TRUE(ShowsInput(Client(middle))) << "the input where the design now shows its point";
    CRect rectWindow;
    m_pView->GetWindowRect(&rectWindow);
    m_pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA),
                         MAKELPARAM(rectWindow.CenterPoint().x, rectWindow.CenterPoint().y));
    ExpectFreshRepaint("the wheel");
    EXPECT_TRUE(ShowsInput(Client(middle)));
    Shot("InputScrolled");

    Key(m_pView, VK_RETURN);
    EXPECT_EQ(Objects(), 1u);
    ExpectFreshRepaint("Enter");
    Command(ID_VIEW_ZOOM_IN);
    EXPECT_GT(Context(m_pView).dZoom, dZoom);
    ExpectFreshRepaint("a zoom");
}

TEST_F(ViewRepaintTest, UndoRedoAndSplittingAStitchShowTheDesignAsItIsNow)
{
    Command(ID_TOOL_AUTO_STITCH);
    const CPoint corner(300, 250);
    for (CPoint point : {CPoint(150, 150), corner, CPoint(450, 150)})
        Click(m_pView, point);
    Key(m_pView, VK_RETURN);
    Command(ID_TOOL_SELECT);
    ExpectFreshRepaint("drawing");
    MYCDC& dc = Context(m_pView);
    const int nStitches = dc.nStitchCount;
    Command(ID_VIEW_COLOR_OBJ_LIST);
    CEmbView& list = m_pView->ObjectListWindow().List();
    ASSERT_EQ(list.RowCount(), 1);
    // Beside the frame rather than over the design, which is read back from the screen.
    CRect rectFrame;
    m_pFrame->GetWindowRect(&rectFrame);
    m_pView->ObjectListWindow().SetWindowPos(nullptr, rectFrame.right, rectFrame.top, 0, 0,
                                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::SetActiveWindow(m_pFrame->m_hWnd);
    Activate(m_pView);

    // As 编辑 > 撤消 and 重做 give them: the stitch count, the colour-object list and the window follow.
    m_pFrame->SendMessage(WM_COMMAND, ID_UNDO);
    Pump();
    EXPECT_EQ(Pane(ID_INDICATOR_STITCHES), CString(L"0"));
    EXPECT_EQ(list.RowCount(), 0) << "an empty design lists nothing";
    ExpectFreshRepaint("撤消");
    m_pFrame->SendMessage(WM_COMMAND, ID_REDO);
    Pump();
    EXPECT_EQ(Pane(ID_INDICATOR_STITCHES), std::to_wstring(nStitches).c_str());
    EXPECT_EQ(list.RowCount(), 1);
    ExpectFreshRepaint("重做");

    // 分割针迹 at the stitch on the corner, picked with the stitch-editing tool.
    Command(ID_TOOL_EDIT_STITCHES);
    Click(m_pView, corner);
    ASSERT_GT(dc.nCurStitch, 0);
    ExpectFreshRepaint("picking a stitch");
    const int nPicked = dc.nCurStitch;
    m_pFrame->SendMessage(WM_COMMAND, ID_SPLIT_STITCH);
    Pump();
    EXPECT_EQ(dc.nStitchCount, nStitches + 1);
    EXPECT_EQ(Pane(ID_INDICATOR_STITCHES), std::to_wstring(nStitches + 1).c_str());
    // The picked stitch has moved one on, and the pane counting from 1 says so.
    EXPECT_NE(Pane(ID_INDICATOR_PROMPT).Find((L" " + std::to_wstring(nPicked + 2) + L" ").c_str()), -1)
        << CStringA(Pane(ID_INDICATOR_PROMPT)).GetString();
    ExpectFreshRepaint("分割针迹");
    Shot("SplitStitch");
    m_pFrame->SendMessage(WM_COMMAND, ID_UNDO);
    ExpectFreshRepaint("撤消 of the split");
    EXPECT_EQ(dc.nStitchCount, nStitches);
    m_pView->ObjectListWindow().DestroyWindow();
}

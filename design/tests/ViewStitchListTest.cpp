// The stitch list beside a design of two colours in the real frame: opening and placing it, picking, stepping,
// moving and deleting stitches through its grid, and the move dialog's edge cases.
#include "AppMessages.h"
#include "CStitchListDlg.h"
#include "CStitchMove.h"
#include "Figora.h"
#include "StitchEditIds.h"
#include "UnitScale.h"
#include "ViewDialogsFixture.h"
#include "resource.h"

#include <thread>

namespace
{
// The thread colour for the second object.
const int THREAD_SECOND = 2;

// Draws a two-colour design and works the stitch list's grid with clicks and keys sent straight to
// it. AnswerMove answers the move dialog and records what it showed in m_opened.
class ViewStitchListTest : public ViewDialogsFixture
{
protected:
    // The tool command in between drops the selection, so SetThreadColor_Draw colours only the
    // second object.
    void DrawDesign()
    {
        Command(ID_TOOL_AUTO_STITCH);
        DrawLine({CPoint(60, 60), CPoint(400, 80), CPoint(420, 300)});
        Command(ID_TOOL_SELECT);
        Command(ID_TOOL_AUTO_STITCH);
        SetThreadColor_Draw(&Context(m_pView), THREAD_SECOND);
        DrawLine({CPoint(60, 360), CPoint(400, 380)});
        Command(ID_TOOL_SELECT);
    }

    void DrawLine(std::initializer_list<CPoint> points)
    {
        for (const CPoint& point : points)
            Click(m_pView, point);
        Key(m_pView, VK_RETURN);
        Pump();
    }

    // The list object exists before its window does; GetSafeHwnd is null until it is first shown.
    CStitchListDlg& List() { return *m_pView->StitchListWindow(); }
    CVirtCtrl& Grid() { return List().Grid(); }

    // A click in the number column of a row shown.
    void ClickNumber(int nRow, UINT message = WM_LBUTTONDOWN)
    {
        // y falls 5 pixels inside the row, counted from the first row shown. With a header of 20,
        // a row height of 18 and first row 0, row 5 gives 20 + 5 × 18 + 5 = 115. x 10 lies in the
        // number column.
        const int y = Grid().HeaderHeight() + (nRow - Grid().GetFirstRow()) * Grid().RowHeight() + 5;
        Grid().SendMessage(message, MK_LBUTTON, MAKELPARAM(10, y));
        // A double-click message is sent alone, with no button-up after it.
        if (message == WM_LBUTTONDOWN)
            Grid().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, y));
        Pump();
    }

    void KeyToGrid(UINT nKey)
    {
        Grid().SendMessage(WM_KEYDOWN, nKey, 1);
        Grid().SendMessage(WM_KEYUP, nKey, 0xC0000001);
        Pump();
    }

    STITCH_PT StitchAt(int nIndex)
    {
        // The list is rebuilt first, so the index refers to the current stitches.
        GetStitchInfoToList_Draw(&Context(m_pView));
        return Context(m_pView).pStitchList->GetAt(Context(m_pView).pStitchList->FindIndex(nIndex));
    }

    CString FieldText(HWND hDialog, UINT nID)
    {
        // Text longer than 31 characters is cut off by the buffer.
        wchar_t szText[32] = L"";
        ::GetDlgItemTextW(hDialog, nID, szText, 32);
        return szText;
    }

    // The move dialog, answered: its two texts on opening are kept, then x (and y) typed and OK pressed.
    void AnswerMove(const wchar_t* pszX, const wchar_t* pszY = nullptr, const wchar_t* pszPicture = nullptr)
    {
        // Records both fields as the dialog opened, so m_opened shows whether the dialog appeared
        // and what it read. The lambda copies the pointers, which point to the tests' string
        // literals.
        m_hook.m_onIdle = [=](const AFX_MODAL_INFO& info) {
            m_opened.push_back({FieldText(info.hWnd, IDC_STITCHMOVE_X), FieldText(info.hWnd, IDC_STITCHMOVE_Y)});
            if (pszPicture != nullptr)
                SaveScreenshot(info.hWnd, pszPicture);
            if (pszX != nullptr)
                ::SetDlgItemTextW(info.hWnd, IDC_STITCHMOVE_X, pszX);
            if (pszY != nullptr)
                ::SetDlgItemTextW(info.hWnd, IDC_STITCHMOVE_Y, pszY);
            ::SendMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
        };
    }

    CString Prompt() { return Pane(ID_INDICATOR_PROMPT); }

    std::vector<std::pair<CString, CString>> m_opened;
};
}  // namespace

TEST_F(ViewStitchListTest, OpensOnlyWithStitchesAndComesBackAtTheViewsCorner)
{
    Command(ID_VIEW_STITCHLIST);
    ASSERT_NE(m_pView->StitchListWindow(), nullptr);
    EXPECT_EQ(List().GetSafeHwnd(), nullptr) << "a design without stitches shows nothing";

    DrawDesign();
    Command(ID_VIEW_STITCHLIST);
    ASSERT_NE(List().GetSafeHwnd(), nullptr);
    EXPECT_TRUE(List().IsWindowVisible());
    EXPECT_EQ(Grid().GetRowCount(), Context(m_pView).nStitchCount);
    CRect rectView, rectList;
    m_pView->GetClientRect(&rectView);
    m_pView->ClientToScreen(&rectView);
    List().GetWindowRect(&rectList);
    // The list opens at the top right corner of the view's client area.
    EXPECT_EQ(rectList.right, rectView.right);
    EXPECT_EQ(rectList.top, rectView.top);
    const CSize size = rectList.Size();

    List().SendMessage(WM_CLOSE);
    EXPECT_FALSE(List().IsWindowVisible());
    // The window is moved while hidden. Showing it again puts it back at the view's corner, and
    // its size is kept.
    List().SetWindowPos(nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Command(ID_VIEW_STITCHLIST);
    EXPECT_TRUE(List().IsWindowVisible());
    List().GetWindowRect(&rectList);
    EXPECT_EQ(rectList.right, rectView.right);
    EXPECT_EQ(rectList.top, rectView.top);
    EXPECT_EQ(rectList.Size(), size);
}

TEST_F(ViewStitchListTest, PickStepMoveAndDeleteThroughTheGrid)
{
    DrawDesign();
    MYCDC& dc = Context(m_pView);
    Command(ID_VIEW_STITCHLIST);
    ASSERT_NE(List().GetSafeHwnd(), nullptr);

    // Number 6: stitch editing, the run to stitch 6 and the status bar saying so.
    ClickNumber(5);
    EXPECT_EQ(dc.nToolMode, 10);
    EXPECT_EQ(dc.nCurStitch, 5);
    EXPECT_EQ(Prompt(), CString(L"针迹运行到第 6 针"));
    m_pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    SaveScreenshot(m_pFrame->m_hWnd, L"StitchListRunToSix");

    // Down twice, in the grid and from the window around it: one stitch each, the grid along.
    KeyToGrid(VK_DOWN);
    // Posted to the list window rather than the grid, the key still steps one stitch, and the grid
    // follows.
    List().PostMessage(WM_KEYDOWN, VK_DOWN, 1);
    Pump();
    EXPECT_EQ(dc.nCurStitch, 7);
    EXPECT_EQ(Grid().GetCurrentRow(), 7);
    EXPECT_EQ(Prompt(), CString(L"针迹运行到第 8 针"));
    KeyToGrid(VK_UP);
    EXPECT_EQ(dc.nCurStitch, 6);
    KeyToGrid(VK_DOWN);

    // Double-click, OK unchanged: nothing moves.
    const STITCH_PT before = StitchAt(7);
    AnswerMove(nullptr, nullptr, L"StitchMove");
    ClickNumber(7, WM_LBUTTONDBLCLK);
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(StitchAt(7).x, before.x);
    EXPECT_EQ(StitchAt(7).y, before.y);
    EXPECT_EQ(dc.nCurStitch, 7);

    // x 1.00: 10 units right of the stitch before it; the row shows it; one undo restores it.
    AnswerMove(L"1.00");
    ClickNumber(7, WM_LBUTTONDBLCLK);
    const STITCH_PT previous = StitchAt(6);
    // 1.00 mm is 10 units, measured from stitch 6 rather than from the stitch's old place.
    EXPECT_DOUBLE_EQ(StitchAt(7).x, previous.x + 10);
    // y goes back as the two-decimal text it opened with. Rounding to 0.01 mm moves it at most
    // 0.005 mm, which is 0.05 units.
    EXPECT_NEAR(StitchAt(7).y, before.y, 0.06);
    STITCH_ROW row;
    ASSERT_TRUE(Grid().GetRow(7, row));
    EXPECT_EQ(row.strText[1], CString(L"1.00"));
    EXPECT_TRUE(GetObjModifiedFlag(&dc));
    OnEdit_Undo_Draw(&dc);
    EXPECT_EQ(StitchAt(7).x, before.x);
    OnEdit_Redo_Draw(&dc);

    // Rows 0 and 1 are refused without a dialog.
    m_opened.clear();
    // m_opened stays empty, which shows that neither double-click opened the dialog.
    ClickNumber(1, WM_LBUTTONDBLCLK);
    ClickNumber(0, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(m_opened.empty());

    // Delete removes the current stitch; the number stays.
    ClickNumber(7);
    const int nCount = dc.nStitchCount;
    const STITCH_PT next = StitchAt(8);
    KeyToGrid(VK_DELETE);
    EXPECT_EQ(dc.nStitchCount, nCount - 1);
    EXPECT_EQ(Grid().GetRowCount(), nCount - 1);
    // The current number stays at 7, which now holds the stitch that was 8.
    EXPECT_EQ(dc.nCurStitch, 7);
    EXPECT_EQ(StitchAt(7).x, next.x);
    List().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    SaveScreenshot(List().m_hWnd, L"StitchListInDesign");
}

// With the list's focus the edit keys act as in the design window: Delete, then 撤消 and 重做 by their keys, the
// rows following each.
TEST_F(ViewStitchListTest, UndoAndRedoKeysWorkInTheList)
{
    DrawDesign();
    MYCDC& dc = Context(m_pView);
    Command(ID_VIEW_STITCHLIST);
    ASSERT_NE(List().GetSafeHwnd(), nullptr);
    // Row 7 taken from the top of the grid. ClickAt clicks at a screen point, which gives the grid
    // the keyboard focus.
    CPoint number(10, Grid().HeaderHeight() + 7 * Grid().RowHeight() + 5);
    Grid().ClientToScreen(&number);
    ClickAt(number);
    Pump();
    ASSERT_EQ(dc.nCurStitch, 7);
    ASSERT_EQ(::GetFocus(), Grid().m_hWnd);
    const int nCount = dc.nStitchCount;
    const STITCH_PT deleted = StitchAt(7);
    PressKey(VK_DELETE);
    Pump();
    ASSERT_EQ(dc.nStitchCount, nCount - 1);

    // The keys go to the focused grid, and undo and redo must act on the design as they do from
    // the design window.
    PressKeys({VK_CONTROL, 'Z'});
    Pump();
    EXPECT_EQ(dc.nStitchCount, nCount) << "Ctrl+Z";
    EXPECT_EQ(Grid().GetRowCount(), nCount);
    EXPECT_EQ(StitchAt(7).x, deleted.x);
    EXPECT_EQ(::GetFocus(), Grid().m_hWnd);
    PressKeys({VK_CONTROL, 'Y'});
    Pump();
    EXPECT_EQ(dc.nStitchCount, nCount - 1) << "Ctrl+Y";
    EXPECT_EQ(Grid().GetRowCount(), nCount - 1);
}

TEST_F(ViewStitchListTest, MovesFollowTheDisplayUnitAndTrustOnlyTheirOwnThread)
{
    DrawDesign();
    Command(ID_VIEW_STITCHLIST);
    ClickNumber(4);
    // In inches, 0.04 × 25.4 = 1.016 mm, which is 10.16 units from stitch 3.
    g_dUnitScale = 1 / 25.4;
    AnswerMove(L"0.04", L"0.00");
    ClickNumber(4, WM_LBUTTONDBLCLK);
    EXPECT_NEAR(StitchAt(4).x - StitchAt(3).x, 10.16, 1e-9);
    EXPECT_NEAR(StitchAt(4).y - StitchAt(3).y, 0.0, 1e-9);
    // The unit is restored before the checks that follow.
    g_dUnitScale = 1.0;

    // 34008 from another thread, sent or posted, moves nothing.
    const STITCH_PT before = StitchAt(4);
    // Static, so the array outlives the thread and the handling of any message that carries its
    // address.
    static double offsets[2] = {5.0, 5.0};
    HWND hGrid = Grid().GetSafeHwnd();
    // The other thread posts, then sends with a 5 second timeout. The send blocks that thread
    // until the main thread handles it or the timeout runs out.
    std::thread other([hGrid] {
        ::PostMessageW(hGrid, WM_STITCH_MOVE, 0, reinterpret_cast<LPARAM>(offsets));
        DWORD_PTR dwResult = 0;
        ::SendMessageTimeoutW(hGrid, WM_STITCH_MOVE, 0, reinterpret_cast<LPARAM>(offsets), SMTO_NORMAL, 5000,
                              &dwResult);
    });
    // Keeps pumping so that the blocked send can be delivered. The loop stops early if the hook
    // reports a timeout.
    for (int i = 0; i < 200 && !m_hook.m_bTimedOut; ++i)
    {
        Pump();
        ::Sleep(5);
    }
    // The join comes after pumping, since the thread may still be waiting on its send.
    other.join();
    Pump();
    EXPECT_EQ(StitchAt(4).x, before.x);
    EXPECT_EQ(StitchAt(4).y, before.y);
}

TEST_F(ViewStitchListTest, MoveDialogShowsTwoDecimalsAndKeepsWithinItsBounds)
{
    // The dialog alone, without a view, with its members set before DoModal.
    CStitchMove dlg(nullptr);
    dlg.m_dOffsetX = 0.85;
    dlg.m_dOffsetY = -2.4;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        EXPECT_EQ(FieldText(info.hWnd, IDC_STITCHMOVE_X), CString(L"0.85"));
        EXPECT_EQ(FieldText(info.hWnd, IDC_STITCHMOVE_Y), CString(L"-2.40"));
        HWND hX = ::GetDlgItem(info.hWnd, IDC_STITCHMOVE_X);
        ::SetFocus(hX);
        ::SetWindowTextW(hX, L"13");
        ::SendMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
        // 13 keeps the dialog open, keeps the typed text and puts the focus back on X, while 12.1
        // is accepted. So the limit lies between the two.
        EXPECT_TRUE(::IsWindowVisible(info.hWnd)) << "13 is refused";
        EXPECT_EQ(FieldText(info.hWnd, IDC_STITCHMOVE_X), CString(L"13"));
        EXPECT_EQ(hX, ::GetFocus());
        ::SetWindowTextW(hX, L"12.1");
        ::SendMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
    };
    // Y was never edited and comes back as -2.4.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_dOffsetX, 12.1);
    EXPECT_DOUBLE_EQ(dlg.m_dOffsetY, -2.4);
}

// A row lies on its thread's colour, its text black on a light thread and white on a dark one, so that every row
// reads.
TEST_F(ViewStitchListTest, RowsLieOnTheirThreadColourWithTextThatReads)
{
    // Palette entries with byPosIndex 0 get crLight and all others get crDark, before the design
    // is drawn.
    const COLORREF crLight = RGB(255, 255, 160);
    const COLORREF crDark = RGB(20, 20, 120);
    for (POSITION pos = Context(m_pView).pSelPalList->GetHeadPosition(); pos != nullptr;)
    {
        COLOR_SELPAL& entry = Context(m_pView).pSelPalList->GetNext(pos);
        const COLORREF crSet = entry.byPosIndex == 0 ? crLight : crDark;
        entry.byRed = GetRValue(crSet);
        entry.byGreen = GetGValue(crSet);
        entry.byBlue = GetBValue(crSet);
    }
    DrawDesign();
    Command(ID_VIEW_STITCHLIST);
    ASSERT_NE(List().GetSafeHwnd(), nullptr);
    struct Look
    {
        int nBackground = 0;
        int nBlack = 0;
        int nWhite = 0;
    };
    // The pixels of the shown row nRow, right of the number column (the current number is highlighted).
    auto look = [&](int nRow, COLORREF crThread) {
        Grid().UpdateWindow();
        CClientDC dc(&Grid());
        Look seen;
        const int nTop = Grid().HeaderHeight() + (nRow - Grid().GetFirstRow()) * Grid().RowHeight();
        // The top and bottom pixel lines of the row are skipped.
        for (int y = nTop + 1; y < nTop + Grid().RowHeight() - 1; ++y)
            for (int x = CVirtCtrl::NUMBER_COLUMN_WIDTH + 2; x < CVirtCtrl::NUMBER_COLUMN_WIDTH + 120; ++x)
            {
                const COLORREF cr = dc.GetPixel(x, y);
                seen.nBackground += cr == crThread ? 1 : 0;
                seen.nBlack += cr == RGB(0, 0, 0) ? 1 : 0;
                seen.nWhite += cr == RGB(255, 255, 255) ? 1 : 0;
            }
        return seen;
    };
    STITCH_ROW row;
    ASSERT_TRUE(Grid().GetRow(1, row));
    ASSERT_EQ(crLight, row.crColor);
    const Look light = look(1, crLight);
    EXPECT_GT(light.nBackground, 100);
    EXPECT_GT(light.nBlack, 5) << "black text on a light thread";
    // Not one white pixel may appear on the light row.
    EXPECT_EQ(0, light.nWhite);
    SaveScreenshot(List().m_hWnd, L"stitch-list-light-thread");

    // End moves the current row to the last stitch, so that row is brought into view before it is
    // sampled.
    KeyToGrid(VK_END);
    const int nLast = Grid().GetRowCount() - 1;
    ASSERT_TRUE(Grid().GetRow(nLast, row));
    ASSERT_EQ(crDark, row.crColor);
    const Look dark = look(nLast, crDark);
    EXPECT_GT(dark.nBackground, 100);
    EXPECT_GT(dark.nWhite, 5) << "white text on a dark thread";
    EXPECT_EQ(0, dark.nBlack);
    SaveScreenshot(List().m_hWnd, L"stitch-list-dark-thread");
}

// The stitch-list window and its grid over a hand-made stitch list (1 unit = 0.1 mm): the rows as painted, the
// clicks and keys as a recording window in the design view's place receives them, and scrolling.
#include "CStitchListDlg.h"
#include "MYCDC.h"
#include "Needlora.h"
#include "StitchEditIds.h"
#include "TestSupport.h"
#include "UnitScale.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Palette colours the rows are expected to take: SetUp puts green at index 1 and red at index 2,
// and kRed is only ever the expected colour.
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 160, 0);
// Header and row heights in pixels. Click uses them to turn a visible row into a y coordinate, so
// they must match what the grid paints.
const int kHeader = 18;
const int kRow = 18;

// One message seen by the recording view, kept with its wParam so tests can compare command IDs
// and virtual keys.
struct Received
{
    UINT message;
    WPARAM wParam;
};
// Shared between RecordingProc and the tests. SetUp clears it, and the tests clear it again before
// each step they check.
std::vector<Received> g_received;

LRESULT CALLBACK RecordingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND || message == WM_KEYDOWN || message == WM_KEYUP)
        g_received.push_back({message, wParam});
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

// Builds one stitch: OffSetData first, then the coordinates, then the optional callback. Running
// the callback last lets its function and colour codes land on top of what the earlier steps set.
STITCH_PT Stitch(double x, double y, std::function<void(STITCH_PT&)> codes = nullptr)
{
    STITCH_PT stitch;
    OffSetData(stitch);
    stitch.x = x;
    stitch.y = y;
    if (codes)
        codes(stitch);
    return stitch;
}

class StitchListDlgTest : public ::testing::Test
{
protected:
    // Registers the recording view's class once per suite. The result is not checked, so a class
    // left registered by an earlier run does no harm.
    static void SetUpTestSuite()
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = RecordingProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"StitchListTestView";
        ::RegisterClassW(&wc);
    }

    // Resets the unit scale to 1.0 so lengths show in the list's own unit. It makes a fresh
    // recording view and gives the context a three-entry palette, indexes 0 to 2 as black, green
    // and red.
    void SetUp() override
    {
        g_dUnitScale = 1.0;
        m_hView = ::CreateWindowW(L"StitchListTestView", L"", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
        m_view.Attach(m_hView);
        for (BYTE i = 0; i < 3; ++i)
        {
            COLOR_SELPAL entry;
            entry.byPosIndex = i;
            // Index i of this array must match byPosIndex, since colour codes in stitches refer to
            // palette positions.
            const COLORREF colours[] = {RGB(0, 0, 0), kGreen, kRed};
            entry.byRed = GetRValue(colours[i]);
            entry.byGreen = GetGValue(colours[i]);
            entry.byBlue = GetBValue(colours[i]);
            m_palette.AddTail(entry);
        }
        // The context points at this fixture's own list, palette and view, so the dialog reads the
        // stitches Open fills and sends its messages to RecordingProc.
        m_dc.pStitchList = &m_stitches;
        m_dc.pSelPalList = &m_palette;
        m_dc.pWnd = &m_view;
        // nToolMode 10 is the default for every test. KeysGoToTheViewAsTheCurrentStitchAllows
        // switches to 0 to show the extra command that mode brings.
        m_dc.nToolMode = 10;
        m_dc.nInsertType = -1;
        g_received.clear();
    }

    void TearDown() override
    {
        // The dialog is destroyed before the view it was created against. The view is then
        // detached so the CWnd no longer holds the handle that DestroyWindow removes.
        m_dlg.reset();
        m_view.Detach();
        ::DestroyWindow(m_hView);
        g_dUnitScale = 1.0;
    }

    // The window over the list as it stands.
    CVirtCtrl& Open(std::vector<STITCH_PT> stitches)
    {
        // Replaces the list's contents rather than adding to them. nStitchListFill goes up on
        // every call and nStitchCount is set to the new size before a new dialog is created. The
        // returned grid reference belongs to this dialog and is stale after the next Open.
        m_stitches.RemoveAll();
        for (const STITCH_PT& stitch : stitches)
            m_stitches.AddTail(stitch);
        ++m_dc.nStitchListFill;
        m_dc.nStitchCount = static_cast<int>(stitches.size());
        m_dlg.reset(new CStitchListDlg(nullptr));
        EXPECT_TRUE(m_dlg->CreateModeless(&m_dc));
        // UpdateRowCount, show and paint come after CreateModeless, so the grid holds rows and has
        // painted once before the test reads it.
        m_dlg->UpdateRowCount();
        m_dlg->ShowWindow(SW_SHOW);
        m_dlg->UpdateWindow();
        return m_dlg->Grid();
    }

    // nCount stitches along the x axis, 10 units (1 mm) apart, with no function codes.
    static std::vector<STITCH_PT> Line(int nCount)
    {
        std::vector<STITCH_PT> stitches;
        for (int i = 0; i < nCount; ++i)
            stitches.push_back(Stitch(i * 10.0, 0.0));
        return stitches;
    }

    // Copies one row's column texts as the grid reports them. A failed GetRow reports the row
    // number and returns an empty vector.
    std::vector<std::wstring> Texts(CVirtCtrl& grid, int nRow)
    {
        STITCH_ROW row;
        EXPECT_TRUE(grid.GetRow(nRow, row)) << nRow;
        std::vector<std::wstring> texts;
        for (const CString& text : row.strText)
            texts.push_back(text.GetString());
        return texts;
    }

    // Clicks the middle of a visible row. For example, nVisibleRow 3 gives y = 18 + 3 * 18 + 9 =
    // 81. Only a left-button down is followed by its button-up. Other messages are sent alone with
    // wParam 0.
    static void Click(CVirtCtrl& grid, int x, int nVisibleRow, UINT message = WM_LBUTTONDOWN)
    {
        const int y = kHeader + nVisibleRow * kRow + kRow / 2;
        grid.SendMessage(message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(x, y));
        if (message == WM_LBUTTONDOWN)
            grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }

    // The wParams of every recorded message of one kind, in the order they arrived.
    static std::vector<WPARAM> Sent(UINT message)
    {
        std::vector<WPARAM> values;
        for (const Received& received : g_received)
            if (received.message == message)
                values.push_back(received.wParam);
        return values;
    }

    HWND m_hView = nullptr;
    CWnd m_view;
    CList<STITCH_PT> m_stitches;
    CList<COLOR_SELPAL> m_palette;
    MYCDC m_dc;
    std::unique_ptr<CStitchListDlg> m_dlg;
};
}  // namespace

// The window takes its caption and grid from the dialog template. The grid is a custom window
// class with the expected control ID, a vertical scroll bar and a tab stop, and it holds one row
// per stitch.
TEST_F(StitchListDlgTest, WindowHasItsTemplateColumnsAndGrid)
{
    CVirtCtrl& grid = Open(Line(100));
    wchar_t szCaption[64] = L"";
    ::GetWindowTextW(m_dlg->GetSafeHwnd(), szCaption, 64);
    EXPECT_STREQ(szCaption, L"针点列表");
    wchar_t szClass[64] = L"";
    ::GetClassNameW(grid.GetSafeHwnd(), szClass, 64);
    EXPECT_STREQ(szClass, L"TessaloomGridCtrl");
    EXPECT_EQ(grid.GetDlgCtrlID(), IDC_STITCH_GRID);
    EXPECT_TRUE(grid.GetStyle() & WS_VSCROLL);
    EXPECT_TRUE(grid.GetStyle() & WS_TABSTOP);
    EXPECT_EQ(grid.GetRowCount(), 100);
}

// Stitch 2 at (30, 40) shows offsets 3.00 and 4.00 and length 5.00 at scale 1.0. At 1/25.4, 3.0 /
// 25.4 = 0.118 shows as 0.12 and 5.0 / 25.4 = 0.197 as 0.20. The first row shows its zeros with
// one decimal and no function text.
TEST_F(StitchListDlgTest, RowsShowOffsetsLengthsFunctionsAndColours)
{
    {
        CVirtCtrl& grid = Open({Stitch(0, 0), Stitch(30, 40)});
        EXPECT_EQ(Texts(grid, 0), (std::vector<std::wstring>{L"1", L"0.0", L"0.0", L"0.0", L""}));
        const struct
        {
            double dScale;
            std::vector<std::wstring> texts;
        } units[] = {{1.0, {L"2", L"3.00", L"4.00", L"5.00", L""}},
                     {0.1, {L"2", L"0.30", L"0.40", L"0.50", L""}},
                     {1 / 25.4, {L"2", L"0.12", L"0.16", L"0.20", L""}}};
        for (const auto& unit : units)
        {
            // g_dUnitScale is read when the row is fetched, so changing it alone changes the texts
            // of an open grid. It is put back to 1.0 after the loop.
            g_dUnitScale = unit.dScale;
            EXPECT_EQ(Texts(grid, 1), unit.texts) << unit.dScale;
        }
        g_dUnitScale = 1.0;
    }
    // The first stitch carries the thread the design starts with (green); a colour change to index 2 (red)
    // holds for its row and the rows after it.
    std::vector<STITCH_PT> stitches = {
        Stitch(0, 0, [](STITCH_PT& s) { set_pos_color(s, 1); }),
        Stitch(10, 0),
        Stitch(20, 0, [](STITCH_PT& s) { set_pos_big(s, 3); set_pos_color(s, 2); }),
        Stitch(30, 0, [](STITCH_PT& s) { set_pos_big(s, 16); set_pos_small(s, 11); }),
        Stitch(40, 0, [](STITCH_PT& s) { set_pos_run(s, 1); }),
        Stitch(50, 0, [](STITCH_PT& s) { set_pos_run(s, 1); set_pos_small(s, 4); }),
        Stitch(60, 0, [](STITCH_PT& s) { set_pos_run(s, 7); }),
        Stitch(70, 0, [](STITCH_PT& s) { set_pos_big(s, 4); }),
        Stitch(80, 0, [](STITCH_PT& s) { set_pos_big(s, 13); }),
        Stitch(90, 0, [](STITCH_PT& s) { set_pos_big(s, 14); }),
        Stitch(100, 0, [](STITCH_PT& s) { set_pos_big(s, 15); }),
        Stitch(110, 0, [](STITCH_PT& s) { set_pos_run(s, 6); }),
    };
    CVirtCtrl& grid = Open(stitches);
    // Column 4 holds the function label, and crColor is the palette colour in force at that row.
    // Rows with only a position change show an empty label.
    const struct
    {
        int nRow;
        const wchar_t* pszFunction;
        COLORREF crColor;
    } rows[] = {{0, L"", kGreen},          {1, L"", kGreen},     {2, L"换色(3)", kRed}, {3, L"开亮片亮片", kRed},
                {4, L"跳针", kRed},        {5, L"剪线", kRed},   {6, L"空跳", kRed},    {7, L"", kRed},
                {8, L"起绣", kRed},        {9, L"结束", kRed},   {10, L"停止", kRed},   {11, L"", kRed}};
    for (const auto& expected : rows)
    {
        STITCH_ROW row;
        ASSERT_TRUE(grid.GetRow(expected.nRow, row));
        EXPECT_EQ(std::wstring(row.strText[4].GetString()), expected.pszFunction) << expected.nRow;
        EXPECT_EQ(row.crColor, expected.crColor) << expected.nRow;
    }
    SaveScreenshot(m_dlg->GetSafeHwnd(), L"StitchList");
}

// With no stitches, UpdateRowCount reports false, no row 0 exists, and painting the header alone
// must still work.
TEST_F(StitchListDlgTest, AnEmptyListShowsOnlyTheHeader)
{
    CVirtCtrl& grid = Open({});
    EXPECT_FALSE(m_dlg->UpdateRowCount());
    STITCH_ROW row;
    EXPECT_FALSE(grid.GetRow(0, row));
    grid.UpdateWindow();  // paints the header without a fault
}

// x = 49 is still inside the number column and x = 50 is past it. Only a click in the number
// column moves nCurStitch and sends ID_TOOL_EDIT_STITCHES to the view. A click elsewhere only
// moves the current row.
TEST_F(StitchListDlgTest, ClicksPickTheRowAndTheNumberColumnTheStitch)
{
    CVirtCtrl& grid = Open(Line(20));
    Click(grid, 49, 3);
    EXPECT_EQ(grid.GetCurrentRow(), 3);
    EXPECT_TRUE(grid.IsNumberSelected());
    EXPECT_EQ(m_dc.nCurStitch, 3);
    EXPECT_EQ(Sent(WM_COMMAND), std::vector<WPARAM>{ID_TOOL_EDIT_STITCHES});

    g_received.clear();
    Click(grid, 50, 6);
    EXPECT_EQ(grid.GetCurrentRow(), 6);
    EXPECT_FALSE(grid.IsNumberSelected());
    EXPECT_EQ(m_dc.nCurStitch, 3);
    EXPECT_TRUE(Sent(WM_COMMAND).empty());

    // A double-click in the number column sets the current stitch. The stitch is 0-based in the
    // context but numbered from 1 in the row.
    Click(grid, 10, 5, WM_LBUTTONDBLCLK);
    EXPECT_EQ(grid.GetCurrentRow(), 5);
    EXPECT_EQ(m_dc.nCurStitch, 5);  // shown as stitch 6
    EXPECT_EQ(Texts(grid, 5)[0], L"6");

    // A right click picks like a left one; the window shows no menu for it.
    CMenuDismisser menus;
    Click(grid, 10, 2, WM_RBUTTONDOWN);
    // The button-up goes to y = 18 + 2 * 18 + 4 = 58, inside visible row 2 (54 to 71). Pump lets
    // any menu the window might open appear before MenusSeen is read.
    grid.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(10, kHeader + 2 * kRow + 4));
    Pump();
    EXPECT_EQ(m_dc.nCurStitch, 2);
    EXPECT_EQ(menus.MenusSeen(), 0);
}

// Each case sets the current stitch and tool mode, sends one key to the grid, and compares what
// reached the view, ignoring key-ups. End and Home at their own ends, Up at the first stitch, Down
// at the last, and a letter send nothing. Delete is passed on at either end. In tool mode 0 a Down
// first sends ID_TOOL_EDIT_STITCHES and then the key itself.
TEST_F(StitchListDlgTest, KeysGoToTheViewAsTheCurrentStitchAllows)
{
    CVirtCtrl& grid = Open(Line(10));
    const int N = 10;
    const struct
    {
        UINT nKey;
        int nCurrent;  // 0-based
        int nToolMode;
        std::vector<Received> sent;
    } cases[] = {
        {VK_END, N - 1, 10, {}},
        {VK_END, 3, 10, {{WM_COMMAND, ID_STEP_END}}},
        {VK_HOME, 0, 10, {}},
        {VK_HOME, 3, 10, {{WM_COMMAND, ID_STEP_START}}},
        {VK_UP, 0, 10, {}},
        {VK_LEFT, 4, 10, {{WM_KEYDOWN, VK_LEFT}}},
        {VK_DOWN, N - 1, 10, {}},
        {VK_RIGHT, 4, 10, {{WM_KEYDOWN, VK_RIGHT}}},
        {VK_DELETE, 0, 10, {{WM_COMMAND, ID_DELETE}}},
        {VK_DELETE, N - 1, 10, {{WM_COMMAND, ID_DELETE}}},
        {'A', 4, 10, {}},
        {VK_DOWN, 4, 0, {{WM_COMMAND, ID_TOOL_EDIT_STITCHES}, {WM_KEYDOWN, VK_DOWN}}},
    };
    for (const auto& c : cases)
    {
        m_dc.nCurStitch = c.nCurrent;
        m_dc.nToolMode = c.nToolMode;
        g_received.clear();
        grid.SendMessage(WM_KEYDOWN, c.nKey, 1);
        std::vector<Received> sent;
        for (const Received& received : g_received)
            if (received.message != WM_KEYUP)
                sent.push_back(received);
        ASSERT_EQ(sent.size(), c.sent.size()) << c.nKey << " at " << c.nCurrent;
        for (size_t i = 0; i < sent.size(); ++i)
        {
            EXPECT_EQ(sent[i].message, c.sent[i].message) << c.nKey;
            EXPECT_EQ(sent[i].wParam, c.sent[i].wParam) << c.nKey;
        }
    }
    // Key-ups are left out of the cases above. This checks that a key-up sent to the grid still
    // reaches the view with its key.
    g_received.clear();
    grid.SendMessage(WM_KEYUP, VK_DOWN, 1);
    EXPECT_EQ(Sent(WM_KEYUP), std::vector<WPARAM>{VK_DOWN});
}

// The key is posted, not sent, so it goes through the queue and Pump as a real key press does.
// Whether the grid or the window holds it, the view must get exactly one VK_DOWN.
TEST_F(StitchListDlgTest, AnArrowReachesTheViewOnceWhereverTheFocusIs)
{
    CVirtCtrl& grid = Open(Line(10));
    m_dc.nCurStitch = 4;
    for (HWND hTarget : {grid.GetSafeHwnd(), m_dlg->GetSafeHwnd()})
    {
        g_received.clear();
        ::PostMessageW(hTarget, WM_KEYDOWN, VK_DOWN, 1);
        Pump();
        EXPECT_EQ(Sent(WM_KEYDOWN), std::vector<WPARAM>{VK_DOWN}) << (hTarget == grid.GetSafeHwnd() ? "grid" : "window");
    }
}

// Five stitches fit in the grid, so the first row stays 0 while stitch 3 becomes the current row
// with its number selected.
TEST_F(StitchListDlgTest, GotoCurrentStitchScrollsItIntoView)
{
    CVirtCtrl& grid = Open(Line(5));
    m_dc.nCurStitch = 3;
    grid.GotoCurrentStitch(&m_dc);
    EXPECT_EQ(grid.GetFirstRow(), 0);  // fewer stitches than rows
    EXPECT_EQ(grid.GetCurrentRow(), 3);
    EXPECT_TRUE(grid.IsNumberSelected());

    // This Open replaces the dialog, so only longer is used from here on. Stitch 150 below the
    // page becomes its last visible row, so the first row is 150 - V + 1. Stitch 10 above the page
    // becomes the first row. Stitch 199 puts the first row at 200 - V, the lowest the list goes.
    CVirtCtrl& longer = Open(Line(200));
    const int V = longer.VisibleRows();
    ASSERT_GT(V, 5);
    m_dc.nCurStitch = 150;
    longer.GotoCurrentStitch(&m_dc);
    EXPECT_EQ(longer.GetFirstRow(), 150 - V + 1);
    m_dc.nCurStitch = 10;
    longer.GotoCurrentStitch(&m_dc);
    EXPECT_EQ(longer.GetFirstRow(), 10);
    m_dc.nCurStitch = 199;
    longer.GotoCurrentStitch(&m_dc);
    EXPECT_EQ(longer.GetFirstRow(), 200 - V);
}

TEST_F(StitchListDlgTest, ScrollsAMillionRowsAndTakesEveryCodeWhenAllFit)
{
    const int N = 1000000;
    CVirtCtrl& grid = Open(Line(N));
    const int V = grid.VisibleRows();
    // The thumb is set to the middle of whatever range the grid reports. The test then expects the
    // first row to be within one page of row 500,000 rather than exact, and the row there to be
    // numbered one past its index.
    SCROLLINFO info = {sizeof(info), SIF_RANGE, 0, 0, 0, 0, 0};
    grid.GetScrollInfo(SB_VERT, &info, SIF_RANGE);
    ASSERT_GT(info.nMax, 0);
    grid.SetScrollPos(SB_VERT, info.nMax / 2);
    grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0), 0);
    EXPECT_NEAR(grid.GetFirstRow(), N / 2, V);
    STITCH_ROW row;
    ASSERT_TRUE(grid.GetRow(grid.GetFirstRow(), row));
    EXPECT_EQ(std::wstring(row.strText[0].GetString()), std::to_wstring(grid.GetFirstRow() + 1));
    grid.UpdateWindow();

    const int nFirst = grid.GetFirstRow();
    grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(grid.GetFirstRow(), nFirst + 1);
    grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    EXPECT_GT(grid.GetFirstRow(), nFirst + 1);

    // Going to the last stitch scrolls to N - V, and that row shows N, so numbering holds to the
    // end of a million rows.
    m_dc.nCurStitch = N - 1;
    grid.GotoCurrentStitch(&m_dc);
    EXPECT_EQ(grid.GetFirstRow(), N - V);
    ASSERT_TRUE(grid.GetRow(N - 1, row));
    EXPECT_EQ(std::wstring(row.strText[0].GetString()), std::to_wstring(N));
    grid.UpdateWindow();

    // Three rows fit in the page, so every vertical or horizontal scroll code must leave the first
    // row at 0.
    CVirtCtrl& small = Open(Line(3));
    for (UINT nCode : {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_THUMBPOSITION, SB_THUMBTRACK, SB_TOP,
                       SB_BOTTOM, SB_ENDSCROLL})
    {
        small.SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), 0);
        small.SendMessage(WM_HSCROLL, MAKEWPARAM(nCode, 0), 0);
        EXPECT_EQ(small.GetFirstRow(), 0) << nCode;
    }
}

TEST_F(StitchListDlgTest, CloseEnterAndEscOnlyHide)
{
    Open(Line(3));
    // Three passes: WM_CLOSE, then IDOK (0) and IDCANCEL (1) as commands. Each must leave the
    // window alive and hidden. It is shown again before each pass.
    for (UINT message : {UINT(WM_CLOSE), 0u, 1u})
    {
        m_dlg->ShowWindow(SW_SHOW);
        if (message == WM_CLOSE)
            m_dlg->SendMessage(WM_CLOSE);
        else
            m_dlg->SendMessage(WM_COMMAND, message == 0 ? IDOK : IDCANCEL, 0);
        EXPECT_TRUE(::IsWindow(m_dlg->GetSafeHwnd()));
        EXPECT_FALSE(m_dlg->IsWindowVisible());
    }
}

namespace
{
class StitchFilterTest : public StitchListDlgTest
{
protected:
    // The modal hook is installed after the base SetUp. While a filter dialog runs, m_onIdle is
    // handed the dialog's window and drives it.
    void SetUp() override
    {
        StitchListDlgTest::SetUp();
        AfxSetModalHook(&m_hook);
    }
    void TearDown() override
    {
        // The hook is removed before the base TearDown. m_bTimedOut set means a script left its
        // dialog without closing it.
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a dialog was left open";
        StitchListDlgTest::TearDown();
    }
    // Sends a menu command to the list window, which opens the matching filter dialog when the
    // command calls for one.
    void GridCommand(UINT nID) { m_dlg->SendMessage(WM_COMMAND, nID, 0); }
    static CString Text(HWND hDlg, UINT nID)
    {
        wchar_t szText[32] = L"";
        ::GetDlgItemTextW(hDlg, nID, szText, 32);
        return szText;
    }
    // True when the dialog control with this ID exists and is enabled.
    static bool Enabled(HWND hDlg, UINT nID) { return ::IsWindowEnabled(::GetDlgItem(hDlg, nID)) != FALSE; }

    CScriptHook m_hook;
};
}  // namespace

// The dialog opens with limits 0.3 and 12.7, both axial radios checked, and only the longer-than
// axial edit enabled. The script then types 1.25 and steps it up to 1.3. It chooses radial for the
// shorter test, turns the longer test off, and presses OK. After OK the grid keeps exactly those
// choices, including m_dLongerAxial 1.3.
TEST_F(StitchFilterTest, LengthFilterDialogShowsItsLimitsAndStepsFromTheTypedValue)
{
    CVirtCtrl& grid = Open(Line(50));
    m_hook.m_onIdle = [](const AFX_MODAL_INFO& info) {
        HWND h = info.hWnd;
        EXPECT_EQ(Text(h, IDC_STITCHSHOW_LONGER_AXIAL_EDIT), CString(L"0.3"));
        EXPECT_EQ(Text(h, IDC_STITCHSHOW_LONGER_RADIAL_EDIT), CString(L"0.3"));
        EXPECT_EQ(Text(h, IDC_STITCHSHOW_SHORTER_AXIAL_EDIT), CString(L"12.7"));
        EXPECT_EQ(Text(h, IDC_STITCHSHOW_SHORTER_RADIAL_EDIT), CString(L"12.7"));
        EXPECT_EQ(::IsDlgButtonChecked(h, IDC_STITCHSHOW_LONGER_AXIAL), BST_CHECKED);
        EXPECT_EQ(::IsDlgButtonChecked(h, IDC_STITCHSHOW_SHORTER_AXIAL), BST_CHECKED);
        EXPECT_TRUE(Enabled(h, IDC_STITCHSHOW_LONGER_AXIAL_EDIT));
        EXPECT_FALSE(Enabled(h, IDC_STITCHSHOW_LONGER_RADIAL_EDIT));
        EXPECT_FALSE(Enabled(h, IDC_STITCHSHOW_SHORTER_RADIAL_SPIN));
        SaveScreenshot(h, L"StitchShow");
        // An up-down step starts from the typed 1.25 (12 tenths): one step up gives 1.3.
        ::SetDlgItemTextW(h, IDC_STITCHSHOW_LONGER_AXIAL_EDIT, L"1.25");
        HWND hSpin = ::GetDlgItem(h, IDC_STITCHSHOW_LONGER_AXIAL_SPIN);
        RECT rect;
        ::GetClientRect(hSpin, &rect);
        ::SendMessageW(hSpin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.right / 2, rect.bottom / 4));
        ::SendMessageW(hSpin, WM_LBUTTONUP, 0, MAKELPARAM(rect.right / 2, rect.bottom / 4));
        EXPECT_EQ(Text(h, IDC_STITCHSHOW_LONGER_AXIAL_EDIT), CString(L"1.3"));
        // 径向的 of the shorter-than test, clicked: its pair is one group, and its own limit takes the input.
        ::SendMessageW(::GetDlgItem(h, IDC_STITCHSHOW_SHORTER_RADIAL), BM_CLICK, 0, 0);
        EXPECT_EQ(::IsDlgButtonChecked(h, IDC_STITCHSHOW_SHORTER_AXIAL), BST_UNCHECKED);
        EXPECT_TRUE(Enabled(h, IDC_STITCHSHOW_SHORTER_RADIAL_EDIT));
        EXPECT_FALSE(Enabled(h, IDC_STITCHSHOW_SHORTER_AXIAL_SPIN));
        // The longer-than test off: its radios, edits and up-downs go grey.
        ::CheckDlgButton(h, IDC_STITCHSHOW_LONGER, BST_UNCHECKED);
        ::SendMessageW(h, WM_COMMAND, MAKEWPARAM(IDC_STITCHSHOW_LONGER, BN_CLICKED),
                       (LPARAM)::GetDlgItem(h, IDC_STITCHSHOW_LONGER));
        for (UINT nID : {IDC_STITCHSHOW_LONGER_AXIAL, IDC_STITCHSHOW_LONGER_RADIAL, IDC_STITCHSHOW_LONGER_AXIAL_EDIT,
                         IDC_STITCHSHOW_LONGER_AXIAL_SPIN})
            EXPECT_FALSE(Enabled(h, nID)) << nID;
        ::SendMessageW(h, WM_COMMAND, IDOK, 0);
    };
    GridCommand(ID_GRID_SHOW_STITCHES);
    EXPECT_EQ(grid.m_nDisplayMode, CVirtCtrl::MODE_LENGTHS);
    EXPECT_EQ(grid.m_bUnfiltered, 0);
    EXPECT_EQ(grid.m_bLongerOn, 0);
    EXPECT_EQ(grid.m_bShorterOn, 1);
    EXPECT_EQ(grid.m_bShorterAxial, 0);
    EXPECT_DOUBLE_EQ(grid.m_dLongerAxial, 1.3);

    // 全部显示 after a filter: every row, from the top.
    grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(grid.GetFirstRow(), 1);
    GridCommand(ID_GRID_SHOW_ALL);
    EXPECT_EQ(grid.GetFirstRow(), 0);
    EXPECT_EQ(grid.GetRowCount(), 50);
    EXPECT_EQ(grid.m_bUnfiltered, 1);
}

TEST_F(StitchFilterTest, FunctionFilterTakesEveryItemsStateAndSelectAll)
{
    CVirtCtrl& grid = Open(Line(5));
    // The function list holds 11 kinds. Items 0 and 2 are selected, and LB_SETSEL sends no
    // notification, so LBN_SELCHANGE is sent by hand before OK.
    m_hook.m_onIdle = [](const AFX_MODAL_INFO& info) {
        HWND h = info.hWnd;
        HWND hList = ::GetDlgItem(h, IDC_FUNCIONSHOW_LIST);
        EXPECT_EQ(::SendMessageW(hList, LB_GETCOUNT, 0, 0), 11);
        SaveScreenshot(h, L"FuncionShow");
        ::SendMessageW(hList, LB_SETSEL, TRUE, 0);  // trim
        ::SendMessageW(hList, LB_SETSEL, TRUE, 2);  // colour change
        ::SendMessageW(h, WM_COMMAND, MAKEWPARAM(IDC_FUNCIONSHOW_LIST, LBN_SELCHANGE), (LPARAM)hList);
        ::SendMessageW(h, WM_COMMAND, IDOK, 0);
    };
    GridCommand(ID_GRID_SHOW_FUNCTIONS);
    EXPECT_EQ(grid.m_nDisplayMode, CVirtCtrl::MODE_FUNCTIONS);
    EXPECT_EQ(grid.m_bUnfiltered, 0);
    EXPECT_EQ(grid.m_bKindShown[CVirtCtrl::KIND_TRIM], 1);
    EXPECT_EQ(grid.m_bKindShown[CVirtCtrl::KIND_COLOR_CHANGE], 1);
    EXPECT_EQ(grid.m_bKindShown[CVirtCtrl::KIND_SEQUIN], 0);
    // Kinds the script did not touch keep their earlier state: jump stays shown and start stays
    // hidden.
    EXPECT_EQ(grid.m_bKindShown[CVirtCtrl::KIND_JUMP], 1) << "jump and stop keep theirs";
    EXPECT_EQ(grid.m_bKindShown[CVirtCtrl::KIND_START], 0);
    // Rhinestone on never passes; a trim does.
    EXPECT_FALSE(grid.IsFunctionKindShown(Stitch(0, 0, [](STITCH_PT& s) { set_pos_big(s, 18); })));
    EXPECT_TRUE(grid.IsFunctionKindShown(Stitch(0, 0, [](STITCH_PT& s) { set_pos_small(s, 4); })));
    // With a filter on, a click picks the row under the pointer.
    Click(grid, 20, 3);
    EXPECT_EQ(m_dc.nCurStitch, 3);

    // Select-all in the function dialog selects all 11 items, and confirming it leaves the grid
    // unfiltered.
    m_hook.m_onIdle = [](const AFX_MODAL_INFO& info) {
        ::SendMessageW(info.hWnd, WM_COMMAND, MAKEWPARAM(IDC_FUNCIONSHOW_ALL, BN_CLICKED),
                       (LPARAM)::GetDlgItem(info.hWnd, IDC_FUNCIONSHOW_ALL));
        EXPECT_EQ(::SendDlgItemMessageW(info.hWnd, IDC_FUNCIONSHOW_LIST, LB_GETSELCOUNT, 0, 0), 11);
        ::SendMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
    };
    GridCommand(ID_GRID_SHOW_FUNCTIONS);
    EXPECT_EQ(grid.m_bUnfiltered, 1);
}

// With both tests on and the shorter limit 1.0 below the longer 2.0, MatchLengthLimits puts the
// shorter limit back to 12.7 and returns true. It returns false once the shorter test is off, and
// false again with the shorter test back on, the longer test set to radial, and 0.1 as the last
// value.
TEST_F(StitchFilterTest, LengthLimitsAndDisplayCommands)
{
    CVirtCtrl& grid = Open(Line(5));
    // Both tests, the shorter limit below the longer: reset to 12.7 on the next test.
    grid.m_dLongerAxial = 2.0;
    grid.m_dShorterAxial = 1.0;
    EXPECT_TRUE(grid.MatchLengthLimits(3.0, 0.5, 3.04));
    EXPECT_DOUBLE_EQ(grid.m_dShorterAxial, 12.7);
    grid.m_bShorterOn = 0;
    EXPECT_FALSE(grid.MatchLengthLimits(3.0, 0.5, 3.04)) << "a test switched off never holds";
    grid.m_bShorterOn = 1;
    grid.m_bLongerAxial = 0;
    EXPECT_FALSE(grid.MatchLengthLimits(3.0, 0.5, 0.1));

    // The text colour commands set m_bMultiColor to 0 or 1. ID_GRID_LINES turns vertical and
    // horizontal lines on and off together, and painting is checked in each state.
    GridCommand(ID_GRID_BLACK_TEXT);
    EXPECT_EQ(grid.m_bMultiColor, 0);
    grid.UpdateWindow();
    GridCommand(ID_GRID_MULTICOLOR_TEXT);
    EXPECT_EQ(grid.m_bMultiColor, 1);
    GridCommand(ID_GRID_LINES);
    EXPECT_EQ(grid.m_bVertLines, 1);
    EXPECT_EQ(grid.m_bHorzLines, 1);
    grid.UpdateWindow();
    GridCommand(ID_GRID_LINES);
    EXPECT_EQ(grid.m_bVertLines, 0);
    EXPECT_EQ(grid.m_bHorzLines, 0);
}

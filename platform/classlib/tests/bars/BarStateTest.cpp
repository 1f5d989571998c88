/*
 * Tests that a frame's toolbar layout survives SaveBarState and LoadBarState. A layout saved from
 * one frame comes back in a new frame. Damaged registry values load without putting bars off
 * screen or outside their dock bar. A missing section leaves the layout as it was. Saving removes
 * values left over from an older save. Layout records a bar's dock bar, row, order, visibility and
 * floating state so that two snapshots can be compared field by field.
 */
#include "BarsFixture.h"
#include <memory>

namespace
{
const wchar_t kSection[] = L"Settings\\State";

struct Layout
{
    // 0 here, with nRow and nOrder left at -1, means the bar was not found in a dock bar.
    UINT nDockBarID;
    int nRow;
    int nOrder;
    BOOL bVisible;
    BOOL bFloating;
};

// Four toolbars in the layout a program builds at start-up, over a given frame.
struct BarSet
{
    CToolBar main, second, third, left;
    // Creation order; the same index is used for the saved and before arrays and for the names in
    // the first test.
    CToolBar* All[4] = {&main, &second, &third, &left};
};

class BarStateTest : public BarsTest
{
protected:
    void Build(BarSet& bars)
    {
        // The three top bars may dock only at the top or bottom; the left bar may dock on any
        // side.
        CreateToolBar(bars.main, ID_BAR_MAIN, IDR_TB_MAIN, CBRS_TOP, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
        CreateToolBar(bars.second, ID_BAR_SECOND, IDR_TB_SECOND, CBRS_TOP, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
        CreateToolBar(bars.third, ID_BAR_THIRD, IDR_TB_THIRD, CBRS_TOP, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
        CreateToolBar(bars.left, ID_BAR_LEFT, IDR_TB_LEFT, CBRS_LEFT, CBRS_ALIGN_ANY);
        bars.main.SetWindowText(L"标准");
        // Docking the bars one after another puts the three top bars in rows 0, 1 and 2; the first
        // test checks the third bar's row 2 before it loads.
        for (CToolBar* pBar : bars.All)
            m_pFrame->DockControlBar(pBar);
    }

    static Layout LayoutOf(CControlBar& bar)
    {
        Layout layout{0, -1, -1, bar.IsVisible(), bar.IsFloating()};
        // FindBar fills row and order only when the bar is in its dock bar; otherwise the -1
        // values stay.
        if (bar.m_pDockBar != nullptr && bar.m_pDockBar->FindBar(&bar, layout.nRow, layout.nOrder))
            layout.nDockBarID = (UINT)bar.m_pDockBar->GetDlgCtrlID();
        return layout;
    }

    // A second frame like the first, as at the next start of the program.
    void Restart()
    {
        m_pFrame->DestroyWindow();
        // Pump runs the destroyed frame's pending messages before SetUp builds the next frame.
        Pump();
        BarsTest::SetUp();
    }

    HKEY OpenSection()
    {
        HKEY hKey = NULL;
        // The registry key under which the tests expect the section; they write and read it
        // directly.
        std::wstring path = std::wstring(L"Software\\") + kTestRegistryKey + L"\\BarsTest\\" + kSection;
        ::RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL);
        return hKey;
    }
};

void ExpectSameLayout(const Layout& a, const Layout& b, const char* name)
{
    EXPECT_EQ(a.nDockBarID, b.nDockBarID) << name;
    EXPECT_EQ(a.nRow, b.nRow) << name;
    EXPECT_EQ(a.nOrder, b.nOrder) << name;
    EXPECT_EQ(a.bVisible, b.bVisible) << name;
    EXPECT_EQ(a.bFloating, b.bFloating) << name;
}
}  // namespace

TEST_F(BarStateTest, SavedLayoutComesBackInAFreshFrame)
{
    Layout saved[4];
    CPoint floatingAt;
    {
        BarSet bars;
        Build(bars);
        // The third bar joins the first row after the main bar, the second is hidden, the left one floats.
        m_pFrame->LayoutNow();
        CRect rect;
        bars.main.GetWindowRect(&rect);
        // A rectangle one pixel right of the main bar docks the third bar in row 0 after it, which
        // gives order 1, as checked below.
        rect.OffsetRect(1, 0);
        m_pFrame->DockControlBar(&bars.third, AFX_IDW_DOCKBAR_TOP, &rect);
        m_pFrame->ShowControlBar(&bars.second, FALSE, FALSE);
        // Floating with CBRS_ALIGN_LEFT makes the bar vertical, so its floating window is taller
        // than it is wide, as checked at the end.
        m_pFrame->FloatControlBar(&bars.left, CPoint(150, 160), CBRS_ALIGN_LEFT);
        CRect floating;
        bars.left.GetWindowRect(&floating);
        floatingAt = floating.TopLeft();
        for (int i = 0; i < 4; ++i)
            saved[i] = LayoutOf(*bars.All[i]);
        EXPECT_EQ(saved[2].nRow, 0);
        EXPECT_EQ(saved[2].nOrder, 1);
        m_pFrame->SaveBarState(kSection);
        // The first frame is destroyed here while the first bars still exist; they go out of scope
        // when the block ends, before the second set is built.
        Restart();
    }
    BarSet bars;
    Build(bars);
    // The freshly built layout differs from the saved one (row 2, not row 0), so a match after
    // loading shows that the load moved the bar.
    EXPECT_EQ(LayoutOf(bars.third).nRow, 2);  // the program's own layout first
    m_pFrame->LoadBarState(kSection);
    const char* names[] = {"main", "second", "third", "left"};
    for (int i = 0; i < 4; ++i)
        ExpectSameLayout(LayoutOf(*bars.All[i]), saved[i], names[i]);
    CRect floating;
    bars.left.GetWindowRect(&floating);
    EXPECT_EQ(floating.TopLeft(), floatingAt);
    EXPECT_GT(floating.Height(), floating.Width());
    EXPECT_FALSE(bars.second.IsWindowVisible());
}

TEST_F(BarStateTest, DamagedStateLoadsWithoutHarm)
{
    BarSet bars;
    Build(bars);
    HKEY hKey = OpenSection();
    ASSERT_NE(hKey, (HKEY)NULL);
    struct Value
    {
        const wchar_t* name;
        DWORD value;
    };
    // "Bars" claims far more entries than exist. Each later entry tests one kind of damage, and
    // the load must handle them without moving bars out of reach.
    static const Value values[] = {
        {L"Bars", 1000000},
        {L"Bar0-ID", 999},  // no such bar
        {L"Bar0-DockBar", AFX_IDW_DOCKBAR_TOP},
        {L"Bar1-ID", ID_BAR_MAIN},  // far past the rows that exist
        {L"Bar1-DockBar", AFX_IDW_DOCKBAR_TOP},
        {L"Bar1-Row", 100000},
        {L"Bar1-Order", (DWORD)-5},
        {L"Bar1-Offset", 2000000000},
        {L"Bar2-ID", ID_BAR_SECOND},  // an unknown dock bar: stays where it is
        {L"Bar2-DockBar", 12345},
        {L"Bar2-Visible", 0},
        {L"Bar3-ID", ID_BAR_LEFT},  // floating far off any screen
        {L"Bar3-Floating", 1},
        {L"Bar3-X", (DWORD)-100000},
        {L"Bar3-Y", 70000000},
        {L"Bar4-ID", ID_BAR_DIALOG},  // not a bar of this frame
        {L"Bar5-ID", AFX_IDW_DOCKBAR_TOP},  // dock bars are not the state's to move
        {L"Bar5-Floating", 1},
        {L"Bar5-Visible", 0},
    };
    for (const Value& v : values)
        ::RegSetValueExW(hKey, v.name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v.value), sizeof(DWORD));
    // A value of the wrong type reads as absent.
    ::RegSetValueExW(hKey, L"Bar1-Visible", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"x"), 4);
    ::RegCloseKey(hKey);

    // The rows are taken before loading so the shifts can be checked afterwards.
    Layout second = LayoutOf(bars.second), third = LayoutOf(bars.third);
    m_pFrame->LoadBarState(kSection);
    m_pFrame->LayoutNow();

    Layout main = LayoutOf(bars.main);
    EXPECT_EQ(main.nDockBarID, (UINT)AFX_IDW_DOCKBAR_TOP);
    // The main bar leaves row 0, so the second and third bars each move up one row (from 1 and 2
    // to 0 and 1), and the main bar takes row 2.
    EXPECT_EQ(main.nRow, 2);  // the last row, after the rows of the bars left alone
    EXPECT_TRUE(main.bVisible);
    EXPECT_EQ(LayoutOf(bars.second).nRow, second.nRow - 1);
    EXPECT_FALSE(bars.second.IsWindowVisible());
    EXPECT_EQ(LayoutOf(bars.third).nRow, third.nRow - 1);
    EXPECT_TRUE(bars.left.IsFloating());
    CRect rect, screen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)), common;
    bars.left.GetParent()->GetWindowRect(&rect);
    // The intersection equalling the whole rectangle means the floating window lies entirely on
    // the primary screen, despite its saved position.
    EXPECT_TRUE(common.IntersectRect(&rect, &screen));
    EXPECT_EQ(common, rect);
    // The main bar's offset was clamped: it still lies inside the dock bar.
    CRect dock, bar;
    bars.main.m_pDockBar->GetWindowRect(&dock);
    bars.main.GetWindowRect(&bar);
    EXPECT_LE(bar.right, dock.right);
    // Bar5 named the top dock bar itself; the dock bar is still a visible child of the frame.
    EXPECT_EQ(bars.main.m_pDockBar->GetParent(), m_pFrame);
    EXPECT_TRUE(bars.main.m_pDockBar->IsWindowVisible());
}

TEST_F(BarStateTest, MissingStateChangesNothing)
{
    BarSet bars;
    Build(bars);
    Layout before[4];
    for (int i = 0; i < 4; ++i)
        before[i] = LayoutOf(*bars.All[i]);
    // No value exists under this section, so the load has nothing to apply.
    m_pFrame->LoadBarState(L"No\\Such\\Section");
    for (int i = 0; i < 4; ++i)
        ExpectSameLayout(LayoutOf(*bars.All[i]), before[i], "bar");
}

TEST_F(BarStateTest, SavingReplacesTheOlderState)
{
    BarSet bars;
    Build(bars);
    HKEY hKey = OpenSection();
    // An entry numbered past the four bars that a save writes, left by an imagined earlier save.
    DWORD dwStale = 7;
    ::RegSetValueExW(hKey, L"Bar9-ID", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwStale), sizeof(DWORD));
    ::RegCloseKey(hKey);
    m_pFrame->SaveBarState(kSection);
    hKey = OpenSection();
    DWORD dwBars = 0, cb = sizeof(dwBars);
    EXPECT_EQ(::RegQueryValueExW(hKey, L"Bars", NULL, NULL, reinterpret_cast<BYTE*>(&dwBars), &cb), ERROR_SUCCESS);
    // One entry per toolbar; the stale Bar9 entry is neither counted nor kept.
    EXPECT_EQ(dwBars, 4u);
    EXPECT_NE(::RegQueryValueExW(hKey, L"Bar9-ID", NULL, NULL, NULL, NULL), ERROR_SUCCESS);
    ::RegCloseKey(hKey);
}

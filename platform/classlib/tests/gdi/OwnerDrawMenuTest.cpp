// Owner-drawn menu items reach the CMenu object that holds them, through the owner window.
#include "AwayFromPointer.h"
#include "ClassLib.h"
#include <gtest/gtest.h>
#include <vector>

namespace {
// Command id of the first owner-drawn item; AppendOwnerDrawnItems gives the next two items
// kFirstId + 1 and kFirstId + 2.
const UINT kFirstId = 33166;

// Records the item data of every measure and draw request.
class CRecordingMenu : public CMenu
{
public:
    // Records the item data and answers a fixed 60 by 19 size; the window-menu test reads the 60
    // back out of the struct it sent.
    void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override
    {
        m_measured.push_back(lpMIS->itemData);
        lpMIS->itemWidth = 60;
        lpMIS->itemHeight = 19;
    }
    // For menu items hwndItem carries the menu handle, so this check fails if a draw request is
    // routed to a CMenu other than the one wrapping the item's menu.
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override
    {
        m_drawn.push_back(lpDIS->itemData);
        EXPECT_EQ(m_hMenu, reinterpret_cast<HMENU>(lpDIS->hwndItem));
    }
    // Three owner-drawn commands whose item data is 1000 + position.
    void AppendOwnerDrawnItems()
    {
        // With MF_OWNERDRAW the string argument carries item data, so positions 0, 1 and 2 get ids
        // kFirstId to kFirstId + 2 and data 1000, 1001 and 1002.
        for (UINT i = 0; i < 3; ++i)
            AppendMenu(MF_OWNERDRAW, kFirstId + i, reinterpret_cast<LPCTSTR>(static_cast<ULONG_PTR>(1000 + i)));
    }
    std::vector<ULONG_PTR> m_measured, m_drawn;
};

class OwnerDrawMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // m_area is the owner's rectangle, 300 by 200; X() and Y() place the popups relative to
        // it.
        m_area = AwayFromPointer(300, 200);
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), _T("菜单"), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                     m_area, nullptr, 0));
        ASSERT_TRUE(m_menu.CreatePopupMenu());
        m_menu.AppendOwnerDrawnItems();
    }
    void TearDown() override { m_owner.DestroyWindow(); }

    // Keys the menu loop will find waiting in the queue.
    void PostKeys(std::initializer_list<UINT> keys)
    {
        // Must run before TrackPopupMenu, which does not return until a key picks or dismisses an
        // item; with nothing queued the call would wait for real input.
        for (UINT key : keys)
            m_owner.PostMessage(WM_KEYDOWN, key, 0);
    }

    // Where the popups open: inside the owner's area, away from the pointer.
    int X() const { return m_area.left + 40; }
    // 40 pixels in from the owner's top-left corner: an area at left 100, top 50 opens popups at
    // 140, 90.
    int Y() const { return m_area.top + 40; }

    CRect m_area;
    CWnd m_owner;
    CRecordingMenu m_menu;
};

// Order and repeats do not matter, since a menu may measure or draw the same item more than once.
bool Contains(const std::vector<ULONG_PTR>& values, ULONG_PTR value)
{
    for (ULONG_PTR v : values)
        if (v == value)
            return true;
    return false;
}
} // namespace

TEST_F(OwnerDrawMenuTest, TrackedPopupMeasuresDrawsAndReturnsTheCommandPickedByKeys)
{
    // Runs once plain and once with TPM_NONOTIFY; the owner-draw requests and the returned command
    // are expected to be the same both times.
    for (UINT flags : {0u, static_cast<UINT>(TPM_NONOTIFY)}) {
        m_menu.m_measured.clear();
        m_menu.m_drawn.clear();
        // The first Down highlights item 0, the second moves to item 1, and Return picks it, so
        // TPM_RETURNCMD yields kFirstId + 1.
        PostKeys({VK_DOWN, VK_DOWN, VK_RETURN});
        UINT chosen = m_menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD | flags, X(), Y(), &m_owner);
        EXPECT_EQ(kFirstId + 1, chosen) << "flags " << flags;
        // Every item is measured before the popup shows; among the draws only the highlighted
        // item, 1001, is checked.
        for (ULONG_PTR data : {1000, 1001, 1002})
            EXPECT_TRUE(Contains(m_menu.m_measured, data)) << "measured " << data << ", flags " << flags;
        EXPECT_TRUE(Contains(m_menu.m_drawn, 1001)) << "flags " << flags;
    }
}

TEST_F(OwnerDrawMenuTest, EscapeReturnsNoCommand)
{
    PostKeys({VK_DOWN, VK_ESCAPE});
    // Escape closes the popup without a choice, and TPM_RETURNCMD then returns 0.
    EXPECT_EQ(0, m_menu.TrackPopupMenu(TPM_RETURNCMD, X(), Y(), &m_owner));
}

TEST_F(OwnerDrawMenuTest, ItemsOfASubmenuReachTheSubmenuObject)
{
    CMenu* pOuter = CMenu::FromHandle(::CreatePopupMenu()); // no object of its own
    pOuter->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(m_menu.m_hMenu), _T("信封"));
    // Down highlights the submenu entry, Right opens it with its first item highlighted, Down
    // moves to item 1 and Return picks kFirstId + 1.
    PostKeys({VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN});
    EXPECT_EQ(kFirstId + 1, pOuter->TrackPopupMenu(TPM_RETURNCMD, X(), Y(), &m_owner));
    EXPECT_TRUE(Contains(m_menu.m_measured, 1000));
    EXPECT_TRUE(Contains(m_menu.m_drawn, 1001));
    // Taken out before DestroyMenu, which destroys submenus too and would otherwise destroy
    // m_menu's menu.
    pOuter->RemoveMenu(0, MF_BYPOSITION);
    ::DestroyMenu(pOuter->Detach());
}

TEST_F(OwnerDrawMenuTest, WindowMenuItemsReachTheirSubmenuObject)
{
    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(m_menu.m_hMenu), _T("编辑"));
    m_owner.SetMenu(&bar);

    // Fields in order CtlType, CtlID, itemID, itemWidth, itemHeight, itemData: the request names
    // the third item, data 1002, and carries no menu handle.
    MEASUREITEMSTRUCT measure = {ODT_MENU, 0, kFirstId + 2, 0, 0, 1002};
    m_owner.SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    EXPECT_EQ(std::vector<ULONG_PTR>{1002}, m_menu.m_measured);
    EXPECT_EQ(60u, measure.itemWidth);

    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_MENU;
    draw.itemID = kFirstId;
    draw.hwndItem = reinterpret_cast<HWND>(m_menu.m_hMenu);
    draw.hDC = ::GetDC(m_owner.m_hWnd);
    draw.itemData = 1000;
    m_owner.SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    ::ReleaseDC(m_owner.m_hWnd, draw.hDC);
    EXPECT_EQ(std::vector<ULONG_PTR>{1000}, m_menu.m_drawn);

    // Detaching the bar and then removing the popup keeps m_menu's menu alive when bar is
    // destroyed.
    m_owner.SetMenu(nullptr);
    bar.RemoveMenu(0, MF_BYPOSITION);
}

TEST_F(OwnerDrawMenuTest, ModifyMenuTurnsAnOwnerDrawnItemBackIntoText)
{
    m_menu.ModifyMenu(kFirstId, MF_BYCOMMAND | MF_STRING, kFirstId, _T("起针"));
    CString text;
    m_menu.GetMenuString(kFirstId, text, MF_BYCOMMAND);
    EXPECT_EQ(CString(_T("起针")), text);
    EXPECT_EQ(0u, m_menu.GetMenuState(kFirstId, MF_BYCOMMAND) & MF_OWNERDRAW);
    // Checks kFirstId + 1 and clears the other two ids in the range.
    m_menu.CheckMenuRadioItem(kFirstId, kFirstId + 2, kFirstId + 1, MF_BYCOMMAND);
    EXPECT_NE(0u, m_menu.GetMenuState(kFirstId + 1, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(0u, m_menu.GetMenuState(kFirstId, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(m_menu.DeleteMenu(kFirstId + 2, MF_BYCOMMAND));
    // After one delete and one separator insert the count is back to 3.
    EXPECT_TRUE(m_menu.InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR));
    EXPECT_EQ(3u, m_menu.GetMenuItemCount());
}

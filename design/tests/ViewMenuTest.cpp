// The right-button menus: which menu the tool mode and selection give, and what it greys.
#include "ViewFixture.h"

#include "AppIds.h"
#include "CBaseBar.h"
#include "DocumentIds.h"
#include "Figora.h"
#include "STITCH_EFFECT.h"
#include "LanguageMenuIds.h"
#include "ViewIds.h"
#include "resource.h"

#include <functional>
#include <vector>

namespace
{
const CPoint INSIDE(220, 160);

MENUITEMINFOW ItemInfo(HMENU hMenu, int nPosition)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    ::GetMenuItemInfoW(hMenu, static_cast<UINT>(nPosition), TRUE, &info);
    return info;
}

bool Greyed(HMENU hMenu, int nPosition)
{
    return (ItemInfo(hMenu, nPosition).fState & MFS_GRAYED) != 0;
}

bool EnabledCommand(HMENU hMenu, int nPosition)
{
    MENUITEMINFOW info = ItemInfo(hMenu, nPosition);
    return (info.fType & MFT_SEPARATOR) == 0 && (info.fState & MFS_GRAYED) == 0;
}

// Whether a command of the view is enabled, as a bar or menu would ask.
bool CommandEnabled(CTessaloomView* pView, UINT nID)
{
    struct CEnableProbe : CCmdUI
    {
        void Enable(BOOL bOn) override { bEnabled = bOn != FALSE; }
        bool bEnabled = true;
    } probe;
    probe.m_nID = nID;
    probe.DoUpdate(pView, FALSE);
    return probe.bEnabled;
}

class ViewMenuTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_pView = NewView();
        ASSERT_NE(m_pView, nullptr);
    }

    CTessaloomView* m_pView = nullptr;
};

// One built menu, destroyed with the test's scope.
struct BuiltMenu
{
    HMENU hMenu = nullptr;
    HMENU hTrack = nullptr;
    ~BuiltMenu()
    {
        if (hMenu != nullptr)
            ::DestroyMenu(hMenu);
    }
};
}  // namespace

TEST_F(ViewMenuTest, ConversionEntriesGreyedWhereTheirStateIsZero)
{
    // Position in the conversion sub-menu and the conversion state that enables it.
    const std::pair<int, int> entries[] = {{0, 16}, {2, 7},  {3, 8},   {4, 10}, {5, 11}, {6, 12}, {7, 13},
                                           {8, 17}, {9, 14}, {10, 9}, {12, 3}, {13, 2}, {14, 1}};
    CTessaloomView::ContextFacts facts;
    facts.bSelected = true;
    for (int nPattern = 0; nPattern < 3; ++nPattern)
    {
        int exch[CTessaloomView::EXCH_STATES] = {};
        for (int i = 0; i < CTessaloomView::EXCH_STATES; ++i)
            exch[i] = nPattern == 0 ? 0 : nPattern == 1 ? 1 : i % 2;
        BuiltMenu menu;
        menu.hMenu = CTessaloomView::BuildContextMenuFor(0, -1, facts, exch, &menu.hTrack);
        ASSERT_NE(menu.hMenu, nullptr);
        HMENU hConvert = ::GetSubMenu(menu.hTrack, CTessaloomView::MENU_CONVERT_POS);
        ASSERT_NE(hConvert, nullptr);
        for (const auto& entry : entries)
            EXPECT_EQ(Greyed(hConvert, entry.first), exch[entry.second] == 0)
                << "pattern " << nPattern << " position " << entry.first;
        EXPECT_TRUE(Greyed(menu.hTrack, CTessaloomView::MENU_SHAPE_POS)) << "one outline cannot be shaped";
        EXPECT_FALSE(Greyed(menu.hTrack, 2));
    }
}

TEST_F(ViewMenuTest, NothingSelectedLeavesOnlyObjectProperties)
{
    const int exch[CTessaloomView::EXCH_STATES] = {};
    BuiltMenu menu;
    menu.hMenu = CTessaloomView::BuildContextMenuFor(2, -1, CTessaloomView::ContextFacts(), exch, &menu.hTrack);
    ASSERT_NE(menu.hMenu, nullptr);
    ASSERT_EQ(::GetMenuItemCount(menu.hTrack), 20);
    EXPECT_EQ(::GetMenuItemID(menu.hTrack, 0), 33065u);
    int nEnabledCommands = 0;
    for (int i = 0; i < 20; ++i)
        nEnabledCommands += EnabledCommand(menu.hTrack, i) ? 1 : 0;
    EXPECT_EQ(nEnabledCommands, 1);
    EXPECT_FALSE(Greyed(menu.hTrack, 0));
}

TEST_F(ViewMenuTest, CopiedObjectsShowOnlyThePasteSubMenu)
{
    const int exch[CTessaloomView::EXCH_STATES] = {};
    CTessaloomView::ContextFacts facts;
    facts.bCopied = true;
    BuiltMenu menu;
    menu.hMenu = CTessaloomView::BuildContextMenuFor(0, -1, facts, exch, &menu.hTrack);
    ASSERT_NE(menu.hMenu, nullptr);
    const UINT expected[] = {ID_PASTE, ID_PASTE_OFFSET, ID_PASTE_STITCH_CENTER, ID_PASTE_STITCH_START};
    ASSERT_EQ(::GetMenuItemCount(menu.hTrack), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(::GetMenuItemID(menu.hTrack, i), expected[i]);
}

TEST_F(ViewMenuTest, ToolModesPickTheMenu)
{
    const int exch[CTessaloomView::EXCH_STATES] = {};
    struct Case
    {
        int nToolMode;
        int nInsertType;
        bool bNode;
        bool bSequin;
        UINT nFirstId;  // 0: no menu
    } cases[] = {
        {0, -1, false, false, ID_OBJECT_PROPERTIES}, {0, 8, false, false, 0},    {3, -1, true, false, ID_NODE_CORNER},
        {3, -1, false, false, 0},     {20, -1, false, true, ID_EDIT_SEQUINS}, {20, -1, false, false, 0},
        {5, -1, true, true, 0},       {10, -1, false, false, 0},
    };
    for (const Case& c : cases)
    {
        CTessaloomView::ContextFacts facts;
        facts.bNode = c.bNode;
        facts.bSequin = c.bSequin;
        BuiltMenu menu;
        menu.hMenu = CTessaloomView::BuildContextMenuFor(c.nToolMode, c.nInsertType, facts, exch, &menu.hTrack);
        EXPECT_EQ(menu.hMenu != nullptr, c.nFirstId != 0) << "tool " << c.nToolMode;
        if (menu.hMenu != nullptr)
        {
            EXPECT_EQ(::GetMenuItemID(menu.hTrack, 0), c.nFirstId) << "tool " << c.nToolMode;
        }
    }
}

TEST_F(ViewMenuTest, SelectionFromTheEngineEnablesEditing)
{
    DrawRunLine(m_pView, INSIDE);
    MYCDC& dc = Context(m_pView);
    dc.nInsertType = -1;
    dc.nToolMode = 0;
    ASSERT_TRUE(IsSelSomeObjs(&dc)) << "the new object is the selection";
    m_pView->RefreshConversionState();
    BuiltMenu menu;
    menu.hMenu = m_pView->BuildContextMenu(&menu.hTrack);
    ASSERT_NE(menu.hMenu, nullptr);
    EXPECT_FALSE(Greyed(menu.hTrack, 2)) << "cut";
    HMENU hConvert = ::GetSubMenu(menu.hTrack, CTessaloomView::MENU_CONVERT_POS);
    // Greyed as the conversion's own command is.
    EXPECT_EQ(Greyed(hConvert, 14), !CommandEnabled(m_pView, ::GetMenuItemID(hConvert, 14)));
}

TEST_F(ViewMenuTest, SequinObjectUnderTheSequinToolGivesMenu158)
{
    MYCDC& dc = Context(m_pView);
    ASSERT_NE(dc.pDefStitchEffect, nullptr);
    dc.pDefStitchEffect->sequin.bOn = 1;
    DrawRunLine(m_pView, INSIDE);
    dc.pDefStitchEffect->sequin.bOn = 0;
    dc.nInsertType = -1;
    dc.nToolMode = 20;
    BuiltMenu menu;
    menu.hMenu = m_pView->BuildContextMenu(&menu.hTrack);
    ASSERT_NE(menu.hMenu, nullptr);
    EXPECT_EQ(::GetMenuItemID(menu.hTrack, 0), 33016u);
}

TEST_F(ViewMenuTest, ToolFiveShowsNoMenuAndTheClickGoesToTheEngine)
{
    CMenuDismisser menus;
    MYCDC& dc = Context(m_pView);
    dc.nInsertType = -1;
    dc.nToolMode = 5;
    dc.ptCursor.x = -1.0;
    m_pView->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(INSIDE.x, INSIDE.y));
    Pump();
    EXPECT_EQ(menus.MenusSeen(), 0);
    EXPECT_NE(dc.ptCursor.x, -1.0) << "the press was handed to the engine";
    dc.nToolMode = 0;
}

TEST_F(ViewMenuTest, RightClickTracksTheObjectMenuUntilEsc)
{
    // With something copied and nothing selected the menu would offer pasting alone.
    ClearSystemClipboard();
    CMenuDismisser menus;
    MYCDC& dc = Context(m_pView);
    dc.nInsertType = -1;
    dc.nToolMode = 0;
    dc.ptCursor.x = -1.0;
    m_pView->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(INSIDE.x, INSIDE.y));
    Pump();
    EXPECT_EQ(menus.MenusSeen(), 1);
    const std::vector<std::wstring> items = menus.LastItems();
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items[0], L"对象属性...");
    EXPECT_EQ(items[11], L"格式转换");
    EXPECT_EQ(dc.ptCursor.x, -1.0) << "a shown menu keeps the click from the engine";
    EXPECT_EQ(dc.pDC, nullptr);
}

// Every command of the menus and bars reaches a handler on the command route of an active design window, so that
// none is offered that does nothing: what a handler greys is greyed for a reason of its own. The program's own
// commands (new, open, print setup, exit, about, updates, languages) are the application's, tested with it.
TEST_F(ViewMenuTest, EveryMenuCommandAndButtonHasAReceiver)
{
    const auto IsProgramCommand = [](UINT nID) {
        return nID >= ID_FILE_NEW || nID == ID_HELP_CHECK_UPDATE || nID == ID_LANGUAGE_BUILTIN;
    };
    std::vector<UINT> missing;
    std::function<void(HMENU)> walk = [&](HMENU hMenu) {
        for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
        {
            if (HMENU hSub = ::GetSubMenu(hMenu, i))
                walk(hSub);
            else if ((ItemInfo(hMenu, i).fType & MFT_SEPARATOR) == 0)
            {
                const UINT nID = ::GetMenuItemID(hMenu, i);
                AFX_CMDHANDLERINFO info = {};
                if (!IsProgramCommand(nID) && !m_pFrame->OnCmdMsg(nID, CN_COMMAND, nullptr, &info))
                    missing.push_back(nID);
            }
        }
    };
    for (UINT nMenu : {IDR_MAINFRAME, IDR_DESIGNTYPE, IDR_VIEW_FUNCTION, IDR_VIEW_RIGHTTIP, IDR_VIEW_NODE,
                       IDR_VIEW_SEQUIN})
    {
        SCOPED_TRACE(testing::Message() << "menu " << nMenu);
        HMENU hMenu = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nMenu));
        ASSERT_NE(hMenu, nullptr);
        walk(hMenu);
        ::DestroyMenu(hMenu);
    }
    // The buttons of the bars likewise.
    size_t nButtons = 0;
    for (UINT nBar = IDR_BAR_STANDARD; nBar <= IDR_BAR_COLOR; ++nBar)
    {
        CBaseBar* pBar = m_pFrame->GetToolBar(nBar);
        if (pBar == nullptr)
            continue;
        CToolBarCtrl& buttons = pBar->GetToolBarCtrl();
        for (int i = 0; i < buttons.GetButtonCount(); ++i)
        {
            TBBUTTON button = {};
            buttons.GetButton(i, &button);
            ++nButtons;
            AFX_CMDHANDLERINFO info = {};
            if ((button.fsStyle & TBSTYLE_SEP) == 0 && !IsProgramCommand(static_cast<UINT>(button.idCommand)) &&
                !m_pFrame->OnCmdMsg(static_cast<UINT>(button.idCommand), CN_COMMAND, nullptr, &info))
                missing.push_back(static_cast<UINT>(button.idCommand));
        }
    }
    EXPECT_GT(nButtons, 50u) << "the bars were walked";
    // 转换多个edd文件 has no function: greyed.
    EXPECT_EQ(std::vector<UINT>{33001}, missing);
}

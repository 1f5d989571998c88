// The right-button menus: which menu the tool mode and selection give, and what it greys, read from the menu a
// right click shows.
#include "ViewFixture.h"

#include "AppIds.h"
#include "CBaseBar.h"
#include "CFigoraEngine.h"
#include "DocumentIds.h"
#include "Figora.h"
#include "InputTool.h"
#include "Needlora.h"
#include "STITCH_EFFECT.h"
#include "LanguageMenuIds.h"
#include "ViewIds.h"
#include "resource.h"

#include <functional>
#include <memory>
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

std::vector<UINT> Ids(HMENU hMenu)
{
    std::vector<UINT> ids;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
        ids.push_back(::GetMenuItemID(hMenu, i));
    return ids;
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

    void Command(UINT nID)
    {
        m_pView->SendMessage(WM_COMMAND, nID, 0);
        Pump();
    }
    // The first command of the menu a right click shows; 0 when none showed.
    UINT FirstCommandShown()
    {
        UINT nFirst = 0;
        ReadContextMenu(m_pView, INSIDE, [&](HMENU hMenu) { nFirst = ::GetMenuItemID(hMenu, 0); });
        return nFirst;
    }
    // A square of nHalf logical units about the view's middle, moved by dx.
    std::vector<su_dPOINT> Square(double nHalf, double dx)
    {
        const su_dPOINT centre = VisibleCentre(m_pView);
        std::vector<su_dPOINT> ring(4);
        for (size_t k = 0; k < ring.size(); ++k)
        {
            OffSetData(ring[k]);
            ring[k].x = centre.x + dx + (k == 1 || k == 2 ? nHalf : -nHalf);
            ring[k].y = centre.y + (k >= 2 ? nHalf : -nHalf);
        }
        return ring;
    }
    // An object of the kind with the outlines, stitched as the engine stitches it.
    void AddObject(int nKind, int nCode, std::vector<std::vector<su_dPOINT>> contours)
    {
        MYCDC& dc = Context(m_pView);
        CFigoraEngine& engine = *CFigoraEngine::Of(&dc);
        auto object =
            std::make_unique<CDesignObject>(nKind, *dc.pDefDrawState, *dc.pDefStitchFill, *dc.pDefStitchEffect);
        object->fill.byStitchType = static_cast<BYTE>(nCode);
        object->contours = std::move(contours);
        engine.Restitch(*object);
        engine.Append(std::move(object));
        engine.Publish(dc);
    }
    // Manual stitches clicked one by one with the manual stitch tool, ended with Enter.
    void DrawManualStitches(CPoint start, int nStitches)
    {
        std::vector<CPoint> points;
        for (int i = 0; i < nStitches; ++i)
            points.push_back(start + CPoint(25 * i, 15 * (i % 2)));
        DrawClicked(m_pView, InputTool::INSERT_MANUAL_STITCH, points);
    }
    // A run line with sequins, left selected under the engine's tool mode given.
    void DrawSequinLine(int nToolMode)
    {
        MYCDC& dc = Context(m_pView);
        dc.pDefStitchEffect->sequin.bOn = 1;
        DrawRunLine(m_pView, INSIDE);
        dc.pDefStitchEffect->sequin.bOn = 0;
        dc.nInsertType = InputTool::INSERT_NONE;
        dc.nToolMode = nToolMode;
    }

    CTessaloomView* m_pView = nullptr;
};
}  // namespace

TEST_F(ViewMenuTest, ConversionEntriesGreyedWhereTheirStateIsZero)
{
    // Position in the conversion sub-menu and the conversion state that enables it.
    const std::pair<int, int> entries[] = {{0, 16}, {2, 7},  {3, 8},   {4, 10}, {5, 11}, {6, 12}, {7, 13},
                                           {8, 17}, {9, 14}, {10, 9}, {12, 3}, {13, 2}, {14, 1}};
    // A run line, manual stitches, a fill, a fill round a hole and a rectangle outline: between them each conversion
    // is offered by one and refused by another; a locked fill converts nothing.
    MYCDC& dc = Context(m_pView);
    DrawRunLine(m_pView, INSIDE);
    DrawManualStitches(INSIDE + CPoint(0, 120), 6);
    AddObject(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI, {Square(200, 0)});
    AddObject(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI, {Square(300, 0), Square(100, 0)});
    AddObject(CDesignObject::TYPE_RECTANGLE, STITCH_FILL::CODE_NONE, {Square(150, 400)});
    Command(ID_TOOL_SELECT);
    const size_t nObjects = CFigoraEngine::Of(&dc)->Objects().size();
    ASSERT_EQ(nObjects, 5u);

    std::vector<bool> seenGreyed(std::size(entries)), seenOffered(std::size(entries));
    const auto rightClick = [&](const std::string& strWhat) {
        SCOPED_TRACE(strWhat);
        ASSERT_TRUE(IsSelSomeObjs(&dc));
        bool states[CTessaloomView::EXCH_STATES] = {};
        GetExchState(&dc, states);
        const bool bMoreOutlines = IsSelMoreVectorgraph(&dc);
        ASSERT_TRUE(ReadContextMenu(m_pView, INSIDE, [&](HMENU hTrack) {
            HMENU hConvert = ::GetSubMenu(hTrack, CTessaloomView::MENU_CONVERT_POS);
            ASSERT_NE(hConvert, nullptr);
            for (size_t i = 0; i < std::size(entries); ++i)
            {
                const bool bGreyed = Greyed(hConvert, entries[i].first);
                EXPECT_EQ(bGreyed, !states[entries[i].second]) << "position " << entries[i].first;
                (bGreyed ? seenGreyed : seenOffered)[i] = true;
            }
            EXPECT_EQ(Greyed(hTrack, CTessaloomView::MENU_SHAPE_POS), !bMoreOutlines) << "one outline cannot be shaped";
            EXPECT_FALSE(Greyed(hTrack, 2)) << "cut";
        }));
    };
    // Each object alone, with 选择下一个 from nothing selected.
    for (size_t nObject = 0; nObject < nObjects; ++nObject)
    {
        Command(ID_SELECT_NONE);
        for (size_t i = 0; i <= nObject; ++i)
            Command(ID_SELECT_NEXT);
        rightClick("object " + std::to_string(nObject));
    }
    Command(ID_SELECT_ALL);
    rightClick("all");
    Command(ID_ARRANGE_LOCK);
    rightClick("all locked");
    for (size_t i = 0; i < std::size(entries); ++i)
    {
        EXPECT_TRUE(seenGreyed[i]) << "position " << entries[i].first;
        EXPECT_TRUE(seenOffered[i]) << "position " << entries[i].first;
    }
}

TEST_F(ViewMenuTest, NothingSelectedLeavesOnlyObjectProperties)
{
    ClearSystemClipboard();
    MYCDC& dc = Context(m_pView);
    dc.nInsertType = InputTool::INSERT_NONE;
    dc.nToolMode = InputTool::MODE_SELECT_ALT;
    ASSERT_TRUE(ReadContextMenu(m_pView, INSIDE, [&](HMENU hTrack) {
        ASSERT_EQ(::GetMenuItemCount(hTrack), 20);
        EXPECT_EQ(::GetMenuItemID(hTrack, 0), static_cast<UINT>(ID_OBJECT_PROPERTIES));
        int nEnabledCommands = 0;
        for (int i = 0; i < 20; ++i)
            nEnabledCommands += EnabledCommand(hTrack, i) ? 1 : 0;
        EXPECT_EQ(nEnabledCommands, 1);
        EXPECT_FALSE(Greyed(hTrack, 0));
    }));
    dc.nToolMode = 0;
}

TEST_F(ViewMenuTest, CopiedObjectsShowOnlyThePasteSubMenu)
{
    DrawRunLine(m_pView, INSIDE);
    Command(ID_TOOL_SELECT);
    Command(ID_COPY);
    Command(ID_SELECT_NONE);
    ASSERT_FALSE(IsSelSomeObjs(&Context(m_pView)));
    std::vector<UINT> shown;
    ASSERT_TRUE(ReadContextMenu(m_pView, INSIDE, [&](HMENU hTrack) { shown = Ids(hTrack); }));
    EXPECT_EQ(shown, (std::vector<UINT>{ID_PASTE, ID_PASTE_OFFSET, ID_PASTE_STITCH_CENTER, ID_PASTE_STITCH_START}));
}

TEST_F(ViewMenuTest, ToolModesPickTheMenu)
{
    // Each case on a new design, nothing copied; nFirstId 0: no menu, the press goes to the engine.
    ClearSystemClipboard();
    struct Case
    {
        const char* pszWhat;
        std::function<void(MYCDC&)> setUp;
        UINT nFirstId;
    } cases[] = {
        {"select tool", [this](MYCDC&) { Command(ID_TOOL_SELECT); }, ID_OBJECT_PROPERTIES},
        {"an insert tool", [this](MYCDC&) { Command(ID_TOOL_AUTO_STITCH); }, 0},
        {"reshape on a node",
         [this](MYCDC& dc) {
             DrawRunLine(m_pView, INSIDE);
             Command(ID_TOOL_RESHAPE);
             Move(m_pView, INSIDE);
             Press(m_pView, INSIDE);
             Release(m_pView, INSIDE);
             Pump();
             EXPECT_TRUE(IsSelPoint_Draw(&dc)) << "the click picked the line's first node";
         },
         ID_NODE_CORNER},
        {"reshape without a node", [this](MYCDC&) { Command(ID_TOOL_RESHAPE); }, 0},
        {"sequin editing on a sequin object", [this](MYCDC&) { DrawSequinLine(InputTool::MODE_EDIT_SEQUINS); },
         ID_EDIT_SEQUINS},
        {"sequin editing on another object",
         [this](MYCDC& dc) {
             DrawRunLine(m_pView, INSIDE);
             dc.nInsertType = InputTool::INSERT_NONE;
             dc.nToolMode = InputTool::MODE_EDIT_SEQUINS;
         },
         0},
        {"the matrix-mirror copy tool on a sequin object",
         [this](MYCDC&) { DrawSequinLine(InputTool::MODE_MATRIX_MIRROR); }, 0},
        {"stitch editing",
         [this](MYCDC&) {
             DrawRunLine(m_pView, INSIDE);
             Command(ID_TOOL_EDIT_STITCHES);
         },
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszWhat);
        m_pView = NewView();
        ASSERT_NE(m_pView, nullptr);
        MYCDC& dc = Context(m_pView);
        c.setUp(dc);
        EXPECT_EQ(FirstCommandShown(), c.nFirstId);
        dc.nToolMode = 0;
        dc.nInsertType = InputTool::INSERT_NONE;
    }
}

TEST_F(ViewMenuTest, SelectionFromTheEngineEnablesEditing)
{
    DrawRunLine(m_pView, INSIDE);
    Command(ID_TOOL_SELECT);
    ASSERT_TRUE(IsSelSomeObjs(&Context(m_pView))) << "the new object is the selection";
    ASSERT_TRUE(ReadContextMenu(m_pView, INSIDE, [&](HMENU hTrack) {
        EXPECT_FALSE(Greyed(hTrack, 2)) << "cut";
        HMENU hConvert = ::GetSubMenu(hTrack, CTessaloomView::MENU_CONVERT_POS);
        // Greyed as the conversion's own command is.
        EXPECT_EQ(Greyed(hConvert, 14), !CommandEnabled(m_pView, ::GetMenuItemID(hConvert, 14)));
    }));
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

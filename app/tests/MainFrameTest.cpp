/*
 * Drives the program's main frame through the fixture's Start, Restart and OpenDesign and checks
 * what it lays out, saves, shows and sends: the bars and how they persist through the profile and
 * the toolbar flags in g_GlobePara, the property bar's page table, right-clicks on toolbar
 * buttons, menus, status panes, accelerators and tool tips. The fixture's recording view collects
 * what the frame sends a design window, and tests compare that with sequences built by SentToView,
 * clearing the recorder before each step they check on its own. Popup menus run under a
 * CMenuDismisser, which fills a MenuVisit with the items, texts and rectangles it saw and then
 * closes the menu, choosing an item only when one is asked for. Several checks rest on state the
 * frame keeps between messages: the last property-bar request, the parked accelerator table and
 * the show flags.
 */
#include "AppIds.h"
#include "AppMessages.h"
#include "CMainFrame.h"
#include "CRecordingApp.h"
#include "CTessaloomDoc.h"
#include "DocumentIds.h"
#include "FunctionCode.h"
#include "KeyNames.h"
#include "Localisation.h"
#include "LiboraTest.h"
#include "MainFrameFixture.h"
#include "PropBarIds.h"
#include "resource.h"
#include <map>

namespace
{
// Aliases for the ids, under the names used in the accelerator and tool-tip tables below.
const UINT ID_EDIT_COPY_ITEM = ID_COPY;
const UINT ID_MEASURE_ITEM = ID_TOOL_MEASURE;
const UINT ID_FILE_SAVE_ITEM = ID_FILE_SAVE;

// A message the frame sent the view, with its parameters.
ExpectedMessage SentToView(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The flags make the match require a sent message, not a posted one, and equal wParam and
    // lParam; nothing else about the message is compared.
    return {message, Msg::Sent | Msg::WParam | Msg::LParam, wParam, lParam};
}

// Finds a top-level popup by its full caption, '&' mnemonic included, so callers pass the text
// exactly as the resource or language file writes it; returns NULL when no item matches.
HMENU PopupNamed(HMENU hMenuBar, LPCWSTR pszText)
{
    for (int nPos = 0; nPos < ::GetMenuItemCount(hMenuBar); ++nPos)
    {
        // Captions longer than 63 characters are cut off here and can never match.
        wchar_t szText[64] = L"";
        ::GetMenuStringW(hMenuBar, (UINT)nPos, szText, 64, MF_BYPOSITION);
        if (wcscmp(szText, pszText) == 0)
            return ::GetSubMenu(hMenuBar, nPos);
    }
    return NULL;
}

// Returns the item's full text, the part after a tab included; the buffer starts empty, so a
// command that is not in the menu gives an empty string.
CString MenuText(HMENU hMenu, UINT nID)
{
    wchar_t szText[256] = L"";
    ::GetMenuStringW(hMenu, nID, szText, 256, MF_BYCOMMAND);
    return szText;
}

class MainFrameTest : public MainFrameFixture
{
};
}  // namespace

// --- layout and bar state -------------------------------------------------------------------------

// Rectangles in failure messages.
void PrintTo(const CRect& rect, std::ostream* pStream)
{
    *pStream << "(" << rect.left << "," << rect.top << ")-(" << rect.right << "," << rect.bottom << ")";
}

// Shown too early the frame would flash its short menu, a black client area and an unpainted design window.
TEST_F(MainFrameTest, TheFrameIsMadeHiddenAtItsMaximisedSizeAndShowsPaintedAsItWasLaidOut)
{
    // Made by hand instead of through Start, so the frame can be checked after LoadFrame and
    // before anything shows it.
    m_pMain = new CMainFrame;
    TestApp().m_pMainWnd = m_pMain;
    ASSERT_TRUE(m_pMain->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    // LoadFrame itself must leave the frame hidden; the showing is left to ShowLaidOut.
    EXPECT_FALSE(m_pMain->IsWindowVisible());
    // Sizes and the colour bar's place are taken while hidden and compared after showing: equal
    // rectangles mean nothing was laid out again at show time.
    CRect rcHidden, rcMdiHidden;
    m_pMain->GetClientRect(&rcHidden);
    ::GetClientRect(m_pMain->m_hWndMDIClient, &rcMdiHidden);
    const CRect rcBarHidden = RectOf(IDR_BAR_COLOR);

    m_pMain->ShowLaidOut();
    EXPECT_TRUE(m_pMain->IsWindowVisible());
    EXPECT_TRUE(m_pMain->IsZoomed());
    CRect rcShown, rcMdiShown;
    m_pMain->GetClientRect(&rcShown);
    ::GetClientRect(m_pMain->m_hWndMDIClient, &rcMdiShown);
    EXPECT_EQ(rcShown, rcHidden) << "laid out at the size it shows with";
    EXPECT_EQ(rcMdiShown, rcMdiHidden);
    EXPECT_EQ(RectOf(IDR_BAR_COLOR), rcBarHidden);
    // No pending update region after showing means the frame and the MDI client were painted
    // before ShowLaidOut returned, not left to a later WM_PAINT.
    EXPECT_FALSE(::GetUpdateRect(m_pMain->m_hWndMDIClient, nullptr, FALSE)) << "painted at once";
    EXPECT_FALSE(::GetUpdateRect(m_pMain->m_hWnd, nullptr, FALSE));

    // Restored, it takes the place it was made at, not the whole screen.
    m_pMain->ShowWindow(SW_RESTORE);
    CRect rcRestored;
    m_pMain->GetWindowRect(&rcRestored);
    // The restored width is less than the screen's, so the frame keeps a normal restored placement
    // and not one as large as the maximised window.
    EXPECT_LT(rcRestored.Width(), ::GetSystemMetrics(SM_CXSCREEN));
}

TEST_F(MainFrameTest, FirstStartLayout)
{
    Start();
    EXPECT_TRUE(m_pMain->IsZoomed());
    // The property bar sits at the very top of the client area, above the first command-toolbar
    // row.
    CRect rectTop = WindowRectInFrame(m_pMain, &m_pMain->GetTopToolbar());
    EXPECT_TRUE(Shown(m_pMain->GetTopToolbar()));
    EXPECT_EQ(0, rectTop.top);
    EXPECT_LE(rectTop.bottom, RectOf(IDR_BAR_STANDARD).top);
    ExpectRow({IDR_BAR_STANDARD, IDR_BAR_STITCHTYPE, IDR_BAR_EFFECT});
    ExpectRow({IDR_BAR_ZOOM, IDR_BAR_MULTICOPY, IDR_BAR_ALIGN, IDR_BAR_DISPLAY});
    EXPECT_GE(RectOf(IDR_BAR_ZOOM).top, RectOf(IDR_BAR_STANDARD).bottom);
    // The slow-show bar starts hidden on a first start; the toolbar-list test relies on this as
    // well.
    EXPECT_FALSE(Shown(m_pMain->GetShowBar()));
    ExpectColumn({IDR_BAR_STITCHEDIT, IDR_BAR_SHAPING});
    ExpectColumn({IDR_BAR_INPUT, IDR_BAR_SHAPETOOLS, IDR_BAR_STEPPING});
    // Two vertical columns on the left below the second toolbar row, the second to the right of
    // the first.
    EXPECT_GE(RectOf(IDR_BAR_INPUT).left, RectOf(IDR_BAR_STITCHEDIT).right);
    EXPECT_GE(RectOf(IDR_BAR_STITCHEDIT).top, RectOf(IDR_BAR_ZOOM).bottom);

    CRect rectClient;
    m_pMain->GetClientRect(&rectClient);
    CRect rectStatus = WindowRectInFrame(m_pMain, &m_pMain->GetStatusBar());
    // The status bar ends at the client bottom and the colour bar sits directly on it, below the
    // left columns.
    EXPECT_EQ(rectClient.bottom, rectStatus.bottom);
    EXPECT_EQ(rectStatus.top, RectOf(IDR_BAR_COLOR).bottom);
    EXPECT_GE(RectOf(IDR_BAR_COLOR).top, RectOf(IDR_BAR_STEPPING).bottom);

    // Bar ids and their title strings run in parallel: for example bar id IDR_BAR_STANDARD + 2
    // must carry the string IDS_BAR_TITLE_STANDARD + 2.
    for (UINT nID = IDR_BAR_STANDARD; nID <= IDR_BAR_COLOR; ++nID)
    {
        CString strTitle, strText;
        strTitle.LoadString(IDS_BAR_TITLE_STANDARD + (nID - IDR_BAR_STANDARD));
        Bar(nID).GetWindowText(strText);
        EXPECT_EQ(strTitle, strText) << nID;
    }
    EXPECT_EQ(LoadLanguageStringCopy(IDR_MAINFRAME), m_pMain->GetTitle());
    // The thread-management window is made hidden at its first use, not at the start.
    EXPECT_TRUE(m_pMain->GetColorWayDlg().GetSafeHwnd() == NULL);
    // A second call must return the window made by the first instead of making another.
    ASSERT_TRUE(m_pMain->MakeColorWayWindow());
    const HWND hColorWay = m_pMain->GetColorWayDlg().GetSafeHwnd();
    EXPECT_TRUE(hColorWay != NULL);
    EXPECT_FALSE(m_pMain->GetColorWayDlg().IsWindowVisible());
    ASSERT_TRUE(m_pMain->MakeColorWayWindow());
    EXPECT_EQ(hColorWay, m_pMain->GetColorWayDlg().GetSafeHwnd()) << "once";
}

TEST_F(MainFrameTest, StatusPanesFollowTheBuiltInIndicatorsWhateverTheLanguage)
{
    const std::wstring strLanguage = TempFolder(L"SorvaneMainFrameLanguage") + L"\\wide.lng";
    // A language file that gives one string a very long text; the panes must still keep the ids
    // and the width order of the built-in indicators.
    ASSERT_TRUE(
        WriteUnicodeFile(strLanguage, L"[String]\r\n32986=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\r\n"));
    // The frame reads its language file from this global while starting, so it has to be set
    // before Start.
    lstrcpynW(g_szLanguageFile, strLanguage.c_str(), MAX_PATH);
    Start();
    CStatusBar& status = m_pMain->GetStatusBar();
    // Exactly four panes, with ids running on from ID_INDICATOR_STITCHES.
    ASSERT_EQ(4, status.GetCount());
    int widths[4];
    for (int i = 0; i < 4; ++i)
    {
        CRect rect;
        status.GetItemRect(i, &rect);
        widths[i] = rect.Width();
        EXPECT_EQ((UINT)ID_INDICATOR_STITCHES + i, status.GetItemID(i));
    }
    // 8, 40, 37 and 68 letters A.
    EXPECT_LT(widths[0], widths[2]);
    // The order alone is checked, not pixel widths, so the test does not hang on the font.
    EXPECT_LT(widths[2], widths[1]);
    EXPECT_LT(widths[1], widths[3]);
    ::DeleteFileW(strLanguage.c_str());
}

TEST_F(MainFrameTest, MovedAndHiddenBarsComeBackAtTheNextStart)
{
    Start();
    // Docking one bar on the left and hiding another gives the saved state two changes to carry
    // across a restart.
    m_pMain->DockControlBar(&Bar(IDR_BAR_MULTICOPY), AFX_IDW_DOCKBAR_LEFT);
    m_pMain->ShowControlBar(&Bar(IDR_BAR_SHAPING), FALSE, FALSE);
    // Docking lays the bars out again only once messages are handled, so the rectangles are read
    // after pumping.
    Pump();
    std::map<UINT, std::pair<CRect, BOOL>> before;
    for (UINT nID = IDR_BAR_STANDARD; nID <= IDR_BAR_COLOR; ++nID)
        before[nID] = {RectOf(nID), Shown(Bar(nID))};
    // Docked on the left the bar stands upright, taller than wide.
    EXPECT_GT(RectOf(IDR_BAR_MULTICOPY).Height(), RectOf(IDR_BAR_MULTICOPY).Width());

    // Restart closes the frame, which saves the bar state, and starts it again from that state.
    Restart();
    for (UINT nID = IDR_BAR_STANDARD; nID <= IDR_BAR_COLOR; ++nID)
    {
        EXPECT_EQ(before[nID].first, RectOf(nID)) << nID;
        EXPECT_EQ(before[nID].second, Shown(Bar(nID))) << nID;
    }
    EXPECT_FALSE(Shown(Bar(IDR_BAR_SHAPING)));
    // The bar's parent is the left dock bar, not only a bar moved to the left.
    EXPECT_EQ(AFX_IDW_DOCKBAR_LEFT, Bar(IDR_BAR_MULTICOPY).GetParent()->GetDlgCtrlID());
    ExpectRow({IDR_BAR_ZOOM, IDR_BAR_ALIGN, IDR_BAR_DISPLAY});  // the row closed up behind the moved bar
}

TEST_F(MainFrameTest, AStateSavedWithAllBarsHiddenComesBackFromTheFlags)
{
    Start();
    // The flags are set so that the display bar is hidden and the slow-show bar shown, the
    // opposite of the first start, to tell where the restored state comes from.
    g_GlobePara.nToolbar[14] = 0;  // 137
    g_GlobePara.nToolbar[13] = 1;  // 138
    // wParam 0 with lParam 1 hides the property bar, the status bar and every bar from 131 to 144.
    m_pMain->SendMessage(WM_BARS_SHOWHIDE, 0, 1);
    EXPECT_FALSE(Shown(m_pMain->GetTopToolbar()));
    EXPECT_FALSE(Shown(m_pMain->GetStatusBar()));
    for (UINT nID = IDR_BAR_STANDARD; nID <= IDR_BAR_COLOR; ++nID)
        EXPECT_FALSE(Shown(Bar(nID))) << nID;
    // Hiding everything leaves the flags as they were.
    EXPECT_EQ(0, g_GlobePara.nToolbar[14]);
    EXPECT_EQ(1, g_GlobePara.nToolbar[13]);

    // The bar state saved with everything hidden is not taken as it stands: the bars come back
    // shown or hidden as the flags say.
    Restart();
    EXPECT_TRUE(Shown(m_pMain->GetTopToolbar()));
    EXPECT_TRUE(Shown(m_pMain->GetStatusBar()));
    EXPECT_FALSE(Shown(Bar(IDR_BAR_DISPLAY)));
    EXPECT_TRUE(Shown(Bar(IDR_BAR_SLOWSHOW)));
    for (UINT nID : {131u, 132u, 133u, 134u, 135u, 136u, 139u, 140u, 141u, 142u, 143u, 144u})
        EXPECT_TRUE(Shown(Bar(nID))) << nID;
}

TEST_F(MainFrameTest, BarsRecordAndRestoreTheFifteenFlags)
{
    Start();
    m_pMain->ShowControlBar(&Bar(IDR_BAR_ZOOM), FALSE, FALSE);
    m_pMain->ShowControlBar(&m_pMain->GetStatusBar(), FALSE, FALSE);
    m_pMain->SendMessage(WM_BARS_RECORD, 0, 0);
    // Each flag is 1 for a shown bar: index 3 is the hidden zoom bar, index 12 the hidden status
    // bar and index 13 the slow-show bar, hidden since the first start.
    const int expected[GLOBE_PARA::TOOLBARS] = {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1};
    for (int i = 0; i < GLOBE_PARA::TOOLBARS; ++i)
        EXPECT_EQ(expected[i], g_GlobePara.nToolbar[i]) << i;

    g_GlobePara.nToolbar[3] = 1;   // 134 back
    g_GlobePara.nToolbar[12] = 1;  // status bar back
    g_GlobePara.nToolbar[0] = 0;   // 131 away
    // wParam 1 applies the flags to the bars instead of recording them.
    m_pMain->SendMessage(WM_BARS_RECORD, 1, 0);
    EXPECT_TRUE(Shown(Bar(IDR_BAR_ZOOM)));
    EXPECT_TRUE(Shown(m_pMain->GetStatusBar()));
    EXPECT_FALSE(Shown(Bar(IDR_BAR_STANDARD)));
    // Index 13 stayed 0, so the slow-show bar stays hidden, while the property bar is shown again.
    EXPECT_FALSE(Shown(Bar(IDR_BAR_SLOWSHOW)));
    EXPECT_TRUE(Shown(m_pMain->GetTopToolbar()));
}

// --- property bar ---------------------------------------------------------------------------------

namespace
{
bool TypesShown(CTopToolbar& bar)
{
    // The first stitch-type list stands for the whole set of type controls; its visibility tells
    // whether the types page is up.
    return (bar.GetDlgItem(IDC_PROPBAR_LIST_FIRST)->GetStyle() & WS_VISIBLE) != 0;
}

// The bar showing the stitch types of page 0, then told of a page it cannot show: a rebuild now hides them.
void ShowFirstPageThenPark(CTopToolbar& bar)
{
    // Page 0 with item 1 is shown first so that the types are visible, which lets a request that
    // hides them be seen.
    bar.SetPage(0, 1, 0);
    bar.UpdatePage();
    // A page number no case uses: a field still at 99 after a request shows that the request did
    // not set it.
    bar.SetPage(99, 99, 99);
}
}  // namespace

TEST_F(MainFrameTest, PropertyBarPagesFollowTheModeTable)
{
    Start();
    struct Case
    {
        int nMode, nSubMode;
        bool bTypesShown;            // after the request
        int nPage, nItem, nSubItem;  // -1: unchanged
    };
    // Each case is a mode and sub-mode, whether the types are shown afterwards and the page, item
    // and sub-item expected; for example mode 4 with sub-mode 6 must give page 8, item 6, sub-item
    // 4. The last case checks that mode -1 changes nothing.
    const Case cases[] = {
        {0, 2, true, 0, 3, 1},    {0, 7, true, 0, 6, 4},    {0, 12, false, -1, -1, -1}, {1, 5, false, 1, 0, 0},
        {2, 1, true, 2, 6, 0},    {2, 3, false, -1, -1, -1}, {3, 0, true, 3, 2, 0},     {3, 1, true, -1, -1, -1},
        {4, 6, true, 8, 6, 4},    {4, 9, true, -1, -1, -1},  {5, 0, true, 9, 1, 0},     {6, 1, true, 12, 4, 0},
        {7, 5, false, 10, 0, 0},  {8, 7, true, 7, 9, 0},     {9, 3, false, 13, 0, 0},   {10, 0, true, -1, -1, -1},
        {-1, -1, true, -1, -1, -1},
    };
    CTopToolbar& bar = m_pMain->GetTopToolbar();
    for (const Case& c : cases)
    {
        ShowFirstPageThenPark(bar);
        // SendMessage returns after the frame has handled the request, so the bar can be read at
        // once.
        m_pMain->SendMessage(WM_PROPBAR_PAGE, (WPARAM)(INT_PTR)c.nMode, c.nSubMode);
        SCOPED_TRACE(testing::Message() << c.nMode << "," << c.nSubMode);
        EXPECT_EQ(c.bTypesShown, TypesShown(bar));
        // A -1 in the table means the request leaves the field alone, so the 99 from the parking
        // remains.
        EXPECT_EQ(c.nPage < 0 ? 99 : c.nPage, bar.m_nPage);
        EXPECT_EQ(c.nItem < 0 ? 99 : c.nItem, bar.m_nItem);
        EXPECT_EQ(c.nSubItem < 0 ? 99 : c.nSubItem, bar.m_nSubItem);
    }
}

TEST_F(MainFrameTest, ALanguageChangeRepeatsTheLastPropertyBarRequest)
{
    Start();
    CTopToolbar& bar = m_pMain->GetTopToolbar();
    ShowFirstPageThenPark(bar);
    // With wParam 1 the frame repeats its last property-bar request; no request has been made yet,
    // so the parked bar stays as it is.
    m_pMain->SendMessage(WM_LANGUAGE_CHANGED, 1, 0);  // nothing requested yet
    EXPECT_TRUE(TypesShown(bar));
    EXPECT_EQ(99, bar.m_nPage);

    // Mode 4 with sub-mode 6 gives page 8, item 6, sub-item 4, and the bar is then set elsewhere
    // so that only the repeat can bring those numbers back.
    m_pMain->SendMessage(WM_PROPBAR_PAGE, 4, 6);
    bar.SetPage(0, 1, 0);
    m_pMain->SendMessage(WM_LANGUAGE_CHANGED, 1, 0);
    EXPECT_EQ(8, bar.m_nPage);
    EXPECT_EQ(6, bar.m_nItem);
    EXPECT_EQ(4, bar.m_nSubItem);

    // A request that changed nothing is stored and repeated all the same: still nothing.
    m_pMain->SendMessage(WM_PROPBAR_PAGE, 3, 1);
    // Mode 3 with sub-mode 1 sets nothing in the table, so after the repeat the bar must still
    // read 99.
    ShowFirstPageThenPark(bar);
    m_pMain->SendMessage(WM_LANGUAGE_CHANGED, 1, 0);
    EXPECT_TRUE(TypesShown(bar));
    EXPECT_EQ(99, bar.m_nPage);
    // wParam 0 only reloads the accelerators.
    m_pMain->SendMessage(WM_PROPBAR_PAGE, 9, 0);
    // Mode 9 would set page 13, so 99 after the change proves the request was not repeated.
    ShowFirstPageThenPark(bar);
    m_pMain->SendMessage(WM_LANGUAGE_CHANGED, 0, 0);
    EXPECT_TRUE(TypesShown(bar));
    EXPECT_EQ(99, bar.m_nPage);
}

// --- right-click on toolbars ----------------------------------------------------------------------

TEST_F(MainFrameTest, RightClickOnStepButtonsStepsBackwards)
{
    // Only with a design open and the property bar shown does a right-click get the frame's
    // special handling; the later tests cover the other cases.
    Start();
    OpenDesign(TRUE);
    for (UINT nID = ID_STEP_1; nID <= ID_STEP_COLOR; ++nID)
    {
        m_viewReceived.Clear();
        RightClick(IDR_BAR_STEPPING, nID);
        // For example a right-click on the step button with command ID_STEP_1 must send the view
        // the command five ids above it, with lParam 0.
        EXPECT_TRUE(m_viewReceived.Matches({SentToView(WM_COMMAND, nID + 5, 0)})) << nID;
    }
}

TEST_F(MainFrameTest, RightClickOnStitchTypeAndEffectOpensTheirParameters)
{
    Start();
    OpenDesign(TRUE);
    // Outline and satin each send two parameter messages, in this order, before the properties
    // command; the numbers are compared as the frame sends them.
    RightClick(IDR_BAR_STITCHTYPE, ID_STITCHTYPE_OUTLINE);
    MessageSequence expected = {SentToView(WM_TOOL_PARAMS, 9, 2), SentToView(WM_TOOL_PARAMS, 4, 13),
                                SentToView(WM_COMMAND, ID_OBJECT_PROPERTIES, 0)};
    EXPECT_TRUE(m_viewReceived.Matches(expected));

    m_viewReceived.Clear();
    RightClick(IDR_BAR_STITCHTYPE, ID_STITCHTYPE_SATIN);
    expected = {SentToView(WM_TOOL_PARAMS, 1, 3), SentToView(WM_TOOL_PARAMS, 9, 2), SentToView(WM_COMMAND, ID_OBJECT_PROPERTIES, 0)};
    EXPECT_TRUE(m_viewReceived.Matches(expected));

    m_viewReceived.Clear();
    RightClick(IDR_BAR_EFFECT, ID_EFFECT_SAWTOOTH);
    expected = {SentToView(WM_TOOL_PARAMS, 5, 0), SentToView(WM_COMMAND, ID_STITCH_EFFECTS, 0)};
    EXPECT_TRUE(m_viewReceived.Matches(expected));

    m_viewReceived.Clear();
    // A right-click on the grid button asks the view for its grid settings and sends no command.
    RightClick(IDR_BAR_DISPLAY, ID_DISPLAY_GRID);
    expected = {SentToView(WM_GRID_SETTINGS, 0, 0)};
    EXPECT_TRUE(m_viewReceived.Matches(expected));
}

TEST_F(MainFrameTest, RightClickOnADisabledButtonShowsTheToolbarList)
{
    Start();
    OpenDesign(TRUE);
    // A disabled button gives no command to the view; the frame offers the list of bars instead.
    m_pMain->GetToolBar(IDR_BAR_STITCHTYPE)->GetToolBarCtrl().EnableButton(ID_STITCHTYPE_OUTLINE, FALSE);
    MenuVisit visit;
    {
        // The scope ends the menu tracking, so the visit is complete when it closes.
        CMenuDismisser menus(visit);
        RightClick(IDR_BAR_STITCHTYPE, ID_STITCHTYPE_OUTLINE);
    }
    EXPECT_TRUE(visit.bSeen);
    EXPECT_TRUE(m_viewReceived.Matches({}));
    // Twelve command toolbars, the slow-show bar and the colour bar, in creation order.
    ASSERT_EQ(14u, visit.ids.size());
    EXPECT_EQ(131u, visit.ids[0]);
    EXPECT_EQ(144u, visit.ids[13]);
    // Item 7 belongs to bar 131 + 7, the slow-show bar, unchecked because it is hidden.
    EXPECT_FALSE(visit.checked[7]);  // 138 hidden
}

TEST_F(MainFrameTest, ChoosingABarInTheListTogglesItAndTellsTheView)
{
    Start();
    OpenDesign(TRUE);
    MenuVisit visit;
    // Item 4 is bar 131 + 4, the multi-copy bar, which the first start shows, so choosing it hides
    // it.
    visit.nChoose = 4;  // 135
    {
        CMenuDismisser menus(visit);
        // A button with nothing special about its right-click brings up the bar list.
        RightClick(IDR_BAR_STANDARD, ID_FILE_NEW);
        // Pumping inside the scope lets the chosen command reach the frame before the dismisser
        // goes away.
        Pump();
    }
    ASSERT_TRUE(visit.bSeen);
    EXPECT_EQ((UINT)IDR_BAR_MULTICOPY, visit.ids[4]);
    EXPECT_FALSE(Shown(Bar(IDR_BAR_MULTICOPY)));
    // The view hears of the toggle with the bar's id in wParam.
    EXPECT_TRUE(m_viewReceived.Matches({SentToView(WM_BAR_TOGGLED, IDR_BAR_MULTICOPY, 0)}));

    // Dismissed: nothing changes.
    m_viewReceived.Clear();
    // A visit with no item to choose: the menu is closed without a choice.
    MenuVisit dismissed;
    {
        CMenuDismisser menus(dismissed);
        RightClick(IDR_BAR_STANDARD, ID_FILE_NEW);
    }
    EXPECT_TRUE(dismissed.bSeen);
    EXPECT_FALSE(Shown(Bar(IDR_BAR_MULTICOPY)));
    EXPECT_TRUE(m_viewReceived.Matches({}));
}

TEST_F(MainFrameTest, WithThePropertyBarHiddenRightClicksAreOrdinary)
{
    Start();
    OpenDesign(TRUE);
    // With the property bar hidden even the step buttons, which normally send a command, give
    // neither a command nor the bar list.
    m_pMain->ShowControlBar(&m_pMain->GetTopToolbar(), FALSE, FALSE);
    MenuVisit visit;
    {
        CMenuDismisser menus(visit);
        RightClick(IDR_BAR_STEPPING, ID_STEP_1);
        RightClick(IDR_BAR_STANDARD, ID_FILE_NEW);
    }
    // No menu was seen at all, not even the bar list.
    EXPECT_FALSE(visit.bSeen);
    EXPECT_TRUE(m_viewReceived.Matches({}));
}

TEST_F(MainFrameTest, WithoutADesignRightClicksAreOrdinary)
{
    Start();
    MenuVisit visit;
    {
        CMenuDismisser menus(visit);
        // No design window is open, so there is no view to send to and no bar list either.
        RightClick(IDR_BAR_STANDARD, ID_FILE_NEW);
    }
    EXPECT_FALSE(visit.bSeen);
}

TEST_F(MainFrameTest, MouseLeavingTheViewAndEnterReachTheView)
{
    Start();
    OpenDesign(TRUE);
    CRect rectView;
    m_pView->GetWindowRect(&rectView);
    // A message as the frame's message loop would see it, given straight to PreTranslateMessage.
    MSG msg{};
    msg.hwnd = m_pMain->GetToolBar(IDR_BAR_STANDARD)->m_hWnd;
    msg.message = WM_MOUSEMOVE;
    // Five pixels above and left of the view, so outside it, while the mouse is over the standard
    // toolbar.
    msg.pt = CPoint(rectView.left - 5, rectView.top - 5);
    m_pMain->PreTranslateMessage(&msg);
    const MessageSequence expected = {SentToView(WM_NCMOUSEMOVE, 0, 0)};
    // Leaving the view area gives it one non-client mouse move with zero parameters.
    EXPECT_TRUE(m_viewReceived.Matches(expected));
    msg.pt = rectView.CenterPoint();
    m_pMain->PreTranslateMessage(&msg);
    // The sequence is unchanged, so a move inside the view adds nothing to it.
    EXPECT_TRUE(m_viewReceived.Matches(expected));

    // Enter pressed while a toolbar has the focus must hand the focus to the view.
    m_pMain->GetToolBar(IDR_BAR_STANDARD)->SetFocus();
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_RETURN;
    m_pMain->PreTranslateMessage(&msg);
    EXPECT_EQ(m_pView->m_hWnd, ::GetFocus());
}

// --- other messages -------------------------------------------------------------------------------

namespace
{
// Reads a bitmap as 32-bit pixels, so two different handles can be compared by their pictures; the
// vector has width times height times 4 bytes.
std::vector<BYTE> BitmapBits(HBITMAP hBitmap)
{
    BITMAP info{};
    ::GetObjectW(hBitmap, sizeof(info), &info);
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = info.bmWidth;
    header.bmiHeader.biHeight = info.bmHeight;
    header.bmiHeader.biPlanes = 1;
    // A fixed 32-bit format makes bitmaps loaded and converted in different ways come out alike.
    header.bmiHeader.biBitCount = 32;
    std::vector<BYTE> bits((size_t)info.bmWidth * info.bmHeight * 4);
    HDC hDC = ::GetDC(NULL);
    ::GetDIBits(hDC, hBitmap, 0, info.bmHeight, bits.data(), &header, DIB_RGB_COLORS);
    ::ReleaseDC(NULL, hDC);
    return bits;
}
}  // namespace

TEST_F(MainFrameTest, FunctionCodeButtonsTakeTheCodesPicture)
{
    Start();
    CWnd* pStart = m_pMain->GetTopToolbar().GetDlgItem(IDC_PROPBAR_STARTCODE);
    CWnd* pEnd = m_pMain->GetTopToolbar().GetDlgItem(IDC_PROPBAR_ENDCODE);
    ASSERT_NE(nullptr, pStart);
    ASSERT_NE(nullptr, pEnd);
    // wParam 0 addresses the start-code button, 1 the end-code button; lParam is the code whose
    // picture the button takes.
    m_pMain->SendMessage(WM_FUNCCODE_BUTTON, 0, FunctionCode::COLOR_CHANGE);
    HBITMAP hShown = reinterpret_cast<HBITMAP>(pStart->SendMessage(BM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(nullptr, hShown);
    HBITMAP hExpected =
        ::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDB_FUNCCODE_FIRST + FunctionCode::COLOR_CHANGE));
    // Compared by pixels, since the button may hold its own copy and not the handle loaded here.
    EXPECT_EQ(BitmapBits(hExpected), BitmapBits(hShown));
    ::DeleteObject(hExpected);
    // The end button keeps the picture of the normal code it was created with.
    hExpected = ::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDB_FUNCCODE_FIRST + FunctionCode::NORMAL));
    EXPECT_EQ(BitmapBits(hExpected), BitmapBits(reinterpret_cast<HBITMAP>(pEnd->SendMessage(BM_GETIMAGE, IMAGE_BITMAP, 0))));
    ::DeleteObject(hExpected);

    m_pMain->SendMessage(WM_FUNCCODE_BUTTON, 0, FunctionCode::SEQUIN_ON);
    // Another start code leaves the button holding the same bitmap handle as before.
    EXPECT_EQ(hShown, reinterpret_cast<HBITMAP>(pStart->SendMessage(BM_GETIMAGE, IMAGE_BITMAP, 0)));
    m_pMain->SendMessage(WM_FUNCCODE_BUTTON, 1, FunctionCode::NORMAL);
    // The end button keeps a picture after being set to the normal code.
    EXPECT_NE(nullptr, reinterpret_cast<HBITMAP>(pEnd->SendMessage(BM_GETIMAGE, IMAGE_BITMAP, 0)));
}

TEST_F(MainFrameTest, StatusTextGoesToThePaneOfItsIndicator)
{
    Start();
    const CString strText = L"针数: 1234";
    // lParam points to a CString that lives on the stack; SendMessage returns only after the frame
    // has used it.
    m_pMain->SendMessage(WM_STATUS_TEXT, ID_INDICATOR_VALUES, reinterpret_cast<LPARAM>(&strText));
    CStatusBar& status = m_pMain->GetStatusBar();
    EXPECT_EQ(strText, status.GetPaneText(status.CommandToIndex(ID_INDICATOR_VALUES)));
    // Only the pane of the indicator in wParam receives the text, not the prompt pane.
    EXPECT_NE(strText, status.GetPaneText(status.CommandToIndex(ID_INDICATOR_PROMPT)));
}

TEST_F(MainFrameTest, LanguageChangeRelabelsTitleAndMenus)
{
    Start();
    OpenDesign(TRUE);
    const std::wstring strLanguage = TempFolder(L"SorvaneMainFrameLanguage") + L"\\menus.lng";
    // The [String] section gives the title for id 127, and the sections named 127 and 128 relabel
    // the top-level items, by position, of the default menu and of the document menu.
    ASSERT_TRUE(WriteUnicodeFile(strLanguage, L"[Language]\r\nLanguage=1033\r\n[String]\r\n127=Sorvane Test\r\n"
                                              L"[127]\r\n|0=File127\r\n[128]\r\n|0=File128\r\n|1=Edit128\r\n"));
    lstrcpynW(g_szLanguageFile, strLanguage.c_str(), MAX_PATH);
    // wParam 1 reloads the texts from the language file as well.
    m_pMain->SendMessage(WM_LANGUAGE_CHANGED, 1, 0);
    EXPECT_EQ(CString(L"Sorvane Test"), m_pMain->GetTitle());
    wchar_t szText[64] = L"";
    ::GetMenuStringW(m_pMain->m_hMenuDefault, 0, szText, 64, MF_BYPOSITION);
    EXPECT_STREQ(L"File127", szText);
    // The menu a document window shares, relabelled while a design is open, not only the default
    // menu.
    HMENU hDocMenu = m_pMain->MDIGetActive()->m_hMenuShared;
    EXPECT_NE(nullptr, PopupNamed(hDocMenu, L"File128"));
    EXPECT_NE(nullptr, PopupNamed(hDocMenu, L"Edit128"));
    // Back to the built-in language: the resource's texts return.
    g_szLanguageFile[0] = L'\0';
    m_pMain->SendMessage(WM_LANGUAGE_CHANGED, 1, 0);
    // The document menu's captions come back from the resource, with their mnemonics.
    EXPECT_NE(nullptr, PopupNamed(hDocMenu, L"编辑(&E)"));
    ::DeleteFileW(strLanguage.c_str());
}

TEST_F(MainFrameTest, StartCodeMenuShowsTheCodesBelowTheButton)
{
    Start();
    CWnd* pButton = m_pMain->GetTopToolbar().GetDlgItem(IDC_PROPBAR_STARTCODE);
    ASSERT_NE(nullptr, pButton);
    CRect rectButton;
    pButton->GetWindowRect(&rectButton);
    MenuVisit visit;
    // The dismisser lives to the end of the test, so it is in place when the menu opens.
    CMenuDismisser menus(visit);
    m_pMain->SendMessage(WM_STARTCODE_MENU, 0, 0);
    ASSERT_TRUE(visit.bSeen);
    // Twelve codes, in id order, each with its text in the current language.
    ASSERT_EQ(12u, visit.ids.size());
    for (UINT i = 0; i < 12; ++i)
    {
        EXPECT_EQ(ID_FUNCCODE_FIRST + i, visit.ids[i]);
        EXPECT_EQ(std::wstring(LoadLanguageStringCopy(IDS_FUNCCODE_FIRST + i)), visit.texts[i]);
    }
    // The menu opens at the button's bottom-left corner, within four pixels.
    EXPECT_NEAR(rectButton.left, visit.rects[0].left, 4);
    EXPECT_NEAR(rectButton.bottom, visit.rects[0].top, 4);
}

TEST_F(MainFrameTest, EnvelopePopupOpensAtTheCursorWithItsPictures)
{
    Start();
    ::SetCursorPos(300, 200);
    MenuVisit visit;
    CMenuDismisser menus(visit);
    m_pMain->SendMessage(WM_POPUP_AT_CURSOR, 0, 0);
    ASSERT_TRUE(visit.bSeen);
    // Thirteen envelope commands, in id order.
    ASSERT_EQ(13u, visit.ids.size());
    for (UINT i = 0; i < 13; ++i)
        EXPECT_EQ(ID_ENVELOPE_FIRST + i, visit.ids[i]);
    EXPECT_NEAR(300, visit.rects[0].left, 4);
    EXPECT_NEAR(200, visit.rects[0].top, 4);
    // The row height shows that the items are drawn by the owner with their pictures, not as plain
    // text.
    EXPECT_EQ(19, visit.rects[0].Height());  // owner-drawn rows
}

TEST_F(MainFrameTest, SuspendedAcceleratorsComeBack)
{
    Start();
    HACCEL hTable = m_pMain->m_hAccelTable;
    ASSERT_NE(nullptr, hTable);
    // Suspending twice must not park a null table over the one parked by the first call.
    m_pMain->SuspendAccelerators(TRUE);
    m_pMain->SuspendAccelerators(TRUE);
    EXPECT_EQ(nullptr, m_pMain->m_hAccelTable);
    EXPECT_EQ(hTable, m_pMain->GetParkedAccelerators());
    // Two resumes bring back the original handle and leave the parked slot empty.
    m_pMain->SuspendAccelerators(FALSE);
    m_pMain->SuspendAccelerators(FALSE);
    EXPECT_EQ(hTable, m_pMain->m_hAccelTable);
    EXPECT_EQ(nullptr, m_pMain->GetParkedAccelerators());
}

TEST_F(MainFrameTest, SubMenusFollowTheSelectionWhetherMaximisedOrNot)
{
    Start();
    for (BOOL bMaximised : {TRUE, FALSE})
    {
        // Opened maximised first and then restored, to check both layouts of the menu bar.
        OpenDesign(bMaximised);
        HMENU hDocMenu = m_pMain->MDIGetActive()->m_hMenuShared;
        ASSERT_NE(nullptr, hDocMenu);
        HMENU hEdit = PopupNamed(hDocMenu, L"编辑(&E)");
        HMENU hArrange = PopupNamed(hDocMenu, L"排列(&A)");
        ASSERT_NE(nullptr, hEdit);
        ASSERT_NE(nullptr, hArrange);
        // The items are enabled by hand first, so greyed items afterwards can only come from the
        // frame's handling.
        for (UINT nPos : {9u, 19u, 20u})
            ::EnableMenuItem(hEdit, nPos, MF_BYPOSITION | MF_ENABLED);
        // The position in the menu bar is what changes between the two states; it must not matter.
        const int nBarPos = bMaximised ? 2 : 1;
        // lParam is the popup's index in the menu bar; the frame must find the popup by its
        // handle, whatever that index is.
        m_pMain->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hEdit), nBarPos);
        m_pMain->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hArrange), nBarPos + 4);
        for (UINT nPos : {9u, 19u, 20u})
            EXPECT_TRUE(::GetMenuState(hEdit, nPos, MF_BYPOSITION) & MF_GRAYED) << nPos << " " << bMaximised;
        // The arrange popup, whose index in the bar lies four further on, has its own greyed
        // positions.
        for (UINT nPos : {17u, 18u, 20u})
            EXPECT_TRUE(::GetMenuState(hArrange, nPos, MF_BYPOSITION) & MF_GRAYED) << nPos << " " << bMaximised;
        // The texts show that the greyed positions are the intended commands, not positions that
        // moved.
        wchar_t szText[64] = L"";
        ::GetMenuStringW(hEdit, 9, szText, 64, MF_BYPOSITION);
        EXPECT_STREQ(L"多功能复制", szText);
        ::GetMenuStringW(hEdit, 19, szText, 64, MF_BYPOSITION);
        EXPECT_STREQ(L"格式转换", szText);
        ::GetMenuStringW(hEdit, 20, szText, 64, MF_BYPOSITION);
        EXPECT_STREQ(L"封套变形", szText);
        // Closing the window and pumping leaves no design, so the next round's OpenDesign makes
        // the only active child.
        m_pMain->MDIGetActive()->SendMessage(WM_CLOSE);
        Pump();
    }
}

// --- accelerators and tool tips -------------------------------------------------------------------

TEST_F(MainFrameTest, KeyTextOfAnEntry)
{
    struct Case
    {
        BYTE fVirt;
        WORD wKey;
        const wchar_t* pszText;
    };
    // fVirt holds ACCEL flag bits: for example 23 is FVIRTKEY, FNOINVERT, FSHIFT and FALT, and
    // with key 96, the numeric-pad 0, gives "Shift+Alt+Num 0". Key 192 has no name, so only the
    // modifiers and their '+' remain, and without modifiers nothing.
    const Case cases[] = {
        {31, 9, L"Ctrl+Shift+Alt+Tab"}, {3, 107, L"Num +"}, {11, 192, L"Ctrl+"}, {3, 192, L""},
        {7, 'Z', L"Shift+Z"},           {15, 9, L"Ctrl+Shift+Tab"}, {19, 112, L"Alt+F1"}, {23, 96, L"Shift+Alt+Num 0"},
        {27, 190, L"Ctrl+Alt+."},       {3, 46, L"Delete"}, {3, 123, L"F12"}, {3, 105, L"Num 9"}, {3, '0', L"0"},
        {3, 33, L"PgUp"},               {3, 34, L"PgDn"},   {3, 8, L"Backspace"}, {3, 27, L"Esc"},
    };
    for (const Case& c : cases)
    {
        ACCEL accel{c.fVirt, c.wKey, ID_COPY};
        EXPECT_EQ(CString(c.pszText), GetAcceleratorText(accel)) << c.fVirt << " " << c.wKey;
    }
}

namespace
{
// The tip a toolbar's tool-tip control would get for its button nID (the bar hands the request to the frame).
CString ToolTipOf(CMainFrame& frame, UINT nID, bool bWide)
{
    // The request goes through the standard toolbar, as its tool-tip control would send it, and
    // the bar passes it to the frame.
    CWnd& bar = *frame.GetToolBar(IDR_BAR_STANDARD);
    if (bWide)
    {
        NMTTDISPINFOW info{};
        info.hdr.idFrom = nID;
        info.hdr.code = TTN_NEEDTEXTW;
        bar.SendMessage(WM_NOTIFY, nID, reinterpret_cast<LPARAM>(&info));
        // The frame writes into szText; the structure is zeroed first, so an unanswered request
        // gives an empty string.
        return CString(info.szText);
    }
    NMTTDISPINFOA info{};
    info.hdr.idFrom = nID;
    info.hdr.code = TTN_NEEDTEXTA;
    bar.SendMessage(WM_NOTIFY, nID, reinterpret_cast<LPARAM>(&info));
    wchar_t szWide[80] = L"";
    ::MultiByteToWideChar(CP_THREAD_ACP, 0, info.szText, -1, szWide, 80);
    return szWide;
}
}  // namespace

// Without a user table the tips carry the built-in keys as the menus show them, never a mnemonic '&'.
TEST_F(MainFrameTest, ToolTipsWithoutAUserTableShowTheBuiltInKeysAsTheMenusDo)
{
    Start();
    OpenDesign(TRUE);
    // With wParam 0 and no stored table the frame keeps the built-in accelerators.
    m_pMain->SendMessage(WM_LANGUAGE_CHANGED, 0, 0);  // no stored table: nothing changes
    HMENU hMenu = ::GetMenu(m_pMain->m_hWnd);
    const struct
    {
        UINT nID;
        const wchar_t* pszTip;
    } cases[] = {
        {ID_FILE_NEW, L"新建 Ctrl+N"},          {ID_FILE_OPEN, L"打开 Ctrl+O"},
        {ID_FILE_SAVE, L"保存 Ctrl+S"},         {ID_TOOL_MEASURE, L"测量 M"},
        {ID_EDIT_COPY_ITEM, L"复制 Ctrl+C"},    {ID_STITCHTYPE_TATAMI, L"榻榻米 Shift+M"},
        {ID_TOOL_SELECT, L"选择 O"},            {32847, L"多边选择 Ctrl+L"},
        {ID_VIEW_ZOOM_FIT, L"屏幕适应 F2"},     {ID_FILE_CLOSE, L"关闭"},  // no key
    };
    for (const auto& c : cases)
    {
        const CString strTip = ToolTipOf(*m_pMain, c.nID, true);
        EXPECT_EQ(CString(c.pszTip), strTip) << c.nID;
        // The ANSI request must give the same tip as the wide one.
        EXPECT_EQ(CString(c.pszTip), ToolTipOf(*m_pMain, c.nID, false)) << c.nID;
        const CString strMenu = MenuText(hMenu, c.nID);
        const int nTab = strMenu.Find(L'\t');
        if (nTab >= 0)
        {
            // The tip's last word is its key: "打开 Ctrl+O" gives "Ctrl+O", which must equal the
            // menu's text after the tab; items without a tab, such as close, are skipped.
            EXPECT_EQ(strMenu.Mid(nTab + 1), strTip.Mid(strTip.ReverseFind(L' ') + 1)) << "as the menu shows: " << c.nID;
        }
    }
    // While shortcuts are parked the tips still show them.
    m_pMain->SuspendAccelerators(TRUE);
    // The tips are taken from the table shown in the menus, not from the active accelerator
    // handle, which is null while parked.
    EXPECT_EQ(CString(L"新建 Ctrl+N"), ToolTipOf(*m_pMain, ID_FILE_NEW, true));
    m_pMain->SuspendAccelerators(FALSE);
}

TEST_F(MainFrameTest, AUserTableGivesTipsAndMenusItsKeys)
{
    Start();
    OpenDesign(TRUE);
    const ACCEL table[] = {
        {FVIRTKEY | FNOINVERT | FCONTROL, 'Q', ID_EDIT_COPY_ITEM},
        {FVIRTKEY | FNOINVERT | FSHIFT, 'W', ID_EDIT_COPY_ITEM},
        {FVIRTKEY | FNOINVERT, 'M', ID_MEASURE_ITEM},
        {FVIRTKEY | FNOINVERT | FALT, 'S', ID_FILE_SAVE_ITEM},
    };
    const int nCount = 4;
    // Zero is taken as success; the reload below reads the stored table.
    ASSERT_EQ(0, WriteOptionAccelerator_Export(table, nCount));
    HMENU hMenu = ::GetMenu(m_pMain->m_hWnd);
    // The measure item loses its key text first, so that a key shown afterwards can only come from
    // the reload.
    SetMenuItemText(hMenu, ID_MEASURE_ITEM, L"测量", FALSE);

    m_pMain->SendMessage(WM_LANGUAGE_CHANGED, 0, 0);
    EXPECT_EQ(CString(L"复制\tShift+W"), MenuText(hMenu, ID_EDIT_COPY_ITEM));  // the last entry writes last
    EXPECT_EQ(CString(L"测量\tM"), MenuText(hMenu, ID_MEASURE_ITEM));
    EXPECT_EQ(CString(L"保存\tCtrl+S"), MenuText(hMenu, ID_FILE_SAVE_ITEM));
    // The tip shows the first entry's key after the prompt.
    EXPECT_EQ(CString(L"复制选中的对象到剪贴板 Ctrl+Q"), ToolTipOf(*m_pMain, ID_EDIT_COPY_ITEM, true));
    // A command the table gives no key shows no key, not even its default one.
    EXPECT_EQ(CString(L"榻榻米"), ToolTipOf(*m_pMain, ID_STITCHTYPE_TATAMI, true));
    // The new table translates keys.
    ACCEL active[8] = {};
    // The new table holds just the four stored entries, the first being Ctrl+Q.
    EXPECT_EQ(nCount, ::CopyAcceleratorTableW(m_pMain->m_hAccelTable, active, 8));
    EXPECT_EQ('Q', active[0].key);
}

TEST_F(MainFrameTest, AReloadWhileSuspendedWaitsInTheParkedSlot)
{
    Start();
    const ACCEL table[] = {{FVIRTKEY | FNOINVERT | FCONTROL, 'Q', ID_EDIT_COPY_ITEM}};
    const int nCount = 1;
    ASSERT_EQ(0, WriteOptionAccelerator_Export(table, nCount));
    m_pMain->SuspendAccelerators(TRUE);
    // A reload while suspended must not set the active table, which would end the suspension.
    m_pMain->ReloadAccelerators();
    EXPECT_EQ(nullptr, m_pMain->m_hAccelTable);
    m_pMain->SuspendAccelerators(FALSE);
    ACCEL active[4] = {};
    // The table loaded while suspended, not the one parked before, comes back on resuming.
    ASSERT_EQ(1, ::CopyAcceleratorTableW(m_pMain->m_hAccelTable, active, 4));
    EXPECT_EQ('Q', active[0].key);
}

TEST_F(MainFrameTest, ToolTipOfAControlGivenByWindow)
{
    Start();
    CWnd* pButton = m_pMain->GetTopToolbar().GetDlgItem(IDC_PROPBAR_STARTCODE);
    ASSERT_NE(nullptr, pButton);
    NMTTDISPINFOW info{};
    info.hdr.idFrom = reinterpret_cast<UINT_PTR>(pButton->m_hWnd);
    info.hdr.code = TTN_NEEDTEXTW;
    // With TTF_IDISHWND, idFrom holds the control's window handle and not an id, and the frame
    // must map it back to the control.
    info.uFlags = TTF_IDISHWND;
    m_pMain->GetTopToolbar().SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    CString strTip;
    // The tip is the second '\n'-separated part of the control's string, index 1.
    AfxExtractSubString(strTip, LoadLanguageStringCopy(IDC_PROPBAR_STARTCODE), 1);
    EXPECT_EQ(strTip, CString(info.szText));
}

// --- picture --------------------------------------------------------------------------------------

TEST_F(MainFrameTest, Screenshot)
{
    Start();
    // The colour bar gets its pictures and both code buttons get codes other than normal, so the
    // picture shows them.
    m_pMain->GetColorBar().SetBitmaps(IDB_COLOR_NORMAL, IDB_COLOR_HOT, IDB_COLOR_DISABLED, TOOLBAR_MASK_COLOR);
    m_pMain->SendMessage(WM_FUNCCODE_BUTTON, 0, FunctionCode::TRIM);
    m_pMain->SendMessage(WM_FUNCCODE_BUTTON, 1, FunctionCode::COLOR_CHANGE);
    // Messages are pumped so that everything is painted before the capture.
    Pump();
    SaveScreenshot(m_pMain->m_hWnd, L"main-frame");
    EXPECT_TRUE(m_pMain->IsZoomed());
    // After the first idle time: buttons without a design to act on are greyed.
    m_pMain->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    Pump();
    SaveScreenshot(m_pMain->m_hWnd, L"main-frame-idle");
}

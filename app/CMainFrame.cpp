/*
 * Runs the main MDI frame of the embroidery program. On creation it builds the code pop-ups, the
 * property bar, the status bar and the docked toolbars, sized to the maximised frame while still
 * hidden; m_bPlacingBars turns every layout request into a delayed one until all bars and the
 * saved bar state are in. Bar visibility moves between the bars and the flags in g_GlobePara, and
 * the accelerator table moves between m_hAccelTable and a parked slot, which menu key text and
 * tool tips both read. Custom messages from views and other windows reach it through the message
 * map: file handover, function-code buttons, status text and property-bar pages.
 * PreTranslateMessage watches the mouse and keys so right-clicks on toolbars run commands, and
 * OnInitMenuPopup enables Edit and Arrange items from the document's selection.
 */
#include "CMainFrame.h"

#include "AppIds.h"
#include "AppMessages.h"
#include "CChildFrame.h"
#include "CHandoverPath.h"
#include "CTessaloomDoc.h"  // reaches into design/: Edit and Arrange follow the document's engine context
#include "DocumentIds.h"
#include "Figora.h"
#include "KeyNames.h"
#include "Libora.h"
#include "Localisation.h"
#include "PropBarIds.h"
#include "STITCH_FILL.h"
#include "resource.h"
#include <algorithm>
#include <climits>
#include <vector>
#include <windowsx.h>

// Class name PreCreateWindow puts in the CREATESTRUCT; creation fails unless a window class of
// this name has been registered before the frame is made.
const wchar_t MAIN_WINDOW_CLASS[] = L"SorvaneEmbroideryClassName";

namespace
{
// Base style of every toolbar made here; WS_VISIBLE is added per bar, except for the slow-show
// bar, which CreateShowBar makes hidden.
const DWORD kToolBarStyle = WS_CHILD | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_BORDER_3D;
// Sides a horizontal bar may dock at: the top or the bottom edge only.
const DWORD kHorizontalSides = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
// Status-bar panes from left to right; OnStatusText looks a pane up by its ID, so this order sets
// only where each pane stands.
const UINT kIndicators[] = {ID_INDICATOR_STITCHES, ID_INDICATOR_POSITION, ID_INDICATOR_VALUES, ID_INDICATOR_PROMPT};
// The twelve function codes: commands of the code pop-ups, each with its text and picture.
const UINT kFuncCodeCount = ID_FUNCCODE_LAST - ID_FUNCCODE_FIRST + 1;
// A right-click on a stepping button runs the same step backwards.
const UINT kReverseStepOffset = ID_STEP_BACK_1 - ID_STEP_1;
// Size of the szText buffer of NMTTDISPINFO; copies into it keep at most 79 characters and a
// terminator.
const int kTipChars = 80;
// Pop-ups of the document menu whose sub-menus follow the selection.
const int kEditMenu = 1;
// Zero-based pop-up indexes as MenuBarPopup counts them, skipping the system-menu bitmap: 1 is the
// second pop-up, 5 the sixth.
const int kArrangeMenu = 5;

// The two tool parameters a right-click on a stitch-type button sends before the object properties: the button's
// stitch type, and the object sheet at its stitch-type page.
struct TOOL_PARAM
{
    // Sent as the WPARAM of WM_TOOL_PARAMS.
    WPARAM wKind;
    // Sent as the LPARAM of WM_TOOL_PARAMS.
    LPARAM lCode;
};
// Shared step that opens the fill page; satin sends it second, every other stitch type first.
constexpr TOOL_PARAM kFillPage = {TOOL_PARAM_SHEET_PAGE, TOOL_PARAM_FILL_PAGE};
// One row per stitch-type button: RunRightClickCommand matches nCommand to the clicked button,
// then sends first, then second, then ID_OBJECT_PROPERTIES.
struct STITCH_TYPE_PARAMS
{
    UINT nCommand;
    TOOL_PARAM first;
    TOOL_PARAM second;
};
using Code = STITCH_FILL;
// A stitch-type button missing from this table is not handled by RunRightClickCommand, so a
// right-click on it opens the bar list instead.
const STITCH_TYPE_PARAMS kStitchTypeParams[] = {
    {ID_STITCHTYPE_SATIN, {TOOL_PARAM_SATIN, Code::CODE_SATIN}, kFillPage},
    {ID_STITCHTYPE_TATAMI, kFillPage, {TOOL_PARAM_TATAMI, Code::CODE_TATAMI}},
    {ID_STITCHTYPE_E, kFillPage, {TOOL_PARAM_E, Code::CODE_ECHAR}},
    {ID_STITCHTYPE_OUTLINE, kFillPage, {TOOL_PARAM_CONTOUR, Code::CODE_CONTOUR}},
    {ID_STITCHTYPE_GRID, kFillPage, {TOOL_PARAM_GRID, Code::CODE_GRID}},
    {ID_STITCHTYPE_MOTIF, kFillPage, {TOOL_PARAM_MOTIF, Code::CODE_MOTIF}},
    {ID_STITCHTYPE_TEXTURE, kFillPage, {TOOL_PARAM_TEXTURE, Code::CODE_TEXTURE}},
    {ID_STITCHTYPE_STRAIGHT, kFillPage, {TOOL_PARAM_LINE, Code::CODE_LINE}},
    {ID_STITCHTYPE_TOWEL, kFillPage, {TOOL_PARAM_TOWEL, Code::CODE_TOWEL}},
};

// Property-bar pages: (mode, sub-mode) -> (page, item, sub-item). ANY matches every sub-mode of its mode.
const int ANY = INT_MIN;
using Bar = CTopToolbar;
// One row of a mode's page list; OnPropBarPage takes the first row whose nSubMode equals the
// requested sub-mode or is ANY.
struct PAGE_ENTRY
{
    int nSubMode;
    int nPage;
    int nItem;
    int nSubItem;
};
// Default mode: sub-modes 0 to 11, each with its own item; the three tatami sub-modes differ only
// in the sub-item.
const PAGE_ENTRY kPagesDefaults[] = {{0, Bar::PAGE_DEFAULTS, Bar::ITEM_RUN, Bar::SUB_NONE},
                                     {1, Bar::PAGE_DEFAULTS, Bar::ITEM_SATIN, Bar::SUB_NONE},
                                     {2, Bar::PAGE_DEFAULTS, Bar::ITEM_TATAMI, Bar::SUB_TATAMI_OFFSETS},
                                     {3, Bar::PAGE_DEFAULTS, Bar::ITEM_TATAMI, Bar::SUB_TATAMI_ANGLE},
                                     {4, Bar::PAGE_DEFAULTS, Bar::ITEM_TATAMI, Bar::SUB_TATAMI_PATTERN},
                                     {5, Bar::PAGE_DEFAULTS, Bar::ITEM_ECHAR, Bar::SUB_NONE},
                                     {6, Bar::PAGE_DEFAULTS, Bar::ITEM_CONTOUR, Bar::SUB_NONE},
                                     {7, Bar::PAGE_DEFAULTS, Bar::ITEM_MOTIF, Bar::SUB_MOTIF},
                                     {8, Bar::PAGE_DEFAULTS, Bar::ITEM_TEXTURE, Bar::SUB_NONE},
                                     {9, Bar::PAGE_DEFAULTS, Bar::ITEM_GRID, Bar::SUB_NONE},
                                     {10, Bar::PAGE_DEFAULTS, Bar::ITEM_LINE, Bar::SUB_NONE},
                                     {11, Bar::PAGE_DEFAULTS, Bar::ITEM_TOWEL, Bar::SUB_NONE}};
// A single ANY row, so every sub-mode of this mode shows the manual page with no item picked.
const PAGE_ENTRY kPagesManual[] = {{ANY, Bar::PAGE_MANUAL, Bar::ITEM_UNSET, Bar::SUB_NONE}};
// Run line knows only sub-modes 0 and 1; its mode row sets bUpdateOthers, so any other sub-mode
// refreshes the current page without switching it.
const PAGE_ENTRY kPagesRunLine[] = {{0, Bar::PAGE_RUN_LINE, Bar::ITEM_RUN, Bar::SUB_NONE},
                                    {1, Bar::PAGE_RUN_LINE, Bar::ITEM_MOTIF, Bar::SUB_NONE}};
// Column has no row for sub-mode 1 and bUpdateOthers is false: a request for (column, 1) is
// recorded but leaves the bar untouched.
const PAGE_ENTRY kPagesColumn[] = {{0, Bar::PAGE_COLUMN, Bar::ITEM_SATIN, Bar::SUB_NONE},
                                   {2, Bar::PAGE_COLUMN, Bar::ITEM_TATAMI, Bar::SUB_TATAMI_OFFSETS},
                                   {3, Bar::PAGE_COLUMN, Bar::ITEM_TATAMI, Bar::SUB_TATAMI_ANGLE},
                                   {4, Bar::PAGE_COLUMN, Bar::ITEM_TATAMI, Bar::SUB_TATAMI_PATTERN},
                                   {5, Bar::PAGE_COLUMN, Bar::ITEM_ECHAR, Bar::SUB_NONE},
                                   {6, Bar::PAGE_COLUMN, Bar::ITEM_CONTOUR, Bar::SUB_NONE},
                                   {7, Bar::PAGE_COLUMN, Bar::ITEM_TEXTURE, Bar::SUB_NONE},
                                   {8, Bar::PAGE_COLUMN, Bar::ITEM_LINE, Bar::SUB_NONE}};
// Fill counts from satin at 0, so the same stitch item sits one sub-mode lower here than in the
// column list (tatami offsets: 1 here, 2 there).
const PAGE_ENTRY kPagesFill[] = {{0, Bar::PAGE_FILL, Bar::ITEM_SATIN, Bar::SUB_NONE},
                                 {1, Bar::PAGE_FILL, Bar::ITEM_TATAMI, Bar::SUB_TATAMI_OFFSETS},
                                 {2, Bar::PAGE_FILL, Bar::ITEM_TATAMI, Bar::SUB_TATAMI_ANGLE},
                                 {3, Bar::PAGE_FILL, Bar::ITEM_TATAMI, Bar::SUB_TATAMI_PATTERN},
                                 {4, Bar::PAGE_FILL, Bar::ITEM_ECHAR, Bar::SUB_NONE},
                                 {5, Bar::PAGE_FILL, Bar::ITEM_TEXTURE, Bar::SUB_NONE},
                                 {6, Bar::PAGE_FILL, Bar::ITEM_MOTIF, Bar::SUB_MOTIF},
                                 {7, Bar::PAGE_FILL, Bar::ITEM_GRID, Bar::SUB_NONE},
                                 {8, Bar::PAGE_FILL, Bar::ITEM_TOWEL, Bar::SUB_NONE}};
const PAGE_ENTRY kPagesBranch[] = {{0, Bar::PAGE_BRANCH, Bar::ITEM_RUN, Bar::SUB_NONE}};
const PAGE_ENTRY kPagesApplique[] = {{0, Bar::PAGE_APPLIQUE, Bar::ITEM_SATIN, Bar::SUB_NONE},
                                     {1, Bar::PAGE_APPLIQUE, Bar::ITEM_ECHAR, Bar::SUB_NONE}};
// Star, like manual and outlines, uses one ANY row and shows its page for every sub-mode.
const PAGE_ENTRY kPagesStar[] = {{ANY, Bar::PAGE_STAR, Bar::ITEM_UNSET, Bar::SUB_NONE}};
const PAGE_ENTRY kPagesText[] = {{0, Bar::PAGE_TEXT, Bar::ITEM_RUN, Bar::SUB_NONE},
                                 {1, Bar::PAGE_TEXT, Bar::ITEM_SATIN, Bar::SUB_NONE},
                                 {2, Bar::PAGE_TEXT, Bar::ITEM_TATAMI, Bar::SUB_TATAMI_OFFSETS},
                                 {3, Bar::PAGE_TEXT, Bar::ITEM_TATAMI, Bar::SUB_TATAMI_ANGLE},
                                 {4, Bar::PAGE_TEXT, Bar::ITEM_TATAMI, Bar::SUB_TATAMI_PATTERN},
                                 {5, Bar::PAGE_TEXT, Bar::ITEM_ECHAR, Bar::SUB_NONE},
                                 {6, Bar::PAGE_TEXT, Bar::ITEM_TEXTURE, Bar::SUB_NONE},
                                 {7, Bar::PAGE_TEXT, Bar::ITEM_LINE, Bar::SUB_NONE}};
const PAGE_ENTRY kPagesOutlines[] = {{ANY, Bar::PAGE_OUTLINES, Bar::ITEM_UNSET, Bar::SUB_NONE}};
// One row per property-bar mode, found by a linear search on nMode; a mode missing here makes
// OnPropBarPage do nothing beyond recording it.
struct PAGE_MODE
{
    int nMode;
    const PAGE_ENTRY* pEntries;
    size_t nCount;
    bool bUpdateOthers;  // an unlisted sub-mode still refreshes the page
};
// The count comes from the array's size, so adding a row to a page list needs no other edit; the
// argument must be a real array, not a pointer.
#define PAGE_MODE_OF(mode, entries, others)                                                                            \
    {                                                                                                                  \
        mode, entries, sizeof(entries) / sizeof(entries[0]), others                                                    \
    }
const PAGE_MODE kPageModes[] = {
    PAGE_MODE_OF(PROPBAR_DEFAULTS, kPagesDefaults, true),  PAGE_MODE_OF(PROPBAR_MANUAL, kPagesManual, false),
    PAGE_MODE_OF(PROPBAR_RUN_LINE, kPagesRunLine, true),   PAGE_MODE_OF(PROPBAR_COLUMN, kPagesColumn, false),
    PAGE_MODE_OF(PROPBAR_FILL, kPagesFill, false),         PAGE_MODE_OF(PROPBAR_BRANCH, kPagesBranch, false),
    PAGE_MODE_OF(PROPBAR_APPLIQUE, kPagesApplique, false), PAGE_MODE_OF(PROPBAR_STAR, kPagesStar, false),
    PAGE_MODE_OF(PROPBAR_TEXT, kPagesText, true),          PAGE_MODE_OF(PROPBAR_OUTLINES, kPagesOutlines, false),
};
#undef PAGE_MODE_OF

// The nth pop-up of a menu bar, not counting the bitmap item of a maximised design window's system menu.
HMENU MenuBarPopup(HMENU hMenuBar, int nPopup)
{
    // Walks the bar by position and counts down nPopup only on readable, non-bitmap items: with a
    // maximised child's bitmap at position 0, nPopup 1 returns the pop-up at position 2. Fewer
    // pop-ups than asked gives NULL.
    for (int nPos = 0, nCount = ::GetMenuItemCount(hMenuBar); nPos < nCount; ++nPos)
    {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_SUBMENU;
        if (!::GetMenuItemInfoW(hMenuBar, (UINT)nPos, TRUE, &info) || (info.fType & MFT_BITMAP) != 0)
            continue;
        if (nPopup-- == 0)
            return info.hSubMenu;
    }
    return NULL;
}

// Maps a bar's alignment bits to MFC's dock-bar ID. Top is tested first, so a style with both top
// and bottom (as kHorizontalSides) gives the top dock bar; a style with no alignment bit gives the
// right one.
UINT DockBarOf(DWORD dwBarStyle)
{
    if (dwBarStyle & CBRS_ALIGN_TOP)
        return AFX_IDW_DOCKBAR_TOP;
    if (dwBarStyle & CBRS_ALIGN_BOTTOM)
        return AFX_IDW_DOCKBAR_BOTTOM;
    return (dwBarStyle & CBRS_ALIGN_LEFT) ? AFX_IDW_DOCKBAR_LEFT : AFX_IDW_DOCKBAR_RIGHT;
}

// Reads the window's own WS_VISIBLE bit, so a bar counts as visible even while the frame itself is
// still hidden during OnCreate; a window not yet created counts as hidden.
BOOL HasVisibleStyle(const CWnd& wnd)
{
    return wnd.GetSafeHwnd() != NULL && (wnd.GetStyle() & WS_VISIBLE) != 0;
}

// Docked or floating: a bar the user placed, as opposed to one standing on the frame's edge.
BOOL IsHeldByDockBar(const CControlBar& bar)
{
    return bar.m_pDockBar != NULL || bar.IsFloating();
}

// A button counts only when its state can be read and says enabled.
BOOL IsButtonEnabledAt(CToolBar& bar, int nIndex)
{
    // GetButton fails for an index past the last button, and GetState returns -1 for a command the
    // control does not hold; both count as disabled.
    TBBUTTON button{};
    CToolBarCtrl& ctrl = bar.GetToolBarCtrl();
    if (!ctrl.GetButton(nIndex, &button))
        return FALSE;
    const int nState = ctrl.GetState(button.idCommand);
    return nState != -1 && (nState & TBSTATE_ENABLED) != 0;
}
// NEW_ROW docks with MFC's default placement on the bar's side; BESIDE drops one pixel right of
// the neighbour, BELOW one pixel under it.
enum Placement { NEW_ROW, BESIDE, BELOW };

struct BAR_LAYOUT
{
    UINT nID;
    UINT nTitle;
    UINT nBitmaps[3];  // normal, hot, disabled
    // Creation alignment of the bar, and the side whose dock bar BarParent picks when there is no
    // neighbour.
    DWORD dwSide;
    // Sides the user may later dock the bar at, given to EnableDocking.
    DWORD dwDockable;
    Placement nPlacement;
    // The bar this one goes beside or below; it must come earlier in kLayout so GetToolBar can
    // return it, and it must be one of m_wndToolBars.
    UINT nNeighbour;
};
// The first-start layout in creation order: the twelve toolbars with the slow-show bar after 137, then the
// colour bar.
const BAR_LAYOUT kLayout[] = {
    {IDR_BAR_STANDARD, IDS_BAR_TITLE_STANDARD, {IDB_STANDARD_NORMAL, IDB_STANDARD_HOT, IDB_STANDARD_DISABLED}, CBRS_TOP, kHorizontalSides, NEW_ROW, 0},
    {IDR_BAR_STITCHTYPE, IDS_BAR_TITLE_STITCHTYPE, {IDB_STITCHTYPE_NORMAL, IDB_STITCHTYPE_HOT, IDB_STITCHTYPE_DISABLED}, CBRS_TOP, kHorizontalSides, BESIDE, IDR_BAR_STANDARD},
    {IDR_BAR_EFFECT, IDS_BAR_TITLE_EFFECT, {IDB_EFFECT_NORMAL, IDB_EFFECT_HOT, IDB_EFFECT_DISABLED}, CBRS_TOP, kHorizontalSides, BESIDE, IDR_BAR_STITCHTYPE},
    {IDR_BAR_ZOOM, IDS_BAR_TITLE_ZOOM, {IDB_ZOOM_NORMAL, IDB_ZOOM_HOT, IDB_ZOOM_DISABLED}, CBRS_TOP, kHorizontalSides, NEW_ROW, 0},
    {IDR_BAR_MULTICOPY, IDS_BAR_TITLE_MULTICOPY, {IDB_MULTICOPY_NORMAL, IDB_MULTICOPY_HOT, IDB_MULTICOPY_DISABLED}, CBRS_TOP, kHorizontalSides, BESIDE, IDR_BAR_ZOOM},
    {IDR_BAR_ALIGN, IDS_BAR_TITLE_ALIGN, {IDB_ALIGN_NORMAL, IDB_ALIGN_HOT, IDB_ALIGN_DISABLED}, CBRS_TOP, kHorizontalSides, BESIDE, IDR_BAR_MULTICOPY},
    {IDR_BAR_DISPLAY, IDS_BAR_TITLE_DISPLAY, {IDB_DISPLAY_NORMAL, IDB_DISPLAY_HOT, IDB_DISPLAY_DISABLED}, CBRS_TOP, kHorizontalSides, BESIDE, IDR_BAR_ALIGN},
    {IDR_BAR_SLOWSHOW, IDS_BAR_TITLE_SLOWSHOW, {IDB_SLOWSHOW_NORMAL, IDB_SLOWSHOW_HOT, IDB_SLOWSHOW_DISABLED}, CBRS_TOP, kHorizontalSides, NEW_ROW, 0},
    {IDR_BAR_STITCHEDIT, IDS_BAR_TITLE_STITCHEDIT, {IDB_STITCHEDIT_NORMAL, IDB_STITCHEDIT_HOT, IDB_STITCHEDIT_DISABLED}, CBRS_LEFT, CBRS_ALIGN_LEFT, NEW_ROW, 0},
    {IDR_BAR_SHAPING, IDS_BAR_TITLE_SHAPING, {IDB_SHAPING_NORMAL, IDB_SHAPING_HOT, IDB_SHAPING_DISABLED}, CBRS_LEFT, CBRS_ALIGN_ANY, BELOW, IDR_BAR_STITCHEDIT},
    {IDR_BAR_INPUT, IDS_BAR_TITLE_INPUT, {IDB_INPUT_NORMAL, IDB_INPUT_HOT, IDB_INPUT_DISABLED}, CBRS_LEFT, CBRS_ALIGN_LEFT, NEW_ROW, 0},
    {IDR_BAR_SHAPETOOLS, IDS_BAR_TITLE_SHAPETOOLS, {IDB_SHAPETOOLS_NORMAL, IDB_SHAPETOOLS_HOT, IDB_SHAPETOOLS_DISABLED}, CBRS_LEFT, CBRS_ALIGN_LEFT, BELOW, IDR_BAR_INPUT},
    {IDR_BAR_STEPPING, IDS_BAR_TITLE_STEPPING, {IDB_STEPPING_NORMAL, IDB_STEPPING_HOT, IDB_STEPPING_DISABLED}, CBRS_LEFT, CBRS_ALIGN_LEFT, BELOW, IDR_BAR_SHAPETOOLS},
    {IDR_BAR_COLOR, IDS_BAR_TITLE_COLOR, {IDB_COLOR_NORMAL, IDB_COLOR_HOT, IDB_COLOR_DISABLED}, CBRS_BOTTOM, kHorizontalSides, NEW_ROW, 0},
};
// Index of the slow-show bar, which CreateShowBar makes into m_wndShowBar rather than a slot of
// m_wndToolBars; the colour bar's index is also where the toolbar loop stops.
const int kSlowShowLayout = 7;
const int kColorLayout = 13;

// The bar of each visibility flag: 131, 139, 144, 134, 141, 142, 136, 143, 135, 140, 132, 133, status bar,
// 138, 137.
const UINT kFlagBars[GLOBE_PARA::TOOLBARS] = {
    IDR_BAR_STANDARD, IDR_BAR_STITCHEDIT, IDR_BAR_COLOR,    IDR_BAR_ZOOM,       IDR_BAR_INPUT,
    IDR_BAR_SHAPETOOLS, IDR_BAR_ALIGN,  IDR_BAR_STEPPING, IDR_BAR_MULTICOPY,  IDR_BAR_SHAPING,
    IDR_BAR_STITCHTYPE, IDR_BAR_EFFECT, AFX_IDW_STATUS_BAR, IDR_BAR_SLOWSHOW, IDR_BAR_DISPLAY};
}  // namespace

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_ACTIVATE()
    ON_WM_INITMENUPOPUP()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CMainFrame::OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, &CMainFrame::OnToolTipText)
    ON_MESSAGE(WM_HANDOVER_FILE, &CMainFrame::OnHandoverFile)
    ON_MESSAGE(WM_BARS_SHOWHIDE, &CMainFrame::OnBarsShowHide)
    ON_MESSAGE(WM_FUNCCODE_BUTTON, &CMainFrame::OnFuncCodeButton)
    ON_MESSAGE(WM_LANGUAGE_CHANGED, &CMainFrame::OnLanguageChanged)
    ON_MESSAGE(WM_BARS_RECORD, &CMainFrame::OnBarsRecord)
    ON_MESSAGE(WM_STARTCODE_MENU, &CMainFrame::OnStartCodeMenu)
    ON_MESSAGE(WM_ENDCODE_MENU, &CMainFrame::OnEndCodeMenu)
    ON_MESSAGE(WM_STATUS_TEXT, &CMainFrame::OnStatusText)
    ON_MESSAGE(WM_POPUP_AT_CURSOR, &CMainFrame::OnPopupAtCursor)
    ON_MESSAGE(WM_PROPBAR_PAGE, &CMainFrame::OnPropBarPage)
    ON_MESSAGE(WM_SHORTCUTS_IN_FORCE, &CMainFrame::OnShortcutsInForce)
    ON_MESSAGE(WM_SHORTCUTS_CHANGED, &CMainFrame::OnShortcutsChanged)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : m_strStateSection(L"Settings\\State"), m_bPlacingBars(FALSE), m_hAccelParked(NULL), m_pAccelTable(NULL),
      m_nAccelCount(0), m_nLastPropMode(-1), m_nLastPropSubMode(-1), m_hCodeBitmaps{NULL, NULL}
{
}

// Frees what the frame holds itself: the accelerator array, the colour-way window if made, the
// parked table and the two code-button bitmaps.
CMainFrame::~CMainFrame()
{
    delete[] m_pAccelTable;
    if (m_wndColorWay.GetSafeHwnd() != NULL)
        m_wndColorWay.DestroyWindow();
    if (m_hAccelParked != NULL)
        ::DestroyAcceleratorTable(m_hAccelParked);
    for (HBITMAP hBitmap : m_hCodeBitmaps)
    {
        if (hBitmap != NULL)
            ::DeleteObject(hBitmap);
    }
}

// The base class fills the default frame style first; only the class name is replaced.
BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIFrameWnd::PreCreateWindow(cs))
        return FALSE;
    cs.lpszClass = MAIN_WINDOW_CLASS;
    return TRUE;
}

// wParam carries a global atom naming a file. A path that cannot be read or is not accepted
// returns 0 and leaves the atom in place; an accepted one is opened and its atom deleted,
// returning 1 whatever the open gave.
LRESULT CMainFrame::OnHandoverFile(WPARAM wParam, LPARAM)
{
    const ATOM atom = static_cast<ATOM>(wParam);
    // An ATOM is 16 bits: a wParam such as 0x10001 would narrow to 1, so any value that does not
    // survive the narrowing is refused.
    if (static_cast<WPARAM>(atom) != wParam)
        return 0;
    CString strPath;
    if (!CHandoverPath::ReadAtom(atom, strPath) || CHandoverPath::Check(strPath) != CHandoverPath::Accepted)
        return 0;
    RestoreForHandover();
    AfxGetApp()->OpenDocumentFile(strPath);
    ::GlobalDeleteAtom(atom);
    return 1;
}

void CMainFrame::RestoreForHandover()
{
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN);
    const int cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    // Restores unless the window is larger than the screen by more than a pixel. A minimised frame
    // (a small rect) is restored; a maximised one, whose frame reaches past the screen's edges,
    // stays maximised.
    if (cxScreen >= rcWindow.Width() - 1 && cyScreen >= rcWindow.Height() - 1)
        ShowWindow(SW_RESTORE);
}

// --- creation -------------------------------------------------------------------------------------

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Title from the language strings, not the resource string MFC would use.
    SetTitle(LoadLanguageStringCopy(IDR_MAINFRAME));
    CreatePopups();
    // Returning -1 makes the window's creation fail.
    if (!m_wndTopToolbar.CreateBar(this) || !CreateStatusBar())
        return -1;
    // Shown earlier, the frame would flash its short menu, a black client area and an unpainted design window. At its
    // shown size before the bars come, the bars are laid out once, at the end, at that size.
    TakeMaximisedSize();
    // Makes MFC's four dock bars; before this GetControlBar finds none, so BarParent would give
    // the frame and DockControlBar could not dock.
    EnableDocking(CBRS_ALIGN_ANY);
    // While set, each dock and the state load below only mark the layout dirty (see RecalcLayout),
    // so the frame lays out once at 322.
    m_bPlacingBars = TRUE;
    if (!CreateDockedBars())
        return -1;
    // The saved state places the bars as the user left them, over the first-start layout just
    // made.
    LoadBarState(m_strStateSection);
    m_bPlacingBars = FALSE;
    RecalcLayout();
    // A layout saved while printing hid every bar comes back from the flags.
    if (!HasVisibleStyle(m_wndTopToolbar))
        OnBarsShowHide(0, SHOW_BARS);
    return 0;
}

// In creation order, each placed as the first-start layout says.
BOOL CMainFrame::CreateDockedBars()
{
    // nBar advances for every layout but the slow-show one, so m_wndToolBars gets its twelve bars
    // in kLayout order; any failed bar stops creation.
    for (int nLayout = 0, nBar = 0; nLayout < kColorLayout; ++nLayout)
    {
        const BOOL bCreated = nLayout == kSlowShowLayout ? CreateShowBar(nLayout)
                                                         : CreateToolBar(m_wndToolBars[nBar++], nLayout);
        if (!bCreated)
            return FALSE;
    }
    return CreateColorBar(kColorLayout);
}

// During bar placement only DelayRecalcLayout runs, which marks the frame to lay out later instead
// of now.
void CMainFrame::RecalcLayout(BOOL bNotify)
{
    if (m_bPlacingBars)
        DelayRecalcLayout(bNotify);
    else
        CMDIFrameWnd::RecalcLayout(bNotify);
}

// Keeps the normal rect before resizing, then sizes the still hidden frame to exactly where a
// maximised frame would stand, so the bars are laid out at the size the user first sees.
void CMainFrame::TakeMaximisedSize()
{
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    GetWindowPlacement(&placement);
    m_rcRestored = placement.rcNormalPosition;
    // A maximised window's frame lies outside the work area: its edges as the system measures them, from the style
    // without the caption's border line.
    CRect rcBorder(0, 0, 0, 0);
    ::AdjustWindowRectEx(&rcBorder, GetStyle() & ~WS_BORDER, FALSE, GetExStyle());
    CRect rcWork;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    // Negating left and top grows the work area outward on all four sides: with the example
    // borders, (0, 0, 1920, 1040) becomes (-8, -8, 1928, 1048).
    rcWork.InflateRect(-rcBorder.left, -rcBorder.top, rcBorder.right, rcBorder.bottom);
    // No redraw: the frame is not shown yet.
    SetWindowPos(NULL, rcWork.left, rcWork.top, rcWork.Width(), rcWork.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

// After the SetWindowPos in TakeMaximisedSize the normal rect is the maximised size, so restoring
// would still fill the screen; the rect kept before it is written back.
void CMainFrame::ShowLaidOut()
{
    ShowWindow(SW_SHOWMAXIMIZED);
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    GetWindowPlacement(&placement);
    placement.rcNormalPosition = m_rcRestored;
    SetWindowPlacement(&placement);
    UpdateWindow();
}

void CMainFrame::CreatePopups()
{
    // The envelope items get empty text; MakeOwnerDraw hands their drawing to the menu itself.
    m_menuEnvelope.CreatePopupMenu();
    for (UINT nID = ID_ENVELOPE_FIRST; nID <= ID_ENVELOPE_LAST; ++nID)
        m_menuEnvelope.AppendMenu(MF_STRING, nID, L"");
    m_menuEnvelope.MakeOwnerDraw(&m_menuEnvelope);
    for (CDrawMenu* pMenu : {&m_menuStartCode, &m_menuEndCode})
    {
        pMenu->CreatePopupMenu();
        // Each code menu holds kFuncCodeCount items, IDs ID_FUNCCODE_FIRST onward, with texts from
        // the string IDs in the same order.
        for (UINT nCode = 0; nCode < kFuncCodeCount; ++nCode)
            pMenu->AppendMenu(MF_STRING, ID_FUNCCODE_FIRST + nCode,
                              LoadLanguageStringCopy(IDS_FUNCCODE_FIRST + nCode));
        pMenu->MakeOwnerDraw(pMenu);
    }
}

// Created visible and at the bottom; SetIndicators gives one pane per entry of kIndicators.
BOOL CMainFrame::CreateStatusBar()
{
    return m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) &&
           m_wndStatusBar.SetIndicators(kIndicators, sizeof(kIndicators) / sizeof(kIndicators[0]));
}

BOOL CMainFrame::CreateToolBar(CBaseBar& bar, int nLayout)
{
    const BAR_LAYOUT& layout = kLayout[nLayout];
    // Only the input bar gets TBSTYLE_ALTDRAG, letting its buttons be dragged with Alt held.
    const DWORD dwCtrlStyle = TBSTYLE_FLAT | (layout.nID == IDR_BAR_INPUT ? TBSTYLE_ALTDRAG : 0);
    // Made inside the dock bar it will go to, then given its buttons from the toolbar resource of
    // the same ID; either failure fails the bar.
    if (!bar.CreateEx(BarParent(nLayout), dwCtrlStyle, kToolBarStyle | WS_VISIBLE | layout.dwSide, CRect(0, 0, 0, 0),
                      layout.nID) ||
        !bar.LoadBarResource(layout.nID))
        return FALSE;
    bar.SetBitmaps(layout.nBitmaps[0], layout.nBitmaps[1], layout.nBitmaps[2], TOOLBAR_MASK_COLOR);
    PlaceBar(bar, nLayout);
    return TRUE;
}

// Unlike the other bars it is made without WS_VISIBLE; its controls are created after the bitmaps
// and before it is docked.
BOOL CMainFrame::CreateShowBar(int nLayout)
{
    const BAR_LAYOUT& layout = kLayout[nLayout];
    if (!m_wndShowBar.CreateEx(BarParent(nLayout), TBSTYLE_FLAT, kToolBarStyle | layout.dwSide, CRect(0, 0, 0, 0),
                               layout.nID) ||
        !m_wndShowBar.LoadBarResource(layout.nID))
        return FALSE;
    m_wndShowBar.SetBitmaps(layout.nBitmaps[0], layout.nBitmaps[1], layout.nBitmaps[2], TOOLBAR_MASK_COLOR);
    m_wndShowBar.CreateControls();
    PlaceBar(m_wndShowBar, nLayout);
    return TRUE;
}

BOOL CMainFrame::CreateColorBar(int nLayout)
{
    const BAR_LAYOUT& layout = kLayout[nLayout];
    if (!m_wndColorBar.CreateEx(BarParent(nLayout), TBSTYLE_FLAT, kToolBarStyle | WS_VISIBLE | layout.dwSide,
                                CRect(0, 0, 0, 0), layout.nID) ||
        !m_wndColorBar.LoadBarResource(layout.nID))
        return FALSE;
    m_wndColorBar.SetBitmaps(layout.nBitmaps[0], layout.nBitmaps[1], layout.nBitmaps[2], TOOLBAR_MASK_COLOR);
    PlaceBar(m_wndColorBar, nLayout);
    return TRUE;
}

// Made once, on first call, and kept hidden; later calls return TRUE at once.
BOOL CMainFrame::MakeColorWayWindow()
{
    if (m_wndColorWay.GetSafeHwnd() != NULL)
        return TRUE;
    m_wndColorWay.SetThreadLibrary(&g_GlobePara);
    if (!m_wndColorWay.Create(CColorWayDlg::IDD, this))
        return FALSE;
    m_wndColorWay.ShowWindow(SW_HIDE);
    return TRUE;
}

// The dock bar PlaceBar docks the bar in: made there, the bar need not move over from the frame (a millisecond a
// bar at start-up).
CWnd* CMainFrame::BarParent(int nLayout)
{
    // With a neighbour, its current style decides, since the saved state may have moved it to
    // another side.
    CControlBar* pNeighbour = PlacedBeside(nLayout);
    CWnd* pDockBar = GetControlBar(DockBarOf(pNeighbour != NULL ? pNeighbour->GetBarStyle() : kLayout[nLayout].dwSide));
    return pDockBar != NULL ? pDockBar : this;
}

// The bar the layout places this one beside or below; NULL for a bar in a new row (or a neighbour not made).
CControlBar* CMainFrame::PlacedBeside(int nLayout)
{
    const BAR_LAYOUT& layout = kLayout[nLayout];
    // A BESIDE or BELOW row with a neighbour ID that is not one of m_wndToolBars also gets NULL,
    // and PlaceBar then docks it in a new row.
    return layout.nPlacement != NEW_ROW && layout.nNeighbour != 0 ? GetToolBar(layout.nNeighbour) : NULL;
}

void CMainFrame::PlaceBar(CControlBar& bar, int nLayout)
{
    const BAR_LAYOUT& layout = kLayout[nLayout];
    // DockControlBar needs the bar's dock styles set first.
    bar.EnableDocking(layout.dwDockable);
    // The title is shown when the bar floats and in the bar list.
    bar.SetWindowText(LoadLanguageStringCopy(layout.nTitle));
    CControlBar* pNeighbour = PlacedBeside(nLayout);
    if (pNeighbour == NULL)
        DockControlBar(&bar);
    else if (layout.nPlacement == BESIDE)
        DockBarBeside(&bar, pNeighbour);
    else
        DockBarBelow(&bar, pNeighbour);
}

void CMainFrame::DockBarBeside(CControlBar* pBar, CControlBar* pLeftBar)
{
    // One pixel right of the neighbour's window rect: a drop there lands in the neighbour's row,
    // after it.
    DockNextTo(pBar, pLeftBar, CPoint(1, 0));
}

void CMainFrame::DockBarBelow(CControlBar* pBar, CControlBar* pUpperBar)
{
    // One pixel below the neighbour's window rect: the bar lands in the row under it.
    DockNextTo(pBar, pUpperBar, CPoint(0, 1));
}

// Where a drop just past the neighbour's corner would put it. Only the neighbour's own dock bar is arranged for it:
// the frame lays out once, when all bars are placed, and the placed bars stand packed in their rows at any length.
void CMainFrame::DockNextTo(CControlBar* pBar, CControlBar* pNeighbour, CPoint offset)
{
    // The neighbour's dock bar is arranged first so its window rect is where the layout puts it,
    // not where it was made.
    if (pNeighbour->m_pDockBar != NULL)
        pNeighbour->m_pDockBar->ArrangeBars();
    CRect rect;
    pNeighbour->GetWindowRect(&rect);
    rect.OffsetRect(offset);
    // The bar goes to the neighbour's side, whatever its own layout side says.
    DockControlBar(pBar, DockBarOf(pNeighbour->GetBarStyle()), &rect);
}

// Finds a bar by ID arithmetic: the first ID block fills the first slots and the second block
// follows it, so each block's IDs must run consecutively in the order CreateDockedBars fills
// m_wndToolBars. IDs outside both blocks, such as the slow-show and colour bars, give NULL.
CBaseBar* CMainFrame::GetToolBar(UINT nID)
{
    if (nID >= IDR_BAR_STANDARD && nID <= IDR_BAR_DISPLAY)
        return &m_wndToolBars[nID - IDR_BAR_STANDARD];
    if (nID >= IDR_BAR_STITCHEDIT && nID <= IDR_BAR_STEPPING)
        return &m_wndToolBars[nID - IDR_BAR_STITCHEDIT + (IDR_BAR_DISPLAY - IDR_BAR_STANDARD + 1)];
    return NULL;
}

// nFlag must be below GLOBE_PARA::TOOLBARS. The status, slow-show and colour bars are members of
// their own; every other flag is one of m_wndToolBars.
CControlBar* CMainFrame::GetFlagBar(int nFlag)
{
    switch (kFlagBars[nFlag])
    {
    case AFX_IDW_STATUS_BAR:
        return &m_wndStatusBar;
    case IDR_BAR_SLOWSHOW:
        return &m_wndShowBar;
    case IDR_BAR_COLOR:
        return &m_wndColorBar;
    default:
        return GetToolBar(kFlagBars[nFlag]);
    }
}

// Bar state is saved while the bars still exist, before the base class closes the frame.
void CMainFrame::OnClose()
{
    m_wndShowBar.m_bKeepFlag = TRUE;  // the bar goes with the frame; its flag stays as the user left it
    SaveBarState(m_strStateSection);
    CMDIFrameWnd::OnClose();
}

void CMainFrame::OnSize(UINT nType, int cx, int cy)
{
    CMDIFrameWnd::OnSize(nType, cx, cy);
    // WM_SIZE already comes during creation, before the property bar exists.
    if (m_wndTopToolbar.GetSafeHwnd() == NULL)
        return;
    // The property bar lays its controls out for the new width and repaints completely.
    m_wndTopToolbar.LayoutControls();
    m_wndTopToolbar.Invalidate(TRUE);
}

// --- bar visibility -------------------------------------------------------------------------------

void CMainFrame::ShowBar(CControlBar& bar, BOOL bShow)
{
    // Shown or hidden at once (no delay); a bar not yet created is skipped.
    if (bar.GetSafeHwnd() != NULL)
        ShowControlBar(&bar, bShow, FALSE);
}

// The visibility flags are never written here: printing hides everything and must find them intact.
LRESULT CMainFrame::OnBarsShowHide(WPARAM, LPARAM lParam)
{
    // Raised only for the call, so the slow-show bar's own handling keeps its flag while the whole
    // set is shown or hidden.
    m_wndShowBar.m_bKeepFlag = TRUE;
    ShowOrHideAllBars(lParam);
    m_wndShowBar.m_bKeepFlag = FALSE;
    return 0;
}

void CMainFrame::ShowOrHideAllBars(LPARAM lParam)
{
    // Hides every flagged bar, the status bar included, and the property bar.
    if (lParam == HIDE_BARS)
    {
        for (int nFlag = 0; nFlag < GLOBE_PARA::TOOLBARS; ++nFlag)
            ShowBar(*GetFlagBar(nFlag), FALSE);
        ShowBar(m_wndTopToolbar, FALSE);
    }
    else if (lParam == SHOW_BARS)
    {
        // Shows each bar as its flag says, except the status bar, which comes back with the
        // property bar whatever its flag. Any other lParam does nothing.
        for (int nFlag = 0; nFlag < GLOBE_PARA::TOOLBARS; ++nFlag)
        {
            CControlBar* pBar = GetFlagBar(nFlag);
            if (pBar != &m_wndStatusBar)
                ShowBar(*pBar, g_GlobePara.nToolbar[nFlag] != 0);
        }
        ShowBar(m_wndTopToolbar, TRUE);
        ShowBar(m_wndStatusBar, TRUE);
    }
}

LRESULT CMainFrame::OnBarsRecord(WPARAM wParam, LPARAM)
{
    // BARS_NOTE records the current visibility into the flags; any other value shows the bars as
    // the flags say.
    RecordOrRestoreBars(wParam != BARS_NOTE);
    return 0;
}

// Restoring follows every flag, the status bar's included; recording stores 1 or 0 from each bar's
// WS_VISIBLE bit.
void CMainFrame::RecordOrRestoreBars(BOOL bRestore)
{
    for (int nFlag = 0; nFlag < GLOBE_PARA::TOOLBARS; ++nFlag)
    {
        CControlBar* pBar = GetFlagBar(nFlag);
        if (bRestore)
            ShowBar(*pBar, g_GlobePara.nToolbar[nFlag] != 0);
        else
            g_GlobePara.nToolbar[nFlag] = HasVisibleStyle(*pBar) ? 1 : 0;
    }
}

// --- accelerators ---------------------------------------------------------------------------------

void CMainFrame::SuspendAccelerators(BOOL bSuspend)
{
    // Moves the table between m_hAccelTable, which the frame's message translation uses, and the
    // parked slot. Suspending with table A in force and nothing parked leaves A parked and no keys
    // working; resuming moves A back. A second suspend finds nothing to move and returns; a handle
    // already in the target is destroyed.
    HACCEL& hFrom = bSuspend ? m_hAccelTable : m_hAccelParked;
    HACCEL& hTo = bSuspend ? m_hAccelParked : m_hAccelTable;
    if (hFrom == NULL)
        return;
    if (hTo != NULL)
        ::DestroyAcceleratorTable(hTo);
    hTo = hFrom;
    hFrom = NULL;
}

// Loads the user's table from the options; on failure the array is emptied but both handles are
// left as they were, so the keys in force do not change.
void CMainFrame::ReloadAccelerators()
{
    delete[] m_pAccelTable;
    m_pAccelTable = NULL;
    m_nAccelCount = 0;
    if (!ReadOptionAccelerator_Export(&m_pAccelTable, m_nAccelCount) || m_pAccelTable == NULL)
    {
        m_nAccelCount = 0;
        return;
    }
    HMENU hMenu = ::GetMenu(m_hWnd);
    // While shortcuts are suspended the new table waits in the parked slot.
    HACCEL& hTarget = m_hAccelTable != NULL ? m_hAccelTable : m_hAccelParked;
    if (hTarget != NULL)
        ::DestroyAcceleratorTable(hTarget);
    // With neither slot holding a table, the new one goes to the parked slot and its keys stay off
    // until SuspendAccelerators(FALSE) moves it.
    hTarget = ::CreateAcceleratorTableW(m_pAccelTable, m_nAccelCount);
    for (int i = 0; i < m_nAccelCount; ++i)
    {
        // Only commands IsEditableCommand accepts get their key text rewritten in the menu.
        if (hMenu != NULL && IsEditableCommand(m_pAccelTable[i].cmd))
            WriteMenuKeyText(hMenu, m_pAccelTable[i]);
    }
    DrawMenuBar();
}

// Keeps the text up to and including its last tab and puts the key after it: "Copy\tCtrl+C"
// becomes "Copy\t" plus the new key text. Text without a tab past its first character gets one
// appended, and empty text becomes the key text alone.
void CMainFrame::WriteMenuKeyText(HMENU hMenu, const ACCEL& accel)
{
    CString strText = GetMenuItemText(hMenu, accel.cmd);
    if (!strText.IsEmpty())
    {
        const int nTab = strText.ReverseFind(L'\t');
        strText = nTab > 0 ? strText.Left(nTab + 1) : strText + L'\t';
    }
    SetMenuItemText(hMenu, accel.cmd, strText + GetAcceleratorText(accel), FALSE);
}

HACCEL CMainFrame::GetAcceleratorsInForce() const
{
    // While shortcuts are suspended the parked table is reported, so tool tips and callers still
    // see the keys that will return.
    return m_hAccelTable != NULL ? m_hAccelTable : m_hAccelParked;
}

// --- frame messages -------------------------------------------------------------------------------

LRESULT CMainFrame::OnFuncCodeButton(WPARAM wParam, LPARAM lParam)
{
    // Any wParam other than START_CODE_BUTTON means the end-code button; lParam is the code's
    // index, 0 to kFuncCodeCount - 1.
    const int nSlot = wParam == START_CODE_BUTTON ? START_CODE_BUTTON : END_CODE_BUTTON;
    CWnd* pButton =
        m_wndTopToolbar.GetSafeHwnd() != NULL
            ? m_wndTopToolbar.GetDlgItem(nSlot == START_CODE_BUTTON ? IDC_PROPBAR_STARTCODE : IDC_PROPBAR_ENDCODE)
            : NULL;
    // An index out of range or a missing button changes nothing.
    if (lParam < 0 || lParam >= (LPARAM)kFuncCodeCount || pButton == NULL)
        return 0;
    HBITMAP hBitmap = ::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDB_FUNCCODE_FIRST + lParam));
    // The button gets the new bitmap before the old one is deleted, so it never holds a deleted
    // handle; the frame keeps the new one to delete later.
    pButton->SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap));
    if (m_hCodeBitmaps[nSlot] != NULL)
        ::DeleteObject(m_hCodeBitmaps[nSlot]);
    m_hCodeBitmaps[nSlot] = hBitmap;
    return 0;
}

LRESULT CMainFrame::OnShortcutsInForce(WPARAM, LPARAM)
{
    // Returns the table handle itself as the result.
    return reinterpret_cast<LRESULT>(GetAcceleratorsInForce());
}

LRESULT CMainFrame::OnShortcutsChanged(WPARAM, LPARAM)
{
    ReloadAccelerators();
    return 0;
}

LRESULT CMainFrame::OnLanguageChanged(WPARAM wParam, LPARAM)
{
    // LANGUAGE_KEYS changes only the keys; anything else reloads the title, both menus, the keys
    // and the property bar's page.
    if (wParam == LANGUAGE_KEYS)
    {
        ReloadAccelerators();
        return 0;
    }
    const CString strTitle = LoadLanguageStringCopy(IDR_MAINFRAME);
    SetTitle(strTitle);
    SetWindowText(strTitle);
    // The frame's own menu and the menu now in the bar are both redone, since a design window may
    // have put its menu there.
    LocalizeMenu(m_hMenuDefault, MAKEINTRESOURCEW(IDR_MAINFRAME), NULL);
    LocalizeMenu(::GetMenu(m_hWnd), MAKEINTRESOURCEW(IDR_DESIGNTYPE), NULL);
    ReloadAccelerators();
    DrawMenuBar();
    // Replays the last page request so it is drawn in the new language; before any request the
    // mode is -1, matches no row and nothing changes.
    OnPropBarPage((WPARAM)(INT_PTR)m_nLastPropMode, (LPARAM)m_nLastPropSubMode);
    return 0;
}

LRESULT CMainFrame::OnStartCodeMenu(WPARAM, LPARAM)
{
    ShowCodeMenu(IDC_PROPBAR_STARTCODE, m_menuStartCode);
    return 0;
}

LRESULT CMainFrame::OnEndCodeMenu(WPARAM, LPARAM)
{
    ShowCodeMenu(IDC_PROPBAR_ENDCODE, m_menuEndCode);
    return 0;
}

// Texts are reloaded at each opening so a language change shows; the menu opens under the button's
// lower left corner and sends its choice to the frame. Focus goes back to the view even when the
// button is missing.
void CMainFrame::ShowCodeMenu(UINT nButtonID, CDrawMenu& menu)
{
    CWnd* pButton = m_wndTopToolbar.GetSafeHwnd() != NULL ? m_wndTopToolbar.GetDlgItem(nButtonID) : NULL;
    if (pButton != NULL)
    {
        for (UINT nCode = 0; nCode < kFuncCodeCount; ++nCode)
            menu.ModifyMenu(ID_FUNCCODE_FIRST + nCode, MF_BYCOMMAND | MF_STRING, ID_FUNCCODE_FIRST + nCode,
                            LoadLanguageStringCopy(IDS_FUNCCODE_FIRST + nCode));
        CRect rect;
        pButton->GetWindowRect(&rect);
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, rect.left, rect.bottom, this);
    }
    CView* pView = GetActiveDesignView();
    if (pView != NULL)
    {
        pView->SetFocus();
        pView->Invalidate(TRUE);
    }
}

LRESULT CMainFrame::OnPopupAtCursor(WPARAM, LPARAM)
{
    CPoint point;
    ::GetCursorPos(&point);
    // The envelope menu opens at the cursor's screen position and sends its choice to the frame.
    m_menuEnvelope.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, this);
    return 0;
}

LRESULT CMainFrame::OnStatusText(WPARAM wParam, LPARAM lParam)
{
    // lParam points to the sender's string, read during the call, so it must live until the
    // message is handled; wParam is the indicator ID of the pane.
    const CString* pText = reinterpret_cast<const CString*>(lParam);
    if (m_wndStatusBar.GetSafeHwnd() == NULL || pText == NULL)
        return 0;
    const CString strText = *pText;
    m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex((UINT)wParam), strText, TRUE);
    return 0;
}

LRESULT CMainFrame::OnPropBarPage(WPARAM wParam, LPARAM lParam)
{
    const int nMode = (int)(INT_PTR)wParam;
    const int nSubMode = (int)lParam;
    // The request is recorded before any check, so OnLanguageChanged can replay it even if it
    // changed nothing now.
    m_nLastPropMode = nMode;
    m_nLastPropSubMode = nSubMode;
    const PAGE_MODE* pMode = std::find_if(std::begin(kPageModes), std::end(kPageModes),
                                          [nMode](const PAGE_MODE& mode) { return mode.nMode == nMode; });
    if (pMode == std::end(kPageModes) || m_wndTopToolbar.GetSafeHwnd() == NULL)
        return 0;
    const PAGE_MODE& mode = *pMode;
    // E.g. (PROPBAR_COLUMN, 3) finds the column row for sub-mode 3 and shows the column page with
    // tatami angle; (PROPBAR_RUN_LINE, 5) finds no row, and since run line sets bUpdateOthers the
    // current page only refreshes.
    for (size_t i = 0; i < mode.nCount; ++i)
    {
        const PAGE_ENTRY& entry = mode.pEntries[i];
        if (entry.nSubMode == ANY || entry.nSubMode == nSubMode)
        {
            m_wndTopToolbar.SetPage(entry.nPage, entry.nItem, entry.nSubItem);
            m_wndTopToolbar.UpdatePage();
            return 0;
        }
    }
    if (mode.bUpdateOthers)
        m_wndTopToolbar.UpdatePage();
    return 0;
}

// Edit and Arrange are found by handle: their positions in the menu bar shift by one while a maximised design
// window's system menu stands in front of them.
void CMainFrame::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    // 语言 lists the language folder as it is when it opens: a file copied in since is there at once.
    const HMENU hOpening = pPopupMenu != NULL ? pPopupMenu->GetSafeHmenu() : NULL;
    // Rebuilt only when the pop-up holding ID_LANGUAGE_BUILTIN is the very one opening.
    if (!bSysMenu && hOpening != NULL && CChildFrame::FindPopupHolding(hOpening, ID_LANGUAGE_BUILTIN) == hOpening)
        BuildLanguageMenu(hOpening);
    // The base class runs the update-UI handlers first; the selection-based enables below then
    // override what they set.
    CMDIFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    CMDIChildWnd* pChild = MDIGetActive();
    CDocument* pDoc = pChild != NULL ? pChild->GetActiveDocument() : NULL;
    // Only system menus are skipped, and only documents of CTessaloomDoc have a draw context to
    // test the selection in.
    if (bSysMenu || pPopupMenu == NULL || pDoc == NULL || !pDoc->IsKindOf(RUNTIME_CLASS(CTessaloomDoc)))
        return;
    MYCDC* pContext = &static_cast<CTessaloomDoc*>(pDoc)->m_DrawContext;
    // The child's shared menu is the bar in which Edit and Arrange are looked up.
    const HMENU hDocumentMenu = pChild->m_hMenuShared;
    const HMENU hPopup = pPopupMenu->GetSafeHmenu();
    if (hDocumentMenu == NULL || hPopup == NULL)
        return;
    // Items are reached by position, separators included.
    auto enable = [pPopupMenu](UINT nPos, bool bEnable) {
        pPopupMenu->EnableMenuItem(nPos, MF_BYPOSITION | (bEnable ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
    };
    if (hPopup == MenuBarPopup(hDocumentMenu, kEditMenu))
    {
        const bool bSome = IsSelSomeObjs(pContext);
        // These Edit positions need at least one selected object.
        for (UINT nPos : {9u, 19u, 20u})
            enable(nPos, bSome);
    }
    else if (hPopup == MenuBarPopup(hDocumentMenu, kArrangeMenu))
    {
        // These Arrange positions need more than one selected object; position 20 needs
        // IsSelMoreVectorgraph instead.
        const bool bMore = IsSelMoreObjs(pContext);
        enable(17, bMore);
        enable(18, bMore);
        enable(20, IsSelMoreVectorgraph(pContext));
    }
}

// On activation, raises every visible top-level window the frame owns above the others. Skipped
// when the frame is deactivated or minimised.
void CMainFrame::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CMDIFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_INACTIVE || bMinimized)
        return;
    std::pair<HWND, std::vector<HWND>> owned(m_hWnd, {});  // the owner, and its windows topmost first
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            auto& found = *reinterpret_cast<std::pair<HWND, std::vector<HWND>>*>(lParam);
            if (::GetWindow(hWnd, GW_OWNER) == found.first && ::IsWindowVisible(hWnd))
                found.second.push_back(hWnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&owned));
    // Walked from the lowest to the highest, each moved to HWND_TOP, so the list's first window
    // ends on top and their order among themselves is kept.
    for (auto it = owned.second.rbegin(); it != owned.second.rend(); ++it)
        ::SetWindowPos(*it, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// --- input ----------------------------------------------------------------------------------------

CView* CMainFrame::GetActiveDesignView() const
{
    // The active view of the active MDI child, of whatever view class; NULL with no child open.
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild != NULL ? pChild->GetActiveView() : NULL;
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    // Messages for windows inside the frame pass through here before they are dispatched.
    switch (pMsg->message)
    {
    case WM_MOUSEMOVE:
        OnMouseMoveOutsideView(pMsg);
        break;
    case WM_KEYDOWN:
        // Enter moves focus to the design view, then goes on to the normal handling.
        if (pMsg->wParam == VK_RETURN)
        {
            if (CView* pView = GetActiveDesignView())
                pView->SetFocus();
        }
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        // A right-click is swallowed only when OnToolBarRightClick reports it handled.
        if (OnToolBarRightClick(pMsg))
            return TRUE;
        break;
    default:
        break;
    }
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

// The view drops its cursor marks when the mouse has left it; in a drag it holds the mouse and follows it beyond.
void CMainFrame::OnMouseMoveOutsideView(const MSG* pMsg)
{
    CView* pView = GetActiveDesignView();
    // While the view holds the mouse capture it gets every move itself.
    if (pView == NULL || ::GetCapture() == pView->m_hWnd)
        return;
    // pt is in screen coordinates; converted to the view's client area to test.
    CPoint point = pMsg->pt;
    pView->ScreenToClient(&point);
    CRect rectClient;
    pView->GetClientRect(&rectClient);
    if (!rectClient.PtInRect(point))
        pView->SendMessage(WM_NCMOUSEMOVE, 0, 0);
}

// Only docked or floating CToolBar windows of the stepping, stitch-type, effect and display bars
// run a command. Any other toolbar gets the bar list and the message still goes on; a mapped bar
// runs its command or falls back to the list, and the click is then swallowed.
BOOL CMainFrame::OnToolBarRightClick(const MSG* pMsg)
{
    if (!HasVisibleStyle(m_wndTopToolbar))
        return FALSE;
    CWnd* pWnd = CWnd::FromHandlePermanent(pMsg->hwnd);
    CView* pView = GetActiveDesignView();
    if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CToolBar)) || pView == NULL)
        return FALSE;
    CToolBar& bar = *static_cast<CToolBar*>(pWnd);
    // The click point is in the bar's client coordinates, as HitTest and ShowToolBarList expect.
    CPoint point(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
    const UINT nBarID = bar.GetDlgCtrlID();
    const BOOL bMapped = nBarID == IDR_BAR_STEPPING || nBarID == IDR_BAR_STITCHTYPE || nBarID == IDR_BAR_EFFECT ||
                         nBarID == IDR_BAR_DISPLAY;
    if (!IsHeldByDockBar(bar) || !bMapped)
    {
        ShowToolBarList(bar, point, *pView);
        return FALSE;
    }
    // HitTest gives a negative index when the click is not on a button.
    if (!RunRightClickCommand(bar, bar.GetToolBarCtrl().HitTest(&point), *pView))
        ShowToolBarList(bar, point, *pView);
    return TRUE;
}

BOOL CMainFrame::RunRightClickCommand(CToolBar& bar, int nHit, CView& view)
{
    if (nHit < 0)
        return FALSE;
    const UINT nBarID = bar.GetDlgCtrlID();
    // The display bar answers only its grid button, enabled or not, with the grid settings.
    if (nBarID == IDR_BAR_DISPLAY)
    {
        if (nHit != bar.CommandToIndex(ID_DISPLAY_GRID))
            return FALSE;
        view.SendMessage(WM_GRID_SETTINGS, 0, 0);
        return TRUE;
    }
    // Every other mapped button must be enabled.
    if (!IsButtonEnabledAt(bar, nHit))
        return FALSE;
    if (nBarID == IDR_BAR_STEPPING)
    {
        for (UINT nID = ID_STEP_1; nID <= ID_STEP_COLOR; ++nID)
        {
            if (nHit == bar.CommandToIndex(nID))
            {
                // A forward step sends its backward command: ID_STEP_1 becomes ID_STEP_BACK_1, and
                // each ID up to ID_STEP_COLOR moves by the same offset.
                view.SendMessage(WM_COMMAND, nID + kReverseStepOffset, 0);
                return TRUE;
            }
        }
    }
    else if (nBarID == IDR_BAR_STITCHTYPE)
    {
        for (const STITCH_TYPE_PARAMS& params : kStitchTypeParams)
        {
            if (nHit == bar.CommandToIndex(params.nCommand))
            {
                view.SendMessage(WM_TOOL_PARAMS, params.first.wKind, params.first.lCode);
                view.SendMessage(WM_TOOL_PARAMS, params.second.wKind, params.second.lCode);
                view.SendMessage(WM_COMMAND, ID_OBJECT_PROPERTIES, 0);
                return TRUE;
            }
        }
    }
    else if (nBarID == IDR_BAR_EFFECT)
    {
        for (UINT nID = ID_EFFECT_AUTO_JUMP; nID <= ID_EFFECT_RHINESTONE; ++nID)
        {
            if (nHit == bar.CommandToIndex(nID))
            {
                // The effect's place in its range goes as WPARAM: the first effect sends 0, the
                // next 1, before the effects command.
                view.SendMessage(WM_TOOL_PARAMS, nID - ID_EFFECT_AUTO_JUMP, 0);
                view.SendMessage(WM_COMMAND, ID_STITCH_EFFECTS, 0);
                return TRUE;
            }
        }
    }
    return FALSE;
}

// The list opens at the click point; the bar chosen there changes its visibility and the view hears of it.
void CMainFrame::ShowToolBarList(CToolBar& bar, CPoint point, CView& view)
{
    // The list menu belongs to the standard bar, so the point goes from the clicked bar's client
    // area to the standard bar's.
    CBaseBar& listBar = *GetToolBar(IDR_BAR_STANDARD);
    bar.ClientToScreen(&point);
    listBar.ScreenToClient(&point);
    // ShowBarListMenu gives the chosen bar's ID, or 0 when nothing was chosen.
    const UINT nID = listBar.ShowBarListMenu(point.x, point.y);
    CControlBar* pToggled = nID != 0 ? GetControlBar(nID) : NULL;
    if (pToggled != NULL)
        view.SendMessage(WM_BAR_TOGGLED, nID, HasVisibleStyle(*pToggled) ? 1 : 0);
}

// --- tool tips ------------------------------------------------------------------------------------

// Tool tips come to the frame before the active design window, whose own frame would answer them plainly.
BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nCode == MAKELONG(TTN_NEEDTEXTW, WM_NOTIFY) || nCode == MAKELONG(TTN_NEEDTEXTA, WM_NOTIFY))
    {
        // CWnd's version looks only in this frame's message map, so OnToolTipText answers before
        // the request is routed on; otherwise normal routing follows.
        if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    return CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMainFrame::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    // Both wide and narrow requests land here; only the text copy differs.
    const BOOL bWide = pNMHDR->code == TTN_NEEDTEXTW;
    const UINT nFlags = bWide ? reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->uFlags
                              : reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->uFlags;
    UINT nID = (UINT)pNMHDR->idFrom;
    // With TTF_IDISHWND, idFrom is the control's window handle, and its control ID names the
    // command.
    if (nFlags & TTF_IDISHWND)
        nID = (UINT)::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom));
    const CString strTip = GetToolTip(nID);
    if (bWide)
    {
        NMTTDISPINFOW* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
        ::lstrcpynW(pInfo->szText, strTip, kTipChars);
        pInfo->lpszText = pInfo->szText;
    }
    else
    {
        NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        ::WideCharToMultiByte(CP_THREAD_ACP, 0, strTip, -1, pInfo->szText, kTipChars, NULL, NULL);
        pInfo->szText[kTipChars - 1] = '\0';
        pInfo->lpszText = pInfo->szText;
    }
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    // Every request is answered here, so a command with no text gets an empty tip.
    return TRUE;
}

// The key shown is the one the table in force binds, in the text the menus get for it. A command with a key of the
// user's table shows its prompt and that key; any other its default tip, whose own default key (after an '&', which
// a tool tip would show as an underline) gives way to the built-in table's key, or to none.
CString CMainFrame::GetToolTip(UINT nID) const
{
    // The resource string holds '\n'-separated fields: field 0 is the prompt, field 1 the tip.
    const CString strFull = nID != 0 ? LoadLanguageStringCopy(nID) : CString();
    CString strTip;
    if (strFull.IsEmpty())
        return strTip;
    ACCEL accel = {};
    const bool bKey = FindAccelerator(nID, accel);
    // With the user's table loaded and a key bound, the prompt and that key are shown.
    if (bKey && m_pAccelTable != NULL)
    {
        AfxExtractSubString(strTip, strFull, 0);
        return strTip + L" " + GetAcceleratorText(accel);
    }
    AfxExtractSubString(strTip, strFull, 1);
    const int nDefaultKey = strTip.Find(L'&');
    if (nDefaultKey >= 0)
        strTip = strTip.Left(nDefaultKey).TrimRight();
    return bKey ? strTip + L" " + GetAcceleratorText(accel) : strTip;
}

bool CMainFrame::FindAccelerator(UINT nID, ACCEL& accel) const
{
    // Uses the table in force or the parked one; asked with a NULL buffer first,
    // CopyAcceleratorTableW gives the entry count.
    const HACCEL hTable = GetAcceleratorsInForce();
    const int nCount = hTable != NULL ? ::CopyAcceleratorTableW(hTable, NULL, 0) : 0;
    std::vector<ACCEL> entries(static_cast<size_t>(std::max(nCount, 0)));
    if (nCount > 0)
        ::CopyAcceleratorTableW(hTable, entries.data(), nCount);
    // The first entry for the command wins, so a command with two keys shows the one first in the
    // table.
    for (const ACCEL& entry : entries)
    {
        if (entry.cmd == nID)
        {
            accel = entry;
            return true;
        }
    }
    return false;
}

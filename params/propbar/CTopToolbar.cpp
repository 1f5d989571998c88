/*
 * Shows a property bar along the top of a frame: for the current page, item and sub-item it lays
 * out a row of labelled fields, starting with the stitch-type list and followed by the item's own
 * edits and lists. SetPage only stores the three numbers, and UpdatePage then redraws the bar in
 * three steps. It hides every field and clears m_nFieldSlot. It takes the page's row of kPages,
 * from which BuildItemFields assigns a control and a label to each position. PositionFields then
 * places these left to right inside the IDC_PROPBAR_FIELDS area. Controls and labels are only made
 * when first needed, through Control and Label, in the bar's font, so CreateBar must run first.
 * LayoutControls keeps the properties button at the right edge on resize, and OnUpdateCmdUI
 * enables the fields only while a view is active.
 */
#include "CTopToolbar.h"

#include "Libora.h"
#include "Localisation.h"
#include "PropBarIds.h"
#include "SharedStringIds.h"
#include "SheetsIds.h"
#include "StitchesIds.h"

#include <algorithm>
#include <initializer_list>

IMPLEMENT_DYNAMIC(CTopToolbar, CDialogBar)

namespace
{
// The lists in creation order: the six in id order, then the one below them.
const UINT kListIds[CTopToolbar::LIST_COUNT] = {IDC_PROPBAR_LIST_FIRST,     IDC_PROPBAR_LIST_FIRST + 1,
                                                IDC_PROPBAR_LIST_FIRST + 2, IDC_PROPBAR_LIST_FIRST + 3,
                                                IDC_PROPBAR_LIST_FIRST + 4, IDC_PROPBAR_LIST_LAST,
                                                IDC_PROPBAR_LIST_OTHER};
// Gap in pixels between the properties button and the client area's right edge, used by
// LayoutControls.
const int kButtonRightGap = 10;
// The template's 2 dialog units: the button keeps its place at the first resize.
const int kButtonTop = 4;
// Pixels left between the fields area's right edge and the properties button.
const int kAreaGap = 4;
// Field sizes in pixels: an edit is 60 wide and a list 100 wide. A list's rectangle reaches 200
// below the area so that it has room for its drop-down.
const int kEditWidth = 60;
const int kListWidth = 100;
const int kListDrop = 200;

// String ids put into the stitch-type list in this order. A page's entry index in that list
// therefore follows its array's order, e.g. on the run/motif page entry 1 is the motif.
const UINT kTypesAll[] = {IDS_STITCH_RUN,    IDS_STITCH_SATIN,   IDS_STITCH_TATAMI,   IDS_STITCH_E,
                          IDS_STITCH_OUTLINE, IDS_STITCH_MOTIF,  IDS_STITCH_TEXTURE, IDS_STITCH_GRID,
                          IDS_STITCH_STRAIGHT, IDS_STITCH_TOWEL};
const UINT kTypesRunMotif[] = {IDS_STITCH_RUN, IDS_STITCH_MOTIF};
const UINT kTypesColumn[] = {IDS_STITCH_SATIN,   IDS_STITCH_TATAMI,   IDS_STITCH_E,
                             IDS_STITCH_TEXTURE, IDS_STITCH_STRAIGHT, IDS_STITCH_OUTLINE};
const UINT kTypesLine[] = {IDS_STITCH_RUN,     IDS_STITCH_SATIN,   IDS_STITCH_TATAMI,
                           IDS_STITCH_E,       IDS_STITCH_TEXTURE, IDS_STITCH_STRAIGHT};
const UINT kTypesFill[] = {IDS_STITCH_SATIN, IDS_STITCH_TATAMI, IDS_STITCH_E,    IDS_STITCH_TEXTURE,
                           IDS_STITCH_MOTIF, IDS_STITCH_GRID,   IDS_STITCH_TOWEL};
const UINT kTypesRun[] = {IDS_STITCH_RUN};
const UINT kTypesSatinE[] = {IDS_STITCH_SATIN, IDS_STITCH_E};

// A page: its stitch types (none: the list keeps its entries and no field is built) and its code buttons.
struct BAR_PAGE
{
    const UINT* pTypes;
    int nTypes;
    bool bCodeButtons;
};
// Expands to a pointer and an element count for a page row. It works only on true arrays, not on
// pointers.
#define TYPES(array) array, static_cast<int>(sizeof(array) / sizeof(array[0]))
// By page number.
const BAR_PAGE kPages[CTopToolbar::LAST_PAGE + 1] = {
    {TYPES(kTypesAll), true},    {nullptr, 0, true},          {TYPES(kTypesRunMotif), true},
    {TYPES(kTypesColumn), true}, {TYPES(kTypesColumn), true}, {TYPES(kTypesColumn), true},
    {TYPES(kTypesLine), true},   {TYPES(kTypesLine), true},   {TYPES(kTypesFill), true},
    {TYPES(kTypesRun), true},    {nullptr, 0, true},          {TYPES(kTypesFill), true},
    {TYPES(kTypesSatinE), true}, {nullptr, 0, false},
};
#undef TYPES

// Which library FillFromLibrary lists into a field; NO_LIBRARY leaves only the fixed entries.
enum Library { NO_LIBRARY, STANDARD, VECTOR, TEXTURE };

// One field position: its label, the control shown, and the fixed entries or the library of a list.
struct FIELD
{
    UINT nLabel;
    int nControl;
    std::initializer_list<UINT> entries;
    Library library;
};
using FIELDS = std::initializer_list<FIELD>;

// Always placed at position 0 by BuildItemFields, ahead of every item's fields.
const FIELD kTypeField = {IDS_PROPBAR_STITCH_TYPE, CTopToolbar::LIST_TYPE, {}, NO_LIBRARY};

// The fields after the stitch-type list, by item (the tatami's without its sub-item's fields).
FIELDS ItemFields(int nItem)
{
    static const FIELDS kItems[] = {
        // 1 run
        {{IDS_PROPBAR_RUN_LENGTH, CTopToolbar::EDIT_1, {}, NO_LIBRARY},
         {IDS_PROPBAR_CHORD, CTopToolbar::LIST_1, {IDS_ENCHASE_NONE, IDS_PROPBAR_YES}, NO_LIBRARY},
         {IDS_PROPBAR_REPEAT_MODE, CTopToolbar::LIST_2, {IDS_PROPBAR_REPEAT, IDS_PROPBAR_SWING}, NO_LIBRARY}},
        // 2 satin
        {{IDS_PROPBAR_SPACING, CTopToolbar::EDIT_1, {}, NO_LIBRARY},
         {IDS_PROPBAR_TIP, CTopToolbar::LIST_1, {IDS_PROPBAR_TIP_POINT, IDS_PROPBAR_SHARP}, NO_LIBRARY},
         {IDS_PROPBAR_AUTO_SPLIT, CTopToolbar::LIST_2, {IDS_ENCHASE_NONE, IDS_PROPBAR_YES}, NO_LIBRARY}},
        // 3 tatami
        {{IDS_PROPBAR_SPACING, CTopToolbar::EDIT_1, {}, NO_LIBRARY},
         {IDS_PROPBAR_TIP, CTopToolbar::LIST_1, {IDS_TIP_CHISEL, IDS_TIP_SQUARE, IDS_PROPBAR_TIP_POINT}, NO_LIBRARY},
         {IDS_PROPBAR_OFFSET_TYPE, CTopToolbar::LIST_2,
          {IDS_TATAMI_PARAMETER, IDS_TATAMI_SPLIT_LINE, IDS_TATAMI_PATTERN}, NO_LIBRARY}},
        // 4 E-stitch
        {{IDS_PROPBAR_SPACING, CTopToolbar::EDIT_1, {}, NO_LIBRARY},
         {IDS_PROPBAR_RUN_COUNT, CTopToolbar::EDIT_2, {}, NO_LIBRARY}},
        // 5 contour: the third field is the chord-height switch
        {{IDS_PROPBAR_SPACING, CTopToolbar::EDIT_1, {}, NO_LIBRARY},
         {IDS_PROPBAR_LENGTH, CTopToolbar::EDIT_2, {}, NO_LIBRARY},
         {IDS_PROPBAR_CHORD, CTopToolbar::LIST_1, {IDS_ENCHASE_NONE, IDS_PROPBAR_YES}, NO_LIBRARY},
         {IDS_PROPBAR_TIP, CTopToolbar::LIST_2, {IDS_TIP_CHISEL, IDS_TIP_SQUARE}, NO_LIBRARY}},
        // 6 motif
        {{IDS_PROPBAR_X, CTopToolbar::EDIT_1, {}, NO_LIBRARY},
         {IDS_PROPBAR_Y, CTopToolbar::EDIT_2, {}, NO_LIBRARY},
         {IDS_PROPBAR_MOTIF, CTopToolbar::LIST_1, {}, VECTOR}},
        // 7 texture
        {{IDS_PROPBAR_SPACING, CTopToolbar::EDIT_1, {}, NO_LIBRARY},
         {IDS_PROPBAR_LENGTH, CTopToolbar::EDIT_2, {}, NO_LIBRARY},
         {IDS_PROPBAR_ARRANGEMENT, CTopToolbar::LIST_1,
          {IDS_PROPBAR_EDGE_POINTS, IDS_PROPBAR_NO_INNER, IDS_PROPBAR_ALL_POINTS}, NO_LIBRARY},
         {IDS_PROPBAR_TEXTURE, CTopToolbar::LIST_2, {}, TEXTURE}},
        // 8 grid
        {{IDS_PROPBAR_DROP_POINT, CTopToolbar::LIST_1, {IDS_PROPBAR_FREE, IDS_PROPBAR_CROSSING, IDS_PROPBAR_MIDDLE},
          NO_LIBRARY},
         {IDS_PROPBAR_SPACING, CTopToolbar::EDIT_1, {}, NO_LIBRARY},
         {IDS_PROPBAR_LENGTH, CTopToolbar::EDIT_2, {}, NO_LIBRARY},
         {IDS_PROPBAR_SECOND_LAYER, CTopToolbar::LIST_2, {IDS_PROPBAR_YES, IDS_ENCHASE_NONE}, NO_LIBRARY}},
        // 9 line
        {{IDS_PROPBAR_SPACING, CTopToolbar::EDIT_1, {}, NO_LIBRARY},
         {IDS_PROPBAR_LENGTH, CTopToolbar::EDIT_2, {}, NO_LIBRARY}},
        // 10: none
        {},
        // 11 towel
        {{IDS_PROPBAR_SPACING, CTopToolbar::EDIT_1, {}, NO_LIBRARY},
         {IDS_ENCHASE_LENGTH, CTopToolbar::EDIT_2, {}, NO_LIBRARY},
         {IDS_PROPBAR_TOWEL_RUN, CTopToolbar::EDIT_3, {}, NO_LIBRARY}},
    };
    return kItems[nItem - CTopToolbar::ITEM_RUN];
}

// The tatami item's fields after its offset type, by sub-item.
FIELDS TatamiSubFields(int nSubItem)
{
    // Three sub-items: two offset edits, one angle edit, or a pattern list filled from the
    // standard library.
    static const FIELDS kSubItems[] = {
        {{IDS_PROPBAR_OFFSET_A, CTopToolbar::EDIT_2, {}, NO_LIBRARY},
         {IDS_PROPBAR_OFFSET_B, CTopToolbar::EDIT_3, {}, NO_LIBRARY}},
        {{IDS_PROPBAR_OFFSET_ANGLE, CTopToolbar::EDIT_2, {}, NO_LIBRARY}},
        {{IDS_TATAMI_PATTERN, CTopToolbar::LIST_3, {}, STANDARD}},
    };
    // Any other sub-item, such as SUB_NONE, gives no fields, so tatami then shows just its type,
    // spacing, tip and offset-type fields.
    return nSubItem >= CTopToolbar::SUB_TATAMI_OFFSETS && nSubItem <= CTopToolbar::SUB_TATAMI_PATTERN
               ? kSubItems[nSubItem - CTopToolbar::SUB_TATAMI_OFFSETS]
               : FIELDS();
}

// A field's rectangle at x in the fields' area; a list's reaches down to its drop-down's foot.
CRect FieldRect(int x, const CRect& rectArea, bool bEdit)
{
    // Example at x = 300: an edit spans 300 to 360 and ends at the area's bottom; a list spans 300
    // to 400 and ends 200 below it. Both start one pixel below the area's top.
    return CRect(x, rectArea.top + 1, x + (bEdit ? kEditWidth : kListWidth), rectArea.bottom + (bEdit ? 0 : kListDrop));
}

// The library's names, in library order; a library that cannot be listed leaves the list empty. The library
// names are the program's own, never translated.
void FillFromLibrary(CComboBox& list, Library library)
{
    CString strLib;
    CStringList names;
    // Stays -1 unless one of the three enumerations ran; -1 from that enumeration adds nothing to
    // the list.
    int nResult = -1;
    switch (library)
    {
    case STANDARD:
        strLib.LoadString(IDS_LIB_STANDARD);
        nResult = GetPatternEnum_Export(strLib, names);
        break;
    case VECTOR:
        strLib.LoadString(IDS_LIB_VECTOR);
        nResult = GetVMotifEnum_Export(strLib, names);
        break;
    case TEXTURE:
        strLib.LoadString(IDS_LIB_TEXTURE);
        nResult = GetTextureEnum_Export(strLib, names);
        break;
    // NO_LIBRARY returns before any string is loaded, leaving whatever fixed entries the caller
    // added.
    default:
        return;
    }
    if (nResult == -1)
        return;
    for (POSITION pos = names.GetHeadPosition(); pos != NULL;)
        list.AddString(names.GetNext(pos));
}
}  // namespace

// Starts on the defaults page with the run item. Every slot is -1 (no field), which is where
// PositionFields stops.
CTopToolbar::CTopToolbar()
    : m_nPage(PAGE_DEFAULTS), m_nItem(ITEM_RUN), m_nSubItem(SUB_NONE), m_bShowCodeButtons(FALSE), m_nCodePair{0, 0}
{
    for (int& nSlot : m_nFieldSlot)
        nSlot = -1;
}

CTopToolbar::~CTopToolbar() = default;

// The bitmaps are members so that their handles stay alive while the buttons show them. Both code
// buttons load the same bitmap into separate objects. The font is made before UpdatePage, because
// every control that UpdatePage causes to be made takes m_font.
BOOL CTopToolbar::CreateBar(CWnd* pParent)
{
    if (!Create(pParent, IDD_PROPERTY_BAR, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_SIZE_FIXED,
                IDD_PROPERTY_BAR))
        return FALSE;
    m_bmpProperties.LoadBitmap(IDB_PROPBAR_PROPERTIES);
    SendDlgItemMessage(IDC_PROPBAR_PROPERTIES, BM_SETIMAGE, IMAGE_BITMAP,
                       reinterpret_cast<LPARAM>(HBITMAP(m_bmpProperties)));
    const UINT kCodeButtons[] = {IDC_PROPBAR_STARTCODE, IDC_PROPBAR_ENDCODE};
    for (int i = 0; i < 2; ++i)
    {
        m_bmpCodes[i].LoadBitmap(IDB_FUNCCODE_FIRST);
        SendDlgItemMessage(kCodeButtons[i], BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(m_bmpCodes[i])));
    }
    CreateBarFont();
    UpdatePage();
    return TRUE;
}

// Made, in the bar's font, when a page first places it, with the others of its kind before it (the edits keep
// their tab order): made all at the start, the fields took a tenth of the start-up.
CWnd& CTopToolbar::Control(int nIndex)
{
    const CRect rect(80, 5, 120, 25);  // hidden until a page places it
    if (nIndex < EDIT_COUNT)
    {
        // Every missing edit up to nIndex is made in index order, so ids and creation order match
        // the index. If CreateEx fails, the edit has no window and is still returned.
        for (int i = 0; i <= nIndex; ++i)
            if (m_edits[i].GetSafeHwnd() == NULL &&
                m_edits[i].CreateEx(WS_EX_CLIENTEDGE, L"EDIT", NULL, WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL | ES_CENTER,
                                    rect, this, IDC_PROPBAR_EDIT_FIRST + i))
                m_edits[i].SetFont(&m_font, FALSE);
        return m_edits[nIndex];
    }
    // At a list's width and drop-down height: placed, it is only moved.
    CRect rectArea(0, 0, 0, 0);
    // The area's rectangle is only used for its height. When there is no area it stays empty, and
    // the list's rectangle is then 100 wide and 199 tall.
    if (CWnd* pArea = GetDlgItem(IDC_PROPBAR_FIELDS))
        pArea->GetWindowRect(&rectArea);
    CRect rectList = FieldRect(rect.left, rectArea, false);
    // Moves the list's top to 5 while keeping its height: for a 30-pixel area, the list spans 5 to
    // 234.
    rectList.OffsetRect(0, rect.top - rectList.top);
    // A list's position in m_lists, and so its id in kListIds, is nIndex - EDIT_COUNT; all earlier
    // lists are made first.
    for (int i = 0; i <= nIndex - EDIT_COUNT; ++i)
        if (m_lists[i].GetSafeHwnd() == NULL &&
            m_lists[i].Create(WS_CHILD | WS_VSCROLL | WS_BORDER | CBS_DROPDOWNLIST, rectList, this, kListIds[i]))
            m_lists[i].SetFont(&m_font, FALSE);
    return m_lists[nIndex - EDIT_COUNT];
}

CStatic& CTopToolbar::Label(int nPosition)
{
    // Labels are made the same way, up to the asked position, with ids from
    // IDC_PROPBAR_LABEL_FIRST, hidden and empty until placed.
    for (int i = 0; i <= nPosition; ++i)
        if (m_labels[i].GetSafeHwnd() == NULL &&
            m_labels[i].Create(L"", WS_CHILD, CRect(80, 5, 120, 25), this, IDC_PROPBAR_LABEL_FIRST + i))
            m_labels[i].SetFont(&m_font, FALSE);
    return m_labels[nPosition];
}

BOOL CTopToolbar::CreateBarFont()
{
    // Deleting any existing font first lets this be called again without leaking it.
    if (m_font.GetSafeHandle() != NULL)
        m_font.DeleteObject();
    LOGFONTW font = {};
    // A negative height asks for a character height of 12 logical units, not a cell height.
    font.lfHeight = -12;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpynW(font.lfFaceName, L"宋体", LF_FACESIZE);
    return m_font.CreateFontIndirect(&font);
}

// Returns only controls that have windows: the edits, then the lists, then the labels.
std::vector<CWnd*> CTopToolbar::Fields()
{
    std::vector<CWnd*> fields;
    for (CEdit& edit : m_edits)
        fields.push_back(&edit);
    for (CComboBox& list : m_lists)
        fields.push_back(&list);
    for (CStatic& label : m_labels)
        fields.push_back(&label);
    fields.erase(std::remove_if(fields.begin(), fields.end(), [](CWnd* p) { return p->GetSafeHwnd() == NULL; }),
                 fields.end());
    return fields;
}

// Only stores the numbers; nothing changes on screen until UpdatePage runs.
void CTopToolbar::SetPage(int nPage, int nItem, int nSubItem)
{
    m_nPage = nPage;
    m_nItem = nItem;
    m_nSubItem = nSubItem;
}

void CTopToolbar::ShowCodeButtons(BOOL bShow)
{
    for (UINT nID : {IDC_PROPBAR_STARTCODE, IDC_PROPBAR_ENDCODE})
        if (CWnd* pButton = GetDlgItem(nID))
            pButton->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    m_bShowCodeButtons = bShow ? TRUE : FALSE;
}

// Hiding everything and clearing the slots first keeps the last page's fields from staying shown.
// A page outside the range leaves every slot empty, so nothing is placed. The type list is
// refilled after BuildItemFields, and it is only shown if that call gave it a slot.
void CTopToolbar::UpdatePage()
{
    for (CWnd* pField : Fields())
        pField->ShowWindow(SW_HIDE);
    for (int& nSlot : m_nFieldSlot)
        nSlot = -1;
    if (m_nPage >= PAGE_DEFAULTS && m_nPage <= LAST_PAGE)
    {
        const BAR_PAGE& page = kPages[m_nPage];
        ShowCodeButtons(page.bCodeButtons);
        if (page.pTypes != nullptr)
        {
            BuildItemFields();
            CComboBox& types = static_cast<CComboBox&>(Control(LIST_TYPE));
            types.ResetContent();
            for (int i = 0; i < page.nTypes; ++i)
                types.AddString(LoadLanguageStringCopy(page.pTypes[i]));
        }
    }
    PositionFields();
}

void CTopToolbar::BuildItemFields()
{
    // ITEM_NONE and items outside the table build nothing; every slot then stays -1.
    if (m_nItem < ITEM_RUN || m_nItem > LAST_ITEM || m_nItem == ITEM_NONE)
        return;
    int nPosition = 0;
    // Each call takes the next position, so its label and control share that number. For tatami
    // with offsets there are six positions: type, spacing, tip, offset type, offset A and offset
    // B.
    auto place = [&](const FIELD& field) {
        m_nFieldSlot[nPosition] = field.nControl;
        Label(nPosition).SetWindowText(LoadLanguageStringCopy(field.nLabel));
        ++nPosition;
        if (field.nControl <= LIST_TYPE)  // an edit, or the stitch types the page fills
            return;
        // Lists are cleared before they are filled, so entries from an earlier item never stay.
        CComboBox& list = static_cast<CComboBox&>(Control(field.nControl));
        list.ResetContent();
        for (UINT nEntry : field.entries)
            list.AddString(LoadLanguageStringCopy(nEntry));
        FillFromLibrary(list, field.library);
    };
    place(kTypeField);
    for (const FIELD& field : ItemFields(m_nItem))
        place(field);
    // Only tatami has sub-items; their fields go after its offset-type list.
    if (m_nItem == ITEM_TATAMI)
        for (const FIELD& field : TatamiSubFields(m_nSubItem))
            place(field);
}

// Label widths are measured in the bar's own font, so the room follows what the labels show.
void CTopToolbar::PositionFields()
{
    CWnd* pArea = GetDlgItem(IDC_PROPBAR_FIELDS);
    if (pArea == NULL)
        return;
    CRect rectArea;
    pArea->GetWindowRect(&rectArea);
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&m_font);
    int x = rectArea.left;
    // The loop stops at the first empty slot or after FIELD_POSITIONS positions.
    for (int nPosition = 0; nPosition < FIELD_POSITIONS && m_nFieldSlot[nPosition] >= 0; ++nPosition)
    {
        CStatic& label = Label(nPosition);
        CWnd& control = Control(m_nFieldSlot[nPosition]);
        CString strLabel;
        label.GetWindowText(strLabel);
        const int nTextWidth = dc.GetTextExtent(strLabel).cx;
        // Worked example: with the area's left edge at 100 and a label 40 wide, the label spans
        // 108 to 155. An edit then spans 159 to 219, and the next field starts at 223. These
        // rectangles are in screen coordinates until ScreenToClient.
        CRect rectLabel(x + 8, rectArea.top + 4, x + nTextWidth + 15, rectArea.bottom + 2);
        x = rectLabel.right + 4;
        const bool bEdit = m_nFieldSlot[nPosition] < EDIT_COUNT;
        CRect rectControl = FieldRect(x, rectArea, bEdit);
        x = rectControl.right + 4;
        // x only grows, so once one field passes the area's right edge, every later field is
        // hidden too.
        if (rectControl.right > rectArea.right)
        {
            label.ShowWindow(SW_HIDE);
            control.ShowWindow(SW_HIDE);
            continue;
        }
        ScreenToClient(&rectLabel);
        ScreenToClient(&rectControl);
        PlaceField(label, rectLabel, FALSE);
        // Only lists pass TRUE, so only their heights are left out of the size comparison in
        // PlaceField.
        PlaceField(control, rectControl, !bEdit);
    }
    dc.SelectObject(pOldFont);
}

// Shows a field at rect, sizing it only when its size differs. A list keeps its own height (rect's reaches down
// to the drop-down's foot, which the list took when it was made), so its height is not compared: every new size
// makes a list size itself twice, and its drop-down with it.
void CTopToolbar::PlaceField(CWnd& field, const CRect& rect, BOOL bList)
{
    CRect rectNow;
    field.GetWindowRect(&rectNow);
    // Brought into the bar's client coordinates so that it can be compared with rect, which the
    // caller has already converted.
    ScreenToClient(&rectNow);
    // SWP_SHOWWINDOW shows the field even when neither its place nor its size changes.
    UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW;
    if (rectNow.TopLeft() == rect.TopLeft())
        nFlags |= SWP_NOMOVE;
    if (rectNow.Width() == rect.Width() && (bList || rectNow.Height() == rect.Height()))
        nFlags |= SWP_NOSIZE;
    field.SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), nFlags);
}

void CTopToolbar::LayoutControls()
{
    CRect rectClient;
    GetClientRect(&rectClient);
    CWnd* pButton = GetDlgItem(IDC_PROPBAR_PROPERTIES);
    // Nothing is laid out while the bar has no width or the button is missing.
    if (rectClient.Width() <= 0 || pButton == NULL)
        return;
    CRect rectButton;
    pButton->GetWindowRect(&rectButton);
    // Example: in an 800-wide client with a 24-wide button, the button's left edge is at 766 and
    // the fields area ends at 762. Fields beyond that are hidden by PositionFields.
    const int nButtonLeft = rectClient.right - rectButton.Width() - kButtonRightGap;
    pButton->SetWindowPos(NULL, nButtonLeft, rectClient.top + kButtonTop, 0, 0,
                          SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pButton->Invalidate(TRUE);
    if (CWnd* pArea = GetDlgItem(IDC_PROPBAR_FIELDS))
    {
        CRect rectArea;
        pArea->GetWindowRect(&rectArea);
        ScreenToClient(&rectArea);
        // Only the width changes; the area's left edge, in client coordinates, stays where the
        // template put it.
        pArea->SetWindowPos(NULL, 0, 0, nButtonLeft - kAreaGap - rectArea.left, rectArea.Height(),
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    PositionFields();
}

CView* CTopToolbar::ActiveView() const
{
    // The active view is found through the parent frame's active frame. The result is NULL when
    // either is missing.
    CFrameWnd* pFrame = GetParentFrame();
    CFrameWnd* pActive = pFrame != NULL ? pFrame->GetActiveFrame() : NULL;
    return pActive != NULL ? pActive->GetActiveView() : NULL;
}

BOOL CTopToolbar::PreTranslateMessage(MSG* pMsg)
{
    // Enter in one of the bar's edits moves focus to the active view, or to the frame when there
    // is none. It is eaten by returning TRUE, so the dialog bar never handles it. Keys for any
    // other window go on to the base class.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
    {
        for (CEdit& edit : m_edits)
        {
            if (edit.m_hWnd != pMsg->hwnd)
                continue;
            if (CView* pView = ActiveView())
                pView->SetFocus();
            else if (CFrameWnd* pFrame = GetParentFrame())
                pFrame->SetFocus();
            return TRUE;
        }
    }
    return CDialogBar::PreTranslateMessage(pMsg);
}

void CTopToolbar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CDialogBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    // A field is enabled only while some view is active. EnableWindow is called only when a
    // field's state differs from that.
    const BOOL bDesign = ActiveView() != NULL;
    for (CWnd* pField : Fields())  // a field made later is placed only on a design
        if (pField->IsWindowEnabled() != bDesign)
            pField->EnableWindow(bDesign);
}

// The property bar's side of the view: the bar shows the working stitch-type record (of the selection, or the
// defaults for new objects) in the fields of its stitch item, and every edit or choice goes back into the record and
// on to the selection, which re-stitches at once, or into the defaults. While a field has the focus the frame's
// shortcuts wait, so typed digits and letters stay in the field.
#include "CTessaloomView.h"

#include "Basora.h"
#include "CEngineCall.h"
#include "CMainFrame.h"  // reaches into app/: the frame's shortcuts wait while a field is typed in
#include "CTopToolbar.h"
#include "Figora.h"
#include "Libora.h"
#include "LibraryOutlines.h"
#include "ListHelpers.h"
#include "MYCDC.h"
#include "Needlora.h"
#include "ObjectKind.h"
#include "PropBarIds.h"
#include "RecordBounds.h"
#include "SharedStringIds.h"
#include "UnitScale.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace
{
// Each bar item has at most three edit fields: FieldOf rejects any nEdit outside 0 to 2, every row
// of its table holds three slots, and RefreshPropertyFields walks this many edits.
const int EDITS = 3;
using Bar = CTopToolbar;
// The tatami offset type shown as entry 2 of the second list; ChooseTatamiOffset accepts only
// types 0 to this value, and only this type takes its rates from a standard pattern chosen in list
// 3.
const int PATTERN_OFFSET = 2;

// How a field's text stands for its value.
enum Conversion { LENGTH, PLAIN, COUNT };

// One edit field of the bar: the bounds its typed value is clamped to, how its text is written and
// read, and a getter and setter that move one STITCH_FILL member as a double.
struct BAR_FIELD
{
    ValueRange range;
    Conversion conversion;
    double (*get)(const STITCH_FILL&);
    void (*set)(STITCH_FILL&, double);
};

// The lambdas capture nothing, so they convert to the plain function pointers of BAR_FIELD; the
// setter casts the double to the member's own type, so an integral member loses any fraction.
#define FIELD_OF(member, range, conversion)                                                                            \
    BAR_FIELD                                                                                                          \
    {                                                                                                                  \
        range, conversion, [](const STITCH_FILL& f) { return double(f.member); },                                      \
            [](STITCH_FILL& f, double d) { f.member = static_cast<decltype(f.member)>(d); }                            \
    }

// The edit fields of the bar's items, with the bounds the stitch pages give the same record fields.
const BAR_FIELD* FieldOf(int nItem, int nSubItem, int nEdit)
{
    using namespace RecordBounds;
    // Function-local statics, built once on the first call and then shared by every lookup.
    static const BAR_FIELD kRunLength = FIELD_OF(run.dLength, RUN_LENGTH, LENGTH);
    static const BAR_FIELD kSatinSpacing = FIELD_OF(satin.dSpacing, SATIN_SPACING, LENGTH);
    static const BAR_FIELD kTatamiSpacing = FIELD_OF(tatami.dSpacing, TATAMI_SPACING, LENGTH);
    static const BAR_FIELD kOffsetA = FIELD_OF(tatami.dOffsetA, FRACTION, PLAIN);
    static const BAR_FIELD kOffsetB = FIELD_OF(tatami.dOffsetB, FRACTION, PLAIN);
    static const BAR_FIELD kSplitAngle = FIELD_OF(tatami.dSplitAngle, TATAMI_SPLIT_ANGLE, PLAIN);
    static const BAR_FIELD kECharSpacing = FIELD_OF(eChar.dSpacing, ECHAR_SPACING, LENGTH);
    static const BAR_FIELD kECharCount = FIELD_OF(eChar.byRunCount, ECHAR_RUN_COUNT, COUNT);
    static const BAR_FIELD kContourSpacing = FIELD_OF(contour.dSpacing, CONTOUR_SPACING, LENGTH);
    static const BAR_FIELD kContourLength = FIELD_OF(contour.dLength, CONTOUR_LENGTH, LENGTH);
    static const BAR_FIELD kMotifWidth = FIELD_OF(motif.dWidth, MOTIF_SIZE, LENGTH);
    static const BAR_FIELD kMotifHeight = FIELD_OF(motif.dHeight, MOTIF_SIZE, LENGTH);
    static const BAR_FIELD kTextureSpacing = FIELD_OF(texture.dStitchSpacing, TEXTURE_STITCH_SPACING, LENGTH);
    static const BAR_FIELD kTextureLength = FIELD_OF(texture.dStitchLength, TEXTURE_STITCH_LENGTH, LENGTH);
    static const BAR_FIELD kGridSpacing = FIELD_OF(grid.dSpacing, GRID_SPACING, LENGTH);
    static const BAR_FIELD kGridLength = FIELD_OF(grid.dLength, GRID_LENGTH, LENGTH);
    static const BAR_FIELD kLineSpacing = FIELD_OF(line.dSpacing, LINE_SPACING, LENGTH);
    static const BAR_FIELD kLineLength = FIELD_OF(line.dEdgeLength, LINE_EDGE, LENGTH);
    static const BAR_FIELD kTowelSpacing = FIELD_OF(towel.dSpacing, TOWEL_SPACING, LENGTH);
    static const BAR_FIELD kTowelLength = FIELD_OF(towel.dLength, TOWEL_LENGTH, LENGTH);
    static const BAR_FIELD kTowelRun = FIELD_OF(towel.dRunLength, TOWEL_SPACING, LENGTH);
    // By item.
    static const BAR_FIELD* const kItems[Bar::LAST_ITEM][EDITS] = {
        {&kRunLength, nullptr, nullptr},
        {&kSatinSpacing, nullptr, nullptr},
        {&kTatamiSpacing, nullptr, nullptr},
        {&kECharSpacing, &kECharCount, nullptr},
        {&kContourSpacing, &kContourLength, nullptr},
        {&kMotifWidth, &kMotifHeight, nullptr},
        {&kTextureSpacing, &kTextureLength, nullptr},
        {&kGridSpacing, &kGridLength, nullptr},
        {&kLineSpacing, &kLineLength, nullptr},
        {nullptr, nullptr, nullptr},
        {&kTowelSpacing, &kTowelLength, &kTowelRun},
    };
    // An item or edit outside the table gives no field, and every caller then leaves that edit
    // alone.
    if (nItem < Bar::ITEM_RUN || nItem > Bar::LAST_ITEM || nEdit < 0 || nEdit >= EDITS)
        return nullptr;
    // The tatami item's second and third edits depend on the sub-item: the offsets sub-item shows
    // the two fractions (edit 1 is A, edit 2 is B), the angle sub-item shows only the split angle
    // at edit 1, and any other sub-item shows the spacing alone.
    if (nItem == Bar::ITEM_TATAMI && nEdit > 0)
    {
        if (nSubItem == Bar::SUB_TATAMI_OFFSETS)
            return nEdit == 1 ? &kOffsetA : &kOffsetB;
        return nSubItem == Bar::SUB_TATAMI_ANGLE && nEdit == 1 ? &kSplitAngle : nullptr;
    }
    // Rows start at ITEM_RUN; a null slot means the item has no edit at that position, as for the
    // row with none at all.
    return kItems[nItem - Bar::ITEM_RUN][nEdit];
}
#undef FIELD_OF

// Counts are written as whole numbers, truncated by the int cast; the rest get two decimals,
// lengths first turned into the user's unit, so a plain 0.5 shows as "0.50".
CString FieldText(const BAR_FIELD& field, double dValue)
{
    CString strText;
    if (field.conversion == COUNT)
        strText.Format(L"%d", static_cast<int>(dValue));
    else
        strText.Format(L"%.2f", field.conversion == LENGTH ? ToUserUnit(dValue) : dValue);
    return strText;
}

// wcstod leaves the end pointer at the start when nothing converts, so "abc" and an empty text
// fail while " 3.5" passes, since leading white space is skipped.
bool StartsWithNumber(const CString& strText)
{
    const wchar_t* pszStart = strText.GetString();
    wchar_t* pszEnd = nullptr;
    std::wcstod(pszStart, &pszEnd);
    return pszEnd != pszStart;
}

// The stitch types of the bar's list by object kind, in list order; empty: the list names none of them.
const std::vector<int>& StitchTypesOf(int nKind)
{
    using C = STITCH_FILL;
    // The position of a code in these vectors is its entry in the bar's stitch-type list;
    // OnPropStitchTypeChange and RefreshPropertyBar both map entries and codes through this order.
    static const std::vector<int> kAll = {C::CODE_RUN,     C::CODE_SATIN,   C::CODE_TATAMI, C::CODE_ECHAR,
                                          C::CODE_CONTOUR, C::CODE_MOTIF,   C::CODE_TEXTURE, C::CODE_GRID,
                                          C::CODE_LINE,    C::CODE_TOWEL};
    static const std::vector<int> kRunMotif = {C::CODE_RUN, C::CODE_MOTIF};
    static const std::vector<int> kColumn = {C::CODE_SATIN,   C::CODE_TATAMI, C::CODE_ECHAR,
                                             C::CODE_TEXTURE, C::CODE_LINE,   C::CODE_CONTOUR};
    static const std::vector<int> kFill = {C::CODE_SATIN, C::CODE_TATAMI, C::CODE_ECHAR, C::CODE_TEXTURE,
                                           C::CODE_MOTIF, C::CODE_GRID,   C::CODE_TOWEL};
    static const std::vector<int> kRun = {C::CODE_RUN};
    // The bar's page for these objects lists no contour: a contour selects no entry.
    static const std::vector<int> kLine = {C::CODE_RUN,   C::CODE_SATIN, C::CODE_TATAMI,
                                           C::CODE_ECHAR, C::CODE_TEXTURE, C::CODE_LINE};
    static const std::vector<int> kSatinE = {C::CODE_SATIN, C::CODE_ECHAR};
    static const std::vector<int> kNone;
    // Kinds not named below get the empty list, so the type list selects no entry for them and a
    // choice in it stores nothing.
    switch (nKind)
    {
    case ObjectKind::TYPE_NONE: return kAll;
    case ObjectKind::TYPE_RUN_LINE: return kRunMotif;
    case ObjectKind::TYPE_CENTRE_SATIN: case ObjectKind::TYPE_SATIN_RAILS: case ObjectKind::TYPE_SATIN_ALTERNATE:
        return kColumn;
    case ObjectKind::TYPE_FILL: case ObjectKind::TYPE_FILL_INNER: return kFill;
    case ObjectKind::TYPE_BRANCH: return kRun;
    case ObjectKind::TYPE_OTHER_TEXT: case ObjectKind::TYPE_TEXT: return kLine;
    case ObjectKind::TYPE_APPLIQUE: return kSatinE;
    default: return kNone;
    }
}

// A byte the list shows by entry: only the entries the list holds are stored.
void StoreChoice(BYTE& byValue, int nEntry, int nEntries)
{
    // CB_ERR (-1) and any entry at or past nEntries leave the byte as it was.
    if (nEntry >= 0 && nEntry < nEntries)
        byValue = static_cast<BYTE>(nEntry);
}

// The record's value is the entry index; a value the list does not hold, or a missing list, leaves
// the current selection.
void ShowChoice(CComboBox* pList, int nValue)
{
    if (pList != nullptr && nValue >= 0 && nValue < pList->GetCount())
        pList->SetCurSel(nValue);
}

// The library's name comes from the string table by resource ID.
CString LibraryName(UINT nID)
{
    CString strName;
    strName.LoadString(nID);
    return strName;
}

// An empty text when there is no list or nothing is selected.
CString SelectedText(CComboBox* pList)
{
    CString strText;
    const int nEntry = pList != nullptr ? pList->GetCurSel() : CB_ERR;
    if (nEntry != CB_ERR)
        pList->GetLBText(nEntry, strText);
    return strText;
}

// Selects the entry that begins with the name; none when no entry does.
void SelectName(CComboBox* pList, const CString& strName)
{
    // FindString from -1 searches the whole list for an entry beginning with the name, ignoring
    // case; CB_ERR then clears the selection.
    if (pList != nullptr)
        pList->SetCurSel(pList->FindString(-1, strName));
}
}  // namespace

// The bar's lists have consecutive IDs from IDC_PROPBAR_LIST_FIRST: list 0 holds the stitch types
// and lists 1 to 3 the current item's choices; null while the bar or its window does not exist.
CComboBox* CTessaloomView::PropBarList(int nList) const
{
    if (m_pPropBar == nullptr || m_pPropBar->GetSafeHwnd() == NULL)
        return nullptr;
    return static_cast<CComboBox*>(m_pPropBar->GetDlgItem(IDC_PROPBAR_LIST_FIRST + nList));
}

// The edits follow the same scheme from IDC_PROPBAR_EDIT_FIRST, indexed as in FieldOf.
CEdit* CTessaloomView::PropBarEdit(int nEdit) const
{
    if (m_pPropBar == nullptr || m_pPropBar->GetSafeHwnd() == NULL)
        return nullptr;
    return static_cast<CEdit*>(m_pPropBar->GetDlgItem(IDC_PROPBAR_EDIT_FIRST + nEdit));
}

// Set-focus suspends and kill-focus resumes, so each suspension is paired with one resume.
void CTessaloomView::SuspendFrameAccelerators(BOOL bSuspend)
{
    if (CMainFrame* pFrame = GetMainFrame())
        pFrame->SuspendAccelerators(bSuspend);
}

// With a selection the four records re-stitch it and it is repainted, without sending the common
// record; otherwise the working records become the defaults for new objects.
void CTessaloomView::ApplyPropertyBar()
{
    if (m_pMyCDC == nullptr)
        return;
    if (m_bObjSelected)
    {
        CEngineCall call(this, m_pMyCDC);
        SetObjProperty_Draw(m_pMyCDC, m_nObjType, m_DrawState, m_StitchFill, m_StitchEffect);
        Invalidate_Draw(m_pMyCDC);
        return;
    }
    StoreWorkingRecordsAsDefaults();
}

// --- edit fields ------------------------------------------------------------------------------------------

void CTessaloomView::OnPropEditSetFocus(UINT)
{
    // Every bar edit shares this handler by its ID, so focus in any field holds back the frame's
    // shortcuts.
    SuspendFrameAccelerators(TRUE);
}

// A text left as the bar wrote it commits nothing (no rounding in inches); one that does not start with a number
// gets the field's value back.
void CTessaloomView::OnPropEditKillFocus(UINT nID)
{
    // Resumed before any early return, so no path out of this handler leaves the shortcuts
    // suspended.
    SuspendFrameAccelerators(FALSE);
    // The edit's index is its ID's offset from the first edit ID, the same index FieldOf takes.
    const int nEdit = static_cast<int>(nID - IDC_PROPBAR_EDIT_FIRST);
    CEdit* pEdit = PropBarEdit(nEdit);
    const BAR_FIELD* pField = m_pPropBar != nullptr ? FieldOf(m_pPropBar->Item(), m_pPropBar->SubItem(), nEdit)
                                                    : nullptr;
    // EM_GETMODIFY is zero when the text is unchanged since it was last set, so nothing is parsed
    // or stored.
    if (pEdit == nullptr || pField == nullptr || pEdit->SendMessage(EM_GETMODIFY) == 0)
        return;
    CString strText;
    pEdit->GetWindowText(strText);
    // Cleared at once, so a later focus loss without typing commits nothing again.
    pEdit->SendMessage(EM_SETMODIFY, FALSE);
    if (!StartsWithNumber(strText))
    {
        pEdit->SetWindowText(FieldText(*pField, pField->get(m_StitchFill)));
        return;
    }
    // The text is in the user's unit; lengths go back into the record's unit before clamping, so
    // the bounds apply in the record's unit.
    double dValue = pField->conversion == COUNT ? double(StringToInt(strText)) : StringToDouble(strText);
    if (pField->conversion == LENGTH)
        dValue = FromUserUnit(dValue);
    // With bounds 0.1 to 7, a typed 9 stores 7 and a typed 0 stores 0.1.
    const double dClamped = std::min(std::max(dValue, pField->range.dMin), pField->range.dMax);
    pField->set(m_StitchFill, dClamped);
    const CString strStored = FieldText(*pField, pField->get(m_StitchFill));
    // The field is rewritten only when the value was clamped, or for a count whose text differs
    // from the stored whole number; other typed texts stay as typed.
    if (dClamped != dValue || (pField->conversion == COUNT && strText != strStored))
        pEdit->SetWindowText(strStored);
    ApplyPropertyBar();
}

// Every edit of the current item and sub-item is rewritten from the working record; an edit with
// no field keeps its text.
void CTessaloomView::RefreshPropertyFields()
{
    if (m_pPropBar == nullptr)
        return;
    for (int nEdit = 0; nEdit < EDITS; ++nEdit)
    {
        const BAR_FIELD* pField = FieldOf(m_pPropBar->Item(), m_pPropBar->SubItem(), nEdit);
        CEdit* pEdit = PropBarEdit(nEdit);
        if (pField != nullptr && pEdit != nullptr)
            pEdit->SetWindowText(FieldText(*pField, pField->get(m_StitchFill)));
    }
}

// --- lists ------------------------------------------------------------------------------------------------

void CTessaloomView::OnPropStitchTypeChange()
{
    // The entry indexes the stitch-type order of the object's kind; no selection or an entry past
    // that order changes nothing.
    CComboBox* pTypes = PropBarList(0);
    const int nEntry = pTypes != nullptr ? pTypes->GetCurSel() : CB_ERR;
    const std::vector<int>& types = StitchTypesOf(m_nObjType);
    if (nEntry < 0 || nEntry >= static_cast<int>(types.size()))
        return;
    // Stars and branches sew as runs; the entry is remembered beside the record.
    if (m_nObjType == ObjectKind::TYPE_STAR || m_nObjType == ObjectKind::TYPE_BRANCH)
    {
        m_StitchFill.byStitchType = STITCH_FILL::CODE_RUN;
        m_nRunTypeEntry = nEntry;
        return;
    }
    // Any other kind takes the chosen code itself.
    ChooseStitchType(types[static_cast<size_t>(nEntry)]);
}

void CTessaloomView::OnPropCombo1Change()
{
    CComboBox* pList = PropBarList(1);
    if (m_pPropBar == nullptr || pList == nullptr)
        return;
    // On the branch and star pages the record is kept a run before any choice is stored.
    if (m_pPropBar->Page() == Bar::PAGE_BRANCH || m_pPropBar->Page() == Bar::PAGE_STAR)
        m_StitchFill.byStitchType = STITCH_FILL::CODE_RUN;
    const int nEntry = pList->GetCurSel();
    switch (m_pPropBar->Item())
    {
    case Bar::ITEM_RUN:
        StoreChoice(m_StitchFill.run.bVariable, nEntry, 2);
        break;
    case Bar::ITEM_SATIN:
        StoreChoice(m_StitchFill.satin.byTip, nEntry, 2);
        break;
    case Bar::ITEM_TATAMI:
        StoreChoice(m_StitchFill.tatami.byTip, nEntry, 3);
        break;
    case Bar::ITEM_CONTOUR:
        StoreChoice(m_StitchFill.contour.bChord, nEntry, 2);
        break;
    case Bar::ITEM_TEXTURE:
        StoreChoice(m_StitchFill.texture.byType, nEntry, 3);
        break;
    case Bar::ITEM_GRID:
        StoreChoice(m_StitchFill.grid.byRule, nEntry, 3);
        break;
    // The chosen name becomes the library's current motif and its outline is loaded into the
    // record, then the chosen entry is selected again.
    case Bar::ITEM_MOTIF:
        AddCurNameToVMLib_Export(SelectedText(pList));
        LoadCurrentMotif();
        pList->SetCurSel(nEntry);
        break;
    default: break;
    }
    // Applied even when no case stored anything.
    ApplyPropertyBar();
}

void CTessaloomView::OnPropCombo2Change()
{
    CComboBox* pList = PropBarList(2);
    if (m_pPropBar == nullptr || pList == nullptr)
        return;
    const int nEntry = pList->GetCurSel();
    switch (m_pPropBar->Item())
    {
    case Bar::ITEM_RUN:
        StoreChoice(m_StitchFill.run.byRepeatType, nEntry, 2);
        break;
    case Bar::ITEM_SATIN:
        StoreChoice(m_StitchFill.satin.bAutoSplit, nEntry, 2);
        break;
    case Bar::ITEM_CONTOUR:
        StoreChoice(m_StitchFill.contour.byTip, nEntry, 2);
        break;
    case Bar::ITEM_GRID:
        // The grid's second list is inverted: entry 0 turns the second layer on and entry 1 off;
        // ShowStitchCombos maps it back the same way.
        if (nEntry == 0 || nEntry == 1)
            m_StitchFill.grid.bSecondLayer = nEntry == 0 ? 1 : 0;
        break;
    case Bar::ITEM_TATAMI:
        // The offset type is handled apart, since it changes which tatami fields the bar shows.
        ChooseTatamiOffset(nEntry);
        break;
    case Bar::ITEM_TEXTURE:
        // The chosen name becomes the library's current texture before its outline is loaded.
        AddCurNameToLib_Export(SelectedText(pList));
        pList->SetCurSel(nEntry);
        LoadSelectedTexture();
        break;
    default: break;
    }
    ApplyPropertyBar();
}

// The offset type shows its own fields: the frame shows the tatami item again with the sub-item of the type.
void CTessaloomView::ChooseTatamiOffset(int nType)
{
    // Types outside 0 to 2 are ignored.
    if (nType < 0 || nType > PATTERN_OFFSET)
        return;
    m_StitchFill.tatami.byOffsetType = static_cast<BYTE>(nType);
    SendStitchTypePage(STITCH_FILL::CODE_TATAMI);
    if (nType == PATTERN_OFFSET)
    {
        CString strName;
        // For the pattern type, list 3 selects the library's current pattern name and that
        // pattern's rates are loaded at once.
        ReadCurNameFromLib_Export(strName);
        SelectName(PropBarList(3), strName);
        LoadStandardPattern();
    }
    // Refreshed after the page is re-shown, so the new sub-item's fields and lists show the
    // record.
    RefreshPropertyBar();
}

void CTessaloomView::OnPropCombo3Change()
{
    CComboBox* pList = PropBarList(3);
    if (m_pPropBar == nullptr || pList == nullptr)
        return;
    // List 3 matters only for tatami with the pattern offset: the chosen name is added to the
    // standard library and its rates loaded, then the entry is selected again.
    if (m_pPropBar->Item() == Bar::ITEM_TATAMI && m_StitchFill.tatami.byOffsetType == PATTERN_OFFSET)
    {
        const int nEntry = pList->GetCurSel();
        AddNewItemToLib_Export(LibraryName(IDS_LIB_STANDARD), SelectedText(pList));
        LoadStandardPattern();
        pList->SetCurSel(nEntry);
    }
    ApplyPropertyBar();
}

// --- refresh ----------------------------------------------------------------------------------------------

void CTessaloomView::RefreshPropertyBar()
{
    // An applique without a stitch type gets satin, the first code of its list.
    if (m_nObjType == ObjectKind::TYPE_APPLIQUE && m_StitchFill.byStitchType == STITCH_FILL::CODE_NONE)
        m_StitchFill.byStitchType = STITCH_FILL::CODE_SATIN;
    // A branch always shows as a run, whatever the record holds.
    const int nCode = m_nObjType == ObjectKind::TYPE_BRANCH ? int{STITCH_FILL::CODE_RUN} : m_StitchFill.byStitchType;
    const std::vector<int>& types = StitchTypesOf(m_nObjType);
    // The code's position in the kind's order is its entry in the type list.
    const auto found = std::find(types.begin(), types.end(), nCode);
    const bool bListed = found != types.end();
    // A stitch type the object's list does not hold (a contour on text) selects no entry.
    if (CComboBox* pTypes = PropBarList(0))
        pTypes->SetCurSel(bListed ? static_cast<int>(found - types.begin()) : -1);
    // The choice lists are filled only for a type the list holds.
    if (bListed)
        ShowStitchCombos(nCode);
    RefreshPropertyFields();
}

// The lists of a stitch type from the working record; a value a list does not hold leaves its selection.
void CTessaloomView::ShowStitchCombos(int nCode)
{
    const STITCH_FILL& f = m_StitchFill;
    CComboBox* pFirst = PropBarList(1);
    CComboBox* pSecond = PropBarList(2);
    CString strName;
    switch (nCode)
    {
    case STITCH_FILL::CODE_RUN:
        ShowChoice(pFirst, f.run.bVariable);
        ShowChoice(pSecond, f.run.byRepeatType);
        break;
    case STITCH_FILL::CODE_SATIN:
        ShowChoice(pFirst, f.satin.byTip);
        ShowChoice(pSecond, f.satin.bAutoSplit);
        break;
    case STITCH_FILL::CODE_TATAMI:
        ShowChoice(pFirst, f.tatami.byTip);
        ShowChoice(pSecond, f.tatami.byOffsetType);
        // List 3 holds a name only under the pattern offset, and only when the library gives its
        // current name (a zero return).
        if (f.tatami.byOffsetType == PATTERN_OFFSET && ReadCurNameFromLib_Export(strName) == 0)
            SelectName(PropBarList(3), strName);
        break;
    case STITCH_FILL::CODE_TEXTURE:
        ShowChoice(pFirst, f.texture.byType);
        if (ReadCurTexNameFromLib_Export(strName) == 0)
            SelectName(pSecond, strName);
        break;
    case STITCH_FILL::CODE_CONTOUR:
        ShowChoice(pFirst, f.contour.bChord);
        ShowChoice(pSecond, f.contour.byTip);
        break;
    case STITCH_FILL::CODE_GRID:
        ShowChoice(pFirst, f.grid.byRule);
        // Values above 1 leave the selection; 1 selects entry 0 and 0 selects entry 1, the inverse
        // of OnPropCombo2Change.
        if (f.grid.bSecondLayer <= 1)
            ShowChoice(pSecond, f.grid.bSecondLayer == 1 ? 0 : 1);
        break;
    // The motif list shows the library's current name; the outline is loaded again only when that
    // moves the selection, so a refresh that finds the same entry does not reload it.
    case STITCH_FILL::CODE_MOTIF:
        if (pFirst != nullptr && ReadCurVMNameFromLib_Export(strName) == 0)
        {
            const int nEntry = pFirst->FindString(-1, strName);
            if (nEntry != pFirst->GetCurSel())
            {
                pFirst->SetCurSel(nEntry);
                LoadCurrentMotif();
            }
        }
        break;
    default:
        break;
    }
}

// --- library items ----------------------------------------------------------------------------------------

// The rates of the chosen standard pattern into the tatami record: at most as many as the record holds, and the
// randomness after them stays.
int CTessaloomView::LoadStandardPattern()
{
    // Returns -1 when the library gives no pattern for the chosen name, otherwise the number of
    // rates stored.
    CComboBox* pList = PropBarList(3);
    const int nEntry = pList != nullptr ? pList->GetCurSel() : CB_ERR;
    long nLength = 0;
    BYTE* pBuffer = nullptr;
    double dSpacing = 0.0;
    // The library fills pBuffer with nLength bytes and the spacing; the buffer is freed here with
    // delete[] once it is decoded.
    if (ReadPatternFromLib_Export(LibraryName(IDS_LIB_STANDARD), SelectedText(pList), nLength, pBuffer, dSpacing) != 0)
        return -1;
    CList<double> values;
    const int nBytes = static_cast<int>(nLength);
    BytesToDoubleList(pBuffer, &nBytes, &values);
    delete[] pBuffer;
    if (pList != nullptr)
        pList->SetCurSel(nEntry);
    STITCH_TATAMI& tatami = m_StitchFill.tatami;
    // Rates past PATTERN_SIZE are dropped; with fewer, byPatternCount records how many are valid.
    const int nCount = std::min(static_cast<int>(values.GetCount()), static_cast<int>(STITCH_TATAMI::PATTERN_SIZE));
    tatami.byPatternCount = static_cast<BYTE>(nCount);
    POSITION pos = values.GetHeadPosition();
    for (int i = 0; i < nCount; ++i)
        tatami.dPattern[i] = values.GetNext(pos) / 100.0;
    return nCount;
}

// The library items' decoder comes with the element libraries: until then the working outlines stay, and the
// chosen name is the library's current one.
namespace
{
// The library item into a working outline; a name the library cannot give leaves it as it was.
void LoadOutline(MYCDC* pContext, OutlineLibrary library, const CString& strName, CList<su_dPOINT>& points,
                 CList<GROUP_INDEX>& groups)
{
    CList<su_dPOINT> readPoints;
    CList<GROUP_INDEX> readGroups;
    // Read into temporaries, so a negative nDecode or a missing context leaves the working lists
    // untouched.
    if (pContext == nullptr || ReadOutline(pContext, library, strName, readPoints, readGroups).nDecode < 0)
        return;
    CopyPointList(&points, &readPoints);
    CopyGroupIndexList(&groups, &readGroups);
}
}  // namespace

// Always returns 0; with no list or no selection nothing is loaded.
int CTessaloomView::LoadSelectedTexture()
{
    CComboBox* pList = PropBarList(2);
    if (pList == nullptr || pList->GetCurSel() < 0)
        return 0;
    CString strName;
    pList->GetLBText(pList->GetCurSel(), strName);
    LoadOutline(m_pMyCDC, OutlineLibrary::TEXTURES, strName, m_StitchFill.texture.lstPoint,
                m_StitchFill.texture.lstGroup);
    return 0;
}

// Always returns 0; the motif is the library's current one, not the list's selection.
int CTessaloomView::LoadCurrentMotif()
{
    CString strName;
    if (ReadCurVMNameFromLib_Export(strName) == 0)
        LoadOutline(m_pMyCDC, OutlineLibrary::MOTIFS, strName, m_StitchFill.motif.lstPoint, m_StitchFill.motif.lstGroup);
    return 0;
}

/*
 * Lets the user pick one machine function and arrange empty stitches and empty jumps round it in
 * an order list, where each filler is shown as its kind, or as kind(n) for n of them. Before and
 * After place a filler above or below the selected entry, joining it with a neighbour of the same
 * kind, and Add and Remove change a filler's count; ApplyButtonRule turns on one pair or the
 * other. OK turns the list into CODE_OBJ records, asks a picker for the function's argument where
 * one is needed, hands the records and the chosen position to the engine and has the view pick up
 * the result.
 */
#include "CStitchInsert.h"

#include "Basora.h"
#include "CSelCOLOR.h"
#include "CSelRhinestoneDlg.h"
#include "CSelSequinDlg.h"
#include "Figora.h"
#include "Localisation.h"
#include "MYCDC.h"
#include "PropBarIds.h"
#include "StitchEditIds.h"

BEGIN_MESSAGE_MAP(CStitchInsert, CBaseDlg)
    ON_LBN_SELCHANGE(IDC_INSERT_FUNCTIONS, &CStitchInsert::OnSelchangeFunctions)
    ON_LBN_DBLCLK(IDC_INSERT_FUNCTIONS, &CStitchInsert::OnOK)
    ON_LBN_SELCHANGE(IDC_INSERT_ORDER, &CStitchInsert::OnSelchangeOrderOrComponent)
    ON_LBN_SELCHANGE(IDC_INSERT_COMPONENTS, &CStitchInsert::OnSelchangeOrderOrComponent)
    ON_BN_CLICKED(IDC_INSERT_BEFORE, &CStitchInsert::OnInsertBefore)
    ON_BN_CLICKED(IDC_INSERT_AFTER, &CStitchInsert::OnInsertAfter)
    ON_BN_CLICKED(IDC_INSERT_ADD, &CStitchInsert::OnAdd)
    ON_BN_CLICKED(IDC_INSERT_REMOVE, &CStitchInsert::OnRemove)
END_MESSAGE_MAP()

CStitchInsert::CStitchInsert(CWnd* pParent)
    : CBaseDlg(IDD, pParent, &m_fields),
      m_fields({CFieldTable<CStitchInsert>::Radio(IDC_INSERT_AT_BEFORE, &CStitchInsert::m_nInsertPos)}, this)
{
}

CStitchInsert::~CStitchInsert()
{
    m_CodeList.RemoveAll();
}

void CStitchInsert::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INSERT_AT_BEFORE, m_radioBefore);
    DDX_Control(pDX, IDC_INSERT_AT_ON, m_radioOn);
    DDX_Control(pDX, IDC_INSERT_AT_AFTER, m_radioAfter);
    DDX_Control(pDX, IDC_INSERT_FUNCTIONS, m_listFunctions);
    DDX_Control(pDX, IDC_INSERT_ORDER, m_listOrder);
    DDX_Control(pDX, IDC_INSERT_COMPONENTS, m_listComponents);
}

BOOL CStitchInsert::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    // One entry per code from NORMAL on, so a selection index is the code number itself, as
    // BuildCodeList uses it.
    for (int nCode = FunctionCode::NORMAL; nCode <= FunctionCode::LAST_CODE; ++nCode)
        m_listFunctions.AddString(LoadLanguageString(IDS_FUNCCODE_FIRST + nCode));
    m_listComponents.AddString(LoadLanguageString(IDS_INSERT_EMPTY_STITCH));
    m_listComponents.AddString(LoadLanguageString(IDS_INSERT_EMPTY_JUMP));
    // All four buttons stay off until a function, an order entry and a component are selected.
    EnableButtons(FALSE, FALSE);
    return TRUE;
}

CString CStitchInsert::TextAt(CListBox& list, int nIndex) const
{
    CString strText;
    // An index out of range, such as -1 for no selection, gives an empty string, which the callers
    // treat as nothing chosen.
    if (nIndex >= 0 && nIndex < list.GetCount())
        list.GetText(nIndex, strText);
    return strText;
}

CString CStitchInsert::BaseOf(const CString& strEntry)
{
    const int nOpen = strEntry.Find(L'(');
    // Example: "X(3)" gives "X" here and 3 from CountOf; "X" gives "X" and 1, and so does ")X("
    // because its ")" comes first.
    return nOpen < 0 ? strEntry : strEntry.Left(nOpen);
}

int CStitchInsert::CountOf(const CString& strEntry)
{
    const int nOpen = strEntry.Find(L'(');
    const int nClose = strEntry.Find(L')');
    if (nOpen < 0 || nClose <= nOpen)
        return 1;
    return StringToInt(strEntry.Mid(nOpen + 1, nClose - nOpen - 1));
}

CString CStitchInsert::Entry(const CString& strBase, int nCount)
{
    // A count below 2 is written as the bare kind, so "X(2)" taken down by one becomes "X".
    if (nCount < 2)
        return strBase;
    CString strEntry;
    strEntry.Format(L"%s(%d)", strBase.GetString(), nCount);
    return strEntry;
}

void CStitchInsert::EnableButtons(BOOL bBeforeAfter, BOOL bAddRemove)
{
    GetDlgItem(IDC_INSERT_BEFORE)->EnableWindow(bBeforeAfter);
    GetDlgItem(IDC_INSERT_AFTER)->EnableWindow(bBeforeAfter);
    GetDlgItem(IDC_INSERT_ADD)->EnableWindow(bAddRemove);
    GetDlgItem(IDC_INSERT_REMOVE)->EnableWindow(bAddRemove);
}

void CStitchInsert::ApplyButtonRule()
{
    const int nOrder = m_listOrder.GetCurSel();
    const int nComponent = m_listComponents.GetCurSel();
    // If any list has no selection the buttons keep their state.
    if (m_listFunctions.GetCurSel() < 0 || nOrder < 0 || nComponent < 0)
        return;
    // An order entry "X(2)" with component "X" selected enables Add and Remove only; the function
    // entry never matches a component, so it enables Before and After.
    const bool bSameKind = BaseOf(TextAt(m_listOrder, nOrder)) == TextAt(m_listComponents, nComponent);
    EnableButtons(!bSameKind, bSameKind);
}

void CStitchInsert::OnSelchangeFunctions()
{
    const int nCode = m_listFunctions.GetCurSel();
    // Blank, trim and trim with jump replace the current stitch's own function: they go on it.
    const bool bOnOnly =
        nCode == FunctionCode::BLANK || nCode == FunctionCode::TRIM || nCode == FunctionCode::TRIM_JUMP;
    for (CButton* pRadio : {&m_radioBefore, &m_radioOn, &m_radioAfter})
        pRadio->EnableWindow(!bOnOnly);
    if (bOnOnly)
    {
        // The radio is read before it is set and written back; with a disabled group ON stays
        // shown. A later function outside these three enables the radios again but keeps ON.
        UpdateData(TRUE);
        m_nInsertPos = FunctionCode::ON;
        UpdateData(FALSE);
    }
    // Choosing a function throws away any fillers arranged so far: the list starts again with the
    // function entry, selected.
    m_listOrder.ResetContent();
    m_listOrder.AddString(LoadLanguageString(IDS_INSERT_FUNCTION_ENTRY));
    m_listOrder.SetCurSel(0);
    ApplyButtonRule();
}

void CStitchInsert::OnSelchangeOrderOrComponent()
{
    ApplyButtonRule();
}

bool CStitchInsert::GrowFiller(int nIndex, const CString& strKind)
{
    const CString strEntry = TextAt(m_listOrder, nIndex);
    if (strEntry.IsEmpty() || BaseOf(strEntry) != strKind)
        return false;
    m_listOrder.DeleteString(static_cast<UINT>(nIndex));
    // Example: "X(2)" next to the selection becomes "X(3)" in place, so no new line is added.
    m_listOrder.InsertString(nIndex, Entry(strKind, CountOf(strEntry) + 1));
    return true;
}

void CStitchInsert::OnInsertBefore()
{
    const int i = m_listOrder.GetCurSel();
    const CString strKind = TextAt(m_listComponents, m_listComponents.GetCurSel());
    if (i < 0 || strKind.IsEmpty())
        return;
    // If the entry above is of the same kind it is grown and the selection stays on i; otherwise
    // the new entry pushes the selected one down to i + 1 and the selection follows it.
    if (i > 0 && GrowFiller(i - 1, strKind))
    {
        m_listOrder.SetCurSel(i);
        return;
    }
    m_listOrder.InsertString(i, strKind);
    m_listOrder.SetCurSel(i + 1);
}

void CStitchInsert::OnInsertAfter()
{
    const int i = m_listOrder.GetCurSel();
    const CString strKind = TextAt(m_listComponents, m_listComponents.GetCurSel());
    if (i < 0 || strKind.IsEmpty())
        return;
    if (!GrowFiller(i + 1, strKind))
        m_listOrder.InsertString(i + 1 < m_listOrder.GetCount() ? i + 1 : -1, strKind);
    m_listOrder.SetCurSel(i);
}

void CStitchInsert::OnAdd()
{
    const int i = m_listOrder.GetCurSel();
    if (i < 0)
        return;
    const CString strEntry = TextAt(m_listOrder, i);
    m_listOrder.DeleteString(static_cast<UINT>(i));
    m_listOrder.InsertString(i, Entry(BaseOf(strEntry), CountOf(strEntry) + 1));
    m_listOrder.SetCurSel(i);
}

void CStitchInsert::OnRemove()
{
    const int i = m_listOrder.GetCurSel();
    if (i < 0)
        return;
    const CString strEntry = TextAt(m_listOrder, i);
    m_listOrder.DeleteString(static_cast<UINT>(i));
    // An entry without "(" has a count of 1 and is gone with this deletion, leaving no selection,
    // so every button is turned off.
    if (strEntry.Find(L'(') < 0)
    {
        EnableButtons(FALSE, FALSE);
        return;
    }
    m_listOrder.InsertString(i, Entry(BaseOf(strEntry), CountOf(strEntry) - 1));
    m_listOrder.SetCurSel(i);
}

// Taken from the button that notified, checked or not yet.
int CStitchInsert::FunctionArgument(int nCode) const
{
    switch (nCode)
    {
    case FunctionCode::COLOR_CHANGE:
    {
        CSelCOLOR picker(nullptr);
        return picker.DoModal() == IDOK ? picker.m_nColorCode : -1;
    }
    case FunctionCode::SEQUIN:
    {
        CSelSequinDlg picker(nullptr);
        return PickedScheme(picker);
    }
    case FunctionCode::RHINESTONE:
    {
        CSelRhinestoneDlg picker(nullptr);
        return PickedScheme(picker);
    }
    default:
        return -1;
    }
}

int CStitchInsert::PickedScheme(CSchemePickerDlg& picker) const
{
    // The scheme pickers get the drawing context before they are shown.
    picker.SetDrawContext(m_pContext);
    return picker.DoModal() == IDOK ? picker.GetSchemeNumber() : -1;
}

void CStitchInsert::BuildCodeList()
{
    m_CodeList.RemoveAll();
    const int nFunction = m_listFunctions.GetCurSel();
    const int nEntries = m_listOrder.GetCount();
    // With no function chosen or an empty order list m_CodeList stays empty.
    if (nFunction < 0 || nEntries <= 0)
        return;
    const CString strFunction = LoadLanguageStringCopy(IDS_INSERT_FUNCTION_ENTRY);
    const CString strEmptyStitch = LoadLanguageStringCopy(IDS_INSERT_EMPTY_STITCH);
    // Example: order "X(2)", function, "Y" gives f = 1: a BEFORE record of count 2, the ON record
    // with count 1 and an AFTER record of count 1. Without the function entry f is nEntries and
    // every record is BEFORE.
    int f = m_listOrder.FindStringExact(-1, strFunction);
    if (f < 0)
        f = nEntries;
    for (int i = 0; i < nEntries; ++i)
    {
        const CString strEntry = TextAt(m_listOrder, i);
        CODE_OBJ record;
        record.byWhere =
            static_cast<BYTE>(i < f ? FunctionCode::BEFORE : (i == f ? FunctionCode::ON : FunctionCode::AFTER));
        if (i == f)
        {
            record.nCode = nFunction;
            // This may show a modal picker; a cancelled one gives -1 and the record is still
            // added.
            record.nArg = FunctionArgument(nFunction);
            record.nCount = 1;
        }
        else
        {
            // Any entry whose kind is not the empty-stitch text counts as an empty jump.
            record.nCode = BaseOf(strEntry) == strEmptyStitch ? FunctionCode::EMPTY_STITCH : FunctionCode::EMPTY_JUMP;
            record.nArg = -1;
            record.nCount = CountOf(strEntry);
        }
        m_CodeList.AddTail(record);
    }
}

void CStitchInsert::OnOK()
{
    // The position radio is read into m_nInsertPos before it is cast to the byte the engine gets.
    UpdateData(TRUE);
    BuildCodeList();
    const unsigned char byWhere = static_cast<unsigned char>(m_nInsertPos);
    SetFunctionCode_Draw(m_pContext, m_CodeList, byWhere);
    // The view takes the changed design from the engine on a button release.
    if (m_pContext != nullptr && m_pContext->pWnd != nullptr && m_pContext->pWnd->GetSafeHwnd() != NULL)
        m_pContext->pWnd->SendMessage(WM_LBUTTONUP, 0, 0);
    EndDialog(IDOK);
}

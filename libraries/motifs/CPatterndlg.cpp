/*
 * Edits a standard pattern of offsets, one percentage per stitch row: m_Offsets holds the values,
 * the list shows them numbered from 1, and m_wndPattern previews them with the count as its
 * period. Choosing a name loads the pattern from the standard library. Editing the count, editing
 * a list value or dragging a preview column updates m_Offsets and the other views at once. Insert,
 * Overwrite and Use first run TakeFields, which validates every field and trims or pads the
 * offsets to the count; Use then copies the result into the Out members and closes.
 */
#include "CPatterndlg.h"

#include "AppMessages.h"
#include "Basora.h"
#include "BuiltInString.h"
#include "Libora.h"
#include "ListHelpers.h"
#include "Localisation.h"
#include "MotifsIds.h"
#include "NameField.h"
#include "SharedStringIds.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CPatterndlg, CBaseDlg)
    ON_MESSAGE(WM_PATTERN_OFFSET, &CPatterndlg::OnPatternOffset)
    ON_EN_KILLFOCUS(IDC_PATTERN_COUNT, &CPatterndlg::OnCountEdited)
    ON_EN_KILLFOCUS(IDC_PATTERN_MODIFY, &CPatterndlg::OnModifyEdited)
    ON_CBN_SELCHANGE(IDC_PATTERN_NAME, &CPatterndlg::OnNameChosen)
    ON_NOTIFY(NM_CLICK, IDC_PATTERN_LIST, &CPatterndlg::OnListClick)
    ON_BN_CLICKED(IDC_PATTERN_DELETE, &CPatterndlg::OnDelete)
    ON_BN_CLICKED(IDC_PATTERN_INSERT, &CPatterndlg::OnInsert)
    ON_BN_CLICKED(IDC_PATTERN_OVERWRITE, &CPatterndlg::OnOverwrite)
    ON_BN_CLICKED(IDC_PATTERN_USE, &CPatterndlg::OnUseSelected)
END_MESSAGE_MAP()

namespace
{
// The pattern with this name keeps its Delete button disabled.
const wchar_t kDefault[] = L"default";

CString PatternLibrary()
{
    return BuiltInString(IDS_LIB_STANDARD);
}

CString Percent(double dValue)
{
    CString strText;
    strText.Format(L"%.1f", dValue);
    return strText;
}

const ValueRange MODIFY = {0.0, 100.0};  // per cent of a stitch length
}  // namespace

// 修改值 itself takes any value, so that typing a larger one is not cut short but refused with its reason.
std::vector<CFieldTable<CPatterndlg>::Row> CPatterndlg::Rows()
{
    using Fields = CFieldTable<CPatterndlg>;
    // The count runs from 1 to MAX_OFFSETS and the spacing from 0.1 to 12.1; the name choice is
    // bound to m_nSel.
    return {Fields::Member(IDC_PATTERN_COUNT, &CPatterndlg::m_nCount, FieldUnit::Count, {1.0, MAX_OFFSETS}, 1.0, 0),
            Fields::Member(IDC_PATTERN_MODIFY, &CPatterndlg::m_dModify, FieldUnit::Plain, {MODIFY.dMin, HUGE_VAL}, 0.1,
                           1),
            Fields::Member(IDC_PATTERN_SPACING, &CPatterndlg::m_dSpacing, FieldUnit::Plain, {0.1, 12.1}, 0.1, 1),
            // The library's names, filled when the dialog opens.
            Fields::Choice(IDC_PATTERN_NAME, &CPatterndlg::m_nSel)};
}

CPatterndlg::CPatterndlg(CWnd* pParent) : CBaseDlg(IDD_PATTERN, pParent, &m_fields), m_fields(Rows(), this)
{
    // Four zero offsets match the preview's default period of 4.
    for (int i = 0; i < 4; ++i)
        m_Offsets.Add(0.0);
}

BOOL CPatterndlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();

    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_List.InsertColumn(0, L"ID", LVCFMT_CENTER, 30);
    m_List.InsertColumn(1, L"%", LVCFMT_CENTER, 50);
    RefillList();

    CRect rect;
    GetDlgItem(IDC_PATTERN_PREVIEW)->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // The preview takes the placeholder control's rectangle and is laid out at once, because
    // SetOffset derives its pixels from column heights.
    m_wndPattern.CreateEx(0, NULL, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER, rect, this, 1);
    m_wndPattern.LayOut();
    m_wndPattern.SetPeriod(m_nCount);

    CStringList names;
    // A result of -1 leaves the combo empty.
    if (GetPatternEnum_Export(PatternLibrary(), names) != -1)
        for (POSITION pos = names.GetHeadPosition(); pos != nullptr;)
            m_comboName.AddString(names.GetNext(pos));
    m_comboName.SetCurSel(m_nSel);

    CString strCurrent;
    ReadCurNameFromLib_Export(strCurrent);
    // The library's current name, matched as a prefix from the top, replaces the earlier
    // selection; when nothing matches, m_nSel becomes -1 and no pattern is loaded.
    const int nFound = m_comboName.FindString(-1, strCurrent);
    m_nSel = nFound;
    m_comboName.SetCurSel(nFound);
    if (nFound >= 0)
    {
        GetDlgItem(IDC_PATTERN_DELETE)->EnableWindow(strCurrent != kDefault);
        LoadPattern(SelectedName());
        ShowPattern();
    }
    return TRUE;
}

void CPatterndlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PATTERN_NAME, m_comboName);
    DDX_Text(pDX, IDC_PATTERN_NEW_NAME, m_strNewName);
    DDX_Control(pDX, IDC_PATTERN_LIST, m_List);
}

BOOL CPatterndlg::PreTranslateMessage(MSG* pMsg)
{
    // Enter moves focus to the list, which ends editing in the count or modify field and fires its
    // EN_KILLFOCUS handler; the key then still goes on to CBaseDlg.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
        SendMessage(WM_NEXTDLGCTL, WPARAM(m_List.m_hWnd), TRUE);
    return CBaseDlg::PreTranslateMessage(pMsg);
}

CString CPatterndlg::SelectedName() const
{
    CString strName;
    const int nSel = m_comboName.GetCurSel();
    // Empty when nothing is selected.
    if (nSel >= 0)
        m_comboName.GetLBText(nSel, strName);
    return strName;
}

void CPatterndlg::LoadPattern(const CString& strName)
{
    long nLength = 0;
    BYTE* pBuffer = nullptr;
    // On a non-zero result the buffer is freed and the current offsets stay; otherwise the bytes
    // are decoded into doubles and at most MAX_OFFSETS of them are kept.
    if (ReadPatternFromLib_Export(PatternLibrary(), strName, nLength, pBuffer, m_dSpacing) != 0)
    {
        delete[] pBuffer;
        return;
    }
    CList<double> values;
    const int nBytes = int(nLength);
    BytesToDoubleList(pBuffer, &nBytes, &values);
    delete[] pBuffer;
    m_Offsets.RemoveAll();
    for (POSITION pos = values.GetHeadPosition(); pos != nullptr && m_Offsets.GetSize() < MAX_OFFSETS;)
        m_Offsets.Add(values.GetNext(pos));
    // The count is how many values were kept; the preview falls back to period 4 when that count
    // is 0 or above 16.
    m_nCount = int(m_Offsets.GetSize());
    m_wndPattern.SetPeriod(m_nCount);
    for (int i = 0; i < m_nCount; ++i)
        m_wndPattern.SetOffset(i, m_Offsets[i]);
}

void CPatterndlg::RefillList()
{
    // An empty offset array leaves the list as it was.
    if (m_Offsets.GetSize() == 0)
        return;
    m_List.DeleteAllItems();
    for (int i = 0; i < int(m_Offsets.GetSize()); ++i)
    {
        CString strRow;
        strRow.Format(L"%d", i + 1);
        m_List.InsertItem(i, strRow);
        m_List.SetItemText(i, 1, Percent(m_Offsets[i]));
    }
}

void CPatterndlg::ShowPattern()
{
    RefillList();
    m_wndPattern.Invalidate(TRUE);
    // Pushes the members back into the dialog's controls.
    UpdateData(FALSE);
}

void CPatterndlg::OnNameChosen()
{
    // With nothing selected the name is empty: Delete is enabled and nothing is loaded.
    m_nSel = m_comboName.GetCurSel();
    const CString strName = SelectedName();
    GetDlgItem(IDC_PATTERN_DELETE)->EnableWindow(strName != kDefault);
    if (strName.IsEmpty())
        return;
    LoadPattern(strName);
    ShowPattern();
}

// A count that fits is taken at once; any other stays in the field until a button that uses it refuses it.
void CPatterndlg::OnCountEdited()
{
    double dCount = 0.0;
    if (m_fields.Edit(IDC_PATTERN_COUNT).Holds(dCount))
        SetCount(int(dCount));
}

void CPatterndlg::SetCount(int n)
{
    while (int(m_Offsets.GetSize()) < n)
    {
        // The preview offset of each added or dropped column is reset to 0, alongside the 0.0
        // stored for an added one.
        m_wndPattern.SetOffset(int(m_Offsets.GetSize()), 0.0);
        m_Offsets.Add(0.0);
    }
    while (int(m_Offsets.GetSize()) > n)
    {
        m_Offsets.RemoveAt(m_Offsets.GetSize() - 1);
        m_wndPattern.SetOffset(int(m_Offsets.GetSize()), 0.0);
    }
    m_nCount = n;
    m_wndPattern.SetPeriod(n);
    m_wndPattern.Invalidate(TRUE);
    RefillList();
}

void CPatterndlg::OnListClick(NMHDR* pNotify, LRESULT* pResult)
{
    const NMITEMACTIVATE* pItem = reinterpret_cast<const NMITEMACTIVATE*>(pNotify);
    *pResult = 0;
    // iItem is negative for a click outside any row; otherwise the row is remembered and its shown
    // percent is copied into the modify field.
    if (pItem->iItem < 0)
        return;
    m_nClickedRow = pItem->iItem;
    m_dModify = StringToDouble(m_List.GetItemText(m_nClickedRow, 1));
    m_fields.Edit(IDC_PATTERN_MODIFY).SetValue(m_dModify);
}

// A value that fits goes into the clicked row at once; any other stays in the field until a button that uses the
// fields refuses it.
void CPatterndlg::OnModifyEdited()
{
    double dValue = 0.0;
    // Values above 100 pass the field's own range but are refused here, as is a remembered row
    // outside the current offsets, e.g. after the count shrank.
    if (!m_fields.Edit(IDC_PATTERN_MODIFY).Holds(dValue) || dValue > MODIFY.dMax || m_nClickedRow < 0 ||
        m_nClickedRow >= int(m_Offsets.GetSize()))
        return;
    m_dModify = dValue;
    m_List.SetItemText(m_nClickedRow, 1, Percent(m_dModify));
    m_Offsets[m_nClickedRow] = m_dModify;
    m_wndPattern.SetOffset(m_nClickedRow, m_dModify);
}

LRESULT CPatterndlg::OnPatternOffset(WPARAM wParam, LPARAM)
{
    const int nColumn = int(wParam);
    if (nColumn < 0 || nColumn >= m_wndPattern.GetPeriod() || nColumn >= int(m_Offsets.GetSize()))
        return 0;
    // The percent is read back from the preview rather than taken from lParam: 10 pixels of a
    // 40-pixel half give 25.0.
    m_Offsets[nColumn] = m_wndPattern.GetOffsetPercent(nColumn);
    m_List.SetItemText(nColumn, 1, Percent(m_Offsets[nColumn]));
    return 0;
}

BYTE* CPatterndlg::EncodeOffsets(bool bAll, int& nLength) const
{
    CList<double> values;
    // bAll writes every stored offset, otherwise only the first m_nCount; the callers free the
    // returned buffer with delete[].
    const int nCount = bAll ? int(m_Offsets.GetSize()) : std::min(m_nCount, int(m_Offsets.GetSize()));
    for (int i = 0; i < nCount; ++i)
        values.AddTail(m_Offsets[i]);
    BYTE* pBytes = nullptr;
    DoubleListToBytes(&pBytes, &nLength, &values);
    return pBytes;
}

bool CPatterndlg::TakeFields()
{
    // All fields are checked first, then 修改值 against MODIFY with its own message, and only then
    // are they read into the members; SetCount then trims or pads the offsets to the count.
    if (!ConfirmFields() || !m_fields.ConfirmWithin(IDC_PATTERN_MODIFY, MODIFY, IDS_PATTERN_MODIFY_BEYOND) ||
        !UpdateData(TRUE))
        return false;
    SetCount(m_nCount);
    return true;
}

void CPatterndlg::OnInsert()
{
    CStringList names;
    // The library's names are read first so that ConfirmName can refuse one already taken.
    GetPatternEnum_Export(PatternLibrary(), names);
    if (!TakeFields() || !ConfirmName(*this, IDC_PATTERN_NEW_NAME, &names))
        return;
    int nLength = 0;
    BYTE* pBytes = EncodeOffsets(false, nLength);
    AddPatternToLib_Export(PatternLibrary(), m_strNewName, nLength, pBytes, m_dSpacing);
    AddNewItemToLib_Export(PatternLibrary(), m_strNewName);
    delete[] pBytes;
    m_comboName.AddString(m_strNewName);
    // Selecting the new entry and running OnNameChosen reloads the pattern as the library now
    // holds it.
    m_comboName.SetCurSel(m_comboName.FindString(-1, m_strNewName));
    OnNameChosen();
}

// The selected entry's own name is rewritten, whatever deletes went before.
void CPatterndlg::OnOverwrite()
{
    if (!TakeFields() || m_comboName.GetCurSel() < 0)
        return;
    const CString strName = SelectedName();
    int nLength = 0;
    BYTE* pBytes = EncodeOffsets(true, nLength);
    // The entry is replaced by deleting it and adding it again under the same name.
    DelPatternFromLib_Export(PatternLibrary(), strName);
    AddPatternToLib_Export(PatternLibrary(), strName, nLength, pBytes, m_dSpacing);
    delete[] pBytes;
}

// The entry goes only when the store deleted the pattern.
void CPatterndlg::OnDelete()
{
    if (AfxMessageBox(LoadLanguageStringCopy(IDS_PATTERN_DELETE_ASK), MB_YESNO) != IDYES)
        return;
    // The question comes before the selection check, so with nothing selected the answer changes
    // nothing.
    const int nSel = m_comboName.GetCurSel();
    if (nSel < 0)
        return;
    const CString strName = SelectedName();
    if (DelPatternFromLib_Export(PatternLibrary(), strName) != 0)
        return;
    m_comboName.DeleteString(UINT(nSel));
    // The dialog falls back to one zero offset with period 1 and no selection.
    m_nCount = 1;
    m_Offsets.RemoveAll();
    m_Offsets.Add(0.0);
    m_wndPattern.SetOffset(0, 0.0);
    m_wndPattern.SetPeriod(1);
    m_comboName.SetCurSel(-1);
    m_nSel = -1;
    ShowPattern();
}

void CPatterndlg::OnUseSelected()
{
    if (!TakeFields())
        return;
    if (m_comboName.GetCurSel() < 0)
    {
        AfxMessageBox(LoadLanguageStringCopy(IDS_PATTERN_NONE_CHOSEN), MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(&m_comboName);
        return;
    }
    // The output count is capped at MAX_OFFSETS, and only offsets that exist are copied.
    m_nCountOut = std::min(m_nCount, int(MAX_OFFSETS));
    for (int i = 0; i < m_nCountOut && i < int(m_Offsets.GetSize()); ++i)
        m_dOffsetsOut[i] = m_Offsets[i];
    m_strNameOut = SelectedName();
    AddNewItemToLib_Export(PatternLibrary(), m_strNameOut);
    // Closes through CDialog::OnOK directly, after the name has been handed to
    // AddNewItemToLib_Export.
    CDialog::OnOK();
}

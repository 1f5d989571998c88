/*
 * Runs the page that edits keyboard shortcuts on a working copy of the frame's accelerator table.
 * FillList copies the table in force into m_pTable and lists one row per editable command, each
 * row holding its entry's table position in a hidden first column. Choosing a row mirrors it into
 * the command edit and the two combos. A modifier or key chosen there rewrites both the row and
 * its working entry and marks the page changed. OnApply refuses once when two rows share modifiers
 * and key, and SaveAccelerators writes a changed copy and tells the frame to reload it.
 */
#include "CAcceleratorDlg.h"

#include "Basora.h"
#include "AppMessages.h"
#include "KeyNames.h"
#include "Libora.h"
#include "Localisation.h"
#include "OptionsIds.h"

IMPLEMENT_DYNAMIC(CAcceleratorDlg, CBasePage)

BEGIN_MESSAGE_MAP(CAcceleratorDlg, CBasePage)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_ACCEL_LIST, &CAcceleratorDlg::OnListItemChanged)
    ON_CBN_SELCHANGE(IDC_ACCEL_MODIFIER, &CAcceleratorDlg::OnModifierChosen)
    ON_CBN_SELCHANGE(IDC_ACCEL_KEY, &CAcceleratorDlg::OnKeyChosen)
    ON_CBN_EDITCHANGE(IDC_ACCEL_KEY, &CAcceleratorDlg::OnKeyTyped)
END_MESSAGE_MAP()

namespace
{
const BYTE kModifierFlags = FSHIFT | FCONTROL | FALT;
// The index column has width 0, so it stays hidden, and FillList's autosizing passes it over.
const int kColumnWidths[] = {0, 80, 100, 80};  // until the list is filled

// The modifier entries' fVirt, in list order; their texts are the key texts' modifiers.
const BYTE kModifiers[CAcceleratorDlg::MODIFIERS] = {3, 7, 11, 15, 19, 23, 27, 31};

// The key list's codes, in list order.
WORD KeyCode(int nEntry)
{
    static const WORD kCodes[CAcceleratorDlg::KEYS] = {
        8,   9,   27,  32,  33,  34,  35,  36,  37,  38,  39,  40,  45,  46,  96,  97,  98,  99,  100, 101, 102, 103, 104,
        105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 187, 188, 189, 190};
    return kCodes[nEntry];
}

// The main frame answers with its table in force; a test's window without one answers nothing.
HACCEL FrameShortcuts()
{
    CWnd* pWnd = AfxGetMainWnd();
    return pWnd != nullptr ? reinterpret_cast<HACCEL>(pWnd->SendMessage(WM_SHORTCUTS_IN_FORCE)) : NULL;
}

// Masked to shift, control and alt with key 0, so the text names the modifiers alone; the modifier
// combo and the list rows both use it, which lets SelectRow match them exactly.
CString ModifierText(BYTE fVirt)
{
    ACCEL accel = {static_cast<BYTE>(fVirt & kModifierFlags), 0, 0};
    CString strText = GetAcceleratorText(accel);
    // With no key the text ends with the "+" before the missing name.
    if (strText.Right(1) == L"+")
        strText.Delete(strText.GetLength() - 1);
    return strText;
}
}  // namespace

CAcceleratorDlg::CAcceleratorDlg() : CBasePage(IDD_ACCELERATOR)
{
    SetPageTitle(IDS_ACCELERATOR_TITLE);
}

CAcceleratorDlg::~CAcceleratorDlg()
{
    delete[] m_pTable;
}

void CAcceleratorDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ACCEL_COMMAND, m_editCommand);
    DDX_Control(pDX, IDC_ACCEL_MODIFIER, m_comboModifier);
    DDX_Control(pDX, IDC_ACCEL_KEY, m_comboKey);
    DDX_Control(pDX, IDC_ACCEL_LIST, m_list);
}

BOOL CAcceleratorDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    for (BYTE fVirt : kModifiers)
        m_comboModifier.AddString(ModifierText(fVirt));
    m_comboModifier.SetCurSel(0);
    for (int i = 0; i < KEYS; ++i)
        m_comboKey.AddString(GetKeyName(KeyCode(i)));
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES | LVS_EX_FULLROWSELECT);
    // The hidden index column borrows the command label's text as its title.
    const UINT kTitles[] = {IDC_ACCEL_COMMAND_LABEL, IDC_ACCEL_COMMAND_LABEL, IDC_ACCEL_MODIFIER_LABEL,
                            IDC_ACCEL_KEY_LABEL};
    for (int nColumn = COL_INDEX; nColumn <= COL_KEY; ++nColumn)
    {
        CString strTitle;
        GetDlgItemText(kTitles[nColumn], strTitle);
        m_list.InsertColumn(nColumn, strTitle, LVCFMT_LEFT, kColumnWidths[nColumn]);
    }
    FillList();
    return TRUE;
}

// Parked shortcuts (a button held, or the engine asking) still are the user's table: the page lists those.
void CAcceleratorDlg::FillList()
{
    // The previous copy is dropped first, so a frame that reports no table leaves an empty list
    // and m_nCount 0.
    delete[] m_pTable;
    m_pTable = nullptr;
    m_nCount = 0;
    m_list.DeleteAllItems();
    const HACCEL hTable = FrameShortcuts();
    // A NULL buffer asks only for the entry count; the second call fills the array sized by it.
    const int nCount = hTable != NULL ? ::CopyAcceleratorTableW(hTable, NULL, 0) : 0;
    if (nCount <= 0)
        return;
    m_pTable = new ACCEL[nCount];
    m_nCount = ::CopyAcceleratorTableW(hTable, m_pTable, nCount);
    int nRow = 0;
    for (int i = 0; i < m_nCount; ++i)
    {
        const ACCEL& entry = m_pTable[i];
        // Skipped entries stay in m_pTable and are saved with it, but get no row; rows and entries
        // therefore differ in position. For example, with only entries 0 and 2 editable, rows 0
        // and 1 hold "0" and "2".
        if (!IsEditableCommand(entry.cmd))
            continue;
        CString strIndex;
        strIndex.Format(L"%d", i);
        m_list.InsertItem(nRow, strIndex);
        m_list.SetItemText(nRow, COL_COMMAND, CommandText(entry.cmd));
        m_list.SetItemText(nRow, COL_MODIFIER, ModifierText(entry.fVirt));
        m_list.SetItemText(nRow, COL_KEY, GetKeyName(entry.key));
        ++nRow;
    }
    // Whole names: each column as wide as its longest text, the list scrolling sideways when they need it.
    for (int nColumn : {COL_COMMAND, COL_MODIFIER, COL_KEY})
        ListView_SetColumnWidth(m_list.m_hWnd, nColumn, LVSCW_AUTOSIZE_USEHEADER);
}

CString CAcceleratorDlg::CommandText(UINT nID)
{
    // A language string keeps its text before its last line feed, and a menu text its text before
    // the tab. For example, "Open\tCtrl+O" gives "Open". A line feed or tab at position 0 is left
    // in place.
    CString strText = LoadLanguageStringCopy(nID);
    if (strText.IsEmpty())
    {
        CWnd* pFrame = AfxGetMainWnd();
        HMENU hMenu = pFrame != nullptr ? ::GetMenu(pFrame->m_hWnd) : NULL;
        if (hMenu != NULL)
            strText = GetMenuItemText(hMenu, nID);
        const int nTab = strText.ReverseFind(L'\t');
        if (nTab > 0)
            strText = strText.Left(nTab);
        return strText;
    }
    const int nLineFeed = strText.ReverseFind(L'\n');
    if (nLineFeed > 0)
        strText = strText.Left(nLineFeed);
    return strText;
}

void CAcceleratorDlg::OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMLISTVIEW* pItem = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    *pResult = 0;
    // Only a change that makes an item selected counts; deselections and other state changes are
    // ignored.
    if ((pItem->uChanged & LVIF_STATE) == 0 || (pItem->uNewState & LVIS_SELECTED) == 0)
        return;
    SelectRow(pItem->iItem);
}

void CAcceleratorDlg::SelectRow(int nRow)
{
    // Reselecting the current row does nothing, so edits already shown are not overwritten. When
    // the modifier text is missing from the combo, FindStringExact returns CB_ERR and the
    // selection clears.
    if (nRow == m_nCurrentRow || nRow < 0 || nRow >= m_list.GetItemCount())
        return;
    m_nCurrentRow = nRow;
    m_editCommand.SetWindowText(m_list.GetItemText(nRow, COL_COMMAND));
    m_comboModifier.SetCurSel(m_comboModifier.FindStringExact(-1, m_list.GetItemText(nRow, COL_MODIFIER)));
    m_comboKey.SetWindowText(m_list.GetItemText(nRow, COL_KEY));
}

ACCEL* CAcceleratorDlg::EntryOfRow(int nRow) const
{
    if (nRow < 0 || m_pTable == nullptr)
        return nullptr;
    // The hidden index text is parsed back to the table position; anything outside 0..m_nCount-1
    // gives NULL.
    const int nEntry = StringToInt(m_list.GetItemText(nRow, COL_INDEX));
    return nEntry >= 0 && nEntry < m_nCount ? &m_pTable[nEntry] : nullptr;
}

void CAcceleratorDlg::OnModifierChosen()
{
    ACCEL* pEntry = EntryOfRow(m_nCurrentRow);
    const int nChosen = m_comboModifier.GetCurSel();
    if (pEntry == nullptr || nChosen < 0)
        return;
    CString strText;
    m_comboModifier.GetLBText(nChosen, strText);
    m_list.SetItemText(m_nCurrentRow, COL_MODIFIER, strText);
    // The combo was filled from kModifiers in that order, so the index picks the matching fVirt.
    // Clearing m_bDuplicateShown lets the next Apply check again.
    pEntry->fVirt = kModifiers[nChosen];
    m_bChanged = 1;
    m_bDuplicateShown = false;
}

void CAcceleratorDlg::OnKeyChosen()
{
    const int nChosen = m_comboKey.GetCurSel();
    if (nChosen < 0)
        return;
    CString strText;
    m_comboKey.GetLBText(nChosen, strText);
    // The key combo was filled in KeyCode order, so the index gives the code.
    ChangeKey(strText, KeyCode(nChosen));
}

void CAcceleratorDlg::OnKeyTyped()
{
    CString strText;
    m_comboKey.GetWindowText(strText);
    if (strText.GetLength() == 1)
    {
        const wchar_t ch = strText[0];
        if (ch >= L'a' && ch <= L'z')
        {
            strText.MakeUpper();
            m_comboKey.SetWindowText(strText);
        }
        // For digits and capital letters the virtual-key code equals the character code, so the
        // letter itself is stored. Any other text falls through and the combo shows the current
        // row's key again.
        const wchar_t chKey = strText[0];
        if ((chKey >= L'0' && chKey <= L'9') || (chKey >= L'A' && chKey <= L'Z'))
        {
            ChangeKey(strText, static_cast<WORD>(chKey));
            return;
        }
    }
    m_comboKey.SetWindowText(m_nCurrentRow >= 0 ? m_list.GetItemText(m_nCurrentRow, COL_KEY) : CString());
}

void CAcceleratorDlg::ChangeKey(const CString& strName, WORD wKey)
{
    ACCEL* pEntry = EntryOfRow(m_nCurrentRow);
    if (pEntry == nullptr)
    {
        // With no row chosen, a key cannot be stored, so the combo is emptied.
        m_comboKey.SetWindowText(L"");
        return;
    }
    m_list.SetItemText(m_nCurrentRow, COL_KEY, strName);
    pEntry->key = wKey;
    m_bChanged = 1;
    m_bDuplicateShown = false;
}

bool CAcceleratorDlg::FindDuplicate(int& nFirstRow, int& nSecondRow) const
{
    const int nRows = m_list.GetSafeHwnd() != NULL ? m_list.GetItemCount() : 0;
    // Rows are compared pairwise against all earlier rows. The first pair found, ordered by its
    // later row, is returned with the earlier row first.
    for (int nSecond = 1; nSecond < nRows; ++nSecond)
    {
        const ACCEL& second = *EntryOfRow(nSecond);
        for (int nFirst = 0; nFirst < nSecond; ++nFirst)
        {
            const ACCEL& first = *EntryOfRow(nFirst);
            // Only shift, control and alt are compared, so entries that differ in other fVirt bits
            // still count as duplicates.
            if (first.key == second.key && (first.fVirt & kModifierFlags) == (second.fVirt & kModifierFlags))
            {
                nFirstRow = nFirst;
                nSecondRow = nSecond;
                return true;
            }
        }
    }
    return false;
}

BOOL CAcceleratorDlg::OnApply()
{
    int nFirst = -1, nSecond = -1;
    // The check runs only after a change and only once. A second Apply with no edit in between
    // passes even when the duplicate remains.
    if (m_bChanged && !m_bDuplicateShown && FindDuplicate(nFirst, nSecond))
    {
        m_bDuplicateShown = true;
        if (CPropertySheet* pSheet = GetSheet())
            pSheet->SetActivePage(this);
        // The later row of the pair is selected and scrolled into view on the page brought to the
        // front. %1 and %2 in the message take the two commands, and %3 takes the shared shortcut.
        ListView_SetItemState(m_list.m_hWnd, nSecond, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(m_list.m_hWnd, nSecond, FALSE);
        CString strMessage = LoadLanguageStringCopy(IDS_ACCELERATOR_DUPLICATE);
        strMessage.Replace(L"%1", m_list.GetItemText(nFirst, COL_COMMAND));
        strMessage.Replace(L"%2", m_list.GetItemText(nSecond, COL_COMMAND));
        strMessage.Replace(L"%3", GetAcceleratorText(*EntryOfRow(nSecond)));
        AfxMessageBox(strMessage, MB_ICONEXCLAMATION);
        return FALSE;
    }
    return CBasePage::OnApply();
}

void CAcceleratorDlg::SaveAccelerators()
{
    // Nothing is written unless the page changed an entry; all m_nCount entries are written, the
    // unlisted ones included.
    if (!m_bChanged || m_pTable == nullptr)
        return;
    WriteOptionAccelerator_Export(m_pTable, m_nCount);
    if (CWnd* pWnd = AfxGetMainWnd())
        pWnd->SendMessage(WM_SHORTCUTS_CHANGED);
}

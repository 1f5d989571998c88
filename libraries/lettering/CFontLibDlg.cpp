/*
 * Shows one embroidery-font family's characters as thumbnails in m_wndChars, with m_CodeList
 * holding each cell's code in the same order, so a cell index maps to a code through CodeAt.
 * LoadFamily fills both from the store, decoding each character with the context set by
 * SetDrawContext. A cell click arrives as WM_VECTOR_CELL and sets m_nCode and the shown text.
 * Choosing another family in the combo clears both lists, refills them and selects the first cell.
 * m_strFamily and m_nCode hold the result.
 */
#include "CFontLibDlg.h"

#include "AppMessages.h"
#include "Figora.h"
#include "LetteringIds.h"
#include "LibraryGrid.h"
#include "LibraryOutlines.h"
#include "Libora.h"

namespace
{
// Cells to a page, handed with the scroll step to LayoutLibraryGrid.
const int PAGE_CELLS = 32;
const int SCROLL_STEP = 4;
}  // namespace

BEGIN_MESSAGE_MAP(CFontLibDlg, CBaseDlg)
    ON_MESSAGE(WM_VECTOR_CELL, &CFontLibDlg::OnVectorCell)
    ON_CBN_SELENDOK(IDC_FONT_LIB_FAMILY, &CFontLibDlg::OnFamilyChange)
END_MESSAGE_MAP()

CFontLibDlg::CFontLibDlg(CWnd* pParent) : CBaseDlg(IDD_FONT_LIB, pParent), m_FamilyList(10), m_CodeList(10)
{
}

void CFontLibDlg::SetThumbnailSize()
{
    m_wndChars.SetCellSize(74, 80);
}

void CFontLibDlg::AddThumbnail(CList<GROUP_INFO>* pGroups, CList<su_dPOINT>* pPoints, CDC* pDC)
{
    m_wndChars.AddOutlineItem(pGroups, pPoints, pDC);
}

void CFontLibDlg::SelectFirstFamily()
{
    if (m_FamilyList.IsEmpty())
        return;
    m_strFamily = m_FamilyList.GetHead();
    m_nFamily = 0;
}

bool CFontLibDlg::CodeAt(int nIndex, UINT& nCode) const
{
    if (m_CodeList.IsEmpty())
        return false;
    // A negative index or one past the end falls to the tail: with three codes, index 5 or -1
    // gives the third.
    const POSITION pos = nIndex >= 0 ? m_CodeList.FindIndex(nIndex) : nullptr;
    nCode = pos != nullptr ? m_CodeList.GetAt(pos) : m_CodeList.GetTail();
    return true;
}

void CFontLibDlg::Choose(UINT nCode)
{
    m_nCode = nCode;
    // Code 0x41 shows as "A (41)".
    m_strChosen.Format(L"%c (%x)", wchar_t(nCode), nCode);
}

// Only field 1306: writing the combo back would select by its case-blind prefix search.
void CFontLibDlg::ShowChosen()
{
    SetDlgItemText(IDC_FONT_LIB_CHOSEN, m_strChosen);
}

void CFontLibDlg::SetCurSel(int nIndex)
{
    m_wndChars.SetCurSel(nIndex);
    UINT nCode = 0;
    if (CodeAt(nIndex, nCode))
        Choose(nCode);
}

bool CFontLibDlg::LoadFamily(const CString& strFamily, CDC* pRefDC, bool bStrict)
{
    GetFontsEnumFun_Export(strFamily, m_CodeList);
    for (POSITION pos = m_CodeList.GetHeadPosition(); pos != nullptr;)
    {
        BYTE* pBuffer = nullptr;
        long nLength = 0;
        CList<su_dPOINT> points;
        CList<GROUP_INDEX> groups;
        // The buffer is freed whether or not it decodes.
        const bool bRead = ReadFontsFromLib_Export(strFamily, m_CodeList.GetNext(pos), nLength, pBuffer) >= 0;
        const bool bDecoded = bRead && GetFontLibVectorData_Draw(m_pDC, &pBuffer, nLength, points, groups) > 0;
        delete[] pBuffer;
        if (!bDecoded)
        {
            // Strict loading stops here, with the thumbnails added so far left in the grid.
            if (bStrict)
                return false;
            points.RemoveAll();
            groups.RemoveAll();
        }
        // A failed character still gets a cell, empty, so cell indices stay aligned with
        // m_CodeList.
        AddOutlineThumbnail(m_wndChars, points, groups, pRefDC);
    }
    return true;
}

void CFontLibDlg::LayoutGrid(BOOL bCreate)
{
    // Saved and restored around the layout so that rebuilding the grid keeps the selected cell.
    const int nSelected = m_wndChars.GetCurSel();
    LayoutLibraryGrid(*this, m_wndChars, IDC_FONT_LIB_GRID, IDC_FONT_LIB_CELL, PAGE_CELLS, SCROLL_STEP);
    m_wndChars.SetCurSel(nSelected);
    if (bCreate)
    {
        CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_FONT_LIB_FAMILY));
        for (POSITION pos = m_FamilyList.GetHeadPosition(); pos != nullptr;)
            pCombo->AddString(m_FamilyList.GetNext(pos));
    }
    // OK can be used only while the grid has cells.
    GetDlgItem(IDOK)->EnableWindow(m_wndChars.GetItemCount() > 0);
}

BOOL CFontLibDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    LayoutGrid(TRUE);
    // No family counts as shown yet, so that choosing one always fills the grid. The entry is matched exactly,
    // as the store matches names (the combo's search ignores case).
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_FONT_LIB_FAMILY));
    m_nFamily = pCombo->GetCurSel();
    for (int i = 0; i < pCombo->GetCount(); ++i)
    {
        CString strEntry;
        pCombo->GetLBText(i, strEntry);
        if (strEntry == m_strFamily)
        {
            pCombo->SetCurSel(i);
            break;
        }
    }
    ShowChosen();
    return TRUE;
}

void CFontLibDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_FONT_LIB_FAMILY, m_strFamily);
    DDX_Text(pDX, IDC_FONT_LIB_CHOSEN, m_strChosen);
}

LRESULT CFontLibDlg::OnVectorCell(WPARAM wParam, LPARAM lParam)
{
    UINT nCode = 0;
    // Only a message with lParam 0 and an index that maps to a code chooses.
    if (lParam != 0 || !CodeAt(int(wParam), nCode))
        return 0;
    Choose(nCode);
    GetDlgItem(IDOK)->EnableWindow(TRUE);
    ShowChosen();
    return 0;
}

void CFontLibDlg::OnFamilyChange()
{
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_FONT_LIB_FAMILY));
    const int nSelected = pCombo->GetCurSel();
    // Picking the family already shown, or no entry, leaves the grid as it is.
    if (nSelected == m_nFamily || nSelected < 0)
        return;
    // The DC goes to the thumbnails and is released only after the layout.
    CDC* pDC = GetDC();
    m_wndChars.RemoveAllItems();
    m_wndChars.FreeCells();
    m_CodeList.RemoveAll();
    m_nFamily = nSelected;
    pCombo->GetLBText(nSelected, m_strFamily);
    // Non-strict, so every code gets a cell.
    LoadFamily(m_strFamily, pDC, false);
    m_strChosen.Empty();
    // Chooses the first code; an empty family leaves the chosen text empty.
    SetCurSel(0);
    LayoutGrid(FALSE);
    ReleaseDC(pDC);
    ShowChosen();
}

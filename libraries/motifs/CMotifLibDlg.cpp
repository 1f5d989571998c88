/*
 * Shows the motif library in two vector grids: the caller fills the motif grid and m_NameList in
 * the same order. A click message from either grid then sets m_strName to a motif name or to an
 * element name built by NameChosenElement. m_bElementMode records which grid was clicked last and
 * decides what Delete removes and whether it is enabled. Deleting an element rewrites the whole
 * motif in the library and reloads its elements. The two size edits go through the field table
 * into m_dSizeX and m_dSizeY.
 */
#include "CMotifLibDlg.h"

#include "AppMessages.h"
#include "Figora.h"
#include "LibraryGrid.h"
#include "LibraryOutlines.h"
#include "Libora.h"
#include "Localisation.h"
#include "MotifsIds.h"
#include "RecordBounds.h"

#include <algorithm>
#include <vector>

BEGIN_MESSAGE_MAP(CMotifLibDlg, CBaseDlg)
    ON_MESSAGE(WM_VECTOR_CELL, &CMotifLibDlg::OnVectorCell)
    ON_BN_CLICKED(IDC_MOTIF_LIB_DELETE, &CMotifLibDlg::OnDelete)
    ON_BN_CLICKED(IDC_MOTIF_LIB_USE, &CMotifLibDlg::OnUseSelected)
END_MESSAGE_MAP()

namespace
{
const int kMotifPage = 24;
const int kMotifStep = 3;
const int kElementPage = 8;
const int kElementStep = 1;
const int kElementGrid = 1;
using Fields = CFieldTable<CMotifLibDlg>;
// 0, as the dialog opens: the motif's own size.
const ValueRange MOTIF_SIZE{0.0, RecordBounds::MOTIF_SIZE.dMax};
}  // namespace

CMotifLibDlg::CMotifLibDlg(CWnd* pParent)
    : CBaseDlg(IDD_MOTIF_LIB, pParent, &m_fields),
      m_NameList(10),
      m_fields({Fields::Member(IDC_MOTIF_LIB_X, &CMotifLibDlg::m_dSizeX, FieldUnit::Length, MOTIF_SIZE, 0.01, 2),
                Fields::Member(IDC_MOTIF_LIB_Y, &CMotifLibDlg::m_dSizeY, FieldUnit::Length, MOTIF_SIZE, 0.01, 2)},
               this)
{
}

void CMotifLibDlg::SetThumbnailSize()
{
    m_wndMotifs.SetCellSize(74, 80);
}

void CMotifLibDlg::AddThumbnail(CList<GROUP_INFO>* pGroups, CList<su_dPOINT>* pPoints, CDC* pDC)
{
    m_wndMotifs.AddOutlineItem(pGroups, pPoints, pDC);
}

// Both names follow the grid's index into m_NameList; a negative or too large index still changes
// the highlight and the mode but leaves the names as they were.
void CMotifLibDlg::SetCurSel(int nIndex)
{
    m_wndMotifs.SetCurSel(nIndex);
    m_bElementMode = 0;
    const POSITION pos = nIndex >= 0 ? m_NameList.FindIndex(nIndex) : nullptr;
    if (pos != nullptr)
        m_strName = m_strSelName = m_NameList.GetAt(pos);
}

void CMotifLibDlg::LoadMotifElements(int nIndex)
{
    // The grid is cleared first, so an invalid index or an outline that decodes nothing leaves it
    // empty.
    m_wndElements.RemoveAllItems();
    const POSITION pos = nIndex >= 0 ? m_NameList.FindIndex(nIndex) : nullptr;
    if (pos == nullptr)
        return;
    CList<su_dPOINT> points;
    CList<GROUP_INDEX> groups;
    if (ReadOutline(m_pDC, OutlineLibrary::MOTIFS, m_NameList.GetAt(pos), points, groups).nDecode > 0)
        AddElementThumbnails(m_wndElements, points, groups);
}

BOOL CMotifLibDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    // The relayouts select the first cell; the caller's selection is kept.
    const int nSelected = m_wndMotifs.GetCurSel();
    LayoutLibraryGrid(*this, m_wndMotifs, IDC_MOTIF_LIB_GRID, IDC_MOTIF_LIB_CELL, kMotifPage, kMotifStep);
    m_wndMotifs.SetCurSel(nSelected);
    m_wndElements.SetGridId(kElementGrid);
    LayoutLibraryGrid(*this, m_wndElements, IDC_MOTIF_LIB_ELEMENTS, IDC_MOTIF_LIB_ELEMENT_CELL, kElementPage,
                      kElementStep);
    m_wndElements.SetCurSel(-1);
    UpdateDelete();
    // Use is enabled only when the caller preselected a motif through SetCurSel, which is what
    // fills m_strSelName.
    GetDlgItem(IDC_MOTIF_LIB_USE)->EnableWindow(!m_strSelName.IsEmpty());
    return TRUE;
}

void CMotifLibDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MOTIF_LIB_NAME, m_strName);
}

void CMotifLibDlg::LayoutElementGrid()
{
    LayoutLibraryGrid(*this, m_wndElements, IDC_MOTIF_LIB_ELEMENTS, IDC_MOTIF_LIB_ELEMENT_CELL, kElementPage,
                      kElementStep);
    m_wndElements.SetCurSel(-1);
}

void CMotifLibDlg::LoadElementsOfSelection()
{
    LoadMotifElements(m_wndMotifs.GetCurSel());
    LayoutElementGrid();
}

// Motif mode: any motif but the first may go; element mode: any element of a motif with more than one.
void CMotifLibDlg::UpdateDelete()
{
    const bool bCan = m_bElementMode ? m_wndElements.GetItemCount() > 1 : m_wndMotifs.GetCurSel() > 0;
    GetDlgItem(IDC_MOTIF_LIB_DELETE)->EnableWindow(bCan);
}

LRESULT CMotifLibDlg::OnVectorCell(WPARAM wParam, LPARAM lParam)
{
    // lParam 0 marks a click in the motif grid, anything else one in the element grid; wParam is
    // the cell index.
    const int nIndex = int(wParam);
    if (lParam == 0)
    {
        m_bElementMode = 0;
        int i = 0;
        // The walk stops at the clicked index; an index outside the list leaves the last name,
        // e.g. index 5 among three names gives the third.
        for (POSITION pos = m_NameList.GetHeadPosition(); pos != nullptr; ++i)
        {
            m_strName = m_NameList.GetNext(pos);
            if (i == nIndex)
                break;
        }
        if (nIndex >= 0 && nIndex < m_NameList.GetCount())
            LoadElementsOfSelection();
        m_strSelName = m_strName;
    }
    else
    {
        m_bElementMode = 1;
        NameChosenElement();
    }
    // Any click leaves something to use, so Use is enabled here.
    GetDlgItem(IDC_MOTIF_LIB_USE)->EnableWindow(TRUE);
    UpdateDelete();
    UpdateData(FALSE);
    return 0;
}

void CMotifLibDlg::NameChosenElement()
{
    const POSITION pos = m_NameList.FindIndex(m_wndMotifs.GetCurSel());
    if (pos != nullptr)
        m_strName = m_NameList.GetAt(pos);
    m_strSelName = m_strName;
    // A motif named rose with element 2 highlighted gives rose_#2, while m_strSelName keeps the
    // bare motif name.
    m_strName.Format(L"%s_#%d", m_strSelName.GetString(), m_wndElements.GetCurSel());
}

// After a delete the name field and 使用所选 take the item the grid highlights, never the one deleted.
void CMotifLibDlg::OnDelete()
{
    if (m_bElementMode == 0)
    {
        if (!DeleteChosenOutline(OutlineLibrary::MOTIFS, m_wndMotifs, m_NameList))
            return;
        // Re-selecting the highlighted cell refreshes both names and returns to motif mode.
        SetCurSel(m_wndMotifs.GetCurSel());
        LoadElementsOfSelection();
    }
    else
    {
        const int nElement = m_wndElements.GetCurSel();
        if (!DeleteElement(m_wndMotifs.GetCurSel(), nElement))
            return;
        // The elements are read back from the library: they are numbered afresh, the first one included.
        LoadElementsOfSelection();
        // The highlight moves to the element before the deleted one: deleting 3 highlights 2,
        // deleting 0 keeps 0.
        m_wndElements.SetCurSel(std::max(0, nElement - 1));
        NameChosenElement();
    }
    UpdateDelete();
    UpdateData(FALSE);
}

// The motif is read first and rewritten only when the engine removed the element; a failed add puts the old
// bytes back, so the motif is never lost.
bool CMotifLibDlg::DeleteElement(int nMotif, int nElement)
{
    const POSITION pos = nMotif >= 0 ? m_NameList.FindIndex(nMotif) : nullptr;
    if (pos == nullptr)
        return false;
    const CString strLib = OutlineLibraryName(OutlineLibrary::MOTIFS);
    const CString strName = m_NameList.GetAt(pos);
    long nLength = 0;
    BYTE* pBuffer = nullptr;
    if (ReadVMotifFromLib_Export(strLib, strName, nLength, pBuffer) < 0)
        return false;
    // The original bytes are copied before DelMotifItem_Draw, which receives the buffer's address
    // and the length and may change both.
    const std::vector<BYTE> old(pBuffer, pBuffer + nLength);
    const bool bRemoved = DelMotifItem_Draw(m_pDC, &pBuffer, nLength, nElement) != 0;
    bool bDone = false;
    // The add runs only after the old entry is deleted, and the old copy is re-added only if that
    // add fails.
    if (bRemoved && DelVMotifFromLib_Export(strLib, strName) == 0)
    {
        bDone = AddVMotifToLib_Export(strLib, strName, nLength, pBuffer) == 0;
        if (!bDone)
        {
            std::vector<BYTE> restore = old;
            AddVMotifToLib_Export(strLib, strName, long(restore.size()), restore.data());
            AfxMessageBox(LoadLanguageStringCopy(IDS_LIB_ADD_FAILED), MB_OK);
        }
    }
    // Whatever buffer pBuffer points to after the edit is freed on every path past a successful
    // read.
    delete[] pBuffer;
    return bDone;
}

void CMotifLibDlg::OnUseSelected()
{
    AddCurNameToVMLib_Export(m_strName);
    CBaseDlg::OnOK();
}

#include "CLibraryChooser.h"

#include "LibraryGrid.h"

namespace
{
const int kCellWidth = 74;
const int kCellHeight = 80;
const int kPageCells = 16;
const int kScrollCells = 8;
}  // namespace

CLibraryChooser::CLibraryChooser(const Controls& controls, CWnd* pParent)
    : CBaseDlg(controls.nTemplate, pParent), m_lstNames(10), m_controls(controls)
{
}

void CLibraryChooser::SetThumbnailSize()
{
    m_wndGrid.SetCellSize(kCellWidth, kCellHeight);
}

BOOL CLibraryChooser::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    // Laying out selects the first cell; the caller's choice is put back.
    const int nSelected = m_wndGrid.GetCurSel();
    LayoutLibraryGrid(*this, m_wndGrid, m_controls.nGrid, m_controls.nCell, kPageCells, kScrollCells);
    m_wndGrid.SetCurSel(nSelected);
    GetDlgItem(m_controls.nDelete)->EnableWindow(CanDelete());
    ShowInitialCell();
    return TRUE;
}

void CLibraryChooser::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, m_controls.nName, m_strName);
}

CString CLibraryChooser::NameAt(int nIndex) const
{
    if (m_lstNames.IsEmpty() || nIndex < 0)
        return CString();
    const POSITION pos = m_lstNames.FindIndex(nIndex);
    return pos != nullptr ? m_lstNames.GetAt(pos) : m_lstNames.GetTail();
}

LRESULT CLibraryChooser::OnVectorCell(WPARAM wParam, LPARAM)
{
    const int nIndex = int(wParam);
    if (nIndex < 0)
        return 0;
    m_strName = NameAt(nIndex);
    m_strChosenName = m_strName;
    if (!m_strName.IsEmpty() && m_hWnd != NULL)
        UpdateData(FALSE);
    return 0;
}

// The grid's selection moves back one cell after the delete, and the name and the result follow it, so OK
// never returns the deleted item. The first item is never deleted: the grid keeps it.
void CLibraryChooser::OnDeleteItem()
{
    int nIndex = 0;
    POSITION pos = m_lstNames.GetHeadPosition();
    for (; pos != nullptr && m_lstNames.GetAt(pos) != m_strChosenName; ++nIndex)
        m_lstNames.GetNext(pos);
    if (pos == nullptr || m_lstNames.GetCount() < 2 || nIndex == 0)
        return;
    DeleteFromLibrary(m_strChosenName);
    m_wndGrid.SetCurSel(nIndex);
    m_wndGrid.RemoveSelectedItem(&m_lstNames);
    m_strName = NameAt(m_wndGrid.GetCurSel());
    m_strChosenName = m_strName;
    UpdateData(FALSE);
}

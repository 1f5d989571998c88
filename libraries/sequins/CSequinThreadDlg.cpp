/*
 * Chooses a wrap line from the SequinThread library by thumbnail; the caller adds one thumbnail
 * per angle list and names the cell to open on. Deleting an item removes it from the library, and
 * deletion is refused while the grid holds only one item.
 */
#include "CSequinThreadDlg.h"

#include "AppMessages.h"
#include "BuiltInString.h"
#include "Libora.h"
#include "SequinsIds.h"
#include "SharedStringIds.h"

BEGIN_MESSAGE_MAP(CSequinThreadDlg, CLibraryChooser)
    ON_MESSAGE(WM_VECTOR_CELL, &CSequinThreadDlg::OnVectorCell)
    ON_BN_CLICKED(IDC_SEQUIN_THREAD_DELETE, &CSequinThreadDlg::OnDeleteItem)
END_MESSAGE_MAP()

CSequinThreadDlg::CSequinThreadDlg(CWnd* pParent)
    : CLibraryChooser({IDD_SEQUIN_THREAD, IDC_SEQUIN_THREAD_NAME, IDC_SEQUIN_THREAD_DELETE, IDC_SEQUIN_THREAD_GRID,
                       IDC_SEQUIN_THREAD_CELL},
                      pParent)
{
}

void CSequinThreadDlg::AddThumbnail(CList<double>* pAngles, CDC* pRefDC)
{
    m_wndGrid.AddWrapLineItem(pAngles, pRefDC);
}

bool CSequinThreadDlg::CanDelete() const
{
    return m_wndGrid.GetItemCount() > 1;
}

void CSequinThreadDlg::DeleteFromLibrary(const CString& strName)
{
    DelSqThread_Export(BuiltInString(IDS_LIB_SEQUINTHREAD), strName);
}

void CSequinThreadDlg::ShowInitialCell()
{
    // The dialog first handles the cell as if clicked, then the grid is sent the same message so
    // it shows that cell chosen.
    OnVectorCell(WPARAM(m_nInitialSel), 0);
    m_wndGrid.SendMessage(WM_VECTOR_CELL, WPARAM(m_nInitialSel), 0);
}

/*
 * Fits the form chooser to the sequin form dialog: its template and control IDs, the sequin form
 * library, and the grid's cell message and delete button routed to the chooser's handlers.
 */
#include "CSequinChooseDlg.h"

#include "AppMessages.h"
#include "SequinsIds.h"
#include "SharedStringIds.h"

BEGIN_MESSAGE_MAP(CSequinChooseDlg, CFormChooser)
    ON_MESSAGE(WM_VECTOR_CELL, &CSequinChooseDlg::OnVectorCell)
    ON_BN_CLICKED(IDC_SEQUIN_CHOOSE_DELETE, &CSequinChooseDlg::OnDeleteItem)
END_MESSAGE_MAP()

CSequinChooseDlg::CSequinChooseDlg(CWnd* pParent)
    : CFormChooser({IDD_SEQUIN_CHOOSE, IDC_SEQUIN_CHOOSE_NAME, IDC_SEQUIN_CHOOSE_DELETE, IDC_SEQUIN_CHOOSE_GRID,
                    IDC_SEQUIN_CHOOSE_CELL},
                   IDS_LIB_SEQUINFORM, pParent)
{
}

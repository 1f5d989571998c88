/*
 * Binds the form chooser to the rhinestone template's controls and to the library named by
 * IDS_LIB_RHINESTONE; cell picks and the delete button go to the shared chooser handlers.
 */
#include "CRhinestoneChooseDlg.h"

#include "AppMessages.h"
#include "SequinsIds.h"
#include "SharedStringIds.h"

BEGIN_MESSAGE_MAP(CRhinestoneChooseDlg, CFormChooser)
    ON_MESSAGE(WM_VECTOR_CELL, &CRhinestoneChooseDlg::OnVectorCell)
    ON_BN_CLICKED(IDC_RHINESTONE_CHOOSE_DELETE, &CRhinestoneChooseDlg::OnDeleteItem)
END_MESSAGE_MAP()

CRhinestoneChooseDlg::CRhinestoneChooseDlg(CWnd* pParent)
    : CFormChooser({IDD_RHINESTONE_CHOOSE, IDC_RHINESTONE_CHOOSE_NAME, IDC_RHINESTONE_CHOOSE_DELETE,
                    IDC_RHINESTONE_CHOOSE_GRID, IDC_RHINESTONE_CHOOSE_CELL},
                   IDS_LIB_RHINESTONE, pParent)
{
}

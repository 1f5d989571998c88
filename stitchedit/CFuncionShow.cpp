/*
 * A dialog that lists eleven machine-function names in the kItems order, each loaded through
 * LoadLanguageString. 全选 selects every item and sets m_bAll. Any change to the selection clears
 * m_bAll and rewrites m_bKind from each item's state.
 */
#include "CFuncionShow.h"

#include "Localisation.h"
#include "SharedStringIds.h"
#include "StitchEditIds.h"

BEGIN_MESSAGE_MAP(CFuncionShow, CBaseDlg)
    ON_BN_CLICKED(IDC_FUNCIONSHOW_ALL, &CFuncionShow::OnSelectAll)
    ON_LBN_SELCHANGE(IDC_FUNCIONSHOW_LIST, &CFuncionShow::OnSelchange)
END_MESSAGE_MAP()

namespace
{
// The order here sets the m_bKind index of each function, and the count must equal ITEMS.
const UINT kItems[CFuncionShow::ITEMS] = {IDS_CODE_TRIM,      IDS_CODE_TRIM_UPPER, IDS_CODE_COLOR_CHANGE,
                                          IDS_CODE_NEEDLE_IN, IDS_CODE_RHINESTONE, IDS_CODE_SEQUIN_ON,
                                          IDS_CODE_SEQUIN_OFF, IDS_CODE_SEQUIN,    IDS_CODE_CUTTER_ON,
                                          IDS_CODE_CUTTER_OFF, IDS_CODE_CUTTER};
}  // namespace

CFuncionShow::CFuncionShow(CWnd* pParent) : CBaseDlg(IDD, pParent)
{
}

BOOL CFuncionShow::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    for (UINT nString : kItems)
        ::SendDlgItemMessageW(m_hWnd, IDC_FUNCIONSHOW_LIST, LB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(LoadLanguageString(nString)));
    return TRUE;
}

void CFuncionShow::OnSelectAll()
{
    ::SendDlgItemMessageW(m_hWnd, IDC_FUNCIONSHOW_LIST, LB_SELITEMRANGE, TRUE, MAKELPARAM(0, ITEMS - 1));
    m_bAll = 1;
}

void CFuncionShow::OnSelchange()
{
    // Every item's state, not only the focused one's: a range picked with Shift counts whole.
    m_bAll = 0;
    // Entries ITEMS to KINDS - 1 are always 0. LB_GETSEL returns LB_ERR (-1) on failure, so the >
    // 0 test counts a failed query as not selected.
    for (int i = 0; i < KINDS; ++i)
        m_bKind[i] = i < ITEMS && ::SendDlgItemMessageW(m_hWnd, IDC_FUNCIONSHOW_LIST, LB_GETSEL, i, 0) > 0 ? 1 : 0;
}

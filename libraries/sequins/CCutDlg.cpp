#include "CCutDlg.h"

#include "Localisation.h"
#include "SequinsIds.h"

CCutDlg::CCutDlg() : CBasePage(IDD_CUT)
{
    SetPageTitle(IDS_PAGE_CUT);
}

void CCutDlg::GetTrimJumps(int* pnValue)
{
    m_bChanged = 0;
    if (*pnValue != m_nTrimJumps)
    {
        *pnValue = m_nTrimJumps;
        m_bChanged = 1;
    }
}

BOOL CCutDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_CUT));
    return TRUE;
}

void CCutDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CUT_JUMPS, m_nTrimJumps);
}

#include "CStitchListDlg.h"

IMPLEMENT_DYNAMIC(CStitchListDlg, CDialog)

CStitchListDlg::CStitchListDlg(CWnd* pOwner) : m_pOwner(pOwner)
{
}

CStitchListDlg::~CStitchListDlg()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CStitchListDlg::CreateModeless(MYCDC* pContext)
{
    m_pContext = pContext;
    return Create(IDD, m_pOwner);
}

bool CStitchListDlg::UpdateRowCount()
{
    return m_VirtCtrl.SetRowsFrom(m_pContext);
}

#include "CReflectDlg.h"

#include "CommandDialogsIds.h"

const UINT CReflectDlg::MODE_IDS[MODES] = {IDC_REFLECT_ARBITRARY,      IDC_REFLECT_X_RIGHT,    IDC_REFLECT_X_CENTRE,
                                           IDC_REFLECT_X_LEFT,         IDC_REFLECT_Y_SECOND_CORNER,
                                           IDC_REFLECT_Y_CENTRE,       IDC_REFLECT_Y_FIRST_CORNER};

BEGIN_MESSAGE_MAP(CReflectDlg, CBaseDlg)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_REFLECT_ARBITRARY, IDC_REFLECT_Y_FIRST_CORNER, &CReflectDlg::OnMode)
END_MESSAGE_MAP()

CReflectDlg::CReflectDlg(CWnd* pParent)
    : CBaseDlg(IDD_REFLECT, pParent, &m_fields),
      m_fields({CFieldTable<CReflectDlg>::Flag(IDC_REFLECT_COPY, &CReflectDlg::m_bCopy)}, this)
{
}

void CReflectDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    for (int k = 0; k < MODES; ++k)
        DDX_Control(pDX, static_cast<int>(MODE_IDS[k]), m_btnMode[k]);
}

BOOL CReflectDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_btnMode[0].SetCheck(BST_CHECKED);
    return TRUE;
}

void CReflectDlg::OnMode(UINT nID)
{
    for (int k = 0; k < MODES; ++k)
    {
        if (MODE_IDS[k] != nID || k == m_nMode)
            continue;
        m_btnMode[m_nMode].SetCheck(BST_UNCHECKED);
        m_btnMode[k].SetCheck(BST_CHECKED);
        m_nMode = k;
    }
}

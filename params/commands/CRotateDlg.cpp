#include "CRotateDlg.h"

#include "CommandDialogsIds.h"
#include "Localisation.h"

BEGIN_MESSAGE_MAP(CRotateDlg, CBaseDlg)
    ON_BN_CLICKED(IDC_ROTATE_CLOCKWISE, &CRotateDlg::OnClockwise)
    ON_BN_CLICKED(IDC_ROTATE_COUNTER_CLOCKWISE, &CRotateDlg::OnCounterClockwise)
END_MESSAGE_MAP()

CRotateDlg::CRotateDlg(CWnd* pParent) : CBaseDlg(IDD_ROTATE, pParent)
{
}

void CRotateDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ROTATE_CLOCKWISE, m_btnClockwise);
    DDX_Control(pDX, IDC_ROTATE_COUNTER_CLOCKWISE, m_btnCounterClockwise);
    DDX_Text(pDX, IDC_ROTATE_ANGLE, m_dAngle);
    DDX_Radio(pDX, IDC_ROTATE_CLOCKWISE, m_nClockwise);
    DDX_Radio(pDX, IDC_ROTATE_COUNTER_CLOCKWISE, m_nCounterClockwise);
}

BOOL CRotateDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_ROTATE));
    return TRUE;
}

void CRotateDlg::OnClockwise()
{
    m_btnClockwise.SetCheck(BST_CHECKED);
    m_btnCounterClockwise.SetCheck(BST_UNCHECKED);
}

void CRotateDlg::OnCounterClockwise()
{
    m_btnCounterClockwise.SetCheck(BST_CHECKED);
    m_btnClockwise.SetCheck(BST_UNCHECKED);
}

#include "CRotateDlg.h"

#include "CommandDialogsIds.h"

BEGIN_MESSAGE_MAP(CRotateDlg, CBaseDlg)
    ON_BN_CLICKED(IDC_ROTATE_CLOCKWISE, &CRotateDlg::OnClockwise)
    ON_BN_CLICKED(IDC_ROTATE_COUNTER_CLOCKWISE, &CRotateDlg::OnCounterClockwise)
END_MESSAGE_MAP()

namespace
{
// A direction button shows its member's 0 as checked and stores -1 when cleared.
CFieldTable<CRotateDlg>::Row Direction(UINT nID, int CRotateDlg::*pMember)
{
    return CFieldTable<CRotateDlg>::Option(
        OptionKind::Flag, nID, [pMember](const CRotateDlg& dlg) { return dlg.*pMember == 0 ? 1.0 : 0.0; },
        [pMember](CRotateDlg& dlg, double dChecked) { dlg.*pMember = dChecked != 0.0 ? 0 : -1; });
}
}  // namespace

CRotateDlg::CRotateDlg(CWnd* pParent)
    : CBaseDlg(IDD_ROTATE, pParent, &m_fields),
      m_fields({Direction(IDC_ROTATE_CLOCKWISE, &CRotateDlg::m_nClockwise),
                Direction(IDC_ROTATE_COUNTER_CLOCKWISE, &CRotateDlg::m_nCounterClockwise)},
               this)
{
}

void CRotateDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ROTATE_CLOCKWISE, m_btnClockwise);
    DDX_Control(pDX, IDC_ROTATE_COUNTER_CLOCKWISE, m_btnCounterClockwise);
    DDX_Text(pDX, IDC_ROTATE_ANGLE, m_dAngle);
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

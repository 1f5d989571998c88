#include "CMoveDlg.h"

#include "CommandDialogsIds.h"
#include "Localisation.h"

namespace
{
const double STEP = 0.01;
const int DECIMALS = 2;
}  // namespace

CMoveDlg::CMoveDlg(CWnd* pParent) : CBaseDlg(IDD_MOVE, pParent)
{
}

void CMoveDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_GeneralEdit(pDX, IDC_MOVE_X, m_editX, m_dX);
    DDX_GeneralEdit(pDX, IDC_MOVE_Y, m_editY, m_dY);
}

BOOL CMoveDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    for (auto field : {std::make_pair(IDC_MOVE_X, &m_editX), std::make_pair(IDC_MOVE_Y, &m_editY)})
    {
        ReplaceWithGeneralEdit(field.first, field.second);
        field.second->SetStep(STEP);
        field.second->SetDecimals(DECIMALS);
    }
    m_editX.SetValue(m_dX);
    m_editY.SetValue(m_dY);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_MOVE));
    return TRUE;
}

#include "COffsetDlg.h"

#include "CommandDialogsIds.h"
#include "Localisation.h"
#include "UnitScale.h"

BEGIN_MESSAGE_MAP(COffsetDlg, CBaseDlg)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OFFSET_CORNER_MITRE, IDC_OFFSET_CORNER_BEVEL, &COffsetDlg::OnCorner)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OFFSET_END_NONE, IDC_OFFSET_END_BEVEL, &COffsetDlg::OnEnd)
END_MESSAGE_MAP()

namespace
{
const double DEFAULT_OFFSET = 1.27;  // millimetres
}  // namespace

COffsetDlg::COffsetDlg(CWnd* pParent)
    : CBaseDlg(IDD_OFFSET, pParent), m_dOffsetA(ToUserUnit(DEFAULT_OFFSET)), m_dOffsetB(ToUserUnit(DEFAULT_OFFSET))
{
}

void COffsetDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_GeneralEdit(pDX, IDC_OFFSET_A, m_editOffsetA, m_dOffsetA);
    DDX_GeneralEdit(pDX, IDC_OFFSET_B, m_editOffsetB, m_dOffsetB);
    DDX_GeneralEdit(pDX, IDC_OFFSET_COUNT_A, m_editCountA, m_nCountA);
    DDX_GeneralEdit(pDX, IDC_OFFSET_COUNT_B, m_editCountB, m_nCountB);
    DDX_Text(pDX, IDC_OFFSET_FACTOR, m_dRoundFactor);
    DDV_MinMaxDouble(pDX, m_dRoundFactor, 0.0, 1.0);
}

BOOL COffsetDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    for (auto field : {std::make_pair(IDC_OFFSET_A, &m_editOffsetA), std::make_pair(IDC_OFFSET_B, &m_editOffsetB)})
    {
        ReplaceWithGeneralEdit(field.first, field.second);
        field.second->SetMin(0.0);
        field.second->SetStep(0.01);
        field.second->SetDecimals(2);
    }
    for (auto field : {std::make_pair(IDC_OFFSET_COUNT_A, &m_editCountA), std::make_pair(IDC_OFFSET_COUNT_B, &m_editCountB)})
    {
        ReplaceWithGeneralEdit(field.first, field.second);
        field.second->SetMin(1.0);
        field.second->SetStep(1.0);
        field.second->SetDecimals(0);
    }
    m_editOffsetA.SetValue(m_dOffsetA);
    m_editOffsetB.SetValue(m_dOffsetB);
    m_editCountA.SetValue(m_nCountA);
    m_editCountB.SetValue(m_nCountB);
    CheckRadioButton(IDC_OFFSET_CORNER_MITRE, IDC_OFFSET_CORNER_BEVEL, IDC_OFFSET_CORNER_MITRE + m_nCornerJoin);
    CheckRadioButton(IDC_OFFSET_END_NONE, IDC_OFFSET_END_BEVEL, IDC_OFFSET_END_NONE + m_nEndJoin);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_OFFSET));
    return TRUE;
}

void COffsetDlg::OnCorner(UINT nID)
{
    m_nCornerJoin = static_cast<int>(nID - IDC_OFFSET_CORNER_MITRE);
}

void COffsetDlg::OnEnd(UINT nID)
{
    m_nEndJoin = static_cast<int>(nID - IDC_OFFSET_END_NONE);
}

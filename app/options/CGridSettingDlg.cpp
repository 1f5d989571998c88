#include "CGridSettingDlg.h"

#include "Localisation.h"
#include "OptionsIds.h"
#include "UnitScale.h"

#include <algorithm>

namespace
{
const double kMinSpacing = 1.0;  // millimetres
}  // namespace

CGridSettingDlg::CGridSettingDlg(CWnd* pParent) : CBaseDlg(IDD_GRID_SETTING, pParent), m_x(10.0), m_y(10.0)
{
}

CGridSettingDlg::~CGridSettingDlg() = default;

void CGridSettingDlg::SetGridSpacing(const OPTIONSYS_DATA& options)
{
    m_x.LoadLength(options.dGridX);
    m_y.LoadLength(options.dGridY);
}

void CGridSettingDlg::GetGridSpacing(OPTIONSYS_DATA& options) const
{
    options.dGridX = m_x.StoreLength();
    options.dGridY = m_y.StoreLength();
}

void CGridSettingDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_GeneralEdit(pDX, IDC_GRID_X, m_editX, m_x.m_dShown);
    DDX_GeneralEdit(pDX, IDC_GRID_Y, m_editY, m_y.m_dShown);
}

BOOL CGridSettingDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    SetUpField(IDC_GRID_X, m_editX, m_x);
    SetUpField(IDC_GRID_Y, m_editY, m_y);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_GRID_SETTING));
    return TRUE;
}

// Millimetres stay whole; the other units would round a few millimetres away without decimals.
void CGridSettingDlg::SetUpField(UINT nID, CGeneralEdit& field, CShownValue& value)
{
    const bool bMillimetres = g_dUnitScale == 1.0;
    const double dMin = ToUserUnit(kMinSpacing);
    ReplaceWithGeneralEdit(nID, &field);
    field.SetMin(dMin);
    field.SetStep(bMillimetres ? 1.0 : 0.1);
    field.SetDecimals(bMillimetres ? 0 : 2);
    value.ShownAs(std::max(value.m_dShown, dMin));
    field.SetValue(value.m_dShown);
}

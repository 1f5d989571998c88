#include "CGridSettingDlg.h"

#include "OptionsIds.h"
#include "UnitScale.h"

namespace
{
using Fields = CFieldTable<OPTIONSYS_DATA>;

// At least 1 mm, without a maximum. Millimetres stay whole; the other units would round a few millimetres away
// without decimals.
std::vector<Fields::Row> Rows()
{
    const ValueRange spacing = {1.0, HUGE_VAL};
    const bool bMillimetres = g_dUnitScale == 1.0;
    const double dStep = bMillimetres ? 1.0 : 0.1;
    const int nDecimals = bMillimetres ? 0 : 2;
    return {
        Fields::Member(IDC_GRID_X, &OPTIONSYS_DATA::dGridX, FieldUnit::Length, spacing, dStep, nDecimals),
        Fields::Member(IDC_GRID_Y, &OPTIONSYS_DATA::dGridY, FieldUnit::Length, spacing, dStep, nDecimals),
    };
}
}  // namespace

CGridSettingDlg::CGridSettingDlg(CWnd* pParent) : CBaseDlg(IDD_GRID_SETTING, pParent, &m_fields), m_fields(Rows())
{
    SetGridSpacing(OPTIONSYS_DATA());
}

CGridSettingDlg::~CGridSettingDlg() = default;

void CGridSettingDlg::SetGridSpacing(const OPTIONSYS_DATA& options)
{
    m_fields.Load(options);
}

void CGridSettingDlg::GetGridSpacing(OPTIONSYS_DATA& options) const
{
    m_fields.Store(options);
}


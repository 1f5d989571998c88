#include "CCutDlg.h"

#include "MYCDC.h"
#include "SequinsIds.h"

namespace
{
const ValueRange TRIM_JUMPS = {0.0, MYCDC::MAX_TRIM_JUMPS};
}  // namespace

// The field itself takes any count, so that typing a larger one is not cut short but refused with its reason.
std::vector<CFieldTable<CCutDlg>::Row> CCutDlg::Rows()
{
    return {CFieldTable<CCutDlg>::Member(IDC_CUT_JUMPS, &CCutDlg::m_nTrimJumps, FieldUnit::Count,
                                         {TRIM_JUMPS.dMin, HUGE_VAL}, 1.0, 0)};
}

CCutDlg::CCutDlg() : CBasePage(IDD_CUT, &m_fields), m_fields(Rows(), this)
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

bool CCutDlg::ConfirmAllowed()
{
    return m_fields.ConfirmWithin(IDC_CUT_JUMPS, TRIM_JUMPS, IDS_CUT_JUMPS_BEYOND);
}

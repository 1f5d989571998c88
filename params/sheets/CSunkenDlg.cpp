/*
 * Holds the compound fill's row direction as a three-radio group in a one-field table.
 * SetDirectionEnabled greys the group when switched off. It applies at once if the window exists,
 * otherwise OnInitDialog applies it.
 */
#include "CSunkenDlg.h"

#include "SheetsIds.h"

IMPLEMENT_DYNAMIC(CSunkenDlg, CBasePage)

CSunkenDlg::CSunkenDlg(CWnd*)
    : CBasePage(IDD_SUNKEN, &m_fields), m_fields({CFieldTable<Direction>::Radio(IDC_SUNKEN_STRAIGHT,
                                                                                &Direction::byDirection)})
{
}

CSunkenDlg::~CSunkenDlg() = default;

void CSunkenDlg::SetPara(const BYTE& byDirection)
{
    m_fields.Load(Direction{byDirection});
}

void CSunkenDlg::GetPara(BYTE& byDirection) const
{
    Direction stored{byDirection};
    m_fields.Store(stored);
    byDirection = stored.byDirection;
}

BOOL CSunkenDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    ApplyDirectionEnabled();
    return TRUE;
}

void CSunkenDlg::SetDirectionEnabled(const BYTE& bEnable)
{
    // A repeated call changes nothing, so the forced fallback below runs only on a real change.
    if (bEnable == m_bDirectionEnabled)
        return;
    m_bDirectionEnabled = bEnable;
    if (m_hWnd != NULL)
        ApplyDirectionEnabled();
}

void CSunkenDlg::ApplyDirectionEnabled()
{
    for (int nID : {IDC_SUNKEN_STRAIGHT, IDC_SUNKEN_CURVE, IDC_SUNKEN_WAVE})
        GetDlgItem(nID)->EnableWindow(m_bDirectionEnabled != 0);
    if (m_bDirectionEnabled == 0)
    {
        // Puts the group back on its first radio, straight, and shows it, so a curve or wave is
        // never stored while the choice is off.
        m_fields.State(IDC_SUNKEN_STRAIGHT) = 0;
        UpdateData(FALSE);
    }
}

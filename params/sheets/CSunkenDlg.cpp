#include "CSunkenDlg.h"

#include "Localisation.h"
#include "SheetsIds.h"

IMPLEMENT_DYNAMIC(CSunkenDlg, CBasePage)

BEGIN_MESSAGE_MAP(CSunkenDlg, CBasePage)
    ON_BN_CLICKED(IDC_SUNKEN_STRAIGHT, &CSunkenDlg::OnStraight)
    ON_BN_CLICKED(IDC_SUNKEN_CURVE, &CSunkenDlg::OnCurve)
    ON_BN_CLICKED(IDC_SUNKEN_WAVE, &CSunkenDlg::OnWave)
END_MESSAGE_MAP()

namespace
{
const int RADIOS[] = {IDC_SUNKEN_STRAIGHT, IDC_SUNKEN_CURVE, IDC_SUNKEN_WAVE};
}

CSunkenDlg::CSunkenDlg(CWnd*) : CBasePage(IDD_SUNKEN)
{
}

CSunkenDlg::~CSunkenDlg() = default;

void CSunkenDlg::SetPara(const BYTE& byDirection)
{
    m_nDirection = byDirection;
}

void CSunkenDlg::GetPara(BYTE& byDirection) const
{
    byDirection = static_cast<BYTE>(m_nDirection);
}

void CSunkenDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_SUNKEN_STRAIGHT, m_nDirection);
}

BOOL CSunkenDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    ApplyDirectionEnabled();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_SUNKEN));
    return TRUE;
}

void CSunkenDlg::SetDirectionEnabled(const BYTE& bEnable)
{
    if (bEnable == m_bDirectionEnabled)
        return;
    m_bDirectionEnabled = bEnable;
    if (m_hWnd != NULL)
        ApplyDirectionEnabled();
}

void CSunkenDlg::ApplyDirectionEnabled()
{
    for (int nID : RADIOS)
        GetDlgItem(nID)->EnableWindow(m_bDirectionEnabled != 0);
    if (m_bDirectionEnabled == 0 && m_nDirection != 0)
        SetDirection(0);
}

void CSunkenDlg::SetDirection(int nDirection)
{
    m_nDirection = nDirection;
    UpdateData(FALSE);
}

void CSunkenDlg::OnStraight()
{
    SetDirection(0);
}

void CSunkenDlg::OnCurve()
{
    SetDirection(1);
}

void CSunkenDlg::OnWave()
{
    SetDirection(2);
}

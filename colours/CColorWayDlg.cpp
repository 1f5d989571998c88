#include "CColorWayDlg.h"

#include "AppMessages.h"

IMPLEMENT_DYNAMIC(CColorWayDlg, CDialog)

BEGIN_MESSAGE_MAP(CColorWayDlg, CDialog)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CColorWayDlg::CColorWayDlg() : CDialog(IDD), m_pView(NULL), m_pGlobePara(NULL)
{
}

CColorWayDlg::~CColorWayDlg() = default;

void CColorWayDlg::SetThreadLibrary(GLOBE_PARA* pGlobePara)
{
    m_pGlobePara = pGlobePara;
}

void CColorWayDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COLORWAY_COMBO, m_ColorwayCombo);
}

void CColorWayDlg::OnClose()
{
    // The view records the window as hidden and hides it; the window itself stays.
    if (m_pView != NULL && m_pView->GetSafeHwnd() != NULL)
        m_pView->SendMessage(WM_COLORWAY_CLOSED, reinterpret_cast<WPARAM>(m_pView), 0);
    else
        ShowWindow(SW_HIDE);
}

#include "CShowBar.h"

#include "resource.h"

IMPLEMENT_DYNAMIC(CShowBar, CBaseBar)

namespace
{
// The buttons of the toolbar resource that only hold the places of the two windows.
const UINT kStripButton = 32931;
const UINT kSpeedButton = 32936;
}  // namespace

CShowBar::CShowBar() : m_pView(NULL)
{
}

CShowBar::~CShowBar() = default;

void CShowBar::CreateControls()
{
    int nIndex = CommandToIndex(kStripButton);
    if (nIndex >= 0)
    {
        SetButtonInfo(nIndex, kStripButton, TBBS_SEPARATOR, STRIP_WIDTH);
        CRect rect;
        GetItemRect(nIndex, &rect);
        m_wndShow.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rect, this, IDC_SHOW_STRIP);
    }
    nIndex = CommandToIndex(kSpeedButton);
    if (nIndex >= 0)
    {
        SetButtonInfo(nIndex, kSpeedButton, TBBS_SEPARATOR, SLIDER_WIDTH);
        CRect rect;
        GetItemRect(nIndex, &rect);
        rect.top += 3;
        rect.bottom -= 2;
        m_wndSpeed.Create(WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS, rect, this, IDC_SHOW_SPEED);
        m_wndSpeed.SetRange(0, SPEED_MAX, FALSE);
    }
}

int CShowBar::GetSpeed() const
{
    return m_wndSpeed.GetSafeHwnd() != NULL ? m_wndSpeed.GetPos() : 0;
}

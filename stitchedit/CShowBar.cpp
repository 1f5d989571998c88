#include "CShowBar.h"

#include "StitchEditIds.h"

IMPLEMENT_DYNAMIC(CShowBar, CBaseBar)

CShowBar::CShowBar() : m_pView(NULL)
{
}

CShowBar::~CShowBar() = default;

void CShowBar::CreateControls()
{
    int nIndex = CommandToIndex(ID_SLOWSHOW_PROGRESS);
    if (nIndex >= 0)
    {
        SetButtonInfo(nIndex, ID_SLOWSHOW_PROGRESS, TBBS_SEPARATOR, STRIP_WIDTH);
        CRect rect;
        GetItemRect(nIndex, &rect);
        m_wndShow.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rect, this, IDC_SHOW_STRIP);
    }
    nIndex = CommandToIndex(ID_SLOWSHOW_SPEED);
    if (nIndex >= 0)
    {
        SetButtonInfo(nIndex, ID_SLOWSHOW_SPEED, TBBS_SEPARATOR, SLIDER_WIDTH);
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

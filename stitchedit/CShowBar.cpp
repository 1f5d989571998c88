/*
 * Turns two placeholder buttons of the slow-show bar into room for the progress strip and the
 * speed slider, reads and sets the slider only once it exists, and on each real show or hide
 * records the bar's visibility in g_GlobePara and repaints the parent frame with all its other
 * children. CreateControls must run after the buttons are loaded, because it finds its places by
 * command id.
 */
#include "CShowBar.h"

#include "GLOBE_PARA.h"
#include "StitchEditIds.h"

IMPLEMENT_DYNAMIC(CShowBar, CBaseBar)

BEGIN_MESSAGE_MAP(CShowBar, CBaseBar)
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

namespace
{
const int SLOWSHOW_FLAG = 13;  // the bar's place among the visibility flags of g_GlobePara
}  // namespace

CShowBar::CShowBar() : m_pView(NULL)
{
}

CShowBar::~CShowBar() = default;

void CShowBar::CreateControls()
{
    int nIndex = CommandToIndex(ID_SLOWSHOW_PROGRESS);
    if (nIndex >= 0)
    {
        // As a separator of STRIP_WIDTH the button's item rectangle becomes a gap that wide, and
        // GetItemRect then gives the rectangle the strip window is made in.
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
        // The slider is made 3 pixels shorter at the top and 2 at the bottom than the separator's
        // gap.
        rect.top += 3;
        rect.bottom -= 2;
        m_wndSpeed.Create(WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS, rect, this, IDC_SHOW_SPEED);
        m_wndSpeed.SetRange(0, SPEED_MAX, FALSE);
    }
}

void CShowBar::ReleaseView(const CTessaloomView* pView)
{
    if (m_pView == pView)
        m_pView = NULL;
}

int CShowBar::GetSpeed() const
{
    // With no slider window (CreateControls not run yet, or no ID_SLOWSHOW_SPEED button), the
    // speed reads 0 and SetSpeed does nothing.
    return m_wndSpeed.GetSafeHwnd() != NULL ? m_wndSpeed.GetPos() : 0;
}

void CShowBar::SetSpeed(int nPos)
{
    if (m_wndSpeed.GetSafeHwnd() != NULL)
        m_wndSpeed.SetPos(nPos);
}

void CShowBar::OnWindowPosChanging(WINDOWPOS* pPos)
{
    CBaseBar::OnWindowPosChanging(pPos);
    // A change that carries both SWP_SHOWWINDOW and SWP_HIDEWINDOW counts as a hide; a change with
    // neither only moves or sizes the bar and returns below.
    const bool bShow = (pPos->flags & SWP_SHOWWINDOW) != 0 && (pPos->flags & SWP_HIDEWINDOW) == 0;
    const bool bHide = (pPos->flags & SWP_HIDEWINDOW) != 0;
    if ((!bShow && !bHide) || m_bKeepFlag)
        return;
    g_GlobePara.nToolbar[SLOWSHOW_FLAG] = bShow ? 1 : 0;
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    // Showing or hiding the bar changes the room left to the frame's other windows, so the parent
    // and each sibling are invalidated.
    pParent->Invalidate();
    for (CWnd* pChild = pParent->GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT))
        if (pChild != this)
            pChild->Invalidate();
}

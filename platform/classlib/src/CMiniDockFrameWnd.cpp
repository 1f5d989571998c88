/*
 * Hosts a floating control bar in a small tool-window popup that is owned by the dock site's
 * top-level frame. Create takes the bar's title; PlaceBar sizes the frame around the bar and keeps
 * it inside the monitor's work area. DetachBar empties the frame and closes it through the message
 * queue. Closing while a bar is inside only hides the bar through the dock site, and a caption
 * double-click docks it again. PostNcDestroy deletes the object, so it must live on the heap.
 */
#include "CMiniDockFrameWnd.h"
#include "CControlBar.h"
#include "CFrameWnd.h"

IMPLEMENT_DYNAMIC(CMiniDockFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CWnd)
    ON_WM_CLOSE()
    ON_MESSAGE(WM_NCLBUTTONDBLCLK, &CMiniDockFrameWnd::OnNcLButtonDblClk)
END_MESSAGE_MAP()

namespace
{
// Create and AdjustWindowRectEx share these styles, so the computed frame matches the real
// window's borders.
const DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
const DWORD kExStyle = WS_EX_TOOLWINDOW;
}  // namespace

CMiniDockFrameWnd::CMiniDockFrameWnd() : m_pDockSite(NULL), m_pBar(NULL)
{
}

CMiniDockFrameWnd::~CMiniDockFrameWnd()
{
}

BOOL CMiniDockFrameWnd::Create(CFrameWnd* pDockSite, CControlBar* pBar)
{
    m_pDockSite = pDockSite;
    m_pBar = pBar;
    CString strTitle;
    pBar->GetWindowText(strTitle);
    HWND hWndOwner = pDockSite->GetTopLevelParent()->GetSafeHwnd();
    // Zero position and size here; PlaceBar gives the real geometry.
    return CWnd::CreateEx(kExStyle, AfxGetDefaultWndClass(), strTitle, kStyle, 0, 0, 0, 0, hWndOwner, NULL);
}

void CMiniDockFrameWnd::PlaceBar(CPoint ptScreen)
{
    CRect rectBar;
    m_pBar->GetWindowRect(&rectBar);
    // The client's corner at ptScreen, then the whole window inside the work area.
    CRect frame(0, 0, rectBar.Width(), rectBar.Height());
    ::AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    frame.OffsetRect(ptScreen.x, ptScreen.y);
    MONITORINFO mi{};
    mi.cbSize = sizeof(mi);
    ::GetMonitorInfoW(::MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST), &mi);
    CRect work(mi.rcWork);
    // Right and bottom are pulled in first and left and top afterwards, so a frame larger than the
    // work area keeps its top-left corner visible. For example, a work area whose right edge is
    // 1920 and a frame spanning 1800 to 2010 shifts the frame left by 90, so it ends at 1920.
    if (frame.right > work.right)
        frame.OffsetRect(work.right - frame.right, 0);
    if (frame.bottom > work.bottom)
        frame.OffsetRect(0, work.bottom - frame.bottom);
    if (frame.left < work.left)
        frame.OffsetRect(work.left - frame.left, 0);
    if (frame.top < work.top)
        frame.OffsetRect(0, work.top - frame.top);
    SetWindowPos(NULL, frame.left, frame.top, frame.Width(), frame.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    // The bar moves to the client origin and keeps its old size.
    m_pBar->SetWindowPos(NULL, 0, 0, rectBar.Width(), rectBar.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMiniDockFrameWnd::DetachBar()
{
    // Clearing m_pBar first makes the queued WM_CLOSE destroy the window in OnClose instead of
    // hiding a bar.
    m_pBar = NULL;
    ShowWindow(SW_HIDE);
    // Destroyed from the queue: the caller may be one of this window's own handlers.
    PostMessage(WM_CLOSE);
}

void CMiniDockFrameWnd::OnClose()
{
    // With no bar, a close destroys the frame; with a bar, the close box only asks the dock site
    // to hide the bar.
    if (m_pBar == NULL)
        DestroyWindow();
    else if (m_pDockSite != NULL)
        m_pDockSite->ShowControlBar(m_pBar, FALSE, FALSE);
}

LRESULT CMiniDockFrameWnd::OnNcLButtonDblClk(WPARAM wParam, LPARAM)
{
    // Only a caption double-click with both the bar and the dock site known docks the bar;
    // everything else gets default handling.
    if (wParam != HTCAPTION || m_pBar == NULL || m_pDockSite == NULL)
        return Default();
    // Docking destroys this window: nothing of it may be touched afterwards.
    m_pDockSite->DockControlBar(m_pBar, m_pBar->m_nLastDockBarID, NULL);
    return 0;
}

void CMiniDockFrameWnd::PostNcDestroy()
{
    // The window deletes its own object after its last message, so the owner must never delete it.
    delete this;
}

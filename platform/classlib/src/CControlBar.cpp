/*
 * Base child window for bars that a frame lays out, docks into dock bars or floats. OnCreate adds
 * the bar to its parent frame's m_listControlBars. OnDestroy or the destructor, whichever runs
 * first, takes it out again. The non-client area is sized from the border styles, the border
 * fields and a gripper while docked, and is painted in the button-face colour. Commands and
 * notifications the bar leaves unhandled go to its owner, dock site or parent. Tooltip text comes
 * from that target or from a string resource. A left click starts a modal drag loop that docks the
 * bar into a matching dock bar or floats it.
 */
#include "CControlBar.h"
#include "AfxStringSource.h"
#include "CDockBar.h"
#include "CFrameWnd.h"
#include "CMiniDockFrameWnd.h"
#include "CPaintDC.h"
#include "CWindowDC.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_NCCALCSIZE, &CControlBar::OnNcCalcSize)
    ON_MESSAGE(WM_NCLBUTTONDOWN, &CControlBar::OnNcLButtonDown)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace
{
// Extra inset on the leading edge, left for horizontal bars and top for vertical ones, reserved
// only while docked.
const int kGripperSize = 8;
// Dock bars of an empty side have no thickness; a drop this close to the side still docks.
const int kDockSnap = 12;

int BorderWidth(DWORD dwStyle)
{
    // A 3D border is two pixels wide and a plain border one.
    return (dwStyle & CBRS_BORDER_3D) != 0 ? 2 : 1;
}

CPoint ScreenPointOf(const MSG& msg)
{
    // The message gives client coordinates as signed 16-bit values, so positions left of or above
    // the window come out negative before conversion to screen coordinates.
    CPoint pt((short)LOWORD(msg.lParam), (short)HIWORD(msg.lParam));
    ::ClientToScreen(msg.hwnd, &pt);
    return pt;
}
}  // namespace

// m_nDelayedShow is -1 while no show or hide is pending, 1 for a pending show and 0 for a pending
// hide.
CControlBar::CControlBar()
    : m_dwStyle(0), m_dwDockStyle(0), m_pDockSite(NULL), m_pDockBar(NULL), m_cxLeftBorder(0), m_cxRightBorder(0),
      m_cyTopBorder(0), m_cyBottomBorder(0), m_nRowOffset(0), m_nLastDockBarID(0), m_bDockBar(FALSE),
      m_bAutoDelete(FALSE), m_nDelayedShow(-1)
{
}

CControlBar::~CControlBar()
{
    // Destroy here, while the object is still a control bar, so OnDestroy unlinks it.
    if (m_hWnd != NULL && CWnd::FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
    // Does nothing when OnDestroy has already cleared m_pDockSite.
    RemoveFromDockSite();
}

BOOL CControlBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // CBRS_ bits live only in m_dwStyle and are never passed on as window styles; the rectangle
    // starts empty for layout to size.
    m_dwStyle = dwStyle & CBRS_ALL;
    return CWnd::Create(NULL, NULL, (dwStyle & ~CBRS_ALL) | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID);
}

int CControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The bar's frame becomes its dock site, and the site's list is what RemoveFromDockSite later
    // searches.
    m_pDockSite = AfxGetParentFrame(this);
    if (m_pDockSite != NULL)
        m_pDockSite->m_listControlBars.AddTail(this);
    return 0;
}

void CControlBar::OnDestroy()
{
    // Leaves the floating frame and the dock bar first, then the site's list, all before the base
    // class ends the window.
    LeaveFloatingFrame();
    if (m_pDockBar != NULL)
        m_pDockBar->RemoveBar(this);
    RemoveFromDockSite();
    CWnd::OnDestroy();
}

void CControlBar::LeaveFloatingFrame()
{
    if (!IsFloating())
        return;
    CWnd* pParent = GetParent();
    // Only a CMiniDockFrameWnd parent is told to detach, but the floating flag is cleared either
    // way.
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
        static_cast<CMiniDockFrameWnd*>(pParent)->DetachBar();
    m_dwStyle &= ~CBRS_FLOATING;
}

void CControlBar::RemoveFromDockSite()
{
    if (m_pDockSite == NULL)
        return;
    CPtrList& list = m_pDockSite->m_listControlBars;
    if (POSITION pos = list.Find(this))
        list.RemoveAt(pos);
    m_pDockSite = NULL;
}

void CControlBar::PostNcDestroy()
{
    // With m_bAutoDelete set, the object deletes itself once its window is gone, so it must have
    // been created with new.
    if (m_bAutoDelete)
        delete this;
}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    m_dwStyle = dwStyle & CBRS_ALL;
    // SWP_FRAMECHANGED resends WM_NCCALCSIZE, so border changes resize the client area at once.
    if (m_hWnd != NULL)
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    // Only the alignment and multi-float bits are kept.
    m_dwDockStyle = dwDockStyle & (CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI);
}

BOOL CControlBar::IsFloating() const
{
    // A bar held by a dock bar never counts as floating, even while CBRS_FLOATING is set.
    return m_pDockBar == NULL && (m_dwStyle & CBRS_FLOATING) != 0;
}

BOOL CControlBar::IsVisible() const
{
    // A pending delayed state wins over the window's current WS_VISIBLE.
    if (m_nDelayedShow != -1)
        return m_nDelayedShow == 1;
    return m_hWnd != NULL && (GetStyle() & WS_VISIBLE) != 0;
}

BOOL CControlBar::IsHorz() const
{
    return (m_dwStyle & CBRS_ORIENT_VERT) == 0;
}

BOOL CControlBar::HasGripper() const
{
    // The gripper exists only while the bar sits in a dock bar.
    return (m_dwStyle & CBRS_GRIPPER) != 0 && m_pDockBar != NULL;
}

CRect CControlBar::GetNonClientInsets(BOOL bHorz) const
{
    int nBorder = BorderWidth(m_dwStyle);
    CRect insets(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder);
    if (m_dwStyle & CBRS_BORDER_LEFT)
        insets.left += nBorder;
    if (m_dwStyle & CBRS_BORDER_TOP)
        insets.top += nBorder;
    if (m_dwStyle & CBRS_BORDER_RIGHT)
        insets.right += nBorder;
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        insets.bottom += nBorder;
    if (HasGripper())
        (bHorz ? insets.left : insets.top) += kGripperSize;
    return insets;
}

void CControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    CRect insets = GetNonClientInsets(bHorz);
    rect.DeflateRect(&insets);
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CRect insets = GetNonClientInsets(bHorz);
    // Without stretching, the size is only the insets.
    CSize size(insets.left + insets.right, insets.top + insets.bottom);
    CWnd* pParent = GetParent();
    if (bStretch && pParent != NULL)
    {
        CRect rectParent;
        // When stretched, the length along the bar becomes the parent's client width or height,
        // and the thickness stays the insets.
        pParent->GetClientRect(&rectParent);
        (bHorz ? size.cx : size.cy) = bHorz ? rectParent.Width() : rectParent.Height();
    }
    return size;
}

void CControlBar::DoPaint(CDC*)
{
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
}

void CControlBar::DelayShow(BOOL bShow)
{
    m_nDelayedShow = bShow ? 1 : 0;
}

BOOL CControlBar::ApplyDelayedShow()
{
    if (m_nDelayedShow == -1 || m_hWnd == NULL)
        return FALSE;
    BOOL bShow = m_nDelayedShow == 1;
    // Cleared before showing, so IsVisible reads the real window style from here on.
    m_nDelayedShow = -1;
    BOOL bWasVisible = (GetStyle() & WS_VISIBLE) != 0;
    ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    if (IsFloating())
        GetParent()->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    // TRUE only when the visibility actually changed.
    return bWasVisible != bShow;
}

// --- painting -----------------------------------------------------------------------------------

void CControlBar::OnPaint()
{
    CPaintDC dc(this);
    DoPaint(&dc);
}

LRESULT CControlBar::OnNcCalcSize(WPARAM, LPARAM lParam)
{
    // With wParam TRUE, lParam points to NCCALCSIZE_PARAMS, whose first field is also the window
    // rectangle, so one cast serves both forms.
    CRect* pRect = reinterpret_cast<CRect*>(lParam);  // first rectangle of either form
    CalcInsideRect(*pRect, IsHorz());
    // Insets larger than the window would invert the rectangle; clamping leaves an empty client
    // area instead.
    if (pRect->right < pRect->left)
        pRect->right = pRect->left;
    if (pRect->bottom < pRect->top)
        pRect->bottom = pRect->top;
    return 0;
}

void CControlBar::OnNcPaint()
{
    CWindowDC dc(this);
    CRect rectWindow, rectClient;
    GetWindowRect(&rectWindow);
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    // Both rectangles move to window-relative coordinates, the space the window DC draws in.
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    ::ExcludeClipRect(dc.m_hDC, rectClient.left, rectClient.top, rectClient.right, rectClient.bottom);
    ::FillRect(dc.m_hDC, &rectWindow, ::GetSysColorBrush(COLOR_BTNFACE));
    // DrawBorders shrinks rectWindow through BF_ADJUST, so the gripper is drawn inside the
    // borders.
    DrawBorders(&dc, rectWindow);
    DrawGripper(&dc, rectWindow);
}

void CControlBar::DrawBorders(CDC* pDC, CRect& rect)
{
    UINT nSides = ((m_dwStyle & CBRS_BORDER_LEFT) ? BF_LEFT : 0) | ((m_dwStyle & CBRS_BORDER_TOP) ? BF_TOP : 0) |
                  ((m_dwStyle & CBRS_BORDER_RIGHT) ? BF_RIGHT : 0) |
                  ((m_dwStyle & CBRS_BORDER_BOTTOM) ? BF_BOTTOM : 0);
    if (nSides == 0)
        return;
    UINT nEdge = (m_dwStyle & CBRS_BORDER_3D) != 0 ? EDGE_ETCHED : BDR_SUNKENOUTER;
    ::DrawEdge(pDC->m_hDC, &rect, nEdge, nSides | BF_ADJUST);
}

void CControlBar::DrawGripper(CDC* pDC, const CRect& rect)
{
    if (!HasGripper())
        return;
    // Two raised lines across the bar at its leading edge.
    for (int i = 0; i < 2; ++i)
    {
        // Example: a horizontal bar gets lines from left+2 to left+5 and from left+5 to left+8,
        // inside the eight-pixel gripper inset.
        CRect line = IsHorz() ? CRect(rect.left + 2 + 3 * i, rect.top + 2, rect.left + 5 + 3 * i, rect.bottom - 2)
                              : CRect(rect.left + 2, rect.top + 2 + 3 * i, rect.right - 2, rect.top + 5 + 3 * i);
        ::DrawEdge(pDC->m_hDC, &line, BDR_RAISEDINNER, BF_RECT);
    }
}

// --- commands and notifications -----------------------------------------------------------------

CWnd* CControlBar::GetCommandTarget() const
{
    // An explicitly set owner comes before the dock site, and the parent is the last choice.
    if (m_hWndOwner != NULL)
        return GetOwner();
    if (m_pDockSite != NULL)
        return m_pDockSite;
    return GetParent();
}

BOOL CControlBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    CWnd* pTarget = GetCommandTarget();
    if (pTarget == NULL || pTarget == this)
        return FALSE;
    // lParam 0 marks a menu or accelerator command; otherwise HIWORD(wParam) carries the control's
    // notification code.
    int nCode = lParam == 0 ? CN_COMMAND : HIWORD(wParam);
    return pTarget->RouteCommand(LOWORD(wParam), nCode, NULL, NULL);
}

BOOL CControlBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    // Tooltip text requests are answered here and never reach the base class or the target through
    // this path.
    if (pNMHDR->code == TTN_NEEDTEXTW || pNMHDR->code == TTN_NEEDTEXTA)
    {
        FillToolTipText(pNMHDR);
        *pResult = 0;
        return TRUE;
    }
    if (CWnd::OnNotify(wParam, lParam, pResult))
        return TRUE;
    CWnd* pTarget = GetCommandTarget();
    if (pTarget == NULL || pTarget == this)
        return FALSE;
    AFX_NOTIFY notify{pResult, pNMHDR};
    return pTarget->OnCmdMsg((UINT)pNMHDR->idFrom, MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, NULL);
}

void CControlBar::FillToolTipText(NMHDR* pNMHDR)
{
    if ((m_dwStyle & CBRS_TOOLTIPS) == 0)
        return;
    UINT nFlags = pNMHDR->code == TTN_NEEDTEXTW ? reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->uFlags
                                                 : reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->uFlags;
    // With TTF_IDISHWND, idFrom holds the tool's window handle, so that control's ID is used.
    UINT nID = (nFlags & TTF_IDISHWND) != 0 ? (UINT)::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom))
                                            : (UINT)pNMHDR->idFrom;
    // The frame (and the program's frame above all) answers first.
    CWnd* pTarget = GetCommandTarget();
    LRESULT lResult = 0;
    AFX_NOTIFY notify{&lResult, pNMHDR};
    if (pTarget != NULL && pTarget != this &&
        pTarget->OnCmdMsg(nID, MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, NULL))
        return;
    CString strFull, strTip;
    // The string resource is split at newlines and its second part is the tip, so "Open a
    // file\nOpen" gives "Open"; a string with no second part is used whole, and ID 0 gives empty
    // text.
    if (nID != 0 && AfxLoadString(nID, strFull) && !AfxExtractSubString(strTip, strFull, 1))
        strTip = strFull;
    // At most 80 characters including the terminator are written, the size of szText.
    if (pNMHDR->code == TTN_NEEDTEXTW)
        ::lstrcpynW(reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->szText, strTip, 80);
    else
        ::WideCharToMultiByte(CP_ACP, 0, strTip, -1, reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->szText, 80, NULL,
                              NULL);
}

// --- dragging -----------------------------------------------------------------------------------

LRESULT CControlBar::OnNcLButtonDown(WPARAM, LPARAM lParam)
{
    CPoint pt((short)LOWORD(lParam), (short)HIWORD(lParam));
    // Default keeps the normal non-client handling when no drag starts.
    if (!StartDrag(pt))
        return Default();
    return 0;
}

void CControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CPoint pt = point;
    ClientToScreen(&pt);
    if (!StartDrag(pt))
        CWnd::OnLButtonDown(nFlags, point);
}

BOOL CControlBar::StartDrag(CPoint ptScreen)
{
    // Only a dockable bar with a dock site, and not a dock bar itself, can be dragged.
    if ((m_dwDockStyle & CBRS_ALIGN_ANY) == 0 || m_pDockSite == NULL || m_bDockBar)
        return FALSE;
    CRect rectBar;
    GetWindowRect(&rectBar);
    // The cursor keeps its offset inside the bar while the outline moves.
    CSize offset = ptScreen - rectBar.TopLeft();
    CPoint pt = ptScreen;
    BOOL bDrop = FALSE, bDone = FALSE;
    HDC hdcScreen = ::GetDC(NULL);
    CRect rectTrack = rectBar;
    ::DrawFocusRect(hdcScreen, &rectTrack);
    SetCapture();
    while (!bDone)
    {
        MSG msg;
        // On WM_QUIT the quit is posted again so the outer message loop still ends.
        if (!::GetMessageW(&msg, NULL, 0, 0))
        {
            ::PostQuitMessage((int)msg.wParam);
            break;
        }
        // Losing the capture to another window ends the drag with no drop.
        if (::GetCapture() != m_hWnd)
            break;
        switch (msg.message)
        {
        case WM_MOUSEMOVE:
            pt = ScreenPointOf(msg);
            ::DrawFocusRect(hdcScreen, &rectTrack);
            rectTrack = CRect(pt - offset, rectBar.Size());
            ::DrawFocusRect(hdcScreen, &rectTrack);
            break;
        case WM_LBUTTONUP:
            pt = ScreenPointOf(msg);
            bDrop = bDone = TRUE;
            break;
        case WM_KEYDOWN:
            // Only Escape cancels, and other keys are swallowed.
            bDone = msg.wParam == VK_ESCAPE;
            break;
        case WM_RBUTTONDOWN:
        case WM_CANCELMODE:
            bDone = TRUE;
            break;
        default:
            ::DispatchMessageW(&msg);
            break;
        }
    }
    ::DrawFocusRect(hdcScreen, &rectTrack);
    ::ReleaseDC(NULL, hdcScreen);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // A click without movement drops nothing.
    if (bDrop && pt != ptScreen)
        DropAt(pt, CRect(pt - offset, rectBar.Size()));
    // TRUE even on cancel, so the click is not passed on to the default handling.
    return TRUE;
}

void CControlBar::DropAt(CPoint ptCursor, const CRect& rectDrop)
{
    // Dock bars are tried top, bottom, left, right, and the first zone that holds the cursor wins.
    static const UINT s_dockBarIds[] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                                        AFX_IDW_DOCKBAR_RIGHT};
    for (UINT nID : s_dockBarIds)
    {
        CControlBar* pDock = m_pDockSite->GetControlBar(nID);
        // The dock bar's alignment must share a side with the bar's dock style.
        if (pDock == NULL || !pDock->IsDockBar() || (m_dwDockStyle & pDock->m_dwStyle & CBRS_ALIGN_ANY) == 0)
            continue;
        CRect rectZone;
        pDock->GetWindowRect(&rectZone);
        if (pDock->IsHorz())
            rectZone.InflateRect(0, kDockSnap);
        else
            rectZone.InflateRect(kDockSnap, 0);
        if (rectZone.PtInRect(ptCursor))
        {
            // The row under the cursor; the place in the row from the bar's leading edge.
            CRect rectDock = rectDrop;
            if (pDock->IsHorz())
                rectDock.MoveToXY(rectDrop.left, ptCursor.y);
            else
                rectDock.MoveToXY(ptCursor.x, rectDrop.top);
            m_pDockSite->DockControlBar(this, nID, &rectDock);
            return;
        }
    }
    // With no dock zone under the cursor, the bar floats with its top-left at the drop point and a
    // horizontal layout.
    m_pDockSite->FloatControlBar(this, rectDrop.TopLeft(), CBRS_ALIGN_TOP);
}

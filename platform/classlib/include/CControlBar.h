#pragma once
// A bar along an edge of a frame (tool bars, status bar, dialog bars, the dock bars), docked in a
// dock bar, floating in a small tool window, or placed directly on the frame's edge.
#include "CWnd.h"
#include "AfxFrameIds.h"

class CFrameWnd;
class CDockBar;
class CCmdUI;

// Bar styles: kept in m_dwStyle, never passed to the window itself.
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_FLOAT_MULTI 0x0040L
#define CBRS_BORDER_3D 0x0080L
#define CBRS_HIDE_INPLACE 0x0008L
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_SIZE_FIXED 0x0002L
#define CBRS_FLOATING 0x0001L
#define CBRS_GRIPPER 0x00400000L
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ALL 0x0040FFFFL
#define CBRS_NOALIGN 0x00000000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

class CLASSLIB_API CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    virtual ~CControlBar();

    // A plain bar of the layer's default window class; dwStyle mixes window and bar styles.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    void SetBarStyle(DWORD dwStyle);
    DWORD GetBarStyle() const { return m_dwStyle; }
    // The sides (CBRS_ALIGN_*) this bar may be docked on; 0 keeps it where it is.
    void EnableDocking(DWORD dwDockStyle);
    BOOL IsFloating() const;
    BOOL IsDockBar() const { return m_bDockBar; }
    // Visible, or about to be shown at the next idle time.
    BOOL IsVisible() const;
    BOOL IsHorz() const;

    // Outer size of the bar: bStretch gives the full length of the side it lies along (taken from
    // the parent's client area), bHorz the orientation. The base bar is its borders across.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // Paints the client area; the base draws nothing on top of the erased background.
    virtual void DoPaint(CDC* pDC);
    // Idle update of the bar's items through the routing of pTarget.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);

    // A floating bar leaving its tool window (for a dock bar, or for good): the window goes away.
    void LeaveFloatingFrame();

    // Show state change for the next idle time (CFrameWnd::ShowControlBar with bDelay).
    void DelayShow(BOOL bShow);
    // Applies a delayed show; TRUE when the visibility changed.
    BOOL ApplyDelayedShow();

    DWORD m_dwStyle;       // CBRS_* bits
    DWORD m_dwDockStyle;   // sides allowed for docking
    CFrameWnd* m_pDockSite;
    CDockBar* m_pDockBar;  // the dock bar holding the bar; NULL when floating or placed directly
    int m_cxLeftBorder, m_cxRightBorder, m_cyTopBorder, m_cyBottomBorder;  // inner margins
    int m_nRowOffset;      // position along the dock row requested when docked
    UINT m_nLastDockBarID; // the dock bar a floating bar returns to on a title double-click

protected:
    // Non-client geometry: edge borders, gripper, inner margins.
    CRect GetNonClientInsets(BOOL bHorz) const;
    void CalcInsideRect(CRect& rect, BOOL bHorz) const;
    // Draws the borders of m_dwStyle inside rect and leaves in rect what remains.
    void DrawBorders(CDC* pDC, CRect& rect);
    // Draws the grip lines at the leading edge of rect (docked bars with CBRS_GRIPPER only).
    void DrawGripper(CDC* pDC, const CRect& rect);
    BOOL HasGripper() const;
    // The frame (or window) that receives this bar's commands and notifications.
    CWnd* GetCommandTarget() const;
    // The user's drag of a dockable bar, driven by the mouse messages that follow; TRUE when it
    // was dropped (docked elsewhere or floated), FALSE when cancelled or not dockable.
    BOOL StartDrag(CPoint ptScreen);

    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual void PostNcDestroy();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    BOOL m_bDockBar;
    BOOL m_bAutoDelete;  // the bar object is deleted with its window

private:
    void FillToolTipText(NMHDR* pNMHDR);
    void DropAt(CPoint ptCursor, const CRect& rectDrop);
    void RemoveFromDockSite();
    int m_nDelayedShow;  // -1 none, 0 hide, 1 show
};

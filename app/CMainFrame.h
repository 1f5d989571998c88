#pragma once
// The program's MDI main frame. A later instance finds it by its window class and hands it files.
#include "CBaseBar.h"
#include "CColorBar.h"
#include "CColorWayDlg.h"
#include "CDrawMenu.h"
#include "CShowBar.h"
#include "CTopToolbar.h"
#include "ClassLib.h"

// The class the application registers at start-up and the frame is created with.
extern const wchar_t MAIN_WINDOW_CLASS[];

class CMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(CMainFrame)
public:
    enum { TOOLBAR_COUNT = 12 };

    CMainFrame();
    virtual ~CMainFrame();

    // The bars and windows the design view drives.
    CColorBar& GetColorBar() { return m_wndColorBar; }
    CColorWayDlg& GetColorWayDlg() { return m_wndColorWay; }
    // The thread-management window is made, hidden, at its first use, not with the frame (a tenth of the start-up).
    // FALSE when it cannot be made.
    BOOL MakeColorWayWindow();
    CShowBar& GetShowBar() { return m_wndShowBar; }
    CTopToolbar& GetTopToolbar() { return m_wndTopToolbar; }
    CStatusBar& GetStatusBar() { return m_wndStatusBar; }
    // Command toolbar 131-137 or 139-143; NULL for any other id.
    CBaseBar* GetToolBar(UINT nID);

    // TRUE parks the active accelerator table so shortcuts stop; FALSE brings it back. Repeats do no harm.
    void SuspendAccelerators(BOOL bSuspend);
    HACCEL GetParkedAccelerators() const { return m_hAccelParked; }
    // The user's table from the store replaces the active (or parked) one and the menus show its keys; without
    // a stored table everything stays as it is.
    void ReloadAccelerators();
    // The active table, or the parked one while shortcuts are suspended.
    HACCEL GetAcceleratorsInForce() const;

    // FALSE: each of the fifteen visibility flags takes its bar's visibility. TRUE: each bar follows its flag.
    void RecordOrRestoreBars(BOOL bRestore);

    // The frame is created hidden, laid out at the size it has maximised. Shown maximised and painted at once, with
    // the place it was created at as its restored place.
    void ShowLaidOut();
    // While the bars are being placed a layout only comes due: each placing would lay out every bar placed before.
    // They are laid out once, when all are placed.
    virtual void RecalcLayout(BOOL bNotify = TRUE);

    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The windows the frame owns (the colour-object and thread windows, floating bars) stay above it, as Windows
    // keeps them: under Wine a click that activates the frame raises it over them.
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    // lParam 1 hides every bar; 0 shows the toolbars by their flags and always the property and status bars.
    afx_msg LRESULT OnBarsShowHide(WPARAM wParam, LPARAM lParam);
    // Hides every bar (1) or shows each as its flag says (0).
    void ShowOrHideAllBars(LPARAM lParam);
    afx_msg LRESULT OnFuncCodeButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnShortcutsInForce(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnShortcutsChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLanguageChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBarsRecord(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStartCodeMenu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEndCodeMenu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStatusText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPopupAtCursor(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPropBarPage(WPARAM wParam, LPARAM lParam);

    // WM_HANDOVER_FILE: wParam a string atom naming the file. 1 when the file was taken (opened and the
    // atom deleted); 0 leaves the atom alone, since it may belong to someone else.
    afx_msg LRESULT OnHandoverFile(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Restores a minimised or normal frame; a maximised one, larger than the screen, stays as it is.
    void RestoreForHandover();
    // Hidden still, the frame takes the rectangle maximising gives it, so that its bars and first design window are
    // laid out as they will be seen.
    void TakeMaximisedSize();
    BOOL CreateDockedBars();

    // Creation steps; nLayout indexes the first-start layout table.
    void CreatePopups();
    BOOL CreateStatusBar();
    BOOL CreateToolBar(CBaseBar& bar, int nLayout);
    BOOL CreateShowBar(int nLayout);
    BOOL CreateColorBar(int nLayout);
    CWnd* BarParent(int nLayout);
    CControlBar* PlacedBeside(int nLayout);
    void PlaceBar(CControlBar& bar, int nLayout);
    void DockBarBeside(CControlBar* pBar, CControlBar* pLeftBar);
    void DockBarBelow(CControlBar* pBar, CControlBar* pUpperBar);
    void DockNextTo(CControlBar* pBar, CControlBar* pNeighbour, CPoint offset);
    // The bar of visibility flag nFlag (0-14).
    CControlBar* GetFlagBar(int nFlag);
    void ShowBar(CControlBar& bar, BOOL bShow);

    CView* GetActiveDesignView() const;
    void ShowCodeMenu(UINT nButtonID, CDrawMenu& menu);
    void WriteMenuKeyText(HMENU hMenu, const ACCEL& accel);
    CString GetToolTip(UINT nID) const;
    // The first entry for the command in the table in force (active or parked).
    bool FindAccelerator(UINT nID, ACCEL& accel) const;

    // Right-click on a toolbar: TRUE when a mapped command ran or the list was shown in its place.
    BOOL OnToolBarRightClick(const MSG* pMsg);
    BOOL RunRightClickCommand(CToolBar& bar, int nHit, CView& view);
    void ShowToolBarList(CToolBar& bar, CPoint point, CView& view);
    void OnMouseMoveOutsideView(const MSG* pMsg);

    CColorWayDlg m_wndColorWay;
    CColorBar m_wndColorBar;
    CBaseBar m_wndToolBars[TOOLBAR_COUNT];  // 131-137, 139-143
    CStatusBar m_wndStatusBar;
    CShowBar m_wndShowBar;
    CDrawMenu m_menuEnvelope;
    CDrawMenu m_menuStartCode;
    CDrawMenu m_menuEndCode;
    CTopToolbar m_wndTopToolbar;
    CString m_strStateSection;
    BOOL m_bPlacingBars;
    HACCEL m_hAccelParked;  // the active table while shortcuts are suspended
    ACCEL* m_pAccelTable;   // the user's table as the store gave it
    int m_nAccelCount;
    int m_nLastPropMode;
    int m_nLastPropSubMode;
    HBITMAP m_hCodeBitmaps[2];  // pictures on the start and end buttons, owned here
    CRect m_rcRestored;         // the frame's place as created, in workspace coordinates
};

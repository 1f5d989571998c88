#pragma once
// A top-level or MDI child frame: menu, accelerators, title, control bars around a client area
// (the view or the MDI client), and the command routing through the active view and its document.
#include "CWnd.h"
#include "CCreateContext.h"
#include "AfxFrameIds.h"

class CControlBar;
class CView;
class CDocument;
class CCmdUI;

class CLASSLIB_API CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    virtual ~CFrameWnd();

    static const CRect rectDefault;

    HMENU m_hMenuDefault;     // the frame's own menu (LoadFrame)
    HACCEL m_hAccelTable;     // the frame's own accelerators (LoadFrame)
    BOOL m_bAutoMenuEnable;   // menu items without a handler are greyed
    CString m_strTitle;
    // The frame's number among the frames of its document (set by the document); -1 while it is the only one.
    int m_nWindow;
    // The frame's control bars (CControlBar*) in creation order; bars add and remove themselves.
    CPtrList m_listControlBars;

    // Creation. LoadFrame takes menu, icon, accelerators and title (up to the first line feed of the
    // string) of nIDResource.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL);
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* pParentWnd = NULL, LPCTSTR lpszMenuName = NULL,
                        DWORD dwExStyle = 0, CCreateContext* pContext = NULL);
    // Shows the frame (nCmdShow -1: restores an iconic frame, else SW_SHOW) and brings it forward.
    virtual void ActivateFrame(int nCmdShow = -1);
    // The views' OnInitialUpdate, the active view, the title, then ActivateFrame when visible.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);

    // Active objects.
    virtual CFrameWnd* GetActiveFrame();
    CView* GetActiveView() const;
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();

    // Title and caption.
    void SetTitle(LPCTSTR lpszTitle);
    CString GetTitle() const;
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void DelayUpdateFrameTitle();
    // The document's title, followed by ":n" when the document has several frames.
    CString NumberedTitle(const CDocument& doc) const;
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);

    // Layout: control bars first (LayoutControlBars), the client (view, MDI client) takes the rest.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void DelayRecalcLayout(BOOL bNotify = TRUE);

    // Status prompts: the text goes to the message bar (WM_SETTEXT to the child AFX_IDW_STATUS_BAR,
    // which shows it in its pane with id 0).
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    CWnd* GetMessageBar();
    // The prompt of a command: its string up to the line feed; the idle text for AFX_IDS_IDLEMESSAGE.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    virtual HACCEL GetDefaultAccelerator();

    // Docking and bar state. Defined with the control bars in CFrameWndDocking.cpp.
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = 0x1000L /* CBRS_ALIGN_TOP */);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID);
    void SaveBarState(LPCTSTR lpszProfileName) const;
    void LoadBarState(LPCTSTR lpszProfileName);
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

    // A view of this frame is going away.
    void OnViewGone(CView* pView);
    // The descendant of hWnd with the id, depth first; NULL when there is none.
    static CWnd* PASCAL GetDescendantWindow(HWND hWnd, UINT nID);

    // Routing: active view (and through it the document), the frame, then the application.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // The frame closes after its documents agreed (CDocument::CanCloseFrame).
    afx_msg void OnClose();
    afx_msg void OnDropFiles(HDROP hDropInfo);

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PostNcDestroy();
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

    // Places the control bars along rectClient's edges and leaves in it what remains.
    // Defined with the control bars in CFrameWndDocking.cpp.
    void LayoutControlBars(CRect& rectClient);
    // Gives the client window (the view pane) the rectangle left by the bars.
    virtual void PlaceClient(const CRect& rect);
    // Each control bar's OnUpdateCmdUI (idle time).
    void UpdateControlBarsCmdUI(BOOL bDisableIfNoHandler);
    // A key the control it goes to asks for itself (a dropped list's Esc and Enter) is no accelerator: while the
    // list holds the mouse, the accelerator would swallow the key without giving its command.
    static BOOL IsKeyForControl(const MSG* pMsg);

    BOOL LoadFrameResources(UINT nIDResource);
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);
    // The frame's title joined with the document's, as the style asks.
    CString MakeCaption(LPCTSTR lpszDocName) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnEnterIdleMsg(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    enum
    {
        idleMenu = 1,
        idleTitle = 2,
        idleNotify = 4,
        idleLayout = 8
    };
    UINT m_nIdleFlags;
    UINT m_nIDHelp;        // the resource id given to LoadFrame
    UINT m_nIDTracking;    // the command whose prompt shows
    UINT m_nIDLastMessage; // the prompt shown last
    CView* m_pViewActive;
    BOOL m_bInRecalcLayout;
    HMENU m_hMenuAlt;      // a menu given by the document (OnUpdateFrameMenu)
};

// The frame of a window (its nearest frame parent); NULL when there is none.
CLASSLIB_API CFrameWnd* AFXAPI AfxGetParentFrame(const CWnd* pWnd);
// The topmost frame holding the window (for a window in an MDI child: the MDI frame).
CLASSLIB_API CFrameWnd* AFXAPI AfxGetTopLevelFrame(const CWnd* pWnd);

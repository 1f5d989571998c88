#pragma once
// The main frame of a multi-document program: an MDI client window holds the child frames; the menu
// bar shows the active child's document menu, or the frame's own menu when no child is open.
#include "CFrameWnd.h"

class CMDIChildWnd;

class CLASSLIB_API CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    virtual ~CMDIFrameWnd();

    HWND m_hWndMDIClient;

    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL);
    virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);

    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = NULL) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDINext();
    void MDIPrev();
    void MDIMaximize(CWnd* pWnd);
    void MDIRestore(CWnd* pWnd);
    void MDICascade();
    void MDITile(int nType = MDITILE_HORIZONTAL);
    void MDIIconArrange();
    // Puts the menu into the menu bar through the MDI client (WM_MDISETMENU) with its window popup.
    void MDISetMenu(HMENU hMenu);
    // The popup of the menu bar that lists the MDI children: the one with the Window commands,
    // else NULL.
    virtual HMENU GetWindowMenuPopup(HMENU hMenuBar);

    virtual CFrameWnd* GetActiveFrame();
    virtual CDocument* GetActiveDocument();
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    // The active child first (its own OnCmdMsg), then this frame.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    // The active child's accelerators, the MDI system keys, then the frame's accelerators.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

protected:
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The active child sees a command first, through its own (overridable) OnCommand.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

    afx_msg void OnWindowNew();
    afx_msg BOOL OnMDIWindowCmd(UINT nID);
    afx_msg void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

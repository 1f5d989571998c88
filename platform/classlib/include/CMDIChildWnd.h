#pragma once
// A child frame inside the MDI frame's client, made by a document template around its view.
#include "CFrameWnd.h"

class CMDIFrameWnd;

class CLASSLIB_API CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();
    virtual ~CMDIChildWnd();

    HMENU m_hMenuShared;  // the document menu shown while this child is active

    using CFrameWnd::Create;
    using CFrameWnd::OnUpdateFrameMenu;

    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                        CMDIFrameWnd* pParentWnd = NULL, CCreateContext* pContext = NULL);
    // The parent is the application's main (MDI) frame when pParentWnd is NULL.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW |
                                                                     FWS_ADDTOTITLE,
                           CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL);
    virtual BOOL DestroyWindow();

    CMDIFrameWnd* GetMDIFrame() const;
    void MDIDestroy();
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();

    // Shows the child (maximised when the active one is) and activates it.
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // Called on activation and deactivation: puts the document menu (hMenuAlt, else this child's)
    // into the frame, or the frame's default menu when the last child goes.
    virtual void OnUpdateFrameMenu(BOOL bActive, CWnd* pActiveWnd, HMENU hMenuAlt);
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // Runs the command through this child's OnCommand (the MDI frame offers commands here first).
    BOOL RouteFrameCommand(WPARAM wParam, LPARAM lParam);

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMDIActivateMsg(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};

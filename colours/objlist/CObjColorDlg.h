#pragma once
// 颜色-对象清单: the modeless window around the colour-object list, owned by the main frame and kept by a design
// view. Its buttons collapse or expand every row, narrow the window to a strip and back, and redraw the design;
// closing only hides it. Keys typed anywhere in it reach the list.
#include "CEmbView.h"
#include "ClassLib.h"

struct MYCDC;

class CObjColorDlg : public CDialog
{
    DECLARE_DYNAMIC(CObjColorDlg)
public:
    enum { NARROW_WIDTH = 60 };

    CObjColorDlg();
    virtual ~CObjColorDlg();

    // Keeps the context; FALSE when the window cannot be made.
    BOOL CreateModeless(MYCDC* pContext);

    // The user wants the window: marked by the view after showing it, cleared by closing.
    void MarkShown() { m_bShown = 1; }
    bool IsShown() const { return GetSafeHwnd() != NULL && m_bShown; }
    // The rows again from the engine's list as the caller left it, scrolled to the selection.
    void RefreshToSelection();
    // The list repaints, and so rebuilds, when the design changed since it was built.
    void RepaintIfStale();
    CEmbView& List() { return m_wndList; }

protected:
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    afx_msg void OnExpandCollapse();
    afx_msg void OnNarrow();
    afx_msg void OnLocate();
    afx_msg void OnClose();
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

private:
    void FitToList();

    CEmbView m_wndList;
    BYTE m_bShown = 0;
    MYCDC* m_pContext = nullptr;
    WINDOWPLACEMENT m_wpSaved = {};
};

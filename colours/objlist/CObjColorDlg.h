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

    CEmbView m_wndList;
    BYTE m_bShown = 0;  // the user wants the window: set by the view after showing it, cleared by closing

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

    MYCDC* m_pContext = nullptr;
    WINDOWPLACEMENT m_wpSaved = {};
};

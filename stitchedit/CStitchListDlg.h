#pragma once
// The modeless stitch-list window of a design view: its grid shows the design's stitches, and a move request
// from the grid runs the stitch-move dialog. Closing only hides it; it goes with its view.
#include "CVirtCtrl.h"
#include "ClassLib.h"

struct MYCDC;

class CStitchListDlg : public CDialog
{
    DECLARE_DYNAMIC(CStitchListDlg)
public:
    enum { IDD = 313, COLUMNS = 5 };

    // pView: the design view; the frame above it owns the window.
    explicit CStitchListDlg(CWnd* pView);
    virtual ~CStitchListDlg();

    // Keeps the context; FALSE (and no window) when the window or its grid cannot be made.
    BOOL CreateModeless(MYCDC* pContext);
    // The grid's rows from the context's stitch list; false when the list is empty.
    bool UpdateRowCount();

    virtual BOOL OnInitDialog();
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    CVirtCtrl m_VirtCtrl;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void OnOK();
    virtual void OnCancel();
    afx_msg void OnClose();
    afx_msg LRESULT OnStitchMoveRequest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStitchRClick(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pView;
    MYCDC* m_pContext = nullptr;
};

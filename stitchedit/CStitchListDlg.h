#pragma once
// The modeless stitch-list window of a design view: its grid shows the design's stitches, and a move request
// from the grid runs the stitch-move dialog. Closing only hides it; it goes with its view.
#include "CVirtCtrl.h"
#include "CBaseDlg.h"

struct MYCDC;

class CStitchListDlg : public CBaseDlg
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
    // The context's current stitch as the grid's current row; first the rows again when the stitch count changed.
    void GotoCurrentStitch();
    void FollowCurrentStitch();
    CVirtCtrl& Grid() { return m_VirtCtrl; }

    virtual BOOL OnInitDialog();
    virtual BOOL PreTranslateMessage(MSG* pMsg);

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
    CVirtCtrl m_VirtCtrl;
    CWnd* m_pView;
    MYCDC* m_pContext = nullptr;
};

#pragma once
// The small modeless window shown while pages print; its Cancel ends the job through the abort
// procedure of the printer DC.
#include "CDialog.h"

class CLASSLIB_API CPrintStatusDlg : public CDialog
{
public:
    explicit CPrintStatusDlg(CWnd* pParent);
    virtual ~CPrintStatusDlg();

    // Shows the status window for the document; FALSE when it could not be created (printing goes on).
    BOOL Open(LPCTSTR lpszDocName);
    void SetPage(UINT nPage);
    // Installs the abort procedure on the printer DC: it pumps this thread's messages and reports
    // the user's Cancel.
    void HookAbortProc(HDC hDC);
    BOOL IsCancelled() const;

protected:
    virtual void OnCancel();

private:
    static BOOL CALLBACK AbortProc(HDC hDC, int nCode);
};

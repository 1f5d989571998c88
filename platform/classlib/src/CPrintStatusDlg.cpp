/*
 * Modeless dialog shown during printing, paired with an abort procedure that keeps messages
 * flowing and reports cancellation. The dialog pointer and the abort flag are per-thread variables
 * because the abort callback receives no pointer to the dialog. HookAbortProc must run before
 * printing so that the callback finds the dialog, and the destructor clears that pointer.
 */
#include "ClassLibFrame.h"
#include "ClassLibFrameRes.h"

namespace
{
thread_local CPrintStatusDlg* t_pStatus = NULL;
thread_local BOOL t_bUserAbort = FALSE;
}  // namespace

CPrintStatusDlg::CPrintStatusDlg(CWnd* pParent) : CDialog(IDD_CLF_PRINT_STATUS, pParent)
{
    // A new dialog starts uncancelled, so a Cancel from an earlier job on this thread is
    // forgotten.
    t_bUserAbort = FALSE;
}

CPrintStatusDlg::~CPrintStatusDlg()
{
    if (t_pStatus == this)
        t_pStatus = NULL;
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CPrintStatusDlg::Open(LPCTSTR lpszDocName)
{
    if (!Create(IDD_CLF_PRINT_STATUS, m_pParentWnd))
        return FALSE;
    SetDlgItemText(IDC_CLF_PRINT_DOC, lpszDocName);
    ShowWindow(SW_SHOW);
    UpdateWindow();
    return TRUE;
}

void CPrintStatusDlg::SetPage(UINT nPage)
{
    if (m_hWnd == NULL)
        return;
    CString strPage;
    strPage.Format(IDS_CLF_PRINT_PAGE, nPage);
    SetDlgItemText(IDC_CLF_PRINT_PAGE, strPage);
}

void CPrintStatusDlg::HookAbortProc(HDC hDC)
{
    t_pStatus = this;
    ::SetAbortProc(hDC, AbortProc);
}

BOOL CPrintStatusDlg::IsCancelled() const
{
    return t_bUserAbort;
}

void CPrintStatusDlg::OnCancel()
{
    t_bUserAbort = TRUE;
    // Disabling the dialog stops further clicks; the next AbortProc call reads the flag.
    EnableWindow(FALSE);
}

BOOL CALLBACK CPrintStatusDlg::AbortProc(HDC, int)
{
    MSG msg;
    // Drains queued messages and routes dialog messages to the status dialog so that its Cancel
    // button works. It stops as soon as a cancel is seen, and the FALSE result tells GDI to abort
    // the job.
    while (!t_bUserAbort && ::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
    {
        if (t_pStatus == NULL || t_pStatus->m_hWnd == NULL || !::IsDialogMessageW(t_pStatus->m_hWnd, &msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    return !t_bUserAbort;
}

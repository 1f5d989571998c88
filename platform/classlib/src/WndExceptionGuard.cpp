/*
 * Reports exceptions caught by Guard. ReportUnknown shows its notice only once per process,
 * however many threads fail, but it posts WM_QUIT on every call.
 */
#include "WndExceptionGuard.h"
#include "ClassLibWinRes.h"

void WndExceptionGuard::Report(CException* e)
{
    if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
        e->ReportError(MB_ICONEXCLAMATION);
    e->Delete();
}

void WndExceptionGuard::ReportUnknown()
{
    static LONG s_nReported = 0;
    if (InterlockedExchange(&s_nReported, 1) == 0)
        AfxMessageBox(IDS_CLW_INTERNAL_ERROR, MB_ICONSTOP);
    PostQuitMessage(EXIT_FAILURE);
}

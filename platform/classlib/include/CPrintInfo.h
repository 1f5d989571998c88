#pragma once
// The state of one print job, shared by the view's printing steps.
#include "ClassLibCore.h"

class CPrintDialog;

struct CLASSLIB_API CPrintInfo
{
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    CPrintDialog* m_pPD;        // the print dialog (owned); its m_pd carries the page range
    BOOL m_bDirect;             // print without the dialog (shell, /p)
    BOOL m_bPreview;
    BOOL m_bContinuePrinting;   // OnPrepareDC may clear it to end the job early
    UINT m_nCurPage;
    UINT m_nNumPreviewPages;
    CString m_strPageDesc;
    LPVOID m_lpUserData;
    CRect m_rectDraw;           // the printable page in logical units, set for each page
    CString m_strOutput;        // the file the job is written into; empty: the printer

    void SetMinPage(UINT nMinPage);
    void SetMaxPage(UINT nMaxPage);
    UINT GetMinPage() const;
    UINT GetMaxPage() const;
    UINT GetFromPage() const;
    UINT GetToPage() const;
    UINT GetOffsetPage() const;
};

/*
 * Holds the state of one print job around its own print dialog. The page limits live in that
 * dialog's PRINTDLG. The destructor frees the DC and device blocks the dialog left there and then
 * deletes the dialog.
 */
#include "ClassLibFrame.h"

CPrintInfo::CPrintInfo()
    : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)), m_bDirect(FALSE),
      m_bPreview(FALSE), m_bContinuePrinting(TRUE), m_nCurPage(1), m_nNumPreviewPages(0), m_lpUserData(NULL)
{
    SetMinPage(1);
    // 0xFFFF is the largest WORD, which is the widest range PRINTDLG can hold.
    SetMaxPage(0xFFFF);
    m_pPD->m_pd.nFromPage = 1;
    m_pPD->m_pd.nToPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo()
{
    if (m_pPD != NULL)
    {
        PRINTDLG& pd = m_pPD->m_pd;
        if (pd.hDC != NULL)
            ::DeleteDC(pd.hDC);
        if (pd.hDevMode != NULL)
            ::GlobalFree(pd.hDevMode);
        if (pd.hDevNames != NULL)
            ::GlobalFree(pd.hDevNames);
        delete m_pPD;
    }
}

void CPrintInfo::SetMinPage(UINT nMinPage)
{
    // The cast keeps only 16 bits, so 70000 becomes 4464.
    m_pPD->m_pd.nMinPage = (WORD)nMinPage;
}

void CPrintInfo::SetMaxPage(UINT nMaxPage)
{
    m_pPD->m_pd.nMaxPage = (WORD)nMaxPage;
}

UINT CPrintInfo::GetMinPage() const
{
    return m_pPD->m_pd.nMinPage;
}

UINT CPrintInfo::GetMaxPage() const
{
    return m_pPD->m_pd.nMaxPage;
}

UINT CPrintInfo::GetFromPage() const
{
    // The dialog's from-page counts only when the user picked page numbers; otherwise the whole
    // minimum-to-maximum range applies.
    return (m_pPD->m_pd.Flags & PD_PAGENUMS) != 0 ? m_pPD->m_pd.nFromPage : GetMinPage();
}

UINT CPrintInfo::GetToPage() const
{
    return (m_pPD->m_pd.Flags & PD_PAGENUMS) != 0 ? m_pPD->m_pd.nToPage : GetMaxPage();
}

UINT CPrintInfo::GetOffsetPage() const
{
    // Gives a zero-based index within the chosen range: page 5 of the range 3 to 9 gives 2.
    return m_nCurPage - GetFromPage();
}

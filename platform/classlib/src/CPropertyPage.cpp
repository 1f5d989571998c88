/*
 * Turns a dialog into a property sheet page. Construct fills the PROPSHEETPAGE that the sheet
 * reads, and PageCallback arms the window-creation hook so that the page's window is bound to this
 * object. OnNotify maps the sheet's PSN_ notifications to overridable virtuals. Member data moves
 * into the controls when the page is shown again and out of them when the page is left, while
 * SetModified and CancelToClose send messages to the parent sheet.
 */
#include "AfxStringSource.h"
#include "ClassLibWin.h"
#include "WndCreateHook.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

BEGIN_MESSAGE_MAP(CPropertyPage, CDialog)
END_MESSAGE_MAP()

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption, DWORD)
    : CDialog(nIDTemplate)
{
    Construct(MAKEINTRESOURCEW(nIDTemplate), nIDCaption);
}

CPropertyPage::CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption, DWORD)
    : CDialog(lpszTemplateName)
{
    Construct(lpszTemplateName, nIDCaption);
}

CPropertyPage::~CPropertyPage()
{
}

void CPropertyPage::Construct(LPCTSTR lpszTemplateName, UINT nIDCaption)
{
    // The whole structure is zeroed before filling, so fields not set here stay empty.
    m_psp = PROPSHEETPAGE{};
    // The 64-bit structure whatever size a caller names: a shorter one makes Windows refuse the page.
    m_psp.dwSize = sizeof(PROPSHEETPAGE);
    m_psp.dwFlags = PSP_USECALLBACK;
    m_psp.pszTemplate = lpszTemplateName;
    m_psp.pfnDlgProc = DialogProc;
    // lParam carries this object back to PageCallback.
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    m_psp.pfnCallback = PageCallback;
    // The title is used only if the string loads; otherwise the template's own caption stays.
    if (nIDCaption != 0 && AfxLoadString(nIDCaption, m_strCaption))
    {
        // m_strCaption is a member, so this pointer stays valid for as long as the page lives.
        m_psp.pszTitle = m_strCaption;
        m_psp.dwFlags |= PSP_USETITLE;
    }
    m_bFirstSetActive = TRUE;
}

UINT CALLBACK CPropertyPage::PageCallback(HWND, UINT message, LPPROPSHEETPAGE ppsp)
{
    // PSPCB_CREATE arrives just before the page's window is made, so the hook catches that
    // creation.
    if (message == PSPCB_CREATE)
    {
        CPropertyPage* pPage = reinterpret_cast<CPropertyPage*>(ppsp->lParam);
        pPage->m_bFirstSetActive = TRUE;
        CWndCreateHook::Arm(pPage);
    }
    // A nonzero result lets the page be created.
    return TRUE;
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    // Only notifications from the parent sheet are handled here; all others go to CDialog.
    if (pNMHDR->hwndFrom == ::GetParent(m_hWnd))
    {
        switch (pNMHDR->code)
        {
        case PSN_SETACTIVE:
            *pResult = OnSetActive() ? 0 : -1;
            return TRUE;
        case PSN_KILLACTIVE:
            *pResult = !OnKillActive();
            return TRUE;
        case PSN_APPLY:
            *pResult = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
            return TRUE;
        case PSN_RESET:
            OnReset();
            return TRUE;
        case PSN_QUERYCANCEL:
            *pResult = !OnQueryCancel();
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

BOOL CPropertyPage::OnSetActive()
{
    // The first activation leaves the controls as creation set them; each later one copies member
    // data into the controls again.
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

void CPropertyPage::OnOK()
{
}

void CPropertyPage::OnCancel()
{
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    // Nothing is sent before the window exists. wParam names this page so the sheet knows which
    // page changed.
    if (m_hWnd != NULL)
        ::SendMessageW(::GetParent(m_hWnd), bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CPropertyPage::CancelToClose()
{
    if (m_hWnd != NULL)
        ::SendMessageW(::GetParent(m_hWnd), PSM_CANCELTOCLOSE, 0, 0);
}

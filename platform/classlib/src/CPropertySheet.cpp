#include "AfxStringSource.h"
#include "CDialogTemplateFont.h"
#include "ClassLibWin.h"
#include <algorithm>
#include "ModalOwnerLock.h"
#include "PopupCentring.h"
#include "WndCreateHook.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet()
{
    CommonConstruct(NULL, 0);
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    AfxLoadString(nIDCaption, m_strCaption);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = pszCaption;
}

CPropertySheet::~CPropertySheet()
{
}

namespace
{
// The pages' font for the sheet being created on this thread.
thread_local const CDialogTemplateFont* t_pPageFont = NULL;

// Windows sizes the page area from the pages' templates in the sheet's own font, while each page lays out its
// controls in the font its template names: measured in two fonts the page can come out smaller than its controls.
// The sheet takes the pages' font, so both measure alike.
int CALLBACK SheetCallback(HWND, UINT message, LPARAM lParam)
{
    if (message == PSCB_PRECREATE && t_pPageFont != NULL)
        t_pPageFont->WriteInto(reinterpret_cast<void*>(lParam));
    return 0;
}

// The font the page's template names; FALSE when it names none.
BOOL ReadPageFont(const CPropertyPage& page, CDialogTemplateFont& font)
{
    HRSRC hResource = ::FindResourceW(page.m_psp.hInstance, page.m_psp.pszTemplate, RT_DIALOG);
    HGLOBAL hTemplate = hResource != NULL ? ::LoadResource(page.m_psp.hInstance, hResource) : NULL;
    return hTemplate != NULL && font.Read(::LockResource(hTemplate));
}
}  // namespace

void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage)
{
    m_psh = PROPSHEETHEADER{};
    m_psh.dwSize = sizeof(PROPSHEETHEADER);
    m_psh.nStartPage = iSelectPage;
    m_pParentWnd = pParentWnd;
    m_nLastButton = IDCANCEL;
}

HPROPSHEETPAGE CPropertySheet::CreatePageHandle(CPropertyPage* pPage)
{
    pPage->m_psp.hInstance = AfxFindResourceHandle(pPage->m_psp.pszTemplate, RT_DIALOG);
    return ::CreatePropertySheetPageW(&pPage->m_psp);
}

// --- pages --------------------------------------------------------------------------------------

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    m_pages.Add(pPage);
    if (m_hWnd != NULL)
        ::SendMessageW(m_hWnd, PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(CreatePageHandle(pPage)));
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    int nPage = GetPageIndex(pPage);
    if (nPage >= 0)
        RemovePage(nPage);
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    if (m_hWnd != NULL)
        ::SendMessageW(m_hWnd, PSM_REMOVEPAGE, (WPARAM)nPage, 0);
    m_pages.RemoveAt(nPage);
}

int CPropertySheet::GetPageCount() const
{
    return (int)m_pages.GetSize();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? static_cast<CPropertyPage*>(m_pages[nPage]) : NULL;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    for (int i = 0; i < GetPageCount(); i++)
    {
        if (m_pages[i] == pPage)
            return i;
    }
    return -1;
}

int CPropertySheet::GetActiveIndex() const
{
    if (m_hWnd == NULL)
        return (int)m_psh.nStartPage;
    HWND hWndPage = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
    CWnd* pPage = FromHandlePermanent(hWndPage);
    return pPage != NULL && pPage->IsKindOf(RUNTIME_CLASS(CPropertyPage))
               ? GetPageIndex(static_cast<CPropertyPage*>(pPage))
               : -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(GetActiveIndex());
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    if (m_hWnd == NULL)
    {
        m_psh.nStartPage = (UINT)nPage;
        return TRUE;
    }
    return (BOOL)::SendMessageW(m_hWnd, PSM_SETCURSEL, (WPARAM)nPage, 0);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle)
{
    m_strCaption = lpszText;
    m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
    if (m_hWnd != NULL)
        ::SendMessageW(m_hWnd, PSM_SETTITLEW, nStyle, reinterpret_cast<LPARAM>(m_strCaption.GetString()));
}

// --- running ------------------------------------------------------------------------------------

INT_PTR CPropertySheet::DoModal()
{
    if (m_hWnd != NULL || GetPageCount() == 0)
        return -1;
    HWND hWndOwner = GetModalOwner(m_pParentWnd);
    m_nModalResult = -1;
    m_nLastButton = IDCANCEL;
    {
        CModalOwnerLock lock(hWndOwner);
        CArray<HPROPSHEETPAGE, HPROPSHEETPAGE> pages;
        for (int i = 0; i < GetPageCount(); i++)
            pages.Add(CreatePageHandle(GetPage(i)));
        // Windows' sheet, modeless, so that the layer's loop runs it.
        PROPSHEETHEADER psh = m_psh;
        psh.dwFlags = (m_psh.dwFlags & ~(PSH_PROPSHEETPAGE | PSH_USECALLBACK)) | PSH_MODELESS;
        psh.hwndParent = hWndOwner;
        psh.hInstance = AfxGetInstanceHandle();
        psh.pszCaption = m_strCaption;
        psh.nPages = (UINT)pages.GetSize();
        psh.phpage = pages.GetData();
        psh.nStartPage = std::min(m_psh.nStartPage, psh.nPages - 1);
        CDialogTemplateFont font;
        if (ReadPageFont(*GetPage(0), font))
        {
            psh.dwFlags |= PSH_USECALLBACK;
            psh.pfnCallback = SheetCallback;
        }
        HWND hWnd;
        {
            CWndCreateHook hook(this);
            t_pPageFont = &font;
            hWnd = reinterpret_cast<HWND>(::PropertySheetW(&psh));
            t_pPageFont = NULL;
        }
        if (hWnd != NULL && m_hWnd == hWnd)
            RunModalLoop();
    }
    DestroyModalWindow(this);
    return m_nModalResult;
}

BOOL CPropertySheet::ContinueModal()
{
    if (!CWnd::ContinueModal())
        return FALSE;
    // Windows' sheet has finished (OK applied every page, or Cancel) once it has no current page.
    if (::SendMessageW(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0) != 0)
        return TRUE;
    EndModalLoop(m_nLastButton == IDOK ? IDOK : IDCANCEL);
    return FALSE;
}

BOOL CPropertySheet::OnInitDialog()
{
    return TRUE;
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE)
        m_nLastButton = IDCANCEL;
    const LRESULT lResult =
        message == WM_INITDIALOG ? InitSheet(wParam, lParam) : CWnd::WindowProc(message, wParam, lParam);
    // A page whose creation was announced but did not happen must not bind the next window.
    CWndCreateHook::Disarm();
    return lResult;
}

// Windows' own initialisation (buttons, tabs, first page), then the program's.
LRESULT CPropertySheet::InitSheet(WPARAM wParam, LPARAM lParam)
{
    const CPopupCentring centring(*this);
    CWnd::WindowProc(WM_INITDIALOG, wParam, lParam);
    const BOOL bResult = OnInitDialog();
    centring.Apply();
    return bResult;
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    UINT nID = LOWORD(wParam);
    if (nID == IDOK || nID == IDCANCEL)
        m_nLastButton = (int)nID;
    return FALSE;  // Windows' sheet does the rest
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (m_hWnd == NULL || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
        return FALSE;
    return (BOOL)::SendMessageW(m_hWnd, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg));
}

BOOL CPropertySheet::IsKeyInTextField(WPARAM wParam) const
{
    // Not the button's BM_GETSTATE: under Wine its hot bit needs the button's own hover tracking, which
    // stays stuck on a button destroyed under the pointer (an earlier sheet closed by a click).
    const UINT nID = LOWORD(wParam);
    if (nID != IDOK && nID != IDCANCEL)
        return FALSE;
    const HWND hFocus = ::GetFocus();
    if (hFocus == NULL || !::IsChild(m_hWnd, hFocus))
        return FALSE;
    wchar_t szClass[8] = L"";
    ::GetClassNameW(hFocus, szClass, 8);
    return _wcsicmp(szClass, L"Edit") == 0 && (::GetWindowLongW(hFocus, GWL_STYLE) & ES_READONLY) == 0;
}

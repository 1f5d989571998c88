/*
 * Gives property pages a list of field tables that are exchanged and set up in order. Fields are
 * confirmed when a page is left, and saved on destruction unless Cancel was pressed here or on the
 * host page. An embedded page has a CBasePage as its parent, so GetSheet looks up to two levels
 * for the sheet, and GetSheetPage climbs through hosts.
 */
#include "CBasePage.h"

#include "CGeneralEdit.h"
#include "CFieldControls.h"
#include "Localisation.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CBasePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CBasePage, CPropertyPage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CBasePage::CBasePage(UINT nIDTemplate, CFieldControls* pFields) : CPropertyPage(nIDTemplate)
{
    // A null table is not stored, so the loops below never meet one; the list constructor stores
    // exactly what it is given.
    if (pFields != nullptr)
        m_tables.push_back(pFields);
}

CBasePage::CBasePage(UINT nIDTemplate, std::initializer_list<CFieldControls*> tables)
    : CPropertyPage(nIDTemplate), m_tables(tables)
{
}

CBasePage::~CBasePage() = default;

void CBasePage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (CFieldControls* pTable : m_tables)
        pTable->Exchange(pDX);
}

BOOL CBasePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (CFieldControls* pTable : m_tables)
        pTable->SetUp(*this);
    return TRUE;
}

LRESULT CBasePage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = CPropertyPage::WindowProc(message, wParam, lParam);
    if (message == WM_INITDIALOG && m_lpszTemplateName != NULL)
        LocalizeDialog(m_hWnd, m_lpszTemplateName);
    return lResult;
}

void CBasePage::OnCancel()
{
    m_bCancelled = 1;
    CPropertyPage::OnCancel();
}

BOOL CBasePage::OnKillActive()
{
    // Refused before the exchange stores anything.
    return CGeneralEdit::ConfirmAllIn(*this) && ConfirmAllowed() && CPropertyPage::OnKillActive();
}

CPropertySheet* CBasePage::GetSheet() const
{
    CWnd* pWnd = GetParent();
    for (int nLevel = 0; nLevel < 2 && pWnd != NULL; ++nLevel, pWnd = pWnd->GetParent())
        if (pWnd->IsKindOf(RUNTIME_CLASS(CPropertySheet)))
            return static_cast<CPropertySheet*>(pWnd);
    return NULL;
}

CBasePage& CBasePage::GetSheetPage()
{
    CWnd* pParent = GetParent();
    // Recursive, so a page nested two hosts deep still reaches the outermost CBasePage.
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CBasePage)))
        return static_cast<CBasePage*>(pParent)->GetSheetPage();
    return *this;
}

bool CBasePage::IsCancelled()
{
    // Either flag counts, so a Cancel on the host stops the save in every page embedded in it.
    return m_bCancelled != 0 || GetSheetPage().m_bCancelled != 0;
}

void CBasePage::SetPageTitle(UINT nID)
{
    m_strTitle = LoadLanguageStringCopy(nID);
    // pszTitle points into m_strTitle, which must outlive the sheet's use of the page header.
    m_psp.pszTitle = m_strTitle;
    m_psp.dwFlags |= PSP_USETITLE;
}

void CBasePage::RewriteFieldsBut(CGeneralEdit& edited)
{
    // The edited field holds its text while UpdateData(FALSE) rewrites the others, and is released
    // afterwards.
    edited.HoldText(true);
    UpdateData(FALSE);
    edited.HoldText(false);
}

BOOL CBasePage::EmbedPage(CBasePage& page, UINT nIDTemplate, UINT nIDFrame)
{
    CWnd* pFrame = GetDlgItem(nIDFrame);
    if (pFrame == NULL || !page.Create(nIDTemplate, this))
        return FALSE;
    CRect rect;
    pFrame->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // Right after the frame in the tab order, so the page's fields come before the host's controls below it.
    page.SetWindowPos(pFrame, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
    page.ShowWindow(SW_HIDE);
    return TRUE;
}

void CBasePage::FillList(CComboBox& list, std::initializer_list<UINT> strings, int nSelect)
{
    list.ResetContent();
    for (UINT nID : strings)
        list.AddString(LoadLanguageStringCopy(nID));
    list.SetCurSel(nSelect);
}

void CBasePage::OnDestroy()
{
    // Read back only when neither this page nor its host was cancelled; CPropertyPage::OnDestroy
    // runs either way.
    if (!IsCancelled())
        UpdateData(TRUE);
    CPropertyPage::OnDestroy();
}

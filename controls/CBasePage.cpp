#include "CBasePage.h"

#include "CGeneralEdit.h"
#include "Localisation.h"

IMPLEMENT_DYNCREATE(CBasePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CBasePage, CPropertyPage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CBasePage::CBasePage(UINT nIDTemplate) : CPropertyPage(nIDTemplate)
{
}

CBasePage::~CBasePage() = default;

BOOL CBasePage::ReplaceWithGeneralEdit(UINT nID, CGeneralEdit* pEdit)
{
    return pEdit->CreateInPlaceOf(this, nID);
}

void CBasePage::OnOK()
{
    CPropertyPage::OnOK();
}

void CBasePage::OnCancel()
{
    m_bCancelled = 1;
    CPropertyPage::OnCancel();
}

BOOL CBasePage::OnApply()
{
    CWnd* pFocus = GetFocus();
    if (pFocus != NULL && pFocus->IsKindOf(RUNTIME_CLASS(CGeneralEdit)))
        SetFocus();
    if (m_bCanApply == 1)
        return CPropertyPage::OnApply();
    m_bCanApply = 1;
    // The refusal shows the page with the corrected field, whichever tab OK was pressed on.
    if (CPropertySheet* pSheet = GetSheet())
        pSheet->SetActivePage(this);
    return FALSE;
}

CPropertySheet* CBasePage::GetSheet() const
{
    CWnd* pWnd = GetParent();
    for (int nLevel = 0; nLevel < 2 && pWnd != NULL; ++nLevel, pWnd = pWnd->GetParent())
        if (pWnd->IsKindOf(RUNTIME_CLASS(CPropertySheet)))
            return static_cast<CPropertySheet*>(pWnd);
    return NULL;
}

void CBasePage::SetPageTitle(UINT nID)
{
    m_strTitle = LoadLanguageStringCopy(nID);
    m_psp.pszTitle = m_strTitle;
    m_psp.dwFlags |= PSP_USETITLE;
}

void CBasePage::SetUpField(UINT nID, CGeneralEdit& field, double dMin, double dMax, double dStep, int nDecimals,
                           double dValue)
{
    ReplaceWithGeneralEdit(nID, &field);
    field.SetMin(dMin);
    field.SetMax(dMax);
    field.SetStep(dStep);
    field.SetDecimals(nDecimals);
    field.SetValue(dValue);
}

void CBasePage::FillList(CComboBox& list, std::initializer_list<UINT> strings, int nSelect)
{
    list.ResetContent();
    for (UINT nID : strings)
        list.AddString(LoadLanguageStringCopy(nID));
    list.SetCurSel(nSelect);
}

void CBasePage::SaveControlsOnDestroy()
{
    if (!m_bCancelled)
        UpdateData(TRUE);
}

void CBasePage::OnDestroy()
{
    CPropertyPage::OnDestroy();
}

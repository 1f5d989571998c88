#include "CBaseSheet.h"

#include "Localisation.h"

IMPLEMENT_DYNAMIC(CBaseSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CBaseSheet, CPropertySheet)
END_MESSAGE_MAP()

CBaseSheet::CBaseSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

CBaseSheet::CBaseSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

CBaseSheet::~CBaseSheet() = default;

BOOL CBaseSheet::OnInitDialog()
{
    const BOOL bResult = CPropertySheet::OnInitDialog();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(SHEET_SECTION));
    return bResult;
}

// Enter and Esc while the user types in a field leave the sheet open; elsewhere they confirm and cancel.
BOOL CBaseSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (IsKeyInTextField(wParam))
        return TRUE;
    return CPropertySheet::OnCommand(wParam, lParam);
}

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

// Windows' own rule would take BM_GETSTATE == BST_HOT | BST_FOCUS; under Wine the hot state sticks to a button
// destroyed under the pointer, so after the first sheet no click would close one. The class library's test
// asks only that the button itself reported the click while it has the focus.
BOOL CBaseSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!IsClickOnOkOrCancel(wParam, lParam))
        return TRUE;
    return CPropertySheet::OnCommand(wParam, lParam);
}

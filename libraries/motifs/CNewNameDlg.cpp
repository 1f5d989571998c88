/*
 * A name-entry dialog whose OK is gated by ConfirmName against m_TakenNames.
 */
#include "CNewNameDlg.h"

#include "Localisation.h"
#include "MotifsIds.h"
#include "NameField.h"

CNewNameDlg::CNewNameDlg(CWnd* pParent) : CDialog(IDD_NEW_NAME, pParent)
{
}

BOOL CNewNameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Localization runs before SetWindowText, so the caller's title is the caption that stays.
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_NEW_NAME));
    SetWindowText(m_strTitle);
    return TRUE;
}

void CNewNameDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NEW_NAME, m_strName);
}

void CNewNameDlg::OnOK()
{
    if (ConfirmName(*this, IDC_NEW_NAME, &m_TakenNames))
        CDialog::OnOK();
}

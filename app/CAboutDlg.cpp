/*
 * Shows the About box in the active language and completes its version label at run time from the
 * version string the caller passes.
 */
#include "CAboutDlg.h"

#include "AppIds.h"
#include "Localisation.h"

namespace
{
// "5.2" of "5.2.13.0415": the label shows the major and minor version only.
const int SHORT_VERSION_LENGTH = 3;
}  // namespace

CAboutDlg::CAboutDlg(const CString& strFileVersion, CWnd* pParentWnd)
    : CDialog(IDD_ABOUTBOX, pParentWnd), m_strFileVersion(strFileVersion)
{
}

CAboutDlg::~CAboutDlg() = default;

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Localised first, so the short version is appended to the translated label rather than to the
    // template's text.
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_ABOUTBOX));
    CString strLabel;
    GetDlgItemText(IDC_ABOUT_VERSION, strLabel);
    SetDlgItemText(IDC_ABOUT_VERSION, strLabel + L" " + m_strFileVersion.Left(SHORT_VERSION_LENGTH));
    SetDlgItemText(IDC_ABOUT_FILEVERSION, m_strFileVersion);
    return TRUE;
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

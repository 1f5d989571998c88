#include "CFileOptionDlg.h"

#include "FileDialogIds.h"
#include "Localisation.h"

IMPLEMENT_DYNAMIC(CFileOptionDlg, CDialog)

BEGIN_MESSAGE_MAP(CFileOptionDlg, CDialog)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CFileOptionDlg::CFileOptionDlg(CWnd* pParent) : CDialog(IDD_FILE_OPTION, pParent)
{
}

CFileOptionDlg::~CFileOptionDlg() = default;

void CFileOptionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_OPTION_SEGMENTS, m_bOpenAsSegments);
    DDX_Check(pDX, IDC_OPTION_OUTLINES, m_bConvertToOutlines);
}

BOOL CFileOptionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_FILE_OPTION));
    return TRUE;
}

// Cancel and the close box keep the choice too: the caller opens the file either way.
void CFileOptionDlg::OnDestroy()
{
    UpdateData(TRUE);
    CDialog::OnDestroy();
}

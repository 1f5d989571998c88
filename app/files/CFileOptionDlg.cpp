#include "CFileOptionDlg.h"

#include "FileDialogIds.h"

IMPLEMENT_DYNAMIC(CFileOptionDlg, CDialog)

BEGIN_MESSAGE_MAP(CFileOptionDlg, CBaseDlg)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CFileOptionDlg::CFileOptionDlg(CWnd* pParent)
    : CBaseDlg(IDD_FILE_OPTION, pParent, &m_fields),
      m_fields({}, {OptionSpec{IDC_OPTION_SEGMENTS, OptionKind::Radio, {}}})
{
}

CFileOptionDlg::~CFileOptionDlg() = default;

BYTE CFileOptionDlg::IsConvertToOutlines() const
{
    return m_fields.State(IDC_OPTION_SEGMENTS) == 1;
}

// Cancel and the close box keep the choice too: the caller opens the file either way.
void CFileOptionDlg::OnDestroy()
{
    UpdateData(TRUE);
    CBaseDlg::OnDestroy();
}

#include "CBaseDlg.h"

#include "CGeneralEdit.h"

CBaseDlg::CBaseDlg() = default;

CBaseDlg::CBaseDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent)
{
}

CBaseDlg::~CBaseDlg() = default;

void CBaseDlg::OnOK()
{
    if (ConfirmFields())
        CDialog::OnOK();
}

bool CBaseDlg::ConfirmFields()
{
    return CGeneralEdit::ConfirmAllIn(*this);
}

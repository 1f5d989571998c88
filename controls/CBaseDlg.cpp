#include "CBaseDlg.h"

#include "CGeneralEdit.h"

CBaseDlg::CBaseDlg() = default;

CBaseDlg::CBaseDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent)
{
}

CBaseDlg::~CBaseDlg() = default;

BOOL CBaseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

void CBaseDlg::OnOK()
{
    CDialog::OnOK();
}

void CBaseDlg::OnCancel()
{
    CDialog::OnCancel();
}

BOOL CBaseDlg::ReplaceWithGeneralEdit(UINT nID, CGeneralEdit* pEdit)
{
    return pEdit->CreateInPlaceOf(this, nID);
}

#include "CBaseDlg.h"

#include "CGeneralEdit.h"
#include "CShownValue.h"

#include <algorithm>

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

void CBaseDlg::SetUpField(UINT nID, CGeneralEdit& field, double dMin, double dMax, double dStep, int nDecimals,
                          CShownValue& value)
{
    value.ShownAs(std::min(std::max(value.m_dShown, dMin), dMax));
    ReplaceWithGeneralEdit(nID, &field);
    field.SetMin(dMin);
    field.SetMax(dMax);
    field.SetStep(dStep);
    field.SetDecimals(nDecimals);
    field.SetValue(value.m_dShown);
}

void CBaseDlg::SetUpField(UINT nID, CGeneralEdit& field, const ValueRange& shown, double dStep, int nDecimals,
                          CShownValue& value)
{
    SetUpField(nID, field, shown.dMin, shown.dMax, dStep, nDecimals, value);
}

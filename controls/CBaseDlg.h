#pragma once
// The base of the modal dialogs that hold numeric fields: it puts a field with its spin button in the place of
// a placeholder control of the template.
#include "ClassLib.h"

class CGeneralEdit;
class CShownValue;
struct ValueRange;

class CBaseDlg : public CDialog
{
public:
    CBaseDlg();
    CBaseDlg(UINT nIDTemplate, CWnd* pParent);
    ~CBaseDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // From OnInitDialog, after the base initialisation; the owner then sets bounds, step, decimals and value.
    BOOL ReplaceWithGeneralEdit(UINT nID, CGeneralEdit* pEdit);

protected:
    // A numeric field in the place of placeholder nID, as the pages set theirs up (CBasePage::SetUpField).
    void SetUpField(UINT nID, CGeneralEdit& field, double dMin, double dMax, double dStep, int nDecimals,
                    CShownValue& value);
    void SetUpField(UINT nID, CGeneralEdit& field, const ValueRange& shown, double dStep, int nDecimals,
                    CShownValue& value);
};

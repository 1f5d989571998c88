#pragma once
// The base of the program's modal dialogs that hold numeric fields (a CFieldTable each). OK (a click, or Enter in
// a field) first confirms the fields: one that holds no number or one out of range is refused, naming it, and the
// dialog stays open with that field's text selected; nothing is stored and nothing runs.
#include "ClassLib.h"

class CBaseDlg : public CDialog
{
public:
    CBaseDlg();
    CBaseDlg(UINT nIDTemplate, CWnd* pParent);
    ~CBaseDlg() override;

    void OnOK() override;

protected:
    // For a button that acts on the fields without closing the dialog (an Apply): true when every field is taken.
    bool ConfirmFields();
};

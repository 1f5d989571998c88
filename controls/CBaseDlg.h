#pragma once
// The base of the program's modal dialogs, with their numeric fields (a CFieldTable each). OK (a click, or Enter in
// a field) first confirms the fields: one that holds no number or one out of range is refused, naming it, and the
// dialog stays open with that field's text selected; nothing is stored and nothing runs. The base does a dialog's
// plumbing: it exchanges and sets up the dialog's field table and localises the dialog from its template.
#include "ClassLib.h"

class CFieldControls;

class CBaseDlg : public CDialog
{
public:
    CBaseDlg();
    // pFields: the dialog's field table (a member not yet made when the base is), or none.
    CBaseDlg(UINT nIDTemplate, CWnd* pParent, CFieldControls* pFields = nullptr);
    ~CBaseDlg() override;

    void OnOK() override;

protected:
    // The field table's exchange after the base's.
    void DoDataExchange(CDataExchange* pDX) override;
    // The first exchange and the field table set up; the dialog's own set-up follows.
    BOOL OnInitDialog() override;
    // After the dialog's whole OnInitDialog, the texts and font of the language file, so they reach what the dialog
    // wrote or created there too.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // For a button that acts on the fields without closing the dialog (an Apply): true when every field is taken.
    bool ConfirmFields();

private:
    CFieldControls* m_pFields = nullptr;
};

#pragma once
// Asks for the name of a new library item; the caller's title replaces the caption. OK takes only a name the store
// takes and none the library holds already (m_TakenNames); any other is refused in the dialog, which stays open.
#include "ClassLib.h"

class CNewNameDlg : public CDialog
{
public:
    explicit CNewNameDlg(CWnd* pParent = NULL);

    CString m_strName;
    CString m_strTitle;
    CStringList m_TakenNames;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

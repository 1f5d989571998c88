#pragma once
// Asks for the name the current parameters are saved under as a stitch style; deletes styles on the way.
#include "ClassLib.h"

class CDefineStyleDlg : public CDialog
{
public:
    explicit CDefineStyleDlg(CWnd* pParent = NULL);

    CString m_strName;
    CStringList m_NameList;
    CComboBox m_comboName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSave();
    afx_msg void OnDelete();
    afx_msg void OnCancelButton();
    DECLARE_MESSAGE_MAP()
};

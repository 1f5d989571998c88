#pragma once
// Asks for the name the current parameters are saved under as a stitch style (a stored name is replaced); deletes
// styles on the way. 保存 (or Enter) takes only a name the store takes; any other is refused in the dialog.
#include "CBaseDlg.h"

class CDefineStyleDlg : public CBaseDlg
{
public:
    explicit CDefineStyleDlg(CWnd* pParent = NULL);

    CString m_strName;
    CStringList m_NameList;
    CComboBox m_comboName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnSave();
    afx_msg void OnDelete();
    afx_msg void OnCancelButton();
    DECLARE_MESSAGE_MAP()
};

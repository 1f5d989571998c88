#pragma once
// Chooses the stitch style to apply; OK records it as the library's current style.
#include "CBaseDlg.h"

class CApplyStyleDlg : public CBaseDlg
{
public:
    explicit CApplyStyleDlg(CWnd* pParent = NULL);

    CString m_strName;
    CStringList m_NameList;
    CComboBox m_comboName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

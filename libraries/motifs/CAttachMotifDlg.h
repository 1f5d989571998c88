#pragma once
// Picks or takes the name of the motif the selection is appended to.
#include "CBaseDlg.h"

class CAttachMotifDlg : public CBaseDlg
{
public:
    explicit CAttachMotifDlg(CWnd* pParent = NULL);

    CString m_strName;
    CStringList m_NameList;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CComboBox m_comboName;
};

#pragma once
// Asks for the folder of a batch conversion of ".edd" files; the folder comes only from the shell's
// folder browser.
#include "CBaseDlg.h"

class CChangeEddDlg : public CBaseDlg
{
    DECLARE_DYNAMIC(CChangeEddDlg)
public:
    explicit CChangeEddDlg(CWnd* pParent = NULL);
    ~CChangeEddDlg() override;

    CString m_strFolder;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnBrowse();
    DECLARE_MESSAGE_MAP()
};

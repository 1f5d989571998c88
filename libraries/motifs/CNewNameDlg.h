#pragma once
// Asks for the name of a new library item; the caller's title replaces the caption.
#include "ClassLib.h"

class CNewNameDlg : public CDialog
{
public:
    explicit CNewNameDlg(CWnd* pParent = NULL);

    CString m_strName;
    CString m_strTitle;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

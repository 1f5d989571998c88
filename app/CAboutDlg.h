#pragma once
// Help > About: the program's version.
#include "ClassLib.h"

class CAboutDlg : public CDialog
{
public:
    // strFileVersion: the program file's version as "5.2.13.0415".
    explicit CAboutDlg(const CString& strFileVersion, CWnd* pParentWnd = NULL);
    virtual ~CAboutDlg();

protected:
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);

private:
    CString m_strFileVersion;
};

#pragma once
// The base of the program's modal dialogs that hold numeric fields (a CFieldTable each).
#include "ClassLib.h"

class CBaseDlg : public CDialog
{
public:
    CBaseDlg();
    CBaseDlg(UINT nIDTemplate, CWnd* pParent);
    ~CBaseDlg() override;
};

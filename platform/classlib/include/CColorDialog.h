#pragma once
// The colour picker. The sixteen custom colours are shared by every colour dialog of the process.
#include "CCommonDialog.h"
#include <commdlg.h>

class CLASSLIB_API CColorDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CColorDialog)
public:
    // clrInit 0 starts without a preselected colour.
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = NULL);

    CHOOSECOLOR m_cc;

    // The colour chosen (after IDOK).
    COLORREF GetColor() const { return m_cc.rgbResult; }

protected:
    virtual BOOL RunDialog();
};

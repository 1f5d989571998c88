#pragma once
// One data exchange between a window's controls and its members (UpdateData / DoDataExchange).
#include "CWnd.h"

class CLASSLIB_API CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls to members (with validation); FALSE: members to controls
    CWnd* m_pDlgWnd;
    UINT m_idLastControl;     // the control the next DDV check and a failure refer to
    BOOL m_bEditLastControl;

    // The control's window; a missing control throws CNotSupportedException.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // The last prepared control's window; NULL before any.
    HWND GetLastControl() const;
    // Focuses (and for an edit selects) the last prepared control and stops the exchange.
    [[noreturn]] void Fail();
};

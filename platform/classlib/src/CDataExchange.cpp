/*
 * Records the control that the last exchange step touched, so a failed validation can send the
 * user back to it. PrepareCtrl and PrepareEditCtrl look up the control and note its ID and whether
 * it is an edit. Fail focuses that control, selects all its text if it is an edit, then throws a
 * user exception.
 */
#include "ClassLibWin.h"

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_idLastControl(0), m_bEditLastControl(FALSE)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
    // A control ID missing from the dialog throws instead of returning NULL.
    if (hWndCtrl == NULL)
        AfxThrowNotSupportedException();
    m_idLastControl = (UINT)nIDC;
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWndCtrl = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

HWND CDataExchange::GetLastControl() const
{
    return m_idLastControl != 0 ? ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), (int)m_idLastControl) : NULL;
}

void CDataExchange::Fail()
{
    HWND hWndCtrl = GetLastControl();
    if (hWndCtrl != NULL)
    {
        ::SetFocus(hWndCtrl);
        if (m_bEditLastControl)
            ::SendMessageW(hWndCtrl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

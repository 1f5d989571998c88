/*
 * Creates an up-down control after registering its common-control class. It also sets or reads the
 * control's buddy window, returning the previous or current buddy wrapped as a CWnd.
 */
#include "CSpinButtonCtrl.h"
#include "CommonControlClasses.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

CSpinButtonCtrl::CSpinButtonCtrl() {}

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    RegisterCommonControlClasses(ICC_UPDOWN_CLASS);
    return CWnd::Create(UPDOWN_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    WPARAM hBuddy = reinterpret_cast<WPARAM>(pWndBuddy->GetSafeHwnd());
    // UDM_SETBUDDY returns the previous buddy's handle.
    return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, hBuddy)));
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY)));
}

/*
 * Creates a trackbar control, registering the common-control bar classes first so the window class
 * exists.
 */
#include "CSliderCtrl.h"
#include "CommonControlClasses.h"

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

CSliderCtrl::CSliderCtrl() {}

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    RegisterCommonControlClasses(ICC_BAR_CLASSES);
    return CWnd::Create(TRACKBAR_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}

#pragma once
// A tool-tip window. Tips a window asks for through TTN_NEEDTEXT come from such a control: the
// notification's hwndFrom is its window.
#include "CWnd.h"

class CLASSLIB_API CToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    CToolTipCtrl();
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
};

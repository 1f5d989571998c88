#pragma once
// The DC of a WM_PAINT handler: BeginPaint on construction, EndPaint on destruction.
#include "CDC.h"

class CWnd;

class CLASSLIB_API CPaintDC : public CDC
{
    DECLARE_DYNAMIC(CPaintDC)
public:
    // Throws CResourceException when BeginPaint gives no DC.
    explicit CPaintDC(CWnd* pWnd);
    virtual ~CPaintDC();

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};

#pragma once
// The client-area DC of a window (NULL: the screen), released on destruction.
#include "CDC.h"

class CWnd;

class CLASSLIB_API CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)
public:
    // Throws CResourceException when Windows gives no DC.
    explicit CClientDC(CWnd* pWnd);
    virtual ~CClientDC();

protected:
    HWND m_hWnd;
};

#pragma once
// The whole-window DC of a window, frame included (NULL: the screen), released on destruction.
#include "CDC.h"

class CWnd;

class CLASSLIB_API CWindowDC : public CDC
{
    DECLARE_DYNAMIC(CWindowDC)
public:
    // Throws CResourceException when Windows gives no DC.
    explicit CWindowDC(CWnd* pWnd);
    virtual ~CWindowDC();

protected:
    HWND m_hWnd;
};

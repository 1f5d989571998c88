#pragma once
// A failed WinINet call: the error code (GetLastError of the call) and the caller's context value.
#include "CException.h"

class CLASSLIB_API CInternetException : public CException
{
    DECLARE_DYNAMIC(CInternetException)
public:
    explicit CInternetException(DWORD dwError);

    // WinINet's own text for the error (with the server's answer for an extended error), else the
    // layer's text naming the code.
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;

    DWORD_PTR m_dwContext;
    DWORD m_dwError;
};

// Throws a CInternetException; dwError 0 takes the thread's last error.
[[noreturn]] CLASSLIB_API void AFXAPI AfxThrowInternetException(DWORD_PTR dwContext, DWORD dwError = 0);

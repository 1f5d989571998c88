#pragma once
#include "CSimpleException.h"

// A caller error: index out of range, null or foreign list position, bad length.
class CLASSLIB_API CInvalidArgException : public CSimpleException
{
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    CInvalidArgException();
};

[[noreturn]] CLASSLIB_API void AFXAPI AfxThrowInvalidArgException();
// Fails fast on a caller error: names it on stderr and the debugger output, then throws CInvalidArgException*.
[[noreturn]] CLASSLIB_API void AFXAPI AfxFailInvalidArg(LPCSTR lpszWhat);

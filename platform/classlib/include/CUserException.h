#pragma once
#include "CSimpleException.h"

// Ends an operation the user has already been told about; handlers usually show nothing.
class CLASSLIB_API CUserException : public CSimpleException
{
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException();
};

[[noreturn]] CLASSLIB_API void AFXAPI AfxThrowUserException();

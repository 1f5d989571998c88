#pragma once
#include "CSimpleException.h"

// A resource (string, bitmap, window class ...) could not be found or created.
class CLASSLIB_API CResourceException : public CSimpleException
{
    DECLARE_DYNAMIC(CResourceException)
public:
    CResourceException();
};

[[noreturn]] CLASSLIB_API void AFXAPI AfxThrowResourceException();

#pragma once
#include "CSimpleException.h"

// Out of memory. One shared instance is thrown (no allocation is possible then); Delete() keeps it.
class CLASSLIB_API CMemoryException : public CSimpleException
{
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException();
};

[[noreturn]] CLASSLIB_API void AFXAPI AfxThrowMemoryException();

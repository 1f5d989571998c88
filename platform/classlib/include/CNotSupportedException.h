#pragma once
#include "CSimpleException.h"

// An operation the object does not offer.
class CLASSLIB_API CNotSupportedException : public CSimpleException
{
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    CNotSupportedException();
};

[[noreturn]] CLASSLIB_API void AFXAPI AfxThrowNotSupportedException();

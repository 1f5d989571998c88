/*
 * Builds the not-supported exception from its resource string; each throw allocates a new instance
 * and throws its pointer.
 */
#include "CNotSupportedException.h"
#include "ClassLibCoreRes.h"

IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)

CNotSupportedException::CNotSupportedException() : CSimpleException(IDS_CL_NOT_SUPPORTED, TRUE) {}

void AFXAPI AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}

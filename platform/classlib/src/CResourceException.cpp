/*
 * Defines a resource-failure exception with a fixed message id, thrown as a heap object.
 */
#include "CResourceException.h"
#include "ClassLibCoreRes.h"

IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)

CResourceException::CResourceException() : CSimpleException(IDS_CL_RESOURCE_FAILED, TRUE) {}

void AFXAPI AfxThrowResourceException()
{
    throw new CResourceException;
}

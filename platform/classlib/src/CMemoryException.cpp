/*
 * Builds the out-of-memory exception from a resource string and throws one static instance by
 * pointer, so throwing never allocates.
 */
#include "CMemoryException.h"
#include "ClassLibCoreRes.h"

IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)

CMemoryException::CMemoryException() : CSimpleException(IDS_CL_NO_MEMORY, FALSE) {}

void AFXAPI AfxThrowMemoryException()
{
    static CMemoryException s_outOfMemory;
    throw &s_outOfMemory;
}

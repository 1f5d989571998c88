/*
 * Exception for a cancelled user action, thrown as a heap pointer.
 */
#include "CUserException.h"
#include "ClassLibCoreRes.h"

IMPLEMENT_DYNAMIC(CUserException, CSimpleException)

CUserException::CUserException() : CSimpleException(IDS_CL_USER_CANCELLED, TRUE) {}

void AFXAPI AfxThrowUserException()
{
    throw new CUserException;
}

/*
 * An exception for invalid arguments. AfxFailInvalidArg writes a "ClassLib: " line to the debugger
 * and to standard error before throwing, so the cause is recorded even when a caller catches the
 * exception.
 */
#include "CInvalidArgException.h"
#include "ClassLibCoreRes.h"
#include <cstdio>

IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)

CInvalidArgException::CInvalidArgException() : CSimpleException(IDS_CL_INVALID_ARG, TRUE) {}

void AFXAPI AfxThrowInvalidArgException()
{
    throw new CInvalidArgException;
}

void AFXAPI AfxFailInvalidArg(LPCSTR lpszWhat)
{
    char szLine[300];
    // snprintf cuts an overlong message to fit the 300-byte buffer.
    snprintf(szLine, sizeof szLine, "ClassLib: %s\n", lpszWhat);
    OutputDebugStringA(szLine);
    fputs(szLine, stderr);
    fflush(stderr);
    AfxThrowInvalidArgException();
}

/*
 * Thrown for archive errors: m_cause holds a Cause value and m_strFileName the archive's file,
 * both given to the constructor; AfxThrowArchiveException throws one and never returns.
 */
#pragma once
#include "CException.h"
#include "CString.h"

class CLASSLIB_API CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum Cause
    {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema,
        bufferFull,
        generic = genericException
    };

    explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = NULL);

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;

    int m_cause;
    CString m_strFileName;
};

[[noreturn]] CLASSLIB_API void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = NULL);

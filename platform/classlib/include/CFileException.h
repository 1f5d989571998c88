/*
 * Describes a file failure as a Cause value plus the Windows error code and file name it came
 * from. CFile members and the throw helpers raise it as a heap pointer, like the layer's other
 * exceptions.
 */
#pragma once
#include "CException.h"
#include "CString.h"

class CLASSLIB_API CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)
public:
    enum Cause
    {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
        // An alias with the same value as genericException, so either name compares equal.
        generic = genericException
    };

    // Each argument is stored in the matching public field.
    explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszFileName = NULL);

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;

    // The cause that matches a Windows error code (GetLastError).
    static int PASCAL OsErrorToException(LONG lOsError);
    [[noreturn]] static void PASCAL ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = NULL);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

[[noreturn]] CLASSLIB_API void AFXAPI AfxThrowFileException(int cause, LONG lOsError = -1,
                                                           LPCTSTR lpszFileName = NULL);

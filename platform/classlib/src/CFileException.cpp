/*
 * Carries a file error as a cause code, the OS error and the file name. OsErrorToException maps
 * Win32 error codes to causes; ThrowOsError and AfxThrowFileException throw a new object built
 * from them. GetErrorMessage picks a string resource by cause and inserts the file name into it.
 */
#include "CFileException.h"
#include "AfxStringSource.h"
#include "ClassLibCoreRes.h"

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName)
{
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    // Causes outside none..endOfFile get the unknown-error text. Causes inside the range are
    // offsets from IDS_CL_FILE_FIRST, so their strings must sit at consecutive ids in cause order.
    if (m_cause < none || m_cause > endOfFile)
        return CopyMessage(IDS_CL_UNKNOWN_ERROR, NULL, lpszError, nMaxError);
    CString strName = m_strFileName;
    // An exception with no file name uses the unnamed-file string as the "%1" insert.
    if (strName.IsEmpty())
        AfxLoadString(IDS_CL_UNNAMED_FILE, strName);
    return CopyMessage(IDS_CL_FILE_FIRST + m_cause, strName, lpszError, nMaxError);
}

int PASCAL CFileException::OsErrorToException(LONG lOsError)
{
    // Several OS errors fold into one cause; for example ERROR_WRITE_PROTECT and ERROR_CANNOT_MAKE
    // both become accessDenied. Any code not listed becomes genericException.
    switch (lOsError)
    {
    case NO_ERROR:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_CANNOT_MAKE:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    case ERROR_NO_MORE_FILES:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
        return badSeek;
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_NOT_READY:
        return hardIO;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_DRIVE_LOCKED:
        return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    default:
        return genericException;
    }
}

void PASCAL CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    // The exception is thrown by pointer. The catcher frees it with Delete, which deletes it
    // because the base default constructor sets auto-delete.
    throw new CFileException(cause, lOsError, lpszFileName);
}

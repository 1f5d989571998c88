/*
 * Wraps a Win32 file handle. Open turns the mode bits into CreateFileW arguments and records the
 * full path; the read, write, seek and length calls then work on the handle and throw a
 * CFileException built from GetLastError when they fail. Only a successful Open sets
 * m_bCloseOnDelete, so the destructor leaves open a handle that was given to the constructor.
 * Close throws if closing fails, while Abort closes without reporting and runs before each Open
 * and on destruction.
 */
#include "CFile.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace
{
CString FullPath(LPCTSTR lpszFileName)
{
    // Called with a zero-size buffer, GetFullPathNameW returns the length it needs including the
    // NUL. Zero means failure, and the name is then kept as given.
    DWORD nLength = GetFullPathNameW(lpszFileName, 0, NULL, NULL);
    if (nLength == 0)
        return CString(lpszFileName);
    CString strPath;
    DWORD nWritten = GetFullPathNameW(lpszFileName, nLength, strPath.GetBuffer(int(nLength)), NULL);
    // On success the second call returns the length without the NUL, which is smaller than the
    // buffer: 12 needed gives 11 written. Any other result leaves the string empty, and the name
    // is then returned as given.
    strPath.ReleaseBuffer(nWritten < nLength ? int(nWritten) : 0);
    return strPath.IsEmpty() ? CString(lpszFileName) : strPath;
}

DWORD AccessOf(UINT nOpenFlags)
{
    // The low two bits select access. Any value other than the write and read-write modes gets
    // read access.
    switch (nOpenFlags & 3)
    {
    case CFile::modeWrite:
        return GENERIC_WRITE;
    case CFile::modeReadWrite:
        return GENERIC_READ | GENERIC_WRITE;
    default:
        return GENERIC_READ;
    }
}

DWORD ShareOf(UINT nOpenFlags)
{
    // Bits 0x70 hold the sharing mode. Any value other than the three listed shares nothing.
    switch (nOpenFlags & 0x70)
    {
    case CFile::shareDenyWrite:
        return FILE_SHARE_READ;
    case CFile::shareDenyRead:
        return FILE_SHARE_WRITE;
    case CFile::shareDenyNone:
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default:
        return 0;
    }
}

DWORD CreationOf(UINT nOpenFlags)
{
    // Without modeCreate the file must already exist. With it, modeNoTruncate opens an existing
    // file as it is or creates a new one; otherwise the file is created or emptied.
    if (!(nOpenFlags & CFile::modeCreate))
        return OPEN_EXISTING;
    return (nOpenFlags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
}

DWORD AttributesOf(UINT nOpenFlags)
{
    DWORD dwFlags = FILE_ATTRIBUTE_NORMAL;
    if (nOpenFlags & CFile::osNoBuffer)
        dwFlags |= FILE_FLAG_NO_BUFFERING;
    if (nOpenFlags & CFile::osWriteThrough)
        dwFlags |= FILE_FLAG_WRITE_THROUGH;
    if (nOpenFlags & CFile::osRandomAccess)
        dwFlags |= FILE_FLAG_RANDOM_ACCESS;
    if (nOpenFlags & CFile::osSequentialScan)
        dwFlags |= FILE_FLAG_SEQUENTIAL_SCAN;
    return dwFlags;
}
}  // namespace

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}

// A failed Open is turned into a thrown CFileException with the same cause, OS error and name.
CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull), m_bCloseOnDelete(FALSE)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

// A null or empty name fails with badPath and ERROR_INVALID_NAME before CreateFileW is called.
BOOL CFile::IsUsablePath(LPCTSTR lpszFileName, CFileException* pError)
{
    if (lpszFileName != NULL && *lpszFileName != 0)
        return TRUE;
    if (pError != NULL)
    {
        pError->m_cause = CFileException::badPath;
        pError->m_lOsError = ERROR_INVALID_NAME;
        pError->m_strFileName = lpszFileName;
    }
    return FALSE;
}

CFile::~CFile()
{
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        Abort();
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // Any file already open is closed first, so a failed Open leaves the object with no file.
    // m_strFileName keeps the new full path even when the open then fails.
    Abort();
    if (!IsUsablePath(lpszFileName, pError))
        return FALSE;
    m_strFileName = FullPath(lpszFileName);
    // The handle can be inherited unless modeNoInherit is given.
    SECURITY_ATTRIBUTES sa = {sizeof(sa), NULL, (nOpenFlags & modeNoInherit) ? FALSE : TRUE};
    HANDLE hFile = CreateFileW(lpszFileName, AccessOf(nOpenFlags), ShareOf(nOpenFlags), &sa,
                               CreationOf(nOpenFlags), AttributesOf(nOpenFlags), NULL);
    if (hFile == INVALID_HANDLE_VALUE)
    {
        LONG lOsError = LONG(GetLastError());
        if (pError != NULL)
        {
            pError->m_cause = CFileException::OsErrorToException(lOsError);
            pError->m_lOsError = lOsError;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_hFile = hFile;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

void CFile::RequireOpen() const
{
    if (m_hFile == hFileNull)
        AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    // Each handle operation first throws invalidFile if no file is open.
    RequireOpen();
    if (nCount == 0)
        return 0;
    DWORD nRead = 0;
    // A read at end of file succeeds with nRead zero, so a short or zero count is not an error.
    if (!ReadFile(m_hFile, lpBuf, nCount, &nRead, NULL))
        CFileException::ThrowOsError(LONG(GetLastError()), m_strFileName);
    return UINT(nRead);
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    RequireOpen();
    if (nCount == 0)
        return;
    DWORD nWritten = 0;
    if (!WriteFile(m_hFile, lpBuf, nCount, &nWritten, NULL))
        CFileException::ThrowOsError(LONG(GetLastError()), m_strFileName);
    // A write that succeeds but stores fewer bytes than asked is reported as a full disk.
    if (nWritten != nCount)
        AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    RequireOpen();
    LARGE_INTEGER distance;
    distance.QuadPart = lOff;
    LARGE_INTEGER position;
    // Any nFrom other than end or current seeks from the start.
    DWORD dwMethod = nFrom == end ? FILE_END : nFrom == current ? FILE_CURRENT : FILE_BEGIN;
    if (!SetFilePointerEx(m_hFile, distance, &position, dwMethod))
        CFileException::ThrowOsError(LONG(GetLastError()), m_strFileName);
    return ULONGLONG(position.QuadPart);
}

void CFile::SeekToBegin()
{
    Seek(0, begin);
}

ULONGLONG CFile::SeekToEnd()
{
    return Seek(0, end);
}

ULONGLONG CFile::GetLength() const
{
    RequireOpen();
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_hFile, &size))
        CFileException::ThrowOsError(LONG(GetLastError()), m_strFileName);
    return ULONGLONG(size.QuadPart);
}

// Moves to the new end and cuts or extends the file there, then returns to the old position
// limited to the new length. At position 100 with a new length of 40, the pointer ends at 40.
void CFile::SetLength(ULONGLONG dwNewLen)
{
    ULONGLONG nPosition = GetPosition();
    Seek(LONGLONG(dwNewLen), begin);
    if (!SetEndOfFile(m_hFile))
        CFileException::ThrowOsError(LONG(GetLastError()), m_strFileName);
    Seek(LONGLONG(nPosition < dwNewLen ? nPosition : dwNewLen), begin);
}

ULONGLONG CFile::GetPosition() const
{
    // A zero-length seek from the current position. The const_cast is needed because Seek is not
    // const.
    return const_cast<CFile*>(this)->Seek(0, current);
}

void CFile::Flush()
{
    // Flushing a closed file does nothing instead of throwing.
    if (m_hFile == hFileNull)
        return;
    if (!FlushFileBuffers(m_hFile))
        CFileException::ThrowOsError(LONG(GetLastError()), m_strFileName);
}

void CFile::Close()
{
    if (m_hFile == hFileNull)
        return;
    // The members are cleared before CloseHandle, so the object is closed even when the failure
    // throws.
    HANDLE hFile = m_hFile;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (!CloseHandle(hFile))
        CFileException::ThrowOsError(LONG(GetLastError()), m_strFileName);
}

void CFile::Abort()
{
    // CloseHandle's result is ignored, so Abort never throws. This lets the destructor and Open
    // use it.
    if (m_hFile != hFileNull)
        CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
}

CString CFile::GetFileName() const
{
    // Either separator counts, whichever comes last. With neither, -1 + 1 gives the whole path.
    int nSlash = m_strFileName.ReverseFind(_T('\\'));
    int nOther = m_strFileName.ReverseFind(_T('/'));
    return m_strFileName.Mid((nSlash > nOther ? nSlash : nOther) + 1);
}

CString CFile::GetFilePath() const
{
    return m_strFileName;
}

// Only the stored name changes; the open handle stays as it is.
void CFile::SetFilePath(LPCTSTR lpszNewName)
{
    m_strFileName = lpszNewName;
}

void PASCAL CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    if (!MoveFileW(lpszOldName, lpszNewName))
        CFileException::ThrowOsError(LONG(GetLastError()), lpszOldName);
}

void PASCAL CFile::Remove(LPCTSTR lpszFileName)
{
    if (!DeleteFileW(lpszFileName))
        CFileException::ThrowOsError(LONG(GetLastError()), lpszFileName);
}

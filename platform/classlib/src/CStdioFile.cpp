/*
 * Implements a CFile whose reads, writes and seeks go through a C runtime FILE stream. Open turns
 * CFile open flags into an fopen mode string and copies the stream's OS handle into m_hFile. Most
 * members first call RequireStream, which throws when no stream is open, and runtime errors become
 * file exceptions carrying errno. Close and Abort both clear the stream, handle and
 * close-on-delete flag; Abort never throws, and the destructor uses it. ReadString and WriteString
 * move lines as ANSI bytes and convert to and from wide text.
 */
#include "CStdioFile.h"
#include "CStringA.h"
#include <cerrno>
#include <io.h>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace
{
// The stdio mode string for CFile open flags.
CString ModeOf(UINT nOpenFlags)
{
    CString strMode;
    // Examples: modeCreate|modeReadWrite gives "w+t"; adding modeNoTruncate gives "a+t"; modeWrite
    // alone gives "at"; no write flags give "rt".
    if (nOpenFlags & CFile::modeCreate)
    {
        if (nOpenFlags & CFile::modeNoTruncate)
            strMode = (nOpenFlags & CFile::modeReadWrite) ? L"a+" : L"a";
        else
            strMode = (nOpenFlags & CFile::modeReadWrite) ? L"w+" : L"w";
    }
    else if (nOpenFlags & CFile::modeReadWrite)
        strMode = L"r+";
    else if (nOpenFlags & CFile::modeWrite)
        strMode = L"a";
    else
        strMode = L"r";
    // Text mode is the default, so the runtime translates line endings unless typeBinary is set.
    strMode += (nOpenFlags & CFile::typeBinary) ? L'b' : L't';
    return strMode;
}
}  // namespace

CStdioFile::CStdioFile() : m_pStream(NULL) {}

// Takes an already open stream; m_hFile is the OS handle behind the stream's descriptor.
CStdioFile::CStdioFile(FILE* pOpenStream) : CFile(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(pOpenStream)))), m_pStream(pOpenStream) {}

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_pStream(NULL)
{
    CFileException error;
    // Failure to open becomes a thrown file exception carrying the cause, OS error and file name.
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    // Only a stream this object opened is closed, and close errors are ignored here.
    if (m_pStream != NULL && m_bCloseOnDelete)
        Abort();
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // Any stream already open is closed first, without throwing.
    Abort();
    if (!IsUsablePath(lpszFileName, pError))
        return FALSE;
    // The last error is cleared so a failure the runtime reports only through errno can be
    // detected below.
    SetLastError(NO_ERROR);
    m_pStream = _wfopen(lpszFileName, ModeOf(nOpenFlags));
    if (m_pStream == NULL)
    {
        LONG lOsError = LONG(GetLastError());
        if (lOsError == NO_ERROR)
            lOsError = errno == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED;
        if (pError != NULL)
        {
            pError->m_cause = CFileException::OsErrorToException(lOsError);
            pError->m_lOsError = lOsError;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    SetFilePath(lpszFileName);
    // m_hFile points at the same open file as the stream.
    m_hFile = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(m_pStream)));
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

void CStdioFile::RequireStream() const
{
    if (m_pStream == NULL)
        AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
}

void CStdioFile::ThrowStreamError() const
{
    AfxThrowFileException(CFileException::genericException, errno, m_strFileName);
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    RequireStream();
    size_t nRead = fread(lpBuf, 1, nCount, m_pStream);
    // A short read is normal at end of file; only a stream error throws, and the count read is
    // returned.
    if (nRead < nCount && ferror(m_pStream))
        ThrowStreamError();
    return UINT(nRead);
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    RequireStream();
    // A partial write counts as failure.
    if (fwrite(lpBuf, 1, nCount, m_pStream) != nCount)
        ThrowStreamError();
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    RequireStream();
    // Any nFrom other than end or current is treated as begin.
    int nOrigin = nFrom == end ? SEEK_END : nFrom == current ? SEEK_CUR : SEEK_SET;
    if (_fseeki64(m_pStream, lOff, nOrigin) != 0)
        AfxThrowFileException(CFileException::badSeek, ERROR_SEEK, m_strFileName);
    return GetPosition();
}

ULONGLONG CStdioFile::GetLength() const
{
    RequireStream();
    // Buffered writes are flushed first so the length includes them.
    fflush(m_pStream);
    LONGLONG nLength = _filelengthi64(_fileno(m_pStream));
    if (nLength < 0)
        ThrowStreamError();
    return ULONGLONG(nLength);
}

ULONGLONG CStdioFile::GetPosition() const
{
    RequireStream();
    LONGLONG nPosition = _ftelli64(m_pStream);
    if (nPosition < 0)
        ThrowStreamError();
    return ULONGLONG(nPosition);
}

void CStdioFile::Flush()
{
    if (m_pStream != NULL && fflush(m_pStream) != 0)
        ThrowStreamError();
}

void CStdioFile::Close()
{
    if (m_pStream == NULL)
        return;
    // The members are cleared before fclose, so if fclose throws, the object is already closed and
    // the destructor will not close it again.
    FILE* pStream = m_pStream;
    m_pStream = NULL;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (fclose(pStream) != 0)
        ThrowStreamError();
}

// Never throws, and does nothing harmful when nothing is open.
void CStdioFile::Abort()
{
    if (m_pStream != NULL)
        fclose(m_pStream);
    m_pStream = NULL;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
}

BOOL CStdioFile::ReadString(CString& rString)
{
    RequireStream();
    // The line is read in 256-byte pieces, and the buffer grows by one piece per pass until a
    // newline or end of file.
    const int nChunk = 256;
    CStringA strLine;
    int nLength = 0;
    BOOL bAny = FALSE;
    for (;;)
    {
        LPSTR p = strLine.GetBuffer(nLength + nChunk);
        // The count passed is nChunk + 1, so fgets stores up to 256 characters plus a terminator
        // at the end of the buffer.
        if (fgets(p + nLength, nChunk + 1, m_pStream) == NULL)
            break;
        bAny = TRUE;
        nLength += int(strlen(p + nLength));
        strLine.ReleaseBuffer(nLength);
        // Example: reading "abc\n" gives nLength 4 and a trailing newline, so nLength becomes 3
        // and the result is "abc". Only '\n' is stripped, so a '\r' read in binary mode stays.
        if (nLength > 0 && p[nLength - 1] == '\n')
        {
            --nLength;
            break;
        }
    }
    // Also fixes the length when the loop ends on end of file right after GetBuffer.
    strLine.ReleaseBuffer(nLength);
    if (ferror(m_pStream))
        ThrowStreamError();
    rString = CString(strLine.GetString(), nLength);
    // FALSE only when nothing at all was read, even an empty line.
    return bAny;
}

void CStdioFile::WriteString(LPCTSTR lpsz)
{
    RequireStream();
    // The text is converted to ANSI bytes; no newline is added.
    CStringA strText(lpsz);
    if (fputs(strText, m_pStream) < 0)
        ThrowStreamError();
}

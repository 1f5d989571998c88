/*
 * Wraps one WinINet HTTP request handle for adding headers, sending, querying response headers and
 * options, and reading the body. The calls go in order: AddRequestHeaders, then SendRequest, then
 * QueryInfo and Read on the response. SendRequest and Read throw CInternetException on failure,
 * while the query methods return FALSE. The handle is released by Close or the destructor. The
 * object keeps the connection pointer, object name, verb and context it was created with.
 */
#include "CHttpFile.h"
#include "CHttpConnection.h"
#include "CInternetException.h"

IMPLEMENT_DYNAMIC(CHttpFile, CObject)

CHttpFile::CHttpFile(HINTERNET hFile, CHttpConnection* pConnection, LPCTSTR pstrObject, LPCTSTR pstrVerb,
                     DWORD_PTR dwContext)
    : m_hFile(hFile), m_pConnection(pConnection), m_strObject(pstrObject), m_strVerb(pstrVerb),
      m_dwContext(dwContext)
{
}

CHttpFile::~CHttpFile()
{
    Close();
}

void CHttpFile::Close()
{
    if (m_hFile != NULL)
    {
        ::InternetCloseHandle(m_hFile);
        m_hFile = NULL;
    }
}

BOOL CHttpFile::AddRequestHeaders(LPCTSTR pstrHeaders, DWORD dwFlags, int dwHeadersLen)
{
    return ::HttpAddRequestHeadersW(m_hFile, pstrHeaders, (DWORD)dwHeadersLen, dwFlags);
}

BOOL CHttpFile::SendRequest(LPCTSTR pstrHeaders, DWORD dwHeadersLen, LPVOID lpOptional, DWORD dwOptionalLen)
{
    // A header string given with length 0 is passed with length -1, which WinINet reads as
    // null-terminated. Callers can therefore pass just the string.
    if (pstrHeaders != NULL && dwHeadersLen == 0)
        dwHeadersLen = (DWORD)-1L;
    if (!::HttpSendRequestW(m_hFile, pstrHeaders, dwHeadersLen, lpOptional, dwOptionalLen))
        AfxThrowInternetException(m_dwContext);
    return TRUE;
}

BOOL CHttpFile::QueryInfo(DWORD dwInfoLevel, LPVOID lpvBuffer, LPDWORD lpdwBufferLength, LPDWORD lpdwIndex) const
{
    return ::HttpQueryInfoW(m_hFile, dwInfoLevel, lpvBuffer, lpdwBufferLength, lpdwIndex);
}

BOOL CHttpFile::QueryInfo(DWORD dwInfoLevel, CString& str, LPDWORD lpdwIndex) const
{
    str.Empty();
    // The index is copied so that the sizing call cannot change the caller's value. It is copied
    // again before the second call for the same reason.
    DWORD dwIndex = lpdwIndex != NULL ? *lpdwIndex : 0;
    DWORD cb = 0;
    ::HttpQueryInfoW(m_hFile, dwInfoLevel, NULL, &cb, &dwIndex);
    // The first call has no buffer and only reports the size needed, in bytes, in cb. Any other
    // error, or a size of zero, means there is no header to read, and str stays empty.
    if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER || cb == 0)
        return FALSE;
    // cb counts bytes, so it is divided by the character size, plus one for the terminator. For
    // example, cb 24 gives a 13-character buffer.
    LPWSTR pBuffer = str.GetBuffer((int)(cb / sizeof(WCHAR)) + 1);
    dwIndex = lpdwIndex != NULL ? *lpdwIndex : 0;
    BOOL bOk = ::HttpQueryInfoW(m_hFile, dwInfoLevel, pBuffer, &cb, &dwIndex);
    // On success cb holds the byte length of the text copied, so cb / sizeof(WCHAR) gives the
    // string its exact length. On failure the string is left empty.
    str.ReleaseBuffer(bOk ? (int)(cb / sizeof(WCHAR)) : 0);
    // The caller's index advances only after a successful read, so repeated calls walk through
    // several headers of the same name.
    if (bOk && lpdwIndex != NULL)
        *lpdwIndex = dwIndex;
    return bOk;
}

BOOL CHttpFile::QueryInfo(DWORD dwInfoLevel, DWORD& dwResult, LPDWORD lpdwIndex) const
{
    DWORD cb = sizeof(dwResult);
    // HTTP_QUERY_FLAG_NUMBER makes WinINet convert the header to a 32-bit number, so a status
    // header yields a value such as 200 rather than text.
    return ::HttpQueryInfoW(m_hFile, dwInfoLevel | HTTP_QUERY_FLAG_NUMBER, &dwResult, &cb, lpdwIndex);
}

BOOL CHttpFile::QueryInfoStatusCode(DWORD& dwStatusCode) const
{
    return QueryInfo(HTTP_QUERY_STATUS_CODE, dwStatusCode);
}

BOOL CHttpFile::QueryOption(DWORD dwOption, LPVOID lpBuffer, LPDWORD lpdwBufferLength) const
{
    return ::InternetQueryOptionW(m_hFile, dwOption, lpBuffer, lpdwBufferLength);
}

BOOL CHttpFile::QueryOption(DWORD dwOption, DWORD& dwValue) const
{
    DWORD cb = sizeof(dwValue);
    return ::InternetQueryOptionW(m_hFile, dwOption, &dwValue, &cb);
}

BOOL CHttpFile::QueryOption(DWORD dwOption, CString& refString) const
{
    refString.Empty();
    DWORD cb = 0;
    ::InternetQueryOptionW(m_hFile, dwOption, NULL, &cb);
    // A size of zero after the sizing call means the option has nothing to report, and the string
    // stays empty.
    if (cb == 0)
        return FALSE;
    LPWSTR pBuffer = refString.GetBuffer((int)(cb / sizeof(WCHAR)) + 1);
    BOOL bOk = ::InternetQueryOptionW(m_hFile, dwOption, pBuffer, &cb);
    // -1 makes the string find its own length at the terminator. On failure the length is set to
    // 0.
    refString.ReleaseBuffer(bOk ? -1 : 0);
    return bOk;
}

UINT CHttpFile::Read(void* lpBuf, UINT nCount)
{
    DWORD dwRead = 0;
    // A failed read throws. A successful read that returns 0 bytes means the response body is
    // finished.
    if (!::InternetReadFile(m_hFile, lpBuf, nCount, &dwRead))
        AfxThrowInternetException(m_dwContext);
    return (UINT)dwRead;
}

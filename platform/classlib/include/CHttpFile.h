#pragma once
// One HTTP request and its response (HttpOpenRequest). Failures of sending and reading throw
// CInternetException*; queries answer FALSE.
#include "ClassLibCore.h"
#include <wininet.h>

class CHttpConnection;

class CLASSLIB_API CHttpFile : public CObject
{
    DECLARE_DYNAMIC(CHttpFile)
public:
    CHttpFile(HINTERNET hFile, CHttpConnection* pConnection, LPCTSTR pstrObject, LPCTSTR pstrVerb,
              DWORD_PTR dwContext);
    virtual ~CHttpFile();
    CHttpFile(const CHttpFile&) = delete;
    CHttpFile& operator=(const CHttpFile&) = delete;

    BOOL AddRequestHeaders(LPCTSTR pstrHeaders, DWORD dwFlags = HTTP_ADDREQ_FLAG_ADD_IF_NEW, int dwHeadersLen = -1);
    BOOL SendRequest(LPCTSTR pstrHeaders = NULL, DWORD dwHeadersLen = 0, LPVOID lpOptional = NULL,
                     DWORD dwOptionalLen = 0);

    BOOL QueryInfo(DWORD dwInfoLevel, LPVOID lpvBuffer, LPDWORD lpdwBufferLength, LPDWORD lpdwIndex = NULL) const;
    BOOL QueryInfo(DWORD dwInfoLevel, CString& str, LPDWORD lpdwIndex = NULL) const;
    // HTTP_QUERY_FLAG_NUMBER is added.
    BOOL QueryInfo(DWORD dwInfoLevel, DWORD& dwResult, LPDWORD lpdwIndex = NULL) const;
    BOOL QueryInfoStatusCode(DWORD& dwStatusCode) const;

    BOOL QueryOption(DWORD dwOption, LPVOID lpBuffer, LPDWORD lpdwBufferLength) const;
    BOOL QueryOption(DWORD dwOption, DWORD& dwValue) const;
    // Text options; INTERNET_OPTION_URL gives the address after redirects.
    BOOL QueryOption(DWORD dwOption, CString& refString) const;

    // Bytes read, 0 at the end of the response.
    UINT Read(void* lpBuf, UINT nCount);
    virtual void Close();

    operator HINTERNET() const { return m_hFile; }
    CString GetVerb() const { return m_strVerb; }

private:
    HINTERNET m_hFile;
    CHttpConnection* m_pConnection;
    CString m_strObject;
    CString m_strVerb;
    DWORD_PTR m_dwContext;
};

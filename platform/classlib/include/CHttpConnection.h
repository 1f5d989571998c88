#pragma once
// A connection to one HTTP server of a CInternetSession (InternetConnect); requests are opened on
// it. Failures throw CInternetException*.
#include "ClassLibCore.h"
#include <wininet.h>

class CInternetSession;
class CHttpFile;

#define HTTP_VERB_MIN 0
#define HTTP_VERB_POST 0
#define HTTP_VERB_GET 1
#define HTTP_VERB_HEAD 2
#define HTTP_VERB_PUT 3
#define HTTP_VERB_LINK 4
#define HTTP_VERB_DELETE 5
#define HTTP_VERB_UNLINK 6
#define HTTP_VERB_MAX 6

class CLASSLIB_API CHttpConnection : public CObject
{
    DECLARE_DYNAMIC(CHttpConnection)
public:
    CHttpConnection(CInternetSession* pSession, LPCTSTR pstrServer, INTERNET_PORT nPort, LPCTSTR pstrUserName,
                    LPCTSTR pstrPassword, DWORD_PTR dwContext, DWORD dwFlags = 0);
    virtual ~CHttpConnection();
    CHttpConnection(const CHttpConnection&) = delete;
    CHttpConnection& operator=(const CHttpConnection&) = delete;

    // The flags pass through to WinINet; a connection made secure makes its requests secure. The
    // caller deletes the file (before the connection).
    CHttpFile* OpenRequest(int nVerb, LPCTSTR pstrObjectName, LPCTSTR pstrReferer = NULL, DWORD_PTR dwContext = 1,
                           LPCTSTR* ppstrAcceptTypes = NULL, LPCTSTR pstrVersion = NULL,
                           DWORD dwFlags = INTERNET_FLAG_EXISTING_CONNECT);
    CHttpFile* OpenRequest(LPCTSTR pstrVerb, LPCTSTR pstrObjectName, LPCTSTR pstrReferer = NULL,
                           DWORD_PTR dwContext = 1, LPCTSTR* ppstrAcceptTypes = NULL, LPCTSTR pstrVersion = NULL,
                           DWORD dwFlags = INTERNET_FLAG_EXISTING_CONNECT);

    virtual void Close();
    operator HINTERNET() const { return m_hConnection; }
    CString GetServerName() const { return m_strServer; }
    CInternetSession* GetSession() const { return m_pSession; }

private:
    CInternetSession* m_pSession;
    HINTERNET m_hConnection;
    CString m_strServer;
    INTERNET_PORT m_nPort;
    DWORD m_dwFlags;
};

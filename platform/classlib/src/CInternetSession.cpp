/*
 * Owns the root WinINet session handle that HTTP connections are opened under. The constructor
 * opens the handle and throws if it fails. Close and the destructor release it, and repeated calls
 * do nothing. GetHttpConnection creates a CHttpConnection that the caller owns, passing it this
 * session and the session's context value. SetOption and QueryOption read and write DWORD options
 * on the session handle.
 */
#include "CInternetSession.h"
#include "CHttpConnection.h"
#include "CInternetException.h"
#include "CWinApp.h"

IMPLEMENT_DYNAMIC(CInternetSession, CObject)

CInternetSession::CInternetSession(LPCTSTR pstrAgent, DWORD_PTR dwContext, DWORD dwAccessType,
                                   LPCTSTR pstrProxyName, LPCTSTR pstrProxyBypass, DWORD dwFlags)
    : m_hSession(NULL), m_dwContext(dwContext)
{
    // The agent name comes from the argument if given, else from the application's name, else the
    // literal "ClassLib".
    if (pstrAgent == NULL && AfxGetApp() != NULL)
        pstrAgent = AfxGetApp()->m_pszAppName;
    m_hSession = ::InternetOpenW(pstrAgent != NULL ? pstrAgent : L"ClassLib", dwAccessType, pstrProxyName,
                                 pstrProxyBypass, dwFlags);
    if (m_hSession == NULL)
        AfxThrowInternetException(m_dwContext);
}

CInternetSession::~CInternetSession()
{
    Close();
}

void CInternetSession::Close()
{
    if (m_hSession != NULL)
    {
        ::InternetCloseHandle(m_hSession);
        // Nulling the handle makes repeated Close calls, including the destructor's, do nothing.
        m_hSession = NULL;
    }
}

CHttpConnection* CInternetSession::GetHttpConnection(LPCTSTR pstrServer, INTERNET_PORT nPort,
                                                     LPCTSTR pstrUserName, LPCTSTR pstrPassword)
{
    // This overload passes flags 0, so an invalid port number falls back to the plain HTTP
    // default.
    return GetHttpConnection(pstrServer, 0, nPort, pstrUserName, pstrPassword);
}

CHttpConnection* CInternetSession::GetHttpConnection(LPCTSTR pstrServer, DWORD dwFlags, INTERNET_PORT nPort,
                                                     LPCTSTR pstrUserName, LPCTSTR pstrPassword)
{
    // INTERNET_INVALID_PORT_NUMBER picks the scheme's default port: INTERNET_DEFAULT_HTTPS_PORT
    // when INTERNET_FLAG_SECURE is set, INTERNET_DEFAULT_HTTP_PORT otherwise.
    if (nPort == INTERNET_INVALID_PORT_NUMBER)
        nPort = (dwFlags & INTERNET_FLAG_SECURE) != 0 ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
    // The session's context is handed on, so connection failures are thrown with it.
    return new CHttpConnection(this, pstrServer, nPort, pstrUserName, pstrPassword, m_dwContext, dwFlags);
}

BOOL CInternetSession::SetOption(DWORD dwOption, DWORD dwValue)
{
    return ::InternetSetOptionW(m_hSession, dwOption, &dwValue, sizeof(dwValue));
}

BOOL CInternetSession::QueryOption(DWORD dwOption, DWORD& dwValue) const
{
    DWORD cb = sizeof(dwValue);
    return ::InternetQueryOptionW(m_hSession, dwOption, &dwValue, &cb);
}

/*
 * Builds one WinINet session at construction and opens HTTP connections on it through the two
 * GetHttpConnection overloads. The session handle is exposed through the HINTERNET conversion and
 * the context value through GetContext.
 */
#pragma once
// A WinINet session (InternetOpen). Failures throw CInternetException*.
#include "ClassLibCore.h"
#include <wininet.h>

class CHttpConnection;

#define PRE_CONFIG_INTERNET_ACCESS INTERNET_OPEN_TYPE_PRECONFIG
#define LOCAL_INTERNET_ACCESS INTERNET_OPEN_TYPE_DIRECT
#define CERN_PROXY_INTERNET_ACCESS INTERNET_OPEN_TYPE_PROXY

class CLASSLIB_API CInternetSession : public CObject
{
    DECLARE_DYNAMIC(CInternetSession)
public:
    // pstrAgent NULL: the application's name.
    explicit CInternetSession(LPCTSTR pstrAgent = NULL, DWORD_PTR dwContext = 1,
                              DWORD dwAccessType = PRE_CONFIG_INTERNET_ACCESS, LPCTSTR pstrProxyName = NULL,
                              LPCTSTR pstrProxyBypass = NULL, DWORD dwFlags = 0);
    virtual ~CInternetSession();
    // Copying is deleted because this object alone holds its session handle.
    CInternetSession(const CInternetSession&) = delete;
    CInternetSession& operator=(const CInternetSession&) = delete;

    // nPort INTERNET_INVALID_PORT_NUMBER: 80, or 443 with INTERNET_FLAG_SECURE in dwFlags. The caller
    // deletes the connection (before the session).
    CHttpConnection* GetHttpConnection(LPCTSTR pstrServer, INTERNET_PORT nPort = INTERNET_INVALID_PORT_NUMBER,
                                       LPCTSTR pstrUserName = NULL, LPCTSTR pstrPassword = NULL);
    // Takes the flags for the connection, for example INTERNET_FLAG_SECURE; the other overload
    // passes none.
    CHttpConnection* GetHttpConnection(LPCTSTR pstrServer, DWORD dwFlags,
                                       INTERNET_PORT nPort = INTERNET_INVALID_PORT_NUMBER,
                                       LPCTSTR pstrUserName = NULL, LPCTSTR pstrPassword = NULL);

    BOOL SetOption(DWORD dwOption, DWORD dwValue);
    BOOL QueryOption(DWORD dwOption, DWORD& dwValue) const;

    virtual void Close();
    operator HINTERNET() const { return m_hSession; }
    DWORD_PTR GetContext() const { return m_dwContext; }

private:
    // The InternetOpen handle; the HINTERNET conversion returns it.
    HINTERNET m_hSession;
    // The context value given at construction (1 by default); GetContext returns it.
    DWORD_PTR m_dwContext;
};

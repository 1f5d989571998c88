/*
 * Wraps a WinINet HTTP connection handle opened under a session, and hands out request objects on
 * it. The constructor opens the handle at once and throws if that fails, so a constructed object
 * starts with a live handle. Close and the destructor release the handle, and repeated calls do
 * nothing. Each OpenRequest returns a new CHttpFile that the caller owns and that keeps a pointer
 * back to this connection.
 */
#include "CHttpConnection.h"
#include "CHttpFile.h"
#include "CInternetException.h"
#include "CInternetSession.h"

IMPLEMENT_DYNAMIC(CHttpConnection, CObject)

namespace
{
// The numeric OpenRequest uses the verb number directly as an index here, so this order must match
// the numbers it checks against HTTP_VERB_MIN and HTTP_VERB_MAX.
const LPCTSTR kVerbs[] = {L"POST", L"GET", L"HEAD", L"PUT", L"LINK", L"DELETE", L"UNLINK"};
}  // namespace

CHttpConnection::CHttpConnection(CInternetSession* pSession, LPCTSTR pstrServer, INTERNET_PORT nPort,
                                 LPCTSTR pstrUserName, LPCTSTR pstrPassword, DWORD_PTR dwContext, DWORD dwFlags)
    : m_pSession(pSession), m_hConnection(NULL), m_strServer(pstrServer), m_nPort(nPort), m_dwFlags(dwFlags)
{
    // The session is passed as its session handle. The flags are kept in m_dwFlags so that later
    // requests can inherit INTERNET_FLAG_SECURE.
    m_hConnection = ::InternetConnectW(*pSession, pstrServer, nPort, pstrUserName, pstrPassword,
                                       INTERNET_SERVICE_HTTP, dwFlags, dwContext);
    // Throwing here means no object is left holding a null connection handle.
    if (m_hConnection == NULL)
        AfxThrowInternetException(dwContext);
}

CHttpConnection::~CHttpConnection()
{
    Close();
}

void CHttpConnection::Close()
{
    if (m_hConnection != NULL)
    {
        ::InternetCloseHandle(m_hConnection);
        // Nulling the handle makes a second Close, including the one from the destructor, do
        // nothing.
        m_hConnection = NULL;
    }
}

CHttpFile* CHttpConnection::OpenRequest(int nVerb, LPCTSTR pstrObjectName, LPCTSTR pstrReferer,
                                        DWORD_PTR dwContext, LPCTSTR* ppstrAcceptTypes, LPCTSTR pstrVersion,
                                        DWORD dwFlags)
{
    // The number is range-checked before it indexes kVerbs. A value outside the range throws
    // ERROR_INVALID_PARAMETER instead of reading past the table.
    if (nVerb < HTTP_VERB_MIN || nVerb > HTTP_VERB_MAX)
        AfxThrowInternetException(dwContext, ERROR_INVALID_PARAMETER);
    return OpenRequest(kVerbs[nVerb], pstrObjectName, pstrReferer, dwContext, ppstrAcceptTypes, pstrVersion,
                       dwFlags);
}

CHttpFile* CHttpConnection::OpenRequest(LPCTSTR pstrVerb, LPCTSTR pstrObjectName, LPCTSTR pstrReferer,
                                        DWORD_PTR dwContext, LPCTSTR* ppstrAcceptTypes, LPCTSTR pstrVersion,
                                        DWORD dwFlags)
{
    // A connection opened with INTERNET_FLAG_SECURE forces that flag onto every request, even when
    // the caller's flags leave it out. No other connection flag is carried over.
    dwFlags |= m_dwFlags & INTERNET_FLAG_SECURE;
    HINTERNET hFile = ::HttpOpenRequestW(m_hConnection, pstrVerb, pstrObjectName, pstrVersion, pstrReferer,
                                         ppstrAcceptTypes, dwFlags, dwContext);
    if (hFile == NULL)
        AfxThrowInternetException(dwContext);
    // The caller owns the returned object, and its destructor closes the request handle.
    return new CHttpFile(hFile, this, pstrObjectName, pstrVerb, dwContext);
}

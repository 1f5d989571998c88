/*
 * An exception that carries a WinINet or system error code along with the context value of the
 * failing call. AfxThrowInternetException builds one on the heap and throws it by pointer.
 * GetErrorMessage turns the code into text in three steps: the server's extended response first,
 * then the system and WinINet message tables, then a resource string formatted with the bare
 * number.
 */
#include "CInternetException.h"
#include "CString.h"
#include "ClassLibBarsRes.h"
#include <wininet.h>

IMPLEMENT_DYNAMIC(CInternetException, CException)

CInternetException::CInternetException(DWORD dwError) : m_dwContext(0), m_dwError(dwError)
{
}

BOOL CInternetException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (lpszError == NULL || nMaxError == 0)
        return FALSE;
    // For ERROR_INTERNET_EXTENDED_ERROR, the text comes from the server's last response. An empty
    // result falls through to the message tables.
    if (m_dwError == ERROR_INTERNET_EXTENDED_ERROR)
    {
        DWORD dwCode = 0, cch = nMaxError;
        if (::InternetGetLastResponseInfoW(&dwCode, lpszError, &cch) && cch > 0)
            return TRUE;
    }
    DWORD cch = ::FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM |
                                     FORMAT_MESSAGE_IGNORE_INSERTS,
                                 ::GetModuleHandleW(L"wininet.dll"), m_dwError, 0, lpszError, nMaxError, NULL);
    if (cch > 0)
    {
        // Message-table text can end in a line break, so it is trimmed and copied back within
        // nMaxError.
        CString strText(lpszError);
        strText.TrimRight();
        ::lstrcpynW(lpszError, strText, (int)nMaxError);
        return TRUE;
    }
    CString strCode;
    strCode.Format(L"%lu", m_dwError);
    return CopyMessage(IDS_CLB_INTERNET_ERROR, strCode, lpszError, nMaxError);
}

void AFXAPI AfxThrowInternetException(DWORD_PTR dwContext, DWORD dwError)
{
    // An error of 0 means the code is taken from GetLastError, so this must run before anything
    // else resets the thread's last error.
    CInternetException* pException = new CInternetException(dwError != 0 ? dwError : ::GetLastError());
    pException->m_dwContext = dwContext;
    throw pException;
}

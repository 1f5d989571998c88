/*
 * Base exception with optional self-deletion and a message-box report. Subclasses override
 * GetErrorMessage and use CopyMessage to fill their text from a string resource with one "%1"
 * insert.
 */
#include "CException.h"
#include "AfxCore.h"
#include "AfxStringSource.h"
#include "CString.h"
#include "ClassLibCoreRes.h"

IMPLEMENT_DYNAMIC(CException, CObject)

CException::CException() : m_bAutoDelete(TRUE) {}

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}

CException::~CException() = default;

void CException::Delete()
{
    // With m_bAutoDelete cleared, Delete leaves the object alive, so the code that owns it must
    // free it.
    if (m_bAutoDelete)
        delete this;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (lpszError != NULL && nMaxError > 0)
        *lpszError = 0;
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID)
{
    TCHAR szMessage[512];
    // The base GetErrorMessage always returns FALSE, so the resource id is shown unless a subclass
    // supplies text. An id of zero becomes the unknown-error string.
    if (GetErrorMessage(szMessage, _countof(szMessage)))
        return AfxMessageBox(szMessage, nType);
    if (nMessageID == 0)
        nMessageID = IDS_CL_UNKNOWN_ERROR;
    return AfxMessageBox(nMessageID, nType);
}

BOOL PASCAL CException::CopyMessage(UINT nID, LPCTSTR pszInsert, LPTSTR lpszError, UINT nMaxError)
{
    if (lpszError == NULL || nMaxError == 0)
        return FALSE;
    CString strMessage;
    if (!AfxLoadString(nID, strMessage))
    {
        *lpszError = 0;
        return FALSE;
    }
    if (pszInsert != NULL)
        strMessage.Replace(_T("%1"), pszInsert);
    // lstrcpynW cuts the text to nMaxError characters, counting the terminating NUL.
    lstrcpynW(lpszError, strMessage, int(nMaxError));
    return TRUE;
}

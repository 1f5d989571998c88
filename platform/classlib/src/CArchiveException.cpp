/*
 * Exception thrown by CArchive that carries a cause code and the archive's file name; its message
 * is a string resource chosen by cause.
 */
#include "CArchiveException.h"
#include "AfxStringSource.h"
#include "ClassLibCoreRes.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName)
{
}

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    // A cause outside none..bufferFull gets the generic unknown-error text.
    if (m_cause < none || m_cause > bufferFull)
        return CopyMessage(IDS_CL_UNKNOWN_ERROR, NULL, lpszError, nMaxError);
    CString strName = m_strFileName;
    if (strName.IsEmpty())
        AfxLoadString(IDS_CL_UNNAMED_FILE, strName);
    // The resource IDs run from IDS_CL_ARCHIVE_FIRST in cause order, so a new cause needs its
    // string at the matching offset.
    return CopyMessage(IDS_CL_ARCHIVE_FIRST + m_cause, strName, lpszError, nMaxError);
}

void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    // Thrown by pointer; the catcher must call Delete, as ~CArchive does.
    throw new CArchiveException(cause, lpszArchiveName);
}

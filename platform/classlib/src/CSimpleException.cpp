/*
 * An exception whose message is a string resource given by id; GetErrorMessage copies that text
 * and reports no help context.
 */
#include "CSimpleException.h"

IMPLEMENT_DYNAMIC(CSimpleException, CException)

CSimpleException::CSimpleException(UINT nResourceID, BOOL bAutoDelete)
    : CException(bAutoDelete), m_nResourceID(nResourceID)
{
}

BOOL CSimpleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    return CopyMessage(m_nResourceID, NULL, lpszError, nMaxError);
}

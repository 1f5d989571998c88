#pragma once
#include "CObject.h"

// Base of the layer's exceptions. They are thrown as heap pointers (throw new ...), caught as
// CException* and released with Delete().
class CLASSLIB_API CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    CException();
    explicit CException(BOOL bAutoDelete);
    virtual ~CException();

    void Delete();
    // The localised description; FALSE (and an empty buffer) when there is none.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;
    // Shows the description (or nMessageID's text when there is none) in a message box.
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

    BOOL m_bAutoDelete;

protected:
    // Copies the layer's string nID into the caller's buffer, with %1 replaced by pszInsert.
    static BOOL PASCAL CopyMessage(UINT nID, LPCTSTR pszInsert, LPTSTR lpszError, UINT nMaxError);
};

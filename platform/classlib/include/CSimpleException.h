#pragma once
#include "CException.h"

// An exception whose description is one fixed string of the layer.
class CLASSLIB_API CSimpleException : public CException
{
    DECLARE_DYNAMIC(CSimpleException)
public:
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;

protected:
    CSimpleException(UINT nResourceID, BOOL bAutoDelete);

private:
    UINT m_nResourceID;
};

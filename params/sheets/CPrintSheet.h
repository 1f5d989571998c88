#pragma once
// The property sheet "花样设计属性": the design properties (customer texts and design figures, not printing); its pages come
// with the design information.
#include "CBaseSheet.h"

class CPrintSheet : public CBaseSheet
{
    DECLARE_DYNAMIC(CPrintSheet)
public:
    CPrintSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage);
    ~CPrintSheet() override;

protected:
    DECLARE_MESSAGE_MAP()
};

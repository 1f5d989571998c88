#pragma once
// The property sheet "系统选项": the system options; its system and keyboard-shortcut pages come with the options. Its
// opener passes an empty caption and sets the title afterwards.
#include "CBaseSheet.h"

class COptionSheet : public CBaseSheet
{
    DECLARE_DYNAMIC(COptionSheet)
public:
    COptionSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage);
    ~COptionSheet() override;

protected:
    DECLARE_MESSAGE_MAP()
};

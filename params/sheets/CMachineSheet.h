#pragma once
// The property sheet "机器属性": the machine settings; its trim, sequin-device and rhinestone-device pages come with the
// sequins and rhinestones.
#include "CBaseSheet.h"

class CMachineSheet : public CBaseSheet
{
    DECLARE_DYNAMIC(CMachineSheet)
public:
    CMachineSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage);
    ~CMachineSheet() override;

protected:
    DECLARE_MESSAGE_MAP()
};

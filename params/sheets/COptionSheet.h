#pragma once
// The property sheet "系统选项": the system page and the keyboard-shortcut page. Its opener passes an empty caption
// and sets the title afterwards.
#include "CAcceleratorDlg.h"
#include "CBaseSheet.h"
#include "COptionSysDlg.h"

class COptionSheet : public CBaseSheet
{
    DECLARE_DYNAMIC(COptionSheet)
public:
    COptionSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage);
    ~COptionSheet() override;

    // The pages in tab order.
    COptionSysDlg m_pageSystem;
    CAcceleratorDlg m_pageAccelerator;

protected:
    DECLARE_MESSAGE_MAP()
};

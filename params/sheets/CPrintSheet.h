#pragma once
// The property sheet "花样设计属性": the customer texts of the work sheet and the design's statistics.
#include "CBaseSheet.h"
#include "CDesignerDlg.h"
#include "CPrintInfoDlg.h"

class CPrintSheet : public CBaseSheet
{
    DECLARE_DYNAMIC(CPrintSheet)
public:
    CPrintSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage);
    ~CPrintSheet() override;

    // The pages in tab order.
    CDesignerDlg m_pageDesigner;
    CPrintInfoDlg m_pageInfo;

protected:
    DECLARE_MESSAGE_MAP()
};

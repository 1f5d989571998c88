#pragma once
// The centre-input page "中心输入" inside the special page: the column's width, its offset from the centre line,
// the corner coefficient and the tip assimilation angle. Its members follow every edit.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "DRAW_STATE.h"

class CCenterPage : public CBasePage
{
    DECLARE_DYNAMIC(CCenterPage)
public:
    explicit CCenterPage(CWnd* pParent = nullptr);
    ~CCenterPage() override;

    void SetPara(const CENTER_PARA& para);
    void GetPara(CENTER_PARA& para) const;

    CFieldTable<CENTER_PARA> m_fields;

protected:
    afx_msg void OnEdit();
    DECLARE_MESSAGE_MAP()
};

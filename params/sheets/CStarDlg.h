#pragma once
// The star page "星形" inside the special page: the spacing of the star's fill rows. Its member follows every
// edit.
#include "CBasePage.h"
#include "CFieldTable.h"

class CStarDlg : public CBasePage
{
    DECLARE_DYNAMIC(CStarDlg)
public:
    explicit CStarDlg(CWnd* pParent = nullptr);
    ~CStarDlg() override;

    void SetPara(const double& dSpacing);
    void GetPara(double& dSpacing) const;

    struct Spacing
    {
        double dSpacing = 0.0;
    };
    CFieldTable<Spacing> m_fields;

protected:
    afx_msg void OnEdit();
    DECLARE_MESSAGE_MAP()
};

#pragma once
// 按颜色选择: while it is open the objects of the chosen thread colour are the selection; OK keeps it, Cancel
// clears it.
#include "CColorComboBox.h"
#include "CBaseDlg.h"

struct MYCDC;

class CRunByColorDlg : public CBaseDlg
{
public:
    CRunByColorDlg();

    // Before DoModal; the engine has filled the context's object-information list.
    void SetDrawContext(MYCDC* pContext) { m_pContext = pContext; }

    CColorComboBox m_ColorList;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnCancel();

private:
    MYCDC* m_pContext = nullptr;
};

#pragma once
// 填绣洞: how far the fill reaches beyond the hole (negative: short of it), in the display unit.
#include "CBaseDlg.h"
#include "CFieldTable.h"

class CFillHoleDlg : public CBaseDlg
{
public:
    explicit CFillHoleDlg(CWnd* pParent = nullptr);

    double m_dOffset = 0.0;
    CFieldTable<CFillHoleDlg> m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

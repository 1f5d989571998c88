#pragma once
// 填绣洞: how far the fill reaches beyond the hole (negative: short of it), in the display unit.
#include "CBaseDlg.h"
#include "CGeneralEdit.h"

class CFillHoleDlg : public CBaseDlg
{
public:
    explicit CFillHoleDlg(CWnd* pParent = nullptr);

    CGeneralEdit m_editOffset;
    double m_dOffset = 0.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

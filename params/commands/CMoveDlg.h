#pragma once
// 移动参数: how far the selection moves, in the display unit; the view negates Y, so a positive Y moves up.
#include "CBaseDlg.h"
#include "CFieldTable.h"

class CMoveDlg : public CBaseDlg
{
public:
    explicit CMoveDlg(CWnd* pParent = nullptr);

    double m_dX = 0.0;
    double m_dY = 0.0;
    CFieldTable<CMoveDlg> m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

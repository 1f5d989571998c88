#pragma once
// 旋转角度: the angle in degrees and the direction. Each direction button is a group of its own (0 selected,
// -1 not); a click on one clears the other.
#include "CBaseDlg.h"
#include "CFieldTable.h"

class CRotateDlg : public CBaseDlg
{
public:
    explicit CRotateDlg(CWnd* pParent = nullptr);

    double m_dAngle = 0.0;
    int m_nClockwise = 0;
    int m_nCounterClockwise = 1;
    CButton m_btnClockwise;
    CButton m_btnCounterClockwise;
    // The direction buttons, each over its own member.
    CFieldTable<CRotateDlg> m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnClockwise();
    afx_msg void OnCounterClockwise();
    DECLARE_MESSAGE_MAP()
};

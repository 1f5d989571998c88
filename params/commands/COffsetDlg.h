#pragma once
// 偏移: offset outlines on side A (outwards, or both sides of an open line) and side B (inwards), their counts,
// the rounding factor (0-1) and the shapes of corners and open ends.
#include "CBaseDlg.h"
#include "CFieldTable.h"

class COffsetDlg : public CBaseDlg
{
public:
    explicit COffsetDlg(CWnd* pParent = nullptr);

    double m_dOffsetA;  // display unit
    double m_dOffsetB;
    int m_nCountA = 1;
    int m_nCountB = 1;
    double m_dRoundFactor = 0.5;
    int m_nCornerJoin = 0;
    int m_nEndJoin = 0;
    CFieldTable<COffsetDlg> m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnCorner(UINT nID);
    afx_msg void OnEnd(UINT nID);
    DECLARE_MESSAGE_MAP()
};

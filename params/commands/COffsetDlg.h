#pragma once
// 偏移: offset outlines on side A (outwards, or both sides of an open line) and side B (inwards), their counts
// (up to the engine's OFFSET_MAX_RINGS), the rounding factor (0-1) and the shapes of corners and open ends. Side
// A's offset and count are refused on OK where the outermost ring would lie beyond the reach its caller gives,
// naming the values that fit; the fields keep what was typed.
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
    // How far out the outermost ring may lie before it leaves the design area (display unit).
    double m_dReach = HUGE_VAL;
    // The five numbers and the two groups of radio buttons over their members.
    CFieldTable<COffsetDlg> m_fields;

protected:
    void OnOK() override;
};

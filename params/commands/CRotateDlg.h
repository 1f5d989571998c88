#pragma once
// 旋转角度: the angle in degrees and the direction. The callers keep the direction as two one-button values (0
// selected, -1 not); the dialog shows them as one group of two radio buttons.
#include "CBaseDlg.h"
#include "CFieldTable.h"

class CRotateDlg : public CBaseDlg
{
public:
    explicit CRotateDlg(CWnd* pParent = nullptr);

    double m_dAngle = 0.0;
    int m_nClockwise = 0;
    int m_nCounterClockwise = 1;
    // The angle over m_dAngle, the direction buttons over the two direction members.
    CFieldTable<CRotateDlg> m_fields;
};

#pragma once
// 移动参数: how far the selection moves, in the display unit; the view negates Y, so a positive Y moves up.
// An offset beyond the ones its caller allows (those that keep the selection inside the design area) is refused
// on OK, naming the area and the offsets that fit; the field keeps what was typed, for correction.
#include "CBaseDlg.h"
#include "CFieldTable.h"

class CMoveDlg : public CBaseDlg
{
public:
    explicit CMoveDlg(CWnd* pParent = nullptr);

    double m_dX = 0.0;
    double m_dY = 0.0;
    ValueRange m_allowedX = ANY_VALUE;
    ValueRange m_allowedY = ANY_VALUE;
    CFieldTable<CMoveDlg> m_fields;

protected:
    void OnOK() override;
};

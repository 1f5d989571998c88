#pragma once
// 填绣洞: how far the fill reaches beyond the hole (negative: short of it), in the display unit. An offset beyond the
// ones its caller allows (those that keep the fill inside the design area and leave something of it) is refused on
// OK, naming the offsets that fit; the field keeps what was typed.
#include "CBaseDlg.h"
#include "CFieldTable.h"

class CFillHoleDlg : public CBaseDlg
{
public:
    explicit CFillHoleDlg(CWnd* pParent = nullptr);

    double m_dOffset = 0.0;
    ValueRange m_allowed = ANY_VALUE;
    CFieldTable<CFillHoleDlg> m_fields;

protected:
    void OnOK() override;
};

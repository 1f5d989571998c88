#pragma once
// The smart-corner page of the stitch-effect sheet: corners of a centre-line satin below an angle are bevelled
// or capped, and no corner stitch grows past a maximum length.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "STITCH_EFFECT.h"

class CEffectAngle : public CBasePage
{
    DECLARE_DYNAMIC(CEffectAngle)
public:
    CEffectAngle();
    ~CEffectAngle() override;

    void SetPara(const EFFECT_CORNER& para);
    void GetPara(EFFECT_CORNER& para) const;

    CFieldTable<EFFECT_CORNER> m_fields;

protected:
    afx_msg void OnSaveControls();
    DECLARE_MESSAGE_MAP()
};

#pragma once
// The sawtooth-edge page of the stitch-effect sheet: the stitch ends of one side or both pulled in by a ramp.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "STITCH_EFFECT.h"

class CEffectSawtooth : public CBasePage
{
    DECLARE_DYNAMIC(CEffectSawtooth)
public:
    CEffectSawtooth();
    ~CEffectSawtooth() override;

    void SetPara(const EFFECT_SAWTOOTH& para);
    void GetPara(EFFECT_SAWTOOTH& para) const;

    CFieldTable<EFFECT_SAWTOOTH> m_fields;

protected:
    afx_msg void OnSaveControls();
    DECLARE_MESSAGE_MAP()
};

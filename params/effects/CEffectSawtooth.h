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

    int m_bOn = 0;
    int m_nSide = 0;  // 0 both sides, 1 first side, 2 second side
    CFieldTable<EFFECT_SAWTOOTH> m_fields;
    CComboBox m_listSide;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSaveControls();
    DECLARE_MESSAGE_MAP()
};

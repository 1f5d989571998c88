#pragma once
// The pull-compensation page of the stitch-effect sheet: stitches made longer (or shorter) on both sides or one.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "STITCH_EFFECT.h"

class CEffectCompensate : public CBasePage
{
    DECLARE_DYNAMIC(CEffectCompensate)
public:
    CEffectCompensate();
    ~CEffectCompensate() override;

    void SetPara(const EFFECT_COMPENSATE& para);
    void GetPara(EFFECT_COMPENSATE& para) const;

    CFieldTable<EFFECT_COMPENSATE> m_fields;

protected:
    afx_msg void OnSaveControls();
    DECLARE_MESSAGE_MAP()
};

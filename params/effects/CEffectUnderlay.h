#pragma once
// The automatic-underlay page of the stitch-effect sheet: up to five kinds of underlay under the visible
// stitches, each with its own switch; the controls of a kind that is off are greyed.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "STITCH_EFFECT.h"

class CEffectUnderlay : public CBasePage
{
    DECLARE_DYNAMIC(CEffectUnderlay)
public:
    CEffectUnderlay();
    ~CEffectUnderlay() override;

    void SetPara(const EFFECT_UNDERLAY& para);
    void GetPara(EFFECT_UNDERLAY& para) const;

    CFieldTable<EFFECT_UNDERLAY> m_fields;

protected:
    BOOL OnInitDialog() override;

    afx_msg void OnMasterClicked();
    afx_msg void OnKindChanged();
    afx_msg void OnTatamiClicked();
    DECLARE_MESSAGE_MAP()

private:
    // Each kind's controls are enabled exactly while its switch is on.
    void ApplyEnableRules();
};

#pragma once
// The gradient-spacing page of the stitch-effect sheet: the fill's spacing runs between a maximum and a minimum
// along one of eight profiles, chosen by picture.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "STITCH_EFFECT.h"

class CEffectDegrade : public CBasePage
{
    DECLARE_DYNAMIC(CEffectDegrade)
public:
    enum { PATTERNS = 8 };

    CEffectDegrade();
    ~CEffectDegrade() override;

    void SetPara(const EFFECT_GRADIENT& para);
    void GetPara(EFFECT_GRADIENT& para) const;

    CFieldTable<EFFECT_GRADIENT> m_fields;

protected:
    BOOL OnInitDialog() override;

    afx_msg void OnPattern(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_bmpPattern[PATTERNS];
};

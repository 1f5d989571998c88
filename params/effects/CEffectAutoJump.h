#pragma once
// The automatic-jump page of the stitch-effect sheet: long moves between stitches become jumps, slanted
// straight across or along x and then y.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "STITCH_EFFECT.h"

class CEffectAutoJump : public CBasePage
{
    DECLARE_DYNAMIC(CEffectAutoJump)
public:
    CEffectAutoJump();
    ~CEffectAutoJump() override;

    void SetPara(const EFFECT_AUTOJUMP& para);
    void GetPara(EFFECT_AUTOJUMP& para) const;

    CFieldTable<EFFECT_AUTOJUMP> m_fields;

protected:
    BOOL OnInitDialog() override;

private:
    CBitmap m_bmpSlant;
    CBitmap m_bmpStraight;
};

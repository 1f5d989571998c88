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

    int m_bOn = 0;
    int m_nDirection = 0;  // 0 slant, 1 straight
    CFieldTable<EFFECT_AUTOJUMP> m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // The lengths keep what was typed into them.
    afx_msg void OnSlant();
    afx_msg void OnStraight();
    DECLARE_MESSAGE_MAP()

private:
    void ShowDirection();

    CBitmap m_bmpSlant;
    CBitmap m_bmpStraight;
};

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

    int m_nPattern = 0;
    int m_bOn = 0;
    CFieldTable<EFFECT_GRADIENT> m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnPattern(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    // Checks the stored pattern's radio; a pattern outside 0-7 changes none.
    void ShowPattern();

    CBitmap m_bmpPattern[PATTERNS];
};

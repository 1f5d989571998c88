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

    int m_bOn = 0;
    int m_nSide = 0;  // 0 both sides, 1 side A, 2 side B
    CFieldTable<EFFECT_COMPENSATE> m_fields;
    CComboBox m_listSide;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSaveControls();
    DECLARE_MESSAGE_MAP()
};

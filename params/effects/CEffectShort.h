#pragma once
// The short-stitch page of the stitch-effect sheet: where stitches crowd on one side, runs of up to five
// stitches are shortened to given percentages of their length (a triangle of rows 1 to 5).
#include "CBasePage.h"
#include "CFieldTable.h"
#include "STITCH_EFFECT.h"

class CEffectShort : public CBasePage
{
    DECLARE_DYNAMIC(CEffectShort)
public:
    enum { FRACTIONS = EFFECT_SHORT::FRACTIONS, COUNT_MIN = 1, COUNT_MAX = 5 };

    CEffectShort();
    ~CEffectShort() override;

    void SetPara(const EFFECT_SHORT& para);
    void GetPara(EFFECT_SHORT& para) const;

    int m_nCount = 0;   // stitches to shorten, as typed or chosen in the count list
    CComboBox m_listMethod;
    CComboBox m_listCount;
    CFieldTable<EFFECT_SHORT> m_fields;  // the ratio, then the fractions of the triangle

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSaveControls();
    afx_msg void OnCountChosen();
    DECLARE_MESSAGE_MAP()
};

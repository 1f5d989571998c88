#pragma once
// The chenille page: a member of the stitch-effect sheet that is never shown; it converts the chenille
// sub-record for the view. Lengths are millimetres in every display unit; the two steps are tenths of a
// millimetre in the record.
#include "CBasePage.h"
#include "CGeneralEdit.h"
#include "CShownValue.h"
#include "STITCH_EFFECT.h"

class CEffectTowel : public CBasePage
{
    DECLARE_DYNAMIC(CEffectTowel)
public:
    enum { OFFSETS = EFFECT_CHENILLE::OFFSETS, STEP_MAX = 255 };

    CEffectTowel();
    ~CEffectTowel() override;

    void SetPara(const EFFECT_CHENILLE& para);
    void GetPara(EFFECT_CHENILLE& para) const;

    int m_nKind = 0;       // 0 the stitch body only, 1 the chenille stitches only, 2 both
    int m_nDirection = 0;  // 0 clockwise, 1 counter-clockwise
    int m_nOffsetKind[2 * OFFSETS] = {};  // before the fill, then after it: 0 none, 1 loop, 2 chain
    int m_nFillPosition = 0;              // the offset set the page shows: 0 before the fill, 1 after
    CComboBox m_listKind;
    CComboBox m_listDirection;
    CComboBox m_listFillPosition;
    CComboBox m_listOffsetKind[OFFSETS];
    double m_dFillOffset = 0.0;
    CShownValue m_loopStep;   // millimetres
    CShownValue m_chainStep;  // millimetres
    double m_dOffset[2 * OFFSETS] = {};
    int m_bOn = 0;
    CGeneralEdit m_editFillOffset;
    CGeneralEdit m_editLoopStep;
    CGeneralEdit m_editChainStep;
    CGeneralEdit m_editOffset[OFFSETS];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSaveControls();
    afx_msg void OnOffsetKindChanged();
    afx_msg void OnFillPositionChanged();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The value field of an offset of the shown set is enabled, with the set's value, unless its kind is none.
    void ApplyOffsetRule();
};

#pragma once
// The chenille page: a member of the stitch-effect sheet that is never shown; it converts the chenille
// sub-record for the view. Lengths are millimetres in every display unit; the two steps are tenths of a
// millimetre in the record.
#include "CBasePage.h"
#include "CFieldTable.h"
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

    int m_nFillPosition = 0;  // the offset set the page shows: 0 before the fill, 1 after
    CComboBox m_listFillPosition;
    CFieldTable<EFFECT_CHENILLE> m_fields;        // the switch, kind, direction, fill offset and the two steps
    CFieldTable<EFFECT_CHENILLE> m_offsetFields;  // the offsets of the shown set, reloaded when the set changes

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSaveControls();
    afx_msg void OnOffsetKindChanged();
    afx_msg void OnFillPositionChanged();
    DECLARE_MESSAGE_MAP()

private:
    // The value fields show the shown set's values; that of an offset of kind none is greyed.
    void ApplyOffsetRule();

    EFFECT_CHENILLE m_offsets;  // the offsets of both sets, the shown set's as its fields last stored them
};

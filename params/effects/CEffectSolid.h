#pragma once
// The spherical-distortion page: a member of the stitch-effect sheet that is never shown; it converts the
// distortion sub-record for the view.
#include "CBasePage.h"
#include "STITCH_EFFECT.h"

class CEffectSolid : public CBasePage
{
    DECLARE_DYNAMIC(CEffectSolid)
public:
    CEffectSolid();
    ~CEffectSolid() override;

    void SetPara(const EFFECT_SPHERE& para);
    void GetPara(EFFECT_SPHERE& para) const;

    int m_bOn = 0;
    int m_nKind = 0;  // 0 perspective, 1 outside the sphere, 2 inside
    CComboBox m_listKind;
    CList<su_dPOINT> m_lstPoint;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSaveControls();
    DECLARE_MESSAGE_MAP()
};

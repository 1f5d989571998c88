#pragma once
// The spherical-distortion page: a member of the stitch-effect sheet that is never shown; it converts the
// distortion sub-record for the view.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "STITCH_EFFECT.h"

class CEffectSolid : public CBasePage
{
    DECLARE_DYNAMIC(CEffectSolid)
public:
    CEffectSolid();
    ~CEffectSolid() override;

    void SetPara(const EFFECT_SPHERE& para);
    void GetPara(EFFECT_SPHERE& para) const;

    CFieldTable<EFFECT_SPHERE> m_fields;
    CList<su_dPOINT> m_lstPoint;

protected:
    afx_msg void OnSaveControls();
    DECLARE_MESSAGE_MAP()
};

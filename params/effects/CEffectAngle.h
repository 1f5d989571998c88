#pragma once
// The smart-corner page of the stitch-effect sheet: corners of a centre-line satin below an angle are bevelled
// or capped, and no corner stitch grows past a maximum length.
#include "CBasePage.h"
#include "CGeneralEdit.h"
#include "CShownValue.h"
#include "STITCH_EFFECT.h"

class CEffectAngle : public CBasePage
{
    DECLARE_DYNAMIC(CEffectAngle)
public:
    CEffectAngle();
    ~CEffectAngle() override;

    void SetPara(const EFFECT_CORNER& para);
    void GetPara(EFFECT_CORNER& para) const;

    int m_bOn = 0;
    int m_bBevel = 0;
    int m_bCap = 0;
    double m_dBevelAngle = 0.0;  // degrees
    CShownValue m_bevelOverlap;
    double m_dCapAngle = 0.0;    // degrees
    CShownValue m_capOverlap;
    CShownValue m_maxLength;
    CGeneralEdit m_editBevelAngle;
    CGeneralEdit m_editBevelOverlap;
    CGeneralEdit m_editCapAngle;
    CGeneralEdit m_editCapOverlap;
    CGeneralEdit m_editMaxLength;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSaveControls();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

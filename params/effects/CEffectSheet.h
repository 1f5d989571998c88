#pragma once
// The stitch-effect sheet "针迹效果": one tab per effect of the object's stitch type. It keeps flexible split,
// sequins and rhinestones exclusive.
#include "CBaseSheet.h"
#include "CEffectAngle.h"
#include "CEffectAutoJump.h"
#include "CEffectCompensate.h"
#include "CEffectDegrade.h"
#include "CEffectRhinestone.h"
#include "CEffectSawtooth.h"
#include "CEffectSequin.h"
#include "CEffectShort.h"
#include "CEffectSolid.h"
#include "CEffectTexture.h"
#include "CEffectTowel.h"
#include "CEffectUnderlay.h"

class CEffectSheet : public CBaseSheet
{
    DECLARE_DYNAMIC(CEffectSheet)
public:
    CEffectSheet(LPCTSTR pszCaption, CWnd* pParent, UINT iSelectPage);
    ~CEffectSheet() override;

    // The pages in the order of their tabs; the spherical-distortion and chenille pages are never shown.
    CEffectAutoJump m_pageAutoJump;
    CEffectShort m_pageShort;
    CEffectCompensate m_pageCompensate;
    CEffectUnderlay m_pageUnderlay;
    CEffectAngle m_pageAngle;
    CEffectSawtooth m_pageSawtooth;
    CEffectDegrade m_pageDegrade;
    CEffectTexture m_pageTexture;
    CEffectSequin m_pageSequin;
    CEffectRhinestone m_pageRhinestone;
    CEffectSolid m_pageSolid;
    CEffectTowel m_pageTowel;

protected:
    // wParam: the number of the exclusive page switched on; the other two are switched off.
    afx_msg LRESULT OnEffectExclusive(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

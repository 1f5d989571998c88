#pragma once
// The flexible-split page "柔性分割" of the stitch-effect sheet: stitches split along a shape from the "Texture"
// library (shown as a thumbnail), laid out in rows and columns with sizes, rotation, indent, spacings and
// offsets. Switching it on switches sequins and rhinestones off.
#include "CExclusiveEffectPage.h"
#include "CFieldTable.h"
#include "CVectorWnd.h"
#include "MYCDC.h"
#include "STITCH_EFFECT.h"

class CEffectTexture : public CExclusiveEffectPage
{
    DECLARE_DYNAMIC(CEffectTexture)
public:
    enum { TYPES = 4 };

    CEffectTexture();
    ~CEffectTexture() override;

    void SetDrawContext(MYCDC* pContext) { m_pContext = pContext; }
    void SetPara(const FILL_PARA_TEXTRUE& para);
    // Moves the page's outline into the record.
    void GetPara(FILL_PARA_TEXTRUE& para);

    CFieldTable<FILL_PARA_TEXTRUE> m_fields;
    CVectorWnd m_wndShape;
    CList<su_dPOINT> m_points;
    CList<GROUP_INDEX> m_groups;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnSwitch();
    afx_msg void OnChooseShape();
    DECLARE_MESSAGE_MAP()

private:
    void ShowShape();

    MYCDC* m_pContext = nullptr;
    CBitmap m_bmpTypes[TYPES];
};

#pragma once
// The texture page "纹理针" of the stitch-type host: the texture's outline (from the "Texture" library, shown as
// a thumbnail), its tile size, the grid of copies, and the rows' spacing, length, minimum step, offset and
// randomness.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "CVectorWnd.h"
#include "MYCDC.h"
#include "STITCH_FILL.h"

class CStitchTextureDlg : public CBasePage
{
    DECLARE_DYNAMIC(CStitchTextureDlg)
public:
    CStitchTextureDlg();
    ~CStitchTextureDlg() override;

    void SetDrawContext(MYCDC* pContext) { m_pContext = pContext; }
    void SetPara(const STITCH_TEXTURE& para);
    void GetPara(STITCH_TEXTURE& para) const;

    CVectorWnd m_wndTexture;
    CList<su_dPOINT> m_points;
    CList<GROUP_INDEX> m_groups;
    CFieldTable<STITCH_TEXTURE> m_fields;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnChooseTexture();
    DECLARE_MESSAGE_MAP()

private:
    void ShowTexture();

    MYCDC* m_pContext = nullptr;
    CBitmap m_bmpTypes[3];
};

#pragma once
// The texture page "纹理针" of the stitch-type host: the texture's outline (from the "Texture" library, shown as
// a thumbnail), its tile size, the grid of copies, and the rows' spacing, length, minimum step, offset and
// randomness.
#include "CBasePage.h"
#include "CGeneralEdit.h"
#include "CShownValue.h"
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
    CGeneralEdit m_editSizeX;
    CGeneralEdit m_editSizeY;
    CGeneralEdit m_editColSpacing;
    CGeneralEdit m_editColOffset;
    CGeneralEdit m_editRowSpacing;
    CGeneralEdit m_editRowOffset;
    CGeneralEdit m_editStitchSpacing;
    CGeneralEdit m_editStitchLength;
    CGeneralEdit m_editMinStep;
    CGeneralEdit m_editOffset;
    CGeneralEdit m_editRandom;
    CList<su_dPOINT> m_points;
    CList<GROUP_INDEX> m_groups;
    int m_nType = 0;
    CShownValue m_sizeX;
    CShownValue m_sizeY;
    CShownValue m_colSpacing;
    CShownValue m_colOffset;
    CShownValue m_rowSpacing;
    CShownValue m_rowOffset;
    CShownValue m_stitchSpacing;
    CShownValue m_stitchLength;
    CShownValue m_minStep;
    CShownValue m_offset;
    CShownValue m_random;  // per cent

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void UpdateControls();
    afx_msg void OnTypeEdges();
    afx_msg void OnTypeOutside();
    afx_msg void OnTypeAll();
    afx_msg void OnChooseTexture();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void SetType(int nType);
    void ShowTexture();

    MYCDC* m_pContext = nullptr;
    CBitmap m_bmpTypes[3];
};

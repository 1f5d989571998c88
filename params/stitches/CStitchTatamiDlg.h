#pragma once
// The tatami stitch page "榻榻米" of the stitch-type host: spacing, stitch length, minimum spacing, randomness, the
// rows' tip shape, and how neighbouring rows' needle points are offset: by the offsets A and B, along a split
// line, or by a standard pattern chosen from the standard-pattern library with "选择图案".
#include "CBasePage.h"
#include "CGeneralEdit.h"
#include "CShownValue.h"
#include "STITCH_FILL.h"

class CStitchTatamiDlg : public CBasePage
{
    DECLARE_DYNAMIC(CStitchTatamiDlg)
public:
    enum { PATTERN_SIZE = STITCH_TATAMI::PATTERN_SIZE };

    CStitchTatamiDlg();
    ~CStitchTatamiDlg() override;

    void SetPara(const STITCH_TATAMI& para);
    void GetPara(STITCH_TATAMI& para) const;

    CComboBox m_listOffsetType;
    CGeneralEdit m_editSpacing;
    CGeneralEdit m_editLength;
    CGeneralEdit m_editMinSpacing;
    CGeneralEdit m_editRandom;
    CGeneralEdit m_editOffsetA;
    CGeneralEdit m_editOffsetB;
    CGeneralEdit m_editSplitAngle;
    int m_nOffsetType = 0;
    int m_nTip = 0;
    int m_nPatternCount = 0;
    CShownValue m_spacing;
    CShownValue m_length;
    CShownValue m_minSpacing;
    double m_dCarried40 = 0.0;
    CShownValue m_random;  // per cent
    CShownValue m_offsetA;
    CShownValue m_offsetB;
    CShownValue m_splitAngle;
    double m_dPattern[PATTERN_SIZE] = {};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void UpdateControls();
    afx_msg void OnChisel();
    afx_msg void OnSquare();
    afx_msg void OnTipShape();
    afx_msg void OnSelchangeOffsetType();
    afx_msg void OnChoosePattern();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void SetTip(int nTip);

    CBitmap m_bmpChisel;
    CBitmap m_bmpSquare;
    CBitmap m_bmpTip;
};

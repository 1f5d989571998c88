#pragma once
// The tatami stitch page "榻榻米" of the stitch-type host: spacing, stitch length, minimum spacing, randomness, the
// rows' tip shape, and how neighbouring rows' needle points are offset: by the offsets A and B, along a split
// line, or by a standard pattern chosen from the standard-pattern library with "选择图案".
#include "CBasePage.h"
#include "CFieldTable.h"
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

    int m_nPatternCount = 0;
    double m_dCarried40 = 0.0;
    CFieldTable<STITCH_TATAMI> m_fields;
    double m_dPattern[PATTERN_SIZE] = {};

protected:
    BOOL OnInitDialog() override;

    void UpdateControls();
    afx_msg void OnSelchangeOffsetType();
    afx_msg void OnChoosePattern();
    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_bmpChisel;
    CBitmap m_bmpSquare;
    CBitmap m_bmpTip;
};

#pragma once
// "字体转换": how TrueType letters become stitch outlines: the three styles, corner detection, separate serifs,
// the break angle, overlaps, the T and O connections and the fill of converted letters. 推荐值 restores the
// recommended values.
#include "CBaseDlg.h"
#include "CFieldTable.h"
#include "FONT_INFO.h"

class CFontConvert : public CBaseDlg
{
public:
    enum { STYLE_BOLD, STYLE_ITALIC, STYLE_UNDERLINE, STYLES };

    explicit CFontConvert(CWnd* pParent = nullptr);

    void SetFontInfo(const FONT_INFO* pInfo);
    void GetFontInfo(FONT_INFO* pInfo) const;
    void SetRecommended();

    int m_nStyle[STYLES] = {};
    int m_bMatchEnds = 0;
    int m_bSplitSerif = 0;
    int m_bBreakOn = 1;
    int m_bOverlap = 1;
    BYTE m_byFillType = 0;
    CFieldTable<FONT_INFO> m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnStyle(UINT nID);
    afx_msg void OnFillType(UINT nID);
    afx_msg void OnRecommended();
    DECLARE_MESSAGE_MAP()

private:
    void ShowChoices();
    CBitmap m_bmpStyle[STYLES];
};

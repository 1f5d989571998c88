#pragma once
// "字体转换": how TrueType letters become stitch outlines: the three styles, corner detection, separate serifs,
// the break angle (greyed while its check box is unticked), overlaps, the T and O connections and the fill of
// converted letters. 推荐值 restores the recommended values.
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

    CFieldTable<FONT_INFO> m_fields;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnRecommended();
    afx_msg void OnBreakClicked();
    DECLARE_MESSAGE_MAP()

private:
    // The break angle is edited only while 折断角度 is ticked.
    void EnableBreakAngle();
    CBitmap m_bmpStyle[STYLES];
};

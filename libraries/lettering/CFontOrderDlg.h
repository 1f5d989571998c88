#pragma once
// "顺序": the order in which the letters and lines are sewn (along a line, the lines, from the centre outward or
// alternating line by line) and how one letter joins the next. The order mode is one value that the centre check
// box, its two buttons and the alternate button show together; their clicks decide it.
#include "CBaseDlg.h"
#include "CFieldTable.h"
#include "FONT_INFO.h"

class CFontOrderDlg : public CBaseDlg
{
public:
    enum { MODE_PLAIN = 0, MODE_MIDDLE_OUT = 1, MODE_MIDDLE_TO_END = 2, MODE_ALTERNATE = 3 };

    explicit CFontOrderDlg(CWnd* pParent = nullptr);

    void SetFontInfo(const FONT_INFO* pInfo);
    void GetFontInfo(FONT_INFO* pInfo) const;

    int m_nRowOrder = 0;
    int m_nLineOrder = 0;
    int m_nOrderMode = 0;
    int m_nJoin = 0;
    CFieldTable<CFontOrderDlg> m_fields;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnCentre();
    afx_msg void OnCentreMode(UINT nID);
    afx_msg void OnAlternate();
    DECLARE_MESSAGE_MAP()

private:
    // The order mode set and shown, with the choices taken from the controls before.
    void ShowOrderMode(int nMode);

    CBitmap m_bmp[7];
};

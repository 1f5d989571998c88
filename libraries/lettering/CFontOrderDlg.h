#pragma once
// "顺序": the order in which the letters and lines are sewn (along a line, the lines, from the centre outward or
// alternating line by line) and how one letter joins the next.
#include "CBaseDlg.h"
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
    int m_bCentre = 0;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnRowOrder(UINT nID);
    afx_msg void OnLineOrder(UINT nID);
    afx_msg void OnCentre();
    afx_msg void OnCentreMode(UINT nID);
    afx_msg void OnAlternate();
    afx_msg void OnSelchangeJoin();
    DECLARE_MESSAGE_MAP()

private:
    void ShowChoices();
    CBitmap m_bmp[7];
};

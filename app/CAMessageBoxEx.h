#pragma once
// The program's own message box: one to three buttons and a system icon, sized to the prompt, centred
// on the screen, its texts following the active language.
#include "CDialog.h"
#include "CRect.h"
#include "CString.h"

class CAMessageBoxEx : public CDialog
{
public:
    // Button sets picked by the type code's low four bits.
    enum { SET_OK = 0, SET_YESNO = 1, SET_CANCELTRYCONTINUE = 2, SET_ABORTRETRYIGNORE = 3 };
    // Icon kinds picked by the type code's next four bits.
    enum { ICON_QUESTION = 0, ICON_WARNING = 1, ICON_INFORMATION = 2, ICON_ERROR = 3 };
    // The working buttons in screen order.
    static const UINT s_nWorkingButtons[3];

    // Where everything goes for a prompt of the measured size, in client pixels.
    struct Layout
    {
        int nWidth;
        int nHeight;
        CRect rcIcon;
        CRect rcText;
        CRect rcButtons[3];  // buttons 6, 7, 2
        BOOL bShowButtons[3];
    };

    CAMessageBoxEx(LPCTSTR lpszText, UINT nType);
    virtual ~CAMessageBoxEx();

    // sizeText: the text area, the widest line (or the width lines were wrapped at) and the height of all lines.
    Layout ComputeLayout(CSize sizeText, int nLineHeight) const;

    int GetButtonSet() const { return m_nButtonSet; }
    int GetIconKind() const { return m_nIconKind; }
    int GetButtonCount() const { return m_nButtonCount; }
    CSize GetBoxSize() const { return CSize(m_nWidth, m_nHeight); }

protected:
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);

    afx_msg void OnButton6();
    afx_msg void OnButton7();
    afx_msg void OnButton2();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void ChooseButtons(UINT nType);
    int TextLeft() const;
    int MaxTextWidth() const;
    CSize MeasureText(int& nLineHeight);
    void PlaceControls(const Layout& layout);
    void SetButtonTexts();
    void PlaceBox();
    void Finish(int nResult);

    CString m_strCaption;
    CString m_strText;
    int m_nButtonSet;
    BOOL m_bUseButton6;
    BOOL m_bUseButton7;
    BOOL m_bUseButton2;
    BOOL m_bShowIcon;
    int m_nWidth;
    int m_nHeight;
    int m_nTextWidth;
    int m_nTextHeight;
    int m_nButtonCount;
    int m_nResult;
    WINDOWPLACEMENT m_placement;
    int m_nIconKind;
};

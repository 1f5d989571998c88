#pragma once
// The lettering page "文字" inside the special page: the font (the embroidery-font families of the store first,
// without a picture, then the TrueType faces of the system, marked with their picture), height, width and italic
// angle, the baseline type, alignment, character and line spacing as percentages of the height or as lengths, and
// the text; its buttons open the conversion, layout and order dialogs on the page's working copy of the lettering
// record. Lengths follow the height; while the height field holds no number above 0 they stay as they are.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "FONT_INFO.h"

class CFontDlg : public CBasePage
{
    DECLARE_DYNAMIC(CFontDlg)
public:
    explicit CFontDlg(CWnd* pParent = nullptr);
    ~CFontDlg() override;

    void SetFontInfo(const FONT_INFO* pInfo);
    void GetFontInfo(FONT_INFO* pInfo) const;
    // The text as the record would store it holds no character (only line ends or control characters).
    bool IsTextEmpty() const;

    FONT_INFO m_font;  // the working copy; its height, width, italic and spacings live in the fields
    // The spacings also as lengths in the display unit, which the record does not keep.
    CFieldTable<FONT_INFO> m_fields;
    // The alignment and the baseline type, over the working copy, which the layout dialog edits too.
    CFieldTable<FONT_INFO> m_choices;
    int m_nLibraryFonts = 0;  // library families at the head of the font list
    CString m_strText;
    CString m_strLoaded;
    CComboBoxEx m_listFont;
    CComboBoxEx m_listBaseLine;
    CImageList m_imagesFont;
    CImageList m_imagesBaseLine;
    CEdit m_editText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSelchangeFont();
    afx_msg void OnChangeHeight();
    afx_msg void OnChangePlain();
    afx_msg void OnChangeCharPercent();
    afx_msg void OnChangeCharLength();
    afx_msg void OnChangeLinePercent();
    afx_msg void OnChangeLineLength();
    afx_msg void OnChangeText();
    afx_msg void OnConvert();
    afx_msg void OnLayout();
    afx_msg void OnOrder();
    DECLARE_MESSAGE_MAP()

private:
    enum Edited { CHAR_PERCENT, CHAR_LENGTH, LINE_PERCENT, LINE_LENGTH, HEIGHT };
    void FillFontList();
    void SelectFont();
    void FillBaseLineList();
    void SetLengthBounds();
    // Derives the lengths or percentages from the edited field; nothing while the height is not above 0.
    void Sync(Edited edited, CGeneralEdit& field);

    bool m_bSyncing = false;
    CBitmap m_bmpAlign[4];
};

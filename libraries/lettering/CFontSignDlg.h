#pragma once
// "符号选择", the symbol picker: a list of the TrueType faces and the ways of showing their symbols. Nothing in it
// changes the font name it is given, and nothing opens it yet (the page's 插入符号 stays hidden). It also turns
// every glyph of its face into design points (ConvertGlyphs).
#include "CHAR_PARA.h"
#include "CBaseDlg.h"

class CFontSignDlg : public CBaseDlg
{
public:
    // Glyphs are read at this height (logical units of the dialog's device context).
    enum { GLYPH_HEIGHT = 40, GLYPH_WIDTH = 20 };

    explicit CFontSignDlg(CWnd* pParent = nullptr);
    ~CFontSignDlg() override;

    void SetFontName(const CString& strName) { m_strFontName = strName; }
    void GetFontName(CString& strName) const { strName = m_strFontName; }
    // Replaces the list's records by one per character the face has, from the space up (the space without points);
    // codes the face lacks and surrogates are skipped.
    void ConvertGlyphs(CList<CHAR_PARA*>* pList);
    // Appends a GGO_BEZIER outline's contours to the record; false when a count runs past the bytes.
    static bool AppendOutline(const BYTE* pBytes, DWORD nBytes, CHAR_PARA& record);

    CComboBoxEx m_listFont;
    CList<CHAR_PARA*> m_glyphs{10};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    static void Clear(CList<CHAR_PARA*>& list);

    CString m_strFontName;
    CImageList m_images;
    CBitmap m_bmpViews[3];
};

#pragma once
// The open dialog of the program: the Explorer dialog with child template 393 below it, showing the full
// path, a preview and the size and counts of the selected file. Nothing is cached: every selection change,
// repaint and check-box click reads the file again.
#include "CFieldTable.h"
#include "ClassLib.h"
#include "PictureRefusal.h"

class CGdiplusPicture;

class COwnFileDlg : public CFileDialog
{
    DECLARE_DYNAMIC(COwnFileDlg)
public:
    enum FileTypeMode { MODE_PICTURES = 0, MODE_DESIGNS = 1, MODE_VECTORS = 2 };

    // The eight arguments of the file dialog; the dialog keeps its size. It is always the Explorer style with
    // its child template: bVistaStyle is taken for the argument order only.
    COwnFileDlg(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags, LPCTSTR lpszFilter,
                CWnd* pParentWnd, DWORD dwSize, BOOL bVistaStyle);
    ~COwnFileDlg() override;

    // Also selects the filter entry that matches the extension of m_strFilePath.
    void SetFileTypeMode(int nMode);

    // The painters of the three modes on any device context; the information fields are filled when the
    // dialog is open.
    void PaintPicturePreview(CDC* pDC, const CRect& rcPreview);
    void PaintDesignPreview(CDC* pDC, const CRect& rcPreview);
    void PaintVectorPreview(CDC* pDC, const CRect& rcPreview);

    // Upper-left, upper-right and lower-left corner of a nWidth x nHeight picture fitted into rect with its
    // aspect kept and centred.
    static void FitPicture(const CRect& rect, UINT nWidth, UINT nHeight, POINT corners[3]);
    // A picture's length in the display unit; empty without a resolution.
    static CString PictureLengthText(UINT nPixels, double dDpi);
    // A text in grey across the middle of the preview rectangle, broken into lines within its margins, in the font
    // (null: the DC's), as the preview says why it shows no picture.
    static void DrawNote(CDC* pDC, const CRect& rcPreview, const CString& strText, CFont* pFont);
    // The preview's rectangle in the dialog's client area: inside the frame, clear of its border and of the top line
    // of the group box.
    CRect GetPreviewRect() const;
    // What the preview says of a machine file that opening refuses, and why; empty for one that opens.
    static CString RefusalNotice(const CString& strPath);

    CEdit m_editPath;
    int m_bPreview = 0;
    int m_bShowInfo = 0;
    int m_nFileTypeMode = -1;  // paints nothing until SetFileTypeMode
    BYTE m_bSkipFirstChange = 1;
    CString m_strFilePath;
    CString m_strHeight;
    CString m_strWidth;
    CString m_strColorChanges;
    CString m_strStitchCount;
    // The two check boxes over m_bPreview and m_bShowInfo, which the callers set and read.
    CFieldTable<COwnFileDlg> m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnFileNameChange() override;

    afx_msg void OnPaint();
    afx_msg void OnBoxClicked();
    DECLARE_MESSAGE_MAP()

private:
    void WidenPathField();
    // Whether the mode previews the file of m_strFilePath: one the mode does not read, chosen under 所有文件, shows
    // nothing, neither its own picture nor the last file's.
    bool PreviewsFile() const;
    void ShowPreviewedPath();
    void PaintModePreview();
    void ShowInfoTexts();
    void EmptyInfoFields();
    // Empties the information and whitens the preview when no file is previewed.
    bool PaintWithoutFile(CDC* pDC, const CRect& rcPreview);
    void FormatPictureSize(const CGdiplusPicture& picture);
    void FormatExtents(const CRect& rcExtents);
    void DrawPicture(CDC* pDC, const CRect& rcPreview, const CGdiplusPicture& picture);
    // A text the preview shows instead of a picture, in the dialog's font.
    void DrawNotice(CDC* pDC, const CRect& rcPreview, const CString& strText);
    void PaintNativeDesign(CDC* pDC, const CRect& rcPreview);
    void PaintConvertedDesign(CDC* pDC, const CRect& rcPreview, bool bEdd);
    void PaintMachineFile(CDC* pDC, const CRect& rcPreview);
    void PaintDxfFile(CDC* pDC, const CRect& rcPreview);
};

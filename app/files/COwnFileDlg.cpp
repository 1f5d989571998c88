/*
 * Extends the Explorer open dialog with a child template that shows the chosen file's full path, a
 * preview, and its size, colour-change and stitch counts. A selection change (after the first), a
 * repaint or a click on either check box leads to PaintModePreview. That method takes the preview
 * rectangle from the frame control and dispatches on m_nFileTypeMode to the picture, design or
 * vector painter. Each painter first asks PreviewsFile, then reads the file again, formats
 * m_strHeight, m_strWidth and, for designs, the counts, shows them through ShowInfoTexts and draws
 * into the rectangle. SetFileTypeMode must be called before DoModal; until then the mode is -1,
 * which OnPaint ignores.
 */
#include "COwnFileDlg.h"

#include "Basora.h"
#include "CGdiplusPicture.h"
#include "CTessaloomDoc.h"
#include "Figora.h"
#include "FileDialogIds.h"
#include "Localisation.h"
#include "Needlora.h"
#include "Peekora.h"
#include "PictureRefusalText.h"
#include "SHARE_DATA.h"
#include "TSF_FILEHEAD.h"
#include "UnitScale.h"

#include <algorithm>
#include <initializer_list>

IMPLEMENT_DYNAMIC(COwnFileDlg, CFileDialog)

BEGIN_MESSAGE_MAP(COwnFileDlg, CFileDialog)
ON_WM_PAINT()
ON_BN_CLICKED(IDC_PREVIEW_CHECK, &COwnFileDlg::OnBoxClicked)
ON_BN_CLICKED(IDC_PREVIEW_INFO_CHECK, &COwnFileDlg::OnBoxClicked)
END_MESSAGE_MAP()

namespace
{
// The colour an empty, switched-off or refused preview shows.
const COLORREF WHITE = RGB(255, 255, 255);
// Buffer size of the archive that reads a native design; only its header is read before the
// archive is abandoned.
const int DESIGN_HEAD_BUFFER = 4096;
// Turns pixels over dots per inch into millimetres: 254 pixels at 100 dpi are 2.54 inches, or
// 64.516 mm.
const double MILLIMETRES_PER_INCH = 25.4;
const int NOTICE_MARGIN = 8;  // pixels left and right of a text the preview shows instead of a picture

// The text behind the last '.', the whole path when it has none.
CString ExtensionOf(const CString& strPath)
{
    // Searches from the end, so a dot in a folder name counts when the file part has none:
    // "C:\my.designs\folder" yields "designs\folder", which matches no extension.
    const int nDot = strPath.ReverseFind(_T('.'));
    return nDot < 0 ? strPath : strPath.Mid(nDot + 1);
}

// The mode lists below are lower case and compared exactly, so callers compare through this.
CString LowerExtensionOf(const CString& strPath)
{
    CString strExt = ExtensionOf(strPath);
    strExt.MakeLower();
    return strExt;
}

// Exact, case-sensitive comparison against each item; an empty list gives false.
bool IsOneOf(const CString& strText, std::initializer_list<LPCTSTR> list)
{
    return std::any_of(list.begin(), list.end(), [&](LPCTSTR item) { return strText == item; });
}

// The lower-case extensions a mode previews; every mode but pictures and designs takes vector files.
bool IsModeExtension(int nMode, const CString& strExt)
{
    // "emf" and "wmf" are in both the picture list and the vector list; any mode other than 0 and
    // 1, including -1, falls to the vector list.
    switch (nMode)
    {
    case COwnFileDlg::MODE_PICTURES:
        return IsOneOf(strExt, {_T("jpeg"), _T("jpg"), _T("jpe"), _T("jfif"), _T("gif"), _T("emf"), _T("wmf"),
                                _T("bmp"), _T("tif"), _T("tiff"), _T("png")});
    case COwnFileDlg::MODE_DESIGNS:
        return IsOneOf(strExt, {_T("tsf"), _T("dst"), _T("dsb"), _T("dsz"), _T("edd"), _T("tst")});
    default:
        return IsOneOf(strExt, {_T("dxf"), _T("emf"), _T("wmf")});
    }
}

// The 1-based filter entry of an upper-case extension in a mode's filter list; 0 when it has none.
int FilterIndexOf(int nMode, const CString& strExt)
{
    // nIndex is the 1-based position in the filter string the caller passes; spellings of one
    // format share an entry, so JPG, JPEG, JPE and JFIF all give 1, and TIF and TIFF give 5.
    struct Entry
    {
        int nMode;
        LPCTSTR pszExt;
        int nIndex;
    };
    // The mode numbers are written out as 0, 1 and 2, the values of MODE_PICTURES, MODE_DESIGNS
    // and MODE_VECTORS, and the extensions must be upper case to match.
    static const Entry entries[] = {
        {0, _T("JPG"), 1}, {0, _T("JPEG"), 1}, {0, _T("JPE"), 1}, {0, _T("JFIF"), 1}, {0, _T("BMP"), 2},
        {0, _T("PNG"), 3}, {0, _T("GIF"), 4},  {0, _T("TIF"), 5}, {0, _T("TIFF"), 5}, {0, _T("EMF"), 6},
        {0, _T("WMF"), 7}, {1, _T("TSF"), 1},  {1, _T("DST"), 2}, {1, _T("DSB"), 3},  {1, _T("DSZ"), 4},
        {1, _T("EDD"), 5}, {1, _T("TST"), 6},
        {2, _T("DXF"), 1}, {2, _T("EMF"), 2},  {2, _T("WMF"), 3},
    };
    // Linear scan; the first entry with both the mode and the extension wins, and a mode with no
    // entries, such as 5, always gives 0.
    for (const Entry& entry : entries)
        if (entry.nMode == nMode && strExt == entry.pszExt)
            return entry.nIndex;
    return 0;
}

bool CanReadFile(const CString& strPath)
{
    CFile file;
    // An empty path fails without an open attempt; shareDenyNone lets a file that another program
    // holds open still count as readable, and the CFile closes when it goes out of scope.
    return !strPath.IsEmpty() && file.Open(strPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary);
}

// A length in millimetres as the information block shows it.
CString FormatLength(double dMillimetres)
{
    CString strText;
    // ToUserUnit converts millimetres into the display unit before the two decimals are applied:
    // with a scale of 0.1, 64.516 mm show as "6.45".
    strText.Format(_T("%0.2f"), ToUserUnit(dMillimetres));
    return strText;
}

CString FormatCount(long nCount)
{
    CString strText;
    strText.Format(_T("%ld"), nCount);
    return strText;
}

void FillWhite(CDC* pDC, const CRect& rect)
{
    CBrush brush(WHITE);
    pDC->FillRect(rect, &brush);
}

// 1:1 into the rectangle; a reader that drew nothing leaves it white.
void CopyBitmapOrWhite(CDC* pDC, CBitmap& bitmap, const CRect& rect)
{
    // A reader that created no bitmap leaves the handle null.
    if (bitmap.GetSafeHandle() == nullptr)
    {
        FillWhite(pDC, rect);
        return;
    }
    CDC memoryDC;
    memoryDC.CreateCompatibleDC(pDC);
    // Copied pixel for pixel with no scaling, so the reader must already have drawn at the
    // rectangle's size; the old bitmap is selected back before DeleteDC so that the CBitmap's
    // owner can destroy it.
    CBitmap* pOldBitmap = memoryDC.SelectObject(&bitmap);
    pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memoryDC, 0, 0, SRCCOPY);
    memoryDC.SelectObject(pOldBitmap);
    memoryDC.DeleteDC();
}

// Only the header of a native design, into the scratch document's header; false for a file that cannot be
// read or whose header is damaged.
bool ReadDesignHead(const CString& strPath, CTessaloomDoc& doc)
{
    CFile file;
    // A file that cannot be opened counts as damaged too.
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return false;
    try
    {
        CArchive archive(&file, CArchive::load, DESIGN_HEAD_BUFFER);
        // Any CException that SerializeHead throws, as a truncated file makes it do, is taken as a
        // damaged header.
        doc.SerializeHead(archive);
        // Abort ends the load archive without the exceptions Close could raise; the rest of the
        // file stays unread.
        archive.Abort();
    }
    catch (CException* pException)
    {
        // MFC exceptions are heap objects caught by pointer, so the handler must delete this one
        // itself.
        pException->Delete();
        return false;
    }
    return true;
}
} // namespace

// Always the Explorer style, whatever the caller asks: the Vista style would drop the child template, and with
// it the preview and the information.
COwnFileDlg::COwnFileDlg(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD dwSize, BOOL /*bVistaStyle*/)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd, dwSize, FALSE),
      m_fields({CFieldTable<COwnFileDlg>::Flag(IDC_PREVIEW_CHECK, &COwnFileDlg::m_bPreview),
                CFieldTable<COwnFileDlg>::Flag(IDC_PREVIEW_INFO_CHECK, &COwnFileDlg::m_bShowInfo)},
               this)
{
    // The child template is what carries the path field, the preview and the information fields.
    m_ofn.Flags |= OFN_ENABLETEMPLATE;
    // Without the sizing flag the Explorer dialog keeps a fixed size, so the template's layout is
    // never stretched.
    m_ofn.Flags &= ~OFN_ENABLESIZING;
    m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_FILE_PREVIEW);
    // A null file name leaves m_strFilePath empty, as the construction test checks.
    CharToString(lpszFileName, m_strFilePath);
}

COwnFileDlg::~COwnFileDlg() = default;

void COwnFileDlg::SetFileTypeMode(int nMode)
{
    m_nFileTypeMode = nMode;
    // With no path there is no extension, and the filter index the caller set stays.
    if (m_strFilePath.IsEmpty())
        return;
    CString strExt = ExtensionOf(m_strFilePath);
    // Upper case because the filter table stores upper-case extensions: "a.Dsz" in design mode
    // becomes "DSZ", which selects entry 4.
    strExt.MakeUpper();
    // 0 means no entry for this mode and extension, and the index is then left alone.
    if (const int nIndex = FilterIndexOf(nMode, strExt))
        m_ofn.nFilterIndex = nIndex;
}

void COwnFileDlg::DoDataExchange(CDataExchange* pDX)
{
    CFileDialog::DoDataExchange(pDX);
    // Moves the two check boxes to and from m_bPreview and m_bShowInfo, in the direction pDX
    // gives.
    m_fields.Exchange(pDX);
    // Attaches m_editPath to the path field; WidenPathField and ShowPreviewedPath need it
    // attached.
    DDX_Control(pDX, IDC_PREVIEW_PATH, m_editPath);
}

BOOL COwnFileDlg::OnInitDialog()
{
    // The base call runs the data exchange, which shows the callers' check-box states and attaches
    // m_editPath before the path field is widened.
    CFileDialog::OnInitDialog();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_FILE_PREVIEW));
    WidenPathField();
    // A starting file that cannot be read, such as one that no longer exists, is dropped, so no
    // preview tries it and the path field stays empty.
    if (!CanReadFile(m_strFilePath))
        m_strFilePath.Empty();
    ShowPreviewedPath();
    return TRUE;
}

// The path field spans the whole Explorer dialog, less the room of the widest label column.
void COwnFileDlg::WidenPathField()
{
    CRect rcSpan;
    // Starts from this child's own client area in screen coordinates, so the span is at least as
    // wide as the template.
    GetClientRect(&rcSpan);
    ClientToScreen(&rcSpan);
    if (CWnd* pParent = GetParent())
    {
        // The parent is the Explorer dialog; the left and right edges of all its child windows
        // widen the span to the dialog's full width.
        for (HWND hChild = ::GetWindow(pParent->GetSafeHwnd(), GW_CHILD); hChild != nullptr;
             hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        {
            CRect rcChild;
            ::GetWindowRect(hChild, &rcChild);
            rcSpan.left = std::min(rcSpan.left, rcChild.left);
            rcSpan.right = std::max(rcSpan.right, rcChild.right);
        }
    }
    int nWidth = rcSpan.Width();
    if (CWnd* pLabel = GetDlgItem(IDC_PREVIEW_STITCHES_LABEL))
    {
        CRect rcLabel;
        pLabel->GetWindowRect(&rcLabel);
        // Leaves the width of the stitch label's column and a 20-pixel gap beside the field.
        nWidth -= rcLabel.Width() + 20;
    }
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    // Only the right edge changes; the field keeps its left edge, its top and its height.
    m_editPath.GetWindowPlacement(&placement);
    placement.rcNormalPosition.right = placement.rcNormalPosition.left + nWidth;
    m_editPath.SetWindowPlacement(&placement);
}

void COwnFileDlg::OnFileNameChange()
{
    // The dialog reports one selection change as it opens; ignoring it keeps the m_strFilePath the
    // caller set rather than the initial name, as the run test checks.
    if (m_bSkipFirstChange)
    {
        m_bSkipFirstChange = 0;
        return;
    }
    const CString strPath = GetPathName();
    // A path that cannot be opened for reading, an empty one included, changes nothing, and the
    // last preview stays.
    if (!CanReadFile(strPath))
        return;
    m_strFilePath = strPath;
    ShowPreviewedPath();
    PaintModePreview();
}

bool COwnFileDlg::PreviewsFile() const
{
    // Under an all-files filter in design mode, a ".bmp" gives "bmp", which is not in the design
    // list, so the preview and the path field stay empty.
    return !m_strFilePath.IsEmpty() && IsModeExtension(m_nFileTypeMode, LowerExtensionOf(m_strFilePath));
}

void COwnFileDlg::ShowPreviewedPath()
{
    m_editPath.SetWindowText(PreviewsFile() ? m_strFilePath : CString());
}

void COwnFileDlg::OnPaint()
{
    {
        // The paint DC lives only in this scope, so the update region is validated before the
        // preview draws through its own window DC.
        CPaintDC dc(this);
    }
    // A mode still at -1, or any value outside the three modes, paints nothing on a repaint.
    if (m_nFileTypeMode >= MODE_PICTURES && m_nFileTypeMode <= MODE_VECTORS)
        PaintModePreview();
}

// A box has turned itself on or off; the members take its state.
void COwnFileDlg::OnBoxClicked()
{
    // Copies both boxes into m_bPreview and m_bShowInfo before repainting, so the painter sees the
    // state that was just clicked.
    UpdateData(TRUE);
    PaintModePreview();
}

void COwnFileDlg::PaintModePreview()
{
    CWindowDC dc(this);
    // The rectangle is worked out again on each paint, from where the frame control is at that
    // moment.
    const CRect rcPreview = GetPreviewRect();
    switch (m_nFileTypeMode)
    {
    case MODE_PICTURES:
        PaintPicturePreview(&dc, rcPreview);
        break;
    case MODE_DESIGNS:
        PaintDesignPreview(&dc, rcPreview);
        break;
    default:
        PaintVectorPreview(&dc, rcPreview);
        break;
    }
}

CRect COwnFileDlg::GetPreviewRect() const
{
    CRect rect;
    // The frame control must exist, so this is only called while the template's window exists.
    GetDlgItem(IDC_PREVIEW_FRAME)->GetWindowRect(&rect);
    ScreenToClient(&rect);
    rect.left += 1;
    // The larger top inset keeps the preview clear of the group box's top line.
    rect.top += 7;
    rect.right -= 2;
    rect.bottom -= 2;
    return rect;
}

void COwnFileDlg::ShowInfoTexts()
{
    // Painters may run before the dialog has a window; then only the members are set.
    if (GetSafeHwnd() == nullptr)
        return;
    // Colour changes and stitch counts only mean something for designs; height and width show in
    // every mode while information is on.
    const bool bCounts = m_bShowInfo && m_nFileTypeMode == MODE_DESIGNS;
    SetDlgItemText(IDC_PREVIEW_HEIGHT, m_bShowInfo ? m_strHeight : CString());
    SetDlgItemText(IDC_PREVIEW_WIDTH, m_bShowInfo ? m_strWidth : CString());
    SetDlgItemText(IDC_PREVIEW_COLORS, bCounts ? m_strColorChanges : CString());
    SetDlgItemText(IDC_PREVIEW_STITCHES, bCounts ? m_strStitchCount : CString());
}

void COwnFileDlg::EmptyInfoFields()
{
    if (GetSafeHwnd() == nullptr)
        return;
    for (int nID : {IDC_PREVIEW_HEIGHT, IDC_PREVIEW_WIDTH, IDC_PREVIEW_COLORS, IDC_PREVIEW_STITCHES})
        SetDlgItemText(nID, _T(""));
}

bool COwnFileDlg::PaintWithoutFile(CDC* pDC, const CRect& rcPreview)
{
    // True means the block has been handled (fields emptied, rectangle white) and the caller must
    // stop.
    if (PreviewsFile())
        return false;
    EmptyInfoFields();
    FillWhite(pDC, rcPreview);
    return true;
}

// One reading of the file, reduced to the preview's size, for the sizes and the picture.
void COwnFileDlg::PaintPicturePreview(CDC* pDC, const CRect& rcPreview)
{
    if (PaintWithoutFile(pDC, rcPreview))
        return;
    // Each side is kept at 1 or more, so an empty rectangle never asks for a zero-sized reading.
    const CGdiplusPicture picture(m_strFilePath, std::max(rcPreview.Width(), 1), std::max(rcPreview.Height(), 1));
    FormatPictureSize(picture);
    ShowInfoTexts();
    DrawPicture(pDC, rcPreview, picture);
}

// Empty sizes for a picture that cannot be read or that reports no resolution.
void COwnFileDlg::FormatPictureSize(const CGdiplusPicture& picture)
{
    m_strWidth = PictureLengthText(picture.GetWidth(), picture.GetHorizontalDpi());
    m_strHeight = PictureLengthText(picture.GetHeight(), picture.GetVerticalDpi());
}

CString COwnFileDlg::PictureLengthText(UINT nPixels, double dDpi)
{
    // A zero or negative resolution gives an empty text rather than a division by it; the pixel
    // count is widened to double before multiplying, so 4294967295 pixels at 96000 dpi give
    // "1136376.76" without overflowing.
    return dDpi > 0.0 ? FormatLength(nPixels * MILLIMETRES_PER_INCH / dDpi) : CString();
}

void COwnFileDlg::DrawPicture(CDC* pDC, const CRect& rcPreview, const CGdiplusPicture& picture)
{
    FillWhite(pDC, rcPreview);
    // Whitened first, so both a switched-off preview and an empty rectangle end up white.
    if (!m_bPreview || rcPreview.IsRectEmpty())
        return;
    const UINT nWidth = picture.GetWidth();
    const UINT nHeight = picture.GetHeight();
    // A zero width or height means the picture was refused or could not be decoded; the reason
    // takes the place of the picture.
    if (nWidth == 0 || nHeight == 0)
    {
        DrawNotice(pDC, rcPreview, PictureRefusalText(picture.GetRefusal()));
        return;
    }
    POINT corners[3];
    // The three corners describe the fitted area, which Draw then fills with the picture.
    FitPicture(rcPreview, nWidth, nHeight, corners);
    picture.Draw(pDC->GetSafeHdc(), corners);
}

void COwnFileDlg::DrawNotice(CDC* pDC, const CRect& rcPreview, const CString& strText)
{
    // Without a window there is no dialog font, and the text uses the DC's current one.
    DrawNote(pDC, rcPreview, strText, GetSafeHwnd() != nullptr ? GetFont() : nullptr);
}

void COwnFileDlg::DrawNote(CDC* pDC, const CRect& rcPreview, const CString& strText, CFont* pFont)
{
    CRect rcText = rcPreview;
    // Leaves NOTICE_MARGIN pixels free on the left and right only; the text still uses the full
    // height.
    rcText.DeflateRect(NOTICE_MARGIN, 0);
    CFont* pOldFont = pFont != nullptr ? pDC->SelectObject(pFont) : nullptr;
    CRect rcNeeded = rcText;
    const UINT nFormat = DT_CENTER | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;
    // DT_CALCRECT measures the wrapped height at the same width without drawing anything, so the
    // second call breaks lines in the same places.
    pDC->DrawText(strText, rcNeeded, nFormat | DT_CALCRECT);
    // Centres vertically: a 100-pixel rectangle and a 32-pixel text move the top down by 34; a
    // text taller than the rectangle starts at its top.
    rcText.top += std::max(0, (rcText.Height() - rcNeeded.Height()) / 2);
    // A transparent background leaves the white fill behind the grey text; both settings are
    // restored afterwards.
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
    pDC->DrawText(strText, rcText, nFormat);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);
}

// In 64 bits, so that very large pictures do not overflow.
void COwnFileDlg::FitPicture(const CRect& rect, UINT nWidth, UINT nHeight, POINT corners[3])
{
    // A negative width or height counts as 0 here; 64-bit values hold products such as 4000000000
    // x 1000.
    const ULONGLONG nRectWidth = rect.Width() > 0 ? static_cast<ULONGLONG>(rect.Width()) : 0;
    const ULONGLONG nRectHeight = rect.Height() > 0 ? static_cast<ULONGLONG>(rect.Height()) : 0;
    LONG nBandX = 0;
    LONG nBandY = 0;
    if (nWidth != 0 && nHeight != 0)
    {
        // The picture's height when it is stretched to the full rectangle width; if that fits, the
        // leftover height is split into two equal bands above and below.
        const ULONGLONG nFitHeight = static_cast<ULONGLONG>(nHeight) * nRectWidth / nWidth;
        // 200x100 into 100x100: fitted height 50 < 100, band 25, corners (left, top+25) to (left,
        // bottom-25). Equal proportions fall to the else branch with a zero band.
        if (nFitHeight < nRectHeight)
            nBandY = static_cast<LONG>((nRectHeight - nFitHeight) / 2);
        else
            nBandX = static_cast<LONG>((nRectWidth - static_cast<ULONGLONG>(nWidth) * nRectHeight / nHeight) / 2);
    }
    // With a zero width or height both bands stay 0, and the corners span the whole rectangle.
    corners[0] = {rect.left + nBandX, rect.top + nBandY};
    corners[1] = {rect.right - nBandX, rect.top + nBandY};
    corners[2] = {rect.left + nBandX, rect.bottom - nBandY};
}

void COwnFileDlg::PaintDesignPreview(CDC* pDC, const CRect& rcPreview)
{
    if (PaintWithoutFile(pDC, rcPreview))
        return;
    const CString strExt = LowerExtensionOf(m_strFilePath);
    // Native designs carry their own header; "tst" and "edd" go to the converted painter; the
    // remaining design extensions, "dst", "dsb" and "dsz", go to the machine-file reader.
    if (strExt == _T("tsf"))
        PaintNativeDesign(pDC, rcPreview);
    else if (strExt == _T("tst") || strExt == _T("edd"))
        PaintConvertedDesign(pDC, rcPreview, strExt == _T("edd"));
    else
        PaintMachineFile(pDC, rcPreview);
}

// The header's own sizes and counts and the picture it carries; a damaged header shows nothing.
void COwnFileDlg::PaintNativeDesign(CDC* pDC, const CRect& rcPreview)
{
    // A scratch document that only hosts the header that is read and the draw context the header
    // picture needs.
    CTessaloomDoc doc(0);
    doc.InitDrawContext();
    const bool bRead = ReadDesignHead(m_strFilePath, doc);
    TSF_FILEHEAD& head = doc.m_FileHead;
    // A header that failed to read empties all four values, and the preview stays white.
    m_strHeight = bRead ? FormatLength(head.dHeight) : CString();
    m_strWidth = bRead ? FormatLength(head.dWidth) : CString();
    m_strColorChanges = bRead ? FormatCount(head.nColorChanges) : CString();
    m_strStitchCount = bRead ? FormatCount(head.nStitches) : CString();
    ShowInfoTexts();
    FillWhite(pDC, rcPreview);
    // The header's picture is drawn only when the header was read and the preview is on.
    if (bRead && m_bPreview)
        DrawBitmapFromBuff_Draw(pDC, rcPreview.left, rcPreview.top, rcPreview.Width(), rcPreview.Height(), head);
}

void COwnFileDlg::PaintConvertedDesign(CDC* pDC, const CRect& rcPreview, bool bEdd)
{
    // Converted designs never show information; the fields are emptied in every case.
    EmptyInfoFields();
    FillWhite(pDC, rcPreview);
    if (!m_bPreview)
        return;
    SHARE_DATA data;
    InitShareData(&data);
    // The path is copied into SHARE_DATA's fixed-size name buffer of PATH_LENGTH characters.
    StringToChar(m_strFilePath, SHARE_DATA::PATH_LENGTH, data.szFileName);
    if (bEdd)
        DrawEddBitmapFromBuff_Draw(pDC, rcPreview.left, rcPreview.top, rcPreview.Width(), rcPreview.Height(), data);
    else
        DrawTstBitmapFromBuff_Draw(pDC, rcPreview.left, rcPreview.top, rcPreview.Width(), rcPreview.Height(), data);
}

// Read once for the information and once more for the picture; a file the reader cannot decode shows
// zero sizes and counts and a white preview, and one that opening refuses says why instead of its picture.
void COwnFileDlg::PaintMachineFile(CDC* pDC, const CRect& rcPreview)
{
    // The first reading is only for the information; with information off, the members keep their
    // last values, but ShowInfoTexts shows them empty.
    if (m_bShowInfo)
    {
        CBitmap bitmap;
        CBitmap* pBitmap = &bitmap;
        CRect rcExtents(0, 0, 0, 0);
        int nColorChanges = 0;
        long nStitches = 0;
        GetFromFileToBitmap(pDC, m_strFilePath, rcPreview.Size(), &pBitmap, rcExtents, nColorChanges, nStitches);
        FormatExtents(rcExtents);
        m_strColorChanges = FormatCount(nColorChanges);
        m_strStitchCount = FormatCount(nStitches);
    }
    ShowInfoTexts();
    if (!m_bPreview)
    {
        FillWhite(pDC, rcPreview);
        return;
    }
    // Checked before the second reading: a refused file still shows the extents and counts from
    // the first reading, but the notice replaces its picture.
    const CString strNotice = RefusalNotice(m_strFilePath);
    if (!strNotice.IsEmpty())
    {
        FillWhite(pDC, rcPreview);
        DrawNotice(pDC, rcPreview, strNotice);
        return;
    }
    CBitmap bitmap;
    CBitmap* pBitmap = &bitmap;
    CRect rcExtents(0, 0, 0, 0);
    int nColorChanges = 0;
    long nStitches = 0;
    // A second, separate reading for the picture; only its bitmap is used.
    GetFromFileToBitmap(pDC, m_strFilePath, rcPreview.Size(), &pBitmap, rcExtents, nColorChanges, nStitches);
    CopyBitmapOrWhite(pDC, bitmap, rcPreview);
}

CString COwnFileDlg::RefusalNotice(const CString& strPath)
{
    // An empty reason means that opening accepts the file.
    const CString strWhy = CTessaloomDoc::TapeRefusal(strPath);
    if (strWhy.IsEmpty())
        return CString();
    CString strNotice = LoadLanguageStringCopy(IDS_PREVIEW_REFUSED);
    // The language string's %1 takes the reason, giving one full sentence for the preview.
    strNotice.Replace(L"%1", strWhy);
    return strNotice;
}

void COwnFileDlg::FormatExtents(const CRect& rcExtents)
{
    // The extents are converted by LogicValueToUser before formatting as lengths.
    m_strHeight = FormatLength(LogicValueToUser(rcExtents.Height()));
    m_strWidth = FormatLength(LogicValueToUser(rcExtents.Width()));
}

void COwnFileDlg::PaintVectorPreview(CDC* pDC, const CRect& rcPreview)
{
    if (PaintWithoutFile(pDC, rcPreview))
        return;
    // Only DXF has its own reader; EMF and WMF go through the picture painter and are fitted like
    // any picture.
    if (LowerExtensionOf(m_strFilePath) == _T("dxf"))
        PaintDxfFile(pDC, rcPreview);
    else
        PaintPicturePreview(pDC, rcPreview);
}

void COwnFileDlg::PaintDxfFile(CDC* pDC, const CRect& rcPreview)
{
    CBitmap bitmap;
    CBitmap* pBitmap = &bitmap;
    CRect rcExtents(0, 0, 0, 0);
    // One reading gives both the extents and the bitmap; the sizes are formatted even with
    // information off, which only hides them.
    GetDxfInfoToBitmap(pDC, m_strFilePath, rcPreview.Size(), &pBitmap, rcExtents);
    FormatExtents(rcExtents);
    ShowInfoTexts();
    if (m_bPreview)
        CopyBitmapOrWhite(pDC, bitmap, rcPreview);
    else
        FillWhite(pDC, rcPreview);
}

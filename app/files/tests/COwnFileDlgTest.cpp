// The open dialog with previews: filter entries, picture fitting, the painters on a memory context with
// the child template as their window, and real runs of the Explorer dialog.
#include "CBitmapDC.h"
#include "COwnFileDlg.h"
#include "FileDialogIds.h"
#include "HostilePictures.h"
#include "PictureRefusalText.h"
#include "SampleFiles.h"
#include "TestSupport.h"
#include "UnitScale.h"

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// Texts in failure messages, in the system code page.
void PrintTo(const CString& strText, std::ostream* pStream)
{
    *pStream << '"' << CStringA(strText).GetString() << '"';
}

namespace
{
// The colours a pixel can show: WHITE for an empty preview, RED for the test pictures, and GREY
// for the surface around the rectangle, which shows that a painter stayed inside it.
const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF RED = RGB(255, 0, 0);
const COLORREF GREY = RGB(128, 128, 128);
// Four entries in the order of FilterIndexOf's design entries, so tsf is 1 and dst is 2.
const LPCTSTR OPEN_FILTER =
    _T("Sorvane(*.TSF)|*.tsf|田岛(*.DST)|*.dst|百灵达(*.DSB)|*.dsb|ZSK(*.DSZ)|*.dsz||");
// The same four entries plus a fifth that lists every file, under which files the mode does not
// preview can be chosen.
const LPCTSTR OPEN_FILTER_WITH_ALL =
    _T("Sorvane(*.TSF)|*.tsf|田岛(*.DST)|*.dst|百灵达(*.DSB)|*.dsb|ZSK(*.DSZ)|*.dsz|所有文件 (*.*)|*.*||");
// The exact text of that entry, which CB_FINDSTRINGEXACT must match.
const LPCWSTR ALL_FILES = L"所有文件 (*.*)";

// GDI+ for the whole program, as the application starts it.
class GdiplusEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        Gdiplus::GdiplusStartupInput input;
        // The token from startup is kept for the shutdown once all tests have run.
        Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
    }
    void TearDown() override { Gdiplus::GdiplusShutdown(m_token); }

private:
    ULONG_PTR m_token = 0;
};
::testing::Environment* const g_pGdiplus = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

COwnFileDlg* NewOpenDialog(LPCTSTR pszFileName)
{
    // On the heap so that unique_ptr owns it; the vista flag is FALSE, which the constructor
    // ignores anyway.
    return new COwnFileDlg(TRUE, _T(".tsf |.dst |.dsb |.dsz"), pszFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           OPEN_FILTER, nullptr, 0, FALSE);
}

CString ItemText(CWnd& dialog, int nID)
{
    CString strText;
    dialog.GetDlgItemText(nID, strText);
    return strText;
}

// The preview rectangle as the dialog computes it, in the child's client coordinates.
CRect PreviewRectOf(CWnd& dialog)
{
    CRect rect;
    dialog.GetDlgItem(IDC_PREVIEW_FRAME)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    // Must keep the same insets as GetPreviewRect, or the screen checks read pixels outside the
    // preview.
    return CRect(rect.left + 1, rect.top + 7, rect.right - 2, rect.bottom - 2);
}

COLORREF ScreenPixel(CWnd& dialog, CPoint point)
{
    // Lets pending messages, paints among them, run first, so the screen shows the latest preview.
    CScriptHook::PumpMessages(200);
    dialog.ClientToScreen(&point);
    HDC hScreen = ::GetDC(nullptr);
    const COLORREF colour = ::GetPixel(hScreen, point.x, point.y);
    ::ReleaseDC(nullptr, hScreen);
    return colour;
}

void ClickButton(CWnd& dialog, int nID)
{
    // BM_CLICK goes through the button's own click handling, so the box toggles and BN_CLICKED
    // reaches OnBoxClicked.
    dialog.GetDlgItem(nID)->SendMessage(BM_CLICK, 0, 0);
}

// Keeps the display unit of a test local to it.
class CUnitScope
{
public:
    // g_dUnitScale is global; the destructor restores it even when an expectation fails in
    // between.
    explicit CUnitScope(double dScale) : m_dOld(g_dUnitScale) { g_dUnitScale = dScale; }
    ~CUnitScope() { g_dUnitScale = m_dOld; }

private:
    double m_dOld;
};
} // namespace

TEST(OwnFileDlg, ConstructionAddsTheChildTemplateAndKeepsTheSize)
{
    std::unique_ptr<COwnFileDlg> pDialog(NewOpenDialog(_T("C:\\designs\\rose.tsf")));
    EXPECT_TRUE(pDialog->m_ofn.Flags & OFN_ENABLETEMPLATE);
    EXPECT_FALSE(pDialog->m_ofn.Flags & OFN_ENABLESIZING);
    EXPECT_EQ(MAKEINTRESOURCE(IDD_FILE_PREVIEW), pDialog->m_ofn.lpTemplateName);
    // The first selection change is still to be skipped.
    EXPECT_EQ(1, pDialog->m_bSkipFirstChange);
    EXPECT_EQ(CString(_T("C:\\designs\\rose.tsf")), pDialog->m_strFilePath);
    EXPECT_TRUE(pDialog->m_strHeight.IsEmpty() && pDialog->m_strWidth.IsEmpty() &&
                pDialog->m_strColorChanges.IsEmpty() && pDialog->m_strStitchCount.IsEmpty());
    std::unique_ptr<COwnFileDlg> pUnnamed(NewOpenDialog(nullptr));
    EXPECT_TRUE(pUnnamed->m_strFilePath.IsEmpty());
}

TEST(OwnFileDlg, SetFileTypeModeSelectsTheFilterEntryOfTheExtension)
{
    // 9 is beyond every filter entry, so finding it after the call shows the index was left alone.
    const DWORD UNCHANGED = 9;
    struct Case
    {
        int nMode;
        LPCTSTR pszPath;
        DWORD nIndex;
    } cases[] = {
        {1, _T("C:\\d\\a.DST"), 2},       {1, _T("C:\\d\\a.tsf"), 1},     {1, _T("C:\\d\\a.dsb"), 3},
        {1, _T("C:\\d\\a.Dsz"), 4},       {0, _T("C:\\d\\b.tif"), 5},     {0, _T("C:\\d\\b.TIFF"), 5},
        {0, _T("C:\\d\\b.jfif"), 1},      {0, _T("C:\\d\\b.jpe"), 1},     {0, _T("C:\\d\\b.bmp"), 2},
        {0, _T("C:\\d\\b.png"), 3},       {0, _T("C:\\d\\b.gif"), 4},     {0, _T("C:\\d\\b.emf"), 6},
        {0, _T("C:\\d\\b.wmf"), 7},       {2, _T("C:\\d\\c.WMF"), 3},     {2, _T("C:\\d\\c.dxf"), 1},
        {2, _T("C:\\d\\c.emf"), 2},       {1, _T("C:\\d\\folder"), UNCHANGED},
        {1, _T("C:\\my.designs\\folder"), UNCHANGED}, {0, _T("C:\\d\\a.dst"), UNCHANGED},
        {2, _T("C:\\d\\a.tif"), UNCHANGED}, {5, _T("C:\\d\\a.tsf"), UNCHANGED}, {1, _T(""), UNCHANGED},
    };
    // The last five cases leave the index alone: a folder name with no dot, a dot in a folder
    // name, an extension of another mode, mode 5 with no table entries, and an empty path that
    // returns early.
    for (const Case& test : cases)
    {
        std::unique_ptr<COwnFileDlg> pDialog(NewOpenDialog(test.pszPath));
        pDialog->m_ofn.nFilterIndex = UNCHANGED;
        pDialog->SetFileTypeMode(test.nMode);
        EXPECT_EQ(test.nIndex, pDialog->m_ofn.nFilterIndex) << test.nMode << " " << CStringA(test.pszPath).GetString();
        EXPECT_EQ(test.nMode, pDialog->m_nFileTypeMode);
    }
}

TEST(OwnFileDlg, FitPictureKeepsTheAspectAndCentres)
{
    struct Case
    {
        CRect rect;
        UINT nWidth, nHeight;
        POINT upperLeft, upperRight, lowerLeft;
    } cases[] = {
        {CRect(10, 20, 110, 120), 200, 100, {10, 45}, {110, 45}, {10, 95}},   // wide: bands above and below
        {CRect(10, 20, 110, 120), 100, 200, {35, 20}, {85, 20}, {35, 120}},   // tall: bands left and right
        {CRect(0, 0, 300, 150), 600, 300, {0, 0}, {300, 0}, {0, 150}},         // same proportions
        {CRect(0, 0, 1000, 1000), 4000000000u, 2000000000u, {0, 250}, {1000, 250}, {0, 750}},  // no overflow
        {CRect(0, 0, 1000, 1000), 1, 4000000000u, {500, 0}, {500, 0}, {500, 1000}},
    };
    for (const Case& test : cases)
    {
        POINT corners[3] = {};
        // Second case: the fitted height 200*100/100 = 200 is not below 100, so the width is
        // 100*100/200 = 50 and the band (100-50)/2 = 25, giving x from 35 to 85.
        COwnFileDlg::FitPicture(test.rect, test.nWidth, test.nHeight, corners);
        EXPECT_EQ(test.upperLeft.x, corners[0].x);
        EXPECT_EQ(test.upperLeft.y, corners[0].y);
        EXPECT_EQ(test.upperRight.x, corners[1].x);
        EXPECT_EQ(test.upperRight.y, corners[1].y);
        EXPECT_EQ(test.lowerLeft.x, corners[2].x);
        EXPECT_EQ(test.lowerLeft.y, corners[2].y);
    }
}

// The child template as a window of its own inside a plain host, so that the painters can fill the
// information fields while they paint into a memory context.
class PreviewPainters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A popup host stands in for the Explorer dialog as the template's parent.
        ASSERT_TRUE(m_host.CreateEx(0, _T("STATIC"), _T(""), WS_POPUP, 0, 0, 800, 400, nullptr, nullptr));
        // Created without a name, so m_strFilePath starts empty until Open sets it.
        m_pDialog.reset(NewOpenDialog(nullptr));
    }
    void TearDown() override
    {
        if (m_pDialog->GetSafeHwnd() != nullptr)
            m_pDialog->DestroyWindow();
        m_host.DestroyWindow();
    }

    // The members are set before Create because OnInitDialog reads them: the data exchange shows
    // the boxes and an unreadable path is dropped.
    void Open(int nMode, const CString& strPath, BOOL bPreview, BOOL bShowInfo)
    {
        m_pDialog->SetFileTypeMode(nMode);
        m_pDialog->m_strFilePath = strPath;
        m_pDialog->m_bPreview = bPreview;
        m_pDialog->m_bShowInfo = bShowInfo;
        // The template is created as a modeless child, so the painters can be called directly,
        // with no Explorer dialog running.
        ASSERT_TRUE(m_pDialog->Create(IDD_FILE_PREVIEW, &m_host));
    }
    // Paints with the mode's painter into a grey surface; the fields are set to "x" first.
    void Paint()
    {
        // "x" in every field first, so an empty field after Paint proves that the painter emptied
        // it.
        for (int nID = IDC_PREVIEW_HEIGHT; nID <= IDC_PREVIEW_STITCHES; ++nID)
            m_pDialog->SetDlgItemText(nID, _T("x"));
        // Grey over the whole surface, so any pixel a painter draws outside m_rect shows up.
        m_surface.FillSolidRect(0, 0, 200, 200, GREY);
        switch (m_pDialog->m_nFileTypeMode)
        {
        case COwnFileDlg::MODE_PICTURES:
            m_pDialog->PaintPicturePreview(&m_surface, m_rect);
            break;
        case COwnFileDlg::MODE_DESIGNS:
            m_pDialog->PaintDesignPreview(&m_surface, m_rect);
            break;
        default:
            m_pDialog->PaintVectorPreview(&m_surface, m_rect);
            break;
        }
    }
    void ExpectFields(LPCTSTR pszHeight, LPCTSTR pszWidth, LPCTSTR pszColorChanges, LPCTSTR pszStitches)
    {
        EXPECT_EQ(CString(pszHeight), ItemText(*m_pDialog, IDC_PREVIEW_HEIGHT));
        EXPECT_EQ(CString(pszWidth), ItemText(*m_pDialog, IDC_PREVIEW_WIDTH));
        EXPECT_EQ(CString(pszColorChanges), ItemText(*m_pDialog, IDC_PREVIEW_COLORS));
        EXPECT_EQ(CString(pszStitches), ItemText(*m_pDialog, IDC_PREVIEW_STITCHES));
    }
    COLORREF Pixel(int x, int y) { return m_surface.GetPixel(x, y); }
    // A red picture twice as wide as high fitted into the box: white bands above and below, nothing outside the box;
    // nInset pixels of the red's edges are left unread.
    void ExpectWideRedPicture(int nInset)
    {
        EXPECT_EQ(WHITE, Pixel(60, 22)) << "band above";
        EXPECT_EQ(WHITE, Pixel(60, 43));
        EXPECT_EQ(RED, Pixel(60, 47 + nInset));
        EXPECT_EQ(RED, Pixel(11 + nInset, 70));
        EXPECT_EQ(RED, Pixel(108 - nInset, 70));
        EXPECT_EQ(RED, Pixel(60, 93 - nInset));
        EXPECT_EQ(WHITE, Pixel(60, 97)) << "band below";
        EXPECT_EQ(GREY, Pixel(60, 121)) << "nothing outside the rectangle";
        EXPECT_EQ(GREY, Pixel(9, 70));
    }
    bool IsRectWhite()
    {
        // Every pixel of the rectangle must be exactly white.
        for (int y = m_rect.top; y < m_rect.bottom; ++y)
            for (int x = m_rect.left; x < m_rect.right; ++x)
                if (Pixel(x, y) != WHITE)
                    return false;
        return true;
    }
    // The rectangle shows the text, as the preview says why it shows no picture, in the dialog's font on white, and
    // nothing outside the rectangle is touched.
    bool Says(PictureRefusal refusal) { return Says(PictureRefusalText(refusal)); }
    bool Says(const CString& strText)
    {
        // The expected picture is drawn by DrawNote itself into a white bitmap of the rectangle's
        // size, with the dialog's font, as DrawNotice uses it.
        CBitmapDC expected(m_rect.Width(), m_rect.Height(), nullptr, WHITE);
        const CRect rcExpected(0, 0, m_rect.Width(), m_rect.Height());
        COwnFileDlg::DrawNote(&expected, rcExpected, strText, m_pDialog->GetFont());
        for (int y = 0; y < m_rect.Height(); ++y)
            for (int x = 0; x < m_rect.Width(); ++x)
                if (Pixel(m_rect.left + x, m_rect.top + y) != expected.GetPixel(x, y))
                    return false;
        // A pixel left of the rectangle and one just below it must still be grey: the notice stays
        // inside.
        return Pixel(m_rect.left - 1, 70) == GREY && Pixel(60, m_rect.bottom) == GREY;
    }

    CWnd m_host;
    std::unique_ptr<COwnFileDlg> m_pDialog;
    // A 200x200 surface, large enough to hold m_rect and the pixels around it.
    CBitmapDC m_surface{200, 200, nullptr, GREY};
    // Inside the surface with room on every side, so pixels just outside can be checked.
    const CRect m_rect{10, 20, 110, 120};
    // Files are written into a scratch folder and read back by path, as in real use.
    CScratchFolder m_folder{_T("花样预览")};
};

TEST_F(PreviewPainters, PictureSizesComeFromTheResolutionInTheDisplayUnit)
{
    const CString strPath = m_folder.Write(_T("size.tif"), MakeTiff(254, 127, 100, 50, RED));
    // Preview off and information on: only the sizes are checked, and the rectangle must stay
    // white.
    Open(COwnFileDlg::MODE_PICTURES, strPath, FALSE, TRUE);
    Paint();
    // 254 pixels at 100 dpi and 127 at 50 dpi both come to 64.516 mm.
    ExpectFields(_T("64.52"), _T("64.52"), _T(""), _T(""));
    {
        // A scale of 0.1 shows the same lengths in a unit ten times as large, so they read "6.45".
        CUnitScope centimetres(0.1);
        Paint();
        ExpectFields(_T("6.45"), _T("6.45"), _T(""), _T(""));
    }
    EXPECT_TRUE(IsRectWhite()) << "preview off";
    // The click goes through OnBoxClicked, which reads the box into m_bShowInfo.
    ClickButton(*m_pDialog, IDC_PREVIEW_INFO_CHECK);
    EXPECT_FALSE(m_pDialog->m_bShowInfo);
    Paint();
    ExpectFields(_T(""), _T(""), _T(""), _T(""));
}

TEST_F(PreviewPainters, AWidePictureIsCentredWithWhiteBandsAboveAndBelow)
{
    // 3780 pixels per metre, about 96 dpi, so 100 pixels come to 100 * 25.4 / 96.012 = 26.46 mm.
    const CString strPath = m_folder.Write(_T("wide.bmp"), MakeBmp(200, 100, RED, 3780, 3780));
    Open(COwnFileDlg::MODE_PICTURES, strPath, TRUE, TRUE);
    Paint();
    ExpectWideRedPicture(0);
    ExpectFields(_T("26.46"), _T("52.91"), _T(""), _T(""));  // 3780 pixels per metre are 96.012 dpi
    // Switching the preview off whitens the rectangle even though the picture was drawn before.
    m_pDialog->m_bPreview = FALSE;
    Paint();
    EXPECT_TRUE(IsRectWhite());
}

// A metafile is fitted into the box as any picture: a frame twice as wide as high fills the box's width,
// centred, with white bands above and below, in the picture and the vector mode alike.
TEST_F(PreviewPainters, AMetafileIsScaledIntoTheBox)
{
    // Three metafiles with the same 2:1 frame: one at the origin, one moved away, and one ten
    // times larger; all must fill the box the same way.
    const CString strAtZero = m_folder.Write(_T("wide.emf"), MakeEmf(4000, 2000, RED));
    const CString strAway = m_folder.Write(_T("away.emf"), MakeEmf(4000, 2000, RED, {30000, 20000}));
    const CString strLarge = m_folder.Write(_T("large.emf"), MakeEmf(40000, 20000, RED));
    for (const CString& strPath : {strAtZero, strAway, strLarge})
    for (int nMode : {COwnFileDlg::MODE_PICTURES, COwnFileDlg::MODE_VECTORS})
    {
        SCOPED_TRACE(::testing::Message() << CStringA(strPath).GetString() << " mode " << nMode);
        // Open creates a window, so each combination starts from a new dialog.
        m_pDialog->DestroyWindow();
        m_pDialog.reset(NewOpenDialog(nullptr));
        Open(nMode, strPath, TRUE, TRUE);
        Paint();
        // An inset of 1 allows for the metafile's edge pixels.
        ExpectWideRedPicture(1);
    }
}

TEST(OwnFileDlg, PictureLengthsNeedAResolution)
{
    // Scale 1.0 so the lengths read in millimetres.
    CUnitScope millimetres(1.0);
    EXPECT_EQ(CString(_T("64.52")), COwnFileDlg::PictureLengthText(254, 100.0));
    // 127 pixels at 50 dpi are the same 2.54 inches as 254 at 100.
    EXPECT_EQ(CString(_T("64.52")), COwnFileDlg::PictureLengthText(127, 50.0));
    EXPECT_EQ(CString(_T("0.00")), COwnFileDlg::PictureLengthText(0, 96.0));
    EXPECT_EQ(CString(), COwnFileDlg::PictureLengthText(100, 0.0)) << "no division by zero";
    EXPECT_EQ(CString(), COwnFileDlg::PictureLengthText(100, -72.0));
    // The largest UINT pixel count still gives a finite length with two decimals.
    EXPECT_EQ(CString(_T("1136376.76")), COwnFileDlg::PictureLengthText(4294967295u, 96000.0));
}

// Wine's GDI+ gives a picture without resolution 96 dpi; whatever it reports, nothing breaks.
TEST_F(PreviewPainters, UnreadablePicturesAndNoResolutionLeaveEmptySizes)
{
    const CString strNoDpi = m_folder.Write(_T("nodpi.tif"), MakeTiff(40, 20, 0, 0, RED));
    // A TIFF with no resolution in it; whatever resolution the decoder then reports, the height
    // field must hold either nothing or a finite number.
    Open(COwnFileDlg::MODE_PICTURES, strNoDpi, TRUE, TRUE);
    Paint();
    const CString strHeight = ItemText(*m_pDialog, IDC_PREVIEW_HEIGHT);
    EXPECT_TRUE(strHeight.IsEmpty() || std::isfinite(_wtof(strHeight))) << CStringA(strHeight).GetString();
    EXPECT_EQ(-1, strHeight.Find(_T("inf")));

    // Only the PNG signature's first bytes followed by junk: the picture cannot be read, so the
    // sizes are empty and the reason takes the picture's place.
    m_pDialog->m_strFilePath = m_folder.Write(_T("broken.png"), {0x89, 'P', 'N', 'G', 1, 2, 3});
    Paint();
    ExpectFields(_T(""), _T(""), _T(""), _T(""));
    EXPECT_TRUE(Says(PictureRefusal::UNREADABLE));
    // A different reason must not match, which shows that Says tells texts apart.
    EXPECT_FALSE(Says(PictureRefusal::TOO_MANY_PIXELS));
    // A refused picture with the preview off shows plain white, with no notice.
    m_pDialog->m_bPreview = FALSE;
    Paint();
    EXPECT_TRUE(IsRectWhite()) << "preview off";
}

// The campaign's pictures announce gigabytes in a few bytes, and indexed pictures without their colour tables gave
// the decoder a null colour map: refused from their headers, they preview saying why.
TEST_F(PreviewPainters, PicturesAnnouncingMoreThanTheyHoldPreviewSayingWhy)
{
    // Opened without a file; each case then sets the path and paints again in the same window.
    Open(COwnFileDlg::MODE_PICTURES, CString(), TRUE, TRUE);
    const struct
    {
        LPCTSTR pszName;
        std::vector<BYTE> bytes;
        PictureRefusal refusal;
    } cases[] = {
        {_T("huge.bmp"), HostilePictures::Bmp(30000, 30000), PictureRefusal::TOO_MANY_PIXELS},
        {_T("wide.bmp"), HostilePictures::Bmp(1 << 24, 4), PictureRefusal::SIDE_TOO_LONG},
        {_T("bits.tif"), HostilePictures::Tiff(0x1A000000), PictureRefusal::UNREADABLE},
        {_T("over.png"), HostilePictures::Png(8193, 8192), PictureRefusal::TOO_MANY_PIXELS},
        {_T("text.png"), HostilePictures::PngAnnouncingChunk("tEXt", 0x7FFFFFFF), PictureRefusal::UNREADABLE},
        {_T("nocolour.gif"), HostilePictures::GifWithoutColourTables(), PictureRefusal::UNREADABLE},
        {_T("nocolour.bmp"), HostilePictures::PaletteBmp(8, 0, 0), PictureRefusal::UNREADABLE},
        {_T("nocolour.png"), HostilePictures::PalettePng(false), PictureRefusal::UNREADABLE},
        {_T("nocolour.tif"), HostilePictures::PaletteTiff(0), PictureRefusal::UNREADABLE},
    };
    // Each file's header claims more than it holds, or lacks the colour table it needs, and is
    // refused from the header alone, with the matching reason.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CStringA(c.pszName).GetString());
        m_pDialog->m_strFilePath = m_folder.Write(c.pszName, c.bytes);
        Paint();
        ExpectFields(_T(""), _T(""), _T(""), _T(""));
        EXPECT_TRUE(Says(c.refusal));
    }
}

TEST_F(PreviewPainters, ANativeDesignShowsItsHeaderValuesReadAfreshEachTime)
{
    // Shows as height 7.25, width 12.50, 5 colour changes and 1234 stitches.
    const CString strPath = m_folder.Write(_T("rose.tsf"), MakeDesignHead(12.5, 7.25, 1234, 5));
    Open(COwnFileDlg::MODE_DESIGNS, strPath, FALSE, TRUE);
    Paint();
    ExpectFields(_T("7.25"), _T("12.50"), _T("5"), _T("1234"));
    EXPECT_TRUE(IsRectWhite());

    // The same file rewritten with new values; the next paint must show them.
    m_folder.Write(_T("rose.tsf"), MakeDesignHead(30.0, 40.0, 99, 2));
    Paint();  // nothing is cached
    ExpectFields(_T("40.00"), _T("30.00"), _T("2"), _T("99"));

    // With information off, the fields are empty while the member keeps the last value.
    m_pDialog->m_bShowInfo = FALSE;
    m_pDialog->m_bPreview = TRUE;
    Paint();
    ExpectFields(_T(""), _T(""), _T(""), _T(""));
    EXPECT_EQ(CString(_T("40.00")), m_pDialog->m_strHeight);
}

TEST_F(PreviewPainters, ANativeDesignWithStitchesShowsTheHeaderPicture)
{
    const CString strTape = m_folder.Write(_T("square.dst"), MakeSquareDst());
    // A native header built from a stitch file, so its header picture has stitches to draw.
    const CString strPath = m_folder.Write(_T("square.tsf"), MakeDesignHeadFromTape(strTape));
    Open(COwnFileDlg::MODE_DESIGNS, strPath, TRUE, TRUE);
    Paint();
    EXPECT_EQ(CString(_T("20.00")), ItemText(*m_pDialog, IDC_PREVIEW_WIDTH));
    EXPECT_FALSE(IsRectWhite()) << "the engine paints the header's picture";
    // Just left of the rectangle stays grey: the engine keeps to the rectangle.
    EXPECT_EQ(GREY, Pixel(9, 70));
    m_pDialog->m_bPreview = FALSE;
    Paint();
    EXPECT_TRUE(IsRectWhite());
}

TEST_F(PreviewPainters, ADamagedNativeDesignShowsNothingAndTheDialogStaysUsable)
{
    std::vector<BYTE> bytes = MakeDesignHead(12.5, 7.25, 1234, 5);
    // Only the first 10 bytes of a valid header; reading it fails.
    const CString strTruncated = m_folder.Write(_T("cut.tsf"), std::vector<BYTE>(bytes.begin(), bytes.begin() + 10));
    Open(COwnFileDlg::MODE_DESIGNS, strTruncated, TRUE, TRUE);
    Paint();
    ExpectFields(_T(""), _T(""), _T(""), _T(""));
    EXPECT_TRUE(IsRectWhite());

    bytes[20] = 0xFF;
    bytes[21] = 0xFF;
    bytes[22] = 0xFF;
    bytes[23] = 0xFF;  // a negative stitch count
    m_pDialog->m_strFilePath = m_folder.Write(_T("bad.tsf"), bytes);
    Paint();
    ExpectFields(_T(""), _T(""), _T(""), _T(""));
    EXPECT_TRUE(IsRectWhite());

    // A valid file after the damaged ones shows its values, so a failed reading leaves nothing
    // stuck.
    m_pDialog->m_strFilePath = m_folder.Write(_T("good.tsf"), MakeDesignHead(1.0, 2.0, 3, 4));
    Paint();
    ExpectFields(_T("2.00"), _T("1.00"), _T("4"), _T("3"));
}

TEST_F(PreviewPainters, ConvertedDesignsShowAnEmptyBlock)
{
    // Eight bytes that are no design; the fields stay empty whatever the engine draws.
    for (LPCTSTR pszName : {_T("shirt.tst"), _T("shirt.edd")})
    {
        const CString strPath = m_folder.Write(pszName, {1, 2, 3, 4, 5, 6, 7, 8});
        for (BOOL bPreview : {FALSE, TRUE})
        {
            m_pDialog->m_strFilePath = strPath;
            m_pDialog->m_bPreview = bPreview;
            // The window is created on the first pass only; later passes change the members
            // directly.
            if (m_pDialog->GetSafeHwnd() == nullptr)
                Open(COwnFileDlg::MODE_DESIGNS, strPath, bPreview, TRUE);
            Paint();
            ExpectFields(_T(""), _T(""), _T(""), _T(""));
            EXPECT_EQ(GREY, Pixel(9, 70)) << "the engine keeps to the rectangle";
            if (!bPreview)
            {
                EXPECT_TRUE(IsRectWhite());
            }
        }
    }
}

TEST_F(PreviewPainters, AMachineFileShowsItsExtentsAndCountsAndItsStitches)
{
    const CString strPath = m_folder.Write(_T("square.dst"), MakeSquareDst());
    Open(COwnFileDlg::MODE_DESIGNS, strPath, TRUE, TRUE);
    Paint();
    // The square file comes to 1.00 high and 20.00 wide, with 1 colour change and 6 stitches.
    ExpectFields(_T("1.00"), _T("20.00"), _T("1"), _T("6"));
    EXPECT_FALSE(IsRectWhite()) << "the reader's picture is copied";
    EXPECT_EQ(GREY, Pixel(9, 70));

    m_pDialog->m_bPreview = FALSE;
    Paint();
    EXPECT_TRUE(IsRectWhite());
    // The square file opens, so it has no refusal notice.
    EXPECT_EQ(CString(), COwnFileDlg::RefusalNotice(strPath));
}

// Files that opening refuses say so and why in the preview, by the reading that opens them; the information stays.
TEST_F(PreviewPainters, AMachineFileThatOpeningRefusesSaysWhyInsteadOfItsPicture)
{
    const struct
    {
        const wchar_t* pszName;
        std::vector<BYTE> bytes;
        const wchar_t* pszWhy;
        const wchar_t* pszHeight;
        const wchar_t* pszWidth;
        const wchar_t* pszRecords;
    } cases[] = {
        {L"wide.dst", MakeWideDst(), L"针迹超出了 2 x 2 米的设计范围", L"1.00", L"2500.00", L"210"},
        {L"unended.dsz", MakeUnendedDsz(), L"文件缺少结束记录", L"10.00", L"10.00", L"3"},
        {L"short.dsb", std::vector<BYTE>(100, 0x41), L"文件不足 512 字节", L"0.00", L"0.00", L"0"},
    };
    // One window for every case; each case only changes the path and the preview state.
    Open(COwnFileDlg::MODE_DESIGNS, CString(), TRUE, TRUE);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        m_pDialog->m_strFilePath = m_folder.Write(c.pszName, c.bytes);
        const CString strNotice = COwnFileDlg::RefusalNotice(m_pDialog->m_strFilePath);
        // The notice is the language string with the reason put into it.
        EXPECT_EQ(CString(L"无法打开此文件：") + c.pszWhy + L"。", strNotice);
        m_pDialog->m_bPreview = TRUE;
        Paint();
        // The information of a refused file stays; colour changes read 0 in all three cases.
        ExpectFields(c.pszHeight, c.pszWidth, _T("0"), c.pszRecords);
        EXPECT_TRUE(Says(strNotice)) << "the notice in place of the picture";
        m_pDialog->m_bPreview = FALSE;
        Paint();
        // With the preview off, even a refused file shows only white.
        EXPECT_TRUE(IsRectWhite());
    }
}

TEST_F(PreviewPainters, ADxfShowsItsExtentsWithoutCounts)
{
    const CString strPath = m_folder.Write(_T("line.dxf"), MakeLineDxf());
    // Information off for the first paint, so the fields stay empty while the members are filled.
    Open(COwnFileDlg::MODE_VECTORS, strPath, TRUE, FALSE);
    Paint();
    ExpectFields(_T(""), _T(""), _T(""), _T(""));
    EXPECT_EQ(CString(_T("5.00")), m_pDialog->m_strHeight) << "sizes are formatted whatever the information state";
    EXPECT_EQ(CString(_T("10.00")), m_pDialog->m_strWidth);
    EXPECT_FALSE(IsRectWhite());
    m_pDialog->m_bShowInfo = TRUE;
    // A DXF holding nothing but its end marker: zero extents and nothing drawn.
    m_pDialog->m_strFilePath = m_folder.Write(_T("blank.dxf"), {'0', '\r', '\n', 'E', 'O', 'F', '\r', '\n'});
    Paint();
    ExpectFields(_T("0.00"), _T("0.00"), _T(""), _T(""));
    EXPECT_TRUE(IsRectWhite());
}

TEST_F(PreviewPainters, WithoutAFileEveryPainterEmptiesTheBlock)
{
    for (int nMode : {COwnFileDlg::MODE_PICTURES, COwnFileDlg::MODE_DESIGNS, COwnFileDlg::MODE_VECTORS})
    {
        // The window is created once; later modes only call SetFileTypeMode and empty the path.
        if (m_pDialog->GetSafeHwnd() == nullptr)
            Open(nMode, CString(), TRUE, TRUE);
        m_pDialog->SetFileTypeMode(nMode);
        m_pDialog->m_strFilePath.Empty();
        Paint();
        ExpectFields(_T(""), _T(""), _T(""), _T(""));
        EXPECT_TRUE(IsRectWhite());
    }
}

class OwnFileDlgRun : public ::testing::Test
{
protected:
    // The hook calls m_onIdle once the modal dialog is idle; TearDown fails the test if a dialog
    // had to be closed by timing out.
    void SetUp() override { AfxSetModalHook(&m_hook); }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a dialog was left open";
    }
    CScriptHook m_hook;
    // Scratch folder for files the Explorer dialog lists and the user picks.
    CScratchFolder m_folder{_T("花样预览")};
};

TEST_F(OwnFileDlgRun, TheFirstChangeIsSkippedTheNextPreviewsAndOkReturnsThePath)
{
    const CString strFirst = m_folder.Write(_T("a.tsf"), MakeDesignHead(12.5, 7.25, 1234, 5));
    const CString strLast = m_folder.Write(_T("b.tsf"), MakeDesignHead(30.0, 40.0, 99, 2));
    m_folder.Write(_T("c.dst"), MakeSquareDst());
    std::unique_ptr<COwnFileDlg> pDialog(NewOpenDialog(strFirst));
    COwnFileDlg& dlg = *pDialog;
    dlg.SetFileTypeMode(COwnFileDlg::MODE_DESIGNS);
    // The initial name is a.tsf, but m_strFilePath names b.tsf; since the opening change is
    // skipped, b.tsf is what the first paint previews.
    dlg.m_strFilePath = strLast;
    dlg.m_bPreview = TRUE;
    dlg.m_bShowInfo = TRUE;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        ASSERT_NE(nullptr, dlg.GetSafeHwnd());
        dlg.UpdateWindow();
        EXPECT_EQ(0, dlg.m_bSkipFirstChange);
        EXPECT_EQ(strLast, dlg.m_strFilePath) << "the change at opening is ignored";
        EXPECT_EQ(strLast, ItemText(dlg, IDC_PREVIEW_PATH));
        EXPECT_EQ(CString(_T("99")), ItemText(dlg, IDC_PREVIEW_STITCHES)) << "the first paint previews";
        EXPECT_EQ(static_cast<UINT>(BST_CHECKED), dlg.IsDlgButtonChecked(IDC_PREVIEW_CHECK));
        EXPECT_EQ(static_cast<UINT>(BST_CHECKED), dlg.IsDlgButtonChecked(IDC_PREVIEW_INFO_CHECK));
        CRect rcPath;
        dlg.GetDlgItem(IDC_PREVIEW_PATH)->GetWindowRect(&rcPath);
        CRect rcChild;
        dlg.GetClientRect(&rcChild);
        // Wider than half the child's client area, which only the widening reaches.
        EXPECT_GT(rcPath.Width(), rcChild.Width() / 2) << "the path field is widened";

        // Picking a.tsf in the Explorer list goes through OnFileNameChange and repaints with its
        // header values.
        ASSERT_TRUE(SelectExplorerFile(info.hWnd, L"a"));
        EXPECT_EQ(strFirst, dlg.m_strFilePath);
        EXPECT_EQ(strFirst, ItemText(dlg, IDC_PREVIEW_PATH));
        EXPECT_EQ(CString(_T("1234")), ItemText(dlg, IDC_PREVIEW_STITCHES));
        EXPECT_EQ(CString(_T("7.25")), ItemText(dlg, IDC_PREVIEW_HEIGHT));

        // Each click repaints at once, with the state it has just set.
        ClickButton(dlg, IDC_PREVIEW_INFO_CHECK);
        EXPECT_FALSE(dlg.m_bShowInfo);
        EXPECT_EQ(CString(), ItemText(dlg, IDC_PREVIEW_STITCHES)) << "the click repaints with the new state";
        ClickButton(dlg, IDC_PREVIEW_INFO_CHECK);
        EXPECT_EQ(CString(_T("5")), ItemText(dlg, IDC_PREVIEW_COLORS));
        ClickButton(dlg, IDC_PREVIEW_CHECK);
        EXPECT_FALSE(dlg.m_bPreview);
        // The preview switched off shows white on screen as well.
        EXPECT_EQ(WHITE, ScreenPixel(dlg, PreviewRectOf(dlg).CenterPoint()));
        ::PostMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
    };
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(1, m_hook.m_nIdleCalls);
    EXPECT_EQ(strFirst, dlg.GetPathName());
    EXPECT_EQ(CString(_T("tsf")), dlg.GetFileExt());
    EXPECT_EQ(CString(_T("a.tsf")), dlg.GetFileName());
    EXPECT_EQ(CString(_T("a")), dlg.GetFileTitle());
    // The last file chosen stays in m_strFilePath after OK; the preview state set by the click
    // stays too.
    EXPECT_EQ(strFirst, dlg.m_strFilePath);
    EXPECT_FALSE(dlg.m_bPreview);
    EXPECT_TRUE(dlg.m_bShowInfo);
}

TEST_F(OwnFileDlgRun, AMachineFileIsPreviewedOnScreenAndAMissingInitialFileIsDropped)
{
    const CString strDst = m_folder.Write(_T("square.dst"), MakeSquareDst());
    const CString strMissing = m_folder.PathOf(_T("gone.dst"));
    // A path in the scratch folder where no file was written.
    std::unique_ptr<COwnFileDlg> pDialog(NewOpenDialog(strMissing));
    COwnFileDlg& dlg = *pDialog;
    dlg.SetFileTypeMode(COwnFileDlg::MODE_DESIGNS);
    // The missing file's DST extension still selects filter entry 2 before the dialog opens.
    EXPECT_EQ(2u, dlg.m_ofn.nFilterIndex);
    dlg.m_bPreview = TRUE;
    dlg.m_bShowInfo = TRUE;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        dlg.UpdateWindow();
        EXPECT_TRUE(dlg.m_strFilePath.IsEmpty()) << "a file that cannot be read is dropped";
        EXPECT_EQ(CString(), ItemText(dlg, IDC_PREVIEW_PATH));
        ASSERT_TRUE(SelectExplorerFile(info.hWnd, L"square"));
        EXPECT_EQ(strDst, ItemText(dlg, IDC_PREVIEW_PATH));
        EXPECT_EQ(CString(_T("20.00")), ItemText(dlg, IDC_PREVIEW_WIDTH));
        EXPECT_EQ(CString(_T("6")), ItemText(dlg, IDC_PREVIEW_STITCHES));
        const CRect rcPreview = PreviewRectOf(dlg);
        // Light grey at the corner is the reader's background, not the white of an empty preview.
        EXPECT_EQ(RGB(192, 192, 192), ScreenPixel(dlg, CPoint(rcPreview.left + 2, rcPreview.top + 2)))
            << "the reader's light grey background";
        SaveScreenshot(info.hWnd, L"open-dialog-preview");
        ::PostMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
    };
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(1, m_hook.m_nIdleCalls);
}

// Choosing a file that opening refuses: the preview says why in place of a picture, the information stays.
TEST_F(OwnFileDlgRun, AMachineFileThatCannotBeOpenedSaysWhyOnScreen)
{
    const CString strSquare = m_folder.Write(_T("square.dst"), MakeSquareDst());
    m_folder.Write(_T("wide.dst"), MakeWideDst());
    std::unique_ptr<COwnFileDlg> pDialog(NewOpenDialog(strSquare));
    COwnFileDlg& dlg = *pDialog;
    dlg.SetFileTypeMode(COwnFileDlg::MODE_DESIGNS);
    dlg.m_bPreview = TRUE;
    dlg.m_bShowInfo = TRUE;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        dlg.UpdateWindow();
        // The wide file is refused by opening, so its extents and stitches show but the preview
        // stays white.
        ASSERT_TRUE(SelectExplorerFile(info.hWnd, L"wide"));
        EXPECT_EQ(CString(_T("2500.00")), ItemText(dlg, IDC_PREVIEW_WIDTH));
        EXPECT_EQ(CString(_T("210")), ItemText(dlg, IDC_PREVIEW_STITCHES));
        const CRect rcPreview = PreviewRectOf(dlg);
        EXPECT_EQ(WHITE, ScreenPixel(dlg, CPoint(rcPreview.left + 2, rcPreview.top + 2))) << "no picture";
        SaveScreenshot(info.hWnd, L"open-dialog-refused");
        ::PostMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
    };
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(1, m_hook.m_nIdleCalls);
}

// Under 所有文件 a file the mode does not preview can be chosen: the last file's picture, path and information give way
// to an empty preview, which a repaint keeps, and the mode's own files preview again after it.
TEST_F(OwnFileDlgRun, AFileTheModeDoesNotPreviewLeavesNothingOfTheLastOne)
{
    m_folder.Write(_T("red.bmp"), MakeBmp(200, 100, RED, 3780, 3780));
    m_folder.Write(_T("square.dst"), MakeSquareDst());
    m_folder.Write(_T("line.dxf"), MakeLineDxf());
    const struct
    {
        int nMode;
        LPCTSTR pszFilter;
        // The file the dialog opens on, of the mode's own type.
        LPCWSTR pszPreviewed;  // the file the dialog opens on
        // A file of another type, listed only under the all-files entry.
        LPCWSTR pszOther;      // the one a user picks next
    } cases[] = {
        {COwnFileDlg::MODE_DESIGNS, OPEN_FILTER_WITH_ALL, L"square.dst", L"red.bmp"},
        {COwnFileDlg::MODE_PICTURES, _T("JPEG(*.JPG)|*.jpg|BMP(*.BMP)|*.bmp|所有文件 (*.*)|*.*||"), L"red.bmp",
         L"square.dst"},
        {COwnFileDlg::MODE_VECTORS, _T("DXF(*.DXF)|*.dxf|所有文件 (*.*)|*.*||"), L"line.dxf", L"red.bmp"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nMode);
        const CString strPreviewed = m_folder.PathOf(c.pszPreviewed);
        COwnFileDlg dlg(TRUE, nullptr, strPreviewed, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, c.pszFilter, nullptr, 0,
                        FALSE);
        dlg.SetFileTypeMode(c.nMode);
        dlg.m_bPreview = TRUE;
        dlg.m_bShowInfo = TRUE;
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            const auto previewIsWhite = [&] {
                const std::vector<COLORREF> pixels = ShownPixels(dlg.m_hWnd, PreviewRectOf(dlg));
                return std::all_of(pixels.begin(), pixels.end(), [](COLORREF pixel) { return pixel == WHITE; });
            };
            dlg.UpdateWindow();
            ASSERT_FALSE(previewIsWhite()) << "the mode's file is previewed";
            EXPECT_NE(CString(), ItemText(dlg, IDC_PREVIEW_WIDTH));
            // Under the first filter entry the other file is not listed, so it cannot be picked.
            EXPECT_FALSE(SelectExplorerFile(info.hWnd, c.pszOther)) << "not listed under the mode's own type";
            // cmb1 is the Explorer dialog's file-type box; the selection alone sends no
            // notification, so CBN_SELENDOK is sent by hand for the dialog to apply the all-files
            // filter.
            const HWND hTypes = ::GetDlgItem(info.hWnd, cmb1);
            ::SendMessageW(hTypes, CB_SETCURSEL, ::SendMessageW(hTypes, CB_FINDSTRINGEXACT, -1, LPARAM(ALL_FILES)), 0);
            ::SendMessageW(info.hWnd, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELENDOK), LPARAM(hTypes));
            ASSERT_TRUE(SelectExplorerFile(info.hWnd, c.pszOther));
            EXPECT_EQ(m_folder.PathOf(c.pszOther), dlg.m_strFilePath);
            for (int nID : {IDC_PREVIEW_PATH, IDC_PREVIEW_WIDTH, IDC_PREVIEW_HEIGHT, IDC_PREVIEW_COLORS,
                            IDC_PREVIEW_STITCHES})
                EXPECT_EQ(CString(), ItemText(dlg, nID)) << nID;
            EXPECT_TRUE(previewIsWhite()) << "nothing of the last file";
            if (c.nMode == COwnFileDlg::MODE_DESIGNS)
                SaveScreenshot(info.hWnd, L"open-dialog-all-files");
            // A forced repaint goes through OnPaint and must still preview nothing.
            dlg.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            EXPECT_TRUE(previewIsWhite()) << "a repaint previews nothing either";
            // Picking the mode's own file again brings its path and picture back.
            ASSERT_TRUE(SelectExplorerFile(info.hWnd, c.pszPreviewed));
            EXPECT_EQ(strPreviewed, ItemText(dlg, IDC_PREVIEW_PATH));
            EXPECT_FALSE(previewIsWhite());
            ::PostMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
        };
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_EQ(1, m_hook.m_nIdleCalls);
        // Reset so that each case counts its own idle call.
        m_hook.m_nIdleCalls = 0;
    }
}

// The picture and vector imports build the same dialog; asked for the Vista style it stays the Explorer one,
// since that style would drop the template.
TEST_F(OwnFileDlgRun, TheTemplateShowsWhateverStyleIsAskedFor)
{
    for (BOOL bVistaStyle : {FALSE, TRUE})
    {
        // The same dialog is built with the vista flag off and on; the constructor passes FALSE in
        // both cases.
        COwnFileDlg dlg(TRUE, _T(".DXF | .EMF | .WMF"), nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        _T("DXF(*.DXF)|*.dxf||"), nullptr, 0, bVistaStyle);
        dlg.SetFileTypeMode(COwnFileDlg::MODE_VECTORS);
        bool bShown = false;
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            // Shown means the template's check box and frame exist, which the Vista style would
            // not give.
            bShown = dlg.GetSafeHwnd() != nullptr && dlg.GetDlgItem(IDC_PREVIEW_CHECK) != nullptr &&
                     dlg.GetDlgItem(IDC_PREVIEW_FRAME) != nullptr;
            ::PostMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
        };
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_TRUE(bShown) << "Vista style asked: " << bVistaStyle;
    }
}

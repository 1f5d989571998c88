// 图像 > 插入图像 and 插入图形 as a user runs them: the open dialog answered, the option records, pictures placed
// as the design's backdrop and DXF and metafile outlines, on small files the tests make (pictures through GDI+,
// DXF as text, metafiles recorded through GDI).
#include "ViewFixture.h"

#include "CFigoraEngine.h"
#include "COwnFileDlg.h"
#include "CRecordingApp.h"
#include "DocumentIds.h"
#include "Libora.h"
#include "Localisation.h"
#include "OPTIONTSF_DATA.h"
#include "resource.h"

#include <dlgs.h>
#include <gdiplus.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
const double UNITS_PER_INCH = 254.0;
const COLORREF PICTURE_RED = RGB(220, 30, 30);

std::vector<BYTE> Bytes(const std::string& text)
{
    return std::vector<BYTE>(text.begin(), text.end());
}

// A DXF of the given entities, lines of group codes and values.
std::vector<BYTE> Dxf(const std::string& strEntities)
{
    return Bytes("0\nSECTION\n2\nENTITIES\n" + strEntities + "0\nENDSEC\n0\nEOF\n");
}

std::string Circle(int x, int y, int nRadius)
{
    return "0\nCIRCLE\n8\n0\n10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) + "\n40\n" +
           std::to_string(nRadius) + "\n";
}

// A closed LWPOLYLINE of 1000 x 500 and a circle of radius 200.
std::vector<BYTE> RectangleAndCircleDxf()
{
    return Dxf("0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n1000\n20\n0\n10\n1000\n20\n500\n10\n0\n20\n500\n" +
               Circle(1500, 250, 200));
}

CLSID EncoderOf(const wchar_t* pszMime)
{
    UINT nCount = 0;
    UINT nBytes = 0;
    Gdiplus::GetImageEncodersSize(&nCount, &nBytes);
    std::vector<BYTE> buffer(nBytes);
    Gdiplus::ImageCodecInfo* pCodecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(nCount, nBytes, pCodecs);
    for (UINT i = 0; i < nCount; ++i)
        if (wcscmp(pCodecs[i].MimeType, pszMime) == 0)
            return pCodecs[i].Clsid;
    return CLSID();
}

// A red picture with a blue frame, at the resolution given.
void SavePicture(const CString& strPath, const wchar_t* pszMime, int nWidth, int nHeight, float fDpi)
{
    Gdiplus::Bitmap bitmap(nWidth, nHeight, PixelFormat24bppRGB);
    {
        Gdiplus::Graphics graphics(&bitmap);
        graphics.Clear(Gdiplus::Color(GetRValue(PICTURE_RED), GetGValue(PICTURE_RED), GetBValue(PICTURE_RED)));
        Gdiplus::Pen pen(Gdiplus::Color(30, 30, 200), 12.0f);
        graphics.DrawRectangle(&pen, 6, 6, nWidth - 12, nHeight - 12);
    }
    bitmap.SetResolution(fDpi, fDpi);
    const CLSID encoder = EncoderOf(pszMime);
    const Gdiplus::Status status = bitmap.Save(strPath, &encoder, nullptr);
    EXPECT_EQ(status, Gdiplus::Ok) << pszMime;
}

// A GIF of the same look, written byte by byte: Wine's GDI+ saves GIF files it cannot read back. Every code is
// a literal of three bits, with a clear code after each two so that the code width never grows.
std::vector<BYTE> FramedGif(int nWidth, int nHeight)
{
    std::vector<BYTE> gif = {'G', 'I', 'F', '8', '9', 'a'};
    auto word = [&gif](int n) {
        gif.push_back(static_cast<BYTE>(n));
        gif.push_back(static_cast<BYTE>(n >> 8));
    };
    word(nWidth);
    word(nHeight);
    gif.insert(gif.end(), {0x80, 0, 0});  // a global table of two colours
    gif.insert(gif.end(), {GetRValue(PICTURE_RED), GetGValue(PICTURE_RED), GetBValue(PICTURE_RED), 30, 30, 200});
    gif.push_back(',');
    word(0);
    word(0);
    word(nWidth);
    word(nHeight);
    gif.push_back(0);
    gif.push_back(2);  // minimum code size: clear 4, end 5
    std::vector<BYTE> data;
    unsigned nBits = 0;
    int nFilled = 0;
    auto code = [&](unsigned nCode) {
        nBits |= nCode << nFilled;
        for (nFilled += 3; nFilled >= 8; nFilled -= 8, nBits >>= 8)
            data.push_back(static_cast<BYTE>(nBits));
    };
    for (int i = 0; i < nWidth * nHeight; ++i)
    {
        if (i % 2 == 0)
            code(4);
        const int x = i % nWidth, y = i / nWidth;
        code(x < 3 || y < 3 || x >= nWidth - 3 || y >= nHeight - 3 ? 1 : 0);
    }
    code(5);
    if (nFilled > 0)
        data.push_back(static_cast<BYTE>(nBits));
    for (size_t nAt = 0; nAt < data.size(); nAt += 255)
    {
        const size_t nBlock = std::min<size_t>(255, data.size() - nAt);
        gif.push_back(static_cast<BYTE>(nBlock));
        gif.insert(gif.end(), data.begin() + nAt, data.begin() + nAt + nBlock);
    }
    gif.push_back(0);
    gif.push_back(';');
    return gif;
}

// A closed polygon of 400 x 200 and an ellipse, recorded as an enhanced metafile.
void SaveEmf(const CString& strPath)
{
    HDC hDC = ::CreateEnhMetaFileW(nullptr, strPath, nullptr, nullptr);
    const POINT polygon[4] = {{100, 100}, {500, 100}, {500, 300}, {100, 300}};
    ::Polygon(hDC, polygon, 4);
    ::Ellipse(hDC, 600, 100, 800, 200);
    ::DeleteEnhMetaFile(::CloseEnhMetaFile(hDC));
}

// A rectangle and an ellipse as a Windows metafile behind its 22-byte placeable header.
std::vector<BYTE> PlaceableWmf()
{
    HDC hDC = ::CreateMetaFileW(nullptr);
    ::Rectangle(hDC, 10, 10, 410, 210);
    ::Ellipse(hDC, 500, 10, 700, 110);
    HMETAFILE hWmf = ::CloseMetaFile(hDC);
    std::vector<BYTE> bits(::GetMetaFileBitsEx(hWmf, 0, nullptr));
    ::GetMetaFileBitsEx(hWmf, static_cast<UINT>(bits.size()), bits.data());
    ::DeleteMetaFile(hWmf);
    const WORD header[10] = {0xCDD7, 0x9AC6, 0, 0, 0, 720, 240, 1440, 0, 0};
    WORD checksum = 0;
    std::vector<BYTE> file;
    for (WORD word : header)
    {
        checksum ^= word;
        file.push_back(static_cast<BYTE>(word));
        file.push_back(static_cast<BYTE>(word >> 8));
    }
    file.push_back(static_cast<BYTE>(checksum));
    file.push_back(static_cast<BYTE>(checksum >> 8));
    file.insert(file.end(), bits.begin(), bits.end());
    return file;
}

struct Extent
{
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    double Width() const { return dRight - dLeft; }
    double Height() const { return dBottom - dTop; }
    double CentreX() const { return (dLeft + dRight) / 2; }
    double CentreY() const { return (dTop + dBottom) / 2; }
};

Extent ExtentOf(const CDesignObject& object)
{
    Extent extent;
    bool bAny = false;
    object.Widen(extent.dLeft, extent.dTop, extent.dRight, extent.dBottom, bAny);
    return extent;
}

class ViewImportTest : public ViewFixture
{
public:
    static void SetUpTestSuite()
    {
        ViewFixture::SetUpTestSuite();
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&s_nGdiplus, &input, nullptr);
        s_pFiles = new CScratchFolder(_T("导入 图像"));
        SavePicture(s_pFiles->PathOf(_T("a.JPG")), L"image/jpeg", 300, 150, 150.0f);
        SavePicture(s_pFiles->PathOf(_T("a.jpeg")), L"image/jpeg", 60, 40, 96.0f);
        SavePicture(s_pFiles->PathOf(_T("b.png")), L"image/png", 60, 40, 96.0f);
        SavePicture(s_pFiles->PathOf(_T("c.bmp")), L"image/bmp", 60, 40, 96.0f);
        s_pFiles->Write(_T("d.gif"), FramedGif(60, 40));
        SavePicture(s_pFiles->PathOf(_T("e.tif")), L"image/tiff", 60, 40, 96.0f);
        SavePicture(s_pFiles->PathOf(_T("e.tiff")), L"image/tiff", 60, 40, 96.0f);
        s_pFiles->Write(_T("damaged.png"), Bytes(std::string("\x89PNG\r\n\x1a\n", 8) + std::string(200, 'x')));
        s_pFiles->Write(_T("x.abc"), Bytes("not a picture"));
        s_pFiles->Write(_T("r.DXF"), RectangleAndCircleDxf());
        s_pFiles->Write(_T("s.dxf"), Dxf(Circle(0, 0, 50) + Circle(200, 0, 50) + Circle(400, 0, 50)));
        s_pFiles->Write(_T("line.dxf"), Dxf("0\nLINE\n8\n0\n10\n0\n20\n0\n11\n300\n21\n0\n"));
        s_pFiles->Write(_T("empty.dxf"), Dxf(""));
        SaveEmf(s_pFiles->PathOf(_T("m.emf")));
        s_pFiles->Write(_T("p.Wmf"), PlaceableWmf());
    }
    static void TearDownTestSuite()
    {
        delete s_pFiles;
        s_pFiles = nullptr;
        Gdiplus::GdiplusShutdown(s_nGdiplus);
    }

protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        AfxSetModalHook(&m_hook);
        TestApp().m_messages.clear();
        m_pView = NewView();
        ASSERT_NE(m_pView, nullptr);
    }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a dialog was left open";
        ViewFixture::TearDown();
    }

    static std::wstring FileOf(LPCTSTR pszName) { return s_pFiles->PathOf(pszName).GetString(); }
    CFigoraEngine& Engine() { return *CFigoraEngine::Of(&Context(m_pView)); }

    // The command through the frame, as the menu sends it, with the dialog driven by onDialog once it is up.
    void RunCommand(UINT nCommand, std::function<void(COwnFileDlg&, HWND hExplorer)> onDialog)
    {
        m_nDialogs = 0;
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            COwnFileDlg* pDialog = dynamic_cast<COwnFileDlg*>(info.pObject);
            ASSERT_NE(pDialog, nullptr);
            ++m_nDialogs;
            onDialog(*pDialog, info.hWnd);
        };
        m_pFrame->SendMessage(WM_COMMAND, nCommand);
        Pump();
    }
    // The command with the option record naming the file, confirmed as the dialog opens on it.
    void Import(UINT nCommand, LPCTSTR pszName)
    {
        OPTIONTSF_DATA options;
        options.strLastPath = FileOf(pszName).c_str();
        if (nCommand == ID_INSERT_IMAGE)
            WriteOptionPicData_Export(options);
        else
            WriteOptionVectorData_Export(options);
        RunCommand(nCommand, [](COwnFileDlg&, HWND hExplorer) { ::PostMessageW(hExplorer, WM_COMMAND, IDOK, 0); });
    }
    static CString PictureRecord()
    {
        OPTIONTSF_DATA options;
        ReadOptionPicData_Export(options);
        return options.strLastPath;
    }
    static CString VectorRecord()
    {
        OPTIONTSF_DATA options;
        ReadOptionVectorData_Export(options);
        return options.strLastPath;
    }
    // The logical point at the middle of the view's client area.
    su_dPOINT VisibleCentre()
    {
        CRect rect;
        m_pView->GetClientRect(&rect);
        const MYCDC& dc = Context(m_pView);
        su_dPOINT centre;
        centre.x = dc.ptOrigin.x + rect.Width() / 2.0 / dc.dZoom;
        centre.y = dc.ptOrigin.y + rect.Height() / 2.0 / dc.dZoom;
        return centre;
    }
    COLORREF PixelAt(CPoint point)
    {
        m_pView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        CClientDC dc(m_pView);
        return dc.GetPixel(point);
    }
    static bool IsPictureRed(COLORREF colour)
    {
        return GetRValue(colour) > 180 && GetGValue(colour) < 80 && GetBValue(colour) < 80;
    }
    std::vector<std::wstring> Messages() const { return TestApp().m_messages; }
    static std::wstring Unsupported() { return LoadLanguageStringCopy(IDS_UNSUPPORTED_FORMAT).GetString(); }

    static ULONG_PTR s_nGdiplus;
    static CScratchFolder* s_pFiles;
    CScriptHook m_hook;
    CTessaloomView* m_pView = nullptr;
    int m_nDialogs = 0;
};

ULONG_PTR ViewImportTest::s_nGdiplus = 0;
CScratchFolder* ViewImportTest::s_pFiles = nullptr;
}  // namespace

TEST_F(ViewImportTest, APictureLandsInTheMiddleOfTheVisibleAreaAtItsResolution)
{
    for (const CSize scroll : {CSize(0, 0), CSize(300, 200)})
    {
        if (scroll.cx != 0)
        {
            m_pView->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, m_pView->GetScrollPos(SB_HORZ) + scroll.cx));
            m_pView->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, m_pView->GetScrollPos(SB_VERT) + scroll.cy));
        }
        const size_t nUndo = Engine().UndoCount();
        Import(ID_INSERT_IMAGE, _T("a.JPG"));
        EXPECT_EQ(m_nDialogs, 1);
        EXPECT_TRUE(Messages().empty());
        ASSERT_FALSE(Engine().Images().empty());
        const CImageObject& image = Engine().Images().back();
        EXPECT_EQ(image.nType, 1) << "the extension JPG is compared in lower case";
        EXPECT_NEAR(image.dRight - image.dLeft, 300 * UNITS_PER_INCH / 150, 0.01) << "50.8 mm";
        EXPECT_NEAR(image.dBottom - image.dTop, 150 * UNITS_PER_INCH / 150, 0.01) << "25.4 mm";
        const su_dPOINT centre = VisibleCentre();
        EXPECT_NEAR((image.dLeft + image.dRight) / 2, centre.x, 0.01) << "scrolled by " << scroll.cx;
        EXPECT_NEAR((image.dTop + image.dBottom) / 2, centre.y, 0.01) << "scrolled by " << scroll.cy;
        EXPECT_EQ(Engine().UndoCount(), nUndo + 1);
        EXPECT_TRUE(Engine().Objects().empty()) << "a picture is no design object";
        EXPECT_EQ(std::wstring(PictureRecord()), FileOf(_T("a.JPG")));
    }
    EXPECT_EQ(Context(m_pView).nStitchCount, 0) << "a picture is never sewn";
}

TEST_F(ViewImportTest, EachPictureExtensionGivesItsType)
{
    const struct
    {
        LPCTSTR pszName;
        int nType;
    } cases[] = {{_T("a.jpeg"), 0}, {_T("b.png"), 10}, {_T("c.bmp"), 7},
                 {_T("d.gif"), 4},  {_T("e.tif"), 8},  {_T("e.tiff"), 9}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const size_t nBefore = Engine().Images().size();
        Import(ID_INSERT_IMAGE, c.pszName);
        ASSERT_EQ(Engine().Images().size(), nBefore + 1);
        EXPECT_EQ(Engine().Images().back().nType, c.nType);
        // PNG and BMP keep their resolution in pixels per metre.
        EXPECT_NEAR(Engine().Images().back().dRight - Engine().Images().back().dLeft, 60 * UNITS_PER_INCH / 96, 0.05);
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ViewImportTest, AFileThatGivesNothingSaysSoOnceAndChangesNothing)
{
    Import(ID_INSERT_IMAGE, _T("a.jpeg"));
    const size_t nUndo = Engine().UndoCount();
    const struct
    {
        UINT nCommand;
        LPCTSTR pszName;
    } cases[] = {{ID_INSERT_IMAGE, _T("damaged.png")},
                 {ID_INSERT_IMAGE, _T("x.abc")},
                 {ID_INSERT_GRAPHIC, _T("empty.dxf")},
                 {ID_INSERT_GRAPHIC, _T("x.abc")}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        TestApp().m_messages.clear();
        Import(c.nCommand, c.pszName);
        EXPECT_EQ(Messages(), std::vector<std::wstring>{Unsupported()});
        EXPECT_EQ(Engine().Images().size(), 1u);
        EXPECT_TRUE(Engine().Objects().empty());
        EXPECT_EQ(Engine().UndoCount(), nUndo);
        const CString strRecord = c.nCommand == ID_INSERT_IMAGE ? PictureRecord() : VectorRecord();
        EXPECT_EQ(std::wstring(strRecord), FileOf(c.pszName)) << "the record is written first";
    }
    EXPECT_EQ(Unsupported(), L"不支持的文件格式！");
}

TEST_F(ViewImportTest, DxfOutlinesComeCentredSelectedAndAsOneStep)
{
    const size_t nUndo = Engine().UndoCount();
    Import(ID_INSERT_GRAPHIC, _T("r.DXF"));
    EXPECT_TRUE(Messages().empty());
    const auto& objects = Engine().Objects();
    ASSERT_EQ(objects.size(), 2u);
    const Extent rectangle = ExtentOf(*objects[0]);
    const Extent circle = ExtentOf(*objects[1]);
    EXPECT_EQ(objects[0]->Type(), CDesignObject::TYPE_POLYLINE);
    EXPECT_TRUE(objects[0]->bClosed);
    EXPECT_NEAR(rectangle.Width(), 1000, 0.01) << "100 mm";
    EXPECT_NEAR(rectangle.Height(), 500, 0.01) << "50 mm";
    EXPECT_NEAR(circle.Width(), 400, 0.5) << "40 mm across";
    EXPECT_NEAR(circle.Height(), 400, 0.5);
    const su_dPOINT centre = VisibleCentre();
    EXPECT_NEAR((rectangle.dLeft + circle.dRight) / 2, centre.x, 0.5);
    EXPECT_NEAR((rectangle.dTop + rectangle.dBottom) / 2, centre.y, 0.5);
    EXPECT_TRUE(objects[0]->bSelected && objects[1]->bSelected);
    EXPECT_EQ(Engine().UndoCount(), nUndo + 1);
    EXPECT_EQ(std::wstring(VectorRecord()), FileOf(_T("r.DXF")));
}

TEST_F(ViewImportTest, MetafilesOfEitherKindAreReadAsMetafiles)
{
    Import(ID_INSERT_GRAPHIC, _T("m.emf"));
    ASSERT_EQ(Engine().Objects().size(), 2u);
    const Extent polygon = ExtentOf(*Engine().Objects()[0]);
    EXPECT_NEAR(polygon.Width(), 400, 0.5) << "40 mm";
    EXPECT_NEAR(polygon.Height(), 200, 0.5) << "20 mm";
    Import(ID_INSERT_GRAPHIC, _T("p.Wmf"));
    EXPECT_EQ(Engine().Objects().size(), 4u) << "a placeable metafile whose name ends in Wmf";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ViewImportTest, CancelWritesNoRecordAndEachCommandStartsOnItsOwnLastFile)
{
    Import(ID_INSERT_IMAGE, _T("a.jpeg"));
    Import(ID_INSERT_GRAPHIC, _T("line.dxf"));
    const size_t nUndo = Engine().UndoCount();
    for (UINT nCommand : {ID_INSERT_IMAGE, ID_INSERT_GRAPHIC})
    {
        const std::wstring strExpected = FileOf(nCommand == ID_INSERT_IMAGE ? _T("a.jpeg") : _T("line.dxf"));
        CString strStarted;
        RunCommand(nCommand, [&](COwnFileDlg& dialog, HWND hExplorer) {
            strStarted = dialog.m_strFilePath;
            EXPECT_TRUE(SelectExplorerFile(hExplorer, nCommand == ID_INSERT_IMAGE ? L"a" : L"s"));
            ::PostMessageW(hExplorer, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(std::wstring(strStarted), strExpected) << "the dialog starts on the command's own last file";
        EXPECT_EQ(std::wstring(nCommand == ID_INSERT_IMAGE ? PictureRecord() : VectorRecord()), strExpected);
    }
    EXPECT_EQ(Engine().UndoCount(), nUndo) << "Cancel adds nothing";
}

TEST_F(ViewImportTest, ATypedNameImportsThatFileNotTheLastOneSelected)
{
    Import(ID_INSERT_GRAPHIC, _T("r.DXF"));
    const size_t nBefore = Engine().Objects().size();
    const std::wstring strTyped = FileOf(_T("line.dxf"));
    RunCommand(ID_INSERT_GRAPHIC, [&](COwnFileDlg& dialog, HWND hExplorer) {
        ASSERT_TRUE(SelectExplorerFile(hExplorer, L"s"));
        EXPECT_EQ(std::wstring(dialog.m_strFilePath), FileOf(_T("s.dxf")));
        ::SetDlgItemTextW(hExplorer, ::GetDlgItem(hExplorer, edt1) != nullptr ? edt1 : cmb13, strTyped.c_str());
        ::PostMessageW(hExplorer, WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(Engine().Objects().size(), nBefore + 1) << "one line, not the three circles selected before";
    EXPECT_FALSE(Engine().Objects().back()->bClosed);
    EXPECT_EQ(std::wstring(VectorRecord()), strTyped);
}

TEST_F(ViewImportTest, TheBackdropShowsBySwitchAndIsPickedOnlyInBackdropEditing)
{
    MYCDC& dc = Context(m_pView);
    Import(ID_INSERT_GRAPHIC, _T("r.DXF"));
    Import(ID_INSERT_IMAGE, _T("a.JPG"));
    CRect rectClient;
    m_pView->GetClientRect(&rectClient);
    const CPoint middle = rectClient.CenterPoint();
    EXPECT_TRUE(IsPictureRed(PixelAt(middle))) << "the picture lies in the middle, under the outlines";
    SaveScreenshot(m_pFrame->m_hWnd, L"import-backdrop-and-outlines");

    m_pFrame->SendMessage(WM_COMMAND, ID_DISPLAY_PICTURE);
    EXPECT_EQ(dc.DisplaySwitch(CImageObject::BACKDROP_SWITCH), 0);
    EXPECT_FALSE(IsPictureRed(PixelAt(middle))) << "底图 off hides the picture";
    m_pFrame->SendMessage(WM_COMMAND, ID_DISPLAY_PICTURE);
    EXPECT_TRUE(IsPictureRed(PixelAt(middle)));

    // A drag from the middle of the picture: in the normal select tool it is the outline's, in backdrop editing
    // the picture's.
    const CPoint target = middle + CPoint(40, 30);
    for (BYTE bPictureEdit : {0, 1})
    {
        SCOPED_TRACE(bPictureEdit ? "backdrop editing" : "select tool");
        const CImageObject before = Engine().Images().front();
        if (bPictureEdit)
            m_pFrame->SendMessage(WM_COMMAND, ID_TOOL_PICTURE_EDIT);
        EXPECT_EQ(dc.bPictureEdit, bPictureEdit);
        Move(m_pView, middle);
        Press(m_pView, middle);
        Move(m_pView, middle + CPoint(20, 15), MK_LBUTTON);
        Move(m_pView, target, MK_LBUTTON);
        Release(m_pView, target);
        Pump();
        const CImageObject& after = Engine().Images().front();
        EXPECT_EQ(after.bSelected, bPictureEdit != 0);
        EXPECT_NEAR(after.dLeft - before.dLeft, bPictureEdit ? 40 / dc.dZoom : 0.0, 0.01);
        EXPECT_NEAR(after.dTop - before.dTop, bPictureEdit ? 30 / dc.dZoom : 0.0, 0.01);
    }
    m_pFrame->SendMessage(WM_COMMAND, ID_TOOL_PICTURE_EDIT);
    EXPECT_EQ(dc.bPictureEdit, 0);
}

TEST_F(ViewImportTest, SavedAndReopenedThePictureAndTheOutlinesComeBack)
{
    Import(ID_INSERT_GRAPHIC, _T("r.DXF"));
    Import(ID_INSERT_IMAGE, _T("a.JPG"));
    const CImageObject image = Engine().Images().front();
    const std::wstring strDesign = FileOf(_T("backdrop.tsf"));
    ASSERT_TRUE(m_pView->GetDocument()->OnSaveDocument(strDesign.c_str()));
    TestApp().CloseAllDocuments(FALSE);
    Pump();

    m_pView = OpenView(strDesign);
    ASSERT_NE(m_pView, nullptr);
    ASSERT_EQ(Engine().Images().size(), 1u);
    EXPECT_EQ(Engine().Images()[0].nType, 1);
    EXPECT_DOUBLE_EQ(Engine().Images()[0].dLeft, image.dLeft);
    EXPECT_DOUBLE_EQ(Engine().Images()[0].dBottom, image.dBottom);
    ASSERT_EQ(Engine().Objects().size(), 2u);
    EXPECT_NEAR(ExtentOf(*Engine().Objects()[0]).Width(), 1000, 0.01);
    EXPECT_TRUE(Messages().empty());
}

// 图像 > 插入图像 and 插入图形 as a user runs them: the open dialog answered, the option records, pictures placed
// as the design's backdrop and DXF and metafile outlines, on small files the tests make (pictures through GDI+,
// DXF as text, metafiles recorded through GDI).
#include "ViewFixture.h"

#include "CFigoraEngine.h"
#include "CRecordingApp.h"
#include "DocumentIds.h"
#include "ImportAnswer.h"
#include "ImportFixtures.h"
#include "Localisation.h"
#include "PictureRefusalText.h"
#include "resource.h"

#include <string>
#include <vector>

namespace
{
const double UNITS_PER_INCH = 254.0;

// A plain bounding box read back from an object. Width and Height subtract left from right and top
// from bottom, so they are positive only when right and bottom hold the larger coordinates.
struct Extent
{
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    double Width() const { return dRight - dLeft; }
    double Height() const { return dBottom - dTop; }
    double CentreX() const { return (dLeft + dRight) / 2; }
    double CentreY() const { return (dTop + dBottom) / 2; }
};

// Hands Widen a zeroed box and a cleared flag, and returns the box as Widen leaves it; the flag is
// never looked at afterwards.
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
    // The fixture files are made once for the whole suite and shared by every test, so a test may
    // read them but must not change them. The pixel sizes and resolutions given here are the
    // numbers the tests' expected sizes are derived from.
    static void SetUpTestSuite()
    {
        ViewFixture::SetUpTestSuite();
        s_pFiles = new CImportFixtures(_T("导入 图像"));
        s_pFiles->Picture(_T("a.JPG"), L"image/jpeg", 300, 150, 150.0f);
        s_pFiles->Picture(_T("a.jpeg"), L"image/jpeg", 60, 40, 96.0f);
        s_pFiles->Picture(_T("b.png"), L"image/png", 60, 40, 96.0f);
        s_pFiles->Picture(_T("c.bmp"), L"image/bmp", 60, 40, 96.0f);
        s_pFiles->Gif(_T("d.gif"), 60, 40);
        s_pFiles->Picture(_T("e.tif"), L"image/tiff", 60, 40, 96.0f);
        s_pFiles->Picture(_T("e.tiff"), L"image/tiff", 60, 40, 96.0f);
        // Eight signature bytes followed by 200 filler bytes. The extension and the header claim a
        // PNG, yet no picture can be decoded, so this drives the unreadable-picture refusal rather
        // than the unsupported-format one.
        s_pFiles->Bytes(_T("damaged.png"), std::string("\x89PNG\r\n\x1a\n", 8) + std::string(200, 'x'));
        // Neither command knows the extension abc, so both refuse this file as unsupported.
        s_pFiles->Bytes(_T("x.abc"), "not a picture");
        s_pFiles->Dxf(_T("r.DXF"), CImportFixtures::RectangleAndCircle());
        // Three circles of radius 50 in a row. A later test selects this file in the dialog and
        // then types another name instead.
        s_pFiles->Dxf(_T("s.dxf"), CImportFixtures::Circle(0, 0, 50) + CImportFixtures::Circle(200, 0, 50) +
                                       CImportFixtures::Circle(400, 0, 50));
        // One open LINE entity from (0, 0) to (300, 0). Importing it adds exactly one object, and
        // its bClosed is false.
        s_pFiles->Dxf(_T("line.dxf"), "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n300\n21\n0\n");
        // An empty DXF yields no outline, and the refusal test expects that to be reported as an
        // unsupported format.
        s_pFiles->Dxf(_T("empty.dxf"), "");
        s_pFiles->Emf(_T("m.emf"));
        s_pFiles->PlaceableWmf(_T("p.Wmf"));
    }
    static void TearDownTestSuite()
    {
        // The shared files object is deleted once after the last test, and the pointer is cleared
        // so nothing reaches the freed object.
        delete s_pFiles;
        s_pFiles = nullptr;
    }

protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // The modal hook goes in before any command runs. Every dialog a test opens is then handed
        // to m_hook and answered through CImportAnswer instead of waiting for a user.
        AfxSetModalHook(&m_hook);
        // The application's collected messages outlive a test, so they are cleared here for
        // Messages() to show only what this test caused.
        TestApp().m_messages.clear();
        m_pView = NewView();
        ASSERT_NE(m_pView, nullptr);
    }
    void TearDown() override
    {
        // The hook is taken out before the base teardown closes the view. m_bTimedOut being set
        // means a dialog stayed open that no step closed.
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a dialog was left open";
        ViewFixture::TearDown();
    }

    static std::wstring FileOf(LPCTSTR pszName) { return s_pFiles->PathOf(pszName); }
    // The engine is looked up from the current view's context on every call. After m_pView is
    // replaced, as in the reopening test, it therefore follows the new document.
    CFigoraEngine& Engine() { return *CFigoraEngine::Of(&Context(m_pView)); }

    // Run hands the dialog to a custom step given by the test, while Import answers the dialog
    // with the path of a fixture file.
    void RunCommand(UINT nCommand, CImportAnswer::DialogStep step) { m_import.Run(*m_pFrame, nCommand, step); }
    void Import(UINT nCommand, LPCTSTR pszName) { m_import.Import(*m_pFrame, nCommand, FileOf(pszName)); }
    // Each command keeps its own record of the last path chosen in its dialog; the tests compare
    // it with fixture paths.
    static std::wstring PictureRecord() { return CImportAnswer::Record(ID_INSERT_IMAGE); }
    static std::wstring VectorRecord() { return CImportAnswer::Record(ID_INSERT_GRAPHIC); }
    std::vector<std::wstring> Messages() const { return TestApp().m_messages; }
    static std::wstring Unsupported() { return LoadLanguageStringCopy(IDS_UNSUPPORTED_FORMAT).GetString(); }

    static CImportFixtures* s_pFiles;
    CScriptHook m_hook;
    // Declared after m_hook, so m_hook is already constructed when m_import takes it. Swapping the
    // two declarations would hand over an unconstructed hook.
    CImportAnswer m_import{m_hook};
    CTessaloomView* m_pView = nullptr;
};

CImportFixtures* ViewImportTest::s_pFiles = nullptr;
}  // namespace

TEST_F(ViewImportTest, APictureLandsInTheMiddleOfTheVisibleAreaAtItsResolution)
{
    // The import runs once unscrolled and once after scrolling, so the picture is shown to follow
    // the visible centre rather than a fixed document position.
    for (const CSize scroll : {CSize(0, 0), CSize(300, 200)})
    {
        if (scroll.cx != 0)
        {
            // Each scroll bar is moved relative to its current position, 300 across and 200 down,
            // because the view need not start at zero.
            m_pView->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, m_pView->GetScrollPos(SB_HORZ) + scroll.cx));
            m_pView->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, m_pView->GetScrollPos(SB_VERT) + scroll.cy));
        }
        // Counted before each pass so that exactly one undo step per import is checked.
        const size_t nUndo = Engine().UndoCount();
        Import(ID_INSERT_IMAGE, _T("a.JPG"));
        EXPECT_EQ(m_import.m_nDialogs, 1);
        EXPECT_TRUE(Messages().empty());
        ASSERT_FALSE(Engine().Images().empty());
        const CImageObject& image = Engine().Images().back();
        EXPECT_EQ(image.nType, 1) << "the extension JPG is compared in lower case";
        EXPECT_NEAR(image.dRight - image.dLeft, 300 * UNITS_PER_INCH / 150, 0.01) << "50.8 mm";
        EXPECT_NEAR(image.dBottom - image.dTop, 150 * UNITS_PER_INCH / 150, 0.01) << "25.4 mm";
        const su_dPOINT centre = VisibleCentre(m_pView);
        EXPECT_NEAR((image.dLeft + image.dRight) / 2, centre.x, 0.01) << "scrolled by " << scroll.cx;
        EXPECT_NEAR((image.dTop + image.dBottom) / 2, centre.y, 0.01) << "scrolled by " << scroll.cy;
        EXPECT_EQ(Engine().UndoCount(), nUndo + 1);
        // The picture goes into Images and not into Objects, so the outline list must stay empty.
        EXPECT_TRUE(Engine().Objects().empty()) << "a picture is no design object";
        EXPECT_EQ(PictureRecord(), FileOf(_T("a.JPG")));
    }
    // Two pictures were placed, yet nothing is sewn.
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
    // One picture is placed first, so a refused import can be shown to leave Images at exactly one
    // and the undo count unchanged.
    Import(ID_INSERT_IMAGE, _T("a.jpeg"));
    const size_t nUndo = Engine().UndoCount();
    // A picture of a format the program reads says why it is refused.
    const std::wstring strDamaged = PictureRefusalText(PictureRefusal::UNREADABLE).GetString();
    const struct
    {
        UINT nCommand;
        LPCTSTR pszName;
        std::wstring strMessage;
    } cases[] = {{ID_INSERT_IMAGE, _T("damaged.png"), strDamaged},
                 {ID_INSERT_IMAGE, _T("x.abc"), Unsupported()},
                 {ID_INSERT_GRAPHIC, _T("empty.dxf"), Unsupported()},
                 {ID_INSERT_GRAPHIC, _T("x.abc"), Unsupported()}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // Cleared per case, so exactly one message is expected for each refused file.
        TestApp().m_messages.clear();
        Import(c.nCommand, c.pszName);
        EXPECT_EQ(Messages(), std::vector<std::wstring>{c.strMessage});
        EXPECT_EQ(Engine().Images().size(), 1u);
        EXPECT_TRUE(Engine().Objects().empty());
        EXPECT_EQ(Engine().UndoCount(), nUndo);
        EXPECT_EQ(CImportAnswer::Record(c.nCommand), FileOf(c.pszName)) << "the record is written first";
    }
    // These literal comparisons hold only while the Chinese language strings are the ones loaded.
    EXPECT_EQ(Unsupported(), L"不支持的文件格式！");
    EXPECT_EQ(strDamaged, L"无法读取此图片，可能已损坏。");
}

TEST_F(ViewImportTest, DxfOutlinesComeCentredSelectedAndAsOneStep)
{
    const size_t nUndo = Engine().UndoCount();
    Import(ID_INSERT_GRAPHIC, _T("r.DXF"));
    EXPECT_TRUE(Messages().empty());
    const auto& objects = Engine().Objects();
    // The rectangle is expected first and the circle second, the order they come from the file.
    ASSERT_EQ(objects.size(), 2u);
    const Extent rectangle = ExtentOf(*objects[0]);
    const Extent circle = ExtentOf(*objects[1]);
    EXPECT_EQ(objects[0]->Type(), CDesignObject::TYPE_POLYLINE);
    EXPECT_TRUE(objects[0]->bClosed);
    EXPECT_NEAR(rectangle.Width(), 1000, 0.01) << "100 mm";
    EXPECT_NEAR(rectangle.Height(), 500, 0.01) << "50 mm";
    EXPECT_NEAR(circle.Width(), 400, 0.5) << "40 mm across";
    EXPECT_NEAR(circle.Height(), 400, 0.5);
    const su_dPOINT centre = VisibleCentre(m_pView);
    // The horizontal centre runs from the rectangle's left to the circle's right, and the vertical
    // centre uses the rectangle alone. So the whole import is centred on the visible area, not
    // each outline separately.
    EXPECT_NEAR((rectangle.dLeft + circle.dRight) / 2, centre.x, 0.5);
    EXPECT_NEAR((rectangle.dTop + rectangle.dBottom) / 2, centre.y, 0.5);
    EXPECT_TRUE(objects[0]->bSelected && objects[1]->bSelected);
    // Both outlines, selected together, cost a single undo step.
    EXPECT_EQ(Engine().UndoCount(), nUndo + 1);
    EXPECT_EQ(VectorRecord(), FileOf(_T("r.DXF")));
}

TEST_F(ViewImportTest, MetafilesOfEitherKindAreReadAsMetafiles)
{
    Import(ID_INSERT_GRAPHIC, _T("m.emf"));
    ASSERT_EQ(Engine().Objects().size(), 2u);
    const Extent polygon = ExtentOf(*Engine().Objects()[0]);
    EXPECT_NEAR(polygon.Width(), 400, 0.5) << "40 mm";
    EXPECT_NEAR(polygon.Height(), 200, 0.5) << "20 mm";
    // The WMF's two outlines are added to the two from the EMF. The total of four shows the
    // placeable metafile was read despite its mixed-case extension.
    Import(ID_INSERT_GRAPHIC, _T("p.Wmf"));
    EXPECT_EQ(Engine().Objects().size(), 4u) << "a placeable metafile whose name ends in Wmf";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ViewImportTest, CancelWritesNoRecordAndEachCommandStartsOnItsOwnLastFile)
{
    // Both commands import once first, so each has its own record and start path before its dialog
    // is cancelled.
    Import(ID_INSERT_IMAGE, _T("a.jpeg"));
    Import(ID_INSERT_GRAPHIC, _T("line.dxf"));
    const size_t nUndo = Engine().UndoCount();
    for (UINT nCommand : {ID_INSERT_IMAGE, ID_INSERT_GRAPHIC})
    {
        const std::wstring strExpected = FileOf(nCommand == ID_INSERT_IMAGE ? _T("a.jpeg") : _T("line.dxf"));
        CString strStarted;
        // The step reads the path the dialog opened with, selects another file in the Explorer
        // window and cancels. The record must stay the old path even though the selection changed
        // the dialog's path.
        RunCommand(nCommand, [&](COwnFileDlg& dialog, HWND hExplorer) {
            strStarted = dialog.m_strFilePath;
            EXPECT_TRUE(SelectExplorerFile(hExplorer, nCommand == ID_INSERT_IMAGE ? L"a" : L"s"));
            ::PostMessageW(hExplorer, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(std::wstring(strStarted), strExpected) << "the dialog starts on the command's own last file";
        EXPECT_EQ(CImportAnswer::Record(nCommand), strExpected);
    }
    EXPECT_EQ(Engine().UndoCount(), nUndo) << "Cancel adds nothing";
}

TEST_F(ViewImportTest, ATypedNameImportsThatFileNotTheLastOneSelected)
{
    Import(ID_INSERT_GRAPHIC, _T("r.DXF"));
    const size_t nBefore = Engine().Objects().size();
    const std::wstring strTyped = FileOf(_T("line.dxf"));
    RunCommand(ID_INSERT_GRAPHIC, [&](COwnFileDlg& dialog, HWND hExplorer) {
        // Selecting s.dxf puts its path in m_strFilePath. ConfirmTyped then confirms a different,
        // typed path, and only the typed file may be imported.
        ASSERT_TRUE(SelectExplorerFile(hExplorer, L"s"));
        EXPECT_EQ(std::wstring(dialog.m_strFilePath), FileOf(_T("s.dxf")));
        CImportAnswer::ConfirmTyped(hExplorer, strTyped);
    });
    ASSERT_EQ(Engine().Objects().size(), nBefore + 1) << "one line, not the three circles selected before";
    EXPECT_FALSE(Engine().Objects().back()->bClosed);
    EXPECT_EQ(VectorRecord(), strTyped);
}

TEST_F(ViewImportTest, TheBackdropShowsBySwitchAndIsPickedOnlyInBackdropEditing)
{
    MYCDC& dc = Context(m_pView);
    Import(ID_INSERT_GRAPHIC, _T("r.DXF"));
    // The outlines go in first and the picture second. The test then expects the picture's red
    // beneath the outlines at the window's middle.
    Import(ID_INSERT_IMAGE, _T("a.JPG"));
    CRect rectClient;
    m_pView->GetClientRect(&rectClient);
    const CPoint middle = rectClient.CenterPoint();
    // A pixel of the picture beside the grid lines that cross in the window's middle.
    const CPoint inPicture = middle + CPoint(5, 5);
    EXPECT_TRUE(CImportFixtures::IsPictureRed(PixelAt(m_pView, inPicture)))
        << "the picture lies in the middle, under the outlines";
    SaveScreenshot(m_pFrame->m_hWnd, L"import-backdrop-and-outlines");

    // ID_DISPLAY_PICTURE toggles the backdrop switch: the first send sets it to 0 and hides the
    // picture, and the second shows it again.
    m_pFrame->SendMessage(WM_COMMAND, ID_DISPLAY_PICTURE);
    EXPECT_EQ(dc.DisplaySwitch(CImageObject::BACKDROP_SWITCH), 0);
    EXPECT_FALSE(CImportFixtures::IsPictureRed(PixelAt(m_pView, inPicture))) << "底图 off hides the picture";
    m_pFrame->SendMessage(WM_COMMAND, ID_DISPLAY_PICTURE);
    EXPECT_TRUE(CImportFixtures::IsPictureRed(PixelAt(m_pView, inPicture)));

    // A drag from the middle of the picture: in the normal select tool it is the outline's, in backdrop editing
    // the picture's.
    const CPoint target = middle + CPoint(40, 30);
    // Pass 0 drags in the select tool, where the picture must neither be selected nor move. Pass 1
    // turns backdrop editing on, and the same 40 × 30 pixel drag moves the picture by 40 / dZoom
    // and 30 / dZoom units.
    for (BYTE bPictureEdit : {0, 1})
    {
        SCOPED_TRACE(bPictureEdit ? "backdrop editing" : "select tool");
        // Copied by value, so it keeps the old position after the drag changes the engine's entry.
        const CImageObject before = Engine().Images().front();
        if (bPictureEdit)
            m_pFrame->SendMessage(WM_COMMAND, ID_TOOL_PICTURE_EDIT);
        EXPECT_EQ(dc.bPictureEdit, bPictureEdit);
        // Moving to the middle, pressing, moving halfway with the button held and releasing at the
        // target gives the view the sequence of a real drag. Pump lets queued work finish before
        // the picture is read.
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
    // The picture-edit command is a toggle, so sending it again turns editing back off.
    m_pFrame->SendMessage(WM_COMMAND, ID_TOOL_PICTURE_EDIT);
    EXPECT_EQ(dc.bPictureEdit, 0);
}

TEST_F(ViewImportTest, SavedAndReopenedThePictureAndTheOutlinesComeBack)
{
    Import(ID_INSERT_GRAPHIC, _T("r.DXF"));
    Import(ID_INSERT_IMAGE, _T("a.JPG"));
    const CImageObject image = Engine().Images().front();
    const std::wstring strDesign = FileOf(_T("backdrop.tsf"));
    // The design is saved into the fixture folder and all documents are closed without asking.
    // Pump lets the closing finish before the design is reopened.
    ASSERT_TRUE(m_pView->GetDocument()->OnSaveDocument(strDesign.c_str()));
    TestApp().CloseAllDocuments(FALSE);
    Pump();

    // m_pView now points to the reopened document's view, and Engine() follows it.
    m_pView = OpenView(strDesign);
    ASSERT_NE(m_pView, nullptr);
    ASSERT_EQ(Engine().Images().size(), 1u);
    EXPECT_EQ(Engine().Images()[0].nType, 1);
    // Exact equality: the stored coordinates must come back unchanged through the file.
    EXPECT_DOUBLE_EQ(Engine().Images()[0].dLeft, image.dLeft);
    EXPECT_DOUBLE_EQ(Engine().Images()[0].dBottom, image.dBottom);
    ASSERT_EQ(Engine().Objects().size(), 2u);
    EXPECT_NEAR(ExtentOf(*Engine().Objects()[0]).Width(), 1000, 0.01);
    EXPECT_TRUE(Messages().empty());
}

// Pictures as backdrop image objects and DXF or metafile groups as outline objects, through the exported calls;
// GDI+ is started here as the program starts it. The pictures are made by GDI+, the DXF is read by Peekora.
#include "CFigoraEngine.h"
#include "CImagePicture.h"
#include "CPictureHeader.h"
#include "CPolyline.h"
#include "FigoraBoard.h"
#include "FigoraCanvas.h"
#include "FigoraTestFiles.h"
#include "HostilePictures.h"
#include "Needlora.h"
#include "Peekora.h"
#include "PointFixtures.h"

#include <gdiplus.h>

#include <cmath>

namespace
{
const int ENTER = 13;
const double UNITS_PER_INCH = 254.0;

// A 1 x 1 GIF, since the GDI+ of the test platform writes no usable GIF.
const std::vector<unsigned char> RED_GIF = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                                            0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x00, 0x00,
                                            0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
                                            0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};

class Importing : public Board
{
protected:
    // GoogleTest runs this once before the suite's first test, so GDI+ is up before any Picture
    // call encodes a file; the token it fills is kept in s_nToken for the matching shutdown after
    // the last test.
    static void SetUpTestSuite()
    {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&s_nToken, &input, nullptr);
    }
    static void TearDownTestSuite() { Gdiplus::GdiplusShutdown(s_nToken); }
    // Board's own teardown runs first, then ClearImageObjFiles_Draw deletes the picture copies
    // kept under the folder's Temporary directory. RemoveDirectoryW only removes an empty
    // directory, so it has to come after the copies are gone.
    void TearDown() override
    {
        Board::TearDown();
        GLOBE_PARA globe;
        globe.strProgramFolder = files.Folder().c_str();
        ClearImageObjFiles_Draw(globe);
        ::RemoveDirectoryW(files.Path(L"Temporary").c_str());
    }

    // A picture of one colour saved by GDI+ (mime type "image/png", ...) at the resolution.
    std::wstring Picture(const std::wstring& strName, const wchar_t* pszMime, int nWidth, int nHeight, float fDpi,
                         COLORREF crColour = RGB(200, 30, 40))
    {
        // Encoders are fetched in two steps: the first call gives the count and the byte size, the
        // second fills a byte buffer of that size. The ImageCodecInfo entries sit at the buffer's
        // start, with the strings they point to after them, which is why the buffer is raw bytes
        // that are then reinterpreted.
        UINT nCount = 0, nSize = 0;
        Gdiplus::GetImageEncodersSize(&nCount, &nSize);
        std::vector<BYTE> buffer(nSize);
        auto* pCodecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
        Gdiplus::GetImageEncoders(nCount, nSize, pCodecs);
        const std::wstring strPath = files.Path(strName);
        // The resolution is written into the saved file, and the import sizes the picture from it:
        // units = pixels / dpi × 254. For example, 300 pixels at 150 dpi give 508 units.
        Gdiplus::Bitmap bitmap(nWidth, nHeight, PixelFormat24bppRGB);
        bitmap.SetResolution(fDpi, fDpi);
        {
            Gdiplus::Graphics graphics(&bitmap);
            Gdiplus::SolidBrush brush(Gdiplus::Color(255, GetRValue(crColour), GetGValue(crColour), GetBValue(crColour)));
            graphics.FillRectangle(&brush, 0, 0, nWidth, nHeight);
        }
        // The || short-circuits, so only the first encoder whose MIME type matches saves the file.
        // If none matches, bSaved stays false and the expectation fails, but the path is still
        // returned.
        bool bSaved = false;
        for (UINT i = 0; i < nCount; ++i)
            bSaved = bSaved || (wcscmp(pCodecs[i].MimeType, pszMime) == 0 &&
                                bitmap.Save(strPath.c_str(), &pCodecs[i].Clsid, nullptr) == Gdiplus::Ok);
        EXPECT_TRUE(bSaved) << pszMime;
        return strPath;
    }
    // Places the file as a backdrop centred on (x, y) with the given type code, and returns the
    // exported call's result. The test folder serves as the program folder, so copies land in its
    // Temporary directory.
    bool Create(const std::wstring& strPath, int nType, double x, double y)
    {
        return CreateImageObject_Draw(&context, Pt(x, y), nType, strPath.c_str(), files.Folder().c_str());
    }
    const ImageList& Images() { return CFigoraEngine::Of(&context)->Images(); }
    // Lists the bare names of the FigoraImage* copies in Temporary. It returns an empty list when
    // the directory or any match is absent, because FindFirstFileW then gives
    // INVALID_HANDLE_VALUE.
    std::vector<std::wstring> Copies()
    {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW found = {};
        HANDLE hFind = ::FindFirstFileW(files.Path(L"Temporary\\FigoraImage*").c_str(), &found);
        if (hFind == INVALID_HANDLE_VALUE)
            return names;
        do
            names.push_back(found.cFileName);
        while (::FindNextFileW(hFind, &found));
        ::FindClose(hFind);
        return names;
    }
    // Inserts one run line from (0, 0) to (300, 0), ending it with ENTER, and leaves it selected.
    // Setting the insert type back to -1 keeps later clicks from inserting more.
    void RunLine()
    {
        context.nInsertType = 8;
        Click(0, 0);
        Click(300, 0);
        Key(ENTER);
        context.nInsertType = -1;
    }

    FigoraTestFiles files;
    static ULONG_PTR s_nToken;
};
ULONG_PTR Importing::s_nToken = 0;

// Sizes are checked to 0.01 because they come from dividing by a resolution. The centre is checked
// to 1e-9, since the placement centres exactly on the given point.
void ExpectRectangle(const CImageObject& image, double cx, double cy, double dWidth, double dHeight)
{
    EXPECT_NEAR(image.dRight - image.dLeft, dWidth, 0.01);
    EXPECT_NEAR(image.dBottom - image.dTop, dHeight, 0.01);
    EXPECT_NEAR((image.dLeft + image.dRight) / 2, cx, 1e-9);
    EXPECT_NEAR((image.dTop + image.dBottom) / 2, cy, 1e-9);
}
}  // namespace

TEST_F(Importing, PicturesAreCentredAndSizedByTheirResolutionWithACopyPerTypeCode)
{
    // 300 × 150 pixels at 150 dpi is 2 × 1 inches, which is 508 × 254 units.
    const std::wstring strJpeg = Picture(L"a.JPG", L"image/jpeg", 300, 150, 150);
    ASSERT_TRUE(Create(strJpeg, 1, 1000, 2000));
    ASSERT_EQ(Images().size(), 1u);
    ExpectRectangle(Images()[0], 1000, 2000, 508, 254);  // 50.8 x 25.4 mm
    EXPECT_FALSE(Images()[0].bSelected);
    EXPECT_EQ(Images()[0].nType, 1);
    EXPECT_TRUE(GetObjModifiedFlag(&context));

    // Without a resolution (JFIF density units 0) the picture counts as 96 dpi.
    std::vector<unsigned char> bytes = FigoraTestFiles::Read(strJpeg);
    // GDI+ writes the JFIF segment right after the start marker, so offset 13 is the units byte
    // and offsets 14–17 hold the big-endian X and Y densities. Units 0 with densities 1:1 carry
    // only an aspect ratio, with no resolution.
    ASSERT_EQ(bytes[13], 1) << "JFIF dots per inch";
    bytes[13] = 0;
    bytes[14] = bytes[16] = 0;
    bytes[15] = bytes[17] = 1;
    FigoraTestFiles::Write(files.Path(L"aspect.jpg"), bytes);
    ASSERT_TRUE(Create(files.Path(L"aspect.jpg"), 0, 0, 0));
    // Type code 0 is accepted as well. At 96 dpi the width is 300 / 96 × 254 = 793.75 units and
    // the height is 396.875 units.
    ExpectRectangle(Images()[1], 0, 0, 300 / 96.0 * UNITS_PER_INCH, 150 / 96.0 * UNITS_PER_INCH);

    FigoraTestFiles::Write(files.Path(L"d.gif"), RED_GIF);
    // Expected widths: the JPEG at 150 dpi gives 508; the 1-pixel GIF, with no resolution, gives
    // 254 / 96 ≈ 2.65; the BMP (254 px at 254 dpi) and the TIFF (100 px at 100 dpi) each give one
    // inch, 254; the PNG (127 px at 254 dpi) gives 127. Type 9 reuses the TIFF written for type 8.
    const struct
    {
        std::wstring strPath;
        int nType;
        double dWidth;
    } cases[] = {{strJpeg, 2, 508}, {strJpeg, 3, 508}, {files.Path(L"d.gif"), 4, UNITS_PER_INCH / 96},
                 {Picture(L"c.bmp", L"image/bmp", 254, 10, 254), 7, 254},
                 {Picture(L"e.tif", L"image/tiff", 100, 10, 100), 8, 254},
                 {files.Path(L"e.tif"), 9, 254}, {Picture(L"b.png", L"image/png", 127, 10, 254), 10, 127}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nType);
        ASSERT_TRUE(Create(c.strPath, c.nType, 50, 60));
        EXPECT_NEAR(Images().back().dRight - Images().back().dLeft, c.dWidth, 0.05);
        EXPECT_EQ(Images().back().nType, c.nType);
    }
    // Nine copies were made, one per accepted placement, and each has a different extension. Codes
    // 1 to 3 all used a.JPG yet got distinct JPEG extensions, so a copy's extension follows the
    // type code, not the source file's name.
    std::vector<std::wstring> extensions;
    for (const std::wstring& strName : Copies())
        extensions.push_back(strName.substr(strName.rfind(L'.') + 1));
    std::sort(extensions.begin(), extensions.end());
    EXPECT_EQ(extensions, (std::vector<std::wstring>{L"bmp", L"gif", L"jfif", L"jpe", L"jpeg", L"jpg", L"png", L"tif",
                                                     L"tiff"}));
    // These codes have no extension, so the file is refused and nothing is added; the count stays
    // at the nine placed above.
    for (int nType : {-1, 5, 6, 11})
        EXPECT_FALSE(Create(strJpeg, nType, 0, 0)) << "no extension gives " << nType;
    EXPECT_EQ(Images().size(), 9u);
    GLOBE_PARA globe;
    // Here the program folder is given with a trailing backslash. The copies go, but the image
    // objects already placed remain.
    globe.strProgramFolder = (files.Folder() + L"\\").c_str();
    ClearImageObjFiles_Draw(globe);
    EXPECT_TRUE(Copies().empty()) << "removed at exit";
    EXPECT_EQ(Images().size(), 9u) << "the design keeps its pictures";
}

TEST_F(Importing, UnreadablePicturesMakeNothing)
{
    const std::wstring strPng = Picture(L"b.png", L"image/png", 40, 20, 96);
    const std::vector<unsigned char> png = FigoraTestFiles::Read(strPng);
    std::vector<unsigned char> bytes = png;
    // Half a PNG keeps a valid start but loses its data.
    bytes.resize(bytes.size() / 2);
    FigoraTestFiles::Write(files.Path(L"damaged.png"), bytes);
    // Bytes that are no picture, under an unknown extension, imported with the PNG type code.
    FigoraTestFiles::Write(files.Path(L"x.abc"), {'n', 'o', ' ', 'p', 'i', 'c'});
    FigoraTestFiles::Write(files.Path(L"empty.png"), {});
    // One byte over 64 MiB, with a readable picture at its start.
    HANDLE hBig = ::CreateFileW(files.Path(L"big.png").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD nWritten = 0;
    ::WriteFile(hBig, png.data(), static_cast<DWORD>(png.size()), &nWritten, nullptr);
    LARGE_INTEGER size;
    size.QuadPart = (64LL << 20) + 1;
    ::SetFilePointerEx(hBig, size, nullptr, FILE_BEGIN);
    ::SetEndOfFile(hBig);
    ::CloseHandle(hBig);

    // The run line provides an existing undo step, so the check below shows that each failed
    // import adds none.
    RunLine();
    const size_t nSteps = CFigoraEngine::Of(&context)->UndoCount();
    // missing.png is never written, so the last case is a file that does not exist.
    for (const wchar_t* pszName : {L"damaged.png", L"x.abc", L"empty.png", L"big.png", L"missing.png"})
        EXPECT_FALSE(Create(files.Path(pszName), 10, 0, 0)) << pszName;
    EXPECT_TRUE(Images().empty());
    EXPECT_EQ(CFigoraEngine::Of(&context)->UndoCount(), nSteps);
    EXPECT_TRUE(Copies().empty());
    ::DeleteFileW(files.Path(L"big.png").c_str());
}

// The campaign's pictures announce gigabytes in a few bytes, and indexed ones without colour tables gave the decoder a
// null colour map; their headers refuse them before any decoder sees them, and the import says why. A file beyond
// the size cap is refused before it is read.
TEST_F(Importing, PicturesAnnouncingMoreThanTheyHoldAreRefusedBeforeDecodingWithTheirReason)
{
    using namespace HostilePictures;
    // Each case writes its bytes, tries the import with its type code, and then reads the refusal
    // of that latest attempt through GetImageObjectRefusal_Draw.
    const struct
    {
        const wchar_t* pszName;
        std::vector<unsigned char> bytes;
        int nType;
        PictureRefusal refusal;
    } cases[] = {
        {L"huge.bmp", Bmp(30000, 30000), 7, PictureRefusal::TOO_MANY_PIXELS},
        {L"wide.bmp", Bmp(1 << 24, 4), 7, PictureRefusal::SIDE_TOO_LONG},
        {L"bits.tif", Tiff(0x1A000000), 8, PictureRefusal::UNREADABLE},
        {L"line.tif", Tiff(3, 1 << 26, 1), 9, PictureRefusal::SIDE_TOO_LONG},
        {L"over.png", Png(8193, 8192), 10, PictureRefusal::TOO_MANY_PIXELS},
        {L"text.png", PngAnnouncingChunk("tEXt", 0x7FFFFFFF), 10, PictureRefusal::UNREADABLE},
        {L"huge.jpg", Jpeg(65535, 65535), 1, PictureRefusal::TOO_MANY_PIXELS},
        {L"scans.jpg", ProgressiveJpeg(640, 480, 3, 1000), 0, PictureRefusal::TOO_MANY_SCANS},
        {L"deep-scans.jpg", ProgressiveJpeg(8192, 8192, 3, 300), 3, PictureRefusal::TOO_MUCH_MEMORY},
        {L"huge.gif", Gif(65535, 65535, 65535, 65535), 4, PictureRefusal::TOO_MANY_PIXELS},
        {L"nocolour.gif", GifWithoutColourTables(), 4, PictureRefusal::UNREADABLE},
        {L"nocolour.bmp", PaletteBmp(8, 0, 0), 7, PictureRefusal::UNREADABLE},
        {L"nocolour.png", PalettePng(false), 10, PictureRefusal::UNREADABLE},
        {L"nocolour.tif", PaletteTiff(0), 8, PictureRefusal::UNREADABLE},
        {L"rle.bmp", RleBmp(8192, 8192, 4), 7, PictureRefusal::DECODED_WHOLE_TOO_LARGE},
        {L"flat.gif", Gif(8192, 8192, 8192, 8192), 4, PictureRefusal::DECODED_WHOLE_TOO_LARGE},
        {L"strip.tif", StripTiff(2048, 4097, 4, 16, 4097), 8, PictureRefusal::TIFF_PIECE_TOO_LARGE},
        {L"missing.png", {}, 10, PictureRefusal::UNREADABLE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CStringA(c.pszName).GetString());
        // An empty byte list marks the missing-file case: nothing is written, and the refusal is
        // UNREADABLE.
        if (!c.bytes.empty())
            FigoraTestFiles::Write(files.Path(c.pszName), c.bytes);
        EXPECT_FALSE(Create(files.Path(c.pszName), c.nType, 0, 0));
        EXPECT_EQ(GetImageObjectRefusal_Draw(&context), c.refusal);
    }
    // A sound PNG whose file ends one byte beyond the cap, 64 MiB.
    const std::wstring strLarge = files.Path(L"large.png");
    FigoraTestFiles::Write(strLarge, Png(16, 16));
    // The file is reopened as it stands and lengthened only by moving its end, so the PNG itself
    // stays sound and only the size decides the refusal.
    const HANDLE hFile = ::CreateFileW(strLarge.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = (64LL << 20) + 1;
    EXPECT_TRUE(::SetFilePointerEx(hFile, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(hFile));
    ::CloseHandle(hFile);
    EXPECT_FALSE(Create(strLarge, 10, 0, 0));
    EXPECT_EQ(GetImageObjectRefusal_Draw(&context), PictureRefusal::FILE_TOO_LARGE);
    EXPECT_TRUE(Images().empty());
    EXPECT_TRUE(Copies().empty());
    // Decode is called directly with the refusal starting at NONE, so the check proves that Decode
    // itself set TOO_MANY_PIXELS when it returned null.
    PictureRefusal refusal = PictureRefusal::NONE;
    EXPECT_EQ(CImagePicture::Decode(Png(8193, 8192), refusal), nullptr);
    EXPECT_EQ(refusal, PictureRefusal::TOO_MANY_PIXELS);
    // A successful import afterwards resets the reported refusal to NONE.
    const std::wstring strSound = Picture(L"sound.png", L"image/png", 30, 20, 96);
    EXPECT_TRUE(Create(strSound, 10, 0, 0));
    EXPECT_EQ(GetImageObjectRefusal_Draw(&context), PictureRefusal::NONE);
}

TEST_F(Importing, ImageObjectsAreNeverSewnOrCountedAndTakePartInUndo)
{
    RunLine();
    const int nStitches = context.nStitchCount;
    std::wstring strTape = files.Path(L"design.dst");
    // The tape file is written before any picture exists, as the baseline. The name is handed over
    // as a writable buffer together with its length.
    ASSERT_TRUE(WriteTapeFile_Draw(&context, &strTape[0], static_cast<int>(strTape.size()), 0));
    const std::vector<unsigned char> before = FigoraTestFiles::Read(strTape);
    // The fit zoom for a 400 × 300 view, taken with only the run line present.
    context.rcClient = RECT{0, 0, 400, 300};
    context.dZoom = 1;
    ASSERT_TRUE(SetCurZoomPos_Draw(&context, true));
    const double dFitZoom = context.dZoom;

    const size_t nSteps = CFigoraEngine::Of(&context)->UndoCount();
    // 2000 pixels at 96 dpi is about 5291.7 units a side, centred far from the run line. If it
    // counted toward the design's extent, the fit zoom would shrink.
    ASSERT_TRUE(Create(Picture(L"big.png", L"image/png", 2000, 2000, 96), 10, 5000, 5000));
    EXPECT_EQ(CFigoraEngine::Of(&context)->UndoCount(), nSteps + 1);
    EXPECT_EQ(context.nStitchCount, nStitches);
    // The object, colour and stitch lists hold only the run line.
    ASSERT_TRUE(GetObjInfoToList_Draw(&context));
    EXPECT_EQ(context.pObjList->GetCount(), 1);
    EXPECT_EQ(context.pColorObjList->GetCount(), 1);
    EXPECT_EQ(context.pStitchList->GetCount(), nStitches);
    ASSERT_TRUE(WriteTapeFile_Draw(&context, &strTape[0], static_cast<int>(strTape.size()), 0));
    EXPECT_EQ(FigoraTestFiles::Read(strTape), before);
    ASSERT_TRUE(SetCurZoomPos_Draw(&context, true));
    EXPECT_DOUBLE_EQ(context.dZoom, dFitZoom) << "the backdrop is not part of the design's extent";

    // Undo removes the picture, and redo brings back the same decoded picture, still 2000 pixels
    // wide.
    OnEdit_Undo_Draw(&context);
    EXPECT_TRUE(Images().empty());
    OnEdit_Redo_Draw(&context);
    ASSERT_EQ(Images().size(), 1u);
    EXPECT_EQ(Images()[0].picture->Width(), 2000);
}

// A picture wider than the backdrop keeps its size in the design, by its own pixels, while the bitmap kept for
// painting is reduced to at most 3,072 pixels each way.
TEST_F(Importing, ALargePictureKeepsItsSizeAndAReducedBackdrop)
{
    // At 254 dpi one pixel is one unit, so the design size is 8192 × 512 units.
    ASSERT_TRUE(Create(Picture(L"wide.png", L"image/png", 8192, 512, 254), 10, 10000, 10000));
    ASSERT_EQ(Images().size(), 1u);
    const CImageObject& image = Images()[0];
    EXPECT_EQ(image.picture->Width(), 8192);
    EXPECT_EQ(image.picture->Height(), 512);
    EXPECT_EQ(image.picture->BitmapWidth(), int(CImagePicture::MAX_BACKDROP_SIDE));
    // The reduction keeps the proportions: 512 × 3072 / 8192 = 192.
    EXPECT_EQ(image.picture->BitmapHeight(), 192);
    EXPECT_DOUBLE_EQ(image.dRight - image.dLeft, 8192.0);
    EXPECT_DOUBLE_EQ(image.dBottom - image.dTop, 512.0);
}

TEST_F(Importing, BackdropEditingPicksMovesAndResizesTheImageObjectsAlone)
{
    // Display switch 7 shows the backdrop; at the end it is turned off to hide it.
    context.DisplaySwitch(7) = 1;
    context.rcClient = RECT{0, 0, 1000, 1000};
    context.dZoom = 1;
    // The picture is centred on (300, 300), so it spans 200..400 × 250..350.
    ASSERT_TRUE(Create(Picture(L"b.png", L"image/png", 200, 100, 254), 10, 300, 300));  // 200 x 100 units
    RunLine();  // along y = 0, the picture's top edge is y = 250
    CancelOtherObjSelected_Draw(&context);
    // Messages are cleared here, so the single selection change counted later comes from picking
    // the picture; the two clicks before it change no selection.
    ClearMessages();
    Click(300, 300);
    OnLButtonUp_Draw(&context);
    EXPECT_FALSE(Images()[0].bSelected) << "outside backdrop editing the picture is not picked";

    // Backdrop editing is on from here, so clicks pick image objects and not the design's objects.
    context.bPictureEdit = 1;
    Click(150, 0);  // the run line
    OnLButtonUp_Draw(&context);
    EXPECT_FALSE(Objects()[0]->bSelected) << "in backdrop editing the design's objects are not picked";
    Click(300, 300);
    OnLButtonUp_Draw(&context);
    EXPECT_TRUE(Images()[0].bSelected);
    EXPECT_EQ(Messages(WM_DRAW_SELCHANGE).size(), 1u);
    // A picked picture does not count as a selected design object, and the selected-bound box
    // stays at zero.
    EXPECT_FALSE(IsSelSomeObjs(&context));
    su_dRECT box;
    GetSelectedBoundRect_Draw(&context, box);
    EXPECT_EQ(box.ptHigh.x, 0.0) << "the selection calls keep to the design's objects";

    const size_t nSteps = CFigoraEngine::Of(&context)->UndoCount();
    // Dragging from (300, 300) to (350, 320) moves the centre to (350, 320), and the whole drag is
    // one undo step.
    Click(300, 300);  // moved by (50, 20) in one step
    context.ptCursor.x = 350;
    context.ptCursor.y = 320;
    OnMouseMove_Draw(&context);
    OnLButtonUp_Draw(&context);
    ExpectRectangle(Images()[0], 350, 320, 200, 100);
    EXPECT_EQ(CFigoraEngine::Of(&context)->UndoCount(), nSteps + 1);
    EXPECT_EQ(GetCursorType_Draw(&context), 5);
    // After the move the picture spans 250..450 × 270..370. Dragging its bottom-right handle from
    // (450, 370) to (650, 470) keeps the top-left corner fixed and gives 400 × 200.
    Click(450, 370);  // the bottom-right handle to twice the size
    context.ptCursor.x = 650;
    context.ptCursor.y = 470;
    OnMouseMove_Draw(&context);
    OnLButtonUp_Draw(&context);
    EXPECT_DOUBLE_EQ(Images()[0].dLeft, 250);
    EXPECT_DOUBLE_EQ(Images()[0].dTop, 270);
    EXPECT_DOUBLE_EQ(Images()[0].dRight, 650);
    EXPECT_DOUBLE_EQ(Images()[0].dBottom, 470);
    // The band from (0, 0) to (700, 500) encloses the picture at 250..650 × 270..470. In backdrop
    // editing the run line is still not picked.
    Click(0, 0);  // empty space drops the selection, a band picks what lies inside
    context.ptCursor.x = 700;
    context.ptCursor.y = 500;
    OnMouseMove_Draw(&context);
    OnLButtonUp_Draw(&context);
    EXPECT_TRUE(Images()[0].bSelected);
    EXPECT_FALSE(Objects()[0]->bSelected);
    // Cancelling the selection clears image objects too.
    CancelOtherObjSelected_Draw(&context);
    EXPECT_FALSE(Images()[0].bSelected);

    context.DisplaySwitch(7) = 0;  // a hidden backdrop is not picked
    // (400, 400) lies inside the picture, so only the hidden switch keeps it from being picked.
    Click(400, 400);
    OnLButtonUp_Draw(&context);
    EXPECT_FALSE(Images()[0].bSelected);
}

TEST_F(Importing, BackdropPaintsUnderTheDesignWhileItsSwitchIsOnAndIsFramedForEditing)
{
    const COLORREF PICTURE = RGB(30, 160, 90);
    // 40 × 20 pixels at 254 dpi give 40 × 20 units centred on (100, 100). The probes at x 121 and
    // y 111 lie just outside that area.
    ASSERT_TRUE(Create(Picture(L"b.png", L"image/png", 40, 20, 254, PICTURE), 10, 100, 100));  // 80..120 x 90..110
    {
        FigoraCanvas canvas(context);
        // The window pointer is cleared while the canvas draws, and set back to m_wnd before the
        // canvas leaves its block.
        context.pWnd = nullptr;
        context.DisplaySwitch(7) = 1;
        DrawObjs(&context);
        EXPECT_EQ(canvas.Pixel(85, 100), PICTURE);
        EXPECT_EQ(canvas.Pixel(119, 104), PICTURE);
        EXPECT_EQ(canvas.Pixel(121, 100), FigoraCanvas::BACKGROUND);
        EXPECT_EQ(canvas.Pixel(100, 111), FigoraCanvas::BACKGROUND);

        context.nInsertType = 8;  // a run line over the picture covers it
        Click(60, 100);
        Click(140, 100);
        Key(15);
        CancelOtherObjSelected_Draw(&context);
        DrawObjs(&context);
        // Thread is drawn at y = 100 over the picture, while three units above it the picture
        // still shows.
        EXPECT_EQ(canvas.Pixel(90, 100), FigoraCanvas::THREAD);  // between two needle points
        EXPECT_EQ(canvas.Pixel(90, 97), PICTURE);

        context.bPictureEdit = 1;  // framed with the selection-box pen
        DrawEditPreSelected_Draw(&context);
        // The frame lies on the picture's top edge (y = 90) and its left edge (x = 80).
        EXPECT_EQ(canvas.Pixel(100, 90), FigoraCanvas::OUTLINE);
        EXPECT_EQ(canvas.Pixel(80, 95), FigoraCanvas::OUTLINE);

        context.DisplaySwitch(7) = 0;
        DrawObjs(&context);
        EXPECT_EQ(canvas.Pixel(100, 97), FigoraCanvas::BACKGROUND);
        EXPECT_EQ(canvas.Pixel(100, 90), FigoraCanvas::BACKGROUND) << "no frame round a hidden picture";
        context.pWnd = &m_wnd;
    }
}

TEST_F(Importing, DesignFileKeepsImageObjectsAndClosedOutlinesAndReadsVersionsOneAndTwo)
{
    // 30 × 20 pixels at 254 dpi give 30 × 20 units, centred on (100, 200).
    ASSERT_TRUE(Create(Picture(L"b.png", L"image/png", 30, 20, 254, RGB(1, 2, 3)), 10, 100, 200));
    // One group of three points with byClosed set must come back as a closed region after saving
    // and loading.
    CList<su_dPOINT> points;
    CList<GROUP_INFO> groups;
    GROUP_INFO group;
    group.posFirst = points.AddTail(Pt(0, 0));
    points.AddTail(Pt(100, 0));
    group.posLast = points.AddTail(Pt(100, 100));
    group.byClosed = 1;
    groups.AddTail(group);
    ASSERT_TRUE(CreateVectorObjsFromFile_Draw(&context, &points, &groups, false));
    // A second context receives the loaded design. It is initialised here and released at the end
    // of the test.
    MYCDC read;
    InitDeviceContext(&read);
    ASSERT_TRUE(files.SaveAndLoad(context, read, L"design.tsf"));
    const CFigoraEngine& engine = *CFigoraEngine::Of(&read);
    ASSERT_EQ(engine.Images().size(), 1u);
    ExpectRectangle(engine.Images()[0], 100, 200, 30, 20);
    // The picture's encoded bytes are stored whole and read back unchanged.
    EXPECT_EQ(engine.Images()[0].picture->Bytes(), Images()[0].picture->Bytes());
    EXPECT_EQ(engine.Images()[0].nType, 10);
    ASSERT_EQ(engine.Objects().size(), 1u);
    EXPECT_TRUE(engine.Objects()[0]->bClosed);
    EXPECT_TRUE(engine.Objects()[0]->IsRegion());

    // Picture bytes read whole that the import would refuse leave that backdrop out; the rest of the design loads.
    std::vector<unsigned char> bytes = FigoraTestFiles::Read(files.Path(L"design.tsf"));
    const std::vector<BYTE>& picture = Images()[0].picture->Bytes();
    // The saved picture is found byte for byte inside the design file. For a PNG, offsets 8 to 23
    // are the IHDR chunk's length, type, width and height. Zeroing them makes the picture
    // undecodable while keeping its byte count, so the rest of the section still reads in step.
    const auto at = std::search(bytes.begin(), bytes.end(), picture.begin(), picture.end());
    ASSERT_NE(at, bytes.end());
    std::fill(at + 8, at + 24, 0);
    FigoraTestFiles::Write(files.Path(L"damaged.tsf"), bytes);
    {
        CFile file(files.Path(L"damaged.tsf").c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        EXPECT_TRUE(SerializeData_Draw(&read, ar));
    }
    EXPECT_TRUE(CFigoraEngine::Of(&read)->Images().empty());
    EXPECT_EQ(CFigoraEngine::Of(&read)->Objects().size(), 1u);
    // Exactly one picture is left out, its reason is stored at index 0, an index past the end
    // gives NONE, and the file is not marked as damaged.
    EXPECT_EQ(GetPicturesLeftOut_Draw(&read), 1);
    EXPECT_EQ(GetPictureLeftOutRefusal_Draw(&read, 0), PictureRefusal::UNREADABLE);
    EXPECT_EQ(GetPictureLeftOutRefusal_Draw(&read, 1), PictureRefusal::NONE);
    EXPECT_EQ(GetFileDamage_Draw(&read).nPart, FILE_DAMAGE::NONE);
    // A picture beyond a cap is left out for that reason.
    FigoraTestFiles::Write(files.Path(L"large.tsf"),
                           HostilePictures::WithBackdrop(FigoraTestFiles::Read(files.Path(L"design.tsf")), picture,
                                                         HostilePictures::Bmp(1 << 24, 4), 7));
    {
        CFile file(files.Path(L"large.tsf").c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        EXPECT_TRUE(SerializeData_Draw(&read, ar));
    }
    EXPECT_EQ(CFigoraEngine::Of(&read)->Objects().size(), 1u);
    EXPECT_EQ(GetPicturesLeftOut_Draw(&read), 1);
    EXPECT_EQ(GetPictureLeftOutRefusal_Draw(&read, 0), PictureRefusal::SIDE_TOO_LONG);
    // Picture bytes cut short are damage: the section is refused, naming the picture.
    bytes.resize(static_cast<size_t>(at - bytes.begin()) + 24);
    FigoraTestFiles::Write(files.Path(L"cut.tsf"), bytes);
    {
        CFile file(files.Path(L"cut.tsf").c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        EXPECT_FALSE(SerializeData_Draw(&read, ar));
    }
    // A damaged section empties the loaded design and clears the left-out count, and the damage
    // names the picture part.
    EXPECT_TRUE(CFigoraEngine::Of(&read)->Objects().empty());
    EXPECT_EQ(GetPicturesLeftOut_Draw(&read), 0);
    EXPECT_EQ(GetFileDamage_Draw(&read).nPart, FILE_DAMAGE::PICTURE);
    EXPECT_EQ(GetFileDamage_Draw(&read).nIndex, 1);

    // The section as version 1 wrote it: a run line, a fill and a rectangle, no closed flags, no pictures.
    {
        // objects-v1.tsf holds the fixture's run line, fill and rectangle. The stitches and the
        // stop-run count of 5 come from that file.
        CFile file(FIGORA_FIXTURES L"/objects-v1.tsf", CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        ASSERT_TRUE(SerializeData_Draw(&read, ar));
    }
    const auto& objects = CFigoraEngine::Of(&read)->Objects();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]->Type(), CDesignObject::TYPE_RUN_LINE);
    EXPECT_EQ(objects[1]->Type(), CDesignObject::TYPE_FILL);
    EXPECT_EQ(objects[2]->Type(), CDesignObject::TYPE_RECTANGLE);
    EXPECT_DOUBLE_EQ(objects[0]->contours[0][2].y, 200);
    EXPECT_FALSE(objects[0]->stitches.empty());
    EXPECT_FALSE(objects[2]->bClosed);
    EXPECT_TRUE(CFigoraEngine::Of(&read)->Images().empty());
    EXPECT_EQ(read.nStopRun, 5);

    // The section as version 2 wrote it: a run line and a rectangle, no placed start and end points.
    STITCH_PT lead;
    OffSetData(lead);
    CFigoraEngine::Of(&read)->headTail.Set({lead}, {});
    {
        CFile file(FIGORA_FIXTURES L"/objects-v2.tsf", CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        ASSERT_TRUE(SerializeData_Draw(&read, ar));
    }
    EXPECT_TRUE(CFigoraEngine::Of(&read)->Images().empty());
    ASSERT_EQ(CFigoraEngine::Of(&read)->Objects().size(), 2u);
    EXPECT_TRUE(CFigoraEngine::Of(&read)->headTail.LeadIn().empty()) << "a loaded design brings its own points";
    UninitDeviceContext(&read);
}

namespace
{
// All groups share one point list; each GROUP_INFO names its first and last positions in it. Both
// lists stay owned by the test.
class Outlines : public Importing
{
protected:
    // One group over the points added, closed or open.
    void Group(std::initializer_list<su_dPOINT> groupPoints, bool bClosed)
    {
        // posFirst takes the first added position, because it is still null until then; posLast
        // moves with each point added.
        GROUP_INFO group;
        for (const su_dPOINT& point : groupPoints)
        {
            const POSITION pos = points.AddTail(point);
            group.posFirst = group.posFirst != nullptr ? group.posFirst : pos;
            group.posLast = pos;
        }
        group.byClosed = bClosed ? 1 : 0;
        groups.AddTail(group);
    }
    // Flattens the first contour into straight segments, so lengths and extents can be measured
    // even where the points describe curves.
    static CPolyline Flat(const CDesignObject& object)
    {
        return CPolyline::Flatten(object.contours[0], object.IsRegion());
    }
    // The byKind of each point in the first contour, showing how the import rewrote the point
    // kinds.
    static std::vector<BYTE> Kinds(const CDesignObject& object)
    {
        std::vector<BYTE> kinds;
        for (const su_dPOINT& point : object.contours[0])
            kinds.push_back(point.byKind);
        return kinds;
    }

    CList<su_dPOINT> points;
    CList<GROUP_INFO> groups;
};
}  // namespace

TEST_F(Outlines, GroupsBecomeOutlinesCentredInTheVisibleAreaSelectedInOneStep)
{
    RunLine();  // selected before the import
    context.rcClient = RECT{0, 0, 800, 600};
    context.dZoom = 0.5;
    // At zoom 0.5 the 800 × 600 view shows 1600 × 1200 units from the origin (100, 200), so its
    // centre is (100 + 800, 200 + 600) = (900, 800).
    context.ptOrigin = Pt(100, 200);  // the visible area's centre is (900, 800)
    Group({Pt(0, 0), Pt(1000, 0), Pt(1000, 500), Pt(0, 500)}, true);
    Group({Pt(1400, 200, 8), Pt(1200, 400, 9), Pt(1000, 200)}, true);  // a circle of radius 200 about (1200, 200)
    Group({Pt(0, 700, 8), Pt(100, 750, 9), Pt(200, 700)}, true);        // an ellipse 200 x 100 about (100, 700)
    Group({Pt(0, 900, 1), Pt(0, 1000, 3), Pt(100, 1000, 3), Pt(100, 900, 1)}, false);  // the reader's arc ends in 1
    Group({Pt(5, 5)}, false);                                                           // one point: left out
    Group({Pt(0, 1100, 5), Pt(50, 1100, 3), Pt(100, 1100, 2)}, false);                  // stray kinds are plain
    const size_t nSteps = CFigoraEngine::Of(&context)->UndoCount();
    ClearMessages();
    ASSERT_TRUE(CreateVectorObjsFromFile_Draw(&context, &points, &groups, false));
    // 4 + 3 + 3 + 4 + 1 + 3 = 18 points in six groups, unchanged by the import.
    EXPECT_EQ(points.GetCount(), 18) << "the lists stay the caller's";
    EXPECT_EQ(groups.GetCount(), 6);
    EXPECT_EQ(CFigoraEngine::Of(&context)->UndoCount(), nSteps + 1);
    EXPECT_EQ(Messages(WM_DRAW_SELCHANGE).size(), 1u);
    // The run line plus five outlines: the one-point group adds nothing.
    ASSERT_EQ(Objects().size(), 6u);
    // The earlier selection is dropped, and every new outline is selected.
    EXPECT_FALSE(Objects()[0]->bSelected);

    double dLeft = 1e9, dTop = 1e9, dRight = -1e9, dBottom = -1e9;
    for (size_t i = 1; i < Objects().size(); ++i)
    {
        const CDesignObject& object = *Objects()[i];
        EXPECT_EQ(object.Type(), CDesignObject::TYPE_POLYLINE);
        EXPECT_TRUE(object.bSelected);
        EXPECT_TRUE(object.stitches.empty());
        const CPolyline flat = Flat(object);
        for (const DPoint& point : flat.Points())
        {
            dLeft = std::min(dLeft, point.x);
            dRight = std::max(dRight, point.x);
            dTop = std::min(dTop, point.y);
            dBottom = std::max(dBottom, point.y);
        }
    }
    EXPECT_NEAR((dLeft + dRight) / 2, 900, 0.01);
    EXPECT_NEAR((dTop + dBottom) / 2, 800, 0.01);
    // The circle reaches x = 1400 and y = 0, and the last group reaches y = 1100. So the shift is
    // dx = 900 − 700 = 200 and dy = 800 − 550 = 250.
    const double dx = 900 - (0 + 1400) / 2.0, dy = 800 - (0 + 1100) / 2.0;  // the set spans 0..1400 x 0..1100

    const CDesignObject& box = *Objects()[1];
    EXPECT_TRUE(box.bClosed);
    // Closed, the box measures 1000 + 500 + 1000 + 500 = 3000; open, it would measure 2500.
    EXPECT_NEAR(Flat(box).Length(), 3000, 1e-6) << "closed: the fourth side counts";
    EXPECT_DOUBLE_EQ(box.contours[0][0].x, dx);

    const CDesignObject& circle = *Objects()[2];
    // The circle becomes twelve points, in four runs of three.
    EXPECT_EQ(Kinds(circle), (std::vector<BYTE>{1, 3, 3, 2, 3, 3, 2, 3, 3, 2, 3, 3}));
    const CPolyline round = Flat(circle);
    for (const DPoint& point : round.Points())
        ASSERT_NEAR(std::hypot(point.x - 1200 - dx, point.y - 200 - dy), 200, 0.1);
    EXPECT_NEAR(round.Length(), 2 * PI * 200, 0.5);

    const CPolyline oval = Flat(*Objects()[3]);
    for (const DPoint& point : oval.Points())
    {
        // Dividing by the semi-axes 100 and 50 puts every point of the ellipse on the unit circle.
        const double u = (point.x - 100 - dx) / 100, v = (point.y - 700 - dy) / 50;
        ASSERT_NEAR(u * u + v * v, 1.0, 0.002);
    }
    // The open arc keeps its first three kinds, and its final point's kind 1 becomes 0.
    EXPECT_EQ(Kinds(*Objects()[4]), (std::vector<BYTE>{1, 3, 3, 0}));
    EXPECT_FALSE(Objects()[4]->bClosed);
    EXPECT_EQ(Kinds(*Objects()[5]), (std::vector<BYTE>{0, 0, 0}));

    // One undo removes all five outlines, because the import was a single step.
    OnEdit_Undo_Draw(&context);
    EXPECT_EQ(Objects().size(), 1u);
}

TEST_F(Outlines, NothingWithoutAGroupOfTwoPoints)
{
    // Empty lists give false.
    EXPECT_FALSE(CreateVectorObjsFromFile_Draw(&context, &points, &groups, false));
    Group({Pt(1, 1)}, false);
    // Three groups that make no outline: a single point, a group whose positions belong to another
    // list, and a group whose first position comes after its last.
    CList<su_dPOINT> other;  // positions of another list name nothing here
    GROUP_INFO foreign;
    foreign.posFirst = other.AddTail(Pt(0, 0));
    foreign.posLast = other.AddTail(Pt(10, 0));
    groups.AddTail(foreign);
    GROUP_INFO backwards;
    backwards.posFirst = points.AddTail(Pt(20, 0));
    backwards.posLast = points.GetHeadPosition();
    groups.AddTail(backwards);
    EXPECT_FALSE(CreateVectorObjsFromFile_Draw(&context, &points, &groups, true));
    // A null point list also gives false. Nothing is created, no undo step is added and no
    // selection message is sent.
    EXPECT_FALSE(CreateVectorObjsFromFile_Draw(&context, nullptr, &groups, true));
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(CFigoraEngine::Of(&context)->UndoCount(), 0u);
    EXPECT_TRUE(Messages(WM_DRAW_SELCHANGE).empty());
}

// The DXF reader takes coordinates up to 2^30 units: a drawing that would reach beyond the design area even
// centred is refused, since no design file could hold it; one that fits is placed.
TEST_F(Outlines, ADrawingBeyondTheDesignAreaIsRefused)
{
    const std::wstring strDxf = files.Path(L"huge.dxf");
    // In DXF, codes 10/20 give the line's start and 11/21 its end. The reader limits −1e300 and
    // 1e300 to its 2^30 range, which is still too wide to place.
    const std::string text = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n-1e300\n 20\n0\n 11\n1e300\n 21\n50\n"
                             "  0\nENDSEC\n  0\nEOF\n";
    FigoraTestFiles::Write(strDxf, std::vector<unsigned char>(text.begin(), text.end()));
    GetInfoFromDxfFile(strDxf.c_str(), &groups, &points);
    ASSERT_EQ(points.GetCount(), 2);
    EXPECT_FALSE(CreateVectorObjsFromFile_Draw(&context, &points, &groups, false));
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(CFigoraEngine::Of(&context)->UndoCount(), 0u);
    points.RemoveAll();
    groups.RemoveAll();
    // At 254 units per inch, 190000 units is 19 m, so once centred each end lies 95000 units (9.5
    // m) from the centre.
    Group({Pt(0, 0), Pt(190000, 0)}, false);  // 19 m, within 10 m of the origin once centred
    EXPECT_TRUE(CreateVectorObjsFromFile_Draw(&context, &points, &groups, false));
}

TEST_F(Outlines, ADrawingKeepsItsUprightFromBothReaders)
{
    // A DXF line rising to the right (its y axis points up): the DXF reader turns it, so its right end lies
    // higher on the design too. A metafile's y axis already points down, as the design's does.
    const std::wstring strDxf = files.Path(L"rise.dxf");
    // The DXF line runs from (0, 0) up to (100, 50) with y pointing up.
    const std::string text = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n0\n 20\n0\n 11\n100\n 21\n50\n"
                             "  0\nENDSEC\n  0\nEOF\n";
    FigoraTestFiles::Write(strDxf, std::vector<unsigned char>(text.begin(), text.end()));
    GetInfoFromDxfFile(strDxf.c_str(), &groups, &points);
    ASSERT_EQ(points.GetCount(), 2);
    ASSERT_TRUE(CreateVectorObjsFromFile_Draw(&context, &points, &groups, false));
    const std::vector<su_dPOINT>& line = Objects().back()->contours[0];
    EXPECT_GT(line[1].x, line[0].x);
    EXPECT_LT(line[1].y, line[0].y) << "the right end above the left one";

    points.RemoveAll();
    groups.RemoveAll();
    // The true flag marks metafile points, which are taken as they stand, with y already pointing
    // down.
    Group({Pt(0, 50), Pt(100, 0)}, false);  // the same line as a metafile records it
    ASSERT_TRUE(CreateVectorObjsFromFile_Draw(&context, &points, &groups, true));
    EXPECT_LT(Objects().back()->contours[0][1].y, Objects().back()->contours[0][0].y);
}

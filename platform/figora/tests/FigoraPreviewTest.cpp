// Pictures of files that are not open (the native header's picture, ".tst" and ".edd" files), the BMP export
// and the pattern-file import, with damaged input that must give false and never crash.
#include "CFigoraEngine.h"
#include "ClassLib.h"
#include "Figora.h"
#include "FigoraTestFiles.h"
#include "Needlora.h"
#include "StitchFixtures.h"
#include "PatternFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace
{
// Side in pixels of every test picture; Count scans all SIDE x SIDE pixels, so each count covers
// the whole bitmap.
const int SIDE = 120;
// GetPixel results are compared against this, and the design context uses it as colour 0.
const COLORREF WHITE = RGB(255, 255, 255);

// A white memory picture to paint previews into.
class Picture
{
public:
    // The bitmap is made compatible with the screen DC and not the new memory DC, so it gets the
    // screen's colour depth instead of a memory DC's default one-pixel monochrome bitmap.
    Picture()
    {
        HDC hScreen = ::GetDC(nullptr);
        m_hBitmap = ::CreateCompatibleBitmap(hScreen, SIDE, SIDE);
        m_dc.Attach(::CreateCompatibleDC(hScreen));
        ::ReleaseDC(nullptr, hScreen);
        // The original object is kept so the destructor can put it back before deleting the
        // bitmap, because GDI will not delete a bitmap that is still selected into a DC.
        m_hOld = ::SelectObject(m_dc.m_hDC, m_hBitmap);
        // Starting white means every non-white pixel a test later counts was painted by the call
        // under test.
        Clear();
    }
    // Teardown runs in the reverse order: restore the old object, delete the bitmap, then delete
    // the DC through Detach so the CDC wrapper does not also own the handle.
    ~Picture()
    {
        ::SelectObject(m_dc.m_hDC, m_hOld);
        ::DeleteObject(m_hBitmap);
        ::DeleteDC(m_dc.Detach());
    }
    void Clear()
    {
        const RECT all = {0, 0, SIDE, SIDE};
        ::FillRect(m_dc.m_hDC, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    }
    // Pixels that are not white, inside and outside the rectangle.
    void Count(const RECT& rc, int& nInside, int& nOutside)
    {
        // Both counters are reset here, so a test can reuse the same variables across several
        // drawings.
        nInside = nOutside = 0;
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x)
                if (::GetPixel(m_dc.m_hDC, x, y) != WHITE)
                    (x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom ? nInside : nOutside)++;
    }
    CDC* DC() { return &m_dc; }

private:
    CDC m_dc;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
};

// Holds a drawing context with a one-entry palette, plus a file header, for the functions under
// test to draw, store and import into.
class Design
{
public:
    Design()
    {
        InitDeviceContext(&context);
        // The single palette entry is what colour index 0 paints; the BMP test expects red 200 and
        // green 0 from it.
        palette.AddTail(COLOR_SELPAL{1, 200, 0, 0, 0.4, 0, 0});
        // The context points at the member list; the destructor clears the pointer before
        // UninitDeviceContext, so that call never sees a list the Design owns.
        context.pSelPalList = &palette;
        context.crColor[0] = WHITE;
        context.dResolution = 254.0;  // 1:1 is one pixel per unit
    }
    ~Design()
    {
        context.pSelPalList = nullptr;
        UninitDeviceContext(&context);
        // The preview buffer filled by StoreHead's load belongs to this header and is freed here
        // with delete[].
        delete[] head.pPreview;
    }
    // The engine is looked up from the context on each call instead of being cached.
    CFigoraEngine& Engine() { return *CFigoraEngine::Of(&context); }
    // The object starts from the context's default draw state, fill and effect; Publish follows
    // Append so the context reflects the new object, as the import test checks through
    // nStitchCount.
    void AddManual(std::vector<STITCH_PT> stitches, int nColor)
    {
        auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_MANUAL, *context.pDefDrawState,
                                                      *context.pDefStitchFill, *context.pDefStitchEffect);
        object->state.nColorIndex = nColor;
        object->stitches = std::move(stitches);
        Engine().Append(std::move(object));
        Engine().Publish(context);
    }
    // The header as a load gives it: stored, then read back.
    void StoreHead()
    {
        // ASSERT_TRUE inside this void method returns from it early, so a failed store never
        // reaches the load below.
        FigoraTestFiles files;
        const std::wstring strPath = files.Path(L"head.tsf");
        {
            CFile file(strPath.c_str(), CFile::modeCreate | CFile::modeWrite);
            CArchive ar(&file, CArchive::store);
            ASSERT_TRUE(SerializeDataHead_Draw(&context, ar, head));
            // Close flushes the archive before the CFile closes at the end of the block; the read
            // below needs the complete file.
            ar.Close();
        }
        // Loading into the same header is what fills pPreview and nPreviewSize, which the preview
        // tests then require to exceed 8 bytes.
        CFile file(strPath.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        ASSERT_TRUE(SerializeDataHead_Draw(&context, ar, head));
    }

    MYCDC context;
    CList<COLOR_SELPAL> palette;
    TSF_FILEHEAD head;
};

// One record as the converter writes it: a 400 x 300 outline, its run stitches, the stitch type given.
void WritePattern(const std::wstring& strPath, int nType, int nColor, BYTE byStitchType)
{
    CList<EDD_STRUCT*> records;
    auto* pRecord = new EDD_STRUCT;
    pRecord->nWord1 = nType;
    pRecord->nWord2 = nColor;
    pRecord->pStitchFill = new STITCH_FILL;
    pRecord->pStitchFill->byStitchType = byStitchType;
    pRecord->pStitchEffect = new STITCH_EFFECT;
    const double corners[][2] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    for (const auto& corner : corners)
    {
        su_dPOINT point;
        point.x = corner[0];
        point.y = corner[1];
        pRecord->lstPoint.AddTail(point);
        // The third argument is true only for the first corner, when the stitch list is still
        // empty.
        pRecord->lstStitch.AddTail(StitchAt(corner[0], corner[1], pRecord->lstStitch.IsEmpty()));
    }
    // One closed group over points 0 to 3 joins the four corners into one contour; the import test
    // expects exactly one contour of four points.
    GROUP_INDEX group;
    group.nFirst = 0;
    group.nLast = 3;
    group.byClosed = 1;
    pRecord->lstGroup.AddTail(group);
    records.AddTail(pRecord);
    ASSERT_TRUE(WriteTstFile(strPath.c_str(), records));
    ReleaseEddStructList(records);
}

// Builds a job naming a file; at most PATH_LENGTH - 1 characters are copied, so the last slot
// keeps the value InitShareData gave it.
SHARE_DATA JobFor(const std::wstring& strPath)
{
    SHARE_DATA job;
    InitShareData(&job);
    wcsncpy(job.szFileName, strPath.c_str(), SHARE_DATA::PATH_LENGTH - 1);
    return job;
}
}  // namespace

TEST(Previews, HeaderPictureFitsTheRectangle)
{
    Design design;
    // The three stitches span 1000 by 500 units, so the preview must be scaled down to fit the 80
    // x 60 rectangle.
    design.AddManual({StitchAt(0, 0, true), StitchAt(1000, 0), StitchAt(1000, 500)}, 0);
    design.StoreHead();
    ASSERT_GT(design.head.nPreviewSize, 8);
    Picture picture;
    const RECT rc = {10, 20, 10 + 80, 20 + 60};
    ASSERT_TRUE(DrawBitmapFromBuff_Draw(picture.DC(), rc.left, rc.top, 80, 60, design.head));
    int nInside = 0, nOutside = 0;
    picture.Count(rc, nInside, nOutside);
    EXPECT_GT(nInside, 50);
    // Nothing may be painted outside the rectangle, not even a border.
    EXPECT_EQ(nOutside, 0);

    TSF_FILEHEAD empty;
    // Refusals: a header with no preview, a null DC, and a zero width.
    EXPECT_FALSE(DrawBitmapFromBuff_Draw(picture.DC(), 0, 0, 80, 60, empty));
    EXPECT_FALSE(DrawBitmapFromBuff_Draw(nullptr, 0, 0, 80, 60, design.head));
    EXPECT_FALSE(DrawBitmapFromBuff_Draw(picture.DC(), 0, 0, 0, 60, design.head));
}

TEST(Previews, DamagedHeaderPicturesAreRefusedWithoutACrash)
{
    Design design;
    design.AddManual({StitchAt(0, 0, true), StitchAt(800, 300)}, 0);
    design.StoreHead();
    const std::vector<BYTE> good(design.head.pPreview, design.head.pPreview + design.head.nPreviewSize);
    Picture picture;
    // A fixed seed makes every damaged case repeat on each run.
    std::mt19937 random(11);
    for (int nCase = 0; nCase < 200; ++nCase)
    {
        std::vector<BYTE> bad = good;
        TSF_FILEHEAD head;
        head.nPreviewSize = static_cast<int>(bad.size());
        // Every third case shortens the declared size to a value from -5 to one byte short; those
        // cases must be refused.
        if (nCase % 3 == 0)
            head.nPreviewSize = std::uniform_int_distribution<int>(-5, static_cast<int>(bad.size()) - 1)(random);
        else
            for (int i = 0; i < 2; ++i)
                bad[std::uniform_int_distribution<size_t>(0, 7)(random)] ^= static_cast<BYTE>(1 + random() % 255);
        head.pPreview = bad.data();
        const bool bPainted = DrawBitmapFromBuff_Draw(picture.DC(), 0, 0, SIDE, SIDE, head);
        if (nCase % 3 == 0)
        {
            EXPECT_FALSE(bPainted) << "size " << head.nPreviewSize;
        }
        // Clears the head's pointer into bad, which is destroyed at the end of this iteration.
        head.pPreview = nullptr;
    }
}

TEST(Previews, PatternFilesAndEddFilesBesideThem)
{
    FigoraTestFiles files;
    WritePattern(files.Path(L"shape.tst"), CDesignObject::TYPE_RUN_LINE, 2, STITCH_FILL::CODE_RUN);
    Picture picture;
    const RECT rc = {5, 5, 105, 85};
    SHARE_DATA tst = JobFor(files.Path(L"shape.tst"));
    // The .tst is drawn into the 100 x 80 rectangle at (5, 5), matching rc, so all painting must
    // land inside it.
    ASSERT_TRUE(DrawTstBitmapFromBuff_Draw(picture.DC(), 5, 5, 100, 80, tst));
    int nInside = 0, nOutside = 0;
    picture.Count(rc, nInside, nOutside);
    EXPECT_GT(nInside, 50);
    EXPECT_EQ(nOutside, 0);

    picture.Clear();
    SHARE_DATA edd = JobFor(files.Path(L"shape.edd"));  // its ".tst" lies beside it
    EXPECT_TRUE(DrawEddBitmapFromBuff_Draw(picture.DC(), 5, 5, 100, 80, edd));
    picture.Count(rc, nInside, nOutside);
    EXPECT_GT(nInside, 50);

    picture.Clear();
    // With no .tst beside it, the .edd draw returns false but still paints inside the rectangle,
    // which the test calls a frame.
    SHARE_DATA lone = JobFor(files.Path(L"lone.edd"));
    EXPECT_FALSE(DrawEddBitmapFromBuff_Draw(picture.DC(), 5, 5, 100, 80, lone));
    picture.Count(rc, nInside, nOutside);
    EXPECT_GT(nInside, 0) << "a frame";
    EXPECT_EQ(nOutside, 0);
    SHARE_DATA missing = JobFor(files.Path(L"missing.tst"));
    EXPECT_FALSE(DrawTstBitmapFromBuff_Draw(picture.DC(), 5, 5, 100, 80, missing));
}

TEST(BmpExport, OneToOnePictureOfTheStitchesReplacingTheFile)
{
    FigoraTestFiles files;
    Design design;
    // An empty design still gives a file: 16 x 16 at 24 bits, 54 header bytes (14 file plus 40
    // info) and 16 * 16 * 3 = 768 pixel bytes, with 48-byte rows already a multiple of 4.
    EXPECT_TRUE(WriteBmpFile_Draw(&design.context, files.Path(L"empty.bmp").c_str()));
    std::vector<unsigned char> bytes = FigoraTestFiles::Read(files.Path(L"empty.bmp"));
    ASSERT_EQ(bytes.size(), 54u + 16 * 16 * 3);
    BITMAPINFOHEADER info = {};
    memcpy(&info, &bytes[14], sizeof(info));
    EXPECT_EQ(info.biWidth, 16);
    EXPECT_EQ(info.biHeight, 16);
    EXPECT_EQ(info.biBitCount, 24);
    // The first pixel byte is the blue of the bottom-left pixel, expected white.
    EXPECT_EQ(bytes[54], 255) << "background";

    design.AddManual({StitchAt(0, 0, true), StitchAt(100, 0), StitchAt(100, 50)}, 0);
    EXPECT_TRUE(WriteBmpFile_Draw(&design.context, files.Path(L"design.bmp").c_str()));
    bytes = FigoraTestFiles::Read(files.Path(L"design.bmp"));
    ASSERT_GT(bytes.size(), 54u);
    memcpy(&info, &bytes[14], sizeof(info));
    EXPECT_EQ(info.biWidth, 101 + 8);  // 100 units at one pixel each, a 4-pixel margin either side
    EXPECT_EQ(info.biHeight, 51 + 8);
    // Rows are padded to 4 bytes: 109 * 3 = 327 rounds up to 328.
    const size_t nStride = (static_cast<size_t>(info.biWidth) * 3 + 3) & ~3u;
    // Rows are stored bottom-up, so the design's top row, 4 pixels below the top margin, is row 59
    // - 1 - 4 = 54.
    const size_t nRow = static_cast<size_t>(info.biHeight - 1 - 4);  // the top row of the design, bottom-up
    // Column 4 + 50 = 54 is the middle of the stitch from (0, 0) to (100, 0); each pixel is blue,
    // green, red, so [2] holds red.
    const unsigned char* pPixel = &bytes[54 + nRow * nStride + (4 + 50) * 3];
    EXPECT_EQ(pPixel[2], 200) << "red of the thread";
    EXPECT_EQ(pPixel[1], 0);

    // The folder does not exist, so the write fails and leaves no file.
    EXPECT_FALSE(WriteBmpFile_Draw(&design.context, files.Path(L"no-such-folder\\x.bmp").c_str()));
    EXPECT_FALSE(FigoraTestFiles::Exists(files.Path(L"no-such-folder\\x.bmp")));
}

TEST(PatternImport, RecordsAreCopiedAsObjectsAndTheListStaysTheCallers)
{
    FigoraTestFiles files;
    WritePattern(files.Path(L"shape.tst"), CDesignObject::TYPE_FILL, 3, STITCH_FILL::CODE_TATAMI);
    CList<EDD_STRUCT*> records;
    ASSERT_TRUE(LoadTstFile(files.Path(L"shape.tst").c_str(), records));
    Design design;
    // Records are turned into engine objects; a tatami fill rebuilds its stitches instead of
    // keeping the converter's four.
    ASSERT_TRUE(ReadTstFile_Draw(&design.context, records));
    ASSERT_EQ(design.Engine().Objects().size(), 1u);
    const CDesignObject& object = *design.Engine().Objects()[0];
    EXPECT_EQ(object.Type(), CDesignObject::TYPE_FILL);
    EXPECT_EQ(object.state.nColorIndex, 3);
    ASSERT_EQ(object.contours.size(), 1u);
    EXPECT_EQ(object.contours[0].size(), 4u);
    EXPECT_GT(object.stitches.size(), 300u) << "a tatami fill, not the converter's outline run";
    EXPECT_FALSE(object.KeepsStitches());
    EXPECT_EQ(design.context.nStitchCount, static_cast<int>(object.stitches.size()));
    // A fresh import leaves the design unmodified.
    EXPECT_FALSE(GetObjModifiedFlag(&design.context));
    ASSERT_EQ(records.GetCount(), 1);
    EXPECT_EQ(records.GetHead()->lstStitch.GetCount(), 4) << "the records are untouched";
    // Changing the record's type to manual makes the re-import keep exactly the four stitches
    // given.
    records.GetHead()->nWord1 = CDesignObject::TYPE_MANUAL;  // a manual object keeps the stitches given
    ASSERT_TRUE(ReadTstFile_Draw(&design.context, records));
    EXPECT_EQ(design.context.nStitchCount, 4);
    records.GetHead()->nWord1 = 99;  // no such type
    // An unknown type fails the whole read and leaves the engine with no objects.
    EXPECT_FALSE(ReadTstFile_Draw(&design.context, records));
    EXPECT_TRUE(design.Engine().Objects().empty());
    ReleaseEddStructList(records);
    // After ReleaseEddStructList the list is empty; reading it fails and the design stays empty.
    EXPECT_FALSE(ReadTstFile_Draw(&design.context, records)) << "an empty list";
    EXPECT_TRUE(design.Engine().Objects().empty());
}

TEST(PatternImport, DamagedFilesGiveFalseAndAnEmptyDesign)
{
    FigoraTestFiles files;
    WritePattern(files.Path(L"good.tst"), CDesignObject::TYPE_RUN_LINE, 1, STITCH_FILL::CODE_RUN);
    const std::vector<unsigned char> good = FigoraTestFiles::Read(files.Path(L"good.tst"));
    ASSERT_GT(good.size(), 100u);
    std::mt19937 random(5);
    for (int nCase = 0; nCase < 160; ++nCase)
    {
        // Even cases truncate the file and must fail to read; odd cases flip 3 bytes and may still
        // read.
        const bool bTruncate = nCase % 2 == 0;
        const std::vector<unsigned char> bad =
            bTruncate ? FigoraTestFiles::Truncated(good, random) : FigoraTestFiles::Flipped(good, 3, random);
        FigoraTestFiles::Write(files.Path(L"bad.tst"), bad);
        CList<EDD_STRUCT*> records;
        // The load result is not checked, so ReadTstFile_Draw also gets whatever partial list the
        // loader left.
        LoadTstFile(files.Path(L"bad.tst").c_str(), records);
        Design design;
        // The design starts with one object so that a failed read is seen to clear it, leaving
        // zero objects and a stitch count of 0.
        design.AddManual({StitchAt(0, 0, true), StitchAt(10, 10)}, 0);  // replaced whatever the file holds
        const bool bRead = ReadTstFile_Draw(&design.context, records);
        ReleaseEddStructList(records);
        if (bTruncate)
        {
            EXPECT_FALSE(bRead) << "size " << bad.size();
        }
        if (!bRead)
        {
            EXPECT_TRUE(design.Engine().Objects().empty()) << nCase;
            EXPECT_EQ(design.context.nStitchCount, 0) << nCase;
        }
        Picture picture;
        SHARE_DATA job = JobFor(files.Path(L"bad.tst"));
        // The damaged file is also drawn as a preview; the result is not checked, only that the
        // call returns.
        DrawTstBitmapFromBuff_Draw(picture.DC(), 0, 0, SIDE, SIDE, job);
    }
}

// The engine's sections of a native design file through the exported calls: a design of every generated
// kind written between the document's own sections and read back equal, damaged sections refused, and a design of
// linked objects opened, painted, saved and exported.
#include "CClipboardBlock.h"
#include "CFigoraEngine.h"
#include "CLettering.h"
#include "Figora.h"
#include "FigoraCanvas.h"
#include "FigoraTestFiles.h"
#include "Needlora.h"
#include "PointFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <random>

namespace
{
// Load reads each mark back and expects the same value. That can only hold if the engine section
// before the mark read exactly the bytes it wrote.
const int OPTIONS_MARK = 12345;  // stand-ins for the document's sections around the engine's
const int THREADS_MARK = 777;

// Design holds one initialised context for its whole life. On destruction it uninitialises the
// context and frees the head's preview buffer, which it owns.
class Design
{
public:
    Design() { InitDeviceContext(&context); }
    ~Design()
    {
        UninitDeviceContext(&context);
        delete[] head.pPreview;
    }
    CFigoraEngine& Engine() { return *CFigoraEngine::Of(&context); }

    // The object starts from the context's default draw state, stitch fill and stitch effect, then
    // takes the given stitch type, colour and contours. It is restitched before Append so it
    // carries stitches, and Publish runs afterwards so the context's stitch count includes it.
    void Add(int nType, BYTE byCode, int nColor, std::vector<std::vector<su_dPOINT>> contours)
    {
        auto object = std::make_unique<CDesignObject>(nType, *context.pDefDrawState, *context.pDefStitchFill,
                                                      *context.pDefStitchEffect);
        object->fill.byStitchType = byCode;
        object->state.nColorIndex = nColor;
        object->contours = std::move(contours);
        Engine().Restitch(*object);
        Engine().Append(std::move(object));
        Engine().Publish(context);
    }
    // Writes in the order head, options mark, engine data, threads mark. The marks are written
    // only when bDocumentSections is set, and Load must read with the same flag.
    void Save(const std::wstring& strPath, bool bDocumentSections)
    {
        CFile file(strPath.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        // ASSERT_TRUE inside a void helper returns only from Save, not from the calling test.
        ASSERT_TRUE(SerializeDataHead_Draw(&context, ar, head));
        if (bDocumentSections)
            ar << OPTIONS_MARK;
        ASSERT_TRUE(SerializeData_Draw(&context, ar));
        if (bDocumentSections)
            ar << THREADS_MARK;
        ar.Close();
    }
    // False when either engine section is refused.
    bool Load(const std::wstring& strPath, bool bDocumentSections)
    {
        CFile file(strPath.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        int nMark = 0;
        // Stops at the first refused section without reading anything after it.
        if (!SerializeDataHead_Draw(&context, ar, head))
            return false;
        if (bDocumentSections)
        {
            ar >> nMark;
            // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function
            // that returns bool.
            EXPECT_EQ(nMark, OPTIONS_MARK);
        }
        if (!SerializeData_Draw(&context, ar))
            return false;
        if (bDocumentSections)
        {
            ar >> nMark;
            EXPECT_EQ(nMark, THREADS_MARK);
        }
        return true;
    }

    MYCDC context;
    // SerializeDataHead_Draw fills head on store as well as on load. On store it computes the
    // stitch and colour-change counts, the size and the preview.
    TSF_FILEHEAD head;
};

// FillDesign adds four objects in a fixed order: a run line in colour 0, satin rails in colour 1,
// a tatami square with a triangular hole in colour 2, and text in colour 1. The colour sequence 0,
// 1, 2, 1 gives the 3 colour changes the head reports.
void FillDesign(Design& design)
{
    design.Add(CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_RUN, 0, {{Pt(0, 0), Pt(300, 0), Pt(300, 200)}});
    design.Add(CDesignObject::TYPE_SATIN_RAILS, STITCH_FILL::CODE_SATIN, 1,
               {{Pt(500, 0), Pt(800, 0)}, {Pt(500, 40), Pt(800, 40)}});
    design.Add(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI, 2,
               {{Pt(-900, -900), Pt(-300, -900), Pt(-300, -300), Pt(-900, -300)}, {Pt(-700, -700), Pt(-500, -700), Pt(-500, -500)}});
    // The text starts with no contours. Its letters are set afterwards, and Layout builds the
    // outlines. It is then restitched and published again, because Add's restitch had nothing to
    // sew.
    design.Add(CDesignObject::TYPE_TEXT, STITCH_FILL::CODE_SATIN, 1, {});
    CDesignObject& text = *design.Engine().Objects()[3];
    text.state.fontInfo.lstChar.AddTail(L"A");
    text.state.fontInfo.lstChar.AddTail(L"中");
    text.letters.path = {Pt(100, 100)};
    text.letters.matrix[4] = 50.0;
    CLettering::Layout(text);
    design.Engine().Restitch(text);
    design.Engine().Publish(design.context);
    // A face this computer lacks: the saved letters open as they were.
    text.state.fontInfo.strFontName = L"NoSuchFace";
    // These values are set after the last Publish, so they reach the read design only through the
    // file.
    design.Engine().Objects()[2]->dFillAngle = 30.0;
    design.Engine().Objects()[0]->bStitchesKept = true;  // edited by hand
    design.context.nStopRun = 4;
    design.context.HeadPos = -3;
    design.context.TailOffsetX = 2.5;
}
// The box of the stitches as (left, top, right, bottom).
std::vector<double> Extent(const std::vector<STITCH_PT>& stitches)
{
    // The box starts inverted so the first stitch sets all four sides. An empty list returns the
    // inverted box unchanged.
    std::vector<double> box = {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const STITCH_PT& stitch : stitches)
        box = {std::min(box[0], stitch.x), std::min(box[1], stitch.y), std::max(box[2], stitch.x),
               std::max(box[3], stitch.y)};
    return box;
}
}  // namespace

TEST(DesignFile, EngineSectionsRoundTripBetweenTheDocumentsSections)
{
    FigoraTestFiles files;
    Design written;
    FillDesign(written);
    written.Save(files.Path(L"design.tsf"), true);
    EXPECT_EQ(written.head.nStitches, written.context.nStitchCount);
    EXPECT_EQ(written.head.nColorChanges, 3);
    // The x extent runs from -900 to 800, which is 1700 units, and the head reports it as 170.
    EXPECT_NEAR(written.head.dWidth, 170.0, 0.5);  // -900 .. 800 units

    Design read;
    ASSERT_TRUE(read.Load(files.Path(L"design.tsf"), true));
    EXPECT_EQ(read.head.nStitches, written.head.nStitches);
    EXPECT_EQ(read.head.nColorChanges, 3);
    EXPECT_DOUBLE_EQ(read.head.dWidth, written.head.dWidth);
    EXPECT_DOUBLE_EQ(read.head.dHeight, written.head.dHeight);
    // The preview is a 4-byte width, a 4-byte height, then 3 bytes per pixel. A 200 by 150
    // preview, for example, is 8 + 200 * 150 * 3 = 90008 bytes.
    ASSERT_GT(read.head.nPreviewSize, 8);
    int nWidth = 0, nHeight = 0;
    memcpy(&nWidth, read.head.pPreview, 4);
    memcpy(&nHeight, read.head.pPreview + 4, 4);
    EXPECT_EQ(nWidth, 200);
    EXPECT_LE(nHeight, 200);
    EXPECT_EQ(read.head.nPreviewSize, 8 + nWidth * nHeight * 3);

    const auto& before = written.Engine().Objects();
    const auto& after = read.Engine().Objects();
    ASSERT_EQ(after.size(), before.size());
    // Each object is compared field by field. The stitches must come back byte for byte, so the
    // round trip cannot re-sew or round them.
    for (size_t i = 0; i < after.size(); ++i)
    {
        EXPECT_EQ(after[i]->Type(), before[i]->Type()) << i;
        EXPECT_EQ(after[i]->state.nColorIndex, before[i]->state.nColorIndex) << i;
        EXPECT_EQ(after[i]->fill.byStitchType, before[i]->fill.byStitchType) << i;
        EXPECT_DOUBLE_EQ(after[i]->fill.satin.dSpacing, before[i]->fill.satin.dSpacing) << i;
        EXPECT_DOUBLE_EQ(after[i]->dFillAngle, before[i]->dFillAngle) << i;
        EXPECT_EQ(after[i]->bStitchesKept, before[i]->bStitchesKept) << i;
        ASSERT_EQ(after[i]->contours.size(), before[i]->contours.size()) << i;
        for (size_t k = 0; k < after[i]->contours.size(); ++k)
            EXPECT_EQ(after[i]->contours[k].size(), before[i]->contours[k].size()) << i;
        ASSERT_EQ(after[i]->stitches.size(), before[i]->stitches.size()) << i;
        for (size_t k = 0; k < after[i]->stitches.size(); ++k)
            EXPECT_EQ(memcmp(&after[i]->stitches[k], &before[i]->stitches[k], sizeof(STITCH_PT)), 0) << i << "/" << k;
        const CDesignObject::Letters &a = after[i]->letters, &b = before[i]->letters;
        EXPECT_EQ(a.counts, b.counts) << i;
        EXPECT_EQ(a.missing, b.missing) << i;
        EXPECT_EQ(a.angles, b.angles) << i;
        EXPECT_TRUE(std::equal(std::begin(a.matrix), std::end(a.matrix), std::begin(b.matrix))) << i;
        EXPECT_EQ(a.path.size(), b.path.size()) << i;
    }
    // The unknown face name survives. Both letters' counts and the stitches are read as saved,
    // without a new layout.
    EXPECT_EQ(after[3]->state.fontInfo.strFontName, CString(L"NoSuchFace"));
    EXPECT_EQ(after[3]->letters.counts.size(), 2u);
    EXPECT_FALSE(after[3]->stitches.empty());
    EXPECT_EQ(read.context.nStitchCount, written.context.nStitchCount);
    EXPECT_EQ(read.context.nStopRun, 4);
    EXPECT_EQ(read.context.HeadPos, -3);
    EXPECT_DOUBLE_EQ(read.context.TailOffsetX, 2.5);
    // Loading leaves the catalogues built by init in place.
    EXPECT_EQ(read.context.pSequinSchemes->GetCount(), 15);
    EXPECT_EQ(read.context.pRhinestoneSchemes->GetCount(), 3);
}

// The design that lost work when it was opened, painted or saved: a 300 mm square tatami fill and a short run line
// 100 mm beside it in the same colour. The link between them adds its jumps to the very list of stitches its
// first point comes from, growing it past what was set aside for the objects' own stitches.
TEST(DesignFile, LinkedFillAndLineOpenPaintSaveAndExport)
{
    FigoraTestFiles files;
    Design written;
    // The square is 3000 units on a side, which is 300 mm. The line at x = 4000 is therefore 1000
    // units, or 100 mm, from the fill's right edge.
    written.Add(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI, 0,
                {{Pt(0, 0), Pt(3000, 0), Pt(3000, 3000), Pt(0, 3000)}});
    written.Add(CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_RUN, 0, {{Pt(4000, 0), Pt(4000, 100)}});
    const CDesignObject &fill = *written.Engine().Objects()[0], &line = *written.Engine().Objects()[1];
    std::vector<int> starts;
    // DesignStitches returns the whole design's stitch list and fills starts with the index where
    // each object's own stitches begin.
    const std::vector<STITCH_PT> sewn = written.Engine().DesignStitches(&starts);
    ASSERT_EQ(starts.size(), 2u);
    const STITCH_PT &from = fill.stitches.back(), &to = line.stitches.front();
    const double dMove = std::hypot(to.x - from.x, to.y - from.y);
    ASSERT_GE(dMove, 1000.0);
    // The link begins right after the fill's stitches. The gap up to starts[1] counts the link's
    // stitches. A move of 1000 units needs ceil(1000 / 70) = 15 jumps of at most 70 units, so 14
    // stitches lie between its ends.
    const size_t nLinkStart = static_cast<size_t>(starts[0]) + fill.stitches.size();
    EXPECT_EQ(static_cast<size_t>(starts[1]) - nLinkStart, static_cast<size_t>(std::ceil(dMove / 70.0)) - 1)
        << "the move in jumps of at most 7 mm";
    // The cross product of (stitch - from) and (to - from) is near zero only when the stitch lies
    // on the straight line between the two objects. The tolerance grows with the length of the
    // move.
    for (size_t i = nLinkStart; i < static_cast<size_t>(starts[1]); ++i)
        EXPECT_NEAR(0.0, (sewn[i].x - from.x) * (to.y - from.y) - (sewn[i].y - from.y) * (to.x - from.x), 1e-3 * dMove)
            << "on the way, stitch " << i;

    written.Save(files.Path(L"linked.tsf"), true);
    Design opened;
    ASSERT_TRUE(opened.Load(files.Path(L"linked.tsf"), true));
    // After reopening, the full list, link included, is rebuilt byte for byte.
    const std::vector<STITCH_PT> reopened = opened.Engine().DesignStitches();
    ASSERT_EQ(reopened.size(), sewn.size());
    for (size_t i = 0; i < sewn.size(); ++i)
        ASSERT_EQ(0, std::memcmp(&reopened[i], &sewn[i], sizeof(STITCH_PT))) << i;

    {
        FigoraCanvas canvas(opened.context);
        canvas.Wipe();
        // DrawObjs paints into the canvas. The loops then count pixels of the THREAD colour over
        // the SIDE by SIDE area.
        DrawObjs(&opened.context);
        int nThread = 0;
        for (int y = 0; y < FigoraCanvas::SIDE; ++y)
            for (int x = 0; x < FigoraCanvas::SIDE; ++x)
                nThread += canvas.Pixel(x, y) == FigoraCanvas::THREAD ? 1 : 0;
        EXPECT_GT(nThread, 0) << "the fill is painted";
    }

    std::wstring strTape = files.Path(L"linked.dst");
    // The path goes in as a mutable wide buffer together with its length.
    ASSERT_TRUE(WriteTapeFile_Draw(&opened.context, &strTape[0], static_cast<int>(strTape.size()), 0));
    Design exported;
    ASSERT_TRUE(ReadTapeFile_Draw(&exported.context, &strTape[0], static_cast<int>(strTape.size()), 0, 0));
    // The machine file is checked only by its extent, to within one unit, not stitch by stitch.
    const std::vector<double> box = Extent(sewn), read = Extent(exported.Engine().DesignStitches());
    EXPECT_NEAR(box[2] - box[0], read[2] - read[0], 1.0) << "the machine file's width";
    EXPECT_NEAR(box[3] - box[1], read[3] - read[1], 1.0) << "and height";
}

TEST(DesignFile, EmptyDesignHasNoPreview)
{
    FigoraTestFiles files;
    Design written;
    written.Save(files.Path(L"empty.tsf"), true);
    // An empty design has no preview: size zero on write, and a null pointer and no objects after
    // reading.
    EXPECT_EQ(written.head.nPreviewSize, 0);
    Design read;
    ASSERT_TRUE(read.Load(files.Path(L"empty.tsf"), true));
    EXPECT_EQ(read.head.nPreviewSize, 0);
    EXPECT_EQ(read.head.pPreview, nullptr);
    EXPECT_TRUE(read.Engine().Objects().empty());
}

TEST(DesignFile, DamagedSectionsGiveFalseAndAnEmptyDesign)
{
    FigoraTestFiles files;
    Design written;
    FillDesign(written);
    // The file is written without the marks, so the damaged copies contain only engine sections.
    written.Save(files.Path(L"good.tsf"), false);
    const std::vector<unsigned char> good = FigoraTestFiles::Read(files.Path(L"good.tsf"));
    ASSERT_GT(good.size(), 1000u);
    // The seed is fixed, and printed in every message, so any failing case can be reproduced.
    const unsigned nSeed = 7;
    std::mt19937 random(nSeed);
    for (int nCase = 0; nCase < 160; ++nCase)
    {
        // Even cases truncate the good file. Odd cases pass it through Flipped with 3.
        const bool bTruncate = nCase % 2 == 0;
        const std::vector<unsigned char> bad =
            bTruncate ? FigoraTestFiles::Truncated(good, random) : FigoraTestFiles::Flipped(good, 3, random);
        FigoraTestFiles::Write(files.Path(L"bad.tsf"), bad);
        Design read;
        FillDesign(read);  // what was there before must not survive a refused load
        const bool bLoaded = read.Load(files.Path(L"bad.tsf"), false);
        // A truncated file must always be refused. A flipped one may still load, so for those only
        // a refusal is checked.
        if (bTruncate)
        {
            EXPECT_FALSE(bLoaded) << "seed " << nSeed << ", size " << bad.size();
        }
        if (!bLoaded)
        {
            // After a refusal, the design and the context's stitch count must both be empty.
            EXPECT_TRUE(read.Engine().Objects().empty()) << "seed " << nSeed << ", case " << nCase;
            EXPECT_EQ(read.context.nStitchCount, 0) << "seed " << nSeed << ", case " << nCase;
        }
    }
}

// A point, a stitch, a start point or an offset that is not a usable number (or lies beyond 10 m) would reach
// the view origin and every calculation after it: the design file is refused. The file is written with a
// marker value in the place, and the marker's bytes are then overwritten.
TEST(DesignFile, CoordinatesThatAreNotUsableNumbersRefuseTheFile)
{
    FigoraTestFiles files;
    // 4321.125 is 4321 + 1/8, which a double holds exactly, so its bytes can be found in the file.
    const double MARKER = 4321.125;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const std::function<void(Design&)> places[] = {
        [&](Design& d) { d.Engine().Objects()[0]->contours[0][1].x = MARKER; },
        [&](Design& d) { d.Engine().Objects()[0]->stitches.back().y = MARKER; },
        [&](Design& d) { d.context.HeadPoint.x = MARKER; },
        [&](Design& d) { d.context.TailOffsetY = MARKER / 1000.0; },
    };
    for (size_t nPlace = 0; nPlace < std::size(places); ++nPlace)
    {
        Design written;
        FillDesign(written);
        places[nPlace](written);
        written.Save(files.Path(L"marked.tsf"), false);
        const std::vector<unsigned char> marked = FigoraTestFiles::Read(files.Path(L"marked.tsf"));
        // The fourth place stores MARKER / 1000, so that is the value whose bytes are searched
        // for.
        const double dMarker = nPlace == 3 ? MARKER / 1000.0 : MARKER;
        unsigned char pattern[8];
        std::memcpy(pattern, &dMarker, 8);
        const auto at = std::search(marked.begin(), marked.end(), pattern, pattern + 8);
        ASSERT_NE(at, marked.end()) << nPlace;
        // Each replacement is either not finite or far beyond the marker's size. Every one must be
        // refused and leave no objects.
        for (double dBad : {nan, inf, -inf, 1e308, 2e5})
        {
            std::vector<unsigned char> bad = marked;
            std::memcpy(&bad[static_cast<size_t>(at - marked.begin())], &dBad, 8);
            FigoraTestFiles::Write(files.Path(L"bad.tsf"), bad);
            Design read;
            EXPECT_FALSE(read.Load(files.Path(L"bad.tsf"), false)) << dBad << " place " << nPlace;
            EXPECT_TRUE(read.Engine().Objects().empty());
        }
        // The unaltered marked file loads, so each refusal above comes from the overwritten value
        // alone.
        Design good;
        EXPECT_TRUE(good.Load(files.Path(L"marked.tsf"), false)) << nPlace;
    }
}

// The campaign's records in a design file and in a clipboard block, which hold objects alike: each number comes
// into the range its page allows, one that is not finite refuses the block, a coordinate within 10 m however tiny
// is taken by both, and what reads sews at once.
TEST(DesignFile, HostileRecordsComeIntoThePagesRangesFromTheFileAndTheClipboard)
{
    FigoraTestFiles files;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // nObject indexes FillDesign's order. A null read means both the file load and the clipboard
    // decode must refuse.
    struct Case
    {
        const char* pszName;
        size_t nObject;  // of FillDesign's
        std::function<void(CDesignObject&)> change;
        std::function<double(const CDesignObject&)> read;  // null: refused
        double dExpected;
    } cases[] = {
        {"letter width 3.4e270 %", 3, [](CDesignObject& o) { o.state.fontInfo.dWidth = 3.4e270; },
         [](const CDesignObject& o) { return o.state.fontInfo.dWidth; }, 1000.0},
        {"letter height 130,816 mm", 3, [](CDesignObject& o) { o.state.fontInfo.dHeight = 130816.0; },
         [](const CDesignObject& o) { return o.state.fontInfo.dHeight; }, 500.0},
        {"centre width 1e10 mm", 1, [](CDesignObject& o) { o.state.center.dWidth = 1e10; },
         [](const CDesignObject& o) { return o.state.center.dWidth; }, 200.0},
        {"tatami stitch length 1e-300 mm", 2, [](CDesignObject& o) { o.fill.tatami.dLength = 1e-300; },
         [](const CDesignObject& o) { return o.fill.tatami.dLength; }, 0.1},
        {"satin spacing 1e300 mm", 1, [](CDesignObject& o) { o.fill.satin.dSpacing = 1e300; },
         [](const CDesignObject& o) { return o.fill.satin.dSpacing; }, 50.1},
        {"a letter's outline point at x = 2e-289, the design's left edge", 3,
         [](CDesignObject& o) { o.contours[0][1].x = 2e-289; },
         [](const CDesignObject& o) { return o.contours[0][1].x; }, 2e-289},
        {"letter height not a number", 3, [&](CDesignObject& o) { o.state.fontInfo.dHeight = nan; }, nullptr, 0.0},
        {"a spiral value not a number", 0, [&](CDesignObject& o) { o.fill.spiral.dValue3 = nan; }, nullptr, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        Design written;
        FillDesign(written);
        CDesignObject& changed = *written.Engine().Objects()[c.nObject];
        c.change(changed);
        written.Save(files.Path(L"hostile.tsf"), false);
        Design read;
        // Loading the file must succeed exactly when the case expects a value.
        ASSERT_EQ(read.Load(files.Path(L"hostile.tsf"), false), c.read != nullptr);
        ObjectList pasted;
        std::vector<COLORREF> threads;
        // Only the changed object is encoded from the written context. Decoding into pasted must
        // accept or refuse it just as the file load did.
        EXPECT_EQ(CClipboardBlock::Decode(CClipboardBlock::Encode(written.context, {&changed}), pasted, threads),
                  c.read != nullptr);
        if (c.read == nullptr)
            continue;
        CDesignObject& object = *read.Engine().Objects()[c.nObject];
        // Both paths must give exactly the same value. For example, a letter width of 3.4e270
        // becomes 1000, a tatami length of 1e-300 becomes 0.1, and a tiny coordinate of 2e-289 is
        // kept as it is.
        EXPECT_EQ(c.read(object), c.dExpected);
        EXPECT_EQ(c.read(*pasted.front()), c.dExpected);
        // Laid out (in a face this computer has) and sewn again as any change would: within the ranges, at once.
        if (object.Type() == CDesignObject::TYPE_TEXT)
        {
            object.state.fontInfo.strFontName.Empty();
            CLettering::Layout(object);
        }
        read.Engine().Restitch(object);
        EXPECT_FALSE(object.stitches.empty());
    }
}

// The shape that made the link between two objects read freed memory: a 300 mm square tatami fill and a run line
// 100 mm away in the same colour, so that the link from one to the other is long. It reads and sews.
TEST(DesignFile, ObjectsThatNeedALongLinkReadAndSew)
{
    FigoraTestFiles files;
    Design written;
    written.Add(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI, 0,
                {{Pt(0, 0), Pt(3000, 0), Pt(3000, 3000), Pt(0, 3000)}});
    // The line runs the fill's full 3000-unit height, 1000 units to the right of the fill.
    written.Add(CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_RUN, 0, {{Pt(4000, 0), Pt(4000, 3000)}});
    written.Save(files.Path(L"link.tsf"), false);
    Design read;
    ASSERT_TRUE(read.Load(files.Path(L"link.tsf"), false));
    ASSERT_EQ(read.Engine().Objects().size(), 2u);
    for (const std::unique_ptr<CDesignObject>& object : read.Engine().Objects())
        read.Engine().Restitch(*object);
    read.Engine().Publish(read.context);
    // The total exceeds the fill's own stitch count, so the link and the line were sewn after the
    // fill.
    EXPECT_GT(static_cast<size_t>(read.context.nStitchCount), written.Engine().Objects()[0]->stitches.size());
}

// Machine stitch files: the coding of each format against an independent decoder, the hand-checked
// Tajima file, splitting and rounding, round trips of generated designs through the engine's calls, and
// damaged files.
#include "CAppliqueStitcher.h"
#include "CFigoraEngine.h"
#include "CTapeCodec.h"
#include "CTapeColours.h"
#include "CTapeFile.h"
#include "CTapeHeader.h"
#include "CTapeLayout.h"
#include "Figora.h"
#include "FigoraTestFiles.h"
#include "FunctionCode.h"
#include "HostileItems.h"
#include "Needlora.h"
#include "StitchFixtures.h"
#include "StitchFlags.h"
#include "TestTapeDecoder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace
{
const CTapeCodec::Tape TAPES[] = {CTapeCodec::TAPE_DST, CTapeCodec::TAPE_DSB, CTapeCodec::TAPE_DSZ};

STITCH_PT At(double x, double y, bool bJump = false, int nColorChange = -1)
{
    STITCH_PT stitch = StitchAt(x, y, bJump);
    if (nColorChange >= 0)
    {
        set_pos_big(stitch, 3);
        set_pos_color(stitch, nColorChange);
    }
    return stitch;
}

// +10 x, +10 y down, a colour change, a stitch of -200 x.
std::vector<STITCH_PT> SquareStitches()
{
    return {At(0, 0), At(10, 0), At(10, 10), At(-190, 10, false, 1)};
}

std::vector<unsigned char> SquareDst()
{
    std::string strHeader = "LA:SQUARE          \rST:      5\rCO:  1\r+X:   10\r-X:  190\r+Y:    0\r-Y:   10\r"
                            "AX:-  190\rAY:-   10\rMX:+    0\rMY:+    0\rPD:******\r";
    strHeader.resize(512, ' ');
    strHeader[124] = 0x1A;
    std::vector<unsigned char> bytes(strHeader.begin(), strHeader.end());
    const unsigned char records[] = {0x05, 0x00, 0x03, 0x50, 0x00, 0x03, 0x00, 0x00, 0xC3,
                                     0x0A, 0x0A, 0x8B, 0x02, 0x01, 0x0B, 0x00, 0x00, 0xF3};
    bytes.insert(bytes.end(), std::begin(records), std::end(records));
    return bytes;
}

class Context
{
public:
    Context()
    {
        InitDeviceContext(&context);
        context.ptDesignZero = POINT{10000, 10000};
    }
    ~Context() { UninitDeviceContext(&context); }

    std::vector<STITCH_PT> Stitches() const
    {
        std::vector<STITCH_PT> out;
        for (POSITION pos = context.pStitchList->GetHeadPosition(); pos != nullptr;)
            out.push_back(context.pStitchList->GetNext(pos));
        return out;
    }
    bool Read(const std::wstring& strPath, int nTape, bool bOutlines = false)
    {
        std::wstring strCopy = strPath;
        return ReadTapeFile_Draw(&context, &strCopy[0], static_cast<int>(strCopy.size()), nTape, bOutlines ? 1 : 0);
    }
    bool Write(const std::wstring& strPath, int nTape)
    {
        std::wstring strCopy = strPath;
        return WriteTapeFile_Draw(&context, &strCopy[0], static_cast<int>(strCopy.size()), nTape);
    }

    MYCDC context;
};

int CountColorChanges(const std::vector<STITCH_PT>& stitches)
{
    int nCount = 0;
    for (const STITCH_PT& stitch : stitches)
        nCount += get_pos_big(stitch) == 3 ? 1 : 0;
    return nCount;
}

// The machine's events in sewing order: a colour change (numbered in turn), a trim, a stop.
std::string Events(const std::vector<STITCH_PT>& stitches)
{
    std::string strEvents;
    int nChanges = 0;
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        if (get_pos_big(stitches[i]) == 3)
            strEvents += " C" + std::to_string(++nChanges);
        if (get_pos_small(stitches[i]) == 4)
            strEvents += " T";
        if (get_pos_big(stitches[i]) == 15)
            strEvents += " P";
    }
    return strEvents;
}

int CountTrims(const std::vector<STITCH_PT>& stitches)
{
    int nCount = 0;
    for (const STITCH_PT& stitch : stitches)
        nCount += get_pos_small(stitch) == 4 ? 1 : 0;
    return nCount;
}

// A run line, a satin column and a tatami square in three colours, stitched by the engine's generators: the links
// split the moves between them into jumps of 7 mm and trim before them, and the run line's 25 mm stitches become auto
// jumps of 7 mm.
std::vector<STITCH_PT> GeneratedDesign(MYCDC& defaults)
{
    CFigoraEngine engine;
    auto add = [&](int nType, BYTE byCode, int nColor, std::vector<std::vector<su_dPOINT>> contours) {
        auto object = std::make_unique<CDesignObject>(nType, *defaults.pDefDrawState, *defaults.pDefStitchFill,
                                                      *defaults.pDefStitchEffect);
        object->fill.byStitchType = byCode;
        object->fill.run.dLength = 25.0;
        object->effect.autoJump.bOn = 1;
        object->fill.linkAfter.byTrim = 1;
        object->state.nColorIndex = nColor;
        object->contours = std::move(contours);
        engine.Restitch(*object);
        engine.Append(std::move(object));
    };
    auto pt = [](double x, double y) {
        su_dPOINT p;
        p.x = x;
        p.y = y;
        return p;
    };
    add(CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_RUN, 0, {{pt(0, 0), pt(300, 0), pt(300, 200)}});
    add(CDesignObject::TYPE_SATIN_RAILS, STITCH_FILL::CODE_SATIN, 1, {{pt(500, 0), pt(800, 0)}, {pt(500, 40), pt(800, 40)}});
    add(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI, 2,
        {{pt(-900, -900), pt(-300, -900), pt(-300, -300), pt(-900, -300)}});
    return engine.DesignStitches();
}
}  // namespace

TEST(TapeCoding, EveryMoveUpTo121OnEachAxisDecodesIndependently)
{
    for (int nTape : TAPES)
    {
        const std::unique_ptr<CTapeCodec> codec = CTapeCodec::Create(nTape);
        for (int v = -121; v <= 121; ++v)
        {
            for (const TapeRecord& record : {TapeRecord{v, 0, TapeRecord::STITCH}, TapeRecord{0, v, TapeRecord::JUMP},
                                             TapeRecord{v, -v, TapeRecord::STITCH}})
            {
                unsigned char bytes[3];
                codec->Encode(record, 0, bytes);
                const DecodedRecord independent =
                    nTape == 0 ? TestTapeDecoder::Dst(bytes)
                               : (nTape == 1 ? TestTapeDecoder::Dsb(bytes) : TestTapeDecoder::Dsz(bytes));
                EXPECT_EQ(independent, (DecodedRecord{record.dx, record.dy, record.kind == TapeRecord::JUMP ? 'j' : 's'}))
                    << "tape " << nTape << " move " << record.dx << "," << record.dy;
                EXPECT_EQ(codec->Decode(bytes), record);
            }
        }
    }
}

TEST(TapeCoding, ColourChangesAndEndCarryNoMove)
{
    for (int nTape : TAPES)
    {
        const std::unique_ptr<CTapeCodec> codec = CTapeCodec::Create(nTape);
        for (int nChanges = 0; nChanges < 9; ++nChanges)
        {
            unsigned char bytes[3];
            codec->Encode(TapeRecord{0, 0, TapeRecord::COLOR}, nChanges, bytes);
            std::vector<unsigned char> file(512, ' ');
            file.insert(file.end(), bytes, bytes + 3);
            codec->Encode(TapeRecord{0, 0, TapeRecord::END}, 0, bytes);
            file.insert(file.end(), bytes, bytes + 3);
            EXPECT_EQ(TestTapeDecoder::File(file, nTape),
                      (std::vector<DecodedRecord>{{0, 0, 'c'}, {0, 0, 'e'}}))
                << "tape " << nTape << " change " << nChanges;
        }
    }
    EXPECT_EQ(CTapeCodec::Create(3), nullptr);
}

TEST(TapeLayout, HandCheckedDstByteForByte)
{
    const std::vector<TapeRecord> records = CTapeLayout::FromStitches(SquareStitches(), 3);
    EXPECT_EQ(CTapeFile::Encode(L"SQUARE", CTapeCodec::TAPE_DST, records), SquareDst());
}

TEST(TapeLayout, LongMovesSplitIntoFullPartsWithJumpsFirst)
{
    const struct
    {
        int dx, dy;
        size_t nParts;
        int nFull;  // the parts before the last, on the longer axis
    } cases[] = {{500, -300, 5, 121}, {121, 121, 1, 121}, {122, 0, 2, 121}, {-243, 5, 3, 121}, {0, 1000, 9, 121},
                 {242, 7, 3, 120},      // 121 divides the move: the parts are a unit shorter, the last shorter still
                 {-30, -363, 4, 120},
                 {14520, 100, 123, 119}};  // 121 and 120 both divide it
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const std::vector<TapeRecord> records = CTapeLayout::FromStitches({At(0, 0), At(c.dx, -c.dy)}, 3);
        ASSERT_EQ(records.size(), c.nParts + 1);
        const bool bAlongX = std::abs(c.dx) >= std::abs(c.dy);
        int nX = 0, nY = 0;
        for (size_t i = 0; i < c.nParts; ++i)
        {
            EXPECT_LE(std::abs(records[i].dx), 121);
            EXPECT_LE(std::abs(records[i].dy), 121);
            const int nLong = std::abs(bAlongX ? records[i].dx : records[i].dy);
            if (i + 1 < c.nParts)
            {
                EXPECT_EQ(nLong, c.nFull) << i;
            }
            else if (c.nParts > 1)
            {
                EXPECT_LT(nLong, c.nFull);
            }
            EXPECT_EQ(records[i].kind, i + 1 < c.nParts ? TapeRecord::JUMP : TapeRecord::STITCH);
            nX += records[i].dx;
            nY += records[i].dy;
            // Every part ends on the move's line, the other axis rounded.
            const double dAcross = bAlongX ? nY - double(nX) * c.dy / c.dx : nX - double(nY) * c.dx / c.dy;
            EXPECT_LE(std::fabs(dAcross), 0.5) << i;
        }
        EXPECT_EQ(nX, c.dx);
        EXPECT_EQ(nY, c.dy);
        EXPECT_EQ(records.back().kind, TapeRecord::END);
    }
}

TEST(TapeLayout, RoundedPositionsDoNotDrift)
{
    std::vector<STITCH_PT> stitches;
    for (int i = 0; i <= 1000; ++i)
        stitches.push_back(At(i * 12.34 + 0.3, i * -7.77));
    const std::vector<TapeRecord> records = CTapeLayout::FromStitches(stitches, 3);
    long long nX = 0, nY = 0;
    for (const TapeRecord& record : records)
    {
        nX += record.dx;
        nY += record.dy;
    }
    EXPECT_EQ(nX, std::llround(1000 * 12.34 + 0.3) - std::llround(0.3));
    EXPECT_EQ(nY, std::llround(1000 * 7.77));
}

TEST(TapeLayout, TrimsAndStopsAreWrittenAsEachFormatHasThemAndComeBack)
{
    std::vector<STITCH_PT> stitches = {At(0, 0), At(20, 0), At(40, 0)};
    set_pos_small(stitches[1], 4);
    set_pos_big(stitches[1], 15);
    const struct
    {
        CTapeCodec::Tape tape;
        int nJumps;
        std::string kinds;  // as an independent reader decodes them: zero jumps, trim records, stops
        int nStopBack;      // the big code the stop comes back as on stitch 1 (DST: a colour change on stitch 2)
    } cases[] = {
        {CTapeCodec::TAPE_DST, 1, "sjcse", -1},   {CTapeCodec::TAPE_DST, 3, "sjjjcse", -1},
        {CTapeCodec::TAPE_DSB, 1, "sthse", 15},   {CTapeCodec::TAPE_DSB, 5, "sthse", 15},
        {CTapeCodec::TAPE_DSZ, 3, "sjjjhse", 15},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "tape " << c.tape << ", " << c.nJumps << " jumps");
        const std::vector<unsigned char> bytes =
            CTapeFile::Encode(L"TRIM", c.tape, CTapeLayout::FromStitches(stitches, c.nJumps, c.tape));
        std::string kinds;
        for (const DecodedRecord& record : TestTapeDecoder::File(bytes, c.tape))
            kinds += record.kind;
        EXPECT_EQ(kinds, c.kinds);
        std::vector<TapeRecord> records;
        FILE_DAMAGE damage;
        ASSERT_TRUE(CTapeFile::Decode(bytes, c.tape, records, damage));
        const std::vector<STITCH_PT> back = CTapeLayout::ToStitches(records, su_dPOINT()).stitches;
        ASSERT_EQ(back.size(), 3u);
        EXPECT_EQ(get_pos_small(back[1]), 4);
        EXPECT_EQ(get_pos_small(back[2]), -1);
        EXPECT_EQ(get_pos_big(back[1]), c.nStopBack);
        EXPECT_EQ(get_pos_big(back[2]), c.nStopBack == 15 ? -1 : 3);
    }
}

TEST(TapeLayout, EveryWrittenSplitReadsBackAsOneStitch)
{
    // Long moves up to the 2 m design area's diagonal and beyond, in every direction, after a short stitch.
    const int lengths[] = {122, 242, 243, 363, 1000, 4321, 20000, 28284, 120000};
    for (int nLength : lengths)
        for (const auto& direction : {std::make_pair(1, 0), std::make_pair(-1, 1), std::make_pair(3, -7)})
        {
            const double dx = nLength * direction.first / std::hypot(direction.first, direction.second);
            const double dy = nLength * direction.second / std::hypot(direction.first, direction.second);
            for (bool bJump : {false, true})
            {
                const std::vector<STITCH_PT> design = {At(0, 0), At(3, 4), At(3 + dx, 4 + dy, bJump), At(5 + dx, 4 + dy)};
                const std::vector<STITCH_PT> back =
                    CTapeLayout::ToStitches(CTapeLayout::FromStitches(design, 3), su_dPOINT()).stitches;
                ASSERT_EQ(back.size(), design.size()) << nLength << " " << direction.first << "," << direction.second;
                EXPECT_EQ(back[2].x, std::round(3 + dx));
                EXPECT_EQ(back[2].y, std::round(4 + dy));
                EXPECT_EQ(get_pos_run(back[2]) == 1, bJump);
                EXPECT_NE(get_pos_run(back[3]), 1);
            }
        }
}

TEST(TapeLayout, OnlyTheWritersOwnSplitsFoldIntoOneStitch)
{
    const auto jump = [](int dx, int dy) { return TapeRecord{dx, dy, TapeRecord::JUMP}; };
    const auto stitch = [](int dx, int dy) { return TapeRecord{dx, dy, TapeRecord::STITCH}; };
    const struct
    {
        const char* name;
        std::vector<TapeRecord> run;
        size_t nStitches;  // after the origin
    } cases[] = {
        {"7 mm auto-jump pieces, in pairs over 12.1 mm", {jump(70, 0), jump(70, 0), jump(70, 0), stitch(70, 0)}, 4},
        {"another writer's equal halves of a long move", {jump(-100, 0), stitch(-100, 0)}, 2},
        {"full parts and a shorter rest on one line", {jump(121, 30), jump(121, 30), stitch(58, 14)}, 1},
        {"a unit short where 121 divides the move", {jump(0, -120), jump(0, -120), jump(0, -2)}, 1},
        {"the rest off the line", {jump(121, 30), jump(121, 30), stitch(58, -15)}, 3},
        {"a full part alone is a jump", {jump(121, 0), stitch(0, 50)}, 2},
        {"the rest as long as a full part", {jump(121, 0), stitch(121, 0)}, 2},
    };
    for (const auto& c : cases)
    {
        std::vector<TapeRecord> records = c.run;
        records.push_back(TapeRecord{0, 0, TapeRecord::END});
        EXPECT_EQ(CTapeLayout::ToStitches(records, su_dPOINT()).stitches.size(), 1 + c.nStitches) << c.name;
    }
}

TEST(TapeLayout, JumpRunsThatReturnToTheirStartAreTrims)
{
    const TapeRecord stitch = {10, 0, TapeRecord::STITCH}, stop = {0, 0, TapeRecord::STOP},
                     change = {0, 0, TapeRecord::COLOR};
    const auto jump = [](int dx, int dy) { return TapeRecord{dx, dy, TapeRecord::JUMP}; };
    const struct
    {
        const char* name;
        std::vector<TapeRecord> run;
        size_t nStitches;  // after the origin and the stitch before the run, the closing stitch included
        bool bTrim;
    } cases[] = {
        {"+2+2 -4-4 +2+2", {jump(2, 2), jump(-4, -4), jump(2, 2)}, 1, true},
        {"two jumps back", {jump(5, -5), jump(-5, 5)}, 1, true},
        {"our own trim: three zero jumps", {jump(0, 0), jump(0, 0), jump(0, 0)}, 1, true},
        {"a run that does not return is a move", {jump(2, 2), jump(-4, -4), jump(2, 3)}, 4, false},
        {"a step over half a millimetre is a move", {jump(6, 0), jump(-6, 0)}, 3, false},
        {"four jumps are no trim run", {jump(1, 0), jump(1, 0), jump(-1, 0), jump(-1, 0)}, 5, false},
        {"the trim comes first, the jumps after it stay jumps",
         {jump(2, 2), jump(-2, -2), jump(100, 0), jump(100, 0)},
         3,
         true},
        {"after a stop, out and back is a frame-out", {stop, jump(0, 3), jump(0, -3)}, 3, false},
        {"after a colour change too", {change, jump(0, 3), jump(0, -3)}, 3, false},
    };
    for (const auto& c : cases)
    {
        std::vector<TapeRecord> records = {stitch};
        records.insert(records.end(), c.run.begin(), c.run.end());
        records.push_back(stitch);
        const std::vector<STITCH_PT> back = CTapeLayout::ToStitches(records, su_dPOINT()).stitches;
        EXPECT_EQ(back.size(), 2 + c.nStitches) << c.name;
        EXPECT_EQ(get_pos_small(back[1]) == 4, c.bTrim) << c.name;
    }
}

TEST(TapeLayout, CodesOfOtherWritersBecomeStitchCodes)
{
    const TapeRecord stitch = {10, 0, TapeRecord::STITCH};
    const std::vector<TapeRecord> records = {
        stitch,
        {0, 0, TapeRecord::TRIM},
        stitch,
        {0, 0, TapeRecord::STOP},
        {0, 0, TapeRecord::COLOR, 9},
        stitch,
        {0, 0, TapeRecord::COLOR},    // no needle: the next colour index
        {3, 4, TapeRecord::UNKNOWN},  // its move is a jump, which takes the change
        stitch,
        {0, 0, TapeRecord::COLOR, 300},  // beyond the colours a design can hold: taken again from the first
        stitch};
    const CTapeLayout::Reading reading = CTapeLayout::ToStitches(records, su_dPOINT());
    const std::vector<STITCH_PT>& back = reading.stitches;
    ASSERT_EQ(back.size(), 7u);
    EXPECT_EQ(get_pos_small(back[1]), 4);
    EXPECT_EQ(get_pos_big(back[2]), 15);
    EXPECT_EQ(get_pos_big(back[3]), 3);
    EXPECT_EQ(get_pos_color(back[3]), 9);
    EXPECT_EQ(get_pos_color(back[4]), 10);
    EXPECT_EQ(get_pos_run(back[4]), StitchFlags::RUN_JUMP);
    EXPECT_DOUBLE_EQ(back[4].x, 33.0);
    EXPECT_DOUBLE_EQ(back[4].y, -4.0);
    EXPECT_DOUBLE_EQ(back[5].x, 43.0);
    EXPECT_EQ(get_pos_run(back[5]), StitchFlags::RUN_SEWN);
    EXPECT_EQ(get_pos_color(back[6]), 300 - 256);
    EXPECT_EQ(reading.nUnknown, 1);
    EXPECT_EQ(reading.nHighestColor, 300 - 256);
    EXPECT_TRUE(reading.bColoursReused);
}

// A plain stitch, a jump to the sequin part and three drops 3 mm apart (the last dDistance further) with a running
// stitch between the first two; a stone after the part when bStone.
std::vector<STITCH_PT> SequinStitches(double dDistance, bool bStone)
{
    std::vector<STITCH_PT> stitches = {At(0, 0), At(100, 0, true), At(100, 0), At(115, 0), At(130, 0),
                                       At(130 + dDistance, 0)};
    for (size_t i : {2, 4, 5})
    {
        set_pos_small(stitches[i], 11);
        set_pos_color(stitches[i], 3);
    }
    set_pos_big(stitches[2], 16);
    set_pos_big(stitches[5], 17);
    if (bStone)
    {
        stitches.push_back(At(400, 0, true));
        set_pos_small(stitches.back(), 10);
        set_pos_big(stitches.back(), 18);
    }
    return stitches;
}

size_t CountKind(const std::vector<TapeRecord>& records, TapeRecord::Kind kind)
{
    return std::count_if(records.begin(), records.end(), [&](const TapeRecord& r) { return r.kind == kind; });
}

TEST(TapeLayout, SequinsTravelInDstAndAsPlainStitchesElsewhere)
{
    struct Case
    {
        CTapeCodec::Tape nTape;
        double dDistance;  // of the last drop
        size_t nToggles;
    };
    const Case cases[] = {
        {CTapeCodec::TAPE_DST, 30.0, 2},
        {CTapeCodec::TAPE_DST, 150.0, 4},  // the 15 mm drop's jump part leaves the mode
        {CTapeCodec::TAPE_DSB, 30.0, 0},
        {CTapeCodec::TAPE_DSZ, 150.0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "tape " << c.nTape << " distance " << c.dDistance);
        const std::vector<STITCH_PT> stitches = SequinStitches(c.dDistance, true);
        const bool bDst = c.nTape == CTapeCodec::TAPE_DST;
        const std::vector<TapeRecord> written = CTapeLayout::FromStitches(stitches, 3, c.nTape);
        EXPECT_EQ(c.nToggles, CountKind(written, TapeRecord::SEQUIN));
        std::vector<TapeRecord> records;
        FILE_DAMAGE damage;
        ASSERT_TRUE(CTapeFile::Decode(CTapeFile::Encode(L"SEQ", c.nTape, written), c.nTape, records, damage));
        const std::vector<STITCH_PT> back = CTapeLayout::ToStitches(records, su_dPOINT()).stitches;
        ASSERT_EQ(stitches.size(), back.size());
        for (size_t i = 0; i < back.size(); ++i)
        {
            EXPECT_NEAR(stitches[i].x, back[i].x, 0.5) << i;
            const bool bDrop = bDst && get_pos_small(stitches[i]) == 11;
            EXPECT_EQ(bDrop ? 11 : -1, get_pos_small(back[i])) << i;
            if (bDrop)
            {
                EXPECT_EQ(1, get_pos_color(back[i])) << i;  // the file holds no scheme
            }
            EXPECT_EQ(get_pos_run(stitches[i]) == 1 && !bDrop ? 1 : 0, get_pos_run(back[i])) << i;
        }
        EXPECT_EQ(bDst ? 16 : -1, get_pos_big(back[2]));
        EXPECT_EQ(bDst ? 17 : -1, get_pos_big(back[5]));
        EXPECT_EQ(-1, get_pos_big(back[6]));  // stones have no record: a jump
    }
}

TEST(TapeLayout, EachFormatSaysWhatItCannotHold)
{
    const std::vector<STITCH_PT> stitches = SequinStitches(30.0, true);
    const struct
    {
        CTapeCodec::Tape nTape;
        int nDrops, nStones;
    } cases[] = {{CTapeCodec::TAPE_DST, 0, 1}, {CTapeCodec::TAPE_DSB, 3, 1}, {CTapeCodec::TAPE_DSZ, 3, 1}};
    for (const auto& c : cases)
    {
        const CTapeLayout::Losses losses = CTapeLayout::Lost(stitches, c.nTape);
        EXPECT_EQ(c.nDrops, losses.nDrops) << c.nTape;
        EXPECT_EQ(c.nStones, losses.nStones) << c.nTape;
    }
    // Drops outside a sequin part (no big 16 opens it) are plain stitches in DST too.
    std::vector<STITCH_PT> loose = stitches;
    set_pos_big(loose[2], -1);
    EXPECT_EQ(3, CTapeLayout::Lost(loose, CTapeCodec::TAPE_DST).nDrops);
}

// DST has one record for a stop and a colour change: a stop reads back as one only where a colour change follows it
// over jumps alone (written right after it), or the second stop at its place does; elsewhere as a colour change. The
// second stop at a place has no record of its own: read back as a colour change, its zero-length stitch is gone.
TEST(TapeLayout, DstStopsReadBackAsStopsOnlyBeforeAnotherChange)
{
    const auto s = [](double x, int nBig = StitchFlags::BIG_NONE) {
        STITCH_PT at = At(x, 0);
        set_pos_big(at, nBig);
        return at;
    };
    const auto j = [](double x, int nBig = StitchFlags::BIG_NONE) {
        STITCH_PT at = At(x, 0, true);
        set_pos_big(at, nBig);
        return at;
    };
    const struct
    {
        const char* name;
        std::vector<STITCH_PT> stitches;
        std::string events;  // as read back
        size_t nLost;        // stitches read back fewer
    } cases[] = {
        {"a stop alone", {s(0), s(10, StitchFlags::BIG_STOP), s(20)}, " C1", 0},
        {"a stop, jumps, a colour change",
         {s(0), s(10, StitchFlags::BIG_STOP), j(50), j(90, StitchFlags::BIG_COLOR_CHANGE), s(100)},
         " P C1",
         0},
        {"two stops at one place",
         {s(0), s(10, StitchFlags::BIG_STOP), s(10, StitchFlags::BIG_STOP), s(20)},
         " P C1",
         1},
        {"two stops, a colour change",
         {s(0), s(10, StitchFlags::BIG_STOP), s(10, StitchFlags::BIG_STOP), s(20, StitchFlags::BIG_COLOR_CHANGE)},
         " P P C1",
         0},
        {"a stop, jumps, another stop",
         {s(0), s(10, StitchFlags::BIG_STOP), j(50), j(90, StitchFlags::BIG_STOP), s(100)},
         " C1 C2",
         0},
        {"the last stop", {s(0), s(10, StitchFlags::BIG_STOP)}, " P", 0},
    };
    for (const auto& c : cases)
    {
        std::vector<STITCH_PT> design = c.stitches;
        for (STITCH_PT& at : design)
            if (get_pos_big(at) == StitchFlags::BIG_COLOR_CHANGE)
                set_pos_color(at, 1);
        const std::vector<STITCH_PT> back =
            CTapeLayout::ToStitches(CTapeLayout::FromStitches(design, 3), su_dPOINT()).stitches;
        EXPECT_EQ(back.size(), design.size() - c.nLost) << c.name;
        EXPECT_EQ(Events(back), c.events) << c.name;
    }
}

TEST(TapeLayout, TrimsInsideTheSequinModeLeaveItAndAddNoCodes)
{
    std::vector<STITCH_PT> stitches = SequinStitches(30.0, false);
    set_pos_small(stitches[3], 4);
    const std::vector<TapeRecord> written = CTapeLayout::FromStitches(stitches, 3, CTapeCodec::TAPE_DST);
    EXPECT_EQ(4u, CountKind(written, TapeRecord::SEQUIN));
    const std::vector<STITCH_PT> back = CTapeLayout::ToStitches(written, su_dPOINT()).stitches;
    ASSERT_EQ(stitches.size(), back.size());
    EXPECT_EQ(4, get_pos_small(back[3]));
    EXPECT_EQ(-1, get_pos_big(back[3]));
    EXPECT_EQ(-1, get_pos_big(back[4]));
    EXPECT_EQ(11, get_pos_small(back[4]));
}

TEST(TapeFiles, HandCheckedDstReadsAndWritesBackUnchanged)
{
    FigoraTestFiles files;
    FigoraTestFiles::Write(files.Path(L"SQUARE.dst"), SquareDst());
    ::CreateDirectoryW(files.Path(L"out").c_str(), nullptr);
    Context design;
    ASSERT_TRUE(design.Read(files.Path(L"SQUARE.dst"), 0));
    const std::vector<STITCH_PT> stitches = design.Stitches();
    // The jump of -121 and the stitch of -79 are how the writer splits the one stitch of -200: one stitch again.
    ASSERT_EQ(stitches.size(), 4u);
    EXPECT_EQ(design.context.nStitchCount, 4);
    const double expected[][2] = {{0, 0}, {10, 0}, {10, 10}, {-190, 10}};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_DOUBLE_EQ(stitches[i].x - 10000, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(stitches[i].y - 10000, expected[i][1]) << i;
    }
    EXPECT_NE(get_pos_run(stitches[3]), 1);
    EXPECT_EQ(get_pos_big(stitches[3]), 3);
    EXPECT_EQ(CFigoraEngine::Of(&design.context)->Objects().size(), 2u);
    ASSERT_TRUE(design.Write(files.Path(L"out\\SQUARE.dst"), 0));
    EXPECT_EQ(FigoraTestFiles::Read(files.Path(L"out\\SQUARE.dst")), SquareDst());
}

// Other programs write a stop before a colour change as a second colour change record, and the last stop as a
// change with nothing sewn after it: each reads back as a stop, and the file is written back record for record.
TEST(TapeFiles, DstColourChangesInARowKeepTheirStops)
{
    const TapeRecord stitch = {10, 0, TapeRecord::STITCH}, change = {0, 0, TapeRecord::COLOR};
    const struct
    {
        const char* name;
        std::vector<TapeRecord> records;
        std::vector<int> bigCodes;  // of the stitches read, after the origin
    } cases[] = {
        {"stop, colour change", {stitch, stitch, change, change, stitch, stitch}, {-1, 15, 3, -1}},
        {"two stops, colour change", {stitch, change, change, change, stitch}, {15, 15, 3}},
        {"at the start", {change, change, stitch, stitch}, {3, -1}},
        {"after a colour change", {stitch, change, stitch, change, change, stitch}, {-1, 3, 15, 3}},
        {"one change alone", {stitch, change, stitch}, {-1, 3}},
        {"a change at the end", {stitch, stitch, change}, {-1, 15}},
    };
    FigoraTestFiles files;
    ::CreateDirectoryW(files.Path(L"out").c_str(), nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<TapeRecord> records = c.records;
        records.push_back(TapeRecord{0, 0, TapeRecord::END});
        ASSERT_TRUE(CTapeFile::Write(files.Path(L"STOPS.dst"), CTapeCodec::TAPE_DST, records));
        Context design;
        ASSERT_TRUE(design.Read(files.Path(L"STOPS.dst"), CTapeCodec::TAPE_DST));
        const std::vector<STITCH_PT> stitches = design.Stitches();
        std::vector<int> bigCodes;
        for (size_t i = 1; i < stitches.size(); ++i)
            bigCodes.push_back(get_pos_big(stitches[i]));
        EXPECT_EQ(bigCodes, c.bigCodes);
        EXPECT_EQ(get_pos_big(stitches[0]), c.records.front().kind == TapeRecord::COLOR ? 15 : -1);
        ASSERT_TRUE(design.Write(files.Path(L"out\\STOPS.dst"), CTapeCodec::TAPE_DST));
        EXPECT_EQ(FigoraTestFiles::Read(files.Path(L"out\\STOPS.dst")),
                  FigoraTestFiles::Read(files.Path(L"STOPS.dst")));
    }
}

namespace
{
// A stitch, then nChanges colour changes, each followed by nBetween stitches; needle(k) names the needle of change k
// (from 1), 0 for none.
std::vector<TapeRecord> ChangeRun(int nChanges, int nBetween, int (*needle)(int))
{
    std::vector<TapeRecord> records = {{10, 0, TapeRecord::STITCH}};
    for (int k = 1; k <= nChanges; ++k)
    {
        records.push_back(TapeRecord{0, 0, TapeRecord::COLOR, needle(k)});
        for (int i = 0; i < nBetween; ++i)
            records.push_back(TapeRecord{i % 2 == 0 ? 10 : -10, 5, TapeRecord::STITCH});
    }
    records.push_back(TapeRecord{0, 0, TapeRecord::END});
    return records;
}

int NoNeedle(int)
{
    return 0;
}

// Needle 1 for every change: after the first, the needle in use.
int NeedleOne(int)
{
    return 1;
}

// The file of the records as other writers write it: colour changes name their needles (ours cycle over them).
std::vector<unsigned char> OtherWritersFile(CTapeCodec::Tape tape, const std::vector<TapeRecord>& records)
{
    std::vector<unsigned char> bytes = CTapeFile::Encode(L"OTHER", tape, records);
    for (size_t i = 0; i < records.size(); ++i)
    {
        unsigned char* pRecord = &bytes[CTapeHeader::SIZE + CTapeCodec::RECORD_SIZE * i];
        if (records[i].kind == TapeRecord::COLOR && tape == CTapeCodec::TAPE_DSB)
            pRecord[0] = CTapeControl::DsbNeedle(records[i].nNeedle);
        else if (records[i].kind == TapeRecord::COLOR && tape == CTapeCodec::TAPE_DSZ)
            pRecord[2] = CTapeControl::DszNeedle(records[i].nNeedle);
    }
    return bytes;
}

// The colour change and stop records of a file in order, as an independent reader finds them: "h" a stop, "c" a
// DST colour change, a DSB or DSZ one by the needle it names.
std::string ChangeAndStopRecords(const std::vector<unsigned char>& bytes, int nTape)
{
    std::string strRecords;
    const std::vector<DecodedRecord> decoded = TestTapeDecoder::File(bytes, nTape);
    for (size_t i = 0; i < decoded.size(); ++i)
    {
        const unsigned char* pRecord = &bytes[CTapeHeader::SIZE + CTapeCodec::RECORD_SIZE * i];
        if (decoded[i].kind == 'h' || (decoded[i].kind == 'c' && nTape == CTapeCodec::TAPE_DST))
            strRecords += std::string(1, decoded[i].kind) + " ";
        else if (decoded[i].kind == 'c')
        {
            const int nNeedle = nTape == CTapeCodec::TAPE_DSB ? pRecord[0] - 0xE8 : (pRecord[2] - 0x83) / 2;
            strRecords += std::to_string(nNeedle) + " ";
        }
    }
    return strRecords;
}

int CountStops(const std::vector<STITCH_PT>& stitches)
{
    int nCount = 0;
    for (const STITCH_PT& stitch : stitches)
        nCount += get_pos_big(stitch) == StitchFlags::BIG_STOP ? 1 : 0;
    return nCount;
}
}  // namespace

// Every colour change and stop record comes back as a colour change or a stop: two changes in a row as a stop and a
// change, and changes beyond the 256 colours of a design as changes that take the colours again in turn, which reading
// says. A needle record naming the needle in use (DSB and DSZ have them) is no halt: it comes back as a change to the
// colour in use, written again as a record naming the needle in use, and as nothing where nothing is sewn before the
// next change or the end. Written back, the design has as many records, which read again the same.
TEST(TapeFiles, EveryColourChangeAndStopComesBackAndGoesOutAgain)
{
    const TapeRecord stitch = {10, 0, TapeRecord::STITCH};
    const auto change = [](int nNeedle) { return TapeRecord{0, 0, TapeRecord::COLOR, nNeedle}; };
    const TapeRecord end = {0, 0, TapeRecord::END};
    const struct
    {
        const char* name;
        CTapeCodec::Tape tape;
        std::vector<TapeRecord> records;
        int nChanges, nStops;
        bool bReused;
        const char* pszWritten;  // the change and stop records written back (nullptr: as many as the file's)
    } cases[] = {
        {"DSB, needle 1 twice", CTapeCodec::TAPE_DSB, ChangeRun(2, 3, NeedleOne), 2, 0, false, "1 1 "},
        {"DSZ, needle 1 twice", CTapeCodec::TAPE_DSZ, ChangeRun(2, 3, NeedleOne), 2, 0, false, "1 1 "},
        {"DSZ, the needle in use between others",
         CTapeCodec::TAPE_DSZ,
         {stitch, change(1), stitch, change(2), stitch, change(2), stitch, change(1), stitch, end},
         4,
         0,
         false,
         "1 2 2 3 "},
        {"DSB, two needles in a row", CTapeCodec::TAPE_DSB, {stitch, change(2), change(3), stitch, end}, 1, 1, false,
         "h 1 "},
        {"DSB, the needle in use before another",
         CTapeCodec::TAPE_DSB,
         {stitch, change(2), stitch, change(2), change(3), stitch, end},
         2,
         0,
         false,
         "1 2 "},
        {"DSZ, the needle in use at the end", CTapeCodec::TAPE_DSZ, {stitch, change(2), stitch, change(2), end}, 1, 0,
         false, "1 "},
        {"DSZ, a needle at the end", CTapeCodec::TAPE_DSZ, {stitch, change(2), stitch, change(4), end}, 1, 1, false,
         "1 h "},
        {"DST, 255 changes", CTapeCodec::TAPE_DST, ChangeRun(255, 1, NoNeedle), 255, 0, false, nullptr},
        {"DST, 256 changes", CTapeCodec::TAPE_DST, ChangeRun(256, 1, NoNeedle), 256, 0, true, nullptr},
        {"DST, 999 changes", CTapeCodec::TAPE_DST, ChangeRun(999, 1, NoNeedle), 999, 0, true, nullptr},
        {"DST, 999 changes three stitches apart", CTapeCodec::TAPE_DST, ChangeRun(999, 3, NoNeedle), 999, 0, true,
         nullptr},
    };
    FigoraTestFiles files;
    ::CreateDirectoryW(files.Path(L"out").c_str(), nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::wstring strPath = files.Path(L"changes.tap"), strOut = files.Path(L"out\\changes.tap");
        FigoraTestFiles::Write(strPath, OtherWritersFile(c.tape, c.records));
        const std::string strRecords = ChangeAndStopRecords(FigoraTestFiles::Read(strPath), c.tape);
        Context design;
        ASSERT_TRUE(design.Read(strPath, c.tape));
        const std::vector<STITCH_PT> stitches = design.Stitches();
        EXPECT_EQ(CountColorChanges(stitches), c.nChanges);
        EXPECT_EQ(CountStops(stitches), c.nStops);
        EXPECT_EQ(GetTapeColoursReused_Draw(&design.context), c.bReused);
        int nChange = 0;
        for (const STITCH_PT& stitch : stitches)
            if (get_pos_big(stitch) == StitchFlags::BIG_COLOR_CHANGE && c.tape == CTapeCodec::TAPE_DST)
            {
                ++nChange;
                ASSERT_EQ(get_pos_color(stitch), nChange % 256) << "change " << nChange;
            }
        ASSERT_TRUE(design.Write(strOut, c.tape));
        const std::string strWritten = ChangeAndStopRecords(FigoraTestFiles::Read(strOut), c.tape);
        if (c.pszWritten != nullptr)
            EXPECT_EQ(strWritten, c.pszWritten);
        else
            EXPECT_EQ(strWritten, strRecords);
        Context again;
        ASSERT_TRUE(again.Read(strOut, c.tape));
        EXPECT_EQ(CountColorChanges(again.Stitches()), c.nChanges);
        EXPECT_EQ(CountStops(again.Stitches()), c.nStops);
        EXPECT_EQ(again.context.nStitchCount, design.context.nStitchCount);
    }
}

TEST(TapeFiles, GeneratedDesignRoundTripsThroughEachFormat)
{
    FigoraTestFiles files;
    Context defaults;
    const std::vector<STITCH_PT> design = GeneratedDesign(defaults.context);
    ASSERT_GT(design.size(), 100u);
    ASSERT_EQ(CountColorChanges(design), 2);
    ASSERT_GT(CountTrims(design), 0);
    // Equal jumps over 6.05 mm side by side: two of them together look like one move split at the record's reach.
    int nLongPairs = 0;
    for (size_t i = 2; i < design.size(); ++i)
    {
        const double dOne = std::hypot(design[i].x - design[i - 1].x, design[i].y - design[i - 1].y);
        const double dBefore = std::hypot(design[i - 1].x - design[i - 2].x, design[i - 1].y - design[i - 2].y);
        nLongPairs += get_pos_run(design[i]) == 1 && get_pos_run(design[i - 1]) == 1 && dOne > 60.5 &&
                              std::fabs(dOne - dBefore) < 1.0
                          ? 1
                          : 0;
    }
    ASSERT_GT(nLongPairs, 10);
    for (CTapeCodec::Tape nTape : TAPES)
    {
        const std::wstring strPath = files.Path(L"design" + std::to_wstring(nTape) + L".tap");
        ASSERT_TRUE(CTapeFile::Write(strPath, nTape, CTapeLayout::FromStitches(design, 3, nTape)));
        // The independent decoder finds every stitch and colour change at its place.
        const std::vector<DecodedRecord> decoded = TestTapeDecoder::File(FigoraTestFiles::Read(strPath), nTape);
        ASSERT_FALSE(decoded.empty());
        EXPECT_EQ(decoded.back().kind, 'e');
        int nX = 0, nY = 0, nColors = 0, nTrims = 0;
        size_t nNext = 1;
        for (const DecodedRecord& r : decoded)
        {
            nX += r.dx;
            nY += r.dy;
            nColors += r.kind == 'c' ? 1 : 0;
            nTrims += r.kind == 't' ? 1 : 0;
            if (r.kind != 's')
                continue;
            while (nNext < design.size() && get_pos_run(design[nNext]) == 1)
                ++nNext;  // jumps are checked through the engine's reader below
            if (nNext < design.size())
            {
                EXPECT_NEAR(nX, design[nNext].x - design[0].x, 1.0) << "tape " << nTape << " stitch " << nNext;
                EXPECT_NEAR(-nY, design[nNext].y - design[0].y, 1.0) << "tape " << nTape << " stitch " << nNext;
                ++nNext;
            }
        }
        EXPECT_EQ(nColors, 2);
        EXPECT_EQ(nTrims, nTape == CTapeCodec::TAPE_DSB ? CountTrims(design) : 0);
        // The engine's reader gives the same stitches, jumps, trims and colour changes.
        Context reader;
        ASSERT_TRUE(reader.Read(strPath, nTape));
        const std::vector<STITCH_PT> back = reader.Stitches();
        ASSERT_EQ(back.size(), design.size()) << "tape " << nTape;
        for (size_t i = 0; i < back.size(); ++i)
        {
            EXPECT_NEAR(back[i].x - back[0].x, design[i].x - design[0].x, 1.0) << i;
            EXPECT_NEAR(back[i].y - back[0].y, design[i].y - design[0].y, 1.0) << i;
            EXPECT_EQ(get_pos_run(back[i]) == 1, get_pos_run(design[i]) == 1 && i > 0) << i;
        }
        EXPECT_EQ(CountColorChanges(back), 2);
        EXPECT_EQ(CountTrims(back), CountTrims(design));
        EXPECT_EQ(CFigoraEngine::Of(&reader.context)->Objects().size(), 3u);
    }
}

// Designs as a user makes them, through the context's engine: each object's colour, end code and link.
class OwnDesign : public Context
{
public:
    // A run line from (x0, y0) to (x1, y1), in millimetres; the move into it trims only when asked (link after the
    // object before).
    CDesignObject& Line(double x0, double y0, double x1, double y1, int nColor, int nEndCode = FunctionCode::NONE)
    {
        return Add(CDesignObject::TYPE_RUN_LINE, nColor, nEndCode, {{Mm(x0, y0), Mm(x1, y1)}});
    }
    // A 40 mm square applique, its frame-outs 30 mm to the right.
    CDesignObject& Applique(double x0, double y0, int nColor, BYTE byPlaceFrameOut, BYTE byTackFrameOut, BYTE byMethod)
    {
        CDesignObject& object = Add(CDesignObject::TYPE_APPLIQUE, nColor, -1,
                                    {{Mm(x0, y0), Mm(x0 + 40, y0), Mm(x0 + 40, y0 + 40), Mm(x0, y0 + 40)}}, false);
        ENCHASE_PARA& e = object.state.enchase;
        e.byMethod = byMethod;
        e.byPlaceFrameOut = byPlaceFrameOut;
        e.byTackDown = 1;
        e.byTackFrameOut = byTackFrameOut;
        e.dFrameOutX = 30.0;
        e.dFrameOutY = 0.0;
        Engine().Restitch(object);
        return object;
    }
    void Publish() { Engine().Publish(context); }
    CFigoraEngine& Engine() { return *CFigoraEngine::Of(&context); }

private:
    static su_dPOINT Mm(double x, double y)
    {
        su_dPOINT p;
        p.x = x * 10.0;
        p.y = y * 10.0;
        return p;
    }
    CDesignObject& Add(int nType, int nColor, int nEndCode, std::vector<std::vector<su_dPOINT>> contours,
                       bool bSew = true)
    {
        auto object = CDesignObject::WithDefaults(nType, context);
        object->state.nColorIndex = nColor;
        object->nEndCode = nEndCode;
        object->fill.linkAfter.byTrim = 0;
        object->contours = std::move(contours);
        if (bSew)
            Engine().Restitch(*object);
        Engine().Append(std::move(object));
        return *Engine().Objects().back();
    }
};

// Eight run lines in four colours: a trim; a stop at a line's end, then the move to the next colour; two stops by
// the two-stops code before a colour change; a stop, then a line that starts where it ended in the next colour.
void StopsDesign(OwnDesign& design)
{
    design.Line(0, 0, 20, 0, 0, FunctionCode::TRIM);
    design.Line(0, 10, 20, 10, 0, FunctionCode::STOP);
    design.Line(0, 20, 20, 20, 1);
    design.Line(0, 30, 20, 30, 1, FunctionCode::TWO_STOPS);
    design.Line(0, 40, 20, 40, 2, FunctionCode::TRIM);
    design.Line(0, 50, 20, 50, 2, FunctionCode::STOP);
    design.Line(20, 50, 20, 70, 3);
    design.Line(0, 80, 20, 80, 3);
}

// An applique whose frame-outs stop and change colour (trimmed in place: a stop, then the colour change with the
// frame out and back), between run lines of other colours.
void AppliqueDesign(OwnDesign& design)
{
    design.Line(0, 0, 20, 0, 0, FunctionCode::STOP);
    design
        .Applique(0, 10, 1, CAppliqueStitcher::FRAME_COLOUR, CAppliqueStitcher::FRAME_COLOUR,
                  CAppliqueStitcher::METHOD_TRIM_IN_PLACE)
        .nEndCode = FunctionCode::STOP;
    design.Engine().Restitch(*design.Engine().MutableObjects().back());
    design.Line(0, 60, 20, 60, 2);
}

// The usual applique: each frame-out a stop, with the frame out and back, and the sewing going on in its colour.
void AppliqueStopsDesign(OwnDesign& design)
{
    design.Applique(0, 0, 0, CAppliqueStitcher::FRAME_STOP, CAppliqueStitcher::FRAME_STOP,
                    CAppliqueStitcher::METHOD_PRE_CUT);
    design.Line(0, 50, 20, 50, 1);
}

// Four run lines, each starting where the one before ended: the moves into them have no length.
void TouchingDesign(OwnDesign& design)
{
    design.Line(0, 0, 20, 0, 0);
    design.Line(20, 0, 20, 20, 0);
    design.Line(20, 20, 0, 20, 1);
    design.Line(0, 20, 0, 0, 1);
}

TEST(TapeFiles, OwnDesignsReadBackWithTheirColoursStopsTrimsAndStitches)
{
    const struct
    {
        const char* name;
        void (*make)(OwnDesign&);
        const char* pszDstEvents;  // when a DST cannot hold them: its stops alone read back as colour changes
    } designs[] = {{"stops", StopsDesign, nullptr},
                   {"applique", AppliqueDesign, nullptr},
                   {"applique, stops alone", AppliqueStopsDesign, " C1 C2 C3"},
                   {"touching", TouchingDesign, nullptr}};
    FigoraTestFiles files;
    for (const auto& d : designs)
    {
        OwnDesign design;
        d.make(design);
        design.Publish();
        const std::vector<STITCH_PT> stitches = design.Stitches();
        for (CTapeCodec::Tape nTape : TAPES)
        {
            SCOPED_TRACE(testing::Message() << d.name << ", tape " << nTape);
            const std::wstring strPath = files.Path(L"own.tap");
            ASSERT_TRUE(design.Write(strPath, nTape));
            Context reader;
            ASSERT_TRUE(reader.Read(strPath, nTape));
            const std::vector<STITCH_PT> back = reader.Stitches();
            EXPECT_EQ(Events(back), nTape == CTapeCodec::TAPE_DST && d.pszDstEvents != nullptr
                                        ? std::string(d.pszDstEvents)
                                        : Events(stitches));
            EXPECT_EQ(back.size(), stitches.size());
            for (size_t i = 1; i < back.size() && back.size() == stitches.size(); ++i)
            {
                EXPECT_NEAR(back[i].x - back[0].x, stitches[i].x - stitches[0].x, 0.5) << i;
                EXPECT_NEAR(back[i].y - back[0].y, stitches[i].y - stitches[0].y, 0.5) << i;
                // A jump of no length is a zero-length stitch where a zero-length jump is a trim.
                const bool bStill = std::lround(stitches[i].x) == std::lround(stitches[i - 1].x) &&
                                    std::lround(stitches[i].y) == std::lround(stitches[i - 1].y);
                EXPECT_EQ(get_pos_run(back[i]) == 1,
                          get_pos_run(stitches[i]) == 1 && (!bStill || nTape == CTapeCodec::TAPE_DSB))
                    << i;
            }
        }
    }
}

// A machine file opens as one manual-stitch object per colour block, up to the engine's cap: beyond it, consecutive
// blocks share the cap's objects evenly, their changes kept as codes, so the design sews, shows and saves the same.
TEST(TapeFiles, ColourBlocksBeyondTheCapShareObjects)
{
    const int CAP = CFigoraEngine::MAX_TAPE_SEGMENTS;
    const struct
    {
        int nChanges;
        size_t nObjects;
    } cases[] = {{CAP - 1, CAP}, {2 * CAP, CAP}, {2 * CAP + 7, CAP}};
    FigoraTestFiles files;
    ::CreateDirectoryW(files.Path(L"out").c_str(), nullptr);
    const std::wstring strPath = files.Path(L"blocks.dst"), strBack = files.Path(L"out\\blocks.dst");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nChanges << " changes");
        ASSERT_TRUE(CTapeFile::Write(strPath, CTapeCodec::TAPE_DST, ChangeRun(c.nChanges, 3, NoNeedle)));
        Context design;
        ASSERT_TRUE(design.Read(strPath, CTapeCodec::TAPE_DST));
        const auto& objects = CFigoraEngine::Of(&design.context)->Objects();
        ASSERT_EQ(objects.size(), c.nObjects);
        // Each object starts a block in its own colour; the blocks between its starts keep their changes.
        const std::vector<STITCH_PT> stitches = design.Stitches();
        std::vector<int> colours;
        for (const STITCH_PT& stitch : stitches)
            if (get_pos_big(stitch) == StitchFlags::BIG_COLOR_CHANGE)
                colours.push_back(get_pos_color(stitch));
        ASSERT_EQ(colours.size(), static_cast<size_t>(c.nChanges));
        for (size_t i = 0; i < colours.size(); ++i)
            ASSERT_EQ(colours[i], static_cast<int>((i + 1) % CTapeColours::COLOURS)) << "change " << i + 1;
        size_t nBlocks = 0;
        for (const std::unique_ptr<CDesignObject>& object : objects)
        {
            size_t nCodes = 0;
            for (const STITCH_PT& stitch : object->stitches)
                nCodes += get_pos_big(stitch) == StitchFlags::BIG_COLOR_CHANGE ? 1 : 0;
            EXPECT_EQ(object->state.nColorIndex, static_cast<int>(nBlocks % CTapeColours::COLOURS));
            EXPECT_LE(nCodes + 1, static_cast<size_t>((c.nChanges + CAP) / CAP));
            nBlocks += nCodes + 1;
        }
        EXPECT_EQ(nBlocks, static_cast<size_t>(c.nChanges + 1));
        ASSERT_TRUE(design.Write(strBack, CTapeCodec::TAPE_DST));
        EXPECT_EQ(FigoraTestFiles::Read(strBack), FigoraTestFiles::Read(strPath));
    }
}

TEST(TapeFiles, OutlinesMakeARunLinePerRunBetweenJumps)
{
    FigoraTestFiles files;
    FigoraTestFiles::Write(files.Path(L"SQUARE.dst"), SquareDst());
    Context design;
    ASSERT_TRUE(design.Read(files.Path(L"SQUARE.dst"), 0, true));
    const auto& objects = CFigoraEngine::Of(&design.context)->Objects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->Type(), CDesignObject::TYPE_RUN_LINE);
    EXPECT_EQ(objects[0]->contours.at(0).size(), 3u);
    EXPECT_EQ(objects[1]->state.nColorIndex, 1);
}

TEST(TapeFiles, HeaderQuirksAreTolerated)
{
    FigoraTestFiles files;
    std::vector<unsigned char> bytes = SquareDst();
    bytes[3] = 0;     // NUL in the label
    bytes[4] = 0xC4;  // non-ASCII in the label
    bytes[19] = ' ';  // a field without CR
    for (size_t nTrailing : {0u, 1u, 2u})
    {
        std::vector<unsigned char> file = bytes;
        file.insert(file.end(), nTrailing, 0x1A);
        FigoraTestFiles::Write(files.Path(L"quirk.dst"), file);
        Context design;
        EXPECT_TRUE(design.Read(files.Path(L"quirk.dst"), 0)) << nTrailing;
        EXPECT_EQ(design.context.nStitchCount, 4);
    }
}

// The .tsf reader refuses coordinates beyond 10 m; a machine file is read only where it fits in the 2 x 2 m design
// area (moved in when its first stitch on the design zero point would leave part of it outside), else refused
// saying why, the design unchanged.
TEST(TapeFiles, StitchesBeyondTheDesignAreaAreRefusedOrMovedIn)
{
    FigoraTestFiles files;
    FigoraTestFiles::Write(files.Path(L"far.dst"), HostileItems::FarApartDst());
    Context design;
    EXPECT_FALSE(design.Read(files.Path(L"far.dst"), CTapeCodec::TAPE_DST));
    EXPECT_EQ(FILE_DAMAGE::STITCH_EXTENT, GetFileDamage_Draw(&design.context).nPart);
    EXPECT_EQ(0, design.context.nStitchCount);

    // 1.5 m to the left and 1.8 m down from the first stitch: moved right and up by the least amount.
    FigoraTestFiles::Write(
        files.Path(L"wide.dst"),
        CTapeFile::Encode(L"WIDE", CTapeCodec::TAPE_DST,
                          CTapeLayout::FromStitches({At(0, 0), At(-15000, 0), At(-15000, 18000)}, 3)));
    ASSERT_TRUE(design.Read(files.Path(L"wide.dst"), CTapeCodec::TAPE_DST));
    EXPECT_EQ(FILE_DAMAGE::NONE, GetFileDamage_Draw(&design.context).nPart);
    const std::vector<STITCH_PT> stitches = design.Stitches();
    ASSERT_EQ(3u, stitches.size());
    EXPECT_DOUBLE_EQ(15000.0, stitches[0].x);
    EXPECT_DOUBLE_EQ(2000.0, stitches[0].y);
    EXPECT_DOUBLE_EQ(0.0, stitches[1].x);
    EXPECT_DOUBLE_EQ(20000.0, stitches[2].y);
}

// The open dialog asks before opening: the check reads the file as opening does and gives the same verdict and reason.
TEST(TapeFiles, CheckingAFileSaysWhatOpeningWould)
{
    FigoraTestFiles files;
    const struct
    {
        const wchar_t* pszName;
        std::vector<unsigned char> bytes;
        int nTape;
        bool bOpens;
        int nPart;
    } cases[] = {
        {L"square.dst", SquareDst(), CTapeCodec::TAPE_DST, true, FILE_DAMAGE::NONE},
        {L"two-metres.dst",
         CTapeFile::Encode(L"TWO", CTapeCodec::TAPE_DST, CTapeLayout::FromStitches({At(0, 0), At(20000, 20000)}, 3)),
         CTapeCodec::TAPE_DST, true, FILE_DAMAGE::NONE},
        {L"short.dsb", std::vector<unsigned char>(511, ' '), CTapeCodec::TAPE_DSB, false, FILE_DAMAGE::TAPE_SHORT},
        {L"unended.dsz", HostileItems::UnendedDsz(), CTapeCodec::TAPE_DSZ, false, FILE_DAMAGE::TAPE_NO_END},
        {L"wide.dst", HostileItems::WideDst(), CTapeCodec::TAPE_DST, false, FILE_DAMAGE::STITCH_EXTENT},
        {L"far.dst", HostileItems::FarApartDst(), CTapeCodec::TAPE_DST, false, FILE_DAMAGE::STITCH_EXTENT},
        {L"square.tap", SquareDst(), 3, false, FILE_DAMAGE::NONE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        std::wstring strPath = files.Path(c.pszName);
        FigoraTestFiles::Write(strPath, c.bytes);
        FILE_DAMAGE damage;
        damage.nPart = -1;
        EXPECT_EQ(CheckTapeFile_Draw(&strPath[0], static_cast<int>(strPath.size()), c.nTape, damage), c.bOpens);
        EXPECT_EQ(damage.nPart, c.nPart);
        Context design;
        EXPECT_EQ(design.Read(strPath, c.nTape), c.bOpens);
        EXPECT_EQ(GetFileDamage_Draw(&design.context).nPart, c.nPart);
    }
    std::wstring strMissing = files.Path(L"missing.dst");
    FILE_DAMAGE damage;
    EXPECT_FALSE(CheckTapeFile_Draw(&strMissing[0], static_cast<int>(strMissing.size()), 0, damage));
    EXPECT_FALSE(CheckTapeFile_Draw(nullptr, 10, 0, damage));
    EXPECT_EQ(damage.nPart, FILE_DAMAGE::NONE);
}

TEST(TapeFiles, RefusedCallsChangeNothing)
{
    FigoraTestFiles files;
    FigoraTestFiles::Write(files.Path(L"SQUARE.dst"), SquareDst());
    FigoraTestFiles::Write(files.Path(L"short.dst"), std::vector<unsigned char>(511, ' '));
    Context design;
    EXPECT_FALSE(design.Read(files.Path(L"missing.dst"), 0));
    EXPECT_EQ(FILE_DAMAGE::NONE, GetFileDamage_Draw(&design.context).nPart);
    EXPECT_FALSE(design.Read(files.Path(L"short.dst"), 0));
    EXPECT_EQ(FILE_DAMAGE::TAPE_SHORT, GetFileDamage_Draw(&design.context).nPart);
    EXPECT_FALSE(design.Read(files.Path(L"SQUARE.dst"), 3));
    EXPECT_FALSE(ReadTapeFile_Draw(&design.context, nullptr, 10, 0, 0));
    EXPECT_EQ(design.context.nStitchCount, 0);
    MYCDC bare;
    std::wstring strPath = files.Path(L"SQUARE.dst");
    EXPECT_FALSE(ReadTapeFile_Draw(&bare, &strPath[0], static_cast<int>(strPath.size()), 0, 0));
    EXPECT_FALSE(WriteTapeFile_Draw(&bare, &strPath[0], static_cast<int>(strPath.size()), 0));
    EXPECT_FALSE(design.Write(files.Path(L"out.dst"), 7));
    EXPECT_FALSE(FigoraTestFiles::Exists(files.Path(L"out.dst")));
}

TEST(TapeFiles, FailedWriteLeavesNoFileBehind)
{
    FigoraTestFiles files;
    FigoraTestFiles::Write(files.Path(L"SQUARE.dst"), SquareDst());
    Context design;
    ASSERT_TRUE(design.Read(files.Path(L"SQUARE.dst"), 0));
    EXPECT_FALSE(design.Write(files.Path(L"no-folder\\x.dst"), 0));
    ::CreateDirectoryW(files.Path(L"taken.dst").c_str(), nullptr);  // a folder where the file should go
    EXPECT_FALSE(design.Write(files.Path(L"taken.dst"), 0));
    EXPECT_FALSE(FigoraTestFiles::Exists(files.Path(L"taken.dst.figora-tmp")));
}

TEST(TapeFiles, DamagedFilesFailCleanly)
{
    FigoraTestFiles files;
    Context defaults;
    const std::vector<STITCH_PT> design = GeneratedDesign(defaults.context);
    const unsigned nSeed = 20261214;
    std::mt19937 random(nSeed);
    for (CTapeCodec::Tape nTape : TAPES)
    {
        const std::vector<unsigned char> good =
            CTapeFile::Encode(L"fuzz", nTape, CTapeLayout::FromStitches(design, 3, nTape));
        const std::wstring strPath = files.Path(L"fuzz.tap");
        for (int nCase = 0; nCase < 120; ++nCase)
        {
            const bool bTruncate = nCase % 2 == 0;
            const std::vector<unsigned char> bad =
                bTruncate ? FigoraTestFiles::Truncated(good, random) : FigoraTestFiles::Flipped(good, 4, random);
            FigoraTestFiles::Write(strPath, bad);
            Context reader;
            const bool bRead = reader.Read(strPath, nTape);
            if (bTruncate)
            {
                EXPECT_FALSE(bRead) << "seed " << nSeed << ", tape " << nTape << " size " << bad.size();
            }
            if (!bRead)
            {
                EXPECT_EQ(reader.context.nStitchCount, 0) << "seed " << nSeed << ", case " << nCase;
            }
        }
    }
}

namespace
{
// Each stitch as reading gives it, its place from the first stitch, and whether a colour change keeps the thread in
// use: what a round trip must keep (the needles written cycle, so the colour indexes may differ).
std::vector<std::string> Described(const std::vector<STITCH_PT>& stitches)
{
    std::vector<std::string> described;
    int nColour = -1;
    for (const STITCH_PT& s : stitches)
    {
        const bool bChange = get_pos_big(s) == StitchFlags::BIG_COLOR_CHANGE;
        described.push_back(std::to_string(std::lround(s.x - stitches[0].x)) + "," +
                             std::to_string(std::lround(s.y - stitches[0].y)) + " run " +
                             std::to_string(get_pos_run(s)) + " small " + std::to_string(get_pos_small(s)) + " big " +
                             std::to_string(get_pos_big(s)) +
                             (bChange && get_pos_color(s) == nColour ? " same colour" : ""));
        nColour = bChange ? get_pos_color(s) : nColour;
    }
    return described;
}

// Where two readings part, or empty when they are the same.
std::string FirstDifference(const std::vector<STITCH_PT>& first, const std::vector<STITCH_PT>& second)
{
    const std::vector<std::string> a = Described(first), b = Described(second);
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return "stitch " + std::to_string(i) + ": " + a[i] + " / " + b[i];
    return a.size() == b.size() ? std::string()
                                : std::to_string(a.size()) + " stitches / " + std::to_string(b.size());
}
}  // namespace

// Files damaged at random bytes that still open: written back in their format and read again, they give the same
// stitches with the same codes.
TEST(TapeFiles, MutatedFilesComeBackStitchForStitch)
{
    FigoraTestFiles files;
    Context defaults;
    const std::vector<STITCH_PT> design = GeneratedDesign(defaults.context);
    const unsigned nSeed = 1;
    std::mt19937 random(nSeed);
    const std::wstring strPath = files.Path(L"mutated.tap"), strBack = files.Path(L"back.tap");
    for (CTapeCodec::Tape nTape : TAPES)
    {
        const std::vector<unsigned char> good =
            CTapeFile::Encode(L"MUTATED", nTape, CTapeLayout::FromStitches(design, 3, nTape));
        int nOpened = 0;
        for (int nCase = 0; nCase < 250; ++nCase)
        {
            FigoraTestFiles::Write(strPath, FigoraTestFiles::Flipped(good, 1 + nCase % 3, random));
            Context first;
            if (!first.Read(strPath, nTape))
                continue;
            ++nOpened;
            ASSERT_TRUE(first.Write(strBack, nTape));
            Context again;
            ASSERT_TRUE(again.Read(strBack, nTape));
            EXPECT_EQ(FirstDifference(first.Stitches(), again.Stitches()), "")
                << "seed " << nSeed << ", tape " << nTape << ", case " << nCase;
        }
        EXPECT_GT(nOpened, 100) << "tape " << nTape;
    }
}

namespace
{
// Records as other writers write them: the codec's bytes of each record, the control byte of some set by hand.
struct RawRecord
{
    TapeRecord record;
    int nControl;  // -1: as the codec writes the record; else the control byte (DST: the third byte's bits added)
};

std::vector<unsigned char> RawFile(CTapeCodec::Tape tape, const std::vector<RawRecord>& raw)
{
    std::vector<TapeRecord> records;
    for (const RawRecord& r : raw)
        records.push_back(r.record);
    records.push_back(TapeRecord{0, 0, TapeRecord::END});
    std::vector<unsigned char> bytes = CTapeFile::Encode(L"RAW", tape, records);
    for (size_t i = 0; i < raw.size(); ++i)
    {
        unsigned char* pRecord = &bytes[CTapeHeader::SIZE + CTapeCodec::RECORD_SIZE * i];
        if (raw[i].nControl >= 0 && tape == CTapeCodec::TAPE_DST)
            pRecord[2] |= static_cast<unsigned char>(raw[i].nControl);
        else if (raw[i].nControl >= 0)
            pRecord[tape == CTapeCodec::TAPE_DSB ? 0 : 2] = static_cast<unsigned char>(raw[i].nControl);
    }
    return bytes;
}
}  // namespace

// The move of a record that sews nothing is a jump of its own after what the record does, not thread sewn into the
// next stitch; written back and read again, each comes back stitch for stitch.
TEST(TapeFiles, MovesOfRecordsThatSewNothingAreJumps)
{
    const RawRecord stitch = {{10, 0, TapeRecord::STITCH}, -1};
    const struct
    {
        const char* name;
        CTapeCodec::Tape tape;
        std::vector<RawRecord> records;
        std::vector<std::string> stitches;  // after the origin, as Described gives them
    } cases[] = {
        {"DST, a colour change that moves",
         CTapeCodec::TAPE_DST,
         {stitch, {{80, 80, TapeRecord::JUMP}, 0xC3}, {{5, 5, TapeRecord::STITCH}, -1}},
         {"10,0 run 0 small -1 big -1", "90,-80 run 1 small -1 big 3", "95,-85 run 0 small -1 big -1"}},
        {"DST, a colour change that moves the whole reach before a shorter move on its line",
         CTapeCodec::TAPE_DST,
         {stitch, {{-121, 0, TapeRecord::JUMP}, 0xC3}, {{-40, 0, TapeRecord::STITCH}, -1}},
         {"10,0 run 0 small -1 big -1", "-111,0 run 1 small -1 big 3", "-151,0 run 0 small -1 big -1"}},
        {"DSB, a jump of 11.9 mm before a shorter move on its line: no part of a split",
         CTapeCodec::TAPE_DSB,
         {stitch, {{-119, 0, TapeRecord::JUMP}, -1}, {{-40, 0, TapeRecord::STITCH}, -1}},
         {"10,0 run 0 small -1 big -1", "-109,0 run 1 small -1 big -1", "-149,0 run 0 small -1 big -1"}},
        {"DSB, a stop that moves (0xE8 holds both minus bits)",
         CTapeCodec::TAPE_DSB,
         {stitch, {{3, 5, TapeRecord::STITCH}, CTapeControl::DSB_STOP}, stitch},
         {"10,0 run 0 small -1 big 15", "7,5 run 1 small -1 big -1", "17,5 run 0 small -1 big -1"}},
        {"DSZ, a trim that moves",
         CTapeCodec::TAPE_DSZ,
         {stitch, {{3, 5, TapeRecord::STITCH}, CTapeControl::DSZ_TRIM}, stitch},
         {"10,0 run 0 small 4 big -1", "13,-5 run 1 small -1 big -1", "23,-5 run 0 small -1 big -1"}},
        {"DSZ, a code no rule knows, moving back before a jump out",
         CTapeCodec::TAPE_DSZ,
         {stitch,
          {{40, 40, TapeRecord::JUMP}, -1},
          {{40, 40, TapeRecord::STITCH}, 0x6A},
          {{40, 40, TapeRecord::JUMP}, -1},
          stitch},
         {"10,0 run 0 small -1 big -1", "50,-40 run 1 small -1 big -1", "10,0 run 1 small -1 big -1",
          "50,-40 run 1 small -1 big -1", "60,-40 run 0 small -1 big -1"}},
        {"DST, a sequin part the file leaves open",
         CTapeCodec::TAPE_DST,
         {stitch, {{0, 0, TapeRecord::SEQUIN}, -1}, {{30, 0, TapeRecord::JUMP}, -1}, {{30, 0, TapeRecord::JUMP}, -1}},
         {"10,0 run 0 small -1 big -1", "40,0 run 0 small 11 big 16", "70,0 run 0 small 11 big 17"}},
    };
    FigoraTestFiles files;
    const std::wstring strPath = files.Path(L"raw.tap"), strBack = files.Path(L"back.tap");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        FigoraTestFiles::Write(strPath, RawFile(c.tape, c.records));
        Context first;
        ASSERT_TRUE(first.Read(strPath, c.tape));
        std::vector<std::string> described = Described(first.Stitches());
        described.erase(described.begin());
        EXPECT_EQ(described, c.stitches);
        ASSERT_TRUE(first.Write(strBack, c.tape));
        Context again;
        ASSERT_TRUE(again.Read(strBack, c.tape));
        EXPECT_EQ(FirstDifference(first.Stitches(), again.Stitches()), "");
    }
}

namespace
{
// nStitches stitches to and fro in a DSZ of another writer: a change to needle k after k x nStitches / (nNeedles + 1)
// stitches, and a trim coded 0x9B, with a jump on, every nStitches / (nTrims + 1) stitches.
std::vector<unsigned char> DszWithOtherTrims(int nStitches, int nNeedles, int nTrims)
{
    std::vector<RawRecord> records;
    const int nColourEvery = nStitches / (nNeedles + 1), nTrimEvery = nStitches / (nTrims + 1);
    for (int i = 1; i < nStitches; ++i)
    {
        records.push_back({{i % 2 == 0 ? 30 : -30, 2, TapeRecord::STITCH}, -1});
        if (i % nColourEvery == 0 && i / nColourEvery <= nNeedles)
            records.push_back({{0, 0, TapeRecord::COLOR}, CTapeControl::DszNeedle(i / nColourEvery)});
        else if (i % nTrimEvery == 0 && i / nTrimEvery <= nTrims)
            records.push_back({{0, 0, TapeRecord::TRIM}, CTapeControl::DSZ_OTHER_TRIM});
        else
            continue;
        records.push_back({{0, -30, TapeRecord::JUMP}, -1});
    }
    return RawFile(CTapeCodec::TAPE_DSZ, records);
}
}  // namespace

// Other writers code a DSZ trim as 0x9B, needle 12's code. Where the file shows it so (a 0x9B that, as needle 12, would
// select nothing sewn or name the needle in use), every 0x9B reads as a trim, and the design goes out again with its
// changes and trims and no halt; elsewhere 0x9B is needle 12.
TEST(TapeFiles, DszTrimsCodedAsNeedle12ReadAsTrimsWhereTheFileShowsIt)
{
    const RawRecord stitch = {{10, 0, TapeRecord::STITCH}, -1};
    const auto needle = [](int nNeedle) {
        return RawRecord{{0, 0, TapeRecord::COLOR}, CTapeControl::DszNeedle(nNeedle)};
    };
    const RawRecord other = {{0, 0, TapeRecord::COLOR}, CTapeControl::DSZ_OTHER_TRIM};
    const struct
    {
        const char* name;
        std::vector<unsigned char> bytes;
        int nChanges, nTrims, nStops;
        const char* pszWritten;  // the change and stop records written back
    } cases[] = {
        {"10,000 stitches, 6 needles, 42 trims", DszWithOtherTrims(10000, 6, 42), 6, 42, 0, "1 2 3 4 5 6 "},
        {"needle 12 between others", RawFile(CTapeCodec::TAPE_DSZ, {stitch, other, stitch, needle(2), stitch}), 2, 0,
         0, "1 2 "},
        {"0x9B with nothing sewn after it", RawFile(CTapeCodec::TAPE_DSZ, {stitch, needle(2), stitch, other}), 1, 1, 0,
         "1 "},
        {"0x9B right before a needle",
         RawFile(CTapeCodec::TAPE_DSZ, {stitch, other, needle(2), stitch, stitch}), 1, 1, 0, "1 "},
        {"0x9B twice, stitches between",
         RawFile(CTapeCodec::TAPE_DSZ, {stitch, other, stitch, stitch, other, stitch}), 0, 2, 0, ""},
    };
    FigoraTestFiles files;
    const std::wstring strPath = files.Path(L"trims.dsz"), strBack = files.Path(L"back.dsz");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        FigoraTestFiles::Write(strPath, c.bytes);
        Context design;
        ASSERT_TRUE(design.Read(strPath, CTapeCodec::TAPE_DSZ));
        const std::vector<STITCH_PT> stitches = design.Stitches();
        EXPECT_EQ(CountColorChanges(stitches), c.nChanges);
        EXPECT_EQ(CountTrims(stitches), c.nTrims);
        EXPECT_EQ(CountStops(stitches), c.nStops);
        ASSERT_TRUE(design.Write(strBack, CTapeCodec::TAPE_DSZ));
        EXPECT_EQ(ChangeAndStopRecords(FigoraTestFiles::Read(strBack), CTapeCodec::TAPE_DSZ), c.pszWritten);
        ASSERT_TRUE(design.Write(strBack, CTapeCodec::TAPE_DST));
        EXPECT_EQ(ChangeAndStopRecords(FigoraTestFiles::Read(strBack), CTapeCodec::TAPE_DST).size(),
                  2u * static_cast<size_t>(c.nChanges));
    }
}

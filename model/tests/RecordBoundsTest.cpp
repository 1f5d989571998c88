// Parameter records read from any file, the store or the clipboard come through their archive routines into the
// ranges their pages allow: the campaign's hostile values are clamped, numbers that are not finite refuse the
// record, and what a page can give reads back unchanged.
#include "ArchiveBytes.h"
#include "ArchiveField.h"
#include "ParameterArchive.h"
#include "RecordArchive.h"
#include "RecordBounds.h"
#include "RecordFixtures.h"
#include "StoreArchive.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace
{
// No page can give these; reading one refuses the whole record instead of clamping it.
const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
const double ENDLESS = std::numeric_limits<double>::infinity();

// The three records of a design object or a style, archived as they are everywhere.
struct Records
{
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
};

// StoreToBytes and LoadFromBytes both go through this routine, so the three records are written
// and read in the same order; the fill is stored and read under ARCHIVE_VERSION.
void Archive(CArchive& ar, Records& records)
{
    SerializeDrawState(ar, records.state);
    SerializeStitchFill(ar, records.fill, ARCHIVE_VERSION);
    SerializeStitchEffectEx(ar, records.effect);
}

// Records as a page would leave them: every value inside its range.
Records PageRecords()
{
    // Fields not set below keep the values the record types start with.
    Records records;
    records.state.center.dWidth = 3.0;
    records.state.center.dTipAngle = 15.0;
    records.state.fontInfo.dHeight = 10.0;
    records.state.fontInfo.dWidth = 100.0;
    records.fill.tatami.dSpacing = 0.4;
    records.fill.tatami.dLength = 4.0;
    records.fill.tatami.dSplitAngle = 90.0;
    // Minimum, flat and maximum stay in ascending order, so the minimum-above-maximum case has a
    // known maximum of 6.0.
    records.effect.sequin.dMinStitch = 2.0;
    records.effect.sequin.dFlatStitch = 3.0;
    records.effect.sequin.dMaxStitch = 6.0;
    return records;
}
}  // namespace

TEST(RecordBounds, HostileValuesAreClampedToThePagesRangesAndNumbersThatAreNotFiniteRefused)
{
    struct Case
    {
        const char* pszName;
        std::function<void(Records&)> change;
        std::function<double(const Records&)> read;  // null: the records are refused
        double dExpected;
    } cases[] = {
        {"letter width 3.4e270 %", [](Records& r) { r.state.fontInfo.dWidth = 3.4e270; },
         [](const Records& r) { return r.state.fontInfo.dWidth; }, 1000.0},
        {"letter height 130,816 mm", [](Records& r) { r.state.fontInfo.dHeight = 130816.0; },
         [](const Records& r) { return r.state.fontInfo.dHeight; }, 500.0},
        {"centre width 1e10 mm", [](Records& r) { r.state.center.dWidth = 1e10; },
         [](const Records& r) { return r.state.center.dWidth; }, 200.0},
        {"letter spacing -1e300 %", [](Records& r) { r.state.fontInfo.dCharSpace = -1e300; },
         [](const Records& r) { return r.state.fontInfo.dCharSpace; }, -100.0},
        {"tatami spacing 1e-300 mm", [](Records& r) { r.fill.tatami.dSpacing = 1e-300; },
         [](const Records& r) { return r.fill.tatami.dSpacing; }, 0.1},
        {"tatami stitch length 1e300 mm", [](Records& r) { r.fill.tatami.dLength = 1e300; },
         [](const Records& r) { return r.fill.tatami.dLength; }, 25.5},
        {"tatami pattern count 200", [](Records& r) { r.fill.tatami.byPatternCount = 200; },
         [](const Records& r) { return double(r.fill.tatami.byPatternCount); }, 16.0},
        {"an old pattern offset in per cent stays", [](Records& r) { r.fill.tatami.dPattern[3] = 37.5; },
         [](const Records& r) { return r.fill.tatami.dPattern[3]; }, 37.5},
        {"motif width 0 (its own size) stays", [](Records& r) { r.fill.motif.dWidth = 0.0; },
         [](const Records& r) { return r.fill.motif.dWidth; }, 0.0},
        {"motif width 1e9 mm", [](Records& r) { r.fill.motif.dWidth = 1e9; },
         [](const Records& r) { return r.fill.motif.dWidth; }, 100.0},
        {"trim length after the object 1e9 mm", [](Records& r) { r.fill.linkAfter.dTrimLength = 1e9; },
         [](const Records& r) { return r.fill.linkAfter.dTrimLength; }, 150.0},
        {"trim length inside the object 1e9 mm", [](Records& r) { r.fill.linkInside.dTrimLength = 1e9; },
         [](const Records& r) { return r.fill.linkInside.dTrimLength; }, 12.1},
        {"E-stitch runs 255", [](Records& r) { r.fill.eChar.byRunCount = 255; },
         [](const Records& r) { return double(r.fill.eChar.byRunCount); }, 100.0},
        {"compensation -1e9 mm", [](Records& r) { r.effect.compensate.dValue = -1e9; },
         [](const Records& r) { return r.effect.compensate.dValue; }, -5.0},
        {"sequin maximum 1e6 mm", [](Records& r) { r.effect.sequin.dMaxStitch = 1e6; },
         [](const Records& r) { return r.effect.sequin.dMaxStitch; }, 16.7},
        {"sequin minimum above the maximum", [](Records& r) { r.effect.sequin.dMinStitch = 9.0; },
         [](const Records& r) { return r.effect.sequin.dMinStitch; }, 6.0},
        {"letter height not a number", [](Records& r) { r.state.fontInfo.dHeight = NOT_A_NUMBER; }, nullptr, 0},
        {"centre width infinite", [](Records& r) { r.state.center.dWidth = -ENDLESS; }, nullptr, 0},
        {"a carried value infinite", [](Records& r) { r.fill.tatami.dCarried40 = ENDLESS; }, nullptr, 0},
        {"a ringer value not a number", [](Records& r) { r.fill.ringer.dValue[4] = NOT_A_NUMBER; }, nullptr, 0},
        {"an underlay angle not a number", [](Records& r) { r.effect.underlay.dGridAngle = NOT_A_NUMBER; }, nullptr,
         0},
    };
    // Each case starts from PageRecords, so only one field is out of range. The case "sequin
    // minimum above the maximum" sets dMinStitch 9.0 against dMaxStitch 6.0 and expects 6.0: that
    // bound comes from the record itself, not a fixed limit. The old pattern offset 37.5 and motif
    // width 0 check values that must come back untouched.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        Records written = PageRecords();
        c.change(written);
        const Bytes bytes = StoreToBytes([&](CArchive& ar) { Archive(ar, written); });
        Records read;
        // LoadFromBytes reports false when the archive routine refuses the records.
        const bool bRead = LoadFromBytes(bytes, [&](CArchive& ar) { Archive(ar, read); });
        // Refusal must happen just for the cases without a read function; a clamped value must
        // never refuse the record.
        EXPECT_EQ(bRead, c.read != nullptr);
        // Checking bRead as well keeps a refused load from having its field read.
        if (bRead && c.read != nullptr)
        {
            EXPECT_EQ(c.read(read), c.dExpected);
        }
    }
}

TEST(RecordBounds, SchemesAndDevicesComeIntoTheirRangesToo)
{
    SEQUIN_SCHEME sequin;
    // Spacing 1e9 comes back as 20.0, and the negative wrap extension is raised to 0.1.
    sequin.dSpacing = 1e9;
    sequin.dWrapExtend = -4.0;
    sequin.lineWrap.lstAngle.AddTail(45.0);
    SEQUIN_SCHEME sequinBack;
    ASSERT_TRUE(LoadFromBytes(StoreToBytes([&](CArchive& ar) { SerializeSequinScheme(ar, sequin); }),
                              [&](CArchive& ar) { SerializeSequinScheme(ar, sequinBack); }));
    EXPECT_EQ(sequinBack.dSpacing, 20.0);
    EXPECT_EQ(sequinBack.dWrapExtend, 0.1);
    // The wrap angle list is checked as well: one NaN among the angles refuses the whole scheme.
    sequin.lineWrap.lstAngle.AddTail(NOT_A_NUMBER);
    EXPECT_FALSE(LoadFromBytes(StoreToBytes([&](CArchive& ar) { SerializeSequinScheme(ar, sequin); }),
                               [&](CArchive& ar) { SerializeSequinScheme(ar, sequinBack); }))
        << "a wrap angle that is not a number";

    RHINESTONE_SCHEME stone;
    // A spacing of 0 comes back as 0, whereas a tiny tatami spacing is raised to 0.1.
    stone.dSpacing = 0.0;  // never set
    RHINESTONE_SCHEME stoneBack;
    ASSERT_TRUE(LoadFromBytes(StoreToBytes([&](CArchive& ar) { SerializeRhinestoneScheme(ar, stone); }),
                              [&](CArchive& ar) { SerializeRhinestoneScheme(ar, stoneBack); }));
    EXPECT_EQ(stoneBack.dSpacing, 0.0);
    stone.dSpacing = 1e300;
    ASSERT_TRUE(LoadFromBytes(StoreToBytes([&](CArchive& ar) { SerializeRhinestoneScheme(ar, stone); }),
                              [&](CArchive& ar) { SerializeRhinestoneScheme(ar, stoneBack); }));
    // Spacing 1e300 is lowered to 25.5, the same upper bound as the tatami stitch length.
    EXPECT_EQ(stoneBack.dSpacing, 25.5);

    SEQUIN_DRAW device;
    device.dSize = 1e9;
    SEQUIN_DRAW deviceBack;
    ASSERT_TRUE(LoadFromBytes(StoreToBytes([&](CArchive& ar) { SerializeSequinDraw(ar, device); }),
                              [&](CArchive& ar) { SerializeSequinDraw(ar, deviceBack); }));
    // Size 1e9 is lowered to 100.0.
    EXPECT_EQ(deviceBack.dSize, 100.0);
}

TEST(RecordBounds, RecordsWithinTheirRangesReadBackUnchanged)
{
    Records written;
    // Different seeds give each record its own values; KeepAllInBounds then pulls any out-of-range
    // ones inside, so what is stored is something a page could give.
    FillRecord(written.state, 1);
    FillRecord(written.fill, 2);
    FillRecord(written.effect, 3);
    KeepAllInBounds(written.state);
    KeepAllInBounds(written.fill);
    KeepAllInBounds(written.effect);
    const Bytes bytes = StoreToBytes([&](CArchive& ar) { Archive(ar, written); });
    Records read;
    ASSERT_TRUE(LoadFromBytes(bytes, [&](CArchive& ar) { Archive(ar, read); }));
    // The flattened lists cover every field the visitors walk, lists and strings included, so any
    // clamping or loss of a valid value shows up as a difference.
    EXPECT_EQ(Flatten(read.state), Flatten(written.state));
    EXPECT_EQ(Flatten(read.fill), Flatten(written.fill));
    EXPECT_EQ(Flatten(read.effect), Flatten(written.effect));
}

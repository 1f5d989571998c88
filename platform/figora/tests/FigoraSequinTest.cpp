// Sequins and rhinestones as the generator sews them, on small fixtures. Lengths in logical units (0.1 mm).
#include "CObjectStitcher.h"
#include "CRhinestoneStitcher.h"
#include "CSequinStitcher.h"
#include "FunctionCode.h"
#include "Needlora.h"
#include "StitchFixtures.h"
#include "StitchFlags.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Absolute tolerance for positions and steps, in logical units, so 0.01 is a thousandth of a
// millimetre.
const double TOLERANCE = 0.01;

// A straight path from the origin along +x; the length is in logical units, so Line(310.0) is 31
// mm long.
CPolyline Line(double dLength)
{
    return CPolyline({DPoint{0.0, 0.0}, DPoint{dLength, 0.0}});
}

// nDevices takes the mask as given, and the drops sewn with this scheme report that mask as their
// colour code (1 or 3 below). dSpacing is in millimetres: a spacing of 3.0 puts drops 30 units
// apart along a path. The pointer is handed on raw to whichever list takes it.
SEQUIN_SCHEME* Scheme(int nMask, double dSpacing, BYTE byWrapDir = 0)
{
    auto* pScheme = new SEQUIN_SCHEME;
    pScheme->nDevices = nMask;
    pScheme->dSpacing = dSpacing;
    pScheme->byWrapDir = byWrapDir;
    return pScheme;
}

// A switched-on sequin record with minimum, flat and maximum stitch lengths of 2, 3 and 6 mm; the
// schemes are appended in the order given, and along a path the drops take them in turn.
FILL_PARA_SEQUIN Record(std::initializer_list<SEQUIN_SCHEME*> schemes, BYTE byFillMode = 0)
{
    FILL_PARA_SEQUIN record;
    record.bOn = 1;
    record.byFillMode = byFillMode;
    record.dMinStitch = 2.0;
    record.dFlatStitch = 3.0;
    record.dMaxStitch = 6.0;
    for (SEQUIN_SCHEME* pScheme : schemes)
        record.lstScheme.AddTail(pScheme);
    return record;
}

// Keeps, in order, the stitches whose small code equals nSmall: sequin drops unless a rhinestone
// code is passed. The pointers aim into the vector passed in, so they stay valid only while that
// vector lives unchanged.
std::vector<const STITCH_PT*> Drops(const std::vector<STITCH_PT>& stitches, int nSmall = StitchFlags::SMALL_SEQUIN)
{
    std::vector<const STITCH_PT*> drops;
    for (const STITCH_PT& stitch : stitches)
        if (get_pos_small(stitch) == nSmall)
            drops.push_back(&stitch);
    return drops;
}

// Worked numbers for 310 units at a spacing of 30: standard fits 0..300 in 11 drops and leaves 10
// unused; expand keeps 11 drops and widens the step to 310 / 10 = 31, so the last lands on 310;
// shrink adds a twelfth and narrows the step to 310 / 11 ≈ 28.18. A length of 300 divides evenly,
// so shrink keeps 30. Under one spacing, expand gives a lone drop while shrink still puts one at
// each end.
TEST(SequinDrops, FillModesPlaceTheDrops)
{
    struct Case
    {
        const char* name;
        double dLength;
        std::vector<double> spacings;
        int nMode;
        size_t nDrops;
        double dStep;  // between drops, all equal
    };
    const Case cases[] = {
        {"standard leaves the rest", 310.0, {30.0}, CSequinStitcher::FILL_STANDARD, 11, 30.0},
        {"expand lands on the end", 310.0, {30.0}, CSequinStitcher::FILL_EXPAND, 11, 31.0},
        {"shrink fits one more", 310.0, {30.0}, CSequinStitcher::FILL_SHRINK, 12, 310.0 / 11.0},
        {"an exact fit is kept", 300.0, {30.0}, CSequinStitcher::FILL_SHRINK, 11, 30.0},
        {"shorter than a spacing", 20.0, {30.0}, CSequinStitcher::FILL_EXPAND, 1, 0.0},
        {"shorter than a spacing, shrink", 20.0, {30.0}, CSequinStitcher::FILL_SHRINK, 2, 20.0},
        {"no length", 0.0, {30.0}, CSequinStitcher::FILL_SHRINK, 1, 0.0},
        {"a spacing of nothing gives one drop per unit", 10.0, {0.0}, CSequinStitcher::FILL_STANDARD, 11, 1.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Positions are distances along the path from its start, in the same units as the length
        // and spacings.
        const std::vector<double> at = CSequinStitcher::Drops(c.dLength, c.spacings, c.nMode);
        ASSERT_EQ(c.nDrops, at.size());
        EXPECT_EQ(0.0, at.front());
        // With a single drop this loop never runs, so the dStep of 0.0 in those cases is not
        // checked.
        for (size_t k = 1; k < at.size(); ++k)
            EXPECT_NEAR(c.dStep, at[k] - at[k - 1], TOLERANCE);
    }
    // The spacings are used in turn: 0, then +30 to 30, then +50 to 80; the next +30 would reach
    // 110, past 100, so the standard mode stops there and leaves the last 20.
    const std::vector<double> mixed = CSequinStitcher::Drops(100.0, {30.0, 50.0}, CSequinStitcher::FILL_STANDARD);
    EXPECT_EQ((std::vector<double>{0.0, 30.0, 80.0}), mixed);
}

TEST(SequinPath, DropsCarryTheirSchemesAndThePartItsCodes)
{
    SequinForms forms;
    // Two schemes of the same 3 mm spacing, so the drops lie 30 units apart and alternate between
    // masks 1 and 3.
    FILL_PARA_SEQUIN record = Record({Scheme(1, 3.0), Scheme(3, 3.0)});
    // 310 units at 30 apart gives drops at 0, 30, ..., 300: eleven, with the last 10 units unused
    // as in the standard mode.
    const std::vector<STITCH_PT> stitches = CSequinStitcher::AlongPath(Line(310.0), record, forms);
    const std::vector<const STITCH_PT*> drops = Drops(stitches);
    ASSERT_EQ(11u, drops.size());
    for (size_t k = 0; k < drops.size(); ++k)
    {
        EXPECT_EQ(k % 2 == 0 ? 1 : 3, get_pos_color(*drops[k])) << k;
        EXPECT_NEAR(30.0 * k, drops[k]->x, TOLERANCE) << k;
    }
    // The part opens on its first stitch and closes on its last; every stitch between carries no
    // big code, which reads as -1.
    EXPECT_EQ(StitchFlags::BIG_SEQUIN_ON, get_pos_big(stitches.front()));
    EXPECT_EQ(StitchFlags::BIG_SEQUIN_OFF, get_pos_big(stitches.back()));
    for (size_t i = 1; i + 1 < stitches.size(); ++i)
        EXPECT_EQ(-1, get_pos_big(stitches[i])) << i;
}

TEST(SequinPath, StitchesBetweenDropsKeepToTheLengths)
{
    struct Case
    {
        double dSpacing, dMin, dFlat, dMax;
        std::vector<double> expected;  // the x of every stitch between the first two drops
    };
    // Equal stitches of at most the flat length, fewer while shorter than the minimum and fewer keep within the
    // maximum.
    const Case cases[] = {
        {3.0, 2.0, 3.0, 6.0, {}},
        {5.0, 2.0, 3.0, 6.0, {25.0}},
        {4.0, 2.0, 3.0, 6.0, {20.0}},  // two of the minimum
        {3.1, 2.0, 3.0, 6.0, {}},      // two of 1.55 mm: one of 3.1
        {7.0, 2.0, 3.0, 6.0, {70.0 / 3.0, 140.0 / 3.0}},
        {7.0, 4.0, 3.0, 6.0, {35.0}},                 // one of 7 mm would pass the maximum
        {20.0, 2.5, 8.0, 6.0, {50.0, 100.0, 150.0}},  // flat bounded by the maximum: four of 5 mm
    };
    // Worked numbers: 5 mm is 50 units, which at a flat length of 30 needs 2 stitches, so one
    // point at 25. 7 mm with a minimum of 4: three of 2.33 mm and two of 3.5 mm fall short, and
    // one of 7 mm passes the maximum of 6, so two of 35 units are kept.
    SequinForms forms;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dSpacing);
        FILL_PARA_SEQUIN record = Record({Scheme(1, c.dSpacing)});
        record.dMinStitch = c.dMin;
        record.dFlatStitch = c.dFlat;
        record.dMaxStitch = c.dMax;
        // The line is exactly one spacing long (dSpacing mm is dSpacing * 10 units), so drops sit
        // only at its two ends and every stitch strictly between the first and last is an
        // in-between stitch.
        const std::vector<STITCH_PT> stitches = CSequinStitcher::AlongPath(Line(c.dSpacing * 10.0), record, forms);
        ASSERT_GE(stitches.size(), 2u);
        std::vector<double> between;
        for (size_t i = 1; i + 1 < stitches.size(); ++i)
            between.push_back(stitches[i].x);
        EXPECT_EQ(c.expected.size(), between.size());
        for (size_t i = 0; i < std::min(between.size(), c.expected.size()); ++i)
            EXPECT_NEAR(c.expected[i], between[i], TOLERANCE);
        // Every gap, drop to stitch included, stays within the maximum, turned into units by the
        // factor of 10.
        for (size_t i = 1; i < stitches.size(); ++i)
            EXPECT_LE(stitches[i].x - stitches[i - 1].x, c.dMax * 10.0 + TOLERANCE) << i;
    }

    // A corner between two drops is a needle point, each side in equal stitches.
    FILL_PARA_SEQUIN record = Record({Scheme(1, 8.0)});
    record.dMinStitch = 2.0;
    record.dFlatStitch = 3.0;
    record.dMaxStitch = 6.0;
    // An 8 mm spacing is 80 units, the whole length of the bent path (40 along x, then 40 up), so
    // drops fall at both ends. The corner at (40, 0) becomes a stitch of its own, and each 40-unit
    // side splits into two stitches of 20 (2 mm, the minimum): five stitches in all.
    const std::vector<STITCH_PT> turning =
        CSequinStitcher::AlongPath(CPolyline({DPoint{0, 0}, DPoint{40, 0}, DPoint{40, 40}}), record, forms);
    ASSERT_EQ(turning.size(), 5u);
    const double expected[][2] = {{0, 0}, {20, 0}, {40, 0}, {40, 20}, {40, 40}};
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        EXPECT_NEAR(turning[i].x, expected[i][0], TOLERANCE) << i;
        EXPECT_NEAR(turning[i].y, expected[i][1], TOLERANCE) << i;
    }
}

TEST(SequinPath, WrapsGoOutAndBackPastTheForm)
{
    SequinForms forms;
    forms.dSequin[0] = 30.0;  // a 3 mm form on device A
    // The wrap stitches land 17 units from the drop, which matches half the 30-unit form (15) plus
    // the 0.2 mm extension (2 units).
    SEQUIN_SCHEME* pScheme = Scheme(1, 3.0, CSequinStitcher::WRAP_FORWARD);
    pScheme->dWrapExtend = 0.2;
    pScheme->lineWrap.lstAngle.AddTail(90.0);
    pScheme->lineWrap.lstAngle.AddTail(180.0);
    FILL_PARA_SEQUIN record = Record({pScheme});
    const CPolyline path({DPoint{0.0, 0.0}, DPoint{0.0, 30.0}});  // upwards: 90 degrees from it points to -x
    std::vector<STITCH_PT> stitches = CSequinStitcher::AlongPath(path, record, forms);
    ASSERT_EQ(10u, stitches.size());  // two drops, four wrap stitches each
    // The first angle, 90 degrees, sends stitch 1 out to -x; stitch 2 comes back to the drop;
    // stitch 3 goes out along 180 degrees, back down the path to -y.
    EXPECT_NEAR(-17.0, stitches[1].x, TOLERANCE);
    EXPECT_NEAR(0.0, stitches[1].y, TOLERANCE);
    EXPECT_NEAR(0.0, stitches[2].x, TOLERANCE);
    EXPECT_NEAR(-17.0, stitches[3].y, TOLERANCE);

    // Reversed, the 180-degree wrap comes first (stitch 1 at y -17, then stitch 3 at x -17), and a
    // repeat of 1 sews the wraps again: 8 per drop, so 2 + 16 = 18 stitches.
    pScheme->byWrapDir = CSequinStitcher::WRAP_REVERSE;
    pScheme->byWrapRepeat = 1;
    stitches = CSequinStitcher::AlongPath(path, record, forms);
    ASSERT_EQ(18u, stitches.size());
    EXPECT_NEAR(-17.0, stitches[1].y, TOLERANCE);
    EXPECT_NEAR(-17.0, stitches[3].x, TOLERANCE);
    EXPECT_NEAR(-17.0, stitches[5].y, TOLERANCE);
}

TEST(SequinPath, FormSizesComeFromTheWidestDevice)
{
    const double sizes[MYCDC::SEQUIN_DEVICES] = {20.0, 45.0, 0.0, 0.0};
    // The mask picks devices by bit: 1 is device 0 (20); 3 is devices 0 and 1, of which the wider,
    // 45, wins; 4 is device 2, whose size is 0, so the default form is used.
    EXPECT_EQ(20.0, CSequinStitcher::FormSize(1, sizes, MYCDC::SEQUIN_DEVICES));
    EXPECT_EQ(45.0, CSequinStitcher::FormSize(3, sizes, MYCDC::SEQUIN_DEVICES));
    EXPECT_EQ(CSequinStitcher::DEFAULT_FORM, CSequinStitcher::FormSize(4, sizes, MYCDC::SEQUIN_DEVICES));

    MYCDC context;
    context.SequinDevices[1].dSize = 4.5;
    context.SequinDevices[1].lstPoint.AddTail(su_dPOINT{});
    context.SequinDevices[2].dSize = 4.5;  // a size without a form
    SequinForms forms;
    // TakeFrom turns a device size in millimetres into units (4.5 to 45), but only for a device
    // that has a form point; device 2 has a size and no points, and stays 0.
    forms.TakeFrom(context);
    EXPECT_EQ(45.0, forms.dSequin[1]);
    EXPECT_EQ(0.0, forms.dSequin[2]);
}

TEST(SequinPoints, ManualFillDropsOnEveryPoint)
{
    SequinForms forms;
    FILL_PARA_SEQUIN record = Record({});
    const std::vector<DPoint> points = {{0, 0}, {40, 0}, {40, 40}, {90, 40}, {90, 90}};
    // Manual fill: each point becomes a drop in the order given, with nothing sewn between them,
    // even across 50-unit gaps.
    const std::vector<STITCH_PT> stitches = CSequinStitcher::AtPoints(points, record, forms);
    const std::vector<const STITCH_PT*> drops = Drops(stitches);
    ASSERT_EQ(5u, drops.size());
    for (size_t k = 0; k < drops.size(); ++k)
    {
        EXPECT_EQ(points[k].x, drops[k]->x);
        EXPECT_EQ(1, get_pos_color(*drops[k]));  // an empty list sews the catalogue's first scheme
    }
    // The first scheme wraps forward, but has no angles.
    EXPECT_EQ(5u, stitches.size());
}

TEST(SequinPath, ASingleDropStillOpensAndClosesThePart)
{
    SequinForms forms;
    FILL_PARA_SEQUIN record = Record({Scheme(1, 3.0)});
    // 10 units is shorter than the 30-unit spacing, so only the drop at the start is placed; the
    // part still gets its opening and closing codes, on two separate stitches.
    const std::vector<STITCH_PT> stitches = CSequinStitcher::AlongPath(Line(10.0), record, forms);
    ASSERT_EQ(2u, stitches.size());
    EXPECT_EQ(StitchFlags::BIG_SEQUIN_ON, get_pos_big(stitches[0]));
    EXPECT_EQ(StitchFlags::BIG_SEQUIN_OFF, get_pos_big(stitches[1]));
    EXPECT_EQ(1u, Drops(stitches).size());
}

// A switched-on rhinestone record with one scheme per (mask, spacing in millimetres) pair,
// appended in the order given.
FILL_PARA_RHINESTONE Stones(std::initializer_list<std::pair<int, double>> schemes)
{
    FILL_PARA_RHINESTONE record;
    record.bOn = 1;
    for (const auto& [nMask, dSpacing] : schemes)
    {
        auto* pScheme = new RHINESTONE_SCHEME;
        pScheme->nDevices = nMask;
        pScheme->dSpacing = dSpacing;
        record.lstScheme.AddTail(pScheme);
    }
    return record;
}

TEST(Rhinestones, ARegionTakesTheStonesThatFitOnItsGrid)
{
    SequinForms forms;
    // Stone forms of 20 units on devices 0 and 1, the devices of the two schemes' masks 1 and 2.
    forms.dRhinestone[0] = 20.0;
    forms.dRhinestone[1] = 20.0;
    const std::vector<CPolyline> square = {
        CPolyline({DPoint{0, 0}, DPoint{200, 0}, DPoint{200, 200}, DPoint{0, 200}, DPoint{0, 0}})};
    FILL_PARA_RHINESTONE record = Stones({{1, 3.0}, {2, 3.0}});
    // The 200-unit square at a 30-unit spacing holds 36 stones; the first row runs from x 15 to
    // 165, six stones, and the next starts back at 165. The stones alternate between the two
    // schemes, and each carries run code 1.
    const std::vector<STITCH_PT> stitches = CRhinestoneStitcher::Inside(square, record, forms);
    const std::vector<const STITCH_PT*> stones = Drops(stitches, StitchFlags::SMALL_RHINESTONE);
    ASSERT_EQ(36u, stones.size());
    for (size_t k = 0; k < stones.size(); ++k)
    {
        EXPECT_EQ(1, get_pos_run(*stones[k])) << k;
        EXPECT_EQ(k % 2 == 0 ? 1 : 2, get_pos_color(*stones[k])) << k;
    }
    EXPECT_NEAR(15.0, stones[0]->x, TOLERANCE);
    EXPECT_NEAR(165.0, stones[6]->x, TOLERANCE);  // the second row runs back
    EXPECT_EQ(StitchFlags::BIG_RHINESTONE_ON, get_pos_big(stitches.front()));
    EXPECT_EQ(StitchFlags::BIG_RHINESTONE_OFF, get_pos_big(stitches.back()));

    // A hole in the middle takes the stones whose circles touch it.
    std::vector<CPolyline> holed = square;
    holed.push_back(CPolyline({DPoint{80, 80}, DPoint{120, 80}, DPoint{120, 120}, DPoint{80, 120}, DPoint{80, 80}}));
    // The stones whose circles touch the hole are left out, so the count must fall below the plain
    // square's 36.
    EXPECT_LT(Drops(CRhinestoneStitcher::Inside(holed, record, forms), StitchFlags::SMALL_RHINESTONE).size(), 36u);
    // No contours give no stitches at all, not even the part's opening and closing codes.
    EXPECT_TRUE(CRhinestoneStitcher::Inside({}, record, forms).empty());
}

TEST(Rhinestones, ALineTakesStonesLikeDrops)
{
    SequinForms forms;
    FILL_PARA_RHINESTONE record = Stones({});
    record.byFillMode = CSequinStitcher::FILL_EXPAND;
    // An empty scheme list still sews stones: with expand, the 310-unit line gets 11, the last at
    // its end, and every stitch is a stone, with none between.
    const std::vector<STITCH_PT> stitches = CRhinestoneStitcher::AlongPath(Line(310.0), record, forms);
    const std::vector<const STITCH_PT*> stones = Drops(stitches, StitchFlags::SMALL_RHINESTONE);
    ASSERT_EQ(11u, stones.size());
    EXPECT_NEAR(310.0, stones.back()->x, TOLERANCE);
    EXPECT_EQ(stitches.size(), stones.size());
}
TEST(SequinObjects, TheEffectsJoinTheObjectsStitches)
{
    Defaults defaults;
    defaults.effect.sequin.bOn = 1;
    defaults.effect.sequin.lstScheme.AddTail(Scheme(1, 3.0));
    SequinForms forms;
    forms.dRhinestone[0] = 20.0;

    // A run line is replaced by its sequins, reached by a jump.
    auto run = defaults.Make(CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_RUN, {{Pt(0, 0), Pt(310, 0)}});
    // Generated from the object: the first stitch is run-coded with no small code, reaching the
    // line's start, and the part opens on the stitch after it.
    std::vector<STITCH_PT> stitches = CObjectStitcher::Generate(*run, forms);
    ASSERT_FALSE(stitches.empty());
    EXPECT_EQ(1, get_pos_run(stitches[0]));
    EXPECT_EQ(-1, get_pos_small(stitches[0]));
    EXPECT_EQ(StitchFlags::BIG_SEQUIN_ON, get_pos_big(stitches[1]));
    EXPECT_EQ(11u, Drops(stitches).size());
    // Every stitch must stay within 20 units of y = 0.
    for (const STITCH_PT& stitch : stitches)
        EXPECT_NEAR(0.0, stitch.y, 20.0);  // no running stitches of the line besides the sequins'

    // A region keeps its fill and takes its stones after it.
    defaults.effect.sequin.bOn = 0;
    defaults.effect.rhinestone.bOn = 1;
    auto box = defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI,
                             {{Pt(0, 0), Pt(200, 0), Pt(200, 200), Pt(0, 200)}});
    // The tatami fill stays (more than 100 stitches) and the square's 36 stones follow it, so the
    // object's last stitch is its last stone.
    stitches = CObjectStitcher::Generate(*box, forms);
    const std::vector<const STITCH_PT*> stones = Drops(stitches, StitchFlags::SMALL_RHINESTONE);
    ASSERT_EQ(36u, stones.size());
    EXPECT_GT(stitches.size(), 100u);
    EXPECT_EQ(&stitches.back(), stones.back());
}

TEST(SequinObjects, ManualStitchesSewTheirClicksWithTheirSequins)
{
    Defaults defaults;
    defaults.effect.sequin.bOn = 1;
    defaults.effect.sequin.lstScheme.AddTail(Scheme(1, 3.0));
    const std::vector<su_dPOINT> clicks = {Pt(0, 0), Pt(100, 0), Pt(200, 50), Pt(300, 0), Pt(400, 0)};
    auto manual = defaults.Make(CDesignObject::TYPE_MANUAL, STITCH_FILL::CODE_RUN, {clicks});
    // One plain stitch per click, five in all, which is what the off case expects back.
    manual->stitches = CObjectStitcher::PlainStitches(clicks);

    struct Case
    {
        BYTE bOn, bManual;
        size_t nDrops;
    } cases[] = {{1, 1, 5}, {1, 0, 0}, {0, 0, 0}};
    // On with manual fill drops one sequin on each click; on without it sews drops along the line
    // through the clicks at the 3 mm spacing; off gives back the plain clicks.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "on " << int(c.bOn) << " manual fill " << int(c.bManual));
        manual->effect.sequin.bOn = c.bOn;
        manual->effect.sequin.bManual = c.bManual;
        ASSERT_TRUE(CObjectStitcher::Generates(*manual));
        // The result is stored back, so each case starts from what the one before left; the off
        // case still finds the previous case's sequin part and regenerates.
        manual->stitches = CObjectStitcher::Generate(*manual, SequinForms());
        const std::vector<const STITCH_PT*> drops = Drops(manual->stitches);
        if (c.nDrops > 0)
        {
            ASSERT_EQ(c.nDrops, drops.size());
            for (size_t i = 0; i < clicks.size(); ++i)
                EXPECT_EQ(clicks[i].x, drops[i]->x);
        }
        else if (c.bOn)
            EXPECT_GT(drops.size(), 5u) << "along the line through the clicks";
        else
            EXPECT_EQ(clicks.size(), manual->stitches.size()) << "the clicks again, once the sequins are off";
    }
    // Without sequins and without a sequin part, manual stitches stay as they are; so do hand-edited ones.
    EXPECT_FALSE(CObjectStitcher::Generates(*manual));
    // Sequins are sewn again so the stitches hold a sequin part; with bStitchesKept set, the
    // object is still not regenerated.
    manual->effect.sequin.bOn = 1;
    manual->stitches = CObjectStitcher::Generate(*manual, SequinForms());
    manual->effect.sequin.bOn = 0;
    manual->bStitchesKept = true;
    EXPECT_FALSE(CObjectStitcher::Generates(*manual)) << "codes put in by hand stay";
    // With no contours and sequins on, there are no clicks to sew from.
    manual->contours.clear();
    manual->effect.sequin.bOn = 1;
    EXPECT_FALSE(CObjectStitcher::Generates(*manual)) << "no clicks to sew from (an imported block)";
}

TEST(SequinObjects, AnEndCodeLeavesThePartsClosingCode)
{
    Defaults defaults;
    defaults.effect.sequin.bOn = 1;
    auto run = defaults.Make(CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_RUN, {{Pt(0, 0), Pt(310, 0)}});
    run->stitches = CObjectStitcher::Generate(*run, SequinForms());
    run->TakeNewStitches(false);
    const size_t nCount = run->stitches.size();
    // Before any end code, the part's closing stitch is the last one.
    ASSERT_EQ(StitchFlags::BIG_SEQUIN_OFF, get_pos_big(run->stitches.back()));

    // Each pass applies its code to the same base stitches: the count is always nCount plus one,
    // or two for TWO_STOPS, never the previous pass's count plus more, so repeated ApplyCodes
    // calls do not stack codes.
    for (int nCode : {FunctionCode::TRIM, FunctionCode::TWO_STOPS, FunctionCode::NORMAL})
    {
        SCOPED_TRACE(testing::Message() << "end code " << nCode);
        run->nEndCode = nCode;
        run->ApplyCodes();
        const size_t nCloser = nCount - 1;
        ASSERT_GE(run->stitches.size(), nCount + 1);
        EXPECT_EQ(run->stitches.size(), nCount + (nCode == FunctionCode::TWO_STOPS ? 2 : 1));
        // The closer stays at its index and the added stitch sits at its x, so the end code comes
        // after the part's close rather than replacing it.
        EXPECT_EQ(StitchFlags::BIG_SEQUIN_OFF, get_pos_big(run->stitches[nCloser]));
        EXPECT_EQ(run->stitches[nCloser].x, run->stitches[nCloser + 1].x);
    }
    // A stored object keeps its end stitch as stored and changes it as a new one.
    CDesignObject stored(*run);
    // Taken as stored, a trim still adds one stitch after the closer.
    stored.TakeNewStitches(true);
    stored.nEndCode = FunctionCode::TRIM;
    stored.ApplyCodes();
    EXPECT_EQ(nCount + 1, stored.stitches.size());

    // NONE brings the count back to nCount, with the closer last again.
    run->nEndCode = FunctionCode::NONE;
    run->ApplyCodes();
    EXPECT_EQ(nCount, run->stitches.size());
    EXPECT_EQ(StitchFlags::BIG_SEQUIN_OFF, get_pos_big(run->stitches.back()));
}
}  // namespace

// The stitch effects as the generator sews them, on small fixtures: each object stitched plainly and with one
// effect switched on, the two compared. Lengths in logical units (0.1 mm).
#include "CAutoJump.h"
#include "CGradientSpacing.h"
#include "CObjectStitcher.h"
#include "COutlineOffset.h"
#include "GradientProfiles.h"
#include "StitchFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace
{
const double TOLERANCE = 0.5;  // 0.05 mm

DPoint P(const STITCH_PT& stitch)
{
    return DPoint{stitch.x, stitch.y};
}

double Distance(const DPoint& a, const DPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool IsJump(const STITCH_PT& stitch)
{
    return get_pos_run(stitch) == 1;
}

std::vector<su_dPOINT> Box(double dWidth, double dHeight)
{
    return {Pt(0, 0), Pt(dWidth, 0), Pt(dWidth, dHeight), Pt(0, dHeight)};
}

// The default records with the moves inside an object as one jump each (the inside link splits longer moves than
// its 7 mm jumps), so that the effects' stitches are what the tests compare.
struct EffectDefaults : Defaults
{
    EffectDefaults() { fill.linkInside.dJumpLength = 1000.0; }
};

// The fixtures: a satin column with rails 40 mm long and 6 mm apart (spacing 0.4 mm), a 60 x 20 mm tatami
// rectangle, a 40 mm tatami square, half a ring of satin with rails of radius 2 and 8 mm, a centre-line V of
// 30 degrees and a run line of one stitch of (30, 40) mm.
std::unique_ptr<CDesignObject> Column(const Defaults& defaults)
{
    return defaults.Make(CDesignObject::TYPE_SATIN_RAILS, STITCH_FILL::CODE_SATIN,
                         {{Pt(0, 0), Pt(400, 0)}, {Pt(0, 60), Pt(400, 60)}});
}

std::unique_ptr<CDesignObject> Rectangle(const Defaults& defaults)
{
    return defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI, {Box(600, 200)});
}

std::unique_ptr<CDesignObject> Square(const Defaults& defaults)
{
    return defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI, {Box(400, 400)});
}

std::vector<su_dPOINT> HalfCircle(double dRadius)
{
    std::vector<su_dPOINT> points;
    for (int i = 0; i <= 90; ++i)
        points.push_back(Pt(dRadius * std::cos(PI * i / 90), -dRadius * std::sin(PI * i / 90)));
    return points;
}

std::unique_ptr<CDesignObject> Arc(const Defaults& defaults)
{
    return defaults.Make(CDesignObject::TYPE_SATIN_RAILS, STITCH_FILL::CODE_SATIN, {HalfCircle(20), HalfCircle(80)});
}

std::unique_ptr<CDesignObject> Vee(const Defaults& defaults)
{
    const double dx = 300 * std::sin(PI / 12), dy = 300 * std::cos(PI / 12);
    return defaults.Make(CDesignObject::TYPE_CENTRE_SATIN, STITCH_FILL::CODE_SATIN,
                         {{Pt(-dx, -dy), Pt(0, 0), Pt(dx, -dy)}});
}

std::unique_ptr<CDesignObject> OneStitch(const Defaults& defaults)
{
    std::unique_ptr<CDesignObject> line =
        defaults.Make(CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_RUN, {{Pt(0, 0), Pt(300, 400)}});
    line->fill.run.dLength = 60.0;
    return line;
}

// A satin column's rungs: its needle points in pairs, the last one alone when their number is odd.
std::vector<std::pair<DPoint, DPoint>> Rungs(const std::vector<STITCH_PT>& stitches)
{
    std::vector<std::pair<DPoint, DPoint>> rungs;
    for (size_t i = 0; i + 1 < stitches.size(); i += 2)
        rungs.emplace_back(P(stitches[i]), P(stitches[i + 1]));
    return rungs;
}

// Each fill row (the rows run along x) with the lowest and highest x sewn on it.
std::map<long, std::pair<double, double>> RowSpans(const std::vector<STITCH_PT>& stitches, size_t nFrom = 0)
{
    std::map<long, std::pair<double, double>> rows;
    for (size_t i = nFrom; i < stitches.size(); ++i)
    {
        const long nRow = std::lround(stitches[i].y * 1000);
        auto found = rows.find(nRow);
        if (found == rows.end())
            rows[nRow] = {stitches[i].x, stitches[i].x};
        else
            found->second = {std::min(found->second.first, stitches[i].x),
                             std::max(found->second.second, stitches[i].x)};
    }
    return rows;
}

// The top stitches are the plain object's, after the underlay; how many stitches come before them.
size_t UnderlayCount(const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with)
{
    EXPECT_GT(with.size(), plain.size());
    const size_t nUnderlay = with.size() - plain.size();
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_LT(Distance(P(with[nUnderlay + i]), P(plain[i])), 1e-9) << i;
    return nUnderlay;
}

struct EffectCase
{
    const char* pszName;
    std::function<std::unique_ptr<CDesignObject>(const Defaults&)> fixture;
    std::function<void(STITCH_EFFECT&)> set;
    std::function<void(const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with)> check;
};

const EffectCase ENGINE_EFFECTS[] = {
    {"compensation 0.5 both: rungs 6.5 mm", Column,
     [](STITCH_EFFECT& e) { e.compensate.bOn = 1; e.compensate.dValue = 0.5; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         ASSERT_EQ(with.size(), plain.size());
         for (const auto& rung : Rungs(with))
             EXPECT_NEAR(Distance(rung.first, rung.second), 65, TOLERANCE);
     }},
    {"compensation 0.4 side A: A ends moved 0.4 mm, B ends unmoved", Column,
     [](STITCH_EFFECT& e) { e.compensate.bOn = 1; e.compensate.bySide = 1; e.compensate.dValue = 0.4; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         ASSERT_EQ(with.size(), plain.size());
         for (size_t i = 0; i < plain.size(); ++i)
             EXPECT_NEAR(Distance(P(with[i]), P(plain[i])), i % 2 == 0 ? 4.0 : 0.0, 1e-6) << i;
         EXPECT_LT(with[2].y, 0.0) << "outwards";
     }},
    {"compensation 0.5 both: tatami rows 0.5 mm longer", Rectangle,
     [](STITCH_EFFECT& e) { e.compensate.bOn = 1; e.compensate.dValue = 0.5; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         const auto plainRows = RowSpans(plain), rows = RowSpans(with);
         ASSERT_EQ(rows.size(), plainRows.size());
         for (const auto& row : rows)
         {
             const auto& before = plainRows.at(row.first);
             EXPECT_NEAR(row.second.first, before.first - 2.5, TOLERANCE);
             EXPECT_NEAR(row.second.second, before.second + 2.5, TOLERANCE);
         }
     }},
    {"underlay edge run, length 4, inset 0.8", Rectangle,
     [](STITCH_EFFECT& e) { e.underlay.bOn = 1; e.underlay.bEdgeRun = 1; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         const size_t nUnderlay = UnderlayCount(plain, with);
         EXPECT_NEAR(static_cast<double>(nUnderlay), 2 * (584 + 184) / 40.0, 5.0);
         for (size_t i = 0; i < nUnderlay; ++i)
         {
             const double dInside = std::min({with[i].x, 600 - with[i].x, with[i].y, 200 - with[i].y});
             EXPECT_GE(dInside, 8 - TOLERANCE) << i;
         }
         EXPECT_TRUE(IsJump(with[nUnderlay])) << "the top stitches start with a jump";
     }},
    {"underlay zigzag, spacing 3", Column,
     [](STITCH_EFFECT& e) { e.underlay.bOn = 1; e.underlay.bZigzag = 1; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         const size_t nUnderlay = UnderlayCount(plain, with);
         EXPECT_NEAR(static_cast<double>(nUnderlay), 400 / 30.0, 2.0);
         for (size_t i = 0; i < nUnderlay; ++i)
         {
             EXPECT_GE(with[i].y, 8 - 1e-6) << i;
             EXPECT_LE(with[i].y, 52 + 1e-6) << i;
         }
     }},
    {"underlay double zigzag: twice the stitches", Column,
     [](STITCH_EFFECT& e) { e.underlay.bOn = 1; e.underlay.bZigzag = 1; e.underlay.byZigzagType = 1; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         EXPECT_NEAR(static_cast<double>(UnderlayCount(plain, with)), 2 * 400 / 30.0, 3.0);
     }},
    {"short stitches, count 2, on an inner radius of 2 mm", Arc,
     [](STITCH_EFFECT& e) { e.shortStitch.bOn = 1; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         ASSERT_EQ(with.size(), plain.size());
         const auto plainRungs = Rungs(plain), rungs = Rungs(with);
         for (size_t j = 0; j < rungs.size(); ++j)
         {
             const DPoint &inner = plainRungs[j].first, &outer = plainRungs[j].second;
             const double f = j % 2 == 0 ? 0.85 : 0.72;
             EXPECT_LT(Distance(rungs[j].second, outer), 1e-9) << j;
             const DPoint shortened{outer.x + f * (inner.x - outer.x), outer.y + f * (inner.y - outer.y)};
             EXPECT_LT(Distance(rungs[j].first, shortened), TOLERANCE) << j;
         }
     }},
    {"sawtooth range 1, level 2, both: rungs 6, 5, 4 mm", Column,
     [](STITCH_EFFECT& e) { e.sawtooth.bOn = 1; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         ASSERT_EQ(with.size(), plain.size());
         const auto rungs = Rungs(with);
         for (size_t j = 0; j < rungs.size(); ++j)
             EXPECT_NEAR(Distance(rungs[j].first, rungs[j].second), 60.0 - 10.0 * (j % 3), TOLERANCE) << j;
     }},
    {"smart corner, maximum 8, on a V of 30 degrees", Vee,
     [](STITCH_EFFECT& e) { e.corner.bOn = 1; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         auto longest = [](const std::vector<STITCH_PT>& stitches) {
             double dLongest = 0.0;
             for (size_t i = 1; i < stitches.size(); ++i)
                 dLongest = std::max(dLongest, Distance(P(stitches[i - 1]), P(stitches[i])));
             return dLongest;
         };
         EXPECT_GT(longest(plain), 100.0) << "the mitred corner, 11.6 mm across at the corner point";
         EXPECT_EQ(with.size(), plain.size());
         EXPECT_LE(longest(with), 80 + 1e-6);
     }},
    {"gradient profile 0, 2 to 0.4 mm", Square,
     [](STITCH_EFFECT& e) { e.gradient.bOn = 1; },
     [](const std::vector<STITCH_PT>&, const std::vector<STITCH_PT>& with) {
         const auto rows = RowSpans(with);
         ASSERT_GE(rows.size(), 3u);
         std::vector<double> ys;
         for (const auto& row : rows)
             ys.push_back(row.first / 1000.0);
         EXPECT_NEAR(ys[1] - ys[0], 20, TOLERANCE);
         EXPECT_NEAR(ys[ys.size() - 1] - ys[ys.size() - 2], 4, TOLERANCE);
     }},
    {"auto jump straight, jump 7, one stitch of (30, 40) mm", OneStitch,
     [](STITCH_EFFECT& e) { e.autoJump.bOn = 1; e.autoJump.byDirection = 1; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         ASSERT_EQ(plain.size(), 2u);
         EXPECT_EQ(with.size(), 1u + 5 + 6);  // 30 mm in 5 jumps, 40 mm in 5 jumps and the sewn stitch
         for (size_t i = 1; i < with.size(); ++i)
         {
             EXPECT_TRUE(with[i].x == with[i - 1].x || with[i].y == with[i - 1].y) << i;
             EXPECT_LE(Distance(P(with[i - 1]), P(with[i])), 70 + 1e-6) << i;
             EXPECT_EQ(IsJump(with[i]), i + 1 < with.size()) << i;
         }
         EXPECT_LT(Distance(P(with.back()), P(plain.back())), 1e-9);
     }},
};

double Modulo(double dValue, double dPeriod)
{
    return dValue - std::floor(dValue / dPeriod) * dPeriod;
}

bool Near(double dValue, double dTarget)
{
    return std::fabs(dValue - dTarget) < 1e-6;
}

// Grid underlay on the rectangle inset to (8, 8)-(592, 192): rows along x at y = 28 + 40k, rows along y at
// x = 572 - 40k; every needle point away from the inset outline lies where rule 1 or 2 puts it.
void CheckGrid(const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with, bool bOnCrossings)
{
    const size_t nUnderlay = UnderlayCount(plain, with);
    ASSERT_GT(nUnderlay, 2u * 5 * 14);
    int nInner = 0;
    for (size_t i = 0; i < nUnderlay; ++i)
    {
        const double x = with[i].x, y = with[i].y;
        if (Near(x, 8) || Near(x, 592) || Near(y, 8) || Near(y, 192))
            continue;
        ++nInner;
        const double dx = Modulo(x - 12, 40), dy = Modulo(y - 28, 40);
        if (bOnCrossings)
            EXPECT_TRUE((Near(dx, 0) || Near(dx, 40)) && (Near(dy, 0) || Near(dy, 40))) << x << ", " << y;
        else
            EXPECT_TRUE((Near(dy, 0) && Near(dx, 20)) || (Near(dx, 0) && Near(dy, 20))) << x << ", " << y;
    }
    EXPECT_GT(nInner, 50);
}

std::unique_ptr<CDesignObject> GridFill(const Defaults& defaults)
{
    std::unique_ptr<CDesignObject> fill = Rectangle(defaults);
    fill->fill.byStitchType = STITCH_FILL::CODE_GRID;
    return fill;
}

double Longest(const std::vector<STITCH_PT>& stitches)
{
    double dLongest = 0.0;
    for (size_t i = 1; i < stitches.size(); ++i)
        dLongest = std::max(dLongest, Distance(P(stitches[i - 1]), P(stitches[i])));
    return dLongest;
}

void AllEffectsOn(STITCH_EFFECT& e)
{
    e.compensate.bOn = e.sawtooth.bOn = e.gradient.bOn = e.shortStitch.bOn = e.corner.bOn = 1;
    e.underlay.bOn = e.underlay.bEdgeRun = e.underlay.bTatami = e.underlay.bGrid = 1;
    e.underlay.bZigzag = e.underlay.bVertical = 1;
}

void Unchanged(const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with)
{
    ASSERT_EQ(with.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_LT(Distance(P(with[i]), P(plain[i])), 1e-9) << i;
}

const EffectCase FURTHER_RULES[] = {
    {"grid underlay, needle points on the crossings", Rectangle,
     [](STITCH_EFFECT& e) { e.underlay.bOn = e.underlay.bGrid = 1; e.underlay.byGridRule = 1; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) { CheckGrid(plain, with, true); }},
    {"grid underlay, needle points between the crossings", Rectangle,
     [](STITCH_EFFECT& e) { e.underlay.bOn = e.underlay.bGrid = 1; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) { CheckGrid(plain, with, false); }},
    {"tatami underlay across the column, inside the X margin", Column,
     [](STITCH_EFFECT& e) { e.underlay.bOn = e.underlay.bTatami = 1; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         const size_t nUnderlay = UnderlayCount(plain, with);
         EXPECT_GE(nUnderlay, 2u * 384 / 30);  // rows 3 mm apart, each end sewn
         for (size_t i = 0; i < nUnderlay; ++i)
         {
             EXPECT_TRUE(with[i].x >= 8 - 1e-6 && with[i].x <= 392 + 1e-6) << i;
             EXPECT_TRUE(with[i].y >= 8 - 1e-6 && with[i].y <= 52 + 1e-6) << i;
         }
         EXPECT_EQ(with[1].x, with[0].x) << "the rows cross the column";
     }},
    {"two vertical lines at a third and two thirds of the inset width", Column,
     [](STITCH_EFFECT& e) { e.underlay.bOn = e.underlay.bVertical = 1; e.underlay.byVerticalCount = 2; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         const size_t nUnderlay = UnderlayCount(plain, with);
         EXPECT_EQ(nUnderlay, 2u * (400 / 40 + 1));
         for (size_t i = 0; i < nUnderlay; ++i)
             EXPECT_NEAR(with[i].y, i < nUnderlay / 2 ? 8 + 44 / 3.0 : 8 + 88 / 3.0, 1e-6) << i;
         EXPECT_EQ(with[nUnderlay / 2].x, 400.0) << "the second line comes back";
     }},
    {"underlay kinds without the master flag sew nothing", Rectangle,
     [](STITCH_EFFECT& e) { e.underlay.bEdgeRun = e.underlay.bTatami = e.underlay.bGrid = 1; }, Unchanged},
    {"short stitches leave an even column alone", Column, [](STITCH_EFFECT& e) { e.shortStitch.bOn = 1; }, Unchanged},
    {"a sawtooth of 25 mm stops at rungs of 0.1 mm about their middle", Column,
     [](STITCH_EFFECT& e) { e.sawtooth.bOn = 1; e.sawtooth.byLevel = 1; e.sawtooth.dRange = 25.0; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         const auto plainRungs = Rungs(plain), rungs = Rungs(with);
         for (size_t j = 1; j < rungs.size(); j += 2)
         {
             EXPECT_NEAR(Distance(rungs[j].first, rungs[j].second), 1.0, 1e-6) << j;
             EXPECT_NEAR(rungs[j].first.y + rungs[j].second.y, 60.0, 1e-6) << j;
         }
     }},
    {"gradient profile 1 along a satin column: dense first", Column,
     [](STITCH_EFFECT& e) { e.gradient.bOn = 1; e.gradient.byPattern = 1; },
     [](const std::vector<STITCH_PT>&, const std::vector<STITCH_PT>& with) {
         ASSERT_GT(with.size(), 10u);
         EXPECT_NEAR(with[1].x - with[0].x, 4.0, 1e-6);
         for (size_t i = 2; i + 1 < with.size(); ++i)
             EXPECT_GT(with[i].x - with[i - 1].x, with[i - 1].x - with[i - 2].x) << i;
         EXPECT_NEAR(with[with.size() - 2].x - with[with.size() - 3].x, 20.0, 1.0);
     }},
    {"cap corners: two square-ended legs, no stitch wider than the column", Vee,
     [](STITCH_EFFECT& e) { e.corner.bOn = e.corner.bCap = 1; },
     [](const std::vector<STITCH_PT>&, const std::vector<STITCH_PT>& with) {
         EXPECT_LE(Longest(with), 31.0);
         int nAtCorner = 0;  // the first leg's square end: across its line through the corner point
         for (const STITCH_PT& stitch : with)
             nAtCorner += Near(stitch.x * std::sin(PI / 12) + stitch.y * std::cos(PI / 12), 0.0) ? 1 : 0;
         EXPECT_GE(nAtCorner, 1);
     }},
    {"bevel corners: the rungs fan about the inner corner point to a cut outer corner", Vee,
     [](STITCH_EFFECT& e) { e.corner.bOn = e.corner.bBevel = 1; },
     [](const std::vector<STITCH_PT>&, const std::vector<STITCH_PT>& with) {
         // The longest fan rungs reach the legs' outer edges at the corner point.
         EXPECT_LE(Longest(with), std::hypot(15 * std::tan(75 * PI / 180), 30) + 1e-6);
         const DPoint inner{0.0, -15.0 / std::sin(PI / 12)};
         int nOnPivot = 0;
         for (const STITCH_PT& stitch : with)
             nOnPivot += Distance(P(stitch), inner) < 1e-6 ? 1 : 0;
         EXPECT_GE(nOnPivot, 3);
     }},
    {"other stitch types ignore the effects: grid fill", GridFill, AllEffectsOn, Unchanged},
    {"other stitch types ignore the effects: run line", OneStitch, AllEffectsOn, Unchanged},
};
}  // namespace

TEST(EngineEffects, FurtherRules)
{
    const EffectDefaults defaults;
    for (const EffectCase& c : FURTHER_RULES)
    {
        SCOPED_TRACE(c.pszName);
        std::unique_ptr<CDesignObject> object = c.fixture(defaults);
        const std::vector<STITCH_PT> plain = CObjectStitcher::Generate(*object);
        c.set(object->effect);
        c.check(plain, CObjectStitcher::Generate(*object));
    }
}

TEST(EngineEffects, RandomShortStitchesAreTheSameEachTime)
{
    const EffectDefaults defaults;
    std::unique_ptr<CDesignObject> arc = Arc(defaults);
    arc->effect.shortStitch.bOn = 1;
    arc->effect.shortStitch.byMethod = 1;
    arc->effect.shortStitch.byCount = 3;
    const std::vector<STITCH_PT> first = CObjectStitcher::Generate(*arc);
    const std::vector<STITCH_PT> again = CObjectStitcher::Generate(*arc);
    Unchanged(first, again);
    arc->effect.shortStitch.bOn = 0;
    const auto plainRungs = Rungs(CObjectStitcher::Generate(*arc)), rungs = Rungs(first);
    int nShuffled = 0;
    for (size_t nGroup = 0; nGroup + 3 <= rungs.size(); nGroup += 3)  // row 3 of the triangle: 70, 90, 70
    {
        std::vector<double> fractions;
        for (size_t j = nGroup; j < nGroup + 3; ++j)
            fractions.push_back(Distance(rungs[j].first, plainRungs[j].second) /
                                Distance(plainRungs[j].first, plainRungs[j].second));
        nShuffled += std::fabs(fractions[1] - 0.9) > 0.01 ? 1 : 0;
        std::sort(fractions.begin(), fractions.end());
        EXPECT_NEAR(fractions[0], 0.7, 0.01);
        EXPECT_NEAR(fractions[1], 0.7, 0.01);
        EXPECT_NEAR(fractions[2], 0.9, 0.01);
    }
    EXPECT_GT(nShuffled, 0);
}

TEST(EngineEffects, InsetsKeepHolesFree)
{
    const CPolyline outer({{0, 0}, {400, 0}, {400, 400}, {0, 400}, {0, 0}});
    const CPolyline hole({{100, 100}, {300, 100}, {300, 300}, {100, 300}, {100, 100}});
    const std::vector<CPolyline> inset = COutlineOffset::Inset({outer, hole}, 10);
    ASSERT_EQ(inset.size(), 2u);
    std::vector<double> lows;
    for (const CPolyline& ring : inset)
    {
        double dLow = 1e9;
        for (const DPoint& p : ring.Points())
            dLow = std::min({dLow, p.x, p.y});
        lows.push_back(dLow);
    }
    std::sort(lows.begin(), lows.end());
    EXPECT_NEAR(lows[0], 10, 1e-3);  // the outline moves in, the hole grows
    EXPECT_NEAR(lows[1], 90, 1e-3);
    EXPECT_TRUE(COutlineOffset::Inset({outer}, 250).empty());
}

TEST(EngineEffects, GradientProfiles)
{
    const double weights[8][3] = {{1, 0.5, 0},  {0, 0.5, 1},  {1, 0, 1}, {0, 1, 0},
                                  {1, 0.25, 0}, {0, 0.25, 1}, {1, 1, 1}, {0, 0, 0}};
    for (int nProfile = 0; nProfile < 8; ++nProfile)
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(GradientProfileWeight(nProfile, i / 2.0), weights[nProfile][i], 1e-12) << nProfile << " " << i;
    EXPECT_NEAR(GradientProfileWeight(6, 0.25), 0.0, 1e-12);  // the two waves
    EXPECT_NEAR(GradientProfileWeight(7, 0.25), 1.0, 1e-12);
    EXPECT_EQ(GradientProfileWeight(9, 0.25), GradientProfileWeight(0, 0.25));

    EFFECT_GRADIENT record;
    record.dMaxSpacing = 0.4;  // a minimum above the maximum is taken as given
    record.dMinSpacing = 2.0;
    const CGradientSpacing gradient(record);
    EXPECT_NEAR(gradient.Gap(0.0), 4.0, 1e-12);
    EXPECT_NEAR(gradient.Gap(1.0), 20.0, 1e-12);
}

TEST(EngineEffects, EachEffectOnItsFixture)
{
    const EffectDefaults defaults;
    for (const EffectCase& c : ENGINE_EFFECTS)
    {
        SCOPED_TRACE(c.pszName);
        std::unique_ptr<CDesignObject> object = c.fixture(defaults);
        const std::vector<STITCH_PT> plain = CObjectStitcher::Generate(*object);
        c.set(object->effect);
        c.check(plain, CObjectStitcher::Generate(*object));
    }
}

TEST(EngineEffects, DegenerateOutlinesAndWildRecordsSewFiniteStitches)
{
    const EffectDefaults defaults;
    const double dNaN = std::nan("");
    const struct
    {
        int nType;
        std::vector<std::vector<su_dPOINT>> contours;
    } fixtures[] = {
        {CDesignObject::TYPE_CENTRE_SATIN, {{Pt(10, 10)}}},
        {CDesignObject::TYPE_CENTRE_SATIN, {{Pt(0, 0), Pt(100, 0), Pt(0, 0.5)}}},  // turning right back
        {CDesignObject::TYPE_SATIN_RAILS, {{Pt(5, 5)}, {Pt(5, 5)}}},
        {CDesignObject::TYPE_FILL, {{Pt(0, 0), Pt(100, 0), Pt(200, 0)}}},  // an outline without area
        {CDesignObject::TYPE_FILL, {Box(10, 10)}},  // smaller than the X margin
    };
    for (double dWild : {dNaN, -1e9, 1e9})
        for (const auto& fixture : fixtures)
        {
            const BYTE byCode =
                fixture.nType == CDesignObject::TYPE_FILL ? STITCH_FILL::CODE_TATAMI : STITCH_FILL::CODE_SATIN;
            std::unique_ptr<CDesignObject> object = defaults.Make(fixture.nType, byCode, fixture.contours);
            STITCH_EFFECT& e = object->effect;
            AllEffectsOn(e);
            e.corner.bCap = e.corner.bBevel = 1;
            e.compensate.dValue = e.sawtooth.dRange = e.gradient.dMaxSpacing = e.corner.dMaxLength = dWild;
            e.corner.dCapAngle = e.corner.dBevelAngle = e.underlay.dMarginX = e.underlay.dEdgeInset = dWild;
            e.shortStitch.dRatio = e.shortStitch.dFraction[0] = dWild;
            e.shortStitch.byCount = 0;
            for (const STITCH_PT& stitch : CObjectStitcher::Generate(*object))
                ASSERT_TRUE(std::isfinite(stitch.x) && std::isfinite(stitch.y)) << fixture.nType << " " << dWild;
        }
}

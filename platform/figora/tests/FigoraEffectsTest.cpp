// The stitch effects as the generator sews them, on small fixtures: each object stitched plainly and with one
// effect switched on, the two compared. Lengths in logical units (0.1 mm).
#include "CAutoJump.h"
#include "CGradientSpacing.h"
#include "CNeedlePoints.h"
#include "CObjectStitcher.h"
#include "CSphereDistortion.h"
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

// A column 1.2 mm wide: narrower than twice the edge run's default inset of 0.8 mm.
std::unique_ptr<CDesignObject> ThinColumn(const Defaults& defaults)
{
    return defaults.Make(CDesignObject::TYPE_SATIN_RAILS, STITCH_FILL::CODE_SATIN,
                         {{Pt(0, 0), Pt(400, 0)}, {Pt(0, 12), Pt(400, 12)}});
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

// The top stitches sew the plain object's needle points after the underlay, from where the underlay ended (a
// column's back from its far end, rows from their end nearest); how many stitches come before them.
size_t UnderlayCount(const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with)
{
    EXPECT_GT(with.size(), plain.size());
    const size_t nUnderlay = with.size() - plain.size();
    auto sorted = [](std::vector<STITCH_PT>::const_iterator first, std::vector<STITCH_PT>::const_iterator last) {
        std::vector<std::pair<long, long>> points;
        for (auto it = first; it != last; ++it)
            points.push_back({std::lround(it->x * 1000.0), std::lround(it->y * 1000.0)});
        std::sort(points.begin(), points.end());
        return points;
    };
    EXPECT_EQ(sorted(with.begin() + static_cast<std::ptrdiff_t>(nUnderlay), with.end()),
              sorted(plain.begin(), plain.end()));
    return nUnderlay;
}

// Where the straight run from the underlay to the first stitch of the top (nTop) begins: the underlay's own
// stitches are those before it.
size_t Before(const std::vector<STITCH_PT>& with, size_t nTop)
{
    size_t nFirst = nTop;
    const DPoint top = P(with[nTop]);
    while (nFirst >= 2)
    {
        const DPoint a = P(with[nFirst - 2]), b = P(with[nFirst - 1]);
        const double dCross = (b.x - a.x) * (top.y - a.y) - (b.y - a.y) * (top.x - a.x);
        if (std::fabs(dCross) > 1e-6 * Distance(a, top) * Distance(a, b) || IsJump(with[nFirst - 1]))
            break;
        --nFirst;
    }
    return nFirst;
}

struct EffectCase
{
    const char* pszName;
    std::function<std::unique_ptr<CDesignObject>(const Defaults&)> fixture;
    std::function<void(STITCH_EFFECT&)> set;
    std::function<void(const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with)> check;
};

// Each case's object sewn plainly and with the case's effects, the two handed to its check.
template <size_t N>
void RunCases(const EffectCase (&cases)[N])
{
    const EffectDefaults defaults;
    for (const EffectCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        std::unique_ptr<CDesignObject> object = c.fixture(defaults);
        const std::vector<STITCH_PT> plain = CObjectStitcher::Generate(*object);
        c.set(object->effect);
        c.check(plain, CObjectStitcher::Generate(*object));
    }
}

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
         EXPECT_FALSE(IsJump(with[nUnderlay])) << "the top stitches go on from the underlay without a move";
     }},
    {"underlay zigzag, spacing 3, zigzag length 6 (each zigzag stitch whole)", Column,
     [](STITCH_EFFECT& e) { e.underlay.bOn = 1; e.underlay.bZigzag = 1; e.underlay.dZigzagLength = 6.0; },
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
     [](STITCH_EFFECT& e) {
         e.underlay.bOn = 1;
         e.underlay.bZigzag = 1;
         e.underlay.byZigzagType = 1;
         e.underlay.dZigzagLength = 6.0;
     },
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
    {"smart corner, maximum 2, on a V of 30 degrees", Vee,
     [](STITCH_EFFECT& e) {
         e.corner.bOn = 1;
         e.corner.dMaxLength = 2.0;
     },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         // The longest stitch with both ends within one mitred corner rung (11.6 mm) of the corner point.
         auto longest = [](const std::vector<STITCH_PT>& stitches, double dNear) {
             double dLongest = 0.0;
             for (size_t i = 1; i < stitches.size(); ++i)
                 if (std::max(std::hypot(stitches[i].x, stitches[i].y),
                              std::hypot(stitches[i - 1].x, stitches[i - 1].y)) < dNear)
                     dLongest = std::max(dLongest, Distance(P(stitches[i - 1]), P(stitches[i])));
             return dLongest;
         };
         // The corner is mitred: no stitch wider than the 3 mm column, there or anywhere.
         EXPECT_NEAR(longest(plain, 116.0), 30.0, 1.0);
         EXPECT_NEAR(longest(plain, HUGE_VAL), 30.0, 1.0);
         EXPECT_LE(longest(with, 116.0), 20.0 + 1.0);
         EXPECT_NEAR(longest(with, HUGE_VAL), 30.0, 1.0) << "the legs away from the corner";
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
         ASSERT_EQ(plain.size(), 1u + 5);  // without it: five equal stitches under the 12.1 mm maximum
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
// x = 572 - 40k; every needle point away from the inset outline lies on its row where rule 1 or 2 puts it, or
// moved along the row by less than half a millimetre where it would be a third penetration beside a cover stitch.
void CheckGrid(const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with, bool bOnCrossings)
{
    auto placed = [](double dOffset, double dTarget) {
        return Near(dOffset, dTarget) || Near(dOffset, dTarget + 40.0);
    };
    auto moved = [](double dOffset, double dTarget) {
        return std::fabs(std::remainder(dOffset - dTarget, 40.0)) < 5.0;
    };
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
        const double dAlong = bOnCrossings ? 0.0 : 20.0;
        EXPECT_TRUE((placed(dy, 0) && moved(dx, dAlong)) || (placed(dx, 0) && moved(dy, dAlong))) << x << ", " << y;
    }
    EXPECT_GT(nInner, 50);
}

// The rectangle (the square for contour) and the column sewn with other stitch types. The grid has one layer of
// rows along x, with the needle points free; the contour rings start where their outline starts; the motif is a
// 12 mm square every 10 mm, so the copies stand over the outline.
std::unique_ptr<CDesignObject> Sewn(std::unique_ptr<CDesignObject> object, BYTE byCode)
{
    object->fill.byStitchType = byCode;
    return object;
}

std::unique_ptr<CDesignObject> GridFill(const Defaults& defaults)
{
    std::unique_ptr<CDesignObject> fill = Sewn(Rectangle(defaults), STITCH_FILL::CODE_GRID);
    fill->fill.grid.bSecondLayer = 0;
    fill->fill.grid.byRule = 0;
    return fill;
}

std::unique_ptr<CDesignObject> ContourFill(const Defaults& defaults)
{
    std::unique_ptr<CDesignObject> fill = Sewn(Square(defaults), STITCH_FILL::CODE_CONTOUR);
    fill->fill.contour.dOffset = fill->fill.contour.dRandom = 0.0;
    fill->fill.contour.bChord = 0;
    return fill;
}

std::unique_ptr<CDesignObject> MotifFill(const Defaults& defaults)
{
    std::unique_ptr<CDesignObject> fill = Sewn(Rectangle(defaults), STITCH_FILL::CODE_MOTIF);
    SquareMotif(fill->fill.motif, 120, 10.0);
    return fill;
}

// The other fixtures with another stitch type.
std::unique_ptr<CDesignObject> TowelFill(const Defaults& d) { return Sewn(Rectangle(d), STITCH_FILL::CODE_TOWEL); }
std::unique_ptr<CDesignObject> LineFill(const Defaults& d) { return Sewn(Rectangle(d), STITCH_FILL::CODE_LINE); }
std::unique_ptr<CDesignObject> EStitchFill(const Defaults& d) { return Sewn(Rectangle(d), STITCH_FILL::CODE_ECHAR); }
std::unique_ptr<CDesignObject> LineColumn(const Defaults& d) { return Sewn(Column(d), STITCH_FILL::CODE_LINE); }
std::unique_ptr<CDesignObject> LineArc(const Defaults& d) { return Sewn(Arc(d), STITCH_FILL::CODE_LINE); }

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
         // Inside the margin, but the run out of it to where the cover starts.
         const size_t nRows = Before(with, nUnderlay);
         EXPECT_LE(nUnderlay - nRows, 2u);
         for (size_t i = 0; i < nRows; ++i)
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
         const size_t nLines = 2u * (400 / 40 + 1);
         EXPECT_EQ(Before(with, nUnderlay), nLines) << "then one stitch on the way to the cover";
         for (size_t i = 0; i < nLines; ++i)
             EXPECT_NEAR(with[i].y, i < nLines / 2 ? 8 + 44 / 3.0 : 8 + 88 / 3.0, 1e-6) << i;
         EXPECT_EQ(with[nLines / 2].x, 400.0) << "the second line comes back";
         EXPECT_EQ(with[nLines - 1].x, with[nUnderlay].x) << "and ends where the cover starts";
     }},
    {"a column too narrow for the edge run's inset is run along its middle, the inset short of its ends", ThinColumn,
     [](STITCH_EFFECT& e) { e.underlay.bOn = e.underlay.bEdgeRun = 1; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         const size_t nUnderlay = UnderlayCount(plain, with);
         ASSERT_EQ(nUnderlay, 384u / 40 + 2);  // 0.8 to 39.2 mm at the edge run's 4 mm
         for (size_t i = 0; i < nUnderlay; ++i)
         {
             EXPECT_NEAR(with[i].x, 8 + 38.4 * static_cast<double>(i), 1e-6) << i;
             EXPECT_NEAR(with[i].y, 6, 1e-6) << i;
         }
         EXPECT_EQ(with[nUnderlay].x, 400.0) << "one pass out, the cover back";
     }},
    {"underlay kinds without the master flag sew nothing", Rectangle,
     [](STITCH_EFFECT& e) { e.underlay.bEdgeRun = e.underlay.bTatami = e.underlay.bGrid = 1; }, Unchanged},
    {"short stitches leave an even column alone", Column, [](STITCH_EFFECT& e) { e.shortStitch.bOn = 1; }, Unchanged},
    {"a sawtooth of 25 mm stops at lines of 0.1 mm about their middle", LineColumn,
     [](STITCH_EFFECT& e) { e.sawtooth.bOn = 1; e.sawtooth.byLevel = 1; e.sawtooth.dRange = 25.0; },
     [](const std::vector<STITCH_PT>& /*plain*/, const std::vector<STITCH_PT>& with) {
         int nLines = 0;
         for (size_t i = 1; i < with.size(); ++i)
             if (std::fabs(with[i].x - with[i - 1].x) < 1e-9 && !IsJump(with[i]))  // a line across
             {
                 const double dLength = std::fabs(with[i].y - with[i - 1].y);
                 EXPECT_TRUE(std::fabs(dLength - 60.0) < 1e-6 || std::fabs(dLength - 1.0) < 1e-6) << i;
                 EXPECT_NEAR(with[i].y + with[i - 1].y, 60.0, 1e-6) << i;
                 nLines += dLength < 2.0 ? 1 : 0;
             }
         EXPECT_GT(nLines, 10);
     }},
    {"a sawtooth of 25 mm: the satin rungs it shrinks under 0.3 mm are left out", Column,
     [](STITCH_EFFECT& e) { e.sawtooth.bOn = 1; e.sawtooth.byLevel = 1; e.sawtooth.dRange = 25.0; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         const auto rungs = Rungs(with);
         EXPECT_NEAR(static_cast<double>(rungs.size()), Rungs(plain).size() / 2.0, 1.0);
         for (const auto& rung : rungs)
             EXPECT_NEAR(std::fabs(rung.second.y - rung.first.y), 60.0, 1e-6);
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
         // Their inner ends, short stitches about the pivot, never more than two in one spot (0.3 mm).
         const DPoint inner{0.0, -15.0 / std::sin(PI / 12)};
         std::vector<DPoint> nearPivot;
         for (const STITCH_PT& stitch : with)
             if (Distance(P(stitch), inner) < 15.0)
                 nearPivot.push_back(P(stitch));
         EXPECT_GE(nearPivot.size(), 6u);
         for (const DPoint& p : nearPivot)
             EXPECT_LE(std::count_if(nearPivot.begin(), nearPivot.end(),
                                     [&](const DPoint& q) { return Distance(p, q) < 3.0; }),
                       2);
     }},
    {"a run line has no rows, rungs or area for the effects", OneStitch, AllEffectsOn, Unchanged},
};
}  // namespace

struct Extent
{
    double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
};

Extent ExtentOf(const std::vector<STITCH_PT>& stitches, size_t nFrom = 0)
{
    Extent e;
    for (size_t i = nFrom; i < stitches.size(); ++i)
    {
        e.dLeft = std::min(e.dLeft, stitches[i].x);
        e.dRight = std::max(e.dRight, stitches[i].x);
        e.dTop = std::min(e.dTop, stitches[i].y);
        e.dBottom = std::max(e.dBottom, stitches[i].y);
    }
    return e;
}

std::function<void(STITCH_EFFECT&)> Compensation(double dValue, BYTE bySide = 0)
{
    return [=](STITCH_EFFECT& e) {
        e.compensate.bOn = 1;
        e.compensate.bySide = bySide;
        e.compensate.dValue = dValue;
    };
}

// The stitches reach dOut further out on the left and right (bAlongX) or top and bottom than without the effect.
std::function<void(const std::vector<STITCH_PT>&, const std::vector<STITCH_PT>&)> ReachesOut(double dLow, double dHigh,
                                                                                            bool bAlongX = true)
{
    return [=](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
        const Extent before = ExtentOf(plain), after = ExtentOf(with);
        EXPECT_NEAR(bAlongX ? after.dLeft : after.dTop, (bAlongX ? before.dLeft : before.dTop) - dLow, TOLERANCE);
        EXPECT_NEAR(bAlongX ? after.dRight : after.dBottom, (bAlongX ? before.dRight : before.dBottom) + dHigh,
                    TOLERANCE);
    };
}

void UnderlayFirst(const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with)
{
    EXPECT_GT(UnderlayCount(plain, with), 10u);
}

// A contour's rings start beside where the underlay ended, so their needle points differ from the plain fill's: the
// underlay comes first and the cover goes on from its end without a move.
void UnderlayThenCover(const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with)
{
    EXPECT_GT(with.size(), plain.size() + 10);
    EXPECT_EQ(std::count_if(with.begin() + 1, with.end(), IsJump), 0);
}

// The towel's pile keeps its needle points clear of the underlay's, so its rows and loops shift where they meet it:
// the underlay's edge run (steps of its length, not the rows' 0.4 mm) comes first, and more stitches than the
// object's own come after it than before.
void UnderlayUnderThePile(const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with)
{
    const double ROW_STEP = 10.0;  // 1 mm: longer than a step along a row, shorter than the edge run's
    size_t nRun = 1;
    while (nRun < with.size() && Distance(P(with[nRun - 1]), P(with[nRun])) > ROW_STEP)
        ++nRun;
    EXPECT_GT(nRun, 10u);
    EXPECT_GT(with.size(), plain.size() * 9 / 10);
}

void EdgeRunOn(STITCH_EFFECT& e)
{
    e.underlay.bOn = e.underlay.bEdgeRun = 1;
}

// The rows (along x) whose stitches span most of the 60 mm rectangle, by their y.
std::vector<double> LongRows(const std::vector<STITCH_PT>& stitches)
{
    std::vector<double> ys;
    for (const auto& row : RowSpans(stitches))
        if (row.second.second - row.second.first > 500.0)
            ys.push_back(row.first / 1000.0);
    return ys;
}

// Each kind takes the effects that make sense for it: compensation widens rows and rungs at their ends, or the
// outline of fills that follow it; the underlay goes under every area; the sawtooth pulls in row ends or the
// contour's outline ring; gradient spacing spaces rows and lines; short stitches shorten crowded lines.
const EffectCase EVERY_KIND[] = {
    {"grid: compensation 0.5 both, each row 0.25 mm longer at each end", GridFill, Compensation(0.5),
     ReachesOut(2.5, 2.5)},
    {"grid: compensation 0.5 side A, the low ends 0.5 mm out", GridFill, Compensation(0.5, 1), ReachesOut(5.0, 0.0)},
    {"grid: compensation -0.4, the rows 0.2 mm shorter at each end", GridFill, Compensation(-0.4),
     ReachesOut(-2.0, -2.0)},
    {"grid: sawtooth level 2, range 1: rows 60, 59, 58 mm", GridFill, [](STITCH_EFFECT& e) { e.sawtooth.bOn = 1; },
     [](const std::vector<STITCH_PT>&, const std::vector<STITCH_PT>& with) {
         const auto rows = RowSpans(with);
         int k = 0;
         for (const auto& row : rows)
             EXPECT_NEAR(row.second.second - row.second.first, 600.0 - 20.0 * (k++ % 3) / 2.0, TOLERANCE) << k;
     }},
    {"grid: edge-run underlay first", GridFill, EdgeRunOn, UnderlayFirst},
    {"towel: compensation 0.5, the rows 0.25 mm longer at each end", TowelFill, Compensation(0.5),
     ReachesOut(2.5, 2.5)},
    {"towel: edge-run underlay first", TowelFill, EdgeRunOn, UnderlayUnderThePile},
    {"line fill: compensation 0.5, the outline 0.25 mm out", LineFill, Compensation(0.5), ReachesOut(2.5, 2.5)},
    {"line fill: gradient 2 to 0.4 mm between the lines", LineFill, [](STITCH_EFFECT& e) { e.gradient.bOn = 1; },
     [](const std::vector<STITCH_PT>&, const std::vector<STITCH_PT>& with) {
         const std::vector<double> ys = LongRows(with);
         ASSERT_GE(ys.size(), 3u);
         EXPECT_NEAR(ys[1] - ys[0], 20, TOLERANCE);
         EXPECT_NEAR(ys[ys.size() - 1] - ys[ys.size() - 2], 4, TOLERANCE);
     }},
    {"line fill: edge-run underlay first", LineFill, EdgeRunOn, UnderlayFirst},
    {"contour: compensation 0.5, the outline ring 0.25 mm out", ContourFill, Compensation(0.5),
     ReachesOut(2.5, 2.5)},
    {"contour: compensation -1, the outline ring 0.5 mm in", ContourFill, Compensation(-1.0), ReachesOut(-5.0, -5.0)},
    {"contour: sawtooth level 2, range 1: the outline ring's points 0, 0.5 and 1 mm in", ContourFill,
     [](STITCH_EFFECT& e) { e.sawtooth.bOn = 1; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         ASSERT_EQ(with.size(), plain.size());
         // The outline ring: the plain fill's needle points on the square's edge.
         size_t k = 0;
         for (; k < with.size() && std::min({plain[k].x, 400 - plain[k].x, plain[k].y, 400 - plain[k].y}) < 1e-6; ++k)
         {
             EXPECT_NEAR(Distance(P(with[k]), P(plain[k])), 10.0 * (k % 3) / 2.0, 1e-6) << k;
             EXPECT_GE(std::min({with[k].x, 400 - with[k].x, with[k].y, 400 - with[k].y}), 0.0) << "inwards " << k;
         }
         EXPECT_GT(k, 30u);
         for (; k < with.size(); ++k)
             EXPECT_LT(Distance(P(with[k]), P(plain[k])), 1e-9) << "the inner rings stay" << k;
     }},
    {"contour: edge-run underlay first", ContourFill, EdgeRunOn, UnderlayThenCover},
    {"motif: compensation 0.5, the copies cut at the outline 0.25 mm out", MotifFill, Compensation(0.5),
     ReachesOut(2.5, 2.5)},
    {"motif: edge-run underlay first", MotifFill, EdgeRunOn, UnderlayFirst},
    {"lines across a column: compensation 0.5, each line 0.5 mm longer", LineColumn, Compensation(0.5),
     ReachesOut(2.5, 2.5, false)},
    {"lines across a column: sawtooth, lines 6, 5, 4 mm", LineColumn, [](STITCH_EFFECT& e) { e.sawtooth.bOn = 1; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         ASSERT_EQ(with.size(), plain.size());
         int k = 0;
         for (size_t i = 1; i < with.size(); ++i)
             if (std::fabs(with[i].x - with[i - 1].x) < 1e-9)  // a line across
             {
                 EXPECT_NEAR(std::fabs(with[i].y - with[i - 1].y), 60.0 - 10.0 * (k++ % 3), 1e-6) << i;
             }
         EXPECT_GT(k, 20);
     }},
    {"lines across a column: zigzag underlay first", LineColumn,
     [](STITCH_EFFECT& e) { e.underlay.bOn = e.underlay.bZigzag = 1; }, UnderlayFirst},
    {"lines across a column: gradient 0.4 to 2 mm (profile 1)", LineColumn,
     [](STITCH_EFFECT& e) { e.gradient.bOn = 1; e.gradient.byPattern = 1; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         std::vector<double> xs;
         for (size_t i = 1; i < with.size(); ++i)
             if (std::fabs(with[i].x - with[i - 1].x) < 1e-9 && std::fabs(with[i].y - with[i - 1].y) > 50.0)
                 xs.push_back(with[i].x);
         ASSERT_GE(xs.size(), 4u);
         EXPECT_NEAR(xs[1] - xs[0], 4.0, TOLERANCE);
         EXPECT_NEAR(xs[xs.size() - 2] - xs[xs.size() - 3], 20.0, 2.5) << "the last line at the column's end";
         EXPECT_NE(with.size(), plain.size());
     }},
    {"lines across a curved column: short stitches on the inner rail, outer ends kept", LineArc,
     [](STITCH_EFFECT& e) { e.shortStitch.bOn = 1; },
     [](const std::vector<STITCH_PT>& plain, const std::vector<STITCH_PT>& with) {
         ASSERT_EQ(with.size(), plain.size());
         int nShortened = 0;
         for (size_t i = 0; i < with.size(); ++i)
         {
             const double dRadius = std::hypot(with[i].x, with[i].y);
             if (std::fabs(std::hypot(plain[i].x, plain[i].y) - 80.0) < 1e-6)
             {
                 EXPECT_LT(Distance(P(with[i]), P(plain[i])), 1e-6) << i;
             }
             nShortened += dRadius > 20.0 + 1.0 && std::fabs(dRadius - 80.0) > 1e-6 ? 1 : 0;
         }
         EXPECT_GT(nShortened, 10);
     }},
    {"E-stitch on a region sews along the outline: none of the area's effects", EStitchFill, AllEffectsOn, Unchanged},
    {"compensation off, or 0: the grid as without it", GridFill,
     [](STITCH_EFFECT& e) { e.compensate.bOn = 0; e.compensate.dValue = 3.0; }, Unchanged},
    {"compensation 0: the contour as without it", ContourFill, Compensation(0.0), Unchanged},
};

TEST(EngineEffects, EveryKindTakesItsEffects)
{
    RunCases(EVERY_KIND);
}

TEST(EngineEffects, FurtherRules)
{
    RunCases(FURTHER_RULES);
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
    RunCases(ENGINE_EFFECTS);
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
        {CDesignObject::TYPE_SATIN_RAILS, {{Pt(0, 0), Pt(100, 0)}, {Pt(0, 40), Pt(100, 40)}}},
        {CDesignObject::TYPE_FILL, {{Pt(0, 0), Pt(100, 0), Pt(200, 0)}}},  // an outline without area
        {CDesignObject::TYPE_FILL, {Box(10, 10)}},  // smaller than the X margin
        {CDesignObject::TYPE_FILL, {Box(60, 40)}},
    };
    const BYTE columnCodes[] = {STITCH_FILL::CODE_SATIN, STITCH_FILL::CODE_LINE};
    const BYTE fillCodes[] = {STITCH_FILL::CODE_TATAMI, STITCH_FILL::CODE_SATIN,   STITCH_FILL::CODE_GRID,
                              STITCH_FILL::CODE_LINE,   STITCH_FILL::CODE_CONTOUR, STITCH_FILL::CODE_TOWEL};
    for (double dWild : {dNaN, -1e9, 1e9, 0.0})
        for (const auto& fixture : fixtures)
        {
            const bool bFill = fixture.nType == CDesignObject::TYPE_FILL;
            for (BYTE byCode : bFill ? std::vector<BYTE>(std::begin(fillCodes), std::end(fillCodes))
                                     : std::vector<BYTE>(std::begin(columnCodes), std::end(columnCodes)))
            {
                SCOPED_TRACE(testing::Message() << "type " << fixture.nType << " code " << int(byCode) << " " << dWild);
                std::unique_ptr<CDesignObject> object = defaults.Make(fixture.nType, byCode, fixture.contours);
                STITCH_EFFECT& e = object->effect;
                AllEffectsOn(e);
                e.corner.bCap = e.corner.bBevel = 1;
                e.compensate.dValue = e.sawtooth.dRange = e.gradient.dMaxSpacing = e.corner.dMaxLength = dWild;
                e.corner.dCapAngle = e.corner.dBevelAngle = e.underlay.dMarginX = e.underlay.dEdgeInset = dWild;
                e.shortStitch.dRatio = e.shortStitch.dFraction[0] = dWild;
                e.shortStitch.byCount = 0;
                e.underlay.byGapType = 2;
                e.underlay.dZigzagLength = e.autoJump.dMaxLength = dWild;
                e.sphere.bOn = e.chenille.bOn = 1;
                e.sphere.byKind = dWild > 0 ? 200 : 1;
                e.chenille.dFillOffset = e.chenille.dLoopStep = e.chenille.dChainStep = dWild;
                e.chenille.byBeforeKind[0] = 2;
                e.chenille.dBeforeValue[0] = e.chenille.dAfterValue[0] = dWild;
                e.chenille.byAfterKind[0] = dWild > 0 ? 9 : 1;
                object->fill.satin.byInterval = dWild > 0 ? 255 : 2;
                for (const STITCH_PT& stitch : CObjectStitcher::Generate(*object))
                    ASSERT_TRUE(std::isfinite(stitch.x) && std::isfinite(stitch.y));
            }
        }
}

namespace
{
// The row positions across a fill (rows along x), from the lowest.
std::vector<double> RowYs(const std::vector<STITCH_PT>& stitches)
{
    std::vector<double> ys;
    for (const auto& row : RowSpans(stitches))
        ys.push_back(row.first / 1000.0);
    return ys;
}

void SphereOn(STITCH_EFFECT& e, BYTE byKind)
{
    e.sphere.bOn = 1;
    e.sphere.byKind = byKind;
}
}  // namespace

TEST(EngineEffects, SphericalDistortionMovesRowsAndRungs)
{
    // The rule: evenly spaced t0 goes to Map(t0); the gap at t is the spacing times Factor(t).
    const double s60 = std::sin(PI / 3.0);
    const struct
    {
        int nKind;
        double dEdge, dMiddle, dFarEdge;  // Factor at t = 0, 0.5, 1
        std::function<double(double)> map;
    } kinds[] = {
        {CSphereDistortion::PERSPECTIVE, std::log(3.0) / 2.0, std::log(3.0), 1.5 * std::log(3.0),
         [](double t0) { return (std::pow(3.0, t0) - 1.0) / 2.0; }},
        {CSphereDistortion::OUTSIDE, PI / 3.0 * 0.5 / s60, PI / 3.0 / s60, PI / 3.0 * 0.5 / s60,
         [=](double t0) { return (1.0 + std::sin((2.0 * t0 - 1.0) * PI / 3.0) / s60) / 2.0; }},
        {CSphereDistortion::INSIDE, s60 / (PI / 3.0 * 0.5), s60 / (PI / 3.0), s60 / (PI / 3.0 * 0.5),
         [=](double t0) { return (1.0 + std::asin((2.0 * t0 - 1.0) * s60) / (PI / 3.0)) / 2.0; }},
    };
    const EffectDefaults defaults;
    const std::vector<double> plainRows = RowYs(CObjectStitcher::Generate(*Square(defaults)));
    const std::vector<STITCH_PT> plainColumn = CObjectStitcher::Generate(*Column(defaults));
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.nKind);
        const CSphereDistortion sphere(true, kind.nKind);
        EXPECT_NEAR(sphere.Factor(0.0), kind.dEdge, 1e-9);
        EXPECT_NEAR(sphere.Factor(0.5), kind.dMiddle, 1e-9);
        EXPECT_NEAR(sphere.Factor(1.0), kind.dFarEdge, 1e-9);
        for (double t0 : {0.0, 0.1, 0.25, 0.5, 0.8, 1.0})
            EXPECT_NEAR(sphere.Map(t0), kind.map(t0), 1e-12) << t0;

        // Tatami rows 0.4 mm apart across the 40 mm square, no minimum spacing: the gaps follow the factor, the
        // count stays.
        std::unique_ptr<CDesignObject> square = Square(defaults);
        square->fill.tatami.dMinSpacing = 0.0;
        SphereOn(square->effect, static_cast<BYTE>(kind.nKind));
        const std::vector<double> ys = RowYs(CObjectStitcher::Generate(*square));
        ASSERT_GT(ys.size(), 10u);
        EXPECT_NEAR(static_cast<double>(ys.size()), static_cast<double>(plainRows.size()), 3.0);
        for (size_t i = 1; i < ys.size(); ++i)
        {
            const double t = (ys[i - 1] - ys.front()) / (400.0 - ys.front());
            EXPECT_NEAR(ys[i] - ys[i - 1], 4.0 * sphere.Factor(t), 2e-3) << i;  // the rows are told apart to 1e-3
        }
        EXPECT_NEAR(ys[1] - ys[0], 4.0 * kind.dEdge, 0.1);

        // The satin column's needle points along its 40 mm: at Map of their even places.
        std::unique_ptr<CDesignObject> column = Column(defaults);
        SphereOn(column->effect, static_cast<BYTE>(kind.nKind));
        const std::vector<STITCH_PT> needles = CObjectStitcher::Generate(*column);
        ASSERT_EQ(needles.size(), plainColumn.size());
        for (size_t i = 0; i < needles.size(); ++i)
            EXPECT_NEAR(needles[i].x, 400.0 * kind.map(plainColumn[i].x / 400.0), 1e-6) << i;
    }
    // Off, or a kind the page does not have: the rows and rungs as they were.
    for (const auto& set : {std::function<void(STITCH_EFFECT&)>([](STITCH_EFFECT& e) { SphereOn(e, 1); e.sphere.bOn = 0; }),
                            std::function<void(STITCH_EFFECT&)>([](STITCH_EFFECT& e) { SphereOn(e, 3); }),
                            std::function<void(STITCH_EFFECT&)>([](STITCH_EFFECT& e) { SphereOn(e, 255); })})
        for (auto fixture : {Square, Column})
        {
            std::unique_ptr<CDesignObject> object = fixture(defaults);
            const std::vector<STITCH_PT> plain = CObjectStitcher::Generate(*object);
            set(object->effect);
            Unchanged(plain, CObjectStitcher::Generate(*object));
        }
}

namespace
{
// The stitches in rows, each starting at a jump.
std::vector<std::vector<DPoint>> JumpRows(const std::vector<STITCH_PT>& stitches, size_t nFrom = 0)
{
    std::vector<std::vector<DPoint>> rows;
    for (size_t i = nFrom; i < stitches.size(); ++i)
    {
        if (rows.empty() || IsJump(stitches[i]))
            rows.emplace_back();
        rows.back().push_back(P(stitches[i]));
    }
    return rows;
}

double InsetOf(const DPoint& p)  // in the 40 mm square
{
    return std::min({p.x, 400 - p.x, p.y, 400 - p.y});
}

bool OnCorner(const DPoint& p)  // of a ring inset in the 40 mm square
{
    const double dInset = InsetOf(p);
    int nSides = 0;
    for (double d : {p.x, 400 - p.x, p.y, 400 - p.y})
        nSides += std::fabs(d - dInset) < 1e-6 ? 1 : 0;
    return nSides >= 2;
}

double ShoelaceArea(const std::vector<DPoint>& ring)
{
    double dArea = 0.0;
    for (size_t i = 0; i + 1 < ring.size(); ++i)
        dArea += ring[i].x * ring[i + 1].y - ring[i + 1].x * ring[i].y;
    return dArea;
}

// A loop row: needle points dStep apart at most, each followed by a loop dStep tall towards the inside and back.
void CheckLoops(const std::vector<DPoint>& row, double dStep)
{
    ASSERT_EQ(row.size() % 3, 1u);
    for (size_t i = 0; i + 3 < row.size(); i += 3)
    {
        EXPECT_NEAR(Distance(row[i], row[i + 1]), dStep, 1e-6) << i;
        if (InsetOf(row[i]) + dStep < 200.0)  // a loop that does not reach past the middle
        {
            EXPECT_GT(InsetOf(row[i + 1]), InsetOf(row[i])) << "inwards " << i;
        }
        if (!OnCorner(row[i]))  // square to the ring
        {
            const DPoint along{row[i + 3].x - row[i].x, row[i + 3].y - row[i].y};
            EXPECT_NEAR((row[i + 1].x - row[i].x) * along.x + (row[i + 1].y - row[i].y) * along.y, 0.0, 1e-6) << i;
        }
        EXPECT_LT(Distance(row[i], row[i + 2]), 1e-9) << i;
        EXPECT_LE(Distance(row[i], row[i + 3]), dStep + 1e-6) << i;
    }
}

// A chain row: the ring twice, through points a quarter link to the left of each link's middle, then to its right.
void CheckChain(const std::vector<DPoint>& row, double dStep)
{
    ASSERT_EQ(row.size() % 4, 1u);
    const size_t nLinks = (row.size() - 1) / 4;
    for (size_t k = 0; k < 2 * nLinks; ++k)
    {
        const DPoint& a = row[2 * k];
        const DPoint& eye = row[2 * k + 1];
        const DPoint& b = row[2 * k + 2];
        const double dLength = Distance(a, b);
        EXPECT_LE(dLength, dStep + 1e-6) << k;
        const DPoint left{(b.y - a.y) / dLength, -(b.x - a.x) / dLength};
        const double dSide = k < nLinks ? 1.0 : -1.0;
        EXPECT_NEAR(eye.x, (a.x + b.x) / 2 + left.x * dLength / 4 * dSide, 1e-6) << k;
        EXPECT_NEAR(eye.y, (a.y + b.y) / 2 + left.y * dLength / 4 * dSide, 1e-6) << k;
    }
}

// The square sewn with the chenille only; each case changes the record from the page's defaults.
struct ChenilleCase
{
    const char* pszName;
    std::function<void(EFFECT_CHENILLE&)> set;
    std::vector<double> insets;  // of the rows, millimetres
    std::vector<int> kinds;      // 1 loop, 2 chain
    double dLoop = 20.0, dChain = 30.0;
    bool bClockwise = true;
};
}  // namespace

TEST(EngineEffects, ChenilleSewsLoopAndChainRows)
{
    const std::vector<double> fill = {2.8, 5.6, 8.4, 11.2, 14.0, 16.8, 19.6};
    auto with = [](std::vector<double> front, const std::vector<double>& rest) {
        front.insert(front.end(), rest.begin(), rest.end());
        return front;
    };
    const ChenilleCase cases[] = {
        {"the page's defaults: loops on the outline, chain 3.6 mm in, loops 1.8 mm in, then the fill every 2.8 mm",
         [](EFFECT_CHENILLE&) {}, with({0.0, 3.6, 1.8}, fill), {1, 2, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"counter-clockwise", [](EFFECT_CHENILLE& c) { c.byDirection = 1; }, with({0.0, 3.6, 1.8}, fill),
         {1, 2, 1, 1, 1, 1, 1, 1, 1, 1}, 20.0, 30.0, false},
        {"loop step 3 mm, chain step 2 mm", [](EFFECT_CHENILLE& c) { c.dLoopStep = 30; c.dChainStep = 20; },
         with({0.0, 3.6, 1.8}, fill), {1, 2, 1, 1, 1, 1, 1, 1, 1, 1}, 30.0, 20.0},
        {"fill offset 5 mm, no rows before", [](EFFECT_CHENILLE& c) {
             c.dFillOffset = 5.0;
             c.byBeforeKind[0] = c.byBeforeKind[1] = c.byBeforeKind[2] = 0;
         },
         {5.0, 10.0, 15.0}, {1, 1, 1}},
        {"a chain row on the outline after the fill", [](EFFECT_CHENILLE& c) {
             c.byBeforeKind[0] = c.byBeforeKind[1] = c.byBeforeKind[2] = 0;
             c.byAfterKind[0] = 2;
         },
         with(fill, {0.0}), {1, 1, 1, 1, 1, 1, 1, 2}},
        {"steps of 0 and a fill offset of 0 take the page's 2.0, 3.0 and 2.8 mm", [](EFFECT_CHENILLE& c) {
             c.dLoopStep = c.dChainStep = c.dFillOffset = 0.0;
         },
         with({0.0, 3.6, 1.8}, fill), {1, 2, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    const EffectDefaults defaults;
    const std::vector<STITCH_PT> plain = CObjectStitcher::Generate(*Square(defaults));
    for (const ChenilleCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        std::unique_ptr<CDesignObject> square = Square(defaults);
        square->effect.chenille.bOn = 1;
        square->effect.chenille.byKind = 1;
        c.set(square->effect.chenille);
        const std::vector<std::vector<DPoint>> rows = JumpRows(CObjectStitcher::Generate(*square));
        ASSERT_EQ(rows.size(), c.insets.size());
        for (size_t r = 0; r < rows.size(); ++r)
        {
            SCOPED_TRACE(r);
            EXPECT_NEAR(InsetOf(rows[r].front()), 10.0 * c.insets[r], 1e-3);
            if (c.kinds[r] == 2)
                CheckChain(rows[r], c.dChain);
            else
                CheckLoops(rows[r], c.dLoop);
            std::vector<DPoint> ring;
            for (size_t i = 0; i < rows[r].size(); i += c.kinds[r] == 2 ? 2 : 3)
                ring.push_back(rows[r][i]);
            EXPECT_EQ(ShoelaceArea(ring) > 0.0, c.bClockwise) << "clockwise as seen, y down";
        }
    }
    // Both: the body, then the chenille; the body only, or the effect off: the body as it was.
    std::unique_ptr<CDesignObject> square = Square(defaults);
    square->effect.chenille.bOn = 1;
    square->effect.chenille.byKind = 1;
    const std::vector<STITCH_PT> chenille = CObjectStitcher::Generate(*square);
    square->effect.chenille.byKind = 2;
    const std::vector<STITCH_PT> both = CObjectStitcher::Generate(*square);
    ASSERT_EQ(both.size(), plain.size() + chenille.size());
    Unchanged(plain, std::vector<STITCH_PT>(both.begin(), both.begin() + static_cast<std::ptrdiff_t>(plain.size())));
    Unchanged(chenille, std::vector<STITCH_PT>(both.begin() + static_cast<std::ptrdiff_t>(plain.size()), both.end()));
    square->effect.chenille.byKind = 0;
    Unchanged(plain, CObjectStitcher::Generate(*square));
    square->effect.chenille.byKind = 1;
    square->effect.chenille.bOn = 0;
    Unchanged(plain, CObjectStitcher::Generate(*square));
    // A run line has no area for it.
    std::unique_ptr<CDesignObject> line = OneStitch(defaults);
    const std::vector<STITCH_PT> run = CObjectStitcher::Generate(*line);
    line->effect.chenille.bOn = 1;
    Unchanged(run, CObjectStitcher::Generate(*line));
}

namespace
{
// A trapezoid 60 mm wide at the bottom and 40 mm at the top, 20 mm high, with the tatami underlay in rows along x
// (3 mm apart, 0.8 mm inside the outline).
std::unique_ptr<CDesignObject> Trapezoid(const Defaults& defaults)
{
    std::unique_ptr<CDesignObject> fill = defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI,
                                                        {{Pt(0, 200), Pt(600, 200), Pt(500, 0), Pt(100, 0)}});
    fill->effect.underlay.bOn = fill->effect.underlay.bTatami = 1;
    fill->effect.underlay.dTatamiAngle = 0.0;
    return fill;
}

// The underlay's turns: each pair of neighbouring stitches that leaves one row for the next (sharp: through the
// tip between them).
struct Turn
{
    DPoint end, tip, start;
    bool bTip;
};

std::vector<Turn> Turns(const std::vector<STITCH_PT>& underlay)
{
    std::vector<Turn> turns;
    for (size_t i = 1; i < underlay.size(); ++i)
    {
        if (IsJump(underlay[i]) || underlay[i].y == underlay[i - 1].y)
            continue;
        const bool bTip = i + 1 < underlay.size() && underlay[i + 1].y != underlay[i].y && !IsJump(underlay[i + 1]);
        turns.push_back(Turn{P(underlay[i - 1]), P(underlay[i]), P(underlay[bTip ? i + 1 : i]), bTip});
        i += bTip ? 1 : 0;
    }
    return turns;
}

std::vector<STITCH_PT> TatamiUnderlay(const Defaults& defaults, int nGap)
{
    std::unique_ptr<CDesignObject> fill = Trapezoid(defaults);
    const std::vector<STITCH_PT> plain = [&] {
        std::unique_ptr<CDesignObject> bare = Trapezoid(defaults);
        bare->effect.underlay.bOn = 0;
        return CObjectStitcher::Generate(*bare);
    }();
    fill->effect.underlay.byGapType = static_cast<BYTE>(nGap);
    const std::vector<STITCH_PT> with = CObjectStitcher::Generate(*fill);
    return std::vector<STITCH_PT>(with.begin(), with.begin() + static_cast<std::ptrdiff_t>(UnderlayCount(plain, with)));
}

double Sewn(const std::vector<STITCH_PT>& stitches)
{
    double dLength = 0.0;
    for (size_t i = 1; i < stitches.size(); ++i)
        dLength += Distance(P(stitches[i - 1]), P(stitches[i]));
    return dLength;
}
}  // namespace

TEST(EngineEffects, UnderlayGapTypeShapesTheTurns)
{
    const double MOVED_ASIDE = 5.0;
    const EffectDefaults defaults;
    const std::vector<STITCH_PT> chisel = TatamiUnderlay(defaults, 0);
    const std::vector<STITCH_PT> square = TatamiUnderlay(defaults, 1);
    const std::vector<STITCH_PT> sharp = TatamiUnderlay(defaults, 2);
    const std::vector<Turn> chiselTurns = Turns(chisel), squareTurns = Turns(square), sharpTurns = Turns(sharp);
    ASSERT_GE(chiselTurns.size(), 5u);
    // Chisel: the rows end on the slanted outline, the turns slant with it (1 across for 2 up).
    for (const Turn& turn : chiselTurns)
    {
        EXPECT_FALSE(turn.bTip);
        EXPECT_NEAR(std::fabs(turn.start.x - turn.end.x), 15.0, TOLERANCE);
    }
    // Square: the longer row cut back level with the shorter, the turn straight across the rows (an end that would
    // be a third penetration beside the cover's moved along its row by less than half a millimetre).
    ASSERT_EQ(squareTurns.size(), chiselTurns.size());
    for (size_t i = 0; i < squareTurns.size(); ++i)
    {
        const Turn& turn = squareTurns[i];
        EXPECT_FALSE(turn.bTip);
        EXPECT_NEAR(turn.start.x, turn.end.x, MOVED_ASIDE) << i;
        const double xInner = turn.end.x > 300 ? std::min(chiselTurns[i].end.x, chiselTurns[i].start.x)
                                               : std::max(chiselTurns[i].end.x, chiselTurns[i].start.x);
        EXPECT_NEAR(turn.end.x, xInner, 1e-6) << i;
    }
    // Sharp triangle: both rows one spacing (3 mm) short of the square cut, the turn through a point on it midway.
    ASSERT_EQ(sharpTurns.size(), chiselTurns.size());
    for (size_t i = 0; i < sharpTurns.size(); ++i)
    {
        const Turn& turn = sharpTurns[i];
        ASSERT_TRUE(turn.bTip) << i;
        const double dOut = turn.tip.x > 300 ? 1.0 : -1.0;
        EXPECT_NEAR(turn.tip.x, squareTurns[i].end.x, 1e-6) << i;
        EXPECT_NEAR(turn.tip.y, (turn.end.y + turn.start.y) / 2.0, 1e-6) << i;
        EXPECT_NEAR(turn.end.x, turn.tip.x - 30.0 * dOut, MOVED_ASIDE) << i;
        EXPECT_NEAR(turn.start.x, turn.tip.x - 30.0 * dOut, MOVED_ASIDE) << i;
    }
    EXPECT_LT(Sewn(square), Sewn(chisel));
    // Any other value sews as chisel.
    Unchanged(chisel, TatamiUnderlay(defaults, 3));
    Unchanged(chisel, TatamiUnderlay(defaults, 255));
}

CPolyline Line(const std::vector<su_dPOINT>& points)
{
    std::vector<DPoint> line;
    for (const su_dPOINT& p : points)
        line.push_back(DPoint{p.x, p.y});
    return CPolyline(std::move(line));
}

// Where a column's top stitches begin, as the letters need it to lay their needle points among those sewn before:
// on the cover's first needle point, after every underlay pass and the way on from the last, whichever end the
// cover starts from.
TEST(EngineEffects, SatinColumnsTellWhereTheTopStitchesBegin)
{
    const struct
    {
        const char* pszName;
        std::function<std::unique_ptr<CDesignObject>(const Defaults&)> fixture;
        std::function<void(EFFECT_UNDERLAY&)> underlay;
    } cases[] = {
        {"no underlay", Column, [](EFFECT_UNDERLAY&) {}},
        {"edge run", Column, [](EFFECT_UNDERLAY& u) { u.bEdgeRun = 1; }},
        {"centre run", Column, [](EFFECT_UNDERLAY& u) { u.bVertical = 1; }},
        {"edge run and zigzag", Column, [](EFFECT_UNDERLAY& u) { u.bEdgeRun = u.bZigzag = 1; }},
        {"tatami and double zigzag", Column, [](EFFECT_UNDERLAY& u) { u.bTatami = u.bZigzag = u.byZigzagType = 1; }},
        {"a thin column's edge run", ThinColumn, [](EFFECT_UNDERLAY& u) { u.bEdgeRun = 1; }},
    };
    const EffectDefaults defaults;
    for (const auto& c : cases)
        for (const bool bForwards : {false, true})
        {
            SCOPED_TRACE(testing::Message() << c.pszName << (bForwards ? ", forwards" : ""));
            const std::unique_ptr<CDesignObject> column = c.fixture(defaults);
            const std::vector<SatinRails> rails = {
                CSatinStitcher::Rails(Line(column->contours[0]), Line(column->contours[1]))};
            CNeedlePoints placedPlain(CNeedlePoints::SPACING), placedWith(CNeedlePoints::SPACING);
            const std::vector<STITCH_PT> plain =
                CObjectStitcher::SatinColumns(*column, column->effect, rails, placedPlain);
            STITCH_EFFECT effect = column->effect;
            effect.underlay.bOn = 1;
            c.underlay(effect.underlay);
            size_t nTop = SIZE_MAX;
            const std::vector<STITCH_PT> with =
                CObjectStitcher::SatinColumns(*column, effect, rails, placedWith, nullptr, bForwards, &nTop);
            ASSERT_EQ(nTop, with.size() - plain.size());
            const bool bBack = !bForwards && with[nTop].x == plain.back().x;
            for (size_t k = 0; k < plain.size(); ++k)
            {
                const STITCH_PT& expected = plain[bBack ? plain.size() - 1 - k : k];
                ASSERT_TRUE(with[nTop + k].x == expected.x && with[nTop + k].y == expected.y) << k;
            }
            if (nTop > 0)
            {
                EXPECT_FALSE(IsJump(with[nTop])) << "the cover goes on from the underlay";
            }
        }
}

TEST(EngineEffects, ZigzagLengthSplitsTheUnderlaysZigzag)
{
    // The column's zigzag runs between y = 8 and 52, 15 needle points evenly along the 40 mm: stitches of 5.25 mm.
    const double dZig = std::hypot(400.0 / 14, 44.0);
    const struct
    {
        double dLength;  // millimetres
        int nPieces;     // per zigzag stitch
    } cases[] = {{6.0, 1}, {3.0, 2}, {1.0, 6}, {1e9, 1}, {0.0, 2}, {-5.0, 2}, {std::nan(""), 2}};  // 0: 4 mm
    const EffectDefaults defaults;
    const std::vector<STITCH_PT> plain = CObjectStitcher::Generate(*Column(defaults));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.dLength);
        std::unique_ptr<CDesignObject> column = Column(defaults);
        column->effect.underlay.bOn = column->effect.underlay.bZigzag = 1;
        column->effect.underlay.dZigzagLength = c.dLength;
        const std::vector<STITCH_PT> with = CObjectStitcher::Generate(*column);
        // Every other split stitch's pieces shifted by half a piece: one more, a half at each end.
        const size_t nUnderlay = UnderlayCount(plain, with);
        const size_t nShifted = c.nPieces > 1 ? 7 : 0;
        EXPECT_EQ(nUnderlay, 1 + 14 * static_cast<size_t>(c.nPieces) + nShifted);
        for (size_t i = 1; i < nUnderlay; ++i)
            EXPECT_LE(Distance(P(with[i - 1]), P(with[i])), dZig / c.nPieces + 0.1) << i;
    }
}

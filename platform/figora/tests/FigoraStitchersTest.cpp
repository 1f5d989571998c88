// The stitchers measured on objects made through the engine's exported calls, as the tools' clicks make them, with
// their records changed through the property calls: satin on regions, towel loops inside the outline, tatami on a
// centre line, runs from corner to corner (motif copies, run lines, sequins, underlay edge runs), hostile record
// values brought into the pages' ranges, and the underlay's kinds when it is switched on without one.
#include "CPolyline.h"
#include "FigoraBoard.h"
#include "InputTool.h"
#include "ListHelpers.h"
#include "Needlora.h"
#include "RecordBounds.h"
#include "StitchFixtures.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

namespace
{
const int ENTER = 13;
const double BACK_THE_WAY = 0.99;  // the cosine between a loop's legs, a needle step apart at the row

struct At
{
    double x, y;
    bool bCurve = false;
};
using Outline = std::vector<At>;

struct Shape
{
    const char* name;
    std::vector<Outline> outlines;  // the outline, then its holes
};

// A circle through four clicks, two of them curve points (arcs through three clicks).
Outline Circle(double cx, double cy, double r)
{
    return {{cx + r, cy}, {cx, cy + r, true}, {cx - r, cy}, {cx, cy - r, true}};
}

Outline Box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The shapes a digitiser fills (logical units, 0.1 mm): a 50 mm disc, a ring round a 20 mm hole, a B with two
// counters, a U and a 40 mm square.
const Shape DISC{"disc", {Circle(300, 300, 250)}};
const Shape RING{"ring", {Circle(300, 300, 250), Circle(300, 300, 100)}};
const Shape LETTER_B{"B",
                     {{{0, 0}, {200, 0}, {260, 60}, {220, 150}, {270, 230}, {210, 300}, {0, 300}},
                      Box(50, 50, 170, 120),
                      Box(50, 180, 180, 250)}};
const Shape LETTER_U{"U", {{{0, 0}, {60, 0}, {60, 200}, {140, 200}, {140, 0}, {200, 0}, {200, 260}, {0, 260}}}};
const Shape SQUARE{"square", {Box(0, 0, 400, 400)}};

double Length(const STITCH_PT& a, const STITCH_PT& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool IsJump(const STITCH_PT& stitch)
{
    return get_pos_run(stitch) == StitchFlags::RUN_JUMP;
}

bool AllFinite(const std::vector<STITCH_PT>& stitches)
{
    return std::all_of(stitches.begin(), stitches.end(),
                       [](const STITCH_PT& s) { return std::isfinite(s.x) && std::isfinite(s.y); });
}

// The object's outlines flattened, for the inside test.
std::vector<std::vector<su_dPOINT>> Rings(const CDesignObject& object)
{
    std::vector<std::vector<su_dPOINT>> rings;
    for (const std::vector<su_dPOINT>& contour : object.contours)
    {
        rings.emplace_back();
        const CPolyline ring = CPolyline::Flatten(contour, true);
        for (const DPoint& p : ring.Points())
            rings.back().push_back(Pt(p.x, p.y));
    }
    return rings;
}

// How many of the object's needle points lie farther than dTolerance outside its outline.
size_t PointsOutside(const CDesignObject& object, double dTolerance)
{
    const std::vector<std::vector<su_dPOINT>> rings = Rings(object);
    return std::count_if(object.stitches.begin(), object.stitches.end(),
                         [&](const STITCH_PT& s) { return !InsideRings(s.x, s.y, rings, dTolerance); });
}

// The heights of the rows (at the fill angle 0): where a stitch runs level.
std::set<double> RowHeights(const CDesignObject& object)
{
    std::set<double> heights;
    for (size_t i = 1; i < object.stitches.size(); ++i)
        if (!IsJump(object.stitches[i]) && std::fabs(object.stitches[i].y - object.stitches[i - 1].y) < 0.01 &&
            Length(object.stitches[i - 1], object.stitches[i]) > 5.0)
            heights.insert(std::round(object.stitches[i].y * 100.0) / 100.0);
    return heights;
}

bool HasNeedlePointAt(const CDesignObject& object, double x, double y, double dTolerance = 0.1)
{
    return std::any_of(object.stitches.begin(), object.stitches.end(),
                       [&](const STITCH_PT& s) { return std::hypot(s.x - x, s.y - y) <= dTolerance; });
}

class Stitchers : public Board
{
protected:
    void Place(const At& at)
    {
        context.ptCursor.x = at.x;
        context.ptCursor.y = at.y;
        if (at.bCurve)
            OnRButtonDown_Draw(&context);
        else
            OnLButtonDown_Draw(&context);
    }
    // The tool's clicks, outline by outline (a fill's holes after its outline), then Enter as the tool takes it.
    CDesignObject& Draw(int nInsertType, const std::vector<Outline>& outlines)
    {
        context.nArcMode = 2;
        context.nInsertType = nInsertType;
        for (const Outline& outline : outlines)
        {
            for (const At& at : outline)
                Place(at);
            Key(ENTER);
        }
        if (nInsertType == InputTool::INSERT_FILL)
            Key(ENTER);  // Enter on the empty next hole commits
        context.nInsertType = -1;
        return *Objects().back();
    }
    CDesignObject& Region(const Shape& shape) { return Draw(InputTool::INSERT_FILL, shape.outlines); }
    // A centre-line satin of three clicks with one corner.
    CDesignObject& CentreLine() { return Draw(InputTool::INSERT_CENTRE_SATIN, {{{0, 0}, {400, 0}, {400, 300}}}); }

    // The selected object's records changed as the object sheet changes them.
    void Change(const std::function<void(DRAW_STATE&, STITCH_FILL&, STITCH_EFFECT&)>& edit)
    {
        int nType = 0;
        DRAW_STATE state;
        STITCH_FILL fill;
        STITCH_EFFECT effect;
        ASSERT_TRUE(GetObjProperty_Draw(&context, nType, state, fill, effect));
        edit(state, fill, effect);
        SetObjProperty_Draw(&context, nType, state, fill, effect);
    }
    void Code(BYTE byCode)
    {
        Change([byCode](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT&) { fill.byStitchType = byCode; });
    }
};
}  // namespace

// Satin on a region: one stitch across each row piece, split by the satin page's auto split at its length (no
// piece longer), its auto spacing taking the table's spacing for the row's length and its overlap sewing back at
// the exit, as on a column.
TEST_F(Stitchers, SatinOnARegionFollowsTheSatinPage)
{
    for (const Shape& shape : {DISC, RING, LETTER_B, LETTER_U, SQUARE})
    {
        SCOPED_TRACE(shape.name);
        const CDesignObject& region = Region(shape);
        Change([](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT&) {
            fill.byStitchType = STITCH_FILL::CODE_SATIN;
            fill.tatami.dLength = 2.0;  // the travel runs' length, shorter than any split here
        });
        auto longestRow = [&] {
            double dLongest = 0.0;
            for (size_t i = 1; i < region.stitches.size(); ++i)
                if (!IsJump(region.stitches[i]) && std::fabs(region.stitches[i].y - region.stitches[i - 1].y) < 0.01)
                    dLongest = std::max(dLongest, Length(region.stitches[i - 1], region.stitches[i]));
            return dLongest;
        };
        EXPECT_GT(longestRow(), 85.0) << "without auto split the rows sew whole, up to the longest stitch";
        for (const double dSplit : {7.0, 4.0, 2.5})
            for (const double dRandom : {0.0, 0.37})
            {
                Change([&](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT&) {
                    fill.satin.bAutoSplit = 1;
                    fill.satin.dSplitLength = dSplit;
                    fill.satin.dSplitRandom = dRandom;
                });
                EXPECT_LE(longestRow(), dSplit * 10.0 + 1e-6) << dSplit << " mm, randomness " << dRandom;
                EXPECT_GT(longestRow(), dSplit * 10.0 * 0.6);
            }
        EXPECT_EQ(PointsOutside(region, 3.0), 0u);

        // Overlap: three more stitches back over the last needle points.
        const std::vector<STITCH_PT> before = region.stitches;
        Change([](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT&) { fill.satin.byOverlap = 3; });
        ASSERT_EQ(region.stitches.size(), before.size() + 3);
        for (size_t k = 0; k < 3; ++k)
            EXPECT_EQ(region.stitches[before.size() + k].x, before[before.size() - 2 - k].x);

        // Auto spacing: the rows lie closer, as the table's spacing for long rows is below the page's 0.4 mm.
        Change([](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT&) {
            fill.satin.bAutoSplit = 0;
            fill.satin.byOverlap = 0;
            fill.satin.dSpacing = 0.4;
        });
        const size_t nRows = RowHeights(region).size();
        Change([](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT&) { fill.satin.byCarried = 1; });
        EXPECT_GT(RowHeights(region).size(), nRows * 1.05);
    }
}

// Towel loops stay inside the outline: near the edge they turn inwards or are shortened, at the page's default
// and largest length (to the whole rows nearest it: 3.6 and 15.2 mm).
TEST_F(Stitchers, TowelLoopsStayInsideTheOutline)
{
    for (const Shape& shape : {DISC, RING, LETTER_B, LETTER_U})
        for (const double dLength : {3.6, RecordBounds::TOWEL_LENGTH.dMax})
        {
            SCOPED_TRACE(std::string(shape.name) + " " + std::to_string(dLength));
            const CDesignObject& region = Region(shape);
            Change([&](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT&) {
                fill.byStitchType = STITCH_FILL::CODE_TOWEL;
                fill.towel.dLength = dLength;
            });
            EXPECT_EQ(PointsOutside(region, 3.0), 0u) << region.stitches.size();
            // A loop's tip: the stitch after it runs back the way the one before came (into the next needle point
            // of the row); a loop longer than the longest stitch goes out and back in two or three pieces (their
            // split points staggered from loop to loop), its length the way back along its line to where it left the
            // row.
            const std::vector<STITCH_PT>& st = region.stitches;
            auto isTip = [&](size_t i) {
                const double ax = st[i].x - st[i - 1].x, ay = st[i].y - st[i - 1].y;
                const double bx = st[i + 1].x - st[i].x, by = st[i + 1].y - st[i].y;
                return ax * bx + ay * by < -BACK_THE_WAY * std::hypot(ax, ay) * std::hypot(bx, by);
            };
            auto loopLength = [&](size_t i) {
                double dLoop = Length(st[i], st[i - 1]);
                for (size_t k = 2; k <= 3; ++k)
                {
                    const double dCross = (st[i - 1].x - st[i].x) * (st[i - k].y - st[i].y) -
                                          (st[i - 1].y - st[i].y) * (st[i - k].x - st[i].x);
                    if (std::fabs(dCross) > 1e-6 * Length(st[i], st[i - 1]) * Length(st[i], st[i - k]))
                        break;
                    dLoop = Length(st[i], st[i - k]);
                }
                return dLoop;
            };
            size_t nLoops = 0;
            for (size_t i = 3; i + 1 < st.size(); ++i)
                if (isTip(i) && loopLength(i) > dLength * 10.0 * 0.99)
                    ++nLoops;
            EXPECT_GT(nLoops, region.stitches.size() / 10) << "loops away from the edge keep their full length";
        }
}

// Tatami on a centre-line satin fills the column between its rails with the tatami page's values.
TEST_F(Stitchers, TatamiOnACentreLineFollowsTheTatamiPage)
{
    const CDesignObject& line = CentreLine();
    Change([](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT& effect) {
        fill.byStitchType = STITCH_FILL::CODE_TATAMI;
        effect.underlay.bOn = 0;
    });
    struct
    {
        double dSpacing, dLength;
    } cases[] = {{0.3, 4.0}, {0.6, 4.0}, {1.5, 4.0}, {0.6, 2.0}};
    std::set<size_t> counts;
    for (const auto& c : cases)
    {
        Change([&](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT&) {
            fill.tatami.dSpacing = c.dSpacing;
            fill.tatami.dLength = c.dLength;
            fill.tatami.dMinSpacing = 0.1;
        });
        counts.insert(line.stitches.size());
        // The rows (at the fill angle 0) one spacing apart, no stitch along them longer than the length.
        const std::set<double> rows = RowHeights(line);
        ASSERT_GT(rows.size(), 2u);
        const std::vector<double> heights(rows.begin(), rows.end());
        EXPECT_NEAR(heights[1] - heights[0], c.dSpacing * 10.0, 0.02) << c.dSpacing;
        double dLongest = 0.0;
        for (size_t i = 1; i < line.stitches.size(); ++i)
            if (!IsJump(line.stitches[i]) && std::fabs(line.stitches[i].y - line.stitches[i - 1].y) < 0.01)
                dLongest = std::max(dLongest, Length(line.stitches[i - 1], line.stitches[i]));
        EXPECT_LE(dLongest, c.dLength * 10.0 * 1.5) << c.dLength << " mm: a row's end stitch within a quarter more";
        // Within the 3 mm column round the centre line (its mitred corner reaches half a width further).
        for (const STITCH_PT& s : line.stitches)
        {
            const double dToLine = std::min(std::hypot(std::clamp(s.x, 0.0, 400.0) - s.x, s.y),
                                            std::hypot(s.x - 400.0, std::clamp(s.y, 0.0, 300.0) - s.y));
            EXPECT_LE(dToLine, 15.0 * std::sqrt(2.0) + 0.5) << s.x << ", " << s.y;
        }
    }
    EXPECT_EQ(counts.size(), std::size(cases)) << "every change of the page changes the stitches";
}

// A rectangle made a motif (新建主题) and sewn as a motif fill of 3 x 3 mm copies on a 40 mm square: every copy
// inside the square has a needle point on each of its four corners.
TEST_F(Stitchers, MotifCopiesKeepTheirCorners)
{
    Draw(InputTool::INSERT_RECTANGLE, {{{0, 0}, {100, 60}}});
    BYTE* pBuffer = nullptr;
    long nLength = 0;
    ASSERT_GT(GetMotifLibData_Draw(&context, &pBuffer, nLength, 0), 0);
    CList<su_dPOINT> points;
    CList<GROUP_INDEX> groups;
    ASSERT_GT(GetLibVectorData_Draw(&context, pBuffer, nLength, points, groups), 0);
    delete[] pBuffer;
    const CDesignObject& square = Region(SQUARE);
    for (const double dRun : {2.5, 2.0, 1.3})
    {
        Change([&](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT& effect) {
            fill.byStitchType = STITCH_FILL::CODE_MOTIF;
            CopyPointList(&fill.motif.lstPoint, &points);
            CopyGroupIndexList(&fill.motif.lstGroup, &groups);
            fill.motif.dWidth = fill.motif.dHeight = 3.0;
            fill.motif.dColSpacing = fill.motif.dRowSpacing = 4.0;
            fill.run.dLength = dRun;
            effect.underlay.bOn = 0;
            effect.compensate.bOn = 0;
        });
        size_t nMissing = 0;
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col)
            {
                const double cx = 20.0 + 40.0 * col, cy = 20.0 + 40.0 * row;
                for (const double dx : {-15.0, 15.0})
                    for (const double dy : {-15.0, 15.0})
                        nMissing += HasNeedlePointAt(square, cx + dx, cy + dy) ? 0 : 1;
            }
        EXPECT_EQ(nMissing, 0u) << dRun << " mm run";
    }
}

// Runs along outlines with corners go from corner to corner, each side in equal stitches of at most the length:
// a run line, the sequins' run along a region's outline and the edge-run underlay.
TEST_F(Stitchers, RunsAlongCorneredOutlinesSewCornerToCorner)
{
    // Equal stitches on each side between corners; every corner a needle point.
    auto sidesEven = [](const std::vector<STITCH_PT>& stitches, const std::vector<DPoint>& corners, double dMax) {
        std::vector<double> lengths;
        for (size_t i = 1; i < stitches.size(); ++i)
        {
            if (IsJump(stitches[i]) || IsJump(stitches[i - 1]))
                continue;
            lengths.push_back(Length(stitches[i - 1], stitches[i]));
        }
        for (double d : lengths)
            EXPECT_LE(d, dMax + 1e-6);
        for (const DPoint& corner : corners)
            EXPECT_TRUE(std::any_of(stitches.begin(), stitches.end(), [&](const STITCH_PT& s) {
                return std::hypot(s.x - corner.x, s.y - corner.y) < 0.01;
            })) << corner.x << ", " << corner.y;
    };

    const CDesignObject& line = Draw(InputTool::INSERT_RUN_LINE, {{{0, 0}, {100, 0}, {100, 73}, {31, 73}}});
    sidesEven(line.stitches, {{100, 0}, {100, 73}}, 25.0);
    // 100 / 25: four stitches of 25; 73: three of 24.33; 69: three of 23.
    std::vector<double> lengths;
    for (size_t i = 1; i < line.stitches.size(); ++i)
        lengths.push_back(Length(line.stitches[i - 1], line.stitches[i]));
    ASSERT_EQ(lengths.size(), 10u);
    for (size_t i = 4; i < 7; ++i)
        EXPECT_NEAR(lengths[i], 73.0 / 3.0, 1e-9);
    for (size_t i = 7; i < 10; ++i)
        EXPECT_NEAR(lengths[i], 69.0 / 3.0, 1e-9);

    // Sequins along a square's outline: the run between the drops turns at the corners.
    CDesignObject& square = Region(Shape{"square", {Box(0, 0, 170, 170)}});
    Change([](DRAW_STATE&, STITCH_FILL&, STITCH_EFFECT& effect) {
        effect.sequin.bOn = 1;
        effect.underlay.bOn = 0;
    });
    const auto firstDrop = std::find_if(square.stitches.begin(), square.stitches.end(),
                                        [](const STITCH_PT& s) { return get_pos_big(s) == 16; });
    ASSERT_NE(firstDrop, square.stitches.end());
    const std::vector<STITCH_PT> sequins(firstDrop, square.stitches.end());
    for (const DPoint& corner : std::vector<DPoint>{{170, 0}, {170, 170}, {0, 170}})
        EXPECT_TRUE(std::any_of(sequins.begin(), sequins.end(), [&](const STITCH_PT& s) {
            return std::hypot(s.x - corner.x, s.y - corner.y) < 0.01;
        })) << corner.x << ", " << corner.y;

    // The edge run of the underlay: the inset square's corners, its sides in equal stitches.
    Change([](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT& effect) {
        effect.sequin.bOn = 0;
        effect.underlay.bOn = 1;
        effect.underlay.bEdgeRun = 1;
        effect.underlay.dEdgeInset = 1.0;
        effect.underlay.dEdgeLength = 4.0;
        fill.byStitchType = STITCH_FILL::CODE_TATAMI;
    });
    // The edge run: the object's first pass, once round the inset square back to where it started.
    const STITCH_PT& start = square.stitches.front();
    const auto back = std::find_if(square.stitches.begin() + 2, square.stitches.end(), [&](const STITCH_PT& s) {
        return std::hypot(s.x - start.x, s.y - start.y) < 0.01;
    });
    ASSERT_NE(back, square.stitches.end());
    const std::vector<STITCH_PT> edge(square.stitches.begin(), back + 1);
    std::set<double> along;
    for (const STITCH_PT& s : edge)
        if (std::fabs(s.y - 10.0) < 0.01)
            along.insert(std::round(s.x * 1000.0) / 1000.0);
    ASSERT_GE(along.size(), 5u);
    const std::vector<double> xs(along.begin(), along.end());
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i] - xs[i - 1], 150.0 / 4.0, 0.01) << "a 15 mm side in four equal stitches";
    sidesEven(edge, {{10, 10}, {160, 10}, {160, 160}, {10, 160}}, 40.0);
}

// Hostile numbers given through the property calls (never the pages or files, which keep them in range) are
// brought into the pages' ranges before anything is sewn, so each call returns with finite stitches; a number that
// is not finite changes nothing. (How long each takes: FigoraBench.)
TEST_F(Stitchers, HostileRecordsComeIntoThePagesRanges)
{
    const double HUGE_NUMBER = 1e9;
    struct Case
    {
        const char* name;
        std::function<CDesignObject&()> make;
        std::function<void(DRAW_STATE&, STITCH_FILL&, STITCH_EFFECT&)> edit;
        std::function<double(const CDesignObject&)> value;
        double dExpected;
    };
    const Case cases[] = {
        {"bevel overlap on a centre line with smart corners",
         // A corner of 45 degrees, sharper than the bevel angle: bevelled.
         [this]() -> CDesignObject& {
             return Draw(InputTool::INSERT_CENTRE_SATIN, {{{0, 0}, {400, 0}, {150, 250}}});
         },
         [&](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT& effect) {
             fill.byStitchType = STITCH_FILL::CODE_SATIN;
             effect.corner.bOn = effect.corner.bBevel = 1;
             effect.corner.dBevelAngle = 75.0;
             effect.corner.dBevelOverlap = HUGE_NUMBER;
         },
         [](const CDesignObject& o) { return o.effect.corner.dBevelOverlap; }, RecordBounds::CORNER_BEVEL_OVERLAP.dMax},
        {"text height",
         [this]() -> CDesignObject& {
             context.nInsertType = InputTool::INSERT_TEXT;
             Click(0, 100);
             context.nKey = 'A';
             OnChar_Draw(&context);
             Key(ENTER);
             context.nInsertType = -1;
             return *Objects().back();
         },
         [&](DRAW_STATE& state, STITCH_FILL&, STITCH_EFFECT&) { state.fontInfo.dHeight = HUGE_NUMBER; },
         [](const CDesignObject& o) { return o.state.fontInfo.dHeight; }, RecordBounds::FONT_HEIGHT.dMax},
        {"towel length", [this]() -> CDesignObject& { return Region(DISC); },
         [&](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT&) {
             fill.byStitchType = STITCH_FILL::CODE_TOWEL;
             fill.towel.dLength = HUGE_NUMBER;
         },
         [](const CDesignObject& o) { return o.fill.towel.dLength; }, RecordBounds::TOWEL_LENGTH.dMax},
        {"compensation", [this]() -> CDesignObject& { return Region(SQUARE); },
         [&](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT& effect) {
             fill.byStitchType = STITCH_FILL::CODE_TATAMI;
             effect.compensate.bOn = 1;
             effect.compensate.dValue = HUGE_NUMBER;
         },
         [](const CDesignObject& o) { return o.effect.compensate.dValue; }, RecordBounds::COMPENSATE.dMax},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDesignObject& object = c.make();
        Change(c.edit);
        EXPECT_EQ(c.value(object), c.dExpected);
        EXPECT_FALSE(object.stitches.empty());
        EXPECT_TRUE(AllFinite(object.stitches));
        EXPECT_LT(object.stitches.size(), 1000000u);

        // Not a number: refused whole, the object keeps its records and stitches.
        const std::vector<STITCH_PT> kept = object.stitches;
        Change([](DRAW_STATE& state, STITCH_FILL& fill, STITCH_EFFECT& effect) {
            fill.towel.dLength = std::nan("");
            fill.satin.dSpacing = 3.0;
            state.center.dWidth = 9.0;
            effect.compensate.dValue = 1.0;
        });
        EXPECT_EQ(c.value(object), c.dExpected);
        EXPECT_EQ(object.stitches.size(), kept.size());
    }

    // The default records a tool takes for a new object come into range as well.
    context.pDefStitchFill->towel.dLength = HUGE_NUMBER;
    context.pDefStitchFill->byStitchType = STITCH_FILL::CODE_TOWEL;
    const CDesignObject& drawn = Region(DISC);
    EXPECT_EQ(drawn.fill.towel.dLength, RecordBounds::TOWEL_LENGTH.dMax);
    EXPECT_EQ(PointsOutside(drawn, 3.0), 0u);
}

// The underlay's switch (U, or 自动下缝 alone on the page) sewed nothing on a new object: every kind was off. Underlay
// switched on with no kind chosen gets the passes a digitiser lays under the object, on a selected object as on a
// new one made while the defaults have it on; kinds cleared by hand afterwards stay cleared.
TEST_F(Stitchers, UnderlaySwitchedOnWithoutAKindSewsTheObjectsPasses)
{
    struct Case
    {
        const char* name;
        std::function<CDesignObject&()> make;
        BYTE bEdgeRun, bTatami, bVertical;
    };
    const Case cases[] = {
        {"region", [this]() -> CDesignObject& { return Region(SQUARE); }, 1, 1, 0},
        {"column",
         [this]() -> CDesignObject& {
             return Draw(InputTool::INSERT_SATIN_ALTERNATE, {{{0, 0}, {0, 60}, {400, 0}, {400, 60}}});
         },
         0, 0, 1},
        {"centre-line satin", [this]() -> CDesignObject& { return CentreLine(); }, 1, 0, 0},
    };
    auto expectKinds = [](const Case& c, const EFFECT_UNDERLAY& underlay) {
        EXPECT_EQ(underlay.bOn, 1);
        EXPECT_EQ(underlay.bEdgeRun, c.bEdgeRun);
        EXPECT_EQ(underlay.bTatami, c.bTatami);
        EXPECT_EQ(underlay.bVertical, c.bVertical);
        EXPECT_EQ(underlay.bZigzag, 0);
        EXPECT_EQ(underlay.bGrid, 0);
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDesignObject& object = c.make();
        ASSERT_EQ(object.effect.underlay.bOn, 0);
        const size_t nPlain = object.stitches.size();
        Change([](DRAW_STATE&, STITCH_FILL&, STITCH_EFFECT& effect) { effect.underlay.bOn = 1; });
        expectKinds(c, object.effect.underlay);
        if (c.bVertical)
        {
            EXPECT_EQ(object.effect.underlay.byVerticalCount, 1) << "one run along the middle";
        }
        EXPECT_GT(object.stitches.size(), nPlain + 10);

        Change([](DRAW_STATE&, STITCH_FILL&, STITCH_EFFECT& effect) {
            effect.underlay.bEdgeRun = effect.underlay.bTatami = effect.underlay.bVertical = 0;
        });
        EXPECT_EQ(object.effect.underlay.bOn, 1);
        EXPECT_EQ(object.stitches.size(), nPlain) << "the kinds cleared by hand";

        context.pDefStitchEffect->underlay.bOn = 1;
        expectKinds(c, c.make().effect.underlay);
        EXPECT_EQ(context.pDefStitchEffect->underlay.bEdgeRun, 0) << "the defaults keep what the pages gave them";
        context.pDefStitchEffect->underlay.bOn = 0;
    }
}

// How the row fills and the contour fill lie in their regions: tatami rows stagger from row to row, go round holes
// and into notches section by section without jumping across, keep the minimum spacing and treat narrow ends as
// the tip says; contour rings go round holes and never into them, square tips cut sharp corners, and a level moved
// in directly is Clipper's inset or none. Each rule on a small fixture (10 logical units a millimetre), measured.
#include "CContourStitcher.h"
#include "CMitreInset.h"
#include "CObjectStitcher.h"
#include "COutlineOffset.h"
#include "CTatamiStitcher.h"
#include "StitchFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace
{
using Rings = std::vector<std::vector<su_dPOINT>>;

struct Rect
{
    double dLeft, dTop, dRight, dBottom;
};

std::vector<su_dPOINT> Box(const Rect& r)
{
    return {Pt(r.dLeft, r.dTop), Pt(r.dRight, r.dTop), Pt(r.dRight, r.dBottom), Pt(r.dLeft, r.dBottom)};
}

std::vector<su_dPOINT> Polygon(std::initializer_list<std::pair<double, double>> points)
{
    std::vector<su_dPOINT> out;
    for (const auto& p : points)
        out.push_back(Pt(p.first, p.second));
    return out;
}

// A region with the holes a stitch must not cross (the hole rectangles, or the gaps of a notched outline).
struct Shape
{
    const char* pszName;
    Rings rings;
    std::vector<Rect> holes;
};

const Rect RING_HOLE{200, 200, 400, 400};

std::vector<Shape> Shapes()
{
    return {
        {"ring", {Box({0, 0, 600, 600}), Box(RING_HOLE)}, {RING_HOLE}},
        {"U", {Polygon({{0, 0}, {150, 0}, {150, 400}, {450, 400}, {450, 0}, {600, 0}, {600, 600}, {0, 600}})},
         {{150, 0, 450, 400}}},
        {"B", {Box({0, 0, 400, 600}), Box({100, 80, 300, 250}), Box({100, 350, 300, 520})},
         {{100, 80, 300, 250}, {100, 350, 300, 520}}},
        {"comb",
         {Polygon({{0, 0}, {100, 0}, {100, 300}, {200, 300}, {200, 0}, {300, 0}, {300, 300}, {400, 300}, {400, 0},
                   {500, 0}, {500, 500}, {0, 500}})},
         {{100, 0, 200, 300}, {300, 0, 400, 300}}},
        {"A", {Polygon({{0, 600}, {250, 0}, {350, 0}, {600, 600}, {450, 600}, {390, 450}, {210, 450}, {150, 600}}),
               Polygon({{240, 350}, {360, 350}, {300, 200}})},
         {{270, 290, 330, 340}, {220, 470, 380, 600}}},
    };
}

bool IsJump(const STITCH_PT& stitch)
{
    return get_pos_run(stitch) == 1;
}

// The moves after the move in: runs of jumps.
int Moves(const std::vector<STITCH_PT>& stitches)
{
    int nMoves = 0;
    for (size_t i = 1; i < stitches.size(); ++i)
        nMoves += IsJump(stitches[i]) && !IsJump(stitches[i - 1]) ? 1 : 0;
    return nMoves;
}

// Whether the segment passes through the inside of the rectangle (shrunk by dMargin).
bool Crosses(const DPoint& a, const DPoint& b, const Rect& r, double dMargin = 0.5)
{
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - (r.dLeft + dMargin), (r.dRight - dMargin) - a.x, a.y - (r.dTop + dMargin),
                         (r.dBottom - dMargin) - a.y};
    for (int k = 0; k < 4; ++k)
    {
        if (p[k] == 0.0)
        {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 < t1;
}

// Within dDistance of one of the rings.
bool Near(const DPoint& p, const Rings& rings, double dDistance)
{
    for (const std::vector<su_dPOINT>& ring : rings)
        for (size_t i = 0; i < ring.size(); ++i)
        {
            const su_dPOINT& a = ring[i];
            const su_dPOINT& b = ring[(i + 1) % ring.size()];
            if (SegmentDistance(p, DPoint{a.x, a.y}, DPoint{b.x, b.y}) <= dDistance)
                return true;
        }
    return false;
}

DPoint At(const STITCH_PT& stitch)
{
    return DPoint{stitch.x, stitch.y};
}

std::vector<CPolyline> Region(const Rings& rings)
{
    std::vector<CPolyline> region;
    for (const std::vector<su_dPOINT>& ring : rings)
        region.push_back(CPolyline::Flatten(ring, true));
    return region;
}

// The sewn needle points by row (their y, to a thousandth).
std::map<long, std::vector<double>> RowsOf(const std::vector<FillStitch>& stitches)
{
    std::map<long, std::vector<double>> rows;
    for (const FillStitch& stitch : stitches)
        if (!stitch.bTravel)
            rows[std::lround(stitch.point.y * 1000.0)].push_back(stitch.point.x);
    return rows;
}

bool AllFinite(const std::vector<STITCH_PT>& stitches)
{
    return std::all_of(stitches.begin(), stitches.end(),
                       [](const STITCH_PT& s) { return std::isfinite(s.x) && std::isfinite(s.y); });
}
}  // namespace

TEST(TatamiRows, TheDefaultRecordStaggersEveryRowFromTheOneBefore)
{
    // A 60 x 60 mm square with the default record: no two rows one after the other share a needle point's x.
    const Defaults defaults;
    const std::unique_ptr<CDesignObject> square =
        defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI, {Box({0, 0, 600, 600})});
    std::map<long, std::set<long>> rows;
    for (const STITCH_PT& stitch : CObjectStitcher::Generate(*square))
        if (stitch.x > 1e-6 && stitch.x < 600 - 1e-6)  // the ends lie on the outline
            rows[std::lround(stitch.y * 1000)].insert(std::lround(stitch.x * 1000));
    ASSERT_EQ(rows.size(), 150u);
    int nShared = 0;
    for (auto row = std::next(rows.begin()); row != rows.end(); ++row)
        for (long x : row->second)
            nShared += std::prev(row)->second.count(x) != 0 ? 1 : 0;
    EXPECT_EQ(0, nShared);

    // Each row's grid moves on from the row before by A, then B, in turn (fractions of the 4 mm stitch).
    const struct
    {
        double dA, dB;
        double dFirstStep, dSecondStep;  // logical units, modulo the stitch length
    } cases[] = {
        {0.25, 0.25, 10, 10}, {0.5, 0.0, 20, 0},  {0.25, 0.5, 10, 20},         {0.0, 0.0, 0, 0},
        {-0.25, 0.0, 30, 0},  {1.25, 2.0, 10, 0}, {NAN, INFINITY, 0, 0}, {1e300, -1e300, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.dA << " / " << c.dB);
        STITCH_TATAMI tatami;
        tatami.dOffsetA = c.dA;
        tatami.dOffsetB = c.dB;
        CTatamiStitcher::Rows grid;
        grid.dSpacing = 4;
        grid.dLength = 40;
        const std::map<long, std::vector<double>> byRow =
            RowsOf(CTatamiStitcher::Stitch(Region({Box({0, 0, 400, 100})}), grid, tatami));
        ASSERT_EQ(byRow.size(), 25u);
        std::vector<double> phases;  // of each row's second needle point, the first grid point inside
        for (const auto& row : byRow)
        {
            std::vector<double> xs = row.second;
            std::sort(xs.begin(), xs.end());
            phases.push_back(std::fmod(xs[1], 40.0));
        }
        for (size_t r = 1; r < phases.size(); ++r)
        {
            const double dStep = std::fmod(phases[r] - phases[r - 1] + 80.0, 40.0);
            EXPECT_NEAR(std::fmod(r % 2 == 1 ? c.dFirstStep : c.dSecondStep, 40.0), dStep, 1e-6) << r;
        }
    }
}

TEST(TatamiRows, NeedlePointsMoveWithTheRegion)
{
    CTatamiStitcher::Rows rows;
    rows.dSpacing = 4;
    rows.dLength = 40;
    rows.dAngle = 30;
    STITCH_TATAMI tatami;
    tatami.dOffsetA = tatami.dOffsetB = 0.25;
    const Rings rings = {Box({0, 0, 300, 200}), Box({100, 60, 180, 120})};
    const std::vector<FillStitch> here = CTatamiStitcher::Stitch(Region(rings), rows, tatami);
    Rings moved = rings;
    for (std::vector<su_dPOINT>& ring : moved)
        for (su_dPOINT& p : ring)
            p.x += 137.25, p.y -= 53.5;
    const std::vector<FillStitch> there = CTatamiStitcher::Stitch(Region(moved), rows, tatami);
    ASSERT_EQ(here.size(), there.size());
    for (size_t i = 0; i < here.size(); ++i)
    {
        EXPECT_NEAR(here[i].point.x + 137.25, there[i].point.x, 1e-6) << i;
        EXPECT_NEAR(here[i].point.y - 53.5, there[i].point.y, 1e-6) << i;
    }
}

TEST(FillSections, RowsGoRoundHolesAndNotchesWithoutJumpingAcross)
{
    Defaults defaults;
    SetClosedOutline(defaults.fill.texture, Box({0, 0, 40, 40}));
    defaults.fill.texture.dColSpacing = defaults.fill.texture.dRowSpacing = 10.0;
    const struct
    {
        BYTE byCode;
        int nMoves;  // after the move in
    } codes[] = {
        {STITCH_FILL::CODE_TATAMI, 0}, {STITCH_FILL::CODE_SATIN, 0}, {STITCH_FILL::CODE_LINE, 0},
        {STITCH_FILL::CODE_GRID, 0},  // the second layer runs on from the first along the outline
        {STITCH_FILL::CODE_TOWEL, 0}, {STITCH_FILL::CODE_TEXTURE, 0},
    };
    for (const Shape& shape : Shapes())
        for (double dAngle : {0.0, 30.0, 90.0})
            for (const auto& code : codes)
            {
                SCOPED_TRACE(testing::Message() << shape.pszName << " at " << dAngle << " code " << int(code.byCode));
                std::unique_ptr<CDesignObject> fill =
                    defaults.Make(CDesignObject::TYPE_FILL, code.byCode, shape.rings);
                fill->dFillAngle = dAngle;
                const std::vector<STITCH_PT> stitches = CObjectStitcher::Generate(*fill);
                ASSERT_GT(stitches.size(), 50u);
                EXPECT_EQ(code.nMoves, Moves(stitches));
                // The towel's loops stand out across the rows; no move goes through a hole.
                const bool bLoops = code.byCode == STITCH_FILL::CODE_TOWEL;
                int nAcross = 0, nOutside = 0;
                for (size_t i = 1; i < stitches.size(); ++i)
                {
                    const bool bMove = IsJump(stitches[i]);
                    if (bLoops && !bMove)
                        continue;
                    const DPoint a = At(stitches[i - 1]), b = At(stitches[i]);
                    for (const Rect& hole : shape.holes)
                        nAcross += Crosses(a, b, hole, bMove ? 20.0 : 0.5) ? 1 : 0;
                    nOutside += !bMove && !InsideRings((a.x + b.x) / 2, (a.y + b.y) / 2, shape.rings, 0.5) ? 1 : 0;
                }
                EXPECT_EQ(0, nAcross);
                EXPECT_EQ(0, nOutside);
            }
}

TEST(FillSections, ARingHasAtMostTwoJumpsNoneAcrossTheHole)
{
    // Straight rows, and rows bent by the compound direction; no stitch, a jump or not, crosses the hole (a bent
    // row's chord may cut its corner by a little).
    const Defaults defaults;
    for (int nDirection : {DRAW_STATE::DIRECTION_STRAIGHT, DRAW_STATE::DIRECTION_CURVE, DRAW_STATE::DIRECTION_WAVE})
        for (double dAngle : {0.0, 30.0, 45.0, 90.0, 135.0})
        {
            SCOPED_TRACE(testing::Message() << dAngle << " direction " << nDirection);
            std::unique_ptr<CDesignObject> ring = defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI,
                                                                {Box({0, 0, 600, 600}), Box(RING_HOLE)});
            ring->dFillAngle = dAngle;
            ring->state.byCompoundDir = static_cast<BYTE>(nDirection);
            const double dMargin = nDirection == DRAW_STATE::DIRECTION_STRAIGHT ? 0.5 : 2.0;
            const std::vector<STITCH_PT> stitches = CObjectStitcher::Generate(*ring);
            int nJumps = 0;
            for (size_t i = 0; i < stitches.size(); ++i)
            {
                nJumps += IsJump(stitches[i]) && (i == 0 || !IsJump(stitches[i - 1])) ? 1 : 0;
                EXPECT_FALSE(i > 0 && Crosses(At(stitches[i - 1]), At(stitches[i]), RING_HOLE, dMargin)) << i;
            }
            EXPECT_LE(nJumps, 2) << "the move in counted";
        }
}

TEST(FillSections, RingsThatCrossNoRowChangeNothing)
{
    // A ring of no point or of one, before, between or after the others, leaves every stitch as it was: the rows
    // still find their way round the rings they cross.
    CTatamiStitcher::Rows rows;
    rows.dSpacing = 4;
    rows.dLength = 40;
    const STITCH_TATAMI tatami;
    const Rings idle = {{}, {Pt(300, 300)}};
    for (const Shape& shape : Shapes())
        for (double dAngle : {0.0, 30.0})
        {
            rows.dAngle = dAngle;
            const std::vector<CPolyline> region = Region(shape.rings);
            const std::vector<FillStitch> plain = CTatamiStitcher::Stitch(region, rows, tatami);
            for (size_t nAt = 0; nAt <= region.size(); ++nAt)
                for (const std::vector<su_dPOINT>& ring : idle)
                {
                    SCOPED_TRACE(testing::Message() << shape.pszName << " at " << dAngle << ", " << ring.size()
                                                    << " points as ring " << nAt);
                    std::vector<CPolyline> more = region;
                    more.insert(more.begin() + static_cast<std::ptrdiff_t>(nAt), CPolyline::Flatten(ring, true));
                    const std::vector<FillStitch> stitches = CTatamiStitcher::Stitch(more, rows, tatami);
                    ASSERT_EQ(plain.size(), stitches.size());
                    for (size_t i = 0; i < plain.size(); ++i)
                    {
                        EXPECT_EQ(plain[i].point.x, stitches[i].point.x) << i;
                        EXPECT_EQ(plain[i].point.y, stitches[i].point.y) << i;
                        EXPECT_EQ(plain[i].bJump, stitches[i].bJump) << i;
                        EXPECT_EQ(plain[i].bTravel, stitches[i].bTravel) << i;
                    }
                }
        }
}

TEST(FillSections, SeparatePartsAreJoinedByOneJumpEach)
{
    const Defaults defaults;
    const Rings parts = {Box({0, 0, 100, 100}), Box({300, 0, 400, 100}), Box({0, 300, 100, 400})};
    for (size_t n = 1; n <= parts.size(); ++n)
    {
        const std::unique_ptr<CDesignObject> fill = defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI,
                                                                  Rings(parts.begin(), parts.begin() + n));
        EXPECT_EQ(static_cast<int>(n) - 1, Moves(CObjectStitcher::Generate(*fill))) << n;
    }
}

// Copies next to each other in a row may clip a hole's corner when they move from one to the next; no move goes
// through a hole.
TEST(FillSections, MotifCopiesNeverJumpAcrossAHole)
{
    Defaults defaults;
    STITCH_MOTIF& motif = defaults.fill.motif;
    SetClosedOutline(motif, Box({0, 0, 30, 30}));
    motif.dColSpacing = motif.dRowSpacing = 5.0;
    for (const Shape& shape : Shapes())
    {
        SCOPED_TRACE(shape.pszName);
        const std::unique_ptr<CDesignObject> fill = defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_MOTIF,
                                                                  shape.rings);
        const std::vector<STITCH_PT> stitches = CObjectStitcher::Generate(*fill);
        ASSERT_GT(stitches.size(), 100u);
        for (size_t i = 1; i < stitches.size(); ++i)
            for (const Rect& hole : shape.holes)
                EXPECT_FALSE(Crosses(At(stitches[i - 1]), At(stitches[i]), hole, 20.0)) << i;
    }
}

TEST(TatamiRecord, MinimumSpacingKeepsTheRowsApart)
{
    // Straight rows: the gap is the spacing, or the minimum spacing when that is wider; 0, negative and not a
    // number set none; one wider than the region leaves no row, as such a spacing does.
    Defaults defaults;
    const struct
    {
        double dSpacing, dMinimum;
        size_t nRows;
    } straight[] = {
        {0.4, 0.4, 50}, {0.3, 0.0, 67}, {0.3, 0.5, 40}, {0.5, 0.3, 40},
        {0.3, -1.0, 67}, {0.3, NAN, 67}, {0.3, 1e300, 0}, {0.3, INFINITY, 67},
    };
    for (const auto& c : straight)
    {
        SCOPED_TRACE(testing::Message() << c.dSpacing << " / " << c.dMinimum);
        std::unique_ptr<CDesignObject> fill =
            defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI, {Box({0, 0, 300, 200})});
        fill->fill.tatami.dSpacing = c.dSpacing;
        fill->fill.tatami.dMinSpacing = c.dMinimum;
        std::set<long> rows;
        for (const STITCH_PT& stitch : CObjectStitcher::Generate(*fill))
            rows.insert(std::lround(stitch.y * 1000));
        EXPECT_EQ(c.nRows, rows.size());
    }

    // Rows bent by the curve direction through a narrow neck (a 60 x 60 mm outline pointed at the top and bottom,
    // 10 mm wide in its middle): square to the rows, no needle point 2 mm or more inside comes closer to another
    // row's stitch than the minimum. The 2 mm stitches' chords stray 0.007 mm from the bent rows; the steepest
    // points inside are 7 % closer than their rows' spacing.
    const Rings neck = {
        Polygon({{300, 0}, {600, 150}, {350, 300}, {600, 450}, {300, 600}, {0, 450}, {250, 300}, {0, 150}})};
    auto closest = [&](double dMinimum) {
        std::unique_ptr<CDesignObject> fill = defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI, neck);
        fill->state.byCompoundDir = DRAW_STATE::DIRECTION_CURVE;
        fill->fill.tatami.dLength = 2.0;
        fill->fill.tatami.dMinSpacing = dMinimum;
        const std::vector<STITCH_PT> stitches = CObjectStitcher::Generate(*fill);
        double dClosest = HUGE_VAL;
        for (size_t i = 1; i < stitches.size(); ++i)
        {
            if (Near(At(stitches[i]), neck, 20.0))
                continue;
            for (size_t j = 1; j + 1 < stitches.size(); ++j)
                if (j + 1 != i && j != i)
                    dClosest = std::min(dClosest,
                                        SegmentDistance(At(stitches[i]), At(stitches[j]), At(stitches[j + 1])));
        }
        return dClosest;
    };
    EXPECT_LT(closest(0.0), 3.8) << "bent rows come closer than their spacing";
    EXPECT_GE(closest(0.4), 3.9);
}

TEST(TatamiRecord, TheTipTreatsTheNarrowEnds)
{
    // A diamond 40 mm wide and 60 mm tall with the rows across: its top and bottom are narrow ends. Rows narrower
    // than the 4 mm stitch length there (within 3 mm of the points) are sewn (chisel), left out (square), or left
    // out with a stitch into the point and back (tip).
    Defaults defaults;
    const std::vector<su_dPOINT> diamond = Polygon({{200, 0}, {400, 300}, {200, 600}, {0, 300}});
    auto sew = [&](BYTE byTip, const std::vector<su_dPOINT>& outline) {
        std::unique_ptr<CDesignObject> fill =
            defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI, {outline});
        fill->fill.tatami.byTip = byTip;
        return CObjectStitcher::Generate(*fill);
    };
    auto atEnd = [](const STITCH_PT& s) { return s.y < 30.0 - 1e-6 || s.y > 570.0 + 1e-6; };
    auto pointsNearTips = [&](const std::vector<STITCH_PT>& stitches) {
        return std::count_if(stitches.begin(), stitches.end(), atEnd);
    };
    auto heightsNearTips = [&](const std::vector<STITCH_PT>& stitches) {
        std::set<long> heights;
        for (const STITCH_PT& s : stitches)
            if (atEnd(s))
                heights.insert(std::lround(s.y * 1000));
        return heights.size();
    };
    auto reachesTip = [](const std::vector<STITCH_PT>& stitches) {
        return std::any_of(stitches.begin(), stitches.end(), [](const STITCH_PT& s) {
            return std::hypot(s.x - 200.0, s.y) < 1e-6;
        });
    };
    const std::vector<STITCH_PT> chisel = sew(0, diamond), square = sew(1, diamond), tip = sew(2, diamond);
    EXPECT_EQ(2u * 6, heightsNearTips(chisel)) << "six rows at each end (the seventh, under 0.3 mm, merged away)";
    EXPECT_EQ(0u, heightsNearTips(square));
    EXPECT_EQ(chisel.size() - pointsNearTips(chisel), square.size());
    EXPECT_TRUE(reachesTip(tip));
    EXPECT_FALSE(reachesTip(chisel));
    EXPECT_EQ(2u, heightsNearTips(tip)) << "out to each point and back, a stitch each way";
    EXPECT_EQ(square.size() + 2 * 2, tip.size());
    for (BYTE byUnknown : {BYTE(3), BYTE(255)})
        EXPECT_EQ(chisel.size(), sew(byUnknown, diamond).size()) << int(byUnknown);
    // A rectangle has no narrow end.
    const std::vector<su_dPOINT> box = Box({0, 0, 300, 200});
    EXPECT_EQ(sew(0, box).size(), sew(1, box).size());
    EXPECT_EQ(sew(0, box).size(), sew(2, box).size());
}

TEST(ContourFill, RingsGoRoundAHoleAndNeverIntoIt)
{
    Defaults defaults;
    const Rect hole{150, 250, 350, 450};
    for (BYTE byMode : {BYTE(0), BYTE(1)})  // moves between rings as jumps, or as running stitches
    {
        SCOPED_TRACE(int(byMode));
        std::unique_ptr<CDesignObject> fill =
            defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_CONTOUR, {Box({0, 0, 600, 600}), Box(hole)});
        fill->fill.linkInside.byMode = byMode;
        const std::vector<STITCH_PT> stitches = CObjectStitcher::Generate(*fill);
        ASSERT_GT(stitches.size(), 500u);
        int nInHole = 0, nAcross = 0, nRound = 0;
        for (size_t i = 0; i < stitches.size(); ++i)
        {
            const DPoint p = At(stitches[i]);
            nInHole += p.x > hole.dLeft + 0.1 && p.x < hole.dRight - 0.1 && p.y > hole.dTop + 0.1 &&
                               p.y < hole.dBottom - 0.1
                           ? 1
                           : 0;
            nRound += p.x > hole.dLeft - 6.1 && p.x < hole.dRight + 6.1 && p.y > hole.dTop - 6.1 &&
                              p.y < hole.dBottom + 6.1 && (p.x < hole.dLeft - 5.9 || p.x > hole.dRight + 5.9 ||
                                                           p.y < hole.dTop - 5.9 || p.y > hole.dBottom + 5.9)
                          ? 1
                          : 0;
            if (i > 0 && (byMode == 1 || !IsJump(stitches[i])))
                nAcross += Crosses(At(stitches[i - 1]), p, hole, 0.1) ? 1 : 0;
        }
        EXPECT_EQ(0, nInHole);
        EXPECT_EQ(0, nAcross);
        EXPECT_GT(nRound, 8) << "a ring one spacing round the hole";
    }
}

TEST(ContourFill, SquareTipsCutTheSharpCorners)
{
    // A triangle whose lowest corner is 45 degrees: the rings inside the outline run into it (chisel) or stop
    // where they are narrower than the 0.6 mm spacing (square); the right angles of a square stay as they are.
    Defaults defaults;
    auto sew = [&](BYTE byTip, const std::vector<su_dPOINT>& outline) {
        std::unique_ptr<CDesignObject> fill =
            defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_CONTOUR, {outline});
        fill->fill.contour.byTip = byTip;
        fill->fill.contour.dRandom = 0.0;
        return CObjectStitcher::Generate(*fill);
    };
    const double dTan = std::tan(22.5 * PI / 180.0);
    const std::vector<su_dPOINT> triangle = Polygon({{0, 0}, {600, 0}, {300, 300 / dTan}});
    auto closest = [&](const std::vector<STITCH_PT>& stitches) {  // of the rings after the outline
        double dClosest = HUGE_VAL;
        bool bOutline = true;
        for (size_t i = 0; i < stitches.size(); ++i)
        {
            bOutline = bOutline && Near(At(stitches[i]), {triangle}, 0.01);
            if (!bOutline)
                dClosest = std::min(dClosest, std::hypot(stitches[i].x - 300.0, stitches[i].y - 300 / dTan));
        }
        return dClosest;
    };
    const double dChisel = closest(sew(0, triangle)), dSquare = closest(sew(1, triangle));
    EXPECT_NEAR(6.0 / std::sin(22.5 * PI / 180.0), dChisel, 0.01) << "the first ring's corner on the bisector";
    EXPECT_GT(dSquare, dChisel + 0.5 * 6.0 / dTan) << "cut where the corner is 0.6 mm wide";
    EXPECT_EQ(sew(0, triangle).size(), sew(7, triangle).size()) << "an unknown tip is a chisel";
    const std::vector<su_dPOINT> box = Box({0, 0, 400, 300});
    const std::vector<STITCH_PT> chiselBox = sew(0, box), squareBox = sew(1, box);
    ASSERT_EQ(chiselBox.size(), squareBox.size());
    for (size_t i = 0; i < chiselBox.size(); ++i)
        EXPECT_TRUE(chiselBox[i].x == squareBox[i].x && chiselBox[i].y == squareBox[i].y) << i;
}

// A contour level moved in directly has Clipper's rings where it answers; where rings meet, an edge shrinks away, a
// corner is sharper than the mitre limit or the outline crosses itself, it leaves the inset to Clipper.
TEST(ContourFill, DirectInsetsAreClippersOrNone)
{
    auto ring = [](std::vector<DPoint> points) {
        points.push_back(points.front());
        return CPolyline(std::move(points));
    };
    auto circle = [](int nCorners, double r, double x, double y, bool bBackwards) {
        std::vector<DPoint> points;
        for (int i = 0; i < nCorners; ++i)
        {
            const double a = (bBackwards ? -2.0 : 2.0) * PI * i / nCorners;
            points.push_back(DPoint{x + r * std::cos(a), y + r * std::sin(a)});
        }
        return points;
    };
    std::vector<DPoint> star;
    for (int i = 0; i < 10; ++i)
    {
        const double r = i % 2 == 0 ? 400.0 : 120.0;
        star.push_back(DPoint{r * std::cos(PI * i / 5.0), r * std::sin(PI * i / 5.0)});
    }
    const struct
    {
        const char* pszWhat;
        std::vector<CPolyline> region;
        double dDistance;
        bool bAnswers;
    } cases[] = {
        {"circle of 257 corners", {ring(circle(257, 500, 0, 0, false))}, 6.0, true},
        {"the same running backwards", {ring(circle(257, 500, 0, 0, true))}, 6.0, true},
        {"48-gon, a hole running the same way",
         {ring(circle(48, 500, 0, 0, false)), ring(circle(60, 200, 30, 0, false))},
         6.0,
         true},
        {"L", {ring({{0, 0}, {800, 0}, {800, 90}, {90, 90}, {90, 800}, {0, 800}})}, 6.0, true},
        {"square, two round holes",
         {ring({{0, 0}, {1200, 0}, {1200, 600}, {0, 600}}), ring(circle(90, 150, 300, 300, true)),
          ring(circle(90, 150, 900, 300, false))},
         10.0,
         true},
        {"band thinner than two steps", {ring({{0, 0}, {300, 0}, {300, 8}, {0, 8}})}, 6.0, false},
        {"triangle smaller than the step", {ring({{0, 0}, {10, 0}, {5, 8}})}, 6.0, false},
        {"star of 36-degree points", {ring(star)}, 6.0, false},
        {"hole near the outline",
         {ring({{0, 0}, {400, 0}, {400, 400}, {0, 400}}), ring(circle(40, 50, 200, 56, true))},
         6.0,
         false},
        {"figure of eight", {ring({{0, 0}, {400, 400}, {400, 0}, {0, 400}})}, 6.0, false},
        {"a point not a number", {ring({{0, 0}, {400, 0}, {std::nan(""), 400}, {0, 400}})}, 6.0, false},
        {"neck narrower than two steps",
         {ring({{0, 0}, {300, 0}, {300, 300}, {160, 300}, {160, 10}, {150, 10}, {150, 300}, {0, 300}})},
         6.0,
         false},
    };
    // How far each corner of one region lies from the nearest edge of the other.
    auto farthest = [](const std::vector<CPolyline>& from, const std::vector<CPolyline>& to) {
        double dFarthest = 0.0;
        for (const CPolyline& a : from)
            for (const DPoint& p : a.Points())
            {
                double dNearest = HUGE_VAL;
                for (const CPolyline& b : to)
                    for (size_t i = 0; i + 1 < b.Points().size(); ++i)
                        dNearest = std::min(dNearest, SegmentDistance(p, b.Points()[i], b.Points()[i + 1]));
                dFarthest = std::max(dFarthest, dNearest);
            }
        return dFarthest;
    };
    auto areas = [](const std::vector<CPolyline>& region) {
        std::vector<double> out;
        for (const CPolyline& r : region)
            out.push_back(COutlineOffset::SignedArea(r.Points()) / 2.0);
        std::sort(out.begin(), out.end());
        return out;
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszWhat);
        const std::optional<std::vector<CPolyline>> direct = CMitreInset().Inset(c.region, c.dDistance);
        ASSERT_EQ(c.bAnswers, direct.has_value());
        if (!direct)
            continue;
        const std::vector<CPolyline> clipper = COutlineOffset::Inset(c.region, c.dDistance);
        ASSERT_EQ(clipper.size(), direct->size());
        EXPECT_LT(farthest(*direct, clipper), 0.01);
        EXPECT_LT(farthest(clipper, *direct), 0.01);
        const std::vector<double> expected = areas(clipper), got = areas(*direct);
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(expected[i], got[i], 1.0) << "outer rings positive, holes negative, as Clipper's";
    }
}

// Offsets, minimum spacing, tips and contour values a record should not hold: finite stitches, soon.
TEST(FillRecords, WildValuesGiveFiniteStitches)
{
    Defaults defaults;
    const std::function<void(STITCH_FILL&)> wild[] = {
        [](STITCH_FILL& f) { f.tatami.dOffsetA = NAN, f.tatami.dOffsetB = -INFINITY; },
        [](STITCH_FILL& f) { f.tatami.dOffsetA = 1e308, f.tatami.dOffsetB = -1e308; },
        [](STITCH_FILL& f) { f.tatami.dMinSpacing = 1e308; },
        [](STITCH_FILL& f) { f.tatami.dMinSpacing = -5.0, f.tatami.byTip = 200; },
        [](STITCH_FILL& f) { f.tatami.dMinSpacing = NAN, f.tatami.byTip = 2, f.tatami.dSpacing = 0.0; },
        [](STITCH_FILL& f) { f.byStitchType = STITCH_FILL::CODE_CONTOUR, f.contour.byTip = 99; },
        [](STITCH_FILL& f) { f.byStitchType = STITCH_FILL::CODE_CONTOUR, f.contour.dLength = NAN; },
        [](STITCH_FILL& f) { f.byStitchType = STITCH_FILL::CODE_CONTOUR, f.contour.dSpacing = 1e300; },
        [](STITCH_FILL& f) { f.byStitchType = STITCH_FILL::CODE_CONTOUR, f.contour.dOffset = 1e300; },
        [](STITCH_FILL& f) { f.byStitchType = STITCH_FILL::CODE_CONTOUR, f.contour.byTip = 1, f.contour.dRandom = -1; },
        [](STITCH_FILL& f) { f.byStitchType = STITCH_FILL::CODE_LINE, f.line.dEdgeLength = -1.0; },
    };
    for (const Shape& shape : Shapes())
        for (size_t k = 0; k < std::size(wild); ++k)
        {
            std::unique_ptr<CDesignObject> fill = defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI,
                                                                shape.rings);
            fill->state.byCompoundDir = DRAW_STATE::DIRECTION_WAVE;
            wild[k](fill->fill);
            const std::vector<STITCH_PT> stitches = CObjectStitcher::Generate(*fill);
            EXPECT_TRUE(AllFinite(stitches)) << shape.pszName << " " << k;
            EXPECT_LT(stitches.size(), size_t(StitchCap::MAX_STITCHES)) << shape.pszName << " " << k;
        }
}

// What the stitch-type pages set, sewn: the satin, run, E-stitch, grid, line, contour and star records, the
// compound-fill direction, the centre line's offset, the applique's stages and the link records, each on a small
// fixture with its exact figures.
#include "CAutoJump.h"
#include "CFigoraEngine.h"
#include "CFlexibleSplit.h"
#include "CLinkLine.h"
#include "CMotifStitcher.h"
#include "CObjectStitcher.h"
#include "CTextureStitcher.h"
#include "StitchFixtures.h"
#include "StitchFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace
{

bool IsJump(const STITCH_PT& stitch)
{
    return get_pos_run(stitch) == 1;
}

double Length(const STITCH_PT& a, const STITCH_PT& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

std::vector<su_dPOINT> Box(double dLeft, double dTop, double dRight, double dBottom)
{
    return {Pt(dLeft, dTop), Pt(dRight, dTop), Pt(dRight, dBottom), Pt(dLeft, dBottom)};
}

// The records as the tests start from: the defaults, with the moves inside an object as one jump each unless a
// test asks for its link.
struct TypeDefaults : Defaults
{
    TypeDefaults() { fill.linkInside.dJumpLength = 1000.0; }
};

std::vector<STITCH_PT> Sew(const CDesignObject& object)
{
    return CObjectStitcher::Generate(object);
}

// A satin column 30 mm long and 10 mm wide (rails along x).
std::unique_ptr<CDesignObject> Column(const Defaults& defaults)
{
    return defaults.Make(CDesignObject::TYPE_SATIN_RAILS, STITCH_FILL::CODE_SATIN,
                         {{Pt(0, 0), Pt(300, 0)}, {Pt(0, 100), Pt(300, 100)}});
}

// A fill of five separate 10 x 10 mm squares in a row: four moves between them.
std::unique_ptr<CDesignObject> Spots(const Defaults& defaults, BYTE byCode)
{
    return defaults.Make(CDesignObject::TYPE_FILL, byCode,
                         {Box(0, 0, 100, 100), Box(200, 0, 300, 100), Box(400, 0, 500, 100), Box(600, 0, 700, 100),
                          Box(800, 0, 900, 100)});
}

int Count(const std::vector<STITCH_PT>& stitches, const std::function<bool(const STITCH_PT&)>& test)
{
    return static_cast<int>(std::count_if(stitches.begin(), stitches.end(), test));
}

// The pieces of the move that leaves the last stitch on the way's start and runs through its corners to its end:
// every piece on its leg, none longer than dStep, the last on the end. The count, or -1 off the way.
int PiecesAlong(const std::vector<STITCH_PT>& stitches, const std::vector<DPoint>& way, double dStep)
{
    size_t i = stitches.size();
    while (i-- > 0 && !(stitches[i].x == way.front().x && stitches[i].y == way.front().y))
    {
    }
    if (i >= stitches.size())
        return -1;
    int nPieces = 0;
    for (size_t nLeg = 1; nLeg < way.size(); ++nLeg)
    {
        const DPoint& a = way[nLeg - 1];
        const DPoint& b = way[nLeg];
        const double dLeg = std::hypot(b.x - a.x, b.y - a.y);
        for (; i + 1 < stitches.size() && !(stitches[i].x == b.x && stitches[i].y == b.y); ++nPieces)
        {
            const STITCH_PT &from = stitches[i], &to = stitches[++i];
            const double dAcross = ((to.x - a.x) * (b.y - a.y) - (to.y - a.y) * (b.x - a.x)) / dLeg;
            if (std::fabs(dAcross) > 1e-6 || Length(from, to) > dStep + 1e-9)
                return -1;
        }
    }
    return stitches[i].x == way.back().x && stitches[i].y == way.back().y ? nPieces : -1;
}
}  // namespace

TEST(StitchTypes, SatinRecordShapesTheColumn)
{
    const TypeDefaults defaults;
    const size_t nPlain = Sew(*Column(defaults)).size();
    struct Case
    {
        const char* pszName;
        std::function<void(STITCH_SATIN&)> set;
        std::function<void(const std::vector<STITCH_PT>&)> check;
    } cases[] = {
        {"repeat 3: three times the stitches", [](STITCH_SATIN& s) { s.byRepeat = 3; },
         [&](const std::vector<STITCH_PT>& st) { EXPECT_EQ(3 * nPlain, st.size()); }},
        {"overlap 2: two more, back over the last needle points", [](STITCH_SATIN& s) { s.byOverlap = 2; },
         [&](const std::vector<STITCH_PT>& st) {
             ASSERT_EQ(nPlain + 2, st.size());
             EXPECT_EQ(st[nPlain - 2].x, st[nPlain].x);
             EXPECT_EQ(st[nPlain - 3].y, st[nPlain + 1].y);
         }},
        {"split 7 mm of 10 mm rungs: two halves, every other rung a half between two quarters",
         [](STITCH_SATIN& s) { s.bAutoSplit = 1; },
         [&](const std::vector<STITCH_PT>& st) {
             const size_t nRungs = nPlain - 1;
             ASSERT_EQ(nPlain + (nRungs + 1) / 2 + 2 * (nRungs / 2), st.size());
             EXPECT_NEAR(50.0, st[1].y, 0.1);
             EXPECT_NEAR(75.0, st[3].y, 0.1);  // from rail B at 100 back to rail A at 0
             EXPECT_NEAR(25.0, st[4].y, 0.1);
             for (size_t i = 1; i < st.size(); ++i)
                 EXPECT_LE(Length(st[i - 1], st[i]), 70.0 + 1e-6) << i;
         }},
        {"sharp tip: the ends close to a point", [](STITCH_SATIN& s) { s.byTip = 1; },
         [&](const std::vector<STITCH_PT>& st) {
             // The rung on the point itself is left out: its needle points would share one spot.
             ASSERT_EQ(nPlain - 4, st.size());
             EXPECT_NEAR(st[0].y, 50.0, 10.0) << "the first rung is 1.6 mm long, 0.8 mm from the point";
             EXPECT_NEAR(st.back().y, 50.0, 10.0);
             // Half the width (5 mm) in, the column is full again.
             for (const STITCH_PT& p : st)
             {
                 if (p.x >= 60.0 && p.x <= 240.0)
                 {
                     EXPECT_TRUE(std::fabs(p.y) < 1e-6 || std::fabs(p.y - 100.0) < 1e-6) << p.x;
                 }
             }
         }},
        {"auto spacing: the table's spacing for 10 mm rungs (0.34) plus thread A's 0.01",
         [](STITCH_SATIN& s) { s.byCarried = 1; },
         [&](const std::vector<STITCH_PT>& st) { EXPECT_EQ(size_t(std::ceil(300 / 3.5)) + 1, st.size()); }},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CDesignObject> column = Column(defaults);
        c.set(column->fill.satin);
        SCOPED_TRACE(c.pszName);
        c.check(Sew(*column));
    }

    // A fill with the satin code: one stitch across each row piece, rows at the satin spacing.
    std::unique_ptr<CDesignObject> fill = defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_SATIN,
                                                        {Box(0, 0, 100, 100)});
    const std::vector<STITCH_PT> rows = Sew(*fill);
    EXPECT_EQ(2u * 25, rows.size());
    for (size_t i = 1; i < rows.size(); i += 2)
        EXPECT_NEAR(Length(rows[i - 1], rows[i]), 100.0, 1e-6) << i;
}

TEST(StitchTypes, SatinIntervalCountSewsTheColumnInInterleavedPasses)
{
    const TypeDefaults defaults;
    const std::vector<STITCH_PT> plain = Sew(*Column(defaults));
    ASSERT_GT(plain.size(), 40u);
    const size_t nRungs = plain.size() / 2;
    // The rungs (A then B) of the plain column in the order a count of n sews them: pass p over rungs p, p + n,
    // ..., every second pass backwards. 0, 1 and counts of at least the rungs sew them in order.
    auto interleaved = [&](size_t n) {
        std::vector<size_t> order;
        for (size_t p = 0; p < std::max<size_t>(n, 1); ++p)
        {
            std::vector<size_t> pass;
            for (size_t r = p; r < nRungs; r += std::max<size_t>(n, 1))
                pass.push_back(r);
            if (p % 2 == 1)
                std::reverse(pass.begin(), pass.end());
            order.insert(order.end(), pass.begin(), pass.end());
        }
        return order;
    };
    for (int nInterval : {0, 1, 2, 3, 5, 50, 255})
    {
        SCOPED_TRACE(nInterval);
        std::unique_ptr<CDesignObject> column = Column(defaults);
        column->fill.satin.byInterval = static_cast<BYTE>(nInterval);
        const std::vector<STITCH_PT> sewn = Sew(*column);
        ASSERT_EQ(sewn.size(), plain.size());
        const std::vector<size_t> order = interleaved(static_cast<size_t>(nInterval));
        for (size_t k = 0; k < order.size(); ++k)
            for (size_t j : {0u, 1u})
            {
                EXPECT_DOUBLE_EQ(sewn[2 * k + j].x, plain[2 * order[k] + j].x) << k;
                EXPECT_DOUBLE_EQ(sewn[2 * k + j].y, plain[2 * order[k] + j].y) << k;
            }
    }
    // With repeat 3 the interleaved passes are the column, sewn three times back and forth.
    std::unique_ptr<CDesignObject> column = Column(defaults);
    column->fill.satin.byInterval = 2;
    const std::vector<STITCH_PT> once = Sew(*column);
    column->fill.satin.byRepeat = 3;
    const std::vector<STITCH_PT> thrice = Sew(*column);
    ASSERT_EQ(thrice.size(), 3 * once.size());
    for (size_t i = 0; i < once.size(); ++i)
        EXPECT_DOUBLE_EQ(thrice[2 * once.size() - 1 - i].x, once[i].x) << i;
}

TEST(StitchTypes, RunRecordRepeatsAndSwings)
{
    const TypeDefaults defaults;
    auto run = [&](const std::function<void(STITCH_RUN&)>& set) {
        std::unique_ptr<CDesignObject> line =
            defaults.Make(CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_RUN, {{Pt(0, 0), Pt(250, 0)}});
        set(line->fill.run);
        return Sew(*line);
    };
    // Ten stitches of 2.5 mm.
    EXPECT_EQ(11u, run([](STITCH_RUN&) {}).size());
    for (int nInterval : {0, 1, 3, 4})
    {
        const std::vector<STITCH_PT> repeated = run([&](STITCH_RUN& r) {
            r.byBackForth = 1;
            r.byIntervalCount = static_cast<BYTE>(nInterval);
        });
        EXPECT_EQ(30u, repeated.size() - 1) << "interval " << nInterval;
        EXPECT_EQ(250.0, repeated.back().x);
    }
    EXPECT_EQ(50u, run([](STITCH_RUN& r) { r.byBackForth = 2; }).size() - 1);
    // Swing: 1 + 2n passes, each a zigzag 1 mm either side, shifted by the spacing along the line.
    const std::vector<STITCH_PT> swing = run([](STITCH_RUN& r) {
        r.byRepeatType = 1;
        r.byBackForth = 1;
        r.dSpacing = 0.5;
    });
    EXPECT_EQ(11u + 10u + 11u, swing.size());
    for (const STITCH_PT& p : swing)
        EXPECT_NEAR(std::fabs(p.y), 10.0, 1e-9);
    EXPECT_NEAR(swing[11].x, 237.5, 1e-9) << "the second pass comes back, shifted half a stitch";
    // Variable length on a curve: no stitch's chord strays more than the limit, none is shorter than the minimum
    // step except the last.
    std::unique_ptr<CDesignObject> arc = defaults.Make(
        CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_RUN,
        {{Pt(100, 0, su_dPOINT::KIND_BEZIER), Pt(100, 55.2, su_dPOINT::KIND_CONTROL),
          Pt(55.2, 100, su_dPOINT::KIND_CONTROL), Pt(0, 100)}});
    arc->fill.run.bVariable = 1;
    arc->fill.run.dLength = 5.0;
    arc->fill.run.dChordHeight = 0.05;
    arc->fill.run.dMinStep = 0.8;
    const std::vector<STITCH_PT> variable = Sew(*arc);
    arc->fill.run.bVariable = 0;
    EXPECT_GT(variable.size(), Sew(*arc).size()) << "shorter stitches on the curve";
    for (size_t i = 1; i + 1 < variable.size(); ++i)
    {
        const double dLength = Length(variable[i - 1], variable[i]);
        EXPECT_GE(dLength, 8.0 - 1e-6) << i;
        // The sag of a chord c on a circle of radius 100: c^2 / (8 r).
        EXPECT_LE(dLength * dLength / 800.0, 0.5 + 0.05) << i;
    }
}

TEST(StitchTypes, EStitchGridLineContourAndStar)
{
    const TypeDefaults defaults;
    // E-stitch, run count 3: three stitches along the line between two spikes.
    std::unique_ptr<CDesignObject> eLine =
        defaults.Make(CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_ECHAR, {{Pt(0, 0), Pt(600, 0)}});
    eLine->fill.eChar.byRunCount = 3;
    const std::vector<STITCH_PT> eStitch = Sew(*eLine);
    EXPECT_EQ(11u * 3 + 10u * 2, eStitch.size());
    EXPECT_NEAR(eStitch[3].x, 20.0, 1e-9);
    EXPECT_NEAR(eStitch[4].x, 40.0, 1e-9);

    // Grid on a square centred on the origin: one layer is half of two (less the travel's corners that would end a
    // stitch under 0.3 mm beside the other layer's needle points and merge away, under one in a hundred); rule 1
    // puts every needle point on a crossing of the rows y = -198 + 4k and x = 198 - 4k, but for the run along the
    // outline from the first layer's end to the second's start.
    std::unique_ptr<CDesignObject> grid =
        defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_GRID, {Box(-200, -200, 200, 200)});
    const size_t nTwo = Sew(*grid).size();
    grid->fill.grid.bSecondLayer = 0;
    const size_t nOne = Sew(*grid).size();
    EXPECT_LE(nTwo, 2 * nOne);
    EXPECT_GE(100 * nTwo, 99 * 2 * nOne);
    grid->fill.grid.bSecondLayer = 1;
    grid->fill.grid.byRule = 1;
    const std::vector<STITCH_PT> crossings = Sew(*grid);
    ASSERT_GT(crossings.size(), 100u);
    for (const STITCH_PT& p : crossings)
    {
        if (std::fabs(p.x) > 200 - 1e-6 || std::fabs(p.y) > 200 - 1e-6)
            continue;
        const double dx = std::fmod(p.x - 198.0 + 4000.0, 4.0), dy = std::fmod(p.y + 198.0 + 4000.0, 4.0);
        EXPECT_TRUE((dx < 1e-6 || dx > 4 - 1e-6) && (dy < 1e-6 || dy > 4 - 1e-6)) << p.x << ", " << p.y;
    }

    // Line and star: half the spacing, twice the lines or rows.
    auto across = [](const std::vector<STITCH_PT>& stitches) {
        int nLines = 0;
        for (size_t i = 1; i < stitches.size(); ++i)
            nLines += std::fabs(stitches[i].x - stitches[i - 1].x) > 150.0 ? 1 : 0;
        return nLines;
    };
    std::unique_ptr<CDesignObject> line =
        defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_LINE, {Box(0, 0, 200, 200)});
    const int nLines = across(Sew(*line));
    line->fill.line.dSpacing /= 2.0;
    EXPECT_NEAR(2.0 * nLines, across(Sew(*line)), 1.0);
    for (const STITCH_PT& p : Sew(*line))
        EXPECT_TRUE(InsideRings(p.x, p.y, line->contours, 1e-6));
    std::unique_ptr<CDesignObject> star = defaults.Make(CDesignObject::TYPE_STAR, STITCH_FILL::CODE_SATIN,
                                                        {{Pt(100, 0), Pt(130, 70), Pt(200, 70), Pt(145, 115),
                                                          Pt(160, 190), Pt(100, 145), Pt(40, 190), Pt(55, 115),
                                                          Pt(0, 70), Pt(70, 70)}});
    // The rows lie half a spacing and then every spacing down from the top (the travel runs along the outline
    // between them do not).
    auto rows = [](const std::vector<STITCH_PT>& stitches, double dGap) {
        std::vector<long> ys;
        for (const STITCH_PT& p : stitches)
            if (std::fabs(std::remainder(p.y - dGap / 2.0, dGap)) < 1e-6)
                ys.push_back(std::lround(p.y * 1000));
        std::sort(ys.begin(), ys.end());
        return static_cast<double>(std::unique(ys.begin(), ys.end()) - ys.begin());
    };
    star->state.dStarSpacing = 0.8;
    const double dRows = rows(Sew(*star), 8.0);
    EXPECT_NEAR(190 / 8.0, dRows, 1.0);
    star->state.dStarSpacing = 0.4;
    // Twice the rows, less the one at each end narrower than 0.3 mm, which sews no stitch that short.
    EXPECT_NEAR(2.0 * dRows - 2.0, rows(Sew(*star), 4.0), 1.0);

    // Contour: each ring starts shifted along it by the coefficient from where the one before ended; chord control
    // shortens stitches on curves.
    std::unique_ptr<CDesignObject> contour =
        defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_CONTOUR, {Box(0, 0, 400, 400)});
    contour->fill.contour.dRandom = 0.0;
    contour->fill.contour.dOffset = 0.5;
    const std::vector<STITCH_PT> rings = Sew(*contour);
    // A ring starts where the needle points leave the inset of the ring before (0.6 mm apart).
    std::vector<size_t> starts;
    long nLevel = -1;
    for (size_t i = 0; i < rings.size(); ++i)
    {
        const long nAt = std::lround(std::min({rings[i].x, 400 - rings[i].x, rings[i].y, 400 - rings[i].y}) / 6.0);
        if (nAt != nLevel)
            starts.push_back(i);
        nLevel = nAt;
    }
    ASSERT_GE(starts.size(), 3u);
    EXPECT_NEAR(rings[starts[0]].x, 0.0, 1e-9);
    EXPECT_NEAR(rings[starts[1]].x, 6.0 + 20.0, 1e-6) << "the second ring begins half a stitch (2 mm) along";
    EXPECT_NEAR(rings[starts[2]].x, 26.0 + 20.0, 1e-6) << "and each further one half a stitch on from the one before";
    EXPECT_NEAR(rings[starts[2]].y, 12.0, 1e-6);
    contour->fill.contour.dRandom = 0.5;
    const std::vector<STITCH_PT> random = Sew(*contour);
    EXPECT_EQ(random.size(), Sew(*contour).size()) << "the same every time";
}

TEST(StitchTypes, DirectionKeepsTheRowsInsideAndCentreOffsetMovesTheColumn)
{
    const TypeDefaults defaults;
    const std::vector<std::vector<su_dPOINT>> rings = {{Pt(0, 0), Pt(400, 0), Pt(400, 300), Pt(250, 150), Pt(0, 300)},
                                                       Box(100, 60, 180, 120)};
    for (int nDirection : {1, 2})
    {
        std::unique_ptr<CDesignObject> fill =
            defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TATAMI, rings);
        const std::vector<STITCH_PT> straight = Sew(*fill);
        fill->state.byCompoundDir = static_cast<BYTE>(nDirection);
        const std::vector<STITCH_PT> bent = Sew(*fill);
        EXPECT_NE(straight.size(), 0u);
        for (const STITCH_PT& p : bent)
            EXPECT_TRUE(InsideRings(p.x, p.y, rings, 0.5)) << nDirection << ": " << p.x << ", " << p.y;
        // Away from the outline the rows are no longer straight.
        int nOffRow = 0;
        for (size_t i = 1; i < bent.size(); ++i)
            nOffRow += !IsJump(bent[i]) && std::fabs(bent[i].y - bent[i - 1].y) > 1.0 ? 1 : 0;
        EXPECT_GT(nOffRow, 100) << nDirection;
        // Satin on a compound fill takes no direction.
        fill->fill.byStitchType = STITCH_FILL::CODE_SATIN;
        const size_t nSatin = Sew(*fill).size();
        fill->state.byCompoundDir = 0;
        EXPECT_EQ(nSatin, Sew(*fill).size());
    }

    // The centre line's column lies the width x offset ratio to its left (y down: above a line along x).
    std::unique_ptr<CDesignObject> centre =
        defaults.Make(CDesignObject::TYPE_CENTRE_SATIN, STITCH_FILL::CODE_SATIN, {{Pt(0, 0), Pt(300, 0)}});
    for (double dRatio : {0.5, 0.2, 1.0})
    {
        centre->state.center.dOffsetRatio = dRatio;
        double dLow = HUGE_VAL, dHigh = -HUGE_VAL;
        for (const STITCH_PT& p : Sew(*centre))
        {
            dLow = std::min(dLow, p.y);
            dHigh = std::max(dHigh, p.y);
        }
        EXPECT_NEAR(-30.0 * dRatio, dLow, 1e-6) << dRatio;
        EXPECT_NEAR(30.0 * (1.0 - dRatio), dHigh, 1e-6) << dRatio;
    }
}

TEST(StitchTypes, AppliqueStagesFrameOutsAndOffsets)
{
    const TypeDefaults defaults;
    auto applique = [&](const std::function<void(ENCHASE_PARA&)>& set, BYTE byCode = STITCH_FILL::CODE_SATIN) {
        std::unique_ptr<CDesignObject> object =
            defaults.Make(CDesignObject::TYPE_APPLIQUE, byCode, {Box(-200, -200, 200, 200)});
        object->state.nColorIndex = 4;
        set(object->state.enchase);
        return Sew(*object);
    };
    // Stops and colour changes by the two frame-outs (the tack-down's only when one is sewn).
    struct FrameCase
    {
        BYTE byPlace;
        BYTE byTackDown;
        BYTE byTack;
        int nStops;
        int nColours;
    } frames[] = {{0, 0, 0, 1, 0}, {1, 0, 1, 0, 1}, {2, 1, 2, 0, 0}, {0, 1, 1, 1, 1}, {1, 3, 1, 0, 2}};
    for (const FrameCase& c : frames)
    {
        const std::vector<STITCH_PT> stitches = applique([&](ENCHASE_PARA& e) {
            e.byPlaceFrameOut = c.byPlace;
            e.byTackDown = c.byTackDown;
            e.byTackFrameOut = c.byTack;
            e.dFrameOutX = 50.0;
            e.dFrameOutY = 30.0;
        });
        const int nStops = Count(stitches, [](const STITCH_PT& p) { return get_pos_big(p) == StitchFlags::BIG_STOP; });
        const int nColours = Count(stitches, [](const STITCH_PT& p) {
            return get_pos_big(p) == StitchFlags::BIG_COLOR_CHANGE && get_pos_color(p) == 4;
        });
        EXPECT_EQ(c.nStops, nStops) << int(c.byPlace) << "/" << int(c.byTackDown) << "/" << int(c.byTack);
        EXPECT_EQ(c.nColours, nColours) << int(c.byPlace) << "/" << int(c.byTackDown) << "/" << int(c.byTack);
        // Each frame-out: a jump 50 x 30 mm out and back.
        int nOut = 0;
        for (size_t i = 1; i + 1 < stitches.size(); ++i)
            if (IsJump(stitches[i]) && stitches[i].x - stitches[i - 1].x == 500.0 &&
                stitches[i].y - stitches[i - 1].y == 300.0 && stitches[i + 1].x == stitches[i - 1].x)
                ++nOut;
        EXPECT_EQ(c.nStops + c.nColours, nOut);
    }
    // The positioning run 2 mm out: a square 4 mm wider.
    const std::vector<STITCH_PT> placed = applique([](ENCHASE_PARA& e) {
        e.dPlaceOffset = 2.0;
        e.byPlaceFrameOut = 2;
    });
    EXPECT_NEAR(-220.0, placed.front().x, 1e-6);
    double dLeft = HUGE_VAL, dRight = -HUGE_VAL;
    for (size_t i = 0; i < placed.size() && (i == 0 || !IsJump(placed[i])); ++i)
    {
        dLeft = std::min(dLeft, placed[i].x);
        dRight = std::max(dRight, placed[i].x);
    }
    EXPECT_NEAR(440.0, dRight - dLeft, 1e-6);
    // The cover, satin 4 mm wide, 0.6 inside and 0.4 outside: its needle points on the two squares 2.4 mm inside
    // and 1.6 mm outside the outline; the E-stitch cover reaches the same two lines.
    for (BYTE byCode : {STITCH_FILL::CODE_SATIN, STITCH_FILL::CODE_ECHAR})
    {
        const std::vector<STITCH_PT> covered = applique(
            [](ENCHASE_PARA& e) {
                e.byPlaceFrameOut = 2;
                e.dCoverInward = 0.6;
                e.dCoverOutward = 0.4;
            },
            byCode);
        size_t nCover = 0;
        while (nCover < covered.size() && !IsJump(covered[covered.size() - 1 - nCover]))
            ++nCover;
        ASSERT_GT(nCover, 50u);
        for (size_t i = covered.size() - nCover; i < covered.size(); ++i)
        {
            const double dSquare = std::max(std::fabs(covered[i].x), std::fabs(covered[i].y));
            const bool bInner = std::fabs(dSquare - 176.0) <= 0.5, bOuter = std::fabs(dSquare - 216.0) <= 0.5;
            if (byCode == STITCH_FILL::CODE_SATIN)
            {
                EXPECT_TRUE(bInner || bOuter) << i << ": " << covered[i].x << ", " << covered[i].y;
            }
            else
            {
                EXPECT_TRUE(dSquare >= 176.0 - 0.5 && dSquare <= 216.0 + 0.5) << i;
            }
        }
    }
}

TEST(StitchTypes, AppliqueTrimmedInPlaceStopsBeforeTheCover)
{
    const TypeDefaults defaults;
    // Method, frame-outs and tack-down, and the stops and colour changes (colour 4) that follow.
    struct Case
    {
        BYTE byMethod;
        BYTE byPlace;
        BYTE byTackDown;
        BYTE byTack;
        int nStops;
        int nColours;
        bool bStopBeforeCover;
    } cases[] = {
        {0, 0, 1, 0, 2, 0, true},   // both frame-outs stop already: the method adds nothing
        {1, 0, 1, 0, 2, 0, true},
        {0, 0, 1, 2, 1, 0, false},  // pre-cut: nothing to trim before the cover
        {1, 0, 1, 2, 2, 0, true},   // trimmed in place: a stop after the tack-down whatever its frame-out
        {1, 2, 0, 2, 1, 0, true},   // no tack-down: the positioning run is the one trimmed against
        {0, 2, 0, 2, 0, 0, false},
        {1, 2, 3, 1, 1, 1, true},   // a colour change stays, after the stop
        {7, 0, 1, 2, 1, 0, false},  // a method the page does not have: pre-cut
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.byMethod) << ": " << int(c.byPlace) << "/" << int(c.byTackDown) << "/"
                                        << int(c.byTack));
        std::unique_ptr<CDesignObject> object =
            defaults.Make(CDesignObject::TYPE_APPLIQUE, STITCH_FILL::CODE_SATIN, {Box(-200, -200, 200, 200)});
        object->state.nColorIndex = 4;
        ENCHASE_PARA& e = object->state.enchase;
        e.byMethod = c.byMethod;
        e.byPlaceFrameOut = c.byPlace;
        e.byTackDown = c.byTackDown;
        e.byTackFrameOut = c.byTack;
        e.dFrameOutX = 50.0;
        e.dFrameOutY = 0.0;
        const std::vector<STITCH_PT> stitches = Sew(*object);
        EXPECT_EQ(c.nStops,
                  Count(stitches, [](const STITCH_PT& p) { return get_pos_big(p) == StitchFlags::BIG_STOP; }));
        EXPECT_EQ(c.nColours, Count(stitches, [](const STITCH_PT& p) {
                      return get_pos_big(p) == StitchFlags::BIG_COLOR_CHANGE && get_pos_color(p) == 4;
                  }));
        // The cover is the last stage: the stop, the frame moved out and back, then the move to the cover.
        size_t nCover = stitches.size() - 1;
        while (nCover > 0 && !IsJump(stitches[nCover]))
            --nCover;
        size_t nLastStop = 0;
        for (size_t i = 0; i < nCover; ++i)
            nLastStop = get_pos_big(stitches[i]) == StitchFlags::BIG_STOP ? i : nLastStop;
        EXPECT_EQ(c.bStopBeforeCover, nLastStop > 0 && nCover - nLastStop <= 3) << nCover << " " << nLastStop;
    }
}

TEST(StitchTypes, LinkRecordsGovernTheMoves)
{
    const Defaults defaults;
    // A fill of separate parts: the thread carried between them would lie over open fabric, so every move is trimmed
    // whatever the inside record says.
    std::unique_ptr<CDesignObject> spots = Spots(defaults, STITCH_FILL::CODE_TATAMI);
    spots->fill.linkInside.dJumpLength = 1000.0;
    const std::vector<STITCH_PT> apart = Sew(*spots);
    EXPECT_EQ(5, Count(apart, IsJump));
    for (size_t i = 1; i < apart.size(); ++i)
        EXPECT_EQ(IsJump(apart[i]), get_pos_small(apart[i - 1]) == StitchFlags::SMALL_TRIM) << i;
    // A 90 x 10 mm strip with four 2 mm square holes, sewn as running stitches along its outline and holes: the
    // moves from one to the next keep on the fabric, and the inside record rules them.
    auto moves = [&](const std::function<void(LINK_LINE_PARA&)>& set) {
        std::unique_ptr<CDesignObject> strip =
            defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_RUN,
                          {Box(0, 0, 900, 100), Box(140, 40, 160, 60), Box(340, 40, 360, 60), Box(540, 40, 560, 60),
                           Box(740, 40, 760, 60)});
        strip->fill.linkInside.dJumpLength = 1000.0;
        set(strip->fill.linkInside);
        return Sew(*strip);
    };
    const std::vector<STITCH_PT> plain = moves([](LINK_LINE_PARA&) {});
    const int nMoves = Count(plain, IsJump) - 1;
    ASSERT_GT(nMoves, 3);
    EXPECT_EQ(1, Count(moves([](LINK_LINE_PARA& l) { l.byMode = 1; }), IsJump)) << "running stitches across";
    const std::vector<STITCH_PT> trimmed = moves([](LINK_LINE_PARA& l) { l.byTrim = 1; });
    for (size_t i = 1; i < trimmed.size(); ++i)
        EXPECT_EQ(IsJump(trimmed[i]), get_pos_small(trimmed[i - 1]) == StitchFlags::SMALL_TRIM) << i;
    struct Lock
    {
        BYTE byEnd;
        BYTE byStart;
        BYTE byShape;
        int nMore;  // per move
    } locks[] = {{1, 0, 0, 3}, {1, 0, 1, 2}, {0, 1, 0, 3}, {0, 1, 1, 2}, {1, 1, 1, 4}, {2, 2, 0, 0}};
    for (const Lock& lock : locks)
    {
        const std::vector<STITCH_PT> locked = moves([&](LINK_LINE_PARA& l) {
            l.byEndLock = lock.byEnd;
            l.byStartLock = lock.byStart;
            l.byEndLockShape = l.byStartLockShape = lock.byShape;
        });
        EXPECT_EQ(plain.size() + static_cast<size_t>(lock.nMore * nMoves), locked.size())
            << int(lock.byEnd) << "/" << int(lock.byStart) << "/" << int(lock.byShape);
    }
    // Lock 2 locks only moves that trim.
    EXPECT_EQ(plain.size() + static_cast<size_t>(6 * nMoves), moves([](LINK_LINE_PARA& l) {
                                                                    l.byTrim = 1;
                                                                    l.byEndLock = l.byStartLock = 2;
                                                                }).size());

    // The link after an object: a 25 mm move in jumps of at most 7 mm is four jumps.
    CFigoraEngine engine;
    for (double x : {0.0, 350.0})
    {
        std::unique_ptr<CDesignObject> object =
            defaults.Make(CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_RUN, {{Pt(x - 100, 0), Pt(x, 0)}});
        engine.Restitch(*object);
        engine.Append(std::move(object));
    }
    const size_t nFirst = engine.Objects()[0]->stitches.size();
    std::vector<STITCH_PT> design = engine.DesignStitches();
    ASSERT_EQ(nFirst + 3 + engine.Objects()[1]->stitches.size(), design.size());
    for (size_t i = nFirst; i < nFirst + 4; ++i)
    {
        EXPECT_TRUE(IsJump(design[i])) << i;
        EXPECT_NEAR(62.5, Length(design[i - 1], design[i]), 1e-9) << i;
    }
    engine.Objects()[0]->fill.linkAfter.byMode = 1;  // running stitches of at most 3 mm
    design = engine.DesignStitches();
    EXPECT_EQ(nFirst + 8 + engine.Objects()[1]->stitches.size(), design.size());
    EXPECT_EQ(1, Count(design, IsJump));
    engine.Objects()[0]->fill.linkAfter.byTrim = 2;  // longer than the 6 mm trim length: trim, then jumps
    design = engine.DesignStitches();
    EXPECT_EQ(StitchFlags::SMALL_TRIM, get_pos_small(design[nFirst - 1]));
    EXPECT_TRUE(IsJump(design[nFirst]));
    engine.Objects()[0]->fill.linkAfter.dTrimLength = 50.0;  // shorter than the trim length: running again
    EXPECT_EQ(-1, get_pos_small(engine.DesignStitches()[nFirst - 1]));
}

// Moves long enough for hundreds of pieces, which are added to the very list the move starts from: every piece
// on the straight way, none longer than its step, the last on the target.
TEST(StitchTypes, LongMovesSplitIntoHundredsOfPiecesAlongTheWay)
{
    const TypeDefaults defaults;
    CFigoraEngine engine;
    for (double x : {0.0, 5000.0})  // two 10 mm run lines with 490 mm between them
    {
        std::unique_ptr<CDesignObject> object =
            defaults.Make(CDesignObject::TYPE_RUN_LINE, STITCH_FILL::CODE_RUN, {{Pt(x - 100, 0), Pt(x, 0)}});
        engine.Restitch(*object);
        engine.Append(std::move(object));
    }
    const std::vector<DPoint> across = {DPoint{0, 0}, DPoint{4900, 0}};
    LINK_LINE_PARA& after = engine.Objects()[0]->fill.linkAfter;
    after.dJumpLength = 1.0;
    EXPECT_EQ(490, PiecesAlong(engine.DesignStitches(), across, 10.0)) << "1 mm jumps after the object";
    after.byMode = CLinkLine::MODE_RUN;
    after.dRunLength = 0.5;
    EXPECT_EQ(980, PiecesAlong(engine.DesignStitches(), across, 5.0)) << "0.5 mm running stitches after it";

    LINK_LINE_PARA inside = defaults.fill.linkInside;
    inside.dJumpLength = 0.5;
    EXPECT_EQ(980, PiecesAlong(CLinkLine::Inside(inside, {StitchAt(0, 0), StitchAt(4900, 0, true)}, {}), across, 5.0))
        << "0.5 mm jumps inside an object";

    EFFECT_AUTOJUMP autoJump;
    autoJump.bOn = 1;
    autoJump.dMaxLength = 10.0;
    autoJump.dJumpLength = 1.0;
    autoJump.byDirection = CAutoJump::DIRECTION_STRAIGHT;
    EXPECT_EQ(700, PiecesAlong(CAutoJump::Apply({StitchAt(0, 0), StitchAt(3000, 4000)}, autoJump),
                               {DPoint{0, 0}, DPoint{3000, 0}, DPoint{3000, 4000}}, 10.0))
        << "an auto jump's two legs in 1 mm jumps";
}

// A 40 x 20 mm region with a 4 mm square motif at 10 mm spacings: eight copies centred at (5, 5) ... (35, 15) mm.
TEST(StitchTypes, MotifFillSewsClippedCopiesAsRuns)
{
    TypeDefaults defaults;
    STITCH_MOTIF& motif = defaults.fill.motif;
    SquareMotif(motif, 40, 10.0);
    const std::vector<CPolyline> region = {CPolyline::Flatten(Box(0, 0, 400, 200), true)};

    const std::vector<CMotifStitcher::Copy> copies = CMotifStitcher::Layout(region, motif);
    ASSERT_EQ(copies.size(), 8u);
    std::vector<std::pair<double, double>> centres;
    for (const CMotifStitcher::Copy& copy : copies)
        centres.push_back({copy.centre.x, copy.centre.y});
    std::sort(centres.begin(), centres.end());
    EXPECT_EQ(centres.front(), (std::pair<double, double>{50.0, 50.0}));
    EXPECT_EQ(centres.back(), (std::pair<double, double>{350.0, 150.0}));

    auto fill = defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_MOTIF, {Box(0, 0, 400, 200)});
    const std::vector<STITCH_PT> stitches = Sew(*fill);
    EXPECT_EQ(Count(stitches, IsJump), 8) << "one move to each copy";
    for (const STITCH_PT& p : stitches)
    {
        const double dx = std::fmod(p.x, 100.0), dy = std::fmod(p.y, 100.0);
        EXPECT_TRUE(std::fabs(dx - 50.0) <= 20.0 + 1e-6 && std::fabs(dy - 50.0) <= 20.0 + 1e-6) << p.x << ", " << p.y;
    }

    // Sunken: the inner copies smaller than the outer ones.
    motif.byDensity = 1;
    const std::vector<CMotifStitcher::Copy> sunken = CMotifStitcher::Layout(region, motif);
    const auto inner = std::min_element(sunken.begin(), sunken.end(), [](const auto& a, const auto& b) {
        return std::hypot(a.centre.x - 200, a.centre.y - 100) < std::hypot(b.centre.x - 200, b.centre.y - 100);
    });
    EXPECT_LT(inner->dScale, 1.0);
    EXPECT_EQ(std::max_element(sunken.begin(), sunken.end(), [](const auto& a, const auto& b) {
                  return a.dScale < b.dScale;
              })->dScale,
              1.0);

    // Copies are capped: a 0.1 mm spacing over the region does not stall.
    motif.byDensity = 0;
    motif.dColSpacing = motif.dRowSpacing = 0.1;
    EXPECT_LE(CMotifStitcher::Layout(region, motif).size(), size_t(CMotifStitcher::MAX_COPIES));
    // The direction bends the layout and keeps the copies inside the region.
    motif.dColSpacing = motif.dRowSpacing = 10.0;
    auto bent = defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_MOTIF, {Box(0, 0, 400, 200)});
    bent->state.byCompoundDir = 2;
    const std::vector<STITCH_PT> waved = Sew(*bent);
    ASSERT_FALSE(waved.empty());
    for (const STITCH_PT& p : waved)
        EXPECT_TRUE(InsideRings(p.x, p.y, bent->contours, 0.5)) << p.x << ", " << p.y;
    EXPECT_FALSE(std::equal(waved.begin(), waved.end(), stitches.begin(), stitches.end(),
                            [](const STITCH_PT& a, const STITCH_PT& b) { return a.x == b.x && a.y == b.y; }));
    // A copy standing over the edge is cut by the region.
    motif.dColSpacing = motif.dRowSpacing = 10.0;
    motif.dRowOffset = 0.5;
    for (const FillStitch& s : CMotifStitcher::Region(region, motif, 20.0))
        EXPECT_LE(s.point.x, 400.0 + 1e-6);
}

// A 4 mm square tiled at 10 mm across and 30 mm down on a 30 x 20 mm satin column: a rung that crosses a copy
// gets two needle points there (type 0), one (types 1 and 2) or three (type 3).
TEST(StitchTypes, FlexibleSplitAddsNeedlePointsWhereRungsCrossTheShape)
{
    TypeDefaults defaults;
    FILL_PARA_TEXTRUE& split = defaults.effect.texture;
    split.bOn = 1;
    SetClosedOutline(split, Box(0, 0, 40, 40));
    split.dSizeX = split.dSizeY = 0.0;
    split.dRotation = 0.0;
    split.dIndent = 1.0;
    split.dColSpacing = 10.0;
    split.dRowSpacing = 30.0;
    split.dColOffset = split.dRowOffset = 0.0;
    // Rungs straight across at x = 150 (through a copy) and x = 100 (between copies).
    for (const auto& [nType, nPoints] : {std::pair<BYTE, size_t>{0, 2}, {1, 1}, {2, 1}, {3, 3}})
    {
        split.byType = nType;
        const CFlexibleSplit typed(split, 0, 0, 300, 200);
        const std::vector<DPoint> across = typed.Between(DPoint{150, 0}, DPoint{150, 200});
        EXPECT_EQ(across.size(), nPoints) << int(nType);
        EXPECT_TRUE(typed.Between(DPoint{100, 0}, DPoint{100, 200}).empty()) << int(nType);
        if (nType == 1)
        {
            EXPECT_DOUBLE_EQ(across[0].y, 80.0);
        }
        if (nType == 2)
        {
            EXPECT_DOUBLE_EQ(across[0].y, 120.0);
        }
    }
    // The column sewn with the split has more needle points than without it.
    split.byType = 0;
    auto column = Column(defaults);
    const size_t nWith = Sew(*column).size();
    column->effect.texture.bOn = 0;
    EXPECT_GT(nWith, Sew(*column).size());
}

// A 30 mm square texture fill with a 4 mm square texture tiled at 10 mm: along a row through the copies, type 1
// keeps only the copies' edges inside them, type 0 only the crossings and ends, evenly split at the length.
TEST(StitchTypes, TextureRowsFollowTheCopiesOutlines)
{
    STITCH_TEXTURE texture;
    SetClosedOutline(texture, Box(0, 0, 40, 40));
    texture.dColSpacing = texture.dRowSpacing = 10.0;
    const CFlexibleSplit tiles = CTextureStitcher::Tiles(texture, 0, 0, 300, 300);
    std::vector<FillStitch> row;
    for (double x = 0.0; x <= 300.0; x += 40.0)
        row.push_back(FillStitch{DPoint{x, 150.0}, FillStitch::JumpIf(x == 0.0)});
    row.push_back(FillStitch{DPoint{300.0, 150.0}});

    const std::vector<FillStitch> outside = CTextureStitcher::Rows(row, tiles, 1, 4.0, 40.0);
    for (const FillStitch& s : outside)
    {
        const double dInCopy = std::fmod(s.point.x - 30.0 + 1000.0, 100.0);  // 0 .. 40 within a copy
        EXPECT_FALSE(dInCopy > 0.5 && dInCopy < 39.5) << "a point inside a copy at " << s.point.x;
    }
    EXPECT_EQ(std::count_if(outside.begin(), outside.end(),
                            [](const FillStitch& s) { return std::fabs(s.point.x - 30.0) < 0.5 || std::fabs(s.point.x - 70.0) < 0.5; }),
              2);

    const std::vector<FillStitch> edges = CTextureStitcher::Rows(row, tiles, 0, 4.0, 40.0);
    ASSERT_GE(edges.size(), 8u);
    EXPECT_TRUE(edges.front().bJump);
    for (size_t i = 1; i < edges.size(); ++i)
        EXPECT_LE(edges[i].point.x - edges[i - 1].point.x, 40.0 + 1e-6);
    // Between the crossings at 70 and 130 two even pieces of 30.
    EXPECT_TRUE(std::any_of(edges.begin(), edges.end(), [](const FillStitch& s) { return std::fabs(s.point.x - 100.0) < 1e-6; }));

    // A texture fill sews.
    TypeDefaults defaults;
    defaults.fill.texture = texture;
    auto fill = defaults.Make(CDesignObject::TYPE_FILL, STITCH_FILL::CODE_TEXTURE, {Box(0, 0, 300, 300)});
    fill->fill.texture.byType = 2;
    fill->fill.texture.dOffset = 0.0;
    const std::vector<STITCH_PT> plain = Sew(*fill);
    EXPECT_FALSE(plain.empty());
    // On a satin column the area between the rails is filled.
    auto column = Column(defaults);
    column->fill.byStitchType = STITCH_FILL::CODE_TEXTURE;
    const std::vector<STITCH_PT> between = Sew(*column);
    EXPECT_GT(between.size(), 20u);
    for (const STITCH_PT& p : between)
        EXPECT_TRUE(p.x >= -1e-6 && p.x <= 300.0 + 1e-6 && p.y >= -1e-6 && p.y <= 200.0 + 1e-6) << p.x << ", " << p.y;
    // The texture's own offset moves every row's grid by a quarter length more than the row before.
    fill->fill.texture.dOffset = 0.25;
    const std::vector<STITCH_PT> shifted = Sew(*fill);
    EXPECT_FALSE(std::equal(plain.begin(), plain.end(), shifted.begin(), shifted.end(),
                            [](const STITCH_PT& a, const STITCH_PT& b) { return a.x == b.x && a.y == b.y; }));
}

// A motif on a run line: a copy every column spacing, its x axis along the line, entered at its point nearest
// the line; no stitch longer than the run length.
TEST(StitchTypes, MotifOnARunLine)
{
    STITCH_MOTIF motif;
    SetClosedOutline(motif, Box(0, 0, 40, 40));
    motif.dColSpacing = 20.0;
    const CPolyline line = CPolyline::Flatten({Pt(0, 0), Pt(600, 0)}, false);
    const std::vector<DPoint> points = CMotifStitcher::Line(line, motif, 25.0);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front().x, 0.0);
    EXPECT_EQ(points.back().x, 600.0);
    std::set<std::pair<double, double>> corners;
    for (size_t i = 0; i < points.size(); ++i)
    {
        if (i > 0)
        {
            const double dStitch = std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
            EXPECT_LE(dStitch, 25.0 + 1e-6);
            EXPECT_GT(dStitch, 0.0) << "no stitch on the spot at a copy's entry";
        }
        if (std::fabs(std::fabs(points[i].y) - 20.0) < 1e-6 && std::fabs(std::fmod(points[i].x, 200.0) - 100.0) == 20.0)
            corners.insert({points[i].x, points[i].y});
    }
    EXPECT_EQ(corners.size(), 3u * 4) << "the corners of three copies at x = 100, 300, 500";
    // Turned with the line: along y, the copies' corners lie at x = +-20.
    const CPolyline upright = CPolyline::Flatten({Pt(0, 0), Pt(0, 600)}, false);
    const std::vector<DPoint> turned = CMotifStitcher::Line(upright, motif, 25.0);
    EXPECT_TRUE(std::any_of(turned.begin(), turned.end(), [](const DPoint& p) { return std::fabs(p.x + 20.0) < 1e-6; }));
}

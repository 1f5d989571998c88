// The needle's path inside one object, measured on what the engine makes of the tools' clicks and the property
// calls: underlay passes that lead into each other and into the cover, contour rings that step from one to the
// next, tatami travel that lies where later rows cover it, satin corners that keep their needle points apart and
// split points that stagger from row to row.
#include "CLinkLine.h"
#include "CTatamiStitcher.h"
#include "FigoraBoard.h"
#include "PaintedView.h"
#include "StitchPaths.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace
{
const int ENTER = 13;

struct Records
{
    int nType = -1;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
};

// A shape as the tool draws it: its insert type and its outlines' clicks, curve points marked.
struct ToolClick
{
    double x, y;
    bool bCurve;
};
struct Shape
{
    const char* pszName;
    int nInsertType;
    std::vector<std::vector<ToolClick>> outlines;
};

// A circle through four clicks: its top and bottom corner points, its sides curve points.
std::vector<ToolClick> Circle(double r, double dx = 0.0, double dy = 0.0)
{
    return {{dx, dy - r, false}, {dx + r, dy, true}, {dx, dy + r, false}, {dx - r, dy, true}};
}

std::vector<ToolClick> Box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, false}, {x1, y0, false}, {x1, y1, false}, {x0, y1, false}};
}

// 53 x 80 mm: a stem, two round bowls, two counters.
const std::vector<std::vector<ToolClick>> LETTER_B = {
    {{0, 0, false},
     {300, 0, false},
     {490, 190, true},
     {300, 380, false},
     {330, 400, false},
     {530, 600, true},
     {330, 800, false},
     {0, 800, false}},
    {{120, 100, false}, {280, 100, false}, {395, 215, true}, {280, 330, false}, {120, 330, false}},
    {{120, 450, false}, {300, 450, false}, {425, 575, true}, {300, 700, false}, {120, 700, false}},
};

// A 10 mm bar along the top and ten 4 mm teeth 60 mm long below it, 4 mm apart.
std::vector<std::vector<ToolClick>> Comb()
{
    std::vector<ToolClick> outline{{0, 0, false}, {760, 0, false}};
    for (int k = 9; k >= 0; --k)
    {
        outline.push_back({80.0 * k + 40, 700, false});
        outline.push_back({80.0 * k, 700, false});
        if (k > 0)
        {
            outline.push_back({80.0 * k, 100, false});
            outline.push_back({80.0 * k - 40, 100, false});
        }
    }
    return {outline};
}

// n corners on a circle of radius r.
std::vector<ToolClick> Corners(double r, int n)
{
    std::vector<ToolClick> corners;
    for (int k = 0; k < n; ++k)
        corners.push_back({r * std::cos(2 * PI * k / n), r * std::sin(2 * PI * k / n), false});
    return corners;
}

// A 90 x 15 mm bar with ten 4 x 60 mm teeth 9 mm apart below it.
std::vector<std::vector<ToolClick>> LongComb()
{
    std::vector<ToolClick> outline{{0, 0, false}, {900, 0, false}, {900, 150, false}};
    for (int k = 9; k >= 0; --k)
    {
        const double x = 90.0 * k + 25;
        for (const ToolClick& corner : {ToolClick{x + 40, 150, false}, ToolClick{x + 40, 750, false},
                                        ToolClick{x, 750, false}, ToolClick{x, 150, false}})
            outline.push_back(corner);
    }
    outline.push_back({0, 150, false});
    return {outline};
}

const Shape COLUMN{"column", 11, {{{0, 0, false}, {600, 0, false}}, {{0, 80, false}, {600, 80, false}}}};
const Shape CENTRE_LINE{"centre line", 12, {{{0, 0, false}, {400, 0, false}, {150, 250, false}, {550, 250, false}}}};
const Shape DISC{"disc", 13, {Circle(250)}};
const Shape RING{"ring", 13, {Circle(500), Circle(200)}};
const Shape B{"B", 13, LETTER_B};
const Shape COMB{"comb", 13, Comb()};
// Holes off the middle: the rings on their narrow side meet the hole's rings long before those on the wide side.
const Shape FRAME{"frame with an off-centre hole", 13, {Box(0, 0, 600, 400), Box(140, 120, 340, 280)}};
const Shape EYE{"disc with an off-centre hole", 13, {Circle(500), Circle(150, -200)}};
const Shape DISC_48{"48-gon disc", 13, {Corners(250, 48)}};
const Shape RING_120{"120-gon ring", 13, {Corners(500, 120), Corners(200, 60)}};
// 50 x 80 mm, two 18 mm square counters, a notch between the bowls.
const Shape POLYGON_B{"polygon B",
                      13,
                      {{{0, 0, false},
                        {420, 0, false},
                        {500, 80, false},
                        {500, 330, false},
                        {440, 400, false},
                        {500, 470, false},
                        {500, 720, false},
                        {420, 800, false},
                        {0, 800, false}},
                       Box(160, 110, 340, 290),
                       Box(160, 510, 340, 690)}};
const Shape LONG_COMB{"comb of 60 mm teeth", 13, LongComb()};
// 80 x 50 mm with a round, a square and a triangular hole in a row.
const Shape THREE_HOLES{"80 x 50 mm with three holes",
                        13,
                        {Box(0, 0, 800, 500),
                         Circle(100, 170, 250),
                         Box(320, 150, 480, 350),
                         {{560, 350, false}, {720, 350, false}, {640, 150, false}}}};
// An eye: two arcs 80 mm from tip to tip, 30 mm across, a 16 mm round hole in the middle.
const Shape LENS{
    "lens with a round hole", 13, {{{-400, 0, false}, {0, -150, true}, {400, 0, false}, {0, 150, true}}, Circle(80)}};
const Shape ISLAND{
    "square with an island in its hole", 13, {Box(0, 0, 600, 600), Box(150, 150, 450, 450), Box(250, 250, 350, 350)}};
const Shape CIRCLE{"86 mm circle of four clicks", 13, {Circle(430)}};
const Shape CIRCLE_48{"86 mm 48-gon", 13, {Corners(430, 48)}};

// Holes the outline's rings meet at corners.
const Shape SQUARE_RING{"square with a centred square hole", 13, {Box(0, 0, 600, 600), Box(200, 200, 400, 400)}};
const Shape DIAMOND_HOLE{"square with a centred diamond hole", 13, {Box(-300, -300, 300, 300), Corners(150, 4)}};
const Shape HEXAGON_RING{"hexagon with a centred hexagon hole", 13, {Corners(400, 6), Corners(150, 6)}};
const Shape U{"U",
              13,
              {{{0, 0, false},
                {200, 0, false},
                {200, 600, false},
                {400, 600, false},
                {400, 0, false},
                {600, 0, false},
                {600, 800, false},
                {0, 800, false}}}};

class Paths : public Board
{
protected:
    void SetUp() override
    {
        Board::SetUp();
        context.nArcMode = 2;  // a curve point gives the circular arc through its neighbours
    }
    // Draws the shape alone in the design, with the tool's defaults.
    void Draw(const Shape& shape)
    {
        SelAllObjs_Draw(&context);
        OnEdit_Delete_Draw(&context);
        Add(shape);
        ASSERT_EQ(Objects().size(), 1u) << shape.pszName;
    }
    // Draws the shape after the objects there are, with the tool's defaults; it is selected.
    void Add(const Shape& shape)
    {
        context.nInsertType = shape.nInsertType;
        for (const std::vector<ToolClick>& outline : shape.outlines)
        {
            for (const ToolClick& click : outline)
            {
                context.ptCursor.x = click.x;
                context.ptCursor.y = click.y;
                click.bCurve ? OnRButtonDown_Draw(&context) : OnLButtonDown_Draw(&context);
            }
            Key(ENTER);
        }
        if (shape.nInsertType == 13)
            Key(ENTER);  // no more holes
    }
    Records Properties()
    {
        Records records;
        EXPECT_TRUE(GetObjProperty_Draw(&context, records.nType, records.state, records.fill, records.effect));
        return records;
    }
    void SetProperties(Records records)
    {
        SetObjProperty_Draw(&context, records.nType, records.state, records.fill, records.effect);
    }
    // The angle line: the dragged direction (y grows downwards) becomes the fill angle.
    void TurnRows(double dAngle)
    {
        context.nInsertType = -5;
        context.ptCursor = {0, 0};
        OnLButtonDown_Draw(&context);
        context.ptCursor = {100 * std::cos(dAngle * PI / 180), 100 * std::sin(dAngle * PI / 180)};
        OnMouseMove_Draw(&context);
        OnLButtonUp_Draw(&context);
        context.nInsertType = -1;
        ASSERT_NEAR(Objects().back()->dFillAngle, dAngle, 1e-6);
    }
    // The design's stitches as the engine publishes them.
    std::vector<STITCH_PT> Stitches()
    {
        std::vector<STITCH_PT> out;
        if (!GetStitchInfoToList_Draw(&context))
            return out;
        for (POSITION pos = context.pStitchList->GetHeadPosition(); pos != nullptr;)
            out.push_back(context.pStitchList->GetNext(pos));
        return out;
    }
};

// The underlay's kinds, as bits of a combination.
enum
{
    EDGE = 1,
    CENTRE = 2,
    TATAMI = 4,
    ZIGZAG = 8,
    GRID = 16,
    KINDS = 32
};

void SetUnderlay(EFFECT_UNDERLAY& underlay, int nKinds)
{
    underlay.bOn = 1;
    underlay.bEdgeRun = (nKinds & EDGE) != 0;
    underlay.bVertical = (nKinds & CENTRE) != 0;  // one line: a centre run
    underlay.bTatami = (nKinds & TATAMI) != 0;
    underlay.bZigzag = (nKinds & ZIGZAG) != 0;
    underlay.bGrid = (nKinds & GRID) != 0;
}

std::string Kinds(int nKinds)
{
    std::string name;
    const char* names[] = {"edge run", "centre run", "tatami", "zigzag", "grid"};
    for (int k = 0; k < 5; ++k)
        if ((nKinds & (1 << k)) != 0)
            name += std::string(name.empty() ? "" : " + ") + names[k];
    return name;
}

// A lock as the inside link sews it: always, a triangle or straight, of a length.
struct Lock
{
    BYTE byShape;
    double dLength;  // millimetres
    const char* pszName;
};
const Lock LOCKS[] = {{CLinkLine::SHAPE_TRIANGLE, 0.6, "triangle locks of 0.6 mm"},
                      {CLinkLine::SHAPE_STRAIGHT, 1.0, "straight locks of 1 mm"}};

void SetLocks(LINK_LINE_PARA& link, const Lock& lock)
{
    link.byEndLock = link.byStartLock = CLinkLine::LOCK_ALWAYS;
    link.byEndLockShape = link.byStartLockShape = lock.byShape;
    link.dEndLockLength = link.dStartLockLength = lock.dLength;
}

// The locks' needle points beside the moves that lie farther than dOn inside one of the region's holes.
void ExpectLocksOffHoles(const std::vector<STITCH_PT>& stitches, const std::vector<CPolyline>& region, double dOn)
{
    for (const StitchPaths::Move& move : StitchPaths::Moves(stitches))
        for (const size_t k : StitchPaths::LockPoints(stitches, move))
        {
            const DPoint point{stitches[k].x, stitches[k].y};
            EXPECT_LE(StitchPaths::HoleDepth(region, point), dOn)
                << (k < move.nLeaving ? "the end lock" : "the start lock") << " of the move from (" << move.from.x
                << ", " << move.from.y << ") at (" << point.x << ", " << point.y << ")";
        }
}

// The object's outlines as drawn, flattened: the region its stitches are measured against.
std::vector<CPolyline> RegionOf(const CDesignObject& object)
{
    std::vector<CPolyline> region;
    for (const std::vector<su_dPOINT>& outline : object.contours)
        region.push_back(CPolyline::Flatten(outline, true));
    return region;
}

double Longest(const std::vector<StitchPaths::Move>& moves)
{
    double dLongest = 0.0;
    for (const StitchPaths::Move& move : moves)
        dLongest = std::max(dLongest, move.Length());
    return dLongest;
}
}  // namespace

// Every underlay kind and combination: each pass starts where the one before ended and the cover where the last
// pass ended, so no thread is carried across the object (no move over 2 mm after the move in).
TEST_F(Paths, UnderlayLeadsIntoTheNextPassAndTheCover)
{
    struct Case
    {
        Shape shape;
        bool bColumn;      // takes the column's kinds (centre run, zigzag) too
        bool bCapCorners;  // a centre line sewn as three columns
    };
    const Case cases[] = {{COLUMN, true, false}, {CENTRE_LINE, true, false}, {CENTRE_LINE, true, true},
                          {DISC, false, false},  {RING, false, false},       {B, false, false}};
    for (const Case& c : cases)
        for (int nKinds = 1; nKinds < KINDS; ++nKinds)
            for (int nVariant = 0; nVariant < (c.bColumn ? 3 : 1); ++nVariant)
            {
                if (!c.bColumn && (nKinds & (CENTRE | ZIGZAG)) != 0)
                    continue;  // a region's underlay has no centre run or zigzag
                if ((nVariant == 1 && (nKinds & ZIGZAG) == 0) || (nVariant == 2 && (nKinds & CENTRE) == 0))
                    continue;
                SCOPED_TRACE(testing::Message()
                             << c.shape.pszName << (c.bCapCorners ? " (cap corners)" : "") << ", " << Kinds(nKinds)
                             << (nVariant == 1 ? ", double zigzag" : "") << (nVariant == 2 ? ", two lines" : ""));
                Draw(c.shape);
                Records records = Properties();
                SetUnderlay(records.effect.underlay, nKinds);
                records.effect.underlay.byZigzagType = nVariant == 1 ? 1 : 0;
                records.effect.underlay.byVerticalCount = nVariant == 2 ? 2 : 1;
                records.effect.corner.bOn = records.effect.corner.bCap = c.bCapCorners ? 1 : 0;
                records.effect.corner.dCapAngle = 90.0;  // both corners of 45 degrees
                SetProperties(records);
                const std::vector<STITCH_PT> stitches = Stitches();
                ASSERT_GT(stitches.size(), 100u);
                const std::vector<StitchPaths::Move> moves = StitchPaths::Moves(stitches);
                EXPECT_EQ(StitchPaths::LongerThan(moves, 20.0), 0u) << "longest " << Longest(moves) / 10.0 << " mm";
            }
}

// On a column the passes go out and back in turn: after an odd number of them along it the cover comes back to
// the start, after an even number it goes out to the far end.
TEST_F(Paths, ColumnPassesAlternateTheirDirection)
{
    const struct
    {
        int nKinds;
        int nZigzagType;
        bool bEndsFar;
    } cases[] = {
        {0, 0, true},                // the cover alone
        {CENTRE, 0, false},          // centre run out, cover back
        {ZIGZAG, 0, false},          // zigzag out, cover back
        {CENTRE | ZIGZAG, 0, true},  // centre run out, zigzag back, cover out
        {ZIGZAG, 1, true},           // double zigzag: out and back over the same needle points
        {EDGE, 0, true},             // the edge run round to the start
        {EDGE | ZIGZAG, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Kinds(c.nKinds) + (c.nZigzagType == 1 ? " (double)" : ""));
        Draw(COLUMN);
        Records records = Properties();
        SetUnderlay(records.effect.underlay, c.nKinds);
        records.effect.underlay.bOn = c.nKinds != 0;
        records.effect.underlay.byZigzagType = static_cast<BYTE>(c.nZigzagType);
        SetProperties(records);
        const std::vector<STITCH_PT> stitches = Stitches();
        ASSERT_FALSE(stitches.empty());
        EXPECT_NEAR(stitches.back().x, c.bEndsFar ? 600.0 : 0.0, 10.0);
        EXPECT_EQ(StitchPaths::Moves(stitches).size(), 0u);
    }
}

// Contour rings: each ring steps on to the next, every hole is reached by at most one move, into it, over no ring
// sewn before it, no stitch is longer than the stitch length, and no gap between rings is wider than 1.5 spacings
// (where an off-centre hole's rings meet the outline's at a glancing angle, the wedge between them, mitred to a
// point, a little wider).
TEST_F(Paths, ContourRingsStepFromOneToTheNext)
{
    const struct
    {
        Shape shape;
        double dGap;  // spacings
    } cases[] = {{DISC, 1.5},      {RING, 1.5},     {B, 1.5},           {FRAME, 1.5},        {EYE, 1.7},
                 {DISC_48, 1.5},   {RING_120, 1.5}, {SQUARE_RING, 1.5}, {DIAMOND_HOLE, 1.5}, {HEXAGON_RING, 1.5},
                 {POLYGON_B, 1.5}, {U, 1.5},        {LONG_COMB, 1.5},   {COMB, 1.5}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shape.pszName);
        Draw(c.shape);
        Records records = Properties();
        records.fill.byStitchType = STITCH_FILL::CODE_CONTOUR;
        SetProperties(records);
        const std::vector<STITCH_PT> stitches = Stitches();
        ASSERT_GT(stitches.size(), 500u);
        const std::vector<CPolyline> region = RegionOf(*Objects()[0]);
        const std::vector<StitchPaths::Move> moves = StitchPaths::Moves(stitches);
        EXPECT_LE(moves.size(), region.size() - 1) << "longest " << Longest(moves) / 10.0 << " mm";
        for (const StitchPaths::Move& move : moves)
            EXPECT_EQ(StitchPaths::Crossings(stitches, move), 0u) << "a move of " << move.Length() / 10.0 << " mm";
        const double dSpacing = records.fill.contour.dSpacing * 10.0;
        DPoint from;
        const double dGap = StitchPaths::WidestGap(stitches, region, 5.0 * dSpacing, &from);
        EXPECT_LE(dGap, c.dGap * dSpacing) << "from (" << from.x << ", " << from.y << ")";
        // Steps between rings and ways along sewn rings are stitches of at most the stitch length (a ring's corner
        // that steps aside from two needle points where rings meet may lengthen its stitch by a step, 0.1 mm).
        for (const StitchPaths::Move& stitch :
             StitchPaths::LongStitches(stitches, records.fill.contour.dLength * 10.0 + 1.5))
            ADD_FAILURE() << "a stitch of " << stitch.Length() / 10.0 << " mm at " << stitch.nLanding;
    }
}

// No thread is carried over an open hole: every move inside a region either keeps off its holes or is trimmed, and
// no stitch crosses one (the travel goes round), in tatami and contour, with an edge run and tatami underlay and
// without, at every fill angle. Nor is a lock sewn over one: the locks beside every move (triangles and straight
// ones) keep their needle points on the fill, a point on a hole's outline counting as on it.
TEST_F(Paths, NoUntrimmedMoveOverAHole)
{
    const double OVER = 1.0;        // 0.1 mm: a move grazing a hole's corner
    const double ALONG_EDGE = 5.0;  // a stitch along a curved edge cuts into the hole by its chord's height
    const double ON_OUTLINE = 0.5;  // 0.05 mm
    for (const Shape& shape : {THREE_HOLES, POLYGON_B, LENS, EYE, RING, B, COMB, ISLAND})
        for (const BYTE byCode : {STITCH_FILL::CODE_TATAMI, STITCH_FILL::CODE_CONTOUR})
            for (const int nKinds : {0, EDGE | TATAMI})
                for (const double dAngle : {0.0, 45.0, 90.0})
                    for (const Lock& lock : LOCKS)
                    {
                        SCOPED_TRACE(testing::Message()
                                     << shape.pszName
                                     << (byCode == STITCH_FILL::CODE_CONTOUR ? ", contour" : ", tatami") << " at "
                                     << dAngle << ", underlay " << (nKinds == 0 ? "none" : Kinds(nKinds)) << ", "
                                     << lock.pszName);
                        Draw(shape);
                        Records records = Properties();
                        records.fill.byStitchType = byCode;
                        SetUnderlay(records.effect.underlay, nKinds);
                        records.effect.underlay.bOn = nKinds != 0;
                        SetLocks(records.fill.linkInside, lock);
                        SetProperties(records);
                        TurnRows(dAngle);
                        const std::vector<CPolyline> region = RegionOf(*Objects()[0]);
                        const std::vector<STITCH_PT> stitches = Stitches();
                        ASSERT_GT(stitches.size(), 500u);
                        const StitchPaths::Holes holes(region, OVER), deep(region, ALONG_EDGE);
                        for (const StitchPaths::Move& move : StitchPaths::Moves(stitches))
                        {
                            if (move.bTrimmed)
                                continue;
                            EXPECT_LE(holes.Over(move.from, move.to), OVER)
                                << "a move of " << move.Length() / 10.0 << " mm from (" << move.from.x << ", "
                                << move.from.y << ")";
                        }
                        for (const StitchPaths::Move& stitch : StitchPaths::LongStitches(stitches, 0.0))
                            EXPECT_LE(deep.Over(stitch.from, stitch.to), OVER)
                                << "a stitch of " << stitch.Length() / 10.0 << " mm at " << stitch.nLanding;
                        ExpectLocksOffHoles(stitches, region, ON_OUTLINE);
                    }
}

// Where no way inside reaches a part of the region (an island in a hole), the move to it over the hole is trimmed
// whatever the inside link says: after the link's end lock, before its start lock, and never sewn straight across
// as the link's run mode would; in tatami and contour, with underlay and without.
TEST_F(Paths, MovesOverAHoleToAnIslandAreTrimmed)
{
    const double OVER = 1.0;  // 0.1 mm
    for (const BYTE byCode : {STITCH_FILL::CODE_TATAMI, STITCH_FILL::CODE_CONTOUR})
        for (const int nKinds : {0, EDGE | TATAMI})
            for (const BYTE byMode : {CLinkLine::MODE_JUMPS, CLinkLine::MODE_RUN})
                for (const BYTE byLock : {0, int(CLinkLine::LOCK_AFTER_CUT)})
                {
                    SCOPED_TRACE(testing::Message()
                                 << (byCode == STITCH_FILL::CODE_CONTOUR ? "contour" : "tatami") << ", underlay "
                                 << (nKinds == 0 ? "none" : Kinds(nKinds)) << ", link "
                                 << (byMode == CLinkLine::MODE_RUN ? "runs" : "jumps")
                                 << (byLock != 0 ? " with locks after a cut" : ""));
                    Draw(ISLAND);
                    Records records = Properties();
                    records.fill.byStitchType = byCode;
                    SetUnderlay(records.effect.underlay, nKinds);
                    records.effect.underlay.bOn = nKinds != 0;
                    LINK_LINE_PARA& link = records.fill.linkInside;
                    link.byTrim = 0;  // no trim asked for
                    link.byMode = byMode;
                    link.byEndLock = link.byStartLock = byLock;
                    link.byEndLockShape = link.byStartLockShape = CLinkLine::SHAPE_STRAIGHT;
                    SetProperties(records);
                    const std::vector<CPolyline> region = RegionOf(*Objects()[0]);
                    const StitchPaths::Holes holes(region, OVER);
                    const std::vector<STITCH_PT> stitches = Stitches();
                    ASSERT_GT(stitches.size(), 500u);
                    size_t nOver = 0;
                    for (const StitchPaths::Move& move : StitchPaths::Moves(stitches))
                    {
                        if (holes.Over(move.from, move.to) <= OVER)
                            continue;
                        ++nOver;
                        EXPECT_TRUE(move.bTrimmed) << "a move of " << move.Length() / 10.0 << " mm";
                        // A straight end lock, back and forward along the stitch before, ends where it began, and the
                        // thread is cut after it.
                        if (byLock == 0 || move.nLeaving < 2)
                            continue;
                        const STITCH_PT& before = stitches[move.nLeaving - 2];
                        EXPECT_EQ(Distance(move.from, DPoint{before.x, before.y}), 0.0);
                    }
                    EXPECT_GE(nOver, 1u);
                    for (const StitchPaths::Move& stitch : StitchPaths::LongStitches(stitches, 0.0))
                        EXPECT_LE(holes.Over(stitch.from, stitch.to), OVER)
                            << "a stitch of " << stitch.Length() / 10.0 << " mm at " << stitch.nLanding;
                }
}

// The locks of the link between two objects keep off the holes too: the end lock where a fill with holes ends, the
// start lock where it begins, in tatami and contour at every fill angle.
TEST_F(Paths, LocksBetweenObjectsKeepOffTheHoles)
{
    const double ON_OUTLINE = 0.5;  // 0.05 mm
    const Shape PATCH{"a 5 mm square", 13, {Box(-300, -300, -250, -250)}};
    for (const Shape& shape : {THREE_HOLES, POLYGON_B, LENS, EYE, RING, B, COMB, ISLAND})
        for (const BYTE byCode : {STITCH_FILL::CODE_TATAMI, STITCH_FILL::CODE_CONTOUR})
            for (const double dAngle : {0.0, 45.0, 90.0})
                for (const bool bFirst : {true, false})
                {
                    SCOPED_TRACE(testing::Message()
                                 << shape.pszName << (byCode == STITCH_FILL::CODE_CONTOUR ? ", contour" : ", tatami")
                                 << " at " << dAngle << (bFirst ? ", before" : ", after") << " a patch");
                    SelAllObjs_Draw(&context);
                    OnEdit_Delete_Draw(&context);
                    for (const Shape* pShape :
                         bFirst ? std::vector<const Shape*>{&shape, &PATCH} : std::vector<const Shape*>{&PATCH, &shape})
                    {
                        Add(*pShape);
                        Records records = Properties();
                        LINK_LINE_PARA& link = records.fill.linkAfter;
                        link.byEndLock = link.byStartLock = CLinkLine::LOCK_AFTER_CUT;
                        link.byTrim = CLinkLine::TRIM_ALWAYS;
                        if (pShape == &shape)
                            records.fill.byStitchType = byCode;
                        SetProperties(records);
                        if (pShape == &shape)
                            TurnRows(dAngle);
                    }
                    ASSERT_EQ(Objects().size(), 2u);
                    const std::vector<CPolyline> region = RegionOf(*Objects()[bFirst ? 0 : 1]);
                    ExpectLocksOffHoles(Stitches(), region, ON_OUTLINE);
                }
}

// A text's letters are regions too: the locks beside the moves inside a letter and between letters keep off its
// counters, in tatami, contour and satin, in a Chinese face and a Latin one.
TEST_F(Paths, LocksKeepOffTheLettersCounters)
{
    const double ON_OUTLINE = 0.5;  // 0.05 mm
    const struct
    {
        const wchar_t* pszFace;
        const wchar_t* pszText;
    } texts[] = {{L"宋体", L"刺8oe"}, {L"Tahoma", L"oe8"}};
    for (const auto& text : texts)
        for (const BYTE byCode : {STITCH_FILL::CODE_TATAMI, STITCH_FILL::CODE_CONTOUR, STITCH_FILL::CODE_SATIN})
            for (const Lock& lock : LOCKS)
            {
                SCOPED_TRACE(testing::Message() << (text.pszFace[0] == L'T' ? "Tahoma" : "SimSun") << ", code "
                                                << int(byCode) << ", " << lock.pszName);
                SelAllObjs_Draw(&context);
                OnEdit_Delete_Draw(&context);
                context.nInsertType = 6;
                Click(0.0, 0.0);
                for (const wchar_t* pch = text.pszText; *pch != 0; ++pch)
                {
                    context.nKey = *pch;
                    OnChar_Draw(&context);
                }
                Key(ENTER);
                Records records = Properties();
                records.state.fontInfo.strFontName = text.pszFace;
                records.state.fontInfo.dHeight = 30.0;
                records.fill.byStitchType = byCode;
                SetLocks(records.fill.linkInside, lock);
                SetProperties(records);
                const std::vector<CPolyline> region = RegionOf(*Objects()[0]);
                const std::vector<STITCH_PT> stitches = Stitches();
                ASSERT_GT(stitches.size(), 500u);
                ExpectLocksOffHoles(stitches, region, ON_OUTLINE);
            }
}

// Pictures of regions with holes as the view paints them, whole and close up where the passes go from one hole to
// the next: the three holes under an edge run and tatami underlay, and the contour of polygon B and of the lens; and
// close up the triangle locks beside a move into a hole, where the tatami lands on the island and the contour on
// the lens's hole.
TEST_F(Paths, HolesAtHighZoom)
{
    const int SIDE = 760;
    PaintedView view(context, SIDE);
    const struct
    {
        Shape shape;
        BYTE byCode;
        int nUnderlay;
        double dLeft, dTop, dWidth;  // the close-up
        const wchar_t* pszName;
        const Lock* pLock;  // the inside link's, or none
    } cases[] = {
        {THREE_HOLES, STITCH_FILL::CODE_TATAMI, EDGE | TATAMI, 250, 100, 300, L"three_holes_underlay", nullptr},
        {THREE_HOLES, STITCH_FILL::CODE_CONTOUR, 0, 250, 100, 300, L"three_holes_contour", nullptr},
        {POLYGON_B, STITCH_FILL::CODE_CONTOUR, 0, 100, 50, 300, L"polygon_b_contour", nullptr},
        {LENS, STITCH_FILL::CODE_CONTOUR, 0, -200, -150, 400, L"lens_contour", nullptr},
        {ISLAND, STITCH_FILL::CODE_TATAMI, 0, 230, 230, 40, L"island_locks", &LOCKS[0]},
        {LENS, STITCH_FILL::CODE_CONTOUR, 0, -77, -76, 40, L"lens_locks", &LOCKS[0]}};
    for (const auto& c : cases)
    {
        Draw(c.shape);
        Records records = Properties();
        records.fill.byStitchType = c.byCode;
        SetUnderlay(records.effect.underlay, c.nUnderlay);
        records.effect.underlay.bOn = c.nUnderlay != 0;
        if (c.pLock != nullptr)
            SetLocks(records.fill.linkInside, *c.pLock);
        SetProperties(records);
        CancelOtherObjSelected_Draw(&context);
        const std::wstring strName = std::wstring(L"FigoraPath_holes_") + c.pszName;
        double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
        for (const std::vector<ToolClick>& outline : c.shape.outlines)
            for (const ToolClick& click : outline)
            {
                dLeft = std::min(dLeft, click.x), dTop = std::min(dTop, click.y);
                dRight = std::max(dRight, click.x), dBottom = std::max(dBottom, click.y);
            }
        const double dWhole = std::max(dRight - dLeft, dBottom - dTop) + 40.0;
        view.Picture(dLeft - 20.0, dTop - 20.0, SIDE / dWhole, strName);
        view.Picture(c.dLeft, c.dTop, SIDE / c.dWidth, strName + L"_close");
    }
}

// The heights of the rows the object's tatami plans, in the rows' frame, as its stitcher plans them.
std::vector<double> PlannedRows(const CDesignObject& object, double dAngle)
{
    std::vector<CPolyline> region;
    for (const std::vector<su_dPOINT>& contour : object.contours)
        region.push_back(CPolyline::Flatten(contour, true));
    CTatamiStitcher::Rows rows;
    rows.dSpacing = object.fill.tatami.dSpacing * 10.0;
    rows.dMinGap = object.fill.tatami.dMinSpacing * 10.0;
    rows.dAngle = dAngle;
    return CTatamiStitcher::RowHeights(region, rows);
}

// Tatami travel runs where later rows cover it, on every shape of the table at every angle: a comb's teeth are
// sewn before its bar, each entered along its side and sewn back, a U from one arm round to the other, a B's and
// a ring's sections in an order that leaves every section still to come within reach. Travel is every stitch that
// is not on a row the fill planned, along the rows or across them. Runs back along a way keep their needle points
// apart, so that no spot takes three penetrations with the rows over them.
TEST_F(Paths, TatamiTravelLiesUnderRowsStillToBeSewn)
{
    for (const Shape& shape : {DISC_48, DISC, RING_120, RING, SQUARE_RING, FRAME, POLYGON_B, B, U, LONG_COMB, COMB})
        for (const double dAngle : {0.0, 30.0, 45.0, 90.0, 135.0})
        {
            SCOPED_TRACE(testing::Message() << shape.pszName << " at " << dAngle);
            Draw(shape);
            TurnRows(dAngle);
            const Records records = Properties();
            const std::vector<STITCH_PT> stitches = Stitches();
            const StitchPaths::Travel travel = StitchPaths::TravelOverRows(
                stitches, dAngle, records.fill.tatami.dSpacing * 10.0, PlannedRows(*Objects().back(), dAngle));
            EXPECT_LE(travel.Share(), 0.10) << travel.dShown / 10.0 << " of " << travel.dLength / 10.0 << " mm";
            EXPECT_EQ(StitchPaths::Moves(stitches).size(), 0u);
            EXPECT_EQ(StitchPaths::Crowded(stitches, 3.0), 0u);
        }
}

// A digitiser's needle-point rule on every pass of a region: no stitch under 0.3 mm and no more than two
// penetrations within 0.3 mm, in the edge run and the tatami underlay (their runs along curves and the steps from
// row to row) and in the cover, on polygons and on outlines drawn with curve points, and where travel runs out
// along a comb's teeth and back (the underlay's travel on the edge run's line).
TEST_F(Paths, NoStitchUnderAThirdOfAMillimetreNorThreeInOneSpot)
{
    const double NEEDLE_SPACING = 3.0;
    const struct
    {
        std::vector<Shape> shapes;
        std::vector<double> angles;
    } groups[] = {{{DISC_48, DISC, RING_120, RING, B, POLYGON_B, CIRCLE, CIRCLE_48}, {0.0, 45.0}},
                  {{LONG_COMB, COMB}, {0.0, 30.0, 45.0, 90.0, 135.0}},
                  {{POLYGON_B, FRAME}, {30.0, 135.0}}};
    for (const auto& group : groups)
        for (const Shape& shape : group.shapes)
            for (int nKinds : {0, int(EDGE), int(TATAMI), EDGE | TATAMI})
                for (double dAngle : group.angles)
                {
                    SCOPED_TRACE(testing::Message() << shape.pszName << " at " << dAngle << ", underlay "
                                                    << (nKinds == 0 ? "none" : Kinds(nKinds)));
                    Draw(shape);
                    Records records = Properties();
                    SetUnderlay(records.effect.underlay, nKinds);
                    records.effect.underlay.bOn = nKinds != 0;
                    SetProperties(records);
                    TurnRows(dAngle);
                    const std::vector<STITCH_PT> stitches = Stitches();
                    ASSERT_GT(stitches.size(), 1000u);
                    EXPECT_EQ(StitchPaths::ShorterThan(stitches, NEEDLE_SPACING), 0u);
                    EXPECT_EQ(StitchPaths::Crowded(stitches, NEEDLE_SPACING), 0u);
                }
}

// Where slanted rows meet the outline's corners, no row end sews a stitch under 0.3 mm: a piece of a row shorter
// than that is left to the rows beside it, and a row end that near a corner ends on the corner.
TEST_F(Paths, TatamiRowEndsKeepAThirdOfAMillimetre)
{
    for (const Shape& shape : {LONG_COMB, COMB, POLYGON_B, B})
        for (double dAngle : {0.0, 30.0, 45.0, 90.0, 135.0})
        {
            SCOPED_TRACE(testing::Message() << shape.pszName << " at " << dAngle);
            Draw(shape);
            TurnRows(dAngle);
            EXPECT_EQ(StitchPaths::ShorterThan(Stitches(), 3.0), 0u);
        }
}

// An edge run round an outline drawn with curve points steps by its run length, as round a polygon: the 86 mm
// circle's 265 mm edge run adds some 67 stitches (and its step to the cover), not one per flattened point.
TEST_F(Paths, EdgeRunStepsByItsLengthAlongCurves)
{
    for (const Shape& shape : {CIRCLE, CIRCLE_48})
    {
        SCOPED_TRACE(shape.pszName);
        Draw(shape);
        const size_t nBare = Stitches().size();
        Records records = Properties();
        SetUnderlay(records.effect.underlay, EDGE);
        SetProperties(records);
        const double dRun = 2 * PI * (430 - records.effect.underlay.dEdgeInset * 10.0);
        const double dStitches = dRun / (records.effect.underlay.dEdgeLength * 10.0);
        EXPECT_LE(static_cast<double>(Stitches().size()), static_cast<double>(nBare) + 1.25 * dStitches);
    }
}

namespace
{
// A Z whose two corners turn to dAngle degrees between their legs, the legs 100 mm long; drawn as a centre line
// or as the rails dWidth apart that meet in mitres at its corners (the lines half the width either side).
std::vector<DPoint> Zigzag(double dAngle)
{
    const double a = dAngle * PI / 180, LEG = 1000;
    return {{0, 0},
            {LEG, 0},
            {LEG - LEG * std::cos(a), LEG * std::sin(a)},
            {2 * LEG - LEG * std::cos(a), LEG * std::sin(a)}};
}

std::vector<ToolClick> Beside(const std::vector<DPoint>& line, double dOffset)
{
    auto normal = [&](size_t i) {
        const double dLength = Distance(line[i], line[i + 1]);
        return DPoint{-(line[i + 1].y - line[i].y) / dLength * dOffset,
                      (line[i + 1].x - line[i].x) / dLength * dOffset};
    };
    std::vector<ToolClick> clicks;
    for (size_t i = 0; i < line.size(); ++i)
    {
        if (i == 0 || i + 1 == line.size())
        {
            const DPoint n = normal(i == 0 ? 0 : i - 1);
            clicks.push_back({line[i].x + n.x, line[i].y + n.y, false});
            continue;
        }
        // Where the two legs' offset lines meet.
        const DPoint n1 = normal(i - 1), n2 = normal(i);
        const DPoint a{line[i - 1].x + n1.x, line[i - 1].y + n1.y}, b{line[i].x + n2.x, line[i].y + n2.y};
        const DPoint da{line[i].x - line[i - 1].x, line[i].y - line[i - 1].y};
        const DPoint db{line[i + 1].x - line[i].x, line[i + 1].y - line[i].y};
        const double t = ((b.x - a.x) * db.y - (b.y - a.y) * db.x) / (da.x * db.y - da.y * db.x);
        clicks.push_back({a.x + t * da.x, a.y + t * da.y, false});
    }
    return clicks;
}

Shape CornerColumn(bool bRails, double dAngle, double dWidth)
{
    const std::vector<DPoint> line = Zigzag(dAngle);
    if (bRails)
        return {"rails", 11, {Beside(line, dWidth * 5.0), Beside(line, -dWidth * 5.0)}};
    return {"centre line", 12, {Beside(line, 0.0)}};
}

struct ColumnEffects
{
    const char* pszName;
    std::function<void(STITCH_EFFECT&)> set;
    double dWider;  // how much wider than the column a rung may be (mm), -1: a fan, no limit
};
const ColumnEffects COLUMN_EFFECTS[] = {
    {"no effect", [](STITCH_EFFECT&) {}, 0.0},
    {"short stitches", [](STITCH_EFFECT& e) { e.shortStitch.bOn = 1; }, 0.0},
    {"smart corner", [](STITCH_EFFECT& e) { e.corner.bOn = 1; }, 0.0},
    {"smart corner, bevel", [](STITCH_EFFECT& e) { e.corner.bOn = e.corner.bBevel = 1; }, -1.0},
    {"smart corner, cap", [](STITCH_EFFECT& e) { e.corner.bOn = e.corner.bCap = 1; }, 0.0},
    {"compensation 0.4 mm",
     [](STITCH_EFFECT& e) {
         e.compensate.bOn = 1;
         e.compensate.dValue = 0.4;
     },
     0.4},
    {"underlay edge run and zigzag", [](STITCH_EFFECT& e) { SetUnderlay(e.underlay, EDGE | ZIGZAG); }, -1.0},
    {"underlay centre run and tatami", [](STITCH_EFFECT& e) { SetUnderlay(e.underlay, CENTRE | TATAMI); }, -1.0},
};
}  // namespace

// Sharp and blunt corners of centre-line and drawn satin columns, narrow and wide, whatever the effects: a mitre,
// each leg's rungs square to it up to the line between the inner and the outer corner, so that no rung is wider
// than the column (plus 0.3 mm, a zigzag's slant) and no more than two penetrations lie within 0.3 mm (the
// mitre's two legs meet on that line; the underlay's corners step aside).
TEST_F(Paths, SatinCornersAreMitredWithoutPilingNeedlePoints)
{
    const double NEEDLE_SPACING = 3.0;
    for (const bool bRails : {false, true})
        for (const double dAngle : {15.0, 20.0, 32.0, 45.0, 60.0, 90.0, 120.0, 150.0})
            for (const double dWidth : {1.0, 2.0, 3.0, 5.0, 10.0})
            {
                Draw(CornerColumn(bRails, dAngle, dWidth));
                Records records = Properties();
                records.state.center.dWidth = dWidth;
                const STITCH_EFFECT plain = records.effect;
                for (const ColumnEffects& effects : COLUMN_EFFECTS)
                {
                    SCOPED_TRACE(testing::Message() << (bRails ? "rails" : "centre line") << ", corners of " << dAngle
                                                    << " degrees, " << dWidth << " mm wide, " << effects.pszName);
                    records.effect = plain;
                    effects.set(records.effect);
                    SetProperties(records);
                    const std::vector<STITCH_PT> stitches = Stitches();
                    ASSERT_GT(stitches.size(), 500u);
                    EXPECT_EQ(StitchPaths::Crowded(stitches, NEEDLE_SPACING), 0u);
                    if (effects.dWider < 0.0)
                        continue;
                    for (const StitchPaths::Move& stitch :
                         StitchPaths::LongStitches(stitches, (dWidth + effects.dWider) * 10.0 + NEEDLE_SPACING))
                        ADD_FAILURE() << "a rung of " << stitch.Length() / 10.0 << " mm at " << stitch.nLanding;
                }
            }
}

// The maximum stitch length's split points stagger from row to row as auto split's do, so that no channel opens
// where the splits of neighbouring rows line up: satin regions of the table's shapes, auto split off and on, and
// a satin column 15 mm wide.
TEST_F(Paths, SatinSplitPointsStaggerFromRowToRow)
{
    const double LINED_UP = 3.0;  // split points within 0.3 mm of each other along the rows line up
    struct Case
    {
        Shape shape;
        double dAngle;
    };
    const Shape WIDE_COLUMN{
        "column 15 mm wide", 11, {{{0, 0, false}, {600, 0, false}}, {{0, 150, false}, {600, 150, false}}}};
    const Case cases[] = {{RING_120, 0.0},   {RING_120, 45.0}, {U, 0.0},        {U, 45.0},          {POLYGON_B, 0.0},
                          {POLYGON_B, 45.0}, {DISC_48, 0.0},   {DISC_48, 45.0}, {WIDE_COLUMN, 90.0}};
    for (const Case& c : cases)
        for (const BYTE bAutoSplit : {0, 1})
        {
            SCOPED_TRACE(testing::Message() << c.shape.pszName << " at " << c.dAngle << ", auto split "
                                            << (bAutoSplit != 0 ? "on" : "off"));
            Draw(c.shape);
            Records records = Properties();
            records.fill.byStitchType = STITCH_FILL::CODE_SATIN;
            records.fill.satin.bAutoSplit = bAutoSplit;
            SetProperties(records);
            if (c.shape.nInsertType == 13)
                TurnRows(c.dAngle);
            const StitchPaths::Splits splits =
                StitchPaths::SplitChannels(Stitches(), c.dAngle, records.fill.satin.dSpacing * 10.0, LINED_UP);
            EXPECT_GT(splits.nPairs, 40u);
            EXPECT_LE(splits.nShared * 10, splits.nPairs) << splits.nShared << " of " << splits.nPairs << " share";
        }
}

// Pictures of the corners and split points as the view paints them, whole and close up: a 32 degree corner of a
// 3 mm centre line plain and over an edge run and zigzag, a 90 degree corner of 3 mm rails, the tip and inner corner
// of a 15 degree corner 10 mm wide, and the split points of the satin ring.
TEST_F(Paths, SatinCornersAndSplitsAtHighZoom)
{
    const int SIDE = 760;
    PaintedView view(context, SIDE);
    const struct
    {
        bool bRails;
        double dAngle, dWidth;
        int nUnderlay;
        const wchar_t* pszName;
    } corners[] = {{false, 32, 3, 0, L"centre_32_3mm"},
                   {false, 32, 3, EDGE | ZIGZAG, L"centre_32_3mm_edge_run_zigzag"},
                   {true, 90, 3, 0, L"rails_90_3mm"},
                   {false, 15, 10, 0, L"centre_15_10mm"}};
    for (const auto& c : corners)
    {
        Draw(CornerColumn(c.bRails, c.dAngle, c.dWidth));
        Records records = Properties();
        records.state.center.dWidth = c.dWidth;
        if (c.nUnderlay != 0)
            SetUnderlay(records.effect.underlay, c.nUnderlay);
        SetProperties(records);
        CancelOtherObjSelected_Draw(&context);
        // The first corner at (100, 0) mm: its outer and inner corner points on its bisector.
        const double a = c.dAngle * PI / 180, dReach = c.dWidth * 5.0 / std::sin(a / 2);
        const DPoint outward{(1 + std::cos(a)) / (2 * std::cos(a / 2)), -std::sin(a) / (2 * std::cos(a / 2))};
        const DPoint tip{1000 + outward.x * dReach, outward.y * dReach};
        const DPoint inner{1000 - outward.x * dReach, -outward.y * dReach};
        const double dWhole = std::max(3.0 * dReach, 100.0);
        const std::wstring strName = std::wstring(L"FigoraPath_satin_") + c.pszName;
        view.Picture(1000 - dWhole / 2, -dWhole / 2, SIDE / dWhole, strName);
        view.Picture(tip.x - 60, tip.y - 40, SIDE / 80.0, strName + L"_tip");
        view.Picture(inner.x - 40, inner.y - 40, SIDE / 80.0, strName + L"_inner");
    }
    Draw(RING_120);
    Records records = Properties();
    records.fill.byStitchType = STITCH_FILL::CODE_SATIN;
    SetProperties(records);
    CancelOtherObjSelected_Draw(&context);
    view.Picture(-400, -120, SIDE / 240.0, L"FigoraPath_satin_ring_splits");
}

namespace
{
// Shapes whose outlines meet in sharp tips, where a contour's rings run together: a crescent of a 60 mm circle less
// one of 52 mm whose centre lies 13.6 mm off (tips of 27 degrees), a five-pointed star (36 degrees), a lens 80 mm
// long and 10 mm thick (28 degrees), and a sliver of a crescent (circles of 60 and 58 mm, 5 mm apart; 10 degrees).
Shape Crescent(const char* pszName, double dOuter, double dInner, double dOff)
{
    const double x = (dOuter * dOuter - dInner * dInner + dOff * dOff) / (2.0 * dOff);
    const double y = std::sqrt(dOuter * dOuter - x * x);
    return {pszName, 13, {{{x, -y, false}, {-dOuter, 0, true}, {x, y, false}, {dOff - dInner, 0, true}}}};
}

std::vector<ToolClick> Star(double dOuter, double dInner, int nPoints)
{
    std::vector<ToolClick> corners;
    for (int k = 0; k < 2 * nPoints; ++k)
    {
        const double a = PI * k / nPoints - PI / 2, r = k % 2 == 0 ? dOuter : dInner;
        corners.push_back({r * std::cos(a), r * std::sin(a), false});
    }
    return corners;
}

const Shape CRESCENT = Crescent("crescent", 300, 260, 136);
const Shape SLIVER = Crescent("sliver of a crescent", 300, 290, 50);
const Shape STAR{"five-pointed star", 13, {Star(400, 153, 5)}};
const Shape THIN_LENS{"thin lens", 13, {{{-400, 0, false}, {0, -50, true}, {400, 0, false}, {0, 50, true}}}};
const Shape SHARP_TIPS[] = {CRESCENT, SLIVER, STAR, THIN_LENS};
}  // namespace

// Where a contour's rings run together into a sharp tip, its needle points keep a digitiser's rule as every fill's
// do: no stitch under 0.3 mm and no more than two penetrations within 0.3 mm, with either tip and at the stitch
// lengths and spacings a user sets.
TEST_F(Paths, ContourTipsKeepTheirNeedlePointsApart)
{
    const double NEEDLE_SPACING = 3.0;
    // Spacing and stitch length in millimetres; 0: the default.
    const struct
    {
        double dSpacing, dLength;
    } settings[] = {{0.0, 0.0}, {0.3, 2.0}, {1.0, 4.0}};
    for (const Shape& shape : SHARP_TIPS)
        for (const BYTE byTip : {0, 1})
            for (const auto& setting : settings)
            {
                SCOPED_TRACE(testing::Message() << shape.pszName << (byTip == 0 ? ", chisel" : ", square") << ", "
                                                << setting.dSpacing << " / " << setting.dLength << " mm");
                Draw(shape);
                Records records = Properties();
                records.fill.byStitchType = STITCH_FILL::CODE_CONTOUR;
                records.fill.contour.byTip = byTip;
                if (setting.dSpacing > 0.0)
                {
                    records.fill.contour.dSpacing = setting.dSpacing;
                    records.fill.contour.dLength = setting.dLength;
                }
                SetProperties(records);
                const std::vector<STITCH_PT> stitches = Stitches();
                ASSERT_GT(stitches.size(), 100u) << stitches.size();
                EXPECT_EQ(StitchPaths::ShorterThan(stitches, NEEDLE_SPACING), 0u);
                EXPECT_EQ(StitchPaths::Crowded(stitches, NEEDLE_SPACING), 0u);
            }
}

// The same rule in the other region fills of one layer on those tips, at the default records.
TEST_F(Paths, FillsKeepTheirNeedlePointsApartAtSharpTips)
{
    const double NEEDLE_SPACING = 3.0;
    const struct
    {
        const char* pszName;
        BYTE byCode;
    } fills[] = {
        {"tatami", STITCH_FILL::CODE_TATAMI}, {"satin", STITCH_FILL::CODE_SATIN}, {"line", STITCH_FILL::CODE_LINE}};
    for (const Shape& shape : SHARP_TIPS)
        for (const auto& fill : fills)
        {
            SCOPED_TRACE(testing::Message() << shape.pszName << ", " << fill.pszName);
            Draw(shape);
            Records records = Properties();
            records.fill.byStitchType = fill.byCode;
            SetProperties(records);
            const std::vector<STITCH_PT> stitches = Stitches();
            ASSERT_GT(stitches.size(), 20u) << stitches.size();
            EXPECT_EQ(StitchPaths::ShorterThan(stitches, NEEDLE_SPACING), 0u);
            EXPECT_EQ(StitchPaths::Crowded(stitches, NEEDLE_SPACING), 0u);
        }
}

// Pictures of the contour's rings at the crescent's and the star's tips as the view paints them, whole and close up.
TEST_F(Paths, ContourTipsAtHighZoom)
{
    const int SIDE = 760;
    PaintedView view(context, SIDE);
    const struct
    {
        Shape shape;
        DPoint corner;  // of the 6 mm close-up round the tip
        const wchar_t* pszName;
    } tips[] = {{CRESCENT, {105, -295}, L"crescent"}, {STAR, {-30, -410}, L"star"}};
    for (const auto& tip : tips)
    {
        Draw(tip.shape);
        Records records = Properties();
        records.fill.byStitchType = STITCH_FILL::CODE_CONTOUR;
        SetProperties(records);
        CancelOtherObjSelected_Draw(&context);
        const std::wstring strName = std::wstring(L"FigoraPath_contour_") + tip.pszName;
        view.Picture(-450, -450, SIDE / 900.0, strName);
        view.Picture(tip.corner.x, tip.corner.y, SIDE / 60.0, strName + L"_tip");
    }
}

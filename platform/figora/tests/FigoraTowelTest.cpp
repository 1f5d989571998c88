// The towel keeps its thread on the fabric: on shapes with sharp tips, bays, holes near the edge, thin bands and
// S-curves, each drawn both ways round, with and without underlay, at several fill angles, no thread is carried
// over a hole or outside the shape, no needle point lies off it, the needle points keep apart, and the shape sewn
// either way round is covered alike. Shapes drawn with the insert tool; the worst cases painted at high zoom.
#include "CObjectStitcher.h"
#include "FigoraBoard.h"
#include "Needlora.h"
#include "PaintedView.h"
#include "StitchPaths.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>

namespace
{
const int ENTER = 13;
const int INSERT_FILL = 13;

// A click of the insert tool; a curve point gives the circular arc through its neighbours.
struct ToolClick
{
    double x, y;
    bool bCurve;
};
typedef std::vector<std::vector<ToolClick>> Outlines;

struct Shape
{
    const char* pszName;
    Outlines outlines;
};

std::vector<ToolClick> Circle(double r, double dx = 0.0, double dy = 0.0)
{
    return {{dx, dy - r, false}, {dx + r, dy, true}, {dx, dy + r, false}, {dx - r, dy, true}};
}

std::vector<ToolClick> Box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, false}, {x1, y0, false}, {x1, y1, false}, {x0, y1, false}};
}

// n points on circles of the two radii in turn.
std::vector<ToolClick> Star(int n, double dOuter, double dInner)
{
    std::vector<ToolClick> corners;
    for (int k = 0; k < 2 * n; ++k)
    {
        const double r = k % 2 == 0 ? dOuter : dInner, a = PI * k / n - PI / 2;
        corners.push_back({r * std::cos(a), r * std::sin(a), false});
    }
    return corners;
}

Outlines Turned(Outlines outlines, double dAngle)
{
    const double c = std::cos(dAngle * PI / 180.0), s = std::sin(dAngle * PI / 180.0);
    for (std::vector<ToolClick>& outline : outlines)
        for (ToolClick& click : outline)
            click = {click.x * c - click.y * s, click.x * s + click.y * c, click.bCurve};
    return outlines;
}

// An S of two half circles of 15 mm radius, 8 mm wide, turned by 45 degrees.
Outlines SBand()
{
    const double R = 150.0, W = 40.0;
    return Turned({{{0, -2 * R - W, false},
                    {-R - W, -R, true},
                    {0, W, false},
                    {R - W, R, true},
                    {0, 2 * R - W, false},
                    {0, 2 * R + W, false},
                    {R + W, R, true},
                    {0, -W, false},
                    {-R + W, -R, true},
                    {0, -2 * R + W, false}}},
                  45.0);
}

// A circle of 70 mm less one of 60 mm whose centre lies 13.4 mm to the right: two horns.
Outlines Crescent()
{
    const double r1 = 350.0, r2 = 300.0, d = 134.0;
    const double x = (d * d + r1 * r1 - r2 * r2) / (2.0 * d), h = std::sqrt(r1 * r1 - x * x);
    return {{{x, -h, false}, {-r1, 0, true}, {x, h, false}, {d - r2, 0, true}}};
}

const Shape SHAPES[] = {
    {"thin ring of 60 and 57 mm", {Circle(300), Circle(285)}},
    {"80 x 50 mm with three holes",
     {Box(0, 0, 800, 500),
      Circle(100, 170, 250),
      Box(320, 150, 480, 350),
      {{560, 350, false}, {720, 350, false}, {640, 150, false}}}},
    {"S band 8 mm wide at 45 degrees", SBand()},
    {"crescent", Crescent()},
    {"12-point star of 40 and 25 mm", {Star(12, 400, 250)}},
    {"5-point star", {Star(5, 300, 115)}},
    {"rectangle with a V notch",
     {{{0, 0, false},
       {300, 0, false},
       {400, 350, false},
       {500, 0, false},
       {800, 0, false},
       {800, 500, false},
       {0, 500, false}}}},
    {"lens with a round hole", {{{-400, 0, false}, {0, -150, true}, {400, 0, false}, {0, 150, true}}, Circle(80)}},
    {"square with a hole 1.5 mm from its edge", {Box(0, 0, 400, 400), Circle(100, 115, 200)}},
    {"bent band 2.5 mm wide",
     {{{0, 0, false}, {300, 200, false}, {600, 0, false}, {600, 25, false}, {300, 225, false}, {0, 25, false}}}},
};

// The same outlines drawn the other way round from the same first click.
Outlines Reversed(Outlines outlines)
{
    for (std::vector<ToolClick>& outline : outlines)
        std::reverse(outline.begin() + 1, outline.end());
    return outlines;
}

enum Underlay { NONE, EDGE, EDGE_TATAMI, ZIGZAG, UNDERLAYS };
const char* const UNDERLAY_NAMES[] = {"none", "edge run", "edge run + tatami", "zigzag"};

void SetUnderlay(EFFECT_UNDERLAY& underlay, int nUnderlay)
{
    underlay.bOn = nUnderlay != NONE;
    underlay.bEdgeRun = nUnderlay == EDGE || nUnderlay == EDGE_TATAMI;
    underlay.bTatami = nUnderlay == EDGE_TATAMI;
    underlay.bZigzag = nUnderlay == ZIGZAG;
    underlay.byZigzagType = 1;
}

std::vector<CPolyline> RegionOf(const CDesignObject& object)
{
    std::vector<CPolyline> region;
    for (const std::vector<su_dPOINT>& outline : object.contours)
        region.push_back(CPolyline::Flatten(outline, true));
    return region;
}

bool IsJump(const STITCH_PT& stitch)
{
    return get_pos_run(stitch) == 1;
}

DPoint At(const STITCH_PT& stitch)
{
    return DPoint{stitch.x, stitch.y};
}

// The region as cells of 0.1 mm: how far each lies off the fabric (outside it by the even-odd rule), and how near
// each lies to a sewn stitch; distances by a chamfer of 5 a cell along and 7 across.
class Fabric
{
public:
    explicit Fabric(const std::vector<CPolyline>& region) : m_region(region)
    {
        double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
        for (const CPolyline& ring : region)
            for (const DPoint& p : ring.Points())
                dLeft = std::min(dLeft, p.x), dTop = std::min(dTop, p.y), dRight = std::max(dRight, p.x),
                dBottom = std::max(dBottom, p.y);
        m_nLeft = static_cast<long>(std::floor(dLeft)) - MARGIN;
        m_nTop = static_cast<long>(std::floor(dTop)) - MARGIN;
        m_nColumns = static_cast<long>(std::ceil(dRight)) + MARGIN - m_nLeft;
        m_nRows = static_cast<long>(std::ceil(dBottom)) + MARGIN - m_nTop;
        m_off.assign(m_nColumns * m_nRows, FAR_AWAY);
        for (long j = 0; j < m_nRows; ++j)
        {
            const double y = m_nTop + j + 0.5;
            std::vector<double> xs;
            for (const CPolyline& ring : region)
            {
                const std::vector<DPoint>& p = ring.Points();
                for (size_t i = 0; i + 1 < p.size(); ++i)
                    if ((p[i].y > y) != (p[i + 1].y > y))
                        xs.push_back(p[i].x + (y - p[i].y) * (p[i + 1].x - p[i].x) / (p[i + 1].y - p[i].y));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2)
                for (long i = std::max(0L, static_cast<long>(std::ceil(xs[k] - m_nLeft - 0.5)));
                     i < m_nColumns && m_nLeft + i + 0.5 < xs[k + 1]; ++i)
                    m_off[j * m_nColumns + i] = 0;
        }
        Chamfer(m_off);
    }

    // How much of the straight line between the points lies farther than dBeyond off the fabric, looked at every
    // 0.1 mm.
    double Off(const DPoint& a, const DPoint& b, double dBeyond) const
    {
        const double dLength = Distance(a, b);
        const int nSteps = static_cast<int>(std::ceil(dLength));
        int nOff = 0;
        for (int k = 0; k <= nSteps; ++k)
            nOff += Apart(m_off, Lerp(a, b, nSteps > 0 ? static_cast<double>(k) / nSteps : 0.0)) > dBeyond ? 1 : 0;
        return nSteps > 0 ? dLength * nOff / (nSteps + 1) : 0.0;
    }
    // How far the point lies outside the region (0 on it).
    double Outside(const DPoint& p) const
    {
        if (Apart(m_off, p) == 0.0)
            return 0.0;
        bool bInside = false;
        double dNearest = HUGE_VAL;
        for (const CPolyline& ring : m_region)
        {
            const std::vector<DPoint>& q = ring.Points();
            for (size_t i = 0; i + 1 < q.size(); ++i)
            {
                if ((q[i].y > p.y) != (q[i + 1].y > p.y) &&
                    p.x < q[i].x + (p.y - q[i].y) * (q[i + 1].x - q[i].x) / (q[i + 1].y - q[i].y))
                    bInside = !bInside;
                dNearest = std::min(dNearest, SegmentDistance(p, q[i], q[i + 1]));
            }
        }
        return bInside ? 0.0 : dNearest;
    }
    // The part of the region's cells within dNear of a sewn stitch.
    double Covered(const std::vector<STITCH_PT>& stitches, double dNear) const
    {
        std::vector<long> sewn(m_off.size(), FAR_AWAY);
        for (size_t i = 1; i < stitches.size(); ++i)
            if (!IsJump(stitches[i]))
            {
                const DPoint a = At(stitches[i - 1]), b = At(stitches[i]);
                const int nSteps = static_cast<int>(std::ceil(Distance(a, b))) + 1;
                for (int k = 0; k <= nSteps; ++k)
                {
                    const long nCell = Cell(Lerp(a, b, static_cast<double>(k) / nSteps));
                    if (nCell >= 0)
                        sewn[nCell] = 0;
                }
            }
        Chamfer(sewn);
        size_t nInside = 0, nCovered = 0;
        for (size_t k = 0; k < m_off.size(); ++k)
            if (m_off[k] == 0)
            {
                ++nInside;
                nCovered += sewn[k] <= dNear * ALONG ? 1 : 0;
            }
        return nInside > 0 ? static_cast<double>(nCovered) / nInside : 0.0;
    }

private:
    static constexpr long MARGIN = 40;  // 4 mm round the region
    static constexpr long FAR_AWAY = 1 << 20;
    static constexpr long ALONG = 5, ACROSS = 7;

    long Cell(const DPoint& p) const
    {
        const long i = static_cast<long>(std::floor(p.x)) - m_nLeft, j = static_cast<long>(std::floor(p.y)) - m_nTop;
        return i >= 0 && j >= 0 && i < m_nColumns && j < m_nRows ? j * m_nColumns + i : -1;
    }
    // The distance of a point from the cells that are 0, in logical units.
    double Apart(const std::vector<long>& cells, const DPoint& p) const
    {
        const long nCell = Cell(p);
        return nCell >= 0 ? static_cast<double>(cells[nCell]) / ALONG : HUGE_VAL;
    }
    void Chamfer(std::vector<long>& cells) const
    {
        auto relax = [&](long j, long i, long dj, long di, long nCost) {
            const long jj = j + dj, ii = i + di;
            if (jj >= 0 && jj < m_nRows && ii >= 0 && ii < m_nColumns)
                cells[j * m_nColumns + i] = std::min(cells[j * m_nColumns + i], cells[jj * m_nColumns + ii] + nCost);
        };
        for (long j = 0; j < m_nRows; ++j)
            for (long i = 0; i < m_nColumns; ++i)
                relax(j, i, 0, -1, ALONG), relax(j, i, -1, -1, ACROSS), relax(j, i, -1, 0, ALONG),
                    relax(j, i, -1, 1, ACROSS);
        for (long j = m_nRows - 1; j >= 0; --j)
            for (long i = m_nColumns - 1; i >= 0; --i)
                relax(j, i, 0, 1, ALONG), relax(j, i, 1, 1, ACROSS), relax(j, i, 1, 0, ALONG),
                    relax(j, i, 1, -1, ACROSS);
    }

    const std::vector<CPolyline>& m_region;
    long m_nLeft = 0, m_nTop = 0, m_nColumns = 0, m_nRows = 0;
    std::vector<long> m_off;  // 0 on the fabric
};

// What the rule asks of one object's stitches, and where its worst fault lies.
struct Measure
{
    double dCarried = 0.0;  // the most of an untrimmed move or stitch over 2 mm that lies off the fabric
    double dOutside = 0.0;  // the farthest needle point off the region
    size_t nShort = 0;      // stitches under 0.3 mm
    size_t nCrowded = 0;    // needle points with two others within 0.3 mm of them and of each other
    double dCovered = 0.0;  // the part of the region within 0.3 mm of a stitch
    DPoint worst;
};

const double ANGLES[] = {0.0, 30.0, 45.0, 90.0};
const double LONG_MOVE = 20.0;     // 2 mm
const double NEEDLE = 3.0;         // 0.3 mm
const double MOVE_GRAZES = 1.0;    // 0.1 mm: a move that grazes a hole's corner
const double STITCH_GRAZES = 5.0;  // a stitch along a curved edge or past a corner cuts into a hole by as much

// The needle points (ends of sewn stitches) with two others within the spacing that lie within it of each other.
size_t Crowded(const std::vector<STITCH_PT>& stitches, DPoint& first)
{
    std::vector<DPoint> points;
    for (size_t i = 1; i < stitches.size(); ++i)
        if (!IsJump(stitches[i]))
            points.push_back(At(stitches[i]));
    auto cell = [](const DPoint& p) {
        return std::make_pair(static_cast<long>(std::floor(p.x / NEEDLE)), static_cast<long>(std::floor(p.y / NEEDLE)));
    };
    std::map<std::pair<long, long>, std::vector<size_t>> cells;
    for (size_t i = 0; i < points.size(); ++i)
        cells[cell(points[i])].push_back(i);
    size_t nCrowded = 0;
    std::vector<size_t> close;
    for (size_t i = 0; i < points.size(); ++i)
    {
        close.clear();
        const auto home = cell(points[i]);
        for (long dx = -1; dx <= 1; ++dx)
            for (long dy = -1; dy <= 1; ++dy)
            {
                const auto found = cells.find({home.first + dx, home.second + dy});
                if (found != cells.end())
                    for (size_t j : found->second)
                        if (j != i && Distance(points[i], points[j]) < NEEDLE)
                            close.push_back(j);
            }
        bool bTriple = false;
        for (size_t a = 0; a < close.size() && !bTriple; ++a)
            for (size_t b = a + 1; b < close.size() && !bTriple; ++b)
                bTriple = Distance(points[close[a]], points[close[b]]) < NEEDLE;
        if (bTriple && nCrowded++ == 0)
            first = points[i];
    }
    return nCrowded;
}

Measure Measured(const std::vector<STITCH_PT>& stitches, const std::vector<CPolyline>& region)
{
    const Fabric fabric(region);
    Measure m;
    DPoint outside, shortest, crowded;
    auto carried = [&](const DPoint& a, const DPoint& b, double dBeyond) {
        const double dOff = fabric.Off(a, b, dBeyond);
        if (dOff > m.dCarried)
            m.dCarried = dOff, m.worst = a;
    };
    for (const StitchPaths::Move& move : StitchPaths::Moves(stitches))
        if (!move.bTrimmed && move.Length() > LONG_MOVE)
            carried(move.from, move.to, MOVE_GRAZES);
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        if (IsJump(stitches[i]))
            continue;
        const DPoint a = At(stitches[i - 1]), b = At(stitches[i]);
        if (Distance(a, b) > LONG_MOVE)
            carried(a, b, STITCH_GRAZES);
        const double dOutside = fabric.Outside(b);
        if (dOutside > m.dOutside)
            m.dOutside = dOutside, outside = b;
        if (Distance(a, b) < NEEDLE && m.nShort++ == 0)
            shortest = b;
    }
    m.nCrowded = Crowded(stitches, crowded);
    m.dCovered = fabric.Covered(stitches, NEEDLE);
    if (m.dCarried == 0.0)
        m.worst = m.dOutside > 0.0 ? outside : m.nShort > 0 ? shortest : crowded;
    return m;
}

class Towel : public Board
{
protected:
    void SetUp() override
    {
        Board::SetUp();
        context.nArcMode = 2;
    }
    void Draw(const Outlines& outlines)
    {
        SelAllObjs_Draw(&context);
        OnEdit_Delete_Draw(&context);
        context.nInsertType = INSERT_FILL;
        for (const std::vector<ToolClick>& outline : outlines)
        {
            for (const ToolClick& click : outline)
            {
                context.ptCursor.x = click.x;
                context.ptCursor.y = click.y;
                click.bCurve ? OnRButtonDown_Draw(&context) : OnLButtonDown_Draw(&context);
            }
            Key(ENTER);
        }
        Key(ENTER);  // no more holes
        ASSERT_EQ(Objects().size(), 1u);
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
};

// One case of the table.
struct Case
{
    const Shape* pShape = nullptr;
    bool bReversed = false;
    int nUnderlay = NONE;
    double dAngle = 0.0;
};

// Every shape of the table, drawn both ways, under each underlay and at each fill angle: (a) no untrimmed move or
// stitch over 2 mm carries 1 mm of thread over a hole or outside, (b) no needle point lies 0.5 mm outside, (c) no
// stitch under 0.3 mm and no three penetrations within 0.3 mm of each other, but for the few spots where the rows'
// ways pass an outline's corner a third time beside the underlay's (at most three such needle points without
// underlay, nine with it), (d) the shape drawn the other way round is covered alike. The worst case of each shape is
// painted, whole and close up.
TEST_F(Towel, ThreadStaysOnTheFabric)
{
    const double MOST_CARRIED = 10.0;  // 1 mm
    const double MOST_OUTSIDE = 5.0;   // 0.5 mm
    const double COVERED = 0.995;      // of the region, within 0.3 mm of a stitch
    const double ALIKE = 0.002;        // the coverage of the shape drawn either way
    const size_t CROWDED_AT_CORNERS[UNDERLAYS] = {3, 3, 9, 3};
    const size_t SHORT_AT_CORNERS[UNDERLAYS] = {0, 1, 1, 0};
    const int SIDE = 760;
    struct Worst
    {
        Case c;
        Measure m;
        double dScore = -1.0;
    };
    std::vector<Worst> worst;
    for (const Shape& shape : SHAPES)
    {
        worst.emplace_back();
        double dCovered[2][UNDERLAYS][std::size(ANGLES)] = {};
        for (int nWay = 0; nWay < 2; ++nWay)
        {
            Draw(nWay == 0 ? shape.outlines : Reversed(shape.outlines));
            CDesignObject object(*Objects()[0]);
            object.fill.byStitchType = STITCH_FILL::CODE_TOWEL;
            const std::vector<CPolyline> region = RegionOf(object);
            for (int nUnderlay = NONE; nUnderlay < UNDERLAYS; ++nUnderlay)
                for (size_t nAngle = 0; nAngle < std::size(ANGLES); ++nAngle)
                {
                    const Case c{&shape, nWay == 1, nUnderlay, ANGLES[nAngle]};
                    SCOPED_TRACE(testing::Message()
                                 << shape.pszName << (c.bReversed ? ", drawn the other way" : "") << ", underlay "
                                 << UNDERLAY_NAMES[nUnderlay] << ", at " << c.dAngle);
                    SetUnderlay(object.effect.underlay, nUnderlay);
                    object.dFillAngle = c.dAngle;
                    const Measure m = Measured(CObjectStitcher::Generate(object), region);
                    EXPECT_LT(m.dCarried, MOST_CARRIED) << "from (" << m.worst.x << ", " << m.worst.y << ")";
                    EXPECT_LE(m.dOutside, MOST_OUTSIDE);
                    EXPECT_LE(m.nShort, SHORT_AT_CORNERS[nUnderlay]);
                    EXPECT_LE(m.nCrowded, CROWDED_AT_CORNERS[nUnderlay])
                        << "at (" << m.worst.x << ", " << m.worst.y << ")";
                    EXPECT_GE(m.dCovered, COVERED);
                    dCovered[nWay][nUnderlay][nAngle] = m.dCovered;
                    const double dScore = m.dCarried + m.dOutside + static_cast<double>(m.nShort + m.nCrowded);
                    if (dScore > worst.back().dScore)
                        worst.back() = Worst{c, m, dScore};
                }
        }
        for (int nUnderlay = NONE; nUnderlay < UNDERLAYS; ++nUnderlay)
            for (size_t nAngle = 0; nAngle < std::size(ANGLES); ++nAngle)
                EXPECT_NEAR(dCovered[0][nUnderlay][nAngle], dCovered[1][nUnderlay][nAngle], ALIKE)
                    << shape.pszName << ", underlay " << UNDERLAY_NAMES[nUnderlay] << ", at " << ANGLES[nAngle];
    }
    PaintedView view(context, SIDE);
    for (const Worst& w : worst)
    {
        Draw(w.c.bReversed ? Reversed(w.c.pShape->outlines) : w.c.pShape->outlines);
        int nType = 0;
        DRAW_STATE state;
        STITCH_FILL fill;
        STITCH_EFFECT effect;
        ASSERT_TRUE(GetObjProperty_Draw(&context, nType, state, fill, effect));
        fill.byStitchType = STITCH_FILL::CODE_TOWEL;
        SetUnderlay(effect.underlay, w.c.nUnderlay);
        SetObjProperty_Draw(&context, nType, state, fill, effect);
        TurnRows(w.c.dAngle);
        CancelOtherObjSelected_Draw(&context);
        double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
        for (const std::vector<ToolClick>& outline : w.c.pShape->outlines)
            for (const ToolClick& click : outline)
                dLeft = std::min(dLeft, click.x), dTop = std::min(dTop, click.y), dRight = std::max(dRight, click.x),
                dBottom = std::max(dBottom, click.y);
        const double dWhole = std::max(dRight - dLeft, dBottom - dTop) + 40.0;
        std::wstring strName = L"FigoraTowel_";
        for (const char* p = w.c.pShape->pszName; *p != 0; ++p)
            strName += std::isalnum(static_cast<unsigned char>(*p)) ? static_cast<wchar_t>(*p) : L'_';
        view.Picture(dLeft - 20.0, dTop - 20.0, SIDE / dWhole, strName);
        view.Picture(w.m.worst.x - 40.0, w.m.worst.y - 40.0, SIDE / 80.0, strName + L"_close");
    }
}
}  // namespace

/*
 * Measures finished stitch lists for the stitch tests: jumps grouped into moves, stitches that are
 * too long or too short, sewn lines a move crosses, lock stitches beside a move, crowded needle
 * points, the widest unsewn gap in a region, travel sewn over finished rows, and where split
 * points line up between neighbouring rows. A stitch is a jump when its run field is 1; any other
 * stitch from index 1 on is sewn from the stitch before it. Holes rasterises a region's holes once
 * onto a one-unit grid for later queries, and the gap search puts segments into cells so that rays
 * test only nearby ones. The row measures first turn the stitches so that rows run along x.
 */
#include "StitchPaths.h"

#include "Needlora.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
const double ALONG = 3.0;      // a travel point this far beyond a row's end (0.3 mm) still lies on the row's end, and
                               // a row's end moved onto a corner of the outline this near the row is still on it
const double SAMPLE = 1.0;     // travel is looked at every 0.1 mm
const double ON_ROW = 0.01;    // a needle point this close (0.001 mm) to a planned row's height lies on it

// A leaving stitch whose small field equals this marks its move as trimmed.
const int SMALL_TRIM = 4;

bool IsJump(const STITCH_PT& stitch)
{
    return get_pos_run(stitch) == 1;
}

DPoint At(const STITCH_PT& stitch)
{
    return DPoint{stitch.x, stitch.y};
}

// The points turned into a frame whose x runs at dAngle degrees.
std::vector<DPoint> Turned(const std::vector<STITCH_PT>& stitches, double dAngle)
{
    const double dCos = std::cos(-dAngle * PI / 180.0), dSin = std::sin(-dAngle * PI / 180.0);
    std::vector<DPoint> points;
    for (const STITCH_PT& stitch : stitches)
        points.push_back(Rotate(At(stitch), dCos, dSin));
    return points;
}
}  // namespace

double StitchPaths::Move::Length() const
{
    return std::hypot(to.x - from.x, to.y - from.y);
}

std::vector<StitchPaths::Move> StitchPaths::Moves(const std::vector<STITCH_PT>& stitches)
{
    std::vector<Move> moves;
    // Leading jumps are the move onto the first stitch and make no Move. Skipping them also means
    // any later jump has a stitch before it, so i - 1 cannot underflow.
    size_t i = 0;
    while (i < stitches.size() && IsJump(stitches[i]))  // the move in
        ++i;
    for (; i < stitches.size(); ++i)
    {
        if (!IsJump(stitches[i]))
            continue;
        Move move;
        move.nLeaving = i - 1;
        move.from = At(stitches[i - 1]);
        // A run of jumps is one move: it leaves from the stitch before the first jump and lands on
        // the last jump itself, not on the next sewn stitch. For S J J S it runs from 0 to 2.
        move.bTrimmed = get_pos_small(stitches[i - 1]) == SMALL_TRIM;
        while (i + 1 < stitches.size() && IsJump(stitches[i + 1]))
            ++i;
        move.nLanding = i;
        move.to = At(stitches[i]);
        moves.push_back(move);
    }
    return moves;
}

size_t StitchPaths::LongerThan(const std::vector<Move>& moves, double dLength)
{
    // Strictly longer: a move of exactly dLength is not counted.
    return static_cast<size_t>(
        std::count_if(moves.begin(), moves.end(), [dLength](const Move& move) { return move.Length() > dLength; }));
}

size_t StitchPaths::Crossings(const std::vector<STITCH_PT>& stitches, const Move& move)
{
    size_t nCrossings = 0;
    // Only segments that end before the landing index count, that is, what was sewn before the
    // move; segments ending on a jump are not sewn and are skipped.
    for (size_t i = 1; i < move.nLanding && i < stitches.size(); ++i)
        if (!IsJump(stitches[i]) && ProperlyCross(move.from, move.to, At(stitches[i - 1]), At(stitches[i])))
            ++nCrossings;
    return nCrossings;
}

StitchPaths::Holes::Holes(const std::vector<CPolyline>& region, double dBeyond)
{
    double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
    for (const CPolyline& ring : region)
        for (const DPoint& p : ring.Points())
            dLeft = std::min(dLeft, p.x), dTop = std::min(dTop, p.y), dRight = std::max(dRight, p.x),
            dBottom = std::max(dBottom, p.y);
    // With no points the bounds keep their start values and this comparison fails, so an empty
    // region builds no grid.
    if (!(dLeft <= dRight))
        return;
    // Cells are one logical unit, with the first at the floor of left and top: a left of 2.3 and a
    // right of 7.6 give m_nLeft 2 and 8 - 2 + 1 = 7 columns.
    m_nLeft = static_cast<long>(std::floor(dLeft)), m_nTop = static_cast<long>(std::floor(dTop));
    m_nColumns = static_cast<long>(std::ceil(dRight)) - m_nLeft + 1;
    m_nRows = static_cast<long>(std::ceil(dBottom)) - m_nTop + 1;
    // Along each row of cell centres, the crossings of each ring: inside the region by the even-odd rule over all of
    // them, enclosed where inside any one.
    std::vector<char> hole(static_cast<size_t>(m_nColumns * m_nRows), 0);
    for (long r = 0; r < m_nRows; ++r)
    {
        const double y = m_nTop + r + 0.5;
        std::vector<int> parity(static_cast<size_t>(m_nColumns), 0), enclosing(static_cast<size_t>(m_nColumns), 0);
        for (const CPolyline& ring : region)
        {
            std::vector<double> xs;
            const std::vector<DPoint>& points = ring.Points();
            // Each edge counts where it crosses the row's height, its lower end included and its
            // upper end not, so a vertex on the line is not counted twice.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
                if ((points[i].y > y) != (points[j].y > y))
                    xs.push_back(points[i].x +
                                 (points[j].x - points[i].x) * (y - points[i].y) / (points[j].y - points[i].y));
            std::sort(xs.begin(), xs.end());
            // Sorted crossings pair into spans, and a column is filled when its centre lies inside
            // one: a span from 4.2 with m_nLeft 2 starts at column ceil(1.7) = 2, centred at 4.5.
            for (size_t k = 0; k + 1 < xs.size(); k += 2)
                for (long c = std::max(0L, static_cast<long>(std::ceil(xs[k] - m_nLeft - 0.5)));
                     c < m_nColumns && m_nLeft + c + 0.5 < xs[k + 1]; ++c)
                {
                    parity[static_cast<size_t>(c)] ^= 1;
                    enclosing[static_cast<size_t>(c)] = 1;
                }
        }
        // Parity toggles once per ring, so a cell inside an outer ring and one ring within it ends
        // at parity 0 with enclosing 1: that cell is a hole.
        for (long c = 0; c < m_nColumns; ++c)
            hole[static_cast<size_t>(r * m_nColumns + c)] =
                parity[static_cast<size_t>(c)] == 0 && enclosing[static_cast<size_t>(c)] != 0;
    }
    // Only what lies farther than dBeyond from the outline: cells whose neighbours within it are all holes.
    const long nReach = static_cast<long>(std::ceil(dBeyond));
    // A hole cell stays only if every cell whose offset lies within dBeyond is a hole inside the
    // grid; offsets farther away pass. For dBeyond 1.5, nReach is 2 but only the 3 x 3 block is
    // checked, as (2, 0) gives 4 > 2.25.
    m_hole.assign(hole.size(), 0);
    for (long r = 0; r < m_nRows; ++r)
        for (long c = 0; c < m_nColumns; ++c)
        {
            bool bDeep = hole[static_cast<size_t>(r * m_nColumns + c)] != 0;
            for (long dy = -nReach; dy <= nReach && bDeep; ++dy)
                for (long dx = -nReach; dx <= nReach && bDeep; ++dx)
                {
                    const long y = r + dy, x = c + dx;
                    bDeep =
                        dx * dx + dy * dy > dBeyond * dBeyond || (y >= 0 && y < m_nRows && x >= 0 && x < m_nColumns &&
                                                                  hole[static_cast<size_t>(y * m_nColumns + x)] != 0);
                }
            m_hole[static_cast<size_t>(r * m_nColumns + c)] = bDeep ? 1 : 0;
        }
}

bool StitchPaths::Holes::IsHole(long x, long y) const
{
    // Any cell outside the grid is not a hole.
    return x >= 0 && y >= 0 && x < m_nColumns && y < m_nRows && m_hole[static_cast<size_t>(y * m_nColumns + x)] != 0;
}

double StitchPaths::Holes::Over(const DPoint& a, const DPoint& b) const
{
    const double dLength = Distance(a, b);
    // Samples are taken every half SAMPLE, at their midpoints, each standing for an equal share of
    // the length: a 3-unit segment has 6 samples, and 2 in holes give 1.0. A zero-length segment
    // gets one sample and returns 0.
    const int nSamples = std::max(1, static_cast<int>(std::ceil(dLength / (SAMPLE / 2.0))));
    int nOver = 0;
    for (int k = 0; k < nSamples; ++k)
    {
        const DPoint p = Lerp(a, b, (k + 0.5) / nSamples);
        nOver +=
            IsHole(static_cast<long>(std::floor(p.x)) - m_nLeft, static_cast<long>(std::floor(p.y)) - m_nTop) ? 1 : 0;
    }
    return dLength * nOver / nSamples;
}

double StitchPaths::HoleDepth(const std::vector<CPolyline>& region, const DPoint& point)
{
    // A point inside the region, or outside every ring, has depth 0. Otherwise it lies within some
    // ring yet outside the region, and its depth is the distance to the nearest outline segment.
    if (Inside(region, point) ||
        std::none_of(region.begin(), region.end(), [&](const CPolyline& ring) { return Inside(ring.Points(), point); }))
        return 0.0;
    double dNearest = HUGE_VAL;
    for (const CPolyline& ring : region)
    {
        const std::vector<DPoint>& points = ring.Points();
        for (size_t i = 0; i + 1 < points.size(); ++i)
            dNearest = std::min(dNearest, SegmentDistance(point, points[i], points[i + 1]));
    }
    return dNearest;
}

std::vector<size_t> StitchPaths::LockPoints(const std::vector<STITCH_PT>& stitches, const Move& move)
{
    const auto Same = [&](size_t a, size_t b) {
        return stitches[a].x == stitches[b].x && stitches[a].y == stitches[b].y;
    };
    std::vector<size_t> points;
    // The end lock: if the stitch nCount + 1 before the leaving stitch sits exactly where that
    // stitch does, the nCount stitches between them are the lock. Two is tried before one, so for
    // nLeaving 10 with stitch 7 equal to stitch 10 the points are 8 and 9. The guard nLeaving >
    // nCount keeps the index at or above zero.
    for (size_t nCount = 2; nCount >= 1; --nCount)  // the end lock
        if (move.nLeaving > nCount && Same(move.nLeaving - nCount - 1, move.nLeaving))
        {
            for (size_t k = move.nLeaving - nCount; k < move.nLeaving; ++k)
                points.push_back(k);
            break;
        }
    // The start lock mirrors this after the landing: if stitch nLanding + nCount + 1 equals the
    // landing, stitches nLanding + 1 to nLanding + nCount are lock points. Positions are compared
    // exactly.
    for (size_t nCount = 2; nCount >= 1; --nCount)  // the start lock
        if (move.nLanding + nCount + 1 < stitches.size() && Same(move.nLanding + nCount + 1, move.nLanding))
        {
            for (size_t k = move.nLanding + 1; k <= move.nLanding + nCount; ++k)
                points.push_back(k);
            break;
        }
    return points;
}

std::vector<StitchPaths::Move> StitchPaths::LongStitches(const std::vector<STITCH_PT>& stitches, double dLength)
{
    std::vector<Move> out;
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        // Each sewn stitch becomes a Move from its start to its end, so nLeaving and nLanding are
        // the stitch's own two indices; jumps are skipped however long they are.
        const Move stitch{i - 1, i, At(stitches[i - 1]), At(stitches[i])};
        if (!IsJump(stitches[i]) && stitch.Length() > dLength)
            out.push_back(stitch);
    }
    return out;
}

namespace
{
// Segments in square cells, for the first one a ray from a point meets.
class SegmentCells
{
public:
    explicit SegmentCells(double dCell) : m_dCell(dCell) {}
    void Add(const DPoint& a, const DPoint& b)
    {
        // A segment is listed in every cell its bounding box touches, so a diagonal one also sits
        // in cells it misses; Ray tests the real intersection anyway.
        for (long cx = Cell(std::min(a.x, b.x)); cx <= Cell(std::max(a.x, b.x)); ++cx)
            for (long cy = Cell(std::min(a.y, b.y)); cy <= Cell(std::max(a.y, b.y)); ++cy)
                m_cells[{cx, cy}].push_back(m_segments.size());
        m_segments.push_back({a, b});
    }
    // How far from p in the unit direction d the first segment lies that the ray meets beyond dFrom, at most dCap,
    // and how far p lies from that segment (dCap when none).
    double Ray(const DPoint& p, const DPoint& d, double dFrom, double dCap, double* pApart = nullptr) const
    {
        double dBest = dCap;
        size_t nMet = m_segments.size();
        // The ray is walked in half-cell steps, with the 3 x 3 block round each step examined. The
        // walk stops once the step is over a cell past the nearest hit so far, or past dCap when
        // nothing has been hit.
        for (double t = 0.0; t - m_dCell <= dBest; t += m_dCell / 2.0)
        {
            const long cx = Cell(p.x + d.x * t), cy = Cell(p.y + d.y * t);
            for (long x = cx - 1; x <= cx + 1; ++x)
                for (long y = cy - 1; y <= cy + 1; ++y)
                {
                    const auto found = m_cells.find({x, y});
                    if (found == m_cells.end())
                        continue;
                    for (size_t i : found->second)
                    {
                        const DPoint& a = m_segments[i].first;
                        const DPoint e{m_segments[i].second.x - a.x, m_segments[i].second.y - a.y};
                        const double dDenominator = d.x * e.y - d.y * e.x;
                        if (std::fabs(dDenominator) < 1e-12)
                            continue;  // along the ray
                        // By cross products, dAlong is the distance along the ray (d is a unit
                        // vector) and u the place on the segment, from 0 at its start to 1 at its
                        // end. A hit needs u on the segment and dAlong beyond dFrom and below the
                        // best so far.
                        const double dAlong = ((a.x - p.x) * e.y - (a.y - p.y) * e.x) / dDenominator;
                        const double u = ((a.x - p.x) * d.y - (a.y - p.y) * d.x) / dDenominator;
                        if (u >= 0.0 && u <= 1.0 && dAlong > dFrom && dAlong < dBest)
                            dBest = dAlong, nMet = i;
                    }
                }
        }
        // This is p's shortest distance to the segment met, which is below dAlong when the ray
        // meets it at a slant.
        if (pApart != nullptr)
            *pApart =
                nMet < m_segments.size() ? SegmentDistance(p, m_segments[nMet].first, m_segments[nMet].second) : dCap;
        return dBest;
    }

private:
    long Cell(double v) const { return static_cast<long>(std::floor(v / m_dCell)); }

    double m_dCell;
    std::vector<std::pair<DPoint, DPoint>> m_segments;
    std::map<std::pair<long, long>, std::vector<size_t>> m_cells;
};

}  // namespace

double StitchPaths::WidestGap(const std::vector<STITCH_PT>& stitches, const std::vector<CPolyline>& region, double dCap,
                              DPoint* pFrom)
{
    const double CELL = 10.0;
    const double SAMPLE = 10.0;  // 1 mm
    const double OFF = 0.5;      // a stitch this close (0.05 mm) lies on the one looked from
    const double FAN = PI / 6.0;
    // Two indexes with 1 mm cells: sewn segments, jumps left out, and outline segments between
    // consecutive ring points.
    SegmentCells sewn(CELL), outline(CELL);
    for (size_t i = 1; i < stitches.size(); ++i)
        if (!IsJump(stitches[i]))
            sewn.Add(At(stitches[i - 1]), At(stitches[i]));
    for (const CPolyline& ring : region)
        for (size_t i = 1; i < ring.Points().size(); ++i)
            outline.Add(ring.Points()[i - 1], ring.Points()[i]);
    double dWidest = 0.0;
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        if (IsJump(stitches[i]))
            continue;
        const DPoint a = At(stitches[i - 1]), b = At(stitches[i]);
        const double dLength = std::hypot(b.x - a.x, b.y - a.y);
        // Stitches of 1 unit or less, including zero length and NaN, give no usable normal and are
        // skipped.
        if (!(dLength > 2.0 * OFF))
            continue;
        const DPoint normal{-(b.y - a.y) / dLength, (b.x - a.x) / dLength};
        // One sample per whole millimetre, at least one, at segment midpoints: a 25-unit stitch
        // gives 2 samples, at a quarter and at three quarters of its length.
        const int nSamples = std::max(1, static_cast<int>(dLength / SAMPLE));
        for (int k = 0; k < nSamples; ++k)
        {
            const double t = (k + 0.5) / nSamples;
            const DPoint p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            for (const double dSide : {1.0, -1.0})
            {
                // A fan of rays, so that beside a corner the next line is still met, each counting how far the
                // stitch it meets lies; a ray that leaves the region first looks beyond its outline.
                double dGap = HUGE_VAL;
                for (const double dTurn : {-FAN, 0.0, FAN})
                {
                    const DPoint ray{dSide * (normal.x * std::cos(dTurn) - normal.y * std::sin(dTurn)),
                                     dSide * (normal.x * std::sin(dTurn) + normal.y * std::cos(dTurn))};
                    // dApart starts at dCap, so a ray that meets no stitch counts a gap of dCap.
                    double dApart = dCap;
                    const double dMet = sewn.Ray(p, ray, OFF, dCap, &dApart);
                    // A ray counts only if the point OFF along it lies in the region and the
                    // outline is met no nearer than the stitch, give or take OFF. The smallest
                    // counted distance is that side's gap; the widest gap over all sides and
                    // samples is returned, 0 when no ray counts.
                    if (Inside(region, DPoint{p.x + ray.x * OFF, p.y + ray.y * OFF}) &&
                        outline.Ray(p, ray, 0.0, dCap) + OFF >= dMet)
                        dGap = std::min(dGap, dApart);
                }
                if (dGap < HUGE_VAL && dGap > dWidest)
                {
                    dWidest = dGap;
                    // pFrom gets the sample point of the widest gap and is left alone when nothing
                    // counts.
                    if (pFrom != nullptr)
                        *pFrom = p;
                }
            }
        }
    }
    return dWidest;
}

size_t StitchPaths::ShorterThan(const std::vector<STITCH_PT>& stitches, double dLength)
{
    size_t nShort = 0;
    // Only sewn stitches from index 1 on are counted, strictly shorter; a zero-length stitch
    // counts whenever dLength is positive.
    for (size_t i = 1; i < stitches.size(); ++i)
        nShort += !IsJump(stitches[i]) && Move{i - 1, i, At(stitches[i - 1]), At(stitches[i])}.Length() < dLength ? 1 : 0;
    return nShort;
}

size_t StitchPaths::Crowded(const std::vector<STITCH_PT>& stitches, double dSpacing)
{
    // Needle points are the ends of sewn stitches: stitch 0 and every jump's point are left out.
    std::vector<DPoint> points;
    for (size_t i = 1; i < stitches.size(); ++i)
        if (!IsJump(stitches[i]))
            points.push_back(At(stitches[i]));
    // Cells are dSpacing wide, so every point nearer than dSpacing lies in the 3 x 3 block round a
    // point's own cell.
    std::map<std::pair<long, long>, std::vector<size_t>> cells;
    auto cell = [dSpacing](const DPoint& p) {
        return std::make_pair(static_cast<long>(std::floor(p.x / dSpacing)),
                              static_cast<long>(std::floor(p.y / dSpacing)));
    };
    for (size_t i = 0; i < points.size(); ++i)
        cells[cell(points[i])].push_back(i);
    auto within = [&](size_t a, size_t b) {
        return std::hypot(points[a].x - points[b].x, points[a].y - points[b].y) < dSpacing;
    };
    size_t nCrowded = 0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        std::vector<size_t> close;
        const auto home = cell(points[i]);
        for (long dx = -1; dx <= 1; ++dx)
            for (long dy = -1; dy <= 1; ++dy)
            {
                const auto found = cells.find({home.first + dx, home.second + dy});
                if (found != cells.end())
                    for (size_t j : found->second)
                        if (j != i && within(i, j))
                            close.push_back(j);
            }
        // A point is crowded when two of its close neighbours are also close to each other, making
        // three points all within dSpacing. Each point of such a triple counts, so one triple
        // alone gives 3, and points at the same spot are 0 apart and count.
        bool bTriple = false;
        for (size_t a = 0; a < close.size() && !bTriple; ++a)
            for (size_t b = a + 1; b < close.size() && !bTriple; ++b)
                bTriple = within(close[a], close[b]);
        nCrowded += bTriple ? 1 : 0;
    }
    return nCrowded;
}

StitchPaths::Travel StitchPaths::TravelOverRows(const std::vector<STITCH_PT>& stitches, double dAngle, double dSpacing,
                                                const std::vector<double>& rows)
{
    // The planned row a height lies on, -1 for none.
    auto rowAt = [&rows](double y) {
        // rows must be sorted ascending for lower_bound. With rows 0, 20 and 40, a height of
        // 20.005 finds 20 as the first row not below 19.995, and 20 ≤ 20.015 gives row 1.
        const auto above = std::lower_bound(rows.begin(), rows.end(), y - ON_ROW);
        return above != rows.end() && *above <= y + ON_ROW ? above - rows.begin() : -1;
    };
    const std::vector<DPoint> points = Turned(stitches, dAngle);  // rows along x
    enum Kind
    {
        MOVE,
        ROW,
        OTHER
    };
    // Stitch 0 and jumps stay MOVE. A sewn stitch is ROW when both its ends lie on the same
    // planned row, and OTHER otherwise.
    std::vector<Kind> kinds(stitches.size(), MOVE);
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        if (IsJump(stitches[i]))
            continue;
        const std::ptrdiff_t nRow = rowAt(points[i].y);
        kinds[i] = nRow >= 0 && nRow == rowAt(points[i - 1].y) ? ROW : OTHER;
    }
    // A row's first or last stitch whose end the stitcher moved onto a corner of the outline that near the row.
    const std::vector<Kind> plain = kinds;
    // Testing against the unchanged copy keeps a stitch turned to ROW here from letting its
    // neighbour be turned in turn.
    auto movedEnd = [&](size_t nOn, size_t nOff, size_t nNext) {
        const std::ptrdiff_t nRow = rowAt(points[nOn].y);
        return nRow >= 0 && plain[nNext] == ROW && rowAt(points[nNext].y) == nRow &&
               std::fabs(points[nOff].y - rows[nRow]) < ALONG;
    };
    // In the first case stitch i ends on a row, its start lies off the row but within ALONG of it,
    // and the next stitch is a row stitch on the same row, so i is the row's first stitch. The
    // second case mirrors this for a row's last stitch whose end was moved.
    for (size_t i = 1; i < stitches.size(); ++i)
        if (kinds[i] == OTHER &&
            ((i + 1 < stitches.size() && movedEnd(i, i - 1, i + 1)) || (i >= 2 && movedEnd(i - 1, i, i - 1))))
            kinds[i] = ROW;
    // Row stitches by the row they lie on, each bucket a spacing high.
    struct Span
    {
        size_t nStitch;
        double y, x0, x1;
    };
    std::map<long, std::vector<Span>> sewnRows;
    // Spans are bucketed one spacing high by their mid height, so a point need only look in its
    // own bucket and the two beside it.
    auto bucket = [dSpacing](double y) { return static_cast<long>(std::floor(y / dSpacing)); };
    auto onRows = [&](const DPoint& p, size_t nBefore) {
        for (long k = bucket(p.y) - 1; k <= bucket(p.y) + 1; ++k)
        {
            const auto found = sewnRows.find(k);
            if (found == sewnRows.end())
                continue;
            for (const Span& span : found->second)
                if (span.nStitch < nBefore && std::fabs(span.y - p.y) <= dSpacing && p.x >= span.x0 - ALONG &&
                    p.x <= span.x1 + ALONG)
                    return true;
        }
        return false;
    };
    Travel travel;
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        if (kinds[i] == ROW)
        {
            // Spans are added as the walk goes, so travel sees only rows sewn before it.
            const double y = (points[i].y + points[i - 1].y) / 2.0;
            sewnRows[bucket(y)].push_back(
                Span{i, y, std::min(points[i].x, points[i - 1].x), std::max(points[i].x, points[i - 1].x)});
            continue;
        }
        // A stitch between two row stitches is the turn from one row to the next and does not
        // count as travel; MOVE stitches never count either.
        const bool bTurn = i + 1 < stitches.size() && kinds[i - 1] == ROW && kinds[i + 1] == ROW;
        if (kinds[i] != OTHER || bTurn)
            continue;
        const DPoint &a = points[i - 1], &b = points[i];
        const double dLength = std::hypot(b.x - a.x, b.y - a.y);
        // Travel is sampled every SAMPLE at midpoints, each sample an equal share: a 2.5-unit
        // stitch has 3 samples of about 0.833. dShown takes the shares whose point lies over an
        // earlier row, within its ends widened by ALONG.
        const int nSamples = std::max(1, static_cast<int>(std::ceil(dLength / SAMPLE)));
        for (int k = 0; k < nSamples; ++k)
        {
            const double t = (k + 0.5) / nSamples;
            const DPoint p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            travel.dLength += dLength / nSamples;
            travel.dShown += onRows(p, i) ? dLength / nSamples : 0.0;
        }
    }
    return travel;
}

StitchPaths::Splits StitchPaths::SplitChannels(const std::vector<STITCH_PT>& stitches, double dAngle, double dSpacing,
                                               double dNear)
{
    const std::vector<DPoint> points = Turned(stitches, dAngle);  // rows along x
    struct Row
    {
        double y, x0, x1;
        std::vector<double> splits;
    };
    std::vector<Row> rows;
    // Only indices from 1 up to the last whose stitch is not a jump are sewn; the bound also stops
    // the inner walk at the list's end.
    auto sewn = [&](size_t i) { return i > 0 && i < stitches.size() && !IsJump(stitches[i]); };
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        const double dx = points[i].x - points[i - 1].x, dy = points[i].y - points[i - 1].y;
        const double dLength = std::hypot(dx, dy);
        // A row starts at a sewn stitch within 30 degrees of x, meaning |dy| is at most half its
        // length.
        if (!sewn(i) || !(dLength > 0.0) || std::fabs(dy) > std::sin(PI / 6.0) * dLength)
            continue;
        Row row{(points[i].y + points[i - 1].y) / 2.0,
                std::min(points[i - 1].x, points[i].x),
                std::max(points[i - 1].x, points[i].x),
                {}};
        // On along the same line, the same way.
        for (; sewn(i + 1); ++i)
        {
            const double ex = points[i + 1].x - points[i].x, ey = points[i + 1].y - points[i].y;
            const double dNext = std::hypot(ex, ey);
            // The walk goes on while the next stitch points the same way (positive dot product)
            // and is parallel to within a sine of 1e-6. Each joint passed is a split at its x, and
            // the row's extent grows. The outer ++i then resumes with the stitch that ended the
            // row.
            if (!(dNext > 0.0) || ex * dx + ey * dy <= 0.0 || std::fabs(ex * dy - ey * dx) > 1e-6 * dNext * dLength)
                break;
            row.splits.push_back(points[i].x);
            row.x0 = std::min(row.x0, points[i + 1].x);
            row.x1 = std::max(row.x1, points[i + 1].x);
        }
        rows.push_back(row);
    }
    Splits splits;
    for (size_t k = 1; k < rows.size(); ++k)
    {
        const Row &a = rows[k - 1], &b = rows[k];
        // Only rows next to each other in sewing order are compared. Both need a split, must lie
        // no more than 1.5 spacings apart in height, and must overlap in x.
        if (a.splits.empty() || b.splits.empty() || std::fabs(a.y - b.y) > 1.5 * dSpacing || a.x1 < b.x0 || b.x1 < a.x0)
            continue;
        ++splits.nPairs;
        // A pair shares a channel when any split of one lies within dNear of any split of the
        // other: splits 10 and 30 against 29.5 with dNear 1 share.
        const bool bShared = std::any_of(a.splits.begin(), a.splits.end(), [&](double x) {
            return std::any_of(b.splits.begin(), b.splits.end(), [&](double u) { return std::fabs(x - u) < dNear; });
        });
        splits.nShared += bShared ? 1 : 0;
    }
    return splits;
}

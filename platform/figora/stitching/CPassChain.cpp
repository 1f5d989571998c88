#include "CPassChain.h"

#include "CInsideWay.h"
#include "CNeedlePoints.h"
#include "CRegionGrid.h"
#include "CRunStitcher.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace
{
const double ON_OUTLINE = 1.0;  // a way this close to the outline (0.1 mm) runs along it, inside
const double ON_WAY = 0.5;      // a point this close (0.05 mm) to the stitch merging it lies on that stitch's way
const double STRAY_STEP = 0.1;  // 0.01 mm: the steps a stitch that strays off the fabric is looked at in
const double OFF_EDGE = 5.0;    // 0.5 mm: how far in from the outline travel goes round its corners
const double MOST_INWARDS = CNeedlePoints::MOST_MOVE;  // how far a corner that crowds may move into the object
const double INWARDS_STEP = 1.0;   // 0.1 mm: the steps it is moved by
const double MOST_CELLS = 1024.0;  // across and down in a Reach
// A Reach marks some twenty-five cells round each point that gives way, which costs about as much as filing two or
// three needle points that stay: it pays where more than this many stay for each that gives way.
const double FILE_ALL = 2.0;

// The places within a distance of some points: the cells of a grid over them (half the distance wide, or wider
// where it would have more than MOST_CELLS across or down) that lie within it of one. A place outside them lies
// farther from every point. One made bare covers every place.
class Reach
{
public:
    Reach() = default;
    Reach(const std::vector<DPoint>& points, double dDistance)
    {
        double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
        for (const DPoint& p : points)
            if (std::isfinite(p.x) && std::isfinite(p.y))
            {
                dLeft = std::min(dLeft, p.x);
                dTop = std::min(dTop, p.y);
                dRight = std::max(dRight, p.x);
                dBottom = std::max(dBottom, p.y);
            }
        m_bAll = false;
        if (!(dLeft <= dRight))
            return;  // no place to cover
        const double dWidth = dRight - dLeft + 2.0 * dDistance, dHeight = dBottom - dTop + 2.0 * dDistance;
        m_bAll = !(dDistance > 0.0) || !std::isfinite(dWidth) || !std::isfinite(dHeight);
        if (m_bAll)
            return;
        m_dLeft = dLeft - dDistance;
        m_dTop = dTop - dDistance;
        m_dCell = std::max(dDistance / 2.0, std::max(dWidth, dHeight) / MOST_CELLS);
        m_nColumns = static_cast<size_t>(dWidth / m_dCell) + 1;
        m_nRows = static_cast<size_t>(dHeight / m_dCell) + 1;
        m_marked.assign(m_nColumns * m_nRows, false);
        // Only the cells that reach into the circle round a point: the whole square of cells round it holds a sixth
        // more of a dense fill's needle points, each filed for nothing.
        const double dReach = dDistance + m_dCell * CELL_SLACK;
        for (const DPoint& p : points)
            if (std::isfinite(p.x) && std::isfinite(p.y))
                for (size_t j = Cell(p.y - dDistance - m_dTop, m_nRows); j <= Cell(p.y + dDistance - m_dTop, m_nRows);
                     ++j)
                {
                    const double dy = Apart(p.y - m_dTop, j);
                    for (size_t i = Cell(p.x - dDistance - m_dLeft, m_nColumns);
                         i <= Cell(p.x + dDistance - m_dLeft, m_nColumns); ++i)
                    {
                        const double dx = Apart(p.x - m_dLeft, i);
                        if (dx * dx + dy * dy <= dReach * dReach)
                            m_marked[j * m_nColumns + i] = true;
                    }
                }
    }

    bool Covers(const DPoint& p) const
    {
        if (m_bAll)
            return true;
        const double x = (p.x - m_dLeft) / m_dCell, y = (p.y - m_dTop) / m_dCell;  // false when not finite
        if (!(x >= 0.0 && y >= 0.0 && x < static_cast<double>(m_nColumns) && y < static_cast<double>(m_nRows)))
            return false;
        return m_marked[static_cast<size_t>(y) * m_nColumns + static_cast<size_t>(x)];
    }

private:
    // A cell's edges are reckoned apart from the cells' own rounding, by this part of a cell.
    static constexpr double CELL_SLACK = 1e-6;

    // How far an offset from the grid's edge lies from the column or row nCell (0 inside it).
    double Apart(double dOffset, size_t nCell) const
    {
        const double dNear = static_cast<double>(nCell) * m_dCell;
        return std::max(0.0, std::max(dNear - dOffset, dOffset - (dNear + m_dCell)));
    }
    // The column or row of an offset from the grid's edge, kept within the grid against rounding.
    size_t Cell(double dOffset, size_t nCount) const
    {
        return std::min(nCount - 1, static_cast<size_t>(std::max(0.0, dOffset / m_dCell)));
    }

    bool m_bAll = true;
    double m_dLeft = 0.0, m_dTop = 0.0, m_dCell = 1.0;
    size_t m_nColumns = 0, m_nRows = 0;
    std::vector<bool> m_marked;
};
}  // namespace

CPassChain::CPassChain(const std::vector<CPolyline>& area, double dStep, const DPoint& start, bool bRuns)
    : m_area(area), m_dStep(dStep > 0.0 && std::isfinite(dStep) ? dStep : 1.0), m_bRuns(bRuns), m_at(start)
{
}

const CInsideWay& CPassChain::Inside()
{
    if (!m_inside)
        m_inside = std::make_shared<const CInsideWay>(m_area);
    return *m_inside;
}

std::vector<DPoint> CPassChain::Gap(const DPoint& a, const DPoint& b, bool bRun, bool& bCut)
{
    bCut = false;
    // Without an area to keep to (a column of no width), the gap is as the caller wants it. Until a gap leaves the
    // object, one look along the outline costs less than the boxes that answer the ways round.
    if (m_area.empty() || (m_inside ? m_inside->Sees(a, b) : KeepsInside(m_area, a, b, ON_OUTLINE)))
        return bRun ? std::vector<DPoint>{a, b} : std::vector<DPoint>();
    std::vector<DPoint> way = Inside().Way(a, b);
    if (way.size() == 2)  // straight after all: its ends on the outline were all that looked off it
        return bRun ? way : std::vector<DPoint>();
    if (!way.empty())
    {
        // Its corners a little in from the outline it goes round, where its legs still keep inside: the travel keeps
        // off the stitches along the edge (a run round a hole, a satin's rung ends piled into an inner corner).
        for (size_t i = 1; i + 1 < way.size(); ++i)
        {
            // What it goes round lies within the angle between its legs.
            const DPoint u = Unit(way[i], way[i - 1]), v = Unit(way[i], way[i + 1]);
            const DPoint in = Unit(DPoint{u.x + v.x, u.y + v.y}, DPoint{});
            const DPoint moved{way[i].x + in.x * OFF_EDGE, way[i].y + in.y * OFF_EDGE};
            if ((in.x != 0.0 || in.y != 0.0) && Inside().Sees(way[i - 1], moved) && Inside().Sees(moved, way[i + 1]))
                way[i] = moved;
        }
        return way;
    }
    if (!Inside().Leaves(a, b))  // off the fabric only at an end a compensation moved out
        return bRun ? std::vector<DPoint>{a, b} : std::vector<DPoint>();
    bCut = true;
    return {};
}

bool CPassChain::AppendAlong(const std::vector<DPoint>& way, std::vector<FillStitch>& out) const
{
    const std::vector<DPoint> steps = CRunStitcher::Along(way, m_dStep);
    for (size_t k = 0; k + 1 < steps.size(); ++k)
        out.push_back(FillStitch{steps[k], FillStitch::TRAVEL});
    return !steps.empty();
}

void CPassChain::JoinMoves(std::vector<FillStitch>& pass)
{
    // Most passes have no move that leaves the fabric: they are kept as they came. A move shorter than a needle
    // point's spacing carries no thread worth the name (two pieces of a motif's copy the outline cuts apart).
    auto leaves = [&](size_t k) {
        return pass[k].bJump && !pass[k].bCut && !m_area.empty() &&
               Distance(pass[k - 1].point, pass[k].point) >= CNeedlePoints::SPACING &&
               !KeepsInside(m_area, pass[k - 1].point, pass[k].point, ON_OUTLINE);
    };
    size_t k = 1;
    while (k < pass.size() && !leaves(k))
        ++k;
    if (k >= pass.size())
        return;
    std::vector<FillStitch> joined(pass.begin(), pass.begin() + static_cast<std::ptrdiff_t>(k));
    joined.reserve(pass.size());
    for (; k < pass.size(); ++k)
    {
        if (!leaves(k))
        {
            joined.push_back(pass[k]);
            continue;
        }
        bool bCut = false;
        const std::vector<DPoint> way = Gap(joined.back().point, pass[k].point, false, bCut);
        if (way.empty())
        {
            joined.push_back(FillStitch{pass[k].point, bCut ? FillStitch::CUT : FillStitch::JUMP});
            continue;
        }
        if (AppendAlong(way, joined))
            joined.push_back(FillStitch{pass[k].point});
    }
    pass = std::move(joined);
}

size_t CPassChain::Add(std::vector<FillStitch> pass)
{
    if (pass.empty())
        return m_stitches.size();
    JoinMoves(pass);
    const DPoint first = pass.front().point;
    if (m_stitches.empty())
    {
        // Into the room made for all the passes, where there is some; else the pass's own block.
        if (m_stitches.capacity() >= pass.size())
            m_stitches.assign(pass.begin(), pass.end());
        else
            m_stitches = std::move(pass);
        m_stitches.front() = FillStitch{first, FillStitch::JUMP};
        m_at = m_stitches.back().point;
        return 0;
    }
    // Without runs a gap longer than the step on the fabric is a move.
    bool bCut = false;
    const std::vector<DPoint> way = Gap(m_at, first, m_bRuns || Distance(m_at, first) <= m_dStep, bCut);
    if (way.empty())
        m_stitches.push_back(FillStitch{first, bCut ? FillStitch::CUT : FillStitch::JUMP});
    else
    {
        // Equal stitches at most the step long between the way's corners, the last on the pass's first needle point
        // (none when the pass starts where the one before ended).
        if (AppendAlong(way, m_stitches))
        {
            FillStitch& landing = m_stitches.emplace_back(pass.front());  // sewn, whatever the pass starts with
            landing.bJump = landing.bCut = false;
        }
    }
    m_stitches.insert(m_stitches.end(), pass.begin() + 1, pass.end());
    m_at = m_stitches.back().point;
    return m_stitches.size() - pass.size();
}

void CPassChain::RunAlong(const std::vector<DPoint>& way)
{
    if (m_stitches.empty() || way.empty())
        return;
    for (const DPoint& p : CRunStitcher::Along(way, m_dStep))
        m_stitches.push_back(FillStitch{p, FillStitch::TRAVEL});
    m_at = m_stitches.back().point;
}

void CPassChain::Rings(const std::vector<CPolyline>& rings,
                       const std::function<std::vector<FillStitch>(const CPolyline&)>& sew)
{
    std::vector<size_t> left(rings.size());
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = i;
    while (!left.empty())
    {
        // The first nearest; none is nearer than one the sewing is on.
        size_t nNearest = 0;
        double dNearest = HUGE_VAL, dStart = 0.0;
        for (size_t i = 0; i < left.size() && dNearest > 0.0; ++i)
        {
            double dDistance = HUGE_VAL;
            const double dAt = rings[left[i]].Project(m_at, &dDistance);
            if (dDistance < dNearest)
            {
                dNearest = dDistance;
                nNearest = i;
                dStart = dAt;
            }
        }
        const CPolyline& ring = rings[left[nNearest]];
        const double dFrom = dNearest < HUGE_VAL ? dStart : ring.Project(m_at);
        // Turned to its own start a ring is itself with its first point once more, which sews alike: a fine outline's
        // copy is spared.
        Add(dFrom == 0.0 ? sew(ring) : sew(ring.Turned(dFrom)));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(nNearest));
    }
}

void CPassChain::KeepApart(size_t nTop, double dLongest)
{
    const size_t nCount = m_stitches.size();
    auto yields = [&](size_t i) { return i < nTop || m_stitches[i].bTravel || m_stitches[i].bGivesWay; };
    // A needle point that yields between two others may give way; where none does, the passes stay as they are.
    auto gives = [&](size_t i) { return i > 0 && i + 1 < nCount && yields(i) && !m_stitches[i].bJump; };
    size_t nGiving = 0, nStaying = 0;
    for (size_t i = 0; i < nCount; ++i)
    {
        nGiving += gives(i) ? 1 : 0;
        nStaying += !gives(i) && !m_stitches[i].bJump ? 1 : 0;
    }
    if (nGiving == 0)
        return;
    // Where many more stay than give way (a fill over its underlay), those that stay are filed only near the ones
    // that give way: a place asked about lies no farther from one than it slides (the longest stitch) and then moves
    // aside, and the answer there rests on points at most twice the spacing beyond (a third spacing is slack
    // against rounding). Where most give way (a contour's inner rings), finding them costs more than it spares.
    CNeedlePoints placed(CNeedlePoints::SPACING + CNeedlePoints::CLEAR);
    Reach asked;
    if (static_cast<double>(nStaying) > FILE_ALL * static_cast<double>(nGiving))
    {
        std::vector<DPoint> giving;
        giving.reserve(nGiving);
        for (size_t i = 0; i < nCount; ++i)
            if (gives(i))
                giving.push_back(m_stitches[i].point);
        asked = Reach(giving, dLongest + MOST_INWARDS + 3.0 * placed.Spacing());
    }
    auto filed = [&](size_t i) { return !gives(i) && !m_stitches[i].bJump && asked.Covers(m_stitches[i].point); };
    size_t nFiled = nGiving;  // at most: some that give way merge
    for (size_t i = 0; i < nCount; ++i)
        nFiled += filed(i) ? 1 : 0;
    // Those that give way lie apart, mostly a cell each; those that stay may crowd theirs (a towel's loops).
    placed.Reserve(nFiled, nGiving);
    for (size_t i = 0; i < nCount; ++i)
        if (filed(i))
            placed.AddUncounted(m_stitches[i].point);
    std::unique_ptr<CRegionGrid> grid;  // made when a corner first moves
    // The stitches kept move down in place: the one asked about and those after it are still as they came.
    size_t nKept = 0;
    auto keep = [&](const FillStitch& stitch) -> FillStitch& {
        m_stitches[nKept] = stitch;
        return m_stitches[nKept++];
    };
    for (size_t i = 0; i < nCount; ++i)
    {
        const FillStitch& stitch = m_stitches[i];
        if (gives(i))
        {
            // Only a point on the way on gives way or slides: a corner's stitches merged would cut across the
            // outline. A corner that ends a stitch under the spacing merges where the stitch that takes its place
            // keeps inside: that cuts less than the spacing off it.
            const DPoint before = m_stitches[nKept - 1].point;  // the stitch kept last
            const DPoint& next = m_stitches[i + 1].point;
            const bool bOnWay = !m_stitches[i + 1].bJump && SegmentDistance(stitch.point, before, next) <= ON_WAY;
            const bool bShort = Distance(before, stitch.point) < CNeedlePoints::SPACING ||
                                Distance(stitch.point, next) < CNeedlePoints::SPACING;
            // A point on top of the next one merges whatever the length: the stitch after it stays as it was.
            const bool bOnTop = !m_stitches[i + 1].bJump && Distance(stitch.point, next) <= ON_WAY;
            const bool bMerges =
                bOnTop ||
                (Distance(before, next) <= dLongest &&
                 (bOnWay || (bShort && !m_stitches[i + 1].bJump && KeepsInside(m_area, before, next, ON_OUTLINE))));
            if (bMerges && (bShort || !placed.Fits(stitch.point)))
                continue;
            DPoint& point = keep(stitch).point;
            // A short stitch to a point that gives way next is left to that point.
            auto shortEnds = [&] {
                return Distance(before, point) < CNeedlePoints::SPACING ||
                       (Distance(point, next) < CNeedlePoints::SPACING && !gives(i + 1));
            };
            // Most points stay where they are.
            if (!shortEnds() && placed.AddIfFits(point))
                continue;
            auto crowds = [&] { return !placed.Fits(point) || shortEnds(); };
            if (bOnWay && crowds())
                Slide(placed, next, before, dLongest, point);
            // A corner, or a point that found no room along its stitches, moves aside, where its stitches keep within
            // the longest if it can; one with no room within reach either (a corner in a narrow tip) is left out
            // where the stitch that takes its place keeps inside.
            if (!m_stitches[i + 1].bJump && crowds())
            {
                if (!grid)
                {
                    std::vector<std::vector<DPoint>> rings;
                    for (const CPolyline& ring : m_area)
                        rings.push_back(ring.Points());
                    grid = std::make_unique<CRegionGrid>(rings);
                }
                const bool bPlaced = Inwards(placed, *grid, before, next, dLongest, point) ||
                                     Inwards(placed, *grid, before, next, HUGE_VAL, point);
                if (!bPlaced && Distance(before, next) >= CNeedlePoints::SPACING &&
                    Distance(before, next) <= dLongest && Stray(*grid, before, next) <= ON_WAY &&
                    Stray(*grid, next, before) <= ON_WAY)
                {
                    --nKept;
                    continue;
                }
            }
            placed.Add(point);
            continue;
        }
        keep(stitch);
    }
    m_stitches.erase(m_stitches.begin() + static_cast<std::ptrdiff_t>(nKept), m_stitches.end());
    for (FillStitch& stitch : m_stitches)
        stitch.bTravel = stitch.bGivesWay = false;
}

bool CPassChain::Suits(const CNeedlePoints& placed, const DPoint& before, const DPoint& after, const DPoint& point)
{
    return Distance(point, before) >= CNeedlePoints::SPACING && Distance(point, after) >= CNeedlePoints::SPACING &&
           placed.Fits(point);
}

void CPassChain::Slide(const CNeedlePoints& placed, const DPoint& before, const DPoint& after, double dLongest,
                       DPoint& point)
{
    // The nearest place that suits along either stitch, the other stitch growing no longer than the longest.
    const DPoint from = point;
    for (double d = CNeedlePoints::MOVE_STEP;; d += CNeedlePoints::MOVE_STEP)
    {
        bool bRoom = false;
        for (int nWay = 0; nWay < 2; ++nWay)
        {
            const DPoint& toward = nWay == 0 ? before : after;
            const DPoint& other = nWay == 0 ? after : before;
            const double dLength = Distance(from, toward);
            if (d > dLength - CNeedlePoints::SPACING ||
                Distance(from, other) + d > std::max(dLongest, Distance(from, other)))
                continue;
            bRoom = true;
            const DPoint at{from.x + (toward.x - from.x) * d / dLength, from.y + (toward.y - from.y) * d / dLength};
            if (Suits(placed, before, after, at))
            {
                point = at;
                return;
            }
        }
        if (!bRoom)
            return;
    }
}

double CPassChain::Stray(const CRegionGrid& area, const DPoint& end, const DPoint& at)
{
    const double dLength = Distance(end, at);
    const DPoint middle = Middle(end, at);
    const bool bMiddle = area.Inside(middle) || area.Near(middle, ON_WAY);
    if (dLength <= 2.0 * ON_OUTLINE || (bMiddle && area.Crossings(Lerp(end, at, ON_OUTLINE / dLength), at, 1) == 0))
        return 0.0;
    // A point's distance from the fabric changes by no more than the way between two samples: within half a step of
    // a bound at each sample, the stitch is within it everywhere.
    const int nSamples = static_cast<int>(std::ceil(dLength / STRAY_STEP));
    double dStray = ON_WAY;
    for (int k = 1; k < nSamples; ++k)
    {
        const DPoint p = Lerp(end, at, static_cast<double>(k) / nSamples);
        while (dStray <= ON_OUTLINE && !area.Near(p, dStray - STRAY_STEP / 2.0) && !area.Inside(p))
            dStray = dStray < ON_OUTLINE ? ON_OUTLINE : HUGE_VAL;
        if (dStray > ON_OUTLINE)
            break;
    }
    return dStray;
}

bool CPassChain::Inwards(const CNeedlePoints& placed, const CRegionGrid& area, const DPoint& before,
                         const DPoint& after, double dLongest, DPoint& point)
{
    // Along the corner's bisector, into the angle or away from it, or square to it, to the nearest place whose
    // stitches keep inside the object (so that they cut the corner by the inside and never a hole's; their ends may
    // lie on the outline): each way as far as it stays inside.
    const DPoint a = Unit(point, before), b = Unit(point, after);
    const DPoint u = Bisector(a, b);
    // Then half-way between those, where a corner beside a crowded spot finds room.
    const double h = std::sqrt(0.5);
    const DPoint v{h * (u.x - u.y), h * (u.y + u.x)};
    const std::array<DPoint, 8> ways{u, DPoint{-u.x, -u.y}, DPoint{-u.y, u.x}, DPoint{u.y, -u.x},
                                     v, DPoint{-v.x, -v.y}, DPoint{-v.y, v.x}, DPoint{v.y, -v.x}};
    std::array<double, 8> reach;  // how far each way stays inside, once asked
    reach.fill(-1.0);
    auto inside = [&](size_t k, double d) {
        if (reach[k] < 0.0)
        {
            const DPoint first{point.x + ways[k].x * INWARDS_STEP, point.y + ways[k].y * INWARDS_STEP};
            const DPoint last{point.x + ways[k].x * MOST_INWARDS, point.y + ways[k].y * MOST_INWARDS};
            reach[k] = area.Inside(first) ? INWARDS_STEP + (MOST_INWARDS - INWARDS_STEP) *
                                                               std::min(1.0, area.FirstCrossing(first, last))
                                          : 0.0;
        }
        return d < reach[k];
    };
    // A stitch from an end on the outline to the moved point strays no farther off the fabric than 0.05 mm, or than
    // the stitch it replaces did (a chord beside a curved hole).
    auto keepsInside = [&](const DPoint& end, const DPoint& at) {
        const double dStray = Stray(area, end, at);
        return dStray <= ON_WAY || dStray <= Stray(area, end, point);
    };
    // Neither stitch grows longer than the longest, or than it was.
    auto withinLongest = [&](const DPoint& end, const DPoint& at) {
        return Distance(end, at) <= std::max(dLongest, Distance(end, point));
    };
    for (double d = INWARDS_STEP; d <= MOST_INWARDS; d += INWARDS_STEP)
        for (size_t k = 0; k < ways.size(); ++k)
        {
            const DPoint at{point.x + ways[k].x * d, point.y + ways[k].y * d};
            if (Suits(placed, before, after, at) && withinLongest(before, at) && withinLongest(after, at) &&
                inside(k, d) && keepsInside(before, at) && keepsInside(after, at))
            {
                point = at;
                return true;
            }
        }
    return false;
}

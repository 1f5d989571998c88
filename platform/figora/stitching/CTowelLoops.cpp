#include "CTowelLoops.h"

#include "CLoopRoom.h"
#include "CRegionGrid.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const double ON_LATTICE = 1e-6;  // a needle point this close to a lattice point (in steps) lies on it
const double ON_OUTLINE = 0.01;  // a point this close to the outline (0.001 mm, a row's end) lies on it
// The needle points off the lattice are about this part of all (row ends, travel): room for them is kept.
const size_t OFF_LATTICE_PART = 8;
}  // namespace

CTowelLoops::CTowelLoops(const Setup& setup, const std::vector<CPolyline>& region, size_t nPoints)
    : m_setup(setup), m_dCos(std::cos(-setup.dAngle * PI / 180.0)),
      m_dSin(std::sin(-setup.dAngle * PI / 180.0)), m_across{-std::sin(setup.dAngle * PI / 180.0),
                                                             std::cos(setup.dAngle * PI / 180.0)},
      m_pRoom(region.empty() ? nullptr : std::make_unique<CLoopRoom>(region, setup.dAngle))
{
    for (const CPolyline& ring : region)
        m_rings.push_back(ring.Points());
    m_placed.Reserve(nPoints, nPoints);
}

CTowelLoops::~CTowelLoops() = default;

std::vector<FillStitch> CTowelLoops::Sew(std::vector<FillStitch> rows, const Setup& setup,
                                         const std::vector<CPolyline>& region, const std::vector<FillStitch>& before)
{
    CTowelLoops loops(setup, region, before.size() + rows.size() / OFF_LATTICE_PART);
    loops.FindLattice(rows);
    loops.File(before, rows);
    // The rows move to the end of the block and the stitches are written from its front: a row's needle point is
    // read before anything is written over it.
    const size_t nRows = rows.size();
    rows.resize(nRows * LOOP_STITCHES);
    std::move_backward(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(nRows), rows.end());
    auto sews = [](const FillStitch& stitch) { return !stitch.bJump && !stitch.bTravel; };
    size_t nOut = 0;
    DPoint end;
    for (size_t i = rows.size() - nRows; i < rows.size(); ++i)
    {
        const FillStitch stitch = rows[i];
        rows[nOut++] = stitch;
        if (i + 1 < rows.size() && sews(stitch) && sews(rows[i + 1]) &&
            loops.Loop(stitch.point, rows[i + 1].point, end))
            rows[nOut++] = FillStitch{end};
    }
    rows.resize(nOut);
    return rows;
}

void CTowelLoops::FindLattice(const std::vector<FillStitch>& rows)
{
    const double dSpaced = CNeedlePoints::SPACING + CNeedlePoints::CLEAR;
    const double dStep = m_setup.dStep, dGap = m_setup.dGap;
    // Lattice points closer than the spacing would crowd each other; a loop under it keeps no rule.
    if (!(dStep >= dSpaced && dGap >= dSpaced && m_setup.dLength >= CNeedlePoints::SPACING))
        return;
    auto plain = [&](size_t i) { return !rows[i].bJump && !rows[i].bTravel; };
    for (size_t i = 1; i + 1 < rows.size() && !m_bLattice; ++i)
    {
        if (!plain(i - 1) || !plain(i) || !plain(i + 1))
            continue;
        const DPoint a = Turned(rows[i - 1].point), b = Turned(rows[i].point), c = Turned(rows[i + 1].point);
        auto step = [&](const DPoint& p, const DPoint& q) {
            return std::fabs(q.y - p.y) < ON_LATTICE * dGap &&
                   std::fabs(std::fabs(q.x - p.x) - dStep) < ON_LATTICE * dStep;
        };
        if (step(a, b) && step(b, c) && (b.x - a.x) * (c.x - b.x) > 0.0)
        {
            m_bLattice = true;
            m_origin = b;
        }
    }
    m_dWhole = std::max(1.0, std::round(m_setup.dLength / dGap)) * dGap;
}

DPoint CTowelLoops::Turned(const DPoint& point) const
{
    return Rotate(point, m_dCos, m_dSin);
}

CTowelLoops::Whose CTowelLoops::Own(const DPoint& point) const
{
    return OnLattice(point) ? OWN : OTHER;
}

bool CTowelLoops::OnLattice(const DPoint& point) const
{
    if (!m_bLattice)
        return false;
    const DPoint p = Turned(point);
    const double i = (p.x - m_origin.x) / m_setup.dStep, j = (p.y - m_origin.y) / m_setup.dGap;
    return std::fabs(i - std::round(i)) < ON_LATTICE && std::fabs(j - std::round(j)) < ON_LATTICE;
}

int CTowelLoops::LatticeNear(const DPoint& point, Whose whose, DPoint& nearest) const
{
    if (!m_bLattice)
        return 0;
    const double dSpaced = m_placed.Spacing();
    const DPoint p = Turned(point);
    const double dStep = m_setup.dStep, dGap = m_setup.dGap;
    int nNear = 0;
    for (double i = std::ceil((p.x - dSpaced - m_origin.x) / dStep); i * dStep <= p.x + dSpaced - m_origin.x; ++i)
        for (double j = std::ceil((p.y - dSpaced - m_origin.y) / dGap); j * dGap <= p.y + dSpaced - m_origin.y; ++j)
        {
            const DPoint q{m_origin.x + i * dStep, m_origin.y + j * dGap};
            const double dApart = Distance(p, q);
            const DPoint at = Rotate(q, m_dCos, -m_dSin);
            if (dApart < dSpaced && (whose == OTHER || dApart > ON_LATTICE * dStep) && Inside(at))
            {
                ++nNear;
                nearest = at;
            }
        }
    return nNear;
}

void CTowelLoops::File(const std::vector<FillStitch>& before, std::vector<FillStitch>& rows)
{
    // Every needle point sewn is a penetration, the travel runs' too: in a pile this dense nothing that crowds finds
    // room to give way afterwards. The lattice's needle points inside a row, a step from each neighbour, are sewn
    // once; clear of the others they stay unfiled.
    for (const FillStitch& stitch : before)
        m_placed.Add(stitch.point);
    // Inside a row: a step on from the needle point before, and the same step on to the one after.
    auto inRow = [&](size_t i) {
        const FillStitch &a = rows[i - 1], &b = rows[i], &c = rows[i + 1];
        const DPoint ab{b.point.x - a.point.x, b.point.y - a.point.y}, bc{c.point.x - b.point.x, c.point.y - b.point.y};
        const double dTolerance = ON_LATTICE * m_setup.dStep;
        return !a.bTravel && !b.bTravel && !c.bTravel && std::fabs(ab.x - bc.x) < dTolerance &&
               std::fabs(ab.y - bc.y) < dTolerance && std::fabs(std::hypot(ab.x, ab.y) - m_setup.dStep) < dTolerance;
    };
    size_t nKept = 0;  // in place: the kept ones come first
    for (size_t i = 0; i < rows.size(); ++i)
    {
        FillStitch stitch = rows[i];
        const bool bStays = i == 0 || i + 1 == rows.size() || stitch.bJump || rows[i + 1].bJump;
        if (!bStays && inRow(i) && OnLattice(stitch.point) && m_placed.IsClear(stitch.point))
        {
            rows[nKept++] = stitch;
            continue;
        }
        // Travel through a lattice point (a corner of the outline on it) goes down beside the row's own; a point the
        // one before moved close to gives way too.
        if (!bStays && (Distance(rows[nKept - 1].point, stitch.point) < CNeedlePoints::SPACING ||
                        !Fits(stitch.point, stitch.bTravel ? OTHER : Own(stitch.point))))
        {
            const DPoint& from = rows[nKept - 1].point;
            const DPoint& to = rows[i + 1].point;
            if (Hole(from, to, ANY_HOLE, stitch.point))
            {
                rows[nKept++] = stitch;
                continue;
            }
            if (Slide(from, to, stitch.point))
            {
                FileMoved(stitch.point);
                rows[nKept++] = stitch;
                continue;
            }
            // Left out where the stitch in its place stays inside; one under the spacing leaves the next needle point
            // to give way in turn, unless that one stays.
            const double dLeft = Distance(from, to);
            const bool bNextGives = i + 2 < rows.size() && !rows[i + 1].bJump && !rows[i + 2].bJump;
            if ((dLeft >= CNeedlePoints::SPACING || bNextGives) && dLeft <= m_setup.dLength && Stays(from, to))
                continue;
        }
        m_placed.Add(stitch.point);
        rows[nKept++] = stitch;
    }
    rows.resize(nKept);
}

bool CTowelLoops::Fits(const DPoint& point, Whose whose) const
{
    // As CNeedlePoints::Fits with the lattice's needle points: one a whole loop comes to holds two.
    DPoint lattice;
    switch (LatticeNear(point, whose, lattice))
    {
    case 0:
        return m_placed.Fits(point);
    case 1:
        return m_placed.IsClear(point) && m_placed.IsClear(lattice) && !Awaited(lattice);
    default:
        return false;
    }
}

bool CTowelLoops::Loop(const DPoint& from, const DPoint& to, DPoint& end)
{
    // On the lattice a loop is as long as whole rows.
    const double dLength = m_bLattice ? m_dWhole : m_setup.dLength;
    double dLoop = dLength;
    bool bWhole = true;
    if (m_pRoom)
    {
        const double dForward = m_pRoom->Room(from, true, dLength);
        if (dForward < dLength)
        {
            const double dBack = m_pRoom->Room(from, false, dLength);
            dLoop = dBack > dForward ? -dBack : dForward;
            bWhole = false;
        }
    }
    // A towel length under the needle spacing cannot keep the rule: its loops are sewn as they end.
    const bool bKeepsRule = dLength >= CNeedlePoints::SPACING;
    if (std::fabs(dLoop) < (bKeepsRule ? CNeedlePoints::SPACING : MIN_LOOP))
        return false;
    end = DPoint{from.x + m_across.x * dLoop, from.y + m_across.y * dLoop};
    if (!bKeepsRule)
        return true;
    // A whole loop from a lattice point ends in a lattice point's hole that no other whole loop takes; back to the
    // next needle point of its row it keeps inside, as to one farther it may not. A lattice point sewn more than once
    // (a row's end, a needle point moved into its hole) is filed: its loop's end is filed too, so that a second loop
    // from there finds that hole taken.
    const bool bStep = Distance(from, to) <= m_setup.dStep * (1.0 + ON_LATTICE);
    if (bWhole && OnLattice(from) && m_placed.IsClear(end) && (bStep || KeepsInside(from, end, to)))
    {
        if (!m_placed.IsClear(from))
            FileMoved(end);
        return true;
    }
    return Land(from, to, end);
}

bool CTowelLoops::Land(const DPoint& from, const DPoint& to, DPoint& end)
{
    if (Hole(from, to, UNAWAITED_HOLE, end))
        return true;
    if (!Apart(from, end, to) || !Fits(end, OTHER) || !KeepsInside(from, end, to))
        return false;
    FileMoved(end);
    return true;
}

bool CTowelLoops::Hole(const DPoint& from, const DPoint& to, Holes holes, DPoint& point)
{
    // The lattice points near, and the lone needle points filed near that no lattice point crowds.
    const double dSpaced = m_placed.Spacing();
    m_holes.clear();
    if (m_bLattice)
    {
        const DPoint p = Turned(point);
        const double dStep = m_setup.dStep, dGap = m_setup.dGap;
        for (double i = std::ceil((p.x - dSpaced - m_origin.x) / dStep); i * dStep <= p.x + dSpaced - m_origin.x; ++i)
            for (double j = std::ceil((p.y - dSpaced - m_origin.y) / dGap); j * dGap <= p.y + dSpaced - m_origin.y; ++j)
            {
                const DPoint q{m_origin.x + i * dStep, m_origin.y + j * dGap};
                const DPoint hole = Rotate(q, m_dCos, -m_dSin);
                if (Distance(p, q) < dSpaced && m_placed.IsClear(hole) && (holes == ANY_HOLE || !Awaited(hole)) &&
                    Inside(hole))
                    m_holes.push_back(hole);
            }
    }
    m_placed.Lone(point, m_lone);
    DPoint lattice;
    for (int k : m_lone)
        if (LatticeNear(m_placed.At(k), Own(m_placed.At(k)), lattice) == 0)
            m_holes.push_back(m_placed.At(k));
    std::sort(m_holes.begin(), m_holes.end(),
              [&](const DPoint& a, const DPoint& b) { return Distance(a, point) < Distance(b, point); });
    for (const DPoint& hole : m_holes)
        if (Apart(from, hole, to) && KeepsInside(from, hole, to))
        {
            FileMoved(hole);
            point = hole;
            return true;
        }
    return false;
}

void CTowelLoops::FileMoved(const DPoint& point)
{
    // On a lattice point unfiled, its own needle point is filed too.
    if (OnLattice(point) && m_placed.IsClear(point) && Inside(point))
        m_placed.Add(point);
    m_placed.Add(point);
}

bool CTowelLoops::Slide(const DPoint& from, const DPoint& to, DPoint& point) const
{
    // Along either stitch, else along the bisector of the two or square to it, nearest first.
    const DPoint start = point;
    const DPoint a = Unit(start, from), b = Unit(start, to);
    const DPoint u = Bisector(a, b);
    const DPoint ways[] = {a, b, u, DPoint{-u.x, -u.y}, DPoint{-u.y, u.x}, DPoint{u.y, -u.x}};
    for (double d = CNeedlePoints::MOVE_STEP; d <= CNeedlePoints::MOST_MOVE; d += CNeedlePoints::MOVE_STEP)
        for (size_t k = 0; k < std::size(ways); ++k)
        {
            if (k < 2 && d > Distance(start, k == 0 ? from : to) - CNeedlePoints::SPACING)
                continue;
            const DPoint at{start.x + ways[k].x * d, start.y + ways[k].y * d};
            if (Apart(from, at, to) && Fits(at, OTHER) && (k < 2 || Inside(at)) && KeepsInside(from, at, to))
            {
                point = at;
                return true;
            }
        }
    return false;
}

bool CTowelLoops::Apart(const DPoint& from, const DPoint& point, const DPoint& to)
{
    return Distance(point, from) >= CNeedlePoints::SPACING && Distance(point, to) >= CNeedlePoints::SPACING;
}

bool CTowelLoops::KeepsInside(const DPoint& from, const DPoint& point, const DPoint& to) const
{
    return Stays(from, point) && Stays(point, to);
}

bool CTowelLoops::Stays(const DPoint& a, const DPoint& b) const
{
    // Both ends on the outline, a stitch across a bay crosses nothing.
    return !m_pRoom || (!m_pRoom->Crosses(a, b) && Inside(Middle(a, b)));
}

bool CTowelLoops::Inside(const DPoint& point) const
{
    if (!m_pRoom)
        return true;
    if (!m_pGrid)
        m_pGrid = std::make_unique<CRegionGrid>(m_rings);
    return m_pGrid->Inside(point) || m_pGrid->Near(point, ON_OUTLINE);
}

bool CTowelLoops::Awaited(const DPoint& hole) const
{
    // The lattice point a whole loop's length back across the rows, where that way keeps inside.
    const DPoint owner{hole.x - m_across.x * m_dWhole, hole.y - m_across.y * m_dWhole};
    return m_pRoom ? m_pRoom->Room(owner, true, m_dWhole) >= m_dWhole : Inside(owner);
}

#include "CContourStitcher.h"

#include "COutlineOffset.h"
#include "CPassChain.h"
#include "CRingTour.h"
#include "CRunStitcher.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const double SHARP_TURN = 120.0 * PI / 180.0;  // a corner sharper than 60 degrees turns more than this
const double KINK = 0.1;                        // 0.01 mm
}  // namespace

std::vector<DPoint> CContourStitcher::Arrange(const CPolyline& ring, bool bPositive)
{
    std::vector<DPoint> points = ring.Points();
    if (points.size() >= 2 && Distance(points.front(), points.back()) == 0.0)
        points.pop_back();
    if ((COutlineOffset::SignedArea(points) > 0.0) != bPositive)
        std::reverse(points.begin(), points.end());
    return points;
}

// Insets of insets gather the whole-number steps of Clipper's coordinates as tiny kinks, which the rings' run
// would keep as corners: points within 0.01 mm of the line from the point kept before to the next go.
std::vector<CPolyline> CContourStitcher::Clean(const std::vector<CPolyline>& level)
{
    std::vector<CPolyline> out;
    for (const CPolyline& ring : level)
    {
        const std::vector<DPoint>& points = ring.Points();
        std::vector<DPoint> kept;
        for (size_t i = 0; i < points.size(); ++i)
        {
            if (!kept.empty() && i + 1 < points.size())
            {
                const DPoint& a = kept.back();
                const DPoint& c = points[i + 1];
                const DPoint& b = points[i];
                const double dx = c.x - a.x, dy = c.y - a.y, dLength = std::hypot(dx, dy);
                const double dOff = dLength > 0.0 ? std::fabs((b.x - a.x) * dy - (b.y - a.y) * dx) / dLength
                                                  : Distance(b, a);
                if (dOff < KINK)
                    continue;
            }
            kept.push_back(points[i]);
        }
        if (kept.size() >= 4)  // three corners and the closing point
            out.emplace_back(std::move(kept));
    }
    return out;
}

// Each ring's corners sharper than 60 degrees (on the region's side: a hole's ring turns the other way round) lose
// their point where they are narrower than the spacing.
void CContourStitcher::SquareTips(std::vector<CPolyline>& level, double dWidth)
{
    // The largest ring is an outer one: the rings turning its way are outer rings, the others holes.
    double dLargest = 0.0;
    for (const CPolyline& ring : level)
        if (std::fabs(COutlineOffset::SignedArea(ring.Points())) > std::fabs(dLargest))
            dLargest = COutlineOffset::SignedArea(ring.Points());
    for (CPolyline& ring : level)
    {
        std::vector<DPoint> points = ring.Points();
        if (points.size() >= 2 && Distance(points.front(), points.back()) == 0.0)
            points.pop_back();
        const double dSide = (COutlineOffset::SignedArea(points) > 0.0) == (dLargest > 0.0) ? 1.0 : -1.0;
        const double dOuter = dLargest > 0.0 ? dSide : -dSide;  // turning this way is a corner of the region
        std::vector<DPoint> cut;
        for (size_t i = 0; i < points.size(); ++i)
        {
            const DPoint& a = points[(i + points.size() - 1) % points.size()];
            const DPoint& b = points[i];
            const DPoint& c = points[(i + 1) % points.size()];
            const double dIn = std::atan2(b.y - a.y, b.x - a.x);
            const double dTurn = std::remainder(std::atan2(c.y - b.y, c.x - b.x) - dIn, 2.0 * PI);
            const double dAB = Distance(a, b), dBC = Distance(b, c);
            if (!(std::fabs(dTurn) > SHARP_TURN) || dTurn * dOuter < 0.0 || !(dAB > 0.0) || !(dBC > 0.0))
            {
                cut.push_back(b);
                continue;
            }
            // The cut square to the bisector where the corner is dWidth wide, along each edge at most half of it.
            const double dHalf = (PI - std::fabs(dTurn)) / 2.0;
            const double dAlong = std::min({dWidth / (2.0 * std::sin(dHalf)), dAB / 2.0, dBC / 2.0});
            cut.push_back(DPoint{b.x + (a.x - b.x) * dAlong / dAB, b.y + (a.y - b.y) * dAlong / dAB});
            cut.push_back(DPoint{b.x + (c.x - b.x) * dAlong / dBC, b.y + (c.y - b.y) * dAlong / dBC});
        }
        if (!cut.empty())
            cut.push_back(cut.front());
        ring = CPolyline(std::move(cut));
    }
}

std::vector<DPoint> CContourStitcher::Ring(const std::vector<DPoint>& ring, double dStart, const Setup& setup)
{
    std::vector<DPoint> closed = ring;
    closed.push_back(ring.front());
    const CPolyline around(closed);
    if (!(around.Length() > 0.0))
        return {};
    const CPolyline line = around.Turned(dStart);
    return setup.bChord
               ? CRunStitcher::Points(line, CRunStitcher::VariablePositions(line, setup.dLength, setup.dChordLength,
                                                                            setup.dChordHeight))
               : CRunStitcher::Stitch(line, setup.dLength);
}

CRingTour CContourStitcher::Levels(const std::vector<CPolyline>& region, const Setup& setup)
{
    std::vector<CPolyline> rings;
    std::vector<int> levels;
    const bool bPositive = COutlineOffset::SignedArea(region[0].Points()) > 0.0;
    size_t nPoints = 0;
    // Each level is the one before moved in by a spacing: one large inset of a finely flattened outline would cost
    // Clipper time that grows with the square of its points.
    std::vector<CPolyline> base = region;
    for (int k = 0; !base.empty() && rings.size() < MAX_RINGS && nPoints < CTatamiStitcher::MAX_STITCHES; ++k)
    {
        std::vector<CPolyline> level = base;
        if (k > 0 && setup.bSquareTips)
            SquareTips(level, setup.dSpacing);
        for (size_t i = 0; i < level.size() && rings.size() < MAX_RINGS; ++i)
        {
            std::vector<DPoint> points = Arrange(level[i], bPositive);
            if (points.size() < 3)
                continue;
            nPoints += points.size();
            points.push_back(points.front());
            rings.emplace_back(std::move(points));
            levels.push_back(k);
        }
        base = Clean(COutlineOffset::Inset(base, setup.dSpacing));
    }
    return CRingTour(std::move(rings), std::move(levels), setup.dSpacing);
}

std::vector<FillStitch> CContourStitcher::Stitch(const std::vector<CPolyline>& region, const Setup& setup)
{
    if (region.empty() || region[0].Points().size() < 3 || !(setup.dSpacing > 0.0))
        return {};
    const double dOffset = std::isfinite(setup.dOffset) ? setup.dOffset : 0.0;
    const double dRandom = std::isfinite(setup.dRandom) ? std::max(0.0, setup.dRandom) : 0.0;
    CRingTour tour = Levels(region, setup);
    // Steps between rings a spacing or two apart are stitches, ways along a ring runs; anything else a move.
    CPassChain chain(region, setup.dLength, region[0].Points().front(), false);
    for (size_t nSewn = 0; nSewn < tour.Count() && chain.Stitches().size() < CTatamiStitcher::MAX_STITCHES; ++nSewn)
    {
        const CRingTour::Step step = tour.Next(chain.At());
        if (step.nAlong >= 0)
            chain.RunAlong(tour.Way(step, chain.At()));
        // The outline from its first point, each ring after it on from its point the tour came to.
        const CPolyline& line = tour.Ring(step.nRing);
        const double dStart =
            nSewn == 0 ? 0.0
                       : line.Project(step.to) +
                             (dOffset + dRandom * CTatamiStitcher::Noise(setup.nSeed, static_cast<int>(nSewn))) *
                                 setup.dLength;
        std::vector<DPoint> points = line.Points();
        points.pop_back();
        std::vector<FillStitch> pass;
        for (const DPoint& p : Ring(points, dStart, setup))
            pass.push_back(FillStitch{p, false, false});
        if (setup.edge)
            setup.edge(pass);
        chain.Add(pass);
    }
    return chain.Stitches();
}

#include "CContourStitcher.h"

#include "CMitreInset.h"
#include "COutlineOffset.h"
#include "CPassChain.h"
#include "CRunStitcher.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const double SHARP_TURN = 120.0 * PI / 180.0;  // a corner sharper than 60 degrees turns more than this
const double KINK = 0.1;                        // 0.01 mm
const double NARROW = 0.75;                     // spacings in from a level too narrow for the next one
const double NARROW_END = 0.5;                  // spacings between the next level's rings and those closing a gap
const double NARROW_ROUND = 1.0;                // spacings round the smallest of them
const double SLIVER = 0.25;                     // spacings: a thinner ring (twice its area by its length) is a sliver
const double ON_REGION = 0.5;                   // 0.05 mm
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

// Outlines flattened from curves, and insets of insets with the whole-number steps of Clipper's coordinates, carry
// far more points than a ring needs, and each costs the insets and the tour time: points within 0.01 mm of the
// line through the points kept beside them go.
std::vector<CPolyline> CContourStitcher::Clean(const std::vector<CPolyline>& level)
{
    std::vector<CPolyline> out;
    for (const CPolyline& ring : level)
    {
        std::vector<DPoint> kept = CPolyline::Simplify(ring.Points(), KINK, true);
        if (kept.size() >= 4)  // three corners and the closing point
            out.emplace_back(std::move(kept));
    }
    return out;
}

// Where a level is narrower than two spacings the next level leaves nothing, and the level's rings lie up to two
// spacings apart: where it is wider than 1.5 spacings there, a ring 0.75 spacings in from it (the level moved in by
// that much, less what lies within half a spacing of the next level) closes the gap.
std::vector<CPolyline> CContourStitcher::Narrows(const std::vector<CPolyline>& level,
                                                 const std::vector<CPolyline>& next, double dSpacing)
{
    const std::vector<CPolyline> inner = COutlineOffset::Inset(level, NARROW * dSpacing);
    if (inner.empty())
        return {};
    CShapeBoolean::Area narrow = ToArea(inner);
    if (!next.empty())
        narrow = CShapeBoolean::Combine(narrow, ToArea(COutlineOffset::Inset(next, -NARROW_END * dSpacing)),
                                        CShapeBoolean::OP_DIFFERENCE);
    // A piece is sewn round its outside only: its holes lie less than half a spacing from it. Pieces shorter round
    // than a spacing (a sharp corner's square-cut tip) leave no gap worth a ring.
    double dLargest = 0.0;
    for (const std::vector<DPoint>& ring : narrow)
        if (std::fabs(COutlineOffset::SignedArea(ring)) > std::fabs(dLargest))
            dLargest = COutlineOffset::SignedArea(ring);
    std::vector<CPolyline> rings;
    for (std::vector<DPoint>& ring : narrow)
    {
        if ((COutlineOffset::SignedArea(ring) > 0.0) != (dLargest > 0.0))
            continue;
        ring.push_back(ring.front());
        CPolyline piece(std::move(ring));
        if (piece.Length() >= NARROW_ROUND * dSpacing)
            rings.push_back(std::move(piece));
    }
    return Clean(rings);
}

// Where a level is only just wide enough for the next one, the next level is slivers thinner than a quarter spacing
// (sewn, each would be a doubled line): they are left to the ring that closes the gap there.
std::vector<CPolyline> CContourStitcher::WithoutSlivers(std::vector<CPolyline> level, double dSpacing)
{
    level.erase(std::remove_if(level.begin(), level.end(),
                               [&](const CPolyline& ring) {
                                   return std::fabs(COutlineOffset::SignedArea(ring.Points())) <
                                          SLIVER * dSpacing * ring.Length();
                               }),
                level.end());
    return level;
}

CShapeBoolean::Area CContourStitcher::ToArea(const std::vector<CPolyline>& rings)
{
    CShapeBoolean::Area area;
    for (const CPolyline& ring : rings)
    {
        std::vector<DPoint> points = ring.Points();
        if (points.size() >= 2 && Distance(points.front(), points.back()) == 0.0)
            points.pop_back();
        area.push_back(std::move(points));
    }
    return area;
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

std::vector<DPoint> CContourStitcher::Ring(const CPolyline& around, double dStart, const Setup& setup)
{
    if (!(around.Length() > 0.0))
        return {};
    const CPolyline line = around.Turned(dStart);
    return setup.bChord
               ? CRunStitcher::Points(line, CRunStitcher::VariablePositions(line, setup.dLength, setup.dChordLength,
                                                                            setup.dChordHeight))
               : CRunStitcher::Stitch(line, setup.dLength);
}

CRingTour CContourStitcher::Levels(const std::vector<CPolyline>& region, std::vector<CPolyline> base,
                                   const Setup& setup)
{
    std::vector<CPolyline> rings;
    std::vector<int> levels;
    const bool bPositive = COutlineOffset::SignedArea(region[0].Points()) > 0.0;
    size_t nPoints = 0;
    auto add = [&](const std::vector<CPolyline>& level, int k) {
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
    };
    // Each level is the one before moved in by a spacing: one large inset of a finely flattened outline would cost
    // Clipper time that grows with the square of its points.
    std::vector<CPolyline> narrows;
    CMitreInset mitre;
    for (int k = 0;
         (!base.empty() || !narrows.empty()) && rings.size() < MAX_RINGS && nPoints < StitchCap::MAX_STITCHES;
         ++k)
    {
        if (k > 0 && setup.bSquareTips)
        {
            std::vector<CPolyline> level = base;
            SquareTips(level, setup.dSpacing);
            add(level, k);
        }
        else
            add(base, k);
        add(narrows, k);
        // Most levels are the one before with every ring moved in whole: then nothing is too narrow for the next
        // level (the level moved in by 0.75 spacings lies inside the next one grown by half a spacing).
        const std::optional<std::vector<CPolyline>> moved = mitre.Inset(base, setup.dSpacing);
        std::vector<CPolyline> next =
            WithoutSlivers(Clean(moved ? *moved : COutlineOffset::Inset(base, setup.dSpacing)), setup.dSpacing);
        const bool bWhole = moved && next.size() == moved->size();
        narrows = base.empty() || bWhole ? std::vector<CPolyline>() : Narrows(base, next, setup.dSpacing);
        base = std::move(next);
    }
    return CRingTour(std::move(rings), std::move(levels), setup.dSpacing);
}

std::vector<FillStitch> CContourStitcher::Stitch(const std::vector<CPolyline>& region, const Setup& setup)
{
    if (region.empty() || region[0].Points().size() < 3 || !(setup.dSpacing > 0.0))
        return {};
    const double dOffset = std::isfinite(setup.dOffset) ? setup.dOffset : 0.0;
    const double dRandom = std::isfinite(setup.dRandom) ? std::max(0.0, setup.dRandom) : 0.0;
    std::vector<CPolyline> cleaned = Clean(region);
    if (cleaned.empty())
        return {};
    if (setup.bFrom)
        cleaned[0] = cleaned[0].Turned(cleaned[0].Project(setup.from));
    const CRingTour tour = Levels(region, cleaned, setup);
    size_t nNeedles = 0;
    const CRingTour::Needles needles = [&](int nRing, double dStart) {
        std::vector<DPoint> out = Ring(tour.Ring(nRing), dStart, setup);
        if (setup.edge)
        {
            std::vector<FillStitch> ring(out.begin(), out.end());
            setup.edge(ring);
            out.resize(ring.size());
            std::transform(ring.begin(), ring.end(), out.begin(),
                           [](const FillStitch& stitch) { return stitch.point; });
        }
        nNeedles += out.size();
        if (nNeedles > StitchCap::MAX_STITCHES)
            return std::vector<DPoint>();
        return out;
    };
    // Each ring on from the point the tour came to by the offset and a repeatable random part of the stitch length.
    const CRingTour::Drift drift = [&](size_t n) {
        return (dOffset + dRandom * CTatamiStitcher::Noise(setup.nSeed, static_cast<int>(n))) * setup.dLength;
    };
    // Steps between rings a spacing or two apart are stitches, ways back along a ring runs; anything else a move. The
    // rings on the outline lie on it as cleaned, whose pieces cut into curved holes: a step from them keeps within
    // the region grown by a hair.
    std::optional<std::vector<CPolyline>> grown = CMitreInset().Inset(cleaned, -ON_REGION);
    const std::vector<CPolyline> area = grown ? std::move(*grown) : COutlineOffset::Inset(cleaned, -ON_REGION);
    CPassChain chain(area, setup.dLength, cleaned[0].Points().front(), false);
    const std::vector<CRingTour::Pass> passes = tour.Passes(needles, drift);
    size_t nStitches = 0;
    for (const CRingTour::Pass& pass : passes)
        nStitches += pass.points.size() + 1;  // and the step in from the pass before
    chain.Reserve(nStitches);
    for (const CRingTour::Pass& pass : passes)
    {
        if (pass.bOver)
        {
            chain.RunAlong(pass.points);
            continue;
        }
        // The region's own outlines keep its shape; the rings inside them give way where they run together, and so
        // does where a step lands, which the tour places between a ring's needle points.
        const FillStitch::Move move = tour.Level(pass.nRing) == 0 ? FillStitch::SEWN : FillStitch::GIVES_WAY;
        std::vector<FillStitch> stitches;
        stitches.reserve(pass.points.size());
        for (const DPoint& p : pass.points)
            stitches.push_back(FillStitch{p, stitches.empty() ? FillStitch::GIVES_WAY : move});
        chain.Add(std::move(stitches));
    }
    chain.KeepApart(0, setup.dLength);
    return chain.Take();
}

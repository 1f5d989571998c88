/*
 * Pulls the needle points of a fill ring inward by a repeating ramp, but only when that ring is
 * sewn on the region's own outline. Apply finds the region ring that the stitch ring's first point
 * lies on and checks that its middle point lies on the same one. IsHole then decides whether that
 * ring is outer or a hole, and the record's side decides whether to pull. PullIn builds a normal
 * at each point, orients it into the region with one probe, and moves each point by the ramp. A
 * record that is off or at level 0 leaves m_nLevel at 0, so IsActive fails and Apply returns at
 * once.
 */
#include "CEdgeSawtooth.h"

#include "Needlora.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const int SIDE_BOTH = 0;
const int SIDE_FIRST = 1;
const int SIDE_SECOND = 2;
const double PROBE = 0.5;  // logical units off the ring, to tell its inside
}  // namespace

CEdgeSawtooth::CEdgeSawtooth(const EFFECT_SAWTOOTH& record)
{
    const double dRange = UserValueToLogic(record.dRange);
    if (record.bOn == 0 || record.byLevel == 0)
        return;
    m_nLevel = record.byLevel;
    // A non-finite range becomes 0, which moves nothing. A bySide outside 0 to 2 leaves both
    // m_bOuter and m_bHoles false, so no ring is pulled.
    m_dRange = std::isfinite(dRange) ? std::max(0.0, std::min(MAX_RANGE, dRange)) : 0.0;
    m_bOuter = record.bySide == SIDE_BOTH || record.bySide == SIDE_FIRST;
    m_bHoles = record.bySide == SIDE_BOTH || record.bySide == SIDE_SECOND;
}

int CEdgeSawtooth::RingOf(const std::vector<CPolyline>& region, const DPoint& point)
{
    // The first ring within ON_OUTLINE wins, so a point where two rings touch is taken for the
    // lower index.
    for (size_t i = 0; i < region.size(); ++i)
    {
        double dDistance = HUGE_VAL;
        region[i].Project(point, &dDistance);
        if (dDistance <= ON_OUTLINE)
            return static_cast<int>(i);
    }
    return -1;
}

bool CEdgeSawtooth::IsHole(const std::vector<CPolyline>& region, size_t nRing)
{
    if (region[nRing].Points().empty())
        return false;
    // The ring counts as a hole when its first point is inside the remaining rings taken together.
    // Each call copies the whole region to build them.
    std::vector<CPolyline> others = region;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(nRing));
    return Inside(others, region[nRing].Points().front());
}

void CEdgeSawtooth::PullIn(std::vector<FillStitch>& ring, const std::vector<CPolyline>& region) const
{
    const size_t n = ring.size();
    std::vector<DPoint> inward(n);
    for (size_t i = 0; i < n; ++i)
    {
        // The normal comes from the chord between the two neighbours; an end point uses itself in
        // place of the missing neighbour. A zero chord gives a zero normal, and that point stays
        // where it is.
        const DPoint& prev = ring[i > 0 ? i - 1 : i].point;
        const DPoint& next = ring[i + 1 < n ? i + 1 : i].point;
        const double dx = next.x - prev.x, dy = next.y - prev.y, dNorm = std::hypot(dx, dy);
        // (-dy, dx) is the chord turned a quarter turn to its left.
        inward[i] = dNorm > 0.0 ? DPoint{-dy / dNorm, dx / dNorm} : DPoint{};
    }
    // The ring's inside, tried at its middle point: the normals turn the same way all round.
    const DPoint& middle = ring[n / 2].point;
    const DPoint probe{middle.x + inward[n / 2].x * PROBE, middle.y + inward[n / 2].y * PROBE};
    // dSide flips every normal when the probe falls outside, so a positive loss always points into
    // the region. Apply guarantees n is at least 2.
    const double dSide = Inside(region, probe) ? 1.0 : -1.0;
    for (size_t k = 0; k < n; ++k)
    {
        // With level 3 and range 2, points 0 to 3 lose 0, 2/3, 4/3 and 2, and point 4 starts again
        // at 0. The ring's first point is never moved.
        const double dLoss = static_cast<double>(k % (m_nLevel + 1)) / m_nLevel * m_dRange * dSide;
        ring[k].point = DPoint{ring[k].point.x + inward[k].x * dLoss, ring[k].point.y + inward[k].y * dLoss};
    }
}

void CEdgeSawtooth::Apply(std::vector<FillStitch>& ring, const std::vector<CPolyline>& region) const
{
    if (!IsActive() || ring.size() < 2)
        return;
    const int nRing = RingOf(region, ring.front().point);
    // Both the first and the middle point must lie on the same ring. A ring inside the fill that
    // only touches the outline at its start is left unchanged.
    if (nRing >= 0 && RingOf(region, ring[ring.size() / 2].point) == nRing &&
        (IsHole(region, static_cast<size_t>(nRing)) ? m_bHoles : m_bOuter))
        PullIn(ring, region);
}

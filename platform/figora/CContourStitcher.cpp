/*
 * Fills an outline with concentric rings of running stitches. Each ring is stitched from its own
 * start offset, then moved inward by the spacing through Inset. This repeats until Inset gives an
 * empty ring or a limit is hit.
 */
#include "CContourStitcher.h"

#include "CRunStitcher.h"

#include <algorithm>
#include <cmath>

namespace
{
const double MIN_MITRE = 0.3;  // cosine below which a sharp corner's mitre is cut short

// Unit normal of a→b times dSide. For a ring of positive signed area, dSide 1 gives (-dy, dx),
// which points inside. A zero-length edge gives a zero vector.
DPoint Normal(const DPoint& a, const DPoint& b, double dSide)
{
    const double dx = b.x - a.x, dy = b.y - a.y, dNorm = std::hypot(dx, dy);
    return dNorm > 0.0 ? DPoint{-dy / dNorm * dSide, dx / dNorm * dSide} : DPoint{};
}
}  // namespace

double CContourStitcher::SignedArea(const std::vector<DPoint>& ring)
{
    double dArea = 0.0;
    for (size_t i = 0; i < ring.size(); ++i)
    {
        const DPoint& a = ring[i];
        const DPoint& b = ring[(i + 1) % ring.size()];
        dArea += a.x * b.y - b.x * a.y;
    }
    return dArea / 2.0;
}

std::vector<DPoint> CContourStitcher::Inset(const std::vector<DPoint>& ring, double dDistance)
{
    const double dArea = SignedArea(ring);
    if (ring.size() < 3 || dArea == 0.0)
        return {};
    const double dSide = dArea > 0.0 ? 1.0 : -1.0;  // the inward side of each edge
    std::vector<DPoint> out;
    for (size_t i = 0; i < ring.size(); ++i)
    {
        const DPoint& prev = ring[(i + ring.size() - 1) % ring.size()];
        const DPoint& next = ring[(i + 1) % ring.size()];
        const DPoint n1 = Normal(prev, ring[i], dSide), n2 = Normal(ring[i], next, dSide);
        DPoint bisector{n1.x + n2.x, n1.y + n2.y};
        const double dNorm = std::hypot(bisector.x, bisector.y);
        // Opposite normals, as at a spike turning back on itself, cancel; the first edge's normal
        // stands in.
        bisector = dNorm > 0.0 ? DPoint{bisector.x / dNorm, bisector.y / dNorm} : n1;
        // The mitre is the distance over the cosine between bisector and normal. A right angle
        // gives cos 45° ≈ 0.707, moving the corner about 1.41 × dDistance; sharp corners stop at
        // dDistance / 0.3.
        const double dMitre = dDistance / std::max(bisector.x * n1.x + bisector.y * n1.y, MIN_MITRE);
        out.push_back(DPoint{ring[i].x + bisector.x * dMitre, ring[i].y + bisector.y * dMitre});
    }
    for (size_t i = 0; i < ring.size(); ++i)  // an edge turned round: the inset has passed its centre
    {
        const size_t j = (i + 1) % ring.size();
        if ((out[j].x - out[i].x) * (ring[j].x - ring[i].x) + (out[j].y - out[i].y) * (ring[j].y - ring[i].y) <= 0.0)
            return {};
    }
    const double dInset = SignedArea(out);
    // The inset must keep the ring's orientation, be smaller than it, and keep an area of at least
    // dDistance × 0.001.
    if (dInset * dArea <= 0.0 || std::fabs(dInset) >= std::fabs(dArea) || std::fabs(dInset) < dDistance * 1e-3)
        return {};
    return out;
}

std::vector<DPoint> CContourStitcher::Ring(const std::vector<DPoint>& ring, double dStart, const Setup& setup)
{
    std::vector<DPoint> closed = ring;
    closed.push_back(ring.front());
    const CPolyline around(closed);
    const double dTotal = around.Length();
    if (!(dTotal > 0.0))
        return {};
    // The ring turned to begin dStart along: from there to its end, then round from its first point.
    const double dFrom = std::fmod(std::fmod(dStart, dTotal) + dTotal, dTotal);
    std::vector<DPoint> turned = around.Part(dFrom, dTotal);
    const std::vector<DPoint> rest = around.Part(0.0, dFrom);
    // The second part starts at distance 0, where the first part ended at dTotal, so its first
    // point is skipped.
    turned.insert(turned.end(), rest.begin() + 1, rest.end());
    const CPolyline line(std::move(turned));
    return setup.bChord
               ? CRunStitcher::Points(line, CRunStitcher::VariablePositions(line, setup.dLength, setup.dChordLength,
                                                                            setup.dChordHeight))
               : CRunStitcher::Stitch(line, setup.dLength);
}

std::vector<FillStitch> CContourStitcher::Stitch(const CPolyline& outline, const Setup& setup)
{
    std::vector<FillStitch> out;
    std::vector<DPoint> ring = outline.Points();
    if (ring.size() >= 2 && ring.front().x == ring.back().x && ring.front().y == ring.back().y)
        ring.pop_back();
    const double dOffset = std::isfinite(setup.dOffset) ? setup.dOffset : 0.0;
    const double dRandom = std::isfinite(setup.dRandom) ? std::max(0.0, setup.dRandom) : 0.0;
    // The stitch limit is checked only between rings, so the last ring can run past it.
    for (int nRing = 0; nRing < MAX_RINGS && ring.size() >= 3 && out.size() < CTatamiStitcher::MAX_STITCHES; ++nRing)
    {
        // Example: offset 0.25 and length 40 start ring 2 at 20 units along, plus the noise term
        // times the randomness and the length.
        const double dStart =
            (nRing * dOffset + dRandom * CTatamiStitcher::Noise(setup.nSeed, nRing)) * setup.dLength;
        const std::vector<DPoint> points = Ring(ring, dStart, setup);
        for (size_t i = 0; i < points.size(); ++i)
            out.push_back(FillStitch{points[i], i == 0});
        ring = Inset(ring, setup.dSpacing);
    }
    return out;
}

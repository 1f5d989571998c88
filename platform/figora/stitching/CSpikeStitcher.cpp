#include "CSpikeStitcher.h"

#include "CNeedlePoints.h"
#include "CRegionBoxes.h"
#include "CRunStitcher.h"

#include <algorithm>
#include <cmath>

namespace
{
// How far a spike stops short of the fabric's edge (0.4 mm): its tip keeps clear of the needle points on the edge
// beyond (a thin band's other side).
const double SHORT_OF_EDGE = 4.0;
const double PROBE = 0.5;  // 0.05 mm off the line, where a spike starts to be looked along
}  // namespace

DPoint CSpikeStitcher::Spike(const DPoint& base, const DPoint& before, const DPoint& after, double dWidth,
                             const CRegionBoxes* pFabric)
{
    const double dx = after.x - before.x, dy = after.y - before.y, dNorm = std::hypot(dx, dy);
    if (!(dNorm > 0.0))
        return base;
    // Left as seen with y down; a region's fabric lies to the right of its rings.
    const double dSide = pFabric != nullptr ? -1.0 : 1.0;
    const DPoint u{dSide * dy / dNorm, -dSide * dx / dNorm};
    double dReach = dWidth;
    if (pFabric != nullptr)
    {
        const DPoint from{base.x + u.x * PROBE, base.y + u.y * PROBE};
        const DPoint tip{base.x + u.x * dWidth, base.y + u.y * dWidth};
        if (!pFabric->Inside(from))
            return base;
        const double t = pFabric->FirstCrossing(from, tip);
        if (t <= 1.0)
            dReach = PROBE + t * (dWidth - PROBE) - SHORT_OF_EDGE;
    }
    if (!(dReach >= CNeedlePoints::SPACING))
        return base;
    return DPoint{base.x + u.x * dReach, base.y + u.y * dReach};
}

std::vector<DPoint> CSpikeStitcher::EStitch(const CPolyline& line, double dSpacing, double dWidth, int nRunCount,
                                            const CRegionBoxes* pFabric)
{
    const std::vector<double> positions = CRunStitcher::Positions(line, dSpacing);
    const std::vector<DPoint> base = CRunStitcher::Points(line, positions);
    const std::vector<DPoint>& points = line.Points();
    const bool bClosed = points.size() > 2 && Distance(points.front(), points.back()) == 0.0 && base.size() > 2;
    const int nPieces = std::max(1, nRunCount);
    std::vector<DPoint> out;
    for (size_t i = 0; i < base.size(); ++i)
    {
        if (i > 0)
            for (int k = 1; k < nPieces; ++k)
                out.push_back(line.At(positions[i - 1] + (positions[i] - positions[i - 1]) * k / nPieces));
        if (bClosed && i + 1 == base.size())
        {
            out.push_back(base[i]);  // back at the start, which has its spike
            break;
        }
        // A closed line's start lies between its last needle points and its second.
        const DPoint& before = i > 0 ? base[i - 1] : base[bClosed ? base.size() - 2 : i];
        const DPoint& after = base[i + 1 < base.size() ? i + 1 : i];
        const DPoint tip = Spike(base[i], before, after, dWidth, pFabric);
        const bool bSpike = Distance(tip, base[i]) > 0.0;
        // A closed line starts at its first spike's tip: its start, sewn again as it closes, takes two penetrations.
        if (bClosed && i == 0)
        {
            if (bSpike)
                out.push_back(tip);
            out.push_back(base[i]);
            continue;
        }
        out.push_back(base[i]);
        if (!bSpike)
            continue;
        out.push_back(tip);
        out.push_back(base[i]);
    }
    return out;
}

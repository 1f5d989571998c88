#include "CSpikeStitcher.h"

#include "CRunStitcher.h"

#include <algorithm>
#include <cmath>

std::vector<DPoint> CSpikeStitcher::EStitch(const CPolyline& line, double dSpacing, double dWidth, int nRunCount)
{
    const std::vector<double> positions = CRunStitcher::Positions(line, dSpacing);
    const std::vector<DPoint> base = CRunStitcher::Points(line, positions);
    const int nPieces = std::max(1, nRunCount);
    std::vector<DPoint> out;
    for (size_t i = 0; i < base.size(); ++i)
    {
        if (i > 0)
            for (int k = 1; k < nPieces; ++k)
                out.push_back(line.At(positions[i - 1] + (positions[i] - positions[i - 1]) * k / nPieces));
        const DPoint& prev = base[i > 0 ? i - 1 : i];
        const DPoint& next = base[i + 1 < base.size() ? i + 1 : i];
        const double dx = next.x - prev.x, dy = next.y - prev.y, dNorm = std::hypot(dx, dy);
        out.push_back(base[i]);
        if (dNorm <= 0.0)
            continue;
        out.push_back(DPoint{base[i].x + dy / dNorm * dWidth, base[i].y - dx / dNorm * dWidth});
        out.push_back(base[i]);
    }
    return out;
}

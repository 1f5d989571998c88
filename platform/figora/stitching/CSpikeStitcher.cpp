#include "CSpikeStitcher.h"

#include "CLoopRoom.h"
#include "CRunStitcher.h"

#include <algorithm>
#include <cmath>
#include <memory>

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

std::vector<FillStitch> CSpikeStitcher::Loops(const std::vector<FillStitch>& rows, double dLength, double dAngle,
                                              const std::vector<CPolyline>& region)
{
    const double dRadians = dAngle * PI / 180.0;
    const DPoint across{-std::sin(dRadians), std::cos(dRadians)};
    std::unique_ptr<CLoopRoom> pRoom = region.empty() ? nullptr : std::make_unique<CLoopRoom>(region, dAngle);
    std::vector<FillStitch> out;
    out.reserve(rows.size() * 3);
    for (const FillStitch& stitch : rows)
    {
        out.push_back(stitch);
        if (stitch.bJump || stitch.bTravel)
            continue;
        const double dLoop = pRoom ? LoopWithin(*pRoom, stitch.point, dLength) : dLength;
        if (dLoop == 0.0)
            continue;
        out.push_back(FillStitch{DPoint{stitch.point.x + across.x * dLoop, stitch.point.y + across.y * dLoop}});
        out.push_back(FillStitch{stitch.point});
    }
    return out;
}

double CSpikeStitcher::LoopWithin(const CLoopRoom& room, const DPoint& point, double dLength)
{
    const double dForward = room.Room(point, true, dLength);
    if (dForward >= dLength)
        return dLength;
    const double dBack = room.Room(point, false, dLength);
    const double dLoop = dBack > dForward ? -dBack : dForward;
    return std::fabs(dLoop) >= MIN_LOOP ? dLoop : 0.0;
}

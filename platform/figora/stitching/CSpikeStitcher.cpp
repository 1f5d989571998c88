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

std::vector<FillStitch> CSpikeStitcher::Loops(std::vector<FillStitch> rows, double dLength, double dAngle,
                                              const std::vector<CPolyline>& region)
{
    const double dRadians = dAngle * PI / 180.0;
    const DPoint across{-std::sin(dRadians), std::cos(dRadians)};
    std::unique_ptr<CLoopRoom> pRoom = region.empty() ? nullptr : std::make_unique<CLoopRoom>(region, dAngle);
    // The rows move to the end of the block and the stitches are written from its front: a row's needle point is
    // read before anything is written over it.
    const size_t nRows = rows.size();
    rows.resize(nRows * LOOP_STITCHES);
    std::move_backward(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(nRows), rows.end());
    size_t nOut = 0;
    for (size_t i = rows.size() - nRows; i < rows.size(); ++i)
    {
        const FillStitch stitch = rows[i];
        rows[nOut++] = stitch;
        if (stitch.bJump || stitch.bTravel)
            continue;
        const double dLoop = pRoom ? LoopWithin(*pRoom, stitch.point, dLength) : dLength;
        if (dLoop == 0.0)
            continue;
        rows[nOut++] = FillStitch{DPoint{stitch.point.x + across.x * dLoop, stitch.point.y + across.y * dLoop}};
        rows[nOut++] = FillStitch{stitch.point};
    }
    rows.resize(nOut);
    return rows;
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

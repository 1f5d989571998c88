#include "CLineStitcher.h"

#include "StitchCap.h"

#include <algorithm>
#include <cmath>

namespace
{
const double NO_GRID = 1e12;  // a stitch length no row reaches: the rows sew their two ends only
}  // namespace

// The lines are tatami rows that sew their ends; the steps and travel between them run along the outline.
std::vector<FillStitch> CLineStitcher::Region(const std::vector<CPolyline>& region, CTatamiStitcher::Rows rows,
                                              double dEdge)
{
    rows.dTravel = dEdge;
    rows.dLength = NO_GRID;
    rows.shift = [](int, double) { return 0.0; };
    return CTatamiStitcher::Stitch(region, rows, STITCH_TATAMI());
}

std::vector<SatinRung> CLineStitcher::Across(const SatinRails& rails, const std::vector<double>& fractions)
{
    std::vector<SatinRung> lines;
    if (!(rails.dLength > 0.0) || !std::isfinite(rails.dLength))
        return lines;
    const std::vector<double> lengths = CSatinStitcher::Lengths(rails);
    lines.reserve(fractions.size());
    for (double f : fractions)
    {
        SatinRung line;
        CSatinStitcher::At(rails, lengths, f, line.a, line.b);
        lines.push_back(line);
    }
    return lines;
}

std::vector<FillStitch> CLineStitcher::Column(const SatinRails& rails, const std::vector<double>& fractions,
                                              const std::vector<SatinRung>& lines, double dEdge)
{
    std::vector<FillStitch> out;
    if (!(dEdge > 0.0) || lines.size() != fractions.size())
        return out;
    const std::vector<double> lengths = CSatinStitcher::Lengths(rails);
    // How far an end lies from its rail point: the join between two lines moves by these in turn.
    auto offset = [&](size_t k, bool bA) {
        DPoint a, b;
        CSatinStitcher::At(rails, lengths, fractions[k], a, b);
        const DPoint& rail = bA ? a : b;
        const DPoint& end = bA ? lines[k].a : lines[k].b;
        return DPoint{end.x - rail.x, end.y - rail.y};
    };
    for (size_t k = 0; k < lines.size() && out.size() < StitchCap::MAX_STITCHES; ++k)
    {
        const bool bForward = k % 2 == 0;
        const DPoint& start = bForward ? lines[k].a : lines[k].b;
        if (k > 0)
        {
            // Along the rail the last line ended on, to where this one starts.
            const DPoint from = out.back().point;
            const int nPieces = static_cast<int>(
                std::min(std::ceil(std::hypot(start.x - from.x, start.y - from.y) / dEdge), 1e6));
            const double f0 = fractions[k - 1], f1 = fractions[k];
            const DPoint o0 = offset(k - 1, bForward), o1 = offset(k, bForward);
            for (int j = 1; j < nPieces; ++j)
            {
                const double t = static_cast<double>(j) / nPieces;
                DPoint pa, pb;
                CSatinStitcher::At(rails, lengths, f0 + (f1 - f0) * t, pa, pb);
                const DPoint& rail = bForward ? pa : pb;
                out.push_back(FillStitch{DPoint{rail.x + o0.x + (o1.x - o0.x) * t, rail.y + o0.y + (o1.y - o0.y) * t}});
            }
        }
        out.push_back(FillStitch{start});
        out.push_back(FillStitch{bForward ? lines[k].b : lines[k].a});
    }
    return out;
}

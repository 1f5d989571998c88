#include "CLineStitcher.h"

#include <algorithm>
#include <cmath>

namespace
{
const double NO_GRID = 1e12;  // a stitch length no row reaches: the rows sew their two ends only
const size_t MAX_STITCHES = 4000000;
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

std::vector<FillStitch> CLineStitcher::Column(const SatinRails& rails, double dSpacing, double dEdge)
{
    std::vector<FillStitch> out;
    const double dLength = rails.dLength;
    if (!(dSpacing > 0.0) || !(dLength > 0.0) || !std::isfinite(dLength) || !(dEdge > 0.0))
        return out;
    const std::vector<double> lengths = CSatinStitcher::Lengths(rails);
    const std::vector<double> fractions = CSatinStitcher::EvenFractions(dLength, dSpacing);
    DPoint lastA, lastB;
    for (size_t k = 0; k < fractions.size() && out.size() < MAX_STITCHES; ++k)
    {
        DPoint a, b;
        CSatinStitcher::At(rails, lengths, fractions[k], a, b);
        const bool bForward = k % 2 == 0;
        if (k > 0)
        {
            // Along the rail the last line ended on, to where this one starts.
            const DPoint& from = bForward ? lastA : lastB;
            const DPoint& to = bForward ? a : b;
            const int nPieces = static_cast<int>(std::min(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / dEdge),
                                                          1e6));
            const double f0 = fractions[k - 1], f1 = fractions[k];
            for (int j = 1; j < nPieces; ++j)
            {
                DPoint pa, pb;
                CSatinStitcher::At(rails, lengths, f0 + (f1 - f0) * j / nPieces, pa, pb);
                out.push_back(FillStitch{bForward ? pa : pb, false});
            }
        }
        out.push_back(FillStitch{bForward ? a : b, false});
        out.push_back(FillStitch{bForward ? b : a, false});
        lastA = a;
        lastB = b;
    }
    return out;
}

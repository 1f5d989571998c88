#include "CGridStitcher.h"

#include <cmath>

namespace
{
const double MIN_SINE = 0.05;  // layers closer to parallel than this have no useful crossings
}

std::vector<FillStitch> CGridStitcher::Layer(const std::vector<CPolyline>& region, CTatamiStitcher::Rows rows,
                                             double dOtherAngle, int nRule, const STITCH_TATAMI& tatami)
{
    const double dAlpha = (dOtherAngle - rows.dAngle) * PI / 180.0;
    const double dSin = std::sin(dAlpha), dCos = std::cos(dAlpha);
    if (nRule != RULE_CROSSINGS && nRule != RULE_BETWEEN)
        return CTatamiStitcher::Stitch(region, rows, tatami);
    if (std::fabs(dSin) < MIN_SINE)
        return CTatamiStitcher::Stitch(region, rows, tatami);
    // In this layer's frame the other layer's rows are the lines -x sin(a) + y cos(a) = y0 + k spacing: along a
    // row at y they cross at x = (y cos(a) - y0 - k spacing) / sin(a), one every spacing / |sin(a)|.
    double dTop = 0.0, dBottom = 0.0;
    CTatamiStitcher::Turn(region, dOtherAngle, dTop, dBottom);
    const double dFirstOther = dTop + rows.dSpacing / 2.0;
    const double dSpacing = rows.dSpacing;
    rows.dTravel = rows.dLength;  // steps and travel at the grid's stitch length
    rows.dLength = dSpacing / std::fabs(dSin);
    const double dHalf = nRule == RULE_BETWEEN ? 0.5 : 0.0;
    rows.shift = [=](int, double y) {
        const double x0 = (y * dCos - dFirstOther) / dSin / rows.dLength + dHalf;
        return x0 - std::floor(x0);
    };
    rows.bEnds = nRule == RULE_BETWEEN;
    return CTatamiStitcher::Stitch(region, rows, tatami);
}

std::vector<FillStitch> CGridStitcher::Stitch(const std::vector<CPolyline>& region, const CTatamiStitcher::Rows& rows,
                                              const STITCH_GRID& grid, const STITCH_TATAMI& tatami)
{
    if (grid.bSecondLayer == 0)
        return CTatamiStitcher::Stitch(region, rows, tatami);
    const double dSecond = rows.dAngle + (std::isfinite(grid.dAngle) ? grid.dAngle : 90.0);
    std::vector<FillStitch> out = Layer(region, rows, dSecond, grid.byRule, tatami);
    CTatamiStitcher::Rows second = rows;
    second.dAngle = dSecond;
    second.bFrom = !out.empty();  // from where the first layer ended, along the outline
    second.from = second.bFrom ? out.back().point : DPoint{};
    std::vector<FillStitch> layer2 = Layer(region, second, rows.dAngle, grid.byRule, tatami);
    // Where the layers meet (their row ends along the outline), the second's needle points give way to the first's.
    for (FillStitch& stitch : layer2)
        stitch.bGivesWay = !stitch.bJump && !stitch.bTravel;
    out.insert(out.end(), layer2.begin(), layer2.end());
    return out;
}

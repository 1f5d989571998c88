/*
 * Builds applique stitches from an outline. The outline's run points are sewn twice, and the first
 * pass ends on a stitch given a big stop code. A satin border of the given width, centred on the
 * outline, follows. An outline that yields no run points gives no stitches.
 */
#include "CAppliqueStitcher.h"

#include "CRunStitcher.h"
#include "CSatinStitcher.h"
#include "Needlora.h"

namespace
{
const int BIG_STOP = 15;

void Append(const std::vector<DPoint>& points, std::vector<STITCH_PT>& out)
{
    for (const DPoint& point : points)
    {
        STITCH_PT stitch;
        OffSetData(stitch);
        stitch.x = point.x;
        stitch.y = point.y;
        out.push_back(stitch);
    }
}
}  // namespace

std::vector<STITCH_PT> CAppliqueStitcher::Stitch(const CPolyline& outline, double dRunStep, double dSpacing,
                                                 double dWidth)
{
    std::vector<STITCH_PT> out;
    const std::vector<DPoint> run = CRunStitcher::Stitch(outline, dRunStep);
    if (run.empty())
        return out;
    Append(run, out);
    set_pos_big(out.back(), BIG_STOP);
    Append(run, out);
    Append(CSatinStitcher::Stitch(CSatinStitcher::RailsFromCentre(outline, dWidth), dSpacing), out);
    return out;
}

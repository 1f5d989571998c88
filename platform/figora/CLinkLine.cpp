/*
 * Joins one object's last stitch to the next object's first. It can mark a trim on the last
 * stitch, or insert running stitches at the record's run length and clear the next stitch's jump.
 */
#include "CLinkLine.h"

#include "Needlora.h"

#include <algorithm>
#include <cmath>

namespace
{
// Small code placed on the last stitch before a trimmed link.
const int SMALL_TRIM = 4;
const double MIN_STEP = 1.0;  // 0.1 mm
}  // namespace

void CLinkLine::RunBetween(const STITCH_PT& from, const STITCH_PT& to, double dStep, std::vector<STITCH_PT>& out)
{
    const double dLength = std::hypot(to.x - from.x, to.y - from.y);
    // Steps below MIN_STEP, or NaN, and links no longer than one step get no running stitches.
    if (!(dStep >= MIN_STEP) || !(dLength > dStep))
        return;
    // Only the interior points are added, in equal pieces. A length of 25 at step 10 gives 3
    // pieces, with points at one third and two thirds of the way.
    const int nPieces = static_cast<int>(std::min(std::ceil(dLength / dStep), static_cast<double>(MAX_PIECES)));
    for (int i = 1; i < nPieces; ++i)
    {
        STITCH_PT stitch;
        OffSetData(stitch);
        stitch.x = from.x + (to.x - from.x) * i / nPieces;
        stitch.y = from.y + (to.y - from.y) * i / nPieces;
        out.push_back(stitch);
    }
}

void CLinkLine::Join(const LINK_LINE_PARA& link, bool bSameColour, std::vector<STITCH_PT>& out, STITCH_PT& first)
{
    if (out.empty())
        return;
    // last is a copy, taken before set_pos_small changes out.back().
    const STITCH_PT last = out.back();
    const double dLength = std::hypot(first.x - last.x, first.y - last.y);
    const bool bTrim = link.byTrim == TRIM_ALWAYS ||
                       (link.byTrim == TRIM_BY_LENGTH && dLength > UserValueToLogic(link.dTrimLength));
    if (bTrim)
        set_pos_small(out.back(), SMALL_TRIM);
    // Running stitches only when the thread stays, so a trim or a colour change leaves the plain
    // jump.
    if (link.byMode == MODE_RUN && bSameColour && !bTrim)
    {
        RunBetween(last, first, UserValueToLogic(link.dRunLength), out);
        // Once running stitches reach it, the next object's first stitch is no longer a jump.
        set_pos_run(first, 0);
    }
}

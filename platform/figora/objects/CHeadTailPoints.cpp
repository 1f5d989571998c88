/*
 * Works out a lead-in stitch before a design's first stitch and a tail stitch after its last, from
 * the context's head and tail settings. Frame then splices them around a stitch list. Resolve must
 * run first with the same stitches and bounds, since Frame only inserts what Resolve kept.
 */
#include "CHeadTailPoints.h"

#include "CFunctionCode.h"
#include "Needlora.h"
#include "StitchFlags.h"

#include <cmath>

namespace
{
const int POS_FIRST = -1;
const int POS_LAST = -2;
const int POS_FIRST_AND_LAST = -3;
const int POS_USER = 0;
const int GRID_POSITIONS = 9;
// Grid positions 1-9 on the design's bounding box, clockwise from the top-left corner, the centre last.
const double GRID_AT[GRID_POSITIONS][2] = {{0, 0},   {0.5, 0}, {1, 0},   {1, 0.5},  {1, 1},
                                           {0.5, 1}, {0, 1},   {0, 0.5}, {0.5, 0.5}};
const double SAME_POINT = 0.5;  // logical units
}  // namespace

bool CHeadTailPoints::Place(int nPos, const su_dPOINT& user, const STITCH_PT& stitch, const Bounds& bounds, double& x,
                            double& y)
{
    if (nPos == POS_USER)
    {
        x = user.x;
        y = user.y;
    }
    else if (nPos >= 1 && nPos <= GRID_POSITIONS)
    {
        // Example: position 3 with left 0, right 200, top 0 and bottom 100 gives (200, 0).
        x = bounds.dLeft + (bounds.dRight - bounds.dLeft) * GRID_AT[nPos - 1][0];
        y = bounds.dTop + (bounds.dBottom - bounds.dTop) * GRID_AT[nPos - 1][1];
    }
    else if (nPos == POS_FIRST || nPos == POS_LAST || nPos == POS_FIRST_AND_LAST)
    {
        x = stitch.x;
        y = stitch.y;
    }
    else
        return false;
    return true;
}

void CHeadTailPoints::Resolve(const MYCDC& context, const std::vector<STITCH_PT>& stitches, const Bounds& bounds)
{
    Clear();
    if (stitches.empty())
        return;
    const STITCH_PT& first = stitches.front();
    const STITCH_PT& last = stitches.back();
    double x = 0, y = 0;
    // Only POS_LAST places the head at the last stitch; the other stitch-based positions use the
    // first.
    const STITCH_PT& headBase = context.HeadPos == POS_LAST ? last : first;
    if (Place(context.HeadPos, context.HeadPoint, headBase, bounds, x, y))
    {
        x += UserValueToLogic(context.HeadOffsetX);
        y += UserValueToLogic(context.HeadOffsetY);
        // A point within half a unit of the first stitch adds nothing, so a head placed on the
        // start sews no zero-length stitch.
        if (std::hypot(x - first.x, y - first.y) > SAME_POINT)
            m_leadIn.push_back(CFunctionCode::StitchAt(DPoint{x, y}));
    }
    // No tail is added while HeadTailTwo is 0 or for an unknown position. The tail is a jump,
    // unlike the sewn lead-in.
    if (context.HeadTailTwo == 0 || !Place(context.TailPos, context.TailPoint, last, bounds, x, y))
        return;
    x += UserValueToLogic(context.TailOffsetX);
    y += UserValueToLogic(context.TailOffsetY);
    if (std::hypot(x - last.x, y - last.y) > SAME_POINT)
        m_tail.push_back(CFunctionCode::StitchAt(DPoint{x, y}, StitchFlags::RUN_JUMP));
}

void CHeadTailPoints::Frame(std::vector<STITCH_PT>& stitches) const
{
    // An empty list stays empty, as Resolve keeps nothing for one.
    if (stitches.empty())
        return;
    stitches.insert(stitches.begin(), m_leadIn.begin(), m_leadIn.end());
    stitches.insert(stitches.end(), m_tail.begin(), m_tail.end());
}

/*
 * Builds the moves between parts of the sewing. Join turns one move into an optional end lock, an
 * optional trim flag, the connecting stitches and an optional start lock, all appended to the list
 * it is given. Inside passes each jump after an object's first stitch to Join. Lock places its
 * points with LockPoints and uses OverHoles to choose a side when holes are given. The hole
 * outlines are built at most once per Inside call, and only when a lock asks for them.
 */
#include "CLinkLine.h"

#include "CFunctionCode.h"
#include "CInsideWay.h"
#include "Needlora.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
const double MIN_STEP = 1.0;  // 0.1 mm
// The link page's construction values, for lengths older files leave 0 (millimetres).
const double DEFAULT_RUN = 3.0;
const double DEFAULT_JUMP = 7.0;
const double DEFAULT_TRIM = 6.0;
const double DEFAULT_LOCK = 0.6;

// A record length of 0, below 0 or not finite takes the default, and the result is never under
// MIN_STEP; a trim length of 0 becomes 6 mm.
double Length(double dMillimetres, double dDefault)
{
    return std::max(MIN_STEP,
                    UserValueToLogic(dMillimetres > 0.0 && std::isfinite(dMillimetres) ? dMillimetres : dDefault));
}

bool Wanted(BYTE byLock, bool bCut)
{
    return byLock == CLinkLine::LOCK_ALWAYS || (byLock == CLinkLine::LOCK_AFTER_CUT && bCut);
}

// The unit direction from a to b; along x when they meet.
void Direction(double ax, double ay, double bx, double by, double& dx, double& dy)
{
    const double dLength = std::hypot(bx - ax, by - ay);
    dx = dLength > 0.0 ? (bx - ax) / dLength : 1.0;
    dy = dLength > 0.0 ? (by - ay) / dLength : 0.0;
}
}  // namespace

std::vector<DPoint> CLinkLine::LockPoints(const DPoint& at, double sx, double sy, double nx, double ny, int nShape,
                                          double dLength)
{
    const DPoint back{at.x + sx * dLength, at.y + sy * dLength};
    if (nShape == SHAPE_STRAIGHT)
        return {back};
    // The triangle's tip lies half the length along s and sqrt(3)/2 of it along n, so at, tip and
    // back form an equilateral triangle of side dLength; with dLength 6, s (1,0) and n (0,-1), the
    // tip is (3, -5.2) from at and back is (6, 0).
    const double h = std::sqrt(3.0) / 2.0;
    return {DPoint{at.x + (sx / 2.0 + nx * h) * dLength, at.y + (sy / 2.0 + ny * h) * dLength}, back};
}

double CLinkLine::OverHoles(const std::vector<DPoint>& points, const CInsideWay& holes)
{
    double dOver = 0.0;
    // Each point adds its distance to where OffHoles puts it; Lock keeps the side with the smaller
    // sum.
    for (const DPoint& p : points)
        dOver += Distance(p, holes.OffHoles(p));
    return dOver;
}

void CLinkLine::Lock(std::vector<STITCH_PT>& out, double dx, double dy, bool bForward, int nShape, double dLength,
                     const CInsideWay* pHoles)
{
    const STITCH_PT at = out.back();
    const DPoint from{at.x, at.y};
    const double sx = bForward ? dx : -dx, sy = bForward ? dy : -dy;  // along the line, away from the move
    std::vector<DPoint> points = LockPoints(from, sx, sy, dy, -dx, nShape, dLength);  // left of the line (y down)
    // A lock holds on sewn fabric: one that would reach over an open hole turns to the other side of the line, where
    // the stitches beside it lie; where neither side keeps off the holes, the points that would lie over one come
    // onto its outline.
    if (pHoles != nullptr && OverHoles(points, *pHoles) > 0.0)
    {
        const std::vector<DPoint> turned = LockPoints(from, sx, sy, -dy, dx, nShape, dLength);
        // The turned side wins only when strictly better; the projection below runs on whichever
        // side is kept.
        if (OverHoles(turned, *pHoles) < OverHoles(points, *pHoles))
            points = turned;
        for (DPoint& p : points)
            p = pHoles->OffHoles(p);
    }
    for (const DPoint& p : points)
        out.push_back(CFunctionCode::StitchAt(p));
    out.push_back(CFunctionCode::StitchAt(from));
}

void CLinkLine::Between(STITCH_PT from, const STITCH_PT& to, double dStep, int nRun, std::vector<STITCH_PT>& out)
{
    const double dLength = std::hypot(to.x - from.x, to.y - from.y);
    // Nothing is added when the span is no longer than a step or its length is not a number;
    // otherwise ceil(length / step) pieces give pieces - 1 points, so 10 with step 3 gives points
    // at 2.5, 5 and 7.5.
    if (!(dLength > dStep))
        return;
    const int nPieces = static_cast<int>(std::min(std::ceil(dLength / dStep), static_cast<double>(MAX_PIECES)));
    for (int i = 1; i < nPieces; ++i)
        out.push_back(CFunctionCode::StitchAt(
            DPoint{from.x + (to.x - from.x) * i / nPieces, from.y + (to.y - from.y) * i / nPieces}, nRun));
}

void CLinkLine::Join(const LINK_LINE_PARA& link, bool bColourChange, std::vector<STITCH_PT>& out, STITCH_PT& to,
                     const STITCH_PT* pNext, const Holes& holes)
{
    if (out.empty())
        return;
    const STITCH_PT from = out.back();
    double dx = 0.0, dy = 0.0;
    const double dMove = std::hypot(to.x - from.x, to.y - from.y);
    const bool bTrim =
        link.byTrim == TRIM_ALWAYS || (link.byTrim == TRIM_BY_LENGTH && dMove > Length(link.dTrimLength, DEFAULT_TRIM));
    // A colour change counts as a cut for the locks and forces jumps, but it sets no trim flag.
    const bool bCut = bTrim || bColourChange;
    if (Wanted(link.byEndLock, bCut))
    {
        // The end lock follows the last sewn stitch; with one stitch in out, or when the last two
        // coincide, it follows the move.
        const STITCH_PT before = out.size() > 1 ? out[out.size() - 2] : from;
        Direction(before.x, before.y, from.x, from.y, dx, dy);
        if (before.x == from.x && before.y == from.y)
            Direction(from.x, from.y, to.x, to.y, dx, dy);
        Lock(out, dx, dy, false, link.byEndLockShape, Length(link.dEndLockLength, DEFAULT_LOCK),
             holes.left ? holes.left() : nullptr);
    }
    // This is set after the end lock, so the flag lands on the lock's closing stitch, at the point
    // the move leaves.
    if (bTrim)
        set_pos_small(out.back(), StitchFlags::SMALL_TRIM);
    const bool bRun = link.byMode == MODE_RUN && !bCut;
    Between(out.back(), to, Length(bRun ? link.dRunLength : link.dJumpLength, bRun ? DEFAULT_RUN : DEFAULT_JUMP),
            bRun ? StitchFlags::RUN_SEWN : StitchFlags::RUN_JUMP, out);
    set_pos_run(to, bRun ? StitchFlags::RUN_SEWN : StitchFlags::RUN_JUMP);
    if (!Wanted(link.byStartLock, bCut))
        return;
    // The move ends on the start point, the lock is sewn there, and to closes it.
    out.push_back(CFunctionCode::StitchAt(DPoint{to.x, to.y}, bRun ? StitchFlags::RUN_SEWN : StitchFlags::RUN_JUMP));
    // The start lock points along the next stitch; with none, or one on the same point, it follows
    // the move.
    if (pNext != nullptr && (pNext->x != to.x || pNext->y != to.y))
        Direction(to.x, to.y, pNext->x, pNext->y, dx, dy);
    else
        Direction(from.x, from.y, to.x, to.y, dx, dy);
    Lock(out, dx, dy, true, link.byStartLockShape, Length(link.dStartLockLength, DEFAULT_LOCK),
         holes.reached ? holes.reached() : nullptr);
    // Lock's closing stitch at to is dropped, because the caller pushes to itself, marked sewn, to
    // close the lock.
    out.pop_back();
    set_pos_run(to, StitchFlags::RUN_SEWN);
}

std::vector<STITCH_PT> CLinkLine::Inside(const LINK_LINE_PARA& link, std::vector<STITCH_PT> stitches,
                                         const std::vector<CPolyline>& region)
{
    // The first stitch is skipped as the object's entry; an empty list has no moves.
    const bool bMoves =
        std::any_of(stitches.begin() + std::min<size_t>(1, stitches.size()), stitches.end(),
                    [](const STITCH_PT& stitch) { return get_pos_run(stitch) == StitchFlags::RUN_JUMP; });
    if (!bMoves)
        return stitches;
    std::unique_ptr<CInsideWay> made;
    // Built on the first request and reused afterwards; null when the region has no outlines.
    const std::function<const CInsideWay*()> holes = [&]() -> const CInsideWay* {
        if (!made && !region.empty())
            made = std::make_unique<CInsideWay>(region);
        return made.get();
    };
    LINK_LINE_PARA cut = link;
    cut.byTrim = TRIM_ALWAYS;
    std::vector<STITCH_PT> out;
    out.reserve(stitches.size());
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        STITCH_PT stitch = stitches[i];
        if (i > 0 && get_pos_run(stitch) == StitchFlags::RUN_JUMP)
        {
            // The trim moves behind the end lock the cut asks for.
            const bool bCut = get_pos_small(out.back()) == StitchFlags::SMALL_TRIM;
            // Cleared here because Join sets the flag again after the end lock.
            if (bCut)
                set_pos_small(out.back(), StitchFlags::SMALL_NONE);
            // Both locks keep off the same region's holes; stitch is a copy that Join marks before
            // it is pushed.
            Join(bCut ? cut : link, false, out, stitch, i + 1 < stitches.size() ? &stitches[i + 1] : nullptr,
                 Holes{holes, holes});
        }
        out.push_back(stitch);
    }
    return out;
}

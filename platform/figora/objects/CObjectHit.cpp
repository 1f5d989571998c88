/*
 * Hit-tests design objects against a point, a rectangle or a polygon, using their contours
 * flattened to polylines, or their stitches where an object has no contour. Touches tries nearness
 * to each line first. A region then answers by its fill alone; other objects go on to the satin
 * column interior and the sewn path.
 */
#include "CObjectHit.h"

#include "Needlora.h"
#include "PlaneGeometry.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>

std::vector<std::vector<DPoint>> CObjectHit::Flattened(const CDesignObject& object)
{
    std::vector<std::vector<DPoint>> lines;
    for (const std::vector<su_dPOINT>& contour : object.contours)
        if (!contour.empty())
        {
            // A region's contours flatten as closed rings; any other object's contours flatten as
            // open lines.
            const CPolyline line = CPolyline::Flatten(contour, object.IsRegion());
            lines.push_back(line.Points());
        }
    if (lines.empty() && !object.stitches.empty())
    {
        // Without a non-empty contour, the stitches become one line, with jumps included, for the
        // outline tests.
        lines.emplace_back();
        for (const STITCH_PT& stitch : object.stitches)
            lines.back().push_back(DPoint{stitch.x, stitch.y});
    }
    return lines;
}

bool CObjectHit::NearLine(const std::vector<DPoint>& line, bool bClosed, const DPoint& point, double dTolerance)
{
    // A line of one point is tested by its distance from that point. An empty line makes no
    // segment and is never near.
    if (line.size() == 1)
        return Distance(line[0], point) <= dTolerance;
    // A closed line adds the segment from its last point back to its first, through the modulo
    // below.
    const size_t nSegments = bClosed ? line.size() : line.size() - 1;
    for (size_t i = 0; i < nSegments && line.size() >= 2; ++i)
    {
        const DPoint& a = line[i];
        const DPoint& b = line[(i + 1) % line.size()];
        if (SegmentDistance(point, a, b) <= dTolerance)
            return true;
    }
    return false;
}

bool CObjectHit::InsideColumn(const CDesignObject& object, const std::vector<std::vector<DPoint>>& lines,
                              const DPoint& point)
{
    const bool bColumn =
        object.Type() == CDesignObject::TYPE_SATIN_RAILS || object.Type() == CDesignObject::TYPE_SATIN_ALTERNATE;
    if (!bColumn || lines.size() != 2)
        return false;
    // The first rail runs forward and the second backward, so their ends join into one ring. This
    // works only with exactly two flattened rails.
    std::vector<DPoint> column = lines[0];
    column.insert(column.end(), lines[1].rbegin(), lines[1].rend());
    return Inside(column, point);
}

bool CObjectHit::NearStitches(const CDesignObject& object, const DPoint& point, double dTolerance)
{
    const std::vector<STITCH_PT>& stitches = object.stitches;
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        // A stitch marked as a jump ends a move that is not sewn, so the segment leading into it
        // is skipped.
        if (get_pos_run(stitches[i]) == StitchFlags::RUN_JUMP)
            continue;
        const DPoint a{stitches[i - 1].x, stitches[i - 1].y}, b{stitches[i].x, stitches[i].y};
        if (SegmentDistance(point, a, b) <= dTolerance)
            return true;
    }
    return false;
}

bool CObjectHit::Touches(const CDesignObject& object, const DPoint& point, double dTolerance)
{
    const std::vector<std::vector<DPoint>> lines = Flattened(object);
    for (const std::vector<DPoint>& line : lines)
        if (NearLine(line, object.IsRegion(), point, dTolerance))
            return true;
    // A region is never tested against its stitches, so a click in a hole misses even where
    // stitches cross it.
    if (object.IsRegion())
        return Inside(lines, point);  // a hole stays free, whatever moves cross it
    return InsideColumn(object, lines, point) || NearStitches(object, point, dTolerance);
}

bool CObjectHit::WhollyInside(const CDesignObject& object, double dLeft, double dTop, double dRight, double dBottom)
{
    double l = 0, t = 0, r = 0, b = 0;
    bool bAny = false;
    // The box comes from CDesignObject::Widen. An object that adds nothing leaves bAny false and
    // is never inside.
    object.Widen(l, t, r, b, bAny);
    return bAny && l >= dLeft && r <= dRight && t >= dTop && b <= dBottom;
}

bool CObjectHit::WhollyInside(const CDesignObject& object, const std::vector<DPoint>& polygon)
{
    // Fewer than three vertices enclose nothing.
    if (polygon.size() < 3)
        return false;
    const std::vector<std::vector<DPoint>> region{polygon};
    const std::vector<std::vector<DPoint>> lines = Flattened(object);
    bool bAny = false;
    // Every flattened contour point, or every stitch for an object without a contour, must lie
    // inside. An object with no point is not inside.
    for (const std::vector<DPoint>& line : lines)
        for (const DPoint& point : line)
        {
            if (!Inside(region, point))
                return false;
            bAny = true;
        }
    return bAny;
}

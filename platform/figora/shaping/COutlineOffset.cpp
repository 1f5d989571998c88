#include "COutlineOffset.h"

#include "clipper.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

namespace
{
// Clipper works in whole numbers: this many steps to a logical unit (0.1 mm).
const double SCALE = 1024.0;
const double MITRE_LIMIT = 2.0;
const double CLEAN_DISTANCE = 0.1;  // logical units, a fifth of the outlines' flattening tolerance
const double MAX_COORDINATE = 1e9;  // far beyond any design; keeps the scaled numbers in Clipper's range

bool Usable(const DPoint& p)
{
    return std::fabs(p.x) < MAX_COORDINATE && std::fabs(p.y) < MAX_COORDINATE;
}

ClipperLib::Path ToPath(const CPolyline& ring)
{
    ClipperLib::Path path;
    for (const DPoint& p : ring.Points())
        if (Usable(p))
            path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * SCALE)),
                              static_cast<ClipperLib::cInt>(std::llround(p.y * SCALE)));
    return path;
}

CPolyline ToRing(const ClipperLib::Path& path)
{
    std::vector<DPoint> points;
    points.reserve(path.size() + 1);
    for (const ClipperLib::IntPoint& p : path)
        points.push_back(DPoint{p.X / SCALE, p.Y / SCALE});
    if (!points.empty())
        points.push_back(points.front());
    return CPolyline(std::move(points));
}
}  // namespace

std::vector<CPolyline> COutlineOffset::Inset(const std::vector<CPolyline>& region, double dDistance)
{
    ClipperLib::Paths paths;
    for (const CPolyline& ring : region)
        if (ring.Points().size() >= 3)
            paths.push_back(ToPath(ring));
    // Even-odd first: outer rings and holes come out oriented as the offset needs them.
    ClipperLib::Paths simple, inset;
    try
    {
        // A union under the even-odd rule: SimplifyPolygons' strictly simple pass is quadratic in the points.
        ClipperLib::Clipper clipper;
        clipper.AddPaths(paths, ClipperLib::ptSubject, true);
        clipper.Execute(ClipperLib::ctUnion, simple, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
        ClipperLib::ClipperOffset offset(MITRE_LIMIT);
        offset.AddPaths(simple, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        offset.Execute(inset, -dDistance * SCALE);
    }
    catch (const std::exception&)  // Clipper's range check; nothing usable to inset
    {
        return {};
    }
    std::vector<CPolyline> out;
    for (const ClipperLib::Path& path : inset)
        if (path.size() >= 3)
            out.push_back(ToRing(path));
    return out;
}

double COutlineOffset::SignedArea(const std::vector<DPoint>& ring)
{
    double dArea = 0.0;
    for (size_t i = 0; i + 1 < ring.size(); ++i)
        dArea += ring[i].x * ring[i + 1].y - ring[i + 1].x * ring[i].y;
    if (!ring.empty())
        dArea += ring.back().x * ring.front().y - ring.front().x * ring.back().y;
    return dArea;
}

void COutlineOffset::Orient(std::vector<CPolyline>& region)
{
    // Each ring's depth by its first point, looked for only in the rings whose box holds it.
    struct Box
    {
        double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
        bool Holds(const DPoint& p) const { return p.x >= dLeft && p.x <= dRight && p.y >= dTop && p.y <= dBottom; }
    };
    std::vector<Box> boxes(region.size());
    for (size_t r = 0; r < region.size() && region.size() > 1; ++r)  // a lone ring has none to lie in
        for (const DPoint& p : region[r].Points())
        {
            boxes[r].dLeft = std::min(boxes[r].dLeft, p.x), boxes[r].dTop = std::min(boxes[r].dTop, p.y);
            boxes[r].dRight = std::max(boxes[r].dRight, p.x), boxes[r].dBottom = std::max(boxes[r].dBottom, p.y);
        }
    std::vector<bool> turn(region.size(), false);
    for (size_t r = 0; r < region.size(); ++r)
    {
        const std::vector<DPoint>& points = region[r].Points();
        if (points.empty())
            continue;
        bool bHole = false;
        for (size_t s = 0; s < region.size(); ++s)
            if (s != r && boxes[s].Holds(points.front()) && Inside(region[s].Points(), points.front()))
                bHole = !bHole;
        turn[r] = (SignedArea(points) > 0.0) == bHole;
    }
    // A ring turned keeps its first point: the outline still starts where it was first clicked.
    for (size_t r = 0; r < region.size(); ++r)
        if (turn[r])
        {
            std::vector<DPoint> points = region[r].Points();
            const bool bClosed = points.size() >= 2 && Distance(points.front(), points.back()) == 0.0;
            std::reverse(points.begin() + 1, points.end() - (bClosed ? 1 : 0));
            region[r] = CPolyline(std::move(points));
        }
}

CPolyline COutlineOffset::Offset(const CPolyline& ring, double dDistance)
{
    const std::vector<CPolyline> rings = Inset({ring}, -dDistance);
    const CPolyline* pLargest = nullptr;
    for (const CPolyline& candidate : rings)
        if (pLargest == nullptr || std::fabs(SignedArea(candidate.Points())) > std::fabs(SignedArea(pLargest->Points())))
            pLargest = &candidate;
    if (pLargest == nullptr || ring.Points().empty())
        return CPolyline();
    std::vector<DPoint> points = pLargest->Points();
    points.pop_back();  // closed again below, from the new start
    if ((SignedArea(points) > 0.0) != (SignedArea(ring.Points()) > 0.0))
        std::reverse(points.begin(), points.end());
    const DPoint& start = ring.Points().front();
    size_t nStart = 0;
    for (size_t i = 1; i < points.size(); ++i)
        if (std::hypot(points[i].x - start.x, points[i].y - start.y) <
            std::hypot(points[nStart].x - start.x, points[nStart].y - start.y))
            nStart = i;
    std::rotate(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(nStart), points.end());
    points.push_back(points.front());
    return CPolyline(std::move(points));
}

std::vector<CPolyline> COutlineOffset::Offset(const CPolyline& line, bool bClosed, double dDistance, const Shape& shape)
{
    const ClipperLib::Path path = ToPath(line);
    if (path.size() < (bClosed ? 3u : 2u) || !std::isfinite(dDistance))
        return {};
    const ClipperLib::JoinType joins[] = {ClipperLib::jtMiter, ClipperLib::jtRound, ClipperLib::jtSquare};
    const ClipperLib::EndType ends[] = {ClipperLib::etOpenButt, ClipperLib::etOpenSquare, ClipperLib::etOpenRound,
                                        ClipperLib::etOpenSquare};
    const ClipperLib::JoinType join = joins[shape.nCorner >= 0 && shape.nCorner < 3 ? shape.nCorner : 0];
    const ClipperLib::EndType end = bClosed ? ClipperLib::etClosedPolygon : ends[shape.nEnd >= 0 && shape.nEnd < 4 ? shape.nEnd : 0];
    ClipperLib::Paths result;
    try
    {
        // Outwards for either turning of a closed line: the offset takes positive turning as outside.
        ClipperLib::Path oriented = path;
        if (bClosed)
        {
            // Points within 0.01 mm of the line through their neighbours add nothing but time.
            ClipperLib::CleanPolygon(oriented, CLEAN_DISTANCE * SCALE);
            if (oriented.size() < 3)
                return {};
            if (!ClipperLib::Orientation(oriented))
                ClipperLib::ReversePath(oriented);
        }
        ClipperLib::ClipperOffset offset(MITRE_LIMIT, std::max(shape.dArcTolerance, 0.01) * SCALE);
        offset.AddPath(oriented, join, end);
        offset.Execute(result, (bClosed ? dDistance : std::fabs(dDistance)) * SCALE);
    }
    catch (const std::exception&)
    {
        return {};
    }
    std::vector<CPolyline> out;
    for (const ClipperLib::Path& ring : result)
        if (ring.size() >= 3)
            out.push_back(ToRing(ring));
    return out;
}

CPolyline COutlineOffset::ColumnOutline(const CPolyline& railA, const CPolyline& railB)
{
    std::vector<DPoint> points = railA.Points();
    points.insert(points.end(), railB.Points().rbegin(), railB.Points().rend());
    if (!points.empty())
        points.push_back(points.front());
    return CPolyline(std::move(points));
}

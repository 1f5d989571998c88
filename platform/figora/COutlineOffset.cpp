#include "COutlineOffset.h"

#include "clipper.hpp"

#include <cmath>
#include <exception>

namespace
{
// Clipper works in whole numbers: this many steps to a logical unit (0.1 mm).
const double SCALE = 1024.0;
const double MITRE_LIMIT = 2.0;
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
        ClipperLib::SimplifyPolygons(paths, simple, ClipperLib::pftEvenOdd);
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

CPolyline COutlineOffset::ColumnOutline(const CPolyline& railA, const CPolyline& railB)
{
    std::vector<DPoint> points = railA.Points();
    points.insert(points.end(), railB.Points().rbegin(), railB.Points().rend());
    if (!points.empty())
        points.push_back(points.front());
    return CPolyline(std::move(points));
}

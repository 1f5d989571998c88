/*
 * Places running-stitch needle points along a polyline at a fixed step. Leftover length is carried
 * across vertices so spacing stays even, and an extra point is kept at sharp corners and at the
 * line's end. IsCorner measures the turn at each inner vertex.
 */
#include "CRunStitcher.h"

#include <cmath>

bool CRunStitcher::IsCorner(const DPoint& a, const DPoint& b, const DPoint& c)
{
    const double dIn = std::atan2(b.y - a.y, b.x - a.x), dOut = std::atan2(c.y - b.y, c.x - b.x);
    // The difference of headings is folded into 0 to 180. For example, headings of 170 and -170
    // differ by 340, which folds to 20, not above CORNER_ANGLE.
    double dTurn = std::fabs(dOut - dIn) * 180.0 / PI;
    if (dTurn > 180.0)
        dTurn = 360.0 - dTurn;
    return dTurn > CORNER_ANGLE;
}

std::vector<DPoint> CRunStitcher::Stitch(const CPolyline& line, double dStep)
{
    const std::vector<DPoint>& points = line.Points();
    std::vector<DPoint> out;
    if (points.empty() || dStep <= 0.0)
        return out;
    out.push_back(points.front());
    double dSince = 0.0;  // length sewn since the last needle point
    for (size_t i = 1; i < points.size(); ++i)
    {
        const DPoint& a = points[i - 1];
        const DPoint& b = points[i];
        const double dLength = std::hypot(b.x - a.x, b.y - a.y);
        double dPos = 0.0;
        // The carried length moves the first point on this segment to dStep - dSince along it. For
        // example, with step 10, 3 carried and a segment of 20, points fall at 7 and 17 and 3 is
        // carried on.
        while (dLength - dPos + dSince >= dStep)
        {
            dPos += dStep - dSince;
            dSince = 0.0;
            const double t = dPos / dLength;
            out.push_back(DPoint{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
        dSince += dLength - dPos;
        const bool bLast = i + 1 == points.size();
        // A remainder under 1e-6 adds no point, which avoids duplicating one just placed. A kept
        // corner or end point resets the carry.
        if (dSince > 1e-6 && (bLast || IsCorner(a, b, points[i + 1])))
        {
            out.push_back(b);
            dSince = 0.0;
        }
    }
    return out;
}

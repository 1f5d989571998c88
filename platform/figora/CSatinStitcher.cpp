/*
 * Builds satin needle points by zigzagging between two rails. It also builds the two rails by
 * offsetting a centre line half the width either side along each point's normal.
 */
#include "CSatinStitcher.h"

#include <algorithm>
#include <cmath>

std::vector<DPoint> CSatinStitcher::Stitch(const CPolyline& railA, const CPolyline& railB, double dSpacing)
{
    std::vector<DPoint> out;
    if (railA.Points().empty() || railB.Points().empty() || dSpacing <= 0.0)
        return out;
    const double dColumn = (railA.Length() + railB.Length()) / 2.0;
    // The column length is the rails' average, plus one closing point. For example, rails of 10
    // and 12 with spacing 4 give ceil(2.75)+1 = 4 points, at t = 0, 1/3, 2/3 and 1.
    const size_t nPoints = static_cast<size_t>(std::ceil(dColumn / dSpacing)) + 1;
    out.reserve(nPoints);
    for (size_t i = 0; i < nPoints; ++i)
    {
        const double t = nPoints > 1 ? static_cast<double>(i) / (nPoints - 1) : 0.0;
        // Even indices fall on rail A and odd ones on rail B, each at the same fraction of its own
        // length, so rails of different lengths stay matched.
        out.push_back(i % 2 == 0 ? railA.At(t * railA.Length()) : railB.At(t * railB.Length()));
    }
    return out;
}

void CSatinStitcher::RailsFromCentre(const CPolyline& centre, double dWidth, CPolyline& railA, CPolyline& railB)
{
    const std::vector<DPoint>& points = centre.Points();
    std::vector<DPoint> a, b;
    for (size_t i = 0; i < points.size(); ++i)
    {
        // The normal comes from the chord between the neighbours, using the point itself at either
        // end, which smooths the direction at inner vertices.
        const DPoint& prev = points[i > 0 ? i - 1 : i];
        const DPoint& next = points[i + 1 < points.size() ? i + 1 : i];
        double nx = -(next.y - prev.y), ny = next.x - prev.x;
        const double dNorm = std::hypot(nx, ny);
        // Coincident neighbours give a zero norm, and both rails then sit on the centre point.
        nx = dNorm > 0.0 ? nx / dNorm * dWidth / 2.0 : 0.0;
        ny = dNorm > 0.0 ? ny / dNorm * dWidth / 2.0 : 0.0;
        a.push_back(DPoint{points[i].x + nx, points[i].y + ny});
        b.push_back(DPoint{points[i].x - nx, points[i].y - ny});
    }
    railA = CPolyline(std::move(a));
    railB = CPolyline(std::move(b));
}

#pragma once
// Points of the plane and the measures every folder of the engine shares, in logical units. Regions are rings
// (closed, the last point joining the first) read by the even-odd rule: an outline and its holes.
#include <vector>

constexpr double PI = 3.14159265358979323846;

struct DPoint
{
    double x = 0.0;
    double y = 0.0;
};

class CPolyline;

double Distance(const DPoint& a, const DPoint& b);
// The unit vector from one point to another; (0, 0) where they coincide.
DPoint Unit(const DPoint& from, const DPoint& to);
// The unit vector halfway between the unit vectors a and b; square to a (turned left) where they point opposite ways,
// to within rounding: there the halfway one is noise.
DPoint Bisector(const DPoint& a, const DPoint& b);
// The point a fraction t of the way from a to b.
DPoint Lerp(const DPoint& a, const DPoint& b, double t);
DPoint Middle(const DPoint& a, const DPoint& b);
// p turned about the origin by the angle of the given cosine and sine.
DPoint Rotate(const DPoint& p, double dCos, double dSin);
DPoint NearestOnSegment(const DPoint& point, const DPoint& a, const DPoint& b);
// How far the point lies from the segment a-b.
double SegmentDistance(const DPoint& point, const DPoint& a, const DPoint& b);
// Whether the segments a-b and c-d cross each other inside both (touching does not count).
bool ProperlyCross(const DPoint& a, const DPoint& b, const DPoint& c, const DPoint& d);
// A region's ring as points, whichever way the region holds them.
const std::vector<DPoint>& PointsOf(const std::vector<DPoint>& ring);
const std::vector<DPoint>& PointsOf(const CPolyline& ring);
bool Inside(const std::vector<DPoint>& ring, const DPoint& point);
bool Inside(const std::vector<std::vector<DPoint>>& region, const DPoint& point);
bool Inside(const std::vector<CPolyline>& region, const DPoint& point);
// Whether the straight way between two points keeps inside the region: it crosses none of its rings and its
// middle lies inside, or within dTolerance of a ring (a way along the outline).
bool KeepsInside(const std::vector<std::vector<DPoint>>& region, const DPoint& a, const DPoint& b,
                 double dTolerance = 0.0);
bool KeepsInside(const std::vector<CPolyline>& region, const DPoint& a, const DPoint& b, double dTolerance = 0.0);

#pragma once
// Running stitch from corner to corner: each stretch of a line between its sharp corners and ends in equal
// stitches of at most a step, so every corner and the end get a needle point and no stitch before a corner is a
// short remainder; or, with a variable length, each stitch as long as the curve allows within a chord height.
#include "CPolyline.h"

#include <functional>

class CRunStitcher
{
public:
    // Turns sharper than this (degrees) keep their corner point.
    static constexpr double CORNER_ANGLE = 20.0;

    static std::vector<DPoint> Stitch(const CPolyline& line, double dStep);
    // The arc lengths of the needle points: the start, each corner and the end, each stretch between them in
    // ceil(stretch / step) equal stitches. A corner nearer than 0.3 mm (or the step) to the corner before or to
    // the end is no needle point.
    static std::vector<double> Positions(const CPolyline& line, double dStep);
    // The same with the number of equal stitches of each stretch (at least one) given by its length.
    static std::vector<double> Positions(const CPolyline& line, const std::function<int(double dStretch)>& pieces);
    // The needle points of a run along the points from corner to corner, the first point left out.
    static std::vector<DPoint> Along(const std::vector<DPoint>& points, double dStep);
    // The same with the needle points between corners halfway between Along's (a stretch too short for that is one
    // stitch; a step under twice the shortest stitch takes fewer, longer stitches), so that a run back along a way
    // keeps its needle points apart from the run there.
    static std::vector<DPoint> AlongBetween(const std::vector<DPoint>& points, double dStep);
    // Each stitch ends at the farthest point at most dStep on (and not past a corner or the end) whose chord keeps
    // within dChord of the line, but never less than dMinStep on.
    static std::vector<double> VariablePositions(const CPolyline& line, double dStep, double dMinStep, double dChord);
    static std::vector<DPoint> Points(const CPolyline& line, const std::vector<double>& positions);
    // Whether the line turns at b by more than the corner angle.
    static bool IsCorner(const DPoint& a, const DPoint& b, const DPoint& c);

private:
    // bBetween: each stretch's needle points halfway between those of equal stitches.
    static std::vector<double> Positions(const CPolyline& line, const std::function<int(double dStretch)>& pieces,
                                         double dMin, bool bBetween = false);
    static std::vector<DPoint> Along(const std::vector<DPoint>& points, double dStep, bool bBetween);
    // The corners' arc lengths, none nearer than dMin to the one before or to the end; then the end.
    static std::vector<double> Corners(const CPolyline& line, double dMin);
};

#pragma once
// Boolean operations on areas and cuts of lines by areas, by the Clipper library. An area is a set of closed
// rings (the first point not repeated) read under the even-odd rule, as fills are sewn.
#include "CPolyline.h"

#include <vector>

class CDesignObject;

class CShapeBoolean
{
public:
    typedef std::vector<DPoint> Ring;
    typedef std::vector<Ring> Area;
    enum Operation
    {
        OP_UNION,
        OP_INTERSECTION,
        OP_EXCLUSIVE_OR,
        OP_DIFFERENCE
    };

    // The area of a closed outline object: its contours flattened. False when a point is not finite or lies
    // beyond the coordinate limit; such outlines are never handed to Clipper.
    static bool AreaOf(const CDesignObject& object, Area& area);
    // The points of an open outline, flattened; false for refused coordinates as above.
    static bool LineOf(const CDesignObject& object, Ring& line);
    // first (op) second; the result's rings are simple, outer rings before the holes inside them, larger first.
    static Area Combine(const Area& first, const Area& second, Operation operation);
    // The pieces of an open line inside (or, with bInside false, outside) the area.
    static std::vector<Ring> CutLine(const Ring& line, const Area& area, bool bInside);
    // The area parted into its pieces: each outer ring with the holes directly inside it.
    static std::vector<Area> Pieces(const Area& area);
    // The pieces of an area on either side of the line through a and b (left side first, as seen on screen).
    static std::vector<Area> Halves(const Area& area, const DPoint& a, const DPoint& b);
    // The size of an area under the even-odd rule (logical units squared).
    static double Size(const Area& area);
};

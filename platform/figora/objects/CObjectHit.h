#pragma once
// Hit tests of design objects against the cursor, a rubber band or a selection polygon, in logical units.
#include "CDesignObject.h"
#include "CPolyline.h"

#include <vector>

class CObjectHit
{
public:
    // Within dTolerance of the object's outline, or inside a region's fill (holes excluded); for the other objects
    // also between a satin column's rails or within dTolerance of the stitches sewn.
    static bool Touches(const CDesignObject& object, const DPoint& point, double dTolerance);
    // Every outline point and stitch of the object lies inside the rectangle.
    static bool WhollyInside(const CDesignObject& object, double dLeft, double dTop, double dRight, double dBottom);
    // Every outline point and stitch of the object lies inside the closed polygon.
    static bool WhollyInside(const CDesignObject& object, const std::vector<DPoint>& polygon);

private:
    static std::vector<std::vector<DPoint>> Flattened(const CDesignObject& object);
    static bool NearLine(const std::vector<DPoint>& line, bool bClosed, const DPoint& point, double dTolerance);
    // Between the two flattened rails of a satin column.
    static bool InsideColumn(const CDesignObject& object, const std::vector<std::vector<DPoint>>& lines,
                             const DPoint& point);
    // The needle's path between the object's stitches, moves (jumps) left out.
    static bool NearStitches(const CDesignObject& object, const DPoint& point, double dTolerance);
};

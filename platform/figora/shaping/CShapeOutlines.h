#pragma once
// The outlines of the drawn shapes: rectangle, ellipse and five-pointed star.
#include "su_dPOINT.h"

#include <vector>

class CShapeOutlines
{
public:
    static su_dPOINT Point(double x, double y, BYTE byKind = su_dPOINT::KIND_LINE);
    // Four corners from corner a, across to b.
    static std::vector<su_dPOINT> Rectangle(const su_dPOINT& a, const su_dPOINT& b);
    // Four cubic pieces through the ellipse's left, top, right and bottom points, in the box from a to b.
    static std::vector<su_dPOINT> Ellipse(const su_dPOINT& a, const su_dPOINT& b);
    // Ten corners of a five-pointed star, the first the outer point given.
    static std::vector<su_dPOINT> Star(const su_dPOINT& centre, const su_dPOINT& outer);
};

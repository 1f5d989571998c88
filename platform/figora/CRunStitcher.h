#pragma once
// Running stitch: a needle point every step along a line, keeping sharp corners and the line's end.
#include "CPolyline.h"

class CRunStitcher
{
public:
    // Turns sharper than this (degrees) keep their corner point.
    static constexpr double CORNER_ANGLE = 20.0;

    static std::vector<DPoint> Stitch(const CPolyline& line, double dStep);

private:
    static bool IsCorner(const DPoint& a, const DPoint& b, const DPoint& c);
};

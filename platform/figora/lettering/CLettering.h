#pragma once
// Lays out a text object's letters from its lettering record: glyphs of the TrueType face scaled from its em, or
// characters of the embroidery-font family scaled from its tallest character (a face, family or character that is
// missing gives a crossed box), to the letter height, narrowed by the width, sheared by the italic
// angle, spaced, broken into lines at carriage returns, aligned per line, set along the baseline type and put in
// sewing order; then placed by the object's placement.
#include "CDesignObject.h"
#include "CPolyline.h"

#include <functional>

class CLettering
{
public:
    enum { ALIGN_LEFT = 0, ALIGN_CENTRE = 1, ALIGN_RIGHT = 2, ALIGN_JUSTIFY = 3 };
    // Italic angles are folded into (-90, 90] and shear by at most tan 80 degrees.
    static constexpr double MAX_SHEAR_ANGLE = 80.0;
    // A crossed box is this part of the letter height wide.
    static constexpr double MISSING_WIDTH = 0.6;

    // Lays out the letters anew; the object's contours become their outlines.
    static void Layout(CDesignObject& object);
    // Gathers a change of the design's geometry into the placement and applies it to the outlines.
    static void Place(CDesignObject& object, const std::function<DPoint(const DPoint&)>& map);
    // The face an empty name stands for.
    static const wchar_t* DefaultFace();
};

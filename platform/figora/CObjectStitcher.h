#pragma once
// Generates an object's stitches from its outline and records. Run lines and outlines take running
// stitches, satin columns satin, regions their fill; the fill codes without their own generator yet sew
// as tatami (regions) or running stitches (lines) with their own spacing and length.
#include "CDesignObject.h"
#include "CPolyline.h"

class CObjectStitcher
{
public:
    // Needle steps are never below this (0.1 mm), whatever the record says.
    static constexpr double MIN_STEP = 1.0;

    static std::vector<STITCH_PT> Generate(const CDesignObject& object);

private:
    static std::vector<DPoint> RunLines(const CDesignObject& object, std::vector<size_t>& starts);
    static std::vector<DPoint> Satin(const CDesignObject& object);
    static std::vector<STITCH_PT> Fill(const CDesignObject& object);
    static std::vector<CPolyline> Lines(const CDesignObject& object, bool bClosed);
    static double Step(double dMillimetres, double dDefault);
};

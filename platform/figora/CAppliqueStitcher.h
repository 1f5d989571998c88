#pragma once
// Applique: a placement run along the outline ending in a stop (the fabric is laid on), a tack-down run along
// it again, and a satin border of the given width centred on the outline.
#include "CPolyline.h"
#include "STITCH_PT.h"

class CAppliqueStitcher
{
public:
    static std::vector<STITCH_PT> Stitch(const CPolyline& outline, double dRunStep, double dSpacing, double dWidth);
};

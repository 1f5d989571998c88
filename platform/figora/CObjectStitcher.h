#pragma once
// Generates an object's stitches from its outline and records, dispatched by object type and stitch-type code:
// lines take running stitches, E-stitch (spikes) or towel loops; satin columns satin; regions (fills, stars,
// closed outlines) their fill: tatami, grid (two layers), line (parallel runs), contour (runs along insets) or
// towel (loops over rows); applique its placement, tack-down and border. Motif, texture, ringer, spiral and
// snake fills sew as tatami rows until their library shapes come. Satin columns (types 2-4) and tatami or
// texture fills of regions (types 5-7) take the stitch effects: underlay first, then the top stitches with pull
// compensation, sawtooth and gradient spacing; satin columns also short stitches, centre-line satin smart
// corners. Auto jump is applied last, to every kind.
#include "CDesignObject.h"
#include "CPolyline.h"
#include "CSmartCorner.h"
#include "CTatamiStitcher.h"

class CObjectStitcher
{
public:
    // Needle steps are never below this (0.1 mm), whatever the record says.
    static constexpr double MIN_STEP = 1.0;

    static std::vector<STITCH_PT> Generate(const CDesignObject& object);

private:
    static std::vector<STITCH_PT> Lines(const CDesignObject& object);
    static std::vector<STITCH_PT> Satin(const CDesignObject& object);
    static std::vector<SatinRails> Columns(const CDesignObject& object, const std::vector<CPolyline>& lines,
                                           const CSmartCorner& corner);
    static std::vector<STITCH_PT> Fill(const CDesignObject& object);
    static std::vector<FillStitch> Rows(const CDesignObject& object, CTatamiStitcher::Rows rows);
    // Tatami rows with the effects: underlay, compensation and sawtooth at the row ends, gradient spacing.
    static std::vector<STITCH_PT> TatamiWithEffects(const CDesignObject& object, CTatamiStitcher::Rows rows);
    static std::vector<STITCH_PT> Applique(const CDesignObject& object);
    static std::vector<CPolyline> Polylines(const CDesignObject& object, bool bClosed);
    static double Step(double dMillimetres, double dDefault);
};

#pragma once
// Generates an object's stitches from its outline and records, dispatched by object type and stitch-type code:
// lines take running stitches (repeated or swung as the run record says), E-stitch (spikes) or towel loops;
// satin columns satin, or lines across them; regions (fills, closed outlines) their fill: tatami, satin rows,
// grid (one or two layers), line (lines across joined along the outline), contour (runs along insets) or towel
// (loops over rows); stars tatami rows at the star spacing; applique its stages. Motif, texture, ringer, spiral
// and snake fills sew as tatami rows until their library shapes come. Satin columns (types 2-4) and tatami,
// texture and satin fills of regions (types 5-7) take the stitch effects: underlay first, then the top stitches
// with pull compensation, sawtooth and gradient spacing; satin columns also short stitches, centre-line satin
// smart corners. The moves between the parts of an object follow its inside link; auto jump is applied last, to
// every kind.
#include "CDesignObject.h"
#include "CPolyline.h"
#include "CSmartCorner.h"
#include "CTatamiStitcher.h"

class CObjectStitcher
{
public:
    // Needle steps are never below this (0.1 mm), whatever the record says.
    static constexpr double MIN_STEP = 1.0;

    // Centre-line satin and E-stitch width when the record leaves it 0 (millimetres).
    static constexpr double DEFAULT_WIDTH = 3.0;

    static std::vector<STITCH_PT> Generate(const CDesignObject& object);
    // A record's length in logical units: the default for 0 or non-finite values, never below MIN_STEP.
    static double Step(double dMillimetres, double dDefault);

private:
    static std::vector<STITCH_PT> Lines(const CDesignObject& object);
    static std::vector<STITCH_PT> Satin(const CDesignObject& object);
    static std::vector<SatinRails> Columns(const CDesignObject& object, const std::vector<CPolyline>& lines,
                                           const CSmartCorner& corner);
    static std::vector<STITCH_PT> Fill(const CDesignObject& object);
    // The top rows of a fill, warped as the compound-fill direction says for tatami and motif.
    static std::vector<FillStitch> TopRows(const CDesignObject& object, const std::vector<CPolyline>& region,
                                           const CTatamiStitcher::Rows& rows);
    // Tatami rows with the effects: underlay, compensation and sawtooth at the row ends, gradient spacing.
    static std::vector<STITCH_PT> TatamiWithEffects(const CDesignObject& object, CTatamiStitcher::Rows rows);
    static std::vector<STITCH_PT> Applique(const CDesignObject& object);
    static std::vector<CPolyline> Polylines(const CDesignObject& object, bool bClosed);
    static bool IsColumn(const CDesignObject& object);
};

#pragma once
// Generates an object's stitches from its outline and records, dispatched by object type and stitch-type code:
// lines take running stitches (repeated or swung as the run record says), E-stitch (spikes) or towel loops;
// satin columns satin, or lines across them; regions (fills, closed outlines) their fill: tatami, satin rows,
// grid (one or two layers), line (lines across joined along the outline), contour (runs along insets) or towel
// (loops over rows); stars tatami rows at the star spacing; applique its stages. A motif fill sews copies of its
// motif as runs (CMotifStitcher), as tatami rows without one; a texture fill tatami rows reshaped by its
// texture (CTextureStitcher); ringer, spiral and snake fills sew as tatami rows. Satin columns (types 2-4) and tatami,
// texture and satin fills of regions (types 5-7) take the stitch effects: underlay first, then the top stitches
// with pull compensation, sawtooth and gradient spacing, then the flexible split; satin columns also short
// stitches, centre-line satin smart corners. The moves between the parts of an object follow its inside link; auto jump is applied last, to
// every kind. Sequins follow a run line (replacing its run), a column's middle or a region's outline, after the
// object's own stitches; rhinestones follow lines and fill regions, last.
#include "CDesignObject.h"
#include "CFlexibleSplit.h"
#include "CPolyline.h"
#include "CSequinStitcher.h"
#include "CSmartCorner.h"
#include "CTatamiStitcher.h"

class CObjectStitcher
{
public:
    // Needle steps are never below this (0.1 mm), whatever the record says.
    static constexpr double MIN_STEP = 1.0;

    // Centre-line satin and E-stitch width when the record leaves it 0 (millimetres).
    static constexpr double DEFAULT_WIDTH = 3.0;

    static std::vector<STITCH_PT> Generate(const CDesignObject& object, const SequinForms& forms = SequinForms());
    // Whether the object's stitches are made by Generate: every object but manual stitches, and those too while
    // they take sequins or stones, or still carry the parts made for them, and have their clicks (contour 0) to
    // sew from.
    static bool Generates(const CDesignObject& object);
    // Manual stitches on the points, as the clicks place them.
    static std::vector<STITCH_PT> PlainStitches(const std::vector<su_dPOINT>& points);
    // The stitches before the inside links and auto jump: a line, column or region as its type and code say.
    static std::vector<STITCH_PT> Body(const CDesignObject& object);
    // A record's length in logical units: the default for 0 or non-finite values, never below MIN_STEP.
    static double Step(double dMillimetres, double dDefault);

private:
    // A manual-stitch object: its stitches, or its clicks sewn again with its sequins and stones.
    static std::vector<STITCH_PT> Manual(const CDesignObject& object, const SequinForms& forms);
    // The line sequins and line rhinestones follow; false for an object that takes neither.
    static bool SequinPath(const CDesignObject& object, CPolyline& path);
    // The sequin and rhinestone parts, each reached by a jump from what comes before.
    static void AddDecorations(const CDesignObject& object, const SequinForms& forms, std::vector<STITCH_PT>& out);
    static std::vector<STITCH_PT> Lines(const CDesignObject& object);
    static std::vector<STITCH_PT> Satin(const CDesignObject& object);
    static std::vector<SatinRails> Columns(const CDesignObject& object, const std::vector<CPolyline>& lines,
                                           const CSmartCorner& corner);
    static std::vector<STITCH_PT> Fill(const CDesignObject& object);
    // The top rows of a fill, warped as the compound-fill direction says for tatami and motif.
    static std::vector<FillStitch> TopRows(const CDesignObject& object, const std::vector<CPolyline>& region,
                                           CTatamiStitcher::Rows rows);
    static void TatamiRecord(const STITCH_TATAMI& tatami, CTatamiStitcher::Rows& rows);
    // Tatami rows with the effects: underlay, compensation and sawtooth at the row ends, gradient spacing.
    static std::vector<STITCH_PT> TatamiWithEffects(const CDesignObject& object, CTatamiStitcher::Rows rows);
    static std::vector<STITCH_PT> TatamiWithEffects(const CDesignObject& object, CTatamiStitcher::Rows rows,
                                                    const std::vector<CPolyline>& region);
    static std::vector<STITCH_PT> Applique(const CDesignObject& object);
    static std::vector<CPolyline> Polylines(const CDesignObject& object, bool bClosed);
    struct Extent
    {
        double dLeft = 0.0, dTop = 0.0, dRight = 0.0, dBottom = 0.0;
        bool bAny = false;
    };
    static Extent ExtentOf(const CDesignObject& object);
    // The object's flexible split over its extent (inactive when the effect is off or has no shape).
    static CFlexibleSplit FlexibleSplit(const CDesignObject& object);
    // A texture fill with an outline of its own reshapes its tatami rows by the texture's copies.
    static bool HasTexture(const CDesignObject& object);
    static std::vector<FillStitch> TextureRows(const CDesignObject& object, const std::vector<FillStitch>& rows);
    static void TextureGrid(const CDesignObject& object, CTatamiStitcher::Rows& rows);
    static std::vector<STITCH_PT> ColumnTexture(const CDesignObject& object);
    static bool IsColumn(const CDesignObject& object);
};

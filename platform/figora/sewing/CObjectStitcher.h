#pragma once
// Generates an object's stitches from its outline and records, dispatched by object type and stitch-type code:
// lines take running stitches (repeated or swung as the run record says), E-stitch (spikes) or towel loops;
// satin columns satin, lines across them, or their area as a tatami or texture region; regions (fills, closed
// outlines) their fill: tatami, satin rows, grid (one or two layers), line (lines across joined along the
// outline), contour (runs along insets) or towel (loops over rows, kept inside); stars tatami rows at the star
// spacing; applique its stages. A motif fill sews copies of its
// motif as runs (CMotifStitcher), as tatami rows without one; a texture fill tatami rows reshaped by its
// texture (CTextureStitcher); ringer, spiral and snake fills sew as tatami rows. Every region fill and every
// column sewn across takes the underlay and the flexible split; row and rung fills their ends' compensation and
// sawtooth, gradient spacing and spherical distortion (CFillEffects); fills along the outline (line, contour,
// motif) the outline widened by the compensation, contour the sawtooth on its edge rings; satin columns also
// short stitches, centre-line satin smart corners. Regions and columns may add chenille. The moves between the
// parts of an object follow its inside link; auto jump and the maximum stitch length are applied last, to every
// kind. Sequins follow a run line (replacing its run), a column's middle or a region's outline, after the
// object's own stitches; rhinestones follow lines and fill regions, last.
#include "CDesignObject.h"
#include "CFillEffects.h"
#include "CFlexibleSplit.h"
#include "CPassChain.h"
#include "CPolyline.h"
#include "CSequinStitcher.h"
#include "CSmartCorner.h"
#include "CTatamiStitcher.h"

#include <functional>

class CNeedlePoints;

class CObjectStitcher
{
public:
    // Needle steps are never below this (0.1 mm), whatever the record says.
    static constexpr double MIN_STEP = 1.0;

    // Centre-line satin and E-stitch width when the record leaves it 0 (millimetres).
    static constexpr double DEFAULT_WIDTH = 3.0;

    static std::vector<STITCH_PT> Generate(const CDesignObject& object, const SequinForms& forms = SequinForms());
    // The region whose open holes the object's locks keep off: a region's or a text's outlines (a text's, all its
    // letters', read as one region); none for another object.
    static std::vector<CPolyline> LockRegion(const CDesignObject& object);
    // Whether the object's stitches are made by Generate: every object but manual stitches, and those too while
    // they take sequins or stones, or still carry the parts made for them, and have their clicks (contour 0) to
    // sew from.
    static bool Generates(const CDesignObject& object);
    // Manual stitches on the points, as the clicks place them.
    static std::vector<STITCH_PT> PlainStitches(const std::vector<su_dPOINT>& points);
    // A manual-stitch object's stitches as its clicks make them: with its auto jump and maximum stitch length.
    static std::vector<STITCH_PT> ManualStitches(const CDesignObject& object);
    // The stitches before the inside links and auto jump: a line, column or region as its type and code say.
    static std::vector<STITCH_PT> Body(const CDesignObject& object);
    // Satin columns between their rails with the object's satin record and the effects, the columns following
    // each other end to end: the underlay's passes along them, then the top stitches from where the underlay
    // ended (back from the far end after an odd number of passes along, unless bForwards), their needle points
    // kept apart from those placed (CSatinStitcher::KeepApart; pBefore, when given, is the needle point sewn
    // before them); pTop, when given, receives the index of the top stitches' first needle point.
    static std::vector<STITCH_PT> SatinColumns(const CDesignObject& object, const STITCH_EFFECT& effect,
                                               const std::vector<SatinRails>& columns, CNeedlePoints& placed,
                                               const DPoint* pBefore = nullptr, bool bForwards = false,
                                               size_t* pTop = nullptr);
    // A record's length in logical units: the default for 0 or non-finite values, never below MIN_STEP.
    static double Step(double dMillimetres, double dDefault);

private:
    // A manual-stitch object's clicks sewn again with its sequins and stones.
    static std::vector<STITCH_PT> Manual(const CDesignObject& object, const SequinForms& forms);
    // The stitches with the object's auto jump, then split at its maximum stitch length.
    static std::vector<STITCH_PT> Limited(const CDesignObject& object, std::vector<STITCH_PT> stitches);
    // The chenille of a region or column after (or instead of) its body, as its kind says.
    static void AddChenille(const CDesignObject& object, std::vector<STITCH_PT>& body);
    // The line sequins and line rhinestones follow; false for an object that takes neither.
    static bool SequinPath(const CDesignObject& object, CPolyline& path);
    // The sequin and rhinestone parts, each reached by a jump from what comes before.
    static void AddDecorations(const CDesignObject& object, const SequinForms& forms, std::vector<STITCH_PT>& out);
    // A line's stitches, or a region's outline and holes sewn as lines (run, E-stitch).
    static std::vector<STITCH_PT> Lines(const CDesignObject& object);
    // A region's outline and holes, flattened and oriented (COutlineOffset::Orient), as every stitcher takes them.
    static std::vector<CPolyline> Region(const CDesignObject& object);
    static std::vector<STITCH_PT> Satin(const CDesignObject& object);
    static CSmartCorner Corner(const CDesignObject& object);
    // The fractions of a column for its needle points (satin) or lines (line code), with the effects.
    static std::vector<double> ColumnFractions(const CDesignObject& object, const SatinRails& column,
                                               const CFillEffects& effects);
    // A column's area: its columns' outlines (rail A, then rail B backwards), one area where they overlap.
    static std::vector<CPolyline> ColumnArea(const CDesignObject& object);
    static std::vector<CPolyline> ColumnsArea(const std::vector<SatinRails>& columns);
    static std::vector<SatinRails> Columns(const CDesignObject& object, const std::vector<CPolyline>& lines,
                                           const CSmartCorner& corner);
    static std::vector<STITCH_PT> Fill(const CDesignObject& object);
    // The top rows of a fill, warped as the compound-fill direction says for tatami and motif.
    static std::vector<FillStitch> TopRows(const CDesignObject& object, const std::vector<CPolyline>& region,
                                           CTatamiStitcher::Rows rows);
    static void TatamiRecord(const STITCH_TATAMI& tatami, CTatamiStitcher::Rows& rows);
    // A region's underlay, its rows set to start near where it ends.
    static CPassChain RegionUnderlay(const CDesignObject& object, const std::vector<CPolyline>& region, double dAngle,
                                     CTatamiStitcher::Rows& rows);
    // The top stitches after the underlay, with the flexible split.
    static std::vector<STITCH_PT> WithUnderlay(const CDesignObject& object, CPassChain& chain,
                                               std::vector<FillStitch> top);
    // Tatami rows with the effects: underlay, compensation and sawtooth at the row ends, the rows' gaps.
    static std::vector<STITCH_PT> TatamiWithEffects(const CDesignObject& object, CTatamiStitcher::Rows rows,
                                                    const std::vector<CPolyline>& region, CPassChain& chain);
    static std::vector<STITCH_PT> SatinRegion(const CDesignObject& object, CTatamiStitcher::Rows rows,
                                              const std::vector<CPolyline>& region, CPassChain& chain);
    // The copies, and the contour's rings, start near where the underlay ended (rows.from, when rows.bFrom).
    static std::vector<FillStitch> MotifCopies(const CDesignObject& object, const std::vector<CPolyline>& region,
                                               const CTatamiStitcher::Rows& rows);
    static std::vector<FillStitch> Contour(const CDesignObject& object, const std::vector<CPolyline>& region,
                                           const CTatamiStitcher::Rows& rows);
    // The towel's rows with their loops, clear of the needle points sewn before them.
    static std::vector<FillStitch> TowelRows(const STITCH_FILL& fill, const std::vector<CPolyline>& region,
                                             const CTatamiStitcher::Rows& rows, const std::vector<FillStitch>& before);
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
    static std::vector<FillStitch> TextureRows(const CDesignObject& object, std::vector<FillStitch> rows);
    static void TextureGrid(const CDesignObject& object, CTatamiStitcher::Rows& rows);
    // A column's area filled with tatami rows (its tatami record) or its texture.
    static std::vector<STITCH_PT> ColumnFill(const CDesignObject& object);
    static bool IsColumn(const CDesignObject& object);
};

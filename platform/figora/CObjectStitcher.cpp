/*
 * Turns one design object into machine stitch points. Generate picks a path by object type and
 * stitch-type code: applique, region fill, satin line, or running, E-stitch and towel lines. Each
 * path flattens the contours into polylines, converts record lengths with Step, and sews through
 * the specialised stitchers. The stitchers return DPoint or FillStitch points, and ToStitch,
 * AppendFill and AppendTop turn these into STITCH_PT records, marking jumps with run code 1.
 * Generate then makes the first stitch a jump and applies auto jump to the result.
 */
#include "CObjectStitcher.h"

#include "CAppliqueStitcher.h"
#include "CAutoJump.h"
#include "CContourStitcher.h"
#include "CGradientSpacing.h"
#include "CRunStitcher.h"
#include "CRungEnds.h"
#include "CSatinStitcher.h"
#include "CShortStitches.h"
#include "CSpikeStitcher.h"
#include "CUnderlay.h"
#include "Needlora.h"

#include <algorithm>
#include <cmath>

namespace
{
// Written through set_pos_run to mark a jump, and read back with get_pos_run in Lines to recover
// jump flags for towel loops.
const int CODE_JUMP_RUN = 1;
const double DEFAULT_RUN = 2.5;
const double DEFAULT_SPACING = 0.4;
const double DEFAULT_LENGTH = 4.0;
const double DEFAULT_WIDTH = 3.0;
const double DEFAULT_LINE_SPACING = 1.6;
const double DEFAULT_ESTITCH_SPACING = 6.0;
const double DEFAULT_CONTOUR_SPACING = 0.6;
const double DEFAULT_TOWEL_LENGTH = 3.6;

STITCH_PT ToStitch(const DPoint& point, bool bJump)
{
    STITCH_PT stitch;
    OffSetData(stitch);
    stitch.x = point.x;
    stitch.y = point.y;
    if (bJump)
        set_pos_run(stitch, CODE_JUMP_RUN);
    return stitch;
}

void AppendFill(const std::vector<FillStitch>& stitches, std::vector<STITCH_PT>& out)
{
    // Only the first point appended to an empty output is forced to a jump. A later batch, such as
    // the top stitches after underlay, keeps only the jump flags its stitcher set.
    for (const FillStitch& stitch : stitches)
        out.push_back(ToStitch(stitch.point, stitch.bJump || out.empty()));
}

// The top stitches start with a jump: the move in, or from where the underlay ended.
void AppendTop(const std::vector<FillStitch>& stitches, std::vector<STITCH_PT>& out)
{
    // Unlike AppendFill, this forces index 0 of the batch to a jump whatever out already holds.
    for (size_t i = 0; i < stitches.size(); ++i)
        out.push_back(ToStitch(stitches[i].point, stitches[i].bJump || i == 0));
}

bool SewsEffectsAsTatami(BYTE byCode)
{
    // Only these two codes go through TatamiWithEffects; the other codes in Fill's default branch
    // are sewn as plain rows.
    return byCode == STITCH_FILL::CODE_TATAMI || byCode == STITCH_FILL::CODE_TEXTURE;
}
}  // namespace

double CObjectStitcher::Step(double dMillimetres, double dDefault)
{
    // Zero or negative values fall back to the default. For example, 0 with a default of 2.5 gives
    // UserValueToLogic(2.5), which is raised to MIN_STEP if it is smaller.
    const double dValue = dMillimetres > 0.0 ? dMillimetres : dDefault;
    return std::max(MIN_STEP, UserValueToLogic(dValue));
}

std::vector<CPolyline> CObjectStitcher::Polylines(const CDesignObject& object, bool bClosed)
{
    std::vector<CPolyline> lines;
    for (const std::vector<su_dPOINT>& contour : object.contours)
        if (!contour.empty())
            lines.push_back(CPolyline::Flatten(contour, bClosed));
    return lines;
}

std::vector<STITCH_PT> CObjectStitcher::Lines(const CDesignObject& object)
{
    const STITCH_FILL& fill = object.fill;
    std::vector<STITCH_PT> out;
    for (const CPolyline& line : Polylines(object, object.IsRegion()))
    {
        std::vector<DPoint> points;
        if (fill.byStitchType == STITCH_FILL::CODE_ECHAR)  // spikes as wide as a centre-line satin
            points = CSpikeStitcher::EStitch(line, Step(fill.eChar.dSpacing, DEFAULT_ESTITCH_SPACING),
                                             Step(object.state.center.dWidth, DEFAULT_WIDTH));
        else
            points = CRunStitcher::Stitch(line, Step(fill.run.dLength, DEFAULT_RUN));
        // Each contour starts with a jump, so separate contours are never joined by a sewn stitch.
        for (size_t i = 0; i < points.size(); ++i)
            out.push_back(ToStitch(points[i], i == 0));
    }
    // For a towel line, the run points above become the base for the loops, with their jump flags
    // recovered from the run code. The loops then replace the run points, at angle 0.
    if (fill.byStitchType == STITCH_FILL::CODE_TOWEL)
    {
        std::vector<FillStitch> base;
        for (const STITCH_PT& stitch : out)
            base.push_back(FillStitch{DPoint{stitch.x, stitch.y}, get_pos_run(stitch) == CODE_JUMP_RUN});
        out.clear();
        AppendFill(CSpikeStitcher::Loops(base, Step(fill.towel.dLength, DEFAULT_TOWEL_LENGTH), 0.0), out);
    }
    return out;
}

std::vector<SatinRails> CObjectStitcher::Columns(const CDesignObject& object, const std::vector<CPolyline>& lines,
                                                 const CSmartCorner& corner)
{
    // Centre-line satin uses only the first polyline, which the smart corner splits into columns.
    // The other column types need two rails, taken from the first two polylines, and sew nothing
    // with fewer.
    if (object.Type() == CDesignObject::TYPE_CENTRE_SATIN)
        return lines.empty() ? std::vector<SatinRails>() : corner.Columns(lines[0]);
    if (lines.size() < 2)
        return {};
    return {CSatinStitcher::Rails(lines[0], lines[1])};
}

std::vector<STITCH_PT> CObjectStitcher::Satin(const CDesignObject& object)
{
    const int nType = object.Type();
    const bool bColumn = nType == CDesignObject::TYPE_CENTRE_SATIN || nType == CDesignObject::TYPE_SATIN_RAILS ||
                         nType == CDesignObject::TYPE_SATIN_ALTERNATE;
    // A satin on any other type sews with a default-constructed effect, so its underlay, short
    // stitches, row-end and gradient settings are all the defaults.
    static const STITCH_EFFECT none;  // the effects are satin columns' only
    const STITCH_EFFECT& effect = bColumn ? object.effect : none;
    const double dSpacing = Step(object.fill.satin.dSpacing, DEFAULT_SPACING);
    const std::vector<CPolyline> lines = Polylines(object, false);
    const CSmartCorner corner(effect.corner, Step(object.state.center.dWidth, DEFAULT_WIDTH));
    const std::vector<SatinRails> columns = Columns(object, lines, corner);
    const CUnderlay underlay(effect.underlay, object.fill.tatami);
    std::vector<STITCH_PT> out;
    // The underlay of every column is appended before any top stitch, so the whole object's
    // underlay is sewn first.
    for (const SatinRails& column : columns)
        AppendFill(underlay.Column(column), out);
    const CShortStitches shortStitches(effect.shortStitch, CShortStitches::Seed(object.contours));
    const CRungEnds ends(effect.compensate, effect.sawtooth);
    const CGradientSpacing gradient(effect.gradient);
    std::vector<FillStitch> top;
    // The rung counter runs on across all columns, so compensation and sawtooth keep alternating
    // instead of restarting at each column.
    int nRung = 0;
    for (const SatinRails& column : columns)
    {
        // With gradient on, the gradient sets the rung positions and dSpacing is not used.
        const std::vector<double> fractions = effect.gradient.bOn != 0
                                                  ? gradient.Fractions(column.dLength)
                                                  : CSatinStitcher::EvenFractions(column.dLength, dSpacing);
        std::vector<SatinRung> rungs = CSatinStitcher::Rungs(column, fractions);
        // The order matters: short stitches first, then row-end compensation and sawtooth, then
        // the corner limit, and last Sew.
        shortStitches.Apply(rungs);
        for (SatinRung& rung : rungs)
            ends.Apply(nRung++, rung.a, rung.b);
        if (nType == CDesignObject::TYPE_CENTRE_SATIN)
            corner.Limit(lines[0], rungs);
        for (const DPoint& point : CSatinStitcher::Sew(rungs))
            top.push_back(FillStitch{point, false});
    }
    AppendTop(top, out);
    return out;
}

std::vector<FillStitch> CObjectStitcher::Rows(const CDesignObject& object, CTatamiStitcher::Rows rows)
{
    return CTatamiStitcher::Stitch(Polylines(object, true), rows, object.fill.tatami);
}

std::vector<STITCH_PT> CObjectStitcher::TatamiWithEffects(const CDesignObject& object, CTatamiStitcher::Rows rows)
{
    const STITCH_EFFECT& effect = object.effect;
    const std::vector<CPolyline> region = Polylines(object, true);
    std::vector<STITCH_PT> out;
    // The underlay is laid at the row angle before the top rows.
    AppendFill(CUnderlay(effect.underlay, object.fill.tatami).Region(region, rows.dAngle), out);
    const CRungEnds ends(effect.compensate, effect.sawtooth);
    // The lambdas capture the local ends and gradient by reference, so they are valid only until
    // this function returns. Stitch uses them before that.
    if (ends.IsActive())
        rows.ends = [&ends](int nRow, double& xLow, double& xHigh) {
            // A row's end x values are treated as points on the x axis, so the rung-end Apply used
            // for satin can move them; y is discarded.
            DPoint a{xLow, 0.0}, b{xHigh, 0.0};
            ends.Apply(nRow, a, b);
            xLow = a.x;
            xHigh = b.x;
        };
    const CGradientSpacing gradient(effect.gradient);
    if (effect.gradient.bOn != 0)
        rows.gap = [&gradient](double t) { return gradient.Gap(t); };
    AppendTop(CTatamiStitcher::Stitch(region, rows, object.fill.tatami), out);
    return out;
}

std::vector<STITCH_PT> CObjectStitcher::Fill(const CDesignObject& object)
{
    const STITCH_FILL& fill = object.fill;
    CTatamiStitcher::Rows rows;
    // Tatami values are the defaults here, and the cases below override them.
    rows.dSpacing = Step(fill.tatami.dSpacing, DEFAULT_SPACING);
    rows.dLength = Step(fill.tatami.dLength, DEFAULT_LENGTH);
    // A non-finite fill angle becomes 0.
    rows.dAngle = std::isfinite(object.dFillAngle) ? object.dFillAngle : 0.0;
    std::vector<STITCH_PT> out;
    switch (fill.byStitchType)
    {
    case STITCH_FILL::CODE_GRID:  // the second layer crosses the first
        rows.dSpacing = Step(fill.grid.dSpacing, DEFAULT_SPACING);
        rows.dLength = Step(fill.grid.dLength, DEFAULT_LENGTH);
        // For example, an angle of 30 sews rows at 30 and then at 120 degrees, each with the
        // grid's own spacing and length.
        AppendFill(Rows(object, rows), out);
        rows.dAngle += 90.0;
        AppendFill(Rows(object, rows), out);
        break;
    case STITCH_FILL::CODE_LINE:  // parallel runs: rows at the line spacing with aligned needle points
    {
        // A default-constructed record supplies the tatami settings, so the object's own tatami
        // record does not shape these rows.
        STITCH_FILL aligned;
        rows.dSpacing = Step(fill.line.dSpacing, DEFAULT_LINE_SPACING);
        rows.dLength = Step(fill.run.dLength, DEFAULT_RUN);
        AppendFill(CTatamiStitcher::Stitch(Polylines(object, true), rows, aligned.tatami), out);
        break;
    }
    case STITCH_FILL::CODE_CONTOUR:
    {
        const std::vector<CPolyline> outlines = Polylines(object, true);
        // Only the first outline is contoured, and any further rings are ignored.
        if (!outlines.empty())
            AppendFill(CContourStitcher::Stitch(outlines[0], Step(fill.contour.dSpacing, DEFAULT_CONTOUR_SPACING),
                                                Step(fill.contour.dLength, DEFAULT_LENGTH)),
                       out);
        break;
    }
    case STITCH_FILL::CODE_TOWEL:
        rows.dSpacing = Step(fill.towel.dSpacing, DEFAULT_SPACING);
        rows.dLength = Step(fill.towel.dRunLength, DEFAULT_SPACING);
        // The loops are laid across the rows at the rows' own angle.
        AppendFill(CSpikeStitcher::Loops(Rows(object, rows), Step(fill.towel.dLength, DEFAULT_TOWEL_LENGTH),
                                         rows.dAngle),
                   out);
        break;
    default:  // tatami, and the library fills (motif, texture, ringer, spiral, snake) until their shapes come
        if (SewsEffectsAsTatami(fill.byStitchType))
            return TatamiWithEffects(object, rows);
        AppendFill(Rows(object, rows), out);
        break;
    }
    return out;
}

std::vector<STITCH_PT> CObjectStitcher::Applique(const CDesignObject& object)
{
    const std::vector<CPolyline> outlines = Polylines(object, true);
    if (outlines.empty())
        return {};
    return CAppliqueStitcher::Stitch(outlines[0], Step(object.fill.run.dLength, DEFAULT_RUN),
                                     Step(object.fill.satin.dSpacing, DEFAULT_SPACING),
                                     Step(object.state.center.dWidth, DEFAULT_WIDTH));
}

std::vector<STITCH_PT> CObjectStitcher::Generate(const CDesignObject& object)
{
    // Kept stitches are returned as stored, without the forced first jump or auto jump.
    if (object.KeepsStitches())
        return object.stitches;
    if (object.IsVector())
        return {};
    const BYTE byCode = object.fill.byStitchType;
    std::vector<STITCH_PT> out;
    // The tests run in order. Applique comes first. Regions get Fill unless the code is run, satin
    // or E-stitch. Satin on a non-region goes to Satin. Everything else goes to Lines, including
    // satin-coded regions and towel lines.
    if (object.Type() == CDesignObject::TYPE_APPLIQUE)
        out = Applique(object);
    else if (object.IsRegion() && byCode != STITCH_FILL::CODE_RUN && byCode != STITCH_FILL::CODE_SATIN &&
             byCode != STITCH_FILL::CODE_ECHAR)
        out = Fill(object);
    else if (byCode == STITCH_FILL::CODE_SATIN && !object.IsRegion())
        out = Satin(object);
    else
        out = Lines(object);
    if (!out.empty())
        set_pos_run(out.front(), CODE_JUMP_RUN);  // the move from the object before
    // Auto jump comes last and sees the forced first jump.
    return CAutoJump::Apply(out, object.effect.autoJump);
}

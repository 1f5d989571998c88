#include "CObjectStitcher.h"

#include "CAppliqueStitcher.h"
#include "CAutoJump.h"
#include "CChenilleStitcher.h"
#include "CContourStitcher.h"
#include "CEdgeSawtooth.h"
#include "CFillEffects.h"
#include "CFlexibleSplit.h"
#include "CFunctionCode.h"
#include "CGridStitcher.h"
#include "CLetterStitcher.h"
#include "CLineStitcher.h"
#include "CLinkLine.h"
#include "CLongStitches.h"
#include "CMotifStitcher.h"
#include "CNeedlePoints.h"
#include "COutlineOffset.h"
#include "CPassChain.h"
#include "CRegionBoxes.h"
#include "CRowWarp.h"
#include "CRunRepeat.h"
#include "CRhinestoneStitcher.h"
#include "CSatinOptions.h"
#include "CSatinStitcher.h"
#include "CShapeBoolean.h"
#include "CShortStitches.h"
#include "CSpikeStitcher.h"
#include "CTextureStitcher.h"
#include "CTowelLoops.h"
#include "CUnderlay.h"
#include "Needlora.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// The pages' construction values, for fields older files leave 0 (millimetres, fractions, counts).
const double DEFAULT_RUN = 2.5;
const double DEFAULT_MIN_STEP = 0.8;
const double DEFAULT_CHORD = 0.05;
const double DEFAULT_SWING = 2.0;
const double DEFAULT_SPACING = 0.4;
const double DEFAULT_LENGTH = 4.0;
const double DEFAULT_LINE_SPACING = 1.6;
const double DEFAULT_EDGE = 2.0;
const double DEFAULT_ESTITCH_SPACING = 6.0;
const double DEFAULT_CONTOUR_SPACING = 0.6;
const double DEFAULT_CHORD_LENGTH = 0.8;
const double DEFAULT_CHORD_HEIGHT = 0.1;
const double DEFAULT_TOWEL_LENGTH = 3.6;
const double DEFAULT_SPLIT = 7.0;
const double DEFAULT_GRID_ANGLE = 90.0;
const double DEFAULT_PLACE = 2.5;
const double DEFAULT_TACK_RUN = 1.5;
const double DEFAULT_TACK_SPACING = 3.0;
const double DEFAULT_COVER_WIDTH = 4.0;
const double DEFAULT_INNER = 0.7;
const double NO_GRID = 1e12;  // a stitch length no row reaches: a row piece sews its two ends only
// A fill's stitches keep room for this part of them more, where the long stitches' cuts go in place (a large block's
// room costs nothing until it is used).
const size_t AFTER_ROOM_PART = 16;

// Appends the stitches, a move where isMove(i) says; a needle point's bytes differ only by place and move, so each is
// copied from one of two made once. A cut move puts the trim on the needle point it leaves.
template <class TMove>
void AppendAs(const std::vector<FillStitch>& stitches, std::vector<STITCH_PT>& out, TMove isMove)
{
    const STITCH_PT sewn = CFunctionCode::StitchAt(DPoint{}, StitchFlags::RUN_SEWN);
    const STITCH_PT move = CFunctionCode::StitchAt(DPoint{}, StitchFlags::RUN_JUMP);
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        if (stitches[i].bCut && !out.empty() && get_pos_run(out.back()) != StitchFlags::RUN_JUMP)
            set_pos_small(out.back(), StitchFlags::SMALL_TRIM);
        STITCH_PT stitch = isMove(i) ? move : sewn;
        stitch.x = stitches[i].point.x;
        stitch.y = stitches[i].point.y;
        out.push_back(stitch);
    }
}

void AppendFill(const std::vector<FillStitch>& stitches, std::vector<STITCH_PT>& out)
{
    const bool bFirst = out.empty();
    AppendAs(stitches, out, [&](size_t i) { return stitches[i].bJump || (bFirst && i == 0); });
}

// The top stitches start with a jump: the move in, or from where the underlay ended.
void AppendTop(const std::vector<FillStitch>& stitches, std::vector<STITCH_PT>& out)
{
    AppendAs(stitches, out, [&](size_t i) { return stitches[i].bJump || i == 0; });
}

std::vector<STITCH_PT> ToStitches(const std::vector<FillStitch>& stitches)
{
    std::vector<STITCH_PT> out;
    out.reserve(stitches.size() + stitches.size() / AFTER_ROOM_PART);
    AppendFill(stitches, out);
    return out;
}

std::vector<FillStitch> AsFill(const std::vector<DPoint>& points)
{
    std::vector<FillStitch> out;
    out.reserve(points.size());
    for (const DPoint& point : points)
        out.push_back(FillStitch{point});
    return out;
}

double Finite(double dValue, double dDefault)
{
    return std::isfinite(dValue) ? dValue : dDefault;
}

// A chord height in logical units: no needle step, so not raised to one.
double Height(double dMillimetres, double dDefault)
{
    return UserValueToLogic(dMillimetres > 0.0 && std::isfinite(dMillimetres) ? dMillimetres : dDefault);
}

int Count(BYTE byCount)
{
    return std::max(1, static_cast<int>(byCount));
}

// A ratio pair that adds up to nothing (a field older files leave 0) takes the construction values.
void RatioPair(double dFirst, double dSecond, double& dInner, double& dOuter)
{
    dInner = Finite(dFirst, 0.0);
    dOuter = Finite(dSecond, 0.0);
    if (dInner == 0.0 && dOuter == 0.0)
    {
        dInner = DEFAULT_INNER;
        dOuter = 1.0 - DEFAULT_INNER;
    }
}
}  // namespace

double CObjectStitcher::Step(double dMillimetres, double dDefault)
{
    const double dValue = dMillimetres > 0.0 && std::isfinite(dMillimetres) ? dMillimetres : dDefault;
    return std::max(MIN_STEP, UserValueToLogic(dValue));
}

CObjectStitcher::Extent CObjectStitcher::ExtentOf(const CDesignObject& object)
{
    Extent extent;
    for (const std::vector<su_dPOINT>& contour : object.contours)
        for (const su_dPOINT& p : contour)
        {
            extent.dLeft = extent.bAny ? std::min(extent.dLeft, p.x) : p.x;
            extent.dRight = extent.bAny ? std::max(extent.dRight, p.x) : p.x;
            extent.dTop = extent.bAny ? std::min(extent.dTop, p.y) : p.y;
            extent.dBottom = extent.bAny ? std::max(extent.dBottom, p.y) : p.y;
            extent.bAny = true;
        }
    return extent;
}

CFlexibleSplit CObjectStitcher::FlexibleSplit(const CDesignObject& object)
{
    const Extent e = ExtentOf(object);
    static const FILL_PARA_TEXTRUE off;
    return CFlexibleSplit(e.bAny ? object.effect.texture : off, e.dLeft, e.dTop, e.dRight, e.dBottom);
}

bool CObjectStitcher::HasTexture(const CDesignObject& object)
{
    return object.fill.byStitchType == STITCH_FILL::CODE_TEXTURE && !object.fill.texture.lstPoint.IsEmpty();
}

// The texture's own grid: its spacing and length, each row shifted by the offset more than the row before, plus
// randomness.
void CObjectStitcher::TextureGrid(const CDesignObject& object, CTatamiStitcher::Rows& rows)
{
    const STITCH_TEXTURE& texture = object.fill.texture;
    rows.dSpacing = Step(texture.dStitchSpacing, DEFAULT_SPACING);
    rows.dLength = Step(texture.dStitchLength, DEFAULT_LENGTH);
    const double dOffset = Finite(texture.dOffset, 0.0);
    const double dRandom = std::max(0.0, Finite(texture.dRandom, 0.0));
    const unsigned int nSeed = rows.nSeed;
    rows.shift = [dOffset, dRandom, nSeed](int nRow, double) {
        const double dShift = nRow * dOffset + dRandom * CTatamiStitcher::Noise(nSeed, nRow);
        return dShift - std::floor(dShift);
    };
}

CSmartCorner CObjectStitcher::Corner(const CDesignObject& object)
{
    // The centre line's column lies the width x offset ratio to its left.
    return CSmartCorner(object.effect.corner, Step(object.state.center.dWidth, DEFAULT_WIDTH),
                        Finite(object.state.center.dOffsetRatio, 0.5));
}

std::vector<CPolyline> CObjectStitcher::ColumnArea(const CDesignObject& object)
{
    return ColumnsArea(Columns(object, Polylines(object, false), Corner(object)));
}

std::vector<CPolyline> CObjectStitcher::ColumnsArea(const std::vector<SatinRails>& columns)
{
    if (columns.size() == 1)
        return {COutlineOffset::ColumnOutline(columns[0].railA, columns[0].railB)};
    // Columns that overlap (a corner's cap, a bevel's fan) are one area, not holes in each other.
    CShapeBoolean::Area area;
    for (const SatinRails& column : columns)
    {
        std::vector<DPoint> ring = COutlineOffset::ColumnOutline(column.railA, column.railB).Points();
        if (ring.size() > 1)
            ring.pop_back();
        area = CShapeBoolean::Combine(area, {ring}, CShapeBoolean::OP_UNION);
    }
    std::vector<CPolyline> out;
    for (std::vector<DPoint>& ring : area)
    {
        if (!ring.empty())
            ring.push_back(ring.front());
        out.emplace_back(std::move(ring));
    }
    return out;
}

// A satin column sewn with tatami or a texture: the area between its rails filled as such a region.
std::vector<STITCH_PT> CObjectStitcher::ColumnFill(const CDesignObject& object)
{
    CTatamiStitcher::Rows rows;
    rows.dSpacing = Step(object.fill.tatami.dSpacing, DEFAULT_SPACING);
    rows.dLength = Step(object.fill.tatami.dLength, DEFAULT_LENGTH);
    rows.dAngle = std::isfinite(object.dFillAngle) ? object.dFillAngle : 0.0;
    rows.nSeed = CShortStitches::Seed(object.contours);
    if (HasTexture(object))
        TextureGrid(object, rows);
    else
        TatamiRecord(object.fill.tatami, rows);
    const std::vector<CPolyline> area = ColumnArea(object);
    CPassChain chain = RegionUnderlay(object, area, rows.dAngle, rows);
    return TatamiWithEffects(object, rows, area, chain);
}

std::vector<FillStitch> CObjectStitcher::TextureRows(const CDesignObject& object, std::vector<FillStitch> rows)
{
    if (!HasTexture(object))
        return rows;
    const STITCH_TEXTURE& texture = object.fill.texture;
    const Extent e = ExtentOf(object);
    const CFlexibleSplit tiles = CTextureStitcher::Tiles(texture, e.dLeft, e.dTop, e.dRight, e.dBottom);
    return CTextureStitcher::Rows(rows, tiles, texture.byType, Step(texture.dMinStep, DEFAULT_SPACING),
                                  Step(texture.dStitchLength, DEFAULT_LENGTH));
}

std::vector<CPolyline> CObjectStitcher::Polylines(const CDesignObject& object, bool bClosed)
{
    std::vector<CPolyline> lines;
    for (const std::vector<su_dPOINT>& contour : object.contours)
        if (!contour.empty())
            lines.push_back(CPolyline::Flatten(contour, bClosed));
    return lines;
}

bool CObjectStitcher::IsColumn(const CDesignObject& object)
{
    const int nType = object.Type();
    return nType == CDesignObject::TYPE_CENTRE_SATIN || nType == CDesignObject::TYPE_SATIN_RAILS ||
           nType == CDesignObject::TYPE_SATIN_ALTERNATE;
}

std::vector<CPolyline> CObjectStitcher::Region(const CDesignObject& object)
{
    std::vector<CPolyline> region = Polylines(object, true);
    COutlineOffset::Orient(region);
    return region;
}

std::vector<STITCH_PT> CObjectStitcher::Lines(const CDesignObject& object)
{
    const STITCH_FILL& fill = object.fill;
    CRunRepeat::Setup run;
    run.dLength = Step(fill.run.dLength, DEFAULT_RUN);
    run.bVariable = fill.run.bVariable != 0;
    run.dMinStep = Step(fill.run.dMinStep, DEFAULT_MIN_STEP);
    run.dChord = Height(fill.run.dChordHeight, DEFAULT_CHORD);
    run.nRepeatType = fill.run.byRepeatType;
    run.nInterval = fill.run.byIntervalCount;
    run.nBackForth = fill.run.byBackForth;
    run.dSwingWidth = Step(fill.run.dSwingWidth, DEFAULT_SWING);
    run.dSpacing = Finite(fill.run.dSpacing, 0.0);
    // A line's stitches; on a region's ring the E-stitch's spikes point into its fabric.
    auto sew = [&](const CPolyline& line, const CRegionBoxes* pFabric) {
        if (fill.byStitchType == STITCH_FILL::CODE_ECHAR)  // spikes as wide as a centre-line satin
            return CSpikeStitcher::EStitch(line, Step(fill.eChar.dSpacing, DEFAULT_ESTITCH_SPACING),
                                           Step(object.state.center.dWidth, DEFAULT_WIDTH),
                                           Count(fill.eChar.byRunCount), pFabric);
        if (fill.byStitchType == STITCH_FILL::CODE_MOTIF && !fill.motif.lstPoint.IsEmpty())
            return CMotifStitcher::Line(line, fill.motif, Step(fill.run.dLength, DEFAULT_LENGTH));
        return CRunRepeat::Stitch(line, run);
    };
    std::vector<STITCH_PT> out;
    if (object.IsRegion())
    {
        // A region's outline and holes are sewn one after another, each joined to the one before inside the region:
        // by a move where the way keeps on the fabric, as a run across the open fabric between them would show.
        const std::vector<CPolyline> region = Region(object);
        if (region.empty() || region[0].Points().empty())
            return out;
        const CRegionBoxes fabric(region);
        CPassChain chain(region, run.dLength, region[0].Points().front(), false);
        chain.Rings(region, [&](const CPolyline& ring) { return AsFill(sew(ring, &fabric)); });
        chain.KeepApart(0, run.dLength);  // the travel between them gives way to the rings' needle points
        AppendFill(chain.Stitches(), out);
        return out;
    }
    for (const CPolyline& line : Polylines(object, false))
    {
        const std::vector<DPoint> points = sew(line, nullptr);
        for (size_t i = 0; i < points.size(); ++i)
            out.push_back(CFunctionCode::StitchAt(points[i], i == 0 ? StitchFlags::RUN_JUMP : StitchFlags::RUN_SEWN));
    }
    if (fill.byStitchType == STITCH_FILL::CODE_TOWEL)
    {
        std::vector<FillStitch> base;
        for (const STITCH_PT& stitch : out)
            base.push_back(FillStitch{DPoint{stitch.x, stitch.y},
                                      FillStitch::JumpIf(get_pos_run(stitch) == StitchFlags::RUN_JUMP)});
        out.clear();
        CTowelLoops::Setup loops;
        loops.dLength = Step(fill.towel.dLength, DEFAULT_TOWEL_LENGTH);
        AppendFill(CTowelLoops::Sew(std::move(base), loops), out);
    }
    return out;
}

std::vector<SatinRails> CObjectStitcher::Columns(const CDesignObject& object, const std::vector<CPolyline>& lines,
                                                 const CSmartCorner& corner)
{
    if (object.Type() == CDesignObject::TYPE_CENTRE_SATIN)
        return lines.empty() ? std::vector<SatinRails>() : corner.Columns(lines[0]);
    if (lines.size() < 2)
        return {};
    return {CSatinStitcher::Rails(lines[0], lines[1])};
}

std::vector<double> CObjectStitcher::ColumnFractions(const CDesignObject& object, const SatinRails& column,
                                                     const CFillEffects& effects)
{
    const STITCH_FILL& fill = object.fill;
    std::vector<double> fractions;
    if (effects.HasGradient())  // the gradient's fractions replace these
        return effects.Fractions(column.dLength, fractions);
    if (fill.byStitchType == STITCH_FILL::CODE_LINE)
        fractions = CSatinStitcher::EvenFractions(column.dLength, Step(fill.line.dSpacing, DEFAULT_LINE_SPACING));
    else if (fill.satin.byCarried != 0)
        fractions = CSatinOptions::AutoFractions(column, fill.satin);
    else
        fractions = CSatinStitcher::EvenFractions(column.dLength, Step(fill.satin.dSpacing, DEFAULT_SPACING));
    return effects.Fractions(column.dLength, std::move(fractions));
}

std::vector<STITCH_PT> CObjectStitcher::Satin(const CDesignObject& object)
{
    CNeedlePoints placed(CNeedlePoints::SPACING);
    return SatinColumns(object, object.effect, Columns(object, Polylines(object, false), Corner(object)), placed);
}

std::vector<STITCH_PT> CObjectStitcher::SatinColumns(const CDesignObject& object, const STITCH_EFFECT& effect,
                                                     const std::vector<SatinRails>& columns, CNeedlePoints& placed,
                                                     const DPoint* pBefore, bool bForwards, size_t* pTop)
{
    if (columns.empty())
        return {};
    const std::vector<CPolyline> area = ColumnsArea(columns);
    CPassChain chain(area, Step(object.fill.run.dLength, DEFAULT_RUN),
                     CSatinStitcher::RungMiddle(columns.front(), false));
    // A drawn column's satin is mitred at its corners; a letter's columns come mitred by their strokes.
    const bool bLines = object.fill.byStitchType == STITCH_FILL::CODE_LINE;
    std::vector<SatinRails> sewn;
    for (const SatinRails& column : columns)
        sewn.push_back(IsColumn(object) && !bLines ? CSatinStitcher::Mitred(column) : column);
    CUnderlay(effect.underlay, object.fill.tatami).Column(columns, area, chain, sewn);
    // Where the underlay's corners meet a mitre's line (which lies inside the column), the cover's needle points
    // step aside; a letter's runs give way to the whole text's instead.
    if (IsColumn(object))
        for (const FillStitch& stitch : chain.Stitches())
            if (!stitch.bJump)
                placed.Add(stitch.point);
    // The cover starts where the underlay ended: back from the far end after an odd number of passes along.
    const bool bBack = !bForwards && !chain.IsEmpty() && CSatinStitcher::NearerTheEnd(columns, chain.At());
    const STITCH_SATIN& satin = object.fill.satin;
    const unsigned int nSeed = CShortStitches::Seed(object.contours);
    const CShortStitches shortStitches(effect.shortStitch, nSeed);
    const CFillEffects effects(effect);
    const CFlexibleSplit split = FlexibleSplit(object);
    // A centre line's corners limit the rungs' length.
    const std::vector<CPolyline> centre =
        object.Type() == CDesignObject::TYPE_CENTRE_SATIN ? Polylines(object, false) : std::vector<CPolyline>();
    const CSmartCorner corner = Corner(object);
    DPoint before = pBefore != nullptr ? *pBefore : DPoint{};
    bool bBefore = pBefore != nullptr;
    std::vector<DPoint> top;
    std::vector<std::vector<FillStitch>> cover;  // the top stitches' passes: each column's lines, or the satin
    int nRung = 0;
    for (const SatinRails& column : sewn)
    {
        const std::vector<double> fractions = ColumnFractions(object, column, effects);
        std::vector<SatinRung> rungs =
            bLines ? CLineStitcher::Across(column, fractions) : CSatinStitcher::Rungs(column, fractions);
        shortStitches.Apply(rungs);
        for (SatinRung& rung : rungs)
            effects.RungEnds().Apply(nRung++, rung.a, rung.b);
        if (bLines)
        {
            cover.push_back(split.Split(
                CLineStitcher::Column(column, fractions, rungs, Step(object.fill.line.dEdgeLength, DEFAULT_EDGE))));
            continue;
        }
        if (!centre.empty())
            corner.Limit(centre[0], rungs);
        if (satin.byTip == CSatinOptions::TIP_SHARP)
            CSatinOptions::SharpenEnds(rungs);
        CSatinStitcher::KeepApart(rungs, placed, bBefore ? &before : nullptr);
        if (!rungs.empty())
        {
            before = rungs.back().bHalf ? rungs.back().a : rungs.back().b;
            bBefore = true;
        }
        const std::vector<DPoint> sewn = CSatinStitcher::Sew(CSatinOptions::Interleave(rungs, satin.byInterval));
        top.insert(top.end(), sewn.begin(), sewn.end());
    }
    if (bBack)
    {
        std::reverse(top.begin(), top.end());
        std::reverse(cover.begin(), cover.end());
        for (std::vector<FillStitch>& column : cover)
            std::reverse(column.begin(), column.end());
    }
    if (!bLines)
    {
        if (satin.bAutoSplit != 0)
            top = CSatinOptions::Split(top, Step(satin.dSplitLength, DEFAULT_SPLIT), Finite(satin.dSplitRandom, 0.0),
                                       nSeed);
        cover = {AsFill(CSatinOptions::Passes(split.Split(top), satin.byRepeat, satin.byOverlap))};
    }
    size_t nTop = chain.Stitches().size();
    for (size_t k = 0; k < cover.size(); ++k)
    {
        const size_t nFirst = chain.Add(cover[k]);
        nTop = k == 0 ? nFirst : nTop;
    }
    if (IsColumn(object))  // a letter's runs give way to the whole text's needle points
    {
        // The underlay and the steps between passes give way to the cover's needle points, which stay as sewn.
        const size_t nCover = chain.Stitches().size() - nTop;
        chain.KeepApart(nTop, Step(object.fill.tatami.dLength, DEFAULT_LENGTH));
        nTop = chain.Stitches().size() - nCover;
    }
    if (pTop != nullptr)
        *pTop = nTop;
    return ToStitches(chain.Stitches());
}

std::vector<FillStitch> CObjectStitcher::TopRows(const CDesignObject& object, const std::vector<CPolyline>& region,
                                                 CTatamiStitcher::Rows rows)
{
    const BYTE byCode = object.fill.byStitchType;
    const bool bWarps = byCode == STITCH_FILL::CODE_TATAMI || byCode == STITCH_FILL::CODE_MOTIF;
    const CRowWarp warp(bWarps ? static_cast<int>(object.state.byCompoundDir) : static_cast<int>(CRowWarp::STRAIGHT),
                        region, rows.dAngle);
    if (!warp.IsActive())
        return CTatamiStitcher::Stitch(region, rows, object.fill.tatami);
    rows.dMinGap *= warp.Stretch();  // the minimum holds square to the bent rows
    rows.from = warp.Warp(rows.from);
    std::vector<FillStitch> stitches = CTatamiStitcher::Stitch(warp.Warp(region), rows, object.fill.tatami);
    warp.Unwarp(stitches);
    return stitches;
}

CPassChain CObjectStitcher::RegionUnderlay(const CDesignObject& object, const std::vector<CPolyline>& region,
                                           double dAngle, CTatamiStitcher::Rows& rows)
{
    const DPoint start = region.empty() || region[0].Points().empty() ? DPoint{} : region[0].Points().front();
    CPassChain chain(region, Step(object.fill.tatami.dLength, DEFAULT_LENGTH), start);
    CUnderlay(object.effect.underlay, object.fill.tatami).Region(region, dAngle, chain);
    rows.bFrom = !chain.IsEmpty();  // the rows start at their end nearest to where the underlay ended
    rows.from = chain.At();
    return chain;
}

std::vector<STITCH_PT> CObjectStitcher::WithUnderlay(const CDesignObject& object, CPassChain& chain,
                                                     std::vector<FillStitch> top)
{
    // Stitches longer than the maximum are cut now, so that the cuts' needle points keep the rule with the others,
    // unless the auto jump makes them moves.
    top = FlexibleSplit(object).Split(std::move(top));
    if (object.effect.autoJump.bOn == 0)
        top = CLongStitches::Split(std::move(top), CLongStitches::MaxLength(object.effect.autoJump));
    const size_t nTop = chain.Add(std::move(top));
    // A needle point that gives way leaves no stitch longer than the fill's own.
    const bool bContour = object.fill.byStitchType == STITCH_FILL::CODE_CONTOUR;
    chain.KeepApart(nTop, Step(bContour ? object.fill.contour.dLength : object.fill.tatami.dLength, DEFAULT_LENGTH));
    return ToStitches(chain.Stitches());
}

std::vector<STITCH_PT> CObjectStitcher::TatamiWithEffects(const CDesignObject& object, CTatamiStitcher::Rows rows,
                                                          const std::vector<CPolyline>& region, CPassChain& chain)
{
    const CFillEffects effects(object.effect);
    effects.Ends(rows);
    effects.Gaps(rows);
    return WithUnderlay(object, chain, TextureRows(object, TopRows(object, region, rows)));
}

// One stitch across each row piece at the satin spacing, travel at the tatami stitch length; the satin record's
// auto spacing, auto split and overlap act as on a column.
std::vector<STITCH_PT> CObjectStitcher::SatinRegion(const CDesignObject& object, CTatamiStitcher::Rows rows,
                                                    const std::vector<CPolyline>& region, CPassChain& chain)
{
    const STITCH_SATIN& satin = object.fill.satin;
    rows.dSpacing = Step(satin.dSpacing, DEFAULT_SPACING);
    rows.dTravel = rows.dLength;
    rows.dLength = NO_GRID;
    if (satin.byCarried != 0)
        rows.gap = CSatinOptions::AutoGaps(region, rows.dAngle, satin);
    const CFillEffects effects(object.effect);
    effects.Ends(rows);
    effects.Gaps(rows);
    std::vector<FillStitch> top = TopRows(object, region, rows);
    if (satin.bAutoSplit != 0)
        top = CSatinOptions::SplitRows(top, rows.dAngle, Step(satin.dSplitLength, DEFAULT_SPLIT),
                                       Finite(satin.dSplitRandom, 0.0), rows.nSeed);
    CSatinOptions::Overlap(top, satin.byOverlap);
    return WithUnderlay(object, chain, std::move(top));
}

std::vector<FillStitch> CObjectStitcher::MotifCopies(const CDesignObject& object, const std::vector<CPolyline>& region,
                                                     const CTatamiStitcher::Rows& rows)
{
    // The direction bends the copies' layout as it bends tatami rows.
    const double dRun = Step(object.fill.run.dLength, DEFAULT_LENGTH);
    const CRowWarp warp(static_cast<int>(object.state.byCompoundDir), region, rows.dAngle);
    if (!warp.IsActive())
        return CMotifStitcher::Region(region, object.fill.motif, dRun, rows.bFrom ? &rows.from : nullptr);
    const DPoint from = warp.Warp(rows.from);
    std::vector<FillStitch> copies =
        CMotifStitcher::Region(warp.Warp(region), object.fill.motif, dRun, rows.bFrom ? &from : nullptr);
    warp.Unwarp(copies);
    return copies;
}

std::vector<FillStitch> CObjectStitcher::Contour(const CDesignObject& object, const std::vector<CPolyline>& region,
                                                 const CTatamiStitcher::Rows& rows)
{
    const STITCH_CONTOUR& record = object.fill.contour;
    CContourStitcher::Setup contour;
    contour.dSpacing = Step(record.dSpacing, DEFAULT_CONTOUR_SPACING);
    contour.dLength = Step(record.dLength, DEFAULT_LENGTH);
    contour.dOffset = Finite(record.dOffset, 0.0);
    contour.dRandom = Finite(record.dRandom, 0.0);
    contour.bChord = record.bChord != 0;
    contour.dChordLength = Step(record.dChordLength, DEFAULT_CHORD_LENGTH);
    contour.dChordHeight = Height(record.dChordHeight, DEFAULT_CHORD_HEIGHT);
    contour.bSquareTips = record.byTip == 1;
    contour.nSeed = rows.nSeed;
    contour.bFrom = rows.bFrom;
    contour.from = rows.from;
    const CEdgeSawtooth sawtooth(object.effect.sawtooth);
    contour.edge = [&](std::vector<FillStitch>& ring) { sawtooth.Apply(ring, region); };
    return CContourStitcher::Stitch(region, contour);
}

// The towel's rows line their needle grids up (the tatami record's offsets and randomness do not apply), so that the
// loops' ends go into the needle points of the rows they reach.
std::vector<FillStitch> CObjectStitcher::TowelRows(const STITCH_FILL& fill, const std::vector<CPolyline>& region,
                                                   const CTatamiStitcher::Rows& rows,
                                                   const std::vector<FillStitch>& before)
{
    STITCH_TATAMI lined;
    CTowelLoops::Setup loops;
    loops.dLength = Step(fill.towel.dLength, DEFAULT_TOWEL_LENGTH);
    loops.dAngle = rows.dAngle;
    loops.dStep = rows.dLength;
    loops.dGap = rows.gap ? 0.0 : rows.dSpacing;  // rows spaced by a gradient make no lattice
    return CTowelLoops::Sew(CTatamiStitcher::Stitch(region, rows, lined), loops, region, before);
}

// The rows that sew at the tatami record's spacing keep its minimum spacing (0, as older files leave it: none)
// and its tip.
void CObjectStitcher::TatamiRecord(const STITCH_TATAMI& tatami, CTatamiStitcher::Rows& rows)
{
    const double dMinimum = tatami.dMinSpacing;
    rows.dMinGap = dMinimum > 0.0 && std::isfinite(dMinimum) ? UserValueToLogic(dMinimum) : 0.0;
    rows.nTip = tatami.byTip;
}

std::vector<STITCH_PT> CObjectStitcher::Fill(const CDesignObject& object)
{
    const STITCH_FILL& fill = object.fill;
    CTatamiStitcher::Rows rows;
    rows.dSpacing = Step(fill.tatami.dSpacing, DEFAULT_SPACING);
    rows.dLength = Step(fill.tatami.dLength, DEFAULT_LENGTH);
    rows.dAngle = std::isfinite(object.dFillAngle) ? object.dFillAngle : 0.0;
    rows.nSeed = CShortStitches::Seed(object.contours);
    const std::vector<CPolyline> region = Region(object);
    CPassChain chain = RegionUnderlay(object, region, rows.dAngle, rows);
    if (object.Type() == CDesignObject::TYPE_STAR)  // a star has no stitch type of its own
    {
        rows.dSpacing = Step(object.state.dStarSpacing, DEFAULT_SPACING);
        return TatamiWithEffects(object, rows, region, chain);
    }
    const CFillEffects effects(object.effect);
    std::vector<FillStitch> top;
    switch (fill.byStitchType)
    {
    case STITCH_FILL::CODE_SATIN:
        return SatinRegion(object, rows, region, chain);
    case STITCH_FILL::CODE_GRID:
    {
        STITCH_GRID grid = fill.grid;
        grid.dAngle = grid.dAngle != 0.0 ? grid.dAngle : DEFAULT_GRID_ANGLE;
        rows.dSpacing = Step(grid.dSpacing, DEFAULT_SPACING);
        rows.dLength = Step(grid.dLength, DEFAULT_LENGTH);
        effects.Ends(rows);  // each layer's rows; their even spacing places the needle points
        top = CGridStitcher::Stitch(region, rows, grid, fill.tatami);
        break;
    }
    case STITCH_FILL::CODE_LINE:
        rows.dSpacing = Step(fill.line.dSpacing, DEFAULT_LINE_SPACING);
        effects.Gaps(rows);
        top = CLineStitcher::Region(effects.Widened(region), rows, Step(fill.line.dEdgeLength, DEFAULT_EDGE));
        break;
    case STITCH_FILL::CODE_CONTOUR:
        top = Contour(object, effects.Widened(region), rows);
        break;
    case STITCH_FILL::CODE_TOWEL:
        rows.dSpacing = Step(fill.towel.dSpacing, DEFAULT_SPACING);
        rows.dLength = Step(fill.towel.dRunLength, DEFAULT_SPACING);
        rows.dTravel = Step(fill.tatami.dLength, DEFAULT_LENGTH);  // as a satin region travels
        effects.Ends(rows);
        effects.Gaps(rows);
        rows.nRoom = CTowelLoops::LOOP_STITCHES;
        // The pile leaves the underlay no room to give way: its needle points are settled first, and the towel's
        // keep clear of them.
        chain.KeepApart(chain.Stitches().size(), Step(fill.tatami.dLength, DEFAULT_LENGTH));
        top = TowelRows(fill, region, rows, chain.Stitches());
        break;
    case STITCH_FILL::CODE_MOTIF:
        if (fill.motif.lstPoint.IsEmpty())  // without a motif: tatami rows
        {
            TatamiRecord(fill.tatami, rows);
            return TatamiWithEffects(object, rows, region, chain);
        }
        top = MotifCopies(object, effects.Widened(region), rows);
        break;
    default:  // tatami, texture (rows shaped by its copies), and ringer, spiral and snake as tatami
        if (HasTexture(object))
            TextureGrid(object, rows);
        else
            TatamiRecord(fill.tatami, rows);
        return TatamiWithEffects(object, rows, region, chain);
    }
    return WithUnderlay(object, chain, std::move(top));
}

std::vector<STITCH_PT> CObjectStitcher::Applique(const CDesignObject& object)
{
    const std::vector<CPolyline> outlines = Polylines(object, true);
    if (outlines.empty())
        return {};
    const ENCHASE_PARA& e = object.state.enchase;
    CAppliqueStitcher::Setup setup;
    setup.nMethod = e.byMethod;
    setup.dPlaceLength = Step(e.dPlaceLength, DEFAULT_PLACE);
    setup.dPlaceOffset = UserValueToLogic(Finite(e.dPlaceOffset, 0.0));
    setup.nPlaceFrameOut = e.byPlaceFrameOut;
    setup.nTackDown = e.byTackDown;
    setup.dRunLength = Step(e.dRunLength, DEFAULT_TACK_RUN);
    setup.dRunOffset = UserValueToLogic(Finite(e.dRunOffset, 0.0));
    setup.dESpacing = Step(e.dECharSpacing, DEFAULT_TACK_SPACING);
    setup.nECount = Count(e.byECharCount);
    setup.dEWidth = Step(e.dECharWidth, DEFAULT_WIDTH);
    RatioPair(e.dECharInner, e.dECharOuter, setup.dEInner, setup.dEOuter);
    setup.dZSpacing = Step(e.dZigzagSpacing, DEFAULT_TACK_SPACING);
    setup.nZCount = Count(e.byZigzagCount);
    setup.dZWidth = Step(e.dZigzagWidth, DEFAULT_WIDTH);
    RatioPair(e.dZigzagInner, e.dZigzagOuter, setup.dZInner, setup.dZOuter);
    setup.nTackFrameOut = e.byTackFrameOut;
    setup.bCoverSatin = object.fill.byStitchType != STITCH_FILL::CODE_ECHAR;
    setup.dCoverWidth = Step(e.dCoverWidth, DEFAULT_COVER_WIDTH);
    RatioPair(e.dCoverInward, e.dCoverOutward, setup.dCoverInward, setup.dCoverOutward);
    setup.dCoverSpacing = setup.bCoverSatin ? Step(object.fill.satin.dSpacing, DEFAULT_SPACING)
                                            : Step(object.fill.eChar.dSpacing, DEFAULT_ESTITCH_SPACING);
    setup.nCoverECount = Count(object.fill.eChar.byRunCount);
    setup.dFrameX = UserValueToLogic(Finite(e.dFrameOutX, 0.0));
    setup.dFrameY = UserValueToLogic(Finite(e.dFrameOutY, 0.0));
    setup.nColor = object.state.nColorIndex;
    return CAppliqueStitcher::Stitch(outlines[0], setup, object.fill.linkInside);
}

std::vector<STITCH_PT> CObjectStitcher::Body(const CDesignObject& object)
{
    const BYTE byCode = object.fill.byStitchType;
    if (object.Type() == CDesignObject::TYPE_TEXT)
        return CLetterStitcher::Sew(object);
    if (object.Type() == CDesignObject::TYPE_APPLIQUE)
        return Applique(object);
    if (object.IsRegion() && byCode != STITCH_FILL::CODE_RUN && byCode != STITCH_FILL::CODE_ECHAR)
        return Fill(object);
    if ((byCode == STITCH_FILL::CODE_SATIN || byCode == STITCH_FILL::CODE_LINE) && IsColumn(object))
        return Satin(object);
    if ((byCode == STITCH_FILL::CODE_TATAMI || byCode == STITCH_FILL::CODE_TEXTURE) && IsColumn(object))
        return ColumnFill(object);
    return Lines(object);
}

bool CObjectStitcher::SequinPath(const CDesignObject& object, CPolyline& path)
{
    if (object.contours.empty() || object.contours[0].empty())
        return false;
    switch (object.Type())
    {
    case CDesignObject::TYPE_MANUAL:
    case CDesignObject::TYPE_RUN_LINE:
    case CDesignObject::TYPE_CENTRE_SATIN:
        path = CPolyline::Flatten(object.contours[0], false);
        return true;
    case CDesignObject::TYPE_SATIN_RAILS:
    case CDesignObject::TYPE_SATIN_ALTERNATE:
    {
        if (object.contours.size() < 2 || object.contours[1].empty())
            return false;
        // The middle: the rails walked at the same fraction of their lengths.
        const CPolyline a = CPolyline::Flatten(object.contours[0], false);
        const CPolyline b = CPolyline::Flatten(object.contours[1], false);
        const size_t nSteps = std::max<size_t>(1, std::max(a.Points().size(), b.Points().size()) * 4);
        std::vector<DPoint> middle;
        for (size_t i = 0; i <= nSteps; ++i)
        {
            const double t = static_cast<double>(i) / nSteps;
            const DPoint pa = a.At(t * a.Length()), pb = b.At(t * b.Length());
            middle.push_back(DPoint{(pa.x + pb.x) / 2.0, (pa.y + pb.y) / 2.0});
        }
        path = CPolyline(std::move(middle));
        return true;
    }
    case CDesignObject::TYPE_FILL:
    case CDesignObject::TYPE_FILL_INNER:
    case CDesignObject::TYPE_STAR:
        path = CPolyline::Flatten(object.contours[0], true);
        return true;
    default:
        return false;
    }
}

void CObjectStitcher::AddDecorations(const CDesignObject& object, const SequinForms& forms, std::vector<STITCH_PT>& out)
{
    CPolyline path;  // flattened only for a decoration: a large outline takes a while
    if ((object.effect.sequin.bOn == 0 && object.effect.rhinestone.bOn == 0) || !SequinPath(object, path))
        return;
    auto Append = [&](const std::vector<STITCH_PT>& part) {
        if (part.empty())
            return;
        // A jump into the sequin mode would be read as a drop: the part is reached before it opens (a jump of no
        // length would read as a trim).
        const bool bThere = !out.empty() && out.back().x == part.front().x && out.back().y == part.front().y;
        if (get_pos_run(part.front()) != StitchFlags::RUN_JUMP && !bThere)
            out.push_back(CFunctionCode::StitchAt(DPoint{part.front().x, part.front().y}, StitchFlags::RUN_JUMP));
        out.insert(out.end(), part.begin(), part.end());
    };
    const bool bOnPoints = object.Type() == CDesignObject::TYPE_MANUAL && object.effect.sequin.bManual != 0;
    if (object.effect.sequin.bOn != 0 && bOnPoints)
        Append(CSequinStitcher::AtPoints(path.Points(), object.effect.sequin, forms));
    else if (object.effect.sequin.bOn != 0)
        Append(CSequinStitcher::AlongPath(path, object.effect.sequin, forms));
    if (object.effect.rhinestone.bOn == 0)
        return;
    if (object.IsRegion())
        Append(CRhinestoneStitcher::Inside(Region(object), object.effect.rhinestone, forms));
    else
        Append(CRhinestoneStitcher::AlongPath(path, object.effect.rhinestone, forms));
}

bool CObjectStitcher::Generates(const CDesignObject& object)
{
    if (object.Type() != CDesignObject::TYPE_MANUAL)
        return true;
    if (object.contours.empty() || object.contours[0].empty())
        return false;
    if (object.effect.sequin.bOn != 0 || object.effect.rhinestone.bOn != 0)
        return true;
    // Switched off again: the clicks are sewn as they were, unless the stitches were edited by hand since.
    return !object.bStitchesKept &&
           std::any_of(object.stitches.begin(), object.stitches.end(), [](const STITCH_PT& stitch) {
               const int nBig = get_pos_big(stitch);
               return nBig == StitchFlags::BIG_SEQUIN_ON || nBig == StitchFlags::BIG_RHINESTONE_ON;
           });
}

std::vector<STITCH_PT> CObjectStitcher::PlainStitches(const std::vector<su_dPOINT>& points)
{
    std::vector<STITCH_PT> out;
    for (const su_dPOINT& point : points)
        out.push_back(CFunctionCode::StitchAt(DPoint{point.x, point.y}));
    return out;
}

std::vector<STITCH_PT> CObjectStitcher::ManualStitches(const CDesignObject& object)
{
    return Limited(object, PlainStitches(object.contours.empty() ? std::vector<su_dPOINT>() : object.contours[0]));
}

std::vector<STITCH_PT> CObjectStitcher::Limited(const CDesignObject& object, std::vector<STITCH_PT> stitches)
{
    const EFFECT_AUTOJUMP& autoJump = object.effect.autoJump;
    return CLongStitches::Split(CAutoJump::Apply(std::move(stitches), autoJump), CLongStitches::MaxLength(autoJump));
}

std::vector<STITCH_PT> CObjectStitcher::Manual(const CDesignObject& object, const SequinForms& forms)
{
    // The sequins replace the stitches as they replace a run; stones come after them.
    std::vector<STITCH_PT> out =
        object.effect.sequin.bOn != 0 ? std::vector<STITCH_PT>{} : PlainStitches(object.contours[0]);
    AddDecorations(object, forms, out);
    return Limited(object, std::move(out));
}

void CObjectStitcher::AddChenille(const CDesignObject& object, std::vector<STITCH_PT>& body)
{
    const EFFECT_CHENILLE& chenille = object.effect.chenille;
    if (chenille.bOn == 0 || chenille.byKind == CChenilleStitcher::BODY_ONLY)
        return;
    const std::vector<CPolyline> area = object.IsRegion()  ? Region(object)
                                        : IsColumn(object) ? ColumnArea(object)
                                                           : std::vector<CPolyline>();
    if (area.empty())
        return;  // lines have no area to sew it in
    if (chenille.byKind == CChenilleStitcher::CHENILLE_ONLY)
        body.clear();
    AppendTop(CChenilleStitcher::Stitch(area, chenille), body);
}

std::vector<CPolyline> CObjectStitcher::LockRegion(const CDesignObject& object)
{
    const bool bArea = object.IsRegion() || object.Type() == CDesignObject::TYPE_TEXT;
    return bArea ? Polylines(object, true) : std::vector<CPolyline>();
}

std::vector<STITCH_PT> CObjectStitcher::Generate(const CDesignObject& object, const SequinForms& forms)
{
    if (object.Type() == CDesignObject::TYPE_MANUAL)
        return Generates(object) ? Manual(object, forms) : object.stitches;
    if (object.KeepsStitches())
        return object.stitches;
    if (object.IsVector())
        return {};
    const bool bRunReplaced = object.Type() == CDesignObject::TYPE_RUN_LINE && object.effect.sequin.bOn != 0;
    std::vector<STITCH_PT> out = bRunReplaced ? std::vector<STITCH_PT>{} : Body(object);
    if (object.Type() != CDesignObject::TYPE_TEXT && object.Type() != CDesignObject::TYPE_APPLIQUE)
        AddChenille(object, out);
    // The applique's stages bring their own moves.
    const LINK_LINE_PARA& inside = object.fill.linkInside;
    const bool bLocks = inside.byEndLock != 0 || inside.byStartLock != 0;
    if (object.Type() != CDesignObject::TYPE_APPLIQUE)
        out = CLinkLine::Inside(inside, std::move(out), bLocks ? LockRegion(object) : std::vector<CPolyline>());
    AddDecorations(object, forms, out);
    if (!out.empty())
        set_pos_run(out.front(), StitchFlags::RUN_JUMP);  // the move from the object before
    return Limited(object, std::move(out));
}

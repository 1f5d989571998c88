/*
 * Builds sequin parts in two ways. AlongPath places drops along a path with Drops, fills the
 * stretches between drops with running stitches sized by the record's minimum, flat and maximum
 * lengths, and emits each drop and its wrap through Drop. AtPoints drops one sequin on each given
 * point, oriented by its neighbours. SequinForms collects the device form widths and the
 * catalogues' first schemes from a drawing context, and FormSize and WidestForm turn a scheme's
 * device mask into a form size. Every part ends in MarkPart, which sets the big on and off flags
 * on its first and last stitches.
 */
#include "CSequinStitcher.h"

#include "CFunctionCode.h"
#include "CRunStitcher.h"
#include "Needlora.h"
#include "RecordBounds.h"
#include "SchemeCatalogue.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>

namespace
{
// The page's construction values, for records that leave the lengths 0 (millimetres).
const double DEFAULT_MIN = 2.0;
const double DEFAULT_FLAT = 3.0;
const double DEFAULT_MAX = 6.0;
// Tolerance in logical units, used when landing a drop on the path's end and when rounding stitch
// counts.
const double EPSILON = 1e-6;

double Logical(double dMillimetres, double dDefault)
{
    // Zero, negative, NaN or infinite lengths take the default; the chosen millimetre value is
    // then converted to logical units.
    const double dValue = dMillimetres > 0.0 && std::isfinite(dMillimetres) ? dMillimetres : dDefault;
    return UserValueToLogic(dValue);
}

template <class TDraw, size_t N>
void TakeSizes(const TDraw (&devices)[N], double (&sizes)[N])
{
    for (size_t i = 0; i < N; ++i)
    {
        // A device without a form gets width 0, which FormSize and WidestForm then pass over.
        sizes[i] = CSequinStitcher::FormWidth(devices[i]);
    }
}
}  // namespace

SequinForms::SequinForms()
{
    // Both fallback schemes start at the catalogue defaults with device mask 1, until TakeFrom
    // copies the context's first schemes over them.
    SetSchemeDefaults(sequinScheme);
    sequinScheme.nDevices = 1;
    SetSchemeDefaults(rhinestoneScheme);
    rhinestoneScheme.nDevices = 1;
}

void SequinForms::TakeFrom(const MYCDC& context)
{
    TakeSizes(context.SequinDevices, dSequin);
    TakeSizes(context.RhinestoneDevices, dRhinestone);
    // A catalogue's head replaces the fallback only when the list exists and is not empty;
    // otherwise the constructor's values stay.
    if (context.pSequinSchemes != nullptr && !context.pSequinSchemes->IsEmpty())
        COPY_STITCH_PARA(*context.pSequinSchemes->GetHead(), sequinScheme);
    if (context.pRhinestoneSchemes != nullptr && !context.pRhinestoneSchemes->IsEmpty())
        COPY_STITCH_PARA(*context.pRhinestoneSchemes->GetHead(), rhinestoneScheme);
}

// Only bits 0 to nDevices - 1 are read, so higher mask bits are ignored. Mask 0b101 with sizes
// {20, 50, 35} gives max(20, 35) = 35. A mask that selects only formless devices (size 0) gives
// DEFAULT_FORM.
double CSequinStitcher::FormSize(int nMask, const double* pSizes, int nDevices)
{
    double dSize = 0.0;
    for (int i = 0; i < nDevices; ++i)
        if ((nMask & (1 << i)) != 0)
            dSize = std::max(dSize, pSizes[i]);
    return dSize > 0.0 ? dSize : DEFAULT_FORM;
}

bool CSequinStitcher::HasForm(const DEVICE_DRAW& device)
{
    return !device.lstPoint.IsEmpty() && device.dSize > 0.0 && std::isfinite(device.dSize);
}

double CSequinStitcher::FormWidth(const DEVICE_DRAW& device)
{
    // The device size is capped at the page's largest device size before it is converted.
    return HasForm(device) ? UserValueToLogic(std::min(device.dSize, RecordBounds::DEVICE_SIZE.dMax)) : 0.0;
}

void CSequinStitcher::WidestForm(const DEVICE_DRAW* pDevices, int nDevices, int nMask, double& dWidth,
                                 COLORREF& crColor)
{
    double dSize = 0.0;
    bool bAny = false;
    // The colour is set by the first masked device and then by any strictly wider one. Ties
    // therefore keep the earlier device, and all-formless devices keep the first masked device's
    // colour. With no masked device at all, the colour stays black.
    crColor = RGB(0, 0, 0);
    for (int i = 0; i < nDevices; ++i)
    {
        if ((nMask & (1 << i)) == 0)
            continue;
        const double dForm = FormWidth(pDevices[i]);
        if (!bAny || dForm > dSize)
            crColor = pDevices[i].crColor;
        dSize = std::max(dSize, dForm);
        bAny = true;
    }
    dWidth = dSize > 0.0 ? dSize : DEFAULT_FORM;
}

std::vector<double> CSequinStitcher::Drops(double dLength, const std::vector<double>& spacings, int nFillMode)
{
    // The first drop is always at 0. A non-positive or NaN length, or an empty spacing list,
    // therefore yields just {0}.
    std::vector<double> at{0.0};
    if (!(dLength > 0.0) || spacings.empty())
        return at;
    // Every spacing is raised to MIN_SPACING so that each step moves forward.
    auto Spacing = [&](size_t k) { return std::max(MIN_SPACING, spacings[k % spacings.size()]); };
    // Drop k + 1 lies spacing k mod n after drop k. EPSILON lets a drop land on the end despite
    // rounding, and dNext > at.back() stops the loop once an addition no longer changes the value.
    for (double dNext = Spacing(0); dNext <= dLength + EPSILON && dNext > at.back(); dNext += Spacing(at.size() - 1))
        at.push_back(dNext);
    const double dLast = at.back();
    // When the last drop already sits within EPSILON of the end, no fill mode is applied.
    if (dLength - dLast <= EPSILON)
        return at;
    double dFactor = 1.0;
    // For expand, length 100 with spacing 30 gives drops 0, 30, 60, 90, and the factor 100/90
    // stretches them to 0, 33.3, 66.7, 100. A path shorter than one spacing has only drop 0, so
    // expand leaves it unchanged, as standard does.
    if (nFillMode == FILL_EXPAND && at.size() > 1)
        dFactor = dLength / dLast;
    else if (nFillMode == FILL_SHRINK)
    {
        // For shrink, the same case appends 120 and scales by 100/120, giving 0, 25, 50, 75, 100.
        dFactor = dLength / (dLast + Spacing(at.size() - 1));
        at.push_back(dLast + Spacing(at.size() - 1));
    }
    for (double& d : at)
        d *= dFactor;
    // Setting the last drop to dLength removes the scaling's rounding error. Standard mode, and
    // any unknown mode, keeps factor 1 and leaves the shortfall at the end.
    if (dFactor != 1.0)
        at.back() = dLength;
    return at;
}

std::vector<const SEQUIN_SCHEME*> CSequinStitcher::Schemes(const FILL_PARA_SEQUIN& record, const SequinForms& forms)
{
    // Returns the record's schemes in order, or the forms' sequinScheme alone when the list is
    // empty, so callers may index the result modulo its size.
    std::vector<const SEQUIN_SCHEME*> schemes;
    for (POSITION pos = record.lstScheme.GetHeadPosition(); pos != nullptr;)
        schemes.push_back(record.lstScheme.GetNext(pos));
    if (schemes.empty())
        schemes.push_back(&forms.sequinScheme);
    return schemes;
}

CSequinStitcher::Steps CSequinStitcher::StepsOf(const FILL_PARA_SEQUIN& record)
{
    Steps steps;
    // The maximum is at least MIN_SPACING, the flat length is clamped into [MIN_SPACING, max], and
    // the minimum is at most flat, so dMin <= dFlat <= dMax always holds for Pieces. The defaults
    // of 2, 3 and 6 mm become 20, 30 and 60.
    steps.dMax = std::max(MIN_SPACING, Logical(record.dMaxStitch, DEFAULT_MAX));
    steps.dFlat = std::clamp(Logical(record.dFlatStitch, DEFAULT_FLAT), MIN_SPACING, steps.dMax);
    steps.dMin = std::min(Logical(record.dMinStitch, DEFAULT_MIN), steps.dFlat);
    return steps;
}

int CSequinStitcher::Steps::Pieces(double dStretch) const
{
    // The count starts at the fewest pieces no longer than flat, capped at a million: stretch 100
    // with flat 30 gives ceil(3.33) = 4 pieces of 25.
    int nPieces = static_cast<int>(std::min(std::max(1.0, std::ceil(dStretch / dFlat - EPSILON)), 1e6));
    // Pieces are then removed while each is shorter than min and one fewer still fits within max.
    // Stretch 45 with flat 30, min 25 and max 60 starts at 2 pieces of 22.5; that is below 25, and
    // 45 fits within 60, so the result is 1.
    while (nPieces > 1 && dStretch / nPieces < dMin && dStretch / (nPieces - 1) <= dMax + EPSILON)
        --nPieces;
    return nPieces;
}

void CSequinStitcher::Run(const CPolyline& path, double dFrom, double dTo, const Steps& steps,
                          std::vector<STITCH_PT>& out)
{
    // The positions come from the sub-path between the two drops, with Pieces choosing how many
    // equal stitches each stretch takes. The loop skips the first and last positions, which are
    // the drop stitches themselves.
    const CPolyline part(path.Part(dFrom, dTo));
    const std::vector<double> at = CRunStitcher::Positions(part, [&steps](double d) { return steps.Pieces(d); });
    for (size_t i = 1; i + 1 < at.size(); ++i)
        out.push_back(CFunctionCode::StitchAt(part.At(at[i])));
}

void CSequinStitcher::Drop(const DPoint& at, double dx, double dy, const SEQUIN_SCHEME& scheme,
                           const SequinForms& forms, std::vector<STITCH_PT>& out)
{
    STITCH_PT drop = CFunctionCode::StitchAt(at);
    set_pos_small(drop, StitchFlags::SMALL_SEQUIN);
    set_pos_color(drop, scheme.nDevices);
    out.push_back(drop);
    // When the wrap direction is neither forward nor reverse, only the drop stitch is emitted.
    if (scheme.byWrapDir != WRAP_FORWARD && scheme.byWrapDir != WRAP_REVERSE)
        return;
    std::vector<double> angles;
    for (POSITION pos = scheme.lineWrap.lstAngle.GetHeadPosition(); pos != nullptr;)
        angles.push_back(scheme.lineWrap.lstAngle.GetNext(pos));
    // A reverse wrap takes the scheme's angle list in the opposite order.
    if (scheme.byWrapDir == WRAP_REVERSE)
        std::reverse(angles.begin(), angles.end());
    // A non-finite or negative extension counts as 0.
    const double dExtend =
        std::isfinite(scheme.dWrapExtend) ? std::max(0.0, UserValueToLogic(scheme.dWrapExtend)) : 0.0;
    // The wrap reaches half the widest form plus the extension: a 30-unit form with a 2-unit
    // extension reaches 17.
    const double dReach = FormSize(scheme.nDevices, forms.dSequin, MYCDC::SEQUIN_DEVICES) / 2.0 + dExtend;
    // The repeat count is capped at 9, so a scheme makes at most 10 rounds of its angle list.
    const int nRounds = 1 + std::min<int>(scheme.byWrapRepeat, 9);
    for (int nRound = 0; nRound < nRounds; ++nRound)
        for (double dAngle : angles)
        {
            // Non-finite angles are skipped without any stitches.
            if (!std::isfinite(dAngle))
                continue;
            // Each angle rotates the path direction (dx, dy). One stitch goes out to the rotated
            // point at dReach and one comes back to the centre. Direction (1, 0) with angle 90 and
            // reach 17 puts the out stitch at (x, y + 17).
            const double dRad = dAngle * PI / 180.0;
            const double c = std::cos(dRad), s = std::sin(dRad);
            out.push_back(
                CFunctionCode::StitchAt(DPoint{at.x + dReach * (dx * c - dy * s), at.y + dReach * (dx * s + dy * c)}));
            out.push_back(CFunctionCode::StitchAt(at));
        }
}

void CSequinStitcher::MarkPart(std::vector<STITCH_PT>& part, int nBigOn, int nBigOff)
{
    if (part.empty())
        return;
    // A part of one stitch gets a copy turned into a plain sewn stitch with colour 0, so the on
    // and off flags fall on separate stitches.
    if (part.size() == 1)
    {
        STITCH_PT end = part.front();
        set_pos_small(end, StitchFlags::SMALL_NONE);
        set_pos_run(end, StitchFlags::RUN_SEWN);
        set_pos_color(end, 0);
        part.push_back(end);
    }
    set_pos_big(part.front(), nBigOn);
    set_pos_big(part.back(), nBigOff);
}

std::vector<STITCH_PT> CSequinStitcher::AlongPath(const CPolyline& path, const FILL_PARA_SEQUIN& record,
                                                  const SequinForms& forms)
{
    if (path.Points().empty())
        return {};
    const std::vector<const SEQUIN_SCHEME*> schemes = Schemes(record, forms);
    std::vector<double> spacings;
    for (const SEQUIN_SCHEME* pScheme : schemes)
        spacings.push_back(std::isfinite(pScheme->dSpacing) ? UserValueToLogic(pScheme->dSpacing) : MIN_SPACING);
    const std::vector<double> drops = Drops(path.Length(), spacings, record.byFillMode);
    const Steps steps = StepsOf(record);
    std::vector<STITCH_PT> out;
    for (size_t k = 0; k < drops.size(); ++k)
    {
        // The running stitches from the previous drop come before this drop, so the needle arrives
        // at the drop by sewing.
        if (k > 0)
            Run(path, drops[k - 1], drops[k], steps, out);
        // The path's direction at the drop orients the wrap.
        const DPoint dir = path.DirectionAt(drops[k]);
        Drop(path.At(drops[k]), dir.x, dir.y, *schemes[k % schemes.size()], forms, out);
    }
    MarkPart(out, StitchFlags::BIG_SEQUIN_ON, StitchFlags::BIG_SEQUIN_OFF);
    return out;
}

std::vector<STITCH_PT> CSequinStitcher::AtPoints(const std::vector<DPoint>& points, const FILL_PARA_SEQUIN& record,
                                                 const SequinForms& forms)
{
    const std::vector<const SEQUIN_SCHEME*> schemes = Schemes(record, forms);
    std::vector<STITCH_PT> out;
    for (size_t k = 0; k < points.size(); ++k)
    {
        // The direction at point k runs from it to the next point, and the last point reuses the
        // segment from the point before. A single point, or two coincident points, falls back to
        // (1, 0).
        const DPoint& from = points[k + 1 < points.size() ? k : (k > 0 ? k - 1 : k)];
        const DPoint& to = points[k + 1 < points.size() ? k + 1 : k];
        const double dLength = std::hypot(to.x - from.x, to.y - from.y);
        const double dx = dLength > 0.0 ? (to.x - from.x) / dLength : 1.0;
        const double dy = dLength > 0.0 ? (to.y - from.y) / dLength : 0.0;
        Drop(points[k], dx, dy, *schemes[k % schemes.size()], forms, out);
    }
    MarkPart(out, StitchFlags::BIG_SEQUIN_ON, StitchFlags::BIG_SEQUIN_OFF);
    return out;
}

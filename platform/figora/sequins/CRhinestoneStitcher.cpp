/*
 * Lays rhinestones either along a path, at the drop positions that CSequinStitcher::Drops computes
 * from the schemes' spacings, or over a region on a grid at the first scheme's spacing with rows
 * sewn back and forth. A grid stone is kept only when its circle clears every outline edge. Both
 * entry points get the repeat list through Schemes, emit each stone through Stone, stop at
 * MAX_STONES and finish with MarkPart, so the part opens and closes on the big rhinestone flags.
 */
#include "CRhinestoneStitcher.h"

#include "Needlora.h"
#include "PlaneGeometry.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>

namespace
{
}  // namespace

// Returns pointers into the record's list in list order, borrowed from record and forms, which
// must outlive the vector. An empty list falls back to the forms' single rhinestoneScheme, so the
// result is never empty and callers may index it modulo its size.
std::vector<const RHINESTONE_SCHEME*> CRhinestoneStitcher::Schemes(const FILL_PARA_RHINESTONE& record,
                                                                   const SequinForms& forms)
{
    std::vector<const RHINESTONE_SCHEME*> schemes;
    for (POSITION pos = record.lstScheme.GetHeadPosition(); pos != nullptr;)
        schemes.push_back(record.lstScheme.GetNext(pos));
    if (schemes.empty())
        schemes.push_back(&forms.rhinestoneScheme);
    return schemes;
}

double CRhinestoneStitcher::Spacing(const RHINESTONE_SCHEME& scheme)
{
    // A non-finite spacing (NaN or infinity) falls back to MIN_SPACING. A finite one is converted
    // from millimetres and raised to at least MIN_SPACING, so zero or negative spacings still step
    // forward: 3 mm becomes 30 logical units.
    return std::isfinite(scheme.dSpacing) ? std::max(CSequinStitcher::MIN_SPACING, UserValueToLogic(scheme.dSpacing))
                                          : CSequinStitcher::MIN_SPACING;
}

// Each stone is one jump stitch at the point, flagged as a small rhinestone and carrying the
// scheme's device mask as its colour argument.
void CRhinestoneStitcher::Stone(const DPoint& at, const RHINESTONE_SCHEME& scheme, std::vector<STITCH_PT>& out)
{
    STITCH_PT stone;
    OffSetData(stone);
    stone.x = at.x;
    stone.y = at.y;
    set_pos_run(stone, StitchFlags::RUN_JUMP);
    set_pos_small(stone, StitchFlags::SMALL_RHINESTONE);
    set_pos_color(stone, scheme.nDevices);
    out.push_back(stone);
}

std::vector<STITCH_PT> CRhinestoneStitcher::AlongPath(const CPolyline& path, const FILL_PARA_RHINESTONE& record,
                                                      const SequinForms& forms)
{
    if (path.Points().empty())
        return {};
    const std::vector<const RHINESTONE_SCHEME*> schemes = Schemes(record, forms);
    std::vector<double> spacings;
    for (const RHINESTONE_SCHEME* pScheme : schemes)
        spacings.push_back(Spacing(*pScheme));
    // Drops always returns at least position 0, so a path of zero length still gets one stone at
    // its start.
    std::vector<double> drops = CSequinStitcher::Drops(path.Length(), spacings, record.byFillMode);
    if (drops.size() > MAX_STONES)
        drops.resize(MAX_STONES);
    std::vector<STITCH_PT> out;
    for (size_t k = 0; k < drops.size(); ++k)
        Stone(path.At(drops[k]), *schemes[k % schemes.size()], out);
    // MarkPart gives a lone stone a sewn copy after it, so the on and off flags fall on different
    // stitches.
    CSequinStitcher::MarkPart(out, StitchFlags::BIG_RHINESTONE_ON, StitchFlags::BIG_RHINESTONE_OFF);
    return out;
}

// Edges are taken as wrap-around pairs, with j trailing i and starting at the last point. Any edge
// nearer the centre than the radius rejects at once. Otherwise each edge crossed by a rightward
// ray from the centre toggles bInside, giving even-odd membership over the outer and its holes
// together.
bool CRhinestoneStitcher::Inside(const std::vector<CPolyline>& region, const DPoint& centre, double dRadius)
{
    bool bInside = false;
    for (const CPolyline& outline : region)
    {
        const std::vector<DPoint>& p = outline.Points();
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        {
            if (SegmentDistance(centre, p[j], p[i]) < dRadius)
                return false;
            // The straddle test never holds for a horizontal edge, so the division by p[j].y -
            // p[i].y never divides by zero.
            if ((p[i].y > centre.y) != (p[j].y > centre.y) &&
                centre.x < (p[j].x - p[i].x) * (centre.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                bInside = !bInside;
        }
    }
    return bInside;
}

std::vector<STITCH_PT> CRhinestoneStitcher::Inside(const std::vector<CPolyline>& region,
                                                   const FILL_PARA_RHINESTONE& record, const SequinForms& forms)
{
    // The grid box comes from the first outline only, because the holes lie inside it.
    double dLeft = 0.0, dTop = 0.0, dRight = 0.0, dBottom = 0.0;
    bool bAny = false;
    for (const DPoint& p : region.empty() ? std::vector<DPoint>{} : region.front().Points())
    {
        dLeft = bAny ? std::min(dLeft, p.x) : p.x;
        dRight = bAny ? std::max(dRight, p.x) : p.x;
        dTop = bAny ? std::min(dTop, p.y) : p.y;
        dBottom = bAny ? std::max(dBottom, p.y) : p.y;
        bAny = true;
    }
    if (!bAny)
        return {};
    const std::vector<const RHINESTONE_SCHEME*> schemes = Schemes(record, forms);
    const double dSpacing = Spacing(*schemes.front());
    // nColumns counts grid cells across the box. Width 95 with spacing 30 gives 3 + 1 = 4 columns,
    // with centres at 15, 45, 75 and 105; the check x <= dRight drops the last one.
    const long long nColumns = static_cast<long long>((dRight - dLeft) / dSpacing) + 1;
    std::vector<STITCH_PT> out;
    bool bForward = true;
    // Rows start half a spacing below the top. The test y + dSpacing > y ends the loop once the
    // step no longer changes y at its magnitude, so huge coordinates cannot loop forever.
    for (double y = dTop + dSpacing / 2.0; y <= dBottom && out.size() < MAX_STONES && y + dSpacing > y; y += dSpacing)
    {
        for (long long c = 0; c < nColumns && out.size() < MAX_STONES; ++c)
        {
            // Rows alternate direction. On a reverse row with 3 columns, c = 0, 1, 2 maps to
            // indices 2, 1, 0.
            const double x = dLeft + dSpacing / 2.0 + dSpacing * (bForward ? c : nColumns - 1 - c);
            // The scheme is chosen by the number of stones already placed, not by grid cell, so
            // rejected cells do not advance the repeat.
            const RHINESTONE_SCHEME& scheme = *schemes[out.size() % schemes.size()];
            // The clearance radius is half the widest form among the scheme's devices, or half
            // DEFAULT_FORM when none of them has a form.
            const double dRadius =
                CSequinStitcher::FormSize(scheme.nDevices, forms.dRhinestone, MYCDC::RHINESTONE_DEVICES) / 2.0;
            if (x <= dRight && Inside(region, DPoint{x, y}, dRadius))
                Stone(DPoint{x, y}, scheme, out);
        }
        bForward = !bForward;
    }
    CSequinStitcher::MarkPart(out, StitchFlags::BIG_RHINESTONE_ON, StitchFlags::BIG_RHINESTONE_OFF);
    return out;
}

#include "CObjectStitcher.h"

#include "CRunStitcher.h"
#include "CSatinStitcher.h"
#include "CTatamiStitcher.h"
#include "Needlora.h"

#include <algorithm>

namespace
{
const int CODE_JUMP_RUN = 1;
const double DEFAULT_RUN = 2.5;
const double DEFAULT_SPACING = 0.4;
const double DEFAULT_LENGTH = 4.0;
const double DEFAULT_WIDTH = 3.0;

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
}  // namespace

double CObjectStitcher::Step(double dMillimetres, double dDefault)
{
    const double dValue = dMillimetres > 0.0 ? dMillimetres : dDefault;
    return std::max(MIN_STEP, UserValueToLogic(dValue));
}

std::vector<CPolyline> CObjectStitcher::Lines(const CDesignObject& object, bool bClosed)
{
    std::vector<CPolyline> lines;
    for (const std::vector<su_dPOINT>& contour : object.contours)
        if (!contour.empty())
            lines.push_back(CPolyline::Flatten(contour, bClosed));
    return lines;
}

std::vector<DPoint> CObjectStitcher::RunLines(const CDesignObject& object, std::vector<size_t>& starts)
{
    const double dStep = Step(object.fill.run.dLength, DEFAULT_RUN);
    std::vector<DPoint> out;
    for (const CPolyline& line : Lines(object, object.IsRegion()))
    {
        starts.push_back(out.size());
        const std::vector<DPoint> points = CRunStitcher::Stitch(line, dStep);
        out.insert(out.end(), points.begin(), points.end());
    }
    return out;
}

std::vector<DPoint> CObjectStitcher::Satin(const CDesignObject& object)
{
    const double dSpacing = Step(object.fill.satin.dSpacing, DEFAULT_SPACING);
    const std::vector<CPolyline> lines = Lines(object, false);
    if (object.Type() == CDesignObject::TYPE_CENTRE_SATIN && !lines.empty())
    {
        CPolyline railA, railB;
        CSatinStitcher::RailsFromCentre(lines[0], Step(object.state.center.dWidth, DEFAULT_WIDTH), railA, railB);
        return CSatinStitcher::Stitch(railA, railB, dSpacing);
    }
    return lines.size() >= 2 ? CSatinStitcher::Stitch(lines[0], lines[1], dSpacing) : std::vector<DPoint>();
}

std::vector<STITCH_PT> CObjectStitcher::Fill(const CDesignObject& object)
{
    const STITCH_FILL& fill = object.fill;
    CTatamiStitcher::Rows rows;
    rows.dSpacing = Step(fill.tatami.dSpacing, DEFAULT_SPACING);
    rows.dLength = Step(fill.tatami.dLength, DEFAULT_LENGTH);
    if (fill.byStitchType == STITCH_FILL::CODE_GRID)
    {
        rows.dSpacing = Step(fill.grid.dSpacing, DEFAULT_SPACING);
        rows.dLength = Step(fill.grid.dLength, DEFAULT_LENGTH);
    }
    std::vector<STITCH_PT> out;
    for (const FillStitch& stitch : CTatamiStitcher::Stitch(Lines(object, true), rows, fill.tatami))
        out.push_back(ToStitch(stitch.point, stitch.bJump));
    if (fill.byStitchType == STITCH_FILL::CODE_GRID)  // the second layer crosses the first
    {
        rows.dAngle += 90.0;
        for (const FillStitch& stitch : CTatamiStitcher::Stitch(Lines(object, true), rows, fill.tatami))
            out.push_back(ToStitch(stitch.point, stitch.bJump || out.empty()));
    }
    return out;
}

std::vector<STITCH_PT> CObjectStitcher::Generate(const CDesignObject& object)
{
    if (object.KeepsStitches())
        return object.stitches;
    if (object.IsVector())
        return {};
    const BYTE byCode = object.fill.byStitchType;
    std::vector<STITCH_PT> out;
    if (object.IsRegion() && byCode != STITCH_FILL::CODE_RUN && byCode != STITCH_FILL::CODE_SATIN)
        out = Fill(object);
    else
    {
        std::vector<size_t> starts;
        const bool bSatin = byCode == STITCH_FILL::CODE_SATIN && !object.IsRegion();
        const std::vector<DPoint> points = bSatin ? Satin(object) : RunLines(object, starts);
        for (size_t i = 0; i < points.size(); ++i)
            out.push_back(ToStitch(points[i], std::find(starts.begin(), starts.end(), i) != starts.end()));
    }
    if (!out.empty())
        set_pos_run(out.front(), CODE_JUMP_RUN);  // the move from the object before
    return out;
}
